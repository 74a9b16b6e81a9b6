// The 3D beam-load chooser's marks of the kinds present, the temperature
// window and its generator, the distributed-load generator, and the
// arbitrary-load window with its validation and copy, on their logic.
#include <gtest/gtest.h>

#include <map>

#include "loads3d_test_support.h"
#include "host/beam_load_chooser_link.h"
#include "loads3d/arbitrary_loads_window_3d.h"
#include "loads3d/beam_load_kinds_3d.h"
#include "loads3d/distributed_load_generator_3d.h"
#include "loads3d/temperature_loads_window_3d.h"

namespace quorv::loads3d_test::temperature_arbitrary_loads_3d_test {
namespace {

// A spreadsheet with one cell map per worksheet.
class SheetsByNumber : public MemorySpreadsheetLink {
 public:
  // Sheet 1 counts as selected from the start, so a write before a selection lands there.
  int active = 1;
  std::map<int, std::map<std::pair<int, int>, SpreadsheetValue>> sheets;
  void SelectWorksheet(int sheet) override {
    active = sheet;
    MemorySpreadsheetLink::SelectWorksheet(sheet);
  }
  // The value goes to the base class as well as to the numbered map. The map keeps the sheets
  // apart and is what reads, and the tests, use.
  void SetCellValue(int row, int col, const SpreadsheetValue& value) override {
    MemorySpreadsheetLink::SetCellValue(row, col, value);
    sheets[active][{row, col}] = value;
  }
  SpreadsheetValue GetCellValue(int row, int col) override {
    // The search does not insert the missing cell, so reading leaves the sheet's contents as they
    // were and gives back an empty value.
    const auto& cells = sheets[active];
    const auto it = cells.find({row, col});
    return it == cells.end() ? SpreadsheetValue{} : it->second;
  }
};

class Chooser : public BeamLoadChooser3DLink {
 public:
  // Open by default, so that a test of OK can count the refresh of the marks.
  bool open = true;
  int marks = 0;
  bool ChooserOpen() const override { return open; }
  void MarkPresentLoadKinds() override { ++marks; }
};

// Four beams of lengths 4, 3, 4 and 5 along X.
Job FourBeams(int cases) {
  // The nodes lie at 0, 4, 7, 11 and 16, so beam b runs from node b to node b + 1.
  Job job = Frame({{0, 0, 0}, {4, 0, 0}, {7, 0, 0}, {11, 0, 0}, {16, 0, 0}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, cases);
  return job;
}

class LoadKinds3D : public ::testing::Test {
 protected:
  void SetUp() override { AppSettings().SoundOnWarnings = false; }
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
};

// ---- The kinds present ----------------------------------------------------------------------------

TEST_F(LoadKinds3D, EachKindIsMarkedByItsOwnRule) {
  Job job = FourBeams(3);
  job.DistLoads3D.resize(3, 4);
  job.DistLoads3D.ShearCentreDistZ[1][2] = 0.05;  // a distance alone is no load
  job.PointLoadCounts3D.assign(3, {0, 0, 0});
  // The five marks stand for distributed, point, temperature, arbitrary and earthquake loads, in
  // that order.
  EXPECT_EQ(MarkPresentLoadKinds3D(job), (PresentLoadKinds3D{false, false, false, false, false}));

  job.PointLoadCounts3D[2][2] = 1;  // one Z point load in case 3
  // The temperature mark follows this flag alone; no temperature values are set here.
  job.TempLoadsEntered3D = true;
  job.Earthquake.SwitchedOn = true;
  EXPECT_EQ(MarkPresentLoadKinds3D(job), (PresentLoadKinds3D{false, true, true, false, true}));
  EXPECT_EQ(LoadKindHint3D(true), 2562);
  EXPECT_EQ(LoadKindHint3D(false), 2563);

  // The indices are case, beam and end of the beam, so this is case 3, beam 4.
  job.DistLoads3D.LoadY[2][3][1] = -2.0;  // at node J
  job.ArbitraryLoads3D.resize(3);
  for (auto& l : job.ArbitraryLoads3D[1].Directions) l.resize(4);
  // Points holds coordinate and load by turns, so index 4 is the X of the third point. A
  // coordinate without a load sets the mark here, while a distance without a load does not for
  // distributed loads.
  job.ArbitraryLoads3D[1].Directions[2][0].Points[4] = 1.5;  // an X-coordinate alone counts
  const PresentLoadKinds3D present = MarkPresentLoadKinds3D(job);
  EXPECT_TRUE(present[0]);
  EXPECT_TRUE(present[3]);
}

TEST_F(LoadKinds3D, ShortArraysAreSizedAndKept) {
  Job job = FourBeams(5);
  // Four cases of two beams, against the five cases of four beams that the job has. The value set
  // below lies in the last case present, where a careless resize would lose it.
  job.ArbitraryLoads3D.resize(4);
  for (auto& perCase : job.ArbitraryLoads3D)
    for (auto& l : perCase.Directions) l.resize(2);
  job.ArbitraryLoads3D[3].Directions[1][1].Points[1] = 7.0;
  job.DistLoads3D = {};
  job.PointLoadCounts3D.clear();
  const PresentLoadKinds3D present = MarkPresentLoadKinds3D(job);
  EXPECT_TRUE(present[3]);
  // The marking call also sizes the arrays to cases by beams, so later code and tests may index
  // them after it.
  ASSERT_EQ(job.ArbitraryLoads3D.size(), 5u);
  for (const auto& perCase : job.ArbitraryLoads3D)
    for (const auto& l : perCase.Directions) EXPECT_EQ(l.size(), 4u);
  EXPECT_EQ(job.ArbitraryLoads3D[3].Directions[1][1].Points[1], 7.0);
  EXPECT_EQ(job.DistLoads3D.LoadZ.size(), 5u);
  EXPECT_EQ(job.DistLoads3D.LoadZ[4].size(), 4u);
  EXPECT_EQ(job.PointLoadCounts3D.size(), 5u);
}

// ---- Temperature ------------------------------------------------------------------------------------

class TemperatureWindow : public LoadKinds3D {
 protected:
  // The job is taken by value and moved into the fixture before the window is built on it. A test
  // may therefore pass the fixture's own job to open a second window on what the first one left.
  TemperatureLoadsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<TemperatureLoadsWindow3D>(
        job, state, TempLoadsLinks3D{ui, items, view, sheet, chooser, [] { return false; }});
    model->FormCreate();
    return *model;
  }
  // Keys arrive one by one, and the text the grid gives back is the start for the next key, so
  // whatever the grid does to a half-typed value takes effect. An empty text sends no edit at all.
  void Type(int col, int row, const std::string& text) {
    InputGrid& g = model->Grid();
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
  }
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  shell_test::FakeShellWindow items;
  RecordingView view;
  SheetsByNumber sheet;
  Chooser chooser;
  // Last in the list, so the window is destroyed before the job and the links it uses.
  std::unique_ptr<TemperatureLoadsWindow3D> model;
};

TEST_F(TemperatureWindow, OpeningWithoutLoadsZeroesAndShowsCoefficientOne) {
  Job j = FourBeams(2);
  // The fields are mean, gradient Y, gradient Z and coefficient. The flag for entered loads is not
  // set, so opening treats the 3, 1 and 2 as leftovers and clears them, but a coefficient other
  // than zero is kept.
  j.TempLoads3D.assign(1, std::vector<TTempBel3DValues>(5, {3.0, 1.0, 2.0, 0.0}));
  j.TempLoads3D[0][2].Expansion = 1.2;
  TemperatureLoadsWindow3D& w = Open(std::move(j));
  // One more than the two cases, so the array has a spare entry.
  ASSERT_GE(job.TempLoads3D.size(), 3u);
  for (int c = 0; c < 2; ++c)
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(job.TempLoads3D[c][b].MeanX, 0.0);
      EXPECT_EQ(job.TempLoads3D[c][b].GradientZ, 0.0);
    }
  // A coefficient of 0 is replaced by 1 in the job as well as in the grid.
  EXPECT_EQ(job.TempLoads3D[0][0].Expansion, 1.0);  // stored too
  EXPECT_EQ(job.TempLoads3D[0][2].Expansion, 1.2);
  EXPECT_EQ(w.Grid().Cell(4, 2), "  1.0000");
  EXPECT_EQ(w.Grid().Cell(0, 0), Text(3079));
  EXPECT_EQ(w.Grid().Cell(2, 1), "  [°C/m]");
  // The shell's menu item is off while the window is open; OK is later expected to leave it
  // checked.
  EXPECT_FALSE(items.ItemEnabled("Staafbelastingen1"));
}

TEST_F(TemperatureWindow, UnitRowsFollowTheUnitSystem) {
  struct Case { bool iso; int no; const char* gradient; const char* mean; };
  // The unit number has a meaning only together with the first value: 3 gives metres when that is
  // true and yards when it is false.
  for (const Case& c : {Case{true, 2, "[°C/mm]", "[°C]"}, Case{true, 3, "[°C/m]", "[°C]"},
                        Case{false, 1, "[F/in]", "[F]"}, Case{false, 5, "[F/ft]", "[F]"},
                        Case{false, 3, "[F/yd]", "[F]"}}) {
    TUnitSystem u{c.iso, static_cast<std::uint8_t>(c.no)};
    EXPECT_EQ(GradientUnit3D(u), c.gradient);
    EXPECT_EQ(TemperatureUnit3D(u), c.mean);
  }
  EXPECT_EQ(ExpansionUnit3D(TUnitSystem{false, 2}), "[1/F]*1E-5");
}

TEST_F(TemperatureWindow, ATypedZeroCoefficientIsStoredAndShownAsOneAfterTheRefill) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(2));
  // Row 3 is beam 2, since two heading rows come first.
  Type(4, 3, "0");
  EXPECT_EQ(job.TempLoads3D[0][1].Expansion, 0.0);
  // Going away and back refills the grid, and it is the refill that turns a stored 0 into 1. Until
  // then the job holds what was typed.
  w.ChooseCase(1);
  w.ChooseCase(0);
  EXPECT_EQ(w.Grid().Cell(4, 3), "  1.0000");
  EXPECT_EQ(job.TempLoads3D[0][1].Expansion, 1.0);
}

