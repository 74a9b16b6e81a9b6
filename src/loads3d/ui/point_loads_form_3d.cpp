/*
 * Lets the user enter point loads on beams in three grids, one for each direction, and fill a
 * range of them from a separate generation window. User actions go to a PointLoadsWindow3D model,
 * which answers through four callbacks that update the case, the direction, the control states or
 * the generator's labels. The last shown case and page are remembered, so that a tab moved by the
 * code is not reported back to the model as a user's choice. Opening goes through a context that
 * InstallPointLoadWindow3D stores, and it replaces a window that is already open.
 */
#include "loads3d/ui/point_loads_form_3d.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "host/beam_load_chooser_link.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"

namespace quorv {

// Both pointers become null when their window is destroyed. Closing also clears them by hand, so
// that a window on its way out is not taken for an open one.
QPointer<TDrieDPuntLastInvoer> DrieDPuntLastInvoer;
QPointer<TQv2_3DPuntlastGeneratie> Qv2_3DPuntlastGeneratie;

namespace {

// The grid column each Equal button works on. The entries pair by position with PointEqualNames,
// so "Button22" belongs to ColXp and "Button3" to ColDistance; change both arrays together.
// PlaceEqualButtons uses the same list to line the buttons up.
constexpr std::array<int, 4> PointEqualColumns = {
    PointLoadsWindow3D::ColXp, PointLoadsWindow3D::ColFp, PointLoadsWindow3D::ColGlobal,
    PointLoadsWindow3D::ColDistance};
constexpr std::array<const char*, 4> PointEqualNames = {"Button22", "Button1", "Button2",
                                                        "Button3"};

GridWindowOptions3D PointLoadOptions() {
  GridWindowOptions3D o;  // no menu item and no child-window limit: the chooser does both
  o.undoKeys = false;     // Ctrl+Z / Ctrl+Y act on key release, through the window's filter
  o.spreadsheet = true;
  return o;
}

// Gives a label the passed background colour, which is yellow in some calls. A label does not
// paint its background by itself, so without setAutoFillBackground the palette colour would not
// show.
void SetGrey(QLabel* label, const QColor& colour) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, colour);
  label->setPalette(p);
}

}  // namespace

// ---- The grids ----------------------------------------------------------------------------------

PointLoadGridView3D::PointLoadGridView3D(PointLoadsWindow3D& model, int direction, QWidget* parent)
    : RowDragGridView3D(model.Grid(direction), parent), model_(model), direction_(direction) {
  // These hooks let the general row-drag grid ask this window's model whether a drag may start,
  // where a drop is welcome and what it does.
  dragArmed = [this] { return model_.DragArmed(); };
  acceptsDrop = [this](int col, int row, bool same) { return model_.AcceptsDrop(col, row, same); };
  drop = [this](int col, int row, bool same) { model_.Drop(col, row, same); };
  doubleClick = [this] { model_.DoubleClick(); };
  // The grey test comes first, so the header rows stay grey in the ColBeam column too. Below them
  // the first four columns are grey, the beam column green and the rest white.
  cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < PointLoadsWindow3D::FirstRow || col < 4) return QColor(192, 192, 192);
    if (col == PointLoadsWindow3D::ColBeam) return QColor(0, 255, 0);
    return QColor(Qt::white);
  };
  cellHint = [this](int col, int row) -> std::optional<QString> {
    return Q(model_.CellHint(direction_, col, row));
  };
  generalHint = [] { return TextQ(434); };
  setToolTip(TextQ(434));
}

void PointLoadGridView3D::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  // A press outside the cells is reported as -1, -1. The model hears of the press before the base
  // class handles it, so the answer dragArmed gives already belongs to this cell.
  model_.MouseDown(at.isValid() ? at.column() : -1, at.isValid() ? at.row() : -1);
  // Comes after MouseDown, which may have armed the drag, so that the right button does not start
  // one.
  if (event->button() == Qt::RightButton) model_.DisarmDrag();
  RowDragGridView3D::mousePressEvent(event);
}

