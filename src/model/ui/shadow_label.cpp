/*
 * Builds a grey label whose maroon shadow is a graphics effect owned by the label, sharp because
 * its blur radius is zero; `parent` owns the label when given.
 */
#include "model/ui/shadow_label.h"

#include <QGraphicsDropShadowEffect>

namespace quorv {

QLabel* NewShadowLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(19);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: grey"));
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setColor(QColor(128, 0, 0));
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(0);
  label->setGraphicsEffect(shadow);
  return label;
}

}  // namespace quorv
