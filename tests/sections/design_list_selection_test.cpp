// The design-list selection grids: the rows a shipped table gives about
// either axis (against the table's published values), the copies into the
// design list and the beam-properties grid, their refusals, and the
// Eurocode 3 data that each row keeps for itself.
#include <gtest/gtest.h>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "sections/design_list_selection.h"

namespace quorv::design_list_selection_test {
namespace {

// The directory macro must expand to a string literal, because it is joined to the next literal at
// compile time.
const std::string kSections = QUORV_RESOURCES_DIR "/sections/";

// Published values of EN 10365 (cm2, cm4, cm3, dm6, mm): A, Iy, Iz, It, Wy,
// Wz, Iw, Wpl,y, Wpl,z, b, h, tw, tf, r.
constexpr std::string_view kPublishedIpe =
    "IPE published\r\nIPE_SECTION\r\nSI_system\r\n"
    "IPE 80\r\n7.64 80.14 8.49 0.70 20.03 3.69 0.000118 23.22 5.82 46 80 3.8 5.2 5\r\n"
    "IPE 100\r\n10.32 171.0 15.92 1.20 34.20 5.79 0.000351 39.41 9.15 55 100 4.1 5.7 7\r\n"
    "IPE 120\r\n13.21 317.8 27.67 1.74 52.96 8.65 0.00089 60.73 13.58 64 120 4.4 6.3 7\r\n"
    "IPE 140\r\n16.43 541.2 44.92 2.45 77.32 12.31 0.00198 88.34 19.25 73 140 4.7 6.9 7\r\n"
    "IPE 160\r\n20.09 869.3 68.31 3.60 108.7 16.66 0.00396 123.9 26.10 82 160 5.0 7.4 9\r\n"
    "IPE 200\r\n28.48 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n";

// A fatal ASSERT cannot be used in a function that returns a value. The check therefore only
// records the failure, and an empty table is returned instead of reading an optional that holds
// nothing.
SectionTable Published(Job& job, UserInterface& ui) {
  auto t = ParseSectionTable(kPublishedIpe, "IPE.Section", job.UnitSystem, ui);
  EXPECT_TRUE(t.has_value());
  return t ? *t : SectionTable{};
}

SectionTable Shipped(const std::string& name, Job& job, UserInterface& ui) {
  auto t = ReadSectionTable(kSections + name, job.UnitSystem, ui);
  EXPECT_TRUE(t.has_value()) << name;
  return t ? *t : SectionTable{};
}

// The search starts at row 2, below the two heading rows. An unknown name records a failure and
// gives the first section row, so the calling test runs on and reports its other checks too.
int RowOf(const DesignListSelection& s, const std::string& name) {
  for (int r = 2; r < s.Grid().RowCount(); ++r)
    if (s.Grid().Cell(1, r) == name) return r;
  ADD_FAILURE() << name;
  return 2;
}

// Both column bounds are inclusive: from 2 to 7 gives six texts.
std::vector<std::string> Cells(const DesignListSelection& s, int row, int from, int to) {
  std::vector<std::string> v;
  for (int c = from; c <= to; ++c) v.push_back(s.Grid().Cell(c, row));
  return v;
}

TEST(SelectionReading, Ipe200AboutEitherAxisInAKilonewtonMetreJob) {
  Job job;
  RecordingUserInterface ui;
  DesignListSelection s(false, job, ui);
  s.FormCreate();
  const SectionTable ipe = Published(job, ui);
  s.FillFromTable(ipe, true);
  // The row is found by name, so the test does not depend on the order of the table. The cells are
  // in metres: 28.48 cm2 times 1e-4 gives 2.84800E-03, and 194.3 cm3 times 1e-6 gives 1.94300E-04.
  // The elastic modulus appears twice, and the ratio is 220.6 / 194.3 = 1.135. The last column
  // holds the inertia about the other axis.
  int r = RowOf(s, "IPE 200");
  // A 28.48 cm2, Iy 1943 cm4, Wy 194.3 cm3, Wpl,y 220.6 cm3, Iz 142.4 cm4.
  EXPECT_EQ(Cells(s, r, 2, 7), (std::vector<std::string>{" 2.84800E-03", " 1.94300E-05", " 1.94300E-04",
                                                         " 1.94300E-04", " 1.135", " 1.42400E-06"}));
  EXPECT_TRUE(s.Ticked(r));
  EXPECT_TRUE(s.AllEnabled());
  // Filling again replaces the strong-axis values with those of the weak axis, so the two inertias
  // change places. The ratio becomes 44.61 / 28.47 = 1.567.
  s.FillFromTable(ipe, false);
  r = RowOf(s, "IPE 200");
  // Wz 28.47 cm3, Wpl,z 44.61 cm3.
  EXPECT_EQ(Cells(s, r, 3, 7), (std::vector<std::string>{" 1.42400E-06", " 2.84700E-05", " 2.84700E-05",
                                                         " 1.567", " 1.94300E-05"}));
  // Reading marks the family of the table in the job: an I-section table sets the first flag and
  // leaves the other four clear.
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags, (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(job.DesignOption.DesignListCount, 0);  // reading writes no entry
}

TEST(SelectionReading, ChannelWeakAxisTakesTheWebBackModulus) {
  Job job;
  RecordingUserInterface ui;
  DesignListSelection s(false, job, ui);
  s.FormCreate();
  s.FillFromTable(Shipped("UPE.Section", job, ui), false);
  const int r = RowOf(s, "UPE 80");
  // Iz 25.4133 cm4 over e = 18.1698 mm at the web back; Wz 7.98404 cm3.
  EXPECT_EQ(s.Grid().Cell(4, r), FormatFloat(25.4133 / 1.81698 * 1e-6, FloatFmtE5));
  EXPECT_EQ(s.Grid().Cell(5, r), " 7.98404E-06");
  EXPECT_EQ(s.Grid().Cell(6, r), " 1.747");  // 13.9453 / 7.98404
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags[3], true);
}

// The same table is read into a 2D and a 3D selection because they treat a ratio below 1
// differently. The 2D grid raises it to 1.000, while the 3D grid shows the quotient from the
// table. A section without plastic moduli gets 1.000 in 3D, not 0.
TEST(SelectionReading, RatiosBelowOneAndTheThreeDimensionalRule) {
  Job job;
  RecordingUserInterface ui;
  // Wpl,y below Wel,y; the second has no plastic moduli at all.
  const std::string table =
      "t\r\nIPE_SECTION\r\nSI_system\r\n"
      "LOW\r\n28.5 1943 142.4 6.98 194.3 28.47 0.01299 150 20 100 200 5.6 8.5 12\r\n"
      "NONE\r\n28.5 1943 142.4 6.98 194.3 28.47 0.01299 0 0 100 200 5.6 8.5 12\r\n";
  const auto t = ParseSectionTable(table, "x.Section", job.UnitSystem, ui);
  ASSERT_TRUE(t);
  DesignListSelection two(false, job, ui), three(true, job, ui);
  two.FormCreate();
  three.FormCreate();
  two.FillFromTable(*t, true);
  three.FillFromTable(*t, true);
  EXPECT_EQ(two.Grid().Cell(6, 2), " 1.000");
  EXPECT_EQ(three.Grid().Cell(12, 2), " 0.772");  // 150 / 194.3, the table's own
  EXPECT_EQ(three.Grid().Cell(13, 2), " 0.702");  // 20 / 28.47
  EXPECT_EQ(three.Grid().Cell(12, 3), " 1.000");
  // One dm6 is 1e-6 m6, so 0.01299 dm6 shows as 1.29900E-08.
  EXPECT_EQ(three.Grid().Cell(4, 2), " 1.29900E-08");  // H 0.01299 dm6
  EXPECT_EQ(three.Grid().Cell(9, 2), three.Grid().Cell(10, 2));  // not a channel: Wz twice
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags, (std::array<bool, 5>{true, false, false, false, false}));
}

// A job with a design list of ten entries and three beams, the selection
// filled with the first five sections of the IPE table.
class SelectionCopy : public ::testing::TestWithParam<bool> {
 protected:
  // Every list gets 11 slots for ten entries, as slot 0 is unused, and the list grid gets 12 rows
  // for two headings and ten entries. The names E1 to E10 show afterwards which entries a copy
  // left alone. The table is cut to five sections, which fill rows 2 to 6. The messages are
  // cleared last, so a test sees only those of its own copy.
  void SetUp() override {
    job_.BeamCount = 3;
    auto& d = job_.DesignOption;
    d.DesignListCount = 10;
    d.DesignListNames.resize(11);
    d.DesignListProps2D.resize(11);
    d.DesignListProps3D.resize(11);
    d.DesignListActive.assign(11, false);
    for (int e = 1; e <= 10; ++e) d.DesignListNames[static_cast<std::size_t>(e)] = "E" + std::to_string(e);
    list_.SetRowCount(12);
    selection_.FormCreate();
    SectionTable ipe = Published(job_, ui_);
    ipe.sections.resize(5);
    selection_.FillFromTable(ipe, true);
    // The link stands in for the beam-properties window. It hands out the list grid and counts the
    // two callbacks, so the tests can tell how often a copy called them.
    link_.grid = [this] { return &list_; };
    link_.afterCopy = [this] { ++afterCopies_; };
    link_.refreshRatios = [this] { ++refreshes_; };
    ui_.events.clear();
  }
  bool Is3D() const { return GetParam(); }
  // Sections are numbered from 1 and section i stands in row i + 1. Filling ticks the rows, so the
  // five are cleared first.
  void TickOnly(std::initializer_list<int> sections) {
    for (int r = 2; r < 7; ++r) selection_.SetTicked(r, false);
    for (int i : sections) selection_.SetTicked(i + 1, true);
  }

