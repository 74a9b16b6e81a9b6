// State of the program that is not job data: the names of the job and its
// output, the calculation and results flags, and the display and editing
// state that clearing a job resets. Owned by the shell and passed like the job.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/calculation_log.h"
#include "model/model_types.h"
#include "model/results.h"

namespace quorv {

// What the plot windows show.
enum PlotKindValue : std::int32_t {
  PlotGeometry = 0,
  PlotBeamLoads = 1,
  PlotNodalLoads = 2,
  PlotBeamForces = 3,
  PlotDisplacements2D = 4,  // also 2D eigenmodes
  PlotInfluenceLines2D = 5,
  PlotDisplacements3D = 6,
  PlotEigenmodes3D = 7,
};

// The part of the 3D window's state record that outlives the window.
struct TData3Dplot {
  std::uint8_t ViewFlag = 0;
  // View point X Y Z, eye point X Y Z, rotation vector X Y Z, eye angle: a set
  // flag keeps the value the user entered.
  std::array<bool, 10> UserViewFixed{};
  std::int32_t ClickedBeamIndex = 0;  // beam number - 1
  bool CameraShown = false;
  bool ViewEditsChanged = false;
  bool RefitView = true;
  bool EyeAngleToEdit = true;
  double Zoom3D = 1.0;

  bool operator==(const TData3Dplot&) const = default;
};

// Values many routines share while they work; they carry no job data between actions.
struct WorkValues {
  std::int32_t CurBeam = 0;  // 1-based beam being processed by a plot, report or check
  std::int32_t ShownBaseCase = 1;
  std::int32_t ShownCombination = 1;
  bool ShowBaseCases = true;
  double ShownFactor = 1.0;
  double BeamLength = 0.0;
  double DiagramStep = 0.0;
  double DiagramX = 0.0;
  double BeamXI = 0.0, BeamYI = 0.0, BeamXJ = 0.0, BeamYJ = 0.0;
  double BeamCos = 1.0, BeamSin = 0.0;
  std::string TempText;
  std::int32_t TempInt = 0;

  bool operator==(const WorkValues&) const = default;
};

// The display, editing and output choices that belong to one job. A window
// that keeps state a new job must not inherit adds it here, with the value
// its window starts with.
struct JobDisplayState {
  // Main window.
  bool ResultPlot2D = false;
  bool ResultPlot3D = false;
  bool DxfImported = false;
  bool CoordinatesEntered = false;
  bool PlotBeamLoadsButtonEnabled = true;
  bool PlotNodalLoadsButtonEnabled = true;

  // Plots and editors.
  bool ShowNodeNumbers = true;
  bool ShowBeamNumbers = true;
  bool ShowPlotValues = true;
  bool FillPlotWindow = true;
  double DisplacementFactor = 50.0;
  double LatticeXMin = 0.0, LatticeXMax = 10.0, LatticeYMin = 0.0, LatticeYMax = 10.0;
  double LatticeStepX = 1.0, LatticeStepY = 1.0;
  bool LatticeOn = true;
  bool LatticeSetByUser = false;  // the lattice was set in the lattice dialog
  double NodePickRadius = 0.1;
  double PlotXMin = 0.0, PlotXMax = 0.0, PlotYMin = 0.0, PlotYMax = 0.0;
  bool SavePictureMode = false;
  bool EditorSetFilter = false;
  // X, Y, Z axis not reversed.
  std::array<bool, 3> AxisNormalDirection{true, true, true};
  bool ViewDirectionChanged = false;
  bool PlotLayoutRead = false;
  bool SupportReactionsChosen = false;
  // The beam and node drawn in red at the next paint of the 2D plots.
  bool MarkBeamOn = false;
  std::int32_t MarkedBeamNo = 0;
  bool MarkNodeOn = false;
  std::int32_t MarkedNodeNo = 0;
  // The title band of the 2D plots filled with this colour.
  bool DiagramBackgroundFill = false;
  std::uint8_t DiagramFillR = 224, DiagramFillG = 255, DiagramFillB = 255;
  bool EnvelopesChosen = false;
  TBereik EnvelopeBaseCases;
  TBereik EnvelopeCombinations;
  std::int32_t ReportPictureColours = 0;
  bool ContinuousBeamWizardOn = false;
  bool SpringBeamWizardOn = false;
  // Beam snapping of the editors (the stored settings come back when the
  // window that reads them opens).
  bool SnapStaaf_AardsnapGrRelatiefStaaf = true;
  bool SnapStaaf_Ingeschakeld = true;
  double SnapStaaf_SnapGrootte = 0.1;

  // The unity quick scan of the output window and its unity values per case
  // ([case - 1][beam - 1]).
  bool UnityQuickScanRunning = false;
  std::vector<std::vector<double>> QuickScanUnityBaseCases;
  std::vector<std::vector<double>> QuickScanUnityCombinations;

  // Numerical output choices.
  TBereik OutputBaseCaseRange;
  TBereik OutputEnvelopeBaseCaseRange;
  TBereik OutputCombinationRange;
  TBereik OutputEnvelopeCombinationRange;
  TBereik OutputBeamRange;
  TBereik RangeItems;

  bool operator==(const JobDisplayState&) const = default;
};

struct ProgramState {
  // ---- Job and output files ---------------------------------------------
  std::string JobFileName;
  // The job file name without its extension (derived names are formed from it).
  std::string JobBaseName;
  std::string OutputFileName;
  std::string StartFolder;
  bool JobSaved = false;
  bool ExampleLoaded = false;

  // ---- Calculation and results ------------------------------------------
  bool ResultsAvailable = false;
  bool EigenResultsAvailable = false;
  // A calculation was started since the job was created or read.
  bool CalculationDone = false;
  // The 2D engine found the structure nearly collapsed in a non-linear run.
  bool StructureUnstable = false;
  // Eigenmodes of a 3D eigenfrequency or earthquake run; the start dialog
  // takes it from the earthquake data of an earthquake job.
  std::int32_t EigenModeCount3D = 0;
  // Modes of the last 2D eigenfrequency run, and the modes the last 3D run
  // wrote into its listing.
  std::int32_t EigenModeCount2D = 0;
  std::int32_t OutputModeCount3D = 0;
  Results results;

  // ---- Main window flags ------------------------------------------------
  // The calculation stages write their progress into the calculation log.
  bool LogToProgressWindow = true;
  std::int32_t PlotKind = PlotGeometry;
  // Set after a successful calculation, cleared after a failed one: an
  // influence-line job then still holds its calculation model.
  bool InfluenceLinesPending = false;
  bool AnimateEigenmodes = false;
  bool MainWindowPainted = false;
  // The output text window is opened on a calculation's output.
  bool CalcReportInEditor = false;
  // The clocks the run's start and end times are read from (tests set them).
  RunClocks RunClock;
  // The output file last handed to the external word processor, with its
  // folder; empty while none was.
  std::string ExternalViewerFileName;

  // Everything a new job must not inherit from the last one; clearing a job
  // gives it its start values as a whole.
  JobDisplayState Display;

  bool PlotLayoutStored = false;  // a 3D view is held in the job's plot layout
  TData3Dplot Plot3D;
  // The two rows of two values of the initial-deviation generator window.
  std::array<std::array<double, 2>, 2> DeviationPoints{};

  WorkValues Work;
};

}  // namespace quorv
