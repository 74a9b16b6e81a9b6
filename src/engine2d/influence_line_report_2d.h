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

// The line whose three cases hold the ordinates of line `k` of the cut
// model `calculated`: the line itself, or the first line of its beam that
// the cut model cut at the same beam end.
std::int32_t InfluenceCutLine2D(const Job& calculated, std::int32_t k);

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

// The three ordinate lines of one influence line on every entered beam and
// the load system walked over them, for the report's tables and the plot's
// lines alike.
class InfluenceLineWalk2D {
 public:
  // `job` is the cut model, `saved` the entered frame; both must outlive it.
  InfluenceLineWalk2D(const Job& job, const TInfluenceLineGeometry2D& saved);

  // Samples cases 3 (k - 1) .. 3 k - 1 of the displacement vectors (line k)
  // on every entered beam; a case the vectors lack samples 0.
  void SampleLine(const std::vector<std::vector<double>>& u, std::int32_t k);
  // Samples 1 .. 1001 of entered beam `beam`, case c (0 N, 1 V, 2 M).
  const std::vector<float>& Ordinates(std::int32_t beam, int c) const;

  // One variant of the walk over an entered beam: number A (1, 2, ...), the
  // preceding and following neighbours it reaches into (0: none), the
  // neighbours a load ran off (0: none), and per case the summed
  // ordinates of the load system at reference positions r = 1 .. 1001.
  struct Variant {
    std::size_t A = 1;
    std::int32_t Preceding = 0, Following = 0;
    std::int32_t MarkPreceding = 0, MarkFollowing = 0;
    const std::array<std::vector<double>, 3>& Sums;
  };
  // Walks the load system over entered beam `j` with or against the local
  // axes, every variant of its neighbours in turn (only the first with a
  // single load).
  void Walk(std::int32_t j, const std::function<void(const Variant&)>& each);

 private:
  bool AddAt(std::int32_t w, std::int64_t s, double F, std::int32_t r);

  const Job& job_;
  const TInfluenceLineGeometry2D& saved_;
  std::int32_t beams_ = 0;
  std::vector<std::vector<float>> ordinates_;  // [3 beam + case][sample]
  std::array<std::vector<double>, 3> sums_;
  std::vector<std::vector<std::int32_t>> byNodeI_, byNodeJ_;
  const std::vector<std::int32_t> noBeams_;
  TInfluencePieceStarts2D pieceStart_;
};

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
