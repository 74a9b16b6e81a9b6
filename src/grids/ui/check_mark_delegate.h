// Paints the cells of a check-mark column of an input grid as a check box
// of the style, ticked as the window's model says; the column takes no
// typing (a click toggles it through the window).
#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace quorv {

class CheckMarkDelegate : public QStyledItemDelegate {
 public:
  CheckMarkDelegate(QObject* parent, int firstRow, std::function<bool(int row)> ticked)
      : QStyledItemDelegate(parent), firstRow_(firstRow), ticked_(std::move(ticked)) {}

  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int firstRow_;
  std::function<bool(int row)> ticked_;
};

}  // namespace quorv
