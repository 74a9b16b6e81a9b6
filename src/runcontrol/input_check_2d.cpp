// The checks of a 2D job before it is calculated. They run in a fixed order
// because the questions end the check early: what an earlier step found is
// listed before the person is asked. Per-node counts and a grid keep every
// step linear (or n log n) in the number of nodes and beams.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine2d/coupled_run_2d.h"
#include "host/menu_state.h"
#include "model/beam_geometry.h"
#include "model/beam_section_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "runcontrol/input_check.h"
#include "runcontrol/input_check_readers.h"
#include "runcontrol/input_check_texts.h"

namespace quorv {

namespace {

// Bounds of the checks: a support component below 9e27 holds the node for
// the "any support" and spring tests, one below 1e28 for the direction
// questions, and one below 1e20 is a prescribed value (rotation, tyings).
constexpr double HeldBound = 9e27;
constexpr double DirectionBound = 1e28;
constexpr double PrescribedBound = 1e20;
// Own texts: walls with a solver or loop that has no wall rows.
constexpr int TextWallsWithTyings = 9541;
constexpr int TextWallsWithThreadBeams = 9542;
constexpr int TextWallRollSupport = 9560;
constexpr int TextWallNodeMoment = 9571;
constexpr double ZeroLength = 1e-10;
// Block loads may end a little beyond the beam end, arbitrary-load points
// hardly at all: the values come from rounded input.
constexpr double BlockEndSlack = 1.001;
constexpr double ArbitraryEndSlack = 1.000001;
constexpr std::int32_t MaxInfluenceLines = 50;
constexpr int ArbitraryPointCount = 10;

using namespace input_check;

std::string T(int n) {
  return Text(n);
}
std::string R8(double x) {
  return FormatFixed(x, 8, 3);
}
std::string R10(double x) {
  return FormatFixed(x, 10, 3);
}

// The loads of one kind in one base case, as the table of checks sees them.
struct LoadKind {
  int threadText;  // the thread-like warning's tail
  int rangeHead;   // "For base load case no. " of the beam-number error
  int rangeText;   // its tail, naming the kind
};

class Checker2D : CheckMessages {
 public:
  Checker2D(Job& job, UserInterface& ui, ErrorMessageSink& sink, const NodeOnBeamChecks& chains,
            MenuStateTable* menus)
      : CheckMessages(sink), job_(job), ui_(ui), chains_(chains), menus_(menus) {}

  bool Run() {
    nodes_ = std::max(job_.NodeCount, 0);
    beams_ = std::max(job_.BeamCount, 0);
    cases_ = std::max(job_.BaseCaseCount, 0);
    if (CheckReferenceRanges(job_, sink_)) hasErrors_ = true;
    CountBeamEnds();
    CoincidentNodes();
    if (!SupportDirections()) return true;
    BeamLengths();
    if (job_.StaticCalculation) {
      AxialStiffness();
      SpringAndThreadBeams();
      HingesAtNodes();
    }
    BeamEndNodes();
    if (!job_.StaticCalculation) RollSupportsInEigenJob();
    if (job_.StaticCalculation && job_.InfluenceLineCount <= 0) {
      CombinationChecks();
      BeamLoads();
    }
    NodeConnections();
    SpringConflicts();
    NonLinearConflicts();
    DesignOptionConflicts();
    BeamProperties();
    if (!AnySupport()) return true;
    MinimumFrame();
    WallConflicts();
    WallNodeMoments();
    if (!job_.StaticCalculation) Densities();
    if (job_.InfluenceLineCount > MaxInfluenceLines) Error(T(1321) + "50");
    Tyings();
    if (SolvedByTiedSolver2D(job_)) TiedSolverLimits();
    InfluenceLines();
    // The non-linear road computes no influence lines: said rather than left out in silence.
    if (job_.GeomNonLinear && job_.InfluenceLineCount > 0) Warning(T(TextInfluenceLinesNonLinear));
    if (job_.GeomNonLinear && job_.FailureBaseCase > job_.BaseCaseCount)
      Error(T(1556) + N(job_.BaseCaseCount) + T(1557));
    if (job_.StressCalculation && job_.DesignOption.SwitchedOn && job_.SpringNodes.PlasticPresent)
      Error(T(1558));
    DesignListInertia();
    const bool imperial = !job_.UnitSystem.ISO_units;
    if (job_.ReinforcementCalc && imperial) Error(T(4194));
    if ((!job_.ElasticStressCheck || job_.TimberCheckEC5) && imperial) Error(T(4153));
    RollSupportsWithNodalForces();
    if (job_.ReinforcementCalc) ReinforcementCombinations();
    return hasErrors_;
  }

 private:
  // ---- Reading the job without reading past its arrays -------------------------

  bool ValidNode(std::int32_t node) const { return node >= 1 && node <= nodes_; }
  bool ValidBeam(std::int32_t beam) const { return beam >= 1 && beam <= beams_; }

