/*
 * Builds the input-status overview and the header-text editor, and registers the menu commands
 * that open them. The overview reads its status once, in the constructor, and fills a two-column
 * table from that snapshot; a click on a listed value then fetches the per-case lines from the job
 * itself. The editor copies the job's header text into a memo and writes it back only when OK is
 * pressed. A global pointer per window tells the open commands whether one already exists: an open
 * overview is replaced, an open editor is raised.
 */
#include "input2d/ui/status_and_header_windows.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dynamics/wall_mesher.h"
#include "grids/ui/dialog_buttons.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/rich_text.h"

namespace quorv {

// A QPointer turns null once its window is destroyed, so the open commands can test it without
// risking a stale address.
QPointer<InputStatusWindow> inputStatus;
QPointer<TextAboveOutputWindow> textAboveOutput;

namespace {
// The same name registers the command and later enables, disables and checks the item, so both
// uses must keep to this constant.
constexpr const char* HeaderMenuItem = "TekstBovenUitvoer";
constexpr const char* StatusMenuItem = "Status1";
// The least width of the label column and the assumed width of the value column, in pixels.
constexpr int ColumnWidth = 240;
const QColor Aqua(0, 255, 255);
const QColor Teal(0, 128, 128);

// Newlines stand only between the lines: three lines give two newlines and no empty line at the
// end.
QString Lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join('\n');
}
}  // namespace

// ---- Input status -------------------------------------------------------------------

InputStatusWindow::InputStatusWindow(Job& job, QWidget* parent) : QWidget(parent), job_(job) {
  setObjectName("inputStatus");
  // Closing destroys the window, so code that keeps hold of it needs a guarded pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2527));
  setToolTip(TextQ(2527));

  // Labels, values and layout stay as read here; later changes to the job appear only in a newly
  // opened window.
  status_ = ReadInputStatus(job_);

  kind_ = new QLabel(TextQ(status_.KindText), this);
  kind_->setObjectName("Label1");
  QFont bold = kind_->font();
  bold.setBold(true);
  kind_->setFont(bold);

  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Every status row gets a table row, even one that is hidden further on. Table row r therefore
  // always matches Labels[r] and Values[r], which ShowClickedList relies on.
  grid_ = new QTableWidget(InputStatusRowCount, 2, this);
  grid_->setObjectName("StringGrid1");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setStyleSheet("QTableWidget { gridline-color: red; }");
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid_->setColumnWidth(0, ColumnWidth);
  grid_->setColumnWidth(1, ColumnWidth);
  for (int r = 0; r < InputStatusRowCount; ++r) {
    const auto k = static_cast<std::size_t>(r);
    auto* label = new QTableWidgetItem(QString::fromStdString(status_.Labels[k]));
    label->setBackground(Aqua);
    grid_->setItem(r, 0, label);
    auto* value = new QTableWidgetItem(QString::fromStdString(status_.Values[k]));
    value->setFont(fixed);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(r, 1, value);
    grid_->setRowHidden(r, r >= status_.VisibleRows);
  }
  // The grid is as high as its layout asks; its rows share that height.
  const int rowHeight =
      std::max(QFontMetrics(fixed).height() + 4, status_.GridHeight / status_.VisibleRows);
  // Each visible row gets an equal share of the layout's height, but never less than the font
  // height plus 4. With a height of 200 and 10 rows the share is 20; a font 18 high raises it to
  // 22. VisibleRows must be at least 1, because it is the divisor.
  for (int r = 0; r < InputStatusRowCount; ++r) grid_->setRowHeight(r, rowHeight);
  // The height follows from the final row height, not from GridHeight, since the vertical scroll
  // bar is off and a taller row would otherwise push the last ones out of sight. In the example
  // above that is 220 plus the frame.
  grid_->setFixedHeight(status_.VisibleRows * rowHeight + 2 * grid_->frameWidth());
  // A longer label (German) widens its column instead of being cut off.
  grid_->resizeColumnToContents(0);
  // Fitting to the contents can also make the column narrower, so the standard width is restored
  // as the minimum.
  grid_->setColumnWidth(0, std::max(ColumnWidth, grid_->columnWidth(0)));
  grid_->setMinimumWidth(grid_->columnWidth(0) + ColumnWidth + 2 * grid_->frameWidth());
  // Qt reports the row first, while ShowClickedList takes the column first; the lambda swaps them.
  connect(grid_, &QTableWidget::cellClicked, this,
          [this](int row, int col) { ShowClickedList(col, row); });

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setReadOnly(true);
  memo_->setFont(fixed);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Wide enough for 26 characters of the fixed font.
  memo_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(26, 'M')));
  memo_->setVisible(status_.MemoShown);

  auto* close = new QPushButton(TextQ(364), this);
  close->setObjectName("BitBtn1");
  connect(close, &QPushButton::clicked, this, &InputStatusWindow::CloseWindow);

  auto* body = new QHBoxLayout;
  body->addWidget(grid_, 0, Qt::AlignTop);
  body->addWidget(memo_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(close);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addWidget(kind_);
  all->addLayout(body, 1);
  all->addLayout(buttons);

  // The full layout of a job without influence lines starts with the first list already in the
  // memo. This bypasses ShowClickedList, so chosen_ stays -1 and no cell is teal until the first
  // click.
  if (status_.Layout == InputStatusLayout::Full && job_.InfluenceLineCount == 0)
    ShowList(FirstListRow);
}

