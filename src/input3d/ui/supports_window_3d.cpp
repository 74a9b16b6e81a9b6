/*
 * Edits the supports of the nodes in a 3D job, six directions per node, in a grid where the free
 * mark is shown in red. Typed cells are stored in the job at once, while the preset boxes and the
 * all-free button change the job themselves and then update the grid. Colours belong to the view's
 * cells and not to the grid's texts, so each path that changes texts must colour again. FormCreate
 * copies the supports before any editing, and CancelChanges writes that copy back.
 */
#include "input3d/ui/supports_window_3d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/input_grid_view.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<SupportsWindow3D> supports3D;

namespace {

// Compares without regard to case or outer spaces. An empty cell is never a free mark, not even if
// the mark's own text were empty.
bool IsFreeMark(const std::string& text) {
  const QString t = QString::fromStdString(text).trimmed().toUpper();
  return !t.isEmpty() && t == TextQ(2587).trimmed().toUpper();
}

}  // namespace

SupportsWindow3D::SupportsWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                   InputWindowHost& host, QWidget* parent)
    : GridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::Supports), parent),
      grid_(7, 3, 1, 2) {
  setObjectName("supports3D");
  for (int c = 1; c <= 6; ++c) grid_.SetColumnFilter(c, SupportCodeChars);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  BuildControls();
}

// The views are deleted first because they refer to grid_, a member that is gone before Qt deletes
// the child widgets.
SupportsWindow3D::~SupportsWindow3D() {
  if (supports3D == this) supports3D = nullptr;
  DeleteGridViews(this);
}

void SupportsWindow3D::BuildControls() {
  setWindowTitle(TextQ(1861));
  setToolTip(TextQ(1861));
  resize(860, 520);

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 1862, .generalHint = 3339});
  view_->onDropped = [this](int row) {
    // The drop moves texts but not their colours, so the row is coloured anew.
    for (int c = 1; c <= 6; ++c) ColourCell(c, row);
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] { RefreshGrid(); };
  grid_.onSetEditText = [this](int col, int row, const std::string& text) {
    StoreTypedSupport(col, row, text);
  };
  grid_.onSelectCell = [this](int, int row) {
    // Two heading rows come first, so row 2 is node 1.
    MarkNodeInView(row - 1);
    return true;
  };
  view_->setColumnWidth(0, 90);
  for (int c = 1; c <= 6; ++c) view_->setColumnWidth(c, 95);
  // Wide enough for all columns without scrolling: 90 + 570 + 20 = 680, plus the frame on both
  // sides.
  view_->setMinimumWidth(90 + 6 * 95 + 2 * view_->frameWidth() + 20);

  auto* side = new QVBoxLayout;
  static constexpr int labels[3] = {1864, 1865, 1866};
  auto* boxes = new QGridLayout;
  for (int k = 0; k < 3; ++k) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("ComboBox%1").arg(k + 1));
    auto* chooser =
        new NumberChoiceBox(box, [this, k](const QString& t) { PresetChosen(k, t); }, true);
    // Filled at focus, so the list follows the node count of that moment.
    chooser->onFocusIn = [this, box] { NumberChoiceBox::Fill(box, job_.NodeCount); };
    presets_[static_cast<std::size_t>(k)] = box;
    boxes->addWidget(new QLabel(TextQ(labels[k]), this), k, 0);
    boxes->addWidget(box, k, 1);
  }
  side->addLayout(boxes);
  auto* allFree = new QPushButton(TextQ(1868), this);
  allFree->setObjectName("Button1");
  connect(allFree, &QPushButton::clicked, this, [this] { FreeAllNodes(); });
  side->addWidget(allFree);
  auto* freeNote = new QLabel(TextQ(1863), this);
  freeNote->setObjectName("Label3");
  side->addWidget(freeNote);
  auto* compulsory = new QLabel(TextQ(516), this);
  compulsory->setObjectName("LabelEffect7");
  side->addWidget(compulsory);
  side->addStretch();

  LayOut(
      view_, side, 3150, [this] { AcceptSupports(); }, [this] { CancelChanges(); });
}

