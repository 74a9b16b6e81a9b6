/*
 * Lets the user enter the supports of each node in a grid and applies them to the job while the
 * window is open. A grid edit or drop goes through Toekennen, which assigns the whole grid to the
 * job; the choice boxes and the all-free button change the job by their own calls. RefreshGrid
 * runs the other way, from job to grid. Because the job is changed at once, cancelling depends on
 * the snapshot taken in the constructor. The small angle dialog works on the node picked in the
 * geometry window and refreshes the supports window if one exists.
 */
#include "input2d/ui/supports_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "grids/node_input_rules.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input2d/code_letters.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// Both pointers turn null when their object is destroyed, so code that finds one set can use it.
// The angle dialog reaches the supports window through the first.
QPointer<SupportsWindow2D> supports2D;
QPointer<RollSupportAngleDialog> rollSupportAngleDialog;

namespace {

// Node n stands on grid row n + 1: with 3 nodes the grid has 5 rows, and node 1 is on row 2.
constexpr int HeaderRows = 2;
constexpr const char* MenuItem = "Opgelegdeverplaatsingen1";

}  // namespace

SupportsWindow2D::SupportsWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                   InputWindowHost& host, QWidget* parent)
    : SupportInputWindow(job, state, ui, host, MenuItem, 4, parent) {
  setObjectName("supports2D");
  setWindowTitle(TextQ(1861));
  setToolTip(TextQ(1861));
  for (int c = 1; c <= 3; ++c) grid_.SetColumnFilter(c, SupportCodeChars);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  // Must come before the visibility loop and RefreshGrid below: it creates the named widgets that
  // findChild looks up and the view that ColourCell uses.
  BuildControls();

  // The arrays get their size before the snapshot copies them and the grid reads them.
  SizeSupportArrays(job_);
  host_.Items().SetItemEnabled(MenuItem, false);
  // Taken before the first edit can reach the job, since CancelChanges has nothing else to go back
  // to.
  snapshot_ = TakeSupportSnapshot(job_);
  // Stored roll supports still show in an eigenfrequency job; only new ones
  // cannot be chosen there.
  for (const char* name : {"Label5", "Bevel5", "ComboBox4"})
    if (QWidget* w = findChild<QWidget*>(name)) w->setVisible(job_.StaticCalculation);
  RefreshGrid();
}

SupportsWindow2D::~SupportsWindow2D() {
  // The test leaves the pointer alone when it already refers to another window.
  if (supports2D == this) supports2D = nullptr;
  // The view works on grid_, and members are destroyed before QWidget deletes its children, so the
  // view has to go first.
  DeleteGridViews(this);
}

void SupportsWindow2D::BuildControls() {
  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 1862, .generalHint = 1869});
  SetColumnWidths(view_, {95, 92, 98, 94});
  grid_.onSetEditText = [this](int col, int row, const std::string&) {
    // Column 0 holds the node numbers and the first two rows the headings; neither is input.
    if (col < 1 || row < HeaderRows) return;
    Toekennen();
    ColourCell(col, row);
    host_.RepaintGeometryWindow();
  };
  grid_.onSelectCell = [this](int, int row) {
    // The row is turned back into its node number: row 2 marks node 1.
    if (row >= HeaderRows && host_.GeometryWindowOpen()) host_.MarkNodeInGeometryWindow(row - 1);
    return true;
  };
  view_->onDropped = [this](int row) {
    Toekennen();
    // A drop can change the whole row, so its three value cells are all coloured again.
    for (int c = 1; c <= 3; ++c) ColourCell(c, row);
    host_.RepaintGeometryWindow();
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] {
    // ComboBoxClick moves the focus to the grid and then refreshes it itself; the flag prevents a
    // second refresh in between.
    if (!choosing_) RefreshGrid();
  };

  auto* legend = new QLabel(TextQ(1863), this);
  legend->setObjectName("Label3");
  const int labelTexts[] = {1864, 1865, 1866, 1867};
  const char* labelNames[] = {"Label1", "Label2", "Label4", "Label5"};
  auto* choices = new QGridLayout;
  for (int k = 0; k < 4; ++k) {
    auto* label = new QLabel(TextQ(labelTexts[k]), this);
    label->setObjectName(labelNames[k]);
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("ComboBox%1").arg(k + 1));
    box->setEditable(true);
    // Without this, Qt would add a typed text to the list when Return is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaximumWidth(80);
    boxes_[static_cast<std::size_t>(k)] = box;
    // A copy for the lambdas to capture, because k changes with the loop. Boxes are numbered from
    // 1, the array from 0.
    const int number = k + 1;
    // A number picked, or typed and confirmed with Return or by leaving the box.
    auto* chooser = new NumberChoiceBox(
        box,
        [this, number](const QString&) {
          if (!choosing_) ComboBoxClick(number);
        },
        true);
    chooser->onFocusIn = [this, number] { ComboBoxEnter(number); };
    choices->addWidget(label, k, 0);
    choices->addWidget(box, k, 1);
  }
  auto* bevel5 = new QWidget(this);
  bevel5->setObjectName("Bevel5");
  choices->addWidget(bevel5, 3, 2);

  auto* allFree = new QPushButton(TextQ(1868), this);
  allFree->setObjectName("Button1");
  connect(allFree, &QPushButton::clicked, this, [this] { FreeAllNodes(); });
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* picture = ExplanationPicture(this, dutch ? "Image1" : "Image2", "supports", 1225,
                                     QSize(170, 130));
  auto* choiceBoxes = new QWidget(this);
  choiceBoxes->setLayout(choices);
  ButtonActions buttons;
  buttons.ok = [this] { AcceptSupports(); };
  buttons.cancel = [this] { CancelChanges(); };
  buttons.statusText = 516;
  buttons.helpContext = 325;
  LayOut(view_, {picture, legend, choiceBoxes, allFree}, buttons, QSize(720, 460));
}

