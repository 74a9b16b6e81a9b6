/*
 * Shows and edits the beam properties of a 3D job in grids: material, section values, shear
 * factors, moduli, stress limits, concrete data and a design list. FormCreate sizes the arrays,
 * takes the copy for Cancel and then fills the grids. Many edits go into job_ while the user
 * types, and leaving a grid or page reads its cells again, so Cancel depends on RestoreSnapshot.
 * AcceptBeamProperties checks the cell texts and calls StoreAll when nothing fails. Beam b sits in
 * grid row b + 1 and in array entry b - 1. The check mode lives as flags in job_, read by
 * CurrentMode and set by ApplyWayOfCheck.
 */
#include "beamprops3d/beam_props_window_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/code_data_checks.h"
#include "host/view3d_link.h"
#include "jobfile/job_text_reader.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/section_units.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "sections/section_library_links.h"

namespace quorv {

// The Poisson ratio a window shows and keeps: clamped to 0..0.5, so that the
// shear modulus E / (2 (1 + v)) stays finite whatever was typed.
double ClampedPoisson(double v) {
  // The negated test also catches NaN, which would pass a plain v < 0 and then spread into the
  // shear modulus.
  if (!(v >= 0.0)) return 0.0;
  return std::min(v, 0.5);
}

// The last character of `cell` that is a warping letter, or 0 when there is none.
char LastWarpingLetter(const std::string& cell) {
  // Searches from the end, so with several letters in the cell the one furthest right counts: "
  // FL" gives L.
  for (auto it = cell.rbegin(); it != cell.rend(); ++it)
    if (InCharSet(SectionCodeChars3D, *it)) return *it;
  return 0;
}

namespace {

std::string E3(double x) { return FormatFloat(x, FloatFmtE3); }
std::string E5(double x) { return FormatFloat(x, FloatFmtE5); }
// The cells of the values the grids do not show in E3 or E5.
std::string DensityText(double x) { return FormatFixed(x, 10, 3); }
// A ratio derived from a stored E and G can be negative when G is above E / 2; it shows as 0.000,
// the same value ClampedPoisson makes of it.
std::string PoissonText(double v) { return v < 0.0 ? "0.000" : FormatFixed(v, 5, 3); }
std::string BetaText(double radians) { return FormatFixed(radians * 180.0 / std::numbers::pi, 7, 3); }
std::string ShearFactorText(double x) { return FormatFixed(x, 6, 4); }
std::string StressText(double x) { return FormatFixed(x, 10, 3); }
// Ratios below 1 show as 1.000. StoreStressLimitGrid relies on this when it reads such a cell
// back.
std::string RatioText(double ratio) { return ratio < 1.0 ? "1.000" : FormatFixed(ratio, 5, 3); }

// Beam number of a row, right-aligned in four characters.
std::string BeamNo(int beam) { return FormatInt(beam, 4); }
// NR3: the beam number in three characters; NR: without blanks.
std::string Nr3(int beam) { return FormatInt(beam, 3); }
std::string Nr(int beam) { return FormatInt(beam); }

// The isotropic relation G = E / (2 (1 + v)). E = 210000 with v = 0.3 gives 105000 / 1.3, about
// 80769. The clamp keeps the divisor between 1 and 1.5.
double ShearModulus(double e, double poisson) { return e / 2.0 / (ClampedPoisson(poisson) + 1.0); }

// Sum of the two second moments of a b by d rectangle about its own centre, b d^3 / 12 + d b^3 /
// 12. For 2 by 3 this is 6 * 13 / 12 = 6.5, the same as 4.5 + 2.
double Rect(double b, double d) { return b * d * (b * b + d * d) / 12.0; }

}  // namespace

// Builds the unit texts for the column headers. The length unit is chosen first, and area,
// inertia, warping and volume only add their power to it, so they cannot disagree with one
// another. The blanks inside the texts are part of the header layout.
BeamUnitTexts3D BeamUnitTexts3DFor(const TUnitSystem& units) {
  static const char* lengths[] = {"m", "mm", "in", "ft", "yd"};
  int l = 0;
  if (units.ISO_units) {
    // Metric systems 2 and 4 are the ones whose force per area is per mm2 in the table below, so
    // their lengths are in mm; the others use m.
    l = units.UnitNo == 2 || units.UnitNo == 4 ? 1 : 0;
  } else {
    const int n = units.UnitNo;
    // The imperial systems repeat in, ft, yd: 2 and 5 give ft, 3 and 6 give yd, the rest in. This
    // matches the order of the force texts in forceAreaImp.
    l = n == 2 || n == 5 ? 3 : (n == 3 || n == 6 ? 4 : 2);
  }
  const std::string u = lengths[l];
  BeamUnitTexts3D t;
  t.density = units.ISO_units ? " [kg/m3]" : " [lb/in3]";
  static const char* forceAreaSi[] = {" [kN/m2]", " [kN/mm2]", " [N/m2]", " [N/mm2]"};
  static const char* forceAreaImp[] = {" [lb/in2]",  " [lb/ft2]",  " [lb/yd2]",
                                       " [cwt/in2]", " [cwt/ft2]", " [cwt/yd2]"};
  // Turns the one-based unit number into a table index. The clamp keeps a number outside the range
  // from reading past the table, whose length differs between metric (4) and imperial (6).
  const int n = std::clamp<int>(units.UnitNo, 1, units.ISO_units ? 4 : 6) - 1;
  t.forceArea = units.ISO_units ? forceAreaSi[n] : forceAreaImp[n];
  t.area = " [" + u + "2]";
  t.inertia = " [" + u + "4]";
  t.warping = " [" + u + "6]";
  t.volume = " [" + u + "3]";
  t.length = "[" + u + "]";
  // Stresses have one fixed unit for metric and one for imperial, whatever UnitNo says, so this
  // text does not follow the length unit above.
  t.stress = units.ISO_units ? "   [N/mm2]" : "   [lb/in2]";
  return t;
}

// Computes the polar second moment of area, Iyy + Izz, from the section's dimensions by adding
// plain rectangles and their parallel-axis terms. The shape flags are tested one after another,
// and a later match replaces an earlier result. Without a flag for the beam the result is 0. The
// job is only read; CalculatePolarInertia does the writing.
double PolarInertiaFromSection(const Job& job, int beam) {
  const std::size_t i = PlainIndex(beam - 1);
  const TStEig& p = job.BeamProps;
  const auto& kind = p.EC3SectionTypeFlags;
  const auto& d = p.EC3SectionDimensions;
  // These two readers treat a missing entry as false or 0, because the section arrays may be
  // shorter than the number of beams.
  const auto flag = [i](const std::vector<bool>& v) { return i < v.size() && v[i]; };
  const auto dim = [i](const std::vector<double>& v) { return i < v.size() ? v[i] : 0.0; };
  // Brings section dimensions to the job's length unit. It is applied to the lengths, before any
  // power is taken, so the result comes out in the job's unit to the fourth.
  const double f = SectionDimensionToJobLength(job.UnitSystem);
  double ip = 0.0;
  if (flag(kind.IOrH)) {
    const double b = f * dim(d.IWidth), h = f * dim(d.IHeight), tw = f * dim(d.IWebThickness),
                 tf = f * dim(d.IFlangeThickness);
    // Distance from the middle of the section to the middle of a flange. With h = 200, tf = 10, b
    // = 100 and tw = 6 it is 95; the web gives 2.92e6 and the two flanges 19.73e6, together about
    // 22.65e6.
    const double arm = (h - tf) / 2.0;
    ip = Rect(tw, h - 2.0 * tf) + 2.0 * (Rect(b, tf) + b * tf * arm * arm);
  }
  if (flag(kind.UShape)) {
    const double b = f * dim(d.U1), h = f * dim(d.U2), tw = f * dim(d.U3), tf = f * dim(d.U4);
    // The centroid's distance from the web's back: Izz over the modulus
    // about Z under; without a modulus the web is taken at the back.
    const double izz = i < p.PropertyRows.size() ? p.PropertyRows[i][Prop3Izz] : 0.0;
    const double wz = i < p.Moduli3D.size() ? p.Moduli3D[i][3] : 0.0;
    const double e = wz > 0.0 ? izz / wz : 0.0;
    // Offsets from the centroid: dy and dz for a flange, dw for the web. With b = 80, tw = 6 and e
    // = 25, dy is 15 and dw is 22. A channel needs them because its centroid does not lie halfway
    // across the flanges.
    const double dy = b / 2.0 - e, dz = (h - tf) / 2.0, dw = e - tw / 2.0;
    ip = 2.0 * (Rect(b, tf) + b * tf * (dy * dy + dz * dz)) + Rect(tw, h - 2.0 * tf) +
         tw * (h - 2.0 * tf) * dw * dw;
  }
  // For a circular tube the torsion constant equals the polar second moment, so the stored Ixx is
  // used directly and is already in job units, without the factor f.
  if (flag(kind.CircularHollow))
    ip = i < p.PropertyRows.size() ? p.PropertyRows[i][Prop3Ixx] : 0.0;
  if (flag(kind.RectangularSolid)) ip = Rect(f * dim(d.RectWidth), f * dim(d.RectHeight));
  if (flag(kind.RectangularHollow)) {
    const double b = f * dim(d.RHSWidth), h = f * dim(d.RHSHeight), t = f * dim(d.RHSThickness);
    // A tube is the outer rectangle less the hole. Both share one centre, so no parallel-axis term
    // is needed. Rounded corners are not counted.
    ip = Rect(b, h) - Rect(b - 2.0 * t, h - 2.0 * t);
  }
  return ip;
}

// ---- Construction ------------------------------------------------------------------------

BeamPropsWindow3D::BeamPropsWindow3D(Job& job, ProgramState& state, BeamPropsLinks3D links)
    : BeamPropsWindowBase(job, links.ui, 13, 3),
      state_(state),
      links_(std::move(links)),
      material_(5, 3, 1, 2),
      geometry_(8, 3, 1, 2),
      shear_(3, 3, 1, 2),
      moduli_(6, 3, 1, 2),
      stresses_(5, 3, 1, 2),
      concrete_(7, 3, 1, 2),
      grades_(3, 3, 1, 2) {
  // The handlers are connected before the grids get their rows; FormCreate later gives the beam
  // grids two header rows plus one row for each beam.
  WireTyping();
  WireAids();
  WireDesignListTyping();
  WireHistories();
}

// Reads the number straight from the cell, with only the digits shown there. The checks use it
// because they must judge what the user sees; the stores mostly use Kept instead.
double BeamPropsWindow3D::Value(const InputGrid& grid, int col, int beam) const {
  return CellReal(grid.Cell(col, beam + 1));
}

// Reads a cell but returns `current` when the text is still what `shown` makes of it. `shown` must
// be the formatter that filled the column; with another one an untouched cell would look edited,
// and an E modulus of 210345 would come back as 210300.
double BeamPropsWindow3D::Kept(const InputGrid& grid, int col, int beam, double current,
                               std::string (*shown)(double)) const {
  return CellValueOr(grid.Cell(col, beam + 1), current, shown(current));
}

// Grows the per-beam arrays and poisson_ to BeamCount + 1 entries and never shrinks poisson_. Call
// it before taking a reference with Row, since growing a vector can move its elements and leave
// the reference dangling.
void BeamPropsWindow3D::SizePropertyRows() {
  auto& rows = job_.BeamProps.PropertyRows;
  if (rows.size() < PlainIndex(job_.BeamCount) + 1) SetBeamArrayLengths(job_);
  if (poisson_.size() < PlainIndex(job_.BeamCount) + 1) poisson_.resize(PlainIndex(job_.BeamCount) + 1, 0.001);
}

void BeamPropsWindow3D::SizeReinforcement() {
  if (job_.BeamProps.ReinforcementRows.size() < PlainIndex(job_.BeamCount) + 1) SetBeamArrayLengths(job_);
}

// Returns a reference into the job, so assigning to the result changes the stored flag. Concrete
// has no flag of its own and falls through to the elastic one, which is why ApplyBucklingCheck
// leaves that mode out before it writes.
bool& BeamPropsWindow3D::BucklingFlagOfMode(int mode) {
  if (mode == Mode3Steel) return job_.BucklingCheckEC3;
  if (mode == Mode3Timber) return job_.BucklingCheckEC5;
  return job_.ElasticBucklingCheck;
}

// Derives the mode from three job flags, and the order of the tests matters. Concrete wins over
// the rest. Timber keeps ElasticStressCheck set as well, so it can only be told from elastic after
// steel has been ruled out.
int BeamPropsWindow3D::CurrentMode() const {
  if (job_.ReinforcementData3D) return Mode3Concrete;
  if (!job_.ElasticStressCheck) return Mode3Steel;
  if (job_.TimberCheckEC5) return Mode3Timber;
  return Mode3Elastic;
}

// ---- Typing ---------------------------------------------------------------------------------

void BeamPropsWindow3D::WireTyping() {
  // Restricts what can be typed in the grids and passes typed text on to the job. The concrete
  // grids get filters here but no typing handler; their cells reach the job through the stores and
  // the OK check.
  for (int c = 2; c <= 4; ++c) material_.SetColumnFilter(c, RealNumberChars);
  material_.SetColumnFilter(1, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");
  material_.onSetEditText = [this](int col, int row, const std::string& t) {
    MaterialTyped(col, row, t);
  };
  for (int c : {1, 2, 3, 5, 6, 7, 8}) geometry_.SetColumnFilter(c, RealNumberChars);
  geometry_.SetColumnFilter(4, std::string(" ") + std::string(SectionCodeChars3D));
  geometry_.onSetEditText = [this](int col, int row, const std::string& t) {
    GeometryTyped(col, row, t);
  };
  for (int c = 1; c <= 2; ++c) shear_.SetColumnFilter(c, RealNumberChars);
  shear_.onSetEditText = [this](int col, int row, const std::string& t) {
    // Rows 0 and 1 are headers, so beam 1 is row 2. Text for a header row or for a row beyond the
    // last beam is ignored.
    if (row < 2 || row - 1 > job_.BeamCount) return;
    SizePropertyRows();
    Row(row - 1)[col == 1 ? Prop3ShearFactorY : Prop3ShearFactorZ] = CellReal(t);
  };
  for (int c = 1; c <= 5; ++c) moduli_.SetColumnFilter(c, RealNumberChars);
  moduli_.onSetEditText = [this](int col, int row, const std::string& t) {
    if (row < 2 || row - 1 > job_.BeamCount) return;
    SizePropertyRows();
    // Column c is entry c - 1 of the beam's moduli. RefillModuli and StoreModuliGrid use the same
    // mapping, and PolarInertiaFromSection reads entry 3, the fourth column.
    job_.BeamProps.Moduli3D[PlainIndex(row - 2)][PlainIndex(col - 1)] = CellReal(t);
  };
  for (int c = 1; c <= 4; ++c) stresses_.SetColumnFilter(c, RealNumberChars);
  stresses_.onSetEditText = [this](int col, int row, const std::string& t) {
    if (row < 2 || row - 1 > job_.BeamCount) return;
    SizePropertyRows();
    TStressLimits3D& s = job_.BeamProps.StressLimits3D[PlainIndex(row - 2)];
    if (col == 1) s.MaxTension = CellReal(t);
    if (col == 2) s.MaxCompression = CellReal(t);
    // The ratios matter to the Eurocode 3 check only; the page store takes them anyway.
    if ((col == 3 || col == 4) && controls_.mode == Mode3Steel)
      Row(row - 1)[col == 3 ? Prop3WpWeY : Prop3WpWeZ] = CellReal(t);
  };
  for (int c = 1; c <= 6; ++c) concrete_.SetColumnFilter(c, RealNumberChars);
  for (int c = 1; c <= 2; ++c) grades_.SetColumnFilter(c, RealNumberChars);
  // Copies the description filter from the material grid, so that filter has to be set before this
  // line runs.
  designList_.SetColumnFilter(1, material_.ColumnFilter(1));
  material_.SetTextColumn(1);
  designList_.SetTextColumn(1);
  for (int c = 2; c <= 11; ++c) designList_.SetColumnFilter(c, RealNumberChars);
}

// Takes over a material cell on every change of its text. E and the ratio both lead to a new shear
// modulus, so the job's E and G stay consistent without waiting for the page to be left.
void BeamPropsWindow3D::MaterialTyped(int col, int row, const std::string& text) {
  const int beam = row - 1;
  if (beam < 1 || beam > job_.BeamCount) return;
  SizePropertyRows();
  PropertyRow& r = Row(beam);
  switch (col) {
    case 1:
      job_.BeamProps.Descriptions[PlainIndex(beam - 1)] = text;
      break;
    case 2:
      r[Prop3Density] = CellReal(text);
      break;
    case 3:
      r[Prop3EModulus] = CellReal(text);
      // The window edits the Poisson ratio but the job stores G, so a new E with the old ratio
      // needs a new G. Raising E from 200000 to 210000 at v = 0.25 moves G from 80000 to 84000.
      r[Prop3ShearModulus] = ShearModulus(r[Prop3EModulus], poisson_[PlainIndex(beam - 1)]);
      break;
    case 4:
      // The typed text stays in the cell (OK refuses a ratio outside
      // 0..0.5); the job only ever gets a finite shear modulus.
      poisson_[PlainIndex(beam - 1)] = CellReal(text);
      r[Prop3ShearModulus] = ShearModulus(r[Prop3EModulus], poisson_[PlainIndex(beam - 1)]);
      break;
    default:
      break;
  }
}

// Takes over a geometry cell while it is typed. Values go in as they are, even zero or negative
// ones, since half-typed numbers are normal; CheckGeometry judges them on OK.
void BeamPropsWindow3D::GeometryTyped(int col, int row, const std::string& text) {
  const int beam = row - 1;
  if (beam < 1 || beam > job_.BeamCount) return;
  SizePropertyRows();
  PropertyRow& r = Row(beam);
  const double v = CellReal(text);
  switch (col) {
    case 1: r[Prop3Area] = v; break;
    case 2: r[Prop3Ixx] = v; break;
    case 3: r[Prop3Warping] = v; break;
    case 4: {
      std::string t = text;
      // For a cell of blanks only, find_first_not_of returns npos and erase empties the text,
      // which then gives the letter B.
      t.erase(0, t.find_first_not_of(' '));
      job_.SectionCode3D[PlainIndex(beam - 1)] = t.empty() ? 'B' : t[0];
      break;
    }
    case 5: r[Prop3Iyy] = v; break;
    case 6: r[Prop3Izz] = v; break;
    case 7:
      // The cell holds degrees and the job radians, so 90 is stored as 1.5708. An open 3D view is
      // redrawn at once with the new angle.
      r[Prop3Beta] = v * std::numbers::pi / 180.0;
      if (links_.view.IsOpen()) links_.view.Repaint();
      break;
    case 8:
      // The job follows the typing only for Eigen(). When the column is shown for another reason,
      // StoreAll picks the value up from the cell.
      if (Eigen()) r[Prop3Polar] = v;
      break;
    default: break;
  }
}

// ---- Creation --------------------------------------------------------------------------------

void BeamPropsWindow3D::FormCreate() {
  // Prepares the window from the job. The order is fixed: make at least one beam, size the arrays,
  // take the copy for Cancel, fill the grids, then set the mode, which reads the filled rows.
  // poisson_ must also exist before the material grid is filled.
  askOnClose_ = true;
  // While this is false, ApplyPageRules and ApplyWayOfCheck show no units or page warnings, so the
  // setup below runs without messages. FormActivate sets it.
  activated_ = false;
  controls_.designOn = job_.DesignOption.SwitchedOn;
  controls_.smallerToo = job_.DesignOption.SmallerBeamsToo;
  if (job_.DesignOption.DesignListCount < 2) job_.DesignOption.DesignListCount = 2;
  SetCaptions();
  if (job_.BeamCount <= 0) {
    // A job without beams (from the drawing or the wizard) opens with one.
    job_.BeamCount = 1;
    // Remembers that the beam was added here, so that TakeSnapshot records a count of 0 and Cancel
    // can take the beam away again.
    raisedBeamCount_ = true;
  }
  SizeArrays();
  SizeDesignList();
  // Cancel's copy is taken once the arrays are sized and before the fills
  // below write into the job (a computed Ip, F for an empty warping letter).
  TakeSnapshot();
  for (InputGrid* g : {&material_, &geometry_, &shear_, &moduli_, &stresses_, &concrete_, &grades_,
                       &adjustable_})
    g->SetRowCount(job_.BeamCount + 2);
  // Eight columns are the heading column and seven values; the ninth, column 8, is the polar
  // inertia, needed only for Eigen() or earthquake jobs.
  geometry_.SetColCount(Eigen() || job_.Earthquake.SwitchedOn ? 9 : 8);
  if (PolarColumnShown()) geometry_.SetColumnFilter(8, RealNumberChars);
  FillMaterialGrid();
  FillGeometryGrid();
  FillShearGrid();
  FillModuliGrid();
  FillStressesGrid();
  // Stress calculation and the self-weight controls.
  controls_.stressCalculation = job_.StressCalculation3D;
  controls_.modeEnabled = job_.StressCalculation3D;
  controls_.selfWeight = job_.SelfWeight;
  controls_.gravityEnabled = job_.SelfWeight;
  // An axis letter other than X or Y counts as Z. StoreAll turns the index back into a letter.
  controls_.gravityAxis = job_.GravityAxis3D == 'X' ? 0 : (job_.GravityAxis3D == 'Y' ? 1 : 2);
  controls_.positive = {};
  controls_.positive[PlainIndex(controls_.gravityAxis)] = job_.GravityPositive3D;
  // Only the direction box of the chosen axis can be used, and only while self-weight is on,
  // because the job stores a single direction flag.
  for (int a = 0; a < 3; ++a)
    controls_.positiveEnabled[PlainIndex(a)] = job_.SelfWeight && a == controls_.gravityAxis;
  if (Eigen() || job_.Earthquake.SwitchedOn) controls_.selfWeightEnabled = false;
  // The design list.
  controls_.designCount = FormatInt(job_.DesignOption.DesignListCount);
  FillAdjustableGrid();
  controls_.designSubBoxesEnabled = job_.DesignOption.SwitchedOn;
  controls_.recalculation = job_.DesignOption.SwitchedOn && job_.DesignOption.Recalculation;
  ShowCheckMode();
  RefreshDesignListGrid();
  // Visiting the two stresses pages fills the concrete grids.
  for (int p : {Page3Stresses1, Page3Stresses2}) {
    // page_ is moved without telling the window through onPageForced, just to run the rules of
    // that page; afterwards it is set back to the material page.
    page_ = p;
    ApplyPageRules();
  }
  page_ = Page3Material;
  ApplyPageRules();
  controls_.shiftedMomentLines = job_.ShiftedMomentLines3D;
  controls_.bucklingBox = BucklingFlagOfMode(CurrentMode());
  UpdateStatusPanel();
}

// Makes room for all beams and rebuilds poisson_ from the stored moduli. The job has no Poisson
// ratio of its own, so the window keeps its values in poisson_, parallel to the property rows.
void BeamPropsWindow3D::SizeArrays() {
  // Every per-beam array gets BeamCount + 1 entries; what exists is kept.
  SetBeamArrayLengths(job_);
  const std::size_t b = PlainIndex(job_.BeamCount);
  job_.BeamProps.Moduli3D.resize(std::max(job_.BeamProps.Moduli3D.size(), b + 1));
  job_.BeamProps.StressLimits3D.resize(std::max(job_.BeamProps.StressLimits3D.size(), b + 1));
  // Every entry starts at 0.001, which also stays for a beam without E or G. It is above zero, so
  // CheckMaterial accepts it.
  poisson_.assign(b + 1, 0.001);
  for (std::size_t i = 0; i < b; ++i) {
    const PropertyRow& r = job_.BeamProps.PropertyRows[i];
    // Solves G = E / (2 (1 + v)) for v: E = 210000 and G = 84000 give 0.25. The test avoids a
    // division by zero and the meaningless -1 that E = 0 would give.
    if (r[Prop3EModulus] != 0.0 && r[Prop3ShearModulus] != 0.0)
      poisson_[i] = r[Prop3EModulus] / (2.0 * r[Prop3ShearModulus]) - 1.0;
  }
}

// Copies the job data this window may change. A new job field edited here must be added both to
// this copy and to RestoreSnapshot, otherwise its change survives Cancel.
void BeamPropsWindow3D::TakeSnapshot() {
  Snapshot& s = snapshot_;
  // When FormCreate added the first beam the copy says 0, while the copied arrays already have
  // room for one beam.
  s.beamCount = raisedBeamCount_ ? 0 : job_.BeamCount;
  s.props = job_.BeamProps;
  s.sectionCodes = job_.SectionCode3D;
  s.buckling = job_.Buckling2D;
  s.design = job_.DesignOption;
  s.selfWeight = job_.SelfWeight;
  s.shearDeformation = job_.ShearDeformation;
  s.stressCalculation = job_.StressCalculation3D;
  s.elasticCheck = job_.ElasticStressCheck;
  s.timber = job_.TimberCheckEC5;
  s.reinforcement = job_.ReinforcementData3D;
  s.elasticBuckling = job_.ElasticBucklingCheck;
  s.bucklingEC3 = job_.BucklingCheckEC3;
  s.bucklingEC5 = job_.BucklingCheckEC5;
  s.shifted = job_.ShiftedMomentLines3D;
  s.gravityAxis = job_.GravityAxis3D;
  s.gravityPositive = job_.GravityPositive3D;
}

void BeamPropsWindow3D::SetCaptions() {
  titles_ = {Text(3044), Text(3045), Text(766) + "(1)", Text(766) + "(2)", Text(767), Text(3046)};
  // These pages share one title for Eigen() jobs, where ApplyPageRules sends the user back from
  // them to the geometry page.
  if (Eigen())
    for (int p = Page3Stresses1; p <= Page3DesignList + 1; ++p) titles_[PlainIndex(p)] = Text(863);
}

// Writes headers, beam numbers and descriptions, then leaves the numeric columns to
// RefreshMaterialGrid. A later refresh of the numbers therefore does not touch the descriptions.
void BeamPropsWindow3D::FillMaterialGrid() {
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& g = material_;
  g.BeginFill();
  g.SetCell(0, 1, "  [-]");
  g.SetCell(1, 0, Text(737));
  g.SetCell(1, 1, Text(738));
  g.SetCell(2, 0, Text(739));
  g.SetCell(2, 1, u.density);
  g.SetCell(3, 0, Text(746));
  g.SetCell(3, 1, u.forceArea);
  g.SetCell(4, 0, Text(862));
  g.SetCell(4, 1, "  [-]");
  for (int b = 1; b <= job_.BeamCount; ++b) {
    g.SetCell(0, b + 1, BeamNo(b));
    g.SetCell(1, b + 1, job_.BeamProps.Descriptions[PlainIndex(b - 1)]);
  }
  g.EndFill();
  RefreshMaterialGrid();
}

void BeamPropsWindow3D::RefreshMaterialGrid() {
  if (job_.BeamCount <= 0) return;
  SizePropertyRows();
  InputGrid& g = material_;
  g.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const PropertyRow& r = Row(b);
    g.SetCell(2, b + 1, DensityText(r[Prop3Density]));
    g.SetCell(3, b + 1, E3(r[Prop3EModulus]));
    const double v = poisson_[PlainIndex(b - 1)];
    // Shows the window's own ratio rather than one worked out again from G, so a ratio typed
    // outside the range is not replaced by its clamped value.
    g.SetCell(4, b + 1, PoissonText(v));
  }
  g.EndFill();
}

void BeamPropsWindow3D::FillGeometryGrid() {
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& g = geometry_;
  g.BeginFill();
  g.SetCell(0, 1, "  [-]");
  const int heads[] = {744, 3065, 3066, 3067, 3068, 3069, 3070, 4329};
  const std::string units[] = {u.area, u.inertia, u.warping, "(B,L,R,F)", u.inertia, u.inertia,
                               Text(534), u.inertia};
  // The loop stops at the grid's column count, so the eighth heading and unit are used only when
  // the polar column exists. Both lists must keep the column order.
  for (int c = 1; c < g.ColCount(); ++c) {
    g.SetCell(c, 0, Text(heads[c - 1]));
    g.SetCell(c, 1, units[c - 1]);
  }
  for (int b = 1; b <= job_.BeamCount; ++b) {
    g.SetCell(0, b + 1, BeamNo(b));
    // A reference, so an unset code becomes F in the job itself and not just in the cell.
    // RefreshGeometryGrid below replaces only its own copy.
    char& code = job_.SectionCode3D[PlainIndex(b - 1)];
    if (code == 0 || code == 26) code = 'F';
  }
  g.EndFill();
  RefreshGeometryGrid();
  // RefreshGeometryGrid fills columns 1 to 7 only, so the polar column is filled here. Beams that
  // show no positive value get one computed from their section, provided the section data are
  // valid.
  if (PolarColumnShown()) {
    for (int b = 1; b <= job_.BeamCount; ++b) g.SetCell(8, b + 1, E5(Row(b)[Prop3Polar]));
    if (job_.BeamProps.EC3DataValid)
      for (int b = 1; b <= job_.BeamCount; ++b)
        if (CellReal(g.Cell(8, b + 1)) <= 0.0) CalculatePolarInertia(b);
  }
}

void BeamPropsWindow3D::RefreshGeometryGrid() {
  if (job_.BeamCount <= 0) return;
  SizePropertyRows();
  InputGrid& g = geometry_;
  g.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const PropertyRow& r = Row(b);
    g.SetCell(1, b + 1, E5(r[Prop3Area]));
    g.SetCell(2, b + 1, E5(r[Prop3Ixx]));
    g.SetCell(3, b + 1, E5(r[Prop3Warping]));
    char code = job_.SectionCode3D[PlainIndex(b - 1)];
    if (code == 0 || code == 26) code = 'F';
    // The leading blanks place the letter in its cell. GeometryTyped skips them and
    // LastWarpingLetter passes over them, so they never reach the job as a code.
    g.SetCell(4, b + 1, std::string("   ") + code);
    g.SetCell(5, b + 1, E5(r[Prop3Iyy]));
    g.SetCell(6, b + 1, E5(r[Prop3Izz]));
    g.SetCell(7, b + 1, BetaText(r[Prop3Beta]));
  }
  g.EndFill();
}

