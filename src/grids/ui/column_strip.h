// The row of small controls under a beam-property grid: the "Equal ^"
// buttons, each centred under its column, and the arrows that copy one
// column into its neighbour, centred on the line between the two columns
// in a second row. The strip follows the grid's column positions when the
// grid is resized or scrolled sideways, and hides what lies under a hidden
// column.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace quorv {

class InputGridView;

class ColumnStrip : public QWidget {
 public:
  ColumnStrip(InputGridView* grid, QWidget* parent);
  // `w` under column `col`; with `between`, on the line between `col` and `col + 1`.
  void Add(QWidget* w, int col, bool between = false);
  // Whether `w` is shown at all (it still hides under a hidden column).
  void SetWanted(QWidget* w, bool on);
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Entry {
    QWidget* widget;
    int col;
    bool between;
    bool wanted = true;
  };
  InputGridView* grid_;
  std::vector<Entry> entries_;
};

// Two arrows side by side (34 x 18 pixels) that report where they were
// pressed: a press 17 pixels or more from the left edge copies the left
// column into the right one, a press further left the other way.
class ColumnCopyArrows : public QWidget {
 public:
  ColumnCopyArrows(const char* name, QWidget* parent);
  std::function<void(int x)> onPressed;
  QSize sizeHint() const override { return {34, 18}; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorv
