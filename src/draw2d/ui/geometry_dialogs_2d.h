// The three small dialogs of the 2D geometry window: the lattice dialog,
// the snap-size dialog and the mark dialog. Each frees itself when closed.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorv {

struct FramePlotWindows;
struct Job;
struct JobDisplayState;
struct Settings;
class SettingsStore;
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

// "Properties node": the coordinates of the double-clicked node, moved on
// OK, or the node deleted when no beam, tying or wall uses it.
class NodePropertiesDialog : public QWidget {
  Q_OBJECT

 public:
  // `node` is the node's number - 1. `changed` runs after the model was
  // changed (the window repaints, meshes walls, refreshes the node window);
  // `deleted` tells it whether the node went.
  NodePropertiesDialog(Job& job, int node, UserInterface& ui,
                       std::function<void(bool deleted)> changed, QWidget* parent = nullptr);

  // OK: the move or the deletion; the dialog closes either way.
  void AcceptNodeProperties();

  QTableWidget* StringGrid1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;

 private:
  Job& job_;
  int node_;
  UserInterface& ui_;
  std::function<void(bool)> changed_;
};

// "Options for plotting the GEOMETRY": numbers, filling, local axes, beam
// heights, wall numbers, print direction, font, clipboard format, smooth
// lines and the scientific format of the geometry plot. Creation reloads
// the stored options; Apply takes and stores them; some boxes act at once.
class PlotOptionsDialog : public QWidget {
  Q_OBJECT

 public:
  struct Targets {
    JobDisplayState* display = nullptr;
    Settings* settings = nullptr;
    SettingsStore* store = nullptr;
    // The open geometry window's plot fields and its smooth-line switch;
    // null while the window is closed.
    FramePlotWindows* windows = nullptr;
    bool* smoothLines = nullptr;
    // The program's missing-moduli warning flag, which Apply sets again.
    bool* sectionWarningPending = nullptr;
    bool jobHasWalls = false;
    bool geometryPlot = true;  // the main window's plot kind is the geometry plot
    // The window's beam-height controls shown or hidden, and its repaint.
    std::function<void(bool)> showBeamHeightControls;
    std::function<void()> repaint;
    // The font dialog: false for Cancel. Default: QFontDialog.
    std::function<bool(std::string& name, int& size)> chooseFont;
  };
  explicit PlotOptionsDialog(Targets targets, QWidget* parent = nullptr);

  void ApplyPlotOptions();  // Apply
  void ChoosePlotFont();    // Font type

  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
            *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
            *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr,
            *CheckBox10 = nullptr, *CheckBox20 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton4 = nullptr;

 private:
  void BeamHeightsTicked();
  void StoreOptions();

  Targets t_;
};

}  // namespace quorv
