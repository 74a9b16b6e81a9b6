// The calculator's commands without the window: the report beside the
// section file or in the calculator's own folder, Save after a calculation,
// and the copies into the generation windows and design lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "sections/polygon_section_calculator.h"
#include "sections/polygon_section_file.h"
#include "sections/polygon_section_links.h"

namespace quorv::polygon_section_calculator_test {
namespace {

namespace fs = std::filesystem;

// Each test runs in a process of its own, side by side with the others, so
// a folder name carries the process number: one test's clean-up must not
// take away the folder another test is writing its report into.
struct Folder {
  fs::path path;
  explicit Folder(const char* name)
      : path(fs::temp_directory_path() /
             (std::string(name) + "_" + std::to_string(::getpid()))) {
    // An earlier run with the same process number may have left its folder behind if it was
    // stopped before the destructor. Emptying it first means the existence checks in the tests see
    // files from this run only.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
};

// Fills points 1 to 5, because the store counts its points from 1 while the local array counts
// from 0. The fifth point repeats the first, which closes the outline. The sides are 0.1 and 0.2,
// so the area is 0.02.
void Rectangle(PolygonSectionStore& s) {
  const PolygonPoint p[] = {{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}, {0, 0}};
  for (int i = 0; i < 5; ++i) s.PolygonPoints[i + 1] = p[i];
  s.PolygonPointCount = 5;
}

// The member order matters: calc is built from section, job, ui and the path of own, so these four
// must be declared before it. keep is constructed before the constructor body runs, so it is
// already in place when RtfOutput is switched off.
struct Calculator {
  Job job;
  PolygonSection section;
  RecordingUserInterface ui;
  Folder own{"quorv_calc_own"};
  PolygonCalculator calc{section, job, ui, own.path.string()};
  ScopedSettings keep;
  Calculator() { AppSettings().RtfOutput = false; }
};

// A restored copy of the program's copy targets for each test.
struct Targets {
  // The copy is taken when the object is created, so a test must declare it before it assigns any
  // target. The tests put in lambdas that capture their local variables by reference; writing the
  // saved value back keeps those lambdas from being called after the test has ended.
  PolygonCopyTargets saved = PolygonSectionCopyTargets();
  ~Targets() { PolygonSectionCopyTargets() = saved; }
  PolygonCopyTargets& operator*() { return PolygonSectionCopyTargets(); }
};

TEST(SectionCalculator, ReportBesideTheFileAndSaveWritesTheSectionAgain) {
  Calculator c;
  Folder dir("quorv_calc_tee");
  Rectangle(c.section.Store);
  const std::string tee = (dir.path / "Tee.DSI").string();
  // SaveAs puts the section on disk first, so that Open gives the section the full name from which
  // the report's place is derived.
  ASSERT_TRUE(c.calc.SaveAs(tee));
  ASSERT_TRUE(c.calc.Open(tee));
  ASSERT_TRUE(c.calc.Calculate());
  EXPECT_TRUE(c.section.PolygonCalculated);
  // After the calculation the section's name is that of the report: the same folder and stem, with
  // DSU in place of DSI.
  EXPECT_EQ(c.section.PolygonFileName, (dir.path / "Tee.DSU").string());
  EXPECT_TRUE(fs::exists(dir.path / "Tee.DSU"));
  // With the section file gone, its presence at the end can only come from Save. Save has to turn
  // the report's name Tee.DSU back into Tee.DSI, or it would write the section over the report.
  fs::remove(tee);
  ASSERT_TRUE(c.calc.Save());
  EXPECT_EQ(c.section.PolygonFileName, tee);
  EXPECT_TRUE(fs::exists(tee));
}

TEST(SectionCalculator, SectionWithoutANameReportsIntoTheCalculatorsFolder) {
  Calculator c;
  Rectangle(c.section.Store);
  const fs::path current = fs::current_path();
  ASSERT_TRUE(c.calc.Calculate());
  EXPECT_EQ(fs::path(c.section.PolygonFileName).parent_path(), c.own.path);
  EXPECT_TRUE(fs::exists(c.section.PolygonFileName));
  // Changing only the extension of an empty name would give a bare ".DSU" in the current folder,
  // so the test checks that no such file appears there.
  EXPECT_FALSE(fs::exists(current / ".DSU"));
}

TEST(SectionCalculator, RefusedFileLeavesStoreAndNameAlone) {
  Calculator c;
  Folder dir("quorv_calc_bad");
  Rectangle(c.section.Store);
  c.section.PolygonFileName = "/kept/name.DSI";
  const PolygonSectionStore before = c.section.Store;
  const std::string bad = (dir.path / "bad.DSI").string();
  PolygonSectionStore wrong;
  // One more than the 100 points an outline may have. Writing does not refuse the count, which
  // lets the test make a damaged file with the program's own writer; the refusal has to come from
  // reading.
  wrong.PolygonPointCount = 101;
  ASSERT_TRUE(WriteSectionFile(bad, wrong, c.ui));
  EXPECT_FALSE(c.calc.Open(bad));
  EXPECT_EQ(c.section.Store, before);
  EXPECT_EQ(c.section.PolygonFileName, "/kept/name.DSI");
}

TEST(SectionCalculator, NewGivesFourPointsAtTheOriginAndKeepsTheName) {
  Calculator c;
  Rectangle(c.section.Store);
  c.section.Store.PolygonDescription = {"x"};
  c.section.PolygonFileName = "/d/a.DSI";
  // Set to false beforehand, so that finding it true afterwards proves that New set it.
  c.calc.LoadInputOnActivate = false;
  c.calc.New();
  // The comparison with a default store shows that the description and the rectangle's points went
  // too, not only the count.
  EXPECT_EQ(c.section.Store, PolygonSectionStore{});
  EXPECT_EQ(c.section.Store.PolygonPointCount, 4);
  EXPECT_TRUE(c.calc.LoadInputOnActivate);
  EXPECT_EQ(c.section.PolygonFileName, "/d/a.DSI");
}

TEST(SectionCopy, TwoDimensionalCopyAboutI2IntoTheGenerationWindow) {
  Calculator c;
  Targets t;
  Rectangle(c.section.Store);
  ASSERT_TRUE(c.calc.Calculate());
  PolygonGeneration2D got;
  bool marked = false;
  (*t).designList2D = {};
  (*t).generation2DOpen = [] { return true; };
  (*t).generation2D = [&](const PolygonGeneration2D& g) { got = g; };
  (*t).beamProps2DOpen = [] { return true; };
  (*t).beamProps2DNotApplicable = [&] { marked = true; };
  // The argument false picks I2. With h = 0.2 and b = 0.1 that is 0.2 * 0.001 / 12 = 1.6667E-05,
  // and divided by the edge distance 0.05 it gives the modulus 3.3333E-04. Above and under are
  // equal because the centroid lies halfway. I1, the moment not chosen, becomes the out-of-plane
  // value in both the window and the job.
  ASSERT_TRUE(c.calc.Copy2D(false));
  EXPECT_EQ(got.area, " 2.0000E-02");
  EXPECT_EQ(got.inertia, " 1.6667E-05");  // I2 = h b^3 / 12
  EXPECT_EQ(got.above, " 3.3333E-04");
  EXPECT_EQ(got.under, " 3.3333E-04");
  EXPECT_DOUBLE_EQ(got.outOfPlaneInertia, c.section.Results.PolygonI1);
  EXPECT_DOUBLE_EQ(c.job.Buckling2D.InertiaFromSection, c.section.Results.PolygonI1);
  EXPECT_TRUE(marked);
  // The calculation uses the same recorder, so a single event also shows that it finished without
  // a message of its own.
  ASSERT_EQ(c.ui.events.size(), 1u);
  EXPECT_EQ(c.ui.events[0].textNo, TextCopiedToGeneration);
}

TEST(SectionCopy, ThreeDimensionalCopyPutsI1ToTheYAxisPlaces) {
  // The results are filled in by hand, as the copy only rearranges them. The four moduli are 1, 2,
  // 3 and 4, so any two that changed places would show up in the texts.
  const PolygonSectionResults r = [] {
    PolygonSectionResults x;
    x.PolygonArea = 17;
    x.PolygonI1 = 48.901;
    x.PolygonI2 = 213.697;
    x.PolygonW1Top = 1;
    x.PolygonW1Bottom = 2;
    x.PolygonW2Left = 3;
    x.PolygonW2Right = 4;
    return x;
  }();
  const PolygonGeneration3D g = PolygonCopy3D(r);
  EXPECT_EQ(g.inertiaY, " 4.8901E+01");
  // Four decimals are kept in the mantissa, so 213.697 is rounded to 2.1370E+02.
  EXPECT_EQ(g.inertiaZ, " 2.1370E+02");
  EXPECT_EQ(g.beta, "0");
  EXPECT_EQ(g.torsion, "");
  EXPECT_EQ(g.yAbove, " 1.0000E+00");
  EXPECT_EQ(g.yUnder, " 2.0000E+00");
  EXPECT_EQ(g.zAbove, " 3.0000E+00");
  EXPECT_EQ(g.zUnder, " 4.0000E+00");
  const std::vector<std::string> row = PolygonDesignRow3D(r);
  ASSERT_EQ(row.size(), 12u);
  // None of the results set above has this value, so the cell is filled by the row builder itself
  // and not copied from the section.
  EXPECT_EQ(row[1], " 1.0000E-10");
  EXPECT_EQ(row[2], " 0.0000E+00");
  EXPECT_EQ(row[3], " 4.8901E+01");
  EXPECT_EQ(row[10], " 1.000");
}

TEST(SectionCopy, FailedCalculationOffersNoCopy) {
  Calculator c;
  Targets t;
  c.section.Store = PolygonSectionStore{};  // four points at the origin: no area
  bool copied = false;
  (*t).generation2DOpen = [] { return true; };
  (*t).generation2D = [&](const PolygonGeneration2D&) { copied = true; };
  (*t).generation3DOpen = [] { return true; };
  (*t).generation3D = [&](const PolygonGeneration3D&) { copied = true; };
  // If the failed calculation left this flag standing, the copies below would hand out the earlier
  // section's results as if they belonged to the present one.
  c.section.PolygonCalculated = true;  // an earlier section's results
  EXPECT_FALSE(c.calc.Calculate());
  EXPECT_FALSE(c.section.PolygonCalculated);
  // Both generation windows report that they are open, so the refusal can only come from the
  // missing calculation and not from a closed window.
  EXPECT_FALSE(c.calc.Copy2D(true));
  EXPECT_FALSE(c.calc.Copy3D());
  EXPECT_FALSE(copied);
}

TEST(SectionCopy, DesignListFirstFillsTheLastRowThenAddsRows) {
  int rows = 3;
  std::vector<std::pair<int, std::vector<std::pair<int, std::string>>>> written;
  std::vector<int> ticked;
  int enabled = 0;
  DesignListRowTarget target;
  target.isOpen = [] { return true; };
  target.rowCount = [&] { return rows; };
  target.setRowCount = [&](int n) { rows = n; };
  target.writeRow = [&](int row, const std::vector<std::pair<int, std::string>>& cells) {
    written.emplace_back(row, cells);
  };
  target.tick = [&](int, int section) { ticked.push_back(section); };
  target.enableCopy = [&] { ++enabled; };
  bool pending = true;
  // While pending is true the row goes into the existing last row: of 3 rows that is index 2. The
  // call then clears pending, so the next call first raises the row count to 4 and writes index 3.
  AddCalculatedRow(target, pending, {"Hoekprofiel", "tweede"}, {" 1.0000E+00"});
  AddCalculatedRow(target, pending, {}, {" 2.0000E+00"});
  EXPECT_FALSE(pending);
  EXPECT_EQ(rows, 4);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].first, 2);
  // The section number is the row index less one, padded to five characters: row 2 gives 1 and row
  // 3 gives 2.
  EXPECT_EQ(written[0].second[0], (std::pair<int, std::string>{0, "    1"}));
  // Only the first description line gets a cell; the next cell already belongs to column 2 and
  // holds the first value.
  EXPECT_EQ(written[0].second[1], (std::pair<int, std::string>{1, "Hoekprofiel"}));
  EXPECT_EQ(written[0].second[2], (std::pair<int, std::string>{2, " 1.0000E+00"}));
  EXPECT_EQ(written[1].first, 3);
  EXPECT_EQ(written[1].second[0], (std::pair<int, std::string>{0, "    2"}));
  EXPECT_EQ(written[1].second[1].first, 2);  // no description: column 1 keeps its text
  // The tick is given the section number, 1 and 2, and not the row index, 2 and 3.
  EXPECT_EQ(ticked, (std::vector<int>{1, 2}));
  EXPECT_EQ(enabled, 2);
}

}  // namespace
}  // namespace quorv::polygon_section_calculator_test
