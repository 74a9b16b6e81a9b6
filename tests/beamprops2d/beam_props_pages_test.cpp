// Opening the beam-properties window, its pages and its way of check.
#include <gtest/gtest.h>

#include <string>

#include "beam_props_test_support.h"
#include "model/cell_numbers.h"
#include "model/settings.h"

namespace quorv::beam_props_pages_test {
namespace {

// Takes the column first and the row second. In most grids rows 0 and 1 are headings and units, so
// beam b is in row b + 1; the plastic grid has one heading row more.
const std::string& Cell(InputGrid& g, int col, int row) { return g.Cell(col, row); }

// ---- Opening ---------------------------------------------------------------------

TEST(BeamPropsOpening, UnitRowsFollowTheUnitSystemAndAnUnknownNumberGivesEmptyUnits) {
  // The strings are compared exactly, leading spaces included, since the grid cells hold them that
  // way.
  struct Case {
    bool metric;
    int no;
    const char *area, *eModulus, *moment, *stress, *steel;
  };
  // Length and force units follow the number within the system: metric 1 is m and kN, metric 4 is
  // mm and N. The stress and steel units depend on the system alone, so the unknown number 9 still
  // gives lb/in2 there.
  for (const Case& c : {Case{true, 1, "[m2]", " [kN/m2]", "  [kN.m]", "  [N/mm2]", "FeB ... [N/mm2]"},
                        Case{true, 4, "[mm2]", " [N/mm2]", "  [N.mm]", "  [N/mm2]", "FeB ... [N/mm2]"},
                        Case{false, 1, "[in2]", " [lb/in2]", "  [lb.in]", "  [lb/in2]",
                             "FeB ... [lb/in2]"},
                        Case{false, 6, "[yd2]", " [cwt/yd2]", "  [cwt.yd]", "  [lb/in2]",
                             "FeB ... [lb/in2]"},
                        Case{false, 9, "", "", "", "  [lb/in2]", "FeB ... [lb/in2]"}}) {
    SCOPED_TRACE(std::to_string(c.no));
    Job job = SteelBeams(1);
    job.UnitSystem = {c.metric, static_cast<std::uint8_t>(c.no)};
    // With the elastic check on, the stress heading starts with text 923, which the last
    // comparison of the loop relies on.
    job.ElasticStressCheck = true;
    WindowFixture f(std::move(job));
    f.window.FormCreate();
    EXPECT_EQ(Cell(f.window.General(), 3, 1), c.eModulus);
    EXPECT_EQ(f.window.Controls().legendArea, Text(774) + c.area);
    EXPECT_EQ(Cell(f.window.Plastic(), 1, 2), c.moment);
    EXPECT_EQ(Cell(f.window.Reinforcement(), 2, 1), c.steel);
    // The way of check rewrites the stress unit row: "Elastic" and the unit.
    EXPECT_EQ(Cell(f.window.Stresses(), 4, 1), Text(923) + std::string(c.stress).substr(1));
  }
  // Number 0 is unknown as well and gives an empty length unit, not a fallback to metres.
  EXPECT_EQ(UnitTextsFor(true, 0).length, "");
  EXPECT_EQ(UnitTextsFor(false, 1).length, "[in]");
}

TEST(BeamPropsOpening, GeneralGridLayoutByJobKindAndWidthButton) {
  // No prismatic beam: the width "Equal ^" shows; one prismatic beam hides it.
  Job job = SteelBeams(2);
  // Beam 1 is tapered with width 0, which the opening has to replace. Beam 2 has a real width of
  // 0.25.
  MakeTapered(job, 1, 0.3, 0.4, 0.0);
  MakeTapered(job, 2, 0.3, 0.4, 0.25);
  {
    WindowFixture f(job);
    f.window.FormCreate();
    EXPECT_TRUE(f.window.Controls().widthEqualVisible);
    EXPECT_TRUE(f.window.StaticLayout());
    EXPECT_EQ(Cell(f.window.General(), 7, 2), "  1.000");  // width 0 becomes 1.0
    EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropWidth], 1.0);
  }
  // Prismatic is indexed by beam number, so entry 2 is beam 2, whereas PropertyRows counts from 0.
  // One prismatic beam is enough to hide the button, and its own width cell becomes text 747.
  job.BeamProps.Prismatic[2] = true;
  {
    WindowFixture f(job);
    f.window.FormCreate();
    EXPECT_FALSE(f.window.Controls().widthEqualVisible);
    EXPECT_EQ(Cell(f.window.General(), 7, 3), Text(747));
  }
  // An eigenfrequency job: area and inertia headings, no gravity panel, and
  // the tapered width still in the hidden column and kept.
  job.StaticCalculation = false;
  // The earlier fixtures worked on copies, so beam 1 still has width 0 here and the default of 1.0
  // is tested again, now in the other layout.
  WindowFixture f(job);
  f.window.FormCreate();
  EXPECT_FALSE(f.window.StaticLayout());
  EXPECT_FALSE(f.window.Controls().gravityPanelVisible);
  EXPECT_EQ(Cell(f.window.General(), 4, 0), Text(744));
  EXPECT_EQ(Cell(f.window.General(), 5, 0), Text(745));
  EXPECT_EQ(Cell(f.window.General(), 7, 2), "  1.000");
  f.window.SetPage(PageShear);
  f.window.ApplyPageRules();  // lands on General, writes nothing wrong
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropWidth], 1.0);
}

