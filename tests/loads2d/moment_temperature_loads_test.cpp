// Moment and temperature beam loads on the shared load grid: the OK checks
// against the joined texts, the layouts and units, the rules each kind adds
// (plastic marks, the count limited to the beams, the coefficient shown as
// 1.0, Cancel giving back every case), generation, the worksheets, and the
// stored coefficient carried through a calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine2d/calculate_2d.h"
#include "engine2d/end_forces_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "load_window_fakes.h"
#include "loadcases/load_case_services.h"
#include "loads2d/arbitrary_loads.h"
#include "loads2d/moment_loads.h"
#include "loads2d/temperature_loads.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv::moment_temperature_loads_test {
namespace {

using loads_test::FakeDrops;
using loads_test::RecordingPlot;
using loads_test::SheetsLink;

// Ten beams along X: beam 1 of length 5, the others of length 1.
Job TenBeams() { return loads_test::BeamsInARow(10, 5.0); }

std::vector<std::string> Messages(const RecordingUserInterface& ui) {
  std::vector<std::string> texts;
  for (const auto& e : ui.events) texts.push_back(e.text);
  return texts;
}

std::vector<int> TextNumbers(const RecordingUserInterface& ui) {
  std::vector<int> numbers;
  for (const auto& e : ui.events) numbers.push_back(e.textNo);
  return numbers;
}

// A static calculation of `job` into `run`; false when it failed.
bool Calculate(Job& job, ProgramState& run) {
  run.LogToProgressWindow = false;
  RecordingUserInterface rui;
  CountSupportDofs2D(job);
  AllocNodeResultSets(job, run.results, rui);
  if (!BuildLoadVectors2D(job, run, rui, false)) return false;
  ResultStages2D stages;
  stages.WriteResults2D = ComputeResultsSilent2D;
  std::string output;
  bool failed = false;
  Calculate2D(job, run, rui, output, failed, false, stages);
  return !failed;
}

struct Fixture : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  Job job = TenBeams();
  ProgramState state;
  RecordingUserInterface ui;
  RecordingPlot plot;
  SheetsLink link;
  LoadWizards wizards;
  FakeDrops drops;
  LoadWindowEnvironment Env() { return LoadWindowEnvironment{plot, link, wizards, drops, nullptr}; }

  void AddMoment(int c, int beam, double xm, double m, bool mark = false) {
    auto& n = job.MomentLoadCounts[c];
    auto& r = job.MomentLoads[c];
    r.resize(n + 1);
    r.Beam[n] = static_cast<std::uint16_t>(beam);
    r.Distance[n] = xm;
    r.Size[n] = m;
    r.PlasticMark[n] = mark;
    ++n;
  }
  void AddTemperature(int c, int beam, double mean, double gradient, double coefficient) {
    auto& n = job.TemperatureLoadCounts[c];
    auto& t = job.TemperatureLoads;
    t.resizeCases(job.BaseCaseCount + 1);
    t.resizeLoads(c, n + 1);
    t.Beams[c][n] = static_cast<std::uint16_t>(beam);
    t.Values[c][n] = {mean, gradient, coefficient};
    ++n;
  }
  // Types `texts` into row 2.. of the grid, a row per entry, from column `first`.
  void Type(LoadGridWindowModel& w, const std::vector<std::vector<std::string>>& rows, int first) {
    w.CountBoxChanged(std::to_string(rows.size()));
    w.CountBoxExit(true);
    w.RefreshGrid();
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const int col = first + static_cast<int>(c), row = static_cast<int>(r) + 2;
        w.EditorOpened(col, row);
        w.TextEdited(col, row, rows[r][c]);
      }
  }
};

// ---- Moment loads ---------------------------------------------------------------------------