TEST_F(TemperatureWindow, OkSetsTheFlagByMeansAndGradientsOnly) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(2));
  // A coefficient by itself causes no load, so OK leaves the flag down although the value is
  // stored.
  Type(4, 2, "1.2");
  EXPECT_TRUE(w.Ok(0));
  EXPECT_FALSE(job.TempLoadsEntered3D);
  EXPECT_EQ(chooser.marks, 1);
  EXPECT_TRUE(items.ItemChecked("Staafbelastingen1"));

  // The second window starts from a copy of the job the first one closed with.
  TemperatureLoadsWindow3D& again = Open(job);
  again.ChooseCase(1);
  // Column 3 in row 4 is the Z gradient of beam 3. One such value in one case is enough for the
  // flag.
  Type(3, 4, "0.5");
  EXPECT_TRUE(again.Ok(1));
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_EQ(job.TempLoads3D[1][2].GradientZ, 0.5);
}

TEST_F(TemperatureWindow, GeneratedLoadsStayEnteredAfterAnEmergencyClose) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(1));
  TemperatureGenerator3D gen(job, ui, w);
  // Beams 2 and 3 are filled. The Z gradient is left unset and comes out as 0.
  gen.first = "2";
  gen.last = "3";
  gen.mean = "20";
  gen.gradientY = "5";
  gen.coefficient = "1.2";
  ASSERT_TRUE(gen.Generate());
  EXPECT_EQ(ui.TextNumbers().back(), 1249);
  // The generator has already written the job, so a close that skips OK has to leave both the
  // values and the flag.
  w.Closing();  // closed without OK
  EXPECT_TRUE(job.TempLoadsEntered3D);
  EXPECT_EQ(job.TempLoads3D[0][1], (TTempBel3DValues{20.0, 5.0, 0.0, 1.2}));
  // Beam 4 lies outside the range and stays at zero.
  EXPECT_EQ(job.TempLoads3D[0][3].MeanX, 0.0);
  EXPECT_EQ(w.Grid().Cell(1, 4), "  20.000");
}

