// The 2D design-list file: its bytes, the unit conversions both ways and
// the reads that must change nothing.
#include "sections/design_list_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::design_list_file_test {
namespace {

// Three sections in a kN-m job: an IPE 300 (I with dimensions and strong
// axis), a rectangular hollow section and an inactive circular hollow one.
Job ThreeSections() {
  // Three nodes in a row and two beams between them give the loads below something to act on: with
  // the unused slot 0, two beams make DesignChangeable a vector of three.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(6, 0), f.Node(12, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  Job job = f.Build();
  // All beams start as not adjustable, so a later {false, true, true} can only have been set by
  // the load or the table import under test.
  job.BeamProps.DesignChangeable = {false, false, false};
  TOntwerpOptie& d = job.DesignOption;
  // The list counts from 1. Count is 3 while the vectors below hold four elements, because element
  // 0 is a placeholder; a new vector without it would shift the entries by one.
  d.DesignListCount = 3;
  d.DesignListNames = {"", "IPE 300", "RHS 200x100x8", "CHS 168.3x5"};
  // The values are in the job's metres, in the order area, inertia, modulus above, modulus under,
  // plastic ratio, inertia out of plane. The file puts that last one third and uses centimetres:
  // 53.8e-4 m2 is written as 53.8 and 604e-8 m4 as 604.
  d.DesignListProps2D = {{},
                         {53.8e-4, 8356e-8, 557e-6, 557e-6, 1.128, 604e-8},
                         {45e-4, 2300e-8, 230e-6, 230e-6, 1.2, 780e-8},
                         {25.6e-4, 856e-8, 102e-6, 102e-6, 1.3, 856e-8}};
  d.DesignListActive = {false, true, true, false};
  TDesignListEC3Data& e = d.DesignListEC3Data;
  e.RectangularSolid = {false, false, false, false};
  e.IOrH = {false, true, false, false};
  e.RectangularHollow = {false, false, true, false};
  e.CircularHollow = {false, false, false, true};
  e.UShape = {false, false, false, false};
  e.StrongIOrH = {false, true, false, false};
  e.StrongRectangularHollow = {false, false, false, false};
  // Dimensions do not follow the job's length unit. They stay in millimetres in this metre job, so
  // a height of 300 is written as 300 and not scaled like the areas and inertias.
  e.IWidth = {0, 150, 0, 0}, e.IHeight = {0, 300, 0, 0}, e.IWebThickness = {0, 7.1, 0, 0};
  e.IFlangeThickness = {0, 10.7, 0, 0}, e.IRootRadius = {0, 15, 0, 0};
  e.RHSWidth = {0, 0, 100, 0}, e.RHSHeight = {0, 0, 200, 0}, e.RHSThickness = {0, 0, 8, 0};
  e.RHSRadius = {0, 0, 12, 0};
  e.CHSThickness = {0, 0, 0, 5};
  // These two vectors have no placeholder: index 0 belongs to section 1. The file writes one row
  // per section with the second vector first, so section 1 gives "4 1" and section 3 gives "6 3".
  job.Buckling2D.DesignListTimberInertia = {std::vector<double>{1, 2, 3},
                                            std::vector<double>{4, 5, 6}};
  return job;
}

// Ends every line with CR LF, the last one included, which the byte comparisons depend on.
// Neighbouring literals without a comma between them join into one line, which is how the long
// number rows are split over two source lines.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

// Fixes the complete layout. Type blocks hold a flag for all three sections, but a dimension block
// holds rows just for the sections of its type: the hollow block has one row, for section 2.
// Headings stay even when no section has the type, as with the massive and U-shaped blocks.
// Numbers carry 15 significant digits and a four-digit exponent.
TEST(DesignListFile, GoldenBytesOfThreeSections) {
  const std::string expected = Lines({
      "SI_system",
      "  Number of design sections",
      "3",
      "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast",
      "IPE 300",
      " 5.38000000000000E+0001  8.35600000000000E+0003  6.04000000000000E+0002  "
      "5.57000000000000E+0002  5.57000000000000E+0002  1.12800000000000E+0000",
      "RHS 200x100x8",
      " 4.50000000000000E+0001  2.30000000000000E+0003  7.80000000000000E+0002  "
      "2.30000000000000E+0002  2.30000000000000E+0002  1.20000000000000E+0000",
      "CHS 168.3x5",
      " 2.56000000000000E+0001  8.56000000000000E+0002  8.56000000000000E+0002  "
      "1.02000000000000E+0002  1.02000000000000E+0002  1.30000000000000E+0000",
      "  Section is active (Y/N",
      "Y", "Y", "N",
      "  Extra data Eurocode 3",
      "  Type rectangular section", "    N", "    N", "    N",
      "  Type I_or_H section", "    Y", "    N", "    N",
      "  Type Rectangular_hollow section", "    N", "    Y", "    N",
      "  Type Circular_hollow section", "    N", "    N", "    Y",
      "  Type U_shaped section", "    N", "    N", "    N",
      "  Additional geometrical data I_or_H section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      " 1.50000000000000E+0002  3.00000000000000E+0002  7.10000000000000E+0000  "
      "1.07000000000000E+0001  1.50000000000000E+0001",
      "Y",
      "  Additional geometrical data Rectangular_hollow section",
      "  Width    Height   WallThickness  Radius_Root",
      " 1.00000000000000E+0002  2.00000000000000E+0002  8.00000000000000E+0000  "
      "1.20000000000000E+0001",
      "N",
      "  Additional geometrical data Rectangular_massive section",
      "  Width    Height",
      "  Additional geometrical data circular hollow section",
      "  Wall thickness",
      " 5.00000000000000E+0000",
      "  Additional geometrical data U_shaped section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      "  Extra data Eurocode 5",
      " 4.00000000000000E+0000  1.00000000000000E+0000",
      " 5.00000000000000E+0000  2.00000000000000E+0000",
      " 6.00000000000000E+0000  3.00000000000000E+0000",
      "List of active sections",
      "Y", "Y", "N",
  });
  EXPECT_EQ(DesignListFileBytes(ThreeSections()), expected);
}

// Reads `bytes` into `job`; the error text when it fails.
std::string ReadInto(const std::string& bytes, Job& job, RecordingUserInterface& ui) {
  // The error text starts empty and must be filled exactly when the read returns false; the check
  // below ties the two together for each caller. The file name passed here is what the
  // malformed-file test looks for in the message.
  std::string error;
  const bool read = ReadDesignListBytes(bytes, "list.DesignList", job, ui, error);
  EXPECT_EQ(read, error.empty());
  return error;
}

// Writes the list in the job's own units and reads it back into a job with the same units, for two
// metric and two imperial systems. The stored numbers are the same in all four cases; just the
// unit they are taken in differs, so the conversion on writing and the one on reading must cancel.
TEST(DesignListFile, SaveAndLoadGiveTheSameList) {
  struct Case {
    const char* what;
    TUnitSystem units;
  };
  for (const Case& c : {Case{"kN-m", {true, 1}}, Case{"kN-mm", {true, 2}},
                        Case{"lb-yd", {false, 3}}, Case{"cwt-ft", {false, 5}}}) {
    SCOPED_TRACE(c.what);
    Job job = ThreeSections();
    job.UnitSystem = c.units;
    const std::string bytes = DesignListFileBytes(job);
    Job loaded = ThreeSections();
    loaded.UnitSystem = c.units;
    // The target list is emptied first, so whatever the checks find afterwards comes from the
    // bytes and not from the starting job.
    loaded.DesignOption = {};
    loaded.Buckling2D.DesignListTimberInertia = {};
    RecordingUserInterface ui;
    EXPECT_EQ(ReadInto(bytes, loaded, ui), "");
    // A file in the job's own unit system loads silently; the unit message belongs to a file of
    // the other system, as the next test shows.
    EXPECT_TRUE(ui.events.empty());
    // Within the six digits the grid shows.
    const auto& a = job.DesignOption.DesignListProps2D;
    const auto& b = loaded.DesignOption.DesignListProps2D;
    // Three sections plus the placeholder at index 0. This has to be an ASSERT, since the loop
    // below indexes up to 3.
    ASSERT_EQ(b.size(), 4u);
    for (std::size_t k = 1; k <= 3; ++k) {
      EXPECT_NEAR(b[k].Area, a[k].Area, 1e-6 * a[k].Area);
      EXPECT_NEAR(b[k].Inertia, a[k].Inertia, 1e-6 * a[k].Inertia);
      EXPECT_NEAR(b[k].ModulusAbove, a[k].ModulusAbove, 1e-6 * a[k].ModulusAbove);
      EXPECT_NEAR(b[k].InertiaOutOfPlane, a[k].InertiaOutOfPlane, 1e-9 * a[k].InertiaOutOfPlane);
      EXPECT_EQ(b[k].WpWe, a[k].WpWe);
    }
    EXPECT_EQ(loaded.DesignOption.DesignListNames, job.DesignOption.DesignListNames);
    EXPECT_EQ(loaded.DesignOption.DesignListActive, job.DesignOption.DesignListActive);
    EXPECT_EQ(loaded.DesignOption.DesignListEC3Data.IOrH, job.DesignOption.DesignListEC3Data.IOrH);
    EXPECT_EQ(loaded.DesignOption.DesignListEC3Data.IHeight[1], 300.0);
    EXPECT_EQ(loaded.DesignOption.DesignListEC3Data.CHSThickness[3], 5.0);
    EXPECT_EQ(loaded.Buckling2D.DesignListTimberInertia, job.Buckling2D.DesignListTimberInertia);
    // After a load every beam is adjustable.
    EXPECT_EQ(loaded.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true}));
  }
}

