// The table of window commands on recording openers: the guards in each
// row's order, what a refused command still opens, the instance rules, the
// shared state the rows write and the answer of a row whose window is not
// there yet.
#include "shell/window_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/settings.h"
#include "shell_test_support.h"

namespace quorv::window_commands_test {
namespace {

using shell_test::Cantilever2D;
using shell_test::Cantilever3D;

// Every window class of the table, each recording what the table asks of
// it, in one sequence with the messages shown.
struct Sequenced : shell_test::ShellFixture {
  WindowCommands commands{shell};
  // Names of the windows that count as open. Tests also write it directly to set a scene, which
  // leaves no "create" or "close" in seq.
  std::set<std::string> open;
  std::vector<std::string>
      seq;  // "create NodeCoordinatesWindow2D", "close LoadResultWindow2D", "msg 4382", ...
  // Index of the first message in ui.events that has not been copied to seq yet.
  std::size_t seen = 0;

  // Registers a recording opener for both window names of every row. The plot that
  // NumericPlusGraphic adds beside an input window is switched off, so a test that wants it must
  // switch it on after this constructor.
  Sequenced() {
    AppSettings().NumericPlusGraphic = false;
    for (const WindowCommandRow& row : WindowCommands::Rows())
      for (std::string_view w : {row.window2D, row.window3D}) {
        const std::string name(w);
        commands.RegisterWindow(name, WindowOpener{[this, name] {
                                                     // Messages shown since the last entry are copied
                                                     // first. Without this a warning given before the
                                                     // window opened would appear after it in seq.
                                                     Flush();
                                                     seq.push_back("create " + name);
                                                     open.insert(name);
                                                   },
                                                   [this, name] { return open.count(name) > 0; },
                                                   [this, name] {
                                                     Flush();
                                                     seq.push_back("close " + name);
                                                     open.erase(name);
                                                   }});
      }
  }
  void Flush() {
    for (; seen < ui.events.size(); ++seen)
      seq.push_back("msg " + std::to_string(ui.events[seen].textNo));
  }
  // Runs one command and returns what it caused, in order. Job, state and open windows carry over
  // from the call before; only the records are cleared. The index seen must go back to 0 together
  // with ui.events, or Flush would skip the new messages.
  std::vector<std::string> Do(std::string_view trigger) {
    seq.clear();
    ui.events.clear();
    seen = 0;
    commands.Run(trigger);
    Flush();
    return seq;
  }
};

using Seq = std::vector<std::string>;

// With no nodes, the coordinates window opens and marks the job as unsaved, while the beam
// positions refuse with 289. The items in the loop go further: they say 4382, open the coordinates
// window themselves and then say 4383.
TEST(WindowCommands, GuardsOfANewEmptyJob) {
  Sequenced t;
  t.job = Job{};
  t.state.JobSaved = true;
  EXPECT_EQ(t.Do("Coordinaten"), Seq{"create nodeCoordinates2D"});
  EXPECT_FALSE(t.state.JobSaved);
  t.open.clear();
  EXPECT_EQ(t.Do("Liggingstaven"), Seq{"msg 289"});
  EXPECT_EQ(t.ui.events[0].kind, MessageKind::Warning);
  for (std::string_view item : {"Opgelegdeverplaatsingen1", "Knoopbelastingen1",
                                "Verendondersteundeknopen1", "Geconcentreerdemassas1",
                                "Gekoppeldeknopen1"}) {
    // Each item has to start with the coordinates window closed, since the previous one left it
    // open.
    t.open.clear();
    EXPECT_EQ(t.Do(item), (Seq{"msg 4382", "create nodeCoordinates2D", "msg 4383"})) << item;
  }
}

// Nodes exist but no beam, so the guard opens the beam window between its two messages. That
// window runs its own guard too, and the second message depends on whether it really opened.
TEST(WindowCommands, OneBeamGuardOpensTheBeamWindow) {
  Sequenced t;
  t.job = Job{};
  t.job.NodeCount = 2;
  t.state.Display.CoordinatesEntered = true;
  t.state.JobSaved = true;
  EXPECT_EQ(t.Do("Aardstaafaansluitingen1"),
            (Seq{"msg 4384", "create beamPositionsWindow", "msg 4385"}));
  // Without coordinates the beam window refuses (289) and 4385 is not said.
  t.state.Display.CoordinatesEntered = false;
  EXPECT_EQ(t.Do("Verendondersteundestaven1"), (Seq{"msg 4384", "msg 289"}));
}

// A refused command may still change the state: 291 and 292 clear JobSaved although no window
// opens, while 4032 leaves it set.
TEST(WindowCommands, CheckMarkRefusalsAndTheirJobSavedRule) {
  struct Case {
    std::string_view item;
    int textNo;
    MessageKind kind;
    bool savedAfter;
  };
  const Case cases[] = {
      {"Aardstaafaansluitingen1", 291, MessageKind::Error, false},
      {"Excentrischeaansluitingen1", 292, MessageKind::Error, false},
      {"Staafbelastingen1", 4032, MessageKind::Warning, true},
  };
  for (const Case& c : cases) {
    // A new fixture per case, so that marks, messages and JobSaved do not carry over.
    Sequenced t;
    t.job = Cantilever2D();
    t.state.JobSaved = true;
    EXPECT_EQ(t.Do(c.item), Seq{"msg " + std::to_string(c.textNo)}) << c.item;
    EXPECT_EQ(t.ui.events[0].kind, c.kind) << c.item;
    EXPECT_EQ(t.state.JobSaved, c.savedAfter) << c.item;
  }
  // With properties but without both position marks the 2D beam loads refuse with 293.
  Sequenced t;
  t.job = Cantilever2D();
  t.state.JobSaved = true;
  // The properties mark gets the command past 4032. Next it needs both Coordinaten and
  // Liggingstaven; with the first alone it still says 293 and clears JobSaved.
  t.window.SetItemChecked("Staafeigenschappen1", true);
  t.window.SetItemChecked("Coordinaten", true);
  EXPECT_EQ(t.Do("Staafbelastingen1"), Seq{"msg 293"});
  EXPECT_FALSE(t.state.JobSaved);
  t.window.SetItemChecked("Liggingstaven", true);
  EXPECT_EQ(t.Do("Staafbelastingen1"), Seq{"create beamLoadChooser2D"});
}

// The order of the row shows in what a refusal leaves behind: PlotKind is already written when 279
// stops the command, but LoadPlotShown is not set until the plot opens.
TEST(WindowCommands, BeamLoadPlotRefusedWhileBeamPropertiesAreOpen) {
  Sequenced t;
  t.job = Cantilever2D();
  t.open.insert("beamProperties2D");
  t.state.PlotKind = PlotGeometry;
  EXPECT_EQ(t.Do("plotStaafbelastingen1"), Seq{"msg 279"});
  EXPECT_EQ(t.state.PlotKind, PlotBeamLoads);
  EXPECT_FALSE(t.commands.Flags().LoadPlotShown);
  t.open.clear();
  EXPECT_EQ(t.Do("ToolButton8"), Seq{"create loadResult2D"});
  EXPECT_TRUE(t.commands.Flags().LoadPlotShown);
}

// In a geometrically non-linear job the StructureUnstable flag blocks these result commands with
// 298, before any window opens; the envelopes are not held back by it.
TEST(WindowCommands, NearlyCollapsedNonLinearJob) {
  Sequenced t;
  t.job = Cantilever2D();
  t.job.GeomNonLinear = true;
  t.state.StructureUnstable = true;
  for (std::string_view item : {"perStaaf1", "Combinatiestaaf1", "Totalequorvel1", "Numeriek1",
                                "ToolButton11", "Vervormingen1"})
    EXPECT_EQ(t.Do(item), Seq{"msg 298"}) << item;
  EXPECT_EQ(t.Do("Omhullenden1"), Seq{"create envelopeWindow"});
  // A linear job with the flag left set: only the 2D displacements refuse.
  t.job.GeomNonLinear = false;
  t.open.clear();
  EXPECT_EQ(t.Do("Numeriek1"), Seq{"create numericalOutput"});
  EXPECT_EQ(t.Do("Vervormingen1"), Seq{"msg 298"});
}

// ThreadBeams may be empty on entry. The command first sizes it to the job's one beam, so the
// search for a thread-like beam has an entry to read.
TEST(WindowCommands, InfluenceLinesWithAThreadLikeBeam) {
  Sequenced t;
  t.job = Cantilever2D();
  t.job.BeamProps.ThreadBeams.clear();  // sized by the command first
  t.state.JobSaved = true;
  EXPECT_EQ(t.Do("Invloedslijnen1"), Seq{"create influenceLinesWindow"});
  ASSERT_EQ(t.job.BeamProps.ThreadBeams.size(), 1u);
  t.job.BeamProps.ThreadBeams[0].IsThread = true;
  t.state.JobSaved = true;
  // The influence lines window still counts as open from the first run, yet the refusal is given,
  // and JobSaved is cleared by it.
  EXPECT_EQ(t.Do("Invloedslijnen1"), Seq{"msg 312"});
  EXPECT_EQ(t.ui.events[0].kind, MessageKind::Error);
  EXPECT_FALSE(t.state.JobSaved);
}

// A plot command closes the result window that is open and creates it anew, so that it starts from
// the PlotKind just written. The first command finds none open and therefore only creates.
TEST(WindowCommands, PlotCommandsReplaceTheirWindow) {
  Sequenced t;
  t.job = Cantilever2D();
  t.state.AnimateEigenmodes = true;
  EXPECT_EQ(t.Do("EigenfrequentiesAnimatie1"), Seq{"create loadResult2D"});
  EXPECT_EQ(t.Do("Vervormingen1"), (Seq{"close loadResult2D", "create loadResult2D"}));
  EXPECT_EQ(t.state.PlotKind, PlotDisplacements2D);
  // The displacement command leaves the animation flag as it found it.
  EXPECT_TRUE(t.state.AnimateEigenmodes);
  EXPECT_TRUE(t.state.Display.ResultPlot2D);
  // Influence lines Graphical adds a window without closing.
  EXPECT_EQ(t.Do("Invloedslijnen2"), Seq{"create loadResult2D"});
  EXPECT_EQ(t.state.PlotKind, PlotInfluenceLines2D);
  // The 3D mass window is closed before the new one.
  t.job = Cantilever3D();
  t.open = {"concentratedMasses3D"};
  EXPECT_EQ(t.Do("Geconcentreerdemassas1"),
            (Seq{"close concentratedMasses3D", "create concentratedMasses3D"}));
}

// One button, two results: with influence lines in the job it goes straight to their plot,
// replacing the open one; otherwise it opens the options window with PlotKind already set to beam
// forces.
TEST(WindowCommands, TotalButtonChoosesByInfluenceLines) {
  Sequenced t;
  t.job = Cantilever2D();
  EXPECT_EQ(t.Do("ToolButton12"), Seq{"create resultOptions2D"});
  EXPECT_EQ(t.state.PlotKind, PlotBeamForces);
  t.job.InfluenceLineCount = 2;
  t.open = {"loadResult2D"};
  EXPECT_EQ(t.Do("ToolButton12"), (Seq{"close loadResult2D", "create loadResult2D"}));
  EXPECT_EQ(t.state.PlotKind, PlotInfluenceLines2D);
}

// The steps build on each other. The geometry button clears ResultPlot3D and prepares one plot
// state for each of the two beams; the displacements replace that same window and set both flags;
// the force choice clears DisplacementView3D again.
TEST(WindowCommands, ThreeDimensionalPlotsAndButtons) {
  Sequenced t;
  t.job = Cantilever3D();
  t.state.Display.ResultPlot3D = true;
  EXPECT_EQ(t.Do("ToolButton7"), Seq{"create TPlotGeometrie3D"});
  EXPECT_FALSE(t.state.Display.ResultPlot3D);
  ASSERT_EQ(t.job.BeamPlotState3D.size(), 2u);
  for (const TBeamPlotState3D& b : t.job.BeamPlotState3D) EXPECT_EQ(b.Colour, 16711680);  // blue
  EXPECT_EQ(t.Do("Vervormingen1"), (Seq{"close TPlotGeometrie3D", "create TPlotGeometrie3D"}));
  EXPECT_EQ(t.state.PlotKind, PlotDisplacements3D);
  EXPECT_TRUE(t.commands.Flags().DisplacementView3D && t.state.Display.ResultPlot3D);
  EXPECT_EQ(t.Do("Totalequorvel1"), Seq{"create forceChoice3D"});
  EXPECT_FALSE(t.commands.Flags().DisplacementView3D);
  EXPECT_EQ(t.Do("Invloedslijnen1"), Seq{});  // not offered in 3D
}

// What happens to a window that is already open depends on its row. The load combinations do
// nothing at all, not even clear JobSaved, while the text above the output is created again.
TEST(WindowCommands, InstanceRules) {
  Sequenced t;
  t.job = Cantilever2D();
  t.open = {"TQVSBelastingCombinaties"};
  t.state.JobSaved = true;
  EXPECT_EQ(t.Do("BelastingCombinaties1"), Seq{});
  EXPECT_TRUE(t.state.JobSaved);
  t.open = {"textAboveOutput"};
  EXPECT_EQ(t.Do("TekstBovenUitvoer"), Seq{"create textAboveOutput"});
  EXPECT_EQ(t.Do("Basisbelastinggevallen1"), Seq{"create baseLoadCases"});
  // Opening the base load cases disables their own menu item.
  EXPECT_FALSE(t.window.ItemEnabled("Basisbelastinggevallen1"));
  t.window.calls.clear();
  EXPECT_EQ(t.Do("Panel5"), Seq{"create TQV2_Eenheden"});
  // The units window has the child windows closed and the captions updated; the order of these two
  // calls is checked as well.
  EXPECT_EQ(t.window.calls,
            (std::vector<std::string>{"CloseAllChildWindows", "UpdateUnitsCaptions"}));
  EXPECT_EQ(t.Do("Randvoorwaardenschijfelementen1"), Seq{"create TQV2_SchijvenRandvoorwaarden"});
  EXPECT_TRUE(t.commands.Flags().WallBorderInputActive);
}

// With NumericPlusGraphic on, a row also opens the geometry plot, but at its own place in the
// order: before the check for beam properties, before the window for beam connections, after it
// for the wall borders.
TEST(WindowCommands, NumericPlusGraphicRunsThePlotInTheRowsOrder) {
  Sequenced t;
  t.job = Cantilever2D();
  AppSettings().NumericPlusGraphic = true;
  std::vector<unsigned> adjusted;
  t.commands.adjustPlotWindow = [&adjusted](unsigned a) { adjusted.push_back(a); };
  // The beam-property plot runs before its check.
  t.job.BeamCount = 0;
  // The plot stays open although the command is then refused with 290, and adjustPlotWindow is not
  // called.
  EXPECT_EQ(t.Do("Staafeigenschappen1"), (Seq{"create geometry2D", "msg 290"}));
  EXPECT_TRUE(adjusted.empty());
  t.job = Cantilever2D();
  t.window.SetItemChecked("Liggingstaven", true);
  t.open.clear();
  EXPECT_EQ(t.Do("Aardstaafaansluitingen1"),
            (Seq{"create geometry2D", "create beamConnections2D"}));
  EXPECT_EQ(adjusted, std::vector<unsigned>{DisableConnectionButtons2D});
  t.open.clear();
  EXPECT_EQ(t.Do("Randvoorwaardenschijfelementen1"),
            (Seq{"create TQV2_SchijvenRandvoorwaarden", "create geometry2D"}));
  AppSettings().NumericPlusGraphic = false;
}

// Here no opener is registered. The guards still run and JobSaved is still cleared, and only then
// does the command answer that its window is not available.
TEST(WindowCommands, AWindowNotThereYetIsAnsweredAfterItsGuards) {
  // Without the geometry window beside them: its own row would answer first.
  ScopedSettings settings;
  AppSettings().NumericPlusGraphic = false;
  shell_test::ShellFixture f;
  WindowCommands commands(f.shell);
  f.job = Cantilever2D();
  f.state.JobSaved = true;
  commands.Run("Typeberekening1");
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, WindowNotAvailableTextNo);
  EXPECT_EQ(f.ui.events[0].kind, MessageKind::Information);
  EXPECT_FALSE(f.state.JobSaved);
  // A refusing guard comes first; nothing more is said.
  f.ui.events.clear();
  commands.Run("Aardstaafaansluitingen1");
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, 291);
  // A whole command nobody registered, and the rows of no action.
  f.ui.events.clear();
  // Three runs but one message: a row of no action stays silent, whereas a command without a
  // handler says so.
  commands.Run("Image3");
  commands.Run("Voorspanning1");
  commands.Run("Inlezen1");
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].textNo, CommandNotAvailableTextNo);
  // A name outside the table is reported by the return value.
  EXPECT_FALSE(commands.Run("NoSuchItem"));
}

