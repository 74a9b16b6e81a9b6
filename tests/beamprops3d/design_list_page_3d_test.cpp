// The design-list page of the 3D beam-properties window: the list's file
// saved from the grid and loaded back in every unit system, the import of
// section tables, the ratio window's part, the reads that change nothing,
// typing in the list grid and the count box before a spin press.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <algorithm>
#include <memory>
#include <optional>

#include "beamprops3d/beam_props_window_3d.h"
#include "host/file_chooser.h"
#include "host/view3d_link.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "sections/design_list_file.h"

namespace quorv::design_list_page_3d_test {
namespace {

// A 3D view that is not open: requests to repaint or close it have no effect.
class ClosedView : public View3DLink {
 public:
  bool IsOpen() const override { return false; }
  void Close() override {}
  void Repaint() override {}
  void RepaintMarkBeam(int) override {}
};

// Answers each dialog with the next name and reports the filter chosen.
class ListChooser : public FileChooser {
 public:
  // One answer for each dialog in the order of opening; nullopt stands for a cancelled dialog.
  std::deque<std::optional<std::string>> answers;
  // In these tests 1 goes with a design-list file and 2 with a section table, so the import tests
  // set it before opening.
  int filter = 1;
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& r) override { return Next(r); }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& r) override { return Next(r); }
  int LastFilterIndex() const override { return filter; }

 private:
  std::optional<std::string> Next(const FileDialogRequest& r) {
    // The request is recorded before the answer is looked up, so a cancelled dialog leaves its
    // request too. An empty queue also counts as cancelled.
    requests.push_back(r);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

// An open ratio window: rows of (number, ratio Y, ratio Z) texts.
class OpenRatios : public DesignListRatios3D {
 public:
  // The key is the grid row. Rows 0 and 1 are headings, so entry 1 is in row 2.
  std::map<int, std::array<std::string, 3>> rows;
  int rowCount = 0;
  bool IsOpen() const override { return true; }
  int RowCount() const override { return rowCount; }
  void SetRowCount(int r) override { rowCount = r; }
  std::array<double, 2> Ratios(int row) const override {
    const auto it = rows.find(row);
    // A row that was never written gives zero ratios. Otherwise text 0 is the entry number and
    // texts 1 and 2 are read as the ratios.
    if (it == rows.end()) return {0.0, 0.0};
    return {CellReal(it->second[1]), CellReal(it->second[2])};
  }
  void SetRow(int row, const std::string& n, const std::string& y, const std::string& z) override {
    rows[row] = {n, y, z};
  }
};

// A chain of beams without properties: the design list needs the beams just for their count and
// for the marks that say which may change.
Job Frame(int beams, TUnitSystem units = {true, 1}) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.UnitSystem = units;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= beams; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    job.SectionCode3D[i] = 'F';
  }
  job.StressCalculation3D = true;
  job.ElasticStressCheck = false;  // the steel check
  return job;
}

// Three entries in kN-m values: an HE 200 A typed I or H with dimensions,
// a circular hollow CHS and a rectangular hollow RHS; entry 2 inactive.
// Every value has at most six digits, so the grid shows it exactly.
void ThreeEntries(Job& job) {
  TOntwerpOptie& d = job.DesignOption;
  d.DesignListCount = 3;
  // The lists count from 1. Element 0 is a filler, so three entries need four elements in each
  // list, and a list of another length would shift or lack an entry.
  d.DesignListNames = {"", "HE 200 A", "CHS 168.3x8", "RHS 200x100x8"};
  // The order is area, It, warping, Iy, Iz, Wy above and under, Wz above and under, Wt and the two
  // plastic ratios. Entry 1 has different Wz values above (203.8) and under (133.6), so swapping
  // the two in the file or the grid shows up.
  d.DesignListProps3D = {
      {},
      {53.8e-4, 20.98e-8, 0.108e-6, 3692e-8, 1336e-8, 388.6e-6, 388.6e-6, 203.8e-6, 133.6e-6,
       20.1e-6, 1.104, 1.531},
      {40.3e-4, 2590e-8, 0.0, 1300e-8, 1300e-8, 154e-6, 154e-6, 154e-6, 154e-6, 307.7e-6, 1.34,
       1.34},
      {44.8e-4, 1804e-8, 0.0, 2234e-8, 739e-8, 223e-6, 223e-6, 148e-6, 148e-6, 270.6e-6, 1.26,
       1.16}};
  d.DesignListActive = {false, true, false, true};
  TDesignListEC3Data& e = d.DesignListEC3Data;
  e.RectangularSolid = {false, false, false, false};
  e.IOrH = {false, true, false, false};
  e.RectangularHollow = {false, false, false, true};
  e.CircularHollow = {false, false, true, false};
  e.UShape = {false, false, false, false};
  // The dimensions are in mm, while the section values above are in metres: 200 here beside
  // 53.8e-4 m2.
  e.IWidth = {0, 200, 0, 0}, e.IHeight = {0, 190, 0, 0}, e.IWebThickness = {0, 6.5, 0, 0};
  e.IFlangeThickness = {0, 10, 0, 0}, e.IRootRadius = {0, 18, 0, 0};
  e.U1 = {0, 1, 0, 0}, e.U2 = {0, 2, 0, 0}, e.U3 = {0, 3, 0, 0}, e.U4 = {0, 4, 0, 0},
  e.U5 = {0, 5, 0, 0};
  e.CHSThickness = {0, 0, 8, 0};
  e.RHSWidth = {0, 0, 0, 100}, e.RHSHeight = {0, 0, 0, 200}, e.RHSThickness = {0, 0, 0, 8};
  e.RHSRadius = {0, 0, 0, 12};
}

