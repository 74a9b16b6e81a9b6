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

QPointer<TForm98> Form98;

TForm98::TForm98(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                 QWidget* parent)
    : KeyedGridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::HingeCodes),
                        {HingeCodeGridCols, 2, 1, 1}, parent) {
  setObjectName("Form98");
  grid_.SetUndoHistory(UndoHistory(false));
  grid_.SetColumnFilter(2, HingeCodeChars3D);
  grid_.SetColumnFilter(4, HingeCodeChars3D);
  grid_.SetTabStop(1, false);
  grid_.SetTabStop(3, false);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  BuildControls();
}

TForm98::~TForm98() {
  if (Form98 == this) Form98 = nullptr;
  DeleteGridViews(this);
}

void TForm98::BuildControls() {
  setWindowTitle(TextQ(3587));
  setToolTip(TextQ(3588));
  resize(820, 520);

  view_ = new KeyedGridView(grid_, {1, 3}, true, this);
  SetUpGridView(view_, {.hint = 3589, .generalHint = 2582});
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    if (keys_.Contains(col) && row >= 1) return QColor(Qt::green).lighter(100);
    return std::nullopt;
  };
  view_->onEnter = [this] { StringGrid1Enter(); };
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
  connect(allFixed, &QPushButton::clicked, this, [this] { Button1Click(); });
  side->addWidget(allFixed);
  generation_ = new QPushButton(TextQ(429), this);
  generation_->setEnabled(false);
  connect(generation_, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  side->addWidget(generation_);
  side->addLayout(UndoRedoRow(grid_, [this] { StoreHingeCodes(); }));
  side->addWidget(NonCompulsoryLabel(this));
  side->addStretch();

  LayOut(view_, side, 3130, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  RenameButton(this, "BitBtn3", "BitBtn4");
  generation_->setObjectName("BitBtn3");
}

void TForm98::FormCreate() {
  OpenCommon();
  SizeHingeCodes(job_);
  generation_->setEnabled(job_.BeamCount > 0);
  codesAtOpen_ = job_.BeamHingeCodes3D;
  SetHingeGridHeaders(grid_);
  FormActivate();
  StringGrid1Enter();
  grid_.Undo().Clear();
  UpdateUndoRedo();
  OnMdiActivation(this, [this](bool active) {
    if (active) FormActivate();
  });
}

void TForm98::StringGrid1Enter() { FillHingeCodeCells(grid_, job_); }

void TForm98::FormActivate() { FillHingeNodeColumns(grid_, job_); }

void TForm98::StoreHingeCodes() { quorv::StoreHingeCodes(grid_, job_); }

void TForm98::Button1Click() { AllConnectionsFixed(grid_, job_); }

void TForm98::BitBtn1Click() {
  askOnClose_ = false;
  StoreHingeCodes();
  CloseView();
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseConfirmed();
}

void TForm98::BitBtn2Click() {
  CancelCommon([this] {
    SizeHingeCodes(job_);
    std::copy(codesAtOpen_.begin(),
              codesAtOpen_.begin() +
                  static_cast<std::ptrdiff_t>(std::min(codesAtOpen_.size(), job_.BeamHingeCodes3D.size())),
              job_.BeamHingeCodes3D.begin());
  });
}

void TForm98::BitBtn3Click() {
  if (generator_) generator_->close();
  auto* gen = new TForm105(job_, ui_, *this);
  generator_ = gen;
  host_.PlaceChildWindow(gen);
  generation_->setEnabled(false);
}

void TForm98::Closing() {
  if (generator_) {
    TForm105* gen = generator_;
    generator_ = nullptr;
    CloseWindowOrFrame(gen);
  }
  grid_.Undo().Clear();
  if (Form98 == this) Form98 = nullptr;
}

void TForm98::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

TForm105::TForm105(Job& job, UserInterface& ui, TForm98& owner)
    : job_(job), ui_(ui), owner_(&owner) {
  setObjectName("Form105");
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
  all->addLayout(GeneratorButtons(this, [this] { BitBtn1Click(); }, 3200));
}

TForm105::~TForm105() {
  if (owner_ && owner_->GenerationButton()) owner_->GenerationButton()->setEnabled(true);
}

void TForm105::BitBtn1Click() {
  if (!GenerateHingeCodes(job_, range_->text().toStdString(), kind_->checkedId(),
                          node_->checkedId() == 1, ui_))
    return;
  if (owner_) owner_->StringGrid1Enter();
  ui_.Show(MessageKind::Information, 3179, Text(3179));
  if (View3D().IsOpen()) View3D().Repaint();
}

}  // namespace quorv