// Reads one small metric file into metric and imperial jobs. The file also shows how much may be
// left out: it has one type block, a shortened dimension heading and no timber rows, and it still
// loads.
TEST(DesignListFile, UnitsOfTheFileAndOfTheJob) {
  // One section of 10 cm2, 1000 cm4 (both), 100 cm3 (both), ratio 1.1,
  // typed I with a height of 254 mm.
  const std::string si = Lines({"SI_system", "  Number of design sections", "1",
                                "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast", "S",
                                "10 1000 1000 100 100 1.1", "  Section is active (Y/N", "Y",
                                "  Extra data Eurocode 3", "  Type I_or_H section", "    Y",
                                "  Additional geometrical data I_or_H section", "  Width ...",
                                "127 254 5 10 0", "Y"});
  struct Case {
    TUnitSystem units;
    double area, inertia, modulus, height;
    int message;
  };
  // In inches: 10 / 6.4516 = 1.55000, 1000 / 41.62314256 = 24.0251, 100 /
  // 16.387064 = 6.10237; feet: / 144, / 20736, / 1728.
  for (const Case& c :
       {Case{{true, 1}, 1e-3, 1e-5, 1e-4, 254, 0}, Case{{true, 2}, 1000, 1e7, 1e5, 254, 0},
        Case{{false, 1}, 1.55000, 24.0251, 6.10237, 10, 2906},
        Case{{false, 2}, 1.55000 / 144, 24.0251 / 20736, 6.10237 / 1728, 10, 2906}}) {
    Job job = ThreeSections();
    job.UnitSystem = c.units;
    RecordingUserInterface ui;
    EXPECT_EQ(ReadInto(si, job, ui), "");
    const TDesignListProps2D& p = job.DesignOption.DesignListProps2D[1];
    // The expected imperial numbers are rounded to six digits, so the relative tolerance is 1e-5.
    // A tighter one would test the rounding of the constants and not the conversion.
    EXPECT_NEAR(p.Area, c.area, 1e-5 * c.area);
    EXPECT_NEAR(p.Inertia, c.inertia, 1e-5 * c.inertia);
    EXPECT_NEAR(p.ModulusUnder, c.modulus, 1e-5 * c.modulus);
    EXPECT_NEAR(job.DesignOption.DesignListEC3Data.IHeight[1], c.height, 1e-9);
    // The values are converted to the job; the job never takes over the units of the file.
    EXPECT_EQ(job.UnitSystem, c.units);
    // A message number of 0 in the table stands for no message at all, hence the empty vector.
    const std::vector<int> messages = c.message ? std::vector<int>{c.message} : std::vector<int>{};
    EXPECT_EQ(ui.TextNumbers(), messages);
  }
}

TEST(DesignListFile, OlderLayoutsAndAMissingCount) {
  Job job = ThreeSections();
  // The file below has no count, so the job's count is set to the two sections that the file
  // holds; the starting job has three.
  job.DesignOption.DesignListCount = 2;
  // This layout also lacks the active block and has a block of partial factors between the
  // Eurocode 3 heading and the first type block. Its three numbers go to GammaM0, GammaM1 and
  // GammaM2 of the beam properties, outside the design list.
  const std::string old = Lines({"SI_system", "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast",
                                 "P", "1 2 3 4 5 1.5", "Q", "6 7 8 9 10 1.25",
                                 "  Extra data Eurocode 3",
                                 "  Partial material factors according Eurocode 3", "1.05 1.1 1.3",
                                 "  Type I_or_H section", "    Y", "    Y"});
  RecordingUserInterface ui;
  EXPECT_EQ(ReadInto(old, job, ui), "");
  EXPECT_EQ(job.DesignOption.DesignListCount, 2);
  EXPECT_EQ(job.DesignOption.DesignListNames[2], "Q");
  EXPECT_NEAR(job.DesignOption.DesignListProps2D[2].Area, 6e-4, 1e-12);
  EXPECT_EQ(job.BeamProps.GammaM0, 1.05);
  EXPECT_EQ(job.BeamProps.GammaM1, 1.1);
  EXPECT_EQ(job.BeamProps.GammaM2, 1.3);
  EXPECT_TRUE(job.DesignOption.DesignListEC3Data.IOrH[2]);
}

TEST(DesignListFile, MalformedFilesChangeNothing) {
  const std::string head = "SI_system\r\n  Number of design sections\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    int text;
    int line;
  };
  const std::string rows =
      "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\nS\r\n1 2 3 4 5 6\r\n";
  for (const Case& c :
       {Case{"count too large", head + "1000000000\r\n" + rows, 9019, 3},
        Case{"negative count", head + "-1\r\n", 9017, 3},
        Case{"a letter in a value", head + "2\r\n" + rows + "T\r\n1 2 3 4x 5 6\r\n", 9010, 8},
        Case{"a short file", head + "2\r\n" + rows + "T\r\n", 9011, 8},
        // Whole rows, and then nothing of the blocks every layout has after them.
        Case{"a file cut after its rows", head + "1\r\n" + rows, 9011, 6},
        // A count lower than the rows: the rows after it would be lost.
        Case{"a count lower than its rows",
             head + "1\r\n" + rows + "T\r\n1 2 3 4 5 6\r\n  Section is active (Y/N\r\n",
             9251, 7}}) {
    SCOPED_TRACE(c.what);
    Job job = ThreeSections();
    // A full copy of the job, compared at the end with ==, so a partly filled list or a changed
    // beam flag would also show. A reader has to finish all its checks before it stores anything
    // in the job.
    const Job before = job;
    RecordingUserInterface ui;
    const std::string error = ReadInto(c.bytes, job, ui);
    EXPECT_NE(error.find("list.DesignList"), std::string::npos) << error;
    // Comparing the first ten characters identifies the message without depending on what is
    // filled in further along in its text.
    EXPECT_NE(error.find(Text(c.text).substr(0, 10)), std::string::npos) << error;
    EXPECT_TRUE(error.ends_with(", line " + std::to_string(c.line))) << error;
    EXPECT_TRUE(job == before);
  }
}