// Stores the computed value in the job even when the polar column is hidden; the cell is written
// only if it exists. A beam without a known shape gets 0, which replaces an earlier value.
void BeamPropsWindow3D::CalculatePolarInertia(int beam) {
  if (beam < 1 || beam > job_.BeamCount) return;
  SizePropertyRows();
  const double ip = PolarInertiaFromSection(job_, beam);
  Row(beam)[Prop3Polar] = ip;
  if (PolarColumnShown()) geometry_.SetCell(8, beam + 1, E5(ip));
}

// Brings poisson_ back in line with E and G when these were changed other than by typing. It
// neither resizes the array nor redraws the cell. With a zero modulus the ratio becomes 0, not the
// 0.001 that SizeArrays uses.
void BeamPropsWindow3D::PoissonFromShearModulus(int beam) {
  if (beam < 1 || beam > job_.BeamCount || PlainIndex(beam - 1) >= poisson_.size()) return;
  const PropertyRow& r = Row(beam);
  poisson_[PlainIndex(beam - 1)] = r[Prop3EModulus] != 0.0 && r[Prop3ShearModulus] != 0.0
                                       ? r[Prop3EModulus] / (2.0 * r[Prop3ShearModulus]) - 1.0
                                       : 0.0;
}

void BeamPropsWindow3D::FillShearGrid() {
  shear_.SetCell(0, 1, "   [-]");
  shear_.SetCell(1, 0, Text(3071));
  shear_.SetCell(2, 0, Text(3072));
  shear_.SetCell(1, 1, "        [-]");
  shear_.SetCell(2, 1, "        [-]");
  for (int b = 1; b <= job_.BeamCount; ++b) shear_.SetCell(0, b + 1, BeamNo(b));
  RefillShear();
}