void PointLoadGridView3D::mouseDoubleClickEvent(QMouseEvent* event) {
  // Goes straight to QTableWidget, past RowDragGridView3D. The doubleClick hook set in the
  // constructor leads to the same model call, so going through the direct base could run it twice.
  QTableWidget::mouseDoubleClickEvent(event);
  model_.DoubleClick();
  viewport()->update();
}

// ---- The window ------------------------------------------------------------------------------------

TDrieDPuntLastInvoer::TDrieDPuntLastInvoer(Job& job, ProgramState& state, UserInterface& ui,
                                           InputWindowHost& host, SpreadsheetLink& sheet,
                                           QWidget* parent)
    : GridWindow3D(job, state, ui, host, PointLoadOptions(), parent), sheet_(sheet) {
  setObjectName("DrieDPuntLastInvoer");
  keepViewOnClose_ = true;  // only OK and Cancel close the 3D window
  // BuildControls needs the model for the three grids, so the model is made first, with its
  // callbacks connected before a control can trigger them.
  model_ = std::make_unique<PointLoadsWindow3D>(
      job, state, PointLoadsLinks3D{ui, View3D(), sheet, BeamLoadChooser3D()});
  model_->onCaseShown = [this] { ShowCase(); };
  model_->onDirectionShown = [this] { ShowDirection(); };
  model_->onStateChanged = [this] { ShowState(); };
  model_->onGeneratorLabels = [this] {
    // The model can report new labels while no generation window is open, hence the test.
    if (generator_) generator_->ShowLabels();
  };
  BuildControls();
  // On the application object the filter sees the events of every widget in the program, not just
  // of this window. That is why eventFilter compares the watched object before it acts.
  qApp->installEventFilter(this);
}

TDrieDPuntLastInvoer::~TDrieDPuntLastInvoer() {
  // The filter goes first, so events raised by the deletions below do not reach a window that is
  // being taken apart. The grid views follow while model_ still exists, because each is built on
  // one of its grids.
  qApp->removeEventFilter(this);
  DeleteSatellitesAndGridViews(this);
  grids_ = {};
  if (DrieDPuntLastInvoer == this) DrieDPuntLastInvoer = nullptr;
}

QLineEdit* TDrieDPuntLastInvoer::MaskEdit1() const { return count_->Edit(); }

