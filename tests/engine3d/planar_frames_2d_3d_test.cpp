// The 2D and the 3D engine on the same planar frames. Each frame is built
// once as a 2D job and once as a 3D job in the global X-Y or X-Z plane (the
// out-of-plane components held at every node, the 3D local axes chosen so
// that the bending plane's transverse axis is the 2D local y), both run
// through their calculation drivers with a report, and displacements,
// support forces and local end forces are compared within 1e-9 of the
// largest value of their kind.
//
// The load kinds compared are those both engines have: nodal loads,
// distributed, point and temperature loads, self weight, and arbitrary
// loads on beams with an elastic connection, where both engines sum the same
// 100 strips (on rigidly connected beams the 2D engine integrates each piece
// exactly and the 3D engine keeps its strips). Moment, block and triangular
// loads exist only in the 2D engine. Shear deformation is not combined with
// hinges: there each engine stands a released end in for a weak spring of
// its own (E I / (10000 L) in 2D, E I / (100000 L) in 3D).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine2d/calculate_2d.h"
#include "engine2d/dof_numbering_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "model/support_dofs_2d.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"

namespace quorv::planar_frames_2d_3d_test {
namespace {

enum class Plane { XY, XZ };

// The 3D components that carry the 2D ones (x, y, rotation) in each plane,
// for displacements, nodal loads, support forces and local end forces
// alike (N, Vy, Vz, T, My, Mz in the end forces), and the sign of each: in
// the X-Z plane the 2D rotation (about 2D z, which is global -Y) is minus
// the rotation about Y, and the 2D moment minus M_y.
struct PlaneMap {
  std::array<int, 3> inPlane;
  std::array<double, 3> sign;
  std::array<int, 3> outOfPlane;
};
PlaneMap Map(Plane p) {
  if (p == Plane::XY) return {{0, 1, 5}, {1, 1, 1}, {2, 3, 4}};
  return {{0, 2, 4}, {1, 1, -1}, {1, 3, 5}};
}

bool Free(double v) {
  return v >= 1e20;
}

// Section of a twin beam: the 2D values; the 3D beam bends with I in the
// frame's plane and is stiffer out of it.
struct TwinSection {
  double E = 2.1e8, A = 1e-2, I = 1e-4, Density = 0.0;
};

// One planar frame written into a 2D and a 3D job at once, one base case.
class TwinFrame {
 public:
  explicit TwinFrame(Plane plane) : plane_(plane), map_(Map(plane)) {
    f3_.job().SelfWeight = false;
  }

  std::int32_t Node(double x, double y) {
    f2_.Node(x, y);
    const std::int32_t n = plane_ == Plane::XY ? f3_.Node(x, y, 0) : f3_.Node(x, 0, y);
    Support(n, FreeMarker, FreeMarker, FreeMarker);
    return n;
  }

  std::int32_t Beam(std::int32_t i, std::int32_t j, const TwinSection& s = {}) {
    f2_.Beam(i, j, {s.E, s.A, s.I, 0.0, 0.3, s.Density});
    TSection3D t;
    t.E = s.E, t.A = s.A, t.It = 2e-5;
    (plane_ == Plane::XY ? t.Iz : t.Iy) = s.I;
    (plane_ == Plane::XY ? t.Iy : t.Iz) = 3 * s.I;
    const std::int32_t b = f3_.Beam(i, j, t);
    f3_.job().BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)][Prop3Density] = s.Density;
    return b;
  }

  // Components x, y, rotation of the 2D support (FreeMarker free).
  void Support(std::int32_t n, double x, double y, double r) {
    f2_.Support(n, x, y, r);
    f3_.Support(n, To3D({x, y, r}, 0.0, true));
  }
  void Fix(std::int32_t n) { Support(n, 0, 0, 0); }

  void Spring(std::int32_t n, double kx, double ky, double kr) {
    f2_.Spring(n, kx, ky, kr);
    f3_.Spring(n, Constants3D({kx, ky, kr}));
  }

  // code 1 releases the bending rotation at I, 2 at J, 3 at both ends.
  void Hinge(std::int32_t beam, std::uint16_t code) {
    f2_.Hinge(beam, code);
    const char release = plane_ == Plane::XY ? '3' : '2';  // about local z, resp. local y
    f3_.Hinges(beam, code & 1 ? release : 'V', code & 2 ? release : 'V');
  }

