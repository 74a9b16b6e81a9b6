// State of the program that is not job data: the names of the job and its
// output, the calculation and results flags, and the display and editing
// state that clearing a job resets. Owned by the shell and passed like the job.
#pragma once

#include <array>
#include <cstddef>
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

// Device positions recorded while a 3D picture is drawn, for the mouse
// handling: X and Y per index, and two letters per index (an end letter "I"
// or "J" and a direction letter). (0, 0) for an index not drawn.
struct TScreenPoints3D {
  std::vector<std::int32_t> X;
  std::vector<std::int32_t> Y;
  std::vector<char> First;
  std::vector<char> Second;
  // All four tables `size` entries, cleared.
  void Resize(std::size_t size) {
    X.assign(size, 0);
    Y.assign(size, 0);
    First.assign(size, ' ');
    Second.assign(size, ' ');
  }
  std::size_t Size() const { return X.size(); }
  bool operator==(const TScreenPoints3D&) const = default;
};

// Device X and Y per index (lattice points, point-load arrow tips).
struct TScreenXY3D {
  std::vector<std::int32_t> X;
  std::vector<std::int32_t> Y;
  void Resize(std::size_t size) {
    X.assign(size, 0);
    Y.assign(size, 0);
  }
  std::size_t Size() const { return X.size(); }
  bool operator==(const TScreenXY3D&) const = default;
};

// The lattice planes of the 3D window: 1 XY, 2 XZ, 3 YZ.
enum LatticePlaneKindValue : std::int32_t {
  LatticePlaneXY = 1,
  LatticePlaneXZ = 2,
  LatticePlaneYZ = 3,
};

// The part of the 3D window's state record that outlives the window.
struct TData3Dplot {
  std::uint8_t ViewFlag = 0;
  // View point X Y Z, eye point X Y Z, rotation vector X Y Z, eye angle: a set
  // flag keeps the value the user entered.
  std::array<bool, 10> UserViewFixed{};
  // Where each value's flags start in UserViewFixed.
  static constexpr std::size_t FixedView = 0;
  static constexpr std::size_t FixedEye = 3;
  static constexpr std::size_t FixedUp = 6;
  static constexpr std::size_t FixedAngle = 9;
  std::int32_t ClickedBeamIndex = 0;  // beam number - 1
  bool CameraShown = false;
  bool ViewEditsChanged = false;
  bool RefitView = true;
  bool EyeAngleToEdit = true;
  double Zoom3D = 1.0;

  // ---- The camera of the 3D pictures ----------------------------------------
  std::array<double, 3> ViewPoint3D{};  // the point looked at
  std::array<double, 3> EyePoint3D{};   // the camera position
  // The up direction of the picture (components -1..1).
  std::array<double, 3> UpVector3D{0.0, 0.0, 1.0};
  double EyeAngle3D = 0.0;      // radians, as shown to the user
  double EyeAngleUsed3D = 0.0;  // radians, as the projection uses it
  std::array<double, 3> LastDefaultEye3D{};
  std::array<double, 3> ModelCentre3D{};
  // Shift of the picture in camera units, before the division by depth.
  double PanX3D = 0.0;
  double PanY3D = 0.0;
  bool PlotStarted3D = false;  // set at the start of every 3D picture

  // ---- The lattice plane of the 3D window --------------------------------------
  bool LatticePlaneActive = false;
  bool LatticeCopyMode = false;  // lattice points are drawn without circles
  std::int32_t LatticePlaneKind = LatticePlaneXY;
  double LatticePlaneCoord = 0.0;  // Z of an XY plane, Y of an XZ plane, X of a YZ plane
  double PlaneXMin = 0.0, PlaneXMax = 10.0, PlaneXStep = 1.0;
  double PlaneYMin = 0.0, PlaneYMax = 10.0, PlaneYStep = 1.0;
  double PlaneZMin = 0.0, PlaneZMax = 10.0, PlaneZStep = 1.0;
  // The points of the active plane, numbered from 1 (entry 0 unused).
  std::vector<std::array<double, 3>> LatticePoints3D;
  std::int32_t LatticePointCount = 0;

  // ---- The marked beam -----------------------------------------------------------
  bool MarkBeamOn3D = false;
  std::int32_t MarkedBeam3D = 0;  // 0-based beam index