TEST_F(TemperatureWindow, CancelGivesBackTheOpeningJobFlagIncluded) {
  Job j = FourBeams(2);
  j.TempLoads3D.assign(3, std::vector<TTempBel3DValues>(5, {0.0, 0.0, 0.0, 0.0}));
  TemperatureLoadsWindow3D& w = Open(std::move(j));
  // What the job held once the window opened, before the refill's 1s.
  Job opening = job;
  // The copy was taken after opening, so it has the sizes the window works with, but also the
  // coefficients the refill set to 1. Those go back to 0 here to match the state that Cancel
  // restores.
  for (auto& row : opening.TempLoads3D)
    for (auto& v : row) v.Expansion = 0.0;
  Type(1, 2, "15");
  w.ChooseCase(1);
  Type(2, 3, "3");
  // The flag is already up after the edits and the case change, before any OK, so Cancel has to
  // take it down as well.
  EXPECT_TRUE(job.TempLoadsEntered3D);
  w.RestoreOpeningCopy();
  EXPECT_FALSE(job.TempLoadsEntered3D);
  EXPECT_EQ(job.TempLoads3D, opening.TempLoads3D);
}

TEST_F(TemperatureWindow, GeneratorRefusesBadRanges) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(1));
  struct Case { const char* first; const char* last; std::vector<int> texts; };
  // Four beams are allowed. "5" to "3" breaks two rules, beyond the last beam and first after
  // last, and gives both texts in that order. An empty first beam reads as 0 and gets the same
  // text as "0".
  for (const Case& c : {Case{"5", "3", {1148, 1152}}, Case{"0", "4", {1149}}, Case{"", "4", {1149}},
                        Case{"2", "9", {1150}}, Case{"3", "2", {1152}}}) {
    // Cleared so that the list compared below holds the texts of this run only.
    ui.events.clear();
    TemperatureGenerator3D gen(job, ui, w);
    gen.first = c.first;
    gen.last = c.last;
    gen.mean = "10";
    EXPECT_FALSE(gen.Generate()) << c.first << "-" << c.last;
    EXPECT_EQ(ui.TextNumbers(), c.texts) << c.first << "-" << c.last;
  }
  // Each run had a mean of 10 ready to write, so zeros here show that no refused run stored a part
  // of its range.
  for (const auto& v : job.TempLoads3D[0]) EXPECT_EQ(v.MeanX, 0.0);
}