void TDrieDPuntLastInvoer::BuildControls() {
  setWindowTitle(TextQ(3690));
  setToolTip(TextQ(3691));
  resize(1000, 600);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("TabbedNotebook1");
  // The page index is also the model's direction and the index in grids_. Direction 0 gives
  // StringGrid1 with tab text 370, direction 2 gives StringGrid3 with text 372.
  for (int d = 0; d < 3; ++d) {
    auto* view = new PointLoadGridView3D(*model_, d, pages_);
    view->setObjectName(QStringLiteral("StringGrid%1").arg(d + 1));
    view->onEnter = [this, d] {
      model_->GridEntered(d);
      grids_[static_cast<std::size_t>(d)]->viewport()->update();
    };
    view->setColumnWidth(0, 60);
    for (int c = 1; c < PointLoadsWindow3D::ColCount; ++c) view->setColumnWidth(c, c <= 2 ? 44 : 86);
    grids_[static_cast<std::size_t>(d)] = view;
    pages_->addTab(view, TextQ(370 + d));
    // Scrolling moves the columns under the strip, so the Equal buttons have to be placed again to
    // stay with their columns.
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceEqualButtons(); });
  }
  // The grid shows its nine columns whole where the screen allows it.
  {
    const PointLoadGridView3D* g = grids_[0];
    int width = g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0;
    for (int c = 0; c < PointLoadsWindow3D::ColCount; ++c) width += g->columnWidth(c);
    // Nine columns take 60 + 2 x 44 + 6 x 86 = 664 pixels, and with the extra 40 this passes the
    // limit, so the minimum width is 620. The limit lets the user make the window narrower than
    // the full grid.
    pages_->setMinimumSize(std::min(width + 40, 620), 260);
  }
  // Connected after the pages are added, so adding them does not change the direction. The
  // comparison with shownPage_ lets through only real changes, and a negative page means that no
  // page is left.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page >= 0 && page != shownPage_) {
      shownPage_ = page;
      model_->ChangeDirection(page);
    }
  });

  caseTabs_ = MakeCaseTabs(this, "ComboBox3");
  tabs_ = caseTabs_.tabs;
  cases_ = caseTabs_.cases;
  // With many load cases the tabs scroll instead of forcing the window wider.
  tabs_->setUsesScrollButtons(true);
  tabs_->installEventFilter(this);
  // The same guard as for the pages: ShowCase sets shownTab_ before it moves the tab, so only a
  // tab picked by the user reaches ChangeCase.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (index >= 0 && index != shownTab_) {
      shownTab_ = index;
      model_->ChangeCase(index);
    }
  });

  equalStrip_ = new QWidget(this);
  equalStrip_->setObjectName("EqualButtons");
  // Each button passes its grid column to the model, not its place in the strip.
  equal_ = MakeEqualStrip(equalStrip_, PointEqualNames, PointEqualColumns, PointEqualColumns.size(),
                          [this](int col) { model_->EqualButton(col); });
  // The buttons are placed by hand and not by a layout, so the filter has to see the strip's
  // resize and show events.
  equalStrip_->installEventFilter(this);

  // The labels of the present case.
  auto* caseBox = new QGroupBox(this);
  caseBox->setToolTip(TextQ(468));
  auto* caseGrid = new QGridLayout(caseBox);
  caseGrid->addWidget(new QLabel(TextQ(2575), caseBox), 0, 0);
  caseLabel_ = new QLabel(caseBox);
  caseLabel_->setObjectName("Label5");
  caseGrid->addWidget(caseLabel_, 0, 1);
  caseGrid->addWidget(cases_, 0, 2);
  auto* baseCount = new QLabel(TextQ(3695), caseBox);
  baseCount->setToolTip(TextQ(3694));
  caseGrid->addWidget(baseCount, 1, 0);
  // The number of base cases and, below, the number of beams are read once here; the Show methods
  // do not renew these two labels.
  auto* baseCountValue = new QLabel(Q(GridNumber(job_.BaseCaseCount, 3)), caseBox);
  baseCountValue->setObjectName("Label7");
  caseGrid->addWidget(baseCountValue, 1, 1);
  caseGrid->addWidget(new QLabel(TextQ(2602), caseBox), 2, 0);
  auto* beamCount = new QLabel(Q(GridNumber(job_.BeamCount, 3)), caseBox);
  beamCount->setObjectName("Label9");
  caseGrid->addWidget(beamCount, 2, 1);
  directionLabel_ = new QLabel(caseBox);
  directionLabel_->setObjectName("Label1");
  directionLabel_->setToolTip(TextQ(2288));
  caseGrid->addWidget(directionLabel_, 3, 0, 1, 3);

  // The count box.
  auto* countFrame = new QGroupBox(TextQ(3693), this);
  countFrame->setToolTip(TextQ(3693));
  auto* countRow = new QHBoxLayout(countFrame);
  count_ = new CountBox(countFrame);
  count_->Edit()->setToolTip(TextQ(2289));
  count_->onExit = [this](bool modified) {
    // The text is handed over before ApplyLoadCount, which works from the count the model holds.
    // The flag tells the model whether the user changed the text.
    model_->SetCountText(count_->Edit()->text().toStdString());
    model_->ApplyLoadCount(modified);
  };
  count_->onUp = [this] { model_->SpinUp(); };
  count_->onDown = [this] { model_->SpinDown(); };
  countRow->addWidget(count_);
  countRow->addStretch();

  // Global or local for every load of the shown grid, acting on the press.
  auto* axes = new QGroupBox(this);
  axes->setToolTip(TextQ(3696));
  auto* axesColumn = new QVBoxLayout(axes);
  allGlobal_ = new QRadioButton(TextQ(528), axes);
  allGlobal_->setObjectName("RadioButton1");
  allLocal_ = new QRadioButton(TextQ(529), axes);
  allLocal_->setObjectName("RadioButton2");
  for (QRadioButton* r : {allGlobal_, allLocal_}) {
    r->setAutoExclusive(false);  // both are off after every case and direction change
    r->installEventFilter(this);
    axesColumn->addWidget(r);
  }

  // Insertion and deletion of a position.
  auto* lines = new QGroupBox(this);
  lines->setToolTip(TextQ(426));
  auto* linesGrid = new QGridLayout(lines);
  insertBox_ = new QComboBox(lines);
  insertBox_->setObjectName("ComboBox1");
  deleteBox_ = new QComboBox(lines);
  deleteBox_->setObjectName("ComboBox2");
  for (QComboBox* box : {insertBox_, deleteBox_}) {
    const bool insertion = box == insertBox_;
    // lineEdit() is null for a box that is not editable, and nothing here calls setEditable, so
    // NumberListBox has to be made before the filter is put on the line edit below.
    new NumberListBox(box, [this, box, insertion](const QString& t) { ChoosePosition(box, t, insertion); });
    box->installEventFilter(this);
    // In an editable box the focus usually lands on the inner line edit, so both objects are
    // watched for it.
    box->lineEdit()->installEventFilter(this);
    box->setMinimumWidth(70);
  }
  arrowRight_ = new QLabel(QStringLiteral("---->"), lines);
  arrowRight_->setObjectName("Label10");
  arrowLeft_ = new QLabel(QStringLiteral("<----"), lines);
  arrowLeft_->setObjectName("Label11");
  linesGrid->addWidget(new QLabel(TextQ(430), lines), 0, 0);
  linesGrid->addWidget(insertBox_, 0, 1);
  linesGrid->addWidget(arrowRight_, 0, 2);
  linesGrid->addWidget(new QLabel(TextQ(431), lines), 1, 0);
  linesGrid->addWidget(deleteBox_, 1, 1);
  linesGrid->addWidget(arrowLeft_, 1, 2);
  arrowTimer_ = new QTimer(this);
  arrowTimer_->setObjectName("Timer2");
  arrowTimer_->setInterval(250);
  // Every 250 ms the two arrows change between yellow and the button colour, so one full blink
  // takes half a second.
  connect(arrowTimer_, &QTimer::timeout, this, [this] {
    arrowsYellow_ = !arrowsYellow_;
    for (QLabel* a : {arrowRight_, arrowLeft_})
      SetGrey(a, arrowsYellow_ ? QColor(Qt::yellow) : palette().color(QPalette::Button));
  });
  arrowTimer_->start();

  const UndoRedoButtons undoRedo = MakeUndoRedoPair(this, true);
  undo_ = undoRedo.undo;
  redo_ = undoRedo.redo;
  connect(undo_, &QPushButton::clicked, this, [this] { model_->UndoButtonClick(); });
  connect(redo_, &QPushButton::clicked, this, [this] { model_->RedoButtonClick(); });
  auto* history = new QHBoxLayout;
  history->addWidget(undo_);
  history->addWidget(redo_);

  QLayout* sheetButtons = SheetButtons([this] { model_->NaarExcelClick(); },
                                       [this] { model_->VanExcelClick(); }, paste_);
  // SheetButtons hands back only paste_, so the other button is looked up by its object name. If
  // that name changes, the tooltip is silently left out.
  if (auto* toSheet = findChild<QPushButton*>("NaarExcel")) toSheet->setToolTip(TextQ(4403));
  paste_->setToolTip(TextQ(4404));

  auto* generation = new QPushButton(TextQ(429), this);
  generation->setObjectName("BitBtn3");
  connect(generation, &QPushButton::clicked, this, [this] { OpenPointLoadGeneration(); });
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");

  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn1", "BitBtn2", "BitBtn4", [this] { AcceptPointLoads(); },
      [this] { CancelChanges(); });
  BindHelp(dialog.help, HelpTopic::PointLoads3D);

  auto* side = new QVBoxLayout;
  side->addWidget(caseBox);
  side->addWidget(countFrame);
  side->addWidget(axes);
  side->addWidget(lines);
  side->addLayout(history);
  side->addLayout(sheetButtons);
  side->addWidget(generation);
  side->addWidget(optional);
  side->addStretch();

  auto* middle = GridBesideSide(pages_, {equalStrip_, tabs_}, side);

  auto* buttons = LeftRow({dialog.ok, dialog.cancel, dialog.help});

  auto* all = new QVBoxLayout(this);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
}

