// The force plot of a calculated cantilever against its closed-form
// forces: a beam of length L along X fixed at node 1 with a tip load P along
// Y has Vy = P along the whole beam, |Mz| = P L at the support, and the
// support takes -P and -P L.
#include <gtest/gtest.h>

#include <fstream>

#include "engine3d/calculate_3d.h"
#include "model/recording_user_interface.h"
#include "render3d/force_plot_3d.h"
#include "render3d/view_state_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::force_plot_engine_3d_test {
namespace {

constexpr double L = 4.0;
constexpr double P = 10.0;

struct Cantilever : SymbolScene3D {
  Cantilever() {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.NodalLoad(1, 2, {0, P, 0, 0, 0, 0});
    job = f.Build();
    job.SelfWeight = false;
    state.LogToProgressWindow = false;
    RecordingUserInterface ui;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string path = ::testing::TempDir() + "force_plot_engine_3d.out";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    Calculate3D(job, state, ui, path, err, false, true, stages);
    EXPECT_FALSE(err);
    state.PlotKind = PlotBeamForces;
    view.ForceTypeWindowOpen = true;
  }
  void Plot(std::int32_t item) {
    log.clear();
    view.ForceTypeItem = item;
    Start();
    const auto reactions = state.results.SupportReactionsBase3D;
    DrawForcePlot3D(*ctx);
    EXPECT_EQ(state.results.SupportReactionsBase3D, reactions) << "a paint never writes the results";
  }
};

TEST(DrawForcePlot3D, CantileverAgainstItsClosedForm) {
  Cantilever c;
  const double D = L;  // the model box is the beam itself
  {
    SCOPED_TRACE("Mz");
    c.Plot(5);
    const auto i = c.Of("MZI");
    ASSERT_EQ(i.size(), 1u);
    EXPECT_NEAR(std::fabs(i[0].Value), P * L, 1e-6);
    // The largest moment reaches 7.5 % of the diagonal, along local y.
    EXPECT_NEAR(std::fabs(i[0].B[1]), 0.075 * D, 1e-9) << Str(i[0].B);
    EXPECT_NEAR(i[0].B[0], 0.0, 1e-12);
    EXPECT_NEAR(i[0].B[2], 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(c.view.BeamEndValuesI3D[0]), P * L, 1e-6);
    EXPECT_NEAR(c.view.BeamEndValuesJ3D[0], 0.0, 1e-6);
  }
  {
    SCOPED_TRACE("Vy");
    c.Plot(1);
    const auto m = c.Of("DYM");
    ASSERT_EQ(m.size(), 200u);
    for (const TSegmentCall3D& s : m) EXPECT_NEAR(std::fabs(s.B[1]), 0.075 * D, 1e-9);
    ASSERT_EQ(c.Of("DYI").size(), 1u);
    EXPECT_NEAR(std::fabs(c.Of("DYI")[0].Value), P, 1e-6);
  }
  {
    SCOPED_TRACE("reactions");
    c.Plot(6);
    const auto ky = c.Of("KY"), kz = c.Of("Kz");
    ASSERT_EQ(ky.size(), 1u);
    ASSERT_EQ(kz.size(), 1u);
    EXPECT_NEAR(ky[0].Value, -P, 1e-6);
    EXPECT_NEAR(kz[0].Value, -P * L, 1e-6);
    EXPECT_TRUE(Near(ky[0].B, {0, -0.1 * D, 0}, 1e-9)) << Str(ky[0].B);
    EXPECT_TRUE(c.Of("KX").empty());
  }
}

}  // namespace
}  // namespace quorv::force_plot_engine_3d_test