  // The order of these fields matters: members are built in the order of declaration, and the
  // selection is built with the job and the user interface, so both must come before it.
  Job job_;
  RecordingUserInterface ui_;
  DesignListSelection selection_{GetParam(), job_, ui_};
  // The parameter is true for 3D. The list grid then has 13 columns instead of 8, because a 3D
  // entry has more properties.
  InputGrid list_{GetParam() ? 13 : 8, 3, 1, 2};
  DesignListGridLink link_;
  int afterCopies_ = 0, refreshes_ = 0;
};

// Three sections copied from entry 4 on fill entries 4, 5 and 6. The list ends at the last one
// written, 4 + 3 - 1 = 6, so the old entries 7 to 10 go, while 1 to 3 keep their names.
TEST_P(SelectionCopy, ThreeTickedFromFourIntoAListOfTen) {
  TickOnly({1, 3, 5});
  // Row 4 is section 3, IPE 120. It is the second ticked section and so becomes entry 5, which
  // stands in row 6 of the list grid.
  const std::string area3 = selection_.Grid().Cell(2, 4);
  selection_.Grid().SetCell(2, 6, " 9.50000E-03");  // an edited value is what is copied
  ASSERT_TRUE(selection_.Copy(" 4", link_));
  const auto& d = job_.DesignOption;
  EXPECT_EQ(d.DesignListCount, 6);
  ASSERT_EQ(d.DesignListNames.size(), 7u);
  EXPECT_EQ(d.DesignListNames[3], "E3");
  EXPECT_EQ(d.DesignListNames[4], "IPE 80");
  EXPECT_EQ(d.DesignListNames[5], "IPE 120");
  EXPECT_EQ(d.DesignListNames[6], "IPE 160");
  // Slot 0 and the untouched entries 1 to 3 stay inactive. Only the three copied entries are
  // switched on.
  EXPECT_EQ(d.DesignListActive, (std::vector<bool>{false, false, false, false, true, true, true}));
  EXPECT_EQ(list_.RowCount(), 8);
  EXPECT_EQ(list_.Cell(0, 6), "     5");
  EXPECT_EQ(list_.Cell(1, 6), "IPE 120");
  EXPECT_EQ(list_.Cell(2, 6), area3);
  EXPECT_EQ(afterCopies_, 1);
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3024});
  if (Is3D()) {
    EXPECT_EQ(d.DesignListProps3D[6].Area, 9.5e-3);
    EXPECT_EQ(d.DesignListProps3D[5].Area, 13.21e-4);  // IPE 120: 13.21 cm2
    // The copy reads the cell text, so the stored ratio is the rounded 1.147 and not the full
    // quotient 1.14671.
    EXPECT_EQ(d.DesignListProps3D[5].WpWeY, 1.147);    // 60.73 / 52.96, as the cell shows it
    EXPECT_EQ(refreshes_, 1);
    // One flag for each of the three beams, again behind an unused slot 0. Only a 3D copy sets
    // them; in 2D the list stays empty.
    EXPECT_EQ(job_.BeamProps.DesignChangeable, (std::vector<bool>{false, true, true, true}));
  } else {
    EXPECT_EQ(d.DesignListProps2D[6].Area, 9.5e-3);
    EXPECT_EQ(d.DesignListProps2D[5].Inertia, 3.178e-6);  // IPE 120: Iy 317.8 cm4
    EXPECT_EQ(refreshes_, 0);
    EXPECT_TRUE(job_.BeamProps.DesignChangeable.empty());
  }
}

