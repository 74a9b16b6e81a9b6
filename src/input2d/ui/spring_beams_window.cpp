/*
 * Lists the 2D beams that rest on an elastic foundation with their moduli, and offers a tool
 * window that generates such rows. The job holds the data: RefreshGrid rebuilds the rows from it,
 * while edits, leaving the grid and undo write them back. Changes therefore reach the job long
 * before OK, so FormCreate copies the opening state and CancelChanges puts it back. A window must
 * be constructed, placed and then given FormCreate, in the order that OpenSpringBeams keeps. The
 * generator changes the job and then has its owner show the result.
 */
#include "input2d/ui/spring_beams_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/connection_cells.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input2d/foundation_beams_2d.h"
#include "input2d/ui/input_windows_2d.h"
#include "input3d/foundation_beams_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

QPointer<FoundationBeamsWindow2D> foundationBeams2D;
QPointer<FoundationBeamGenerationWindow2D> foundationBeamGeneration2D;

namespace {
// The key under which the host knows the menu item: disabled while the window is open, enabled
// again at closing and checked after OK.
constexpr const char* SpringBeamMenuItem = "Verendondersteundestaven1";
}  // namespace

FoundationBeamsWindow2D::FoundationBeamsWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, SpreadsheetLink& link,
                                                 QWidget* parent)
    : InputWindow(job, state, ui, host, parent), grid_(BeamSpringGridCols, 3, 1, 2), link_(link) {
  // Two heading rows stand above the data, so position p of the list is in grid row p + 1.
  setObjectName("foundationBeams2D");
  // This window records the first editor opening too.
  grid_.SetUndoHistory(UndoHistory(false));
  grid_.SetColumnFilter(1, GridCodeChars);
  grid_.SetColumnFilter(2, GridCodeChars);
  BuildControls();
}

FoundationBeamsWindow2D::~FoundationBeamsWindow2D() {
  // Cleared only if it still names this window; a replacement may have taken the pointer before
  // this destructor runs.
  if (foundationBeams2D == this) foundationBeams2D = nullptr;
  DeleteGridViews(this);
}

