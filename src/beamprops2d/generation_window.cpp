/*
 * Collects one set of beam properties in text fields and copies it to a range of beams. The fields
 * are filled from the first beam, by typing, or from a standard steel section, a library section
 * or a calculated polygon. GenerateProperties parses and checks them, then WriteBeam and, for a
 * section taken from a table, WriteEc3 store the numbers in the job. Two values bypass the fields:
 * the description goes through the central window and the out-of-plane inertia through the job's
 * Buckling2D. Eurocode 3 data needs the order load a table, take a section, generate.
 */
#include "beamprops2d/generation_window.h"

#include "propcalc/calculator_links.h"

#include <algorithm>

#include "beamprops2d/beam_props_window.h"
#include "host/file_chooser.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "sections/section_library_links.h"

namespace quorv {

namespace {

constexpr std::string_view kE = " 0.000E+00;-0.000E+00";
constexpr std::string_view kSectionCell = " 0.00000E+00;-0.00000E+00";
// The fields take five significant digits of what the list shows.
constexpr std::string_view kField = " 0.0000E+00;-0.0000E+00";

// Beams are numbered from 1 and most per-beam arrays from 0, so beam 1 is element 0. Prismatic is
// the exception: it is indexed by the beam number itself.
std::size_t BeamIndex(int b) { return static_cast<std::size_t>(b - 1); }

std::string Cut(const std::string& s) { return GenerationDescription(s); }

// Raising the ratio to 1 keeps a table value below 1, such as 0, from being refused later by the
// check on the ratio field in GenerateProperties.
std::string Ratio(double r) { return FormatFixed(std::max(r, 1.0), 5, 3); }

// A list value copied into a field: the digits the list shows, in the field's format.
std::string ListToField(double x) {
  // Going through the shown text makes the field follow the list rather than the raw number:
  // 0.001234567 is shown as 1.23457E-03 and becomes 1.2346E-03.
  const std::string shown = FormatFloat(x, kSectionCell);
  return FormatFloat(CellReal(shown), kField);
}

template <typename T>
void Size(std::vector<T>& v, std::size_t n) {
  v.resize(n);
}

}  // namespace

// Both metric and imperial cases give one stiffness, expressed per square length unit. In metric,
// 210000 per mm2 equals 2.1e11 per m2; units 1 and 2 use a force unit a thousand times larger,
// which gives 2.1e8 and 210.
double SteelEModulusFor(bool metric, int unitNo) {
  if (metric) {
    switch (unitNo) {
      case 2: return 210.0;
      case 3: return 2.1e11;
      case 4: return 210000.0;
      default: return 2.1e8;
    }
  }
  // The base is 3.0e7 lb/in2. A square foot has 144 square inches and a square yard 1296; units 4
  // to 6 repeat in, ft and yd with the force part divided by 100, hence 1.44 and 12.96.
  switch (unitNo) {
    case 2: return 3.0e7 * 144;
    case 3: return 3.0e7 * 1296;
    case 4: return 3.0e7 / 100;
    case 5: return 3.0e7 * 1.44;
    case 6: return 3.0e7 * 12.96;
    default: return 3.0e7;
  }
}

std::string PickerLine(const StandardSection& s) {
  std::string line = s.name;
  // Padding keeps the number columns aligned: a name of 5 characters gets 22 blanks. A name longer
  // than 27 is not cut and pushes its columns to the right.
  const std::size_t length = GenerationCharacterCount(line);
  if (length < 27) line.append(27 - length, ' ');
  line += " " + FormatFloat(s.A, kSectionCell);
  line += "   " + FormatFloat(s.Iy, kSectionCell);
  line += "   " + FormatFloat(s.Wy, kSectionCell);
  line += "          " + Ratio(s.ratioY);
  line += "       " + FormatFloat(s.Iz, kSectionCell);
  line += "   " + FormatFloat(s.Wz, kSectionCell);
  line += "        " + Ratio(s.ratioZ);
  return line;
}

GenerationWindow::GenerationWindow(Job& job, UserInterface& ui, BeamPropsWindow& central,
                                   Settings& settings, SettingsStore& store,
                                   GenerationRefresh& refresh)
    : GenerationWindowBase(job, ui, settings, store), central_(central), refresh_(refresh) {}

bool GenerationWindow::StressFieldsVisible() const { return job_.StaticCalculation; }

// Sets the labels from the job's unit system, then the fields from the first property row, and
// calls FormActivate last, when both are in place.
void GenerationWindow::FormCreate() {
  const int n = std::max(job_.BeamCount, 0);
  range = "1-" + std::to_string(n);
  const bool metric = Metric();
  const int unit = job_.UnitSystem.UnitNo;
  const UnitTexts u = UnitTextsFor(metric, unit);
  GenerationLabels& l = labels_;
  l.title = Text(1013);
  l.rangePanel = Text(1014);
  l.example = Text(1023);
  l.totalBeams = Text(1097) + std::to_string(n);
  l.description = Text(1019);
  l.density = Text(1024) + (metric ? " [kg/m3]" : " [lb/in3]");
  l.eModulus = metric && unit == 1 ? Text(928) + u.eModulus + " " : Text(1031) + u.eModulus;
  l.above = Text(1025) + " " + u.modulus;
  l.under = Text(1026) + " " + u.modulus;
  const std::string stress = metric ? " [N/mm2]" : " [lb/in2]";
  l.tension = Text(1040) + stress;
  l.compression = Text(1041) + stress;
  l.ratio = Text(1096);
  l.legendArea = Text(772) + "  " + Text(1027) + " " + u.area;
  l.legendInertia = Text(1028) + " " + u.inertia;
  l.legendHeightI = Text(773) + "  " + Text(1029) + " " + u.length;
  l.legendHeightJ = Text(1030) + " " + u.length;
  // A static job shows short labels and leaves the units to the legend; otherwise the legend is
  // hidden, so the units go into the labels themselves.
  if (job_.StaticCalculation) {
    l.vi = Text(1099);
    l.vj = Text(1100);
    l.legendVisible = true;
  } else {
    l.vi = Text(1101) + " " + u.area;
    l.vj = Text(1102) + " " + u.inertia;
    l.legendVisible = false;
  }

  // The braces zero the row, so a job without property rows opens with zeros in the fields instead
  // of undefined numbers.
  PropertyRow first{};
  if (!job_.BeamProps.PropertyRows.empty()) first = job_.BeamProps.PropertyRows[0];
  density = FormatFixed(first[PropDensity], 8, 3);
  eModulus = FormatFloat(first[PropEModulus], kE);
  vi = FormatFloat(first[PropVi], kSectionCell);
  vj = FormatFloat(first[PropVj], kSectionCell);
  above = FormatFloat(first[PropModulusAbove], kSectionCell);
  under = FormatFloat(first[PropModulusUnder], kSectionCell);
  tension.clear();
  compression.clear();
  // This is the lowest ratio GenerateProperties accepts; it is a fixed start and is not read from
  // the first row.
  ratio = "   1.000";
  description.clear();

  strongAxisChosen_ = true;
  ec3FromSectionFile_ = valuesFromList_ = steelGradesShown_ = false;
  FormActivate();
}

// The description is passed on at each change because WriteBeam reads it from the central window,
// not from the field.
void GenerationWindow::RangeOrDescriptionChanged() {
  RangeChanged();
  central_.SectionDescription = Cut(description);
}

void GenerationWindow::ValueFieldChanged(std::string& field) { FilterRealChars(field); }

// Both copies have to be emptied: clearing only the field would leave the old name in the central
// window, and WriteBeam would still store it.
void GenerationWindow::VjClicked() {
  central_.SectionDescription.clear();
  description.clear();
}

void GenerationWindow::SetDescription(const std::string& text) {
  description = Cut(text);
  central_.SectionDescription = description;
}

// The inertia waits in the job until WriteBeam copies it to each generated beam. It stays there
// after Generation, so later runs use it too until another one is set.
void GenerationWindow::SetPickedInertiaOutOfPlane(double inertia) {
  job_.Buckling2D.InertiaFromSection = inertia;
}

void GenerationWindow::GenerateProperties() {
  // Density, E, Vi, Vj, above, under, tension, compression, ratio.
  std::vector<double> v;
  // The order of this list is a contract: the checks below and WriteBeam address the values by
  // position, for example v[3] for Vj and v[8] for the ratio.
  for (const std::string* f :
       {&density, &eModulus, &vi, &vj, &above, &under, &tension, &compression, &ratio})
    v.push_back(GenerationFieldValue(*f));
  job_.DefaultDensity = v[0];
  job_.SteelEModulus = v[1];
  // Each pair holds a condition and the text number that goes with it. E, Vi and Vj must be above
  // zero, while density, moduli and tension may be zero. Compression is entered as zero or
  // negative.
  const bool valid = Checked({{v[0] >= 0.0, 1103},
                              {v[1] > 0.0, 929},
                              {v[2] > 0.0, 1104},
                              {v[3] > 0.0, 1105},
                              {v[4] >= 0.0, 1106},
                              {v[5] >= 0.0, 1107},
                              {v[6] >= 0.0, 1108},
                              {v[7] <= 0.0, 1109},
                              {v[8] >= 1.0, 1110}});
  // Holds the index of the last item, not a count: three listed beams give 2, and -1 means none,
  // so the loop below does not run.
  std::int32_t last = -1;
  TBereik items;
  // Parsed in a statement of its own, so the range is examined even when a value has already
  // failed; inside the condition below, the && would skip it.
  const bool parsed = ParsedRange(last, items);

  if (valid && parsed) {
    const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
    // Eurocode 3 data is written only when a section was taken from the table now loaded. A table
    // that was merely read, or an empty one, gives plain properties.
    const bool ec3 = ec3FromSectionFile_ && sectionTaken_ && table_ && !table_->sections.empty();
    if (ec3) {
      TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
      // These arrays are sized to exactly n before WriteEc3 indexes them with b - 1. Elements that
      // are added start as zero or false, and existing ones keep their values.
      for (auto* f : {&t.RectangularSolid, &t.IOrH, &t.CircularHollow, &t.RectangularHollow, &t.UShape})
        Size(*f, n);
      TEC3SectionDimensions& d = job_.BeamProps.EC3SectionDimensions;
      for (auto* f : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                      &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth,
                      &d.RectHeight, &d.CHSThickness, &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.U6})
        Size(*f, n);
      TEC3StrongAxisFlags& s = job_.BeamProps.EC3StrongAxisFlags;
      for (auto* f : {&s.IOrH, &s.RectangularHollow, &s.UShape}) Size(*f, n);
    }
    TStEig& props = job_.BeamProps;
    Size(job_.Buckling2D.InertiaOutOfPlane, n);
    Size(props.Descriptions, n + 1);
    // Taking the larger size keeps rows that already exist beyond n. Prismatic needs n + 1
    // elements because beam n sits at index n.
    Size(props.PropertyRows, std::max(props.PropertyRows.size(), n));
    Size(props.Prismatic, std::max(props.Prismatic.size(), n + 1));
    // The shared parser refuses a number below 1 (1123) before any beam is written.
    for (std::int32_t i = 0; i <= last; ++i) {
      const int b = items[static_cast<std::size_t>(i)];
      WriteBeam(b, v);
      if (ec3) WriteEc3(b);
    }
    // The refreshes come after the loop, so the open windows read the job when the whole range is
    // stored, and do so once instead of per beam.
    if (refresh_.EulerWindowOpen()) refresh_.RefillEulerOutOfPlane();
    ui_.Show(MessageKind::Information, 1111, Text(1111));
    if (refresh_.Eurocode3WindowOpen()) refresh_.FillEurocode3Grids();
    // Cleared only after beams were written, so a refused attempt keeps the request for the next
    // try; valuesFromList_ below is cleared in either case.
    generateWithoutEc3Data_ = false;
  }
  valuesFromList_ = false;
}

