// The 3D window's commands that change what is shown without editing the
// frame: zoom, the moving-figure arrows, the case tabs with the choice of
// base cases or combinations, the displacement factor, the load direction,
// and the clipboard, options and print buttons.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <exception>

#include "draw2d/svg_picture.h"
#include "draw2d/ui/printer_plot_target.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/lattice_window_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/view_layout_3d.h"

namespace quorv {

namespace {

// Eye angle among the fixed view values.
constexpr std::size_t FixedEyeAngle = 9;

// Set only while SwitchPerBeamWindow clicks a radio button elsewhere. BaseCasesClick and
// CombinationsClick return at once while it is set, so a click that comes back starts no second
// switch. It stands at namespace scope, so all 3D windows share it.
bool switchingPerBeamWindow = false;

// The open per-beam window follows the choice of base cases or
// combinations; its click tells this window back, which then has nothing
// more to do.
void SwitchPerBeamWindow(bool baseCases) {
  if (switchingPerBeamWindow) return;
  switchingPerBeamWindow = true;
  // The per-beam window is looked for by object name among all widgets of the program, because
  // this window holds no pointer to it. A button already checked is not clicked again.
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String("perBeamPlot"))
      if (auto* r = w->findChild<QRadioButton*>(baseCases ? "RadioButton1" : "RadioButton2"))
        if (!r->isChecked()) r->click();
  switchingPerBeamWindow = false;
}

}  // namespace

// ---- Zoom ------------------------------------------------------------------------------

void Window3D::ZoomIn() {
  TData3Dplot& p = state_.Plot3D;
  // A viewport without width or height counts as 1 by 1, so the zoom step never works with an
  // empty box.
  const QSize box = scrollBox_->maximumViewportSize().expandedTo(QSize(1, 1));
  const ZoomStepResult3D step = ZoomInStep3D(p.Zoom3D, box);
  // A picture past the largest one stays at the zoom it has.
  if (!step.Accepted) return;
  SetPanelVisible("Panel14", false);
  p.Zoom3D = step.Zoom;
  ZoomControls(p.Zoom3D);
  // The remembered size belongs to the old zoom and is dropped before SizePicture runs. The scroll
  // bars are set in between, because they change the room the picture has.
  pictureSize_ = QSize();
  ShowScrollBars(true);
  SizePicture();
  FormPaint();
}

void Window3D::ZoomOut() {
  TData3Dplot& p = state_.Plot3D;
  const QSize box = scrollBox_->maximumViewportSize().expandedTo(QSize(1, 1));
  p.Zoom3D = ZoomOutStep3D(p.Zoom3D, box).Zoom;
  ZoomControls(p.Zoom3D);
  pictureSize_ = QSize();
  ShowScrollBars(p.Zoom3D > 1.0);
  SizePicture();
  if (p.Zoom3D <= 1.0) {
    const int kind = state_.PlotKind;
    // ZoomIn hides this panel. It returns only for the plot kinds below PlotBeamForces and for the
    // eigenmodes, and stays hidden for the other kinds.
    SetPanelVisible("Panel14", kind < PlotBeamForces || kind == PlotEigenmodes3D);
  }
  FormPaint();
  if (p.Zoom3D <= 1.0)
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
      auto* box = static_cast<QComboBox*>(parts_[name]);
      box->setCurrentIndex(-1);
      box->setEditText(QString());
    }
}

// Goes straight to zoom 1.0 in one go, without the steps of ZoomOut. DropOnPicture and the steps
// of the edit history also use it to return to the whole picture after a change.
void Window3D::ResetZoomAndRepaint3D() {
  TData3Dplot& p = state_.Plot3D;
  p.ViewFlag = 0;
  p.Zoom3D = 1.0;
  ZoomControls(1.0);
  pictureSize_ = QSize();
  ShowScrollBars(false);
  SizePicture();
  for (const char* name : {"ComboBox1", "ComboBox2"}) {
    auto* box = static_cast<QComboBox*>(parts_[name]);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  }
  // This flag and the selection restart are set before FormPaint, so that the paint below already
  // finds them.
  p.UserViewFixed[FixedEyeAngle] = true;
  view_.SelectionRestart3D = true;
  FormPaint();
}

void Window3D::ShowScrollBars(bool on) {
  // Before the picture is sized, so that it fills the box without bars.
  const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  // Neither policy leaves the bars to Qt, so they cannot come or go by themselves while the
  // picture changes size.
  scrollBox_->setHorizontalScrollBarPolicy(policy);
  scrollBox_->setVerticalScrollBarPolicy(policy);
}

// ---- Moving-figure arrows -------------------------------------------------------------