// Ends each line with CR LF, the last one included, as the saved file does.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::string ReadAll(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, so the comparison in the test fails and shows it.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void WriteAll(const QString& path, const std::string& bytes) {
  QFile f(path);
  // A failed ASSERT leaves just this helper, not the test that called it, and needs a function
  // that returns void. The file is closed when f goes out of scope, so the bytes can be read after
  // the call.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The ten section values of an entry in grid order.
std::array<double, 10> Values(const TDesignListProps3D& p) {
  // The two plastic ratios are left out, as they do not pass through the list grid; the tests
  // compare them on their own.
  return {p.Area,    p.TorsionConstant, p.WarpingConstant, p.Iy,      p.Iz,
          p.WyAbove, p.WyUnder,         p.WzAbove,         p.WzUnder, p.TorsionModulus};
}

class DesignListPage3DTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so settingsScope exists before the global settings are
  // changed. The sections directory points into the temporary directory, which is where the
  // dialogs should start.
  void SetUp() override {
    AppSettings().SoundOnWarnings = false;
    ASSERT_TRUE(dir.isValid());
    AppSettings().SectionsDirectory = dir.path().toStdString();
  }
  // Puts the job into the fixture and builds a new window on it. A second call in the same test
  // replaces both, so a reference returned earlier must not be used afterwards. Tests read the
  // member job, because the one they passed in has been moved from.
  BeamPropsWindow3D& Open(Job j, DesignListRatios3D* ratios = nullptr) {
    job = std::move(j);
    BeamPropsLinks3D links{ui, view, nullptr, [] { return false; }, [] { return false; }, [] {},
                           [] {}};
    // Null means that there is no ratio window; the job's own ratios then count.
    links.ratios = ratios;
    model = std::make_unique<BeamPropsWindow3D>(job, state, std::move(links));
    model->FormCreate();
    // Messages from building the window are dropped, so that a test counts those of its own steps.
    ui.events.clear();
    return *model;
  }
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  // Opens the cell's editor before changing its text, the order in which typing by a user reaches
  // the grid.
  void Type(InputGrid& g, int col, int row, const std::string& text) {
    g.EditorOpened(col, row);
    g.EditorTextEdited(col, row, text);
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  QTemporaryDir dir;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  ClosedView view;
  ListChooser chooser;
  // Declared last and so destroyed first, while the job, ui and view that it was given still
  // exist.
  std::unique_ptr<BeamPropsWindow3D> model;
};

// ---- Save and load -----------------------------------------------------------------------------

TEST_F(DesignListPage3DTest, SaveWritesTheGridWithTheActiveListAndLoadBringsItBack) {
  Job j = Frame(2);
  ThreeEntries(j);
  BeamPropsWindow3D& m = Open(std::move(j));
  // The name comes without an extension; the save adds .DesignList3D, under which the file is read
  // back below.
  chooser.answers = {Path("three")};
  ASSERT_TRUE(m.SaveDesignListFile(chooser));
  const FileDialogRequest& r = chooser.requests.at(0);
  EXPECT_EQ(r.folder, dir.path().toStdString());
  EXPECT_EQ(r.filter, Text(3114));
  EXPECT_EQ(r.title, Text(3115));
  const std::string bytes = ReadAll(dir.filePath("three.DesignList3D"));
  // Units cm2, cm4, dm6, cm3; the Z moduli under before above.
  const std::string expected = Lines({
      "SI_system",
      "Number of design sections",
      "3",
      "Area ITorsion Warping I_Y_axis I_Z_axis Mod_Y_axisAbove Mod_Y_axisUnder Mod_Z_axisAbove "
      "Mod_Z_axisUnder ModTorsion Mod_Plas_Elas_Y_axis Mod_Plas_Elas_Z_axis",
      "HE 200 A",
      " 5.38000000000000E+0001  2.09800000000000E+0001  1.08000000000000E-0001"
      "  3.69200000000000E+0003  1.33600000000000E+0003  3.88600000000000E+0002"
      "  3.88600000000000E+0002  1.33600000000000E+0002  2.03800000000000E+0002"
      "  2.01000000000000E+0001  1.10400000000000E+0000  1.53100000000000E+0000",
      "CHS 168.3x8",
      " 4.03000000000000E+0001  2.59000000000000E+0003  0.00000000000000E+0000"
      "  1.30000000000000E+0003  1.30000000000000E+0003  1.54000000000000E+0002"
      "  1.54000000000000E+0002  1.54000000000000E+0002  1.54000000000000E+0002"
      "  3.07700000000000E+0002  1.34000000000000E+0000  1.34000000000000E+0000",
      "RHS 200x100x8",
      " 4.48000000000000E+0001  1.80400000000000E+0003  0.00000000000000E+0000"
      "  2.23400000000000E+0003  7.39000000000000E+0002  2.23000000000000E+0002"
      "  2.23000000000000E+0002  1.48000000000000E+0002  1.48000000000000E+0002"
      "  2.70600000000000E+0002  1.26000000000000E+0000  1.16000000000000E+0000",
      "  Extra data Eurocode 3",
      "  Type rectangular section", "    N", "    N", "    N",
      "  Type I_or_H section", "    Y", "    N", "    N",
      "  Type Rectangular_hollow section", "    N", "    N", "    Y",
      "  Type Circular_hollow section", "    N", "    Y", "    N",
      "  Type U-shaped section", "    N", "    N", "    N",
      "  Additional geometrical data I_or_H section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      " 2.00000000000000E+0002  1.90000000000000E+0002  6.50000000000000E+0000"
      "  1.00000000000000E+0001  1.80000000000000E+0001",
      "  Additional geometrical data Rectangular_hollow section",
      "  Width    Height   WallThickness  Radius_Root",
      " 1.00000000000000E+0002  2.00000000000000E+0002  8.00000000000000E+0000"
      "  1.20000000000000E+0001",
      "  Additional geometrical data Rectangular_massive section",
      "  Width    Height",
      "  Additional geometrical data circular hollow section",
      "  Wall thickness",
      " 8.00000000000000E+0000",
      "  Additional geometrical U-shaped section",
      "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
      " 1.00000000000000E+0000  2.00000000000000E+0000  3.00000000000000E+0000"
      "  4.00000000000000E+0000  5.00000000000000E+0000",
      "List of active sections",
      "Y", "N", "Y",
  });
  // Compared byte for byte, so column widths, exponent digits and line ends count. For example
  // 53.8e-4 m2 must stand as 53.8 cm2 and 0.108e-6 m6 as 0.108 dm6. No entry is a solid rectangle,
  // and that block has just its headings.
  EXPECT_EQ(bytes, expected);

  // Into a job with another list: the same list, grid and marks come back.
  Job other = Frame(2);
  // A list of another length and beams that are all marked unchangeable, so that the results below
  // can come from the load alone.
  other.DesignOption.DesignListCount = 2;
  other.BeamProps.DesignChangeable = {false, false, false};
  BeamPropsWindow3D& n = Open(std::move(other));
  chooser.answers = {Path("three.DesignList3D")};
  ASSERT_TRUE(n.OpenDesignListFile(chooser));
  EXPECT_EQ(chooser.requests.back().filter, Text(3112));
  EXPECT_EQ(chooser.requests.back().title, Text(3113));
  EXPECT_TRUE(chooser.requests.back().sectionPreview);
  EXPECT_TRUE(ui.TextNumbers().empty());
  Job saved = Frame(2);
  ThreeEntries(saved);
  const TOntwerpOptie& d = job.DesignOption;
  ASSERT_EQ(d.DesignListCount, 3);
  EXPECT_EQ(n.Controls().designCount, "3");
  EXPECT_EQ(d.DesignListNames[3], "RHS 200x100x8");
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, true, false, true}));
  for (int k = 1; k <= 3; ++k) {
    const auto a = Values(d.DesignListProps3D[static_cast<std::size_t>(k)]);
    const auto b = Values(saved.DesignOption.DesignListProps3D[static_cast<std::size_t>(k)]);
    // The tolerance is relative and leaves room for the conversion from m to cm and back. For a
    // value of 0, such as the warping constant of the hollow sections, it is 0 too, so that value
    // must come back exactly.
    for (std::size_t c = 0; c < 10; ++c) EXPECT_NEAR(a[c], b[c], 1e-12 * std::abs(b[c])) << k << c;
  }
  // The ratio has no unit to convert and must be equal to the last digit.
  EXPECT_EQ(d.DesignListProps3D[1].WpWeZ, 1.531);
  // Entry 1 is in row 2, below the two heading rows, with its number right-aligned in four
  // characters.
  EXPECT_EQ(n.DesignList().Cell(0, 2), "   1");
  EXPECT_EQ(n.DesignList().Cell(9, 2), " 2.03800E-04");  // Z above in its column
  EXPECT_EQ(n.DesignList().Cell(10, 2), " 1.33600E-04");
  const TDesignListEC3Data& e = d.DesignListEC3Data;
  EXPECT_TRUE(e.IOrH[1] && e.CircularHollow[2] && e.RectangularHollow[3]);
  EXPECT_EQ(e.IRootRadius[1], 18.0);
  EXPECT_EQ(e.CHSThickness[2], 8.0);
  EXPECT_EQ(e.U5[1], 5.0);
  // A load makes the beams changeable again. Element 0 belongs to no beam and stays false.
  EXPECT_EQ(job.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true}));
}

