/*
 * Edits the tyings of a 2D job: how many there are, the two nodes of each, and the matrix and
 * vector of the current one. The row last edited in the node grid becomes current_, which decides
 * the record that the matrix grid writes to. Matrix edits go straight into the job, while node
 * numbers stay in the grid until StoreAndTestRows reads them, either when the focus moves on or at
 * OK. A changed count resizes the records. The constructor saves the count, the records and the
 * TyingsPresent flag, from which cancelling and closing restore them.
 */
#include "input2d/ui/tyings_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

#include "dynamics/wall_mesher.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// Set by OpenTyings after construction, cleared by FormClose or the destructor, and null by itself
// once the window is destroyed.
QPointer<TyingsWindow> tyingsWindow;

namespace {
constexpr const char* TyingMenuItem = "Gekoppeldeknopen1";
// Blanks and a minus sign may be typed: TyingCellNode skips leading blanks and keeps the sign, so
// -3 reaches the row test and is refused there.
constexpr const char* TyingNodeChars = " -0123456789";
constexpr int TyingNodeWidth = 5;
constexpr int TyingValueWidth = 9;
constexpr int TyingValueDecimals = 3;

// A negative number becomes 0; cast directly it would turn into a huge index or size.
std::size_t Index(std::int64_t n) { return static_cast<std::size_t>(std::max<std::int64_t>(n, 0)); }

// Keeps records 1 .. count, and one spare, as the window and the job file
// expect; new records are zero.
void SizeTyings(Job& job) {
  // Record 0 is unused: a count of 3 gives 5 records, with 4 as the spare. Even a count of 0
  // leaves record 1 in place, which the constructor relies on. Lowering the count from 3 to 2
  // keeps record 3 as the spare, with its old values.
  job.Tyings.resize(Index(job.TyingCount) + 2);
}

QString Padded(long long value, int width) {
  return QString::fromStdString(FormatInt(value, width));
}
}  // namespace

// Reads "  12a" as 12, "-7" as -7, and a blank cell as 0, which the row test refuses as a node
// number.
std::int32_t TyingCellNode(const std::string& text) {
  std::size_t k = text.find_first_not_of(' ');
  if (k == std::string::npos) return 0;
  bool negative = false;
  // The sign is stepped over in both cases, but only a minus sets the flag.
  if (text[k] == '-' || text[k] == '+') negative = text[k++] == '-';
  long long v = 0;
  bool any = false;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    any = true;
    // Capped after each digit, so a long row of digits cannot overflow, and the negated value
    // still fits in 32 bits.
    v = std::min<long long>(v * 10 + (text[k] - '0'), std::numeric_limits<std::int32_t>::max());
  }
  if (!any) return 0;
  return static_cast<std::int32_t>(negative ? -v : v);
}

