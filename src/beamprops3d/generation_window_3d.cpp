/*
 * Collects one set of beam properties as field texts and writes it to a range of beams. The texts
 * are typed or come from a source: a standard section table, the user library, the calculator or
 * the polygon section. GenerateProperties turns them into numbers, checks them and parses the
 * range before it touches the job; then it writes the beams, refreshes the central window's grids
 * and adds Eurocode 3 data where a table section applies. That last step depends on
 * standardSectionLoaded_, table_ and sectionIndex_ together, so a source that replaces the table
 * section must clear the flag.
 */
#include "beamprops3d/generation_window_3d.h"

#include <algorithm>
#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "host/file_chooser.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "propcalc/calculator_links.h"
#include "propcalc/item_list.h"
#include "sections/polygon_section_links.h"

namespace quorv {

namespace {

std::size_t Gen3Index(int b) { return static_cast<std::size_t>(b - 1); }

// The width is compared with GenerationCharacterCount instead of the byte length. A text already
// at or over the width comes back uncut.
std::string Gen3Padded(const std::string& s, std::size_t width) {
  const std::size_t count = GenerationCharacterCount(s);
  return count < width ? s + std::string(width - count, ' ') : s;
}

std::string Gen3E5(double x) { return FormatFloat(x, FloatFmtE5); }
std::string Gen3E4(double x) { return FormatFloat(x, FloatFmtE4); }

// The imperial length unit of a unit number: 1 inch, 2 foot, 3 yard.
int Gen3ImperialLength(int unitNo) { return (std::clamp(unitNo, 1, 6) - 1) % 3 + 1; }

// Growing without shrinking keeps entries beyond n. New ones are value-initialised, so numbers
// start at 0 and flags at false.
template <typename T>
void Gen3GrowTo(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

}  // namespace

// The gaps are fixed strings, so the columns line up as long as the number texts have equal widths
// and the name fits its 20 characters; a longer name pushes the rest to the right. TakeSection
// works from the section's index, so this layout can change without affecting the values.
std::string PickerLine3D(const StandardSection& s) {
  std::string line = Gen3Padded(GenerationDescription(s.name), 20);
  line += Gen3E5(s.A);
  line += "   " + Gen3E5(s.It);
  line += "    " + Gen3E5(s.Iw);
  line += "     " + Gen3E5(s.Iy);
  line += "    " + Gen3E5(s.Iz);
  line += "       " + Gen3E5(s.Wy);
  line += "    " + Gen3E5(s.Wz);
  line += "     " + FormatFixed(s.ratioY, 6, 3);
  line += "          " + FormatFixed(s.ratioZ, 6, 3);
  return line;
}

// One steel modulus written for each unit number. The imperial row follows from its first entry:
// 2.987E7 times 144 is 4.30128E9 and times 1296 is 3.871152E10, and the last three are the first
// three divided by 100.
std::string SteelEModulusText3D(const TUnitSystem& units) {
  static const char* si[] = {"2.1E8", "2.1E2", "2.1E11", "2.1E5"};
  static const char* imperial[] = {"2.987E7", "4.30128E9", "3.871152E10",
                                   "2.987E5", "4.30128E7", "3.871152E8"};
  // The clamp keeps the index inside the table: unit number 0 takes the first text, and 9 takes
  // the fourth here or the sixth below.
  if (units.ISO_units) return si[std::clamp<int>(units.UnitNo, 1, 4) - 1];
  return imperial[std::clamp<int>(units.UnitNo, 1, 6) - 1];
}

std::string GenerationMassText3D(double area, double density, const TUnitSystem& units,
                                 bool scientific) {
  // Gives mass per unit of length. For units 2 and 4 the area is in mm2 and the density per m3,
  // hence 1e-6: 2850 mm2 at 7800 gives 22.23.
  double m = area * density;
  if (units.ISO_units) {
    if (units.UnitNo == 2 || units.UnitNo == 4) m *= 1e-6;
  } else {
    // The imperial density is per cubic inch, so an area in square feet is first turned into
    // square inches with 144, and one in square yards with 1296.
    const int l = Gen3ImperialLength(units.UnitNo);
    if (l == 2) m *= 144.0;
    if (l == 3) m *= 1296.0;
  }
  // Zero, a negative product and NaN all give an empty text, so the mass stays blank until area
  // and density are both usable.
  if (!(m > 0.0)) return {};
  return scientific ? FormatFloat(m, FloatFmtE3) : FormatFixed(m, 8, 3);
}

GenerationWindow3D::GenerationWindow3D(Job& job, UserInterface& ui, Settings& settings,
                                       SettingsStore& store, GenerationLinks3D links)
    : GenerationWindowBase(job, ui, settings, store), links_(std::move(links)) {}

void GenerationWindow3D::FormCreate() {
  const int n = std::max(job_.BeamCount, 0);
  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  const std::string stress = Metric() ? " [N/mm2]" : " [lb/in2]";
  // Returns a reference into labels_, so the assignments below write the array directly.
  const auto l = [this](int f) -> std::string& { return labels_[static_cast<std::size_t>(f)]; };
  l(Gen3Density) = Text(2077) + u.density;
  l(Gen3EModulus) = Text(746) + u.forceArea;
  l(Gen3Poisson) = "Poisson [-]";
  l(Gen3Area) = Text(744) + u.area;
  l(Gen3Ixx) = Text(3065) + u.inertia;
  l(Gen3Warping) = Text(3066) + u.warping;
  l(Gen3Iyy) = Text(3068) + u.inertia;
  l(Gen3Izz) = Text(3069) + u.inertia;
  l(Gen3Beta) = Text(3186);
  l(Gen3ShapeY) = Text(3071) + " [-]";
  l(Gen3ShapeZ) = Text(3072) + " [-]";
  l(Gen3YAbove) = Text(3187) + " " + Text(3184) + u.volume;
  l(Gen3YUnder) = Text(3187) + " " + Text(3185) + u.volume;
  l(Gen3ZAbove) = Text(3188) + " " + Text(3184) + u.volume;
  l(Gen3ZUnder) = Text(3188) + " " + Text(3185) + u.volume;
  l(Gen3Torsion) = Text(3182) + " " + Text(3183) + u.volume;
  l(Gen3Tension) = Text(1040) + stress;
  l(Gen3Compression) = Text(1041) + stress;
  l(Gen3RatioY) = Text(3196);
  l(Gen3RatioZ) = Text(3196);
  totalBeams_ = Text(1097) + std::to_string(n);

  range = "1-" + std::to_string(n);
  description.clear();
  for (std::string& f : fields) f.clear();
  // Warping is the one field with a start text. FieldChanged ignores it, and of the sources below
  // TakeSection alone sets it.
  Field(Gen3Warping) = "0.00000";
  // With the flag cleared, a generation writes no Eurocode 3 data until a section table has been
  // loaded anew.
  standardSectionLoaded_ = steelGradesShown_ = false;
  sectionIndex_ = 0;
  FormActivate();
}

// The mass is worked out before the base class does its part. The sources call this after filling
// the fields, because their assignments do not pass through FieldChanged.
void GenerationWindow3D::FormActivate() {
  mass = GenerationMassText3D(GenerationFieldValue(Field(Gen3Area)), GenerationFieldValue(Field(Gen3Density)),
                              job_.UnitSystem, settings_.ScientificFormat);
  GenerationWindowBase::FormActivate();
}

void GenerationWindow3D::FieldChanged(int f) {
  if (f < 0 || f >= GenerationFieldCount3D || f == Gen3Warping) return;
  FilterRealChars(Field(f));
  // Mass depends on these two fields alone, so typing in another one needs no recalculation.
  if (f == Gen3Density || f == Gen3Area) FormActivate();
}

// Returns true once the beams are written. On a failed check or range the job stays as it was,
// since the arrays are grown and filled after both tests.
bool GenerationWindow3D::GenerateProperties() {
  std::array<double, GenerationFieldCount3D> v{};
  for (int f = 0; f < GenerationFieldCount3D; ++f)
    v[static_cast<std::size_t>(f)] = GenerationFieldValue(Field(f));
  const auto at = [&v](int f) -> double& { return v[static_cast<std::size_t>(f)]; };
  // A ratio of 0 counts as not given and becomes 1.0; the check below would refuse it otherwise,
  // as it asks for at least 1.
  for (int f : {Gen3RatioY, Gen3RatioZ})
    if (at(f) == 0.0) at(f) = 1.0;

  // Pairs a condition with the number of its message. Modulus, area and the three inertias must be
  // above 0, while density, Poisson's ratio, shape factors and section moduli may be 0.
  // Compression is entered as zero or negative. Beta and warping have no limit here.
  const bool valid = Checked({{at(Gen3Density) >= 0.0, 1103},
                              {at(Gen3EModulus) > 0.0, 929},
                              {at(Gen3Poisson) >= 0.0, 3197},
                              {at(Gen3Area) > 0.0, 3198},
                              {at(Gen3Ixx) > 0.0, 3199},
                              {at(Gen3Iyy) > 0.0, 3200},
                              {at(Gen3Izz) > 0.0, 3201},
                              {at(Gen3ShapeY) >= 0.0, 3202},
                              {at(Gen3ShapeZ) >= 0.0, 3203},
                              {at(Gen3YAbove) >= 0.0, 3204},
                              {at(Gen3YUnder) >= 0.0, 3205},
                              {at(Gen3ZAbove) >= 0.0, 3206},
                              {at(Gen3ZUnder) >= 0.0, 3207},
                              {at(Gen3Torsion) >= 0.0, 3208},
                              {at(Gen3Tension) >= 0.0, 1108},
                              {at(Gen3Compression) <= 0.0, 1109},
                              {at(Gen3RatioY) >= 1.0, 3209},
                              {at(Gen3RatioZ) >= 1.0, 3210}});
  // The shared parser refuses a number below 1 (1123) with the rest, so a
  // range such as "0-3" writes nothing.
  std::int32_t last = -1;
  TBereik items;
  const bool parsed = ParsedRange(last, items);
  // The range is parsed even when a field was refused, so both results are known before this
  // decision.
  if (!valid || !parsed) return false;

  // The arrays are grown ahead of the loops because WriteBeam and WriteEurocode3 index them
  // without testing sizes.
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  TStEig& p = job_.BeamProps;
  Gen3GrowTo(p.Descriptions, n + 1);
  Gen3GrowTo(p.StressLimits3D, n + 1);
  Gen3GrowTo(p.Moduli3D, n + 1);
  Gen3GrowTo(p.PropertyRows, n);
  // Eurocode 3 data only from a table that was read and a section that the
  // picker handed over.
  const bool ec3 = standardSectionLoaded_ && table_ && !table_->sections.empty();
  // All six flag arrays and all dimension arrays grow, whatever the family of the table:
  // WriteEurocode3 clears all six flags for a beam before it sets one.
  if (ec3) {
    TEC3SectionTypeFlags& t = p.EC3SectionTypeFlags;
    for (auto* f : {&t.RectangularSolid, &t.IOrH, &t.CircularHollow, &t.RectangularHollow,
                    &t.UShape, &t.Undetermined})
      Gen3GrowTo(*f, n);
    TEC3SectionDimensions& d = p.EC3SectionDimensions;
    for (auto* f : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                    &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth,
                    &d.RectHeight, &d.CHSThickness, &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.U6,
                    &d.CentreOfGravity, &d.ShearCentre})
      Gen3GrowTo(*f, n);
  }
  for (std::int32_t i = 0; i <= last; ++i) {
    const int b = items[static_cast<std::size_t>(i)];
    if (b < 1 || b > job_.BeamCount) continue;  // the parser let none through
    WriteBeam(b, v);
  }
  // The grids are filled from the job, so this has to follow the loop that writes the beams. One
  // call covers the whole range.
  RefreshCentral();
  if (ec3) {
    for (std::int32_t i = 0; i <= last; ++i) {
      const int b = items[static_cast<std::size_t>(i)];
      if (b < 1 || b > job_.BeamCount) continue;
      WriteEurocode3(b);
      // Called per beam after WriteEurocode3, so the section type and dimensions are in the job by
      // the time the polar inertia is calculated.
      if (links_.central != nullptr) links_.central->CalculatePolarInertia(b);
    }
  }
  // The callback takes precedence; the central window's own page rules are applied directly when
  // no callback was set.
  if (links_.centralPageRefresh)
    links_.centralPageRefresh();
  else if (links_.central != nullptr)
    links_.central->ApplyPageRules();
  ui_.Show(MessageKind::Information, 1111, Text(1111));
  // The other windows are refilled if they are open. The links are tested first because calling an
  // empty std::function throws.
  if (links_.eurocode3Open && links_.eurocode3Open() && links_.fillEurocode3Grids)
    links_.fillEurocode3Grids();
  if (links_.warpingOpen && links_.warpingOpen() && links_.loadWarpingGrids)
    links_.loadWarpingGrids();
  return true;
}

// Expects b between 1 and BeamCount, grown arrays and values that passed the checks. Prop3Polar is
// not set here.
void GenerationWindow3D::WriteBeam(int b, const std::array<double, GenerationFieldCount3D>& v) {
  const auto at = [&v](int f) { return v[static_cast<std::size_t>(f)]; };
  TStEig& p = job_.BeamProps;
  const std::size_t i = Gen3Index(b);
  p.Descriptions[i] = description;
  PropertyRow& r = p.PropertyRows[i];
  r[Prop3EModulus] = at(Gen3EModulus);
  // Poisson's ratio is stored as the shear modulus: 2.1E8 with 0.3 gives 1.05E8 / 1.3 = 8.0769E7.
  // The check for a ratio of at least 0 keeps the divisor at 1 or more.
  r[Prop3ShearModulus] = at(Gen3EModulus) / 2.0 / (1.0 + at(Gen3Poisson));
  r[Prop3Density] = at(Gen3Density);
  r[Prop3Area] = at(Gen3Area);
  r[Prop3Ixx] = at(Gen3Ixx);
  r[Prop3Iyy] = at(Gen3Iyy);
  r[Prop3Izz] = at(Gen3Izz);
  // The field is in degrees, the row in radians: 90 is stored as 1.5708. RefreshCentral converts
  // back for display.
  r[Prop3Beta] = at(Gen3Beta) * std::numbers::pi / 180.0;
  r[Prop3ShearFactorY] = at(Gen3ShapeY);
  r[Prop3ShearFactorZ] = at(Gen3ShapeZ);
  r[Prop3Warping] = at(Gen3Warping);
  r[Prop3WpWeY] = at(Gen3RatioY);
  r[Prop3WpWeZ] = at(Gen3RatioZ);
  p.StressLimits3D[i] = {at(Gen3Tension), at(Gen3Compression)};
  // This order is also the column order of the moduli grid, where RefreshCentral puts entry 0 in
  // column 1 and entry 4 in column 5.
  p.Moduli3D[i] = {at(Gen3YAbove), at(Gen3YUnder), at(Gen3ZAbove), at(Gen3ZUnder),
                   at(Gen3Torsion)};
}

// The kind of the table's family alone: a beam that was of another kind
// before must not keep that kind beside the new one.
void GenerationWindow3D::WriteEurocode3(int b) {
  // Needs a loaded table with at least one section. GenerateProperties tests both before it calls
  // this; with an empty list the clamp below would get an upper bound under its lower one.
  const SectionTable& table = *table_;
  const int count = static_cast<int>(table.sections.size());
  const StandardSection& s = table.sections[static_cast<std::size_t>(std::clamp(sectionIndex_, 0, count - 1))];
  const auto& d = s.dims;
  const std::size_t i = Gen3Index(b);
  TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
  TEC3SectionDimensions& dim = job_.BeamProps.EC3SectionDimensions;
  // Just the flags are cleared. Dimensions left from a former family stay in their own arrays, so
  // the flag is what tells the families apart.
  for (auto* f : {&t.RectangularSolid, &t.IOrH, &t.CircularHollow, &t.RectangularHollow,
                  &t.UShape, &t.Undetermined})
    (*f)[i] = false;
  switch (table.family) {
    case SectionFamily::IOrH:
      t.IOrH[i] = true;
      dim.IWidth[i] = d[0];
      dim.IHeight[i] = d[1];
      dim.IWebThickness[i] = d[2];
      dim.IFlangeThickness[i] = d[3];
      dim.IRootRadius[i] = d[4];
      break;
    case SectionFamily::RectangularHollow:
      t.RectangularHollow[i] = true;
      dim.RHSWidth[i] = d[0];
      dim.RHSHeight[i] = d[1];
      dim.RHSThickness[i] = d[2];
      dim.RHSRadius[i] = d[4];
      break;
    case SectionFamily::CircularHollow:
      t.CircularHollow[i] = true;
      // Thickness is the one dimension taken for a circular hollow section, and it sits in the
      // third place as in the other hollow family.
      dim.CHSThickness[i] = d[2];
      break;
    case SectionFamily::Channel:
      t.UShape[i] = true;
      dim.U1[i] = d[0];
      dim.U2[i] = d[1];
      dim.U3[i] = d[2];
      dim.U4[i] = d[3];
      dim.U5[i] = d[4];
      dim.CentreOfGravity[i] = d[5];
      // The shear centre comes from the section's own ym, not from the dimension list.
      dim.ShearCentre[i] = s.ym;
      break;
    case SectionFamily::Other:
      // A table of no known family: a solid rectangle of its first two
      // dimensions, as the design-list import types it.
      t.RectangularSolid[i] = true;
      dim.RectWidth[i] = d[0];
      dim.RectHeight[i] = d[1];
      break;
  }
}

// Every beam row of the five beam grids from the job, once per generation.
void GenerationWindow3D::RefreshCentral() {
  // The window can work without a central window; the job is then written and no grid is touched.
  BeamPropsWindow3D* c = links_.central;
  if (c == nullptr) return;
  const TStEig& p = job_.BeamProps;
  InputGrid& m = c->Material();
  InputGrid& g = c->Geometry();
  InputGrid& sh = c->Shear();
  InputGrid& mo = c->Moduli();
  InputGrid& st = c->Stresses();
  // The five grids are put into fill mode together and released together at the end, so this
  // function must not return between the two loops.
  for (InputGrid* grid : {&m, &g, &sh, &mo, &st}) grid->BeginFill();
  for (int b = 1; b <= job_.BeamCount; ++b) {
    const std::size_t i = Gen3Index(b);
    // Beams are visited in ascending order, so the first one without a property row ends the loop
    // for the rest as well.
    if (i >= p.PropertyRows.size()) break;
    const PropertyRow& r = p.PropertyRows[i];
    const int row = b + 1;
    // Beam b belongs in row b + 1 below two header rows. A grid with fewer rows than beams is
    // filled as far as it goes.
    if (row < m.RowCount()) {
      m.SetCell(0, row, FormatInt(b, 4));
      m.SetCell(1, row, i < p.Descriptions.size() ? p.Descriptions[i] : std::string());
      m.SetCell(2, row, FormatFixed(r[Prop3Density], 10, 3));
      m.SetCell(3, row, FormatFloat(r[Prop3EModulus], FloatFmtE3));
      const double gm = r[Prop3ShearModulus];
      // The inverse of the formula in WriteBeam: 2.1E8 / (2 * 8.0769E7) - 1 gives 0.300. A shear
      // modulus of 0 is shown as "0" to avoid the division.
      m.SetCell(4, row, gm == 0.0 ? "0" : FormatFixed(r[Prop3EModulus] / (2.0 * gm) - 1.0, 5, 3));
      c->PoissonFromShearModulus(b);
    }
    // Column 7 is the highest one written, hence the test for more than 7. Column 4 is left as it
    // stands.
    if (row < g.RowCount() && g.ColCount() > 7) {
      g.SetCell(1, row, Gen3E4(r[Prop3Area]));
      g.SetCell(2, row, Gen3E4(r[Prop3Ixx]));
      g.SetCell(3, row, Gen3E4(r[Prop3Warping]));
      g.SetCell(5, row, Gen3E4(r[Prop3Iyy]));
      g.SetCell(6, row, Gen3E4(r[Prop3Izz]));
      g.SetCell(7, row, FormatFixed(r[Prop3Beta] * 180.0 / std::numbers::pi, 7, 3));
    }
    if (row < sh.RowCount() && sh.ColCount() > 2) {
      sh.SetCell(1, row, FormatFixed(r[Prop3ShearFactorY], 6, 4));
      sh.SetCell(2, row, FormatFixed(r[Prop3ShearFactorZ], 6, 4));
    }
    if (row < mo.RowCount() && mo.ColCount() > 5 && i < p.Moduli3D.size())
      for (int col = 1; col <= 5; ++col)
        mo.SetCell(col, row, Gen3E4(p.Moduli3D[i][static_cast<std::size_t>(col - 1)]));
    // The stress grid mixes two sources: the limits come from StressLimits3D, the two plastic
    // ratios from the property row.
    if (row < st.RowCount() && st.ColCount() > 4 && i < p.StressLimits3D.size()) {
      st.SetCell(1, row, FormatFixed(p.StressLimits3D[i].MaxTension, 7, 3));
      st.SetCell(2, row, FormatFixed(p.StressLimits3D[i].MaxCompression, 7, 3));
      st.SetCell(3, row, FormatFixed(r[Prop3WpWeY], 6, 3));
      st.SetCell(4, row, FormatFixed(r[Prop3WpWeZ], 6, 3));
    }
  }
  for (InputGrid* grid : {&m, &g, &sh, &mo, &st}) grid->EndFill();
}

// ---- Standard steel sections ------------------------------------------------------------------

bool GenerationWindow3D::LoadSectionFile(FileChooser& chooser) {
  const std::optional<std::string> path = ChooseSectionTable(chooser, 1114);
  // A cancelled dialog changes nothing.
  if (!path) return false;
  return LoadSectionTable(*path);
}

// Fills the fields from one section of the loaded table. An index outside the list falls back to
// the first section. Shape factors and stress limits are not part of the table data and keep their
// texts.
void GenerationWindow3D::TakeSection(int index, bool) {
  if (!table_ || table_->sections.empty()) return;
  const int count = static_cast<int>(table_->sections.size());
  if (index < 0 || index >= count) index = 0;
  // By index, not by the list line: a name of several words stays whole.
  const StandardSection& s = table_->sections[static_cast<std::size_t>(index)];
  description = GenerationDescription(s.name);
  // Steel density: 7800 kg/m3, or 0.2818 lb per cubic inch, the unit on which GenerationMassText3D
  // bases its imperial factors.
  Field(Gen3Density) = Metric() ? "7800" : "0.2818";
  Field(Gen3EModulus) = SteelEModulusText3D(job_.UnitSystem);
  Field(Gen3Poisson) = "0.3";
  Field(Gen3Beta) = "0.0";
  Field(Gen3Area) = Gen3E5(s.A);
  Field(Gen3Ixx) = Gen3E5(s.It);
  Field(Gen3Warping) = Gen3E5(s.Iw);
  Field(Gen3Iyy) = Gen3E5(s.Iy);
  Field(Gen3Izz) = Gen3E5(s.Iz);
  // One modulus serves both sides of the strong axis. The weak axis has two, Wz for the under side
  // and secondWeakModulus for the above side, as a channel needs them.
  Field(Gen3YAbove) = Field(Gen3YUnder) = Gen3E5(s.Wy);
  Field(Gen3ZUnder) = Gen3E5(s.Wz);
  Field(Gen3RatioY) = FormatFixed(s.ratioY, 6, 3);
  Field(Gen3RatioZ) = FormatFixed(s.ratioZ, 6, 3);
  Field(Gen3ZAbove) = Gen3E5(s.secondWeakModulus);
  Field(Gen3Torsion) = Gen3E5(s.Wt);
  // The corrected index is remembered because WriteEurocode3 later takes the dimensions from the
  // table by it, not from the fields.
  sectionIndex_ = index;
  steelGradesShown_ = true;
  FormActivate();
}

// ---- The other sources ------------------------------------------------------------------------

void GenerationWindow3D::ShowPropertyCalculator(QWidget* owner) {
  // Cleared before the calculator opens, so after a refusal too the next generation writes no
  // Eurocode 3 data from the table.
  standardSectionLoaded_ = false;
  // Outside the SI system only the refusal 1120.
  if (OpenPropertyCalculator(Metric(), owner, ui_)) TakeOtherSource();
}

// The library hands over texts, which go into the fields unconverted; GenerateProperties reads and
// checks them like typed ones. The closing FormActivate brings the mass up to date with the new
// area and density.
void GenerationWindow3D::TakeUserLibrarySection(const UserLibrarySection3D& s) {
  description = GenerationDescription(s.description);
  Field(Gen3Density) = s.density;
  Field(Gen3EModulus) = s.eModulus;
  Field(Gen3Poisson) = s.poisson;
  Field(Gen3Area) = s.area;
  Field(Gen3Ixx) = s.ixx;
  Field(Gen3Iyy) = s.iyy;
  Field(Gen3Izz) = s.izz;
  Field(Gen3Beta) = s.beta;
  Field(Gen3ShapeY) = s.shapeY;
  Field(Gen3ShapeZ) = s.shapeZ;
  Field(Gen3YAbove) = s.yAbove;
  Field(Gen3YUnder) = s.yUnder;
  Field(Gen3ZAbove) = s.zAbove;
  Field(Gen3ZUnder) = s.zUnder;
  FormActivate();
}

void GenerationWindow3D::TakeCalculatorItem(const GenerationItem3D& item) {
  description = GenerationDescription(item.description);
  Field(Gen3EModulus) = item.eModulus;
  Field(Gen3Density) = item.density;
  Field(Gen3Area) = item.area;
  // An item without a torsion value gets a tiny positive one, because GenerateProperties refuses
  // an Ixx that is not above 0.
  Field(Gen3Ixx) = item.torsion.empty() ? "0.000000001" : item.torsion;
  Field(Gen3Iyy) = item.inertiaY;
  Field(Gen3Izz) = item.inertiaZ;
  Field(Gen3Poisson) = item.poisson;
  Field(Gen3Beta) = item.beta;
  Field(Gen3YAbove) = item.kyAbove;
  Field(Gen3YUnder) = item.kyUnder;
  Field(Gen3ZAbove) = item.kzLeft;
  Field(Gen3ZUnder) = item.kzRight;
  // An item brings no plastic ratios, so both fields get 1.000, the smallest value the check
  // accepts, in place of those from an earlier source.
  Field(Gen3RatioY) = "1.000";
  Field(Gen3RatioZ) = "1.000";
  FormActivate();
}

// The calculator computes no torsion constant: Ixx is left empty so that
// the user types it (the calculator itself reports the copy).
void GenerationWindow3D::TakePolygonSection(const PolygonGeneration3D& s) {
  Field(Gen3Area) = s.area;
  Field(Gen3Iyy) = s.inertiaY;
  Field(Gen3Izz) = s.inertiaZ;
  Field(Gen3YAbove) = s.yAbove;
  Field(Gen3YUnder) = s.yUnder;
  Field(Gen3ZAbove) = s.zAbove;
  Field(Gen3ZUnder) = s.zUnder;
  Field(Gen3Beta) = "0";
  Field(Gen3Ixx) = "???";
  // The filter takes out the question marks, as they do not belong in a number. The check for Ixx
  // above 0 then holds back a generation until a value is typed.
  FilterRealChars(Field(Gen3Ixx));
  FormActivate();
}

// Releases the section table and its list lines. The flag goes with them, since it vouches for a
// table that is no longer there; GenerateProperties tests both.
void GenerationWindow3D::FormClose() {
  table_.reset();
  pickerLines_.clear();
  standardSectionLoaded_ = false;
}

}  // namespace quorv