  // Support component k (0 X, 1 Y, 2 rotation); a node without a row is free.
  double Support(std::int32_t node, int k) const {
    if (!ValidNode(node) || Len(node) >= job_.NodeSupports.size()) return FreeMarker;
    return job_.NodeSupports[Len(node)][static_cast<std::size_t>(k)];
  }
  std::array<NodeNumber, 2> Ends(std::int32_t beam) const {
    return At(job_.BeamNodes, Len(beam - 1), std::array<NodeNumber, 2>{0, 0});
  }
  // A beam without a connection row is rigidly connected, as new beams are.
  TBeamEndStiffness2D EndStiffness(std::int32_t beam) const {
    return At(job_.BeamEndStiffness2D, Len(beam - 1), RigidBeamEnds2D());
  }
  PropertyRow Properties(std::int32_t beam) const {
    return At(job_.BeamProps.PropertyRows, Len(beam - 1), PropertyRow{});
  }
  bool Prismatic(std::int32_t beam) const { return At(job_.BeamProps.Prismatic, Len(beam), true); }
  bool IsThreadLike(std::int32_t beam) const {
    if (!job_.ThreadBeamsOn || !ValidBeam(beam)) return false;
    const auto& t = job_.BeamProps.ThreadBeams;
    return Len(beam - 1) < t.size() && t[Len(beam - 1)].IsThread;
  }
  bool OnFoundation(std::int32_t beam) const { return ValidBeam(beam) && onFoundation_[Len(beam)]; }
  double Length(std::int32_t beam) const {
    double length = 0.0, xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
    BeamGeometry2D(job_, beam, length, xi, yi, xj, yj);
    return length;
  }
  std::size_t SpringBeamEntries() const {
    return std::min(Len(job_.SpringBeamCount), job_.SpringBeams.Beams.size());
  }

  // Beam ends per node, the flexurally released ones among them and the
  // beam of the first end; the beams on elastic foundation.
  void CountBeamEnds() {
    endCount_.assign(Len(nodes_) + 1, 0);
    hingedEnds_.assign(Len(nodes_) + 1, 0);
    firstBeam_.assign(Len(nodes_) + 1, 0);
    for (std::int32_t b = 1; b <= beams_; ++b) {
      const auto ends = Ends(b);
      const TBeamEndStiffness2D s = EndStiffness(b);
      const std::array<double, 2> flexural{s.FlexuralI, s.FlexuralJ};
      for (int e = 0; e < 2; ++e) {
        const std::int32_t node = ends[static_cast<std::size_t>(e)];
        if (!ValidNode(node)) continue;
        if (endCount_[Len(node)]++ == 0) firstBeam_[Len(node)] = b;
        if (flexural[static_cast<std::size_t>(e)] == 0.0) ++hingedEnds_[Len(node)];
      }
    }
    onFoundation_.assign(Len(beams_) + 1, false);
    for (std::size_t k = 0; k < SpringBeamEntries(); ++k) {
      const std::int32_t beam = job_.SpringBeams.Beams[k];
      if (ValidBeam(beam)) onFoundation_[Len(beam)] = true;
    }
  }

  // ---- The steps --------------------------------------------------------------

  void CoincidentNodes() {
    double tolX = 0.0, tolY = 0.0, tolZ = 0.0;
    CoincidenceTolerances(job_, tolX, tolY, tolZ, true);
    auto pairs = CoincidentNodePairs(job_, tolX, tolY, tolZ, true);
    // Coincident nodes tied together are what a tied joint is made of: the
    // tied-node solver computes them, so they are no finding. That holds for
    // a node and its dependent node and for two dependent nodes of the same
    // node (three members meeting at a joint, each on a node of its own).
    if (SolvedByTiedSolver2D(job_)) {
      // The node that carries each node's equations (itself when it is
      // dependent on none).
      std::vector<std::int32_t> carrier(Len(nodes_) + 1);
      for (std::size_t n = 0; n < carrier.size(); ++n) carrier[n] = static_cast<std::int32_t>(n);
      const std::size_t tyings = std::min(Len(job_.TyingCount) + 1, job_.Tyings.size());
      for (std::size_t t = 1; t < tyings; ++t) {
        const std::int32_t a = job_.Tyings[t].DependentNode, b = job_.Tyings[t].IndependentNode;
        if (ValidNode(a) && ValidNode(b)) carrier[Len(a)] = b;
      }
      std::erase_if(pairs, [&](const auto& pair) {
        return ValidNode(pair.first) && ValidNode(pair.second) &&
               carrier[Len(pair.first)] == carrier[Len(pair.second)];
      });
    }
    for (const auto& [a, b] : pairs) Error(T(1446) + N(a) + T(1447) + N(b) + T(1448));
    if (!pairs.empty()) Warning(T(1449));
  }

  // False when the person chose not to go on.
  bool SupportDirections() {
    if (job_.SpringBeamsPresent || job_.SpringNodeCount > 0) return true;
    std::array<double, 6> freeRow;
    freeRow.fill(FreeMarker);
    if (job_.NodeSupports.size() < Len(nodes_) + 1)
      job_.NodeSupports.resize(Len(nodes_) + 1, freeRow);
    for (int direction = 0; direction < 2; ++direction) {
      bool supported = false;
      for (std::int32_t n = 1; n <= nodes_ && !supported; ++n)
        supported = Support(n, direction) < DirectionBound;
      // A wall side prescribed in this direction holds the frame as well.
      if (WallsCalculated())
        for (std::size_t w = 0; w < Len(job_.ShearWallCount) && w < job_.WallMeshes.size(); ++w)
          for (const auto& side : job_.WallMeshes[w].SegmentSupports)
            supported = supported || std::abs(side[static_cast<std::size_t>(direction)]) < 1e28;
      if (supported) continue;
      if (AppSettings().SoundOnWarnings) ui_.BeepFor(MessageKind::Information);
      const int textNo = direction == 0 ? 1450 : 1451;
      if (ui_.Ask(MessageKind::Warning, textNo, T(textNo), Buttons::YesNo) != Answer::Yes) {
        hasErrors_ = true;
        return false;
      }
    }
    return true;
  }