  // ---- Positions recorded by the last picture, read by the mouse handling ------
  // Indexed by node number for nodes, by segment code for loads and diagrams.
  TScreenPoints3D ScreenPoints3D;
  TScreenXY3D LatticeScreenPoints3D;  // by lattice point number
  TScreenXY3D PointLoadTips3D;        // by segment code
  TScreenPoints3D DistributedLoadTips3D;  // X, Y and the end letter (First) by code
  TScreenPoints3D SelfWeightTips3D;       // likewise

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
  // The 2D plots draw every node at its coordinates plus its initial
  // deviation (the non-linear settings window shows the deviated frame);
  // the coordinates themselves never move for it.
  bool DeviationsShown = false;
  // The title band of the 2D plots filled with this colour.
  bool DiagramBackgroundFill = false;
  std::uint8_t DiagramFillR = 224, DiagramFillG = 255, DiagramFillB = 255;
  bool EnvelopesChosen = false;
  TBereik EnvelopeBaseCases;
  TBereik EnvelopeCombinations;
  std::int32_t ReportPictureColours = 0;
  bool ContinuousBeamWizardOn = false;
  bool SpringBeamWizardOn = false;
  // The mobile-load generation of the 3D beam-load chooser is running.
  bool MobileGenerationActive = false;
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

  // Numerical output choices: what the per-beam report and the envelopes
  // write, the ranges (filled from index 0, the last index beside each, -1
  // while empty) and the sections per beam.
  bool OutputBaseCases = false;
  bool OutputCombinations = false;
  bool OutputEnvelopesBaseCases = false;
  bool OutputEnvelopesCombinations = false;
  bool OutputDisplacements = false;
  bool OutputWarping = false;
  std::int32_t OutputBaseCaseLast = -1;
  std::int32_t OutputEnvelopeBaseCaseLast = -1;
  std::int32_t OutputCombinationLast = -1;
  std::int32_t OutputEnvelopeCombinationLast = -1;
  std::int32_t OutputBeamLast = -1;
  std::int32_t SectionCount = 10;
  TBereik OutputBaseCaseRange;
  TBereik OutputEnvelopeBaseCaseRange;
  TBereik OutputCombinationRange;
  TBereik OutputEnvelopeCombinationRange;
  TBereik OutputBeamRange;
  TBereik RangeItems;
  // The chain of the combination beam as typed when it was opened last
  // (RangeItems holds its beams).
  std::string CombinationBeamText;

  bool operator==(const JobDisplayState&) const = default;
};

// The Dutch, Belgian and Danish annex choices of the snow-load window: the
// region pages read them, and they hold for the program's life, past the
// window and past clearing the job.
struct SnowAnnexUnitFlags {
  bool dutch = false;
  bool belgian = false;
  bool danish = false;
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
  // What reading the job file accepted but found doubtful (a misspelled
  // keyword or switch), each naming the file and its line; the input check
  // reports them.
  std::vector<std::string> ReadFindings;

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
  // The 3D plot-options window was opened from the 3D window (else from the
  // output text window, which inserts its pictures).
  bool OptionsFrom3DWindow = false;
  // The plot-options windows offer the choice of colours or grey shades.
  bool PlotColourChoice = false;
  // Node and beam numbers on the combination-beam page (kept for the
  // program's life, not per job).
  bool BeamPlotNodeNumbers = true;
  bool BeamPlotBeamNumbers = true;
  bool PlotFontButton3D = false;
  // Beams without section moduli are reported after the next paint that
  // finds them (set again by Apply of a plot-options window).
  bool SectionWarningPending = true;
  // The output text window is opened on a calculation's output.
  bool CalcReportInEditor = false;
  // The output text window's numerical pictures of a 3D job are being
  // drawn (the per-beam and envelope windows paint for the text).
  bool OutputPlotRun3D = false;
  // False while a picture button of the output text window runs.
  bool PasteRunIdle = true;
  // The per-beam plot paints for the output text (its numerical pictures,
  // or its options opened from there).
  bool PerBeamPlotFlag = false;
  // The clocks the run's start and end times are read from (tests set them).
  RunClocks RunClock;
  // The output file last handed to the external word processor, with its
  // folder; empty while none was.
  std::string ExternalViewerFileName;

  SnowAnnexUnitFlags SnowAnnexes;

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