TEST(BeamPropsOpening, DefaultsOfTheDesignListAndThePlasticHingeData) {
  // Empty plastic data (the reader without plastic hinges) and a list of 1.
  Job job = SteelBeams(2);
  // An empty list is filled with 1.0E8 for the moments but 1.0E7 for the forces. Records that
  // exist and are zero, further down, get 1.0E8 for the forces as well.
  job.BeamProps.PlasticData.clear();
  job.DesignOption.DesignListCount = 1;
  {
    WindowFixture f(job);
    f.window.FormCreate();
    EXPECT_EQ(f.job.DesignOption.DesignListCount, 2);
    for (const TPlasticData& d : f.job.BeamProps.PlasticData) {
      EXPECT_EQ(d.PlastMomNodeI, 1.0e8);
      EXPECT_EQ(d.PlastMomNodeJ, 1.0e8);
      EXPECT_EQ(d.PlastForceNodeI, 1.0e7);
      EXPECT_EQ(d.PlastForceNodeJ, 1.0e7);
      EXPECT_EQ(d.Alpha, 1.0);
      EXPECT_EQ(d.Beta, 1.0);
    }
    // The first beam is in row 3 of this grid, as row 2 holds the units.
    EXPECT_EQ(Cell(f.window.Plastic(), 3, 3), FormatFloat(1.0e7, FloatFmtE5));
  }
  // Zero records (the writer's and SetBeamArrayLengths'): every column all
  // zero gets 1.0E8; a column where some beam has a value keeps the zeros.
  job.BeamProps.PlasticData.assign(2, TPlasticData{});
  // One value in the first column is enough to keep beam 1's zero there, while the other columns
  // are still zero throughout and get their defaults.
  job.BeamProps.PlasticData[1].PlastMomNodeI = 55.0;
  WindowFixture f(job);
  f.window.FormCreate();
  const auto& d = f.job.BeamProps.PlasticData;
  EXPECT_EQ(d[0].PlastMomNodeI, 0.0);
  EXPECT_EQ(d[1].PlastMomNodeI, 55.0);
  EXPECT_EQ(d[0].PlastMomNodeJ, 1.0e8);
  EXPECT_EQ(d[0].PlastForceNodeI, 1.0e8);
  // Beta does not follow the 1.0E8 rule: its all-zero column becomes 1.0.
  EXPECT_EQ(d[1].Beta, 1.0);
}

