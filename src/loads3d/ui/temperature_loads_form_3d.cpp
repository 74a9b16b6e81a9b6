/*
 * Puts a grid of temperature loads per load case in a window, with a dialog that fills a range of
 * beams. The widgets hold no load data: buttons, drags and keys go to the model, and Refresh then
 * brings the grid, case controls, generator label and copy window back in step with it. The
 * generator works on that same model and asks the window to repaint. Global pointers name the open
 * window and dialog, and each object clears its own pointer when it goes. The model and controls
 * must exist before FormCreate fills them and fits the columns.
 */
#include "loads3d/ui/temperature_loads_form_3d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/beam_load_copy_window.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/load_window_parts.h"
#include "host/beam_load_chooser_link.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TQv2_3DTempBel> Qv2_3DTempBel;
QPointer<TQv2_3DGenTempBelast> Qv2_3DGenTempBelast;

namespace {

GridWindowOptions3D TemperatureOptions() {
  GridWindowOptions3D o;  // no child-window rule: the chooser closed the other load windows
  o.menuItem = "Staafbelastingen1";
  return o;
}

}  // namespace

// The model is made before BuildControls because the grid view is built on model_->Grid(). The
// tool check captures the host by pointer, so the host has to outlive this window.
TQv2_3DTempBel::TQv2_3DTempBel(Job& job, ProgramState& state, UserInterface& ui,
                               InputWindowHost& host, SpreadsheetLink& sheet, QWidget* parent)
    : GridWindow3D(job, state, ui, host, TemperatureOptions(), parent), sheet_(sheet) {
  setObjectName("Qv2_3DTempBel");
  InputWindowHost* h = &host;
  model_ = std::make_unique<TemperatureLoadsWindow3D>(
      job, state,
      TempLoadsLinks3D{ui, host.Items(), View3D(), sheet, BeamLoadChooser3D(),
                       [h] { return h->PortalToolOpen() || h->PlaneToolOpen(); }});
  FollowCaseGridModel3D(*model_, controls_, [this] { Refresh(); });
  BuildControls();
  SetOpenCopyOwner(Kind::Temperature3D, this);
}

// Members such as model_ are destroyed before the QWidget base deletes its children, so views
// built on the model's grid have to go here, in the body, while the model still exists.
TQv2_3DTempBel::~TQv2_3DTempBel() {
  DeleteSatellitesAndGridViews(this);
  view_ = nullptr;
  ClearOpenCopyOwner(this);
  CloseBeamLoadCopyWindowOf(this);
  // The global is cleared only while it still names this window; a successor that has already
  // registered itself keeps its place.
  if (Qv2_3DTempBel == this) Qv2_3DTempBel = nullptr;
}

void TQv2_3DTempBel::BuildControls() {
  setWindowTitle(TextQ(2624));
  resize(620, 520);
  auto* panel = new QLabel(TextQ(3603), this);
  panel->setObjectName("Panel1");
  MakeCaseTabs3D(this, *model_, controls_);

  view_ = new RowDragGridView3D(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  // One width per grid column, also handed to the Equal buttons so that they line up with the
  // grid. A new column needs an entry here.
  const int widths[] = {64, 102, 100, 98, 100};
  for (int c = 0; c < TemperatureLoadsWindow3D::ColCount; ++c) view_->setColumnWidth(c, widths[c]);
  view_->onEnter = [this] { RefreshGrid(); };
  view_->generalHint = [] { return TextQ(2626); };
  view_->dragArmed = [this] { return model_->DragArmed(); };
  // Rows can be dropped only within this grid, on column 0 and below the headers.
  view_->acceptsDrop = [this](int col, int row, bool same) {
    return same && col == 0 && row >= TemperatureLoadsWindow3D::FirstRow;
  };
  view_->drop = [this](int, int row, bool) {
    model_->Drop(row);
    view_->viewport()->update();
  };
  WireCaseGrid3D(this, *model_, view_);

  // Four names for columns 1 to 4; column 0 has no Equal button.
  static constexpr const char* EqualNames[] = {"Button22", "Button1", "Button2", "Button3"};
  auto* equalRow = EqualButtonRow(
      this, view_->frameWidth(), widths, EqualNames, 438,
      [this](int col) {
        model_->Equal(col);
        view_->viewport()->update();
      },
      equal_);

  MakeCaseGridButtons3D(this, *model_, view_, controls_, [this] { Refresh(); });
  // The keys go through the buttons because click() does nothing on a disabled button, so a key
  // can't undo or redo when its button is off.
  view_->onUndoKey = [this] { controls_.history.undo->click(); };
  view_->onRedoKey = [this] { controls_.history.redo->click(); };

  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn1", "BitBtn2", "BitBtn4", [this] { AcceptTemperatureLoads(); },
      [this] { CancelChanges(); });
  BindHelp(dialog.help, HelpTopic::TemperatureLoads3D);
  generation_ = NamedButton(this, TextQ(429), "BitBtn3");
  connect(generation_, &QPushButton::clicked, this, [this] { OpenTemperatureLoadGeneration(); });
  auto* copy = NamedButton(this, TextQ(4467), "BitBtn24");
  copy->setToolTip(TextQ(4470));
  connect(copy, &QPushButton::clicked, this, [this] { OpenBeamLoadCopyWindow(job_, ui_, host_, this); });
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");

  auto* caseTitle = new QLabel(TextQ(377), this);
  caseTitle->setObjectName("Label2");
  // The header row takes widgets out of controls_, so the case tabs and grid buttons must have
  // been made by now.
  auto* top = CaseHeaderRow(caseTitle, controls_.caseLabel, controls_.caseTabs.cases,
                            {controls_.history.undo, controls_.history.redo,
                             controls_.sheet.toSheet, controls_.sheet.fromSheet});
  auto* buttons = LeftRow({dialog.ok, dialog.cancel, dialog.help, generation_, copy});
  buttons->addWidget(optional);
  auto* all = new QVBoxLayout(this);
  all->addWidget(panel);
  all->addLayout(top);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addWidget(controls_.caseTabs.tabs);
  all->addLayout(buttons);
}