TyingsWindow::TyingsWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                           QWidget* parent)
    : InputWindow(job, state, ui, host, parent), nodes_(2, 2, 0, 1), matrix_(4, 4, 0, 1) {
  setObjectName("tyingsWindow");
  setWindowTitle(TextQ(1168));
  setToolTip(TextQ(1169));
  resize(640, 420);

  countBox_ = new CountBox(this);
  countBox_->onExit = [this](bool) { ApplyTyingCount(); };
  countBox_->onUp = [this] { AddTying(); };
  countBox_->onDown = [this] { RemoveLastTying(); };
  // This window's count box has no blinking arrows.
  countBox_->Timer()->stop();
  for (const char* arrow : {"Label3", "Label4"})
    if (auto* label = countBox_->findChild<QLabel*>(arrow)) label->hide();
  const auto readOnly = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMaximumWidth(60);
    return e;
  };
  edit1_ = readOnly("Edit1");
  edit2_ = readOnly("Edit2");
  edit3_ = readOnly("Edit3");

  nodes_.SetColumnFilter(0, TyingNodeChars);
  nodes_.SetColumnFilter(1, TyingNodeChars);
  nodeView_ = new InputGridView(nodes_, this);
  SetUpGridView(nodeView_, {.generalHint = 1174});
  nodeView_->setColumnWidth(0, 120);
  nodeView_->setColumnWidth(1, 120);
  nodeView_->setMinimumWidth(240 + 2 * nodeView_->frameWidth() + 20);
  // Starting to edit a cell makes its row the current tying and brings up its matrix. On the
  // heading row current_ becomes 0, for which HasRecord is false, so matrix edits are then
  // ignored.
  nodes_.onGetEditText = [this](int, int row) {
    current_ = row;
    if (row >= 1) {
      ShowPair(row);
      ShowMatrix(row);
    }
  };
  // Typing only updates the two read-only boxes; the job gets the number later, from
  // StoreAndTestRows.
  nodes_.onSetEditText = [this](int, int row, const std::string&) {
    current_ = row;
    if (row >= 1) ShowPair(row);
  };
  // Marks the node whose number is in the cell, not the row number.
  nodes_.onSelectCell = [this](int col, int row) {
    if (row >= 1 && host_.GeometryWindowOpen())
      host_.MarkNodeInGeometryWindow(TyingCellNode(nodes_.Cell(col, row)));
    return true;
  };

  for (int c = 0; c < 4; ++c) matrix_.SetColumnFilter(c, RealNumberChars);
  matrixView_ = new InputGridView(matrix_, this);
  SetUpGridView(matrixView_, {.name = "StringGrid2", .generalHint = 1175});
  for (int c = 0; c < 4; ++c) matrixView_->setColumnWidth(c, 85);
  matrixView_->setMinimumWidth(4 * 85 + 2 * matrixView_->frameWidth() + 20);
  matrix_.SetCell(0, 0, Text(1179));
  matrix_.SetCell(1, 0, Text(1180));
  matrix_.SetCell(2, 0, Text(1181));
  matrix_.SetCell(3, 0, "C vector");
  matrix_.onSetEditText = [this](int, int row, const std::string&) {
    // The heading row is no input, and without a record for the current tying there is nowhere to
    // write.
    if (row < 1 || !HasRecord(current_)) return;
    NGekoppeldeKNP& t = job_.Tyings[Index(current_)];
    // Any change reads all twelve cells again. Grid row i + 1 holds row i of T in columns 0 to 2
    // and C in column 3, so T[1][2] comes from column 2, row 2.
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) t.T[i][j] = CellReal(matrix_.Cell(int(j), int(i) + 1));
      t.C[i][0] = CellReal(matrix_.Cell(3, int(i) + 1));
    }
  };

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptTyings(); }, [this] { CancelChanges(); });
  BindHelp(buttons.help, HelpTopic::Tyings);
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("Label1");

  // The node numbers are stored when the focus leaves the node grid for
  // another control; OK and Cancel store or drop them themselves.
  QPushButton* ok = buttons.ok;
  QPushButton* cancel = buttons.cancel;
  connect(qApp, &QApplication::focusChanged, this, [this, ok, cancel](QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* w) {
      return w != nullptr && (w == nodeView_ || nodeView_->isAncestorOf(w));
    };
    // The new widget is null when the focus leaves the program; the rows are then not tested, so
    // no messages appear while the user works elsewhere.
    if (inside(old) && !inside(now) && now != nullptr && now != ok && now != cancel)
      ReadTyingGrid();
  });

  auto* counts = new QGridLayout;
  counts->addWidget(new QLabel(TextQ(1170), this), 0, 0);
  counts->addWidget(countBox_, 0, 1);
  counts->addWidget(new QLabel(TextQ(1171), this), 0, 2);
  counts->addWidget(new QLabel(TextQ(973), this), 1, 0);
  counts->addWidget(edit3_, 1, 1);
  counts->addWidget(new QLabel(TextQ(1172), this), 2, 0);
  counts->addWidget(edit1_, 2, 1);
  counts->addWidget(new QLabel(TextQ(1173), this), 3, 0);
  counts->addWidget(edit2_, 3, 1);
  auto* side = new QVBoxLayout;
  side->addLayout(counts);
  side->addWidget(ExplanationPicture(this, "Image1", "tyings", 1176, QSize(180, 150)));
  side->addWidget(optional);
  side->addStretch();
  auto* grids = new QVBoxLayout;
  grids->addWidget(nodeView_, 2);
  grids->addWidget(matrixView_, 1);
  LayOutBesideOver(this, grids, side, buttons.row);
  buttons.ok->setFocus();

  // Opening: the coupled flag is off while the tyings are being edited.
  savedTyingsPresent_ = job_.TyingsPresent;
  job_.TyingsPresent = false;
  host_.Items().SetItemEnabled(TyingMenuItem, false);
  if (job_.TyingCount < 0) job_.TyingCount = 0;
  countAtOpening_ = job_.TyingCount;
  SizeTyings(job_);
  // Index 0 is copied too, so the snapshot has the same numbering as the job: a count of 3 copies
  // 4 records. The resize above makes sure they exist.
  snapshot_.assign(job_.Tyings.begin(), job_.Tyings.begin() + std::ptrdiff_t(countAtOpening_) + 1);
  countBox_->ShowCount(job_.TyingCount, 3);
  edit3_->setText(Padded(job_.NodeCount, 3));
  current_ = 1;
  // Without tyings, record 1 is only the spare and may hold old node numbers, which would
  // otherwise show in the two boxes below.
  if (job_.TyingCount == 0) {
    job_.Tyings[1].DependentNode = 0;
    job_.Tyings[1].IndependentNode = 0;
  }
  edit1_->setText(Padded(job_.Tyings[1].IndependentNode, 3));
  edit2_->setText(Padded(job_.Tyings[1].DependentNode, 3));
  RefreshGrid();
  ShowMatrix(job_.TyingCount > 0 ? 1 : 0);
  nodeView_->onEnter = [this] { RefreshGrid(); };
}