  // A rotational spring k between the beam's end and its node, which must be
  // fixed and hold only this beam: in 3D the node's own rotation goes on
  // the spring instead.
  void ElasticEnd(std::int32_t beam, int end, double k) {
    if (end == 0)
      f2_.EndI(beam, k);
    else
      f2_.EndJ(beam, k);
    const std::int32_t n =
        f3_.job().BeamNodes[static_cast<std::size_t>(beam - 1)][static_cast<std::size_t>(end)];
    f3_.job().NodeSupports[static_cast<std::size_t>(n)][static_cast<std::size_t>(map_.inPlane[2])] =
        FreeMarker;
    f3_.Spring(n, Constants3D({0, 0, k}));
    springRotation_.push_back(n);
  }

  // A subgrade constant k per unit length across the beam in the plane; the
  // 3D beam gets a stiffer one out of it.
  void Foundation(std::int32_t beam, double k) {
    f2_.Foundation(beam, k);
    if (plane_ == Plane::XY)
      f3_.Foundation(beam, k, 3 * k);
    else
      f3_.Foundation(beam, 3 * k, k);
  }

  void Eccentric(std::int32_t beam, double dxI, double dyI, double dxJ, double dyJ) {
    f2_.Eccentric(beam, dxI, dyI, dxJ, dyJ);
    f2_.job().EccentricConnectionsPresent = true;
    f3_.Eccentric(beam, plane_ == Plane::XY ? std::array<double, 6>{dxI, dyI, 0, dxJ, dyJ, 0}
                                            : std::array<double, 6>{dxI, 0, dyI, dxJ, 0, dyJ});
  }

  void NodalLoad(std::int32_t n, double fx, double fy, double m) {
    f2_.NodalLoad(1, n, fx, fy, m);
    f3_.NodalLoad(1, n, To3D({fx, fy, m}, 0.0, false));
  }

  // The 2D angle (degrees, from global X or from the beam axis) becomes the
  // two components along global X and Y (Z), or along local x and y (z).
  void Distributed(std::int32_t beam, double qI, double qJ, double angle, bool global) {
    f2_.DistributedLoad(1, beam, qI, qJ, angle);
    f2_.job().DistributedLoads[0].Global.back() = global;
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const double s = std::sin(angle * std::numbers::pi / 180.0);
    TVerdeeldeStaafBel3D& d = f3_.job().DistLoads3D;
    const auto b = static_cast<std::size_t>(beam - 1);
    d.LoadX[0][b] = {qI * c, qJ * c};
    (plane_ == Plane::XY ? d.LoadY : d.LoadZ)[0][b] = {qI * s, qJ * s};
    d.Global[0][b] = global;
  }

  void Point(std::int32_t beam, double a, double p, double angle, bool global) {
    f2_.PointLoad(1, beam, a, p, angle, global);
    const double c = std::cos(angle * std::numbers::pi / 180.0);
    const double s = std::sin(angle * std::numbers::pi / 180.0);
    Job& j = f3_.job();
    j.PointLoads3D[0][0].push_back({beam, a, p * c, 0.0, global});
    j.PointLoads3D[0][plane_ == Plane::XY ? 1 : 2].push_back({beam, a, p * s, 0.0, global});
    for (std::size_t k = 0; k < 3; ++k)
      j.PointLoadCounts3D[0][k] = static_cast<std::int32_t>(j.PointLoads3D[0][k].size());
  }

  // The 2D gradient g makes the free curvature alpha g, bowing the beam
  // towards +y: the -y face is the warmer one. The 3D gradient is the rise
  // towards +y (+z), so the 3D job gets -g.
  void Temperature(std::int32_t beam, double t, double g, double coefficient) {
    f2_.TemperatureLoad(1, beam, t, g, coefficient);
    Job& j = f3_.job();
    j.TempLoadsEntered3D = true;
    j.TempLoads3D[0][static_cast<std::size_t>(beam - 1)] =
        plane_ == Plane::XY ? TTempBel3DValues{t, -g, 0.0, coefficient}
                            : TTempBel3DValues{t, 0.0, -g, coefficient};
  }