TEST_F(Fixture, MomentChecksAgainstTheJoinedTexts) {
  const std::string atEnd =
      "At beam 1', position no. 1, the distance of the moment till the BEGIN node is larger or "
      "equal to the length of the beam (L=    5.000 [m])";
  struct Row {
    std::vector<std::pair<int, double>> loads;  // beam, Xm
    std::vector<std::string> messages;
    std::vector<int> beamsAfter;
  };
  const std::vector<Row> table{
      {{{1, 0.0}}, {}, {1}},  // Xm 0 passes, M is not looked at
      {{{1, 5.0}}, {atEnd}, {1}},
      {{{1, -1.0}},
       {"At beam 1', position no. 1, the distance of the moment till the BEGIN node is smaller or "
        "equal to zero."},
       {1}},
      // Corrected, and the position is checked on with the corrected beam.
      {{{0, 5.0}}, {"Beam at line no.   1 has to be larger or equal to zero.", atEnd}, {1}},
      {{{11, 0.5}}, {"Beam at line no.   1 should be smaller or equal to: 10"}, {10}},
      // Only the first faulty position speaks.
      {{{1, 1.0}, {2, 0.5}, {1, 7.0}, {0, 0.0}},
       {"At beam 1', position no. 3, the distance of the moment till the BEGIN node is larger or "
        "equal to the length of the beam (L=    5.000 [m])"},
       {1, 2, 1, 0}},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    RecordingUserInterface rui;
    WorkingLoadCase w;
    w.Count = static_cast<int>(table[i].loads.size());
    w.Size(2);
    for (std::size_t k = 0; k < table[i].loads.size(); ++k) {
      w.Beam[k] = table[i].loads[k].first;
      w.Values[0][k] = table[i].loads[k].second;
      w.Values[1][k] = 1e9;
    }
    EXPECT_EQ(MomentLoads2D().CheckAndCorrectLoadRows(job, w, rui), table[i].messages.empty()) << i;
    EXPECT_EQ(Messages(rui), table[i].messages) << i;
    EXPECT_EQ(std::vector<int>(w.Beam.begin(), w.Beam.begin() + w.Count), table[i].beamsAfter) << i;
  }
}

TEST_F(Fixture, MomentGridUnitsMarksAndTheModelWrites) {
  AddMoment(0, 2, 0.5, 3.0, true);
  AddMoment(1, 1, 1.0, -2.0, true);
  job.MomentLoads[1].resize(5);  // longer than its count
  MomentLoadWindowModel w(job, state, ui, Env());
  // Opening clears every mark and sizes every case to its count.
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(job.MomentLoads[c].size(), 1u);
    EXPECT_FALSE(job.MomentLoads[c].PlasticMark[0]);
  }
  const InputGrid& g = w.Grid();
  EXPECT_EQ(g.ColCount(), 7);
  EXPECT_EQ(g.FixedCols(), 4);
  EXPECT_EQ(g.Cell(1, 0), "Kn.");
  EXPECT_EQ(g.Cell(4, 0), Text(347));
  EXPECT_EQ(g.Cell(5, 1), " [m]");
  EXPECT_EQ(g.Cell(6, 1), " [kN.m]");
  EXPECT_EQ(w.Caption(), "Moment beam loads");
  EXPECT_EQ(w.CellColourAt(4, 2), LoadGridWindowModel::CellColour::White);
  // Typing reaches the working copy at once, not the model.
  const Job before = job;
  Type(w, {{"3", "0.25", "7"}, {"4", "0.5", "8"}}, 4);
  EXPECT_EQ(w.Working(0).Beam[1], 4);
  EXPECT_DOUBLE_EQ(w.Working(0).Values[1][1], 8.0);
  EXPECT_TRUE(job == before);
  // The count box reads every row, whatever row 1 holds.
  w.Grid().SetCell(4, 2, "");
  w.Grid().SetCell(6, 3, "9");
  w.CountBoxExit(false);
  EXPECT_EQ(w.Working(0).Beam[0], 0);
  EXPECT_DOUBLE_EQ(w.Working(0).Values[1][1], 9.0);
  w.Grid().SetCell(4, 2, "3");
  // Case 2 is written as well, and every mark stays false.
  w.Ok();
  ASSERT_TRUE(w.Closed());
  EXPECT_EQ(job.MomentLoadCounts[0], 2);
  EXPECT_EQ(job.MomentLoads[0].Beam, (std::vector<BeamNumber16>{3, 4}));
  EXPECT_DOUBLE_EQ(job.MomentLoads[1].Size[0], -2.0);
  EXPECT_EQ(job.MomentLoads[0].PlasticMark, (std::vector<bool>{false, false}));

  // Units of other systems.
  Job imperial = TenBeams();
  imperial.UnitSystem = {false, 6};  // cwt, yd
  MomentLoadWindowModel i(imperial, state, ui, Env());
  EXPECT_EQ(i.Grid().Cell(3, 1), "  [yd]");
  EXPECT_EQ(i.Grid().Cell(6, 1), " [cwt.yd]");
}