// Builds a design list out of a section table, first of a known family and then of an unknown one
// on top of it. The second import shows that entry 1 loses the type the first one gave it.
TEST(DesignListFile, ListFromASectionTable) {
  // Values 1, 2, 3, 5, 8 and the dimensions of an HE 100 A, and a table of
  // an unknown family (a rectangular solid, width and height from values 10, 11).
  const std::string he =
      "title\r\nHE_SECTION\r\nSI_system\r\nHE 100 A\r\n"
      "21.2 349.2 133.8 5.24 72.76 26.76 2.581 83.01 41.14 100 96 5 8 12\r\n";
  const std::string timber =
      "title\r\nTIMBER\r\nSI_system\r\nT 100x200\r\n"
      "200 6667 1667 0 666.7 333.3 0 0 0 100 200 0 0 0\r\n";
  Job job = ThreeSections();
  job.UnitSystem = {true, 2};  // kN, mm
  RecordingUserInterface ui;
  // The table is parsed with the job's units, and the import that follows uses the same job.
  // Parsing for one unit system and importing into a job with another would mix the two.
  const auto table = ParseSectionTable(he, "he.Section", job.UnitSystem, ui);
  ASSERT_TRUE(table);
  DesignListFromSectionTable(*table, job);
  const TOntwerpOptie& d = job.DesignOption;
  ASSERT_EQ(d.DesignListCount, 1);
  EXPECT_EQ(d.DesignListNames[1], "HE 100 A");
  const TDesignListProps2D& p = d.DesignListProps2D[1];
  // The table holds centimetres and the job millimetres: 21.2 cm2 becomes 2120 mm2, 349.2 cm4
  // becomes 349.2e4 mm4 and 72.76 cm3 becomes 72760 mm3.
  EXPECT_NEAR(p.Area, 2120.0, 1e-9);
  EXPECT_NEAR(p.Inertia, 349.2e4, 1e-6);
  EXPECT_NEAR(p.InertiaOutOfPlane, 133.8e4, 1e-6);
  EXPECT_NEAR(p.ModulusAbove, 72760.0, 1e-6);
  // The table has a single elastic modulus for this axis, so it serves both the upper and the
  // lower side.
  EXPECT_EQ(p.ModulusUnder, p.ModulusAbove);
  EXPECT_NEAR(p.WpWe, 1.141, 1e-12);  // 83.01 / 72.76 = 1.14087 as the grid shows it
  EXPECT_TRUE(d.DesignListActive[1]);
  const TDesignListEC3Data& e = d.DesignListEC3Data;
  EXPECT_TRUE(e.IOrH[1] && e.StrongIOrH[1]);
  EXPECT_FALSE(e.RectangularHollow[1] || e.CircularHollow[1] || e.RectangularSolid[1]);
  EXPECT_EQ(e.IHeight[1], 96.0);
  EXPECT_EQ(e.IRootRadius[1], 12.0);
  // The other families keep their lists.
  EXPECT_EQ(e.RHSHeight[2], 200.0);
  // An import from a table makes the beams adjustable just as loading a list file does.
  EXPECT_EQ(job.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true}));

  const auto other = ParseSectionTable(timber, "t.Section", job.UnitSystem, ui);
  ASSERT_TRUE(other);
  DesignListFromSectionTable(*other, job);
  // The name TIMBER is no known family, so the entry becomes a rectangular solid, with width 100
  // and height 200 taken from values 10 and 11.
  EXPECT_TRUE(job.DesignOption.DesignListEC3Data.RectangularSolid[1]);
  EXPECT_FALSE(job.DesignOption.DesignListEC3Data.IOrH[1]);
  EXPECT_EQ(job.DesignOption.DesignListEC3Data.RectWidth[1], 100.0);
  EXPECT_EQ(job.DesignOption.DesignListEC3Data.RectHeight[1], 200.0);
  // Value 8 of this row is 0. Dividing it by the elastic modulus 666.7 would give a ratio of 0, so
  // the ratio falls back to 1.
  EXPECT_EQ(job.DesignOption.DesignListProps2D[1].WpWe, 1.0);  // no plastic modulus
}