TEST_F(DesignListPage3DTest, RoundTripInEveryUnitSystemKeepsTheShownValues) {
  const TUnitSystem systems[] = {{true, 4}, {false, 1}, {false, 2}, {false, 6}, {true, 2}};
  for (const TUnitSystem& units : systems) {
    // The trace tells the systems apart by adding 10 for the imperial ones: {false, 6} shows as 16
    // and {true, 4} as 4.
    SCOPED_TRACE(static_cast<int>(units.UnitNo) + (units.ISO_units ? 0 : 10));
    Job j = Frame(1, units);
    ThreeEntries(j);
    // Values of other sizes, so that the job's unit does not matter: 1.23457 x 10^k.
    for (TDesignListProps3D& p : j.DesignOption.DesignListProps3D) p.Area *= 1e3, p.Iy *= 7.0;
    BeamPropsWindow3D& m = Open(std::move(j));
    // Copied once the window is built and before the load overwrites the list, so it is what the
    // file should bring back.
    const TOntwerpOptie before = job.DesignOption;
    // The first name is for the save, which adds the extension; the second is for the load, which
    // needs the full name.
    chooser.answers = {Path("round"), Path("round.DesignList3D")};
    // The rounds share one directory. From the second round on round.DesignList3D exists already,
    // and the save asks before it overwrites.
    ui.answers = {Answer::Yes};  // the file of the system before
    ASSERT_TRUE(m.SaveDesignListFile(chooser));
    ASSERT_TRUE(m.OpenDesignListFile(chooser));
    for (std::size_t k = 1; k <= 3; ++k) {
      const auto a = Values(job.DesignOption.DesignListProps3D[k]);
      const auto b = Values(before.DesignListProps3D[k]);
      // The model holds what the grid shows: six significant digits.
      for (std::size_t c = 0; c < 10; ++c) EXPECT_NEAR(a[c], b[c], 5e-6 * std::abs(b[c]));
    }
    EXPECT_EQ(job.DesignOption.DesignListActive, before.DesignListActive);
  }
}