void FoundationBeamsWindow2D::BuildControls() {
  setWindowTitle(TextQ(424));
  setToolTip(TextQ(424));

  view_ = new KeyedGridView(grid_, {1}, false, this);
  SetUpGridView(view_, {.hint = 434,
                        .generalHint = 441,
                        .dropWidth = BeamSpringWidth,
                        .dropDecimals = BeamSpringDecimals});
  RouteUndoKeys(view_);
  // Entering the grid rebuilds it from the job, which picks up a count changed in the box. Leaving
  // it stores the rows, so that buttons and the generator work on current data.
  view_->onEnter = [this] { RefreshGrid(); };
  view_->onLeave = [this] { StoreBeamSpringGrid(grid_, job_); };
  view_->afterDrop = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this](int col, int row, const std::string&) {
    // The number column and the two heading rows hold no input, so changes there are not written
    // back.
    if (col < 1 || row < 2) return;
    WriteBackAll();
    UpdateUndoRedo();
  };
  grid_.onSelectCell = [this](int, int row) {
    grid_.Drag().Unlock();
    // Highlights in the drawing the beam whose number is in column 1 of the chosen row. Heading
    // rows are skipped, and returning true lets the selection go ahead.
    if (row >= 2 && host_.GeometryWindowOpen())
      host_.MarkBeamInGeometryWindow(CellWholeNumber(grid_.Cell(1, row)));
    return true;
  };
  view_->setColumnWidth(0, 80);
  view_->setColumnWidth(1, 90);
  view_->setColumnWidth(2, 130);
  FitColumns(view_);

  button22_ = new QPushButton(TextQ(437), this);
  button22_->setObjectName("Button22");
  button22_->setToolTip(TextQ(438));
  connect(button22_, &QPushButton::clicked, this, [this] { MakeAllModuliEqual(); });
  auto* equalRow = new QHBoxLayout;
  equalRow->addStretch();
  equalRow->addWidget(button22_);
  auto* gridColumn = new QVBoxLayout;
  gridColumn->addWidget(view_, 1);
  gridColumn->addLayout(equalRow);

  auto* side = new QVBoxLayout;
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  side->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "elastic_foundation", 425,
                                     QSize(200, 110), false));

  auto* boxes = new QGridLayout;
  insertBox_ = new QComboBox(this);
  insertBox_->setObjectName("ComboBox1");
  insertBox_->setEditable(true);
  removeBox_ = new QComboBox(this);
  removeBox_->setObjectName("ComboBox2");
  removeBox_->setEditable(true);
  // Sets up both boxes alike; they differ in the method called with the chosen text.
  const auto chooser = [this](QComboBox* box,
                              void (FoundationBeamsWindow2D::*act)(const QString&)) {
    auto* c = new NumberChoiceBox(box, [this, act](const QString& t) { (this->*act)(t); });
    // Entering one box empties both, so no old number stays behind in the other. The list is
    // filled at this moment because the number of positions changes while the window is open.
    c->onFocusIn = [this, box] {
      for (QComboBox* b : {insertBox_, removeBox_}) {
        b->clear();
        b->setEditText(QString());
      }
      NumberChoiceBox::Fill(box, job_.SpringBeamCount);
    };
  };
  chooser(insertBox_, &FoundationBeamsWindow2D::InsertSpringBeamAt);
  chooser(removeBox_, &FoundationBeamsWindow2D::RemoveSpringBeamAt);
  boxes->addWidget(new QLabel(TextQ(430), this), 0, 0);
  boxes->addWidget(insertBox_, 0, 1);
  boxes->addWidget(new QLabel(TextQ(431), this), 1, 0);
  boxes->addWidget(removeBox_, 1, 1);
  auto* boxFrame = new QWidget(this);
  boxFrame->setToolTip(TextQ(426));
  boxFrame->setLayout(boxes);
  side->addWidget(boxFrame);

  auto* countFrame = new QWidget(this);
  countFrame->setToolTip(TextQ(427));
  auto* countLayout = new QVBoxLayout(countFrame);
  countLayout->setContentsMargins(0, 0, 0, 0);
  auto* countLabel = new QLabel(TextQ(432), countFrame);
  countLabel->setWordWrap(true);
  countLayout->addWidget(countLabel);
  countBox_ = new CountBox(countFrame);
  countBox_->Edit()->setToolTip(TextQ(435));
  // Typing is handled when the box is left, whereas the up and down buttons change the count at
  // once.
  countBox_->onExit = [this](bool modified) { ApplySpringBeamCount(modified); };
  countBox_->onUp = [this] { AddSpringBeam(); };
  countBox_->onDown = [this] { RemoveLastSpringBeam(); };
  countLayout->addWidget(countBox_);
  side->addWidget(countFrame);
  beamCount_ = new QLabel(this);
  beamCount_->setObjectName("Label5");
  beamCount_->setToolTip(TextQ(428));
  side->addWidget(beamCount_);

  // Undo and redo change the cells, so the callback brings the job and the drawing back in line
  // with them.
  MakeUndoRedoButtons(grid_, [this] {
    StoreBeamSpringGrid(grid_, job_);
    host_.RepaintGeometryWindow();
  });
  auto* undoRow = new QHBoxLayout;
  undoRow->addWidget(undoButton_);
  undoRow->addWidget(redoButton_);
  auto* sheetRow = new QHBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("\u2192 XLS"), this);
  copy->setObjectName("NaarExcel");
  connect(copy, &QPushButton::clicked, this, [this] { NaarExcelClick(); });
  paste_ = new QPushButton(QStringLiteral("\u2190 XLS"), this);
  paste_->setObjectName("VanExcel");
  connect(paste_, &QPushButton::clicked, this, [this] { VanExcelClick(); });
  sheetRow->addWidget(copy);
  sheetRow->addWidget(paste_);
  generation_ = AddListWindowTail(this, side, undoRow, sheetRow, paste_,
                                  [this] { OpenSpringBeamGeneration(); });

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptSpringBeams(); }, [this] { CancelChanges(); });
  BindHelp(buttons.help, HelpTopic::FoundationBeams2D);
  LayOutBesideOver(this, gridColumn, side, buttons.row);
  resize(620, 520);
}