TEST(BeamPropsOpening, StressColumnsOfReinforcedTaperedBeamsAndTimberHeadings) {
  Job job = SteelBeams(2);
  MakeTapered(job, 2, 0.3, 0.5, 0.25);
  job.ReinforcementCalc = true;
  // Beam 2 is tapered, marked as concrete and part of a reinforcement calculation. Its section
  // moduli and stress limits then do not apply, while the ratio in column 3 is left out of the
  // check.
  job.BeamProps.ConcreteBeam = {false, true};
  job.ElasticStressCheck = job.TimberCheckEC5 = true;
  WindowFixture f(std::move(job));
  f.window.FormCreate();
  for (int c : {1, 2, 4, 5}) EXPECT_EQ(Cell(f.window.Stresses(), c, 3), Text(747)) << c;
  EXPECT_EQ(Cell(f.window.Stresses(), 4, 0), Text(859));
  EXPECT_EQ(Cell(f.window.Stresses(), 5, 0), Text(860));
  EXPECT_EQ(Cell(f.window.Reinforcement(), 1, 2), Text(863));  // prismatic beam 1
}

TEST(BeamPropsOpening, TheStoredRatioSurvivesTheWriteBackOfTheOpening) {
  Job job = SteelBeams(1);
  // The opening fills the grid and writes it back into the job. The ratio is shown with three
  // decimals, so 1.137 has to come back whole; with fewer digits it would be rounded.
  job.BeamProps.PropertyRows[0][PropWpWe] = 1.137;
  WindowFixture f(std::move(job));
  f.window.FormCreate();
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropWpWe], 1.137);
}

TEST(BeamPropsOpening, AJobWithShortArraysIsSizedAndKeepsItsValues) {
  Job job;
  job.BeamCount = 3;
  // One property row and no prismatic entries for beams 2 and 3, so the opening has to lengthen
  // the arrays without touching what is there.
  job.BeamProps.PropertyRows = {PropertyRow{2.1e8, 0.01, 1e-4, 7850.0}};
  job.BeamProps.Prismatic = {false, true};
  WindowFixture f(std::move(job));
  f.Open();
  // Property rows and descriptions get one element more than there are beams, plastic data and
  // thread beams exactly one per beam.
  EXPECT_EQ(f.job.BeamProps.PropertyRows.size(), 4u);
  EXPECT_EQ(f.job.BeamProps.Descriptions.size(), 4u);
  EXPECT_EQ(f.job.BeamProps.PlasticData.size(), 3u);
  EXPECT_EQ(f.job.BeamProps.ThreadBeams.size(), 3u);
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropEModulus], 2.1e8);
  // Three beams plus two heading rows.
  EXPECT_EQ(f.window.General().RowCount(), 5);
  EXPECT_FALSE(f.window.AcceptBeamProperties());  // beams 2 and 3 have no E-modulus
  EXPECT_EQ(f.ui.events.back().text, Composed(655, FormatInt(2, 3), 656));
}

// ---- Editing the general grid ------------------------------------------------------------

TEST(BeamPropsGeneralGrid, KeystrokesAreFilteredAndWrittenIntoTheJobAtOnce) {
  Job job = SteelBeams(2);
  WindowFixture f(std::move(job));
  int repaints = 0;
  // Set before the opening, yet the count below is exactly three for three edits, so the opening
  // itself must not call it.
  f.window.onModelChanged = [&] { ++repaints; };
  f.Open();
  InputGrid& g = f.window.General();
  // The x is filtered out and the editor gets "1" back; the job takes the filtered text, not the
  // typed one.
  EXPECT_EQ(g.EditorTextEdited(2, 3, "1x"), "1");
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[1][PropDensity], 1.0);
  // Column 1 is the description and accepts letters, spaces and brackets, unlike the number
  // columns.
  g.EditorTextEdited(1, 2, "HEB 200 (column)");
  EXPECT_EQ(f.job.BeamProps.Descriptions[0], "HEB 200 (column)");
  g.EditorTextEdited(5, 2, "1.2.3");  // not a number: 0, never refused
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropVj], 0.0);
  EXPECT_EQ(repaints, 3);
  // Edits are recorded in the grid's history from the second opening on.
  g.EditorOpened(3, 2);
  g.EditorOpened(4, 2);
  EXPECT_TRUE(g.Undo().CanUndo());
}

