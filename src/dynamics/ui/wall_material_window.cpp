/*
 * Edits thickness, modulus, Poisson ratio and density per shear wall, and the choice between plane
 * stress and plane strain for the job. The constructor gives each wall a property row and FillGrid
 * writes the rows as text. The grid is read back in AcceptWallMaterials, which checks wall after
 * wall on a local list and hands it to the job once the whole list has passed.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dynamics/ui/wall_windows.h"
#include "dynamics/wall_input.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TQV2_SchijfEigenschappen> QV2_SchijfEigenschappen;

namespace {
constexpr int MaterialHeaderRows = 2;
// Format of a number column. FillGrid writes thickness, Poisson ratio and density with it and
// AcceptWallMaterials reads with the same one, so a change here reaches both. The modulus is
// written by WallModulusCellText, and its Column serves the reading alone.
struct Column {
  int width;
  int decimals;
};
constexpr Column ThicknessColumn{6, 3};
constexpr Column ModulusColumn{13, 0};
constexpr Column PoissonColumn{5, 3};
constexpr Column DensityColumn{8, 3};

// Passes the present value along with the text, so that the reading has something to fall back on.
double CellOr(const std::string& text, double current, Column c) {
  return CellValueOr(text, current, c.width, c.decimals);
}
}  // namespace

TQV2_SchijfEigenschappen::TQV2_SchijfEigenschappen(Job& job, ProgramState& state,
                                                   UserInterface& ui, InputWindowHost& host,
                                                   QWidget* parent)
    : InputWindow(job, state, ui, host, parent), grid_(5, 3, 1, MaterialHeaderRows) {
  askOnClose_ = false;
  setObjectName("QV2_SchijfEigenschappen");
  setWindowTitle(TextQ(2506));
  resize(640, 420);
  for (int c = 1; c <= 4; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  view_ = new InputGridView(grid_, this);
  view_->setObjectName("StringGrid1");
  view_->setColumnWidth(0, 80);
  for (int c = 1; c <= 4; ++c) view_->setColumnWidth(c, 110);
  // The columns take 80 + 4 * 110 = 520 pixels; the rest is the frame on both sides and a margin.
  view_->setMinimumWidth(80 + 4 * 110 + 2 * view_->frameWidth() + 20);

  auto* group = new QGroupBox(TextQ(2510), this);
  group->setObjectName("RadioGroup1");
  planeStress_ = new QRadioButton(TextQ(2511), group);
  planeStress_->setObjectName("PlaneStress");
  planeStrain_ = new QRadioButton(TextQ(2512), group);
  planeStrain_->setObjectName("PlaneStrain");
  auto* buttons = new QButtonGroup(group);
  buttons->addButton(planeStress_, 0);
  buttons->addButton(planeStrain_, 1);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(planeStress_);
  groupLayout->addWidget(planeStrain_);
  // The walls carry no self weight: the box is shown as the window always had it.
  auto* selfWeight = new QCheckBox(TextQ(2509), this);
  selfWeight->setObjectName("CheckBox3");

  // Help stays enabled, as the wall windows always had it.
  const OkCancelHelp okCancel = MakeOkCancelHelp(
      this, [this] { AcceptWallMaterials(); }, [this] { CancelChanges(); }, {}, true);
  auto* generation = new QPushButton(TextQ(429), this);
  generation->setObjectName("BitBtn4");
  okCancel.row->insertWidget(3, generation);

  auto* side = new QVBoxLayout;
  side->addWidget(group);
  side->addWidget(selfWeight);
  side->addStretch();
  LayOutBesideOver(this, view_, side, okCancel.row);

  if (job_.ShearWallCount > 0) {
    // Gives the list exactly one entry per wall, adding default ones or dropping surplus ones. The
    // copy follows, so both have the same length.
    job_.WallProperties.resize(static_cast<std::size_t>(job_.ShearWallCount));
    copy_ = job_.WallProperties;
  }
  FillGrid();
  (job_.WallPlaneStress ? planeStress_ : planeStrain_)->setChecked(true);
  // idClicked is emitted for clicks by the user, so the setChecked above does not write to the
  // job.
  connect(buttons, &QButtonGroup::idClicked, this,
          [this](int id) { ChoosePlaneStressOrStrain(id); });
}

TQV2_SchijfEigenschappen::~TQV2_SchijfEigenschappen() {
  // Leaves the pointer alone when a newer window already holds it.
  if (QV2_SchijfEigenschappen == this) QV2_SchijfEigenschappen = nullptr;
  // The view works on grid_, which as a member is destroyed before the QWidget base would delete
  // the view as its child.
  DeleteGridViews(this);
}

void TQV2_SchijfEigenschappen::CloseOthers() { CloseOtherInputWindows(host_, ui_, this); }

void TQV2_SchijfEigenschappen::FillGrid() {
  const int walls = std::max(0, job_.ShearWallCount);
  grid_.BeginFill();
  // Without walls one blank row stays below the two header rows, three rows in total.
  grid_.SetRowCount(std::max(walls, 1) + MaterialHeaderRows);
  grid_.SetCell(0, 0, Text(2507));
  grid_.SetCell(1, 0, Text(2508));
  grid_.SetCell(2, 0, "E-modulus");
  grid_.SetCell(3, 0, "Poisson");
  grid_.SetCell(4, 0, Text(739));
  grid_.SetCell(0, 1, " [-]");
  grid_.SetCell(1, 1, WallThicknessUnitRow(job_.UnitSystem));
  grid_.SetCell(2, 1, WallModulusUnitRow(job_.UnitSystem));
  grid_.SetCell(3, 1, " [-]");
  grid_.SetCell(4, 1, WallDensityUnitRow(job_.UnitSystem));
  // Wall w stands in row w + 1 and in list entry w - 1. The second bound covers a property list
  // shorter than the wall count.
  for (int w = 1; w <= walls && w <= static_cast<int>(job_.WallProperties.size()); ++w) {
    const TWallProperties& p = job_.WallProperties[static_cast<std::size_t>(w - 1)];
    grid_.SetCell(0, w + 1, FormatInt(w, 3));
    grid_.SetCell(1, w + 1, FormatFixed(p.Thickness, ThicknessColumn.width, ThicknessColumn.decimals));
    grid_.SetCell(2, w + 1, WallModulusCellText(p.EModulus));
    grid_.SetCell(3, w + 1, FormatFixed(p.Poisson, PoissonColumn.width, PoissonColumn.decimals));
    grid_.SetCell(4, w + 1, FormatFixed(p.Density, DensityColumn.width, DensityColumn.decimals));
  }
  grid_.EndFill();
}

void TQV2_SchijfEigenschappen::ChoosePlaneStressOrStrain(int item) {
  // The ids were given with addButton: 0 for plane stress, 1 for plane strain.
  job_.WallPlaneStress = item == 0;
}

void TQV2_SchijfEigenschappen::AcceptWallMaterials() {
  const int walls = std::min<int>(job_.ShearWallCount, static_cast<int>(job_.WallProperties.size()));
  // The cells are read into a copy, so a refused value leaves the job as it was: if wall 2 of 3
  // fails the check, the new values of wall 1 are not stored either.
  std::vector<TWallProperties> read(job_.WallProperties.begin(), job_.WallProperties.begin() + walls);
  for (int w = 1; w <= walls; ++w) {
    TWallProperties& p = read[static_cast<std::size_t>(w - 1)];
    p.Thickness = CellOr(grid_.Cell(1, w + 1), p.Thickness, ThicknessColumn);
    p.EModulus = CellOr(grid_.Cell(2, w + 1), p.EModulus, ModulusColumn);
    p.Poisson = CellOr(grid_.Cell(3, w + 1), p.Poisson, PoissonColumn);
    p.Density = CellOr(grid_.Cell(4, w + 1), p.Density, DensityColumn);
    // A text number of 0 means the wall passed. The first finding stops the reading and leaves the
    // window open with the typed text in place.
    const WallMaterialFinding f = CheckWallMaterial(w, p.Thickness, p.EModulus, p.Poisson);
    if (f.textNo != 0) {
      WarningBeep();
      Message(MessageKind::Error, f.textNo, f.message);
      return;
    }
  }
  std::copy(read.begin(), read.end(), job_.WallProperties.begin());
  CloseConfirmed();
}

void TQV2_SchijfEigenschappen::CancelChanges() {
  GuardedCancel([this] {
    for (std::size_t w = 0; w < copy_.size() && w < job_.WallProperties.size(); ++w) {
      TWallProperties& p = job_.WallProperties[w];
      p.EModulus = copy_[w].EModulus;
      p.Poisson = copy_[w].Poisson;
      p.Thickness = copy_[w].Thickness;
    }
    CloseConfirmed();
  });
}

// The geometry window closes along with this one, and the copy is dropped since no Cancel can
// follow.
void TQV2_SchijfEigenschappen::FormClose() {
  if (QV2_SchijfEigenschappen == this) QV2_SchijfEigenschappen = nullptr;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  copy_.clear();
}

void OpenWallMaterialWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host) {
  if (!job.Is2D()) return;
  auto* window = new TQV2_SchijfEigenschappen(job, state, ui, host);
  // Registered before CloseOthers: an older window of this kind that closes then finds another
  // address in the pointer and leaves it in place.
  QV2_SchijfEigenschappen = window;
  host.PlaceChildWindow(window);
  window->CloseOthers();
}

}  // namespace quorv