// Stores the parsed values in the job first and then mirrors them in the central grids.
// GenerateProperties must have sized the arrays, since nothing is checked against their length
// here.
void GenerationWindow::WriteBeam(int b, const std::vector<double>& v) {
  TStEig& props = job_.BeamProps;
  job_.Buckling2D.InertiaOutOfPlane[BeamIndex(b)] = job_.Buckling2D.InertiaFromSection;
  props.Descriptions[BeamIndex(b)] = central_.SectionDescription;
  PropertyRow& row = props.PropertyRows[BeamIndex(b)];
  row[PropEModulus] = v[1];
  row[PropVi] = v[2];
  row[PropVj] = v[3];
  row[PropDensity] = v[0];
  row[PropModulusAbove] = v[4];
  row[PropModulusUnder] = v[5];
  row[PropWpWe] = v[8];
  // Zero means no limit was given: the beam keeps the tension or compression it had. The stress
  // grid is therefore filled from the row further down, not from v.
  if (v[6] != 0.0) row[PropMaxTension] = v[6];
  if (v[7] != 0.0) row[PropMaxCompression] = v[7];
  // This mark also makes PageGenerator skip the beam when it stores reinforcement values.
  props.Prismatic[static_cast<std::size_t>(b)] = true;

  // Beam 1 is shown in grid row 2, so beam b is in row b + 1. A grid that has no such row is left
  // alone, while the job is still updated.
  const int r = b + 1;
  InputGrid& general = central_.General();
  if (r < general.RowCount()) {
    general.SetCell(1, r, central_.SectionDescription);
    general.SetCell(2, r, FormatFixed(v[0], 10, 3));
    general.SetCell(3, r, FormatFloat(v[1], kE));
    general.SetCell(4, r, FormatFloat(v[2], kSectionCell));
    general.SetCell(5, r, FormatFloat(v[3], kSectionCell));
    if ((valuesFromList_ || generateWithoutEc3Data_) && general.ColCount() > 7)
      general.SetCell(7, r, Text(863));
  }
  InputGrid& stresses = central_.Stresses();
  if (r < stresses.RowCount() && stresses.ColCount() > 5) {
    stresses.SetCell(1, r, FormatFloat(v[4], kSectionCell));
    stresses.SetCell(2, r, FormatFloat(v[5], kSectionCell));
    stresses.SetCell(3, r, FormatFixed(v[8], 5, 3));
    stresses.SetCell(4, r, FormatFixed(row[PropMaxTension], 13, 3));
    stresses.SetCell(5, r, FormatFixed(row[PropMaxCompression], 13, 3));
  }
}