TEST(BeamPropsGeneralGrid, ARefusedOkKeepsTheTypedGridForOneFocus) {
  Job job = SteelBeams(1);
  WindowFixture f(std::move(job));
  f.Open();
  // A zero E-modulus makes OK refuse, which is the state this test needs.
  f.window.General().EditorTextEdited(3, 2, "0");
  f.window.General().EditorTextEdited(7, 2, "0.5");  // the width column is not live
  EXPECT_FALSE(f.window.AcceptBeamProperties());
  // The first refresh after the refusal leaves the grid as typed, so the user can correct the
  // value. The second one refills it, and the width of the prismatic beam turns back into text
  // 747.
  f.window.RefreshGeneralGrid();
  EXPECT_EQ(Cell(f.window.General(), 7, 2), "0.5");
  f.window.RefreshGeneralGrid();
  EXPECT_EQ(Cell(f.window.General(), 7, 2), Text(747));
}

TEST(BeamPropsGeneralGrid, TheGenerationButtonStoresValuesAndTaperedWidths) {
  Job job = SteelBeams(2);
  MakeTapered(job, 2, 0.3, 0.5, 0.25);
  WindowFixture f(std::move(job));
  f.Open();
  // SetCell changes the grid without the editor's handling, so these values reach the job through
  // StoreGeneralGrid.
  f.window.General().SetCell(7, 3, "  0.400");
  f.window.General().SetCell(2, 2, "  2500.000");
  f.window.StoreGeneralGrid();
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[1][PropWidth], 0.4);
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropDensity], 2500.0);
}

// ---- Pages ----------------------------------------------------------------------------------

TEST(BeamPropsPages, AnEigenfrequencyJobOnlyHasTheGeneralPage) {
  Job job = SteelBeams(1);
  job.StaticCalculation = false;
  WindowFixture f(std::move(job));
  // FormCreate without FormActivate leaves the window inactive, which is why the first page choice
  // below gives no message.
  f.window.FormCreate();
  f.window.SelectPageByUser(PageStresses);  // not activated yet: silent
  EXPECT_TRUE(f.ui.events.empty());
  f.window.FormActivate();
  // Pages 1 to 6 are the ones besides General. Each choice falls back to General with message
  // 4823, and the tabs all carry text 863 instead of a title.
  for (int p = 1; p <= 6; ++p) {
    f.ui.events.clear();
    f.window.SelectPageByUser(p);
    EXPECT_EQ(f.window.Page(), PageGeneral);
    EXPECT_EQ(f.ui.TextNumbers().back(), 4823);
    EXPECT_EQ(f.window.PageTitle(p), Text(863));
  }
  EXPECT_EQ(f.window.PageTitle(0), Text(765));
}

// A tab index the notebook does not have, or the page shown, runs no page
// handler: the page stays and nothing is said.
TEST(BeamPropsPages, ATabPastTheLastPageOrThePageShownChangesNothing) {
  WindowFixture f(SteelBeams(2));
  f.Open();
  f.window.SelectPageByUser(PageShear);
  f.ui.events.clear();
  // BeamPropsPageCount is the first index past the end. PageShear is cast to int because the
  // braced list needs one common type.
  for (int page : {-1, BeamPropsPageCount, BeamPropsPageCount + 5, static_cast<int>(PageShear)}) {
    f.window.SelectPageByUser(page);
    EXPECT_EQ(f.window.Page(), PageShear) << page;
  }
  EXPECT_TRUE(f.ui.events.empty());
}

TEST(BeamPropsPages, TheLastConflictOfTheDesignOptionDecidesThePage) {
  for (bool influence : {false, true}) {
    Job job = SteelBeams(2);
    // A filled design list with thread beams and plastic hinges creates two conflicts at once; an
    // influence line adds a third.
    job.DesignOption.SwitchedOn = true;
    job.DesignOption.DesignListCount = 2;
    job.DesignOption.DesignListProps2D.resize(3);
    job.DesignOption.DesignListProps2D[1].Area = 1e-3;
    job.BeamProps.ThreadBeams[1].IsThread = true;
    job.PlasticHinges = true;
    job.InfluenceLineCount = influence ? 1 : 0;
    WindowFixture f(std::move(job));
    f.Open();
    f.ui.events.clear();
    f.window.SelectPageByUser(PageStresses);
    std::vector<int> expected{889, 890};
    if (influence) expected.push_back(899);
    EXPECT_EQ(f.ui.TextNumbers(), expected);
    // All conflicts are reported, but each later one overrides the page. Without influence lines
    // the window ends on the plastic page, with them on General.
    EXPECT_EQ(f.window.Page(), influence ? PageGeneral : PagePlastic);
    if (influence) {
      for (int p : {2, 4, 5, 6}) EXPECT_EQ(f.window.PageTitle(p), Text(863));
    }
  }
}

