/*
 * Builds the 3D nodal-load window and its generator, and passes clicks, drops and edits on to the
 * model objects that hold the data. OpenNodalLoadsWindow3D runs the opening: guards, the 3D view,
 * the old window closed, the new one constructed and placed, then FormCreate. Refresh is the way
 * back from model to screen, and it also brings the generator and the copy window to the current
 * case. Two program-wide pointers tell which windows are open; closing code and destructors clear
 * them.
 */
#include "loads3d/ui/nodal_loads_form_3d.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/nodal_load_copy_dialog.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// A QPointer turns null by itself when its window is destroyed. The code also clears these by
// hand, so that a window that is closing no longer counts as open while its object still exists.
QPointer<NodalLoadInputWindow3D> nodalLoadInput3D;
QPointer<NodalLoadGenerationWindow3D> nodalLoadGeneration3D;

namespace {

}  // namespace

NodalLoadInputWindow3D::NodalLoadInputWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                               InputWindowHost& host, SpreadsheetLink& sheet,
                                               QWidget* parent)
    : GridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::NodalLoads), parent),
      sheet_(sheet) {
  setObjectName("nodalLoadInput3D");
  // The model comes before BuildControls, which reads its caption and builds the view on its grid.
  // Refresh, handed over as the callback, returns at once while there is no tab bar.
  model_ = std::make_unique<NodalLoadsWindow3D>(
      job, state, NodalLoadsLinks3D{ui, host.Items(), View3D(), sheet});
  FollowCaseGridModel3D(*model_, controls_, [this] { Refresh(); });
  BuildControls();
}

NodalLoadInputWindow3D::~NodalLoadInputWindow3D() {
  if (nodalLoadInput3D == this) nodalLoadInput3D = nullptr;
  // Child widgets left to Qt are deleted by the base-class destructor, when model_ is already
  // gone. The view stands on model_->Grid(), so it has to go here, while the model still exists.
  DeleteSatellitesAndGridViews(this);
  view_ = nullptr;
}

void NodalLoadInputWindow3D::BuildControls() {
  setWindowTitle(Q(model_->Caption()));
  resize(760, 520);
  MakeCaseTabs3D(this, *model_, controls_);

  view_ = new InputGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  view_->setFont(fixed);
  // One width for each grid column, in column order. The loop runs to ColCount, so a new column
  // needs an entry here or the loop reads past the array.
  const int widths[] = {80, 99, 101, 90, 90, 90, 90};
  for (int c = 0; c < NodalLoadsWindow3D::ColCount; ++c) view_->setColumnWidth(c, widths[c]);
  view_->onEnter = [this] { RefreshGrid(); };
  view_->generalHint = [] { return TextQ(246); };
  WireCaseGrid3D(this, *model_, view_);
  // The model carries out the drop; the repaint then shows the changed cells.
  view_->onDropped = [this](int row) {
    model_->Drop(row);
    view_->viewport()->update();
  };

  // Six buttons serve columns 1 to 6 and column 0 has none, so the button of column c is equal_[c
  // - 1]. FitColumnsToTexts relies on this order.
  static constexpr const char* EqualNames[] = {"Button22", "Button1", "Button2",
                                               "Button3",  "Button4", "Button5"};
  auto* equalRow = EqualButtonRow(
      this, view_->frameWidth(), widths, EqualNames, 1390,
      [this](int col) {
        model_->Equal(col);
        view_->viewport()->update();
      },
      equal_);

  MakeCaseGridButtons3D(this, *model_, view_, controls_, [this] { Refresh(); });

  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn2", "BitBtn1", "BitBtn3", [this] { AcceptNodalLoads(); },
      [this] { CancelChanges(); });
  BindHelp(dialog.help, HelpTopic::NodalLoadInput3D);
  generation_ = NamedButton(this, TextQ(429), "BitBtn4");
  connect(generation_, &QPushButton::clicked, this, [this] {
    if (nodalLoadGeneration3D) nodalLoadGeneration3D->close();
    auto* g = new NodalLoadGenerationWindow3D(job_, ui_, *this);
    nodalLoadGeneration3D = g;
    // The model is told before Refresh, because Refresh takes the state of the Generation button
    // from GenerationEnabled.
    model_->SetGeneratorOpen(true);
    Refresh();
    g->show();
  });
  auto* copy = NamedButton(this, TextQ(4477), "BitBtn24");
  copy->setToolTip(TextQ(4478));
  connect(copy, &QPushButton::clicked, this, [this] {
    // One copy window at a time: a further click while it is open does nothing.
    if (KopieerKnoopBelastingen) return;
    auto* w = new TKopieerKnoopBelastingen(job_, ui_, *model_, [this] { Refresh(); }, this);
    KopieerKnoopBelastingen = w;
    w->show();
  });

  auto* top = CaseHeaderRow(new QLabel(TextQ(2575), this), controls_.caseLabel, controls_.caseTabs.cases,
                            {controls_.history.undo, controls_.history.redo,
                             controls_.sheet.toSheet, controls_.sheet.fromSheet});
  auto* buttons = LeftRow({dialog.ok, dialog.cancel, dialog.help, generation_, copy});
  buttons->addWidget(new QLabel(TextQ(436), this));
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addWidget(controls_.caseTabs.tabs);
  all->addLayout(buttons);
}