// Copies the taken section's type, dimensions and axis to one beam. It relies on
// GenerateProperties having found a table with at least one section; with none, the clamp below
// would have an upper bound under its lower one.
void GenerationWindow::WriteEc3(int b) {
  const SectionTable& table = *table_;
  const int count = static_cast<int>(table.sections.size());
  // SetSelectedSection stores its index unchecked, so it is brought into the table's range here.
  const int s = std::clamp(sectionIndex_, 0, count - 1);
  const auto& d = table.sections[static_cast<std::size_t>(s)].dims;
  const std::size_t i = BeamIndex(b);
  TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
  TEC3SectionDimensions& dim = job_.BeamProps.EC3SectionDimensions;
  TEC3StrongAxisFlags& strong = job_.BeamProps.EC3StrongAxisFlags;
  const SectionFamily f = table.family;
  t.IOrH[i] = f == SectionFamily::IOrH;
  t.RectangularHollow[i] = f == SectionFamily::RectangularHollow;
  t.CircularHollow[i] = f == SectionFamily::CircularHollow;
  t.UShape[i] = f == SectionFamily::Channel;
  switch (f) {
    case SectionFamily::IOrH:
      dim.IWidth[i] = d[0];
      dim.IHeight[i] = d[1];
      dim.IWebThickness[i] = d[2];
      dim.IFlangeThickness[i] = d[3];
      dim.IRootRadius[i] = d[4];
      strong.IOrH[i] = strongAxisChosen_;
      break;
    case SectionFamily::RectangularHollow:
      dim.RHSWidth[i] = d[0];
      dim.RHSHeight[i] = d[1];
      dim.RHSThickness[i] = d[2];
      dim.RHSRadius[i] = d[4];
      strong.RectangularHollow[i] = strongAxisChosen_;
      break;
    case SectionFamily::CircularHollow: dim.CHSThickness[i] = d[2]; break;
    case SectionFamily::Channel:
      dim.U1[i] = d[0];
      dim.U2[i] = d[1];
      dim.U3[i] = d[2];
      dim.U4[i] = d[3];
      dim.U5[i] = d[4];
      dim.U6[i] = d[5];
      strong.UShape[i] = strongAxisChosen_;
      break;
    // No dimensions are stored for such a section, and the four flags above have all become false.
    case SectionFamily::Other: break;
  }
}