  // A beam whose end does not exist has no length; step 5 reports it.
  void BeamLengths() {
    for (std::int32_t b = 1; b <= beams_; ++b) {
      const auto ends = Ends(b);
      if (!ValidNode(ends[0]) || !ValidNode(ends[1])) continue;
      if (Length(b) < ZeroLength) Error(T(1455) + N(b) + T(1456));
    }
  }

  void AxialStiffness() {
    for (std::int32_t b = 1; b <= beams_; ++b) {
      const TBeamEndStiffness2D s = EndStiffness(b);
      if (s.AxialI <= 0.0) Error(T(1452) + N(b) + T(1453));
      if (s.AxialJ <= 0.0) Error(T(1454) + N(b) + T(1453));
    }
  }

  void SpringAndThreadBeams() {
    if (!job_.ThreadBeamsOn) return;
    for (std::size_t k = 0; k < SpringBeamEntries(); ++k) {
      const std::int32_t beam = job_.SpringBeams.Beams[k];
      if (IsThreadLike(beam)) Error(T(347) + N(beam) + T(1457));
    }
  }

  void HingesAtNodes() {
    for (std::int32_t n = 1; n <= nodes_; ++n) {
      const std::int32_t q = endCount_[Len(n)];
      if (q == 0 || hingedEnds_[Len(n)] != q) continue;
      if (q == 1) {
        Error(T(1458) + N(firstBeam_[Len(n)]) + T(1459) + N(n) + T(1460));
      } else if (!job_.CalculateShearWalls) {
        std::string text = T(1461) + N(n) + T(1462) + N(q) + T(1463) + N(n);
        if (Support(n, 2) < PrescribedBound)
          text += T(1464) + N(n) + T(1465);
        else
          text += T(1466);
        Error(text);
      }
    }
  }

  // Node numbers below 1 are as wrong as those above NodeCount.
  void BeamEndNodes() {
    for (std::int32_t b = 1; b <= beams_; ++b) {
      const auto ends = Ends(b);
      if (ValidNode(ends[0]) && ValidNode(ends[1])) continue;
      const std::int32_t node = ValidNode(ends[0]) ? ends[1] : ends[0];
      Error(T(347) + N(b) + T(4464) + N(node) + T(4465));
    }
  }

  void RollSupportsInEigenJob() {
    for (std::int32_t n = 1; n <= nodes_; ++n)
      if (At(job_.NodeRollSupport, Len(n - 1), false)) Error(T(1467) + N(n) + T(1468));
  }

  void CombinationChecks() {
    if (job_.BaseCaseCount == 1 && job_.CombinationCount >= 1) {
      Error(T(1469));
      if (menus_) menus_->Enable("BelastingCombinaties1");
    }
    for (std::int32_t k = 1; k <= job_.CombinationCount; ++k) {
      const std::int32_t size = At(job_.CombinationSizes, Len(k - 1), 0);
      if (size <= 0) Error(T(461) + N(k) + T(1470));
      // A member the job has no case for would be left out of the combination.
      if (Len(k - 1) >= job_.CombinationCases.size()) continue;
      const auto& members = job_.CombinationCases[Len(k - 1)];
      for (std::size_t m = 0; m < std::min(Len(size), members.size()); ++m) {
        if (members[m] > job_.BaseCaseCount)
          Error(T(3710) + N(k) + T(4676) + N(members[m]) + T(4677) + N(job_.BaseCaseCount));
      }
    }
  }

  // ---- Beam loads, case by case -------------------------------------------------

  // The count of a kind in case c (0-based), its list given room for it.
  template <typename Record>
  std::size_t SizeCase(TBereik& counts, std::vector<Record>& lists, std::size_t listCases,
                       std::size_t c) {
    GrowTo(counts, Len(cases_));
    GrowTo(lists, listCases);
    const std::size_t count = Len(counts[c]);
    // Resizing also brings every field of the record to the length of its
    // first, should a job built in code have left one short.
    lists[c].resize(std::max(lists[c].size(), count));
    return count;
  }

  // The thread-like warning and the beam-number error common to every kind;
  // false when the beam does not exist.
  bool CommonLoadChecks(std::int32_t caseNo, std::int32_t beam, const LoadKind& kind) {
    if (!ValidBeam(beam)) {
      Error(T(kind.rangeHead) + N(caseNo) + T(kind.rangeText));
      return false;
    }
    if (IsThreadLike(beam)) Warning(ThreadWarning(caseNo, beam, kind.threadText));
    return true;
  }
  std::string ThreadWarning(std::int32_t caseNo, std::int32_t beam, int tail) const {
    return T(1471) + N(caseNo) + T(1472) + N(beam) + T(tail);
  }
  std::string CaseTail(std::int32_t caseNo) const { return T(1483) + N(caseNo); }
  std::string Node1(std::int32_t beam) const { return N3(Ends(beam)[0]); }

  void BeamLoads() {
    for (std::int32_t caseNo = 1; caseNo <= cases_; ++caseNo) {
      const std::size_t c = Len(caseNo - 1);
      job_.LoadCaseIndex = caseNo - 1;
      DistributedLoads(caseNo, c);
      PointLoads(caseNo, c);
      BlockLoads(caseNo, c);
      ArbitraryLoadsOnFoundation(caseNo, c);
      MomentLoads(caseNo, c);
      TriangularLoads(caseNo, c);
      TemperatureLoads(caseNo, c);
      ArbitraryLoads(caseNo, c);
    }
  }