// Call this once the window has been placed in the host. The column fit comes last because it
// measures the texts the grid holds at that moment.
void NodalLoadInputWindow3D::FormCreate() {
  OpenCommon();
  model_->FormCreate();
  Refresh();
  FitColumnsToTexts();
}

// The headers differ in length by language ("Moment-Xachse"): a column is
// widened until its texts show whole, and its Equal button with it.
void NodalLoadInputWindow3D::FitColumnsToTexts() {
  // The quorv:: prefix reaches the free function; without it the name would find this method.
  // Column 3, for example, passes its new width to equal_[2]. Column 0 is skipped, since c - 1
  // would wrap to a huge index.
  quorv::FitColumnsToTexts(*view_, model_->Grid(), 2 + 50, 14, [this](int c, int width) {
    if (c >= 1) equal_[static_cast<std::size_t>(c - 1)]->setFixedWidth(width);
  });
}

// Brings tabs, grid and buttons in line with the model, then the two satellite windows if they are
// open, so that they name the same load case as this window.
void NodalLoadInputWindow3D::Refresh() {
  if (!controls_.caseTabs.tabs) return;
  ShowCaseGrid3D(*model_, view_, controls_);
  generation_->setEnabled(model_->GenerationEnabled());
  if (nodalLoadGeneration3D) nodalLoadGeneration3D->FormActivate();
  if (KopieerKnoopBelastingen) KopieerKnoopBelastingen->ShowCase();
}

// Runs when the grid is entered. It renews only the grid and leaves tabs, buttons and satellite
// windows as they are; Refresh covers those.
void NodalLoadInputWindow3D::RefreshGrid() {
  model_->RefreshGrid();
  view_->viewport()->update();
}

void NodalLoadInputWindow3D::ChooseCase(int index) {
  model_->ChooseCase(index);
}

void NodalLoadInputWindow3D::RebuildGrid() {
  // Choosing the job's current case again makes the model rebuild its grid without a change of
  // case.
  model_->ChooseCase(job_.LoadCaseIndex);
  Refresh();
}

void NodalLoadInputWindow3D::AcceptNodalLoads() {
  GuardedCancel([this] {
    // The window closes only when Ok returns true; otherwise it stays open with its entries.
    if (model_->Ok(controls_.caseTabs.tabs->currentIndex())) CloseConfirmed();
  });
}

void NodalLoadInputWindow3D::CancelChanges() {
  CancelCommon([this] { model_->Cancel(); });
}

void NodalLoadInputWindow3D::Closing() {
  model_->Closing();
  // Cleared during closing and not left to the destructor, so code that runs in between finds no
  // open window.
  if (nodalLoadInput3D == this) nodalLoadInput3D = nullptr;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  if (ProgramLoadWizards().GrillageWizardOpen() && AppSettings().NumericPlusGraphic) {
    // The plot kind is set before Recreate, so the new 3D view starts with the geometry.
    state_.PlotKind = PlotGeometry;
    keepViewOnClose_ = true;  // closed and made again at once
    View3D().Recreate();
  }
}

// ---- The generator ---------------------------------------------------------------------------