void TDrieDPuntLastInvoer::FormCreate() {
  // The model is prepared first, and the tabs must exist before ShowCase selects one by index. The
  // three Show calls then give the controls their first values.
  model_->Create();
  FillCaseTabs(caseTabs_, job_.BaseCaseCount);
  shownTab_ = 0;
  for (PointLoadGridView3D* g : grids_) g->RefreshAll();
  ShowCase();
  ShowDirection();
  ShowState();
}

void TDrieDPuntLastInvoer::ShowCase() {
  const int c = model_->CaseIndex();
  // Set before the tab moves, so the handler would see no change even if the signal came through.
  shownTab_ = c;
  if (tabs_->currentIndex() != c) {
    const bool blocked = tabs_->blockSignals(true);
    tabs_->setCurrentIndex(c);
    // The earlier blocking state is put back instead of plain false, so a caller that had blocked
    // the signals keeps them blocked.
    tabs_->blockSignals(blocked);
  }
  cases_->setCurrentIndex(c);
  caseLabel_->setText(Q(model_->CaseLabel()));
}

// Brings the page and title to the model's direction without reporting the page change back to it.
// The Equal buttons are placed again because the grid now in front may be scrolled differently.
void TDrieDPuntLastInvoer::ShowDirection() {
  const int d = model_->Direction();
  shownPage_ = d;
  if (pages_->currentIndex() != d) {
    const bool blocked = pages_->blockSignals(true);
    pages_->setCurrentIndex(d);
    pages_->blockSignals(blocked);
  }
  directionLabel_->setText(Q(model_->DirectionTitle()));
  PlaceEqualButtons();
}