TEST_F(TemperatureWindow, UndoInOneCaseLeavesTheOther) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(2));
  Type(1, 2, "7");
  // The 7 belongs to the history of case 1, so case 2 starts with nothing to undo.
  w.ChooseCase(1);
  EXPECT_FALSE(w.History().UndoEnabled());
  Type(1, 2, "9");
  w.ChooseCase(0);
  EXPECT_TRUE(w.History().UndoEnabled());
  // Takes back the 7 only; the 9 of case 2 was made later but sits in another history.
  w.UndoButtonClick();
  EXPECT_EQ(job.TempLoads3D[0][0].MeanX, 0.0);
  EXPECT_EQ(job.TempLoads3D[1][0].MeanX, 9.0);
}

TEST_F(TemperatureWindow, SpreadsheetCopyAndAllOrNothingPaste) {
  TemperatureLoadsWindow3D& w = Open(FourBeams(2));
  Type(1, 3, "12.5");
  w.CopyToSpreadsheet();
  ASSERT_TRUE(w.PasteEnabled());
  EXPECT_EQ(std::get<std::string>(sheet.sheets[1][{1, 2}]), Text(3601));
  // These sheets have one heading row, so beam 2 stands in row 3. Column 1 holds the beam number
  // and column 2 the mean.
  EXPECT_EQ(std::get<double>(sheet.sheets[1][{3, 2}]), 12.5);
  EXPECT_EQ(std::get<double>(sheet.sheets[2][{5, 1}]), 4.0);
  const auto& calls = sheet.calls;
  // Rows 2 to 5 are the four beams. The coefficient in column E has four decimals, as in the grid.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetRangeNumberFormat E2 E5 ###0.0000"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetRangeLocked A1 J1 true"), calls.end());

  // The user types a gradient into sheet 2 and a word into sheet 2's next row.
  sheet.sheets[2][{2, 3}] = 4.0;
  // The word comes after a valid gradient in the row above, so a paste that stored as it read
  // would leave a trace before failing.
  sheet.sheets[2][{3, 3}] = std::string("warm");
  const TempBel3D before = job.TempLoads3D;
  ui.events.clear();
  w.PasteFromSpreadsheet();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4400}));
  EXPECT_EQ(job.TempLoads3D, before);

  sheet.sheets[2][{3, 3}] = 2.0;
  // Row 9 lies past the four beams, so even a word there does no harm.
  sheet.sheets[2][{9, 3}] = std::string("beyond the beams");  // not read
  w.PasteFromSpreadsheet();
  EXPECT_EQ(ui.TextNumbers().back(), 4391);
  EXPECT_EQ(job.TempLoads3D[1][0].GradientY, 4.0);
  EXPECT_EQ(job.TempLoads3D[1][1].GradientY, 2.0);
  EXPECT_EQ(job.TempLoads3D[0][1].MeanX, 12.5);
}

// ---- The distributed-load generator -----------------------------------------------------------------------

class DistGenerator : public WindowModelTest {
 protected:
  // The case is asked from the window through this function at the time it is needed, so a
  // generator that stays open follows a change of case.
  DistributedLoadGenerator3D Generator() {
    return DistributedLoadGenerator3D(job, ui, view, *model, [this] { return model->CurrentCase(); });
  }
};

TEST_F(DistGenerator, TwoRunsGiveATrapezoidAndTheFlagOfEveryBeam) {
  Open(FourBeams(2));
  // Beam 1 stays outside the ranges below; its flag shows whether a run touches more than it
  // should.
  Loads().Global[0][0] = true;
  DistributedLoadGenerator3D gen = Generator();
  EXPECT_EQ(gen.first, "1");
  EXPECT_EQ(gen.last, "  4");
  gen.first = "2";
  gen.last = "4";
  // The first run writes the end at node I, because atNodeJ is still off.
  gen.qz = "-3";
  gen.global = false;
  ASSERT_TRUE(gen.Generate());
  gen.atNodeJ = true;
  gen.qz = "-5";
  // An empty field counts as 0.
  gen.qx = "";
  ASSERT_TRUE(gen.Generate());
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{3723, 3723}));
  // Indices 1 to 3 are beams 2 to 4. The second run set the J end to -5 and left the -3 at I,
  // which together make the trapezoid.
  for (int b = 1; b <= 3; ++b) {
    EXPECT_EQ(Loads().LoadZ[0][b], (TVerdeeldeStaafBel3D::Pair{-3.0, -5.0}));
    EXPECT_FALSE(Loads().Global[0][b]);
  }
  EXPECT_EQ(Loads().LoadZ[0][0], (TVerdeeldeStaafBel3D::Pair{0.0, 0.0}));
  EXPECT_TRUE(Loads().Global[0][0]);
  EXPECT_EQ(Cell(8, 3), "   -5.000");  // the grid shows it
  // A run at J with zeros leaves I and still sets the flag.
  gen.qz = "0";
  // A zero is written like any other value: beam 4 goes from -3, -5 to -3, 0. The flag belongs to
  // the whole beam, so a run at one end sets it for both.
  gen.global = true;
  gen.first = gen.last = "4";
  ASSERT_TRUE(gen.Generate());
  EXPECT_EQ(Loads().LoadZ[0][3], (TVerdeeldeStaafBel3D::Pair{-3.0, 0.0}));
  EXPECT_TRUE(Loads().Global[0][3]);
  EXPECT_FALSE(Loads().Global[0][2]);
  // The values a later conversion starts from are those shown.
  EXPECT_EQ(model->ValuesBeforeConversion(0, 4).Load[2], (TVerdeeldeStaafBel3D::Pair{-3.0, 0.0}));
}