TEST_F(Fixture, MomentSelectionMarksTheBeamWithoutLowerBound) {
  AddMoment(0, 1, 1.0, 1.0);
  plot.open = true;
  MomentLoadWindowModel w(job, state, ui, Env());
  w.Grid().SetCell(4, 2, "0");
  w.SelectCell(5, 2);
  EXPECT_EQ(plot.calls.back(), "MarkBeam 0");
  EXPECT_EQ(w.Caption(), "Moment beam loads; click on the graphical window for showing the changes");
  // An editor opening on a load column writes the case for the plot.
  w.Grid().SetCell(6, 2, "5");
  w.EditorOpened(6, 2);
  EXPECT_DOUBLE_EQ(job.MomentLoads[0].Size[0], 5.0);
}

TEST_F(Fixture, MomentGeneration) {
  struct Row {
    int loads;
    const char *start, *first, *last;
    int count;
    std::vector<int> numbers;  // messages
  };
  const std::vector<Row> table{
      {2, "3", "2", "5", 6, {1220}},
      {5, "1", "1", "2", 5, {1220}},
      {0, "1", "11", "10", 0, {950, 953}},
      {0, "1", "0", "0", 0, {949, 951}},
  };
  for (const Row& r : table) {
    Job j = TenBeams();
    std::swap(job, j);
    for (int k = 0; k < r.loads; ++k) AddMoment(0, 1, 0.1, 0.0);
    RecordingUserInterface rui;
    MomentLoadWindowModel w(job, state, rui, Env());
    MomentGenerationModel g(job, rui, &w);
    EXPECT_EQ(g.position, r.loads > 0 ? FormatInt(r.loads, 3) : "  1");
    EXPECT_TRUE(w.generationOpen);
    g.position = r.start, g.first = r.first, g.last = r.last;
    g.values = {"2.5", "-4"};
    g.Generate();
    EXPECT_EQ(TextNumbers(rui), r.numbers) << r.start << r.first;
    EXPECT_EQ(w.Working(0).Count, r.count);
    if (r.count == 6) {
      for (int p = 3; p <= 6; ++p) {
        EXPECT_EQ(w.Working(0).Beam[p - 1], p - 1);
        EXPECT_DOUBLE_EQ(w.Working(0).Values[0][p - 1], 2.5);
        EXPECT_DOUBLE_EQ(w.Working(0).Values[1][p - 1], -4.0);
      }
      EXPECT_EQ(w.Grid().RowCount(), 8);  // rebuilt
    }
    if (r.first == std::string("11")) {
      EXPECT_EQ(rui.events.front().text, "The FIRST beam has to be smaller or equal to: 10");
    }
  }
  job.UnitSystem = {true, 4};  // N, mm
  MomentLoadWindowModel w(job, state, ui, Env());
  MomentGenerationModel g(job, ui, &w);
  EXPECT_EQ(g.MLabel(), "M [N.mm]");
  EXPECT_EQ(w.Grid().Cell(6, 1), " [N.mm]");
  EXPECT_EQ(g.values, (std::vector<std::string>{"   1.000", "   0.000"}));
}

TEST_F(Fixture, MomentWorksheetsStartInRowTwo) {
  AddMoment(0, 2, 1.0, 3.0);
  AddMoment(1, 3, 0.5, -2.0);
  AddMoment(1, 4, 0.25, 1.0);
  MomentLoadWindowModel w(job, state, ui, Env());
  w.CopyToSpreadsheet();
  for (const char* call : {"SetRangeNumberFormat B2 C65535 ###0.000", "FreezePanesAtCell A2",
                           "SetColumnWidth A1 A65535 9", "SetColumnWidth B1 C65535 14"})
    EXPECT_NE(std::find(link.calls.begin(), link.calls.end(), call), link.calls.end()) << call;
  EXPECT_EQ(std::get<std::string>(link.Sheet(1).at({1, 3})), "  M");
  EXPECT_DOUBLE_EQ(std::get<double>(link.Sheet(2).at({3, 1})), 4.0);
  EXPECT_EQ(link.Sheet(2).count({2, 4}), 0u);  // no flag column
  const std::vector<WorkingLoadCase> before{w.Working(0), w.Working(1)};
  link.Sheet(2)[{3, 2}] = 0.75;
  link.Reload();
  w.PasteFromSpreadsheet();
  EXPECT_EQ(ui.events.back().textNo, 4391);
  EXPECT_EQ(w.Working(0), before[0]);
  EXPECT_EQ(w.Working(1).Count, 2);
  EXPECT_DOUBLE_EQ(w.Working(1).Values[0][1], 0.75);
}

// ---- Temperature loads ------------------------------------------------------------------------

