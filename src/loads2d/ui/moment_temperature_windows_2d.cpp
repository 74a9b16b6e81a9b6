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

QPointer<TForm30> Form30;
QPointer<TForm33> Form33;
QPointer<TForm37> Form37;
QPointer<TForm38> Form38;

namespace {

}  // namespace

// ---- Moment loads -----------------------------------------------------------------------------

TForm30::TForm30(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, Form30, Form33, parent) {
  Build(*model_, {"Form30", {53, 26, 26, 59, 62, 79, 78}, 1599, 472, 1601, 1602, 473, 474,
                  {"Button22", "Button1"}, 1603});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::MomentLoads);
  buttons_->addStretch();
  Refresh();
}

TForm30::~TForm30() { TearDown(); }

TForm33::TForm33(const Job& job, UserInterface& ui, TForm30* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<MomentGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("Form33");
  Build(*model_, 1219, {Q(model_->XmLabel()), Q(model_->MLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::MomentLoadGeneration);
  if (owner_) owner_->Refresh();
}

TForm33::~TForm33() {
  if (Form33 == this) Form33 = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

// The window stays open after a generation.
void TForm33::AfterGenerate(bool generated) {
  if (!generated || !owner_) return;
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- Temperature loads ------------------------------------------------------------------------

TForm37::TForm37(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, Form37, Form38, parent) {
  Build(*model_, {"Form37", {58, 31, 32, 66, 85, 89, 95}, 2626, 1871, 2628, 2630, 473, 474,
                  {"Button22", "Button1", "Button2"}, 2631});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TemperatureLoads2D);
  buttons_->addStretch();
  // A click in the grid reads it back as leaving the window does.
  connect(View(), &QTableWidget::cellClicked, this, [this](int, int) { model_->StringGrid1Click(); });
  Refresh();
}

TForm37::~TForm37() { TearDown(); }

TForm38::TForm38(const Job& job, UserInterface& ui, TForm37* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<TemperatureGenerationModel>(job, ui,
                                                          owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("Form38");
  std::vector<QString> labels;
  for (const auto& l : model_->ValueLabels()) labels.push_back(Q(l));
  Build(*model_, 1246, labels);
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TemperatureLoadGeneration2D);
  if (owner_) owner_->Refresh();
}

TForm38::~TForm38() {
  if (Form38 == this) Form38 = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

void TForm38::AfterGenerate(bool generated) {
  if (!generated || !owner_) return;
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- The chooser's side -------------------------------------------------------------------------

bool OpenMomentTemperatureWindow2D(int kind, const LoadWindowsContext& c,
                                   BeamLoadChooserModel& chooser) {
  LoadGridWindow* w = nullptr;
  if (kind == 5) {
    auto* f = new TForm30(c, &chooser);
    Form30 = f;
    chooser.SetWindow(5, &f->Model());
    w = f;
  } else if (kind == 6) {
    auto* f = new TForm37(c, &chooser);
    Form37 = f;
    chooser.SetWindow(6, &f->Model());
    w = f;
  } else {
    return false;
  }
  c.host.PlaceChildWindow(w);
  return true;
}

void CloseMomentTemperatureWindows2D() {
  for (QWidget* w : std::initializer_list<QWidget*>{Form30, Form37})
    if (w) CloseWindowFrame(w);
}

}  // namespace quorv