  void DistributedLoads(std::int32_t caseNo, std::size_t c) {
    const std::size_t count =
        SizeCase(job_.DistributedLoadCounts, job_.DistributedLoads, Len(cases_), c);
    const auto& loads = job_.DistributedLoads[c];
    for (std::size_t k = 0; k < count; ++k)
      CommonLoadChecks(caseNo, loads.Beam[k], {1473, 1474, 1475});
  }

  void PointLoads(std::int32_t caseNo, std::size_t c) {
    const std::size_t count = SizeCase(job_.PointLoadCounts, job_.PointLoads, Len(cases_) + 1, c);
    const auto& loads = job_.PointLoads[c];
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t beam = loads.Beam[k];
      if (!CommonLoadChecks(caseNo, beam, {1476, 1474, 1477})) continue;
      if (loads.Size[k] != 0.0) {
        const double x = loads.Distance[k], length = Length(beam);
        if (x < 0.0)
          Error(T(1478) + N3(beam) + T(1479) + T(1480) + R8(x) + T(1482) + Node1(beam) +
                CaseTail(caseNo));
        if (x > length)
          Error(T(1484) + N3(beam) + T(1479) + T(1480) + R8(x) + T(1485) + R8(length) + T(1486) +
                Node1(beam) + CaseTail(caseNo));
      }
      if (OnFoundation(beam))
        Error(T(347) + N3(beam) + T(1487) + T(1488) + T(1489) + CaseTail(caseNo));
    }
  }

  void BlockLoads(std::int32_t caseNo, std::size_t c) {
    const std::size_t count = SizeCase(job_.BlockLoadCounts, job_.BlockLoads, Len(cases_) + 1, c);
    const auto& loads = job_.BlockLoads[c];
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t beam = loads.Beam[k];
      if (!CommonLoadChecks(caseNo, beam, {1490, 1491, 1492})) continue;
      const double begin = loads.DistanceLeft[k], end = loads.DistanceRight[k];
      const double length = Length(beam);
      if (begin < 0.0)
        Error(T(1493) + N3(beam) + T(1479) + T(1494) + R8(begin) + T(1495) + Node1(beam) + T(1496) +
              CaseTail(caseNo));
      if (end > BlockEndSlack * length)
        Error(T(1493) + N3(beam) + T(1479) + T(1497) + R8(end) + T(1495) + Node1(beam) + T(1498) +
              R8(length) + CaseTail(caseNo));
      if (OnFoundation(beam))
        Error(T(347) + N3(beam) + T(1499) + T(1500) + T(1501) + CaseTail(caseNo));
    }
  }

  // The row of the arbitrary load of beam b (1-based) in case c, when the
  // case has arbitrary loads; nullptr otherwise.
  const std::array<double, 22>* ArbitraryRow(std::size_t c, std::int32_t beam) {
    if (!At(job_.ArbitraryLoadsPresent, c, false)) return nullptr;
    WilStaafBelTypN& a = job_.ArbitraryLoads;
    GrowTo(a.Points, Len(cases_) + 1);
    GrowTo(a.Global, Len(cases_) + 1);
    GrowTo(a.Points[c], Len(beams_) + 1);
    GrowTo(a.Global[c], Len(beams_) + 1);
    return &a.Points[c][Len(beam - 1)];
  }
  static bool AnyPointValue(const std::array<double, 22>& row) {
    return std::any_of(row.begin() + 2, row.end(), [](double v) { return v != 0.0; });
  }

  void ArbitraryLoadsOnFoundation(std::int32_t caseNo, std::size_t c) {
    for (std::size_t k = 0; k < SpringBeamEntries(); ++k) {
      const std::int32_t beam = job_.SpringBeams.Beams[k];
      if (!ValidBeam(beam)) continue;
      const auto* row = ArbitraryRow(c, beam);
      if (row && AnyPointValue(*row))
        Error(T(347) + N3(beam) + T(1502) + T(1503) + T(1504) + CaseTail(caseNo));
    }
  }