// Rewrites only the numbers, so it can be called again after the job's factors change without
// repeating the headers and beam numbers.
void BeamPropsWindow3D::RefillShear() {
  SizePropertyRows();
  shear_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    shear_.SetCell(1, b + 1, ShearFactorText(Row(b)[Prop3ShearFactorY]));
    shear_.SetCell(2, b + 1, ShearFactorText(Row(b)[Prop3ShearFactorZ]));
  }
  shear_.EndFill();
}

void BeamPropsWindow3D::FillModuliGrid() {
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  const std::string bare = u.volume.substr(1);  // "[m3]"
  InputGrid& g = moduli_;
  g.SetCell(0, 1, "   [-]");
  g.SetCell(1, 0, Text(3073));
  g.SetCell(2, 0, Text(3073));
  g.SetCell(3, 0, Text(3074));
  g.SetCell(4, 0, Text(3074));
  g.SetCell(5, 0, Text(3075));
  // Odd columns take text 3118 and even ones 3119, so columns 1 and 2 form one pair under heading
  // 3073 and columns 3 and 4 another under 3074.
  for (int c = 1; c <= 4; ++c) g.SetCell(c, 1, Text(c % 2 == 1 ? 3118 : 3119) + bare);
  g.SetCell(5, 1, "   " + bare);
  RefillModuli();
}