void TDrieDPuntLastInvoer::ShowState() {
  if (!count_) return;
  // While the user is in the box and its text equals the model's, it is left alone, since setText
  // would move the cursor. In other cases the model's text replaces it, and it does not count as
  // typed.
  if (!count_->Edit()->hasFocus() || count_->Edit()->text().toStdString() != model_->CountText()) {
    count_->Edit()->setText(Q(model_->CountText()));
    count_->Edit()->setModified(false);
  }
  allGlobal_->setChecked(model_->RadioGlobalChecked());
  allLocal_->setChecked(model_->RadioLocalChecked());
  for (std::size_t k = 0; k < equal_.size(); ++k) equal_[k]->setEnabled(model_->EqualButtonsEnabled());
  undo_->setEnabled(model_->UndoEnabled());
  redo_->setEnabled(model_->RedoEnabled());
  paste_->setEnabled(model_->PasteEnabled());
  // All three grids are repainted, not just the one in front.
  for (PointLoadGridView3D* g : grids_) g->viewport()->update();
}

void TDrieDPuntLastInvoer::PlaceEqualButtons() {
  // Covers calls that come before the strip exists, for example from a scroll bar during building.
  if (!equalStrip_ || !pages_) return;
  // With no current page the index is -1; the clamp makes it 0, so the array index stays between 0
  // and 2.
  PointLoadGridView3D* view = grids_[static_cast<std::size_t>(std::clamp(pages_->currentIndex(), 0, 2))];
  PlaceEqualStrip(this, *view, *equalStrip_, equal_, PointEqualColumns);
}

