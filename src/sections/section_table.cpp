/*
 * Reads a text file of standard sections and converts its values to the units of the job. The
 * second line of the file sets the family, the third the unit system, and from the fourth on names
 * and value lines alternate. ReadSectionTable loads the bytes; ParseSectionTable picks the
 * conversion factors once, then derives and checks each section in turn. An error in one section
 * shows a message and drops the whole table. PeekSectionFamily finds just the family, by the same
 * keyword test.
 */
#include "sections/section_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "jobfile/job_file_errors.h"
#include "model/cp1252.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// "%1" the number of values a section of the table has.
constexpr int TextTooManyValues = 9317;
// Tables of a few thousand sections take a megabyte; a larger file is no table.
constexpr std::uint64_t kMaxSectionTableBytes = std::uint64_t{16} << 20;

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

enum class LengthUnit { M, Mm, In, Ft, Yd };

// A UnitNo not listed here means metres in an ISO job and inches in any other.
LengthUnit LengthUnitOf(const TUnitSystem& job) {
  if (job.ISO_units) return (job.UnitNo == 2 || job.UnitNo == 4) ? LengthUnit::Mm : LengthUnit::M;
  switch (job.UnitNo) {
    case 2: case 5: return LengthUnit::Ft;
    case 3: case 6: return LengthUnit::Yd;
    default: return LengthUnit::In;
  }
}

// A failed read: the message names the file and the line.
struct TableError {
  std::string text;
};

}  // namespace

