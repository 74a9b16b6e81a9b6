// The input check of a 3D job. Fourteen checks in a fixed order; only the
// no-support question ends it early. Every test that relates nodes to beams
// or nodes to nodes works on per-node counts or the cell grid of the
// coincident-node search, so the check takes about linear time.
//
// A job built in code may hold lists shorter than its counts. The check
// grows the lists it is responsible for to their counts (it never shrinks
// one, so the spare entries the model keeps stay) and reads every other
// list only within its length.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/menu_state.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "runcontrol/input_check.h"
#include "runcontrol/input_check_readers.h"
#include "runcontrol/input_check_texts.h"

namespace quorv {

namespace {

// Bounds of the 3D check: a support value below NoSupportBound is a
// support (or a prescribed displacement); a rotation below FreeRotationBound
// in magnitude is prescribed; a beam not longer than ZeroLength3D has no length.
constexpr double NoSupportBound = 9e27;
constexpr double FreeRotationBound = 1e28;
constexpr double ZeroLength3D = 1e-28;
// Warping torsion is refused above this value of lambda x L: the torsion
// equations cannot be evaluated in double precision beyond it.
constexpr double MaxWarpingLambdaL = 11000.0;

using namespace input_check;

std::string N4(long long v) {
  return FormatInt(v, 4);
}

// The hinge codes that release the rotation about the beam axis.
bool ReleasesTorsion(char code) {
  return code == '1' || code == '4' || code == '5' || code == '7';
}

class Check3D : CheckMessages {
 public:
  Check3D(Job& job, ProgramState& state, UserInterface& ui, ErrorMessageSink& sink,
          const NodeOnBeamChecks& chains, MenuStateTable* menus)
      : CheckMessages(sink),
        job_(job),
        state_(state),
        ui_(ui),
        chains_(chains),
        menus_(menus),
        nodes_(Len(job.NodeCount)),
        beams_(Len(job.BeamCount)),
        cases_(Len(job.BaseCaseCount)) {}

  bool Run() {
    if (CheckReferenceRanges(job_, sink_)) hasErrors_ = true;
    CombinationContents();
    CoincidentNodes();
    BeamLengthsAndWarping();
    SingleCaseWithCombinations();
    NodeConnections();
    BeamEndNodes();
    BeamProperties();
    if (!job_.StaticCalculation3D) MassOfEigenJob();
    if (!SupportsOrAccepted()) {
      hasErrors_ = true;
      return hasErrors_;
    }
    FoundationWithBeamLoads();
    BucklingData();
    SpringsAgainstSupports();
    EurocodeUnits();
    RotationAboutBeamAxis();
    ReinforcementCombinations();
    return hasErrors_;
  }

 private:
  bool ValidNode(std::int32_t node) const {
    return node >= 1 && static_cast<std::size_t>(node) <= nodes_;
  }
  std::array<std::int32_t, 2> EndNodes(std::size_t beamIndex) const {
    if (beamIndex >= job_.BeamNodes.size()) return {0, 0};
    return {job_.BeamNodes[beamIndex][0], job_.BeamNodes[beamIndex][1]};
  }
  // The earthquake adds one base case.
  std::int32_t CasesWithEarthquake() const {
    return job_.BaseCaseCount + (job_.Earthquake.SwitchedOn ? 1 : 0);
  }

  // Step 1.
  void CombinationContents() {
    if (!job_.StaticCalculation3D) return;
    const std::int32_t allowed = CasesWithEarthquake();
    for (std::size_t k = 0; k < Len(job_.CombinationCount); ++k) {
      const auto number = static_cast<long long>(k + 1);
      std::size_t size = Len(At(job_.CombinationSizes, k, std::int32_t{0}));
      if (size == 0) {
        Error(Text(3710) + N4(number) + Text(3711));
        continue;
      }
      if (k >= job_.CombinationCases.size()) continue;
      const auto& cases = job_.CombinationCases[k];
      size = std::min(size, cases.size());
      for (std::size_t i = 0; i < size; ++i)
        if (cases[i] > allowed)
          Error(Text(3710) + N(number) + Text(4676) + N(cases[i]) + Text(4677) + N(allowed));
    }
  }