// Fills the grid from the job without writing to the job. Cells the user changed but that were not
// assigned are overwritten, so Toekennen has to run first where the grid is the newer of the two.
void SupportsWindow2D::RefreshGrid() {
  const std::string unit = "  " + BracketedLengthUnit(job_.UnitSystem);
  grid_.BeginFill();
  grid_.SetRowCount(job_.NodeCount + HeaderRows);
  grid_.SetCell(0, 0, "");
  grid_.SetCell(1, 0, "Delta X");
  grid_.SetCell(2, 0, "Delta Y");
  grid_.SetCell(3, 0, "Delta phi");
  grid_.SetCell(0, 1, Text(1303));
  grid_.SetCell(1, 1, unit);
  grid_.SetCell(2, 1, unit);
  grid_.SetCell(3, 1, Text(1857));
  for (int n = 1; n <= job_.NodeCount; ++n) {
    grid_.SetCell(0, n + 1, GridNumber(n, 8));
    const auto texts = SupportRowTexts(job_, n);
    for (int c = 0; c < 3; ++c) grid_.SetCell(c + 1, n + 1, texts[static_cast<std::size_t>(c)]);
  }
  grid_.EndFill();
  for (int r = HeaderRows; r < grid_.RowCount(); ++r)
    for (int c = 1; c <= 3; ++c) ColourCell(c, r);
  host_.RepaintGeometryWindow();
}

// A value cell holding the free letter is drawn red.
void SupportsWindow2D::ColourCell(int col, int row) {
  // The table returns null for a cell that has no item yet. An item without a colour of its own
  // reports black, so ordinary cells need no change.
  if (QTableWidgetItem* item = view_->item(row, col)) {
    const QColor colour = freeLetter_.Matches(grid_.Cell(col, row)) ? QColor(Qt::red) : QColor(Qt::black);
    if (item->foreground().color() != colour) item->setForeground(colour);
  }
}

void SupportsWindow2D::Toekennen() {
  AssignSupports(job_, grid_);
}

void SupportsWindow2D::ComboBoxEnter(int box) {
  // Filled on each entry, because ComboBoxClick empties the lists of the other boxes.
  NumberChoiceBox::Fill(ComboBox(box), job_.NodeCount);
}

// Applies the text of one box to the job and shows the result in the grid. The choosing_ flag
// stays on until the refresh is done, so signals and focus changes raised on the way do not start
// a second choice.
void SupportsWindow2D::ComboBoxClick(int box) {
  if (choosing_) return;
  choosing_ = true;
  for (int k = 1; k <= 4; ++k) {
    if (k == box) continue;
    // Clearing an editable box also clears its text, so the text is kept and put back. Signals are
    // blocked meanwhile so that this does not count as a choice, and the earlier blocking state is
    // restored.
    const bool blocked = ComboBox(k)->blockSignals(true);
    const QString text = ComboBox(k)->currentText();
    ComboBox(k)->clear();
    ComboBox(k)->setEditText(text);
    ComboBox(k)->blockSignals(blocked);
  }
  QComboBox* chosen = ComboBox(box);
  chosen->lineEdit()->selectAll();
  const std::string text = chosen->currentText().toStdString();
  // An empty box changes no support; the grid still takes the focus and is refreshed.
  if (!text.empty()) {
    // The order must match the boxes: box 3 takes kinds[2], which is Free.
    static constexpr SupportChoice kinds[] = {SupportChoice::Fixed, SupportChoice::Pinned,
                                              SupportChoice::Free, SupportChoice::Roll};
    ApplySupportChoice(job_, kinds[box - 1], text);
  }
  view_->setFocus();
  RefreshGrid();
  choosing_ = false;
}

