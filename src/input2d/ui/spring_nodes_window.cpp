/*
 * Lets the user enter the spring supported nodes of a 2D job on four tab pages: node numbers with
 * three stiffnesses, then the limits for X, Y and rotation. The typed texts live in four grids;
 * Toekennen hands them to the job and, when told to, sends the user to a page. Undo, redo, a drop
 * and OK go through it or a direct read of one limit grid. FormCreate must run after the window is
 * placed; it sizes the job's arrays and takes the snapshot that Cancel puts back. The generator
 * and the spreadsheet paste work the other way: they change the job first, and the linear grid is
 * then refilled from it.
 */
#include "input2d/ui/spring_nodes_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "grids/connection_cells.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "input2d/foundation_beams_2d.h"
#include "input2d/ui/spring_beams_window.h"
#include "input2d/ui/support_windows_2d.h"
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

// Both globals turn null by themselves when Qt destroys the window, so code elsewhere can test
// them before use.
QPointer<SpringNodesWindow2D> springNodes2D;
QPointer<SpringNodeGenerationWindow2D> springNodeGeneration2D;

namespace {
// The same name must stand in InstallSpringWindows2D. The item is disabled while the window is
// open, enabled again on closing and checked after a successful OK.
constexpr const char* SpringNodeMenuItem = "Verendondersteundeknopen1";
}  // namespace

SpringNodesWindow2D::SpringNodesWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                         InputWindowHost& host, SpreadsheetLink& link,
                                         QWidget* parent)
    : InputWindow(job, state, ui, host, parent),
      link_(link),
      linear_(LinearSpringCols, 3, 1, 2),
      limitX_(LimitSpringCols, 3, 1, 2),
      limitY_(LimitSpringCols, 3, 1, 2),
      limitRotation_(LimitSpringCols, 3, 1, 2),
      grids_{linear_, limitX_, limitY_, limitRotation_} {
  setObjectName("springNodes2D");
  linear_.SetColumnFilter(1, DigitOrBlankChars);
  for (int c = 2; c <= 4; ++c) linear_.SetColumnFilter(c, SupportCodeChars);
  linear_.SetDragKind(RowDragBuffer::Kind::Texts);
  // Directions 1, 2 and 3 are X, Y and rotation, and they equal the tab page numbers; page 0 is
  // the linear grid.
  for (int d = 1; d <= 3; ++d) {
    InputGrid& g = grids_.Limit(d);
    // Only the linear grid knows the editor-seen flag.
    g.SetUndoHistory(UndoHistory(false));
    g.SetColumnFilter(1, RealNumberChars);
    g.SetColumnFilter(2, RealNumberChars);
    g.SetDragKind(RowDragBuffer::Kind::Texts);
  }
  BuildControls();
}

SpringNodesWindow2D::~SpringNodesWindow2D() {
  // The generator is a child of this window: it goes first, while the
  // button it gives back still exists.
  delete generator_.data();
  // The test keeps a late destruction of an old window from clearing the pointer to a newer one.
  if (springNodes2D == this) springNodes2D = nullptr;
  // The grids are members and are gone before the QWidget base deletes its children, so the views
  // that refer to them have to go here.
  DeleteGridViews(this);
}