TEST_F(DistGenerator, TheTargetIsTheCaseShownNowAndRangesAreChecked) {
  Open(FourBeams(3));
  DistributedLoadGenerator3D gen = Generator();
  EXPECT_EQ(gen.CaseLabel(), "  1");
  // Index 2 is case 3. The generator was made while case 1 was shown, yet its next run goes to
  // case 3 and leaves case 1 at zero.
  model->ChooseCase(2);
  EXPECT_EQ(gen.CaseLabel(), "  3");
  gen.qx = "2";
  ASSERT_TRUE(gen.Generate());
  EXPECT_EQ(Loads().LoadX[2][0][0], 2.0);
  EXPECT_EQ(Loads().LoadX[0][0][0], 0.0);
  gen.first = "0";
  EXPECT_FALSE(gen.Generate());
  EXPECT_EQ(ui.TextNumbers().back(), 1149);
}

TEST(DistGeneratorLabels, FollowTheUnitSystem) {
  // One unit number settles both the force and the length in the label. The results are indexed
  // Qx, Qy, Qz.
  EXPECT_EQ(DistributedLoadValueLabels3D(TUnitSystem{true, 1})[0], "Qx [kN/m]");
  EXPECT_EQ(DistributedLoadValueLabels3D(TUnitSystem{true, 4})[1], "Qy [N/mm]");
  EXPECT_EQ(DistributedLoadValueLabels3D(TUnitSystem{false, 6})[0], "Qx [cwt/yd]");
  EXPECT_EQ(DistributedLoadValueLabels3D(TUnitSystem{false, 2})[2], "Qz [lb/ft]");
}

// ---- Arbitrary loads: validation ----------------------------------------------------------------------------

struct Points {
  // Pairs of X-coordinate and load value along the beam.
  std::vector<std::pair<double, double>> p;
};

// Case and beam count from 1, the direction from 0. The arrays must already have their sizes,
// since nothing is resized here.
void SetPoints(Job& job, int c, int d, int beam, const Points& pts) {
  auto& l = job.ArbitraryLoads3D[static_cast<std::size_t>(c - 1)].Directions[static_cast<std::size_t>(d)]
                                [static_cast<std::size_t>(beam - 1)];
  // Clears the old points first, so that a shorter list does not leave the tail of a longer one
  // behind.
  l.Points = {};
  for (std::size_t i = 0; i < pts.p.size(); ++i) {
    // Point i takes places 2i and 2i + 1, so the third point is at 4 and 5.
    l.Points[2 * i] = pts.p[i].first;
    l.Points[2 * i + 1] = pts.p[i].second;
  }
}

TEST_F(LoadKinds3D, ArbitraryValidationTable) {
  using Kind = ArbitraryLoadError3D::Kind;
  struct Case {
    Points pts;
    std::optional<Kind> error;
  };
  // Beam 3 is 4 long. An overshoot of 0.000003 passes and one of 0.00001 is kind B, so the
  // tolerance lies between them. One point alone is accepted at 0 but is kind C at 1.5. X running
  // 1, 3, 2 is kind D, yet 1, 3, 0, 2 passes, so a step back to 0 is not held against the order. A
  // negative X is kind A.
  const std::vector<Case> cases = {
      {{{{0, 5}, {2, 5}, {4, 0}}}, std::nullopt},
      {{{{0, 5}, {2, 5}, {4.000003, 0}}}, std::nullopt},
      {{{{0, 5}, {2, 5}, {4.00001, 0}}}, Kind::B},
      {{{{1.5, 3}}}, Kind::C},
      {{{{0, 3}}}, std::nullopt},
      {{{{1, 1}, {3, 1}, {2, 1}}}, Kind::D},
      {{{{1, 1}, {3, 1}, {0, 1}, {2, 1}}}, std::nullopt},
      {{{{-0.5, 1}, {2, 1}}}, Kind::A},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    Job job = FourBeams(2);
    // Called for its side effect: it sizes the load arrays that SetPoints writes into.
    MarkPresentLoadKinds3D(job);
    SetPoints(job, 2, 1, 3, cases[k].pts);
    const auto error = FindArbitraryLoadError3D(job);
    ASSERT_EQ(error.has_value(), cases[k].error.has_value()) << k;
    if (!error) continue;
    EXPECT_EQ(error->kind, *cases[k].error) << k;
    // Case and beam come back counted from 1 and the direction from 0, just as they were given to
    // SetPoints.
    EXPECT_EQ(error->loadCase, 2);
    EXPECT_EQ(error->beam, 3);
    EXPECT_EQ(error->direction, 1);
  }
}