TEST_F(Fixture, TemperatureGridUnitsAndTheStoredZeroCoefficient) {
  AddTemperature(0, 2, 10.0, 5.0, 0.0);
  TemperatureLoadWindowModel w(job, state, ui, Env());
  const InputGrid& g = w.Grid();
  EXPECT_EQ(g.ColCount(), 7);
  EXPECT_EQ(g.FixedCols(), 3);
  EXPECT_EQ(g.Cell(3, 0), Text(2292));
  EXPECT_EQ(g.Cell(4, 1), "   [°C]");
  EXPECT_EQ(g.Cell(5, 1), "  [°C/m]");
  EXPECT_EQ(g.Cell(6, 1), "[1/°C]*1E-5");
  EXPECT_EQ(g.Cell(1, 2), "2");  // the nodes of beam 2, no length column
  EXPECT_EQ(g.Cell(6, 2), "     1.000");
  EXPECT_DOUBLE_EQ(w.Working(0).Values[2][0], 1.0);
  EXPECT_EQ(w.CellColourAt(3, 2), LoadGridWindowModel::CellColour::Lime);
  EXPECT_TRUE(w.PasteEnabled());
  // Every case holds at least BeamCount + 1 entries.
  EXPECT_EQ(job.TemperatureLoads.Beams[1].size(), 11u);

  Job imperial = TenBeams();
  imperial.UnitSystem = {false, 2};  // lb, ft
  TemperatureLoadWindowModel i(imperial, state, ui, Env());
  EXPECT_EQ(i.Grid().Cell(4, 1), "   [°C]");
  EXPECT_EQ(i.Grid().Cell(5, 1), "  [F/ft]");
  TemperatureGenerationModel gen(imperial, ui, &i);
  EXPECT_EQ(gen.ValueLabels()[1], "Gradient [°C/ft]");
  EXPECT_EQ(gen.ValueLabels()[2], "Uitz. Coëff. [1/°C]*1E-5");
}

TEST_F(Fixture, TemperatureCountIsLimitedToTheBeams) {
  TemperatureLoadWindowModel w(job, state, ui, Env());
  w.CountBoxChanged("12");
  w.CountBoxExit(true);
  EXPECT_EQ(Messages(ui),
            (std::vector<std::string>{"Input not more than  10 TEMPERATURE beam loads."}));
  EXPECT_EQ(w.Working(0).Count, 10);
  w.RefreshGrid();
  w.SpinUp();
  EXPECT_EQ(w.Working(0).Count, 10);
  w.SpinDown();
  w.SpinUp();
  EXPECT_EQ(w.Working(0).Count, 10);
}

TEST_F(Fixture, TemperatureOkStopsAtTheFirstMessageOfAnyPass) {
  struct Row {
    std::vector<std::vector<std::string>> typed;  // beam, mean, gradient, coefficient
    std::vector<std::string> messages;
  };
  const std::vector<Row> table{
      {{{"3", "10", "1", "1.2"}, {"0", "1", "1", "0"}, {"3", "5", "0", "1.2"}},
       {"At beam 3 there is more than one temperature load present. This is not allowed. Repair "
        "this !!"}},
      {{{"3", "10", "1", "1.2"}, {"0", "1", "1", "0"}},
       {"Beam at line no.   2 has to be larger or equal to zero."}},
      {{{"0", "10", "1", "0"}}, {"Beam at line no.   1 has to be larger or equal to zero."}},
      {{{"1", "10", "1", "0"}}, {"Expansion coefficient at input line no.   1 has to be larger than zero."}},
      // Mean value and gradient are not looked at; a negative coefficient passes.
      {{{"1", "-1e6", "1e6", "-2"}}, {}},
  };
  for (const Row& r : table) {
    Job j = TenBeams();
    std::swap(job, j);
    RecordingUserInterface rui;
    TemperatureLoadWindowModel w(job, state, rui, Env());
    const Job before = job;
    Type(w, r.typed, 3);
    w.Ok();
    EXPECT_EQ(Messages(rui), r.messages);
    EXPECT_EQ(w.Closed(), r.messages.empty());
    if (!r.messages.empty()) {
      EXPECT_TRUE(job == before);
      for (std::size_t k = 0; k < r.typed.size(); ++k)  // cells not corrected
        EXPECT_EQ(CellBeam(w.Grid().Cell(3, static_cast<int>(k) + 2)), std::stoi(r.typed[k][0]));
    }
  }
}