// Builds one tab: page 0 gets the keyed view, the plastic check box and the spreadsheet buttons,
// while pages 1 to 3 get a plain view of one limit grid. The page number also fixes the control
// names and the array slots used for views and buttons.
QWidget* SpringNodesWindow2D::BuildPage(int page) {
  auto* widget = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(widget);
  InputGrid& g = GridOf(page);
  InputGridView* view = nullptr;
  if (page == 0) {
    auto* keyed = new KeyedGridView(g, {1}, false, widget);
    keyed->afterDrop = [this](int row) {
      // The limits of the picked-up position go to the same position.
      for (int d = 1; d <= 3; ++d) {
        InputGrid& limits = grids_.Limit(d);
        // A limit grid can have fewer rows than the linear grid, because its rows are set when its
        // page is shown; a drop beyond its end leaves it alone.
        if (row >= limits.RowCount()) continue;
        limits.BeginFill();
        for (int k = 0; k < 2; ++k)
          limits.SetCell(k + 1, row, dragTexts_[static_cast<std::size_t>(1 + 2 * d + k)]);
        limits.EndFill();
      }
      AfterDrop();
    };
    view = keyed;
    view->generalHint = [] { return TextQ(2944); };
    view->setToolTip(TextQ(513));
    auto* label = new QLabel(TextQ(2918), widget);
    label->setObjectName("Label5");
    label->setToolTip(TextQ(2919));
    layout->addWidget(label);
  } else {
    view = new InputGridView(g, widget);
    view->onDropped = [this](int) { AfterDrop(); };
    view->generalHint = [] { return TextQ(2946); };
  }
  view->setObjectName(QStringLiteral("StringGrid%1").arg(page + 1));
  view->dropWidth = page == 0 ? 10 : SpringLimitWidth;
  // Ten wide with three decimals is also how VanExcelClick writes the stiffnesses, so dropped and
  // pasted values look alike.
  view->dropDecimals = page == 0 ? 3 : SpringLimitDecimals;
  view->onUndoKey = [this] { UndoPage(ActivePage()); };
  view->onRedoKey = [this] { RedoPage(ActivePage()); };
  // Mouse presses arrive at the viewport and not at the view itself, so the filter that picks up
  // the drag texts has to sit there.
  view->viewport()->installEventFilter(this);
  views_[static_cast<std::size_t>(page)] = view;
  const int cols = page == 0 ? LinearSpringCols : LimitSpringCols;
  for (int c = 0; c < cols; ++c) view->setColumnWidth(c, c == 0 ? 70 : page == 0 && c == 1 ? 80 : 120);
  FitColumns(view);
  layout->addWidget(view, 1);

  auto* equalRow = new QHBoxLayout;
  equalRow->addSpacing(page == 0 ? 150 : 70);
  // The buttons are numbered on through the pages: 1 to 3 on page 0, then two per limit page. Page
  // 2 starts at 2 * 2 + 2 = 6 and has 6 and 7; page 3 ends at 9. Slot b - 1 of equal_ holds button
  // b.
  const int first = page == 0 ? 1 : 2 * page + 2;
  for (int b = first; b < first + (page == 0 ? 3 : 2); ++b) {
    auto* button = new QPushButton(TextQ(437), widget);
    button->setObjectName(QStringLiteral("Button%1").arg(b));
    button->setToolTip(TextQ(438));
    connect(button, &QPushButton::clicked, this, [this, b] { EqualClick(b); });
    equal_[static_cast<std::size_t>(b - 1)] = button;
    equalRow->addWidget(button);
  }
  equalRow->addStretch();
  layout->addLayout(equalRow);

  auto* bottom = new QHBoxLayout;
  // The linear page's buttons carry no number, so the names run UndoButton, UndoButton1,
  // UndoButton2, UndoButton3, and likewise for redo.
  const QString suffix = page == 0 ? QString() : QString::number(page);
  auto* undo = new QPushButton(TextQ(4349), widget);
  undo->setObjectName("UndoButton" + suffix);
  undo->setToolTip(TextQ(4349) + QStringLiteral(" (cltr-Z)"));
  connect(undo, &QPushButton::clicked, this, [this, page] { UndoPage(page); });
  auto* redo = new QPushButton(TextQ(4348), widget);
  redo->setObjectName("RedoButton" + suffix);
  redo->setToolTip(TextQ(4348) + QStringLiteral(" (cltr-Y)"));
  connect(redo, &QPushButton::clicked, this, [this, page] { RedoPage(page); });
  undo_[static_cast<std::size_t>(page)] = undo;
  redo_[static_cast<std::size_t>(page)] = redo;
  bottom->addWidget(undo);
  bottom->addWidget(redo);
  if (page == 0) {
    checkBox1_ = new QCheckBox(TextQ(2929), widget);
    checkBox1_->setObjectName("CheckBox1");
    // Without a filled background the Window colour that BlinkPlasticBox changes would not be
    // painted.
    checkBox1_->setAutoFillBackground(true);
    // The clicked signal comes from the user and not from setChecked, so the places that set the
    // box from the job do not run SetPlasticSprings.
    connect(checkBox1_, &QCheckBox::clicked, this, [this] { SetPlasticSprings(); });
    bottom->addWidget(checkBox1_);
    auto* copy = new QPushButton(QStringLiteral("\u2192 XLS"), widget);
    copy->setObjectName("NaarExcel");
    copy->setToolTip(TextQ(4403));
    connect(copy, &QPushButton::clicked, this, [this] { NaarExcelClick(); });
    paste_ = new QPushButton(QStringLiteral("\u2190 XLS"), widget);
    paste_->setObjectName("VanExcel");
    paste_->setToolTip(TextQ(4404));
    connect(paste_, &QPushButton::clicked, this, [this] { VanExcelClick(); });
    bottom->addWidget(copy);
    bottom->addWidget(paste_);
  }
  bottom->addStretch();
  layout->addLayout(bottom);
  return widget;
}