TEST_F(LoadKinds3D, LengthErrorStatesTheJobsUnitAndOnlyTheFirstErrorCounts) {
  Job job = FourBeams(2);
  MarkPresentLoadKinds3D(job);
  SetPoints(job, 2, 0, 3, {{{0, 1}, {4.00001, 1}}});
  auto error = FindArbitraryLoadError3D(job);
  ASSERT_TRUE(error);
  // The text gives the length of the beam, padded to ten places, and not the coordinate that was
  // too large.
  EXPECT_EQ(ArbitraryLoadErrorText3D(job, *error),
            "For base load case no. 2 at beam no. 3 for the loads in X-direction a XCoordinate is "
            "larger than the beam length (     4.000m). This is not allowed.");
  // The same frame in millimetres.
  for (auto& n : job.NodeCoords)
    for (double& x : n) x *= 1000.0;
  // Changes the unit shown and converts nothing, which is why the coordinates were multiplied by
  // 1000 just before.
  job.UnitSystem = TUnitSystem{true, 2};
  SetPoints(job, 2, 0, 3, {{{0, 1}, {4000.01, 1}}});
  error = FindArbitraryLoadError3D(job);
  ASSERT_TRUE(error);
  EXPECT_NE(ArbitraryLoadErrorText3D(job, *error).find("(  4000.000mm). This is not allowed."),
            std::string::npos);
  // Two negative coordinates on two beams: the first one found only.
  Job two = FourBeams(1);
  MarkPresentLoadKinds3D(two);
  SetPoints(two, 1, 2, 4, {{{-1, 1}, {2, 1}}});
  // Entered second but found first. Beam 2 in X precedes beam 4 in Z whether beams or directions
  // are walked first, so this pair does not settle which of the two loops is the outer one.
  SetPoints(two, 1, 0, 2, {{{-1, 1}, {2, 1}}});
  error = FindArbitraryLoadError3D(two);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->beam, 2);
}

// ---- Arbitrary loads: the window -------------------------------------------------------------------------

class ArbitraryWindow : public LoadKinds3D {
 protected:
  ArbitraryLoadsWindow3D& Open(Job j) {
    job = std::move(j);
    model = std::make_unique<ArbitraryLoadsWindow3D>(
        job, state,
        ArbitraryLoadsLinks3D{ui, items, view, sheet, chooser, drops, [] { return false; }});
    // Creation and activation run in this order, as they would for a shown window, before a test
    // touches the grids.
    model->FormCreate();
    model->FormActivate();
    return *model;
  }
  void Type(int page, int col, int row, const std::string& text) {
    InputGrid& g = model->Grid(page);
    g.EditorOpened(col, row);
    std::string typed;
    for (char c : text) {
      typed.push_back(c);
      typed = g.EditorTextEdited(col, row, typed);
    }
    // The loop sends nothing for an empty text, so the emptied cell is reported here by one edit
    // of its own.
    if (text.empty()) g.EditorTextEdited(col, row, "");
  }
  // Unlike SetPoints, the case counts from 0 here; the beam still counts from 1.
  WilStaafBelTypN3D& L(int c, int d, int beam) {
    return job.ArbitraryLoads3D[static_cast<std::size_t>(c)].Directions[static_cast<std::size_t>(d)]
                               [static_cast<std::size_t>(beam - 1)];
  }
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  shell_test::FakeShellWindow items;
  RecordingView view;
  TestSheet sheet;
  Chooser chooser;
  FakeDrops drops;
  std::unique_ptr<ArbitraryLoadsWindow3D> model;
};

TEST_F(ArbitraryWindow, OpeningSetsTheFlagAndCancelAfterAFailedOkRestoresAll) {
  Job j = FourBeams(2);
  MarkPresentLoadKinds3D(j);
  j.ArbitraryLoads3D[1].Directions[2][0].Points[0] = 0.0;
  j.ArbitraryLoads3D[1].Directions[2][0].Points[1] = 2.0;
  const Job before = j;
  ArbitraryLoadsWindow3D& w = Open(std::move(j));
  // Opening alone raises the flag, before anything is typed, so Cancel has to lower it again.
  EXPECT_TRUE(job.ArbitraryLoadsEntered3D);
  EXPECT_EQ(w.Grid(0).Cell(3, 2), "   4.000");
  EXPECT_EQ(w.Grid(0).Cell(25, 0), Text(4910));
  // Columns 5 and 6 are the X and the load of the first point, and row 3 is beam 2. The values
  // reach the job as they are typed.
  Type(0, 5, 3, "1.5");
  Type(0, 6, 3, "3");
  EXPECT_EQ(L(0, 0, 2).Points[0], 1.5);
  EXPECT_FALSE(w.Ok());  // a single point at 1.5
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1474}));
  // A refused OK must not leave the window marked as closed properly, because the user may still
  // cancel.
  EXPECT_FALSE(w.EmergencyMark());
  w.RestoreOpeningCopy();
  EXPECT_EQ(job.ArbitraryLoads3D, before.ArbitraryLoads3D);
  EXPECT_FALSE(job.ArbitraryLoadsEntered3D);
}

