// The frame of a plot window that shows one beam at a time (the per-beam
// and the envelope window): the window's column, its menu "Plotting", and
// the top row "Bevel2" with the beam box first and Close and Help last,
// with the window's own parts between them. The window adds its menu items
// and parts in its order and connects what they do.
#pragma once

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace quorv {

class PlotTopBar {
 public:
  // The column of `window` with the menu bar and, below it, the row up to
  // its beam box.
  explicit PlotTopBar(QWidget& window);

  QAction* AddMenuItem(const char* name, int caption, int hint);
  // The next part of the row.
  void Add(QWidget* part);
  // Ends the row with a stretch, Close and Help, and puts it into the column.
  void Finish();

  QVBoxLayout* Column = nullptr;
  QMenuBar* MenuBar = nullptr;
  QWidget* Row = nullptr;        // "Bevel2"
  QLabel* BeamLabel = nullptr;   // "Label4"
  QComboBox* BeamBox = nullptr;  // "ComboBox1": typed or chosen
  QPushButton* Close = nullptr;  // "BitBtn1"
  QPushButton* Help = nullptr;   // "BitBtn2"

 private:
  QMenu* plotting_ = nullptr;
  QHBoxLayout* row_ = nullptr;
};

// A flat tool button of a plot window's row, in `parent`; no hint for 0.
QToolButton* PlotToolButton(QWidget* parent, const char* name, int hint);

}  // namespace quorv
