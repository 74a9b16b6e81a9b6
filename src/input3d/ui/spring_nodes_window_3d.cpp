/*
 * Edits the spring-supported nodes of a 3D job in a grid, with a second window that fills a range
 * of nodes at once. Typing, row selection and the Equal buttons write the grid to the job straight
 * away, so the job is live while the window is open and cancelling has to restore a copy.
 * FormCreate must therefore run before use: it sizes the job's spring lists, takes that copy and
 * fills the grid. Count changes, sheet pastes and the generator work the other way round: they
 * alter the job and then have the count box and grid show it. The two windows watch each other
 * through guarded pointers, as either may go first.
 */
#include "input3d/ui/spring_nodes_window_3d.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/connection_cells.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_window.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input3d/sheet_exchange_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<SpringNodesWindow3D> springNodes3D;

SpringNodesWindow3D::SpringNodesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                         InputWindowHost& host, SpreadsheetLink& link,
                                         QWidget* parent)
    : KeyedGridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::SpringNodes),
                        {SpringGridCols, 3, 1, 2}, parent),
      link_(link) {
  setObjectName("springNodes3D");
  // Column 0 gets no filter; the node and stiffness columns accept only these characters while
  // typing.
  for (int c = 1; c < SpringGridCols; ++c) grid_.SetColumnFilter(c, SupportCodeChars);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  BuildControls();
}

// The views refer to grid_, so they are deleted here, while it still exists, instead of later with
// the other child widgets.
SpringNodesWindow3D::~SpringNodesWindow3D() {
  if (springNodes3D == this) springNodes3D = nullptr;
  DeleteGridViews(this);
}

void SpringNodesWindow3D::BuildControls() {
  setWindowTitle(TextQ(76));
  setToolTip(TextQ(2917));
  resize(1000, 560);
  view_ = new KeyedGridView(grid_, {1}, false, this);
  SetUpGridView(view_, {.hint = 513, .generalHint = 3895});
  RouteUndoKeys(view_);
  // A drop only sounds; the moved rows reach the job at the next edit, row selection or OK.
  view_->afterDrop = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this](int, int, const std::string&) {
    StoreSpringGrid(grid_, job_);
    UpdateUndoRedo();
    RepaintView();
  };
  // Stores before moving on, then marks the row's node in the 3D view. A blank or out-of-range
  // number, such as 9 in a job of 8 nodes, marks nothing. Returning true allows the selection.
  grid_.onSelectCell = [this](int, int row) {
    StoreSpringGrid(grid_, job_);
    if (ViewOpen()) {
      const std::int32_t node = CellWholeNumber(grid_.Cell(1, row));
      if (node >= 1 && node <= job_.NodeCount) MarkNodeInView(node);
    }
    return true;
  };
  view_->setColumnWidth(0, 60);
  view_->setColumnWidth(1, 70);
  for (int c = 2; c < SpringGridCols; ++c) view_->setColumnWidth(c, 110);
  FitColumns(view_);

  auto* equals = new QHBoxLayout;
  static constexpr const char* names[6] = {"Button22", "Button1", "Button2",
                                           "Button3",  "Button4", "Button5"};
  // Button k serves grid column k + 2, so the six buttons cover columns 2 to 7; column 1, the node
  // number, has none. Only the affected column is written to the job.
  for (int k = 0; k < 6; ++k) {
    QPushButton* b = MakeEqualButton(grid_, k + 2, true, [this](int col) {
      StoreSpringColumn(grid_, job_, col);
      RepaintView();
    });
    b->setObjectName(names[k]);
    equal_[static_cast<std::size_t>(k)] = b;
    equals->addWidget(b);
  }

  auto* side = new QVBoxLayout;
  auto* stiffness = new QLabel(TextQ(2918), this);
  stiffness->setObjectName("Label5");
  side->addWidget(stiffness);
  auto* total = new QLabel(TextQ(2922) + " " + TextQ(2923) + ": " +
                               QString::fromStdString(FormatInt(job_.NodeCount, 3)),
                           this);
  total->setObjectName("Label2");
  side->addWidget(total);
  auto* countLabel = new QLabel(TextQ(2924), this);
  countLabel->setObjectName("Label3");
  side->addWidget(countLabel);
  countBox_ = new CountBox(this);
  countBox_->Edit()->setToolTip(TextQ(3890));
  countBox_->onExit = [this](bool) { ApplySpringNodeCount(); };
  countBox_->onUp = [this] { AddSpringNode(); };
  countBox_->onDown = [this] { RemoveLastSpringNode(); };
  side->addWidget(countBox_);
  QLayout* undo = UndoRedoRow(grid_, {});
  // Sets paste_, which the next call takes, so the two must stay in this order.
  QLayout* sheet = SheetButtons([this] { NaarExcelClick(); }, [this] { VanExcelClick(); }, paste_);
  generation_ =
      AddListWindowTail(this, side, undo, sheet, paste_, [this] { OpenSpringNodeGeneration(); });

  LayOut(
      GridOverButtons(this, view_, equals), side, HelpContextNumber(HelpTopic::SpringNodes3D),
      [this] { AcceptSpringNodes(); }, [this] { CancelChanges(); });
}