  // Transverse to the beam (the 2D angle 90 from the beam axis, the 3D local
  // y or z list), (place, value) pairs from node I.
  void Arbitrary(std::int32_t beam, const std::vector<std::array<double, 2>>& pairs) {
    f2_.ArbitraryLoad(1, beam, 90.0, pairs, false);
    Job& j = f3_.job();
    j.ArbitraryLoadsEntered3D = true;
    WilStaafBelTypN3D& w =
        j.ArbitraryLoads3D[0]
            .Directions[plane_ == Plane::XY ? 1 : 2][static_cast<std::size_t>(beam - 1)];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      w.Points[2 * i] = pairs[i][0];
      w.Points[2 * i + 1] = pairs[i][1];
    }
  }

  // Gravity along global -Y of the plane: 2D angle 270, 3D axis Y (Z), negative.
  void SelfWeight() {
    f2_.job().SelfWeight = true;
    f2_.job().GravityAngle = 270.0;
    f3_.job().SelfWeight = true;
    f3_.job().GravityAxis3D = plane_ == Plane::XY ? 'Y' : 'Z';
    f3_.job().GravityPositive3D = false;
  }

  // The timber check with one material factor for every beam: both engines
  // divide E by it.
  void Timber(double gamma) { timberFactor_ = gamma; }

  // Shear deformation with one shape factor for every beam; the 3D shear
  // modulus is the 2D engine's E / (2 (1 + Poisson)).
  void ShearDeformation(double shapeFactor) { shapeFactor_ = shapeFactor; }

  const Job& Build2D() {
    Job& j = f2_.job();
    SetCheckData(j);
    for (std::int32_t b = 1; b <= j.BeamCount; ++b)
      j.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)][PropShearFactor] = shapeFactor_;
    return f2_.Build();
  }

  // In the X-Z plane a beam running towards -X turns its section half a turn,
  // so that its local z is the 2D local y.
  const Job& Build3D() {
    Job& j = f3_.job();
    SetCheckData(j);
    for (std::int32_t b = 1; b <= j.BeamCount; ++b) {
      PropertyRow& row = j.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
      row[Prop3ShearFactorY] = row[Prop3ShearFactorZ] = shapeFactor_;
      if (shapeFactor_ > 0.0) row[Prop3ShearModulus] = row[Prop3EModulus] * 0.5 / 1.3;
    }
    if (plane_ == Plane::XZ)
      for (std::int32_t b = 1; b <= j.BeamCount; ++b) {
        const auto bi = static_cast<std::size_t>(b - 1);
        const auto [ni, nj] = j.BeamNodes[bi];
        const auto& e = j.BeamEccentricities[bi];
        const double dx = j.NodeCoords[static_cast<std::size_t>(nj - 1)][0] + e[3] -
                          j.NodeCoords[static_cast<std::size_t>(ni - 1)][0] - e[0];
        j.BeamProps.PropertyRows[bi][Prop3Beta] = dx < 0.0 ? std::numbers::pi : 0.0;
      }
    return f3_.Build();
  }

  // Nodes whose rotation the 3D job puts on a spring while the 2D node is fixed.
  const std::vector<std::int32_t>& SpringRotationNodes() const { return springRotation_; }

 private:
  // The 2D triple in the 3D components, the out-of-plane ones `other`. A
  // support value keeps its free marker when negated.
  std::array<double, 6> To3D(const std::array<double, 3>& v, double other, bool support) const {
    std::array<double, 6> r;
    r.fill(other);
    for (std::size_t k = 0; k < 3; ++k) {
      const double value = support && Free(v[k]) ? v[k] : map_.sign[k] * v[k];
      r[static_cast<std::size_t>(map_.inPlane[k])] = value;
    }
    return r;
  }
  // Spring constants keep their sign in either plane.
  std::array<double, 6> Constants3D(const std::array<double, 3>& k) const {
    std::array<double, 6> r{};
    for (std::size_t i = 0; i < 3; ++i) r[static_cast<std::size_t>(map_.inPlane[i])] = k[i];
    return r;
  }

  void SetCheckData(Job& j) const {
    j.ShearDeformation = shapeFactor_ > 0.0;
    if (timberFactor_ == 0.0) return;
    j.TimberCheckEC5 = true;
    j.BeamProps.TimberMaterialFactor.assign(static_cast<std::size_t>(j.BeamCount) + 1,
                                            timberFactor_);
  }

  Plane plane_;
  PlaneMap map_;
  double timberFactor_ = 0.0;
  double shapeFactor_ = 0.0;
  FrameBuilder2D f2_;
  FrameBuilder3D f3_;
  std::vector<std::int32_t> springRotation_;
};