void BeamPropsWindow3D::RefillModuli() {
  SizePropertyRows();
  moduli_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    moduli_.SetCell(0, b + 1, BeamNo(b));
    for (int c = 1; c <= 5; ++c)
      moduli_.SetCell(c, b + 1, E5(job_.BeamProps.Moduli3D[PlainIndex(b - 1)][PlainIndex(c - 1)]));
  }
  moduli_.EndFill();
}

void BeamPropsWindow3D::FillStressesGrid() {
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& g = stresses_;
  g.SetCell(0, 1, "   [-]");
  // The headings follow the timber flag as it stands now. The unit cells of row 1 are written
  // again by ApplyWayOfCheck, which puts the kind of limit in front of the unit.
  g.SetCell(1, 0, Text(job_.TimberCheckEC5 ? 859 : 857));
  g.SetCell(2, 0, Text(job_.TimberCheckEC5 ? 860 : 858));
  g.SetCell(1, 1, u.stress);
  g.SetCell(2, 1, u.stress);
  g.SetCell(3, 0, Text(354));
  g.SetCell(4, 0, Text(354));
  g.SetCell(3, 1, Text(355));
  g.SetCell(4, 1, Text(356));
  for (int b = 1; b <= job_.BeamCount; ++b) g.SetCell(0, b + 1, BeamNo(b));
  RefillStresses();
  g.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    // The ratios are filled here and not in RefillStresses, so refilling the two limits leaves the
    // ratio cells alone.
    for (int k = 0; k < 2; ++k) {
      const double ratio = Row(b)[k == 0 ? Prop3WpWeY : Prop3WpWeZ];
      g.SetCell(3 + k, b + 1, RatioText(ratio));
    }
  }
  g.EndFill();
}

void BeamPropsWindow3D::RefillStresses() {
  SizePropertyRows();
  stresses_.BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const TStressLimits3D& s = job_.BeamProps.StressLimits3D[PlainIndex(b - 1)];
    stresses_.SetCell(1, b + 1, StressText(s.MaxTension));
    stresses_.SetCell(2, b + 1, StressText(s.MaxCompression));
  }
  stresses_.EndFill();
  // A choice box placed before the refill shows what the cell holds now.
  if (stressList_.visible && stresses_.IsDataCell(stressList_.col, stressList_.row))
    stressList_.text = stresses_.Cell(stressList_.col, stressList_.row);
}

void BeamPropsWindow3D::FillConcreteGrid() {
  SizeReinforcement();
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& g = concrete_;
  g.BeginFill();
  g.SetCell(0, 1, "   [-]");
  const int heads[] = {4144, 4145, 4146, 4147, 4148, 4149};
  for (int c = 1; c <= 6; ++c) {
    g.SetCell(c, 0, Text(heads[c - 1]));
    g.SetCell(c, 1, "  " + u.length);
  }
  for (int b = 1; b <= job_.BeamCount; ++b) {
    g.SetCell(0, b + 1, BeamNo(b));
    const ReinforcementRow& r = job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)];
    for (int c = 1; c <= 6; ++c) g.SetCell(c, b + 1, E3(r[PlainIndex(c - 1)]));
    // Only the first size decides whether the beam counts as having no sizes; then columns 1 and 4
    // are overwritten with suggestions. They are shown here and reach the job when the page or
    // grid is stored.
    if (r[0] == 0.0) {
      // A beam without sizes shows the rectangle of its area and inertias.
      const double a = CellReal(geometry_.Cell(1, b + 1));
      // For a rectangle I = A h^2 / 12, so h = sqrt(12 I / A). A section of 0.3 by 0.5 has A =
      // 0.15, Izz = 0.003125 and Iyy = 0.001125, which gives back 0.5 and 0.3. The maximum with 0
      // keeps a negative inertia out of the root.
      if (a > 0.0) {
        const double izz = CellReal(geometry_.Cell(6, b + 1));
        const double iyy = CellReal(geometry_.Cell(5, b + 1));
        g.SetCell(1, b + 1, E3(std::sqrt(std::max(0.0, 12.0 * izz / a))));
        g.SetCell(4, b + 1, E3(std::sqrt(std::max(0.0, 12.0 * iyy / a))));
      }
    }
  }
  g.EndFill();
}

void BeamPropsWindow3D::FillGradesGrid() {
  SizeReinforcement();
  InputGrid& g = grades_;
  g.BeginFill();
  g.SetCell(0, 1, "   [-]");
  g.SetCell(1, 0, Text(1141));
  g.SetCell(1, 1, Text(4143) + " [N/mm2]");
  g.SetCell(2, 0, Text(1143));
  g.SetCell(2, 1, Text(1145) + " [N/mm2]");
  for (int b = 1; b <= job_.BeamCount; ++b) {
    g.SetCell(0, b + 1, BeamNo(b));
    const ReinforcementRow& r = job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)];
    // A grade of zero means not set and shows as 35 here and 500 in the next column. The job keeps
    // its zero until StoreConcreteGradeGrid reads the cells.
    g.SetCell(1, b + 1, r[6] == 0.0 ? "  35" : FormatFixed(r[6], 4, 0));
    g.SetCell(2, b + 1, r[7] == 0.0 ? " 500" : FormatFixed(r[7], 4, 0));
  }
  g.EndFill();
  if (gradeList_.visible && g.IsDataCell(gradeList_.col, gradeList_.row))
    gradeList_.text = g.Cell(gradeList_.col, gradeList_.row);
}

void BeamPropsWindow3D::FillAdjustableGrid() {
  InputGrid& g = adjustable_;
  g.SetCell(0, 0, Text(3079));
  g.SetCell(0, 1, Text(353));
  g.SetCell(1, 0, Text(3080));
  g.SetCell(1, 1, Text(3081));
  for (int b = 1; b <= job_.BeamCount; ++b) g.SetCell(0, b + 1, BeamNo(b));
}

void BeamPropsWindow3D::SizeDesignList() {
  TOntwerpOptie& o = job_.DesignOption;
  // Design entries count from 1, so the arrays need one more than the count and entry 0 is not
  // shown. Arrays only grow here: lowering the count keeps the entries beyond it, and raising it
  // brings them back.
  const std::size_t size = PlainIndex(std::max<int>(o.DesignListCount, 0)) + 1;
  if (o.DesignListNames.size() < size) o.DesignListNames.resize(size);
  if (o.DesignListProps3D.size() < size) o.DesignListProps3D.resize(size);
  if (o.DesignListActive.size() < size) o.DesignListActive.resize(size);
}

void BeamPropsWindow3D::RefreshDesignListGrid() {
  SizeDesignList();
  TOntwerpOptie& o = job_.DesignOption;
  if (o.DesignListCount <= 0) o.DesignListCount = 1;
  // The count may just have been raised to 1, so the arrays are sized again before the rows are
  // read.
  SizeDesignList();
  designList_.SetRowCount(o.DesignListCount + 2);
  FillDesignListHeaders();
  FillDesignListRows(6);
}

void BeamPropsWindow3D::FillDesignListHeaders() {
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& g = designList_;
  g.BeginFill();
  g.SetCell(0, 0, Text(352));
  g.SetCell(0, 1, Text(353));
  g.SetCell(1, 0, Text(737));
  g.SetCell(1, 1, Text(738));
  const int heads[] = {744, 3065, 3066, 3068, 3069};
  const std::string units[] = {u.area, u.inertia, u.warping, u.inertia, u.inertia};
  for (int k = 0; k < 5; ++k) {
    g.SetCell(2 + k, 0, Text(heads[k]));
    g.SetCell(2 + k, 1, units[k]);
  }
  // Columns 7 to 10 hold two directions with two sides each: the heading changes after column 8,
  // while the second line alternates between odd and even columns.
  for (int c = 7; c <= 10; ++c) {
    g.SetCell(c, 0, Text(c <= 8 ? 3076 : 3077));
    g.SetCell(c, 1, Text(c % 2 == 1 ? 3082 : 3083) + u.volume);
  }
  g.SetCell(11, 0, Text(3078));
  g.SetCell(11, 1, u.volume);
  g.SetCell(12, 0, Text(826));
  g.EndFill();
}

void BeamPropsWindow3D::FillDesignListRows(int numberWidth) {
  const TOntwerpOptie& o = job_.DesignOption;
  InputGrid& g = designList_;
  // Limited by the rows the grid really has, since the count in the job can be ahead of the grid.
  const int n = std::min<int>(std::max(o.DesignListCount, 0), g.RowCount() - 2);
  g.BeginFill();
  for (int i = 1; i <= n; ++i) {
    // An entry missing from the array shows as zeros instead of reading past its end.
    const TDesignListProps3D p = PlainIndex(i) < o.DesignListProps3D.size()
                                     ? o.DesignListProps3D[PlainIndex(i)]
                                     : TDesignListProps3D{};
    g.SetCell(0, i + 1, FormatInt(i, numberWidth));
    g.SetCell(1, i + 1, PlainIndex(i) < o.DesignListNames.size() ? o.DesignListNames[PlainIndex(i)]
                                                                 : std::string());
    // The order is that of columns 2 to 11 and must match FillDesignListHeaders; otherwise values
    // would stand under the wrong heading.
    const double values[] = {p.Area,   p.TorsionConstant, p.WarpingConstant, p.Iy,      p.Iz,
                             p.WyAbove, p.WyUnder,        p.WzAbove,         p.WzUnder, p.TorsionModulus};
    for (int k = 0; k < 10; ++k) g.SetCell(2 + k, i + 1, E5(values[k]));
  }
  g.EndFill();
}