TEST(BeamPropsPages, NonLinearJobsRefuseThePlasticAndThreadPages) {
  Job job = SteelBeams(1);
  job.GeomNonLinear = true;
  WindowFixture f(std::move(job));
  f.Open();
  // Both choices are refused in turn and General stays selected. The texts share the opening 4818
  // and differ in the second part.
  f.window.SelectPageByUser(PageThread);
  f.window.SelectPageByUser(PagePlastic);
  ASSERT_EQ(f.ui.events.size(), 2u);
  EXPECT_EQ(f.ui.events[0].text, Text(4818) + Text(4819));
  EXPECT_EQ(f.ui.events[1].text, Text(4818) + Text(4820));
  EXPECT_EQ(f.window.Page(), PageGeneral);
  // The design list tab loses its title too, although that page was not chosen.
  EXPECT_EQ(f.window.PageTitle(PageDesignList), Text(863));
}

TEST(BeamPropsPages, TheStressesRefillFollowsTaperedCellsAndPrismaticFlags) {
  Job job = SteelBeams(3);
  MakeTapered(job, 2, 0.3, 0.5, 0.25);
  // Index 2 is beam 3, whose zero ratio must appear as 1.000.
  job.BeamProps.PropertyRows[2][PropWpWe] = 0.0;
  WindowFixture f(std::move(job));
  f.Open();
  // Beam 1 switched to tapered in the model, beam 2 to prismatic, after the
  // general grid was filled.
  f.job.BeamProps.Prismatic[1] = false;
  f.job.BeamProps.Prismatic[2] = true;
  // The stresses page follows the cells of the general grid, so that grid is refreshed after the
  // flags were changed and before the page is chosen.
  f.window.RefreshGeneralGrid();
  f.window.SelectPageByUser(PageStresses);
  InputGrid& s = f.window.Stresses();
  // Beam 1 is tapered now: its modulus cell shows text 747, but the ratio of 1.5 remains.
  EXPECT_EQ(Cell(s, 1, 2), Text(747));
  EXPECT_EQ(Cell(s, 3, 2), "1.500");
  // Beam 2 has become prismatic, so its not-applicable texts must turn into numbers again, here
  // zeros.
  for (int c : {1, 2, 4, 5}) EXPECT_EQ(Cell(s, c, 3), " 0.0000000000") << c;
  EXPECT_EQ(Cell(s, 3, 4), "1.000");  // a stored ratio of 0
  // Leaving the page writes its grid into the job, so the ratio shown as 1.000 is now stored as
  // 1.0.
  f.window.SelectPageByUser(PageGeneral);
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[2][PropWpWe], 1.0);
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropWpWe], 1.5);
}

TEST(BeamPropsPages, AnotherWindowRefreshesOnePageAndTheOthersAreWrittenBack) {
  Job job = SteelBeams(2);
  WindowFixture f(std::move(job));
  f.Open();
  f.window.Stresses().EditorTextEdited(4, 2, "355");
  f.window.Plastic().EditorTextEdited(5, 3, "1.25");
  // This goes into the job behind the window's back. The shear grid still has the old value, so it
  // must be refilled from the job and not written over it.
  f.job.BeamProps.PropertyRows[1][PropShearFactor] = 1.5;  // changed by another window
  f.window.SetPage(PageShear);
  f.window.ApplyPageRules();
  EXPECT_EQ(Cell(f.window.Shear(), 1, 3), " 1.50000");
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[0][PropMaxTension], 355.0);
  // Row 3 of the plastic grid is beam 1, hence index 0.
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PlasticData[0].Alpha, 1.25);
  // A not-applicable text stores 0.
  f.window.Stresses().SetCell(1, 3, Text(747));
  f.window.SelectPageByUser(PageGeneral);
  EXPECT_DOUBLE_EQ(f.job.BeamProps.PropertyRows[1][PropModulusAbove], 0.0);
}

