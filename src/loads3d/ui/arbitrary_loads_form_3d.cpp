/*
 * Puts the editing model of the 3D arbitrary beam loads on screen: three pages with a grid and two
 * axis buttons each, case tabs below them, and a small window for copying loads between beams.
 * User actions go from the widgets into the model, and ShowState carries the model's case, page,
 * cells, colours and undo state back into the widgets. Both directions meet in the tab signals, so
 * refreshing_ marks index changes made by ShowState itself. A window is constructed first and
 * filled later by FormCreate, because the case tabs get their contents only there.
 */
#include "loads3d/ui/arbitrary_loads_form_3d.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "grids/ui/load_window_parts.h"
#include "host/beam_load_chooser_link.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "loads2d/load_window_services.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/range_lists.h"

namespace quorv {

// Both pointers empty themselves when their window is destroyed. The windows also clear them by
// hand, but only while the pointer still names them, so a late destructor can't wipe out the entry
// of a successor.
QPointer<ArbitraryLoadInputWindow3D> arbitraryLoadInput3D;
QPointer<TKopieerWilBel3D> KopieerWilBel3D;

namespace {

GridWindowOptions3D ArbitraryOptions() {
  GridWindowOptions3D o;  // no menu item and no child-window rule: the chooser does both
  o.undoKeys = false;     // the window acts on Ctrl+Z / Ctrl+Y itself, on key release
  return o;
}

// Black leaves the switch and shares the final return, which also covers a value outside the enum.
QColor TextColour(ArbitraryLoadsWindow3D::Colour c) {
  switch (c) {
    case ArbitraryLoadsWindow3D::Colour::Red: return QColor(Qt::red);
    case ArbitraryLoadsWindow3D::Colour::Green: return QColor(0, 128, 0);
    case ArbitraryLoadsWindow3D::Colour::Black: break;
  }
  return QColor(Qt::black);
}

constexpr std::array<const char*, 3> GridNames = {"StringGrid2", "StringGrid3", "StringGrid4"};

}  // namespace

ArbitraryLoadInputWindow3D::ArbitraryLoadInputWindow3D(Job& job, ProgramState& state,
                                                       UserInterface& ui, InputWindowHost& host,
                                                       SpreadsheetLink& sheet,
                                                       LoadDropSources& drops, QWidget* parent)
    : GridWindow3D(job, state, ui, host, ArbitraryOptions(), parent), sheet_(sheet) {
  // The model gets its callbacks before BuildControls makes the widgets they touch, which is why
  // those callbacks and ShowState test for null pointers first.
  setObjectName("arbitraryLoadInput3D");
  // The lambda below keeps this pointer and asks the host anew at each call, so the host has to
  // outlive the window.
  InputWindowHost* h = &host;
  model_ = std::make_unique<ArbitraryLoadsWindow3D>(
      job, state,
      ArbitraryLoadsLinks3D{ui, host.Items(), View3D(), sheet, BeamLoadChooser3D(), drops,
                            [h] { return h->PortalToolOpen() || h->PlaneToolOpen(); }});
  model_->onCaseShown = [this] { ShowState(); };
  // Only the buttons of the model's current page are set here; the other pages keep theirs until
  // they are shown.
  model_->onRadiosChanged = [this] {
    const int p = model_->Page();
    if (!allGlobal_[static_cast<std::size_t>(p)]) return;
    allGlobal_[static_cast<std::size_t>(p)]->setChecked(model_->AllGlobal());
    allLocal_[static_cast<std::size_t>(p)]->setChecked(model_->AllLocal());
    ShowColours(p);
  };
  model_->onHistoryChanged = [this] {
    if (undo_) undo_->setEnabled(model_->ActiveHistory().UndoEnabled());
    if (redo_) redo_->setEnabled(model_->ActiveHistory().RedoEnabled());
  };
  model_->onShowPlace = [this](int, int) { ShowState(); };
  BuildControls();
  // Watching the whole application lets the undo and redo keys work whichever widget has the
  // focus. The destructor has to take the filter away again.
  qApp->installEventFilter(this);
}

// The order matters. The filter goes first, so no event reaches a half-destroyed window. The grid
// views go next, while model_ still lives: they refer to its grids and their lambdas call it,
// whereas Qt would delete them as child widgets only after the members are gone.
ArbitraryLoadInputWindow3D::~ArbitraryLoadInputWindow3D() {
  qApp->removeEventFilter(this);
  DeleteSatellitesAndGridViews(this);
  grids_ = {};
  if (arbitraryLoadInput3D == this) arbitraryLoadInput3D = nullptr;
}

// Builds one page (0..2) and ties its grid to the model. The page number is captured by value in
// the lambdas, so each grid reports its own page; page 1, for example, gets text 371, the label
// name "Label3" and the grid name "StringGrid3".
QWidget* ArbitraryLoadInputWindow3D::BuildPage(int page) {
  auto* w = new QWidget(pages_);
  const std::size_t p = static_cast<std::size_t>(page);
  auto* name = new QLabel(TextQ(370 + page), w);
  name->setObjectName(QStringLiteral("Label%1").arg(page * 2 + 1));
  auto* caseTitle = new QLabel(TextQ(2998), w);
  caseLabels_[p] = new QLabel(w);
  caseLabels_[p]->setObjectName(QStringLiteral("CaseLabel%1").arg(page));
  allLocal_[p] = new QRadioButton(TextQ(474), w);
  allLocal_[p]->setObjectName(QStringLiteral("RadioButtonLocal%1").arg(page));
  allGlobal_[p] = new QRadioButton(TextQ(473), w);
  allGlobal_[p]->setObjectName(QStringLiteral("RadioButtonGlobal%1").arg(page));
  for (QRadioButton* r : {allLocal_[p], allGlobal_[p]}) {
    r->setAutoExclusive(false);  // both are off while the case mixes local and global beams
    r->installEventFilter(this);
  }
  auto* grid = new RowDragGridView3D(model_->Grid(page), w);
  grid->setObjectName(GridNames[p]);
  grids_[p] = grid;
  grid->setColumnWidth(0, 56);
  for (int c = 1; c <= 2; ++c) grid->setColumnWidth(c, 52);
  grid->setColumnWidth(3, 66);
  grid->setColumnWidth(4, 52);
  for (int c = 5; c <= 24; ++c) grid->setColumnWidth(c, 84);
  grid->setColumnWidth(25, 84);
  // The grid view decides nothing about a row drag itself: the model says whether one is armed,
  // whether a cell accepts it and what the drop writes. `same` is handed on untouched from the
  // view to the model.
  grid->dragArmed = [this] { return model_->DragArmed(); };
  grid->acceptsDrop = [this](int col, int row, bool same) { return model_->AcceptsDrop(col, row, same); };
  grid->drop = [this, page](int col, int row, bool same) {
    model_->Drop(page, col, row, same);
    grids_[static_cast<std::size_t>(page)]->viewport()->update();
  };
  grid->doubleClick = [this, page] {
    model_->DoubleClick(page);
    ShowColours(page);
  };
  // The header rows and column 0 are tested first, so a header cell in columns 1..3 comes out
  // grey, not green. An empty result leaves the colour to the grid view.
  grid->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < ArbitraryLoadsWindow3D::FirstRow || col == 0) return QColor(192, 192, 192);
    if (col >= 1 && col <= 3) return QColor(0, 128, 0);
    return std::nullopt;
  };
  grid->cellHint = [this, page](int col, int row) -> std::optional<QString> {
    return Q(model_->CellHint(page, col, row));
  };
  connect(grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { model_->SelectCell(row); });
  // Qt reports the row before the column, while the model expects the column first; the two change
  // places here.
  connect(grid, &QTableWidget::cellPressed, this,
          [this, page](int row, int col) { model_->MouseDown(page, col, row); });
  auto* head = new QHBoxLayout;
  head->addWidget(name);
  head->addSpacing(24);
  head->addWidget(caseTitle);
  head->addWidget(caseLabels_[p]);
  head->addStretch();
  head->addWidget(allLocal_[p]);
  head->addWidget(allGlobal_[p]);
  auto* layout = new QVBoxLayout(w);
  layout->addLayout(head);
  layout->addWidget(grid, 1);
  return w;
}

