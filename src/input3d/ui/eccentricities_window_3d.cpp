/*
 * Edits the eccentric beam connections of a 3D job in a grid, with a tool window that fills one
 * component for a range of beams. Edits, drops and undo steps go from the grid to the job through
 * Toekennen; the generator and the zero button write to the job first and then refresh the grid.
 * FormCreate must run after construction, since it takes the copy of offsets and flag that Cancel
 * puts back. The generator belongs to the window, and each holds a guarded pointer to the other.
 */
#include "input3d/ui/eccentricities_window_3d.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/connection_cells.h"
#include "grids/node_input_rules.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input3d/eccentricities_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

// Set by the command that opens the window; a QPointer, so it turns null when the window is
// destroyed.
QPointer<TQV2_3D_Exct> QV2_3D_Exct;

TQV2_3D_Exct::TQV2_3D_Exct(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                           QWidget* parent)
    : KeyedGridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::Eccentricities),
                        {EccentricityGridCols, 3, 1, 2}, parent) {
  setObjectName("QV2_3D_Exct");
  grid_.SetUndoHistory(UndoHistory(false));
  for (int k = 0; k < 6; ++k) grid_.SetColumnFilter(EccentricityColumn(k), RealNumberChars);
  grid_.SetTabStop(1, false);
  grid_.SetTabStop(5, false);
  BuildControls();
}

TQV2_3D_Exct::~TQV2_3D_Exct() {
  // The generator is a child of this window: it goes first, while the
  // button it gives back still exists.
  delete generator_.data();
  // Only when it still points here: a window that has been replaced may be destroyed after its
  // successor was stored in the pointer.
  if (QV2_3D_Exct == this) QV2_3D_Exct = nullptr;
  DeleteGridViews(this);
}

void TQV2_3D_Exct::BuildControls() {
  setWindowTitle(TextQ(930));
  setToolTip(TextQ(931));
  resize(1100, 520);
  view_ = new KeyedGridView(grid_, {1, 5}, false, this);
  SetUpGridView(view_, {.hint = 933,
                        .generalHint = 936,
                        .dropWidth = EccentricityWidth,
                        .dropDecimals = EccentricityDecimals});
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    // Only the node columns 1 and 5 are coloured, and the two top rows stay out of it.
    if (keys_.Contains(col) && row >= 2) return QColor(Qt::green);
    return std::nullopt;
  };
  RouteUndoKeys(view_);
  view_->afterDrop = [this](int) {
    ToekennenAndRepaint();
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  KeepKeyCellsOnEdit(grid_, keys_, [this] { ToekennenAndRepaint(); });
  // The column is remembered because RefreshGrid depends on it. Row 3 marks beam 1 in the view,
  // hence the 2 subtracted.
  grid_.onSelectCell = [this](int col, int row) {
    lastCol_ = col;
    MarkBeamInView(row - 2);
    return keys_.Select(grid_, col, row);
  };
  view_->setColumnWidth(0, 70);
  for (int c = 1; c < EccentricityGridCols; ++c) view_->setColumnWidth(c, 86);
  FitColumns(view_);

  auto* side = new QVBoxLayout;
  auto* global = new QLabel(TextQ(932), this);
  global->setObjectName("Label1");
  side->addWidget(global);
  auto* zero = new QPushButton(TextQ(935), this);
  zero->setObjectName("Button1");
  connect(zero, &QPushButton::clicked, this, [this] { ZeroAllEccentricities(); });
  side->addWidget(zero);
  generation_ = new QPushButton(TextQ(429), this);
  connect(generation_, &QPushButton::clicked, this, [this] { OpenEccentricityGeneration(); });
  side->addWidget(generation_);
  side->addLayout(UndoRedoRow(grid_, [this] { ToekennenAndRepaint(); }));
  side->addWidget(NonCompulsoryLabel(this));
  side->addStretch();
  LayOut(
      view_, side, 337, [this] { AcceptEccentricities(); }, [this] { CancelChanges(); });
  // The order matters: the frame's button gives up the name BitBtn3 before the generation button
  // takes it. The other way round two children would carry that name and the rename could hit the
  // wrong one.
  RenameButton(this, "BitBtn3", "BitBtn4");
  generation_->setObjectName("BitBtn3");
}

void TQV2_3D_Exct::FormCreate() {
  OpenCommon();
  // Sized before the copy is taken, so the copy has an entry for each entry of the job's array.
  SizeEccentricities(job_);
  // The offsets as they are: Cancel must give back what the job had, also
  // offsets kept while the flag was clear.
  offsetsAtOpen_ = job_.BeamEccentricities;
  flagAtOpen_ = job_.EccentricConnections3D;
  RefreshGrid();
  // Cleared after the fill, so undo starts from the grid as opened and cannot go back beyond it.
  grid_.Undo().Clear();
  UpdateUndoRedo();
}

void TQV2_3D_Exct::RefreshGrid() {
  // lastCol_ starts at 0, so the refresh at opening is a full one.
  FillEccentricityGrid(grid_, job_, lastCol_ == 1 || lastCol_ == 5);
}

void TQV2_3D_Exct::Toekennen() {
  // The offsets are already in the job when a true result brings the beep and error 4802; the
  // message takes nothing back.
  if (!AssignEccentricities(grid_, job_)) return;
  WarningBeep();
  Message(MessageKind::Error, 4802);
}