SectionFamily FamilyOfKeyword(std::string_view keyword) {
  std::string k(Trim(keyword));
  // The unsigned char parameter matters: toupper is undefined for negative values, which accented
  // letters give where char is signed.
  std::transform(k.begin(), k.end(), k.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (k == "IPE_SECTION" || k == "HE_SECTION" || k == "UNIVERSAL" || k == "AMERICAN W SHAPES")
    return SectionFamily::IOrH;
  if (k == "RECTANGULAR" || k == "SQUARE") return SectionFamily::RectangularHollow;
  if (k == "CIRCULAR") return SectionFamily::CircularHollow;
  if (k == "U_CHANNEL") return SectionFamily::Channel;
  return SectionFamily::Other;
}

int ValuesNeeded(SectionFamily family) {
  switch (family) {
    case SectionFamily::CircularHollow: return 10;
    case SectionFamily::Channel: return 15;
    default: return 14;
  }
}

// The match is exact, case and blanks included. Any other line counts as SI, which a metric job
// accepts without a message and an imperial one reports with 2908.
TableUnits UnitsOfTable(std::string_view unitLine, const TUnitSystem& job) {
  const bool metricJob = job.ISO_units;
  if (unitLine == "SI_system") return {false, metricJob ? 0 : 2906};
  if (unitLine == "IMPERIAL_system") return {true, metricJob ? 2907 : 0};
  return {false, metricJob ? 0 : 2908};
}

// The factors stand in the order area, inertia, modulus, warping, dimension. Dimensions come out
// in mm even for a job in metres, which is why their factor there is 1.0 or 25.4.
SectionUnitFactors ConversionFactors(bool imperialTable, const TUnitSystem& job) {
  const LengthUnit unit = LengthUnitOf(job);
  SectionUnitFactors f;
  if (!imperialTable) {
    switch (unit) {
      case LengthUnit::M: return {1e-4, 1e-8, 1e-6, 1e-6, 1.0};
      case LengthUnit::Mm: return {100.0, 1e4, 1000.0, 1e12, 1.0};
      default: break;
    }
    // From cm to inches: 6.4516, 41.62314256 and 16.387064 are 2.54 to the powers 2, 4 and 3. One
    // warping unit of an SI table is 1e12 mm6, and 1e12 / 25.4^6 gives 3723.897343.
    f = {1.0 / 6.4516, 1.0 / 41.62314256, 1.0 / 16.387064, 3723.897343, 1.0 / 25.4};
  } else {
    switch (unit) {
      case LengthUnit::M: return {6.4516e-4, 4.162314256e-7, 1.6387064e-5, 2.685358665e-10, 25.4};
      case LengthUnit::Mm:
        return {6.4516e-4 * 1e6, 4.162314256e-7 * 1e12, 1.6387064e-5 * 1e9,
                2.685358665e-10 * 1e18, 25.4};
      default: break;
    }
  }
  // Inch-based jobs: the foot and the yard divide by the powers of 12 and 36.
  const double l = unit == LengthUnit::Ft ? 12.0 : unit == LengthUnit::Yd ? 36.0 : 1.0;
  // For feet, 100 cm2 becomes 100 / 6.4516 = 15.5 in2 and then 15.5 / 144 = 0.1076 ft2. The
  // dimension factor is not divided, so an SI table's dimensions stay in inches.
  f.area /= l * l;
  f.inertia /= l * l * l * l;
  f.modulus /= l * l * l;
  f.warping /= l * l * l * l * l * l;
  return f;
}

namespace {

// Combines the values in the table's own units first and applies the factors at the end; the
// formulas for the moduli rely on that.
StandardSection Derive(std::string name, std::vector<double> v, SectionFamily family,
                       bool imperialTable, const SectionUnitFactors& f) {
  StandardSection s;
  s.name = TrimRight(std::move(name));
  // An index past the end reads as 0.0, which covers a channel line with 15 of its 16 values.
  const auto at = [&v](int i) { return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0; };
  const auto ratio = [](double plastic, double elastic) {
    return elastic != 0.0 ? plastic / elastic : 1.0;
  };
  s.ratioY = ratio(at(ValWplY), at(ValWy));
  s.ratioZ = ratio(at(ValWplZ), at(ValWz));

  std::array<double, 6> dims{};  // as read
  if (family == SectionFamily::CircularHollow) {
    dims[2] = at(9);
  } else {
    for (int i = 0; i < 5; ++i) dims[static_cast<std::size_t>(i)] = at(ValD1 + i);
    if (family == SectionFamily::Channel) dims[5] = at(ValE);
  }
  const double ym = family == SectionFamily::Channel ? at(ValYm) : 0.0;

  // The second weak-axis modulus and the torsion modulus from the values as
  // read; an SI table's dimensions are in mm beside properties in cm.
  const double toPropLength = imperialTable ? 1.0 : 0.1;
  double second = at(ValWz);
  // A channel's second modulus is Iz over the distance dims[5]: 100 cm4 with 20 mm, that is 2 cm,
  // gives 50 cm3. Other families repeat Wz.
  if (family == SectionFamily::Channel && dims[5] > 0.0)
    second = at(ValIz) / (dims[5] * toPropLength);
  const double it = at(ValIt);
  double wt = 0.0;
  const double d1 = dims[0] * toPropLength, d2 = dims[1] * toPropLength,
               t = dims[2] * toPropLength, d4 = dims[3] * toPropLength;
  // Wt stays 0.0 when a dimension it divides by is zero, and for the family Other.
  switch (family) {
    case SectionFamily::IOrH:
    case SectionFamily::Channel:
      if (d4 > 0.0) wt = it / d4;
      break;
    case SectionFamily::RectangularHollow:
      if (d1 > 0.0 && d2 > 0.0) wt = it * (d1 + d2) / (d1 * d2);
      break;
    case SectionFamily::CircularHollow:
      if (t > 0.0) {
        // The outer radius follows from A = pi * t * (D - t). With t = 0.5 and A = 14.92 the
        // quotient is about 9.5, adding t gives D = 10, and half of that is 5.
        const double ro = (at(ValA) / (std::numbers::pi * t) + t) / 2.0;
        if (ro > 0.0) wt = it / ro;
      }
      break;
    case SectionFamily::Other: break;
  }

  s.A = at(ValA) * f.area;
  s.Iy = at(ValIy) * f.inertia;
  s.Iz = at(ValIz) * f.inertia;
  s.It = it * f.inertia;
  s.Wy = at(ValWy) * f.modulus;
  s.Wz = at(ValWz) * f.modulus;
  s.Iw = at(ValIw) * f.warping;
  s.WplY = at(ValWplY) * f.modulus;
  s.WplZ = at(ValWplZ) * f.modulus;
  s.secondWeakModulus = second * f.modulus;
  s.Wt = wt * f.modulus;
  for (std::size_t i = 0; i < dims.size(); ++i) s.dims[i] = dims[i] * f.dimension;
  s.ym = ym * f.dimension;
  // Must come after the last use of at, which reads v by reference.
  s.read = std::move(v);
  return s;
}

// Values that are numbers can still give no number once derived and
// converted (an overflow, 0 / 0): such a section would compute with them.
bool FiniteProperties(const StandardSection& s) {
  for (const double x : {s.A, s.Iy, s.Iz, s.It, s.Wy, s.Wz, s.Iw, s.WplY, s.WplZ,
                         s.secondWeakModulus, s.Wt, s.ym, s.ratioY, s.ratioZ}) {
    if (!std::isfinite(x)) return false;
  }
  return std::all_of(s.dims.begin(), s.dims.end(), [](double x) { return std::isfinite(x); });
}

std::string LineError(int textNo, const std::string& fileName, int line) {
  return FillText(TextInFileAtLine, {Text(textNo), fileName, std::to_string(line)});
}

}  // namespace

std::optional<SectionTable> ParseSectionTable(std::string_view contents,
                                              const std::string& fileName,
                                              const TUnitSystem& job, UserInterface& ui) {
  const std::vector<std::string> raw = SplitJobFileLines(contents);
  // Lines past the end read as empty, so a file that stops within its header gives a table without
  // sections, not an error.
  const auto line = [&raw](std::size_t i) {
    return i < raw.size() ? Cp1252ToUtf8(raw[i]) : std::string();
  };
  SectionTable table;
  table.fileName = std::filesystem::path(fileName).filename().string();
  table.family = FamilyOfKeyword(line(1));
  const TableUnits units = UnitsOfTable(line(2), job);
  table.imperialTable = units.imperial;
  table.unitMessageNo = units.messageNo;
  const SectionUnitFactors factors = ConversionFactors(units.imperial, job);
  const int needed = ValuesNeeded(table.family);
  const int wanted = table.family == SectionFamily::Channel ? 16 : needed;

  // Pairs from line 4 on. A last name without its value line is a cut
  // file: the section would be lost in silence.
  if (raw.size() > 3 && (raw.size() - 3) % 2 == 1 && !raw.back().empty()) {
    ui.Show(MessageKind::Error, TextInFileAtLine,
            LineError(TextReadBeyondEnd, fileName, static_cast<int>(raw.size()) + 1));
    return std::nullopt;
  }
  for (std::size_t n = 3; n + 1 < raw.size(); n += 2) {
    const int lineNo = static_cast<int>(n) + 2;
    std::vector<double> values;
    std::istringstream tokens(raw[n + 1]);
    std::string token;
    while (tokens >> token) {
      double x = 0.0;
      if (!ParseReal(token, x)) {
        ui.Show(MessageKind::Error, TextInFileAtLine,
                LineError(TextInvalidNumericInput, fileName, lineNo));
        return std::nullopt;
      }
      // More values than a section of the table has: the line is not the
      // value line it stands for (two lines joined, a name lost).
      if (static_cast<int>(values.size()) == wanted) {
        ui.Show(MessageKind::Error, TextInFileAtLine,
                FillText(TextInFileAtLine,
                         {FillText(TextTooManyValues, {std::to_string(wanted)}), fileName,
                          std::to_string(lineNo)}));
        return std::nullopt;
      }
      values.push_back(x);
    }
    if (static_cast<int>(values.size()) < needed) {
      ui.Show(MessageKind::Error, TextInFileAtLine, LineError(TextReadBeyondEnd, fileName, lineNo));
      return std::nullopt;
    }
    StandardSection section =
        Derive(line(n), std::move(values), table.family, units.imperial, factors);
    if (!FiniteProperties(section)) {
      ui.Show(MessageKind::Error, TextInFileAtLine,
              LineError(TextSectionNotFinite, fileName, lineNo));
      return std::nullopt;
    }
    table.sections.push_back(std::move(section));
  }
  // Held back until all sections are read, so a table that fails shows only its error.
  if (table.unitMessageNo != 0)
    ui.Show(MessageKind::Information, table.unitMessageNo, Text(table.unitMessageNo));
  return table;
}

std::optional<SectionTable> ReadSectionTable(const std::string& path, const TUnitSystem& job,
                                             UserInterface& ui) {
  const RegularFileRead file = ReadRegularFile(path, kMaxSectionTableBytes);
  if (!file.ok()) {
    if (file.outcome == RegularFileRead::Outcome::NotFound) {
      ui.Show(MessageKind::Error, TextInFile, FillText(TextInFile, {SystemErrorText(2), path}));
    } else {
      ui.Show(MessageKind::Error, file.textNo(), file.Message(path, kMaxSectionTableBytes));
    }
    return std::nullopt;
  }
  return ParseSectionTable(file.bytes, path, job, ui);
}

std::optional<SectionFamily> PeekSectionFamily(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Two lines of at most a few kilobytes: a large or binary file is read no
  // further than that.
  constexpr std::streamsize kMaxLine = 4096;
  std::string line;
  for (int i = 0; i < 2; ++i) {
    line.clear();
    char c = 0;
    while (static_cast<std::streamsize>(line.size()) < kMaxLine && in.get(c) && c != '\n')
      line.push_back(c);
    // A file that ends inside its first line has no keyword; the second line may be the last and
    // lack a line end.
    if (!in && i == 0) return std::nullopt;
  }
  // The stream is binary, so the carriage return of a CRLF file is still there and would spoil the
  // keyword match.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return FamilyOfKeyword(Cp1252ToUtf8(line));
}

}  // namespace quorv