  // Step 2.
  void CoincidentNodes() {
    double tolX = 0.0, tolY = 0.0, tolZ = 0.0;
    CoincidenceTolerances(job_, tolX, tolY, tolZ, false);
    const auto pairs = CoincidentNodePairs(job_, tolX, tolY, tolZ, false);
    for (const auto& [a, b] : pairs) Error(Text(1446) + N(a) + Text(1447) + N(b) + Text(1448));
    if (!pairs.empty()) Warning(Text(1449));
  }

  // The length of a beam between its end nodes (with the eccentricities when
  // they are in force); Invalid for an end node that does not exist.
  void CheckBeamEnds3D(std::size_t beamIndex, double& Length, bool& Invalid) const {
    Length = 0.0;
    const auto ends = EndNodes(beamIndex);
    Invalid = !ValidNode(ends[0]) || !ValidNode(ends[1]);
    if (Invalid) return;
    // A node the coordinates table does not reach (its section lost) lies
    // at the origin, so that its beams show up as beams without length.
    const std::array<double, 3> origin{0.0, 0.0, 0.0};
    std::array<double, 3> i = At(job_.NodeCoords, static_cast<std::size_t>(ends[0] - 1), origin);
    std::array<double, 3> j = At(job_.NodeCoords, static_cast<std::size_t>(ends[1] - 1), origin);
    if (job_.EccentricConnections3D && beamIndex < job_.BeamEccentricities.size()) {
      const auto& e = job_.BeamEccentricities[beamIndex];
      for (int a = 0; a < 3; ++a) {
        i[a] += e[a];
        j[a] += e[3 + a];
      }
    }
    Length = std::sqrt((j[0] - i[0]) * (j[0] - i[0]) + (j[1] - i[1]) * (j[1] - i[1]) +
                       (j[2] - i[2]) * (j[2] - i[2]));
  }

  PropertyRow Properties(std::size_t beamIndex) const {
    return beamIndex < job_.BeamProps.PropertyRows.size() ? job_.BeamProps.PropertyRows[beamIndex]
                                                          : PropertyRow{};
  }

  // Step 3.
  void BeamLengthsAndWarping() {
    GrowTo(job_.SectionCode3D, beams_, '\0');
    for (std::size_t b = 0; b < beams_; ++b) {
      const auto number = static_cast<long long>(b + 1);
      double length = 0.0;
      bool invalid = false;
      CheckBeamEnds3D(b, length, invalid);
      state_.Work.BeamLength = length;
      if (invalid) continue;
      if (length <= ZeroLength3D) Error(Text(1455) + N(number) + Text(1456));

      const char code = job_.SectionCode3D[b];
      const PropertyRow p = Properties(b);
      // Far beyond any turn the angle means nothing (and its degrees overflow).
      if (!(std::fabs(p[Prop3Beta]) <= kMaxBeamRotation))
        Error(FillText(TextBeamRotationBeyondAngles, {N(number), FormatReal(p[Prop3Beta])}));
      const double H = p[Prop3Warping];
      if (code == 'F' || code == 'f' || !(H > 0.0) || !(length > ZeroLength3D)) continue;
      const double G = p[Prop3ShearModulus];
      const double Ix = p[Prop3Ixx];
      const double lambdaL = length * std::sqrt(G * Ix / (job_.SteelEModulus * H));
      if (lambdaL > MaxWarpingLambdaL) {
        const double perLength = MaxWarpingLambdaL / length;
        const double Hmin = G * Ix / (perLength * perLength * job_.SteelEModulus);
        Error(Text(3004) + N(number) + " " + Text(4606) + " (H > " + FormatFloat(Hmin, FloatFmtE5) +
              ")");
      }
    }
  }

  // Step 4.
  void SingleCaseWithCombinations() {
    if (CasesWithEarthquake() == 1 && job_.CombinationCount >= 1) {
      Error(Text(1469));
      if (menus_) menus_->Enable("BelastingCombinaties1");
    }
  }

  // Step 5: the beam ends per node, counted once and kept for step 13.
  void NodeConnections() {
    GrowTo(job_.BeamNodes, beams_, std::array<NodeNumber, 2>{0, 0});
    endsAtNode_.assign(nodes_ + 1, 0);
    for (std::size_t b = 0; b < beams_; ++b)
      for (std::int32_t node : EndNodes(b))
        if (ValidNode(node)) ++endsAtNode_[static_cast<std::size_t>(node)];
    for (std::size_t node = 1; node <= nodes_; ++node)
      if (endsAtNode_[node] == 0) Error(Text(1529) + N3(static_cast<long long>(node)) + Text(1559));
  }