// A closed window can be destroyed after its successor has been stored in the pointer; the
// comparison keeps it from clearing the new one.
InputStatusWindow::~InputStatusWindow() {
  if (inputStatus == this) inputStatus = nullptr;
}

// Once placed in an MDI area the window sits inside a frame, and that frame is what has to close;
// without one the window closes itself.
void InputStatusWindow::CloseWindow() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
}

// An empty list leaves the memo's text and visibility as they were.
void InputStatusWindow::ShowList(int row) {
  const std::vector<std::string> lines = InputStatusCaseList(job_, row);
  if (lines.empty()) return;
  memo_->setPlainText(Lines(lines));
  memo_->show();
}

void InputStatusWindow::ShowClickedList(int col, int row) {
  // Only the value column of the full layout responds; labels and the other layouts ignore clicks.
  if (status_.Layout != InputStatusLayout::Full || col != 1) return;
  if (row < FirstListRow || row > LastListRow) return;
  if (status_.Values[static_cast<std::size_t>(row)].empty()) return;  // a 2D-only row of a 3D job
  ShowList(row);
  // The previous cell gets its default colours back before chosen_ is overwritten, since its row
  // is known only from there. Clicking the same row twice resets the cell and then paints it
  // again.
  if (chosen_ >= 0)
    if (QTableWidgetItem* old = grid_->item(chosen_, 1)) {
      old->setBackground(QBrush());
      old->setForeground(QBrush());
    }
  chosen_ = row;
  if (QTableWidgetItem* cell = grid_->item(row, 1)) {
    cell->setBackground(Teal);
    cell->setForeground(Qt::white);
  }
}

// ---- Text above the output ---------------------------------------------------------------

TextAboveOutputWindow::TextAboveOutputWindow(Job& job, ProgramState& state, UserInterface& ui,
                                             InputWindowHost& host, QWidget* parent)
    : InputWindow(job, state, ui, host, parent) {
  setObjectName("textAboveOutput");
  setWindowTitle(TextQ(2622));
  setToolTip(TextQ(2622));
  resize(560, 300);

  auto* label = new QLabel(TextQ(2623), this);
  label->setObjectName("Label1");
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptHeaderText(); }, [this] { CancelAndClose(); });
  BindHelp(buttons.help, HelpTopic::TextAboveOutput);
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");
  buttons.row->addWidget(optional);
  auto* all = new QVBoxLayout(this);
  all->addWidget(label);
  all->addWidget(memo_, 1);
  all->addLayout(buttons.row);

  // The menu item stays disabled while the editor is open; AcceptHeaderText and FormClose enable
  // it again.
  host_.Items().SetItemEnabled(HeaderMenuItem, false);
  if (!job_.HeaderText.empty()) memo_->setPlainText(Lines(SplitHeaderText(job_.HeaderText)));
  memo_->setFocus();
}

void TextAboveOutputWindow::AcceptHeaderText() {
  host_.Items().SetItemEnabled(HeaderMenuItem, true);
  host_.Items().SetItemChecked(HeaderMenuItem, true);
  std::vector<std::string> lines;
  // Splitting keeps empty parts, so blank lines between paragraphs survive: "a", a blank line and
  // "b" give three entries. An empty memo gives one empty line, not zero lines.
  for (const QString& line : memo_->toPlainText().split('\n')) lines.push_back(line.toStdString());
  job_.HeaderText = JoinHeaderText(lines);
  CloseConfirmed();
}

// The job has not been touched before OK, so there is nothing to restore.
void TextAboveOutputWindow::CancelAndClose() {
  CloseConfirmed();
}

void TextAboveOutputWindow::FormClose() {
  if (textAboveOutput == this) textAboveOutput = nullptr;
  host_.Items().SetItemEnabled(HeaderMenuItem, true);
}

// ---- Menu commands -------------------------------------------------------------------

void OpenInputStatus(const InputWindowContext& c) {
  // The old overview is closed while the pointer still refers to it, and the new one reads the job
  // afresh.
  if (inputStatus) inputStatus->CloseWindow();
  auto* window = new InputStatusWindow(c.job);
  inputStatus = window;
  c.host.PlaceChildWindow(window);
}

void TekstBovenUitvoerClick(const InputWindowContext& c) {
  // An open editor is only brought forward, which keeps text typed but not yet accepted.
  if (textAboveOutput) {
    textAboveOutput->activateWindow();
    return;
  }
  auto* window = new TextAboveOutputWindow(c.job, c.state, c.ui, c.host);
  textAboveOutput = window;
  c.host.PlaceChildWindow(window);
  c.state.JobSaved = false;
}

void InstallStatusAndHeaderWindows(WindowHost& main, Job& job, ProgramState& state,
                                   UserInterface& ui) {
  auto* host = &main.InputHost();
  // Both commands share one context, kept alive by their lambdas. It refers to the job, state,
  // user interface and host without owning them, so these must outlive the registered commands.
  auto context = std::make_shared<InputWindowContext>(
      InputWindowContext{job, state, ui, *host, ProgramSpreadsheetLink(), ProgramWallMesher()});
  main.RegisterItemCommand(StatusMenuItem, JobKinds::Both,
                           [context] { OpenInputStatus(*context); });
  main.RegisterItemCommand(HeaderMenuItem, JobKinds::Both,
                           [context] { TekstBovenUitvoerClick(*context); });
}

}  // namespace quorv