// Writes the free letter into the three value cells of each node and then frees the nodes in the
// job with a call of its own, not through Toekennen.
void SupportsWindow2D::FreeAllNodes() {
  grid_.BeginFill();
  for (int n = 1; n <= job_.NodeCount && n + 1 < grid_.RowCount(); ++n)
    for (int c = 1; c <= 3; ++c) grid_.SetCell(c, n + 1, Text(1858));
  grid_.EndFill();
  for (int r = HeaderRows; r < grid_.RowCount(); ++r)
    for (int c = 1; c <= 3; ++c) ColourCell(c, r);
  MakeAllNodesFree(job_);
}

void SupportsWindow2D::AcceptSupports() {
  askOnClose_ = false;
  // Assigns the grid once more, so that the job matches what the window shows at OK.
  Toekennen();
  host_.Items().SetItemChecked(MenuItem, true);
  CloseConfirmed();
}

void SupportsWindow2D::CancelChanges() {
  // The edits are already in the job, so dropping the grid would not undo them; the snapshot has
  // to be written back.
  CancelAfterQuestion([this] { RestoreSupportSnapshot(job_, snapshot_); });
}

void SupportsWindow2D::FormClose() {
  if (supports2D == this) supports2D = nullptr;
  snapshot_ = {};
  CloseMenuItemAndGeometry();
}

// ---- RollSupportAngleDialog
// ----------------------------------------------------------------------------

RollSupportAngleDialog::RollSupportAngleDialog(Job& job, InputWindowHost& host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job), host_(host) {
  setObjectName("rollSupportAngleDialog");
  // Closing destroys the dialog, so a pointer to it must not be used after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1259));
  setToolTip(TextQ(1259));
  SizeSupportArrays(job_);
  // The picked node counts from 0 and the label from 1: picked 4 shows as 5.
  const int picked = host_.PickedNode();
  auto* label2 = new QLabel(TextQ(1260), this);
  label2->setObjectName("Label2");
  label3_ = new QLabel(QString::number(picked + 1), this);
  label3_->setObjectName("Label3");
  auto* label1 = new QLabel(TextQ(1261), this);
  label1->setObjectName("Label1");
  edit1_ = new QLineEdit(QString::fromStdString(RollAngleDialogText(job_, picked)), this);
  edit1_->setObjectName("Edit1");
  checkBox1_ = new QCheckBox(TextQ(1262), this);
  checkBox1_->setObjectName("CheckBox1");
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { ApplyRollAngle(); });
  auto* cancel = new QPushButton(TextQ(383), this);
  cancel->setObjectName("BitBtn2");
  connect(cancel, &QPushButton::clicked, this, [this] { CancelAndClose(); });

  auto* form = new QGridLayout(this);
  form->addWidget(label2, 0, 0);
  form->addWidget(label3_, 0, 1);
  form->addWidget(label1, 1, 0);
  form->addWidget(edit1_, 1, 1);
  form->addWidget(checkBox1_, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  form->addLayout(buttons, 3, 0, 1, 2);
}

RollSupportAngleDialog::~RollSupportAngleDialog() {
  if (rollSupportAngleDialog == this) rollSupportAngleDialog = nullptr;
}

void RollSupportAngleDialog::ApplyRollAngle() {
  // With no geometry window open there is no change and the dialog just closes. The picked node is
  // asked again here, not remembered from the opening.
  if (host_.GeometryWindowOpen()) {
    const bool changed = ApplyRollAngleDialog(job_, host_.PickedNode(), checkBox1_->isChecked(),
                                              edit1_->text().toStdString(),
                                              [this](std::int32_t node) { host_.PushSupportUndo2D(node); });
    // Only a real change rebuilds the grid, and only if the supports window exists.
    if (changed && supports2D) supports2D->RefreshGrid();
  }
  close();
}

void RollSupportAngleDialog::CancelAndClose() {
  // The job is left as it is, so a roll support that was set before the dialog opened stays.
  close();
}

RollSupportAngleDialog* OpenRollAngleDialog(Job& job, InputWindowHost& host) {
  // The destructor clears the global pointer before the new dialog is stored in it.
  if (rollSupportAngleDialog) delete rollSupportAngleDialog.data();
  auto* dialog = new RollSupportAngleDialog(job, host);
  rollSupportAngleDialog = dialog;
  dialog->show();
  return dialog;
}

}  // namespace quorv