NodalLoadGenerationWindow3D::NodalLoadGenerationWindow3D(const Job& job, UserInterface& ui,
                                                         NodalLoadInputWindow3D& owner)
    : QDialog(&owner), model_(job, ui, owner.Model()), owner_(&owner) {
  setObjectName("nodalLoadGeneration3D");
  // Closing the dialog deletes it, so the clean-up for the owner sits in the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Generatie knoopkrachten"));
  auto* range = new QLineEdit(Q(model_.range), this);
  range->setObjectName("MaskEdit1");
  // textEdited reports typing only, so the setText below does not call this handler again. The
  // model and the box both get the filtered text.
  connect(range, &QLineEdit::textEdited, this, [this, range](const QString& t) {
    std::string s = t.toStdString();
    FilterRangeChars(s);
    model_.range = s;
    range->setText(Q(s));
  });
  auto* value = new QLineEdit(this);
  value->setObjectName("MaskEdit2");
  connect(value, &QLineEdit::textEdited, this, [this, value](const QString& t) {
    std::string s = t.toStdString();
    FilterRealChars(s);
    model_.value = s;
    value->setText(Q(s));
  });
  auto* kinds = new QGroupBox(TextQ(3249), this);
  kinds->setObjectName("RadioGroup1");
  auto* kindGroup = new QButtonGroup(this);
  auto* kindLayout = new QVBoxLayout(kinds);
  // The button id is the value stored in model_.kind: the third button has id 2, shows text 3252
  // and sets kind 2. Reordering the buttons changes what is generated.
  for (int k = 0; k < 6; ++k) {
    auto* r = new QRadioButton(TextQ(3250 + k), kinds);
    kindGroup->addButton(r, k);
    kindLayout->addWidget(r);
  }
  // Checking a button in code does not emit idClicked, so model_.kind keeps its starting value.
  // The button checked here has to match it.
  kindGroup->button(0)->setChecked(true);
  connect(kindGroup, &QButtonGroup::idClicked, this, [this](int id) { model_.kind = id; });
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label5");
  auto* form = new QGridLayout(this);
  form->addWidget(new QLabel(TextQ(1871), this), 0, 0);
  form->addWidget(caseLabel_, 0, 1);
  form->addWidget(new QLabel(TextQ(511), this), 1, 0);
  form->addWidget(new QLabel(QString::number(job.NodeCount), this), 1, 1);
  form->addWidget(kinds, 2, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(4140), this), 3, 0);
  form->addWidget(range, 3, 1);
  form->addWidget(new QLabel(TextQ(3248), this), 4, 0);
  form->addWidget(value, 4, 1);
  form->addWidget(new QLabel(TextQ(4127), this), 5, 0, 1, 2);
  form->addLayout(ActionCloseHelpRow(this, 429,
                                     [this] {
                                       // The generator works on the owner's model, so the owner's
                                       // grid needs a repaint to show the result.
                                       model_.Generate();
                                       if (owner_) owner_->StringGrid1()->viewport()->update();
                                     },
                                     HelpContextNumber(HelpTopic::NodalLoadGeneration3D)),
                  6, 0, 1, 2);
  FormActivate();
}

NodalLoadGenerationWindow3D::~NodalLoadGenerationWindow3D() {
  if (nodalLoadGeneration3D == this) nodalLoadGeneration3D = nullptr;
  // The owner may have gone first, hence the test. The flag is reset before the button is updated,
  // because GenerationEnabled is asked afterwards.
  if (owner_) {
    owner_->Model().SetGeneratorOpen(false);
    owner_->Generation()->setEnabled(owner_->Model().GenerationEnabled());
  }
}

void NodalLoadGenerationWindow3D::FormActivate() {
  caseLabel_->setText(owner_ ? Q(owner_->Model().CaseLabel()) : QString());
}

bool NodalLoadGenerationWindow3D::event(QEvent* e) {
  // The case can change in the owner while this dialog is in the background, so the label is read
  // again on activation. The event still goes to QDialog.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

// ---- The menu command ---------------------------------------------------------------------------

void OpenNodalLoadsWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                            SpreadsheetLink& sheet) {
  // Both guards stand before the first change, so a refusal leaves the open window, the plot kind
  // and the saved mark untouched.
  if (!job.Is3D()) return;
  if (RefuseWithoutTwoNodes(job, host, ui)) return;
  if (AppSettings().NumericPlusGraphic) {
    state.PlotKind = PlotNodalLoads;
    View3D().Open();
  }
  if (nodalLoadInput3D) nodalLoadInput3D->CloseForReplacement();
  // Opening the window is enough to mark the job as unsaved, whatever is entered afterwards.
  state.JobSaved = false;
  auto* window = new NodalLoadInputWindow3D(job, state, ui, host, sheet);
  // The pointer is set before placing and FormCreate, so code called from there already finds this
  // window.
  nodalLoadInput3D = window;
  host.PlaceChildWindow(window);
  window->FormCreate();
}

void InstallNodalLoadWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  // The command keeps the host pointer and references to job, state and ui, so these must live as
  // long as the command can be called. The spreadsheet link is asked for at each call.
  auto* host = &main.InputHost();
  // The 2D command has its own window.
  main.RegisterItemCommand("Knoopbelastingen1", JobKinds::Only3D, [host, &job, &state, &ui] {
    OpenNodalLoadsWindow3D(job, state, ui, *host, ProgramSpreadsheetLink());
  });
}

}  // namespace quorv
