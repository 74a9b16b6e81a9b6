// The modes the earthquake road combines for a frame too large for every
// mode: the rule over effective masses, and the lowest modes of a shear
// stick whose modal masses are known in closed form. A uniform stick of n
// floors of mass m on storeys of stiffness k has the modes sin(i theta_j),
// theta_j = (2j - 1) pi / (2n + 1), and mode j carries
// cot^2(theta_j / 2) / (n (2n + 1)) of the mass.
#include "dynamics/earthquake_mode_share.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "dynamics/eigen_lanczos.h"
#include "dynamics/eigen_runs.h"
#include "dynamics/modal_response_3d.h"
#include "engine3d/building_frames_3d.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::earthquake_mode_share_test {
namespace {

using Meff = std::vector<std::array<double, 3>>;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

TEST(ModesForMassShare, NinetyPercentInXAndYWithEveryLargeModeComputed) {
  struct Case {
    const char* what;
    Meff meff;
    std::array<double, 3> mass;
    bool settled;
    std::int32_t modes;
  };
  const Case cases[] = {
      {"X and Y reach 90 % at 3", {{80, 0, 0}, {0, 60, 0}, {15, 35, 0}, {1, 1, 0}}, {100, 100, 0}, true, 3},
      {"exactly 90 % counts", {{90, 90, 0}, {5, 5, 0}}, {100, 100, 0}, true, 1},
      {"a mode of more than 5 % beyond the 90 % is taken",
       {{91, 95, 0}, {1, 1, 0}, {6, 0, 0}, {1, 1, 0}}, {100, 100, 0}, true, 3},
      {"5 % exactly is not more than 5 %", {{91, 95, 0}, {5, 0, 0}}, {100, 100, 0}, true, 1},
      {"short of 90 % in Y", {{95, 50, 0}, {1, 30, 0}}, {100, 100, 0}, false, 2},
      {"Z is reported, not required", {{92, 91, 1}, {1, 1, 2}}, {100, 100, 100}, true, 1},
      {"a large Z mode is taken", {{92, 91, 1}, {1, 1, 2}, {0, 0, 60}}, {100, 100, 100}, true, 3},
      {"a direction without mass asks for nothing", {{0, 40, 0}, {0, 55, 0}}, {0, 100, 0}, true, 2},
      {"nothing computed", {}, {100, 100, 0}, false, 0},
  };
  for (const Case& c : cases) {
    const ModeShareVerdict v = ModesForMassShare(c.meff, c.mass);
    EXPECT_EQ(v.Settled, c.settled) << c.what;
    EXPECT_EQ(v.Modes, c.modes) << c.what;
  }
  const ModeShareVerdict v = ModesForMassShare(cases[0].meff, cases[0].mass);
  EXPECT_DOUBLE_EQ(v.Share[0], 0.95);
  EXPECT_DOUBLE_EQ(v.Share[1], 0.95);
  EXPECT_EQ(v.WithMass, (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(v.Share[2], 0.0);
}

TEST(ModesForMassShare, EachNewCountIsHalfAsManyAgainUpToTheLimit) {
  EXPECT_EQ(NextModeCount(20, 1000), 30);
  EXPECT_EQ(NextModeCount(45, 1000), 68);
  EXPECT_EQ(NextModeCount(45, 50), 50);
  EXPECT_EQ(NextModeCount(0, 10), 2);
}

constexpr int Floors = 10;
constexpr double FloorMass = 1000.0, StoreyH = 3.0;
// Storey stiffness in X; in Y twice that, so that the X and Y modes are apart.
constexpr double StoreyKx = 4.0e6;

// The stick's floors sway in X and Y only: every floor node holds Z and
// the rotations, the base is fixed.
Job ShearStick() {
  FrameBuilder3D b;
  for (int s = 0; s <= Floors; ++s) b.Node(0.0, 0.0, s * StoreyH);
  TSection3D column;
  // A vertical column bends in its local x-z plane (Iy) as it sways in X.
  column.Iy = StoreyKx * StoreyH * StoreyH * StoreyH / (12.0 * column.E);
  column.Iz = 2.0 * column.Iy;
  for (int s = 1; s <= Floors; ++s) {
    b.Beam(s, s + 1, column);
    b.Support(s + 1, {1.1e28, 1.1e28, 0, 0, 0, 0});
  }
  b.Fix(1);
  Job job = b.Build();
  job.UnitSystem = {true, 3};
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  for (int s = 1; s <= Floors; ++s) job.NodeMasses[Ix(s)] = {FloorMass, 0.0, 0.0, 0.0};
  job.Earthquake.SwitchedOn = true;
  return job;
}

double ClosedFormShare(int j) {
  const double theta = (2.0 * j - 1.0) * std::numbers::pi / (2.0 * Floors + 1.0);
  const double cot = 1.0 / std::tan(theta / 2.0);
  return cot * cot / (Floors * (2.0 * Floors + 1.0));
}

TEST(LowestEarthquakeModes, TheShearStickCarriesItsClosedFormSharesAndTakesFourModes) {
  ScopedSettings settings;
  AppSettings().RtfOutput = false;
  QTemporaryDir dir;
  ProgramState state;
  state.OutputFileName = (dir.path() + "/stick.q3u").toStdString();
  RecordingUserInterface ui;
  Job job = ShearStick();
  // The stick has 20 free DOFs: the Lanczos path is forced onto it.
  const ScopedEigenPath lanczos(EigenPath::Lanczos);
  EarthquakeEigenRun3D run = RunLowestEigenfrequenciesEarthquake3D(job, state, ui, {});
  ASSERT_FALSE(run.Failed);
  // The frame's mass by direction: every floor sways in X and Y, none in Z.
  EXPECT_NEAR(run.FrameMass[1], Floors * FloorMass, 1e-9 * Floors * FloorMass);
  EXPECT_NEAR(run.FrameMass[2], Floors * FloorMass, 1e-9 * Floors * FloorMass);
  EXPECT_EQ(run.FrameMass[3], 0.0);

  const auto solved = static_cast<std::int32_t>(state.results.ModeShapes.size()) - 1;
  ASSERT_GE(solved, 4);
  const std::vector<std::array<double, 3>> meff =
      EffectiveModalMasses3D(job, state.results, run.Masses, solved);
  // Modes in frequency order: X1, Y1 (sqrt 2 higher), X2 (2.98 times X1), Y2.
  const double total = Floors * FloorMass;
  EXPECT_NEAR(meff[0][0] / total, ClosedFormShare(1), 1e-9);
  EXPECT_NEAR(meff[1][1] / total, ClosedFormShare(1), 1e-9);
  EXPECT_NEAR(meff[2][0] / total, ClosedFormShare(2), 1e-9);
  EXPECT_NEAR(meff[3][1] / total, ClosedFormShare(2), 1e-9);
  EXPECT_NEAR(meff[0][1], 0.0, 1e-9 * total);

  // X1 alone carries 84.9 %, X1 and X2 94.1 %, and the third X mode 3.1 %.
  const ModeShareVerdict v =
      ModesForMassShare(meff, {run.FrameMass[1], run.FrameMass[2], run.FrameMass[3]});
  EXPECT_TRUE(v.Settled);
  EXPECT_EQ(v.Modes, 4);
  EXPECT_NEAR(v.Share[0], ClosedFormShare(1) + ClosedFormShare(2), 1e-9);
  EXPECT_NEAR(v.Share[1], ClosedFormShare(1) + ClosedFormShare(2), 1e-9);
  EXPECT_FALSE(v.WithMass[2]);
}

}  // namespace
}  // namespace quorv::earthquake_mode_share_test
