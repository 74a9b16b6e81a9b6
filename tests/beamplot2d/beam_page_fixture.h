// A calculated 2D job whose beams are drawn on the per-beam page: the run
// and evaluation state of the engine's tests, and a page on a recording
// canvas of 1000 x 600.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine2d/beam_evaluation_fixture.h"
#include "beamplot2d/beam_page_2d.h"
#include "beamplot2d/compute_beam_2d.h"
#include "draw2d/recording_plot_target.h"

namespace quorv {

struct BeamPageRun : BeamEvaluationRun {
  explicit BeamPageRun(const Job& j, QSize size = {1000, 600}) : BeamEvaluationRun(j), target(size) {
    canvas.ImageMain = &target;
    canvas.PlotFontSize = 10;
    settings.ScientificFormat = false;
  }
  // Evaluates and draws beam `beam`, case index `c`, on kind tab `tab`.
  void Draw(std::int32_t beam, std::int32_t c = 0, bool base = true, int tab = 0, int tabs = 2) {
    target.Clear();
    page.KindTab = tab;
    page.KindTabCount = tabs;
    page.BaseCaseMode = base;
    ComputeBeam2D(run.job, run.state.results, s, messages, beam, c, base, true, 0, 0, 0, &page);
  }
  // The text written with its top-left corner at (x, y), blanks trimmed;
  // "<none>" when nothing was.
  std::string TextAt(int x, int y) const {
    for (const PlotRecord& r : target.records)
      if (r.kind == PlotRecord::Kind::Text && r.p1 == QPoint(x, y)) {
        const auto b = r.text.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : r.text.substr(b);
      }
    return "<none>";
  }
  std::size_t TextCount(const std::string& text) const { return target.Texts(text).size(); }

  RecordingPlotTarget target;
  PlotCanvas canvas;
  PlotMapping mapping;
  Settings settings;
  BeamPlotPage2D page{canvas, mapping, run.state, settings};
};

constexpr double FixedBeamLength = 4.0, FixedBeamLoad = 10.0;

// A fixed-fixed beam of 4 under 10 downwards: end moments -qL^2/12, midspan
// qL^2/24, shear +-qL/2, no normal force.
inline Job FixedFixedBeamUnderUniformLoad(std::int32_t cases = 1) {
  FrameBuilder2D f(cases);
  f.Node(0, 0), f.Node(FixedBeamLength, 0);
  f.Beam(1, 2, TSection2D{2.1e8, 1e-2, 2e-4, 0.0, 0.3, 0.0});
  f.Fix(1), f.Fix(2);
  f.DistributedLoad(1, 1, FixedBeamLoad, FixedBeamLoad, 270.0);
  return f.Build();
}

// Beam 1 checked elastically as steel: section moduli of 1e-4 m3 on both
// faces, allowable stresses 235 and -235 N/mm2.
inline void ElasticSteelChecks2D(Job& job) {
  PropertyRow& row = job.BeamProps.PropertyRows[0];
  row[PropModulusAbove] = row[PropModulusUnder] = 1e-4;
  row[PropMaxTension] = 235.0;
  row[PropMaxCompression] = -235.0;
  job.ElasticStressCheck = true;
  job.StressCalculation = true;
}

// A concrete beam 300 x 500 over 8, pinned and on a roll, one base case per
// load downwards (12.5 gives 100 kNm at midspan, the worked example of the
// reinforcement routine: C30, B500, covers 50), moment shifting off.
inline Job ConcreteBeam2D(const std::vector<double>& loads, double heightI = 0.5,
                          double heightJ = 0.5) {
  FrameBuilder2D f(static_cast<std::int32_t>(loads.size()));
  f.Node(0, 0), f.Node(8, 0);
  f.Beam(1, 2, TSection2D{3e7, 0.15, 3.125e-3, 0.0, 0.2, 0.0});
  f.Tapered(1, 0.3, heightI, heightJ);
  f.Pin(1), f.Roll(2, 0.0);
  for (std::size_t c = 0; c < loads.size(); ++c)
    f.DistributedLoad(static_cast<std::int32_t>(c + 1), 1, loads[c], loads[c], 270.0);
  Job job = f.Build();
  job.ReinforcementCalc = true;
  job.BeamProps.ConcreteBeam.assign(1, true);
  job.BeamProps.ReinforcementRows.assign(1, ReinforcementRow{});
  ReinforcementRow& r = job.BeamProps.ReinforcementRows[0];
  r[1] = 30.0, r[2] = 500.0, r[3] = 0.05, r[4] = 0.05;
  job.BeamProps.MomentShiftOff = true;
  return job;
}

}  // namespace quorv