// Prepares the window for a job. The copies are taken after SizeSpringNodes, so they have the same
// layout that CancelChanges restores into.
void SpringNodesWindow3D::FormCreate() {
  OpenCommon();
  SizeSpringNodes(job_);
  countAtOpen_ = job_.SpringNodeCount;
  nodesAtOpen_ = job_.SpringNodes.Nodes;
  constantsAtOpen_ = job_.SpringNodes.Constants;
  generation_->setEnabled(job_.NodeCount > 0);
  countBox_->ShowCount(job_.SpringNodeCount, 3);
  RefreshGrid();
  // Filling the grid must not be something the user can undo, so the history starts empty here.
  grid_.Undo().Clear();
  UpdateUndoRedo();
}

void SpringNodesWindow3D::RefreshGrid() {
  FillSpringGrid(grid_, job_);
  UpdateEqualButtons();
}

// Making rows equal needs at least two of them.
void SpringNodesWindow3D::UpdateEqualButtons() {
  for (QPushButton* b : equal_) b->setEnabled(job_.SpringNodeCount >= 2);
}

// Takes the count from the box's text. The function returns the count that holds afterwards, and
// the box is rewritten with it in case it differs from what was typed.
void SpringNodesWindow3D::ApplySpringNodeCount() {
  const std::int32_t count =
      ApplySpringCountBox(countBox_->Edit()->text().toStdString(), grid_, job_, ui_);
  countBox_->ShowCount(count, 3);
  UpdateEqualButtons();
}

// Writes the new count into the box and applies it as if it had been typed, so both ways follow
// the same rules.
void SpringNodesWindow3D::AddSpringNode() {
  countBox_->ShowCount(job_.SpringNodeCount + 1, 3);
  ApplySpringNodeCount();
  RefreshGrid();
}

void SpringNodesWindow3D::RemoveLastSpringNode() {
  // At 0 rows the count would become -1; the lower bound keeps it at 0.
  countBox_->ShowCount(std::max(job_.SpringNodeCount - 1, 0), 3);
  ApplySpringNodeCount();
  RefreshGrid();
}