void TDrieDPuntLastInvoer::ChooseCase() {
  model_->ChooseCase();
}

void TDrieDPuntLastInvoer::ApplyLoadCount() {
  model_->SetCountText(count_->Edit()->text().toStdString());
  // Passes true whether or not the user edited the box, unlike the path on leaving it, which
  // passes the real state.
  model_->ApplyLoadCount(true);
}

void TDrieDPuntLastInvoer::RefreshXGrid() {
  model_->RefreshXGrid();
}
void TDrieDPuntLastInvoer::RefreshYGrid() {
  model_->RefreshYGrid();
}
void TDrieDPuntLastInvoer::RefreshZGrid() {
  model_->RefreshZGrid();
}

void TDrieDPuntLastInvoer::FormActivate() { model_->FormActivate(); }

// Empties both boxes and fills the given one, so at most one of them offers positions and an
// outdated list does not stay behind. Signals are blocked, because clearing and adding items would
// otherwise be reported as choices.
void TDrieDPuntLastInvoer::FillPositionBox(QComboBox* box) {
  for (QComboBox* b : {insertBox_, deleteBox_}) {
    const bool blocked = b->blockSignals(true);
    b->clear();
    b->setEditText(QString());
    b->blockSignals(blocked);
  }
  const bool blocked = box->blockSignals(true);
  for (const std::string& item : model_->PositionItems()) box->addItem(Q(item));
  // Adding to an empty box makes its first item current. Index -1 and an empty text undo that, so
  // nothing appears chosen before the user picks.
  box->setCurrentIndex(-1);
  box->setEditText(QString());
  box->blockSignals(blocked);
}

void TDrieDPuntLastInvoer::ChoosePosition(QComboBox* box, const QString& text, bool insertion) {
  // A typed number counts only when it is one of the box's positions.
  const int position = CellDigits(text.toStdString());
  // findText compares whole texts, so the number is formatted with GridNumber, as the list items
  // must be too. If the box offers 1 to 4 and the user types 7, nothing is found and the model is
  // called with 0.
  const bool listed = position >= 1 && box->findText(Q(GridNumber(position, 3))) >= 0;
  if (insertion)
    model_->InsertAt(listed ? position : 0);
  else
    model_->DeleteAt(listed ? position : 0);
  // An insertion or deletion can change which positions exist, so the list is built again from the
  // model.
  FillPositionBox(box);
}

bool TDrieDPuntLastInvoer::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return GridWindow3D::event(event);
}

bool TDrieDPuntLastInvoer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == equalStrip_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    PlaceEqualButtons();
  // Both boxes are tested for null before their line edits are asked for, because the
  // application-wide filter can run while the controls do not exist yet.
  if ((watched == insertBox_ || watched == deleteBox_ ||
       (insertBox_ && watched == insertBox_->lineEdit()) || (deleteBox_ && watched == deleteBox_->lineEdit())) &&
      event->type() == QEvent::FocusIn) {
    auto* focus = static_cast<QFocusEvent*>(event);
    // The event may come from the box or from its line edit; both lead to the same box.
    const bool insertion = watched == insertBox_ || watched == insertBox_->lineEdit();
    QComboBox* box = insertion ? insertBox_ : deleteBox_;
    // Entering the box fills it; the focus coming back from its own list does not.
    if (focus->reason() != Qt::PopupFocusReason) FillPositionBox(box);
  }
  if (watched == allGlobal_ || watched == allLocal_)
    if (const std::optional<bool> answer =
            PressOnlyButtonFilter(event, [&] { model_->SetAllAxes(watched == allGlobal_); }))
      return *answer;
  if (watched == tabs_ && event->type() == QEvent::ToolTip) {
    // Sets the tooltip just before Qt shows it, since the event still goes on to the tab bar. If
    // the model gives no hint, the last text stays.
    if (const std::optional<std::string> hint = model_->TabHint()) tabs_->setToolTip(Q(*hint));
  }
  // Returning true ends the event here, so a widget that has the focus does not handle the same
  // key release as well.
  if (UndoRedoOnKeyRelease(this, watched, event, [this] { model_->UndoButtonClick(); },
                           [this] { model_->RedoButtonClick(); }))
    return true;
  return GridWindow3D::eventFilter(watched, event);
}