TEST_F(DesignListPage3DTest, TheOpenRatioWindowHoldsTheRatios) {
  OpenRatios ratios;
  Job j = Frame(1);
  ThreeEntries(j);
  BeamPropsWindow3D& m = Open(std::move(j), &ratios);
  // Written after Open, with values that differ from the job's 1.104 and 1.531, so the file shows
  // which of the two was saved.
  ratios.SetRow(2, "   1", "1.200", "1.300");
  ratios.SetRow(3, "   2", "1.400", "1.500");
  ratios.SetRow(4, "   3", "1.600", "1.700");
  chooser.answers = {Path("r")};
  ASSERT_TRUE(m.SaveDesignListFile(chooser));
  // The save takes the window's ratios, the job's entries keep their own.
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.104);
  const std::string bytes = ReadAll(dir.filePath("r.DesignList3D"));
  // The line end in the searched text ties the match to the last two columns, where the ratios
  // stand.
  EXPECT_NE(bytes.find("  1.20000000000000E+0000  1.30000000000000E+0000\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("  1.60000000000000E+0000  1.70000000000000E+0000\r\n"), std::string::npos);

  // A load writes the file's ratios into the window (number in 4, ratios
  // 5.3) and the common steps read them back from it.
  ratios.rows.clear();
  std::string edited = bytes;
  // 24 is the length of the searched text, and the new text is just as long, so the columns of the
  // line stay in place. The value 1.25 differs from both the job's and the window's earlier ratio.
  edited.replace(edited.find("  1.20000000000000E+0000"), 24, "  1.25000000000000E+0000");
  WriteAll(dir.filePath("e.DesignList3D"), edited);
  chooser.answers = {Path("e.DesignList3D")};
  ASSERT_TRUE(m.OpenDesignListFile(chooser));
  // Three entries and two heading rows.
  EXPECT_EQ(ratios.rowCount, 5);
  EXPECT_EQ(ratios.rows[2], (std::array<std::string, 3>{"   1", "1.250", "1.300"}));
  // Read back from the window's text 1.250. With more than three decimals in the file, the job
  // would hold the rounded ratio.
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].WpWeY, 1.25);
  EXPECT_EQ(job.DesignOption.DesignListProps3D[3].WpWeZ, 1.7);
}