TEST(BeamPropsPages, ReinforcementPageOfAllPrismaticBeamsDisablesItsOptions) {
  Job job = SteelBeams(2);
  WindowFixture f(std::move(job));
  f.Open();
  // With no tapered beam there is nothing to reinforce, so the options are disabled and the cells
  // show text 747.
  f.window.SelectPageByUser(PageReinforcement);
  EXPECT_FALSE(f.window.Controls().reinforcementEnabled);
  EXPECT_TRUE(f.window.AllPrismatic());
  EXPECT_EQ(Cell(f.window.Reinforcement(), 1, 2), Text(747));
}

// ---- Way of check ---------------------------------------------------------------------------

TEST(BeamPropsWayOfCheck, TheRadioGroupSetsTheFlagsColoursAndHeadings) {
  // One choice and what it must set: the two job flags, the colour of the ratio column and the
  // text numbers of headings and button.
  struct Case {
    int way;
    bool elastic, timber;
    TColour ratioColour;
    int heading, top4, caption;
  };
  Job job = SteelBeams(2);
  job.StressCalculation = true;
  WindowFixture f(std::move(job));
  f.Open();
  // Eurocode 5 sets the elastic flag together with the timber flag, so the elastic flag alone does
  // not tell the two ways apart. The ratio column is red and its Equal button enabled under
  // Eurocode 3 and not in the other two ways.
  for (const Case& c : {Case{WayEurocode3, false, false, ColourRed, 925, 857, 750},
                        Case{WayEurocode5, true, true, ColourSilver, 923, 859, 752},
                        Case{WayElastic, true, false, ColourSilver, 923, 857, 748}}) {
    SCOPED_TRACE(c.way);
    f.window.SetWay(c.way);
    EXPECT_EQ(f.job.ElasticStressCheck, c.elastic);
    EXPECT_EQ(f.job.TimberCheckEC5, c.timber);
    EXPECT_EQ(f.window.StressesColour(3, 0), c.ratioColour);
    EXPECT_EQ(f.window.StressesColour(3, 3), c.ratioColour);
    EXPECT_EQ(f.window.DesignListColour(6, 2), c.ratioColour);
    EXPECT_EQ(Cell(f.window.Stresses(), 4, 1), Text(c.heading) + " [N/mm2]");
    EXPECT_EQ(Cell(f.window.Stresses(), 4, 0), Text(c.top4));
    EXPECT_EQ(f.window.Controls().codeDataButtonTextNo, c.caption);
    EXPECT_EQ(f.window.Controls().ratioEqualEnabled, c.way == WayEurocode3);
  }
  // With stress calculation on, the status shows text 4489 at width 545. The last test of the file
  // has the stresses off and expects 4490 and 230.
  EXPECT_EQ(f.window.Controls().statusLines[0], Text(4489));
  EXPECT_EQ(f.window.Controls().statusWidth, 545);
}

TEST(BeamPropsWayOfCheck, EurocodesInAnImperialJobWarnAndKeepTheChoice) {
  Job job = SteelBeams(1);
  job.UnitSystem = {false, 2};
  WindowFixture f(std::move(job));
  f.Open();
  EXPECT_TRUE(f.ui.events.empty());
  // Here 4153 is a warning and the choice stands. The refusal with the same text comes when OK is
  // pressed.
  f.window.SetWay(WayEurocode3);
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{4153}));
  EXPECT_EQ(f.window.Controls().way, WayEurocode3);
  EXPECT_FALSE(f.job.ElasticStressCheck);
}