  void MomentLoads(std::int32_t caseNo, std::size_t c) {
    const std::size_t count = SizeCase(job_.MomentLoadCounts, job_.MomentLoads, Len(cases_), c);
    const auto& loads = job_.MomentLoads[c];
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t beam = loads.Beam[k];
      if (!CommonLoadChecks(caseNo, beam, {1505, 1474, 1506})) continue;
      const double x = loads.Distance[k], length = Length(beam);
      if (x < 0.0)
        Error(T(1507) + N3(beam) + T(1479) + T(1480) + R8(x) + T(1508) + Node1(beam) +
              CaseTail(caseNo));
      if (x > length)
        Error(T(1507) + N3(beam) + T(1479) + T(1480) + R8(x) + T(1509) + Node1(beam) + T(1498) +
              R8(length) + CaseTail(caseNo));
      if (OnFoundation(beam))
        Error(T(347) + N3(beam) + T(1499) + T(1510) + T(1511) + CaseTail(caseNo));
    }
  }

  void TriangularLoads(std::int32_t caseNo, std::size_t c) {
    const std::size_t count =
        SizeCase(job_.TriangularLoadCounts, job_.TriangularLoads, Len(cases_) + 1, c);
    const auto& loads = job_.TriangularLoads[c];
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t beam = loads.Beam[k];
      if (!CommonLoadChecks(caseNo, beam, {1512, 1474, 1513})) continue;
      const double top = loads.Distance[k], length = Length(beam);
      if (top <= 0.0)
        Error(T(1514) + N3(beam) + T(1515) + T(1516) + R8(top) + T(1508) + Node1(beam) + T(1517) +
              N(caseNo));
      if (top >= length)
        Error(T(1514) + N3(beam) + T(1515) + T(1516) + R8(top) + T(1518) + R8(length) + T(1517) +
              N(caseNo));
      if (OnFoundation(beam))
        Error(T(347) + N3(beam) + T(1487) + T(1519) + T(1520) + T(1521) + N(caseNo));
    }
  }

  void TemperatureLoads(std::int32_t caseNo, std::size_t c) {
    GrowTo(job_.TemperatureLoadCounts, Len(cases_));
    TempBel2D& t = job_.TemperatureLoads;
    if (t.Beams.size() < Len(cases_) || t.Values.size() < Len(cases_))
      t.resizeCases(std::max({t.Beams.size(), t.Values.size(), Len(cases_)}));
    const std::size_t count = Len(job_.TemperatureLoadCounts[c]);
    if (t.Beams[c].size() < count || t.Values[c].size() < count)
      t.resizeLoads(c, std::max({t.Beams[c].size(), t.Values[c].size(), count}));
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t beam = t.Beams[c][k];
      if (!CommonLoadChecks(caseNo, beam, {1522, 1474, 1523})) continue;
      if (OnFoundation(beam)) Error(T(347) + N3(beam) + T(1499) + T(1524) + CaseTail(caseNo));
    }
  }

  void ArbitraryLoads(std::int32_t caseNo, std::size_t c) {
    if (!At(job_.ArbitraryLoadsPresent, c, false)) return;
    for (std::int32_t beam = 1; beam <= beams_; ++beam) {
      const std::array<double, 22>& row = *ArbitraryRow(c, beam);
      if (IsThreadLike(beam) && AnyPointValue(row)) Warning(ThreadWarning(caseNo, beam, 1525));
      const std::string head = T(1526) + N(caseNo) + T(1527) + N(beam);
      const double length = Length(beam);
      bool below = false, beyond = false, unordered = false;
      for (int i = 0; i < ArbitraryPointCount; ++i) {
        const double x = row[static_cast<std::size_t>(2 + 2 * i)];
        below = below || x < 0.0;
        beyond = beyond || x > ArbitraryEndSlack * length;
        // Points not entered are (0, 0) and end the sequence.
        if (i > 0) unordered = unordered || (x > 0.0 && x < row[static_cast<std::size_t>(2 * i)]);
      }
      if (below) Error(head + T(1367));
      if (beyond) Error(head + T(1368) + R10(length) + T(1369));
      if (unordered) Error(head + T(1528));
    }
  }

  // ---- Steps 8 to 25 ----------------------------------------------------------

  void NodeConnections() {
    const std::size_t walls = Len(job_.ShearWallCount);
    // The places of the wall points, to look the loose nodes up in.
    std::vector<std::pair<double, double>> wallPoints;
    if (walls > 0) {
      GrowTo(job_.WallOutlines, walls);
      GrowTo(job_.WallMeshes, walls);
      GrowTo(job_.WallHoles, walls);
      const auto addPolygon = [&](TypeKnopenSchijven& polygon) {
        GrowTo(polygon.Nodes, Len(polygon.Count));
        for (std::size_t k = 0; k < Len(polygon.Count); ++k) {
          const std::int32_t node = polygon.Nodes[k];
          if (node < 1 || Len(node) > job_.NodeCoords.size()) continue;
          const auto& xy = job_.NodeCoords[Len(node - 1)];
          if (xy[0] == xy[0] && xy[1] == xy[1]) wallPoints.emplace_back(xy[0], xy[1]);
        }
      };
      for (std::size_t w = 0; w < walls; ++w) {
        addPolygon(job_.WallOutlines[w]);
        for (TypeKnopenSchijven& hole : job_.WallHoles[w]) addPolygon(hole);
      }
      std::sort(wallPoints.begin(), wallPoints.end());
    }
    for (std::int32_t n = 1; n <= nodes_; ++n) {
      if (endCount_[Len(n)] > 0) continue;
      if (!wallPoints.empty() && Len(n) <= job_.NodeCoords.size()) {
        const auto& xy = job_.NodeCoords[Len(n - 1)];
        if (std::binary_search(wallPoints.begin(), wallPoints.end(), std::make_pair(xy[0], xy[1])))
          continue;
      }
      Error(T(1529) + N3(n) + T(1530));
    }
  }

  void SpringConflicts() {
    const auto& s = job_.SpringNodes;
    const std::size_t springs =
        std::min({Len(job_.SpringNodeCount) + 1, s.Nodes.size(), s.Constants.size()});
    static constexpr std::array<int, 3> texts{4034, 4035, 4036};
    for (std::size_t k = 1; k < springs; ++k) {
      const std::int32_t node = s.Nodes[k];
      for (int d = 0; d < 3; ++d)
        if (Support(node, d) < HeldBound && s.Constants[k][static_cast<std::size_t>(d + 1)] != 0.0)
          Error(T(1467) + N(node) + T(texts[static_cast<std::size_t>(d)]));
    }
  }

  void NonLinearConflicts() {
    if (!job_.GeomNonLinear) return;
    if (job_.PlasticHinges) Error(T(4818) + T(4820));
    bool anyThread = false;
    for (std::int32_t b = 1; b <= beams_ && !anyThread; ++b) anyThread = IsThreadLike(b);
    if (anyThread) Error(T(4818) + T(4819));
  }

  void DesignOptionConflicts() {
    if (!job_.DesignOption.SwitchedOn) return;
    if (!job_.StressCalculation) Error(T(891));
    if (job_.GeomNonLinear) Error(T(892));
    if (job_.InfluenceLineCount > 0) Error(T(893));
    if (!job_.StaticCalculation) Error(T(894));
  }

  void BeamProperties() {
    for (std::int32_t b = 1; b <= beams_; ++b) {
      const PropertyRow p = Properties(b);
      if (p[PropEModulus] <= 0.0) Error(T(1531) + E8(p[PropEModulus]) + T(1532) + N3(b) + T(1533));
      // The two section values, whichever kind of beam: both must be positive.
      const BeamSection2D section(p, Prismatic(b));
      if (section.Vi() <= 0.0) Error(T(1534) + E10(section.Vi()) + T(1532) + N3(b) + T(1533));
      if (section.Vj() <= 0.0) Error(T(1535) + E10(section.Vj()) + T(1532) + N3(b) + T(1533));
      // A tapered beam's section is its width times the heights at its ends.
      if (section.IsTapered() && !(section.Width() > 0.0))
        Error(T(TextTaperedWidth) + E10(section.Width()) + T(1532) + N3(b) + T(1533));
      if (!job_.StaticCalculation) continue;
      if (p[PropModulusAbove] < 0.0)
        Error(T(1536) + E10(p[PropModulusAbove]) + T(1532) + N3(b) + T(1537));
      if (p[PropModulusUnder] < 0.0)
        Error(T(1538) + E10(p[PropModulusUnder]) + T(1532) + N3(b) + T(1537));
      if (job_.StressCalculation && Prismatic(b)) {
        if (p[PropMaxTension] == 0.0) Error(T(668) + N3(b) + T(669));
        if (p[PropMaxCompression] == 0.0) Error(T(670) + N3(b) + T(671));
      }
    }
  }

  // A wall outline closes at its first node and passes every other node once.
  static bool ClosedPolygon(const TypeKnopenSchijven& polygon) {
    const std::vector<std::int32_t>& nodes = polygon.Nodes;
    if (polygon.Count < 4 || nodes.size() != Len(polygon.Count) || nodes.front() != nodes.back())
      return false;
    std::vector<std::int32_t> distinct(nodes.begin(), nodes.end() - 1);
    std::sort(distinct.begin(), distinct.end());
    return std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end();
  }

  // False when the person chose not to go on without any support.
  bool WallsCalculated() const { return job_.CalculateShearWalls && job_.ShearWallCount > 0; }

  bool AnySupport() {
    for (std::int32_t n = 1; n <= nodes_; ++n)
      for (int d = 0; d < 3; ++d)
        if (Support(n, d) < HeldBound) return true;
    // A wall side with a prescribed displacement supports the frame too.
    if (WallsCalculated())
      for (std::size_t w = 0; w < Len(job_.ShearWallCount) && w < job_.WallMeshes.size(); ++w)
        for (const auto& side : job_.WallMeshes[w].SegmentSupports)
          if (std::abs(side[0]) < 1e28 || std::abs(side[1]) < 1e28) return true;
    const std::string text = T(1539) + T(1540) + T(1541) + T(1542);
    if (ui_.Ask(MessageKind::Warning, 1539, text, Buttons::OkCancel) == Answer::Ok) return true;
    hasErrors_ = true;
    return false;
  }

  void MinimumFrame() {
    if (job_.NodeCount < 2) Error(T(1543));
    if (job_.BeamCount < 1 && !WallsCalculated()) Error(T(1544));
  }

  // The tied and influence-line solvers and the tension-only loop have no
  // wall rows: such a job would be solved without its walls.
  void WallConflicts() {
    if (!WallsCalculated()) return;
    if (job_.TyingCount > 0 || job_.InfluenceLineCount > 0) Error(T(TextWallsWithTyings));
    bool threads = false;
    for (std::int32_t b = 1; b <= beams_; ++b)
      threads = threads || (Len(b - 1) < job_.BeamProps.ThreadBeams.size() &&
                            job_.BeamProps.ThreadBeams[Len(b - 1)].IsThread);
    if (threads) Error(T(TextWallsWithThreadBeams));
    for (std::size_t w = 0; w < Len(job_.ShearWallCount) && w < job_.WallOutlines.size(); ++w) {
      if (!ClosedPolygon(job_.WallOutlines[w]))
        Error(FillText(TextWallOutlineNotClosed, {N(static_cast<long long>(w + 1))}));
    }
    // A roll support turns its node's DOFs into the roll's axes, while the
    // wall triangles are added in X and Y: the two would not fit together.
    for (std::size_t w = 0; w < Len(job_.ShearWallCount) && w < job_.WallOutlines.size(); ++w) {
      std::vector<const TypeKnopenSchijven*> polygons = {&job_.WallOutlines[w]};
      if (w < job_.WallHoles.size())
        for (const TypeKnopenSchijven& hole : job_.WallHoles[w]) polygons.push_back(&hole);
      for (const TypeKnopenSchijven* polygon : polygons)
        for (std::int32_t n : polygon->Nodes)
          if (n >= 1 && n <= nodes_ && At(job_.NodeRollSupport, Len(n - 1), false)) {
            Error(FillText(TextWallRollSupport, {N(n)}));
            return;
          }
    }
  }

  // A wall node that ends no beam has its rotation held (the triangles have
  // no rotations): a moment entered there would go nowhere.
  void WallNodeMoments() {
    if (!WallsCalculated()) return;
    std::vector<bool> inWall(Len(nodes_) + 1, false);
    for (std::size_t w = 0; w < Len(job_.ShearWallCount) && w < job_.WallOutlines.size(); ++w) {
      for (std::int32_t n : job_.WallOutlines[w].Nodes)
        if (ValidNode(n)) inWall[Len(n)] = true;
      if (w < job_.WallHoles.size())
        for (const TypeKnopenSchijven& hole : job_.WallHoles[w])
          for (std::int32_t n : hole.Nodes)
            if (ValidNode(n)) inWall[Len(n)] = true;
    }
    for (std::int32_t n = 1; n <= nodes_; ++n) {
      if (!inWall[Len(n)] || At(endCount_, Len(n), 0) > 0) continue;
      bool moment = false;
      for (std::int32_t caseNo = 1; caseNo <= cases_ && !moment; ++caseNo)
        if (Len(caseNo - 1) < job_.NodalLoads.size())
          moment = At(job_.NodalLoads[Len(caseNo - 1)], 3 * Len(n - 1) + 2, 0.0) != 0.0;
      if (moment) Warning(FillText(TextWallNodeMoment, {N(n)}));
    }
  }

  void Densities() {
    for (std::int32_t b = 1; b <= beams_; ++b)
      if (Properties(b)[PropDensity] <= 0.0) Error(T(1545) + T(345) + N(b) + T(1546));
  }

  void Tyings() {
    if (job_.TyingCount <= 0) return;
    // Per node the tyings it takes part in, by node and then tying number.
    struct Involvement {
      std::int32_t node, tying;
      bool dependent;
    };
    std::vector<Involvement> involved;
    const std::size_t tyings = std::min(Len(job_.TyingCount) + 1, job_.Tyings.size());
    for (std::size_t t = 1; t < tyings; ++t) {
      const NGekoppeldeKNP& tie = job_.Tyings[t];
      const auto tying = static_cast<std::int32_t>(t);
      involved.push_back({tie.DependentNode, tying, true});
      if (tie.IndependentNode != tie.DependentNode)
        involved.push_back({tie.IndependentNode, tying, false});
    }
    std::sort(involved.begin(), involved.end(), [](const Involvement& a, const Involvement& b) {
      return std::pair(a.node, a.tying) < std::pair(b.node, b.tying);
    });
    for (const Involvement& i : involved) {
      if (!ValidNode(i.node)) continue;
      bool prescribed = false;
      for (int d = 0; d < 3; ++d) prescribed = prescribed || Support(i.node, d) < PrescribedBound;
      if (!prescribed) continue;
      const NGekoppeldeKNP& tie = job_.Tyings[Len(i.tying)];
      const std::string other =
          i.dependent ? T(1547) + N(tie.IndependentNode) : T(1548) + N(tie.DependentNode);
      Error(T(1551) + T(1549) + other + T(1550) + N(i.node));
    }
  }

  // A tied job goes to the tied-node solver, which folds every dependent
  // node into one independent node and is linear: what it cannot honour is
  // refused here rather than calculated without it.
  void TiedSolverLimits() {
    const std::size_t tyings = std::min(Len(job_.TyingCount) + 1, job_.Tyings.size());
    // The tying that makes each node dependent (0: none).
    std::vector<std::int32_t> dependentOf(Len(nodes_) + 1, 0);
    for (std::size_t t = 1; t < tyings; ++t) {
      const NGekoppeldeKNP& tie = job_.Tyings[t];
      const auto tying = static_cast<std::int32_t>(t);
      bool finite = true;
      for (const auto& row : tie.T)
        for (const double v : row) finite = finite && std::isfinite(v);
      for (const auto& pair : tie.C)
        for (const double v : pair) finite = finite && std::isfinite(v);
      if (!finite) Error(FillText(TextTyingNotFinite, {N(tying)}));
      if (!ValidNode(tie.DependentNode) || !ValidNode(tie.IndependentNode)) continue;
      if (tie.DependentNode == tie.IndependentNode) {
        Error(FillText(TextTyingSameNodes, {N(tying), N(tie.DependentNode)}));
        continue;
      }
      std::int32_t& first = dependentOf[Len(tie.DependentNode)];
      if (first != 0)
        Error(FillText(TextTyingDependentTwice, {N(tying), N(tie.DependentNode), N(first)}));
      else
        first = tying;
    }
    for (std::size_t u = 1; u < tyings; ++u) {
      const NGekoppeldeKNP& tie = job_.Tyings[u];
      if (!ValidNode(tie.IndependentNode) || tie.DependentNode == tie.IndependentNode) continue;
      const std::int32_t t = dependentOf[Len(tie.IndependentNode)];
      if (t != 0)
        Error(FillText(TextTyingChain,
                       {N(t), N(tie.IndependentNode), N(static_cast<std::int32_t>(u))}));
    }
    if (!job_.StaticCalculation) Error(T(TextTiedEigenfrequencies));
    if (job_.GeomNonLinear) Error(T(TextTiedGeomNonLinear));
    if (job_.PlasticHinges) Error(T(TextTiedPlasticHinges));
    if (job_.SpringNodeCount > 0 && job_.SpringNodes.PlasticPresent) Error(T(TextTiedPlasticSprings));
    for (std::int32_t b = 1; b <= beams_; ++b)
      if (IsThreadLike(b)) {
        Error(FillText(TextTiedThreadBeam, {N(b)}));
        break;
      }
    for (std::int32_t n = 1; n <= nodes_; ++n)
      if (At(job_.NodeRollSupport, Len(n - 1), false)) {
        Error(FillText(TextTiedRollSupport, {N(n)}));
        break;
      }
    if (job_.DesignOption.SwitchedOn && job_.StressCalculation) Error(T(TextTiedDesignOption));
  }

  void InfluenceLines() {
    if (job_.InfluenceLineCount <= 0) return;
    InvloedslijnenTypeN2D& lines = job_.InfluenceLines;
    if (lines.Beams.size() < Len(job_.InfluenceLineCount) + 1 ||
        lines.Places.size() < Len(job_.InfluenceLineCount) + 1)
      lines.resize(
          std::max({lines.Beams.size(), lines.Places.size(), Len(job_.InfluenceLineCount) + 1}));
    for (std::size_t l = 1; l <= Len(job_.InfluenceLineCount); ++l) {
      const std::int32_t beam = lines.Beams[l];
      const double place = lines.Places[l];
      if (beam < 1) Error(T(1552));
      if (beam > job_.BeamCount) Error(T(1553) + N(job_.BeamCount));
      if (place < 0.0) Error(T(1554));
      // A beam that does not exist has no length to compare with.
      if (ValidBeam(beam) && place > Length(beam)) Error(T(1555) + FormatReal(Length(beam)));
    }
  }

  void DesignListInertia() {
    if (!(job_.DesignOption.SwitchedOn && job_.StressCalculation && job_.ElasticStressCheck &&
          job_.ElasticBucklingCheck && job_.Buckling2D.BucklingOutOfPlane))
      return;
    const std::size_t lists = Len(job_.DesignOption.DesignListCount);
    GrowTo(job_.DesignOption.DesignListProps2D, lists + 1);
    for (std::size_t l = 1; l <= lists; ++l)
      if (job_.DesignOption.DesignListProps2D[l].InertiaOutOfPlane <= 0.0)
        Error(T(720) + N(static_cast<long long>(l)) + T(721));
  }

  void RollSupportsWithNodalForces() {
    std::vector<std::int32_t> rolls;
    for (std::int32_t n = 1; n <= nodes_; ++n)
      if (At(job_.NodeRollSupport, Len(n - 1), false)) rolls.push_back(n);
    if (rolls.empty()) return;
    for (std::int32_t caseNo = 1; caseNo <= cases_; ++caseNo) {
      if (Len(caseNo - 1) >= job_.NodalLoads.size()) break;
      const auto& row = job_.NodalLoads[Len(caseNo - 1)];
      for (std::int32_t n : rolls) {
        const std::size_t base = 3 * Len(n - 1);
        if (At(row, base, 0.0) != 0.0 || At(row, base + 1, 0.0) != 0.0)
          Error(T(1563) + N(caseNo) + T(4811) + N(n) + T(4812));
      }
    }
  }

  void ReinforcementCombinations() {
    TStEig& p = job_.BeamProps;
    GrowTo(p.ReinforcementCombinationNo, Len(beams_));
    std::fill_n(p.ReinforcementCombinationNo.begin(), Len(beams_), -1);
    if (!hasErrors_ && !p.ConcreteBeam.empty()) {
      std::vector<bool> single(Len(beams_) + 1, true);
      for (std::int32_t b = 1; b <= beams_; ++b) {
        if (!At(p.ConcreteBeam, Len(b - 1), false) || Prismatic(b)) continue;
        bool found = false;
        std::int32_t beamA = -1, beamB = -1;
        chains_.NodeOnBeamCheck(job_, b, single, found, beamA, beamB);
        if (!found) continue;
        single[Len(b)] = false;
        if (ValidBeam(beamA)) single[Len(beamA)] = false;
        if (ValidBeam(beamB)) single[Len(beamB)] = false;
      }
      std::vector<std::int32_t> numbers(Len(beams_));
      std::vector<bool> ascending(Len(beams_));
      for (std::int32_t b = 1; b <= beams_; ++b) {
        numbers[Len(b - 1)] = single[Len(b)] ? -1 : b;
        p.ReinforcementCombinationNo[Len(b - 1)] = numbers[Len(b - 1)];
        double xi = 0.0, yi = 0.0, xj = 0.0, yj = 0.0;
        std::int32_t nodeI = 0, nodeJ = 0;
        BeamEndCoordinates2D(job_, b, xi, yi, nodeJ, nodeI, yj, xj);
        ascending[Len(b - 1)] = nodeI < nodeJ;
      }
      const bool mixed = beams_ > 1 && ReinforcementRunsMixed(numbers, ascending);
      if (mixed) Warning(T(4899));
      p.MomentShiftOff = mixed;
    }
    if (!job_.ShiftedMomentLines) p.MomentShiftOff = true;
  }

  Job& job_;
  UserInterface& ui_;
  const NodeOnBeamChecks& chains_;
  MenuStateTable* menus_;
  std::int32_t nodes_ = 0, beams_ = 0, cases_ = 0;
  std::vector<std::int32_t> endCount_, hingedEnds_, firstBeam_;
  std::vector<bool> onFoundation_;
};

}  // namespace

bool CheckInput2D(Job& job, ProgramState& state, UserInterface& ui, ErrorMessageSink& sink,
                  const NodeOnBeamChecks& chains, MenuStateTable* menus) {
  ReportReadFindings(state, sink);
  return Checker2D(job, ui, sink, chains, menus).Run();
}

}  // namespace quorv
