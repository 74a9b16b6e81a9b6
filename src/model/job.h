// The job: the one frame the program holds at a time.
//
// A structure of arrays: counts, and parallel arrays per node, per beam, per
// base load case and per combination, plus a few records whose fields are
// themselves parallel arrays. Every algorithm of the program reads and writes
// these fields by the names and index conventions below, so they are kept
// exactly; code that mixes the two conventions up reads the wrong entry:
//
//   by number      entry n at index n, index 0 empty, length count + 1
//   by number - 1  entry n at index n - 1, length count (often one spare)
//
// The same fields hold 2D and 3D data; `FrameMode` tells which width is in
// force. Rows are fixed-size arrays wide enough for both kinds of job, so a
// change of job kind without re-sizing leaves the other width's data in place.
// Numbers of nodes, beams, cases and combinations are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/beam_properties.h"
#include "model/loads.h"
#include "model/model_types.h"
#include "model/special_elements.h"

namespace quorv {

inline constexpr const char* FrameMode2D = "Quorv2D";
inline constexpr const char* FrameMode3D = "Quorv3D";

struct TUnitSystem {
  bool ISO_units = true;    // True: SI metric; False: US customary / Imperial
  std::uint8_t UnitNo = 1;  // SI: 1 kN,m 2 kN,mm 3 N,m 4 N,mm; else 1 lb,in .. 6 cwt,yd
  bool operator==(const TUnitSystem&) const = default;
};

// End connection of a 2D beam. A stiffness of 1e28 or more (stored 1.1e28) is
// rigid; a flexural stiffness of exactly 0 is a hinge; anything else is a
// spring between node and beam end.
struct TBeamEndStiffness2D {
  double FlexuralI = 0.0;
  double AxialI = 0.0;
  double FlexuralJ = 0.0;
  double AxialJ = 0.0;
  // Cleared by every operation that makes the end rigid (split, insertion,
  // drawing, the connection window); not carried in the job files.
  bool ReconnectedI = false;
  bool ReconnectedJ = false;
  // Plastic hinges found by the plastic-hinge calculation; cleared by the 2D
  // reader when plastic hinges are on, read by the plots.
  bool PlasticHingeI = false;
  bool PlasticHingeJ = false;
  bool operator==(const TBeamEndStiffness2D&) const = default;
};

// A beam end connection of a 2D beam is rigid when both stiffnesses are the
// marker and the flags are clear: what a new, split or inserted beam gets.
inline TBeamEndStiffness2D RigidBeamEnds2D() {
  return {FreeMarker, FreeMarker, FreeMarker, FreeMarker, false, false, false, false};
}

// 3D end connection: "1" .. "7", or "V" (fixed); an empty code (0) is written as "V".
struct TBeamHingeCodes3D {
  char CodeI = 'V';
  char CodeJ = 'V';
  bool operator==(const TBeamHingeCodes3D&) const = default;
};

// One entry per 2D beam with a hinged end; EndCode 1 = node I, 2 = node J, 3 = both.
struct THingeEntry {
  std::uint16_t Beam = 0;
  std::uint16_t EndCode = 0;
  bool operator==(const THingeEntry&) const = default;
};

// Per-beam state of the 3D plot renderer.
struct TBeamPlotState3D {
  bool Visible = false;     // false: not drawn
  std::int32_t Colour = 0;  // as the renderer stores it (255 red, 16711680 blue)
  bool operator==(const TBeamPlotState3D&) const = default;
};

// The saved view of the 3D window that a 3D job carries ("&SetUpsPlotLayout").
struct TPlotLayout3D {
  bool ViewStateFlag = false;
  double EyeAngle = 0.0;  // radians
  double Zoom = 1.0;
  double PanX = 0.0;
  double PanY = 0.0;
  std::array<double, 3> RotationVector{};
  std::array<double, 3> EyePoint{};
  std::array<double, 3> ViewPoint{};
  double SectionHeightScale = 0.0;
  std::int32_t ScrollRangeH = 0;
  std::int32_t ScrollRangeV = 0;
  std::int32_t PictureWidth = 0;
  std::int32_t PictureHeight = 0;
  bool operator==(const TPlotLayout3D&) const = default;
};

struct Job {
  // ---- Counts ------------------------------------------------------------
  std::int32_t NodeCount = 0;
  std::int32_t BeamCount = 0;
  std::int32_t BaseCaseCount = 1;
  std::int32_t CombinationCount = 0;
  // Base cases as last confirmed in the load-case window or read with the
  // job; generated cases (moving loads) are appended after this number.
  std::int32_t EnteredBaseCaseCount = 1;
  std::int32_t HingeCount = 0;
  std::int32_t SpringNodeCount = 0;
  std::int32_t SpringBeamCount = 0;
  std::int32_t TyingCount = 0;
  std::int32_t InfluenceLineCount = 0;
  std::int32_t LoadSystemCount = 1;
  std::int32_t ShearWallCount = 0;
  // The frame as read, before wall meshing added beams and nodes.
  std::int32_t BeamCountBeforeWalls = 0;
  std::int32_t NodeCountBeforeWalls = 0;
  // Prescribed degrees of freedom, counted by the 2D engine's support count.
  std::int32_t FixedNodeCount = 0;
  std::int32_t PinnedNodeCount = 0;
  std::int32_t PrescribedComponentCount = 0;
  // Their weighted sum, the number of prescribed degrees of freedom; the
  // distributions along a beam reuse it afterwards as their interval count.
  std::int32_t DivisionCount = 0;

