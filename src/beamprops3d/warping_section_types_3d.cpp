#include "beamprops3d/warping_section_types_3d.h"

#include <algorithm>

#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

std::size_t WarpSlot(int b) { return static_cast<std::size_t>(b - 1); }

double WarpValueAt(const std::vector<double>& v, int b) { return WarpSlot(b) < v.size() ? v[WarpSlot(b)] : 0.0; }

bool WarpFlagAt(const std::vector<bool>& v, int b) { return WarpSlot(b) < v.size() && v[WarpSlot(b)]; }

template <typename T>
void WarpGrowTo(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

// The kinds in the order OK stores and checks them, as choice-grid columns.
constexpr int WarpStoreOrder[] = {2, 3, 1, 4, 5};

}  // namespace

bool CheckWarpingSectionData(const Job& job, UserInterface& ui) {
  const TEC3SectionTypeFlags& f = job.BeamProps.EC3SectionTypeFlags;
  const TEC3SectionDimensions& d = job.BeamProps.EC3SectionDimensions;
  struct Check {
    const std::vector<bool>& kind;
    const std::vector<double>& value;
    int textNo;
    bool beep;
  };
  // The rectangular hollow checks come without a beep.
  const Check checks[] = {
      {f.IOrH, d.IWidth, 3794, true},          {f.IOrH, d.IHeight, 3795, true},
      {f.IOrH, d.IWebThickness, 3796, true},   {f.IOrH, d.IFlangeThickness, 3797, true},
      {f.RectangularHollow, d.RHSWidth, 3798, false}, {f.RectangularHollow, d.RHSHeight, 3799, false},
      {f.RectangularHollow, d.RHSThickness, 3800, false}, {f.RectangularSolid, d.RectWidth, 3801, true},
      {f.RectangularSolid, d.RectHeight, 3802, true}, {f.CircularHollow, d.CHSThickness, 3803, true},
      {f.UShape, d.U2, 3804, true},            {f.UShape, d.U1, 3805, true},
      {f.UShape, d.U3, 3806, true},            {f.UShape, d.U4, 3807, true}};
  for (int b = 1; b <= job.BeamCount; ++b)
    for (const Check& c : checks) {
      if (!WarpFlagAt(c.kind, b) || WarpValueAt(c.value, b) > 0.0) continue;
      if (c.beep && AppSettings().SoundOnWarnings) ui.Beep();
      ui.Show(MessageKind::Error, c.textNo, Text(703) + FormatInt(b) + Text(c.textNo));
      return true;
    }
  return false;
}

WarpingSectionTypes3DModel::WarpingSectionTypes3DModel(Job& job, UserInterface& ui)
    : job_(job),
      ui_(ui),
      type_(7, 2, 1, 2),
      rect_(3, 2, 1, 2),
      ih_(6, 2, 1, 2),
      rhs_(5, 2, 1, 2),
      chs_(2, 2, 1, 2),
      u_(6, 2, 1, 2),
      grids_{&rect_, &ih_, &rhs_, &chs_, &u_} {
  // Any text is taken as typed; OK reads what is no number as 0.
  for (int g = 0; g < EC3DimensionGrids; ++g) {
    Grid(g).SetUndoHistory(UndoHistory(false));
    for (int c = 1; c <= EC3ValueColumns[g]; ++c) Grid(g).SetColumnFilter(c, FreeTextChars());
    Grid(g).onSelectCell = [this, g](int col, int row) { return CanSelect(g, col, row); };
  }
}

std::vector<bool>& WarpingSectionTypes3DModel::Flag(int col) {
  TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
  switch (col) {
    case 1: return t.RectangularSolid;
    case 2: return t.IOrH;
    case 3: return t.RectangularHollow;
    case 4: return t.CircularHollow;
    case 5: return t.UShape;
    default: return t.Undetermined;
  }
}

bool WarpingSectionTypes3DModel::HasFlag(int b, int col) const {
  return WarpFlagAt(const_cast<WarpingSectionTypes3DModel*>(this)->Flag(col), b);
}

void WarpingSectionTypes3DModel::FormCreate() {
  for (InputGrid* g : {&type_, &rect_, &ih_, &rhs_, &chs_, &u_}) {
    g->SetCell(0, 0, Text(2292));
    g->SetCell(0, 1, " [-]");
  }
  WriteEC3TypeHeaders(type_);
  type_.SetCell(UndeterminedColumn, 0, Text(4568));
  type_.SetCell(UndeterminedColumn, 1, Text(4569));
  WriteEC3DimensionHeaders(grids_, job_.UnitSystem.ISO_units);
  page_ = 1;
  LoadGrids();
  for (InputGrid* g : grids_) g->Undo().Clear();
}

void WarpingSectionTypes3DModel::ColourForKind(int b, int col) {
  for (int g = 0; g < EC3DimensionGrids; ++g)
    silver_[static_cast<std::size_t>(g)][static_cast<std::size_t>(b + 1)] = col != TypeColumnOf(g);
}