// A command registered for 2D takes the place of the table's row in a 2D job, so no window is
// created there. In a 3D job the row still applies.
TEST(WindowCommands, ItemCommandsServeTheirJobKindOnly) {
  Sequenced t;
  t.job = Cantilever3D();
  int ran2D = 0;
  t.commands.RegisterItemCommand("Knoopbelastingen1", JobKinds::Only2D, [&ran2D] { ++ran2D; });
  EXPECT_EQ(t.Do("Knoopbelastingen1"), Seq{"create nodalLoadInput3D"});
  EXPECT_EQ(ran2D, 0);
  t.job = Cantilever2D();
  EXPECT_EQ(t.Do("Knoopbelastingen1"), Seq{});
  EXPECT_EQ(ran2D, 1);
}

// Both openers throw, and no exception may leave Run. The status row turns it into message 4466,
// the coordinates row drops it without a word.
TEST(WindowCommands, ExceptionsAndReentry) {
  Sequenced t;
  t.job = Cantilever2D();
  t.commands.RegisterWindow("inputStatus",
                            WindowOpener{[] { throw std::runtime_error("x"); }, {}, {}});
  t.commands.RegisterWindow("nodeCoordinates2D",
                            WindowOpener{[] { throw std::runtime_error("x"); }, {}, {}});
  EXPECT_EQ(t.Do("Status1"), Seq{"msg 4466"});
  EXPECT_EQ(t.Do("Coordinaten"), Seq{});  // swallowed
  // A window whose creation runs its own command again is created once.
  int created = 0;
  // The opener has no test for being open, so the single creation can only come from the command
  // refusing to run inside itself. Without that rule the two would call each other without end.
  t.commands.RegisterWindow("inputStatus", WindowOpener{[&] {
                                                          ++created;
                                                          t.commands.Run("Status1");
                                                        },
                                                        {},
                                                        {}});
  t.Do("Status1");
  EXPECT_EQ(created, 1);
}

// The child windows are closed in either case, but the load plot items are enabled again only when
// StaticCalculation is set; otherwise they stay as they were.
TEST(WindowCommands, CloseAllWindowsEnablesTheLoadPlotsOfAStaticJob) {
  shell_test::ShellFixture f;
  f.job = Cantilever2D();
  const char* loadItems[] = {"ToolButton8", "ToolButton9", "plotStaafbelastingen1",
                             "plotKnoopbelastingen1"};
  for (const char* item : loadItems) f.window.SetItemEnabled(item, false);
  f.job.StaticCalculation = false;
  CloseAllWindowsCommand(f.shell);
  for (const char* item : loadItems) EXPECT_FALSE(f.window.ItemEnabled(item)) << item;
  EXPECT_EQ(f.window.Count("CloseAllChildWindows"), 1);
  f.job.StaticCalculation = true;
  CloseAllWindowsCommand(f.shell);
  for (const char* item : loadItems) EXPECT_TRUE(f.window.ItemEnabled(item)) << item;
}

}  // namespace
}  // namespace quorv::window_commands_test