  // ---- Job kind and unit system ------------------------------------------
  std::string FrameMode = FrameMode2D;
  TUnitSystem UnitSystem;
  double GravityAccel = 9.80665;  // 9.80665 in SI units, 1.0 otherwise

  // ---- Per node ------------------------------------------------------------
  std::vector<std::array<double, 3>> NodeCoords;  // by number - 1: X, Y (, Z)
  std::vector<std::array<double, 6>>
      NodeSupports;                   // by number: 2D dX dY dPhi; 3D X Y Z PhiX PhiY PhiZ
  std::vector<bool> NodeRollSupport;  // 2D, by number - 1, NodeCount + 1
  std::vector<double> NodeRollAngle;  // 2D, by number, radians
  std::vector<std::array<double, 4>>
      NodeMasses;  // by number - 1: 2D mass, inertia; 3D mass, IX, IY, IZ
  std::vector<std::array<double, 2>> NodeDeviations;  // 2D, by number - 1: initial deviation X, Y
  std::vector<std::array<double, 2>> DeviatedCoords;  // 2D, by number - 1: derived
  std::vector<std::array<double, 6>>
      CalcSupports;                   // by number: NodeSupports + wall-mesh nodes (derived)
  std::vector<double> CalcRollAngle;  // by number (derived)

  // ---- Per beam ------------------------------------------------------------
  std::vector<std::array<NodeNumber, 2>> BeamNodes;     // by number - 1: node I, node J
  std::vector<TBeamEndStiffness2D> BeamEndStiffness2D;  // by number - 1, BeamCount + 1
  std::vector<TBeamHingeCodes3D> BeamHingeCodes3D;      // by number - 1, BeamCount + 1
  std::vector<std::array<double, 6>>
      BeamEccentricities;              // by number - 1: 2D dXI dYI dXJ dYJ; 3D dX dY dZ at I, at J
  std::vector<THingeEntry> HingeList;  // entries 0 .. HingeCount - 1 (derived)
  std::vector<char> SectionCode3D;     // by number - 1; "F"/"f" switches warping off
  std::vector<TBeamPlotState3D> BeamPlotState3D;  // BeamCount
  TStEig BeamProps;

  // ---- Load cases and combinations -----------------------------------------
  std::vector<std::string> BaseCaseTexts;                    // by number
  std::vector<std::string> CombinationTexts;                 // by number
  std::vector<std::int32_t> CombinationSizes;                // by number - 1
  std::vector<std::vector<std::uint16_t>> CombinationCases;  // by number - 1, in the order entered
  std::vector<std::vector<double>> CombinationFactors;       // as CombinationCases
  std::int32_t LoadCaseIndex = 0;                            // current base case, 0-based

