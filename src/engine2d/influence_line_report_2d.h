// The report of a run with influence lines, written into the output file
// after the tied-node solver has solved the three base cases of every cut.
//
// The call comes from WriteResultsCoupled2D after one paragraph line, with
// the output file open for appending (`out`), the solved job copy (its cuts
// and tyings included), Displacements2D holding the three cases of
// influence line k at 3 (k - 1) .. 3 k - 1 (0-based; the dependent nodes
// rebuilt with their imposed jumps), the node order the identity, and the
// entered frame in state.results.InfluenceGeometry2D. Nothing is appended
// to the end-force store, so the plot-information file gets the count 0.
// The caller closes the file and writes the closing log lines.
//
// For every line the three deflected shapes are sampled at 1001 places along
// every entered beam (a cut beam through its chain of pieces), the load
// system is walked over every entered beam and its neighbours, and the
// forces (and stresses) at the cross-section are written for reference
// positions of the load system, then their extremes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// End points, length and direction of a beam (cos and sin 0 for length 0).
struct TInfluenceBeamGeometry2D {
  double XI = 0.0, YI = 0.0, XJ = 0.0, YJ = 0.0;
  double Length = 0.0;
  double Cos = 0.0, Sin = 0.0;
};

// Entered beam `beam` from the kept frame: the saved nodes' coordinates
// plus the saved offsets.
TInfluenceBeamGeometry2D SavedBeamGeometry2D(const TInfluenceLineGeometry2D& saved,
                                             std::int32_t beam);
// Beam `beam` of the cut model, its offsets added when
// EccentricConnectionsPresent.
TInfluenceBeamGeometry2D PreparedBeamGeometry2D(const Job& job, std::int32_t beam);

// Samples the transverse elastic line of prepared beam `beam` in the
// displacement vector `u` at x0, x0 + step, ... while the place is at most
// 1.000000001 L, into samples[next], samples[next + 1], ... (never beyond
// index 1001; `next` is moved on). Returns L less the last place sampled.
double SampleInfluenceOrdinates2D(const Job& job, std::int32_t beam, const std::vector<double>& u,
                                  double step, double x0, std::int32_t& next,
                                  std::vector<float>& samples);

// The lowest new beam of the cut model that starts at each place, for the
// chains of pieces of the cut beams.
using TInfluencePieceStarts2D = std::map<std::array<double, 2>, std::int32_t>;
TInfluencePieceStarts2D InfluencePieceStarts2D(const Job& job,
                                               const TInfluenceLineGeometry2D& saved);

// The ordinates of entered beam `j` in displacement vector `u`: samples
// 1 .. 1001 (entry 0 unused) along the beam or along the chain of its
// pieces, 0 where a broken chain has none.
void EnteredBeamOrdinates2D(const Job& job, const TInfluenceLineGeometry2D& saved,
                            const TInfluencePieceStarts2D& starts, std::int32_t j,
                            const std::vector<double>& u, std::vector<float>& samples);

// The fibre stresses above and under at the cross-section of an influence
// line on beam `beam` (1-based) for forces N, V and M, with `taperedHeight`
// the height of a tapered beam there. The member checks compute them; the
// engine is handed them, as it checks no members itself.
using InfluenceStresses2D = std::function<std::array<double, 2>(
    const Job& job, std::int32_t beam, double taperedHeight, double N, double V, double M)>;
// Makes the stresses of one report, with a working state of their own.
using MakeInfluenceStresses2D = std::function<InfluenceStresses2D()>;

// Writes the whole report, its stresses by `makeStresses` (none when it is
// empty); false when it could not be written (the file error is the
// caller's to report).
bool WriteInfluenceLineReport(Job& job, ProgramState& state, UserInterface& ui,
                              OutputTextFile& out, std::int32_t SectionsPerBeam,
                              const MakeInfluenceStresses2D& makeStresses);

}  // namespace quorv
