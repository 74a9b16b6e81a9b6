// The force distributions of the 3D plots against the calculation that
// produced their end forces: on a beam in equilibrium (no end releases, no
// foundation) place 0 holds minus the engine's node-I end forces and the
// last place its node-J end forces, for every load kind, with and without
// eccentric ends.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "render3d/plot_distributions_3d.h"

namespace quorv::plot_distributions_engine_3d_test {
namespace {

// Runs the whole calculation for a two-beam frame and holds the first and last places of six force
// lines against the stored end forces. A table of named load functions supplies the cases, and one
// test builds a fresh job per row, once with plain and once with eccentric ends. The row's
// function loads both beams in base case 1, then the calculation fills the results in the program
// state. The distributions read that same state, so they have to be bound and refreshed after the
// run.
struct LoadRow {
  const char* name;
  std::function<void(Job&, std::size_t beam)> load;
};

void Arbitrary(Job& job, std::size_t beam, std::size_t direction, bool global) {
  // Both indices are 0-based. The first, third and fifth numbers rise from 0.3 to 2.6 and stay
  // below the node distances of both beams, sqrt(7.69) = 2.773 and sqrt(7.5) = 2.739.
  WilStaafBelTypN3D& a = job.ArbitraryLoads3D[0].Directions[direction][beam];
  a.Global = global;
  a.Points = {0.3, 2.0, 1.4, -3.0, 2.6, 1.5};
  a.ShearCentreDistance = 0.08;
  job.ArbitraryLoadsEntered3D = true;
}

const LoadRow kRows[] = {
    {"local distributed load with shear-centre distances",
     [](Job& j, std::size_t b) {
       j.DistLoads3D.LoadX[0][b] = {0.5, 1.0};
       j.DistLoads3D.LoadY[0][b] = {2.0, 5.0};
       j.DistLoads3D.LoadZ[0][b] = {-1.0, -3.0};
       j.DistLoads3D.ShearCentreDistX[0][b] = 0.05;
       j.DistLoads3D.ShearCentreDistY[0][b] = 0.1;
       j.DistLoads3D.ShearCentreDistZ[0][b] = -0.08;
     }},
    {"global distributed load with shear-centre distances",
     [](Job& j, std::size_t b) {
       j.DistLoads3D.LoadX[0][b] = {1.0, -1.0};
       j.DistLoads3D.LoadZ[0][b] = {-4.0, -2.0};
       j.DistLoads3D.ShearCentreDistZ[0][b] = 0.12;
       j.DistLoads3D.Global[0][b] = true;
     }},
    {"local point loads with levers",
     [](Job& j, std::size_t b) {
       // A point load carries its beam as a 1-based number, unlike the distributed loads, whose
       // arrays are indexed by b.
       const auto beam = static_cast<std::int32_t>(b + 1);
       for (std::size_t d = 0; d < 3; ++d) {
         j.PointLoads3D[0][d].push_back({beam, 0.7 + 0.4 * d, 4.0 - 3.0 * d, 0.06, false});
         // The function runs for both beams on one job, so the lists grow. Taking the count from
         // the size gives 1 after the first beam and 2 after the second.
         j.PointLoadCounts3D[0][d] = static_cast<std::int32_t>(j.PointLoads3D[0][d].size());
       }
     }},
    {"global point loads with levers",
     [](Job& j, std::size_t b) {
       const auto beam = static_cast<std::int32_t>(b + 1);
       for (std::size_t d = 0; d < 3; ++d) {
         j.PointLoads3D[0][d].push_back({beam, 1.9 - 0.3 * d, -2.0 + 2.0 * d, -0.04, true});
         j.PointLoadCounts3D[0][d] = static_cast<std::int32_t>(j.PointLoads3D[0][d].size());
       }
     }},
    {"local X arbitrary load with a lever", [](Job& j, std::size_t b) { Arbitrary(j, b, 0, false); }},
    {"local Y arbitrary load with a lever", [](Job& j, std::size_t b) { Arbitrary(j, b, 1, false); }},
    {"local Z arbitrary load with a lever", [](Job& j, std::size_t b) { Arbitrary(j, b, 2, false); }},
    {"global arbitrary loads with levers",
     [](Job& j, std::size_t b) {
       for (std::size_t d = 0; d < 3; ++d) Arbitrary(j, b, d, true);
     }},
    {"self weight",
     [](Job& j, std::size_t) {
       // Overrides the false that the test sets just before loading. The beam index is ignored,
       // and the second call repeats the same assignments without effect.
       j.SelfWeight = true;
       j.UnitSystem = {true, 1};
       for (auto& row : j.BeamProps.PropertyRows) row[Prop3Density] = 7850.0;
     }},
};

TEST(PlotDistributionsEngine3D, EndsOfTheLinesAreTheEngineEndForces) {
  for (const LoadRow& row : kRows)
    for (const bool eccentric : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (eccentric ? ", eccentric ends" : ""));
      FrameBuilder3D f;
      f.Node(0, 0, 0);
      f.Node(2.0, 1.5, 1.2);
      f.Node(2.5, 4.0, 0.2);
      TSection3D s;
      s.Beta = 0.5;
      f.Beam(1, 2, s);
      f.Beam(2, 3);
      f.Fix(1);
      f.Fix(3);
      if (eccentric) {
        f.Eccentric(1, {0.1, -0.05, 0.2, 0.0, 0.15, -0.1});
        f.Eccentric(2, {-0.1, 0.0, 0.05, 0.2, 0.0, 0.0});
      }
      Job job = f.Build();
      job.SelfWeight = false;
      // Has to follow the reset of SelfWeight, because the self-weight row switches it on again.
      for (std::size_t b = 0; b < 2; ++b) row.load(job, b);

      ProgramState state;
      state.LogToProgressWindow = false;
      RecordingUserInterface ui;
      ResultStages3D stages;
      stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
      const std::string path = ::testing::TempDir() + "plot_distributions_engine.out";
      // Truncating gives every run the same one-line file, so nothing from the previous row is
      // left in it.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
      bool err = false;
      Calculate3D(job, state, ui, path, err, false, true, stages);
      ASSERT_FALSE(err);

      PlotDistributions3D d(job, state.results);
      for (std::int32_t beam = 1; beam <= 2; ++beam) {
        SCOPED_TRACE("beam " + std::to_string(beam));
        d.Evaluation.Work.CurBeam = beam;
        d.Evaluation.Work.ShownBaseCase = 1;
        ASSERT_TRUE(RefreshAndComputeBaseCase3D(d, 200));
        const auto end = [&](std::int64_t k) {
          return GetSystemValue(state.results, 12 * (beam - 1) + k);
        };
        double scale = 0.0;
        for (std::int64_t k = 0; k < 12; ++k) scale = std::max(scale, std::abs(end(k)));
        // The tolerance is relative to the beam's largest end force. Without this check a store of
        // zeros would match lines of zeros and prove nothing.
        ASSERT_GT(scale, 0.0);
        const TBeamEvaluation3D& e = d.Evaluation;
        // The order has to be that of the stored end forces, since k indexes both.
        const std::array<const TKrachtsverdeling*, 6> lines{
            &e.DistributionN, &e.DistributionVy, &e.DistributionVz,
            &e.DistributionM, &e.DistributionMy, &e.DistributionMz};
        for (std::size_t k = 0; k < 6; ++k) {
          const auto c = static_cast<std::int64_t>(k);
          EXPECT_NEAR((*lines[k])[0], -end(c), 1e-9 * scale) << "component " << k << " at I";
          EXPECT_NEAR((*lines[k])[200], end(6 + c), 1e-9 * scale) << "component " << k << " at J";
        }
      }
    }
}

}  // namespace
}  // namespace quorv::plot_distributions_engine_3d_test