  // Step 6. An end node of 0 cannot exist either and is reported the same way.
  void BeamEndNodes() {
    for (std::size_t b = 0; b < beams_; ++b) {
      const auto ends = EndNodes(b);
      if (ValidNode(ends[0]) && ValidNode(ends[1])) continue;
      const std::int32_t node = ValidNode(ends[0]) ? ends[1] : ends[0];
      Error(Text(347) + N(static_cast<long long>(b + 1)) + Text(4464) + N(node) + Text(4465));
    }
  }

  // Step 7.
  void BeamProperties() {
    GrowTo(job_.BeamProps.PropertyRows, beams_, PropertyRow{});
    const std::string tail = Text(1532);
    for (std::size_t b = 0; b < beams_; ++b) {
      const PropertyRow& p = job_.BeamProps.PropertyRows[b];
      const std::string beam = N3(static_cast<long long>(b + 1)) + Text(1533);
      if (p[Prop3EModulus] <= 0.0) Error(Text(1531) + E8(p[Prop3EModulus]) + tail + beam);
      if (p[Prop3Area] <= 0.0) Error(Text(1534) + E10(p[Prop3Area]) + tail + beam);
      if (p[Prop3Ixx] <= 0.0) Error(Text(1560) + E10(p[Prop3Ixx]) + tail + beam);
      if (p[Prop3Iyy] <= 0.0) Error(Text(1561) + E10(p[Prop3Iyy]) + tail + beam);
      if (p[Prop3Izz] <= 0.0) Error(Text(1562) + E10(p[Prop3Izz]) + tail + beam);
    }
  }

  // An eigenfrequency job needs mass somewhere: a density on a beam of some
  // area or a concentrated mass at a node. Without any, every mode is
  // massless and the run could only say that none was calculated.
  void MassOfEigenJob() {
    for (std::size_t b = 0; b < beams_; ++b) {
      const PropertyRow p = Properties(b);
      if (p[Prop3Density] > 0.0 && p[Prop3Area] > 0.0) return;
    }
    const std::size_t rows = job_.MassesPresent ? std::min(nodes_, job_.NodeMasses.size()) : 0;
    for (std::size_t n = 0; n < rows; ++n)
      for (const double m : job_.NodeMasses[n])
        if (m > 0.0) return;
    Error(Text(TextEigenJobWithoutMass));
  }

  // Step 8: false when the user cancels the calculation of a job without
  // any support.
  bool SupportsOrAccepted() {
    std::array<double, 6> freeRow;
    freeRow.fill(FreeMarker);
    GrowTo(job_.NodeSupports, nodes_ + 1, freeRow);
    for (std::size_t node = 1; node <= nodes_; ++node)
      for (double v : job_.NodeSupports[node])
        if (v < NoSupportBound) return true;
    const std::string question = Text(1539) + Text(1540) + Text(1541) + Text(1542);
    return ui_.Ask(MessageKind::Warning, 1539, question, Buttons::OkCancel) == Answer::Ok;
  }

  // The beams with a subgrade constant at either end, ascending.
  std::vector<std::size_t> FoundationBeams() {
    onFoundation_.assign(beams_ + 1, false);
    const auto& springs = job_.SpringBeams;
    const std::size_t n =
        std::min({Len(job_.SpringBeamCount), springs.Beams.size(), springs.Moduli.size()});
    for (std::size_t k = 0; k < n; ++k) {
      const std::int32_t beam = springs.Beams[k];
      if (beam < 1 || static_cast<std::size_t>(beam) > beams_) continue;
      if (springs.Moduli[k][1] != 0.0 || springs.Moduli[k][2] != 0.0)
        onFoundation_[static_cast<std::size_t>(beam)] = true;
    }
    std::vector<std::size_t> list;
    for (std::size_t beam = 1; beam <= beams_; ++beam)
      if (onFoundation_[beam]) list.push_back(beam);
    return list;
  }

