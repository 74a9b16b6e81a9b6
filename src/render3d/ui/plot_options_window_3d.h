// The options of the 3D plots ("Options for plotting the GEOMETRY "): what
// the pictures show, how diagrams are coloured, how the frame fills the
// window, the reversed Z axis, the printing direction, the plot font,
// smoothed lines and the clipboard's format. A modeless window on top of
// the others, owned by the 3D window when that opened it; most boxes take
// effect with Apply, a few at once (see each handler). It reaches the 3D
// window through the program's link only.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "render3d/plot_options_3d.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFont;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quorv {

class CountBox;
class SettingsStore;
class UserInterface;
class View3DLink;
class WindowHost;
struct Job;
struct ProgramState;
struct Settings;
struct View3DState;

struct PlotOptionsServices3D {
  Job* job = nullptr;
  ProgramState* state = nullptr;
  Settings* settings = nullptr;    // AppSettings() when null
  SettingsStore* store = nullptr;  // AppSettingsStore() when null
  View3DState* view = nullptr;     // AppView3DState() when null
  View3DLink* link = nullptr;      // View3D() when null
  // The font dialog preset with `font`; true with the chosen font in it.
  // Default: QFontDialog.
  std::function<bool(QFont& font)> chooseFont;
};

class PlotOptionsWindow3D : public QWidget {
  Q_OBJECT

 public:
  PlotOptionsWindow3D(PlotOptionsServices3D services, QWidget* owner);
  ~PlotOptionsWindow3D() override;

  // The box of a control of the table (a check box or a radio button).
  QAbstractButton* Box(PlotOptionControl3D control) const;
  QWidget* LatticePanel() const { return latticePanel_; }
  CountBox* LatticeCount(int axis) const { return counts_[static_cast<std::size_t>(axis)]; }
  QGroupBox* ColourGroup() const { return colourGroup_; }
  QRadioButton* Portrait() const { return portrait_; }
  QRadioButton* Landscape() const { return landscape_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* HelpButton() const { return help_; }
  QPushButton* FontButton() const { return font_; }

  // What activation does: the boxes of the globals set again.
  void FormActivate();
  void ApplyClick();
  void FontClick();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void ShowStart(const PlotOptionsStart3D& start);
  void ApplyPlotOptions3D();
  void ApplyZAxisDirection3D();
  void SectionHeightClick();
  void VectorFormatClick();
  void CountTyped(int axis);
  void CountStep(int axis, int by);
  bool Ticked(PlotOptionControl3D control) const;
  void Tick(PlotOptionControl3D control, bool ticked);
  View3DLink& Link() const;

  PlotOptionsServices3D services_;
  Job& job_;
  ProgramState& state_;
  Settings& settings_;
  SettingsStore& store_;
  View3DState& view_;
  std::array<QAbstractButton*, PlotOptionControlCount3D> boxes_{};
  std::array<CountBox*, 3> counts_{};
  QWidget* latticePanel_ = nullptr;
  QGroupBox* colourGroup_ = nullptr;
  QButtonGroup* colours_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* font_ = nullptr;
};

// The window, null while it is closed.
extern QPointer<PlotOptionsWindow3D> plotOptions3D;

// Closes an open window and opens a new one owned by `owner` (a window of
// its own without one).
PlotOptionsWindow3D* OpenPlotOptionsWindow3D(const PlotOptionsServices3D& services, QWidget* owner);

// The window command "plotOptions3D": owned by the 3D window when that opened it.
void InstallPlotOptionsWindow3D(WindowHost& main, Job& job, ProgramState& state);

}  // namespace quorv
