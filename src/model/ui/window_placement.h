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

// Keeps an MDI frame (a shown one) from becoming smaller than the least size
// of its widget, at which the widget's controls show whole and apart: a size
// asked for, a drag of the frame's edge and a shrinking area all stop there.
void KeepSubWindowMinimum(QMdiSubWindow& frame);

}  // namespace quorv