TyingsWindow::~TyingsWindow() {
  if (tyingsWindow == this) tyingsWindow = nullptr;
  // The views work on nodes_ and matrix_, which are destroyed before QWidget deletes its children,
  // so the views go first.
  DeleteGridViews(this);
}

void TyingsWindow::CloseOthers() {
  CloseOtherInputWindows(host_, ui_, this);
}

// The spare counts as a record: with 3 tyings, 4 is accepted as well. That is why RefreshGrid also
// compares the row with the count.
bool TyingsWindow::HasRecord(int tying) const {
  return tying >= 1 && Index(tying) < job_.Tyings.size();
}

void TyingsWindow::ApplyTyingCount() {
  job_.TyingCount = CellDigits(countBox_->Edit()->text().toStdString());
  SizeTyings(job_);
}

void TyingsWindow::AddTying() {
  // The box is set first because ApplyTyingCount reads the count from its text. From 3 tyings the
  // box shows 4 and the records grow to 6.
  countBox_->ShowCount(job_.TyingCount + 1, 3);
  ApplyTyingCount();
  RefreshGrid();
}

void TyingsWindow::RemoveLastTying() {
  // Keeps the count from going below zero.
  if (job_.TyingCount <= 0) return;
  countBox_->ShowCount(job_.TyingCount - 1, 3);
  ApplyTyingCount();
  RefreshGrid();
}

void TyingsWindow::RefreshGrid() {
  nodes_.BeginFill();
  // One heading row plus a row per tying: 4 tyings give 5 rows. Without tyings there are still 2,
  // the second one blank.
  nodes_.SetRowCount(std::max(job_.TyingCount + 1, 2));
  nodes_.SetCell(0, 0, Text(1177));
  nodes_.SetCell(1, 0, Text(1178));
  for (int r = 1; r < nodes_.RowCount(); ++r) {
    const bool tying = r <= job_.TyingCount && HasRecord(r);
    nodes_.SetCell(0, r,
                   tying ? GridNumber(job_.Tyings[Index(r)].IndependentNode, TyingNodeWidth) : "");
    nodes_.SetCell(1, r,
                   tying ? GridNumber(job_.Tyings[Index(r)].DependentNode, TyingNodeWidth) : "");
  }
  nodes_.EndFill();
}

// Takes the cell texts and not the records, because numbers just typed are not yet in the job.
void TyingsWindow::ShowPair(int row) {
  if (row < 1 || row >= nodes_.RowCount()) return;
  edit1_->setText(QString::fromStdString(nodes_.Cell(0, row)));
  edit2_->setText(QString::fromStdString(nodes_.Cell(1, row)));
}

void TyingsWindow::ShowMatrix(int tying) {
  // Tying 0 (none yet) shows zeros; a row beyond the records shows nothing new.
  if (tying != 0 && !HasRecord(tying)) return;
  // The layout must stay the same as the one the matrix grid's edit handler reads back. For a row
  // without a record the values already in the grid remain.
  matrix_.BeginFill();
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j)
      matrix_.SetCell(int(j), int(i) + 1,
                      GridReal(tying ? job_.Tyings[Index(tying)].T[i][j] : 0.0, TyingValueWidth,
                               TyingValueDecimals));
    matrix_.SetCell(3, int(i) + 1,
                    GridReal(tying ? job_.Tyings[Index(tying)].C[i][0] : 0.0, TyingValueWidth,
                             TyingValueDecimals));
  }
  matrix_.EndFill();
}