bool GenerationWindow::LoadSectionFile(FileChooser& chooser) {
  // Set before the dialog, so it remains set after a cancel. That alone writes no Eurocode 3 data,
  // since GenerateProperties also asks for a taken section.
  ec3FromSectionFile_ = true;
  const std::optional<std::string> path = ChooseSectionTable(chooser, 1112);
  if (!path) return false;
  return LoadSectionTable(*path);
}

bool GenerationWindow::LoadSectionTable(const std::string& path) {
  ec3FromSectionFile_ = true;
  return GenerationWindowBase::LoadSectionTable(path);
}

std::string GenerationWindow::PickerLineOf(const StandardSection& section) const {
  return PickerLine(section);
}

// A new table: no section of it taken yet, the steel E-modulus in the
// job's units.
void GenerationWindow::SectionTableRead() {
  // Until TakeSection runs again, the old index cannot be applied to the new table's sections.
  sectionTaken_ = false;
  job_.SteelEModulus = SteelEModulusFor(Metric(), job_.UnitSystem.UnitNo);
  eModulus = FormatFloat(job_.SteelEModulus, kE);
}

// Strong axis puts Iy in Vj and Iz out of the plane; weak axis swaps them. Without a table, or
// with an index outside it, nothing changes.
void GenerationWindow::TakeSection(int index, bool strongAxis) {
  if (!table_ || index < 0 || index >= static_cast<int>(table_->sections.size())) return;
  const StandardSection& s = table_->sections[static_cast<std::size_t>(index)];
  vi = ListToField(s.A);
  vj = ListToField(strongAxis ? s.Iy : s.Iz);
  // The number is read back from its field text, so the out-of-plane inertia carries the same five
  // digits as Vj would.
  job_.Buckling2D.InertiaFromSection = CellReal(ListToField(strongAxis ? s.Iz : s.Iy));
  const std::string name = Cut(s.name);
  central_.SectionDescription = name;
  if (job_.StaticCalculation) {
    if (strongAxis) {
      above = under = ListToField(s.Wy);
      ratio = Ratio(s.ratioY);
    } else {
      // About the weak axis the two sides can have different moduli, so above and under are filled
      // separately; about the strong axis Wy serves both.
      above = ListToField(s.secondWeakModulus);
      under = ListToField(s.Wz);
      ratio = Ratio(s.ratioZ);
    }
    description = name;
  }
  // The same steel density in the units of the density label: 7850 kg/m3 is 0.283599 lb/in3.
  density = Metric() ? "7850" : "0.283599";
  strongAxisChosen_ = strongAxis;
  sectionIndex_ = index;
  valuesFromList_ = true;
  steelGradesShown_ = true;
  sectionTaken_ = true;
  FormActivate();
}

// The texts are copied as they stand; they are parsed and checked only when GenerateProperties
// runs.
void GenerationWindow::TakeLibrarySection(const LibraryTransfer2D& section) {
  SetDescription(section.description);
  density = section.density;
  eModulus = section.eModulus;
  vi = section.area;
  vj = section.inertia;
  above = section.above;
  under = section.under;
  tension = section.tension;
  compression = section.compression;
  SetValuesFromList();
}

void GenerationWindow::ShowPropertyCalculator(QWidget* owner) {
  if (OpenPropertyCalculator(Metric(), owner, ui_)) TakeOtherSource();
}

void GenerationWindow::TakePolygonSection(const std::string& area, const std::string& inertia,
                                          const std::string& above, const std::string& under,
                                          double outOfPlaneInertia) {
  vi = area;
  vj = inertia;
  // The parameters hide the fields of the same name, so this-> is needed to reach the fields.
  this->above = above;
  this->under = under;
  SetPickedInertiaOutOfPlane(outOfPlaneInertia);
  SetGenerateWithoutEc3Data();
}

}  // namespace quorv