void SpringNodesWindow2D::BuildControls() {
  setWindowTitle(TextQ(76));
  setToolTip(TextQ(2917));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("TabbedNotebook1");
  // The pages are added before the signal is connected; the first tab becoming current would
  // otherwise already run the page handlers.
  for (int page = 0; page < 4; ++page) tabs_->addTab(BuildPage(page), TextQ(2925 + page));
  // Qt reports a page change after it happened: the handler of the page
  // left runs first, with the page that was showing.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int shown) {
    const int left = shownPage_;
    // Kept up to date for changes made by code too, or the next click would leave the wrong page.
    // Example: a click from 0 to 2 without plastic springs sets 2, then ShowChosenSpringPage jumps
    // back and the nested call sets 0 and returns.
    shownPage_ = shown;
    if (pageByCode_) return;
    LeaveSpringPage(left);
    ShowChosenSpringPage(shown);
  });

  linear_.onSetEditText = [this](int col, int row, const std::string&) {
    // Rows 0 and 1 are headings and column 0 holds the position number, so neither is an entry to
    // take over.
    if (col < 1 || row < 2) return;
    // Keeps the count within the number of nodes: a count of 5 in a job with 3 nodes becomes 3,
    // and a negative node count works as 0.
    job_.SpringNodeCount = std::min(job_.SpringNodeCount, std::max(job_.NodeCount, 0));
    // With the geometry window open the job follows each edit, so that the drawing shows what is
    // typed. With it closed this handler changes nothing in the job but the count.
    if (host_.GeometryWindowOpen()) {
      ReadLinearSpringRows(linear_, job_);
      Toekennen(false);
      host_.RepaintGeometryWindow();
    }
    UpdateUndoButtons();
  };
  for (int page = 0; page < 4; ++page) {
    InputGrid& g = GridOf(page);
    if (page > 0) g.onSetEditText = [this](int, int, const std::string&) { UpdateUndoButtons(); };
    g.onGetEditText = [this](int, int) { UpdateUndoButtons(); };
    g.onSelectCell = [this, page](int, int row) {
      if (row >= 2 && host_.GeometryWindowOpen())
        host_.MarkNodeInGeometryWindow(CellWholeNumber(GridOf(page).Cell(page == 0 ? 1 : 0, row)));
      return true;
    };
  }

  auto* side = new QVBoxLayout;
  auto* countFrame = new QWidget(this);
  countFrame->setToolTip(TextQ(2921));
  auto* counts = new QGridLayout(countFrame);
  counts->setContentsMargins(0, 0, 0, 0);
  counts->addWidget(new QLabel(TextQ(2924), countFrame), 0, 0, 1, 2);
  countBox_ = new CountBox(countFrame);
  countBox_->Edit()->setToolTip(TextQ(2947));
  countBox_->Edit()->installEventFilter(this);
  countBox_->onExit = [this](bool) { TakeSpringNodeCount(); };
  countBox_->onUp = [this] { AddSpringNode(); };
  countBox_->onDown = [this] { RemoveLastSpringNode(); };
  counts->addWidget(countBox_, 1, 0, 1, 2);
  counts->addWidget(new QLabel(TextQ(2922) + ' ' + TextQ(2923), countFrame), 2, 0);
  nodeCount_ = new QLabel(countFrame);
  nodeCount_->setObjectName("Label2");
  counts->addWidget(nodeCount_, 2, 1);
  side->addWidget(countFrame);
  generation_ = new QPushButton(TextQ(429), this);
  generation_->setObjectName("BitBtn4");
  generation_->setEnabled(false);
  connect(generation_, &QPushButton::clicked, this, [this] { OpenSpringNodeGeneration(); });
  side->addWidget(generation_);
  side->addWidget(NonCompulsoryLabel(this));
  side->addStretch();

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptSpringNodes(); }, [this] { CancelChanges(); });
  BindHelp(buttons.help, HelpTopic::SpringNodes2D);
  LayOutBesideOver(this, tabs_, side, buttons.row);

  timer2_ = new QTimer(this);
  timer2_->setObjectName("Timer2");
  connect(timer2_, &QTimer::timeout, this, [this] { BlinkPlasticBox(); });
  resize(720, 520);
}