TEST_F(Fixture, TemperaturePasteKeepsEveryRowAndOkReportsTheRepeatedBeam) {
  TemperatureLoadWindowModel w(job, state, ui, Env());
  w.CopyToSpreadsheet();
  EXPECT_NE(std::find(link.calls.begin(), link.calls.end(), "FreezePanesAtCell A2"), link.calls.end());
  EXPECT_EQ(std::count_if(link.calls.begin(), link.calls.end(),
                          [](const std::string& c) { return c.rfind("SetRangeNumberFormat", 0) == 0; }),
            0);
  auto& sheet = link.Sheet(1);
  for (int k = 1; k <= 15; ++k) {
    sheet[{k + 1, 1}] = static_cast<double>(k);
    sheet[{k + 1, 2}] = 20.0;
    sheet[{k + 1, 3}] = 0.0;
    sheet[{k + 1, 4}] = 1.2;
  }
  link.Reload();
  w.PasteFromSpreadsheet();
  EXPECT_EQ(w.Working(0).Count, 15);
  EXPECT_EQ(w.Working(0).Beam[14], 10);  // replaced with a message, as every kind does
  ui.events.clear();
  w.Ok();
  EXPECT_EQ(TextNumbers(ui), (std::vector<int>{2636}));
  EXPECT_FALSE(w.Closed());
  // Nothing is cut when the count exceeds the beams: written, then read back whole.
  WorkingLoadCase many = w.Working(0);
  TemperatureLoads2D().WriteModelCase(job, 0, many);
  EXPECT_EQ(job.TemperatureLoads.Beams[0].size(), 16u);
  WorkingLoadCase back;
  TemperatureLoads2D().ReadModelCase(job, 0, back);
  EXPECT_EQ(back.Count, 15);
  EXPECT_EQ(back.Beam, many.Beam);
}

TEST_F(Fixture, TemperatureCancelGivesBackEveryCase) {
  AddTemperature(0, 1, 5.0, 0.0, 1.2);
  const Job before = job;
  {
    TemperatureLoadWindowModel w(job, state, ui, Env());
    Type(w, {{"2", "7", "0", "1"}}, 3);
    w.Undo();  // stores case 1
    job.LoadCaseIndex = 1;
    w.FormActivate();
    Type(w, {{"4", "9", "1", "1"}}, 3);
    w.Undo();  // stores case 2
    EXPECT_EQ(job.TemperatureLoadCounts[1], 1);
    ui.events.clear();
    w.Cancel();
    EXPECT_TRUE(w.Closed());
    EXPECT_TRUE(ui.events.empty());  // asks nothing
  }
  job.LoadCaseIndex = 0;
  // Sized by the window, otherwise as before.
  EXPECT_EQ(job.TemperatureLoadCounts, before.TemperatureLoadCounts);
  EXPECT_EQ(job.TemperatureLoads.Beams[0][0], 1);
  EXPECT_DOUBLE_EQ(job.TemperatureLoads.Values[0][0][2], 1.2);
  EXPECT_EQ(job.TemperatureLoads.Beams[1][0], 0);
}

TEST_F(Fixture, TemperatureDeactivationLowersBeamsAndRepaints) {
  AddTemperature(0, 10, 5.0, 0.0, 1.2);
  job.TemperatureLoads.Beams[0][0] = 14;  // a job file's beam beyond the frame
  TemperatureLoadWindowModel w(job, state, ui, Env());
  EXPECT_EQ(w.Grid().Cell(3, 2), "    10");
  EXPECT_EQ(w.Working(0).Beam[0], 14);  // kept until read back
  plot.open = true;
  w.StoreGridOnClick();
  EXPECT_EQ(w.Working(0).Beam[0], 10);
  EXPECT_EQ(plot.calls.back(), "Repaint");
  plot.calls.clear();
  w.SelectCell(4, 2);  // no beam marked
  EXPECT_EQ(plot.calls, (std::vector<std::string>{"Repaint"}));
}

// A beam fixed at both ends warmed by 20 degrees with a coefficient of 1.2
// (units of 1E-5 per degree) carries N = E A alpha T in compression.
TEST_F(Fixture, TheTypedCoefficientReachesTheAnalysisInUnitsOfOneE5) {
  FrameBuilder2D b(1);
  b.Node(0.0, 0.0);
  b.Node(4.0, 0.0);
  b.Beam(1, 2, TSection2D{2.1e8, 0.01, 1e-4});
  b.Fix(1);
  b.Fix(2);
  job = b.Build();
  job.BaseCaseCount = 1;
  SetCaseArrayLengths(job);
  TemperatureLoadWindowModel w(job, state, ui, Env());
  Type(w, {{"1", "20", "0", "1.2"}}, 3);
  w.Ok();
  ASSERT_TRUE(w.Closed());
  EXPECT_DOUBLE_EQ(job.TemperatureLoads.Values[0][0][2], 1.2);

  ProgramState run;
  ASSERT_TRUE(Calculate(job, run));
  const double n = 2.1e8 * 0.01 * 1.2e-5 * 20.0;  // 504 kN
  EXPECT_NEAR(GetSystemValue(run.results, 0), n, 1e-6);  // end I of beam 1: compression
}