void TQv2_3DTempBel::FormCreate() {
  model_->FormCreate();
  Refresh();
  // The headers are longer in some languages ("Gradient Y-Achse"): a
  // column is widened until its texts show whole, and its Equal button with it.
  FitColumnsToTexts(*view_, model_->Grid(), 2 + 50, 14, [this](int c, int width) {
    // equal_ starts at column 1: column 1 resizes equal_[0] and column 4 resizes equal_[3].
    if (c >= 1) equal_[static_cast<std::size_t>(c - 1)]->setFixedWidth(width);
  });
}

// Does nothing until the case tabs exist, since the constructor hands this out as a callback
// before BuildControls has run.
void TQv2_3DTempBel::Refresh() {
  if (!controls_.caseTabs.tabs) return;
  ShowCaseGrid3D(*model_, view_, controls_);
  if (generator_) generator_->ShowCase();
  if (KopieerBelastingen) KopieerBelastingen->RefreshCasePanel();
}

void TQv2_3DTempBel::RefreshGrid() {
  model_->RefreshGrid();
  view_->viewport()->update();
}

// Unlike RefreshGrid, this tells the model that a copy has finished before repainting; tabs and
// labels stay as they are.
void TQv2_3DTempBel::RefillGrid() {
  model_->CopyDone();
  view_->viewport()->update();
}

void TQv2_3DTempBel::ChooseCase(int index) {
  model_->ChooseCase(index);
}

// The model gets the current tab index. If Ok returns false, the window stays open.
void TQv2_3DTempBel::AcceptTemperatureLoads() {
  GuardedCancel([this] {
    if (model_->Ok(controls_.caseTabs.tabs->currentIndex())) CloseConfirmed();
  });
}

void TQv2_3DTempBel::CancelChanges() {
  CancelCommon([this] { model_->RestoreOpeningCopy(); });
}

// With WA_DeleteOnClose, close() leaves the deletion to the event loop. Deleting the old dialog at
// once makes its destructor re-enable the button now; run later, it would do so while the new
// dialog is open.
void TQv2_3DTempBel::OpenTemperatureLoadGeneration() {
  if (generator_) {
    generator_->close();
    delete generator_.data();
  }
  auto* g = new TQv2_3DGenTempBelast(job_, ui_, *this);
  generator_ = g;
  Qv2_3DGenTempBelast = g;
  generation_->setEnabled(false);
  g->show();
}

void TQv2_3DTempBel::GeneratorClosed() {
  if (generation_) generation_->setEnabled(true);
}

// The generator goes first because it works on this window's model, which is closed after it.
void TQv2_3DTempBel::Closing() {
  if (generator_) generator_->close();
  CloseBeamLoadCopyWindowOf(this);
  ClearOpenCopyOwner(this);
  model_->Closing();
  if (Qv2_3DTempBel == this) Qv2_3DTempBel = nullptr;
}