  // ---- Job switches and values ---------------------------------------------
  bool StaticCalculation = true;
  bool StaticCalculation3D = true;
  bool LumpedMassMatrix = false;
  bool GeomNonLinear = false;
  double BreakOffCriterion = 1e-5;  // kept by clearing
  bool MarkedDeviation = false;
  bool DeviationsApplied = true;
  double NonLinearFactor = 1.0;
  bool FailureCalculation = false;  // kept by clearing
  double FailureLowerFactor = 1.0;  // kept by clearing
  double FailureUpperFactor = 2.0;  // kept by clearing
  std::int32_t FailureBaseCase = 1;  // the base case of plastic and ultimate-load runs
  bool PlasticHinges = false;
  bool PlasticConnectionsOnly = false;  // kept by clearing
  bool NormalForceDependent = false;
  bool ThreadBeamsOn = false;
  bool ShearDeformation = false;  // kept by clearing
  bool SelfWeight = true;
  double GravityAngle = 90.0;      // 2D, degrees
  char GravityAxis3D = 'Z';        // kept by clearing
  bool GravityPositive3D = false;  // kept by clearing
  double SteelEModulus = 2.1e8;
  bool StressCalculation = false;
  bool StressCalculation3D = false;
  bool ElasticStressCheck = true;
  bool ElasticBucklingCheck = false;
  bool BucklingCheckEC3 = false;
  bool BucklingCheckEC5 = false;  // kept by clearing
  bool TimberCheckEC5 = false;
  bool ReinforcementCalc = false;
  bool ReinforcementData3D = false;
  bool ShiftedMomentLines = true;
  bool ShiftedMomentLines3D = true;
  bool ConcreteByEurocode = true;
  bool NenConcreteDefaultsInForce = true;
  bool TyingsPresent = false;
  bool TyingsEntered = false;  // kept by clearing
  bool SpringBeamsPresent = false;
  bool EccentricConnectionsPresent = false;  // kept by clearing
  bool EccentricConnections3D = false;
  bool MassesPresent = false;
  bool CalculateShearWalls = false;
  bool TempLoadsEntered3D = false;
  bool ArbitraryLoadsEntered3D = false;
  bool StressLimitsPresent = false;  // 3D: some beam has an allowable stress (set by the echo)
  bool CalculationAborted = false;
  std::string HeaderText;
  double DefaultDensity = 0.0;  // the density last taken by the 2D generation window

  // Constants of the concrete design: job data carried by the job files and
  // kept by clearing.
  std::array<double, 7> NenConcreteConstants{0.72, 1.2, 1.15, 0.735, 0.035, 1.4, 2.5};
  std::array<double, 6> Ec2ConcreteConstants{1.0, 1.5, 1.0, 1.15, 0.18, 0.15};
  double ShearReinforcementAngle = 90.0;
  double CompressionDiagonalAngle = 45.0;

  // ---- Records of their own --------------------------------------------------
  TOntwerpOptie DesignOption;
  // Limit of the passes of the design option with recalculation; kept by clearing.
  std::int32_t MaxDesignIterations = 1000;
  TKnikEnKip2D Buckling2D;
  // Per place along the current beam (DivisionCount + 1), sized by the checks.
  std::vector<TKnikKipMaatgevend> GoverningBuckling;
  std::vector<TKnikKipMaatgevend> SectionBuckling;  // the same while the EC3 check runs
  TWapening3D Reinforcement3D;

  // Loads per base load case (indexed by case number - 1).
  std::vector<std::vector<double>> NodalLoads;       // [case-1][3(n-1)+k] 2D, [case-1][6(n-1)+k] 3D
  std::vector<std::vector<bool>> NodalLoadsPresent;  // same layout
  TBereik NodalLoadCounts;
  std::vector<TStaafMomentBelasting> MomentLoads;
  std::vector<TStaafDriehoekBelasting> TriangularLoads;
  std::vector<TStaafPuntBelasting> PointLoads;
  std::vector<TStaafVerdeeldeBelasting> DistributedLoads;
  std::vector<TStaafBlokBelasting> BlockLoads;
  TBereik MomentLoadCounts;
  TBereik TriangularLoadCounts;
  TBereik PointLoadCounts;
  TBereik DistributedLoadCounts;
  TBereik BlockLoadCounts;
  TBereik TemperatureLoadCounts;
  TempBel2D TemperatureLoads;
  std::vector<bool> ArbitraryLoadsPresent;
  WilStaafBelTypN ArbitraryLoads;
  TVerdeeldeStaafBel3D DistLoads3D;
  std::vector<std::array<std::int32_t, 3>> PointLoadCounts3D;
  std::vector<TPuntBel3DPerCase> PointLoads3D;
  TempBel3D TempLoads3D;
  TWilBel3D ArbitraryLoads3D;