// Second stage of opening, called after the window has been placed. It prepares the host and the
// job, takes the copies for Cancel and fills the grid for the first time.
void FoundationBeamsWindow2D::FormCreate() {
  CloseOtherInputWindows(host_, ui_, this);
  host_.Items().SetItemEnabled(SpringBeamMenuItem, false);
  // The lists are sized before they are copied, so the copies have the layout that the window
  // works with.
  SizeFoundation(job_);
  // The count is copied with negatives raised to 0. Together with the two lists below it is what
  // CancelChanges restores.
  countAtOpen_ = std::max(job_.SpringBeamCount, 0);
  beamsAtOpen_ = job_.SpringBeams.Beams;
  moduliAtOpen_ = job_.SpringBeams.Moduli;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  insertAt_ = removeAt_ = 0;
  generation_->setEnabled(job_.BeamCount > 0);
  UpdateEqualButton();
  grid_.Undo().Clear();
  UpdateUndoRedo();
  // Pasting becomes possible after a successful copy to the sheet; see NaarExcelClick.
  paste_->setEnabled(false);
  FormActivate();
  // Connected last, so that a change of activation during the set-up does not start the
  // deactivation checks on an unfinished window.
  OnMdiActivation(this, [this](bool active) {
    if (active)
      FormActivate();
    else
      FormDeactivate();
  });
}

// Runs at opening and at each return to the window, because the number of beams may have changed
// elsewhere in the meantime.
void FoundationBeamsWindow2D::FormActivate() {
  beamCount_->setText(TextQ(433) + QString::fromStdString(FormatInt(job_.BeamCount, 3)));
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  view_->setFocus();
  RefreshGrid();
}

void FoundationBeamsWindow2D::FormDeactivate() {
  // A message box below makes another window active too: one run only.
  if (deactivating_) return;
  // The same flag is set and left set by CloseForReplacement and FormClose, which switches the
  // checks off for good.
  deactivating_ = true;
  BeamSpringDeactivationChecks(grid_, job_, ui_);
  deactivating_ = false;
}

void FoundationBeamsWindow2D::RefreshGrid() {
  // The insert and remove positions serve one fill. They are reset right after it, or the next
  // refresh would insert or remove again; 0 means neither.
  FillBeamSpringGrid(grid_, job_, insertAt_, removeAt_);
  insertAt_ = removeAt_ = 0;
  UpdateEqualButton();
}

void FoundationBeamsWindow2D::WriteBackAll() {
  // Read from the box's text, because a count just typed is not in the job until the box is left.
  const std::int32_t count = CellDigits(countBox_->Edit()->text().toStdString());
  // A count the box has not yet refused stays out of the job.
  if (count <= MaxSpringPositions) job_.SpringBeamCount = count;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  StoreBeamSpringGrid(grid_, job_);
  host_.RepaintGeometryWindow();
}

void FoundationBeamsWindow2D::UpdateEqualButton() {
  // With fewer than two rows there is nothing to copy the first modulus to.
  button22_->setEnabled(job_.SpringBeamCount >= 2);
}

void FoundationBeamsWindow2D::ApplySpringBeamCount(bool modified) {
  if (!modified) return;
  const std::optional<std::int32_t> typed =
      PositionCountFromBox(countBox_->Edit()->text().toStdString(), ui_);
  // When the typed text is refused, the job's own count is kept and shown again in the box.
  std::int32_t count = typed.value_or(job_.SpringBeamCount);
  if (typed && count > job_.BeamCount) {
    // With 8 beams in the job, a typed 12 gives the message and becomes 8. The max keeps a
    // negative beam count from ending up as the number of positions.
    count = std::max(job_.BeamCount, 0);
    Message(MessageKind::Error, 406, Text(406) + FormatInt(count, 3) + Text(407));
  }
  // The grid is not refilled here; its rows follow at the next RefreshGrid, for example when the
  // grid is entered.
  job_.SpringBeamCount = count;
  countBox_->ShowCount(count, 3);
  UpdateEqualButton();
}

void FoundationBeamsWindow2D::AddSpringBeam() {
  // At the upper limit the button does nothing, so the job's count stays within
  // MaxSpringPositions.
  if (job_.SpringBeamCount >= MaxSpringPositions) return;
  ++job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
}

void FoundationBeamsWindow2D::RemoveLastSpringBeam() {
  // At zero the count stays put, while the box and the grid are still refreshed.
  if (job_.SpringBeamCount > 0) --job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
}