// Expects the window to be placed among the child windows already. The job is put in order first
// (preset, count, array sizes), then the grids are filled from it, and the undo histories and
// enter handlers come last.
void SpringNodesWindow2D::FormCreate() {
  CloseOtherInputWindows(host_, ui_, this, &state_.Display);
  generation_->setEnabled(job_.NodeCount > 0);
  // The wizard's preset comes before the snapshot, so Cancel goes back to the preset springs and
  // not to what was there before them.
  if (SpringBeamWizard().IsOpen()) PresetSpringNodesFromWizard(job_);
  job_.SpringNodeCount = std::max(job_.SpringNodeCount, 0);
  // The arrays must fit the count before they are copied and before the grids read them.
  SizeSpringNodes2D(job_);
  countAtOpen_ = job_.SpringNodeCount;
  snapshot_ = job_.SpringNodes;
  SetSpringHeaders(grids_, job_.UnitSystem);
  for (int page = 0; page < 4; ++page) SetSpringRows(GridOf(page), job_.SpringNodeCount);
  NumberSpringPositions(linear_, job_.SpringNodeCount);
  countBox_->ShowCount(job_.SpringNodeCount, 3);
  nodeCount_->setText(QString::fromStdString(FormatInt(job_.NodeCount, 3)));
  host_.Items().SetItemEnabled(SpringNodeMenuItem, false);
  checkBox1_->setChecked(job_.SpringNodes.PlasticPresent);
  RefreshGrid();
  for (int d = 1; d <= 3; ++d) LimitGridEnter(d);
  // The first fill is no edit of the user; clearing the histories after it keeps undo from
  // emptying the grids.
  for (int page = 0; page < 4; ++page) GridOf(page).Undo().Clear();
  UpdateUndoButtons();
  paste_->setEnabled(false);
  // The colour changes every half second, so a full blink takes one second.
  timer2_->start(500);
  // Connected after the first fill. From here on, entering a grid rebuilds it from the job, which
  // is how a limit page gets values that the generator has put there.
  for (int page = 0; page < 4; ++page)
    views_[static_cast<std::size_t>(page)]->onEnter = [this, page] {
      if (page == 0)
        RefreshGrid();
      else
        LimitGridEnter(page);
    };
}

int SpringNodesWindow2D::ActivePage() const {
  return tabs_->currentIndex();
}

void SpringNodesWindow2D::RefreshGrid() {
  FillLinearSpringGrid(linear_, job_);
  UpdateLinearEqualButtons();
}

void SpringNodesWindow2D::LimitGridEnter(int direction) {
  FillLimitGrid(grids_.Limit(direction), job_, direction, false);
}

void SpringNodesWindow2D::UpdateLinearEqualButtons() {
  // Making a column equal needs at least two rows. The buttons of the limit pages are not touched
  // here.
  for (int b = 0; b < 3; ++b) equal_[static_cast<std::size_t>(b)]->setEnabled(job_.SpringNodeCount >= 2);
}

// Each page has a history of its own, so an undo on one page leaves the other three as they are.
void SpringNodesWindow2D::UpdateUndoButtons() {
  for (int page = 0; page < 4; ++page) {
    const UndoHistory& h = GridOf(page).Undo();
    undo_[static_cast<std::size_t>(page)]->setEnabled(h.CanUndo());
    redo_[static_cast<std::size_t>(page)]->setEnabled(h.CanRedo());
  }
}

// Hands the grids to the job and returns true on an error, so a caller such as OK must stop on
// true. With showMessages false it serves typing, dropping and undo, where the result is ignored.
bool SpringNodesWindow2D::Toekennen(bool showMessages) {
  const SpringAssignment r = AssignSprings(grids_, job_, checkBox1_->isChecked(), showMessages, ui_);
  if (r.page != 0) {
    // Page 0 in the result means no jump. The flag keeps the leave and show handlers out of a jump
    // made by code; without it ShowChosenSpringPage could warn and turn the user back.
    pageByCode_ = true;
    tabs_->setCurrentIndex(r.page);
    pageByCode_ = false;
  }
  checkBox1_->setChecked(job_.SpringNodes.PlasticPresent);
  return r.error;
}

void SpringNodesWindow2D::RefreshCount() {
  countBox_->ShowCount(job_.SpringNodeCount, 3);
}

// Takes the count from the box, whether typed or put there by the up and down handlers. A refused
// count is replaced by the job's own, so the box does not keep showing a number that is not in
// force.
void SpringNodesWindow2D::TakeSpringNodeCount() {
  const QString typed = countBox_->Edit()->text();
  if (!ApplySpringNodeCount(typed.toStdString(), linear_, job_, ui_))
    countBox_->ShowCount(job_.SpringNodeCount, 3);
  UpdateLinearEqualButtons();
}

