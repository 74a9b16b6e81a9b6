#include "loads2d/ui/beam_load_windows_2d.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "grids/ui/dialog_buttons.h"
#include "loads2d/load_window_services.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "loads2d/ui/arbitrary_loads_window_2d.h"
#include "loads2d/ui/moment_temperature_windows_2d.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

QPointer<TForm27> Form27;
QPointer<TForm28> Form28;
QPointer<TForm29> Form29;
QPointer<TForm32> Form32;
QPointer<TForm34> Form34;
QPointer<TForm36> Form36;

namespace {

}  // namespace

// ---- Generation windows -------------------------------------------------------------------

LoadGenerationWindow::LoadGenerationWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void LoadGenerationWindow::Build(LoadGenerationModel& model, int caption,
                                 const std::vector<QString>& valueLabels) {
  setWindowTitle(TextQ(caption));
  setToolTip(TextQ(caption));
  auto* form = new QGridLayout(this);
  form->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  std::vector<std::string*> fields{&model.position, &model.first, &model.last};
  std::vector<QString> labels{TextQ(943), TextQ(944), TextQ(945)};
  for (std::size_t v = 0; v < model.values.size(); ++v) {
    fields.push_back(&model.values[v]);
    labels.push_back(v + 1 == model.values.size() && model.HasAngle() ? Q(model.AngleLabel())
                                                  : v < valueLabels.size() ? valueLabels[v] : QString());
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto* label = new QLabel(labels[i], this);
    label->setObjectName(QStringLiteral("FieldLabel%1").arg(i + 1));
    auto* edit = new QLineEdit(Q(*fields[i]), this);
    edit->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
    std::string* field = fields[i];
    connect(edit, &QLineEdit::textChanged, this,
            [field](const QString& t) { *field = t.toStdString(); });
    form->addWidget(label, static_cast<int>(i), 0);
    form->addWidget(edit, static_cast<int>(i), 1);
  }
  const int row = static_cast<int>(fields.size());
  auto* beams = new QLabel(Q(model.BeamCountLabel()), this);
  beams->setObjectName("Label8");
  form->addWidget(new QLabel(TextQ(433), this), row, 0);
  form->addWidget(beams, row, 1);
  auto* generate = LoadWindowButton(this, "BitBtn1", TextQ(429));
  auto* close = LoadWindowButton(this, "BitBtn2", TextQ(364));
  auto* help = LoadWindowButton(this, "BitBtn3", TextQ(363));
  help->setEnabled(false);  // until the window gives it its topic
  connect(generate, &QPushButton::clicked, this, [this, &model] { AfterGenerate(model.Generate()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(close);
  buttons->addWidget(help);
  form->addLayout(buttons, row + 1, 0, 1, 2);
}

TForm36::TForm36(const Job& job, UserInterface& ui, TForm27* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<BlockGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("Form36");
  Build(*model_, 955,
        {Q(model_->XiLabel()), Q(model_->QiLabel()), Q(model_->XjLabel()), Q(model_->QjLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::BlockLoadGeneration);
  if (owner_) owner_->Refresh();
}

TForm36::~TForm36() {
  if (Form36 == this) Form36 = nullptr;
  model_.reset();  // gives the block grid back
  if (owner_) owner_->Refresh();
}

// The window goes after every press, generated or not.
void TForm36::AfterGenerate(bool) { close(); }

TForm34::TForm34(const Job& job, UserInterface& ui, TForm28* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<TriangularGenerationModel>(job, ui,
                                                         owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("Form34");
  Build(*model_, 960, {Q(model_->XtopLabel()), Q(model_->QtopLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TriangularLoadGeneration);
  if (owner_) owner_->Refresh();
}

TForm34::~TForm34() {
  if (Form34 == this) Form34 = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

void TForm34::AfterGenerate(bool generated) {
  if (generated && owner_) owner_->Refresh();
}

TForm32::TForm32(const Job& job, UserInterface& ui, TForm29* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<PointGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("Form32");
  Build(*model_, 1229, {Q(model_->XpLabel()), Q(model_->FpLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::PointLoadGeneration);
  if (owner_) owner_->Refresh();
}

TForm32::~TForm32() {
  if (Form32 == this) Form32 = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

void TForm32::AfterGenerate(bool generated) {
  if (!generated || !owner_) return;
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- Block loads ------------------------------------------------------------------------------

TForm27::TForm27(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, Form27, Form36, parent) {
  Build(*model_, {"Form27", {63, 25, 28, 54, 63, 78, 78, 75, 72, 76, 59, 85, 79}, 467, 472, 469,
                  475, 473, 474, {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::BlockLoads);
  auto* wind = LoadWindowButton(this, "BitBtn6", TextQ(4274));
  connect(wind, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  buttons_->addWidget(wind);
  buttons_->addStretch();
  Refresh();
}

TForm27::~TForm27() { TearDown(); }

void TForm27::Refresh() {
  LoadGridWindow::Refresh();
  View()->setEnabled(!model_->generationOpen);
}

// ---- Triangular loads -------------------------------------------------------------------------

TForm28::TForm28(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, Form28, Form34, parent) {
  Build(*model_, {"Form28", {62, 27, 28, 56, 67, 75, 80, 73, 60, 84, 79}, 523, 472, 524, 530, 528,
                  529, {"Button22", "Button1", "Button2", "Button3"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TriangularLoads);
  buttons_->addStretch();
  Refresh();
}

TForm28::~TForm28() { TearDown(); }

// ---- Point loads ------------------------------------------------------------------------------

TForm29::TForm29(const LoadWindowsContext& c, BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, Form29, Form32, parent) {
  Build(*model_, {"Form29", {60, 30, 29, 53, 82, 90, 82, 82, 50}, 2282, 2287, 2286, 2289, 528, 529,
                  {"Button22", "Button1", "Button2", "Button3"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::PointLoads);
  buttons_->addStretch();
  Refresh();
}

TForm29::~TForm29() { TearDown(); }

// ---- The chooser's side ------------------------------------------------------------------------

bool OpenBeamLoadWindow2D(int kind, const LoadWindowsContext& c, BeamLoadChooserModel& chooser) {
  LoadGridWindow* w = nullptr;
  switch (kind) {
    case 2: {
      auto* f = new TForm27(c, &chooser);
      Form27 = f;
      chooser.SetWindow(2, &f->Model());
      w = f;
      break;
    }
    case 3: {
      auto* f = new TForm28(c, &chooser);
      Form28 = f;
      chooser.SetWindow(3, &f->Model());
      w = f;
      break;
    }
    case 4: {
      auto* f = new TForm29(c, &chooser);
      Form29 = f;
      chooser.SetWindow(4, &f->Model());
      w = f;
      break;
    }
    default:
      return OpenMomentTemperatureWindow2D(kind, c, chooser) ||
             OpenArbitraryLoadWindow2D(kind, c, chooser);
  }
  c.host.PlaceChildWindow(w);
  return true;
}

LoadGridWindowModel* BeamLoadGrid2D(int kind) {
  switch (kind) {
    case 1: return Form26 ? &Form26->Model() : nullptr;
    case 2: return Form27 ? &Form27->Model() : nullptr;
    case 3: return Form28 ? &Form28->Model() : nullptr;
    case 4: return Form29 ? &Form29->Model() : nullptr;
    case 5: return Form30 ? &Form30->Model() : nullptr;
    case 6: return Form37 ? &Form37->Model() : nullptr;
    default: return nullptr;
  }
}

void CloseBeamLoadWindows2D() {
  for (QWidget* w : std::initializer_list<QWidget*>{Form27, Form28, Form29})
    if (w) CloseWindowFrame(w);
  CloseMomentTemperatureWindows2D();
  CloseArbitraryLoadWindow2D();
}

}  // namespace quorv