// ---- Stores ------------------------------------------------------------------------------------

// Every store reads a cell that still shows the stored value as that value,
// with all its digits: the four figures of an E modulus or the six of a
// section value are what a cell shows, not what the job holds.
void BeamPropsWindow3D::StoreMaterialRow(int b) {
  PropertyRow& r = Row(b);
  r[Prop3Density] = Kept(material_, 2, b, r[Prop3Density], DensityText);
  const double e = Kept(material_, 3, b, r[Prop3EModulus], E3);
  double& v = poisson_[PlainIndex(b - 1)];
  // Kept works on the full ratio. With E = 210000 and G = 81000 it is 0.296296 and shows as 0.296;
  // reading the shown digits would turn G into about 81019 although nothing was edited.
  const double ratio = ClampedPoisson(Kept(material_, 4, b, v, PoissonText));
  // The ratio is derived from the shear modulus and is not exact: while
  // neither E nor the ratio changes, the shear modulus stays as it is.
  if (e == r[Prop3EModulus] && ratio == v && r[Prop3ShearModulus] != 0.0) return;
  r[Prop3EModulus] = e;
  v = ratio;
  r[Prop3ShearModulus] = ShearModulus(r[Prop3EModulus], v);
}

void BeamPropsWindow3D::StoreGeometryRow(int b) {
  PropertyRow& r = Row(b);
  // The angle in column 7 and the polar inertia in column 8 are not handled here; they are stored
  // while typing and once more by StoreAll.
  for (const auto& [col, k] : {std::pair{1, Prop3Area}, std::pair{2, Prop3Ixx}, std::pair{3, Prop3Warping},
                              std::pair{5, Prop3Iyy}, std::pair{6, Prop3Izz}})
    r[k] = Kept(geometry_, col, b, r[k], E5);
  // Without a warping letter in the cell the job keeps the code it had.
  if (const char c = LastWarpingLetter(geometry_.Cell(4, b + 1))) job_.SectionCode3D[PlainIndex(b - 1)] = c;
}

void BeamPropsWindow3D::StoreMaterialGrid() {
  SizePropertyRows();
  for (int b = 1; b <= job_.BeamCount; ++b) StoreMaterialRow(b);
}

void BeamPropsWindow3D::StoreGeometryGrid() {
  SizePropertyRows();
  for (int b = 1; b <= job_.BeamCount; ++b) StoreGeometryRow(b);
}

void BeamPropsWindow3D::StoreShearGrid() {
  SizePropertyRows();
  for (int b = 1; b <= job_.BeamCount; ++b)
    for (const auto& [col, k] : {std::pair{1, Prop3ShearFactorY}, std::pair{2, Prop3ShearFactorZ}})
      Row(b)[k] = Kept(shear_, col, b, Row(b)[k], ShearFactorText);
}

void BeamPropsWindow3D::StoreModuliGrid() {
  SizePropertyRows();
  for (int b = 1; b <= job_.BeamCount; ++b)
    for (int c = 1; c <= 5; ++c) {
      double& modulus = job_.BeamProps.Moduli3D[PlainIndex(b - 1)][PlainIndex(c - 1)];
      modulus = Kept(moduli_, c, b, modulus, E5);
    }
}

void BeamPropsWindow3D::StoreStressLimitGrid() {
  SizePropertyRows();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    TStressLimits3D& s = job_.BeamProps.StressLimits3D[PlainIndex(b - 1)];
    s.MaxTension = Kept(stresses_, 1, b, s.MaxTension, StressText);
    s.MaxCompression = Kept(stresses_, 2, b, s.MaxCompression, StressText);
    // A ratio below 1 shows as 1.000 and is stored as 1.
    for (const auto& [col, k] : {std::pair{3, Prop3WpWeY}, std::pair{4, Prop3WpWeZ}}) {
      double& ratio = Row(b)[k];
      // Kept would hand back a stored ratio of 0 because its cell still shows 1.000. Reading the
      // cell directly for values below 1 stores the 1 that the user sees.
      ratio = ratio < 1.0 ? Value(stresses_, col, b) : Kept(stresses_, col, b, ratio, RatioText);
    }
  }
}

void BeamPropsWindow3D::StoreConcreteSizeGrid() {
  SizeReinforcement();
  for (int b = 1; b <= job_.BeamCount; ++b)
    for (int c = 1; c <= 6; ++c) {
      double& size = job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)][PlainIndex(c - 1)];
      // For a beam without sizes the cell shows the suggested rectangle and not the stored zero,
      // so Kept takes it as an edit and the suggestion becomes the beam's size.
      size = Kept(concrete_, c, b, size, E3);
    }
}

void BeamPropsWindow3D::StoreConcreteGradeGrid() {
  SizeReinforcement();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    // Read without Kept, so the 35 and 500 shown for a beam without grades are stored as its
    // grades.
    job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)][6] = Value(grades_, 1, b);
    job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)][7] = Value(grades_, 2, b);
  }
}

// The count as the box shows it, entries 1..count from rows 2.. (a row the
// grid does not have reads empty); the ratios stay as they are.
void BeamPropsWindow3D::StoreDesignListGrid() {
  TOntwerpOptie& o = job_.DesignOption;
  std::int32_t boxed = 0;
  // Text that is not a number, or a negative one, leaves the old count in place. The cap of 9999
  // limits how far the list can grow. The count is set before the rows are read back, because it
  // decides how many there are.
  if (ParseInt(std::string(TrimJobLine(controls_.designCount)), boxed) && boxed >= 0)
    o.DesignListCount = std::min<std::int32_t>(boxed, 9999);
  ReadDesignListBack();
}

// Finds the grid by its address and stores just that one. Unlike LeavePage it need not look at the
// mode, because the caller names the grid.
void BeamPropsWindow3D::LeaveGrid(const InputGrid& grid) {
  if (&grid == &material_) StoreMaterialGrid();
  if (&grid == &geometry_) StoreGeometryGrid();
  if (&grid == &shear_) StoreShearGrid();
  if (&grid == &moduli_) StoreModuliGrid();
  if (&grid == &stresses_) StoreStressLimitGrid();
  if (&grid == &concrete_) StoreConcreteSizeGrid();
  if (&grid == &grades_) StoreConcreteGradeGrid();
  if (&grid == &designList_) StoreDesignListGrid();
  UpdateStatusPanel();
}

void BeamPropsWindow3D::GridCellSelected(const InputGrid& grid, int row) {
  if (!links_.view.IsOpen() || row < 2) return;
  if (&grid == &adjustable_) {
    // Row 2 is the first beam, and the view counts beams from 0. Rows above it were refused at the
    // start.
    links_.view.RepaintMarkBeam(row - 2);
    return;
  }
  const bool beamGrid = &grid == &material_ || &grid == &geometry_ || &grid == &shear_ ||
                        &grid == &moduli_ || &grid == &stresses_ || &grid == &concrete_ ||
                        &grid == &grades_;
  if (!beamGrid || job_.BeamCount <= 0) return;
  // While the portal tools are open, selecting a cell in a beam grid leaves the view's mark alone.
  // The grid of adjustable beams was handled before this test and still marks.
  if (links_.portalToolsOpen && links_.portalToolsOpen()) return;
  links_.view.RepaintMarkBeam(row - 2);
}

// ---- Pages ------------------------------------------------------------------------------------

void BeamPropsWindow3D::LeavePage() {
  switch (page_) {
    case Page3Material: StoreMaterialGrid(); break;
    case Page3Geometry:
      StoreGeometryGrid();
      // The warping button depends on the warping constants and letters just stored, so the mode's
      // controls are worked out again.
      ApplyWayOfCheck();
      break;
    case Page3Stresses1:
      if (job_.ReinforcementData3D) StoreConcreteSizeGrid(); else StoreModuliGrid();
      break;
    case Page3Stresses2:
      if (job_.ReinforcementData3D) StoreConcreteGradeGrid(); else StoreStressLimitGrid();
      break;
    case Page3DesignList: StoreDesignListGrid(); break;
    case Page3Shear: StoreShearGrid(); break;
    default: break;
  }
  UpdateStatusPanel();
}

void BeamPropsWindow3D::ApplyPageRules() {
  // onPageForced may bring the window back into this method, so the flag makes a nested call
  // return at once. It is cleared after the catch, so an exception cannot leave the rules switched
  // off.
  if (inPageRules_) return;
  inPageRules_ = true;
  try {
    // An Eigen() job does not use the pages from the first stress page on; the user is told and
    // sent back to the geometry page. During FormCreate activated_ is false, so the pages can be
    // visited without the message.
    if (Eigen() && activated_ && page_ >= Page3Stresses1) {
      ui_.Show(MessageKind::Warning, 4822, Text(4822));
      page_ = Page3Geometry;
      if (onPageForced) onPageForced();
    } else if (page_ == Page3DesignList && job_.ReinforcementData3D) {
      ui_.Show(MessageKind::Information, 4151, Text(4151));
      page_ = Page3Stresses1;
      if (onPageForced) onPageForced();
    } else {
      if (page_ == Page3Stresses1 && job_.ReinforcementData3D) FillConcreteGrid();
      // The ratio window of the design list stands above page 4 while the
      // stresses are calculated and the check is not elastic.
      const SectionLibraryHooks& sections = SectionLibraryLinks();
      // The ratio window belongs to the design list page: any other page closes it, and the design
      // list opens it only if it is not already open.
      if (page_ != Page3DesignList) {
        if (sections.closeRatioWindow) sections.closeRatioWindow();
      } else if (controls_.stressCalculation && CurrentMode() != Mode3Elastic &&
                 sections.openRatioWindow && !(sections.ratioWindowOpen && sections.ratioWindowOpen())) {
        sections.openRatioWindow();
      }
      if (page_ == Page3Stresses2) {
        controls_.concretePanels = job_.ReinforcementData3D;
        if (job_.ReinforcementData3D) FillGradesGrid();
        // Indexed by the mode number, in the order elastic, concrete, steel, timber.
        // UpdateCodeDataCaptions has the same table, and both must follow a change in the modes.
        static const int modeTexts[] = {841, 4150, 842, 843};
        controls_.modeLabelTextNo = modeTexts[CurrentMode()];
      }
    }
  } catch (...) {
    // A page refresh never stops the window.
  }
  inPageRules_ = false;
}