TEST(DesignListFile, SaveNameAndTheQuestionForIt) {
  // The name is cut at its first dot and not its last, so "steel.v2" loses its "v2" and two
  // different names can lead to the same file. A dot that opens the name is part of it, as the
  // hidden file below shows.
  EXPECT_EQ(DesignListSaveName("/x/steel.v2.DesignList"), "/x/steel.DesignList");
  EXPECT_EQ(DesignListSaveName("/x/steel"), "/x/steel.DesignList");
  EXPECT_EQ(DesignListSaveName("/x/.hidden"), "/x/.hidden.DesignList");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // This is the path that steel.v2.DesignList is saved under. It must exist beforehand, otherwise
  // there would be nothing to ask about.
  const std::string target = (dir.path() + "/steel.DesignList").toStdString();
  {
    QFile f(QString::fromStdString(target));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  const Job job = ThreeSections();
  RecordingUserInterface ui;
  // The recorded interface takes its replies from this list. No makes the save return false, and
  // the one event is the question.
  ui.answers = {Answer::No};
  EXPECT_FALSE(SaveDesignListFile((dir.path() + "/steel.v2.DesignList").toStdString(), job, ui));
  ASSERT_EQ(ui.events.size(), 1u);
  // The question names the file that would be overwritten, not the path that was passed in, which
  // has "v2" in its name.
  EXPECT_EQ(ui.events[0].text, Text(276) + target + Text(277));
  ui.answers = {Answer::Yes};
  EXPECT_TRUE(SaveDesignListFile((dir.path() + "/steel.v2.DesignList").toStdString(), job, ui));
  QFile f(QString::fromStdString(target));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The old content is gone completely: the file equals the list's bytes from start to end.
  EXPECT_EQ(f.readAll().toStdString(), DesignListFileBytes(job));
  // A folder that does not exist: 9023, nothing written.
  RecordingUserInterface failed;
  EXPECT_FALSE(SaveDesignListFile("/nonexistent/folder/x.DesignList", job, failed));
  EXPECT_EQ(failed.TextNumbers(), (std::vector<int>{9023}));
}

// A chooser that answers one file and the filter it was chosen under.
class ChosenFile : public FileChooser {
 public:
  ChosenFile(std::string path, int filter) : path_(std::move(path)), filter_(filter) {}
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override {
    // The request is kept so that a test can check what the dialog was asked to show, such as the
    // section picture.
    requests.push_back(request);
    return path_;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return path_; }
  // The filters count from 1 in these tests: 1 reads a design list and 2 reads a section table.
  int LastFilterIndex() const override { return filter_; }
  std::vector<FileDialogRequest> requests;

 private:
  std::string path_;
  int filter_;
};

// The two files carry misleading extensions on purpose: the table ends in .txt and the design list
// in .Section. Choosing the reader by extension would send the list to the table reader and fail
// the second block.
TEST(DesignListFile, TheChosenFilterDecidesTheReaderWhateverTheExtension) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, const std::string& bytes) {
    const QString path = dir.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
  };
  const std::string table = write(
      "he.txt",
      "title\r\nHE_SECTION\r\nSI_system\r\nHE 100 A\r\n"
      "21.2 349.2 133.8 5.24 72.76 26.76 2.581 83.01 41.14 100 96 5 8 12\r\n");
  const std::string list = write("list.Section", DesignListFileBytes(ThreeSections()));
  RecordingUserInterface ui;
  {
    Job job = ThreeSections();
    ChosenFile chooser(table, 2);
    ASSERT_TRUE(OpenDesignListCommand(chooser, job, ui, dir.path().toStdString()));
    EXPECT_EQ(job.DesignOption.DesignListCount, 1);
    EXPECT_EQ(job.DesignOption.DesignListNames[1], "HE 100 A");
    // The section picture belongs to the table filter only.
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].sectionPreview);
    EXPECT_EQ(chooser.requests[0].sectionPreviewFilter, 2);
  }
  {
    Job job = ThreeSections();
    // The job's count is lowered to 2 so that the 3 expected after loading has to come from the
    // file.
    job.DesignOption.DesignListCount = 2;
    ChosenFile chooser(list, 1);
    ASSERT_TRUE(OpenDesignListCommand(chooser, job, ui, dir.path().toStdString()));
    EXPECT_EQ(job.DesignOption.DesignListCount, 3);
    EXPECT_EQ(job.DesignOption.DesignListNames[3], "CHS 168.3x5");
  }
  EXPECT_TRUE(ui.TextNumbers().empty());
}

// ---- The 3D design list ---------------------------------------------------------------

// Two 3D entries in a kN-m job: an IPE 300 typed I (with U values of its
// own, to show that the U rows follow the I flag) and a rectangular hollow one.
Job Two3DSections() {
  // Starts from the 2D job and replaces the fields that the 3D file uses. Vectors not set here,
  // such as the strong-axis flags, keep their four elements from the longer list; the 3D golden
  // bytes contain neither those flags nor timber rows.
  Job job = ThreeSections();
  TOntwerpOptie& d = job.DesignOption;
  d.DesignListCount = 2;
  d.DesignListNames = {"", "IPE 300", "RHS 200x100x8"};
  // The members stand in the same order as the columns of the file's heading: area, torsion,
  // warping, two inertias, four moduli, torsion modulus and two plastic ratios. Unlike in the 2D
  // list, nothing is reordered on writing.
  d.DesignListProps3D = {{},
                         {53.8e-4, 20.12e-8, 1.259e-7, 8356e-8, 603.8e-8, 557.1e-6, 557.1e-6,
                          80.5e-6, 80.5e-6, 20e-6, 1.12, 1.55},
                         {45e-4, 2000e-8, 0.0, 2300e-8, 780e-8, 230e-6, 230e-6, 156e-6, 156e-6,
                          180e-6, 1.2, 1.16}};
  d.DesignListActive = {false, true, true};
  TDesignListEC3Data& e = d.DesignListEC3Data;
  e.RectangularSolid = {false, false, false};
  e.IOrH = {false, true, false};
  e.RectangularHollow = {false, false, true};
  e.CircularHollow = {false, false, false};
  e.UShape = {false, false, false};
  e.IWidth = {0, 150, 0}, e.IHeight = {0, 300, 0}, e.IWebThickness = {0, 7.1, 0};
  e.IFlangeThickness = {0, 10.7, 0}, e.IRootRadius = {0, 15, 0};
  e.RHSWidth = {0, 0, 100}, e.RHSHeight = {0, 0, 200}, e.RHSThickness = {0, 0, 8};
  e.RHSRadius = {0, 0, 12};
  e.U1 = {0, 1, 0}, e.U2 = {0, 2, 0}, e.U3 = {0, 3, 0}, e.U4 = {0, 4, 0}, e.U5 = {0, 5, 0};
  return job;
}

