// The design lines of a reinforced-concrete 3D beam and its required
// reinforcement along the beam.
//
// Shifted lines: the moment line of one bending axis is shifted over the
// effective depth towards decreasing moment (separately for the positive
// and the negative moments), and the shear line is reduced near the ends
// (EN 1992-1-1 6.2.2 (6)), over the whole line of beams the beam belongs to:
// beams that continue one another in a straight line are designed as one
// member. The other beams of that line are evaluated in a state of their
// own, so the caller's distributions are never touched; with a cache the
// lines of a chain are formed once per chain, case and axis.
//
// Reinforcement at a place: the section routine for bending about local y
// and about local z, then the factor for biaxial bending of EN 1992-1-1
// 5.8.9 when both axes need reinforcement under a normal force.
//
// Each shear line is cut with the section of the plane it acts in: Vy acts
// with bending about local z (depth = width, covers left and right), Vz
// with bending about local y (depth = height, covers above and under); the
// cover is chosen by the sign of that plane's moment at the place. The sign
// of the shear passed in is kept, for a single beam and inside a chain.
//
// Design works in N and mm whatever the job's units (ReinforcementUnitFactorsOf).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/concrete_reinforcement.h"
#include "engine3d/beam_distribution_3d.h"
#include "model/job.h"
#include "model/results.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

struct TShiftedLines3D {
  TKrachtsverdeling LineMax;    // positive shifted moments, 0 where none
  TKrachtsverdeling LineMin;    // negative shifted moments
  TKrachtsverdeling ShearLine;  // reduced shear, the job's force unit
};

// The lines of chains formed in one pass, keyed by the chain, the axis, the
// case shown and the store fill they were formed from; and the scratch
// state the other chain beams are evaluated in.
struct TShiftedChainCache3D {
  struct Entry {
    std::vector<std::int32_t> Chain;
    bool AxisY = true;
    bool ShowBaseCases = true;
    std::int32_t ShownBaseCase = 0, ShownCombination = 0;
    double ShownFactor = 0.0;
    std::vector<double> P, Q, V;
  };
  const Job* ForJob = nullptr;
  const Results* ForResults = nullptr;
  std::int64_t Version = -1, Count = -1;
  bool EarthquakeFromCombined = false;
  std::int32_t Places = -1;
  std::vector<Entry> Entries;
  TBeamEvaluation3D Scratch;
  // How often a chain's lines were formed (for the tests of the cache).
  std::int64_t Formed = 0;
};

// The beams designed together with `Beam`, in their order along the line:
// the run of positive ReinforcementCombinationNo entries (in beam-number
// order) that holds the beam, sorted by the node-I coordinates X and Y;
// just the beam when it is in no run.
std::vector<std::int32_t> ReinforcementChain3D(const Job& job, std::int32_t Beam);

// The shifted moment lines and the cut-off shear line of `Beam` for one
// axis: AxisY with My and Vy, else with Mz and Vz (the callers' pairs).
// `state` holds the caller's distributions of Beam (its store filled) and
// the shown case; Moment and Shear are its lines of the pair; Depth and
// the covers are the moment plane's values of Beam's row. False, `out`
// untouched, for a beam outside the job, lines shorter than the places or
// a chain beam without a reinforcement row.
bool ComputeDeflectionLine3D(const Job& job, const Results& results,
                             const TBeamEvaluation3D& state, UserInterface& ui,
                             std::int32_t Beam, const TKrachtsverdeling& Moment,
                             const TKrachtsverdeling& Shear, double BeamLength, double Depth,
                             double CoverPositive, double CoverNegative, bool AxisY,
                             TShiftedLines3D& out, TShiftedChainCache3D* cache = nullptr);

// True when the beam's reinforcement row allows a design: a row, width and
// height above 0, and covers that leave an effective depth in both planes.
bool ReinforcementRowUsable3D(const Job& job, std::int32_t Beam);

// ---- Reinforcement at a place ------------------------------------------------------

// The per-beam shear flags (BeamCount + 1 entries, all false) and the
// per-place shear reinforcement (Count + 1 entries) of both axes.
void AllocReinforcementResults3D(const Job& job, TWapening3D& reinforcement, std::int32_t Count);

// The factor 2^(1/a) for biaxial bending by the ratio N/NRd (EN 1992-1-1
// 5.8.9(4)): 2.0 up to 0.1, 2^(1/1.5) at 0.7, sqrt(2) at 1.0 and above.
double BiaxialFactor3D(double ratio);

// What a place reads: the design moment lines per axis (shifted lines or
// copies of My and Mz), N, torsion, both shears.
struct TReinforcementInputs3D {
  const TKrachtsverdeling* LineMaxY = nullptr;
  const TKrachtsverdeling* LineMinY = nullptr;
  const TKrachtsverdeling* LineMaxZ = nullptr;
  const TKrachtsverdeling* LineMinZ = nullptr;
  const TKrachtsverdeling* N = nullptr;
  const TKrachtsverdeling* Mx = nullptr;
  const TKrachtsverdeling* Vy = nullptr;
  const TKrachtsverdeling* Vz = nullptr;
  std::int32_t DivisionCount = 200;
  bool EarthquakeCase = false;
};

// Per place: the bending reinforcement about y (faces above, under) and
// about z (left, right), the biaxial factor; the status of the last place.
struct TReinforcementPlaces3D {
  TKrachtsverdeling RebarYFirst, RebarYSecond, RebarZFirst, RebarZSecond;
  std::vector<double> BiaxialFactor;
  ReinforcementResult3D RebarStatusY, RebarStatusZ;
  void Resize(std::int32_t DivisionCount);
};

// The section routine at place `Place` of `Beam` for one axis, on the
// design moment lines of that axis times `Factor` (the biaxial factor of
// the place); each shear with the bending it acts with: Vz about y, Vy
// about z. The place's shear reinforcement of the axis is stored when
// `reinforcement` has room for it. PlaceRefused for a place outside the
// lines or a beam without a usable row.
ReinforcementResult3D ReinforcementAboutAxis3D(const Job& job, const TReinforcementInputs3D& in,
                                               std::int32_t Beam, std::int32_t Place,
                                               double SteelStrength, double ConcreteStrength,
                                               bool AboutY, TWapening3D& reinforcement);

// Place `Place` of `Beam`: the section routine about y, then about z, then
// the biaxial factor. The arrays of `out` and the shear arrays of
// `reinforcement` are sized by the caller. False for a place outside them
// or a beam without a usable row (nothing written).
bool ComputeReinforcementAtPlace3D(const Job& job, const TReinforcementInputs3D& in,
                                   std::int32_t Beam, std::int32_t Place, double SteelStrength,
                                   double ConcreteStrength, TReinforcementPlaces3D& out,
                                   TWapening3D& reinforcement);

// ---- Report headings -----------------------------------------------------------------

// The headings of the three reinforcement tables of the numerical output,
// Courier New at `fontSize` (Axis 0 about y, 1 about z).
void WriteReinforcementEnvelopeTable3D(const Job& job, OutputTextFile& f, int Axis,
                                       bool NoReinforcement, int fontSize);
void WriteReinforcementTableY3D(const Job& job, OutputTextFile& f, bool NoReinforcement,
                                int fontSize);
void WriteReinforcementTableZ3D(const Job& job, OutputTextFile& f, bool NoReinforcement,
                                int fontSize);

}  // namespace quorv