// ---- Boxes and the check mode -------------------------------------------------------------------

void BeamPropsWindow3D::SetSelfWeight(bool on) {
  controls_.selfWeight = on;
  controls_.gravityEnabled = on;
  for (int a = 0; a < 3; ++a) controls_.positiveEnabled[PlainIndex(a)] = on && a == controls_.gravityAxis;
}

void BeamPropsWindow3D::SetGravityAxis(int axis) {
  controls_.gravityAxis = std::clamp(axis, 0, 2);
  // Runs the self-weight rule again with its present value, which moves the enabled direction box
  // to the new axis.
  SetSelfWeight(controls_.selfWeight);
}

void BeamPropsWindow3D::SetGravityPositive(int axis, bool on) {
  if (axis < 0 || axis > 2) return;
  controls_.positive[PlainIndex(axis)] = on;
  // The direction goes into the job at once, unlike the axis; the snapshot brings the old one back
  // on Cancel.
  job_.GravityPositive3D = on;
}

void BeamPropsWindow3D::SetStressCalculation(bool on) {
  controls_.stressCalculation = on;
  job_.StressCalculation3D = on;
  controls_.modeEnabled = on;
  if (!on) {
    controls_.bucklingEnabled = false;
    controls_.codeDataEnabled = false;
  } else {
    ShowCheckMode();
    // SetMode does nothing when the mode is unchanged, which is usual when the calculation is
    // switched on again. The explicit call makes sure the controls switched off below are enabled
    // again.
    ApplyWayOfCheck();
  }
  UpdateStatusPanel();
}

void BeamPropsWindow3D::SetMode(int mode) {
  if (mode < 0 || mode > 3) return;
  // This test also ends a loop: ApplyWayOfCheck calls UpdateCodeDataCaptions, which calls
  // ShowCheckMode and comes back here with the same mode. The new mode must therefore be kept
  // before ApplyWayOfCheck runs.
  if (mode == controls_.mode) return;
  controls_.mode = mode;
  ApplyWayOfCheck();
}

// Turns the chosen mode into job flags and control states. The flags set in each case must give
// the same mode back from CurrentMode; otherwise ShowCheckMode at the end would switch to another
// mode and start again.
void BeamPropsWindow3D::ApplyWayOfCheck() {
  const int mode = controls_.mode;
  // A negative mode means that none has been chosen yet, so the job's flags stay as they are.
  if (mode < 0) return;
  // Cleared for all modes and set again only by the timber case, so leaving timber needs no code
  // in the other cases.
  job_.TimberCheckEC5 = false;
  controls_.warpingButtonVisible = false;
  controls_.concretePicture = 0;
  if (!controls_.stressCalculation) {
    controls_.codeDataEnabled = false;
    controls_.bucklingEnabled = false;
  }
  controls_.stressLibraryVisible = true;
  switch (mode) {
    case Mode3Elastic:
      job_.ElasticStressCheck = true;
      job_.ReinforcementData3D = false;
      controls_.bucklingTextNo = 922;
      controls_.designListDataEnabled = false;
      controls_.eurocodePicture = false;
      // The warping button appears when at least one beam has a warping constant and a letter
      // other than F. A single such beam is enough.
      for (int b = 1; b <= job_.BeamCount; ++b) {
        const char c = job_.SectionCode3D[PlainIndex(b - 1)];
        if (c != 'F' && c != 'f' && Row(b)[Prop3Warping] != 0.0) controls_.warpingButtonVisible = true;
      }
      if (controls_.warpingButtonVisible) controls_.bevelHeight = 214;
      break;
    case Mode3Concrete:
      controls_.bevelHeight = 165;
      job_.ElasticStressCheck = false;
      job_.ReinforcementData3D = true;
      controls_.eurocodePicture = true;
      controls_.stressLibraryVisible = false;
      controls_.concretePicture = CurrentLanguage().LanguageNo == 1 ? 8 : 7;
      // Fills the concrete grid if its page is in view. The concrete flag has to be set first,
      // because the page rules test it.
      ApplyPageRules();
      break;
    case Mode3Steel:
      controls_.bevelHeight = 190;
      job_.ElasticStressCheck = false;
      job_.ReinforcementData3D = false;
      controls_.bucklingTextNo = 838;
      controls_.designListDataEnabled = true;
      controls_.eurocodePicture = true;
      controls_.bucklingBox = job_.BucklingCheckEC3;
      break;
    case Mode3Timber:
      controls_.bevelHeight = 190;
      controls_.eurocodePicture = true;
      // Timber counts as an elastic check with the timber flag on top; CurrentMode depends on both
      // being set.
      job_.ElasticStressCheck = true;
      job_.TimberCheckEC5 = true;
      job_.ReinforcementData3D = false;
      controls_.bucklingEnabled = true;
      controls_.codeDataEnabled = true;
      controls_.bucklingTextNo = 3116;
      controls_.bucklingBox = job_.BucklingCheckEC5;
      break;
    default: break;
  }
  controls_.concretePanels = job_.ReinforcementData3D;
  // The Eurocode modes work in metric units only. With other units the user is warned and the
  // units window opens; with metric units an open one is closed. Nothing of this happens before
  // the window is active.
  if (mode != Mode3Elastic && activated_) {
    if (Metric()) {
      if (links_.closeUnitsWindow) links_.closeUnitsWindow();
    } else {
      ui_.Show(MessageKind::Warning, 4153, Text(4153));
      if (links_.openUnitsWindow) links_.openUnitsWindow();
    }
  }
  controls_.ratioEqualEnabled = false;
  // Timber has set its own controls above and is left out. For the elastic check code data matter
  // only with buckling switched on; steel and concrete need them regardless.
  if (job_.StressCalculation3D && !job_.TimberCheckEC5) {
    controls_.bucklingEnabled = true;
    controls_.codeDataEnabled = job_.ElasticStressCheck ? controls_.bucklingBox : true;
    controls_.ratioEqualEnabled = !job_.ElasticStressCheck;
  }
  // The header of the two limits: elastic limits or yield stresses.
  const std::string unit = Metric() ? " [N/mm2]" : " [lb/in2]";
  const std::string head = Text(job_.ElasticStressCheck ? 841 : 3117) + unit;
  stresses_.SetCell(1, 1, head);
  stresses_.SetCell(2, 1, head);
  controls_.shiftedVisible = mode == Mode3Concrete;
  UpdateCodeDataCaptions();
}

// Red marks what the non-elastic check uses: the yield stress headers and the two ratio columns.
// In an elastic check the ratios are grey, as they play no part in it.
BeamPropsWindow3D::CellInk BeamPropsWindow3D::StressCellInk(int col, int row) const {
  if (row == 1 && (col == 1 || col == 2)) return job_.ElasticStressCheck ? CellInk::Black : CellInk::Red;
  if (row >= 2 && (col == 3 || col == 4)) return job_.ElasticStressCheck ? CellInk::Silver : CellInk::Red;
  return CellInk::Black;
}

void BeamPropsWindow3D::UpdateCodeDataCaptions() {
  // The code-data captions by mode; concrete applies last.
  controls_.bucklingVisible = true;
  // The conditions run one after another and a later one overwrites an earlier one. Concrete also
  // has the elastic flag off, so it first gets the steel texts and then its own.
  if (!job_.ElasticStressCheck || job_.TimberCheckEC5 || job_.ReinforcementData3D) {
    if (!job_.ElasticStressCheck) {
      controls_.codeDataButtonTextNo = 750;
      controls_.codeDataLabelTextNo = 751;
    }
    if (job_.TimberCheckEC5) {
      controls_.codeDataButtonTextNo = 752;
      controls_.codeDataLabelTextNo = 753;
    }
    if (job_.ReinforcementData3D) {
      controls_.bucklingVisible = false;
      controls_.codeDataButtonTextNo = 820;
      controls_.codeDataLabelTextNo = 4152;
    }
  } else {
    controls_.codeDataButtonTextNo = 4570;
    controls_.codeDataLabelTextNo = 749;
  }
  static const int modeTexts[] = {841, 4150, 842, 843};
  controls_.modeLabelTextNo = modeTexts[CurrentMode()];
  if (job_.StressCalculation3D) {
    ShowCheckMode();
  } else {
    controls_.bucklingEnabled = false;
  }
  UpdateStatusPanel();
}

void BeamPropsWindow3D::OpenCodeDataWindow() {
  CodeDataForDesignList = false;
  static constexpr CodeDataWindow3D windows[] = {CodeDataWindow3D::EulerData, CodeDataWindow3D::ConcreteFactors,
                                                 CodeDataWindow3D::Eurocode3Data, CodeDataWindow3D::Eurocode5Data};
  // Falls back on the job's flags when no mode has been chosen yet, since a negative number must
  // not index the table. The table follows the order of the mode numbers.
  const int mode = controls_.mode < 0 ? CurrentMode() : controls_.mode;
  if (links_.openCodeDataWindow) links_.openCodeDataWindow(windows[mode]);
}

void BeamPropsWindow3D::OpenWarpingWindow() {
  if (links_.openWarpingWindow) links_.openWarpingWindow();
}

void BeamPropsWindow3D::ApplyBucklingCheck() {
  // In the plain elastic check the code data serve buckling alone, so their button follows the
  // box.
  if (job_.ElasticStressCheck && !job_.TimberCheckEC5) controls_.codeDataEnabled = controls_.bucklingBox;
  const int mode = controls_.mode;
  // Concrete is left out because BucklingFlagOfMode would hand back the elastic flag, and the box
  // would overwrite that.
  if (mode == Mode3Elastic || mode == Mode3Steel || mode == Mode3Timber)
    BucklingFlagOfMode(mode) = controls_.bucklingBox;
  UpdateStatusPanel();
}

void BeamPropsWindow3D::ShowCheckMode() {
  const int mode = CurrentMode();
  // Each mode keeps its own buckling flag, so the box is loaded from the flag of the mode now
  // shown. Concrete has none and leaves the box as it was.
  if (mode != Mode3Concrete) controls_.bucklingBox = BucklingFlagOfMode(mode);
  // Code sets the item; the handler runs only when the item changes.
  SetMode(mode);
}

void BeamPropsWindow3D::SetShiftedMomentLines(bool on) {
  controls_.shiftedMomentLines = on;
  job_.ShiftedMomentLines3D = on;
}

void BeamPropsWindow3D::SetDesignOn(bool on) {
  controls_.designOn = on;
  job_.DesignOption.SwitchedOn = on;
  controls_.designSubBoxesEnabled = on;
}

void BeamPropsWindow3D::SetSmallerToo(bool on) {
  controls_.smallerToo = on;
  job_.DesignOption.SmallerBeamsToo = on;
}