// Writes the new count into the box and lets TakeSpringNodeCount read it back, so the arrows obey
// the same checks as typing. With 4 of 6 nodes in use the box gets 5; with 6 of 6 nothing happens.
void SpringNodesWindow2D::AddSpringNode() {
  if (job_.SpringNodeCount >= job_.NodeCount) return;
  countBox_->ShowCount(job_.SpringNodeCount + 1, 3);
  TakeSpringNodeCount();
  RefreshGrid();
}

void SpringNodesWindow2D::RemoveLastSpringNode() {
  if (job_.SpringNodeCount <= 0) return;
  countBox_->ShowCount(job_.SpringNodeCount - 1, 3);
  TakeSpringNodeCount();
  RefreshGrid();
}

void SpringNodesWindow2D::LeaveSpringPage(int leaving) {
  LeavingSpringPage(grids_, job_, leaving);
}

// The limit pages are open only when the job has plastic springs; otherwise a warning follows and
// page 0 comes back. The rows are set on showing because the count may have changed on page 0
// since the last visit.
void SpringNodesWindow2D::ShowChosenSpringPage(int shown) {
  if (job_.SpringNodes.PlasticPresent) {
    if (shown >= 1) SetSpringRows(grids_.Limit(shown), job_.SpringNodeCount);
    return;
  }
  if (shown == 0) return;
  ui_.Show(MessageKind::Warning, 2945, Text(2945));
  pageByCode_ = true;
  tabs_->setCurrentIndex(0);
  pageByCode_ = false;
}

void SpringNodesWindow2D::SetPlasticSprings() {
  // Only the flag changes here: clearing the box leaves the limits already entered in the job.
  job_.SpringNodes.PlasticPresent = checkBox1_->isChecked();
}

void SpringNodesWindow2D::BlinkPlasticBox() {
  silver_ = !silver_;
  QPalette p = checkBox1_->palette();
  p.setColor(QPalette::Window, silver_ ? QColor(192, 192, 192) : palette().color(QPalette::Button));
  checkBox1_->setPalette(p);
}

void SpringNodesWindow2D::EqualClick(int button) {
  EqualSpringColumn(grids_, job_, button);
}

// The history changes the grid texts alone; AfterUndoOrRedo must follow, or grid and job would
// differ.
void SpringNodesWindow2D::UndoPage(int page) {
  GridOf(page).Undo().Undo(GridOf(page));
  AfterUndoOrRedo(page);
}

void SpringNodesWindow2D::RedoPage(int page) {
  GridOf(page).Undo().Redo(GridOf(page));
  AfterUndoOrRedo(page);
}

// The linear page goes through the full assignment and is redrawn. For a limit page, reading back
// that one grid is enough.
void SpringNodesWindow2D::AfterUndoOrRedo(int page) {
  UpdateUndoButtons();
  if (page == 0) {
    Toekennen(false);
    host_.RepaintGeometryWindow();
  } else {
    ReadLimitGrid(GridOf(page), job_, page);
  }
}

// Serves the keys when the focus is outside a grid, for instance on a button; the grids call the
// same undo and redo through their own key handlers.
void SpringNodesWindow2D::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Z) return UndoPage(ActivePage());
    if (event->key() == Qt::Key_Y) return RedoPage(ActivePage());
  }
  QWidget::keyPressEvent(event);
}

// The filter is installed on the viewports while the pages are still being built, when the count
// box does not exist yet and the view is not yet stored; hence the null tests.
bool SpringNodesWindow2D::eventFilter(QObject* watched, QEvent* event) {
  if (countBox_ != nullptr && watched == countBox_->Edit() && event->type() == QEvent::FocusIn)
    RefreshCount();
  // A press on the number cell of a linear row picks up the limit texts of
  // that position too; the grid's own drag carries the stiffness texts.
  if (event->type() == QEvent::MouseButtonPress && views_[0] != nullptr &&
      watched == views_[0]->viewport()) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const QModelIndex at = views_[0]->indexAt(press->position().toPoint());
    if (at.isValid() && linear_.IsNumberCell(at.column(), at.row())) {
      // Slots 0 to 2 take the stiffness texts; the limits follow in pairs from slot 1 + 2 * d, so
      // X has 3 and 4, Y has 5 and 6, rotation has 7 and 8. afterDrop reads them by the same
      // formula. A position without a row in a limit grid gives empty texts.
      for (int k = 0; k < 3; ++k) dragTexts_[static_cast<std::size_t>(k)] = linear_.Cell(k + 2, at.row());
      for (int d = 1; d <= 3; ++d)
        for (int k = 0; k < 2; ++k) {
          const InputGrid& g = grids_.Limit(d);
          dragTexts_[static_cast<std::size_t>(1 + 2 * d + k)] =
              at.row() < g.RowCount() ? g.Cell(k + 1, at.row()) : std::string();
        }
    }
  }
  // The press is passed on, so the grid can still start its own drag.
  return InputWindow::eventFilter(watched, event);
}