void TQV2_3D_Exct::ToekennenAndRepaint() {
  Toekennen();
  RepaintView();
}

void TQV2_3D_Exct::ZeroAllEccentricities() {
  ZeroEccentricities(job_);
  RefreshGrid();
  RepaintView();
}

void TQV2_3D_Exct::AcceptEccentricities() {
  // Cleared before closing, so that OK does not lead to the question about closing. The grid is
  // then assigned once more before the menu item gets its check mark.
  askOnClose_ = false;
  Toekennen();
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseConfirmed();
}

void TQV2_3D_Exct::CancelChanges() {
  // The array is sized again first, and only the entries both arrays have are copied. With 10
  // entries at opening and 12 now, the first 10 are put back and the last 2 stay as they are.
  CancelCommon([this] {
    SizeEccentricities(job_);
    std::copy(offsetsAtOpen_.begin(),
              offsetsAtOpen_.begin() + static_cast<std::ptrdiff_t>(
                                           std::min(offsetsAtOpen_.size(), job_.BeamEccentricities.size())),
              job_.BeamEccentricities.begin());
    job_.EccentricConnections3D = flagAtOpen_;
  });
}

void TQV2_3D_Exct::OpenEccentricityGeneration() {
  if (generator_) generator_->close();
  auto* gen = new TQV2_3Dgexct(job_, ui_, *this);
  generator_ = gen;
  // Stays disabled while the generator exists; the generator's destructor enables it again.
  generation_->setEnabled(false);
  gen->show();
  gen->FormActivate();
}

void TQV2_3D_Exct::Closing() {
  // The generator works on this window's grid and job, so it may not stay open after the window
  // closes.
  if (generator_) generator_->close();
  grid_.Undo().Clear();
  if (QV2_3D_Exct == this) QV2_3D_Exct = nullptr;
}

TQV2_3Dgexct::TQV2_3Dgexct(Job& job, UserInterface& ui, TQV2_3D_Exct& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job), ui_(ui), owner_(&owner) {
  setObjectName("QV2_3Dgexct");
  // Closing destroys the generator, which is what gives the owner its button back; the owner's
  // QPointer then turns null by itself.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1159));
  setToolTip(TextQ(1159));
  auto* all = new QVBoxLayout(this);
  // RadioGroup also sets kind_, so the connection below has to come after it. The ids 0 to 5
  // follow the order of the texts and are passed on as the component.
  auto* group = RadioGroup(this, "RadioGroup1", TextQ(969), {1155, 1156, 4141, 1157, 1158, 4142}, kind_);
  group->setToolTip(TextQ(969));
  connect(kind_, &QButtonGroup::idClicked, this, [this](int id) { ChooseComponent(id); });
  all->addWidget(group);
  count_ = new QLabel(this);
  count_->setObjectName("Label7");
  all->addWidget(count_);
  all->addWidget(new QLabel(TextQ(1632), this));
  range_ = FilteredEdit(this, "MaskEdit1", [](std::string& s) { FilterRangeChars(s); });
  all->addWidget(range_);
  all->addWidget(new QLabel(TextQ(1023), this));
  valueLabel_ = new QLabel(this);
  valueLabel_->setObjectName("Label3");
  all->addWidget(new QLabel(TextQ(1167), this));
  all->addWidget(valueLabel_);
  value_ = FilteredEdit(this, "MaskEdit2", [](std::string& s) { FilterRealChars(s); });
  all->addWidget(value_);
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateForRange(); }, 1211));
}

TQV2_3Dgexct::~TQV2_3Dgexct() {
  // The owner is tested because the guarded pointer is null once that window is gone.
  if (owner_ && owner_->GenerationButton()) owner_->GenerationButton()->setEnabled(true);
}

void TQV2_3Dgexct::changeEvent(QEvent* event) {
  // The event comes on losing activation too; only gaining it resets the boxes. A range or value
  // typed before switching to another window is therefore replaced on return.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QWidget::changeEvent(event);
}

void TQV2_3Dgexct::FormActivate() {
  kind_->button(lastItem_)->setChecked(true);
  // Called directly, because setChecked does not raise idClicked and the unit label would stay as
  // it was. With 12 beams the range below becomes 1-12.
  ChooseComponent(lastItem_);
  range_->setText("1-" + QString::number(job_.BeamCount));
  count_->setText(TextQ(433) + QString::fromStdString(FormatInt(job_.BeamCount, 3)));
  value_->setText(QString::fromStdString(GridReal(0.0, 8, 4)));
}

void TQV2_3Dgexct::ChooseComponent(int item) {
  // Other ids have no button, and button(item) would then be null in the label text below.
  if (item < 0 || item > 5) return;
  lastItem_ = item;
  valueLabel_->setText(kind_->button(item)->text() +
                       QString::fromStdString(BracketedLengthUnit(job_.UnitSystem)));
}

void TQV2_3Dgexct::GenerateForRange() {
  // The generator writes straight into the job. On false it stops here, without a refresh or
  // message 1154; on success the owner's grid is filled again from the job.
  if (!GenerateEccentricity(job_, range_->text().toStdString(), value_->text().toStdString(),
                            kind_->checkedId(), ui_))
    return;
  if (owner_) owner_->RefreshGrid();
  ui_.Show(MessageKind::Information, 1154, Text(1154));
}

}  // namespace quorv