TEST(DesignList3DFile, GoldenBytesAndTheRoundTrip) {
  const Job job = Two3DSections();
  // cm2, cm4, dm6 (1.259e-7 m6 = 0.1259 dm6) and cm3; the ratios as they are.
  const std::string expected = Lines({
      "SI_system",
      "Number of design sections",
      "2",
      "Area ITorsion Warping I_Y_axis I_Z_axis Mod_Y_axisAbove Mod_Y_axisUnder Mod_Z_axisAbove "
      "Mod_Z_axisUnder ModTorsion Mod_Plas_Elas_Y_axis Mod_Plas_Elas_Z_axis",
      "IPE 300",
      " 5.38000000000000E+0001  2.01200000000000E+0001  1.25900000000000E-0001"
      "  8.35600000000000E+0003  6.03800000000000E+0002  5.57100000000000E+0002"
      "  5.57100000000000E+0002  8.05000000000000E+0001  8.05000000000000E+0001"
      "  2.00000000000000E+0001  1.12000000000000E+0000  1.55000000000000E+0000",
      "RHS 200x100x8",
      " 4.50000000000000E+0001  2.00000000000000E+0003  0.00000000000000E+0000"
      "  2.30000000000000E+0003  7.80000000000000E+0002  2.30000000000000E+0002"
      "  2.30000000000000E+0002  1.56000000000000E+0002  1.56000000000000E+0002"
      "  1.80000000000000E+0002  1.20000000000000E+0000  1.16000000000000E+0000",
      "  Extra data Eurocode 3",
      "  Type rectangular section", "    N", "    N",
      "  Type I_or_H section", "    Y", "    N",
      "  Type Rectangular_hollow section", "    N", "    Y",
      "  Type Circular_hollow section", "    N", "    N",
      "  Type U-shaped section", "    N", "    N",
      "  Additional geometrical data I_or_H section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      " 1.50000000000000E+0002  3.00000000000000E+0002  7.10000000000000E+0000"
      "  1.07000000000000E+0001  1.50000000000000E+0001",
      "  Additional geometrical data Rectangular_hollow section",
      "  Width    Height   WallThickness  Radius_Root",
      " 1.00000000000000E+0002  2.00000000000000E+0002  8.00000000000000E+0000"
      "  1.20000000000000E+0001",
      "  Additional geometrical data Rectangular_massive section",
      "  Width    Height",
      "  Additional geometrical data circular hollow section",
      "  Wall thickness",
      "  Additional geometrical U-shaped section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      " 1.00000000000000E+0000  2.00000000000000E+0000  3.00000000000000E+0000"
      "  4.00000000000000E+0000  5.00000000000000E+0000",
      "List of active sections", "Y", "Y",
  });
  const std::string bytes = DesignList3DFileBytes(job);
  EXPECT_EQ(bytes, expected);

  // Read into a job with another list: the same list comes back.
  Job other = ThreeSections();
  RecordingUserInterface ui;
  std::string error;
  ASSERT_TRUE(ReadDesignList3DBytes(bytes, "x.DesignList3D", other, ui, error)) << error;
  EXPECT_TRUE(ui.TextNumbers().empty());
  const TOntwerpOptie& d = other.DesignOption;
  ASSERT_EQ(d.DesignListCount, 2);
  EXPECT_EQ(d.DesignListNames[2], "RHS 200x100x8");
  const TDesignListProps3D& a = d.DesignListProps3D[1];
  const TDesignListProps3D& b = job.DesignOption.DesignListProps3D[1];
  // One member of each kind is compared: area, warping, inertia, modulus and ratio. As each kind
  // has its own conversion factor, a wrong factor in either direction shows up here.
  for (const auto field : {&TDesignListProps3D::Area, &TDesignListProps3D::WarpingConstant,
                           &TDesignListProps3D::Iz, &TDesignListProps3D::TorsionModulus,
                           &TDesignListProps3D::WpWeZ})
    EXPECT_NEAR(a.*field, b.*field, 1e-12 * b.*field);
  const TDesignListEC3Data& e = d.DesignListEC3Data;
  EXPECT_TRUE(e.IOrH[1] && !e.IOrH[2] && e.RectangularHollow[2] && !e.RectangularHollow[1]);
  EXPECT_EQ(d.DesignListEC3Data.U3[1], 3.0);
  EXPECT_EQ(d.DesignListEC3Data.RHSRadius[2], 12.0);
}

