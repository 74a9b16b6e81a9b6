// The loads a 2D load plot draws, gathered before every paint: for base
// load cases a copy of the job's loads, for combinations every combination
// composed from its base cases (beam loads listed load by load times the
// factor of their case, nodal loads summed per node). While a load window is
// open the copy follows what is being edited there. The drawing reads
// nothing but this copy; it is never written back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/loads.h"

namespace quorv {

struct Job;

// The load windows that can hold unsaved edits, as the copy sees them. The
// defaults stand for "every window closed".
class PlotLoadSources {
 public:
  virtual ~PlotLoadSources() = default;
  // The beam-load chooser is open (its main-menu command is then disabled).
  virtual bool ChooserOpen() const { return false; }
  // The kind (1 distributed ... 7 arbitrary) the chooser opened last; 0 none.
  virtual int ChooserOpenKind() const { return 0; }
  // The grid window of beam-load kind 1..7 is open.
  virtual bool KindWindowOpen(int kind) const { return false; }
  // The nodal-load window is open, and it holds the current case's typing.
  virtual bool NodalWindowOpen() const { return false; }
  virtual bool NodalFormActive() const { return false; }
  // The nodal window's working copy of base case `caseIndex` (0-based):
  // 3 values per node; null when it has none.
  virtual const std::vector<double>* WorkingNodalLoads(int caseIndex) const { return nullptr; }
};

// The beam-load kinds in the chooser's numbering.
enum PlotLoadKind : int {
  PlotKindDistributed = 1,
  PlotKindBlock = 2,
  PlotKindTriangular = 3,
  PlotKindPoint = 4,
  PlotKindMoment = 5,
  PlotKindTemperature = 6,
  PlotKindArbitrary = 7,
};

// One arbitrary load on one beam: Points[1] the angle, Points[2k] and
// Points[2k + 1] place and value of point k (1..10).
struct PlotArbitraryLoad {
  std::int32_t Beam = 0;  // 1-based
  bool Global = false;
  std::array<double, 22> Points{};
};

struct PlotLoadCopy {
  // What the copy holds: base load cases (true) or combinations, and how many.
  bool BaseCases = true;
  int CaseCount = 0;
  // Per case (0-based): 3 values per node, F-X, F-Y, moment.
  std::vector<std::vector<double>> Nodal;
  // Per case: the loads of each kind; every list holds exactly its count.
  std::vector<TStaafVerdeeldeBelasting> Distributed;
  std::vector<TStaafBlokBelasting> Block;
  std::vector<TStaafDriehoekBelasting> Triangular;
  std::vector<TStaafPuntBelasting> Point;
  std::vector<TStaafMomentBelasting> Moment;  // plastic marks only for base cases
  TempBel2D Temperature;                      // per case; base cases: the current one only
  // Per case, the arbitrary loads in ascending beam order; the loads of one
  // beam follow each other (one per base case of a combination that has one).
  // Only beams that carry a load are listed, so a large frame with a few
  // such loads costs little.
  std::vector<std::vector<PlotArbitraryLoad>> Arbitrary;
  // Some base case of the job has a non-zero place or value in its
  // arbitrary loads: the arbitrary loads and their legend are drawn.
  bool ArbitraryInModel = false;

  // The loads of case `c`, empty when out of range.
  const TStaafVerdeeldeBelasting& DistributedOf(int c) const;
  const TStaafBlokBelasting& BlockOf(int c) const;
  const TStaafDriehoekBelasting& TriangularOf(int c) const;
  const TStaafPuntBelasting& PointOf(int c) const;
  const TStaafMomentBelasting& MomentOf(int c) const;
  const std::vector<PlotArbitraryLoad>& ArbitraryOf(int c) const;
  // The nodal row of case `c`, 3 x NodeCount values (zeros where missing).
  std::vector<double> NodalOf(int c, int nodeCount) const;
};

// What the copy is built for.
struct PlotLoadCopyRequest {
  bool ShowBaseCases = true;
  int CaseIndex = 0;        // the case shown, 0-based; negative counts as 0
  bool WindowOpen = true;   // the load and result window is open
};

// Fills `copy` for the mode and case of the request. Combinations skip a
// case number outside 1..BaseCaseCount (a combination may still name a case
// that was removed), and per-case arrays of the job that are shorter than
// their counts are read as far as they go.
void BuildPlotLoadCopy(const Job& job, const PlotLoadCopyRequest& request,
                       const PlotLoadSources& sources, PlotLoadCopy& copy);
void ClearPlotLoadCopy(PlotLoadCopy& copy);

// The current beam of a load plot: its end points with the eccentric
// offsets and its direction.
struct PlotBeamState {
  double BeamXI = 0.0, BeamYI = 0.0, BeamXJ = 0.0, BeamYJ = 0.0;
  double BeamLength = 0.0;
  double BeamCos = 1.0, BeamSin = 0.0;
};

// Makes `beam` (1-based) current; false, with nothing changed, for a number
// outside 1..BeamCount or a beam whose nodes do not exist. A beam of zero
// length keeps the previous beam's direction.
bool SetCurrentPlotBeam(const Job& job, int beam, PlotBeamState& state);

// The base case numbers (1-based) and factors of combination `c` (0-based)
// that exist in the job, in their stored order.
std::vector<std::pair<int, double>> CombinationParts(const Job& job, int c);

}  // namespace quorv
