// A calculated 3D job whose beams are drawn on the member pages: the
// engine run of the engine's tests, and a page on a recording canvas of
// 1000 x 600 that the beam's evaluation draws through.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../engine3d/engine_3d_fixture.h"
#include "diagrams/force_pages_3d.h"
#include "draw2d/recording_plot_target.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/end_forces_3d.h"

namespace quorv {

inline constexpr double FreeSupport3D = 1.1e28;
inline constexpr double SpanLength = 8.0, SpanLoad = 10.0;

// Simply supported about both bending axes, torsion held at node 1; q
// along local z in base case 1.
inline Job SimplySupportedBeam(int unitNo = 1, std::int32_t cases = 1) {
  FrameBuilder3D f(cases);
  f.Node(0, 0, 0);
  f.Node(SpanLength, 0, 0);
  f.Beam(1, 2);
  f.Support(1, {0.0, 0.0, 0.0, 0.0, FreeSupport3D, FreeSupport3D});
  f.Support(2, {FreeSupport3D, 0.0, 0.0, FreeSupport3D, FreeSupport3D, FreeSupport3D});
  Job& job = f.job();
  job.UnitSystem = {true, static_cast<std::uint8_t>(unitNo)};
  job.DistLoads3D.LoadZ[0][0] = {SpanLoad, SpanLoad};
  job.DistLoads3D.Global[0][0] = false;
  return f.Build();
}

struct MemberPageRun3D : EngineRun3D {
  explicit MemberPageRun3D(const Job& j, QSize size = {1000, 600}) : EngineRun3D(j), target(size) {
    Prepare();
    EXPECT_TRUE(CheckSystemMatrixSize3D(job, results, ui));
    EXPECT_TRUE(AssembleAndSolve3D(job, results, ui));
    CombineLoadCases3D(job, results, ui);
    canvas.ImageMain = &target;
    canvas.PlotFontSize = 10;
    settings.ScientificFormat = false;
    page.CalculatedResults = &results;
    page.Messages = &ui;
    st.Drawing = &page;
  }
  void Draw(int tab, std::int32_t beam = 1, std::int32_t c = 0, bool base = true) {
    target.Clear();
    page.KindTab = tab;
    page.CaseTab = c;
    ASSERT_TRUE(ComputeBeamForceDistribution3D(job, results, st, ui, beam, c, base, true));
  }
  std::string TextAt(int x, int y) const {
    for (const PlotRecord& r : target.records)
      if (r.kind == PlotRecord::Kind::Text && r.p1 == QPoint(x, y)) return r.text;
    return "<none>";
  }
  const PlotRecord* TextRecord(const std::string& text) const {
    for (const PlotRecord& r : target.records)
      if (r.kind == PlotRecord::Kind::Text && r.text == text) return &r;
    return nullptr;
  }

  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping mapping;
  Settings settings;
  ProgramState state;
  MemberPage3D page{canvas, mapping, state, settings};
  TBeamEvaluation3D st;
};

}  // namespace quorv