TEST(DesignList3DFile, UnitsOlderLayoutAndMalformedFiles) {
  const std::string bytes = DesignList3DFileBytes(Two3DSections());
  {
    // SI file into a yard job: 2906, via inches to yards, dimensions in inches.
    Job job = Two3DSections();
    job.UnitSystem = {false, 3};
    RecordingUserInterface ui;
    std::string error;
    ASSERT_TRUE(ReadDesignList3DBytes(bytes, "x", job, ui, error)) << error;
    EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2906}));
    EXPECT_FALSE(job.UnitSystem.ISO_units);
    const TDesignListProps3D& p = job.DesignOption.DesignListProps3D[1];
    // The conversion goes from dm6 to in6 and then to yards: 1 dm6 is 3723.897343 in6, and 36^6 =
    // 2176782336 in6 make a cubic yard squared. The lines below divide by 36^2 = 1296, 36^4 =
    // 1679616 and 36^3 = 46656 in the same way.
    EXPECT_NEAR(p.WarpingConstant, 0.1259 * 3723.897343 / 2176782336.0, 1e-20);
    EXPECT_NEAR(p.Area, 53.8 / 6.4516 / 1296.0, 1e-15);
    EXPECT_NEAR(p.Iy, 8356.0 / 41.62314256 / 1679616.0, 1e-15);
    EXPECT_NEAR(p.WyAbove, 557.1 / 16.387064 / 46656.0, 1e-15);
    EXPECT_EQ(p.WpWeY, 1.12);
    EXPECT_NEAR(job.DesignOption.DesignListEC3Data.IHeight[1], 300.0 / 25.4, 1e-12);
    // And back: the yard job writes what it read, in inch units.
    Job again = job;
    // The same interface object is passed again, so its recorded messages now cover both reads;
    // the check on the messages has to stay above this line.
    ASSERT_TRUE(ReadDesignList3DBytes(DesignList3DFileBytes(job), "y", again, ui, error));
    EXPECT_NEAR(again.DesignOption.DesignListProps3D[1].WarpingConstant, p.WarpingConstant,
                1e-12 * p.WarpingConstant);
  }
  {
    // Millimetre job: dm6 x 1e12.
    Job job = Two3DSections();
    job.UnitSystem = {true, 2};
    RecordingUserInterface ui;
    std::string error;
    ASSERT_TRUE(ReadDesignList3DBytes(bytes, "x", job, ui, error));
    // A decimetre is 100 mm, and 100^6 = 1e12. The tolerance of 1.0 is tiny next to the expected
    // value of about 1.26e11.
    EXPECT_NEAR(job.DesignOption.DesignListProps3D[1].WarpingConstant, 0.1259e12, 1.0);
  }
  {
    // The older layout: ten values per section up to the end of the file.
    Job job = Two3DSections();
    // The flags start as false, so the true values expected below show that a file without an
    // active block switches its entries on.
    job.DesignOption.DesignListActive = {false, false, false};
    // This layout has no count, headings or type blocks, just a name and ten values per section.
    // The two plastic ratios are absent and become 1, and the type flags and dimensions of the
    // previous list must be cleared.
    const std::string old = Lines({"SI_system", "HE 100 A",
                                   "21.2 5.24 2.581 349.2 133.8 72.76 72.76 26.76 26.76 10",
                                   "HE 120 A", "25.3 5.99 6.472 606.2 230.9 106.3 106.3 38.48 38.48 14"});
    RecordingUserInterface ui;
    std::string error;
    ASSERT_TRUE(ReadDesignList3DBytes(old, "old", job, ui, error)) << error;
    const TOntwerpOptie& d = job.DesignOption;
    ASSERT_EQ(d.DesignListCount, 2);
    EXPECT_EQ(d.DesignListNames[2], "HE 120 A");
    EXPECT_NEAR(d.DesignListProps3D[2].Area, 25.3e-4, 1e-15);
    EXPECT_NEAR(d.DesignListProps3D[2].WarpingConstant, 6.472e-6, 1e-18);
    EXPECT_EQ(d.DesignListProps3D[1].WpWeY, 1.0);
    EXPECT_EQ(d.DesignListProps3D[1].WpWeZ, 1.0);
    EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, true, true}));
    // No entry keeps the type or the dimensions of the list before.
    const TDesignListEC3Data& e = d.DesignListEC3Data;
    for (auto flags : {&TDesignListEC3Data::IOrH, &TDesignListEC3Data::RectangularHollow})
      EXPECT_EQ(e.*flags, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(e.IHeight, (std::vector<double>{0, 0, 0}));
  }
  // A count the file cannot hold, a letter in a value: 9014 and nothing changed.
  std::string huge = bytes;
  // The search text includes the line ends, so it matches the count line and not a 2 inside a
  // number. The 5 is the length of that text: CR, LF, the digit, CR, LF.
  huge.replace(huge.find("\r\n2\r\n"), 5, "\r\n1000000000\r\n");
  std::string letter = bytes;
  // Overwrites the blank and first digit of the second section's area, so the fault comes after
  // one section has already been read correctly. That makes the comparison with the untouched job
  // meaningful.
  letter.replace(letter.find(" 4.50000000000000E+0001"), 2, " x");
  // Cut after the section rows: the whole list or nothing.
  const std::string cut = bytes.substr(0, bytes.rfind("\r\n", bytes.find("Extra data Eurocode 3")) + 2);
  // A count lower than the rows that follow it.
  std::string lower = bytes;
  lower.replace(lower.find("\r\n2\r\n"), 5, "\r\n1\r\n");
  for (const std::string& bad : {huge, letter, cut, lower}) {
    Job job = Two3DSections();
    const Job before = job;
    RecordingUserInterface ui;
    std::string error;
    EXPECT_FALSE(ReadDesignList3DBytes(bad, "bad.DesignList3D", job, ui, error));
    EXPECT_NE(error.find("bad.DesignList3D"), std::string::npos);
    if (bad == lower) {
      EXPECT_NE(error.find(FillText(9251, {"1"})), std::string::npos) << error;
    }
    EXPECT_TRUE(job == before);
  }
  EXPECT_EQ(DesignListSaveName("/x/frame.v2.DesignList3D", ".DesignList3D"),
            "/x/frame.DesignList3D");
}