void BeamPropsWindow3D::SetRecalculation(bool on) {
  controls_.recalculation = on;
  job_.DesignOption.Recalculation = on;
}

// Describes the job's check in up to three texts. It reads the job's flags and not the controls,
// so it has to be called after the flags have changed.
void BeamPropsWindow3D::UpdateStatusPanel() {
  BeamPropsControls3D& c = controls_;
  if (!job_.StressCalculation3D) {
    c.statusWidth = 230;
    c.status1 = Text(4490);
    c.status2.clear();
    c.status3.clear();
    return;
  }
  c.status1 = Text(4489);
  c.statusWidth = 545;
  const bool elastic = job_.ElasticStressCheck, concrete = job_.ReinforcementData3D,
             timber = job_.TimberCheckEC5;
  const auto buckling = [](bool on) { return Text(on ? 4491 : 4492); };
  if (elastic && !concrete) {
    c.status2 = Text(841);
    c.status3 = buckling(job_.ElasticBucklingCheck);
  }
  if (concrete && !elastic && !timber) {
    c.statusWidth = 366;
    c.status2 = Text(4150);
    c.status3.clear();
  }
  if (!elastic && !concrete && !timber) {
    c.status2 = Text(842);
    c.status3 = buckling(job_.BucklingCheckEC3);
  }
  // Timber also meets the first condition above, which wrote the elastic texts; this block
  // replaces them and must stay after it.
  if (elastic && timber && !concrete) {
    c.status2 = Text(843);
    c.status3 = buckling(job_.BucklingCheckEC5);
  }
}

void BeamPropsWindow3D::FormActivate() {
  // From here on the page and mode rules may show their messages. It is set first, as onPageForced
  // below can lead back into them.
  activated_ = true;
  const int mode = CurrentMode();
  if ((mode == Mode3Steel || mode == Mode3Timber) && !Metric()) {
    page_ = Page3Stresses1;
    if (onPageForced) onPageForced();
    if (links_.openUnitsWindow) links_.openUnitsWindow();
    ui_.Show(MessageKind::Warning, 4153, Text(4153));
  }
}

// ---- OK ---------------------------------------------------------------------------------------------

void BeamPropsWindow3D::Fail(int page, int textNo, const std::string& text, bool beep) {
  error_ = true;
  if (page >= 0) {
    page_ = page;
    if (onPageForced) onPageForced();
  }
  if (beep && Sound()) ui_.Beep();
  ui_.Show(MessageKind::Error, textNo, text);
}

void BeamPropsWindow3D::CheckMaterial() {
  for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
    // Reads the cells and not the job, because the job's shear modulus was made with a clamped
    // ratio and would hide one that is out of range.
    const double density = Value(material_, 2, b), e = Value(material_, 3, b),
                 v = Value(material_, 4, b);
    if (density < 0.0) {
      Fail(Page3Material, 652, Text(652) + Nr3(b) + Text(439));
    } else if (density == 0.0 && controls_.selfWeight) {
      const std::string q = Text(653) + Nr3(b) + Text(654);
      if (Sound()) ui_.Beep();
      if (ui_.Ask(MessageKind::Warning, 653, q, Buttons::YesNo) != Answer::Yes) {
        error_ = true;
        page_ = Page3Material;
        if (onPageForced) onPageForced();
        return;
      }
    }
    if (error_) return;
    // Written as a negated comparison so that NaN is refused too. The ratio must lie above 0 and
    // at most at 0.5; a cell reading 0.000 is refused although ClampedPoisson could handle it.
    if (!(e > 0.0)) Fail(Page3Material, 655, Text(655) + Nr3(b) + Text(656));
    else if (!(v > 0.0)) Fail(Page3Material, 3084, Text(3084) + Nr3(b) + Text(656));
    else if (v > 0.5) Fail(Page3Material, 3084, Text(3084) + Nr3(b) + Text(3085));
  }
}

void BeamPropsWindow3D::CheckGeometry() {
  for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
    const std::string n = Nr3(b);
    // Area, torsion constant and both bending inertias must be positive. The warping constant may
    // be zero, and the angle may go up to a full turn either way. The first failing beam ends the
    // loop.
    if (!(Value(geometry_, 1, b) > 0.0)) Fail(Page3Geometry, 657, Text(657) + n + Text(656));
    else if (!(Value(geometry_, 2, b) > 0.0)) Fail(Page3Geometry, 3086, Text(3086) + n + Text(656));
    else if (Value(geometry_, 3, b) < 0.0) Fail(Page3Geometry, 3087, Text(3087) + n + Text(663));
    else if (!(Value(geometry_, 5, b) > 0.0)) Fail(Page3Geometry, 3088, Text(3088) + n + Text(656));
    else if (!(Value(geometry_, 6, b) > 0.0)) Fail(Page3Geometry, 3089, Text(3089) + n + Text(656));
    else if (std::abs(Value(geometry_, 7, b)) > 360.0) Fail(Page3Geometry, 4374, Text(4374) + n);
  }
}

void BeamPropsWindow3D::CheckStaticJob() {
  for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
    // Zero is a valid shear factor: StoreAll switches shear deformation on only when some factor
    // is above zero.
    if (Value(shear_, 1, b) < 0.0) Fail(Page3Shear, 3090, Text(3090) + Nr3(b) + Text(663));
    else if (Value(shear_, 2, b) < 0.0) Fail(Page3Shear, 3091, Text(3091) + Nr3(b) + Text(663));
  }
  const bool stresses = controls_.stressCalculation && !job_.ReinforcementData3D;
  if (!error_ && stresses) {
    for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
      static const int texts[] = {3092, 3093, 3094, 3095};
      // The four bending moduli must be positive, while the fifth may be zero and is refused only
      // when negative.
      for (int c = 1; c <= 4 && !error_; ++c)
        if (!(Value(moduli_, c, b) > 0.0))
          Fail(Page3Stresses1, texts[c - 1], Text(texts[c - 1]) + Nr3(b) + Text(656));
      if (!error_ && Value(moduli_, 5, b) < 0.0)
        Fail(Page3Stresses1, 3096, Text(3096) + Nr3(b) + Text(3097));
    }
  }
  if (stresses) {
    // The stress ranges are checked even after an earlier error.
    bool found = false;
    for (int b = 1; b <= job_.BeamCount && !found; ++b) {
      // Signs are fixed: tension limits are zero or positive, compression limits zero or negative,
      // so 235 goes with -235. Zero passes here and is caught later by CheckStressLimits.
      if (Value(stresses_, 1, b) < 0.0) {
        Fail(Page3Stresses2, 3098, Text(3098) + Nr3(b) + Text(663));
        found = true;
      } else if (Value(stresses_, 2, b) > 0.0) {
        Fail(Page3Stresses2, 3099, Text(3099) + Nr3(b) + Text(3100));
        found = true;
      }
    }
    // The ratios count only when the check is not elastic, and this loop is skipped when a limit
    // has already failed. A ratio below 1 is refused.
    if (!job_.ElasticStressCheck)
      for (int b = 1; b <= job_.BeamCount && !found; ++b) {
        if (Value(stresses_, 3, b) < 1.0) {
          Fail(Page3Stresses2, 3101, Text(3101) + Nr3(b) + Text(3102));
          found = true;
        } else if (Value(stresses_, 4, b) < 1.0) {
          Fail(Page3Stresses2, 3101, Text(3101) + Nr3(b) + Text(3103));
          found = true;
        }
      }
  }
  if (job_.ReinforcementData3D) {
    // The concrete sizes are stored while they are checked, error or not.
    SizeReinforcement();
    bool found = false;
    // Pairs of grid column and message, in the order the user is told: the two outer sizes,
    // columns 1 and 4, come before the other four.
    static const std::array<std::pair<int, int>, 6> sizes = {
        {{1, 4156}, {4, 4157}, {2, 4158}, {3, 4159}, {5, 4160}, {6, 4161}}};
    for (int b = 1; b <= job_.BeamCount; ++b) {
      ReinforcementRow& r = job_.BeamProps.ReinforcementRows[PlainIndex(b - 1)];
      for (const auto& [col, textNo] : sizes) {
        // The loop goes on after the first failure so that the sizes of all beams are stored;
        // `found` keeps it to one message.
        r[PlainIndex(col - 1)] = Value(concrete_, col, b);
        if (!found && !(r[PlainIndex(col - 1)] > 0.0)) {
          Fail(Page3Stresses1, textNo, Text(textNo) + Nr(b) + Text(4155));
          found = true;
        }
      }
    }
    for (int b = 1; b <= job_.BeamCount && !found; ++b) {
      if (!(Value(grades_, 1, b) > 0.0)) {
        Fail(Page3Stresses2, 4162, Text(4162) + Nr(b) + Text(4155));
        found = true;
      } else if (!(Value(grades_, 2, b) > 0.0)) {
        Fail(Page3Stresses2, 4163, Text(4163) + Nr(b) + Text(4155));
        found = true;
      }
    }
  }
}

void BeamPropsWindow3D::CheckTorsion() {
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const double ixx = Value(geometry_, 2, b);
    const double sum = Value(geometry_, 5, b) + Value(geometry_, 6, b);
    // Avoids dividing by zero. After CheckGeometry both inertias are positive, so this does not
    // normally happen.
    if (sum == 0.0) continue;
    // Compares the torsion constant with the bending inertias to find values of a wrong order of
    // size. With Ixx = 1e-12 and a sum of 2e-5 the ratio is 5e-8, below 1e-6, so the user is asked
    // about that beam.
    const double r = ixx / sum;
    int textNo = 0;
    if (r < 1e-6) textNo = 3104;
    else if (r > 1e6) textNo = 4311;
    if (textNo == 0) continue;
    page_ = Page3Geometry;
    if (onPageForced) onPageForced();
    if (ui_.Ask(MessageKind::Warning, textNo, Text(703) + Nr(b) + Text(textNo),
                      Buttons::OkCancel) == Answer::Cancel)
      return;
  }
}

void BeamPropsWindow3D::CheckDesignOption() {
  if (!job_.DesignOption.SwitchedOn) return;
  bool anyBeam = false;
  // The design run needs at least one adjustable beam and, further down, at least one active list
  // entry. Both are looked up by grid row, hence the + 1.
  for (int b = 1; b <= job_.BeamCount; ++b) anyBeam = anyBeam || BeamAdjustable(b + 1);
  if (!anyBeam) {
    Fail(Page3DesignList, 3105, Text(3105));
    return;
  }
  bool anyEntry = false;
  for (int i = 1; i <= job_.DesignOption.DesignListCount; ++i) anyEntry = anyEntry || DesignListActive(i + 1);
  if (!anyEntry) Fail(Page3DesignList, 3106, Text(3106));
}