TEST_P(SelectionCopy, RefusalsWriteNothing) {
  const TOntwerpOptie before = job_.DesignOption;
  // The list has ten entries, so the last valid start is 11, directly behind them. A start of 12
  // would leave a gap and is refused like zero, a negative number, letters or an empty text.
  for (const char* start : {"0", "abc", "12", "-1", ""}) {
    ui_.events.clear();
    EXPECT_FALSE(selection_.Copy(start, link_)) << start;
    EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{9714}) << start;
  }
  // Row 4 is section 3, so the message names section 3 and column 5. One unreadable cell in a
  // ticked row stops the whole copy, also for the sections before it.
  selection_.Grid().SetCell(5, 4, "x");
  ui_.events.clear();
  EXPECT_FALSE(selection_.Copy("1", link_));
  ASSERT_EQ(ui_.TextNumbers(), std::vector<int>{9715});
  EXPECT_EQ(ui_.events[0].text, FillText(9715, {"3", "5"}));
  // The whole design option is compared, so a copy that wrote some entries before it refused would
  // fail here.
  EXPECT_EQ(job_.DesignOption, before);
  EXPECT_EQ(list_.RowCount(), 12);
  // Nothing ticked: the message, the list as it was.
  TickOnly({});
  ui_.events.clear();
  // The unreadable cell is still in row 4 but does not matter, because unticked rows are not
  // checked. Copying nothing counts as success: the return is true and the usual message comes.
  EXPECT_TRUE(selection_.Copy("11", link_));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3024});
  EXPECT_EQ(job_.DesignOption.DesignListNames, before.DesignListNames);
  // Without the beam-properties window nothing happens.
  DesignListGridLink closed;
  ui_.events.clear();
  // A default link has no grid function, and the copy must test for that before calling it, since
  // calling an empty std::function throws. It returns false without a message.
  EXPECT_FALSE(selection_.Copy("1", closed));
  EXPECT_TRUE(ui_.events.empty());
}