void FoundationBeamsWindow2D::InsertSpringBeamAt(const QString& text) {
  const std::int32_t p = CellDigits(text.toStdString());
  // A row can be inserted at an existing position only; adding one after the last is done by
  // AddSpringBeam. With 3 rows, 1 to 3 are accepted and 4 is ignored.
  if (p < 1 || p > job_.SpringBeamCount || job_.SpringBeamCount >= MaxSpringPositions) return;
  // Position and raised count must both be set before the refresh. Inserting at 2 in a list of 3
  // hands the fill position 2 and a count of 4.
  insertAt_ = p;
  ++job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  // The job follows the rows at once, so that an emergency close keeps
  // the rows the grid shows.
  StoreBeamSpringGrid(grid_, job_);
  view_->setFocus();
}

void FoundationBeamsWindow2D::RemoveSpringBeamAt(const QString& text) {
  const std::int32_t p = CellDigits(text.toStdString());
  if (p < 1 || p > job_.SpringBeamCount) return;
  // The mirror of inserting: removing position 2 from a list of 3 hands the fill position 2 and a
  // count of 2. The store afterwards brings the job in line with the shortened grid.
  removeAt_ = p;
  --job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  StoreBeamSpringGrid(grid_, job_);
  view_->setFocus();
}

void FoundationBeamsWindow2D::MakeAllModuliEqual() {
  // The count can be ahead of the grid until the next refresh. With a count of 5 and a grid of 5
  // rows, min(5, 3) gives 3.
  const std::int32_t rows = std::min<std::int32_t>(job_.SpringBeamCount, grid_.RowCount() - 2);
  if (rows < 2) return;
  const std::string first = grid_.Cell(2, 2);
  grid_.BeginFill();
  // Row 2 is position 1, the source. With 3 rows the loop writes grid rows 3 and 4, copying the
  // cell text as it stands.
  for (std::int32_t p = 2; p <= rows; ++p) grid_.SetCell(2, p + 1, first);
  grid_.EndFill();
  StoreBeamSpringGrid(grid_, job_);
}