// Typed loads through the windows, then a calculation: the end forces of beam
// 1 against closed forms (L = 4, E I = 2.1e4 kN.m2, alpha = 1.2e-5 typed as 1.2).
TEST_F(Fixture, TypedMomentTemperatureAndArbitraryLoadsGiveTheClosedFormEndForces) {
  const double L = 4.0, EI = 2.1e8 * 1e-4, alpha = 1.2e-5, M0 = 12.0, a = 1.0, b = L - a;
  struct Row {
    std::string name;
    bool fixedEnds;
    std::function<void(Fixture&)> type;
    double nI, vI, vJ, mI, mJ;  // magnitudes
  };
  auto moment = [](Fixture& f) {
    MomentLoadWindowModel w(f.job, f.state, f.ui, f.Env());
    f.Type(w, {{"1", "1", "12"}}, 4);
    w.Ok();
    ASSERT_TRUE(w.Closed());
  };
  const std::vector<Row> table{
      // A couple on a simply supported beam: end shears M/L, no end moments.
      {"moment, simple", false, moment, 0.0, M0 / L, M0 / L, 0.0, 0.0},
      // Fixed ends: M0 b (2a - b) / L2 and M0 a (2b - a) / L2, shear 6 M0 a b / L3.
      {"moment, fixed", true, moment, 0.0, 6 * M0 * a * b / (L * L * L), 6 * M0 * a * b / (L * L * L),
       M0 * b * std::abs(2 * a - b) / (L * L), M0 * a * (2 * b - a) / (L * L)},
      // A gradient of 10 per metre between fixed ends: E I alpha g at both ends.
      {"temperature gradient, fixed", true,
       [](Fixture& f) {
         TemperatureLoadWindowModel w(f.job, f.state, f.ui, f.Env());
         f.Type(w, {{"1", "0", "10", "1.2"}}, 3);
         w.Ok();
         ASSERT_TRUE(w.Closed());
       },
       0.0, 0.0, 0.0, EI * alpha * 10.0, EI * alpha * 10.0},
      // A triangle falling from 6 at I to 0 at J, across the beam: q L / 3 and q L / 6.
      {"arbitrary triangle, simple", false,
       [](Fixture& f) {
         ArbitraryLoadsWindowModel w(f.job, f.state, f.ui, f.Env());
         const std::vector<std::string> row{"270", "0", "6", "4", "0"};
         for (std::size_t k = 0; k < row.size(); ++k) {
           w.EditorOpened(5 + static_cast<int>(k), 2);
           w.TextEdited(5 + static_cast<int>(k), 2, row[k]);
         }
         w.Ok();
         ASSERT_TRUE(w.Closed());
       },
       0.0, 6.0 * L / 3, 6.0 * L / 6, 0.0, 0.0},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.name);
    FrameBuilder2D fb(1);
    fb.Node(0.0, 0.0);
    fb.Node(L, 0.0);
    fb.Beam(1, 2, TSection2D{2.1e8, 0.01, 1e-4});
    if (r.fixedEnds) {
      fb.Fix(1);
      fb.Fix(2);
    } else {
      fb.Pin(1);
      fb.Support(2, FreeMarker, 0.0, FreeMarker);
    }
    job = fb.Build();
    job.BaseCaseCount = 1;
    SetCaseArrayLengths(job);
    ui.events.clear();
    r.type(*this);
    ASSERT_TRUE(std::none_of(ui.events.begin(), ui.events.end(), [](const auto& e) {
      return e.type == RecordingUserInterface::Event::Type::Show;
    }));

    ProgramState run;
    ASSERT_TRUE(Calculate(job, run));
    const double expect[6] = {r.nI, r.vI, r.mI, r.nI, r.vJ, r.mJ};
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(std::abs(GetSystemValue(run.results, k)), expect[k], 1e-9) << "end force " << k;
  }
}

}  // namespace
}  // namespace quorv::moment_temperature_loads_test
