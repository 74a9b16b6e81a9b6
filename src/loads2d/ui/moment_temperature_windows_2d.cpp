/*
 * Builds the moment and temperature load windows of a 2D job and their generation windows on top
 * of shared base classes. The chooser opens a load window by kind number: the window is created,
 * kept in its global pointer, its model is handed to the chooser and the host places it. A
 * generation window works on the model of the load window that owns it, and refreshes that owner
 * when it opens, after a successful generation and when it is destroyed. The globals are
 * QPointers, so they fall back to null once their window is gone.
 */
#include "loads2d/ui/moment_temperature_windows_2d.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

QPointer<MomentLoadsWindow2D> momentLoads2D;
QPointer<MomentLoadGenerationWindow2D> momentLoadGeneration2D;
QPointer<TemperatureLoadsWindow2D> temperatureLoads2D;
QPointer<TemperatureLoadGenerationWindow2D> temperatureLoadGeneration2D;

namespace {

}  // namespace

// ---- Moment loads -----------------------------------------------------------------------------

MomentLoadsWindow2D::MomentLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                                         QWidget* parent)
    : OwnModelLoadWindow(c, chooser, momentLoads2D, momentLoadGeneration2D, parent) {
  Build(*model_, {"momentLoads2D",
                  {53, 26, 26, 59, 62, 79, 78},
                  1599,
                  472,
                  1601,
                  1602,
                  473,
                  474,
                  {"Button22", "Button1"},
                  1603});
  // The lookup comes after Build, because findChild gives null for a name that no child widget
  // carries yet.
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::MomentLoads);
  buttons_->addStretch();
  Refresh();
}

// TearDown is called here and not left to the base destructor, since virtual calls made from a
// base destructor no longer reach this class.
MomentLoadsWindow2D::~MomentLoadsWindow2D() {
  TearDown();
}

MomentLoadGenerationWindow2D::MomentLoadGenerationWindow2D(const Job& job, UserInterface& ui,
                                                           MomentLoadsWindow2D* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<MomentGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("momentLoadGeneration2D");
  Build(*model_, 1219, {Q(model_->XmLabel()), Q(model_->MLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::MomentLoadGeneration);
  if (owner_) owner_->Refresh();
}

MomentLoadGenerationWindow2D::~MomentLoadGenerationWindow2D() {
  // The global would clear itself only when the base class destructor runs. Clearing it here keeps
  // code that runs during the owner's refresh below from reaching a half-destroyed window. The
  // comparison leaves the pointer alone when it already names another window.
  if (momentLoadGeneration2D == this) momentLoadGeneration2D = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

// The window stays open after a generation.
void MomentLoadGenerationWindow2D::AfterGenerate(bool generated) {
  // The owner can be closed before this window, in which case owner_ is null and there is no grid
  // to focus or refresh.
  if (!generated || !owner_) return;
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- Temperature loads ------------------------------------------------------------------------

TemperatureLoadsWindow2D::TemperatureLoadsWindow2D(const LoadWindowsContext& c,
                                                   BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, temperatureLoads2D, temperatureLoadGeneration2D, parent) {
  Build(*model_, {"temperatureLoads2D",
                  {58, 31, 32, 66, 85, 89, 95},
                  2626,
                  1871,
                  2628,
                  2630,
                  473,
                  474,
                  {"Button22", "Button1", "Button2"},
                  2631});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TemperatureLoads2D);
  buttons_->addStretch();
  // A click in the grid reads it back as leaving the window does.
  connect(View(), &QTableWidget::cellClicked, this,
          [this](int, int) { model_->StoreGridOnClick(); });
  Refresh();
}

TemperatureLoadsWindow2D::~TemperatureLoadsWindow2D() {
  TearDown();
}

TemperatureLoadGenerationWindow2D::TemperatureLoadGenerationWindow2D(
    const Job& job, UserInterface& ui, TemperatureLoadsWindow2D* owner)
    : LoadGenerationWindow(owner),
      model_(
          std::make_unique<TemperatureGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("temperatureLoadGeneration2D");
  std::vector<QString> labels;
  for (const auto& l : model_->ValueLabels()) labels.push_back(Q(l));
  Build(*model_, 1246, labels);
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TemperatureLoadGeneration2D);
  if (owner_) owner_->Refresh();
}

TemperatureLoadGenerationWindow2D::~TemperatureLoadGenerationWindow2D() {
  if (temperatureLoadGeneration2D == this) temperatureLoadGeneration2D = nullptr;
  // The model was built on the owner's model, so it goes before the owner is refreshed for the
  // last time.
  model_.reset();
  if (owner_) owner_->Refresh();
}

void TemperatureLoadGenerationWindow2D::AfterGenerate(bool generated) {
  if (!generated || !owner_) return;
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- The chooser's side -------------------------------------------------------------------------

bool OpenMomentTemperatureWindow2D(int kind, const LoadWindowsContext& c,
                                   BeamLoadChooserModel& chooser) {
  LoadGridWindow* w = nullptr;
  if (kind == 5) {
    auto* f = new MomentLoadsWindow2D(c, &chooser);
    momentLoads2D = f;
    // The chooser receives a pointer to the model inside the window, not a copy, so it is valid
    // only as long as the window lives.
    chooser.SetWindow(5, &f->Model());
    w = f;
  } else if (kind == 6) {
    auto* f = new TemperatureLoadsWindow2D(c, &chooser);
    temperatureLoads2D = f;
    chooser.SetWindow(6, &f->Model());
    w = f;
  } else {
    // For another kind nothing has been created at this point, so the caller can try its other
    // windows.
    return false;
  }
  c.host.PlaceChildWindow(w);
  return true;
}

void CloseMomentTemperatureWindows2D() {
  // The list takes plain pointers from the globals; a window that is not open gives null and is
  // skipped.
  for (QWidget* w : std::initializer_list<QWidget*>{momentLoads2D, temperatureLoads2D})
    if (w) CloseWindowFrame(w);
}

}  // namespace quorv
