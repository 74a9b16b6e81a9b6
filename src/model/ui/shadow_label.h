// The grey label with a maroon shadow that the calculation windows show for
// the slow earthquake stage.
#pragma once

#include <QLabel>

namespace quorv {

QLabel* NewShadowLabel(const QString& text, QWidget* parent);

}  // namespace quorv