// Creates the widgets in the order in which the later ones need the earlier, then lays them out.
// Everything gets this window as parent, so Qt owns it.
void ArbitraryLoadInputWindow3D::BuildControls() {
  setWindowTitle(TextQ(3604));
  resize(1100, 560);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("TabbedNotebook1");
  for (int p = 0; p < 3; ++p) pages_->addTab(BuildPage(p), TextQ(370 + p));
  // Connected after the pages are added, so the index change caused by the first page doesn't
  // arrive here. The handler drops changes made by ShowState, the -1 of an empty tab widget and a
  // page the model already shows.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (refreshing_ || page < 0 || page == model_->Page()) return;
    model_->SwitchPage(page);
  });
  caseTabs_ = MakeCaseTabs(this, "ComboBox1");
  // Both are shortcuts to the widgets inside caseTabs_, not owned separately. ShowState takes a
  // null tabs_ as the sign that the controls don't exist yet.
  tabs_ = caseTabs_.tabs;
  cases_ = caseTabs_.cases;
  // The same three guards as for the pages: without them, ShowState setting the tab would make the
  // model switch again.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (refreshing_ || index < 0 || index == model_->CurrentCase()) return;
    model_->SwitchTab(index);
  });

  const UndoRedoButtons undoRedo = MakeUndoRedoPair(this, true);
  undo_ = undoRedo.undo;
  redo_ = undoRedo.redo;
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  connect(undo_, &QPushButton::clicked, this, [this] {
    model_->UndoButtonClick();
    ShowState();
  });
  connect(redo_, &QPushButton::clicked, this, [this] {
    model_->RedoButtonClick();
    ShowState();
  });
  // All worksheets at once: three per base case; the paste after the first copy.
  auto* toSheet = NamedButton(this, QStringLiteral("XLS >"), "NaarExcel");
  toSheet->setToolTip(TextQ(4403));
  toSheet->setEnabled(true);
  auto* fromSheet = NamedButton(this, QStringLiteral("< XLS"), "VanExcel");
  fromSheet->setToolTip(TextQ(4404));
  fromSheet->setEnabled(false);
  // Whether pasting is possible is the model's answer after the copy, so a copy that doesn't
  // succeed need not enable the button.
  connect(toSheet, &QPushButton::clicked, this, [this, fromSheet] {
    model_->NaarExcelClick();
    fromSheet->setEnabled(model_->PasteEnabled());
  });
  connect(fromSheet, &QPushButton::clicked, this, [this] {
    model_->VanExcelClick();
    ShowState();
  });
  auto* wind = NamedButton(this, TextQ(4274), "BitBtn6");
  // The opener is looked up at the click, not when the button is made, so one installed later
  // still works; with none installed the click does nothing.
  connect(wind, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  auto* copy = NamedButton(this, TextQ(4467), "BitBtn24");
  copy->setToolTip(TextQ(4470));
  connect(copy, &QPushButton::clicked, this, [this] { OpenCopyLoadsWindow(); });
  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn1", "BitBtn2", "BitBtn3", [this] { AcceptArbitraryLoads(); },
      [this] { CancelChanges(); });
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");

  auto* top = new QHBoxLayout;
  top->addWidget(cases_);
  top->addStretch();
  top->addWidget(undo_);
  top->addWidget(redo_);
  top->addWidget(toSheet);
  top->addWidget(fromSheet);
  top->addWidget(wind);
  top->addWidget(copy);
  auto* buttons = LeftRow({dialog.ok, dialog.cancel, dialog.help});
  buttons->addWidget(optional);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(pages_, 1);
  all->addWidget(tabs_);
  all->addLayout(buttons);
}