TEST_P(SelectionCopy, EveryEntryTakesTheEurocodeDataOfItsOwnRow) {
  // Sections 3 and 5 go to entries 1 and 2, so data looked up by entry number instead of by the
  // row copied would give the wrong heights.
  TickOnly({3, 5});
  EXPECT_FALSE(job_.BeamProps.EC3DataValid);
  ASSERT_TRUE(selection_.Copy("1", link_));
  const auto& e = job_.DesignOption.DesignListEC3Data;
  // Starting at entry 1 replaces the list of ten by two entries, which with slot 0 makes three
  // places.
  ASSERT_EQ(e.IOrH.size(), 3u);
  EXPECT_TRUE(e.IOrH[1] && e.IOrH[2]);
  EXPECT_EQ(e.IHeight[1], 120.0);  // IPE 120 is section 3
  EXPECT_EQ(e.IHeight[2], 160.0);  // IPE 160 is section 5
  EXPECT_EQ(e.IWidth[2], 82.0);
  EXPECT_TRUE(e.StrongIOrH[1]);
  // The copy turns this flag on because both entries in the list have a section type.
  EXPECT_TRUE(job_.BeamProps.EC3DataValid);

  // A library row after the table: no type at all.
  job_.BeamProps.EC3DataValid = false;
  // The flag is reset by hand first, as the copy before left it true. Section 1 is not ticked, so
  // the appended row is the one that becomes entry 2.
  selection_.CutToThreeRows();
  // A 2D row has six values behind its name and a 3D row has ten plus the two ratios, so this
  // fills the 8 or 13 columns of the grid.
  std::vector<std::string> values(Is3D() ? 10 : 6, " 1.00000E-03");
  if (Is3D()) values.insert(values.end(), {"", ""});  // the ratios as a library leaves them
  selection_.AppendRow("Own", values);
  ASSERT_TRUE(selection_.Copy("2", link_));
  const auto& f = job_.DesignOption.DesignListEC3Data;
  EXPECT_FALSE(f.IOrH[2] || f.RectangularHollow[2] || f.CircularHollow[2] || f.UShape[2] ||
               f.RectangularSolid[2]);
  // Entry 1 keeps its type from the first copy. One entry without a type is enough to leave the
  // data of the list marked not valid.
  EXPECT_TRUE(f.IOrH[1]);
  EXPECT_FALSE(job_.BeamProps.EC3DataValid);
  if (Is3D()) {
    EXPECT_EQ(job_.DesignOption.DesignListProps3D[2].WpWeY, 1.0);  // empty ratio cells
  }
}