// What the comparison reads of a run, in 2D terms: per node the
// displacements and the support forces (x, y, rotation), per beam the local
// end forces N, V, M at I and at J; and the largest out-of-plane value of
// each kind (3D only).
struct Outcome {
  std::vector<std::array<double, 3>> displacement, reaction;
  std::vector<std::array<double, 6>> endForce;
  double outOfPlaneDisplacement = 0.0, outOfPlaneReaction = 0.0, outOfPlaneEndForce = 0.0;
};

class PlanarFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings().RtfOutput = false;
    AppSettings().ScientificFormat = false;
  }

  static std::string Output(const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    return path;
  }

  static Outcome Run2D(const Job& input, const std::string& name) {
    Job job = input;
    ProgramState state;
    state.LogToProgressWindow = false;
    RecordingUserInterface ui;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false)) << name;
    std::string output = Output(name + "_2d.out");
    ResultStages2D stages;
    stages.WritePlotInfoFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false, stages);
    EXPECT_FALSE(failed) << name;
    Outcome o;
    const Results& r = state.results;
    const auto nodes = static_cast<std::size_t>(job.NodeCount);
    o.displacement.resize(nodes);
    o.reaction.resize(nodes);
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      const std::int32_t p = SolvingPosition2D(job, r.Engine2D.Renumbering.Order, n);
      for (std::size_t k = 0; k < 3; ++k) {
        o.displacement[static_cast<std::size_t>(n - 1)][k] =
            r.Engine2D.Displacements2D[0][static_cast<std::size_t>(3 * (p - 1)) + k];
        if (!r.CaseReactions.empty())
          o.reaction[static_cast<std::size_t>(n - 1)][k] =
              r.CaseReactions[0][static_cast<std::size_t>(n - 1)][k];
      }
    }
    o.endForce.resize(static_cast<std::size_t>(job.BeamCount));
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      for (std::size_t k = 0; k < 6; ++k)
        o.endForce[static_cast<std::size_t>(b - 1)][k] =
            GetSystemValue(r, 6 * (b - 1) + static_cast<std::int64_t>(k));
    return o;
  }

  static Outcome Run3D(const Job& input, Plane plane, const std::string& name) {
    Job job = input;
    ProgramState state;
    state.LogToProgressWindow = false;
    RecordingUserInterface ui;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    bool err = false;
    Calculate3D(job, state, ui, Output(name + "_3d.out"), err, false, true, stages);
    EXPECT_FALSE(err) << name;
    const PlaneMap m = Map(plane);
    Outcome o;
    const Results& r = state.results;
    const auto nodes = static_cast<std::size_t>(job.NodeCount);
    o.displacement.resize(nodes);
    o.reaction.resize(nodes);
    for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
      const std::int32_t p = r.Engine3D.Renumbering.Order.PositionOf(n);
      const auto ni = static_cast<std::size_t>(n - 1);
      const auto disp = [&](int k) { return GetNodeDisplacement3D(job, r, 0, 6 * (p - 1) + k); };
      const auto reaction = [&](int k) {
        return r.SupportReactionsBase3D.empty()
                   ? 0.0
                   : r.SupportReactionsBase3D[0][ni][static_cast<std::size_t>(k)];
      };
      for (std::size_t k = 0; k < 3; ++k) {
        o.displacement[ni][k] = m.sign[k] * disp(m.inPlane[k]);
        o.reaction[ni][k] = m.sign[k] * reaction(m.inPlane[k]);
        o.outOfPlaneDisplacement =
            std::max(o.outOfPlaneDisplacement, std::abs(disp(m.outOfPlane[k])));
        o.outOfPlaneReaction = std::max(o.outOfPlaneReaction, std::abs(reaction(m.outOfPlane[k])));
      }
    }
    o.endForce.resize(static_cast<std::size_t>(job.BeamCount));
    for (std::int32_t b = 1; b <= job.BeamCount; ++b)
      for (int e = 0; e < 2; ++e) {
        const auto at = [&](int k) { return GetSystemValue(r, 12 * (b - 1) + 6 * e + k); };
        for (std::size_t k = 0; k < 3; ++k) {
          o.endForce[static_cast<std::size_t>(b - 1)][3 * static_cast<std::size_t>(e) + k] =
              m.sign[k] * at(m.inPlane[k]);
          o.outOfPlaneEndForce = std::max(o.outOfPlaneEndForce, std::abs(at(m.outOfPlane[k])));
        }
      }
    return o;
  }

  ScopedSettings settings_;
  ScopedLanguage language_{2};
};

