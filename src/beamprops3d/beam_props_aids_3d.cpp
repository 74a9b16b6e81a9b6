// The editing aids of the 3D beam-properties window: the "Equal ^" buttons
// and column-copy arrows, the rectangle properties of the concrete page,
// row drag and drop, the choice boxes over cells, the hints, the controls of
// the design-list page and the blinking highlights.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "grids/grid_tools.h"
#include "host/view3d_link.h"
#include "model/beam_design_copy.h"
#include "model/cell_numbers.h"
#include "model/design_list_entry.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "propcalc/item_list.h"

namespace quorv {

namespace {

std::string E4(double x) { return FormatFloat(x, FloatFmtE4); }
std::string F(double x, int w, int d) { return FormatFixed(x, w, d); }

// A cell that holds a number: trailing blanks dropped, the rest a finite real.
bool ValidReal(const std::string& cell, double& out) {
  std::string_view t = cell;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // The value goes through a local, so a rejected cell leaves the caller's number untouched.
  double v = 0.0;
  if (t.empty() || !ParseReal(t, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Drops blanks at both ends but no tabs; a text of blanks only comes back empty.
std::string TrimmedText(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Turns the tension choices into compression choices by replacing the first character with " -": "
// 235.000" becomes " -235.000". Each entry must therefore start with a blank, or its first digit
// would be lost.
std::vector<std::string> Negated(const std::vector<std::string>& maxima) {
  std::vector<std::string> m;
  for (const std::string& s : maxima) m.push_back(" -" + s.substr(1));
  return m;
}

// The choices for the tension column when the timber check is off. The leading blank of each entry
// is needed by Negated.
const std::vector<std::string>& Eurocode3Maxima() {
  static const std::vector<std::string> v = {" 235.000", " 275.000", " 355.000",
                                             " 420.000", " 440.000", " 460.000"};
  return v;
}

// The choices for the tension column when the timber check is on, with the same leading blank.
const std::vector<std::string>& Eurocode5Maxima() {
  static const std::vector<std::string> v = {" 14.000", " 16.000", " 18.000", " 20.000", " 22.000",
                                             " 24.000", " 27.000", " 30.000", " 35.000", " 40.000",
                                             " 45.000", " 50.000", " 60.000", " 70.000"};
  return v;
}

}  // namespace

// Section values of a solid rectangle of width b and height h. For b = 2 and h = 3 the area is 6,
// iyy 4.5, izz 2 and polar 6.5, which is iyy + izz.
RectangleProperties3D RectangleProperties(double b, double h) {
  RectangleProperties3D r;
  r.area = b * h;
  r.iyy = b * h * h * h / 12.0;
  r.izz = h * b * b * b / 12.0;
  r.polar = (b * b + h * h) * b * h / 12.0;
  // The torsion formula needs the long side a and the short side c, whichever way the rectangle
  // stands, so that q lies between 0 and 1 for positive sizes.
  const double a = std::max(b, h), c = std::min(b, h);
  if (a != 0.0 && c != 0.0) {
    const double q = c / a;
    // For sides 3 and 2, q is 0.667, the bracket gives 0.1956 and ixx is 24 * 0.1956 = 4.695. A
    // zero side never gets here, since it would divide by zero or leave no section.
    r.ixx = a * c * c * c * (1.0 / 3.0 - 0.21 * q * (1.0 - q * q * q * q / 12.0));
  }
  return r;
}

// Shares the switch of the const overload below. Casting the const away is allowed because this
// overload is called on a window that is not const.
InputGrid& BeamPropsWindow3D::GridOf(int grid) {
  return const_cast<InputGrid&>(static_cast<const BeamPropsWindow3D*>(this)->GridOf(grid));
}

// Maps a grid number to its grid. A number without a case gives the material grid instead of an
// error, so a caller that must refuse unknown numbers has to check the range first.
const InputGrid& BeamPropsWindow3D::GridOf(int grid) const {
  switch (grid) {
    case Grid3Geometry: return geometry_;
    case Grid3Shear: return shear_;
    case Grid3Moduli: return moduli_;
    case Grid3Stresses: return stresses_;
    case Grid3Concrete: return concrete_;
    case Grid3Grades: return grades_;
    case Grid3DesignList: return designList_;
    case Grid3Adjustable: return adjustable_;
    default: return material_;
  }
}

// Connects the grids to the aids: text typed in the concrete and grade grids goes to the job
// through ConcreteTyped and GradeTyped, and selecting a cell in the other handlers decides which
// choice box is visible. The handlers hold a pointer to this window, so it must outlive their use.
void BeamPropsWindow3D::WireAids() {
  concrete_.onSetEditText = [this](int col, int row, const std::string& t) { ConcreteTyped(col, row, t); };
  grades_.onSetEditText = [this](int col, int row, const std::string& t) { GradeTyped(col, row, t); };
  geometry_.onSelectCell = [this](int col, int row) { return GridSelectCell(Grid3Geometry, col, row); };
  stresses_.onSelectCell = [this](int col, int row) { return GridSelectCell(Grid3Stresses, col, row); };
  grades_.onSelectCell = [this](int col, int row) { return GridSelectCell(Grid3Grades, col, row); };
}

// ---- "Equal ^" and the column-copy arrows -----------------------------------------------

void BeamPropsWindow3D::EqualClick(int grid, int col) {
  // Spreads the first beam's cell, in row 2, over its column and then stores that column for every
  // beam. Fewer than three rows means that there is no beam row to copy from.
  InputGrid& g = GridOf(grid);
  const int n = job_.BeamCount;
  if (col < 1 || col >= g.ColCount() || g.RowCount() < 3) return;
  // The job's vectors must have an entry for each beam before StoreColumn indexes them.
  SizePropertyRows();
  if (grid == Grid3Material && col == 4) {
    // The ratio copied is the one OK would accept, written as the grid shows it.
    g.SetCell(4, 2, F(ClampedPoisson(CellReal(g.Cell(4, 2))), 5, 3));
  }
  if (n > 1) CopyFirstRowDown(g, col);
  // RectanglePropertiesFromConcrete stores the sizes itself and also derives the section values,
  // so the concrete grid needs no StoreColumn. Each beam is recomputed because a new width or
  // height changes its area and inertias.
  if (grid == Grid3Concrete) {
    for (int r = 2; r <= n + 1 && r < g.RowCount(); ++r) RectanglePropertiesFromConcrete(r);
    return;
  }
  StoreColumn(grid, col);
}

// One column of a beam grid into the job for every beam.
void BeamPropsWindow3D::StoreColumn(int grid, int col) {
  // Two rows of the grid are no beams, so a grid of 7 rows serves at most 5 beams even when the
  // job counts more.
  const int n = std::min<int>(job_.BeamCount, GridOf(grid).RowCount() - 2);
  bool repaint = false;
  for (int b = 1; b <= n; ++b) {
    PropertyRow& r = Row(b);
    const std::size_t i = PlainIndex(b - 1);
    switch (grid) {
      case Grid3Material: {
        const std::string& cell = material_.Cell(col, b + 1);
        if (col == 1) job_.BeamProps.Descriptions[i] = cell;
        if (col == 2) r[Prop3Density] = CellReal(cell);
        if (col == 3) r[Prop3EModulus] = CellReal(cell);
        if (col == 4) poisson_[i] = ClampedPoisson(CellReal(cell));
        // The shear modulus depends on both columns, so a change of either one computes it anew: E
        // 30000 with ratio 0.2 gives 30000 / 2 / 1.2 = 12500. The ratio itself is kept in
        // poisson_, not in the property row.
        if (col == 3 || col == 4)
          r[Prop3ShearModulus] = r[Prop3EModulus] / 2.0 / (ClampedPoisson(poisson_[i]) + 1.0);
        break;
      }
      case Grid3Geometry: {
        // Indexed by grid column. The -1 entries stand for the beam number and the warping letter,
        // which are no numeric properties; column 4 must be handled before the general branch, or
        // -1 would be used as an index.
        static constexpr int values[] = {-1, Prop3Area, Prop3Ixx, Prop3Warping, -1, Prop3Iyy, Prop3Izz};
        const double v = Value(geometry_, col, b);
        if (col == 4) {
          // A cell without a usable letter yields zero, and the beam then keeps the code it had.
          if (const char c = LastWarpingLetter(geometry_.Cell(4, b + 1))) job_.SectionCode3D[i] = c;
        } else if (col == 7) {
          // The cell shows degrees and the job holds radians: 90 becomes 1.571.
          r[Prop3Beta] = v * std::numbers::pi / 180.0;
        } else if (col == 8) {
          r[Prop3Polar] = v;
        } else if (col >= 1 && col <= 6) {
          r[PlainIndex(values[col])] = v;
        }
        // Only noted here, so that the 3D view is redrawn once after the loop instead of once per
        // beam.
        repaint = true;
        break;
      }
      case Grid3Shear:
        r[col == 1 ? Prop3ShearFactorY : Prop3ShearFactorZ] = Value(shear_, col, b);
        break;
      case Grid3Moduli:
        // Moduli columns 1 to 5 go to array positions 0 to 4.
        if (col <= 5) job_.BeamProps.Moduli3D[i][PlainIndex(col - 1)] = Value(moduli_, col, b);
        break;
      case Grid3Stresses:
        // The ratios reach the job when the grid is left.
        if (col == 1) job_.BeamProps.StressLimits3D[i].MaxTension = Value(stresses_, 1, b);
        if (col == 2) job_.BeamProps.StressLimits3D[i].MaxCompression = Value(stresses_, 2, b);
        break;
      default: break;  // the grades reach the job when the grid is left
    }
  }
  if (repaint && links_.view.IsOpen()) links_.view.Repaint();
}

// Copies one column of a neighbouring pair into the other for all rows. The control number picks
// the grid and the left column of the pair, and the x position of the press picks the direction.
// Control 3 pressed at x = 20 copies moduli column 3 into 4, and at x = 5 column 4 into 3.
void BeamPropsWindow3D::UpDownMouseDown(int control, int x) {
  InputGrid* g = nullptr;
  int left = 1;
  switch (control) {
    case 2: g = &moduli_; left = 1; break;
    case 3: g = &moduli_; left = 3; break;
    case 5: g = &designList_; left = 7; break;
    case 1: g = &designList_; left = 9; break;
    case 4: g = &concrete_; left = 2; break;
    case 6: g = &concrete_; left = 5; break;
    default: return;
  }
  // The right half copies the left column into the right one.
  const bool toRight = x >= 17;
  const int from = toRight ? left : left + 1, to = toRight ? left + 1 : left;
  const bool list = g == &designList_;
  // The design list has its own number of entries, independent of the number of beams.
  const int rows = list ? job_.DesignOption.DesignListCount : job_.BeamCount;
  // The vectors are sized before the loop writes to them by index.
  if (list) SizeDesignList(); else SizePropertyRows();
  g->BeginFill();
  for (int k = 1; k <= rows && k + 1 < g->RowCount(); ++k) {
    g->SetCell(to, k + 1, g->Cell(from, k + 1));
    const double v = CellReal(g->Cell(to, k + 1));
    if (g == &moduli_) {
      job_.BeamProps.Moduli3D[PlainIndex(k - 1)][PlainIndex(to - 1)] = v;
    } else if (list) {
      // Design-list entries are indexed from 1, so k is used as it stands, while the moduli above
      // are indexed from 0.
      TDesignListProps3D& p = job_.DesignOption.DesignListProps3D[PlainIndex(k)];
      // Ordered as grid columns 7 to 10, hence the offset of 7: copying into column 8 writes
      // WyUnder.
      double* values[] = {&p.WyAbove, &p.WyUnder, &p.WzAbove, &p.WzUnder};
      *values[to - 7] = v;
    }
  }
  g->EndFill();
}

// ---- The concrete page -------------------------------------------------------------------

void BeamPropsWindow3D::RectanglePropertiesFromConcrete(int row) {
  // Takes over the sizes of one concrete row and, when width and height are both valid numbers,
  // derives the section values from them. Those go to the job and to the geometry grid together,
  // so the two pages agree.
  const int beam = row - 1;
  if (row < 2 || beam > job_.BeamCount || row >= concrete_.RowCount()) return;
  double b = 0.0, h = 0.0;
  // Without a valid width nothing is stored, not even the other sizes of the row.
  if (!ValidReal(concrete_.Cell(1, row), b)) return;
  SizeReinforcement();
  SizePropertyRows();
  ReinforcementRow& rr = job_.BeamProps.ReinforcementRows[PlainIndex(beam - 1)];
  rr[0] = b;
  for (int c : {2, 3, 5, 6}) rr[PlainIndex(c - 1)] = CellReal(concrete_.Cell(c, row));
  rr[3] = CellReal(concrete_.Cell(4, row));
  // Without a valid height the sizes above are already stored, but the section values keep their
  // last state.
  if (!ValidReal(concrete_.Cell(4, row), h)) return;
  const RectangleProperties3D p = RectangleProperties(b, h);
  PropertyRow& r = Row(beam);
  r[Prop3Polar] = p.polar;
  r[Prop3Area] = p.area;
  r[Prop3Iyy] = p.iyy;
  r[Prop3Izz] = p.izz;
  r[Prop3Ixx] = p.ixx;
  // The warping constant of the rectangle is set to zero, which also clears a value left by an
  // earlier section.
  r[Prop3Warping] = 0.0;
  geometry_.BeginFill();
  // Column 8 is written only while the polar column is shown. The job has the value in either
  // case.
  if (PolarColumnShown()) geometry_.SetCell(8, row, FormatFloat(p.polar, FloatFmtE5));
  // Columns 4 and 7, the warping letter and the angle, are left alone because the sizes say
  // nothing about them.
  geometry_.SetCell(1, row, FormatFloat(p.area, FloatFmtE5));
  geometry_.SetCell(5, row, FormatFloat(p.iyy, FloatFmtE5));
  geometry_.SetCell(6, row, FormatFloat(p.izz, FloatFmtE5));
  geometry_.SetCell(2, row, FormatFloat(p.ixx, FloatFmtE5));
  geometry_.SetCell(3, row, FormatFloat(0.0, FloatFmtE5));
  geometry_.EndFill();
}

// Runs on typing in a concrete cell. The typed text must be stored last: the recompute writes all
// six sizes from the grid's cells and would otherwise overwrite it with whatever the cell holds at
// that moment.
void BeamPropsWindow3D::ConcreteTyped(int col, int row, const std::string& text) {
  const int beam = row - 1;
  if (row < 2 || beam > job_.BeamCount || col < 1 || col > 6) return;
  RectanglePropertiesFromConcrete(row);
  SizeReinforcement();
  job_.BeamProps.ReinforcementRows[PlainIndex(beam - 1)][PlainIndex(col - 1)] = CellReal(text);
}

// Grades share the reinforcement row with the six sizes: column 1 goes to position 6 and column 2
// to position 7.
void BeamPropsWindow3D::GradeTyped(int col, int row, const std::string& text) {
  const int beam = row - 1;
  if (row < 2 || beam > job_.BeamCount || col < 1 || col > 2) return;
  SizeReinforcement();
  job_.BeamProps.ReinforcementRows[PlainIndex(beam - 1)][PlainIndex(col + 5)] = CellReal(text);
}

// ---- Row drag and drop -------------------------------------------------------------------

void BeamPropsWindow3D::GridMouseDown(int grid, int col, int row) {
  if (grid < 0 || grid > Grid3Grades) return;
  const int beam = row - 1;
  // Only a press on the beam number in column 0 starts a drag. A press anywhere else in the grid
  // disarms it and leaves the buffers as they were.
  const bool arm = col == 0 && row >= 2 && beam <= job_.BeamCount;
  armed_[PlainIndex(grid)] = arm;
  if (!arm) return;
  SizePropertyRows();
  const auto v = [&](const InputGrid& g, int c) { return CellReal(g.Cell(c, row)); };
  // One section buffer serves the material, geometry and moduli grids, so a press in one of them
  // replaces fields taken by an earlier press in another.
  SectionDragBuffer3D& s = section_;
  const auto takeGeometry = [&] {
    s.Area = v(geometry_, 1);
    s.Ixx = v(geometry_, 2);
    s.Warping = v(geometry_, 3);
    s.Iyy = v(geometry_, 5);
    s.Izz = v(geometry_, 6);
    s.BetaDegrees = v(geometry_, 7);
  };
  const auto takeModuli = [&] {
    s.WyAbove = v(moduli_, 1);
    s.WyUnder = v(moduli_, 2);
    s.WzAbove = v(moduli_, 3);
    s.WzUnder = v(moduli_, 4);
  };
  switch (grid) {
    case Grid3Material: {
      // RowSection does not read the torsion modulus, so the buffer's value is set aside before
      // the whole record is replaced.
      const double torsionModulus = s.TorsionModulus;
      s = RowSection(row);
      s.TorsionModulus = torsionModulus;  // the moduli grid's press sets it
      sourceBeam_ = beam;
      break;
    }
    // The four moduli are taken along because a drop on the geometry grid writes them too.
    case Grid3Geometry:
      takeGeometry();
      takeModuli();
      break;
    case Grid3Shear: shapeBuffer_ = {v(shear_, 1), v(shear_, 2)}; break;
    case Grid3Moduli:
      takeModuli();
      s.TorsionModulus = v(moduli_, 5);
      break;
    case Grid3Stresses:
      stressBuffer_ = {v(stresses_, 1), v(stresses_, 2), v(stresses_, 3), v(stresses_, 4)};
      break;
    case Grid3Concrete:
      for (int c = 1; c <= 6; ++c) concreteBuffer_[PlainIndex(c - 1)] = v(concrete_, c);
      break;
    case Grid3Grades: gradeBuffer_ = {v(grades_, 1), v(grades_, 2)}; break;
    default: break;
  }
}

// Collects the cells of one row from five grids into a section record. The values come from the
// cells as shown, with the angle in degrees; the warping letter and the torsion modulus are not
// part of the result.
SectionDragBuffer3D BeamPropsWindow3D::RowSection(int row) const {
  const auto v = [&](const InputGrid& g, int c) { return CellReal(g.Cell(c, row)); };
  SectionDragBuffer3D s;
  s.Description = material_.Cell(1, row);
  s.Density = v(material_, 2);
  s.EModulus = v(material_, 3);
  s.Poisson = v(material_, 4);
  s.Area = v(geometry_, 1);
  s.Ixx = v(geometry_, 2);
  s.Warping = v(geometry_, 3);
  s.Iyy = v(geometry_, 5);
  s.Izz = v(geometry_, 6);
  s.BetaDegrees = v(geometry_, 7);
  s.ShapeFactorY = v(shear_, 1);
  s.ShapeFactorZ = v(shear_, 2);
  s.WyAbove = v(moduli_, 1);
  s.WyUnder = v(moduli_, 2);
  s.WzAbove = v(moduli_, 3);
  s.WzUnder = v(moduli_, 4);
  s.MaxStress = v(stresses_, 1);
  s.MinStress = v(stresses_, 2);
  s.RatioY = v(stresses_, 3);
  s.RatioZ = v(stresses_, 4);
  return s;
}

bool BeamPropsWindow3D::GridAcceptsDrop(int grid, int col, int row, bool fromThisGrid) const {
  if (grid < 0 || grid > Grid3Grades) return false;
  // A drop counts only on the number column of an existing beam, whose row is the beam number plus
  // 1.
  if (col != 0 || row < 2 || row - 1 > job_.BeamCount || row >= GridOf(grid).RowCount()) return false;
  // Sections from the library tree or the calculator land on the material grid only.
  return fromThisGrid || grid == Grid3Material;
}

// Writes the geometry cells of one row without touching the job. StoreGeometryRow must follow
// where the job has to change as well.
void BeamPropsWindow3D::WriteGeometryCells(int row, const SectionDragBuffer3D& s) {
  // The 0.0 only holds the place of column 4, so that column c matches position c - 1; the loop
  // skips it and the warping letter stays.
  const double values[] = {s.Area, s.Ixx, s.Warping, 0.0, s.Iyy, s.Izz};
  geometry_.BeginFill();
  for (int c = 1; c <= 6; ++c)
    if (c != 4) geometry_.SetCell(c, row, FormatFloat(values[c - 1], FloatFmtE5));
  geometry_.SetCell(7, row, F(s.BetaDegrees, 7, 3));
  geometry_.EndFill();
}

// With 4 columns the torsion modulus in column 5 is left as it is, with 5 it is overwritten. More
// than 5 would read past the array.
void BeamPropsWindow3D::WriteModuliCells(int row, const SectionDragBuffer3D& s, int columns) {
  const double values[] = {s.WyAbove, s.WyUnder, s.WzAbove, s.WzUnder, s.TorsionModulus};
  moduli_.BeginFill();
  for (int c = 1; c <= columns; ++c) moduli_.SetCell(c, row, E4(values[c - 1]));
  moduli_.EndFill();
}

// The two stresses come first and the two ratios after them, which is why the width of the format
// changes after column 2.
void BeamPropsWindow3D::WriteStressCells(int row, const std::array<double, 4>& v) {
  stresses_.BeginFill();
  for (int c = 1; c <= 4; ++c) stresses_.SetCell(c, row, c <= 2 ? F(v[PlainIndex(c - 1)], 10, 3) : F(v[PlainIndex(c - 1)], 5, 3));
  stresses_.EndFill();
}

// Fills the row of one beam in five grids from a section record. Only cells change here, so
// callers follow it with StoreSectionDrop and the geometry store.
void BeamPropsWindow3D::WriteSectionRow(int beam, const SectionDragBuffer3D& s) {
  const int r = beam + 1;
  material_.BeginFill();
  material_.SetCell(1, r, s.Description);
  material_.SetCell(2, r, F(s.Density, 10, 3));
  material_.SetCell(3, r, FormatFloat(s.EModulus, FloatFmtE3));
  material_.SetCell(4, r, F(s.Poisson, 5, 3));
  material_.EndFill();
  WriteGeometryCells(r, s);
  shear_.BeginFill();
  shear_.SetCell(1, r, F(s.ShapeFactorY, 6, 4));
  shear_.SetCell(2, r, F(s.ShapeFactorZ, 6, 4));
  shear_.EndFill();
  WriteModuliCells(r, s, 4);
  WriteStressCells(r, {s.MaxStress, s.MinStress, s.RatioY, s.RatioZ});
}

// Stores the material part of a dropped section. The shear modulus is derived from the clamped
// ratio, so the two always agree; the geometry is stored separately, from the cells.
void BeamPropsWindow3D::StoreSectionDrop(int beam, const SectionDragBuffer3D& s) {
  PropertyRow& r = Row(beam);
  const std::size_t i = PlainIndex(beam - 1);
  job_.BeamProps.Descriptions[i] = s.Description;
  r[Prop3Density] = s.Density;
  r[Prop3EModulus] = s.EModulus;
  poisson_[i] = ClampedPoisson(s.Poisson);
  r[Prop3ShearModulus] = s.EModulus / 2.0 / (poisson_[i] + 1.0);
}

void BeamPropsWindow3D::GridDrop(int grid, int row) {
  // GridDrop handles drags that began in the same grid, hence the fixed true. Drops from elsewhere
  // come through DropOnMaterial.
  if (!GridAcceptsDrop(grid, 0, row, true)) return;
  SizePropertyRows();
  const int beam = row - 1;
  const auto sound = [this] {
    if (Sound() && links_.informationSound) links_.informationSound();
  };
  armed_[PlainIndex(grid)] = false;
  // Reads the geometry back from the grid, so the cells must be written before this runs.
  const auto storeGeometry = [&] {
    StoreGeometryRow(beam);
    Row(beam)[Prop3Beta] = Value(geometry_, 7, beam) * std::numbers::pi / 180.0;
    if (links_.view.IsOpen()) links_.view.Repaint();
  };
  const SectionDragBuffer3D& s = section_;
  switch (grid) {
    case Grid3Material:
      targetBeam_ = beam;
      // The code-check data go with the beam whose row was pressed.
      if (sourceBeam_ >= 1) CopyBeamDesignData3D(job_, sourceBeam_, beam);
      WriteSectionRow(beam, s);
      StoreSectionDrop(beam, s);
      storeGeometry();
      break;
    case Grid3Geometry:
      WriteGeometryCells(row, s);
      WriteModuliCells(row, s, 4);
      storeGeometry();
      break;
    case Grid3Shear:
      shear_.BeginFill();
      shear_.SetCell(1, row, F(shapeBuffer_[0], 6, 4));
      shear_.SetCell(2, row, F(shapeBuffer_[1], 6, 4));
      shear_.EndFill();
      // Taken from the grid rather than the buffer, so that the job holds the four decimals shown:
      // 0.83333 is stored as 0.8333.
      Row(beam)[Prop3ShearFactorY] = Value(shear_, 1, beam);
      Row(beam)[Prop3ShearFactorZ] = Value(shear_, 2, beam);
      break;
    case Grid3Moduli:
      WriteModuliCells(row, s, 5);
      for (int c = 1; c <= 5; ++c) job_.BeamProps.Moduli3D[PlainIndex(beam - 1)][PlainIndex(c - 1)] = Value(moduli_, c, beam);
      break;
    case Grid3Stresses: {
      WriteStressCells(row, stressBuffer_);
      // The ratios reach the job when the grid is left or on OK.
      TStressLimits3D& l = job_.BeamProps.StressLimits3D[PlainIndex(beam - 1)];
      l.MaxTension = Value(stresses_, 1, beam);
      l.MaxCompression = Value(stresses_, 2, beam);
      break;
    }
    case Grid3Concrete:
      concrete_.BeginFill();
      for (int c = 1; c <= 6; ++c) concrete_.SetCell(c, row, FormatFloat(concreteBuffer_[PlainIndex(c - 1)], FloatFmtE3));
      concrete_.EndFill();
      break;
    case Grid3Grades:
      grades_.BeginFill();
      grades_.SetCell(1, row, F(gradeBuffer_[0], 4, 0));
      grades_.SetCell(2, row, F(gradeBuffer_[1], 4, 0));
      grades_.EndFill();
      break;
    default: break;
  }
  sound();
}

// Takes a section record from outside the grids. The target beam keeps its own stress limits and
// ratios; everything else WriteSectionRow writes comes from the record.
void BeamPropsWindow3D::DropSectionOnMaterial(int row, const SectionDragBuffer3D& record) {
  if (!GridAcceptsDrop(Grid3Material, 0, row, false)) return;
  SectionDragBuffer3D s = record;
  const SectionDragBuffer3D own = RowSection(row);
  s.MaxStress = own.MaxStress;
  s.MinStress = own.MinStress;
  s.RatioY = own.RatioY;
  s.RatioZ = own.RatioZ;
  DropOnMaterial(row, s);
}

void BeamPropsWindow3D::DropCalculatorItemOnMaterial(int row, const CalculatorDragRecord3D& item) {
  if (!GridAcceptsDrop(Grid3Material, 0, row, false)) return;
  // Starts from the row's own values, so that what the calculator item does not set, such as the
  // warping constant, the stress limits and the ratios, survives the drop.
  SectionDragBuffer3D s = RowSection(row);
  s.Description = item.Description;
  s.Density = item.Density;
  s.EModulus = item.EModulus;
  s.Poisson = item.Poisson;
  s.Area = item.Area;
  s.Ixx = item.Torsion;
  s.Iyy = item.InertiaY;
  s.Izz = item.InertiaZ;
  s.BetaDegrees = item.Beta;
  s.ShapeFactorY = item.AfterBeta1;
  s.ShapeFactorZ = item.AfterBeta2;
  // The calculator names its moduli by axis and side: Ky above and under
  // are Wy, Kz left and right are Wz above and under.
  s.WyAbove = item.KyAbove;
  s.WyUnder = item.KyUnder;
  s.WzAbove = item.KzLeft;
  s.WzUnder = item.KzRight;
  DropOnMaterial(row, s);
}

// The common end of both drops from outside; the callers have already checked the row. The cells
// are written first because the geometry store and the angle are read from them.
void BeamPropsWindow3D::DropOnMaterial(int row, const SectionDragBuffer3D& s) {
  SizePropertyRows();
  const int beam = row - 1;
  targetBeam_ = beam;
  armed_[Grid3Material] = false;
  // A section from a library or the calculator carries no code-check data.
  WriteSectionRow(beam, s);
  StoreSectionDrop(beam, s);
  StoreGeometryRow(beam);
  Row(beam)[Prop3Beta] = Value(geometry_, 7, beam) * std::numbers::pi / 180.0;
  if (links_.view.IsOpen()) links_.view.Repaint();
  if (Sound() && links_.informationSound) links_.informationSound();
}

std::string BeamPropsWindow3D::GridHint(int grid, int col, int row) const {
  if (grid < 0 || grid > Grid3Grades) return {};
  // While a drag is armed its hint takes precedence over the hints of the columns.
  if (armed_[PlainIndex(grid)]) return Text(4451);
  if (grid != Grid3Geometry) return {};
  return Text(col == 4 && row >= 0 ? 4554 : 764);
}

// ---- Choice boxes over cells --------------------------------------------------------------

bool BeamPropsWindow3D::GridSelectCell(int grid, int col, int row) {
  // Handles a cell being selected and returns whether the selection is allowed. Visibility is
  // worked out anew each time, so moving to another column or to a row without a beam hides the
  // box again.
  const bool data = row >= 2 && row - 1 <= job_.BeamCount;
  switch (grid) {
    case Grid3Geometry:
      letterList_.visible = data && col == 4;
      if (letterList_.visible) {
        letterList_.col = col;
        letterList_.row = row;
        letterList_.items = {"B", "L", "R", "F"};
        // Row 2 belongs to beam 1 at index 0, hence row - 2. A small letter is raised to a capital
        // to match the items of the list.
        char c = job_.SectionCode3D[PlainIndex(row - 2)];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        letterList_.text = std::string(1, c);
      }
      return true;
    case Grid3Stresses: {
      // With the elastic stress check on, the two ratio columns cannot be selected at all.
      if ((col == 3 || col == 4) && job_.ElasticStressCheck) return false;
      // False only when the elastic check is on and the timber check is off. With timber on, the
      // list is offered whatever the elastic setting.
      const bool eurocode = !(job_.ElasticStressCheck && !job_.TimberCheckEC5);
      stressList_.visible = data && (col == 1 || col == 2) && Metric() && eurocode;
      if (stressList_.visible) {
        stressList_.col = col;
        stressList_.row = row;
        stressList_.text = stresses_.Cell(col, row);
        const auto& maxima = job_.TimberCheckEC5 ? Eurocode5Maxima() : Eurocode3Maxima();
        // Column 2 holds compression, entered as negative values, so it gets the same list with
        // minus signs.
        stressList_.items = col == 1 ? maxima : Negated(maxima);
      }
      return true;
    }
    case Grid3Grades:
      gradeList_.visible = data && (col == 1 || col == 2);
      if (gradeList_.visible) {
        gradeList_.col = col;
        gradeList_.row = row;
        gradeList_.text = grades_.Cell(col, row);
        if (col == 1)
          gradeList_.items = {" 12", " 16", " 20", " 25", " 30", " 35", " 40",
                              " 45", " 50", " 55", " 60", " 70", " 80", " 90"};
        else
          gradeList_.items = {" 220", " 400", " 500"};
      }
      return true;
    default: return true;
  }
}

// Stores the first character that is not blank: "  F " puts F in the job and "   F" in the cell. A
// blank choice changes neither of them.
void BeamPropsWindow3D::ChooseWarpingLetter(const std::string& text) {
  letterList_.text = text;
  const int beam = letterList_.row - 1;
  if (beam < 1 || beam > job_.BeamCount) return;
  const std::string t = TrimmedText(text);
  if (t.empty()) return;
  job_.SectionCode3D[PlainIndex(beam - 1)] = t[0];
  geometry_.SetCell(4, letterList_.row, "   " + t.substr(0, 1));
}

void BeamPropsWindow3D::ChooseStressValue(const std::string& text) {
  stressList_.text = text;
  if (!stresses_.IsDataCell(stressList_.col, stressList_.row)) return;
  // Must come before SetCell: RecordChoice takes the cell's present text as the old value, so
  // recording later would make undo restore the new one.
  RecordChoice(stresses_, stressList_.col, stressList_.row, text);
  stresses_.SetCell(stressList_.col, stressList_.row, text);
  StoreStressValue();
}

// Writes the text kept by the choice box to the limit of its column. The beam is checked again
// because the box keeps its last row while the job's beam count may change.
void BeamPropsWindow3D::StoreStressValue() {
  const int beam = stressList_.row - 1;
  if (beam < 1 || beam > job_.BeamCount) return;
  SizePropertyRows();
  TStressLimits3D& l = job_.BeamProps.StressLimits3D[PlainIndex(beam - 1)];
  (stressList_.col == 1 ? l.MaxTension : l.MaxCompression) = CellReal(stressList_.text);
}

// Records and shows the chosen grade in the cell only; StoreGradeValue is the step that takes the
// kept text to the job.
void BeamPropsWindow3D::ChooseGradeValue(const std::string& text) {
  gradeList_.text = text;
  if (!grades_.IsDataCell(gradeList_.col, gradeList_.row)) return;
  RecordChoice(grades_, gradeList_.col, gradeList_.row, text);
  grades_.SetCell(gradeList_.col, gradeList_.row, text);
}

// Column 1 goes to position 6 of the reinforcement row and column 2 to position 7, as in
// GradeTyped.
void BeamPropsWindow3D::StoreGradeValue() {
  const int beam = gradeList_.row - 1;
  if (beam < 1 || beam > job_.BeamCount) return;
  SizeReinforcement();
  job_.BeamProps.ReinforcementRows[PlainIndex(beam - 1)][gradeList_.col == 1 ? 6 : 7] = CellReal(gradeList_.text);
}

void BeamPropsWindow3D::GridRightMouseUp(int grid) {
  if (grid == Grid3Stresses) stressList_.visible = false;
  if (grid == Grid3Grades) gradeList_.visible = false;
}

// ---- The design-list page ---------------------------------------------------------------

void BeamPropsWindow3D::ShowDesignOption(bool on) {
  controls_.designOn = on;
  controls_.designSubBoxesEnabled = on;
  // Whether the list data can be edited depends on the check mode, and is decided only when the
  // option is switched on.
  if (on) controls_.designListDataEnabled = CurrentMode() != Mode3Elastic;
}

void BeamPropsWindow3D::ShowStressesPage() {
  page_ = Page3Stresses1;
  if (onPageForced) onPageForced();
}

// Entries 1..count from the grid rows as they stand; an entry the grid
// has no row for yet gets an empty name, zeros and is active.
void BeamPropsWindow3D::ReadDesignListBack() {
  TOntwerpOptie& d = job_.DesignOption;
  const std::size_t n = PlainIndex(std::max(d.DesignListCount, 0));
  // The old size has to be read before the resize, as it tells which flags are new. With 4 flags
  // and a count of 5 the vector grows to 6, and entries 4 and 5 become active.
  const std::size_t before = d.DesignListActive.size();
  d.DesignListNames.resize(n + 1);
  d.DesignListProps3D.resize(n + 1);
  // The flags are never cut off here, so a shorter list keeps those of its former entries.
  d.DesignListActive.resize(std::max(before, n + 1));
  for (std::size_t k = before; k <= n; ++k) d.DesignListActive[k] = true;
  for (std::size_t k = 1; k <= n; ++k)
    DesignListRowInto(static_cast<int>(k) + 1, d.DesignListNames[k], d.DesignListProps3D[k]);
}

// ---- Blinking -------------------------------------------------------------------------------

void BeamPropsWindow3D::BlinkTimer(int timer) {
  if (timer < 1 || timer > 5) return;
  // The timer number is the index itself, so position 0 is not used by this method.
  blink_[PlainIndex(timer)] = !blink_[PlainIndex(timer)];
}

}  // namespace quorv
