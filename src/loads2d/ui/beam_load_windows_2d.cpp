/*
 * Builds the block, triangular and point load windows of a 2D job and the small windows that
 * generate series of such loads. The chooser calls OpenBeamLoadWindow2D, which creates a load
 * window, stores it in its global pointer, registers its model with the chooser and has the host
 * place it. A generation window writes its boxes straight into its own model; pressing Generation
 * runs that model and hands the outcome to AfterGenerate, which closes the window or refreshes the
 * owning grid window. Models must exist before Build runs, and destructors must release them in a
 * fixed order.
 */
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

// The load windows pass these pointers by reference to their base, which opens, closes and clears
// through them. A QPointer turns null when its widget is destroyed, so a null test is enough to
// tell whether a window still exists.
QPointer<BlockLoadsWindow2D> blockLoads2D;
QPointer<TriangularLoadsWindow2D> triangularLoads2D;
QPointer<PointLoadsWindow2D> pointLoads2D;
QPointer<PointLoadGenerationWindow2D> pointLoadGeneration2D;
QPointer<TriangularLoadGenerationWindow2D> triangularLoadGeneration2D;
QPointer<BlockLoadGenerationWindow2D> blockLoadGeneration2D;

namespace {

}  // namespace

// ---- Generation windows -------------------------------------------------------------------

LoadGenerationWindow::LoadGenerationWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  // Closing also deletes, but Qt defers the deletion to the event loop, so a closed window can
  // still exist while its successor is being created.
  setAttribute(Qt::WA_DeleteOnClose);
}