void WarpingSectionTypes3DModel::LoadGrids() {
  TStEig& p = job_.BeamProps;
  // The copy comes first: Cancel must also take back the "not applicable"
  // marks the load writes, and arrays the load had to lengthen.
  copies_ = {p.EC3SectionTypeFlags, p.EC3SectionDimensions};
  beams_ = std::max(job_.BeamCount, 0);
  const auto n = static_cast<std::size_t>(beams_);
  for (int c = 1; c <= UndeterminedColumn; ++c) WarpGrowTo(Flag(c), n);
  for (int g = 0; g < EC3DimensionGrids; ++g)
    for (std::vector<double>* v : EC3PlateDimensions(p.EC3SectionDimensions, g)) WarpGrowTo(*v, n);
  std::vector<bool>& undetermined = Flag(UndeterminedColumn);
  std::fill(undetermined.begin(), undetermined.begin() + beams_, true);
  for (auto& rows : silver_) rows.assign(n + 2, false);

  for (InputGrid* g : {&type_, &rect_, &ih_, &rhs_, &chs_, &u_}) {
    g->BeginFill();
    g->SetRowCount(beams_ + 2);
  }
  for (int b = 1; b <= beams_; ++b) {
    const int row = b + 1;
    for (InputGrid* g : {&type_, &rect_, &ih_, &rhs_, &chs_, &u_}) {
      for (int c = 1; c < g->ColCount(); ++c) g->SetCell(c, row, {});
      g->SetCell(0, row, GridNumber(b, 3));
    }
    if (!p.EC3DataValid) continue;
    int kind = 0;
    for (int c = 1; c <= 5 && kind == 0; ++c)
      if (HasFlag(b, c)) kind = c;
    if (kind != 0) undetermined[WarpSlot(b)] = false;
    ColourForKind(b, kind == 0 ? UndeterminedColumn : kind);
    for (int g = 0; g < EC3DimensionGrids; ++g) {
      const auto dims = EC3PlateDimensions(p.EC3SectionDimensions, g);
      for (std::size_t k = 0; k < dims.size(); ++k) {
        const int col = static_cast<int>(k) + 1;
        Grid(g).SetCell(col, row, GridReal((*dims[k])[WarpSlot(b)], EC3DimensionWidth(g, col), 3));
      }
    }
  }
  for (InputGrid* g : {&type_, &rect_, &ih_, &rhs_, &chs_, &u_}) g->EndFill();
  if (beams_ >= 1 && p.EC3DataValid)
    for (int c = 1; c <= 5; ++c)
      if (HasFlag(1, c)) {
        page_ = c - 1;
        break;
      }
}

bool WarpingSectionTypes3DModel::Ticked(int col, int row) const {
  return col >= 1 && col <= UndeterminedColumn && DataRow(row) && HasFlag(row - 1, col);
}

bool WarpingSectionTypes3DModel::Silver(int grid, int row) const {
  const auto& rows = silver_[static_cast<std::size_t>(grid)];
  return row >= 2 && static_cast<std::size_t>(row) < rows.size() && rows[static_cast<std::size_t>(row)];
}

bool WarpingSectionTypes3DModel::CanSelect(int grid, int, int row) const {
  return DataRow(row) && HasFlag(row - 1, TypeColumnOf(grid));
}

void WarpingSectionTypes3DModel::TypeGridMouseDown(int col, int row) {
  if (col >= 1 && col <= UndeterminedColumn && DataRow(row)) {
    const int b = row - 1;
    std::vector<bool>& flag = Flag(col);
    flag[WarpSlot(b)] = !flag[WarpSlot(b)];
    if (flag[WarpSlot(b)]) {
      for (int o = 1; o <= UndeterminedColumn; ++o)
        if (o != col) Flag(o)[WarpSlot(b)] = false;
      ColourForKind(b, col);
    }
  }
  if (col >= 1 && col <= 5) page_ = col - 1;
}

void WarpingSectionTypes3DModel::TypeCopy(int col) {
  if (beams_ < 1 || col < 1 || col > UndeterminedColumn) return;
  std::vector<bool>& flag = Flag(col);
  const bool first = flag[0];
  for (int b = 1; b <= beams_; ++b) {
    flag[WarpSlot(b)] = first;
    if (first) {
      for (int o = 1; o <= UndeterminedColumn; ++o)
        if (o != col) Flag(o)[WarpSlot(b)] = false;
      ColourForKind(b, col);
    } else if (col != UndeterminedColumn) {
      silver_[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(b + 1)] = true;
    }
  }
}

void WarpingSectionTypes3DModel::TextCopy(int grid, int col) {
  InputGrid& g = Grid(grid);
  const std::string first = g.Cell(col, 2);
  g.BeginFill();
  for (int b = 2; b <= beams_; ++b) g.SetCell(col, b + 1, first);
  g.EndFill();
}

void WarpingSectionTypes3DModel::ReadRow(int grid, int b) {
  const auto dims = EC3PlateDimensions(job_.BeamProps.EC3SectionDimensions, grid);
  for (std::size_t k = 0; k < dims.size(); ++k)
    (*dims[k])[WarpSlot(b)] = CellReal(Grid(grid).Cell(static_cast<int>(k) + 1, b + 1));
}

void WarpingSectionTypes3DModel::StoreGrid(int grid) {
  for (int b = 1; b <= beams_; ++b) ReadRow(grid, b);
}

void WarpingSectionTypes3DModel::Undo(int grid) {
  History(grid).Undo(Grid(grid));
  StoreGrid(grid);
}

void WarpingSectionTypes3DModel::Redo(int grid) {
  History(grid).Redo(Grid(grid));
  StoreGrid(grid);
}

bool WarpingSectionTypes3DModel::AcceptSectionTypes() {
  bool anyKind = false;
  for (int b = 1; b <= beams_; ++b)
    for (int col : WarpStoreOrder)
      if (HasFlag(b, col)) {
        ReadRow(col - 1, b);
        anyKind = true;
      }
  if (CheckWarpingSectionData(job_, ui_)) return false;
  // The job file carries kinds and dimensions only with this flag: without
  // it the next save would drop what was just entered.
  if (anyKind) job_.BeamProps.EC3DataValid = true;
  return true;
}

void WarpingSectionTypes3DModel::CancelChanges() {
  job_.BeamProps.EC3SectionTypeFlags = copies_.flags;
  job_.BeamProps.EC3SectionDimensions = copies_.dims;
}

}  // namespace quorv
