// Placements of child windows inside the document area: a remembered or
// asked-for size never reaches past the area, so that a window kept on a
// larger screen still shows its buttons on a smaller one.
#pragma once

#include <QRect>
#include <QSize>

class QMdiSubWindow;

namespace quorv {

// `wanted` made no larger than `area` and moved in until it lies inside.
QRect ClampedPlacement(const QRect& wanted, const QRect& area);

// Sizes an MDI frame so that its widget gets `client`, kept inside the
// document area once that area is shown.
void FitSubWindow(QMdiSubWindow& frame, QSize client);

// Moves an MDI frame back inside the document area (when it is shown).
void KeepSubWindowInArea(QMdiSubWindow& frame);

}  // namespace quorv