TEST_F(DesignListPage3DTest, SaveAsksOnceForTheNameItWrites) {
  WriteAll(dir.filePath("steel.DesignList3D"), "old");
  BeamPropsWindow3D& m = Open(Frame(1));
  // The extension replaces what follows the last dot, so steel.v2 is written as
  // steel.DesignList3D. The dialog knew just the first name, so the question about overwriting has
  // to name the second.
  chooser.answers = {Path("steel.v2")};
  ui.answers = {Answer::No};
  EXPECT_FALSE(m.SaveDesignListFile(chooser));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].type, RecordingUserInterface::Event::Type::Ask);
  EXPECT_NE(ui.events[0].text.find("steel.DesignList3D"), std::string::npos);
  // After No the earlier contents must still be there, so the file may not be opened for writing
  // before the answer.
  EXPECT_EQ(ReadAll(dir.filePath("steel.DesignList3D")), "old");
  // Cancelled dialogs change nothing and ask nothing.
  ui.events.clear();
  // The chooser has no answers left, which it reports as a cancelled dialog.
  EXPECT_FALSE(m.SaveDesignListFile(chooser));
  EXPECT_FALSE(m.OpenDesignListFile(chooser));
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(DesignListPage3DTest, ReadsThatFailChangeNeitherListGridNorBeams) {
  Job saved = Frame(1);
  ThreeEntries(saved);
  // Starts from bytes that would load, so each case differs from a readable file in one place.
  const std::string good = DesignList3DFileBytes(saved);
  std::string letter = good;  // line 10 is the value line of entry 3
  letter.replace(letter.find(" 4.48000000000000E+0001"), 2, " x");
  std::string heading = good;
  // Differs in upper and lower case alone. A file with this heading is refused without a message.
  heading.replace(heading.find("Area ITorsion"), 4, "AREA");
  std::string huge = good;
  // The count line of three entries now claims 1000000000. The read has to fail with a message
  // that names this count.
  huge.replace(huge.find("\r\n3\r\n"), 5, "\r\n1000000000\r\n");
  struct Case {
    // The name is used for the file as well. Empty bytes mean that no file is written, and part is
    // a text that the first message must contain.
    const char* name;
    std::string bytes;
    std::vector<int> messages;
    std::string part;
  };
  const Case cases[] = {{"letter", letter, {9014}, "letter.DesignList3D, line 10"},
                        {"heading", heading, {}, ""},
                        {"huge", huge, {9014}, "1000000000"},
                        {"missing", "", {9014}, "missing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Job j = Frame(2);
    j.DesignOption.DesignListCount = 2;
    j.DesignOption.DesignListNames = {"", "A", "B"};
    j.BeamProps.DesignChangeable = {false, false, true};
    BeamPropsWindow3D& m = Open(std::move(j));
    // Taken after the window is built, so that changes made on opening are not blamed on the
    // failed read.
    const Job before = job;
    const std::vector<std::string> grid = {m.DesignList().Cell(1, 2), m.DesignList().Cell(2, 3)};
    const std::string file = Path(c.name) + std::string(".DesignList3D");
    if (!c.bytes.empty()) WriteAll(QString::fromStdString(file), c.bytes);
    chooser.answers = {file};
    EXPECT_FALSE(m.OpenDesignListFile(chooser));
    EXPECT_EQ(ui.TextNumbers(), c.messages);
    if (!c.part.empty()) {
      ASSERT_FALSE(ui.events.empty());
      EXPECT_NE(ui.events[0].text.find(c.part), std::string::npos) << ui.events[0].text;
    }
    // Compares the whole job, which covers the names, the count and the beam marks {false, false,
    // true}. A read that filled the list while parsing would fail here.
    EXPECT_TRUE(job == before);
    // Two entries and two heading rows: the grid keeps the size of the old list.
    EXPECT_EQ(m.DesignList().RowCount(), 4);
    EXPECT_EQ(m.DesignList().Cell(1, 2), grid[0]);
    EXPECT_EQ(m.DesignList().Cell(2, 3), grid[1]);
  }
}

// ---- Import of a section table -------------------------------------------------------------

std::string Table(const char* family, const char* units, const std::string& body) {
  // A title, the family and the unit system come first, then two lines for each section: its name
  // and its values.
  return "title\r\n" + std::string(family) + "\r\n" + units + "\r\n" + body;
}

TEST_F(DesignListPage3DTest, ImportTakesEveryFamilyWithItsTorsionModulus) {
  struct Case {
    const char* family;
    std::string body;
    // Expected in cm units: Wt, Z above, Z under; the type and its dimensions.
    double wt, zAbove, zUnder;
    // Pointers to members let one loop check each family against its own type list and dimension
    // list.
    std::vector<bool> TDesignListEC3Data::*type;
    std::vector<double> TDesignListEC3Data::*dim;
    double dimValue;
  };
  using D = TDesignListEC3Data;
  // The value lines hold A, Iy, Iz, It, Wy, Wz, the warping constant, the plastic Wy and Wz, and
  // then the dimensions in mm. For the square family this gives Wt = 30 * 1804 / 200 = 270.6 cm3,
  // for the IPE 20.12 / 1.07 = 18.8 cm3.
  const Case cases[] = {
      // Wt = It / ro, ro = (A / (pi t) + t) / 2 = 8.4175 cm: 307.7 cm3 (2 Wel = 308).
      {"CIRCULAR", "CHS 168.3x8\r\n40.3 1300 1300 2590 154 154 0 206 206 8\r\n",
       2590.0 / ((40.3 / (std::numbers::pi * 0.8) + 0.8) / 2.0), 154, 154, &D::CircularHollow,
       &D::CHSThickness, 8.0},
      // The open section: Wt = It / tf.
      {"IPE_SECTION", "IPE 300\r\n53.8 8356 603.8 20.12 557.1 80.5 0.1259 628.4 125.2 150 300 7.1 10.7 15\r\n",
       20.12 / 1.07, 80.5, 80.5, &D::IOrH, &D::IRootRadius, 15.0},
      // Bredt: (b + h) It / (b h).
      {"SQUARE", "RHS 200x100x8\r\n44.8 2234 739 1804 223 148 0 282 172 100 200 8 99 12\r\n",
       (10.0 + 20.0) * 1804.0 / (10.0 * 20.0), 148, 148, &D::RectangularHollow, &D::RHSRadius,
       12.0},
      // A channel with Iz 100 cm4 and e 20 mm: Z above 100 / 2.
      {"U_CHANNEL", "UPE 100\r\n15 300 100 2 60 10 0 70 20 55 100 4.5 7.5 10 20\r\n", 2.0 / 0.75,
       50.0, 10.0, &D::UShape, &D::U5, 10.0},
      // No known family: rectangular solids of values 10 and 11, no torsion modulus.
      {"TIMBER", "100x200\r\n200 6667 1667 4578 667 333 0 1000 500 100 200 0 0 0\r\n", 0.0, 333,
       333, &D::RectangularSolid, &D::RectHeight, 200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    Job j = Frame(3);
    ThreeEntries(j);  // a longer list with other types before
    j.BeamProps.DesignChangeable = {false, false, false, false};
    BeamPropsWindow3D& m = Open(std::move(j));
    const std::string file = Path("t.Section");
    WriteAll(QString::fromStdString(file), Table(c.family, "SI_system", c.body));
    chooser.answers = {file};
    // Filter 2 makes the same call read a section table in place of a design-list file.
    chooser.filter = 2;
    ASSERT_TRUE(m.OpenDesignListFile(chooser));
    const TOntwerpOptie& d = job.DesignOption;
    // The import replaces the list of three and does not add to it.
    ASSERT_EQ(d.DesignListCount, 1);
    EXPECT_EQ(m.Controls().designCount, "1");
    // One entry and two heading rows. The number below is three characters wide here, against four
    // after loading a list file.
    EXPECT_EQ(m.DesignList().RowCount(), 3);
    EXPECT_EQ(m.DesignList().Cell(0, 2), "  1");
    const TDesignListProps3D& p = d.DesignListProps3D[1];
    // Through the grid's six digits, in metres.
    EXPECT_NEAR(p.TorsionModulus, c.wt * 1e-6, 5e-6 * c.wt * 1e-6);
    // The factor 1e-6 turns cm3 into m3. Above and under differ for the channel alone: 100 / 2 =
    // 50 above and the table's own 10 under.
    EXPECT_NEAR(p.WzAbove, c.zAbove * 1e-6, 5e-12);
    EXPECT_NEAR(p.WzUnder, c.zUnder * 1e-6, 5e-12);
    // The table has one Wy for each section, so both sides get the same value.
    EXPECT_EQ(p.WyAbove, p.WyUnder);
    EXPECT_EQ(d.DesignListActive[1], true);
    // Exactly one family may be marked after the import, the unknown one included.
    EXPECT_EQ(std::count(d.DesignListFamilyFlags.begin(), d.DesignListFamilyFlags.end(), true), 1);
    const TDesignListEC3Data& e = d.DesignListEC3Data;
    for (auto flags : {&D::RectangularSolid, &D::IOrH, &D::RectangularHollow, &D::CircularHollow,
                       &D::UShape})
      EXPECT_EQ((e.*flags)[1], flags == c.type);
    EXPECT_EQ((e.*c.dim)[1], c.dimValue);
    // The beams were marked unchangeable before; the import makes the three of them changeable, as
    // a load does.
    EXPECT_EQ(job.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true, true}));
  }
  // The IPE ratios are Wpl / Wel of the table; an imperial table into a
  // metric job shows its message once and gets its dimensions in mm.
  Job j = Frame(1);
  BeamPropsWindow3D& m = Open(std::move(j));
  const std::string file = Path("w.Section");
  WriteAll(QString::fromStdString(file),
           Table("AMERICAN W SHAPES", "IMPERIAL_system",
                 "W 8x31\r\n9.13 110 37.1 0.536 27.5 9.27 530 30.4 14.1 8 8 0.285 0.435 0.4\r\n"));
  chooser.answers = {file};
  chooser.filter = 2;
  ASSERT_TRUE(m.OpenDesignListFile(chooser));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2907}));
  // 30.4 / 27.5 is about 1.105. The ratio does not pass through the list grid, so it keeps its
  // full precision and allows the tight tolerance.
  EXPECT_NEAR(job.DesignOption.DesignListProps3D[1].WpWeY, 30.4 / 27.5, 1e-12);
  // 0.435 in * 25.4 = 11.049 mm, also without rounding by the grid.
  EXPECT_NEAR(job.DesignOption.DesignListEC3Data.IFlangeThickness[1], 0.435 * 25.4, 1e-12);
  // 0.00064516 is 0.0254 squared, from in2 to m2. The area does go through the grid, hence the
  // wider tolerance of six digits.
  EXPECT_NEAR(job.DesignOption.DesignListProps3D[1].Area, 9.13 * 0.00064516, 5e-6 * 9.13 * 0.00064516);
}