void SpringNodesWindow2D::AfterDrop() {
  Toekennen(false);
  host_.RepaintGeometryWindow();
  if (Sound()) ui_.BeepFor(MessageKind::Information);
}

// An error in the assignment keeps the window open, on the page concerned if one was given. By the
// time the spreadsheet question comes the entries are in the job, so a refusal there only leaves
// the window standing.
void SpringNodesWindow2D::AcceptSpringNodes() {
  askOnClose_ = false;
  if (Toekennen(true)) return;
  if (job_.SpringNodes.PlasticPresent) ui_.Show(MessageKind::Warning, 4154, Text(4154));
  host_.Items().SetItemChecked(SpringNodeMenuItem, true);
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

// After a yes, puts back the count, the springs and the plastic flag as FormCreate found them,
// then closes without a second question.
void SpringNodesWindow2D::CancelChanges() {
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  GuardedCancel([this] {
    askOnClose_ = false;
    job_.SpringNodeCount = countAtOpen_;
    // The arrays are resized for the restored count before the loop runs over them.
    SizeSpringNodes2D(job_);
    auto& s = job_.SpringNodes;
    const auto& was = snapshot_;
    // Copied per position because the arrays may now be longer than the snapshot. With 5 elements
    // then and 8 now, 1 to 4 are restored and 5 to 7 are zeroed; element 0 is not used.
    for (std::size_t i = 1; i < s.Nodes.size(); ++i) {
      const bool kept = i < was.Nodes.size();
      s.Nodes[i] = kept ? was.Nodes[i] : 0;
      for (std::size_t k = 1; k <= 3; ++k) s.Constants[i][k] = kept ? was.Constants[i][k] : 0.0;
      s.LimitsX[i] = kept ? was.LimitsX[i] : TSpringLimits{};
      s.LimitsY[i] = kept ? was.LimitsY[i] : TSpringLimits{};
      s.LimitsRotation[i] = kept ? was.LimitsRotation[i] : TSpringLimits{};
    }
    s.PlasticPresent = was.PlasticPresent;
    CloseConfirmed();
  });
}

void SpringNodesWindow2D::OpenSpringNodeGeneration() {
  ShowNewGenerator(generator_, springNodeGeneration2D,
                   [this] { return new SpringNodeGenerationWindow2D(job_, ui_, *this); });
}

void SpringNodesWindow2D::NaarExcelClick() {
  // Pasting becomes possible after a successful copy; FormCreate starts with the button off.
  if (CopySpringNodesToSheet2D(link_, ui_, job_)) paste_->setEnabled(true);
}

// The paste goes into the job first and the linear grid is then rewritten from it, position i on
// row i + 1, so no assignment is needed afterwards. The limit grids are not refilled here.
void SpringNodesWindow2D::VanExcelClick() {
  if (!PasteSpringNodesFromSheet2D(link_, ui_, job_)) return;
  countBox_->ShowCount(job_.SpringNodeCount, 3);
  // The pasted numbers as they came: no fixed mark here.
  linear_.BeginFill();
  SetSpringRows(linear_, job_.SpringNodeCount);
  for (std::int32_t i = 1; i <= job_.SpringNodeCount; ++i) {
    const auto p = static_cast<std::size_t>(i);
    linear_.SetCell(0, i + 1, GridNumber(i, 3));
    linear_.SetCell(1, i + 1, GridNumber(job_.SpringNodes.Nodes[p], 3));
    for (std::size_t k = 1; k <= 3; ++k)
      linear_.SetCell(static_cast<int>(k) + 1, i + 1, GridReal(job_.SpringNodes.Constants[p][k], 10, 3));
  }
  linear_.EndFill();
  UpdateLinearEqualButtons();
  ui_.Show(MessageKind::Information, 4391, Text(4391));
}

void SpringNodesWindow2D::CloseForReplacement() {
  CloseConfirmed();
}

// Undoes what opening set up: the timer, the spreadsheet, the global pointer and the disabled menu
// item.
void SpringNodesWindow2D::FormClose() {
  timer2_->stop();
  link_.CloseSpreadsheet(ui_);
  if (springNodes2D == this) springNodes2D = nullptr;
  host_.Items().SetItemEnabled(SpringNodeMenuItem, true);
  // The geometry window goes along with this one, unless the spring beam wizard is on.
  if (!state_.Display.SpringBeamWizardOn && host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  // Deleted while this window still stands, because its destructor enables a button here.
  delete generator_.data();
  springNodeGeneration2D = nullptr;
  for (int page = 0; page < 4; ++page) GridOf(page).Undo().Clear();
}

// ---- The generator ----------------------------------------------------------------

SpringNodeGenerationWindow2D::SpringNodeGenerationWindow2D(Job& job, UserInterface& ui,
                                                           SpringNodesWindow2D& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job), ui_(ui), owner_(&owner) {
  setObjectName("springNodeGeneration2D");
  // Closing destroys the generator, so the owner builds a new one each time it is asked for.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(968));
  setToolTip(TextQ(968));
  const TUnitSystem& u = job_.UnitSystem;
  // Makes an edit box and files it under its own number, so slot 0 stays empty. Range boxes and
  // number boxes differ in the characters they let through.
  const auto box = [this](int n, bool range) {
    QLineEdit* e = FilteredEdit(this, QStringLiteral("MaskEdit%1").arg(n).toLatin1().constData(),
                                range ? std::function<void(std::string&)>(FilterRangeChars)
                                      : std::function<void(std::string&)>(FilterRealChars));
    boxes_[static_cast<std::size_t>(n)] = e;
    return e;
  };
  auto* all = new QVBoxLayout(this);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(TextQ(973), this));
  auto* count = new QLabel(QString::number(job_.NodeCount), this);
  count->setObjectName("Label7");
  countRow->addWidget(count);
  countRow->addStretch();
  all->addLayout(countRow);
  all->addWidget(new QLabel(TextQ(4140), this));
  // The proposal covers the whole job: with 12 nodes it reads 1-12.
  box(1, true)->setText("1-" + QString::number(job_.NodeCount));
  all->addWidget(boxes_[1]);
  all->addWidget(new QLabel(TextQ(4127), this));

  auto* springs = new QGridLayout;
  // The numbers do not follow the order on the screen: box 3 is X and stands on top, box 2 is Y,
  // box 6 is the rotation. GenerateForNodeRange relies on the same pairing.
  const std::array<std::pair<int, int>, 3> springBoxes{{{3, 970}, {2, 971}, {6, 972}}};
  int r = 0;
  for (const auto& [n, label] : springBoxes) {
    const std::string unit = n == 6 ? RotationStiffnessUnit(u) : TranslationStiffnessUnit(u);
    springs->addWidget(new QLabel(TextQ(label) + ' ' + QString::fromStdString(unit), this), r, 0);
    springs->addWidget(box(n, false), r, 1);
    ++r;
  }
  all->addLayout(springs);

  // Per group the title text, the box of the maximum, the box of the minimum, and whether the unit
  // is a moment instead of a force.
  const std::array<std::tuple<int, int, int, bool>, 3> groups{
      {{984, 4, 5, false}, {813, 7, 8, false}, {813, 9, 10, true}}};
  const std::array<const char*, 3> groupNames{"GroupBox1", "GroupBox2", "GroupBox3"};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& [title, maxBox, minBox, moment] = groups[g];
    auto* group = new QGroupBox(TextQ(title) + (g == 0 ? QStringLiteral(" X") : g == 1 ? QStringLiteral(" Y") : QString()), this);
    group->setObjectName(groupNames[g]);
    auto* grid = new QGridLayout(group);
    const QString unit = QString::fromStdString(moment ? SpringMomentUnit2D(u) : SpringForceUnit2D(u));
    auto* maxLabel = new QLabel(QStringLiteral("Maximum ") + unit, group);
    auto* minLabel = new QLabel(QStringLiteral("Minimum ") + unit, group);
    grid->addWidget(maxLabel, 0, 0);
    grid->addWidget(box(maxBox, false), 0, 1);
    grid->addWidget(minLabel, 1, 0);
    grid->addWidget(box(minBox, false), 1, 1);
    all->addWidget(group);
    limitParts_.push_back(group);
  }
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateForNodeRange(); }, 9771));
  // Window managers draw the caption in bold between the icon and three
  // buttons; the tool window must be that wide or its long caption is elided.
  QFont caption = font();
  caption.setBold(true);
  setMinimumWidth(QFontMetrics(caption).horizontalAdvance(windowTitle()) + 180);
  EnableLimits();
  // One generator at a time: the owner's button stays off until closeEvent or the destructor gives
  // it back.
  owner.BitBtn4()->setEnabled(false);
}