TEST(BeamPropsWayOfCheck, EachWayShowsItsOwnBucklingFlag) {
  Job job = SteelBeams(1);
  job.StressCalculation = true;
  // The two buckling flags start out different, so a box bound to the wrong one would show.
  job.ElasticStressCheck = false;
  job.BucklingCheckEC3 = true;
  job.ElasticBucklingCheck = false;
  WindowFixture f(std::move(job));
  f.Open();
  EXPECT_TRUE(f.window.Controls().bucklingBox);
  EXPECT_EQ(f.window.Controls().statusLines[2], Text(4491));
  f.window.SetWay(WayElastic);
  EXPECT_FALSE(f.window.Controls().bucklingBox);
  EXPECT_EQ(f.window.Controls().bucklingTextNo, 922);
  // Under the elastic way the box writes the elastic flag. The Eurocode 3 flag must still be on
  // when the way is switched back.
  f.window.SetBucklingBox(true);
  EXPECT_TRUE(f.job.ElasticBucklingCheck);
  f.window.SetWay(WayEurocode3);
  EXPECT_TRUE(f.window.Controls().bucklingBox);
  EXPECT_TRUE(f.job.BucklingCheckEC3);
  EXPECT_EQ(f.window.Controls().bucklingTextNo, 838);
}

TEST(BeamPropsWayOfCheck, BucklingWithInfluenceLinesIsRefusedOnceTheWindowIsActive) {
  Job job = SteelBeams(1);
  job.StressCalculation = true;
  job.InfluenceLineCount = 1;
  job.ElasticBucklingCheck = true;  // as read: opening stays silent
  WindowFixture f(std::move(job));
  // The job as read holds a combination that is not allowed, but before activation the window says
  // nothing about it.
  f.window.FormCreate();
  EXPECT_TRUE(f.ui.events.empty());
  f.window.FormActivate();
  f.window.SelectPageByUser(PageStresses);  // the change stores and tests the box
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{921}));
  EXPECT_FALSE(f.window.Controls().bucklingBox);
  EXPECT_FALSE(f.job.ElasticBucklingCheck);
  f.ui.events.clear();
  // A second try is refused like the first: the message comes again and the flag stays off.
  f.window.SetBucklingBox(true);
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{921}));
  EXPECT_FALSE(f.job.ElasticBucklingCheck);
}

TEST(BeamPropsWayOfCheck, TheEurocode3ButtonNeedsAPrismaticBeamOrBuckling) {
  Job job = SteelBeams(2);
  job.StressCalculation = true;
  // With both beams tapered and buckling off, the Eurocode 3 data window has nothing to ask for
  // and its button is disabled. Ticking the buckling box is enough to enable it.
  MakeTapered(job, 1, 0.3, 0.5, 0.2);
  MakeTapered(job, 2, 0.3, 0.5, 0.2);
  WindowFixture f(std::move(job));
  f.Open();
  f.window.SetWay(WayEurocode3);
  EXPECT_FALSE(f.window.Controls().codeDataButtonEnabled);
  f.window.SetBucklingBox(true);
  EXPECT_TRUE(f.window.Controls().codeDataButtonEnabled);
}

TEST(BeamPropsWayOfCheck, TheCodeDataButtonOpensOneWindowOfTheWay) {
  Job job = SteelBeams(1);
  WindowFixture f(std::move(job));
  f.Open();
  f.window.SetWay(WayEurocode5);
  // The second call must not open another window while the first is there, so the list below has
  // one entry.
  f.window.OpenCodeDataWindow();
  f.window.OpenCodeDataWindow();
  EXPECT_EQ(f.windows.opened, (std::vector<OwnedWindow>{OwnedWindow::Eurocode5Data}));
}

TEST(BeamPropsWayOfCheck, EqualCopiesTheFirstRatioAndTheTimerBlinksOnlyWithStresses) {
  Job job = SteelBeams(3);
  WindowFixture f(std::move(job));
  f.Open();
  // The ratio of beam 1 is the one copied down. Row 4 is beam 3, so the check covers the end of
  // the column.
  f.window.Stresses().SetCell(3, 2, "1.200");
  f.window.EqualizeRatioColumn();
  EXPECT_EQ(Cell(f.window.Stresses(), 3, 4), "1.200");
  // The job has no stress calculation, so a timer tick must leave the blinking off.
  f.window.BlinkBucklingBox();
  EXPECT_FALSE(f.window.Controls().bucklingBlinkOn);
  EXPECT_EQ(f.window.Controls().statusWidth, 230);
  EXPECT_EQ(f.window.Controls().statusLines[0], Text(4490));
}

}  // namespace
}  // namespace quorv::beam_props_pages_test