TEST_F(DesignListPage3DTest, ABadTableChangesNothing) {
  Job j = Frame(1);
  ThreeEntries(j);
  BeamPropsWindow3D& m = Open(std::move(j));
  const Job before = job;
  const std::string file = Path("bad.Section");
  // The value line ends after three numbers, where the IPE line that imports has fourteen.
  WriteAll(QString::fromStdString(file), Table("IPE_SECTION", "SI_system", "IPE 80\r\n7.64 80.1 8.49\r\n"));
  chooser.answers = {file};
  chooser.filter = 2;
  EXPECT_FALSE(m.OpenDesignListFile(chooser));
  // One message for the whole file, and neither the job nor the grid with its three entries and
  // two heading rows may change.
  EXPECT_EQ(ui.events.size(), 1u);
  EXPECT_TRUE(job == before);
  EXPECT_EQ(m.DesignList().RowCount(), 5);
}

// ---- Typing and the buttons ---------------------------------------------------------------

TEST_F(DesignListPage3DTest, TypingWritesTheEntryAndTheStoreReadsTheCountBox) {
  Job j = Frame(1);
  ThreeEntries(j);
  BeamPropsWindow3D& m = Open(std::move(j));
  InputGrid& g = m.DesignList();
  EXPECT_FALSE(g.IsEditable(12, 2));  // the active marks are clicked, never typed
  // Row 3 is entry 2, as the entries begin in row 2; column 1 holds the names.
  Type(g, 1, 3, "CHS 2");
  EXPECT_EQ(job.DesignOption.DesignListNames[2], "CHS 2");
  // Value columns keep only what makes a real number.
  Type(g, 4, 4, "2a.5e-3");
  // The letter a is dropped, while the point, the e and the minus sign stay, since they can be
  // part of a real number.
  EXPECT_EQ(g.Cell(4, 4), "2.5e-3");
  EXPECT_EQ(job.DesignOption.DesignListProps3D[3].WarpingConstant, 2.5e-3);
  // The edit is history 5's: its text before and after.
  ASSERT_EQ(g.Undo().Top(), 2);
  EXPECT_EQ(g.Undo().Entries()[1].TextAfter, "2.5e-3");
  // A text that is no number stores as 0, never as inf or NaN.
  Type(g, 2, 2, "e");
  m.StoreDesignListGrid();
  EXPECT_EQ(job.DesignOption.DesignListProps3D[1].Area, 0.0);
  // The store takes the count of the box; the ratios stay.
  m.ShowDesignListCount();
  // The count is typed but the box has not been left; the store must still take 2 and not the
  // earlier 3.
  m.TypeDesignListCount("2");
  m.StoreDesignListGrid();
  EXPECT_EQ(job.DesignOption.DesignListCount, 2);
  // The grid has no column for the ratios, so the store must leave the 1.34 of entry 2 as it was.
  EXPECT_EQ(job.DesignOption.DesignListProps3D[2].WpWeY, 1.34);
}

