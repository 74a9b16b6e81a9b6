#include "input3d/ui/hinge_codes_window_3d.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input3d/hinge_codes_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<HingeCodesWindow3D> hingeCodes3D;

HingeCodesWindow3D::HingeCodesWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                       InputWindowHost& host, QWidget* parent)
    : KeyedGridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::HingeCodes),
                        {HingeCodeGridCols, 2, 1, 1}, parent) {
  setObjectName("hingeCodes3D");
  grid_.SetUndoHistory(UndoHistory(false));
  grid_.SetColumnFilter(2, HingeCodeChars3D);
  grid_.SetColumnFilter(4, HingeCodeChars3D);
  grid_.SetTabStop(1, false);
  grid_.SetTabStop(3, false);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  BuildControls();
}

HingeCodesWindow3D::~HingeCodesWindow3D() {
  if (hingeCodes3D == this) hingeCodes3D = nullptr;
  DeleteGridViews(this);
}

void HingeCodesWindow3D::BuildControls() {
  setWindowTitle(TextQ(3587));
  setToolTip(TextQ(3588));
  resize(820, 520);

  view_ = new KeyedGridView(grid_, {1, 3}, true, this);
  SetUpGridView(view_, {.hint = 3589, .generalHint = 2582});
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    if (keys_.Contains(col) && row >= 1) return QColor(Qt::green).lighter(100);
    return std::nullopt;
  };
  view_->onEnter = [this] { RefreshGrid(); };
  view_->onLeave = [this] {
    // Stored whether or not the 3D window is open: a generator run refills
    // the grid from the model and would drop what was typed.
    StoreHingeCodes();
    RepaintView();
  };
  view_->afterDrop = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  KeepKeyCellsOnEdit(grid_, keys_, [] { RepaintView(); });
  grid_.onSelectCell = [this](int col, int row) {
    StoreHingeCodes();
    if (ViewOpen()) {
      RepaintView();
      MarkBeamInView(row - 1);
    }
    return keys_.Select(grid_, col, row);
  };
  view_->setColumnWidth(0, 70);
  for (int c = 1; c <= 4; ++c) view_->setColumnWidth(c, 100);
  FitColumns(view_);

  auto* side = new QVBoxLayout;
  auto* codes = new QLabel(this);
  codes->setObjectName("Label1");
  QString legend = TextQ(3590);
  for (int n = 3591; n <= 3598; ++n) legend += "\n" + TextQ(n);
  legend += "\n" + TextQ(2590);
  codes->setText(legend);
  side->addWidget(codes);
  auto* allFixed = new QPushButton(TextQ(3600), this);
  allFixed->setObjectName("Button1");
  connect(allFixed, &QPushButton::clicked, this, [this] { FixAllConnections(); });
  side->addWidget(allFixed);
  generation_ = new QPushButton(TextQ(429), this);
  generation_->setEnabled(false);
  connect(generation_, &QPushButton::clicked, this, [this] { OpenConnectionGeneration(); });
  side->addWidget(generation_);
  side->addLayout(UndoRedoRow(grid_, [this] { StoreHingeCodes(); }));
  side->addWidget(NonCompulsoryLabel(this));
  side->addStretch();

  LayOut(
      view_, side, 3130, [this] { AcceptConnections(); }, [this] { CancelChanges(); });
  RenameButton(this, "BitBtn3", "BitBtn4");
  generation_->setObjectName("BitBtn3");
}

void HingeCodesWindow3D::FormCreate() {
  OpenCommon();
  SizeHingeCodes(job_);
  generation_->setEnabled(job_.BeamCount > 0);
  codesAtOpen_ = job_.BeamHingeCodes3D;
  SetHingeGridHeaders(grid_);
  FormActivate();
  RefreshGrid();
  grid_.Undo().Clear();
  UpdateUndoRedo();
  OnMdiActivation(this, [this](bool active) {
    if (active) FormActivate();
  });
}

void HingeCodesWindow3D::RefreshGrid() {
  FillHingeCodeCells(grid_, job_);
}

void HingeCodesWindow3D::FormActivate() {
  FillHingeNodeColumns(grid_, job_);
}

void HingeCodesWindow3D::StoreHingeCodes() {
  quorv::StoreHingeCodes(grid_, job_);
}

void HingeCodesWindow3D::FixAllConnections() {
  AllConnectionsFixed(grid_, job_);
}

void HingeCodesWindow3D::AcceptConnections() {
  askOnClose_ = false;
  StoreHingeCodes();
  CloseView();
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseConfirmed();
}

void HingeCodesWindow3D::CancelChanges() {
  CancelCommon([this] {
    SizeHingeCodes(job_);
    std::copy(codesAtOpen_.begin(),
              codesAtOpen_.begin() +
                  static_cast<std::ptrdiff_t>(std::min(codesAtOpen_.size(), job_.BeamHingeCodes3D.size())),
              job_.BeamHingeCodes3D.begin());
  });
}

void HingeCodesWindow3D::OpenConnectionGeneration() {
  if (generator_) generator_->close();
  auto* gen = new HingeCodeGenerationWindow3D(job_, ui_, *this);
  generator_ = gen;
  host_.PlaceChildWindow(gen);
  generation_->setEnabled(false);
}

void HingeCodesWindow3D::Closing() {
  if (generator_) {
    HingeCodeGenerationWindow3D* gen = generator_;
    generator_ = nullptr;
    CloseWindowOrFrame(gen);
  }
  grid_.Undo().Clear();
  if (hingeCodes3D == this) hingeCodes3D = nullptr;
}

void HingeCodesWindow3D::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
}

HingeCodeGenerationWindow3D::HingeCodeGenerationWindow3D(Job& job, UserInterface& ui,
                                                         HingeCodesWindow3D& owner)
    : job_(job), ui_(ui), owner_(&owner) {
  setObjectName("hingeCodeGeneration3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3169));
  auto* all = new QVBoxLayout(this);
  auto* count = new QLabel(TextQ(433) + QString::fromStdString(FormatInt(job_.BeamCount, 3)), this);
  count->setObjectName("Label7");
  all->addWidget(count);
  all->addWidget(new QLabel(TextQ(1632), this));
  range_ = FilteredEdit(this, "MaskEdit1", [](std::string& s) { FilterRangeChars(s); });
  range_->setText("1-" + QString::number(job_.BeamCount));
  all->addWidget(range_);
  all->addWidget(new QLabel(TextQ(1023), this));
  auto* groups = new QHBoxLayout;
  groups->addWidget(RadioGroup(this, "RadioGroup1", TextQ(969),
                               {3170, 3171, 3172, 3173, 3174, 3175, 3176, 3177}, kind_));
  groups->addWidget(RadioGroup(this, "RadioGroup2", TextQ(3178), {864, 865}, node_));
  kind_->button(7)->setChecked(true);
  node_->button(0)->setChecked(true);
  all->addLayout(groups);
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateForRange(); }, 3200));
}

HingeCodeGenerationWindow3D::~HingeCodeGenerationWindow3D() {
  if (owner_ && owner_->GenerationButton()) owner_->GenerationButton()->setEnabled(true);
}

void HingeCodeGenerationWindow3D::GenerateForRange() {
  if (!GenerateHingeCodes(job_, range_->text().toStdString(), kind_->checkedId(),
                          node_->checkedId() == 1, ui_))
    return;
  if (owner_) owner_->RefreshGrid();
  ui_.Show(MessageKind::Information, 3179, Text(3179));
  if (View3D().IsOpen()) View3D().Repaint();
}

}  // namespace quorv
