/*
 * Turns a trigger name, such as a menu item or tool button, into an ordered list of steps and runs
 * it against the shared shell state. BuildRows describes the triggers in a static table. Run finds
 * the row, blocks re-entry and catches exceptions; RunRow then prefers a registered command over a
 * window, and RunSteps works through state writers, guards, plots and window creation. Openers and
 * commands must be registered before their rows can do more than show a message. Step order
 * matters, because a refusing guard stops the row without undoing the steps before it.
 */
#include "shell/window_commands.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "shell/help_commands.h"

namespace quorv {

namespace {

// The plastic flag of the spring nodes counts only while the job has spring nodes, so a flag left
// set with SpringNodeCount 0 does not make the job nonlinear.
bool NonLinear(const Job& job) {
  return job.GeomNonLinear || job.PlasticHinges ||
         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
}

// Sets the flag of the current job kind and leaves the other one as it was. Neither flag is
// cleared here; RunRow clears the 3D one when an input plot button is used.
void SetResultPlot(ShellContext& s) {
  if (s.job.Is2D())
    s.state.Display.ResultPlot2D = true;
  else
    s.state.Display.ResultPlot3D = true;
}

// The shared state each row writes for the window it opens.
void DisableBaseLoadsItem(WindowCommands&, ShellContext& s) {
  s.window.SetItemEnabled("Basisbelastinggevallen1", false);
}

void PlotGeometryState(WindowCommands& c, ShellContext& s) {
  c.Flags().LoadPlotShown = false;
  s.state.PlotKind = PlotGeometry;
  if (s.job.Is3D()) {
    // The maximum with 0 keeps a negative count from turning into a huge unsigned size: a
    // BeamCount of -1 gives an empty list. After the resize there is one entry per beam, and the
    // loop overwrites any colour left from an earlier plot.
    s.job.BeamPlotState3D.resize(static_cast<std::size_t>(std::max(0, s.job.BeamCount)));
    // 16711680 is 255 * 65536, so the blue component sits in the third byte and red in the lowest.
    // A value written in the usual RRGGBB order would come out with red and blue swapped.
    for (TBeamPlotState3D& b : s.job.BeamPlotState3D) b.Colour = 16711680;  // blue
  }
}

void BeamLoadPlotState(WindowCommands& c, ShellContext& s) {
  // The pick flag survives only while the per-beam window is open, since that window's command
  // relies on it; otherwise opening the load plot ends the picking.
  if (!c.WindowOpen("perBeamPlot")) c.Flags().BeamPickForOutput = false;
  s.state.PlotKind = PlotBeamLoads;
  s.state.Work.ShowBaseCases = true;
}

// Runs as the late writer of the beam load row, behind the check for an open properties window. A
// refused plot has therefore already changed PlotKind but has not been marked as shown.
void LoadPlotShownState(WindowCommands& c, ShellContext&) {
  c.Flags().LoadPlotShown = true;
}

void NodalLoadPlotState(WindowCommands& c, ShellContext& s) {
  s.state.PlotKind = PlotNodalLoads;
  s.state.Work.ShowBaseCases = true;
  c.Flags().LoadPlotShown = true;
}

// Brings the flag list to one entry per beam, so that ThreadLikeGuard looks at exactly the current
// beams. Shrinking drops flags of removed beams, and added entries are value-initialised. A
// negative count is treated as 0.
void ThreadLikeFlagsSized(WindowCommands&, ShellContext& s) {
  s.job.BeamProps.ThreadBeams.resize(static_cast<std::size_t>(std::max(0, s.job.BeamCount)));
}

void WallBorderState(WindowCommands& c, ShellContext&) {
  c.Flags().WallBorderInputActive = true;
}

void PerBeamState(WindowCommands& c, ShellContext& s) {
  c.Flags().BeamPickForOutput = true;
  SetResultPlot(s);
  c.Flags().CombinationBeamMode = false;
}

void EnvelopeState(WindowCommands& c, ShellContext& s) {
  c.Flags().BeamPickForEnvelopes = true;
  c.Flags().BeamPickForOutput = true;
}

// Switches from picking a beam for output to picking one for a combination, so the two flags are
// written together.
void CombinationBeamState(WindowCommands& c, ShellContext& s) {
  c.Flags().BeamPickForOutput = false;
  c.Flags().CombinationBeamPick = true;
  SetResultPlot(s);
}

void TotalState(WindowCommands& c, ShellContext& s) {
  if (s.job.Is2D()) {
    s.state.PlotKind = PlotBeamForces;
    s.state.Display.ResultPlot2D = true;
  } else {
    c.Flags().DisplacementView3D = false;
    s.state.Display.ResultPlot3D = true;
    s.state.PlotKind = PlotBeamForces;
  }
}

// In 2D the plot kind is deliberately left alone here: DisplacementLateState writes it once the
// stability check has passed. In 3D that check does not refuse, so everything can be written at
// once.
void DisplacementState(WindowCommands& c, ShellContext& s) {
  c.Flags().BeamPickForOutput = false;
  if (s.job.Is3D()) {
    s.state.PlotKind = PlotDisplacements3D;
    s.state.Display.ResultPlot3D = true;
    c.Flags().DisplacementView3D = true;
  } else {
    s.state.Display.ResultPlot2D = true;
  }
}

void DisplacementLateState(WindowCommands&, ShellContext& s) {
  if (s.job.Is2D()) s.state.PlotKind = PlotDisplacements2D;
}

// This writer and the animated one below differ only in the AnimateEigenmodes value. Both write it
// explicitly, so the still plot does not inherit animation from an earlier command. In 2D the plot
// kind is the one displacements use too.
void EigenmodeState(WindowCommands&, ShellContext& s) {
  s.state.PlotKind = s.job.Is2D() ? PlotDisplacements2D : PlotEigenmodes3D;
  s.state.AnimateEigenmodes = false;
}

void AnimatedEigenmodeState(WindowCommands&, ShellContext& s) {
  s.state.PlotKind = s.job.Is2D() ? PlotDisplacements2D : PlotEigenmodes3D;
  s.state.AnimateEigenmodes = true;
}

void NumericalState(WindowCommands& c, ShellContext& s) {
  c.Flags().BeamPickForOutput = false;
  s.state.CalcReportInEditor = false;
}

void InfluencePlotState(WindowCommands&, ShellContext& s) {
  s.state.PlotKind = PlotInfluenceLines2D;
}

void UnitsState(WindowCommands&, ShellContext& s) {
  s.window.UpdateUnitsCaptions();
}

// The row keeps string views, not copies, so the item and window names must outlive the static
// table; string literals do. The item becomes the only trigger until a caller assigns a longer
// list, which must then name the item again or it can no longer be found.
WindowCommandRow Row(std::string_view item, int caption, std::string_view w2, std::string_view w3,
                     std::vector<CommandStep> steps = {CommandStep::Create}) {
  WindowCommandRow row;
  row.item = item;
  row.triggers = {item};
  row.caption = caption;
  row.window2D = w2;
  row.window3D = w3;
  row.steps = std::move(steps);
  return row;
}

// A row of no window: "no action" and "no handler" rows, the shell's own
// rows and the whole commands.
WindowCommandRow Plain(std::string_view item, int caption, std::string_view kind) {
  // The explicit empty braces give a row without steps; leaving the argument out would give the
  // default Create step instead. The same kind goes in both window fields, so WindowFor yields it
  // for 2D and 3D alike.
  WindowCommandRow row = Row(item, caption, kind, kind, {});
  row.clearsJobSaved = false;
  return row;
}

std::vector<WindowCommandRow> BuildRows() {
  std::vector<WindowCommandRow> rows;
  // The returned reference points into the vector and may dangle after the next add, because
  // push_back can reallocate. Finish changing a row before adding another one.
  auto add = [&rows](WindowCommandRow row) -> WindowCommandRow& {
    rows.push_back(std::move(row));
    return rows.back();
  };
  // These must match triggers of rows further down. RunSteps passes them to Run and ignores the
  // result, so a misspelt name would simply leave the plot out without a message.
  const std::string_view geometry = "plotGeometrie1";
  const std::string_view beamLoads = "plotStaafbelastingen1";
  const std::string_view nodalLoads = "plotKnoopbelastingen1";

  // ---- Input and checking ------------------------------------------------------
  add(Row("Typeberekening1", 48, "calculationTypeChoice", SameWindow)).triggers = {
      "Typeberekening1", "Panel2", "Panel4"};
  add(Row("TekstBovenUitvoer", 50, "textAboveOutput", SameWindow)).instance =
      InstanceRule::NoCloseFirst;
  // The menu item is disabled before the window is created, so it is already unavailable while the
  // window is being built.
  add(Row("Basisbelastinggevallen1", 54, "baseLoadCases", SameWindow,
          {CommandStep::WriteState, CommandStep::Create}))
      .writeState = DisableBaseLoadsItem;
  // An open window is left untouched, because RunRow returns before any step is run.
  add(Row("BelastingCombinaties1", 56, "TQVSBelastingCombinaties", SameWindow)).instance =
      InstanceRule::NothingWhenOpen;
  {
    WindowCommandRow& r = add(Row("Coordinaten", 58, "nodeCoordinates2D", "nodeCoordinates3D",
                                  {CommandStep::NpgPlot, CommandStep::Create}));
    r.npgPlot = geometry;
    // An exception from this command is dropped by Run without the general warning.
    r.swallowed = true;
  }
  // The coordinates check comes first, so a refusal leaves no geometry plot behind.
  add(Row("Liggingstaven", 60, "beamPositionsWindow", "beamPositionsWindow",
          {CommandStep::NeedCoordinates, CommandStep::NpgPlot, CommandStep::Create}))
      .npgPlot = geometry;
  {
    // The plot opens before the beam check and stays open when that check refuses, but it is only
    // adjusted once the check has passed and the input window is about to follow.
    WindowCommandRow& r = add(Row(
        "Staafeigenschappen1", 62, "beamProperties2D", "beamProperties3D",
        {CommandStep::NpgPlot, CommandStep::NeedBeams, CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
    r.adjust3D = HidePanels3D;
  }
  {
    WindowCommandRow& r = add(Row("Opgelegdeverplaatsingen1", 64, "supports2D", "supports3D",
                                  {CommandStep::TwoNodeGuard, CommandStep::NpgPlot,
                                   CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DisableSupportButtons2D;
    r.adjust3D = DisableSupportButtons3D;
  }
  {
    // Two checks in a row: without beams the user is led to the beam window, while beams whose
    // positions item is not yet checked give message 291. The eccentricities row below works the
    // same way with message 292.
    WindowCommandRow& r =
        add(Row("Aardstaafaansluitingen1", 66, "beamConnections2D", "hingeCodes3D",
                {CommandStep::OneBeamGuard, CommandStep::NpgPlot, CommandStep::NeedPositions291,
                 CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DisableConnectionButtons2D;
    r.adjust3D = DisableConnectionButtons3D;
  }
  {
    WindowCommandRow& r =
        add(Row("Excentrischeaansluitingen1", 68, "eccentricities2D", "TQV2_3D_Exct",
                {CommandStep::OneBeamGuard, CommandStep::NpgPlot, CommandStep::NeedPositions292,
                 CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
    r.adjust3D = HidePanels3D;
  }
  add(Row("Knoopbelastingen1", 70, "nodalLoads2D", "nodalLoadInput3D",
          {CommandStep::TwoNodeGuard, CommandStep::NpgPlot, CommandStep::CloseHiddenTabs3D,
           CommandStep::Create}))
      .npgPlot = nodalLoads;
  // The hidden 3D window is closed after the input window is created here, whereas the nodal load
  // row closes it beforehand. NeedMarks2D sits after the plot step, so the plot may already be
  // open when it refuses.
  add(Row("Staafbelastingen1", 72, "beamLoadChooser2D", "TQV2_3D_Keuzestaafbel",
          {CommandStep::OneBeamGuard, CommandStep::NeedProperties, CommandStep::NpgPlot,
           CommandStep::NeedMarks2D, CommandStep::Create, CommandStep::CloseHiddenTabs3D}))
      .npgPlot = beamLoads;
  add(Plain("Voorspanning1", 74, NoAction));
  {
    WindowCommandRow& r = add(Row("Verendondersteundeknopen1", 76, "springNodes2D", "springNodes3D",
                                  {CommandStep::TwoNodeGuard, CommandStep::NpgPlot,
                                   CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
    r.adjust3D = HidePanels3D;
  }
  {
    WindowCommandRow& r =
        add(Row("Verendondersteundestaven1", 78, "foundationBeams2D", "foundationBeams3D",
                {CommandStep::OneBeamGuard, CommandStep::NpgPlot, CommandStep::Adjust,
                 CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
    r.adjust3D = HidePanels3D;
  }
  add(Row("Geconcentreerdemassas1", 80, "concentratedMasses2D", "concentratedMasses3D",
          {CommandStep::TwoNodeGuard, CommandStep::NpgPlot, CommandStep::Create}))
      .npgPlot = geometry;
  {
    // Not offered in 3D: RunRow returns before the steps, so neither the guard nor the plot runs
    // and no message appears.
    WindowCommandRow& r = add(Row("Invloedslijnen1", 82, "influenceLinesWindow", WindowNotOffered,
                                  {CommandStep::ThreadLikeGuard, CommandStep::NpgPlot,
                                   CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
  }
  {
    WindowCommandRow& r = add(Row("Gekoppeldeknopen1", 84, "tyingsWindow", WindowNotOffered,
                                  {CommandStep::TwoNodeGuard, CommandStep::NpgPlot,
                                   CommandStep::Adjust, CommandStep::Create}));
    r.npgPlot = geometry;
    r.adjust2D = DocPanelNarrow;
  }
  // The tuples in such a list must all have the same type, or the braced list cannot be deduced
  // for the loop.
  for (const auto& [item, caption, window] :
       {std::tuple{"Liggingschijfelementen1", 235, "TFormSchijfNumeriekInvoer"},
        std::tuple{"Eigenschappenschijfelementen1", 237, "TQV2_SchijfEigenschappen"}}) {
    WindowCommandRow& r = add(
        Row(item, caption, window, WindowNotOffered, {CommandStep::NpgPlot, CommandStep::Create}));
    r.npgPlot = geometry;
    r.instance = InstanceRule::NoCloseFirst;
    r.clearsJobSaved = false;
  }
  {
    // The wall border flag is set before both the window and the plot are made, and the plot comes
    // last here, unlike in the other input rows that open one.
    WindowCommandRow& r = add(Row(
        "Randvoorwaardenschijfelementen1", 239, "TQV2_SchijvenRandvoorwaarden", WindowNotOffered,
        {CommandStep::WriteState, CommandStep::Create, CommandStep::NpgPlot}));
    r.npgPlot = geometry;
    r.instance = InstanceRule::NoCloseFirst;
    r.clearsJobSaved = false;
    r.writeState = WallBorderState;
  }
  add(Row("Status1", 86, "inputStatus", SameWindow)).clearsJobSaved = false;
  {
    WindowCommandRow& r = add(Row("plotGeometrie1", 92, "geometry2D", "TPlotGeometrie3D",
                                  {CommandStep::WriteState, CommandStep::Create}));
    r.triggers = {"plotGeometrie1", "ToolButton7"};
    r.writeState = PlotGeometryState;
    r.clearsJobSaved = false;
  }
  {
    // The properties check lies between the two state writers. With a properties window open,
    // message 279 appears, LoadPlotShown keeps its value and no plot is created.
    WindowCommandRow& r =
        add(Row("plotStaafbelastingen1", 94, "loadResult2D", "TPlotGeometrie3D",
                {CommandStep::WriteState, CommandStep::PropsWindowOpen, CommandStep::WriteLateState,
                 CommandStep::AllNormalSize, CommandStep::Create}));
    r.triggers = {"plotStaafbelastingen1", "ToolButton8"};
    r.writeState = BeamLoadPlotState;
    r.writeLateState = LoadPlotShownState;
    r.clearsJobSaved = false;
    r.swallowed = true;
  }
  {
    WindowCommandRow& r =
        add(Row("plotKnoopbelastingen1", 96, "loadResult2D", "TPlotGeometrie3D",
                {CommandStep::WriteState, CommandStep::AllNormalSize, CommandStep::Create}));
    r.triggers = {"plotKnoopbelastingen1", "ToolButton9"};
    r.writeState = NodalLoadPlotState;
    r.clearsJobSaved = false;
  }
  add(Plain("Echoinvoergegevens1", 90, ShellCommand));

  // ---- Output ------------------------------------------------------------------
  {
    // The stability guard comes before the state writer, so a refused command leaves the pick
    // flags and result plot flags as they were.
    WindowCommandRow& r = add(Row("perStaaf1", 110, "perBeamPlot", SameWindow,
                                  {CommandStep::UnstableGuard, CommandStep::WriteState,
                                   CommandStep::NpgPlot, CommandStep::Create}));
    r.npgPlot = beamLoads;
    r.writeState = PerBeamState;
    r.swallowed = true;
    r.clearsJobSaved = false;
  }
  {
    WindowCommandRow& r =
        add(Row("Omhullenden1", 106, "envelopeWindow", SameWindow,
                {CommandStep::WriteState, CommandStep::NpgPlot, CommandStep::Create}));
    r.npgPlot = geometry;
    r.writeState = EnvelopeState;
    r.clearsJobSaved = false;
  }
  {
    // Here the window is created first and the load plot after it, the reverse of the per-beam
    // row.
    WindowCommandRow& r = add(Row("Combinatiestaaf1", 108, "combinationBeamWindow", SameWindow,
                                  {CommandStep::UnstableGuard, CommandStep::WriteState,
                                   CommandStep::Create, CommandStep::NpgPlot}));
    r.npgPlot = beamLoads;
    r.writeState = CombinationBeamState;
    r.clearsJobSaved = false;
  }
  {
    WindowCommandRow& r = add(Row("Totalequorvel1", 104, "resultOptions2D", "forceChoice3D",
                                  {CommandStep::UnstableGuard, CommandStep::AllNormalSize,
                                   CommandStep::WriteState, CommandStep::Create}));
    r.writeState = TotalState;
    r.clearsJobSaved = false;
  }
  {
    // The guard comes after the first writer: an unstable 2D job has its pick and result flags
    // changed, but keeps its old plot kind and gets no window.
    WindowCommandRow& r = add(Row("Vervormingen1", 112, "loadResult2D", "TPlotGeometrie3D",
                                  {CommandStep::WriteState, CommandStep::UnstableGuard2D,
                                   CommandStep::WriteLateState, CommandStep::Create}));
    r.writeState = DisplacementState;
    r.writeLateState = DisplacementLateState;
    r.clearsJobSaved = false;
  }
  for (const auto& [item, caption, writer] :
       {std::tuple{"Eigenfrequenties1", 114, &EigenmodeState},
        std::tuple{"EigenfrequentiesAnimatie1", 116, &AnimatedEigenmodeState}}) {
    WindowCommandRow& r = add(Row(item, caption, "loadResult2D", "TPlotGeometrie3D",
                                  {CommandStep::WriteState, CommandStep::Create}));
    r.writeState = writer;
    r.clearsJobSaved = false;
  }
  {
    WindowCommandRow& r =
        add(Row("Numeriek1", 118, "numericalOutput", SameWindow,
                {CommandStep::UnstableGuard, CommandStep::WriteState, CommandStep::Create}));
    r.triggers = {"Numeriek1", "ToolButton11"};
    r.writeState = NumericalState;
    r.clearsJobSaved = false;
  }
  add(Plain("Rapportgenerator1", 120, NoAction));
  {
    WindowCommandRow& r = add(Row("Invloedslijnen2", 122, "loadResult2D", WindowNotOffered,
                                  {CommandStep::WriteState, CommandStep::Create}));
    r.instance = InstanceRule::NoCloseFirst;
    r.writeState = InfluencePlotState;
    r.clearsJobSaved = false;
  }
  add(Plain("Inlezen1", 100, NoHandler));

  // ---- Files, screen and options ------------------------------------------------
  {
    WindowCommandRow& r = add(Row("BekijkenFile", 24, "TEditForm", SameWindow));
    r.triggers = {"BekijkenFile", "ToolButton3"};
    r.instance = InstanceRule::NewEachTime;
    r.clearsJobSaved = false;
  }
  for (const auto& [item, caption, window] : {std::tuple{"Printerinstellingen1", 205, "printSetup"},
                                              std::tuple{"Bedrijfslogo1", 144, "firmLogo"}}) {
    WindowCommandRow& r = add(Row(item, caption, window, SameWindow));
    r.instance = InstanceRule::NoCloseFirst;
    r.clearsJobSaved = false;
  }
  {
    // The writer is set although WriteState is not among the steps. CreateWindow calls it for the
    // ClosesAll rule, after the child windows are closed and before the new one is made; adding
    // the step as well would run it twice.
    WindowCommandRow& r =
        add(Row("UnitskNandmeters1", 217, "TQV2_Eenheden", SameWindow, {CommandStep::Create}));
    r.triggers = {"UnitskNandmeters1", "Panel5"};
    r.instance = InstanceRule::ClosesAll;
    r.writeState = UnitsState;
    r.clearsJobSaved = false;
  }
  add(Plain("Defaultdirectory1", 0, NoAction));

  // ---- Tool buttons of no row above -----------------------------------------------
  for (std::string_view button : {"ToolButton1", "ToolButton2", "ToolButton5", "ToolButton14"})
    add(Plain(button, 0, ShellCommand));
  // The row has no steps, so its window is reached only through the direct CreateWindow call in
  // RunRow, when the job has influence lines.
  add(Plain("ToolButton12", 192, "loadResult2D"));  // its choice is made in Run
  add(Plain("ToolButton15", 194, WholeCommand));

  // ---- The DXF import and the commands the status line and the tool-bar side
  // panel reach; their owners register them as whole commands ------------------------
  add(Plain("ImporterenDXF1", 260, WholeCommand));
  // The assigned list replaces the default trigger, which is why the item's own name is repeated
  // in it.
  add(Plain("StartWord1", 220, WholeCommand)).triggers = {"StartWord1", "Panel7"};
  add(Plain("Uitvoerwetenschappelijkformaat1", 0, WholeCommand)).triggers = {
      "Uitvoerwetenschappelijkformaat1", "Panel9"};
  add(Plain("HulpIndex1", 152, WholeCommand)).triggers = {"HulpIndex1", "ToolButton17", "Image3"};
  add(Plain("Homepage1", 0, WholeCommand)).triggers = {"Homepage1", "Label2"};
  add(Plain("SpeedButton25", 252, WholeCommand));
  add(Plain("SpeedButton1", 4377, WholeCommand));

  // ---- The settings, example, wizard, help and information commands ---------------
  for (const auto& [item, caption] : std::initializer_list<std::pair<std::string_view, int>>{
           {"NumeriekGrafisch1", 213},
           {"Geluidbijwaarschuwingen1", 4571},
           {"RTFformaatnumeriekeweergave1", 0},
           {"Tipsbijstarten1", 132},
           {"Automatischeversiecontrole1", 262},
           {"Achtergrondwerkblad1", 142},
           {"Skins1", 264},
           {"UitvoerNEDERLANDS1", 1},
           {"Voorbeeldinitialiseren2", 128},
           {"Wizarddoorgaandebalk1", 4357},
           {"Wizardverendondersteundedoogaandebalken1", 4365},
           {"Wizardbalkrooster1", 4367},
           {"Tipvandedag1", 134},
           {"VerbindingmetInterner1", 0},
           {"Systeeminfo1", 215},
           {"Info1", 182},
           {"Veranderingen1", 229},
           {"Mogelijkheden1", 393},
           {"Checkfornewerversion1", 218},
       })
    add(Plain(item, caption, WholeCommand));
  add(Plain("Externebetonmechanicacalculator1", 0, NoAction));
  // The item texts from this list are kept as views too, so they must stay alive as long as the
  // static table.
  for (const TutorialItem& tutorial : TutorialItems())
    add(Plain(tutorial.item, tutorial.caption, WholeCommand));
  return rows;
}

// The items of the main menu that only a menu, not a button or panel, has.
bool IsPanelOrSidePanel(std::string_view trigger) {
  // Searching backwards from position 0 can only match at the start, so this is a prefix test:
  // Panel5 matches, ToolButton8 does not. Tool buttons therefore stay in the list of connected
  // triggers.
  return trigger.rfind("Panel", 0) == 0 || trigger == "Image3" || trigger == "Label2" ||
         trigger == "SpeedButton25" || trigger == "SpeedButton1";
}

}  // namespace

const std::vector<WindowCommandRow>& WindowCommands::Rows() {
  // Built on the first call and kept for the rest of the run, so the row pointers in RowOf's index
  // stay valid.
  static const std::vector<WindowCommandRow> rows = BuildRows();
  return rows;
}

const WindowCommandRow* WindowCommands::RowOf(std::string_view trigger) {
  static const std::map<std::string_view, const WindowCommandRow*> index = [] {
    std::map<std::string_view, const WindowCommandRow*> map;
    // emplace keeps an existing entry, so if two rows claim the same trigger, the earlier row in
    // the table wins.
    for (const WindowCommandRow& row : Rows())
      for (std::string_view t : row.triggers) map.emplace(t, &row);
    return map;
  }();
  const auto it = index.find(trigger);
  return it == index.end() ? nullptr : it->second;
}

std::vector<std::string_view> WindowCommands::ConnectedTriggers() {
  std::vector<std::string_view> triggers;
  for (const WindowCommandRow& row : Rows()) {
    // Rows the shell handles itself are left out, as are the panel triggers of the other rows.
    // Rows without an action or handler are still listed.
    if (row.window2D == ShellCommand) continue;
    for (std::string_view t : row.triggers)
      if (!IsPanelOrSidePanel(t)) triggers.push_back(t);
  }
  return triggers;
}

// Registering the same class name again replaces the earlier opener, unlike item commands, which
// add up.
void WindowCommands::RegisterWindow(std::string className, WindowOpener opener) {
  windows_.insert_or_assign(std::move(className), std::move(opener));
}

// Commands for one trigger are appended and run in order of registration, each filtered by job
// kind. A 2D and a 3D command can thus share a trigger.
void WindowCommands::RegisterItemCommand(std::string trigger, JobKinds kinds,
                                         std::function<void()> command) {
  commands_[std::move(trigger)].push_back(ItemCommand{kinds, std::move(command)});
}

// Goes straight to the opener: no guards, no state writers and no instance rule, so the caller
// must have dealt with those. Returns false after a message when nothing can create the window.
bool WindowCommands::OpenWindow(std::string_view className) {
  const auto it = windows_.find(className);
  if (it == windows_.end() || !it->second.create) {
    shell_.ui.Show(MessageKind::Information, WindowNotAvailableTextNo,
                   Text(WindowNotAvailableTextNo));
    return false;
  }
  it->second.create();
  return true;
}

void WindowCommands::CloseWindow(std::string_view className) {
  const auto it = windows_.find(className);
  if (it != windows_.end() && it->second.close && WindowOpen(className)) it->second.close();
}

// A class that is not registered, or has no isOpen callback, counts as closed. CloseWindow then
// does nothing for it, and guards such as PropsWindowOpen let the command pass.
bool WindowCommands::WindowOpen(std::string_view className) const {
  const auto it = windows_.find(className);
  return it != windows_.end() && it->second.isOpen && it->second.isOpen();
}

std::string_view WindowCommands::WindowFor(const WindowCommandRow& row) const {
  // SameWindow is a marker and not a class name, so it must be resolved here: a 3D job gets the 2D
  // name for such a row.
  if (shell_.job.Is2D() || row.window3D != SameWindow)
    return shell_.job.Is2D() ? row.window2D : row.window3D;
  return row.window2D;
}

// Returns false only for an unknown trigger. A refused guard, a caught exception and a repeated
// start all give true, so the result does not tell whether a window opened.
bool WindowCommands::Run(std::string_view trigger) {
  const WindowCommandRow* row = RowOf(trigger);
  if (!row) return false;
  if (row->window2D == ShellCommand) return true;
  // A double click, or a guard's window still opening, starts nothing twice.
  const std::string key(row->item);
  if (running_.count(key)) return true;
  running_.insert(key);
  try {
    RunRow(*row, trigger);
  } catch (...) {
    if (!row->swallowed) {
      // Showing the warning may itself throw. That must not escape, or the erase below would be
      // skipped and the item would stay blocked.
      try {
        ShowWarningWithBeep(shell_, 4466);
      } catch (...) {
      }
    }
  }
  running_.erase(key);
  return true;
}

bool WindowCommands::RunRow(const WindowCommandRow& row, std::string_view trigger) {
  const bool is3D = shell_.job.Is3D();
  // The input plot buttons take the 3D window back from its result view.
  if (is3D && (trigger == "ToolButton7" || trigger == "ToolButton8" || trigger == "ToolButton9"))
    shell_.state.Display.ResultPlot3D = false;
  if (trigger == "ToolButton12") {
    if (shell_.job.InfluenceLineCount > 0) {
      shell_.state.PlotKind = PlotInfluenceLines2D;
      CreateWindow(row);
      return true;
    }
    // Without influence lines the button acts as the total results command. That row has its own
    // running key, so the entry held for ToolButton12 does not block it.
    return Run("Totalequorvel1");
  }

  // A command that runs its own checks and window.
  const auto handlers = commands_.find(trigger);
  // A command registered for the exact trigger takes precedence over one for the row's item, so a
  // button can differ from its menu item. Without its own command it uses the item's.
  const auto byItem = handlers != commands_.end() ? handlers : commands_.find(row.item);
  if (byItem != commands_.end()) {
    bool ran = false;
    for (const ItemCommand& c : byItem->second) {
      if (c.kinds == JobKinds::Only2D && is3D) continue;
      if (c.kinds == JobKinds::Only3D && !is3D) continue;
      ran = true;
      c.command();
    }
    // When commands exist but none fits the job kind, control falls through to the row's window.
    // When one did run, the steps and the JobSaved change below are skipped, so the command must
    // handle those itself.
    if (ran) return true;
  }

  const std::string_view window = WindowFor(row);
  // The markers must be sorted out before the steps run, since CreateWindow would look them up as
  // class names.
  if (window == NoAction || window == NoHandler || window == WindowNotOffered) return true;
  if (window == WholeCommand) {
    shell_.ui.Show(MessageKind::Information, CommandNotAvailableTextNo,
                   Text(CommandNotAvailableTextNo));
    return true;
  }
  if (row.instance == InstanceRule::NothingWhenOpen && WindowOpen(window)) return true;
  if (!RunSteps(row)) return false;
  // Reached only when no guard refused. A refused row leaves JobSaved alone, unless the guard's
  // own refusal clears it.
  if (row.clearsJobSaved) shell_.state.JobSaved = false;
  return true;
}

bool WindowCommands::RunSteps(const WindowCommandRow& row) {
  const bool npg = AppSettings().NumericPlusGraphic;
  const bool is3D = shell_.job.Is3D();
  for (CommandStep step : row.steps) {
    switch (step) {
      case CommandStep::NpgPlot:
        // The nested Run catches its own exceptions and its result is ignored, so a plot that
        // fails or is refused does not keep the input window from opening.
        if (npg && !row.npgPlot.empty()) Run(row.npgPlot);
        break;
      case CommandStep::Adjust:
        // Applies only with the numeric-plus-graphic setting, as NpgPlot does. It belongs after
        // that step, so that the plot window exists when it is adjusted.
        if (npg && adjustPlotWindow) {
          const unsigned adjust = is3D ? row.adjust3D : row.adjust2D;
          if (adjust != AdjustNone) adjustPlotWindow(adjust);
        }
        break;
      case CommandStep::WriteState:
        if (row.writeState) row.writeState(*this, shell_);
        break;
      case CommandStep::WriteLateState:
        if (row.writeLateState) row.writeLateState(*this, shell_);
        break;
      case CommandStep::AllNormalSize:
        if (allChildrenNormalSize) allChildrenNormalSize();
        break;
      case CommandStep::CloseHiddenTabs3D:
        if (is3D && closeHidden3DWindow) closeHidden3DWindow();
        break;
      case CommandStep::Create:
        CreateWindow(row);
        break;
      default:
        // Steps without a case above are treated as guards, and Guard passes those it does not
        // know. A new step kind that does something therefore needs its own case, or it is
        // silently skipped.
        if (!Guard(row, step)) return false;
        break;
    }
  }
  return true;
}

bool WindowCommands::Guard(const WindowCommandRow&, CommandStep step) {
  Job& job = shell_.job;
  ProgramState& state = shell_.state;
  UserInterface& ui = shell_.ui;
  // Ends in false so that it can stand to the right of ||: the message appears only when the
  // condition on the left fails, and the guard then returns false.
  auto refuse = [&](MessageKind kind, int textNo, bool clearsSaved) {
    ui.Show(kind, textNo, Text(textNo));
    if (clearsSaved) state.JobSaved = false;
    return false;
  };
  switch (step) {
    case CommandStep::TwoNodeGuard:
      // With 0 or 1 nodes the user gets a warning, the coordinates window and a second message.
      // The original command is still refused, even if nodes have been added meanwhile, and must
      // be started again.
      if (job.NodeCount > 1) return true;
      ui.Show(MessageKind::Warning, 4382, Text(4382));
      Run("Coordinaten");
      ui.Show(MessageKind::Warning, 4383, Text(4383));
      return false;
    case CommandStep::OneBeamGuard:
      if (job.BeamCount > 0) return true;
      ui.Show(MessageKind::Warning, 4384, Text(4384));
      Run("Liggingstaven");
      // Without coordinates, the nested beam positions command has already refused with message
      // 289, so the follow-up message is left out.
      if (state.Display.CoordinatesEntered) ui.Show(MessageKind::Warning, 4385, Text(4385));
      return false;
    case CommandStep::NeedCoordinates:
      return state.Display.CoordinatesEntered || refuse(MessageKind::Warning, 289, false);
    case CommandStep::NeedBeams:
      return job.BeamCount > 0 || refuse(MessageKind::Error, 290, true);
    case CommandStep::NeedPositions291:
      return shell_.window.ItemChecked("Liggingstaven") || refuse(MessageKind::Error, 291, true);
    case CommandStep::NeedPositions292:
      return shell_.window.ItemChecked("Liggingstaven") || refuse(MessageKind::Error, 292, true);
    case CommandStep::NeedProperties:
      // An open grillage wizard stands in for the checked properties item. The callback is
      // optional, hence the test before the call.
      return shell_.window.ItemChecked("Staafeigenschappen1") ||
             (grillageWizardOpen && grillageWizardOpen()) ||
             refuse(MessageKind::Warning, 4032, false);
    case CommandStep::NeedMarks2D:
      return job.Is3D() ||
             (shell_.window.ItemChecked("Coordinaten") &&
              shell_.window.ItemChecked("Liggingstaven")) ||
             refuse(MessageKind::Error, 293, true);
    case CommandStep::PropsWindowOpen:
      return !(WindowOpen("beamProperties2D") || WindowOpen("beamProperties3D")) ||
             refuse(MessageKind::Warning, 279, false);
    case CommandStep::UnstableGuard:
      // An unstable structure blocks this step only in a nonlinear job; a linear one passes. The
      // 2D variant below ignores linearity and refuses any unstable 2D job.
      return !(state.StructureUnstable && NonLinear(job)) ||
             refuse(MessageKind::Warning, 298, false);
    case CommandStep::UnstableGuard2D:
      return job.Is3D() || !state.StructureUnstable || refuse(MessageKind::Warning, 298, false);
    case CommandStep::ThreadLikeGuard: {
      // The list is sized before the scan, so flags of beams beyond the current count can no
      // longer cause a refusal.
      ThreadLikeFlagsSized(*this, shell_);
      const auto& flags = job.BeamProps.ThreadBeams;
      const bool threadLike =
          std::any_of(flags.begin(), flags.end(), [](const TDraad& d) { return d.IsThread; });
      return !threadLike || refuse(MessageKind::Error, 312, true);
    }
    default:
      return true;
  }
}

void WindowCommands::CreateWindow(const WindowCommandRow& row) {
  const std::string_view window = WindowFor(row);
  const auto it = windows_.find(window);
  const WindowOpener* opener = it == windows_.end() ? nullptr : &it->second;
  switch (row.instance) {
    case InstanceRule::ClosesFirst:
      // Needs all three conditions: without isOpen or close the old window is left alone, and
      // create is called anyway.
      if (opener && opener->isOpen && opener->close && opener->isOpen()) opener->close();
      break;
    case InstanceRule::ClosesAll:
      shell_.window.CloseAllChildWindows();
      break;
    default:
      break;
  }
  // Runs after all child windows are closed and before the opener is checked, so the state is
  // written even when the window turns out to be unavailable.
  if (row.writeState && row.instance == InstanceRule::ClosesAll) row.writeState(*this, shell_);
  if (!opener || !opener->create) {
    shell_.ui.Show(MessageKind::Information, WindowNotAvailableTextNo,
                   Text(WindowNotAvailableTextNo));
    return;
  }
  opener->create();
}

// Closes the child windows and then enables the input plot commands that fit the job. It only
// enables: without a static calculation the load plot items keep the state they had, while the
// geometry plot is enabled for every job.
void CloseAllWindowsCommand(ShellContext& shell) {
  shell.window.CloseAllChildWindows();
  const Job& job = shell.job;
  // In 2D influence lines rule out the load plots: a static job with InfluenceLineCount 2 gives
  // false, with 0 true. In 3D only the static calculation flag counts.
  const bool loadPlots = job.Is2D() ? job.StaticCalculation && job.InfluenceLineCount <= 0
                                    : job.StaticCalculation3D;
  if (loadPlots)
    for (std::string_view item :
         {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"})
      shell.window.SetItemEnabled(item, true);
  shell.window.SetItemEnabled("plotGeometrie1", true);
}

}  // namespace quorv