void SupportsWindow3D::FormCreate() {
  OpenCommon();
  countAtOpen_ = job_.NodeCount;
  // One row per node plus slot 0, but never more than the list holds: 5 nodes give at most 6 rows.
  // A negative count is treated as 0.
  const std::size_t rows = std::min(job_.NodeSupports.size(),
                                    static_cast<std::size_t>(std::max(countAtOpen_, 0)) + 1);
  supportsAtOpen_.assign(job_.NodeSupports.begin(),
                         job_.NodeSupports.begin() + static_cast<std::ptrdiff_t>(rows));
  RefreshGrid();
}

void SupportsWindow3D::RefreshGrid() {
  FillSupportGrid(grid_, job_);
  ColourAll();
}

void SupportsWindow3D::ColourCell(int col, int row) {
  QTableWidgetItem* cell = view_->item(row, col);
  if (cell == nullptr || !grid_.IsDataCell(col, row)) return;
  const QColor colour = IsFreeMark(grid_.Cell(col, row)) ? QColor(Qt::red) : QColor(Qt::black);
  // Set only on a difference, to spare needless updates. A cell without a brush of its own already
  // reports black.
  if (cell->foreground().color() != colour) cell->setForeground(colour);
}

void SupportsWindow3D::ColourAll() {
  for (int r = grid_.FixedRows(); r < grid_.RowCount(); ++r)
    for (int c = 1; c <= 6; ++c) ColourCell(c, r);
}

bool SupportsWindow3D::DrawnRed(int col, int row) const {
  const QTableWidgetItem* cell = view_->item(row, col);
  return cell != nullptr && cell->foreground().color() == QColor(Qt::red);
}

// Ignores the passed text, as the grid already holds it, and stores the whole grid. The view is
// repainted only when StoreSupports returns false.
void SupportsWindow3D::StoreTypedSupport(int col, int row, const std::string&) {
  ColourCell(col, row);
  if (!StoreSupports(grid_, job_)) RepaintView();
}

// Applies a preset to the node typed or chosen in box 0 (fixed), 1 (pinned) or 2 (free). Blank
// text returns before anything changes.
void SupportsWindow3D::PresetChosen(int box, const QString& typed) {
  std::string text = typed.toStdString();
  FilterIntegerChars(text);
  if (text.find_first_not_of(' ') == std::string::npos) return;
  // The other two boxes are emptied, so only the preset last used shows a node.
  for (int k = 0; k < 3; ++k)
    if (k != box) presets_[static_cast<std::size_t>(k)]->setEditText(QString());
  static constexpr SupportPreset kinds[3] = {SupportPreset::Fixed, SupportPreset::Pinned,
                                             SupportPreset::Free};
  if (!ApplySupportPreset(job_, CellDigits(text), kinds[box])) return;
  RefreshGrid();
  RepaintView();
}

// Frees the nodes in the job and writes the same into the grid directly, from row 2 on, as one
// fill between BeginFill and EndFill.
void SupportsWindow3D::FreeAllNodes() {
  FreeAllSupports(job_);
  grid_.BeginFill();
  for (int r = 2; r < grid_.RowCount(); ++r)
    for (int c = 1; c <= 6; ++c) grid_.SetCell(c, r, Text(1858));
  grid_.EndFill();
  ColourAll();
}

void SupportsWindow3D::AcceptSupports() {
  askOnClose_ = false;
  // False lets the window close at once; true leads to the question below, and only Yes then
  // closes it.
  if (!StoreSupports(grid_, job_)) {
    host_.Items().SetItemChecked("Opgelegdeverplaatsingen1", true);
    CloseView();
    CloseConfirmed();
    return;
  }
  if (Question(MessageKind::Warning, 4370, Text(4370), Buttons::YesNo) != Answer::Yes) return;
  CloseView();
  CloseConfirmed();
}

void SupportsWindow3D::CancelChanges() {
  CancelCommon([this] {
    job_.NodeCount = countAtOpen_;
    // The list may have become shorter than the copy; it must be long enough before the rows are
    // written back.
    if (job_.NodeSupports.size() < supportsAtOpen_.size()) job_.NodeSupports.resize(supportsAtOpen_.size());
    std::copy(supportsAtOpen_.begin(), supportsAtOpen_.end(), job_.NodeSupports.begin());
  });
}

void SupportsWindow3D::Closing() {
  if (supports3D == this) supports3D = nullptr;
}

}  // namespace quorv