// The factors from the definition of the inch, 2.54 cm: 6.4516 = 2.54^2,
// 41.62314256 = 2.54^4, 16.387064 = 2.54^3 and (1 / 0.254)^6 for dm6 to in6.
TEST(DesignList3DFile, ConversionFromTheDefinitionOfTheInch) {
  const std::string si = DesignList3DFileBytes(Two3DSections());
  Job imperialJob = Two3DSections();
  imperialJob.UnitSystem = {false, 1};
  // The same numbers in an imperial file: the job's values are taken as inch units.
  for (TDesignListProps3D& p : imperialJob.DesignOption.DesignListProps3D)
    p = {53.8, 20.12, 0.1259, 8356, 603.8, 557.1, 557.1, 80.5, 80.5, 20, 1.12, 1.55};
  const std::string imperial = DesignList3DFileBytes(imperialJob);
  // Swaps the nine characters of the unit line for nine others. The cases below expect such a file
  // to be read as centimetres, without the message that a real SI line gives in an imperial job.
  std::string other = si;
  other.replace(0, 9, "si system");
  struct Case {
    const char* name;
    const std::string* bytes;
    TUnitSystem units;
    std::vector<int> messages;
    double area, inertia, modulus, warping, dimension;
  };
  const double in6 = std::pow(1.0 / 0.254, 6);  // in6 in a dm6
  // The factors turn the raw file number into job units. In the second case they go from inches to
  // millimetres: 25.4^2 = 645.16, 25.4^4 = 416231.4256 and 25.4^3 = 16387.064, while 1 in6 is 1e12
  // / in6 mm6, because a dm6 is both 1e12 mm6 and in6 cubic inches squared.
  const Case cases[] = {
      {"SI into kN-mm", &si, {true, 2}, {}, 100, 1e4, 1e3, 1e12, 1},
      {"imperial into N-mm", &imperial, {true, 4}, {2907}, 645.16, 416231.4256, 16387.064,
       1e12 / in6, 25.4},
      {"unknown unit line into lb-in", &other, {false, 1}, {}, 1 / 6.4516, 1 / 41.62314256,
       1 / 16.387064, in6, 1 / 25.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = Two3DSections();
    job.UnitSystem = c.units;
    RecordingUserInterface ui;
    std::string error;
    ASSERT_TRUE(ReadDesignList3DBytes(*c.bytes, "x", job, ui, error)) << error;
    EXPECT_EQ(ui.TextNumbers(), c.messages);
    const TDesignListProps3D& p = job.DesignOption.DesignListProps3D[1];
    // The tolerance is relative, because the expected values run over many orders of magnitude. It
    // needs a nonzero expected value, which all the calls below have.
    const auto near = [](double a, double b) { EXPECT_NEAR(a, b, 1e-9 * std::abs(b)); };
    near(p.Area, 53.8 * c.area);
    near(p.Iy, 8356 * c.inertia);
    near(p.TorsionConstant, 20.12 * c.inertia);
    near(p.WyAbove, 557.1 * c.modulus);
    near(p.TorsionModulus, 20 * c.modulus);
    near(p.WarpingConstant, 0.1259 * c.warping);
    EXPECT_EQ(p.WpWeZ, 1.55);  // ratios are never converted
    near(job.DesignOption.DesignListEC3Data.IHeight[1], 300 * c.dimension);
  }
}

TEST(DesignList3DFile, ActiveListHeadingsAndMissingBlocks) {
  const Job two = Two3DSections();
  const std::string bytes = DesignList3DFileBytes(two);
  // Shared by the blocks whose files should load: it returns success and requires that no message
  // was shown. The block that expects a failure calls the reader itself, because it has to look at
  // the error text.
  const auto read = [](const std::string& b, Job& job) {
    RecordingUserInterface ui;
    std::string error;
    const bool ok = ReadDesignList3DBytes(b, "x", job, ui, error);
    EXPECT_TRUE(ui.TextNumbers().empty());
    return ok;
  };
  {
    // The active list read back; a file without it (as written before) reads every entry active.
    Job saved = two;
    saved.DesignOption.DesignListActive = {false, false, true};
    Job job = two;
    // The job's flags are longer than the file's list. After reading there must be three elements,
    // the placeholder and two entries, with nothing left over from the five.
    job.DesignOption.DesignListActive = {false, true, false, false, false};
    ASSERT_TRUE(read(DesignList3DFileBytes(saved), job));
    EXPECT_EQ(job.DesignOption.DesignListActive, (std::vector<bool>{false, false, true}));
    const std::string withoutActive = bytes.substr(0, bytes.find("List of active sections"));
    ASSERT_TRUE(read(withoutActive, job));
    EXPECT_EQ(job.DesignOption.DesignListActive, (std::vector<bool>{false, true, true}));
  }
  {
    // A property heading of another kind reads nothing and says nothing.
    std::string other = bytes;
    other.replace(other.find("Area ITorsion"), 4, "Aera");
    Job job = ThreeSections();
    const Job before = job;
    std::string error;
    RecordingUserInterface ui;
    // Here false comes with an empty error text, unlike a malformed file. A caller that shows the
    // error on false must allow for it being empty.
    EXPECT_FALSE(ReadDesignList3DBytes(other, "x", job, ui, error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(job == before);
  }
  {
    // Without its circular-hollow type block the U block and the dimensions still read.
    std::string cut = bytes;
    const std::size_t at = cut.find("  Type Circular_hollow section");
    // Removes the heading together with its two flag rows, up to the next type heading. The reader
    // must find the following blocks by their headings and not by counting lines.
    cut.erase(at, cut.find("  Type U-shaped section") - at);
    Job job = two;
    // Wrong values are put in first, so the 300 and the 3 expected below prove that the later
    // blocks were read and not just left as they were.
    job.DesignOption.DesignListEC3Data.IHeight = {0, 1, 1};
    job.DesignOption.DesignListEC3Data.U3 = {0, 0, 0};
    ASSERT_TRUE(read(cut, job));
    EXPECT_EQ(job.DesignOption.DesignListEC3Data.IHeight[1], 300.0);
    EXPECT_EQ(job.DesignOption.DesignListEC3Data.U3[1], 3.0);
  }
}

}  // namespace
}  // namespace quorv::design_list_file_test