// The boxes edit the model's own strings through pointers, so the model and its value strings must
// keep their addresses while the window is open. Data flows one way: a string changed later by the
// model does not appear in its box.
void LoadGenerationWindow::Build(LoadGenerationModel& model, int caption,
                                 const std::vector<QString>& valueLabels) {
  setWindowTitle(TextQ(caption));
  setToolTip(TextQ(caption));
  auto* form = new QGridLayout(this);
  form->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  // The order here sets both the rows and the object names: MaskEdit1 to MaskEdit3 are position,
  // first and last, and the values start at MaskEdit4.
  std::vector<std::string*> fields{&model.position, &model.first, &model.last};
  std::vector<QString> labels{TextQ(943), TextQ(944), TextQ(945)};
  for (std::size_t v = 0; v < model.values.size(); ++v) {
    fields.push_back(&model.values[v]);
    // The angle, if the model has one, is the last value and takes its label from the model. With
    // four labels and five values, v = 0 to 3 use valueLabels and v = 4 gets the angle label;
    // without an angle, a value beyond the labels gets an empty one.
    labels.push_back(v + 1 == model.values.size() && model.HasAngle() ? Q(model.AngleLabel())
                                                  : v < valueLabels.size() ? valueLabels[v] : QString());
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto* label = new QLabel(labels[i], this);
    label->setObjectName(QStringLiteral("FieldLabel%1").arg(i + 1));
    auto* edit = new QLineEdit(Q(*fields[i]), this);
    edit->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
    // The pointer is copied out because the vector holding it is gone when Build returns, while
    // the handler lives on.
    std::string* field = fields[i];
    // Connected after the box got its first text, so filling it writes nothing back. Each later
    // edit reaches the model at once, and Generate needs no separate commit.
    connect(edit, &QLineEdit::textChanged, this,
            [field](const QString& t) { *field = t.toStdString(); });
    form->addWidget(label, static_cast<int>(i), 0);
    form->addWidget(edit, static_cast<int>(i), 1);
  }
  // With three fixed fields and four values, the fields fill rows 0 to 6, the beam count takes row
  // 7 and the buttons row 8, across both columns.
  const int row = static_cast<int>(fields.size());
  auto* beams = new QLabel(Q(model.BeamCountLabel()), this);
  beams->setObjectName("Label8");
  form->addWidget(new QLabel(TextQ(433), this), row, 0);
  form->addWidget(beams, row, 1);
  auto* generate = LoadWindowButton(this, "BitBtn1", TextQ(429));
  auto* close = LoadWindowButton(this, "BitBtn2", TextQ(364));
  auto* help = LoadWindowButton(this, "BitBtn3", TextQ(363));
  help->setEnabled(false);  // until the window gives it its topic
  // AfterGenerate is virtual and runs only on a click, when the derived window is complete. The
  // model is held by reference, so the derived class must keep it alive as long as the button can
  // be pressed.
  connect(generate, &QPushButton::clicked, this, [this, &model] { AfterGenerate(model.Generate()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(close);
  buttons->addWidget(help);
  form->addLayout(buttons, row + 1, 0, 1, 2);
}

BlockLoadGenerationWindow2D::BlockLoadGenerationWindow2D(const Job& job, UserInterface& ui,
                                                         BlockLoadsWindow2D* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<BlockGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("blockLoadGeneration2D");
  Build(*model_, 955,
        {Q(model_->XiLabel()), Q(model_->QiLabel()), Q(model_->XjLabel()), Q(model_->QjLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::BlockLoadGeneration);
  // Done once the generation model is in place, because the owner's Refresh reads generationOpen
  // to enable or disable its grid and its Generation button.
  if (owner_) owner_->Refresh();
}

BlockLoadGenerationWindow2D::~BlockLoadGenerationWindow2D() {
  // The global is cleared only if it still names this window; as deletion is deferred, it may
  // already hold a newer one that must stay registered.
  if (blockLoadGeneration2D == this) blockLoadGeneration2D = nullptr;
  model_.reset();  // gives the block grid back
  // Must follow the release of the model, so that the owner redraws from the state left after
  // generation. The owner is a QPointer and is skipped once destroyed.
  if (owner_) owner_->Refresh();
}

// The window goes after every press, generated or not.
void BlockLoadGenerationWindow2D::AfterGenerate(bool) {
  // The deferred deletion also means that the button whose click led here still exists when its
  // handler returns.
  close();
}

TriangularLoadGenerationWindow2D::TriangularLoadGenerationWindow2D(const Job& job,
                                                                   UserInterface& ui,
                                                                   TriangularLoadsWindow2D* owner)
    : LoadGenerationWindow(owner),
      model_(
          std::make_unique<TriangularGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("triangularLoadGeneration2D");
  Build(*model_, 960, {Q(model_->XtopLabel()), Q(model_->QtopLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TriangularLoadGeneration);
  if (owner_) owner_->Refresh();
}

TriangularLoadGenerationWindow2D::~TriangularLoadGenerationWindow2D() {
  if (triangularLoadGeneration2D == this) triangularLoadGeneration2D = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

// The window stays open, so more loads can be generated with the same boxes. A refused run leaves
// the owner as it was.
void TriangularLoadGenerationWindow2D::AfterGenerate(bool generated) {
  if (generated && owner_) owner_->Refresh();
}

PointLoadGenerationWindow2D::PointLoadGenerationWindow2D(const Job& job, UserInterface& ui,
                                                         PointLoadsWindow2D* owner)
    : LoadGenerationWindow(owner),
      model_(std::make_unique<PointGenerationModel>(job, ui, owner ? &owner->Model() : nullptr)),
      owner_(owner) {
  setObjectName("pointLoadGeneration2D");
  Build(*model_, 1229, {Q(model_->XpLabel()), Q(model_->FpLabel())});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::PointLoadGeneration);
  if (owner_) owner_->Refresh();
}

PointLoadGenerationWindow2D::~PointLoadGenerationWindow2D() {
  if (pointLoadGeneration2D == this) pointLoadGeneration2D = nullptr;
  model_.reset();
  if (owner_) owner_->Refresh();
}

void PointLoadGenerationWindow2D::AfterGenerate(bool generated) {
  if (!generated || !owner_) return;
  // Qt gives the grid the focus only while its window is active; otherwise it is remembered as the
  // focus widget for the next activation.
  owner_->View()->setFocus();
  owner_->Refresh();
}

// ---- Block loads ------------------------------------------------------------------------------

BlockLoadsWindow2D::BlockLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                                       QWidget* parent)
    : OwnModelLoadWindow(c, chooser, blockLoads2D, blockLoadGeneration2D, parent) {
  // The widths apply to the columns from 0 on. The order of the button names matters too, as a
  // button's index is what the model's Equal receives: Button22 gives 0 and Button5 gives 5.
  Build(*model_, {"blockLoads2D",
                  {63, 25, 28, 54, 63, 78, 78, 75, 72, 76, 59, 85, 79},
                  467,
                  472,
                  469,
                  475,
                  473,
                  474,
                  {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::BlockLoads);
  auto* wind = LoadWindowButton(this, "BitBtn6", TextQ(4274));
  connect(wind, &QPushButton::clicked, this, [this] {
    // The opener is looked up at each click, so one installed after this window was built still
    // works; with none installed, the click does nothing.
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  buttons_->addWidget(wind);
  // The stretch comes last so that the wind button stays beside the standard ones.
  buttons_->addStretch();
  // Build leaves the title, the case and beam labels and the position lists empty; this first
  // Refresh fills them.
  Refresh();
}

BlockLoadsWindow2D::~BlockLoadsWindow2D() {
  // Has to happen here and not in a base destructor: the model belongs to the template base and
  // would be gone before QWidget deletes the grid view that works on it.
  TearDown();
}

void BlockLoadsWindow2D::Refresh() {
  LoadGridWindow::Refresh();
  // The block grid cannot be edited while its generation window is open. The triangular and point
  // windows have no such override and leave their grids enabled.
  View()->setEnabled(!model_->generationOpen);
}

// ---- Triangular loads -------------------------------------------------------------------------

TriangularLoadsWindow2D::TriangularLoadsWindow2D(const LoadWindowsContext& c,
                                                 BeamLoadChooserLink* chooser, QWidget* parent)
    : OwnModelLoadWindow(c, chooser, triangularLoads2D, triangularLoadGeneration2D, parent) {
  Build(*model_, {"triangularLoads2D",
                  {62, 27, 28, 56, 67, 75, 80, 73, 60, 84, 79},
                  523,
                  472,
                  524,
                  530,
                  528,
                  529,
                  {"Button22", "Button1", "Button2", "Button3"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::TriangularLoads);
  buttons_->addStretch();
  Refresh();
}

TriangularLoadsWindow2D::~TriangularLoadsWindow2D() {
  TearDown();
}

// ---- Point loads ------------------------------------------------------------------------------

PointLoadsWindow2D::PointLoadsWindow2D(const LoadWindowsContext& c, BeamLoadChooserLink* chooser,
                                       QWidget* parent)
    : OwnModelLoadWindow(c, chooser, pointLoads2D, pointLoadGeneration2D, parent) {
  Build(*model_, {"pointLoads2D",
                  {60, 30, 29, 53, 82, 90, 82, 82, 50},
                  2282,
                  2287,
                  2286,
                  2289,
                  528,
                  529,
                  {"Button22", "Button1", "Button2", "Button3"}});
  BindHelp(findChild<QPushButton*>(QStringLiteral("BitBtn3")), HelpTopic::PointLoads);
  buttons_->addStretch();
  Refresh();
}

PointLoadsWindow2D::~PointLoadsWindow2D() {
  TearDown();
}

// ---- The chooser's side ------------------------------------------------------------------------

bool OpenBeamLoadWindow2D(int kind, const LoadWindowsContext& c, BeamLoadChooserModel& chooser) {
  // Set only for kinds 2 to 4, the ones placed below; the default case returns before reaching
  // that point.
  LoadGridWindow* w = nullptr;
  switch (kind) {
    case 2: {
      auto* f = new BlockLoadsWindow2D(c, &chooser);
      blockLoads2D = f;
      // Gives the chooser the model's address. The window's closeEvent takes it back by setting
      // null for the same kind.
      chooser.SetWindow(2, &f->Model());
      w = f;
      break;
    }
    case 3: {
      auto* f = new TriangularLoadsWindow2D(c, &chooser);
      triangularLoads2D = f;
      chooser.SetWindow(3, &f->Model());
      w = f;
      break;
    }
    case 4: {
      auto* f = new PointLoadsWindow2D(c, &chooser);
      pointLoads2D = f;
      chooser.SetWindow(4, &f->Model());
      w = f;
      break;
    }
    default:
      // The second opener is tried only if the first declines, so kind 7 passes through the moment
      // and temperature opener before it reaches the arbitrary one. False means that no opener
      // took the kind.
      return OpenMomentTemperatureWindow2D(kind, c, chooser) ||
             OpenArbitraryLoadWindow2D(kind, c, chooser);
  }
  c.host.PlaceChildWindow(w);
  return true;
}

// Answers for kinds 5 and 6 as well. Kind 7 falls to the default and gives null even while the
// arbitrary load window is open.
LoadGridWindowModel* BeamLoadGrid2D(int kind) {
  switch (kind) {
    case 1:
      return distributedLoads2D ? &distributedLoads2D->Model() : nullptr;
    case 2:
      return blockLoads2D ? &blockLoads2D->Model() : nullptr;
    case 3:
      return triangularLoads2D ? &triangularLoads2D->Model() : nullptr;
    case 4:
      return pointLoads2D ? &pointLoads2D->Model() : nullptr;
    case 5:
      return momentLoads2D ? &momentLoads2D->Model() : nullptr;
    case 6:
      return temperatureLoads2D ? &temperatureLoads2D->Model() : nullptr;
    default: return nullptr;
  }
}

void CloseBeamLoadWindows2D() {
  // Building the list turns the QPointers into plain pointers, where a window that is not open is
  // null and skipped. The distributed load window is not in this list.
  for (QWidget* w : std::initializer_list<QWidget*>{blockLoads2D, triangularLoads2D, pointLoads2D})
    if (w) CloseWindowFrame(w);
  CloseMomentTemperatureWindows2D();
  CloseArbitraryLoadWindow2D();
}

}  // namespace quorv