// Within 1e-9 of the largest magnitude of the kind, across both engines.
struct Kind {
  double scale = 0.0;
  void See(double v) { scale = std::max(scale, std::abs(v)); }
  bool Near(double a, double b) const { return std::abs(a - b) <= 1e-9 * scale; }
};

void Compare(const Outcome& two, const Outcome& three,
             const std::vector<std::int32_t>& skipRotation, const std::string& what) {
  Kind translation, rotation, force, moment, endForce, endMoment;
  for (const Outcome* o : {&two, &three}) {
    for (std::size_t n = 0; n < o->displacement.size(); ++n) {
      translation.See(o->displacement[n][0]), translation.See(o->displacement[n][1]);
      rotation.See(o->displacement[n][2]);
      force.See(o->reaction[n][0]), force.See(o->reaction[n][1]);
      moment.See(o->reaction[n][2]);
    }
    for (const auto& f : o->endForce)
      for (std::size_t k = 0; k < 6; ++k) (k % 3 == 2 ? endMoment : endForce).See(f[k]);
  }
  ASSERT_EQ(two.displacement.size(), three.displacement.size()) << what;
  for (std::size_t n = 0; n < two.displacement.size(); ++n) {
    const std::int32_t node = static_cast<std::int32_t>(n) + 1;
    const bool springRotation =
        std::find(skipRotation.begin(), skipRotation.end(), node) != skipRotation.end();
    for (std::size_t k = 0; k < 3; ++k) {
      const Kind& d = k == 2 ? rotation : translation;
      if (!(k == 2 && springRotation)) {
        EXPECT_TRUE(d.Near(two.displacement[n][k], three.displacement[n][k]))
            << what << ": node " << node << " displacement " << k << ": 2D "
            << two.displacement[n][k] << ", 3D " << three.displacement[n][k];
      }
      const Kind& s = k == 2 ? moment : force;
      EXPECT_TRUE(s.Near(two.reaction[n][k], three.reaction[n][k]))
          << what << ": node " << node << " support force " << k << ": 2D " << two.reaction[n][k]
          << ", 3D " << three.reaction[n][k];
    }
  }
  for (std::size_t b = 0; b < two.endForce.size(); ++b)
    for (std::size_t k = 0; k < 6; ++k) {
      const Kind& f = k % 3 == 2 ? endMoment : endForce;
      EXPECT_TRUE(f.Near(two.endForce[b][k], three.endForce[b][k]))
          << what << ": beam " << b + 1 << " end force " << k << ": 2D " << two.endForce[b][k]
          << ", 3D " << three.endForce[b][k];
    }
  // Nothing leaks out of the plane.
  EXPECT_LE(three.outOfPlaneDisplacement, 1e-9 * std::max(translation.scale, rotation.scale))
      << what;
  EXPECT_LE(three.outOfPlaneReaction, 1e-9 * std::max(force.scale, moment.scale)) << what;
  EXPECT_LE(three.outOfPlaneEndForce, 1e-9 * std::max(endForce.scale, endMoment.scale)) << what;
}

// A gable frame: fixed column feet 1 and 5, a rafter rising towards +X
// (2-3) and one entered from the right eave, running towards -X (4-3);
// steel columns and timber rafters of the given densities.
void GableNodes(TwinFrame& f) {
  f.Node(0, 0);
  f.Node(0, 4);
  f.Node(3, 5.5);
  f.Node(6, 4);
  f.Node(6.5, 0);
}

void Gable(TwinFrame& f, double steel = 0.0, double timber = 0.0) {
  GableNodes(f);
  const TwinSection column{2.1e8, 1.2e-2, 2.3e-4, steel};
  const TwinSection rafter{1.1e7, 4e-2, 3e-4, timber};
  f.Beam(1, 2, column);
  f.Beam(2, 3, rafter);
  f.Beam(4, 3, rafter);
  f.Beam(5, 4, column);
  f.Fix(1);
  f.Fix(5);
}

// A ground beam of two spans on the foundation carrying a column, held
// along X at its left end, with a load at the column head and on both spans.
void GroundBeam(TwinFrame& f) {
  f.Node(0, 0);
  f.Node(5, 0);
  f.Node(9, 0);
  f.Node(5, 3);
  f.Beam(1, 2);
  f.Beam(2, 3);
  f.Beam(2, 4);
  f.Foundation(1, 5000);
  f.Foundation(2, 8000);
  f.Support(1, 0, FreeMarker, FreeMarker);
  f.NodalLoad(4, 6, -40, 0);
  f.Distributed(1, 3, 9, 270, true);
  f.Distributed(2, 4, 1, 80, false);
}