// The model goes first: the tabs, the column widths and ShowState all show what it has prepared.
// The widths are fitted on all three pages, including the two not visible yet.
void ArbitraryLoadInputWindow3D::FormCreate() {
  refreshing_ = true;
  model_->FormCreate();
  FillCaseTabs(caseTabs_, job_.BaseCaseCount);
  pages_->setCurrentIndex(0);
  refreshing_ = false;
  // Headers are longer in some languages: a column is widened until its
  // texts show whole.
  for (int p = 0; p < 3; ++p)
    FitColumnsToTexts(*grids_[static_cast<std::size_t>(p)], model_->Grid(p), 2 + 50, 14);
  ShowState();
  // The window opens active.
  FormActivate();
}

void ArbitraryLoadInputWindow3D::FormActivate() {
  model_->FormActivate();
}

// Brings every widget in line with the model and may be called at any time, as often as needed. It
// changes an index only when it differs, and does so under refreshing_, because Qt sends the
// change signals during setCurrentIndex and the handlers would otherwise treat them as user input.
void ArbitraryLoadInputWindow3D::ShowState() {
  if (!tabs_) return;
  refreshing_ = true;
  const int c = model_->CurrentCase(), p = model_->Page();
  if (tabs_->currentIndex() != c) tabs_->setCurrentIndex(c);
  if (pages_->currentIndex() != p) pages_->setCurrentIndex(p);
  if (cases_->currentIndex() != c) cases_->setCurrentIndex(c);
  // Without a hint from the model the tabs keep their previous tooltip.
  if (const std::optional<std::string> hint = model_->TabHint()) tabs_->setToolTip(Q(*hint));
  refreshing_ = false;
  // All three pages show the same case, so a case change makes the hidden grids outdated too.
  for (int k = 0; k < 3; ++k) {
    caseLabels_[static_cast<std::size_t>(k)]->setText(Q(model_->CaseLabel()));
    grids_[static_cast<std::size_t>(k)]->RefreshAll();
    ShowColours(k);
  }
  // Both buttons can end up off: when the model reports neither all global nor all local, each
  // setChecked gets false.
  allGlobal_[static_cast<std::size_t>(p)]->setChecked(model_->AllGlobal());
  allLocal_[static_cast<std::size_t>(p)]->setChecked(model_->AllLocal());
  undo_->setEnabled(model_->ActiveHistory().UndoEnabled());
  redo_->setEnabled(model_->ActiveHistory().RedoEnabled());
  // An open copy window names the case and direction shown here, so it has to follow every switch.
  if (copy_) copy_->ShowPlace();
}

