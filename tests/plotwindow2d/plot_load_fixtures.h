// Small jobs with loads for the load-plot tests, and stand-ins for the load
// windows the plot copy reads.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "../draw2d/frame_fixtures.h"
#include "plotwindow2d/plot_load_copy.h"

namespace quorv::plot_test {

using testing::Frame;

// `cases` base cases with every per-case array sized.
inline Job LoadedFrame(const std::vector<std::array<double, 2>>& nodes,
                       const std::vector<std::array<NodeNumber, 2>>& beams, int cases) {
  // The case count is set before SetCaseArrayLengths, which is given nothing but the job to size
  // its arrays from.
  Job job = Frame(nodes, beams);
  job.BaseCaseCount = cases;
  SetCaseArrayLengths(job);
  job.SelfWeight = false;
  return job;
}

// Appends one load, where caseNo counts from 1 and the arrays from 0. The old count becomes the
// new load's index: the first load on case 2 gives c = 1 and k = 0 and leaves the count at 1. The
// case must already exist in the job, so LoadedFrame comes first.
inline void AddPoint(Job& job, int caseNo, int beam, double x, double size, double angle = 90.0,
                     bool global = true) {
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  TStaafPuntBelasting& p = job.PointLoads[c];
  const std::size_t k = static_cast<std::size_t>(job.PointLoadCounts[c]++);
  // The properties of a load lie in parallel arrays, so they are resized before index k is
  // written.
  p.resize(k + 1);
  p.Beam[k] = static_cast<BeamNumber16>(beam);
  p.Distance[k] = x;
  p.Size[k] = size;
  p.Angle[k] = angle;
  p.Global[k] = global;
}

// Angle and Global are fixed at 90 and true; a test that needs others sets them on the job
// afterwards.
inline void AddDistributed(Job& job, int caseNo, int beam, double qi, double qj) {
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  TStaafVerdeeldeBelasting& d = job.DistributedLoads[c];
  const std::size_t k = static_cast<std::size_t>(job.DistributedLoadCounts[c]++);
  d.resize(k + 1);
  d.Beam[k] = static_cast<BeamNumber16>(beam);
  d.SizeI[k] = qi;
  d.SizeJ[k] = qj;
  d.Angle[k] = 90.0;
  d.Global[k] = true;
}

inline void AddMoment(Job& job, int caseNo, int beam, double x, double size, bool plastic = false) {
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  TStaafMomentBelasting& m = job.MomentLoads[c];
  const std::size_t k = static_cast<std::size_t>(job.MomentLoadCounts[c]++);
  m.resize(k + 1);
  m.Beam[k] = static_cast<BeamNumber16>(beam);
  m.Distance[k] = x;
  m.Size[k] = size;
  m.PlasticMark[k] = plastic;
}

inline void AddTemperature(Job& job, int caseNo, int beam, double rise, double gradient) {
  const std::size_t c = static_cast<std::size_t>(caseNo - 1);
  // Repeated on each call, so that case c exists before its own load list is resized.
  job.TemperatureLoads.resizeCases(static_cast<std::size_t>(job.BaseCaseCount));
  const std::size_t k = static_cast<std::size_t>(job.TemperatureLoadCounts[c]++);
  job.TemperatureLoads.resizeLoads(c, k + 1);
  job.TemperatureLoads.Beams[c][k] = static_cast<BeamNumber16>(beam);
  job.TemperatureLoads.Values[c][k] = {rise, gradient, 1.2};
}

// Replaces the load on this beam and case instead of adding one. The slot holds the angle at index
// 1 and the pairs from index 2: points {1, 5} and {3, 7} land in 2 to 5. The list must fit the
// slot.
inline void SetArbitrary(Job& job, int caseNo, int beam, std::vector<std::array<double, 2>> points,
                         double angle = 90.0) {
  job.ArbitraryLoads.resize(static_cast<std::size_t>(job.BaseCaseCount),
                            static_cast<std::size_t>(job.BeamCount));
  auto& p = job.ArbitraryLoads.Points[static_cast<std::size_t>(caseNo - 1)]
                                     [static_cast<std::size_t>(beam - 1)];
  // Clears pairs left by a longer earlier list.
  p = {};
  p[1] = angle;
  for (std::size_t k = 0; k < points.size(); ++k) {
    p[2 * (k + 1)] = points[k][0];
    p[2 * (k + 1) + 1] = points[k][1];
  }
  // Resizing to the same length keeps the marks of other cases.
  job.ArbitraryLoadsPresent.resize(static_cast<std::size_t>(job.BaseCaseCount) + 1, false);
  job.ArbitraryLoadsPresent[static_cast<std::size_t>(caseNo - 1)] = true;
}

inline void Combination(Job& job, int number, const std::vector<std::uint16_t>& cases,
                        const std::vector<double>& factors) {
  // The maximum lets combinations be set in any order: number 3 and then 1 leaves the count at 3.
  job.CombinationCount = std::max(job.CombinationCount, number);
  SetCombinationArrayLengths(job);
  SetCombination(job, number, cases, factors);
}

// The load windows as a test sets them.
struct FakeSources : PlotLoadSources {
  bool chooser = false;
  int chooserKind = 0;
  std::map<int, bool> kindOpen;
  bool nodalOpen = false, nodalActive = false;
  std::map<int, std::vector<double>> working;
  bool ChooserOpen() const override { return chooser; }
  int ChooserOpenKind() const override { return chooserKind; }
  bool KindWindowOpen(int kind) const override {
    // A kind the test never set counts as closed; find also leaves the map unchanged, as a const
    // method must.
    auto it = kindOpen.find(kind);
    return it != kindOpen.end() && it->second;
  }
  bool NodalWindowOpen() const override { return nodalOpen; }
  bool NodalFormActive() const override { return nodalActive; }
  const std::vector<double>* WorkingNodalLoads(int c) const override {
    auto it = working.find(c);
    // Null means no working loads for this case, while an entry with an empty list still gives a
    // pointer.
    return it == working.end() ? nullptr : &it->second;
  }
};

}  // namespace quorv::plot_test