// The copy takes no axis argument, so the selection has to remember the one it was filled with. A
// new copy after a fill about the weak axis must therefore clear the strong-axis mark of the same
// entry.
TEST(SelectionCopyAxes, TheAxisIsTheOneOfTheReadingNotOfTheBoxAtCopying) {
  Job job;
  RecordingUserInterface ui;
  DesignListSelection s(false, job, ui);
  s.FormCreate();
  SectionTable ipe = Published(job, ui);
  ipe.sections.resize(2);
  s.FillFromTable(ipe, true);  // read about the strong axis; the box is unticked later
  InputGrid list(8, 3, 1, 2);
  DesignListGridLink link;
  link.grid = [&] { return &list; };
  // The two other callbacks of the link are not set, and a 2D copy must succeed without them.
  ASSERT_TRUE(s.Copy("1", link));
  EXPECT_TRUE(job.DesignOption.DesignListEC3Data.StrongIOrH[1]);
  EXPECT_EQ(job.DesignOption.DesignListProps2D[1].Inertia, 8.014e-7);  // IPE 80: Iy 80.14 cm4
  s.FillFromTable(ipe, false);
  ASSERT_TRUE(s.Copy("1", link));
  EXPECT_FALSE(job.DesignOption.DesignListEC3Data.StrongIOrH[1]);
  EXPECT_EQ(job.DesignOption.DesignListCount, 2);
}

TEST(SelectionCopyAxes, ReadingEightSectionsIn3DWritesNoEntry) {
  Job job;
  RecordingUserInterface ui;
  job.DesignOption.DesignListCount = 2;
  job.DesignOption.DesignListProps3D.resize(3);
  // Eight sections are read into a job with two entries. The ratio 1.3 would be lost if reading
  // wrote into the entries, and the count would change if it added any.
  job.DesignOption.DesignListProps3D[1].WpWeY = 1.3;
  const TOntwerpOptie before = job.DesignOption;
  DesignListSelection s(true, job, ui);
  s.FormCreate();
  SectionTable ipe = Shipped("IPE.Section", job, ui);
  ipe.sections.resize(8);
  s.FillFromTable(ipe, true);
  EXPECT_EQ(s.SectionCount(), 8);
  TOntwerpOptie after = job.DesignOption;
  // The family flags are the one thing reading may change. They are put back in the copy so that
  // the comparison covers the rest of the design option, and are checked on their own below.
  after.DesignListFamilyFlags = before.DesignListFamilyFlags;
  EXPECT_EQ(after, before);
  EXPECT_EQ(job.DesignOption.DesignListFamilyFlags, (std::array<bool, 5>{true, false, false, false, false}));
}

TEST(SelectionRows, CalculatedRowsArriveTickedWithoutAType) {
  Job job;
  RecordingUserInterface ui;
  DesignListSelection s(false, job, ui);
  s.FormCreate();
  // Each row gives the number, the name and six values, the eight columns of the 2D grid. The rows
  // come from a calculation and not from a section table, so no section type goes with them.
  s.ReplaceRows({{"    1", "A", "1", "2", "3", "4", "1.0", "5"}, {"    2", "B", "1", "2", "3", "4", "1.0", "5"}});
  EXPECT_EQ(s.SectionCount(), 2);
  EXPECT_TRUE(s.Ticked(2) && s.Ticked(3));
  EXPECT_FALSE(s.RowData(3).hasType);
  EXPECT_TRUE(s.CopyEnabled());
  // Pressing the last column of a ticked row clears its tick. The row is a grid row, so 3 is the
  // second section.
  s.TickColumnPressed(7, 3);
  EXPECT_FALSE(s.Ticked(3));
  s.TickColumnPressed(7, 1);  // a heading row holds no tick
  s.TickAll();
  EXPECT_TRUE(s.Ticked(3));
}

// Runs each parameterised copy test twice, with false for 2D and true for 3D.
INSTANTIATE_TEST_SUITE_P(TwoAndThreeD, SelectionCopy, ::testing::Bool());

}  // namespace
}  // namespace quorv::design_list_selection_test