// Colours the text of the ColGlobal column from the first data row down. Cells without an item are
// skipped.
void ArbitraryLoadInputWindow3D::ShowColours(int page) {
  RowDragGridView3D* g = grids_[static_cast<std::size_t>(page)];
  if (!g) return;
  for (int r = ArbitraryLoadsWindow3D::FirstRow; r < g->rowCount(); ++r)
    if (QTableWidgetItem* item = g->item(r, ArbitraryLoadsWindow3D::ColGlobal))
      item->setForeground(TextColour(model_->CellColour(page, ArbitraryLoadsWindow3D::ColGlobal, r)));
  g->viewport()->update();
}

void ArbitraryLoadInputWindow3D::ChooseCase(int index) {
  model_->ChooseCase(index);
}

// Choosing the current case again is what rereads it. A call that comes before the model is ready
// is ignored.
void ArbitraryLoadInputWindow3D::RefreshGrid() {
  if (model_->Ready()) model_->ChooseCase(model_->CurrentCase());
}

void ArbitraryLoadInputWindow3D::ChooseDirection(int page) {
  model_->ChooseDirection(page);
}

void ArbitraryLoadInputWindow3D::StoreActivePage() {
  model_->StoreActivePage();
}

// askOnClose_ is updated before the window closes, and also when Ok refuses, so the closing code
// finds the mark that belongs to this attempt.
void ArbitraryLoadInputWindow3D::AcceptArbitraryLoads() {
  GuardedCancel([this] {
    const bool close = model_->Ok();
    askOnClose_ = model_->EmergencyMark();
    if (close) CloseConfirmed();
  });
}

void ArbitraryLoadInputWindow3D::CancelChanges() {
  CancelCommon([this] { model_->RestoreOpeningCopy(); });
}

// One copy window at a time. copy_ empties itself once the closed window is deleted, after which a
// new one can be opened.
void ArbitraryLoadInputWindow3D::OpenCopyLoadsWindow() {
  if (copy_) return;
  auto* w = new TKopieerWilBel3D(job_, ui_, *this);
  copy_ = w;
  KopieerWilBel3D = w;
  w->show();
}

// The copy window goes first, because its model holds a pointer to the model of this window.
void ArbitraryLoadInputWindow3D::Closing() {
  if (copy_) copy_->close();
  model_->Closing();
  if (arbitraryLoadInput3D == this) arbitraryLoadInput3D = nullptr;
}

// Activation is passed on to the model and then handled by the base class as usual.
bool ArbitraryLoadInputWindow3D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && model_) FormActivate();
  return GridWindow3D::event(e);
}