void Window3D::Pan(PanDirection3D direction) {
  PanClick3D(state_.Plot3D, view_, pan_, direction);
  FormPaint();
}

// ---- Load cases ---------------------------------------------------------------------------

void Window3D::SyncCaseBox(int index) {
  // The box would otherwise report the new index as a choice of its own. The blocker lets its
  // signals through again when the method returns.
  const QSignalBlocker block(combo3_);
  combo3_->setCurrentIndex(index);
}

// Tells the input windows and the load dialogs which case and direction are current. A button
// group without a checked button gives -1, which is passed on as direction 0. The load dialogs are
// told even when no input window link is filled in.
void Window3D::PassCaseToInputWindows(int index) {
  if (services_.setInputWindowCaseTabs)
    services_.setInputWindowCaseTabs(index, std::max(0, directions_->checkedId()));
  PassCaseToLoadDialogs(index);
}

// Carries a tab choice through to the combo box, the picture, the input windows and the Undo and
// Redo buttons. The first call only syncs the box and arms the handler; later calls do the rest.
void Window3D::ChooseCaseTab(int index) {
  try {
    SyncCaseBox(index);
    if (!tabClickArmed_) {
      // The change raised while the window fills its tabs.
      tabClickArmed_ = true;
      return;
    }
    // A tab bar without a current tab reports -1, which is no case and must not reach
    // LoadCaseIndex.
    if (index < 0) return;
    const int kind = state_.PlotKind;
    const bool base = static_cast<QRadioButton*>(parts_["RadioButton1"])->isChecked();
    // Another result: the deformed shape proposes its factor again.
    if (kind == PlotDisplacements3D) view_.MagnifierSet3D = false;
    if (kind == PlotEigenmodes3D) {
      // Another mode: its swing starts again at the full amplitude.
      view_.EigenmodeNo3D = index + 1;
      if (state_.AnimateEigenmodes) view_.AnimationPrimed3D = false;
      FormPaint();
    } else if (state_.Display.ResultPlot3D || (kind >= PlotBeamLoads && kind <= PlotBeamForces)) {
      // Only a base case tab is written to the job. With combinations shown the index counts
      // combinations, so LoadCaseIndex keeps its value.
      if (base) job_.LoadCaseIndex = index;
      state_.Plot3D.UserViewFixed[FixedEyeAngle] = true;
      FormPaint();
    }
    if (kind != PlotDisplacements3D && kind != PlotEigenmodes3D) {
      // Base case tabs run from 0 to BaseCaseCount - 1, so the first tab after them has the index
      // BaseCaseCount. With 3 base cases, tabs 0 to 2 are passed on and tab 3 is not, provided
      // earthquake tabs exist.
      const bool earthquakeTab = base && earthquakeTabCount_ > 0 && index == job_.BaseCaseCount;
      if (!earthquakeTab) PassCaseToInputWindows(index);
    }
    if (kind == PlotDisplacements3D) view_.DisplacementFactorBase = 0.0;
    UpdateLoadUndoButtons3D(index);
  } catch (const std::exception&) {
    if (Sounds()) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

void Window3D::BaseCasesClick() {
  if (switchingPerBeamWindow) return;
  state_.Work.ShowBaseCases = true;
  if (state_.PlotKind == PlotDisplacements3D) view_.MagnifierSet3D = false;
  FillTabs();
  // Set after FillTabs, because a tab change raised by the filling can run ChooseCaseTab, which
  // writes this index too.
  job_.LoadCaseIndex = 0;
  const int kind = state_.PlotKind;
  if (kind == PlotBeamLoads) SetPanelVisible("Panel8", true);
  if (kind == PlotNodalLoads) SetPanelVisible("Panel10", true);
  // The first call only arms the handler: the tabs are filled, but no other window is switched and
  // nothing is painted.
  if (baseCaseClickArmed_) {
    SwitchPerBeamWindow(true);
    FormPaint();
  } else {
    baseCaseClickArmed_ = true;
  }
}

void Window3D::CombinationsClick() {
  // Without combinations the click changes nothing, so the tabs cannot end up empty. The second
  // test stops the click that SwitchPerBeamWindow itself set off.
  if (job_.CombinationCount < 1 || switchingPerBeamWindow) return;
  state_.Work.ShowBaseCases = false;
  if (state_.PlotKind == PlotDisplacements3D) view_.MagnifierSet3D = false;
  FillTabs();
  const int kind = state_.PlotKind;
  if (kind == PlotBeamLoads) SetPanelVisible("Panel8", false);
  if (kind == PlotNodalLoads) SetPanelVisible("Panel10", false);
  SwitchPerBeamWindow(false);
  FormPaint();
}

// Takes over the typed factor if it is a finite number. Text such as "abc" leaves the old factor
// and causes no paint. The first call stores its value too, but paints nothing; it only arms the
// handler.
void Window3D::SetDisplacementFactor(const QString& text) {
  double value = 0.0;
  const bool number = ParseReal(text.toStdString(), value) && std::isfinite(value);
  if (number) state_.Display.DisplacementFactor = value;
  if (!factorEditArmed_) {
    factorEditArmed_ = true;
    return;
  }
  if (number) FormPaint();
}

void Window3D::ChooseLoadDirection(int) {
  // The checked item is the direction the seam passes on.
  const int tab = std::max(0, tabSet_->currentIndex());
  PassCaseToInputWindows(tab);
  UpdateLoadUndoButtons3D(tab);
  FormPaint();
}

// ---- Clipboard, options, print ---------------------------------------------------------------

void Window3D::CopyToClipboard() {
  auto* data = new QMimeData;
  if (settings_.VectorFormatToClipboard) {
    const QByteArray svg = RenderSvgPicture(image_.size(), Text(564), [this](PlotTarget& target) {
      // With a paint already under way the drawing is skipped, because the flag allows one paint
      // at a time. The exception is caught inside the callback, so the flag is always cleared
      // after it.
      if (painting_) return;
      painting_ = true;
      try {
        PaintOn(&target, true);
      } catch (const std::exception&) {
        // The copy holds what was drawn.
      }
      painting_ = false;
    });
    data->setData(QStringLiteral("image/svg+xml"), svg);
  }
  // The bitmap goes along in either case, so a program that cannot read SVG still has something to
  // paste. The clipboard takes ownership of the data in the next line, so it is not deleted here.
  data->setImageData(image_);
  QGuiApplication::clipboard()->setMimeData(data);
  if (Sounds()) ui_.Beep();
}

void Window3D::OpenPlotOptions() {
  // Set before the options open, so that they can tell which window asked for them.
  state_.OptionsFrom3DWindow = true;
  if (services_.openPlotOptions) services_.openPlotOptions(this);
}

void Window3D::PrintPlot() {
  if (PrintPlotPage(this, canvas_, settings_, ui_, job_.Is2D(), services_.printDialog, [this] { FormPaint(); }))
    FormPaint();
}

// ---- Lattice planes ------------------------------------------------------------------------

void Window3D::OpenLatticeWindow(int planeKind) {
  TData3Dplot& p = state_.Plot3D;
  if (!latticeOpened_) {
    // The lattice of this window starts unset: its first opening proposes a
    // plane of 10 by 10.
    latticeOpened_ = true;
    p.PlaneXMin = p.PlaneXMax = p.PlaneXStep = 0.0;
    p.PlaneYMin = p.PlaneYMax = p.PlaneYStep = 0.0;
    p.PlaneZMin = p.PlaneZMax = p.PlaneZStep = 0.0;
  }
  p.LatticePlaneKind = planeKind;
  // The previous window is closed and deleted before the next one is made, so this window has one
  // lattice window at most.
  if (WaardeCoordinaat) {
    WaardeCoordinaat->close();
    delete WaardeCoordinaat.data();
  }
  LatticeWindowServices s;
  s.job = &job_;
  s.state = &state_;
  s.ui = &ui_;
  s.settings = &settings_;
  s.view = &view_;
  // The new window gets pointers to members of this window. It is also its child, so Qt deletes it
  // along with this window.
  auto* w = new TWaardeCoordinaat(s, this);
  WaardeCoordinaat = w;
  w->show();
}

void Window3D::SaveViewNow() {
  // Unzoomed there is no scroll range to keep, so 0 by 0 is saved. A picture of 900 by 600 gives
  // 900 by 600 for both sizes at zoom 1.5, but 0 by 0 and 900 by 600 at zoom 1.0.
  const QSize ranges = state_.Plot3D.Zoom3D > 1.0 ? image1_->size() : QSize(0, 0);
  SaveView3D(job_, state_, *this, {ranges, image1_->size()});
}

// Node numbers start at 1 and item indexes at 0, so node 5 stands at index 4. A job without nodes
// leaves the list empty and disabled, together with its label.
void Window3D::RefillNodeList() {
  auto* nodes = static_cast<QComboBox*>(parts_["ComboBox2"]);
  nodes->clear();
  for (int n = 1; n <= job_.NodeCount; ++n) nodes->addItem(Q(FormatInt(n, 3)));
  nodes->setEnabled(job_.NodeCount > 0);
  parts_["Label15"]->setEnabled(job_.NodeCount > 0);
}

}  // namespace quorv