struct Row {
  std::string name;
  std::function<void(TwinFrame&)> build;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      {"nodal loads",
       [](TwinFrame& f) {
         Gable(f);
         f.NodalLoad(2, 10, -5, 3);
         f.NodalLoad(3, 0, -20, 0);
         f.NodalLoad(4, -4, 2, -6);
       }},
      {"distributed loads, global and local",
       [](TwinFrame& f) {
         Gable(f);
         f.Distributed(2, 5, 8, 270, true);
         f.Distributed(3, 2, -1, 90, false);
         f.Distributed(1, 3, 3, 30, true);
         f.Distributed(4, 1, 4, 120, false);
       }},
      {"point loads, global and local",
       [](TwinFrame& f) {
         Gable(f);
         f.Point(2, 1.2, 15, 250, true);
         f.Point(3, 2.0, 9, 60, false);
         f.Point(4, 3.1, -6, 0, true);
       }},
      {"uniform temperature change",
       [](TwinFrame& f) {
         Gable(f);
         f.Temperature(2, 20, 0, 1.2);
         f.Temperature(3, -10, 0, 1.2);
         f.Temperature(1, 35, 0, 1.0);
       }},
      {"temperature gradient",
       [](TwinFrame& f) {
         // 3D was wrong (y-plane): a cantilever's tip moves alpha g L^2 / 2 to the cooler face.
         Gable(f);
         f.Temperature(2, 0, 50, 1.2);
         f.Temperature(3, 0, -30, 1.2);
         f.Temperature(4, 15, 80, 1.2);
       }},
      {"self weight",
       [](TwinFrame& f) {
         Gable(f, 7850, 450);
         f.SelfWeight();
       }},
      {"prescribed displacements",
       [](TwinFrame& f) {
         Gable(f);
         f.Support(1, 0.01, -0.02, 0.003);
         f.Support(5, 0, -0.015, 0);
         f.NodalLoad(3, 0, -10, 0);
       }},
      {"spring supports",
       [](TwinFrame& f) {
         Gable(f);
         f.Support(5, FreeMarker, FreeMarker, FreeMarker);
         f.Spring(5, 2e4, 5e4, 3e3);
         f.NodalLoad(2, 12, 0, 0);
         f.Distributed(2, 4, 4, 270, true);
       }},
      {"hinges",
       [](TwinFrame& f) {
         // A pinned left foot, the left rafter pinned at the ridge and a
         // tie between the eaves pinned at both ends.
         Gable(f);
         const std::int32_t tie = f.Beam(2, 4, {2.1e8, 2e-3, 1e-5, 0.0});
         f.Hinge(1, 1);
         f.Hinge(2, 2);
         f.Hinge(tie, 3);
         f.Distributed(1, 2, 5, 0, true);
         f.Distributed(2, 6, 2, 270, true);
         f.Distributed(tie, 1, 3, 270, true);
         f.Point(1, 1.5, 7, 180, true);
         f.Point(2, 2.2, 5, 270, true);
         f.Point(3, 1.5, 10, 270, true);
         f.Point(tie, 2.5, 4, 270, true);
         f.Temperature(2, 10, 40, 1.2);
         f.Temperature(tie, -20, 60, 1.2);
         f.Temperature(1, 0, -25, 1.2);
         f.NodalLoad(2, 5, 0, 0);
       }},
      {"elastic foundation", [](TwinFrame& f) { GroundBeam(f); }},
      {"elastic foundation with a hinge",
       [](TwinFrame& f) {
         // 3D was wrong: M = 0 at a hinge; its foundation element held 1 x the rotation.
         GroundBeam(f);
         f.Hinge(2, 1);
       }},
      {"timber material factor",
       [](TwinFrame& f) {
         Gable(f);
         f.Timber(1.3);
         f.Support(5, 0, -0.01, 0);
         f.Distributed(2, 5, 8, 270, true);
         f.Point(3, 2.0, 9, 60, false);
         f.Temperature(2, 20, 50, 1.2);
         f.NodalLoad(2, 10, -5, 3);
       }},
      {"shear deformation",
       [](TwinFrame& f) {
         Gable(f);
         f.ShearDeformation(1.2);
         f.Distributed(2, 5, 8, 270, true);
         f.Point(3, 2.0, 9, 60, false);
         f.Temperature(4, 20, 50, 1.2);
         f.NodalLoad(2, 10, -5, 3);
       }},
      {"elastic connections",
       [](TwinFrame& f) {
         Gable(f);
         f.ElasticEnd(1, 0, 5000);
         f.ElasticEnd(4, 0, 20000);
         f.Point(1, 1.3, 10, 0, true);
         f.Temperature(1, 0, 60, 1.2);
         f.Temperature(4, 12, 0, 1.2);
         f.Arbitrary(4, {{{0.5, 3}, {2.0, 5}, {3.5, -1}}});
         f.NodalLoad(3, 0, -8, 0);
       }},
      {"beams entered downwards and backwards",
       [](TwinFrame& f) {
         // The gable with every beam reversed: a column running down along
         // -Y (-Z), the left rafter towards -X, an elastic connection at J.
         GableNodes(f);
         f.Beam(2, 1);
         f.Beam(3, 2);
         f.Beam(3, 4);
         f.Beam(4, 5);
         f.Fix(1);
         f.Fix(5);
         f.ElasticEnd(4, 1, 8000);
         f.Hinge(2, 1);
         f.Distributed(1, 2, 6, 0, true);
         f.Distributed(2, 5, 3, 270, true);
         f.Point(3, 1.0, 7, 100, false);
         f.Point(4, 1.5, 6, 180, true);
         f.Temperature(1, 10, 40, 1.2);
         f.Temperature(2, 0, -30, 1.2);
         f.Temperature(4, 0, 20, 1.2);
       }},
      {"eccentric ends",
       [](TwinFrame& f) {
         Gable(f, 7850, 450);
         f.SelfWeight();
         f.Eccentric(2, 0.2, -0.3, -0.1, 0.15);
         f.Eccentric(4, 0, 0, 0.25, 0);
         f.Distributed(2, 5, 3, 270, true);
         f.Point(4, 2, 8, 180, true);
         f.Temperature(2, 15, 40, 1.2);
         f.NodalLoad(3, 3, -6, 2);
       }},
  };
  return rows;
}