TEST_F(DesignListPage3DTest, ACountTypedAndNotLeftCountsBeforeTheSpin) {
  BeamPropsWindow3D& m = Open(Frame(1));
  m.ShowDesignListCount();
  // The typed 7 must be taken over before the entry is added: 7 + 1 = 8 entries, which with two
  // heading rows makes 10 rows. Counting from the job's old number would lose what was typed.
  m.TypeDesignListCount("7");
  m.AddDesignListEntry();
  EXPECT_EQ(job.DesignOption.DesignListCount, 8);
  EXPECT_EQ(m.DesignList().RowCount(), 10);
}

TEST_F(DesignListPage3DTest, EurocodeDataOfTheListUnlessElastic) {
  int opened = 0;
  Job j = Frame(1);
  BeamPropsWindow3D& m = Open(std::move(j));
  // Set after Open, which builds the window without this link; the counter shows whether the code
  // data were opened.
  m.Links().openEurocode3ForDesignList = [&opened] { ++opened; };
  m.OpenDesignListCodeData();
  // The mark tells the Eurocode window that it is opened for the design list and not for a beam.
  EXPECT_TRUE(m.CodeDataForDesignList);
  EXPECT_EQ(opened, 1);
  // Changed in the job directly, since the window works on this same job. With the elastic check
  // on, the second call must not open the window, so the count stays 1.
  job.ElasticStressCheck = true;
  m.OpenDesignListCodeData();
  EXPECT_EQ(opened, 1);
  m.SetRecalculation(true);
  EXPECT_TRUE(job.DesignOption.Recalculation);
}

}  // namespace
}  // namespace quorv::design_list_page_3d_test