// Covers the ways out that bypass closeEvent, such as deletion by the owner or by
// ShowNewGenerator.
SpringNodeGenerationWindow2D::~SpringNodeGenerationWindow2D() {
  if (springNodeGeneration2D == this) springNodeGeneration2D = nullptr;
  if (owner_) owner_->BitBtn4()->setEnabled(true);
}

QLineEdit* SpringNodeGenerationWindow2D::MaskEdit(int n) const {
  // The constructor fills slots 1 to 10; any other number gives null.
  return n >= 1 && n <= 10 ? boxes_[static_cast<std::size_t>(n)] : nullptr;
}

void SpringNodeGenerationWindow2D::EnableLimits() {
  for (QWidget* w : limitParts_) w->setEnabled(job_.SpringNodes.PlasticPresent);
}

// The plastic box in the owner can be switched while the generator stays open, so the limit groups
// are set again on activation.
void SpringNodeGenerationWindow2D::FormActivate() {
  EnableLimits();
}

void SpringNodeGenerationWindow2D::changeEvent(QEvent* event) {
  // Qt sends this event on losing activation as well, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QWidget::changeEvent(event);
}

// Qt deletes a closed window a little later, so the button and the global pointer are released
// here without waiting for the destructor.
void SpringNodeGenerationWindow2D::closeEvent(QCloseEvent* event) {
  if (owner_) {
    owner_->BitBtn4()->setEnabled(true);
    if (owner_->ActivePage() == 0) owner_->GridView(0)->setFocus();
  }
  if (springNodeGeneration2D == this) springNodeGeneration2D = nullptr;
  event->accept();
}