TEST_F(PlanarFramesTest, BothEnginesAgreeOnEveryPlanarFrame) {
  for (const Plane plane : {Plane::XY, Plane::XZ})
    for (const Row& row : Rows()) {
      const std::string what = row.name + (plane == Plane::XY ? " in X-Y" : " in X-Z");
      TwinFrame f(plane);
      row.build(f);
      const Outcome two = Run2D(f.Build2D(), "planar");
      const Outcome three = Run3D(f.Build3D(), plane, "planar");
      Compare(two, three, f.SpringRotationNodes(), what);
    }
}

// A cantilever of 4 along X, alpha 1.2e-5, a gradient of 500 per unit of
// section depth (0.5 K/mm): the free curvature alpha g bends it towards the
// cooler face, so the tip moves alpha g L^2 / 2 = 0.048 against the face
// the gradient rises to, in either plane.
TEST(TemperatureGradient3D, CantileverBowsTowardsTheCoolerFace) {
  for (const int plane : {1, 2}) {
    FrameBuilder3D f;
    f.job().SelfWeight = false;
    f.Node(0, 0, 0);
    f.Node(4, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.job().TempLoadsEntered3D = true;
    f.job().TempLoads3D[0][0] =
        plane == 1 ? TTempBel3DValues{0, 500, 0, 1.2} : TTempBel3DValues{0, 0, 500, 1.2};
    ProgramState state;
    RecordingUserInterface ui;
    Job job = f.Build();
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string path = ::testing::TempDir() + "cantilever_gradient.out";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job, state, ui, path, err, false, true, stages);
    ASSERT_FALSE(err);
    const std::int32_t p = state.results.Engine3D.Renumbering.Order.PositionOf(2);
    EXPECT_NEAR(GetNodeDisplacement3D(job, state.results, 0, 6 * (p - 1) + plane), -0.048, 1e-12)
        << (plane == 1 ? "gradient y" : "gradient z");
    EXPECT_NEAR(GetNodeDisplacement3D(job, state.results, 0, 6 * (p - 1) + 3 - plane), 0.0, 1e-15);
  }
}

}  // namespace
}  // namespace quorv::planar_frames_2d_3d_test