  // Step 9.
  void FoundationWithBeamLoads() {
    const std::vector<std::size_t> foundation = FoundationBeams();
    auto finding = [&](std::size_t c, std::size_t beam, int textNo) {
      Error(Text(1563) + N(static_cast<long long>(c + 1)) + Text(1564) +
            N(static_cast<long long>(beam)) + Text(textNo));
    };

    if (job_.TempLoadsEntered3D) {
      auto& temps = job_.TempLoads3D;
      GrowTo(temps, cases_ + 1);
      for (auto& perCase : temps) GrowTo(perCase, beams_ + 1);
      for (std::size_t c = 0; c < cases_; ++c)
        for (std::size_t beam : foundation) {
          const TTempBel3DValues& t = temps[c][beam - 1];
          if (t.MeanX != 0.0 || t.GradientY != 0.0 || t.GradientZ != 0.0) finding(c, beam, 1565);
        }
    }

    GrowTo(job_.PointLoadCounts3D, cases_, std::array<std::int32_t, 3>{0, 0, 0});
    bool anyPointLoads = false;
    for (std::size_t c = 0; c < cases_; ++c)
      for (std::int32_t count : job_.PointLoadCounts3D[c])
        anyPointLoads = anyPointLoads || count > 0;
    if (anyPointLoads) {
      GrowTo(job_.PointLoads3D, cases_);
      std::vector<std::size_t> loaded;
      for (std::size_t c = 0; c < cases_; ++c) {
        loaded.clear();
        for (std::size_t d = 0; d < 3; ++d) {
          auto& list = job_.PointLoads3D[c][d];
          GrowTo(list, Len(job_.PointLoadCounts3D[c][d]));
          for (std::size_t k = 0; k < Len(job_.PointLoadCounts3D[c][d]); ++k) {
            const std::int32_t beam = list[k].Beam;
            if (beam >= 1 && static_cast<std::size_t>(beam) <= beams_ &&
                onFoundation_[static_cast<std::size_t>(beam)])
              loaded.push_back(static_cast<std::size_t>(beam));
          }
        }
        std::sort(loaded.begin(), loaded.end());
        loaded.erase(std::unique(loaded.begin(), loaded.end()), loaded.end());
        for (std::size_t beam : loaded) finding(c, beam, 1566);
      }
    }

    if (job_.ArbitraryLoadsEntered3D) {
      auto& arbitrary = job_.ArbitraryLoads3D;
      GrowTo(arbitrary, cases_);
      for (auto& perCase : arbitrary)
        for (auto& direction : perCase.Directions) GrowTo(direction, beams_);
      for (std::size_t c = 0; c < cases_; ++c)
        for (std::size_t beam : foundation) {
          bool loadedBeam = false;
          for (const auto& direction : arbitrary[c].Directions)
            for (std::size_t k = 1; k < 20; k += 2)
              loadedBeam = loadedBeam || direction[beam - 1].Points[k] != 0.0;
          if (loadedBeam) finding(c, beam, 1567);
        }
    }
  }

  // Step 10.
  void BucklingData() {
    if (!job_.StressCalculation3D) return;
    const bool elastic = job_.ElasticStressCheck && job_.ElasticBucklingCheck;
    const bool ec3 = !job_.ElasticStressCheck && job_.BucklingCheckEC3;
    const bool ec5 = job_.TimberCheckEC5 && job_.BucklingCheckEC5;
    if (!elastic && !ec3 && !ec5) return;
    TKnikEnKip2D& k = job_.Buckling2D;
    GrowTo(k.BucklingRatioIn, beams_ + 1, 0.0);
    GrowTo(k.BucklingRatioByProgram, beams_, false);
    for (std::size_t b = 0; b < beams_; ++b) {
      if (k.BucklingRatioByProgram[b]) continue;
      const std::string beam = Text(703) + N(static_cast<long long>(b + 1));
      if (k.BucklingRatioIn[b] <= 0.0) Error(beam + Text(1568));
      if (At(k.BucklingRatioOut, b, 0.0) <= 0.0) Error(beam + Text(1569));
    }
  }

  // Step 11.
  void SpringsAgainstSupports() {
    static constexpr std::array<int, 6> kTexts{4034, 4035, 4037, 4038, 4039, 4040};
    const auto& springs = job_.SpringNodes;
    // Spring k at index k; entry 0 is unused.
    auto lastIndex = [](std::size_t size) { return size > 0 ? size - 1 : 0; };
    const std::size_t last = std::min({Len(job_.SpringNodeCount), lastIndex(springs.Nodes.size()),
                                       lastIndex(springs.Constants.size())});
    for (std::size_t k = 1; k <= last; ++k) {
      const std::int32_t node = springs.Nodes[k];
      if (!ValidNode(node)) continue;
      const auto& support = job_.NodeSupports[static_cast<std::size_t>(node)];
      for (std::size_t d = 0; d < 6; ++d)
        if (support[d] < NoSupportBound && springs.Constants[k][d + 1] != 0.0)
          Error(Text(1467) + N(node) + Text(kTexts[d]));
    }
  }

