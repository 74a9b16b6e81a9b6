// Standard section tables: plain text files ("*.Section") of rolled and
// hollow steel sections (and other families), read into the job's units.
//
// Line 1 is a title, line 2 the family keyword (trimmed, compared in capitals),
// line 3 the unit keyword (compared exactly: "SI_system" or
// "IMPERIAL_system"), then pairs of a name line and a value line. A value
// line holds, in an SI table: A [cm2], Iy, Iz, It [cm4], Wy, Wz [cm3],
// Iw [dm6], Wpl,y, Wpl,z [cm3], then the dimensions d1..d5 [mm]; a channel
// adds the centroid distance e and the shear-centre distance ym [mm]; a
// circular hollow line ends after the tenth value, its wall thickness. An
// imperial table holds the same in inch units.
//
// There is one reader for every window that takes sections from a table;
// each applies its own rules to the result (ratios raised to 1, which
// dimensions it keeps).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

struct TUnitSystem;
class UserInterface;

enum class SectionFamily { IOrH, RectangularHollow, CircularHollow, Channel, Other };

// The family of a line-2 keyword (blanks around it and letter case ignored).
SectionFamily FamilyOfKeyword(std::string_view keyword);
// The values a value line must hold at least: 14, 10 for circular hollow
// sections, 15 for channels (whose 16th value, ym, is read when present).
int ValuesNeeded(SectionFamily family);

// The unit line's verdict for a job: whether the table is imperial, and the
// information message the reader shows (0 none, 2906, 2907 or 2908).
struct TableUnits {
  bool imperial = false;
  int messageNo = 0;
};
TableUnits UnitsOfTable(std::string_view unitLine, const TUnitSystem& job);

// Factors that turn a table's values into the job's units.
struct SectionUnitFactors {
  double area = 1, inertia = 1, modulus = 1, warping = 1, dimension = 1;
};
SectionUnitFactors ConversionFactors(bool imperialTable, const TUnitSystem& job);

// Positions of the values on a value line (0-based).
enum SectionValue : int {
  ValA = 0, ValIy, ValIz, ValIt, ValWy, ValWz, ValIw, ValWplY, ValWplZ,
  ValD1, ValD2, ValD3, ValD4, ValD5, ValE, ValYm,
};

struct StandardSection {
  std::string name;           // the name line without trailing blanks
  std::vector<double> read;   // the values as read (the line's needed values only)
  // Wpl / Wel from the values as read; 1.0 when the elastic modulus is 0.
  double ratioY = 1.0, ratioZ = 1.0;
  // In the job's units: the properties, the second weak-axis modulus (for a
  // channel Iz / e at the back of the web, else Wz) and the torsion modulus.
  double A = 0, Iy = 0, Iz = 0, It = 0, Wy = 0, Wz = 0, Iw = 0, WplY = 0, WplZ = 0;
  double secondWeakModulus = 0, Wt = 0;
  // d1..d5 and the channel's e, in mm in a metric job and in inches in an
  // imperial job whatever the length unit; a circular section's wall
  // thickness is d3. ym likewise (0 when the table has none).
  std::array<double, 6> dims{};
  double ym = 0;
};

struct SectionTable {
  std::string fileName;  // the file's name without its folder (SectionFileName)
  SectionFamily family = SectionFamily::Other;
  bool imperialTable = false;
  int unitMessageNo = 0;
  std::vector<StandardSection> sections;
};

// Reads the table at `path` (absolute) whole. On a file that cannot be
// opened, a value that is not a number or a short value line it shows an
// error naming the file and the line and returns nothing. Otherwise it shows
// the unit message of the table, if any, as information. A name line
// without its value line at the end of the file, or a value line with more
// values than a section of the table has, is a damaged table: refused with
// the line.
std::optional<SectionTable> ReadSectionTable(const std::string& path, const TUnitSystem& job,
                                             UserInterface& ui);
// The same on the file's contents (for the reader and the tests).
std::optional<SectionTable> ParseSectionTable(std::string_view contents,
                                              const std::string& fileName,
                                              const TUnitSystem& job, UserInterface& ui);

// Reads no more than the first two lines of `path` for the family keyword:
// nullopt for a folder, a missing or unreadable file.
std::optional<SectionFamily> PeekSectionFamily(const std::string& path);

}  // namespace quorv