// Refuses limits of exactly zero, which CheckStaticJob lets through. It is a separate step because
// it applies to any job with a stress calculation other than concrete, static or not.
void BeamPropsWindow3D::CheckStressLimits() {
  for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
    if (Value(stresses_, 1, b) == 0.0) Fail(Page3Stresses2, 3107, Text(3107) + Nr(b) + Text(3108));
    else if (Value(stresses_, 2, b) == 0.0) Fail(Page3Stresses2, 3109, Text(3109) + Nr(b) + Text(3108));
  }
}

void BeamPropsWindow3D::CheckBucklingRatios() {
  const bool elastic = job_.ElasticStressCheck, timber = job_.TimberCheckEC5;
  // Picks the buckling flag that belongs to the current check. Timber is excluded from the first
  // term because it has the elastic flag set too.
  const bool on = (elastic && !timber && job_.ElasticBucklingCheck) ||
                  (!elastic && job_.BucklingCheckEC3) || (timber && job_.BucklingCheckEC5);
  if (!on) return;
  TKnikEnKip2D& k = job_.Buckling2D;
  const std::size_t n = PlainIndex(job_.BeamCount);
  // Short arrays are filled up with 0 and false, so a beam without data fails the test below
  // instead of being read past the end.
  if (k.BucklingRatioIn.size() < n) k.BucklingRatioIn.resize(n);
  if (k.BucklingRatioOut.size() < n) k.BucklingRatioOut.resize(n);
  if (k.BucklingRatioByProgram.size() < n) k.BucklingRatioByProgram.resize(n);
  for (int b = 1; b <= job_.BeamCount && !error_; ++b) {
    const std::size_t i = PlainIndex(b - 1);
    // Ratios marked as found by the program need no input, so only typed ones must be positive.
    if (k.BucklingRatioByProgram[i]) continue;
    if (!(k.BucklingRatioIn[i] > 0.0)) Fail(Page3Stresses1, 3110, Text(703) + Nr(b) + Text(3110));
    else if (!(k.BucklingRatioOut[i] > 0.0)) Fail(Page3Stresses1, 3111, Text(703) + Nr(b) + Text(3111));
  }
}

void BeamPropsWindow3D::CheckCodeData() {
  // Until the code-data windows exist, a gap shows the check's own message
  // and OK stops with this window open.
  switch (CheckCodeDataOfWay(job_, ui_)) {
    case CodeDataGap::None: return;
    case CodeDataGap::EulerData:
      if (links_.reopenEulerWindow) links_.reopenEulerWindow();
      break;
    case CodeDataGap::Eurocode3Data:
      if (links_.reopenEurocode3Window) links_.reopenEurocode3Window();
      break;
    case CodeDataGap::Eurocode5Data:
      if (links_.reopenEurocode5Window) links_.reopenEurocode5Window();
      break;
  }
  error_ = true;
}

// OK: checks everything and stores only when no check fails. Returns true when the window may
// close. Most steps run only while error_ is clear, so the user gets one problem at a time, in
// page order where possible.
bool BeamPropsWindow3D::AcceptBeamProperties() {
  page_ = Page3Material;
  if (onPageForced) onPageForced();
  askOnClose_ = false;
  if (links_.sheet && links_.sheet->IsSpreadsheetOpen()) {
    if (ui_.Ask(MessageKind::Warning, 4397, Text(4397), Buttons::YesNo) != Answer::Yes)
      return false;
  }
  error_ = false;
  // Other than metric units are accepted for the plain elastic check only. This comes first
  // because the checks below would compare numbers in units the Eurocode modes cannot use.
  if (!Metric() && !(job_.ElasticStressCheck && !job_.TimberCheckEC5)) {
    Fail(-1, 4153, Text(4153));
    if (links_.openUnitsWindow) links_.openUnitsWindow();
    return false;
  }
  CheckMaterial();
  if (!error_) CheckGeometry();
  // Called without testing error_, because it also stores the concrete sizes and checks the stress
  // ranges after an earlier error; its other loops test error_ themselves.
  if (job_.StaticCalculation3D) CheckStaticJob();
  if (!error_) CheckTorsion();
  if (!error_) CheckDesignOption();
  if (!error_ && controls_.stressCalculation && !job_.ReinforcementData3D) CheckStressLimits();
  if (!error_ && controls_.stressCalculation) CheckBucklingRatios();
  if (!error_ && controls_.stressCalculation && !job_.ReinforcementData3D) CheckCodeData();
  if (!error_) {
    bool large = false;
    // Shear factors above 2 are refused for any kind of job, also when the static checks did not
    // run.
    for (int b = 1; b <= job_.BeamCount; ++b)
      large = large || Value(shear_, 1, b) > 2.0 || Value(shear_, 2, b) > 2.0;
    if (large) Fail(Page3Shear, 4452, Text(4452));
  }
  if (!error_ && job_.DesignOption.SwitchedOn && job_.Earthquake.SwitchedOn)
    Fail(-1, 4668, Text(4668));
  if (error_) return false;
  StoreAll();
  // StoreAll can still set error_ when the user turns down its question about warping.
  return !error_;
}

// Writes the grids to the job once the checks have passed. Shear deformation and the warping
// question are worked out after the rows are stored, since both read the new values.
void BeamPropsWindow3D::StoreAll() {
  SizePropertyRows();
  job_.SelfWeight = controls_.selfWeight;
  // The index must be 0, 1 or 2, which FormCreate and the clamp in SetGravityAxis ensure.
  job_.GravityAxis3D = "XYZ"[controls_.gravityAxis];
  job_.ShearDeformation = false;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    PropertyRow& r = Row(b);
    job_.BeamProps.Descriptions[PlainIndex(b - 1)] = material_.Cell(1, b + 1);
    // OK has checked the ratio, so the clamp of the material store changes nothing here.
    StoreMaterialRow(b);
    StoreGeometryRow(b);
    // Kept does not fit here because the cell is in degrees and the job in radians. Comparing the
    // texts serves the same end: an untouched angle keeps all its digits.
    if (geometry_.Cell(7, b + 1) != BetaText(r[Prop3Beta]))
      r[Prop3Beta] = Value(geometry_, 7, b) * std::numbers::pi / 180.0;
    // A hidden polar column holds nothing: the stored Ip stays.
    if (PolarColumnShown()) r[Prop3Polar] = Kept(geometry_, 8, b, r[Prop3Polar], E5);
  }
  StoreShearGrid();
  StoreModuliGrid();
  StoreStressLimitGrid();
  for (int b = 1; b <= job_.BeamCount; ++b)
    if (Row(b)[Prop3ShearFactorY] > 0.0 || Row(b)[Prop3ShearFactorZ] > 0.0) job_.ShearDeformation = true;
  // True only if every beam has a warping constant and none has the letter F. It starts from
  // BeamCount > 0 so that an empty job does not count as restrained.
  bool allRestrained = job_.BeamCount > 0;
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const char c = job_.SectionCode3D[PlainIndex(b - 1)];
    allRestrained = allRestrained && Row(b)[Prop3Warping] != 0.0 && c != 'F' && c != 'f';
  }
  if (allRestrained) {
    if (Sound()) ui_.Beep();
    if (ui_.Ask(MessageKind::Warning, 4835, Text(4835), Buttons::YesNo) != Answer::Yes) {
      page_ = Page3Geometry;
      if (onPageForced) onPageForced();
      error_ = true;
    }
  }
  job_.StressCalculation3D = controls_.stressCalculation;
  if (job_.StaticCalculation3D) {
    const bool stresses = controls_.stressCalculation, weight = controls_.selfWeight;
    // Names whichever of stress calculation and self-weight is off, or both; with both on nothing
    // is shown.
    if (!stresses && weight) ui_.Show(MessageKind::Information, 732, Text(732));
    if (stresses && !weight) ui_.Show(MessageKind::Information, 733, Text(733));
    if (!stresses && !weight) ui_.Show(MessageKind::Information, 734, Text(734));
  }
  // With the portal tools open their file is written and the view stays open. The grillage wizard
  // also keeps the view; in other cases OK closes it.
  const bool portal = links_.portalToolsOpen && links_.portalToolsOpen();
  if (portal) {
    if (links_.writePortalFile) links_.writePortalFile();
  } else if (!(links_.grillageWizardOpen && links_.grillageWizardOpen())) {
    if (links_.view.IsOpen()) links_.view.Close();
  }
  StoreBucklingBox();
}

// ---- Cancel and closing -------------------------------------------------------------------------------

void BeamPropsWindow3D::RestoreSnapshot() {
  const Snapshot& s = snapshot_;
  job_.BeamProps = s.props;
  job_.SectionCode3D = s.sectionCodes;
  job_.Buckling2D = s.buckling;
  job_.DesignOption = s.design;
  job_.SelfWeight = s.selfWeight;
  job_.ShearDeformation = s.shearDeformation;
  job_.StressCalculation3D = s.stressCalculation;
  job_.ElasticStressCheck = s.elasticCheck;
  job_.TimberCheckEC5 = s.timber;
  job_.ReinforcementData3D = s.reinforcement;
  job_.ElasticBucklingCheck = s.elasticBuckling;
  job_.BucklingCheckEC3 = s.bucklingEC3;
  job_.BucklingCheckEC5 = s.bucklingEC5;
  job_.ShiftedMomentLines3D = s.shifted;
  job_.GravityAxis3D = s.gravityAxis;
  job_.GravityPositive3D = s.gravityPositive;
  // The copied arrays were already sized for the added beam, so after the count goes back they are
  // sized again to fit it.
  if (raisedBeamCount_) {
    job_.BeamCount = s.beamCount;
    SetBeamArrayLengths(job_);
  }
}

bool BeamPropsWindow3D::RequestClose() {
  // Uses the present setting for this attempt before arming it again. OK clears it beforehand, so
  // closing after OK asks nothing.
  const bool ask = askOnClose_;
  askOnClose_ = true;  // every close attempt arms the question again
  if (ask && ui_.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo) != Answer::Yes)
    return false;
  return true;
}

void BeamPropsWindow3D::FormCloseModel() {
  try {
    // Going back to the first page makes the page rules close the design list's ratio window,
    // which would otherwise stay open without this window.
    page_ = Page3Material;
    ApplyPageRules();
    if (links_.sheet) links_.sheet->CloseSpreadsheet(ui_);
    // The portal tools and the grillage wizard go on using the 3D view, so it is closed only when
    // neither is open.
    const bool keepView = (links_.portalToolsOpen && links_.portalToolsOpen()) ||
                          (links_.grillageWizardOpen && links_.grillageWizardOpen());
    if (!keepView && links_.view.IsOpen()) links_.view.Close();
  } catch (...) {
    // Closing always goes on.
  }
}

}  // namespace quorv