TEST_F(ArbitraryWindow, TheErrorShowsItsPageAndCase) {
  ArbitraryLoadsWindow3D& w = Open(FourBeams(3));
  // Written after opening, when the window has sized the arrays. Case 3 in Z is not on show, so a
  // store of the shown page cannot overwrite it.
  SetPoints(job, 3, 2, 1, {{{1, 1}, {3, 1}, {2, 1}}});
  int shownPage = -1, shownCase = -1;
  // The callback gets page and case counted from 0, so both are 2 for the Z page and case 3.
  w.onShowPlace = [&](int page, int c) {
    shownPage = page;
    shownCase = c;
  };
  EXPECT_FALSE(w.Ok());
  EXPECT_EQ(shownPage, 2);
  EXPECT_EQ(shownCase, 2);
  // Column 9 is the X of the third point, the one that steps back from 3 to 2. It is shown, so the
  // page was refilled for the faulty case.
  EXPECT_EQ(w.Grid(2).Cell(9, 2), "     2.000");
}

TEST_F(ArbitraryWindow, AnEmptiedValueKeepsTheStoredValue) {
  Job j = FourBeams(1);
  MarkPresentLoadKinds3D(j);
  j.ArbitraryLoads3D[0].Directions[0][0].Points[1] = 4.25;
  ArbitraryLoadsWindow3D& w = Open(std::move(j));
  Type(0, 6, 2, "");
  EXPECT_EQ(L(0, 0, 1).Points[1], 4.25);
  // A lone minus is not yet a number, so the stored 4.25 stands until the digit follows.
  Type(0, 6, 2, "-");
  EXPECT_EQ(L(0, 0, 1).Points[1], 4.25);
  Type(0, 6, 2, "-1");
  EXPECT_EQ(L(0, 0, 1).Points[1], -1.0);
  w.StoreActivePage();
  EXPECT_EQ(L(0, 0, 1).Points[1], -1.0);
}

TEST_F(ArbitraryWindow, TheTwoFlagRulesOnNY) {
  ArbitraryLoadsWindow3D& w = Open(FourBeams(2));
  // Set to global first, so that the switch has something to change.
  L(0, 0, 1).Global = true;
  w.Grid(0).SetCell(4, 2, "NY");
  // "NY" starts with N, so the switch stores it as local. StoreActivePage below finds the Y in the
  // same text and stores it as global.
  w.SwitchTab(1);  // the store before a switch: the first letter
  EXPECT_FALSE(L(0, 0, 1).Global);
  w.SwitchTab(0);
  w.Grid(0).SetCell(4, 2, "NY");
  w.StoreActivePage();  // any letter
  EXPECT_TRUE(L(0, 0, 1).Global);
  // A blank cell leaves the flag at a switch, and is local for OK's store.
  w.Grid(0).SetCell(4, 2, "   ");
  // The flag is still global from the store above, and a blank gives the switch no letter to go
  // by.
  w.SwitchTab(1);
  EXPECT_TRUE(L(0, 0, 1).Global);
  w.SwitchTab(0);
  w.Grid(0).SetCell(4, 2, "");
  w.StoreActivePage();
  EXPECT_FALSE(L(0, 0, 1).Global);
}

TEST_F(ArbitraryWindow, DoubleClickOnATypedNTogglesOnEveryPage) {
  ArbitraryLoadsWindow3D& w = Open(FourBeams(1));
  w.SwitchPage(1);
  // Row 3 is beam 2 on the Y page. The double click that follows names the page only and toggles
  // this cell.
  Type(1, 4, 3, "N");
  EXPECT_FALSE(L(0, 1, 2).Global);
  w.DoubleClick(1);
  EXPECT_EQ(w.Grid(1).Cell(4, 3), Text(3001));
  // A global flag is drawn in black and a local one in red.
  EXPECT_EQ(w.CellColour(1, 4, 3), ArbitraryLoadsWindow3D::Colour::Black);
  w.StoreActivePage();
  EXPECT_TRUE(L(0, 1, 2).Global);
  // The all-local button writes red "   N" into every row.
  w.SetAllAxes(false);
  // Row 5 is the last of the four beams.
  EXPECT_EQ(w.Grid(1).Cell(4, 5), "   N");
  EXPECT_EQ(w.CellColour(1, 4, 5), ArbitraryLoadsWindow3D::Colour::Red);
}