// Each row is stored before it is tested, so wrong numbers reach the job too; OK then keeps the
// window open, and Cancel restores the records. Testing goes on after a bad row, so each bad row
// gets its own message.
bool TyingsWindow::StoreAndTestRows(bool onOk) {
  bool sound = true;
  // A count typed in the box does not rebuild the grid. With 5 typed while the grid still has 3
  // data rows, only those 3 are read.
  const int rows = std::min<int>(job_.TyingCount, nodes_.RowCount() - 1);
  for (int r = 1; r <= rows && HasRecord(r); ++r) {
    NGekoppeldeKNP& t = job_.Tyings[Index(r)];
    t.IndependentNode = TyingCellNode(nodes_.Cell(0, r));
    t.DependentNode = TyingCellNode(nodes_.Cell(1, r));
    const std::string row = FormatInt(r, 3);
    int head = 0, tail = 0;
    // The first test that fits decides the message. Two blank cells read 0 and 0 and count as
    // equal nodes; 0 and 4 fails on the independent node; with 8 nodes in the job, 4 and 9 fails
    // on the dependent node as too high.
    if (t.IndependentNode == t.DependentNode) {
      head = 1182;
      tail = 1183;
    } else if (t.IndependentNode <= 0) {
      head = 1184;
      tail = 1185;
    } else if (t.DependentNode <= 0) {
      head = 1186;
      tail = onOk ? 1185 : 1188;
    } else if (t.IndependentNode > job_.NodeCount) {
      head = 1184;
      tail = 1187;
    } else if (t.DependentNode > job_.NodeCount) {
      head = 1186;
      tail = 1187;
    }
    if (head == 0) continue;
    sound = false;
    if (onOk && head != 1182) WarningBeep();
    // The row number goes between the two text parts, so the message tells which tying is wrong.
    Message(MessageKind::Error, head, Text(head) + row + Text(tail));
  }
  return sound;
}

void TyingsWindow::ReadTyingGrid() {
  // The result is not used: leaving the grid reports bad rows but does not hold the focus back.
  StoreAndTestRows(false);
}

void TyingsWindow::AcceptTyings() {
  askOnClose_ = false;
  // Makes the records fit the current count before the rows are stored in them.
  SizeTyings(job_);
  if (!StoreAndTestRows(true)) {
    // The window stays open after a bad row, so the question at closing is switched on again.
    askOnClose_ = true;
    return;
  }
  // Tells FormClose to keep the flags set here, so it has to be set before the window closes.
  accepted_ = true;
  host_.Items().SetItemChecked(TyingMenuItem, true);
  // Accepting with a count of 0 clears both flags and enables the menu item below; with one or
  // more tyings that item is disabled.
  const bool tied = job_.TyingCount >= 1;
  job_.TyingsPresent = job_.TyingsEntered = tied;
  host_.Items().SetItemEnabled("Invloedslijnen1", !tied);
  CloseConfirmed();
}

void TyingsWindow::CancelChanges() {
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  GuardedCancel([this] {
    askOnClose_ = false;
    // The count comes first because SizeTyings uses it. Opened with 2 tyings and raised to 5, the
    // records shrink to 4, and then 1 and 2 are copied back from the snapshot.
    job_.TyingCount = countAtOpening_;
    SizeTyings(job_);
    for (std::size_t k = 1; k < snapshot_.size() && k < job_.Tyings.size(); ++k)
      job_.Tyings[k] = snapshot_[k];
    CloseConfirmed();
  });
}

void TyingsWindow::FormClose() {
  // The test leaves the pointer alone if it already refers to another window.
  if (tyingsWindow == this) tyingsWindow = nullptr;
  // Cancel and the close box give the flag back; OK has set it.
  if (!accepted_) job_.TyingsPresent = savedTyingsPresent_;
  snapshot_.clear();
  host_.Items().SetItemEnabled(TyingMenuItem, true);
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
}

void OpenTyings(const InputWindowContext& c) {
  // Outside a 2D job, or when the node guard refuses, the command ends here without marking the
  // job as changed.
  if (!c.job.Is2D()) return;
  if (RefuseWithoutTwoNodes(c.job, c.host, c.ui)) return;
  if (AppSettings().NumericPlusGraphic) {
    c.host.RunMenuCommand("plotGeometrie1");
    c.host.SetGeometryPanelWidth("DocPanel1", 135);
  }
  // The old window closes before the new one is built: its FormClose gives back TyingsPresent and
  // enables the menu item. The new constructor then saves the real flag, not the one switched off
  // for editing.
  if (tyingsWindow) tyingsWindow->CloseConfirmed();
  auto* window = new TyingsWindow(c.job, c.state, c.ui, c.host);
  tyingsWindow = window;
  c.host.PlaceChildWindow(window);
  window->CloseOthers();
  c.state.JobSaved = false;
}

void InstallTyingsWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // The command shares ownership of the context, so it lives on after this function returns. The
  // job, state and user interface in it are references and must outlive the command.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand(TyingMenuItem, JobKinds::Only2D, [context] { OpenTyings(*context); });
}

}  // namespace quorv