// Hands the raw texts to GenerateSpringNodes; if that returns false the owner's controls are left
// alone. On success the count box, the linear grid and its position numbers are brought up to
// date, and the generator stays open for a further range.
void SpringNodeGenerationWindow2D::GenerateForNodeRange() {
  if (!owner_) return;
  SpringGeneratorInput in;
  in.range = boxes_[1]->text().toStdString();
  in.x = boxes_[3]->text().toStdString();
  in.y = boxes_[2]->text().toStdString();
  in.rotation = boxes_[6]->text().toStdString();
  // The order is maximum then minimum, for X, Y and rotation: limits[2] is the Y maximum from box
  // 7, limits[5] the rotation minimum from box 10.
  const std::array<int, 6> limitBoxes{4, 5, 7, 8, 9, 10};
  for (std::size_t k = 0; k < 6; ++k)
    in.limits[k] = boxes_[static_cast<std::size_t>(limitBoxes[k])]->text().toStdString();
  if (!GenerateSpringNodes(job_, in, ui_)) return;
  owner_->MaskEdit1()->ShowCount(job_.SpringNodeCount, 0);
  owner_->RefreshGrid();
  NumberSpringPositions(owner_->Linear(), job_.SpringNodeCount);
  ui_.Show(MessageKind::Information, 983, Text(983));
}

// ---- The commands -----------------------------------------------------------------

void OpenSpringNodes(const InputWindowContext& c) {
  if (!c.job.Is2D()) return;  // the 3D window comes with the 3D input windows
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (AppSettings().NumericPlusGraphic) {
    c.host.RunMenuCommand("plotGeometrie1");
    c.host.SetGeometryPanelWidth("DocPanel1", 135);
  }
  // The old window must be closed before the new one opens: its FormClose enables the menu item,
  // which the new FormCreate then disables.
  if (springNodes2D) springNodes2D->CloseForReplacement();
  auto* window = new SpringNodesWindow2D(c.job, c.state, c.ui, c.host, c.link);
  springNodes2D = window;
  c.host.PlaceChildWindow(window);
  window->FormCreate();
  // Set on opening and not at the first edit, since FormCreate itself can already change the job.
  c.state.JobSaved = false;
}

void InstallSpringWindows2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  InputWindowHost* host = &main.InputHost();
  // Both commands hold the same context, which therefore lives on after this function returns, for
  // as long as one of them is registered.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand("Verendondersteundestaven1", JobKinds::Only2D,
                           [context] { OpenSpringBeams(*context); });
  main.RegisterItemCommand("Verendondersteundeknopen1", JobKinds::Only2D,
                           [context] { OpenSpringNodes(*context); });
}

}  // namespace quorv