bool ArbitraryLoadInputWindow3D::eventFilter(QObject* watched, QEvent* event) {
  // The all-axes buttons act on the press: the cells are written at once,
  // and the click that would follow would toggle the button again.
  for (int p = 0; p < 3; ++p) {
    const std::size_t k = static_cast<std::size_t>(p);
    if (watched != allGlobal_[k] && watched != allLocal_[k]) continue;
    // An engaged result is the final answer for the event; an empty one lets it travel on. A press
    // on a button of a page that isn't current writes nothing.
    if (const std::optional<bool> answer = PressOnlyButtonFilter(event, [&] {
          if (p == model_->Page()) model_->SetAllAxes(watched == allGlobal_[k]);
        }))
      return *answer;
  }
  // The keys go through click(), which Qt ignores on a disabled button, so they obey the same
  // enabled state as the mouse.
  if (UndoRedoOnKeyRelease(this, watched, event, [this] { undo_->click(); },
                           [this] { redo_->click(); }))
    return true;
  return GridWindow3D::eventFilter(watched, event);
}

// ---- The copy window ---------------------------------------------------------------------------------

TKopieerWilBel3D::TKopieerWilBel3D(Job& job, UserInterface& ui, ArbitraryLoadInputWindow3D& owner)
    : QDialog(&owner), model_(job, ui, &owner.Model()) {
  setObjectName("KopieerWilBel3D");
  // Closing deletes the window, and that empties the owner's copy_ and the global pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4470));
  model_.repaint3D = [] {
    if (View3D().IsOpen()) View3D().Repaint();
  };
  auto* panel1 = new QLabel(TextQ(4475), this);
  panel1->setObjectName("Panel1");
  source_ = new QComboBox(this);
  source_->setObjectName("ComboBox1");
  // The box accepts typed beam numbers as well as the listed 1..BeamCount. Typing alone doesn't
  // send textActivated, so CopyLoads reads the text once more.
  source_->setEditable(true);
  for (int b = 1; b <= job.BeamCount; ++b) source_->addItem(QString::number(b));
  source_->setCurrentText(QStringLiteral("1"));
  connect(source_, &QComboBox::textActivated, this,
          [this](const QString& t) { model_.SourceChanged(t.toStdString()); });
  auto* panel2 = new QLabel(TextQ(4472), this);
  panel2->setObjectName("Panel2");
  targets_ = new QLineEdit(this);
  targets_->setObjectName("Edit2");
  casePanel_ = new QLabel(this);
  casePanel_->setObjectName("Panel3");
  directionPanel_ = new QLabel(this);
  directionPanel_->setObjectName("Panel4");
  auto* form = new QGridLayout(this);
  form->addWidget(panel1, 0, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(1783), this), 1, 0);
  form->addWidget(source_, 1, 1);
  form->addWidget(panel2, 2, 0, 1, 2);
  form->addWidget(targets_, 3, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(1023), this), 4, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(1097) + QString::number(job.BeamCount), this), 5, 0, 1, 2);
  form->addWidget(casePanel_, 6, 0);
  form->addWidget(directionPanel_, 6, 1);
  form->addLayout(ActionCloseHelpRow(this, 4473, [this] { CopyLoads(); }), 7, 0, 1, 2);
  // Comes last, because it writes into the two panels created above.
  ShowPlace();
}

TKopieerWilBel3D::~TKopieerWilBel3D() {
  if (KopieerWilBel3D == this) KopieerWilBel3D = nullptr;
}

void TKopieerWilBel3D::ShowPlace() {
  casePanel_->setText(Q(model_.CaseLabel()));
  directionPanel_->setText(Q(model_.DirectionLabel()));
}

// The source is set from the box right before copying, so a typed number counts too. Afterwards
// the owner shows its state again, which brings the copied loads into the grids.
void TKopieerWilBel3D::CopyLoads() {
  model_.SetSource(source_->currentText().toStdString());
  model_.Copy(targets_->text().toStdString());
  if (auto* owner = qobject_cast<ArbitraryLoadInputWindow3D*>(parent())) owner->ShowState();
}

// ---- Opening --------------------------------------------------------------------------------------

ArbitraryLoadInputWindow3D* OpenArbitraryLoadWindow3D(const ArbitraryLoadWindowContext3D& c,
                                                      QObject* owner) {
  // The older window is closed before the new one is made, so the global pointer never has to
  // serve two. The context may be a temporary: the window receives the objects it refers to, not
  // the context itself.
  if (arbitraryLoadInput3D) arbitraryLoadInput3D->CloseForReplacement();
  auto* window = new ArbitraryLoadInputWindow3D(c.job, c.state, c.ui, c.host, c.sheet, c.drops);
  return PlaceAndOpen(arbitraryLoadInput3D, window, c.host, owner);
}

}  // namespace quorv