  // Step 12.
  void EurocodeUnits() {
    if ((!job_.ElasticStressCheck || job_.TimberCheckEC5) && !job_.UnitSystem.ISO_units)
      Error(Text(4153));
  }

  // Step 13: a beam must be held against twisting by a rigid joint to
  // another beam or by a prescribed rotation at one of its ends.
  void RotationAboutBeamAxis() {
    for (std::size_t b = 0; b < beams_; ++b) {
      const auto ends = EndNodes(b);
      const TBeamHingeCodes3D codes = At(job_.BeamHingeCodes3D, b, TBeamHingeCodes3D{});
      const std::array<char, 2> endCodes{codes.CodeI, codes.CodeJ};
      const int ownEnds = ends[0] == ends[1] ? 2 : 1;
      bool held = false;
      for (int e = 0; e < 2 && !held; ++e) {
        if (!ValidNode(ends[e])) continue;
        const auto node = static_cast<std::size_t>(ends[e]);
        if (endsAtNode_[node] > ownEnds && !ReleasesTorsion(endCodes[e])) held = true;
        for (std::size_t d = 3; d < 6; ++d)
          if (std::fabs(job_.NodeSupports[node][d]) < FreeRotationBound) held = true;
      }
      if (!held) Error(Text(1843) + " " + N(static_cast<long long>(b + 1)) + " " + Text(4904));
    }
  }

  // Step 14: beams in one line share a reinforcement chain; the moment lines
  // can only be shifted along a chain whose members all point the same way.
  void ReinforcementCombinations() {
    if (!job_.ReinforcementData3D || !job_.ShiftedMomentLines3D) return;
    auto& combination = job_.BeamProps.ReinforcementCombinationNo;
    GrowTo(combination, beams_, std::int32_t{0});
    std::vector<bool> single(beams_ + 1, true);
    for (std::size_t beam = 1; beam <= beams_; ++beam)
      combination[beam - 1] = static_cast<std::int32_t>(beam);
    for (std::size_t beam = 1; beam <= beams_; ++beam) {
      bool found = false;
      std::int32_t a = -1;
      std::int32_t c = -1;
      chains_.NodeOnBeamCheck3D(job_, static_cast<std::int32_t>(beam), single, found, a,
                                  c);
      if (!found) continue;
      single[beam] = false;
      for (std::int32_t other : {a, c})
        if (other >= 1 && static_cast<std::size_t>(other) <= beams_)
          single[static_cast<std::size_t>(other)] = false;
    }
    for (std::size_t beam = 1; beam <= beams_; ++beam)
      combination[beam - 1] = single[beam] ? -1 : static_cast<std::int32_t>(beam);
    if (beams_ < 2) return;

    const std::vector<std::int32_t> numbers(combination.begin(),
                                            combination.begin() + static_cast<long>(beams_));
    std::vector<bool> ascending(beams_);
    for (std::size_t b = 0; b < beams_; ++b) {
      const auto ends = EndNodes(b);
      ascending[b] = ends[0] < ends[1];
    }
    const bool mixed = ReinforcementRunsMixed(numbers, ascending);
    if (mixed) {
      Warning(Text(4899));
      job_.ShiftedMomentLines3D = false;
    }
  }

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  const NodeOnBeamChecks& chains_;
  MenuStateTable* menus_;
  const std::size_t nodes_;
  const std::size_t beams_;
  const std::size_t cases_;
  std::vector<std::int32_t> endsAtNode_;  // by node number
  std::vector<bool> onFoundation_;        // by beam number
};

}  // namespace

bool CheckInput3D(Job& job, ProgramState& state, UserInterface& ui, ErrorMessageSink& sink,
                  const NodeOnBeamChecks& chains, MenuStateTable* menus) {
  ReportReadFindings(state, sink);
  return Check3D(job, state, ui, sink, chains, menus).Run();
}

}  // namespace quorv