// ---- The generator -------------------------------------------------------------------------------

TQv2_3DGenTempBelast::TQv2_3DGenTempBelast(Job& job, UserInterface& ui, TQv2_3DTempBel& owner)
    : QDialog(&owner), model_(job, ui, owner.Model()), owner_(&owner) {
  setObjectName("Qv2_3DGenTempBelast");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3215));
  // Indexes follow the MaskEdit numbers, not the screen order: boxes_[2], the last beam, is shown
  // directly below boxes_[0]. First and last start with the model's values, the others empty.
  boxes_[0] = FilteredLineEdit(this, "MaskEdit1", model_.first, DigitChars);
  boxes_[1] = FilteredLineEdit(this, "MaskEdit2", {}, RealNumberChars);
  boxes_[2] = FilteredLineEdit(this, "MaskEdit3", model_.last, DigitChars);
  boxes_[3] = FilteredLineEdit(this, "MaskEdit4", {}, RealNumberChars);
  boxes_[4] = FilteredLineEdit(this, "MaskEdit5", {}, RealNumberChars);
  boxes_[5] = FilteredLineEdit(this, "MaskEdit6", {}, RealNumberChars);
  const TUnitSystem& u = job.UnitSystem;
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label5");
  auto* beams = new QLabel(Q(FormatInt(job.BeamCount, 3)), this);
  beams->setObjectName("Label7");
  auto* form = new QGridLayout(this);
  int row = 0;
  // Captures row by reference and moves it on, so the eight calls fill rows 0 to 7 and the action
  // buttons land in row 8, across all three columns.
  const auto add = [&](int textNo, QWidget* w, const std::string& unit) {
    form->addWidget(new QLabel(TextQ(textNo), this), row, 0);
    form->addWidget(w, row, 1);
    if (!unit.empty()) form->addWidget(new QLabel(Q(unit), this), row, 2);
    ++row;
  };
  add(2602, beams, {});
  add(1871, caseLabel_, {});
  add(1165, boxes_[0], {});
  add(1166, boxes_[2], {});
  add(2633, boxes_[1], TemperatureUnit3D(u));
  add(3216, boxes_[3], GradientUnit3D(u));
  add(3217, boxes_[4], GradientUnit3D(u));
  add(3218, boxes_[5], ExpansionUnit3D(u));
  form->addLayout(ActionCloseHelpRow(
                      this, 429, [this] { GenerateForRange(); },
                      HelpContextNumber(HelpTopic::TemperatureLoadGeneration3D)),
                  row, 0, 1, 3);
  ShowCase();
}

// Runs on every way out, so the window's Generation button is enabled again however the dialog
// ends.
TQv2_3DGenTempBelast::~TQv2_3DGenTempBelast() {
  if (Qv2_3DGenTempBelast == this) Qv2_3DGenTempBelast = nullptr;
  if (owner_) owner_->GeneratorClosed();
}

void TQv2_3DGenTempBelast::ShowCase() { caseLabel_->setText(Q(model_.CaseLabel())); }

// The texts are passed on unparsed. The dialog stays open either way, and the grid is repainted
// only when Generate returns true.
void TQv2_3DGenTempBelast::GenerateForRange() {
  model_.first = boxes_[0]->text().toStdString();
  model_.mean = boxes_[1]->text().toStdString();
  model_.last = boxes_[2]->text().toStdString();
  model_.gradientY = boxes_[3]->text().toStdString();
  model_.gradientZ = boxes_[4]->text().toStdString();
  model_.coefficient = boxes_[5]->text().toStdString();
  if (model_.Generate() && owner_) owner_->StringGrid1()->viewport()->update();
}

// ---- Opening --------------------------------------------------------------------------------------

TQv2_3DTempBel* OpenTemperatureLoadWindow3D(const TempLoadWindowContext3D& c, QObject* owner) {
  // The old window is closed before the new one is built, because the new constructor registers
  // itself as the copy owner for temperature loads.
  if (Qv2_3DTempBel) Qv2_3DTempBel->CloseForReplacement();
  auto* window = new TQv2_3DTempBel(c.job, c.state, c.ui, c.host, c.sheet);
  return PlaceAndOpen(Qv2_3DTempBel, window, c.host, owner);
}

}  // namespace quorv
