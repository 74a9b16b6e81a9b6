// The three small dialogs of the 2D geometry window: the lattice dialog,
// the snap-size dialog and the mark dialog. Each frees itself when closed.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorv {

struct JobDisplayState;
struct TUnitSystem;
class UserInterface;

// "Properties lattice": the lattice extents, step sizes and snap size in a
// grid, and whether the lattice shows. OK refuses values the lattice cannot
// be drawn or snapped with.
class LatticeDialog : public QWidget {
  Q_OBJECT

 public:
  LatticeDialog(JobDisplayState& display, const TUnitSystem& units, bool portalGeneratorOpen,
                int generationDirection, bool planeToolOpen, UserInterface& ui,
                QWidget* parent = nullptr);

  // True when the values were taken and the dialog closes.
  bool Accept();

  QTableWidget* StringGrid1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;

 private:
  JobDisplayState& display_;
  UserInterface& ui_;
};

// "Snap size ": the snap size of the pointer.
class SnapSizeDialog : public QWidget {
  Q_OBJECT

 public:
  SnapSizeDialog(JobDisplayState& display, const TUnitSystem& units, UserInterface& ui,
                 QWidget* parent = nullptr);
  bool Accept();

  QLabel* UnitLabel = nullptr;
  QLineEdit* MaskEdit1 = nullptr;

 private:
  JobDisplayState& display_;
  UserInterface& ui_;
};

// Marks one beam (mode 1) or node (mode 2) in red for one paint of the
// geometry window; stays on top at the window's top-left corner.
class MarkDialog : public QWidget {
  Q_OBJECT

 public:
  MarkDialog(int markMode, int count, JobDisplayState& display, std::function<void()> paint,
             QWidget* anchor, QWidget* parent = nullptr);

  QComboBox* ComboBox1 = nullptr;
  QLabel* Label1 = nullptr;

  // Marks the number of the combo box's text.
  void ComboChanged();
  void MoveToAnchor();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int markMode_;
  int count_;
  JobDisplayState& display_;
  std::function<void()> paint_;
  QWidget* anchor_;
};

}  // namespace quorv