  // Springs, foundations, tyings, influence lines.
  VerendeKnopenTyp SpringNodes;
  BeddingConstant SpringBeams;
  BeddingConstant SpringBeamsInfluenceCopy;       // kept while influence lines are prepared
  BeddingConstant SpringBeamsPlotCopy;            // kept while the plot model is built
  std::vector<NGekoppeldeKNP> Tyings;             // by tying number
  InvloedslijnenTypeN2D InfluenceLines;           // by line number
  std::vector<std::array<double, 3>> LoadSystem;  // by load number: [1] place, [2] size
  bool ReversedWalkingDirection = false;
  std::int32_t InfluenceSectionsPerBeam = 10;  // places per beam of an influence line

  // Shear walls (indexed by wall number - 1).
  std::vector<TypeKnopenSchijven> WallOutlines;
  bool WallMeshesGenerated = false;
  std::vector<std::vector<TypeKnopenSchijven>> WallHoles;
  std::vector<std::int32_t> WallMeshCoarseness;  // 0 = not set, read as 6
  std::vector<TypePlotDriehoekenMesh> WallMeshes;
  std::vector<bool> WallMeshToBeams;
  std::vector<TWallProperties> WallProperties;
  bool WallPlaneStress = false;
  std::vector<TypeSchijfKnopenTotaal> WallNodesTotal;
  // Frame nodes plus wall-only nodes, once the meshes are numbered in.
  std::int32_t WallNodeCount = 0;
  bool WallMeshMerged = false;  // the meshes have been merged into the frame model

  // Earthquake (3D) and the generator of mobile loads.
  TAardbeving Earthquake;
  TMobielLaststelsel MobileLoadSystem;
  bool MobileLoadsGenerated = false;

  // 3D view carried by a 3D job, and its lattice divisions ("&Graphical Setup").
  TPlotLayout3D PlotLayout3D;
  std::array<std::int32_t, 3> GraphicalLattice{10, 10, 10};

  // ---- Small helpers -------------------------------------------------------
  bool Is2D() const { return FrameMode == FrameMode2D; }
  bool Is3D() const { return FrameMode == FrameMode3D; }
  // Values per node in NodeSupports and NodalLoads for the job kind.
  int NodeDofCount() const { return Is3D() ? 6 : 3; }

  bool operator==(const Job&) const = default;
};

// ---- Sizing --------------------------------------------------------------------
// Writers set a count first, then the lengths of every array of that family,
// then fill the entries. These helpers set the lengths of a whole family at
// once, keeping existing entries and zero-filling new ones, so that no caller
// can resize one parallel array and forget another.

// Per-node arrays for `NodeCount`.
void SetNodeArrayLengths(Job& job);
// Per-beam arrays of the job and of its beam-property records for `BeamCount`
// (the per-beam entries of the per-case 3D load records too).
void SetBeamArrayLengths(Job& job);
// Per-case arrays (load records, counts, nodal loads, load-duration classes,
// tension-only switches) for `BaseCaseCount`; nodal-load rows get
// NodeDofCount() x `NodeCount` + 1 entries.
void SetCaseArrayLengths(Job& job);
// Combination arrays for `CombinationCount`.
void SetCombinationArrayLengths(Job& job);
// Stores combination `number` (1-based) with its cases in the order given.
void SetCombination(Job& job, int number, const std::vector<std::uint16_t>& cases,
                    const std::vector<double>& factors);

}  // namespace quorv