void TDrieDPuntLastInvoer::AcceptPointLoads() {
  askOnClose_ = false;
  // If Ok returns false, the window stays open.
  if (model_->Ok()) CloseConfirmed();
}

void TDrieDPuntLastInvoer::CancelChanges() {
  CancelCommon([this] { model_->RestoreWorkingCopy(); });
}

void TDrieDPuntLastInvoer::OpenPointLoadGeneration() {
  if (generator_) {
    generator_->close();
    // close() only queues the deletion, as the window has WA_DeleteOnClose. Deleting it directly
    // runs its destructor now, before the new window is stored in the two pointers, and Qt drops
    // the queued deletion.
    delete generator_;
  }
  auto* window = new TQv2_3DPuntlastGeneratie(job_, ui_, *this, this);
  generator_ = window;
  Qv2_3DPuntlastGeneratie = window;
  // A QWidget with a parent is normally drawn inside that parent; the Tool flag makes it a window
  // of its own. It is set before show because changing window flags hides a visible widget.
  window->setWindowFlag(Qt::Tool, true);
  window->show();
}

void TDrieDPuntLastInvoer::closeEvent(QCloseEvent* event) {
  // After a mobile-load generation the window closes without the question.
  const bool ask = askOnClose_;
  if (job_.MobileLoadsGenerated) askOnClose_ = false;
  GridWindow3D::closeEvent(event);
  // The question is switched off for this one attempt. If the close is refused the window lives
  // on, so the earlier setting comes back.
  if (!event->isAccepted()) askOnClose_ = ask;
}

void TDrieDPuntLastInvoer::Closing() {
  sheet_.CloseSpreadsheet(ui_);
  if (DrieDPuntLastInvoer == this) DrieDPuntLastInvoer = nullptr;
  model_->History().Clear();
  // The generation window works on this window and its model through window_, so it must not
  // outlive them.
  if (generator_) delete generator_;
  Qv2_3DPuntlastGeneratie = nullptr;
  keepViewOnClose_ = true;
}

// ---- The generation window ---------------------------------------------------------------------------

TQv2_3DPuntlastGeneratie::TQv2_3DPuntlastGeneratie(Job& job, UserInterface& ui,
                                                   TDrieDPuntLastInvoer& window, QWidget* parent)
    : QWidget(parent), generator_(job, ui, window.Model()), window_(window) {
  setObjectName("Qv2_3DPuntlastGeneratie");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3537));
  auto* grid = new QGridLayout(this);
  // The index k ties label, box and model together: row k shows labels[k], its box is named
  // MaskEdit(k + 1) and its text goes to generator_.box[k]. The text of MaskEdit4, for example, is
  // box[3] and belongs to XpLabel.
  const QString labels[6] = {TextQ(943), TextQ(944), TextQ(945), Q(generator_.XpLabel()),
                             Q(generator_.FpLabel()), TextQ(3538)};
  for (int k = 0; k < 6; ++k) {
    grid->addWidget(new QLabel(labels[k], this), k, 0);
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("MaskEdit%1").arg(k + 1));
    boxes_[static_cast<std::size_t>(k)] = box;
    grid->addWidget(box, k, 1);
  }
  // Only the first box starts with a value; the other five stay empty until the user types.
  boxes_[0]->setText(Q(generator_.DefaultStart()));
  grid->addWidget(new QLabel(TextQ(433), this), 0, 2);
  auto* beams = new QLabel(Q(generator_.BeamCountLabel()), this);
  beams->setObjectName("Label8");
  SetGrey(beams, QColor(Qt::yellow));
  grid->addWidget(beams, 0, 3);
  grid->addWidget(new QLabel(TextQ(472), this), 1, 2);
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label10");
  SetGrey(caseLabel_, QColor(192, 192, 192));
  grid->addWidget(caseLabel_, 1, 3);
  directionLabel_ = new QLabel(this);
  directionLabel_->setObjectName("Label11");
  grid->addWidget(directionLabel_, 2, 2, 1, 2);
  grid->addLayout(ActionCloseHelpRow(
                      this, 429, [this] { GenerateForRange(); }, 4070),
                  6, 0, 1, 4);
  ShowLabels();
}