void FoundationBeamsWindow2D::AcceptSpringBeams() {
  askOnClose_ = false;
  // The check comes before the store; when it fails the window stays open and nothing below runs.
  if (!CheckBeamSpringRows(grid_, job_, ui_)) return;
  const std::int32_t count = CellDigits(countBox_->Edit()->text().toStdString());
  if (count <= MaxSpringPositions) job_.SpringBeamCount = count;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  StoreBeamSpringGrid(grid_, job_);
  host_.Items().SetItemChecked(SpringBeamMenuItem, true);
  // The rows are already in the job by now. If the spreadsheet question is declined, the window
  // simply stays open.
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

void FoundationBeamsWindow2D::CancelChanges() {
  // Asked before anything is undone, as edits are already in the job and would be lost.
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  GuardedCancel([this] {
    askOnClose_ = false;
    job_.SpringBeamCount = countAtOpen_;
    SizeFoundation(job_);
    // The lists may have grown since opening, so positions beyond the copy are zeroed. With 3
    // copied entries and 5 in the list, entries 0 to 2 are restored and 3 and 4 become zero. Beams
    // and moduli share the index p.
    for (std::size_t p = 0; p < job_.SpringBeams.Beams.size(); ++p) {
      job_.SpringBeams.Beams[p] = p < beamsAtOpen_.size() ? beamsAtOpen_[p] : 0;
      job_.SpringBeams.Moduli[p] =
          p < moduliAtOpen_.size() ? moduliAtOpen_[p] : std::array<double, 3>{};
    }
    job_.SpringBeamsPresent = countAtOpen_ >= 1;
    CloseConfirmed();
  });
}

void FoundationBeamsWindow2D::OpenSpringBeamGeneration() {
  ShowNewGenerator(generator_, foundationBeamGeneration2D,
                   [this] { return new FoundationBeamGenerationWindow2D(job_, ui_, *this); });
}

void FoundationBeamsWindow2D::NaarExcelClick() {
  if (CopyBeamSpringsToSheet(link_, ui_, job_)) paste_->setEnabled(true);
}

void FoundationBeamsWindow2D::VanExcelClick() {
  // Without a successful paste nothing here changes. Afterwards the job holds the new rows, and
  // the count box and grid are rebuilt from it.
  if (!PasteBeamSpringsFromSheet(link_, ui_, job_)) return;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  ui_.Show(MessageKind::Information, 4391, Text(4391));
}

void FoundationBeamsWindow2D::CloseForReplacement() {
  // Set before closing, because the close takes the activation away and would otherwise start the
  // row checks on a window being replaced.
  deactivating_ = true;
  CloseConfirmed();
}

void FoundationBeamsWindow2D::FormClose() {
  deactivating_ = true;  // no checks while the window goes
  link_.CloseSpreadsheet(ui_);
  host_.Items().SetItemEnabled(SpringBeamMenuItem, true);
  if (foundationBeams2D == this) foundationBeams2D = nullptr;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  // The generator is a child of this window and would go with it anyway, but deleting it here
  // makes it vanish at the close, even if this window is deleted later. Deleting a null pointer
  // does nothing.
  delete generator_.data();
  foundationBeamGeneration2D = nullptr;
  grid_.Undo().Clear();
}

FoundationBeamGenerationWindow2D::FoundationBeamGenerationWindow2D(Job& job, UserInterface& ui,
                                                                   FoundationBeamsWindow2D& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job), ui_(ui), owner_(&owner) {
  // A child of the list window, kept above it by its window flags, and deleted with it at the
  // latest.
  setObjectName("foundationBeamGeneration2D");
  auto* all = new QVBoxLayout(this);
  FoundationGeneratorHead(this, all, job_.BeamCount, range_)->setToolTip(TextQ(947));
  auto* label = new QLabel(TextQ(946) + QString::fromStdString(FoundationUnit(job_.UnitSystem)), this);
  label->setObjectName("Label3");
  all->addWidget(label);
  constant_ = FilteredEdit(this, "MaskEdit4", [](std::string& s) { FilterRealChars(s); });
  // The field starts with a formatted zero, so it is not empty when Generate is pressed straight
  // away.
  constant_->setText(QString::fromStdString(GridReal(0.0, 10, 3)));
  all->addWidget(constant_);
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateSpringBeams(); }, 1140));
  // Window managers draw the caption in bold between the icon and three
  // buttons; the tool window must be that wide or its long caption is elided.
  QFont caption = font();
  caption.setBold(true);
  // Measures the window title, so this has to come after the title is set.
  setMinimumWidth(QFontMetrics(caption).horizontalAdvance(windowTitle()) + 180);
}

FoundationBeamGenerationWindow2D::~FoundationBeamGenerationWindow2D() {
  if (foundationBeamGeneration2D == this) foundationBeamGeneration2D = nullptr;
}

// Works on the job through GenerateBeamSprings, then has the owner show the new count and rows.
// Nothing here closes the window, so several ranges can be generated one after another.
void FoundationBeamGenerationWindow2D::GenerateSpringBeams() {
  if (!owner_) return;
  // On failure the count, the grid and the completion message are skipped, and the fields keep
  // their text for another try.
  if (!GenerateBeamSprings(job_, range_->text().toStdString(), constant_->text().toStdString(), ui_))
    return;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  owner_->MaskEdit1()->ShowCount(job_.SpringBeamCount, 3);
  owner_->RefreshGrid();
  ui_.Show(MessageKind::Information, 954, Text(954));
}

// Opens the window from the menu for a 2D job that has beams; in other cases it returns before
// anything is created.
void OpenSpringBeams(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;  // the 3D window comes with the 3D input windows
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return;
  if (AppSettings().NumericPlusGraphic) {
    c.host.RunMenuCommand("plotGeometrie1");
    c.host.SetGeometryPanelWidth("DocPanel1", 135);
  }
  if (foundationBeams2D) foundationBeams2D->CloseForReplacement();
  auto* window = new FoundationBeamsWindow2D(c.job, c.state, c.ui, c.host, c.link);
  // The pointer is set before placing, so code that runs during the placement already finds the
  // new window.
  foundationBeams2D = window;
  c.host.PlaceChildWindow(window);
  window->FormCreate();
  // Opening alone marks the job as unsaved, since edits go into the job while the window is open
  // and not just at OK.
  c.state.JobSaved = false;
}

}  // namespace quorv