TEST_F(ArbitraryWindow, PagesKeepSeparateHistoriesAndTheSheetFollows) {
  ArbitraryLoadsWindow3D& w = Open(FourBeams(2));
  Type(0, 6, 2, "1");
  w.SwitchPage(1);
  // The edit on the X page is not counted here, since this page has a history of its own.
  EXPECT_EQ(w.ActiveHistory().Top(), 0);
  Type(1, 6, 2, "2");
  w.SwitchPage(0);
  EXPECT_EQ(w.ActiveHistory().Top(), 1);
  w.UndoButtonClick();
  // The undo follows the page on show, so the later edit on the Y page keeps its 2.
  EXPECT_EQ(L(0, 0, 1).Points[1], 0.0);
  EXPECT_EQ(L(0, 1, 1).Points[1], 2.0);
  sheet.open = true;
  w.SwitchTab(1);
  w.SwitchPage(2);
  // A case takes three sheets, one per direction. Case index 1 and page 2 give 1 * 3 + 2 + 1 = 6.
  EXPECT_EQ(sheet.calls.back(), "SelectWorksheet 6");
}

// ---- Arbitrary loads: the copy ---------------------------------------------------------------------------------

TEST_F(ArbitraryWindow, CopyTable) {
  // Eleven beams in one line.
  Job j = Frame({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0},
             {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {11, 0, 0}},
            {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}});
  MarkPresentLoadKinds3D(j);
  // Every beam gets a distance of its own, 0.01 to 0.11, so that a copy that took over the
  // distance of the source would show.
  for (int b = 1; b <= 11; ++b)
    for (int d = 0; d < 3; ++d)
      j.ArbitraryLoads3D[0].Directions[static_cast<std::size_t>(d)][static_cast<std::size_t>(b - 1)]
          .ShearCentreDistance = 0.01 * b;
  ArbitraryLoadsWindow3D& w = Open(std::move(j));
  w.SwitchPage(1);
  // Beam 1, the source, becomes global with the points (0, 2) and (1, 4).
  Type(1, 4, 2, "Y");
  Type(1, 5, 2, "0");
  Type(1, 6, 2, "2");
  Type(1, 7, 2, "1");
  Type(1, 8, 2, "4");
  ArbitraryLoadCopy3D copy(job, ui, &w);
  EXPECT_EQ(copy.DirectionLabel(), Text(371));

  // The next question is answered with No.
  ui.answers = {Answer::No};
  L(0, 1, 1).Points[1] = 9.0;  // not yet stored into the job from the grid...
  // Grid and job now differ, 5 against 9, which shows later whether a copy stored the grid first.
  w.Grid(1).SetCell(6, 2, "     5.000");
  EXPECT_FALSE(copy.Copy("3"));
  EXPECT_EQ(L(0, 1, 1).Points[1], 9.0);  // ...and No stores nothing

  ui.answers = {Answer::Yes};
  ui.events.clear();
  // Single numbers and a range may be mixed, and need not ascend. This list names seven beams.
  ASSERT_TRUE(copy.Copy("3,4,7-10,2"));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{2209, 4476}));
  for (int t : {3, 4, 7, 8, 9, 10, 2}) {
    EXPECT_TRUE(L(0, 1, t).Global) << t;
    // The 5 from the grid and not the 9 from the job: after Yes the shown page is stored before
    // the source is read.
    EXPECT_EQ(L(0, 1, t).Points[1], 5.0) << t;
    EXPECT_EQ(L(0, 1, t).Points[3], 4.0) << t;
    // The distance stays with the target beam. Flag and points are what the copy carries over.
    EXPECT_DOUBLE_EQ(L(0, 1, t).ShearCentreDistance, 0.01 * t) << t;
    EXPECT_EQ(L(0, 0, t).Points[1], 0.0) << t;  // X and Z untouched
    EXPECT_FALSE(L(0, 2, t).Global) << t;
  }
  // Beam 5 lies between the listed numbers and is left alone.
  EXPECT_EQ(L(0, 1, 5).Points[1], 0.0);
  EXPECT_EQ(w.Grid(1).Cell(8, 11), "     4.000");

  struct Bad { const char* source; const char* range; int text; };
  // Three ways to be refused: a range that starts below beam 1, a blank range, and a source beam
  // that does not exist.
  for (const Bad& b : {Bad{"1", "0-2", 1123}, Bad{"1", "  ", 4469}, Bad{"0", "5", 4474}}) {
    ui.events.clear();
    ui.answers = {Answer::Yes};
    copy.SourceChanged(b.source);
    // Taken before the attempt, so that the comparison after it shows beam 5 unchanged.
    const WilStaafBelTypN3D five = L(0, 1, 5);
    EXPECT_FALSE(copy.Copy(b.range)) << b.range;
    EXPECT_EQ(ui.TextNumbers().back(), b.text) << b.range;
    EXPECT_EQ(L(0, 1, 5), five);
  }
}

}  // namespace
}  // namespace quorv::loads3d_test::temperature_arbitrary_loads_3d_test