TQv2_3DPuntlastGeneratie::~TQv2_3DPuntlastGeneratie() {
  // Cleared only while it still points here, so a newer generation window stored in it is not
  // lost.
  if (Qv2_3DPuntlastGeneratie == this) Qv2_3DPuntlastGeneratie = nullptr;
}

// Called through the model's onGeneratorLabels callback, so the case and direction shown here
// follow the input window while both are open.
void TQv2_3DPuntlastGeneratie::ShowLabels() {
  caseLabel_->setText(Q(generator_.CaseLabel()));
  directionLabel_->setText(Q(generator_.DirectionTitle()));
}

void TQv2_3DPuntlastGeneratie::GenerateForRange() {
  // The texts are copied as typed at each press; no box filters its input, so judging them is left
  // to Generate.
  for (std::size_t k = 0; k < boxes_.size(); ++k) generator_.box[k] = boxes_[k]->text().toStdString();
  // When Generate returns false, nothing is repainted and the focus stays where it is, so the user
  // can correct the boxes.
  if (!generator_.Generate()) return;
  window_.ShowState();
  // The loads appear in the grid of the model's current direction, which gets the focus so that
  // the user can go on there.
  if (PointLoadGridView3D* g = window_.StringGrid(window_.Model().Direction())) {
    g->viewport()->update();
    g->setFocus();
  }
}

// ---- Opening -----------------------------------------------------------------------------------------

namespace {

// Holds what is needed to open the window from code that has no job or host at hand. It stays
// empty until InstallPointLoadWindow3D fills it, and the returned reference lets that function do
// so.
std::unique_ptr<PointLoadWindowContext3D>& ProgramContext() {
  static std::unique_ptr<PointLoadWindowContext3D> context;
  return context;
}

}  // namespace

TDrieDPuntLastInvoer* OpenPointLoadWindow3D(const PointLoadWindowContext3D& context, QObject* owner) {
  // The old window is closed before the new one is made, so two of them do not work on the job's
  // point loads at once.
  if (DrieDPuntLastInvoer) DrieDPuntLastInvoer->CloseForReplacement();
  auto* window = new TDrieDPuntLastInvoer(context.job, context.state, context.ui, context.host, context.sheet);
  return PlaceAndOpen(DrieDPuntLastInvoer, window, context.host, owner);
}

TDrieDPuntLastInvoer* OpenPointLoadWindow3D(QObject* owner) {
  // Before installation there is nothing to open the window with, so callers must be ready for a
  // null result.
  if (!ProgramContext()) return nullptr;
  return OpenPointLoadWindow3D(*ProgramContext(), owner);
}

void InstallPointLoadWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // Stored before the command is registered, because its open action uses the overload that reads
  // this context. A second call replaces it. The job, state, ui and host passed in must outlive
  // later openings.
  ProgramContext() = std::make_unique<PointLoadWindowContext3D>(
      PointLoadWindowContext3D{job, state, ui, *host, ProgramSpreadsheetLink()});
  main.RegisterWindowCommand(
      "TDrieDPuntLastInvoer", [] { OpenPointLoadWindow3D(nullptr); },
      [] { return !DrieDPuntLastInvoer.isNull(); },
      [] {
        if (DrieDPuntLastInvoer) DrieDPuntLastInvoer->close();
      });
}

}  // namespace quorv