// A failed check keeps the window open for correction. A spring on a node with a prescribed
// displacement only warns, and closing goes on.
void SpringNodesWindow3D::AcceptSpringNodes() {
  if (!CheckAndStoreSprings(grid_, job_, ui_)) return;
  if (SpringOnPrescribedNode(job_)) Message(MessageKind::Warning, 2943);
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseView();
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

// Puts back the state that FormCreate copied. The count goes first, because SizeSpringNodes sizes
// the lists from the job before the rows are written.
void SpringNodesWindow3D::CancelChanges() {
  CancelCommon([this] {
    job_.SpringNodeCount = countAtOpen_;
    SizeSpringNodes(job_);
    for (std::size_t r = 0; r < job_.SpringNodes.Nodes.size(); ++r) {
      // Rows beyond the copy are emptied: with 4 rows copied and 6 present, rows 4 and 5 get node
      // 0.
      job_.SpringNodes.Nodes[r] = r < nodesAtOpen_.size() ? nodesAtOpen_[r] : 0;
      if (r < constantsAtOpen_.size())
        std::copy(constantsAtOpen_[r].begin() + 1, constantsAtOpen_[r].end(),
                  job_.SpringNodes.Constants[r].begin() + 1);
    }
  });
}

void SpringNodesWindow3D::OpenSpringNodeGeneration() {
  if (generator_) generator_->close();
  auto* gen = new SpringNodeGenerationWindow3D(job_, ui_, *this);
  generator_ = gen;
  // The generator's destructor enables this button again.
  generation_->setEnabled(false);
  host_.PlaceChildWindow(gen);
}

void SpringNodesWindow3D::NaarExcelClick() {
  // Pasting becomes possible only after a copy to the sheet has succeeded.
  if (CopySpringNodesToSheet(link_, ui_, job_)) paste_->setEnabled(true);
}

// The paste goes into the job first; the count box and grid are then refreshed from it. A failed
// paste leaves both untouched.
void SpringNodesWindow3D::VanExcelClick() {
  if (!PasteSpringNodesFromSheet(link_, ui_, job_)) return;
  countBox_->ShowCount(job_.SpringNodeCount, 3);
  RefreshGrid();
  ui_.Show(MessageKind::Information, 4391, Text(4391));
}

void SpringNodesWindow3D::Closing() {
  link_.CloseSpreadsheet(ui_);
  // The pointer is cleared before the generator is closed, so Generator() no longer returns a
  // window on its way out.
  if (generator_) {
    SpringNodeGenerationWindow3D* gen = generator_;
    generator_ = nullptr;
    CloseWindowOrFrame(gen);
  }
  grid_.Undo().Clear();
  if (springNodes3D == this) springNodes3D = nullptr;
}

SpringNodeGenerationWindow3D::SpringNodeGenerationWindow3D(Job& job, UserInterface& ui,
                                                           SpringNodesWindow3D& owner)
    : job_(job), ui_(ui), owner_(&owner) {
  setObjectName("springNodeGeneration3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(968));
  setToolTip(TextQ(968));
  auto* all = new QVBoxLayout(this);
  auto* group = RadioGroup(this, "RadioGroup1", TextQ(969), {970, 971, 3886, 3887, 3888, 3889}, kind_);
  group->setToolTip(TextQ(969));
  kind_->button(0)->setChecked(true);
  // idClicked reports user clicks only, not the setChecked above, which is why the unit label
  // further down is built for component 0 by hand.
  connect(kind_, &QButtonGroup::idClicked, this, [this](int id) { ChooseComponent(id); });
  all->addWidget(group);
  auto* count = new QLabel(TextQ(973) + " " + QString::number(job_.NodeCount), this);
  count->setObjectName("Label7");
  all->addWidget(count);
  all->addWidget(new QLabel(TextQ(4140), this));
  range_ = FilteredEdit(this, "MaskEdit1", [](std::string& s) { FilterRangeChars(s); });
  // Starts with the whole job: 12 nodes give "1-12".
  range_->setText("1-" + QString::number(job_.NodeCount));
  all->addWidget(range_);
  all->addWidget(new QLabel(TextQ(4127), this));
  unit_ = new QLabel(TextQ(970) + QString::fromStdString(SpringForceUnit(job_.UnitSystem)), this);
  unit_->setObjectName("Label3");
  all->addWidget(unit_);
  value_ = FilteredEdit(this, "MaskEdit3", [](std::string& s) {
    std::string kept;
    for (char c : s)
      if (InCharSet(SupportCodeChars, c)) kept += c;
    s = kept;
  });
  all->addWidget(value_);
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateForRange(); }, HelpContextNumber(HelpTopic::SpringNodeGeneration3D)));
}

// Hands the focus and the generate button back to the list window, unless that window has already
// been destroyed.
SpringNodeGenerationWindow3D::~SpringNodeGenerationWindow3D() {
  if (!owner_) return;
  owner_->GenerationButton()->setEnabled(true);
  owner_->StringGrid1()->setFocus();
}

// Shows the unit of the chosen component: 0 to 2 are force stiffnesses, 3 to 5 moment stiffnesses.
// Component 1 gets no space before its unit.
void SpringNodeGenerationWindow3D::ChooseComponent(int kind) {
  if (kind < 0 || kind > 5) return;
  const std::string unit =
      kind < 3 ? SpringForceUnit(job_.UnitSystem) : SpringMomentUnit(job_.UnitSystem);
  unit_->setText(kind_->button(kind)->text() + (kind == 1 ? "" : " ") + QString::fromStdString(unit));
}

// The generator writes into the job, so the owner's count box and grid are refreshed from there
// afterwards. When it returns false, nothing on screen changes and no completion message appears.
void SpringNodeGenerationWindow3D::GenerateForRange() {
  if (!owner_) return;
  if (!generator_.Generate(job_, range_->text().toStdString(), value_->text().toStdString(),
                           kind_->checkedId(), ui_))
    return;
  owner_->MaskEdit1()->ShowCount(job_.SpringNodeCount, 0);
  owner_->RefreshGrid();
  if (View3D().IsOpen()) View3D().Repaint();
  ui_.Show(MessageKind::Information, 983, Text(983));
}

}  // namespace quorv
