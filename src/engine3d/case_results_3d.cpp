/*
 * Writes the printed tables of one base case or one combination and saves part of the same numbers
 * for later use. A CaseWriter takes its slot from LoadCaseIndex, so that index must be set before
 * the call; displacements, beam forces and support forces then follow in that order. Results are
 * read by position in the renumbered node order, while the tables and modal values go by node
 * number. With extended earthquake output a second set is printed with the earthquake share
 * reversed. That second set leaves the end-force store and the reaction tables untouched.
 */
#include "engine3d/case_results_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine3d/beam_axes_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

using report::Count;
using report::EntryAt;
using report::FreeSupport;
using report::Run;
using report::TimesNewRoman;

using Six = std::array<double, 6>;

// A support component below this is prescribed.
constexpr double kPrescribed = 1e20;

// Support component k of `node`; free when the node has no entry.
double Support(const Job& job, std::int32_t node, int k) {
  // NodeSupports is indexed by the node number itself, unlike the beam tables, which take beam -
  // 1. The fallback 1.1e28 lies above kPrescribed, so a node without an entry does not count as
  // supported.
  const auto* s = EntryAt(job.NodeSupports, node);
  return s ? (*s)[static_cast<std::size_t>(k)] : 1.1e28;
}

// The loads of a case lie in one flat row, six per node: node 3 with k = 2 reads entry 6 * 2 + 2 =
// 14. A missing case or entry reads as no load.
double NodalLoad(const Job& job, std::int64_t caseIndex, std::int32_t node, int k) {
  const auto* row = EntryAt(job.NodalLoads, caseIndex);
  if (!row) return 0.0;
  const double* v = EntryAt(*row, 6 * std::int64_t{node - 1} + k);
  return v ? *v : 0.0;
}

std::array<std::int32_t, 2> EndNodes(const Job& job, std::int32_t beam) {
  const auto* nodes = EntryAt(job.BeamNodes, beam - 1);
  return nodes ? std::array<std::int32_t, 2>{(*nodes)[0], (*nodes)[1]}
               : std::array<std::int32_t, 2>{0, 0};
}

// End 0 reads offsets 0 to 2 and end 1 reads 3 to 5; one nonzero offset is enough.
bool EccentricEnd(const Job& job, std::int32_t beam, int end) {
  if (!job.EccentricConnections3D) return false;
  const auto* e = EntryAt(job.BeamEccentricities, beam - 1);
  if (!e) return false;
  for (int k = 0; k < 3; ++k)
    if ((*e)[static_cast<std::size_t>(3 * end + k)] != 0.0) return true;
  return false;
}

// The listed entries of combination `number` (1-based) as (case number, factor).
std::vector<std::pair<std::int32_t, double>> Entries(const Job& job, std::int32_t number) {
  std::vector<std::pair<std::int32_t, double>> entries;
  const std::int64_t c = std::int64_t{number} - 1;
  const auto* size = EntryAt(job.CombinationSizes, c);
  const auto* cases = EntryAt(job.CombinationCases, c);
  const auto* factors = EntryAt(job.CombinationFactors, c);
  if (!size || !cases || !factors) return entries;
  // The shortest of the three lengths wins: a stated size of 3 with only 2 factors gives 2
  // entries, so no case is read without its factor.
  const std::size_t count = std::min({Count(*size), cases->size(), factors->size()});
  for (std::size_t j = 0; j < count; ++j) entries.emplace_back((*cases)[j], (*factors)[j]);
  return entries;
}

// With the earthquake switched off no case matches, and its number is then handled like that of an
// ordinary case.
bool IsEarthquakeCase(const Job& job, std::int32_t caseNo) {
  return job.Earthquake.SwitchedOn && caseNo == job.Earthquake.EarthquakeCaseNo;
}

// The six local values of one end (0 I, 1 J) of the beam last given to
// ComputeBeamAxes3D, from its 12 global end forces.
Six LocalEnd(const Rotation3D& R, const std::array<double, 12>& global, int end) {
  Six local{};
  for (int triple = 0; triple < 2; ++triple)
    for (int k = 0; k < 3; ++k) {
      // The sum runs over the row index of R, so this multiplies by the transpose, taking global
      // components to local ones. For end 1 and triple 1 it reads global entries 9 to 11 and fills
      // local entries 3 to 5.
      double v = 0.0;
      for (int i = 0; i < 3; ++i)
        v += R[i][k] * global[static_cast<std::size_t>(6 * end + 3 * triple + i)];
      local[static_cast<std::size_t>(3 * triple + k)] = v;
    }
  return local;
}

using EndForceGetter = double (*)(const Job&, const Results&, std::int64_t, std::int64_t,
                                  std::int64_t);

std::array<double, 12> GlobalForces(const Job& job, const Results& r, std::int64_t slot,
                                    std::int32_t beam, EndForceGetter get) {
  std::array<double, 12> g{};
  for (int k = 0; k < 12; ++k) g[static_cast<std::size_t>(k)] = get(job, r, slot, beam - 1, k);
  return g;
}

void AppendToStore(Results& r, UserInterface* ui, double value) {
  TEngineState3D& s = r.Engine3D;
  if (ui) {
    EnsureEndForceStoreCapacity3D(r, *ui);
  } else if (r.SystemMatrix.size() < static_cast<std::size_t>(s.EndForceCount3D + 2)) {
    // Room is kept for one value beyond the one about to be written. Reserving at least double the
    // capacity keeps a long run of appends from reallocating each time: at capacity 1000 a need of
    // 1001 reserves 2000.
    const auto needed = static_cast<std::size_t>(s.EndForceCount3D + 2);
    if (needed > r.SystemMatrix.capacity())
      r.SystemMatrix.reserve(std::max(needed, 2 * r.SystemMatrix.capacity()));
    r.SystemMatrix.resize(needed, 0.0);
  }
  // EndForceCount3D is the index of the next free place, so the value is written before the count
  // goes up.
  SetSystemValue(r, s.EndForceCount3D, value);
  ++s.EndForceCount3D;
  BumpEndForceStoreVersion3D(r);
}

// Made for a single Write call. It keeps references to the job, the results, the output, the modal
// values and the beam-end list, which must outlive it. s_ is part of r_, so appending through r_
// also changes the counters seen through s_.
class CaseWriter {
 public:
  CaseWriter(Job& job, ProgramState& state, OutputTextFile& out, bool combination,
             std::int32_t number, bool hasEarthquake, const ModalResults3D& modal,
             const TNodeBeamEnds3D& ends, UserInterface* ui)
      : job_(job),
        r_(state.results),
        s_(state.results.Engine3D),
        out_(out),
        combination_(combination),
        number_(number),
        modal_(modal),
        ends_(ends),
        ui_(ui),
        slot_(state.results.Engine3D.LoadCaseIndex) {
    shares_ = combination && hasEarthquake && job.Earthquake.ExtendedOutput;
    if (combination) entries_ = Entries(job, number);
    factor_ = combination ? EarthquakeFactor3D(job, number) : 0.0;
    // One extra element lets a node number index the flags directly; element 0 stays unused.
    springNode_.assign(Count(job.NodeCount) + 1, false);
    // The spring node list is read from index 1, so its last usable index is size - 1. An empty
    // list gives -1 and the loop does not run.
    const std::int32_t springs = std::min<std::int32_t>(
        job.SpringNodeCount, static_cast<std::int32_t>(job.SpringNodes.Nodes.size()) - 1);
    for (std::int32_t j = 1; j <= springs; ++j) {
      const std::int32_t n = job.SpringNodes.Nodes[static_cast<std::size_t>(j)];
      if (n >= 1 && n <= job.NodeCount) springNode_[static_cast<std::size_t>(n)] = true;
    }
  }

  // For a base case a second call would append the same end forces to the store again.
  void Write() {
    out_.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black));
    out_.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(3551));
    if (shares_) WriteShareTitle(4824);
    WriteDisplacements(false);
    if (shares_) {
      out_.WriteLine(RtfParagraph());
      WriteShareTitle(4825);
      WriteDisplacements(true);
    }

    out_.WriteLine(RtfParagraph());
    out_.WriteLine(RtfParagraph());
    out_.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(3552));
    if (shares_) WriteShareTitle(4824);
    WriteBeamForces(false);
    if (job_.EccentricConnections3D) {
      out_.WriteLine(RtfParagraph() + Text(2431));
      out_.WriteLine(RtfParagraph());
    } else {
      out_.WriteLine(RtfParagraph());
    }

    WriteSupportForces(false);

    if (shares_) {
      out_.WriteLine(RtfParagraph());
      WriteShareTitle(4825);
      WriteBeamForces(true);
      out_.WriteLine(RtfParagraph());
      WriteSupportForces(true);
    }

    // The response-spectrum values are extremes, so the support forces of a
    // combination with the earthquake need not be in equilibrium.
    if (combination_ && ListsEarthquake()) {
      out_.WriteLine(Run(TimesNewRoman, 10, RtfColour::Black, false, true) + Text(4670));
      out_.WriteLine(RtfParagraph() + Text(4671));
    }
  }

 private:
  void WriteShareTitle(int textNo) {
    out_.WriteLine(Run(TimesNewRoman, 10, RtfColour::Blue) + Text(textNo));
  }

  // Looks at the combination's entries and not at the shares setting, so the closing note also
  // appears without extended output.
  bool ListsEarthquake() const {
    for (const auto& [m, f] : entries_)
      if (IsEarthquakeCase(job_, m)) return true;
    return false;
  }

  bool BaseCase() const { return !combination_ && slot_ >= 0 && slot_ < job_.BaseCaseCount; }

  void WriteDisplacements(bool opposite) {
    WriteDisplacementHeading3D(job_, out_);
    const TNodeOrder& order = s_.Renumbering.Order;
    std::vector<Six> rows(Count(job_.NodeCount));
    for (std::int32_t n = 1; n <= job_.NodeCount; ++n) {
      const std::int32_t p = order.PositionOf(n);
      Six& u = rows[Count(n - 1)];
      for (int k = 0; k < 6; ++k) {
        // Displacements are stored by position from 0, hence p - 1; a node without a position
        // shows zeros.
        double v =
            p >= 1 ? GetNodeDisplacement3D(job_, r_, slot_, 6 * std::int64_t{p - 1} + k) : 0.0;
        // The combined value already holds the share once with its plus sign, so taking it off
        // twice reverses it: 5 with a share of 2 becomes 1, which is 3 - 2. The modal index uses n
        // and not n - 1, so its first six places belong to no node.
        if (opposite) v -= 2.0 * factor_ * modal_.ModalDisplacements3D(6 * std::int64_t{n} + k);
        u[static_cast<std::size_t>(k)] = v;
      }
    }
    // The noise filter gets the whole table at once, so the rows are gathered before the first is
    // written.
    WithoutNoise3D(rows);
    for (std::int32_t n = 1; n <= job_.NodeCount; ++n)
      WriteDisplacementRow3D(out_, n, rows[Count(n - 1)]);
  }

  void WriteBeamForces(bool opposite) {
    WriteBeamForceHeading3D(job_, out_);
    // Only the first pass of a base case fills the store; combinations and the reversed pass just
    // print.
    const bool store = !opposite && BaseCase();
    // The rows are printed once all are known, for the noise floor.
    std::vector<Six> rows;
    rows.reserve(2 * Count(job_.BeamCount));
    for (std::int32_t b = 1; b <= job_.BeamCount; ++b) {
      // The axes are left in s_ and BeamRotation3D reads them from there, so this call must come
      // first for each beam.
      ComputeBeamAxes3D(job_, s_, b);
      const Rotation3D R = BeamRotation3D(s_);
      const std::array<double, 12> g = GlobalForces(job_, r_, slot_, b, GetBeamEndForce3D);
      std::array<Six, 2> local{LocalEnd(R, g, 0), LocalEnd(R, g, 1)};
      if (opposite)
        for (int e = 0; e < 2; ++e)
          for (int k = 0; k < 6; ++k)
            local[e][static_cast<std::size_t>(k)] +=
                (e == 0 ? 2.0 : -2.0) * factor_ *
                modal_.ModalEndForces3D(12 * std::int64_t{b - 1} + 6 * e + k);
      if (store) {
        // The member results read the forces at the ends of the elastic part.
        std::array<Six, 2> stored = local;
        // Only the stored copy switches to the eccentric set; the printed rows keep the forces
        // from GetBeamEndForce3D.
        if (job_.EccentricConnections3D) {
          const std::array<double, 12> ge = GlobalForces(job_, r_, slot_, b, GetBeamEndForceEcc3D);
          stored = {LocalEnd(R, ge, 0), LocalEnd(R, ge, 1)};
        }
        for (const Six& end : stored)
          for (const double v : end) AppendToStore(r_, ui_, v);
      }
      rows.push_back(local[0]);
      rows.push_back(local[1]);
    }
    WithoutNoise3D(rows);
    for (std::int32_t b = 1; b <= job_.BeamCount; ++b) {
      const auto nodes = EndNodes(job_, b);
      WriteBeamForceRow3D(out_, b, nodes[0], nodes[1], rows[2 * Count(b - 1)],
                          rows[2 * Count(b - 1) + 1], !opposite && EccentricEnd(job_, b, 0),
                          !opposite && EccentricEnd(job_, b, 1));
    }
  }

  // The global end forces of the beam ends at position p in `slot`, times f, into R.
  void AddEndForces(Six& R, std::int32_t p, std::int64_t slot, double f) {
    // First[p] and First[p + 1] bound the ends at position p, so the caller must have checked that
    // p + 1 is a valid index.
    for (std::int32_t i = ends_.First[static_cast<std::size_t>(p)];
         i < ends_.First[static_cast<std::size_t>(p) + 1]; ++i) {
      const TNodeBeamEnds3D::End& end = ends_.Ends[static_cast<std::size_t>(i)];
      for (int k = 0; k < 6; ++k)
        R[static_cast<std::size_t>(k)] +=
            f * GetBeamEndForce3D(job_, r_, slot, end.Beam - 1, 6 * end.End + k);
    }
  }

  // A base case sums the end forces of its own slot and subtracts the nodal loads. A combination
  // is rebuilt from its member cases, so that the earthquake entry can be replaced by the modal
  // reactions: a case with factor 1.2, end force 10 and load 4 adds 12 - 4.8 = 7.2.
  Six SupportSum(std::int32_t n, bool opposite) {
    Six R{};
    const std::int32_t p = s_.Renumbering.Order.PositionOf(n);
    const bool hasEnds = p >= 1 && static_cast<std::size_t>(p) + 1 < ends_.First.size();
    if (!combination_) {
      if (hasEnds) AddEndForces(R, p, slot_, 1.0);
      // Rounding residue is cleared before the loads are subtracted, so a small applied load is
      // not wiped out with it.
      for (double& v : R)
        if (std::abs(v) < 1e-5) v = 0.0;
      for (int k = 0; k < 6; ++k) R[static_cast<std::size_t>(k)] -= NodalLoad(job_, slot_, n, k);
      return R;
    }
    for (const auto& [m, f] : entries_) {
      if (IsEarthquakeCase(job_, m)) {
        // The earthquake's own support forces: its combined reactions, which
        // carry no sign; OPPOSITE takes them reversed.
        for (int k = 0; k < 6; ++k)
          R[static_cast<std::size_t>(k)] +=
              (opposite ? -f : f) * modal_.ModalReactions3D(6 * std::int64_t{n} + k);
        continue;
      }
      // A number outside the base cases would read another slot.
      if (m < 1 || m > job_.BaseCaseCount) continue;
      for (int k = 0; k < 6; ++k)
        R[static_cast<std::size_t>(k)] -= f * NodalLoad(job_, m - 1, n, k);
      if (hasEnds) AddEndForces(R, p, m - 1, f);
    }
    return R;
  }

  // Returns the row of this case or combination, or null when its index falls outside the table.
  // The pointer holds only until the table is resized.
  std::vector<std::array<double, 6>>* ReactionRow() {
    auto& table = combination_ ? r_.SupportReactionsComb3D : r_.SupportReactionsBase3D;
    const std::int64_t index = combination_ ? std::int64_t{number_} - 1 : slot_;
    const std::size_t cases = Count(combination_ ? job_.CombinationCount : job_.BaseCaseCount);
    // Grown, never shortened: the earthquake case's entry may lie beyond.
    if (table.size() < cases) table.resize(cases);
    for (auto& row : table)
      if (row.size() < Count(job_.NodeCount)) row.resize(Count(job_.NodeCount), Six{});
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(index)];
  }

  void WriteSupportForces(bool opposite) {
    out_.WriteLine(Run(TimesNewRoman, 12, RtfColour::Black, true) + Text(2497));
    WriteSupportForceHeading3D(job_, out_);
    std::vector<std::array<double, 6>>* reactions = opposite ? nullptr : ReactionRow();
    Six totals{};
    for (std::int32_t n = 1; n <= job_.NodeCount; ++n) {
      const bool spring = springNode_[static_cast<std::size_t>(n)];
      bool supported = false;
      for (int k = 0; k < 6; ++k) supported = supported || Support(job_, n, k) < kPrescribed;
      if (!spring && !supported) continue;
      Six R = SupportSum(n, opposite);
      // Stored before the zero test and the clean-up below, so a node whose row is not printed
      // still gets its reaction recorded.
      if (reactions) (*reactions)[static_cast<std::size_t>(n - 1)] = R;
      if (std::all_of(R.begin(), R.end(), [](double v) { return v == 0.0; })) continue;
      for (double& v : R)
        if (std::abs(v) < 1e-10) v = 0.0;
      WriteSupportForceRow3D(out_, n, R);
      // The totals add the cleaned values, the same ones handed to the printed row.
      for (int k = 0; k < 6; ++k)
        totals[static_cast<std::size_t>(k)] += R[static_cast<std::size_t>(k)];
      bool allFree = true;
      bool loadedPrescribed = false;
      // These notes test against FreeSupport, while the choice of nodes above tests against
      // kPrescribed. The load is looked up by slot_, which is why the second note is limited to
      // base cases.
      for (int k = 0; k < 6; ++k) {
        allFree = allFree && Support(job_, n, k) >= FreeSupport;
        loadedPrescribed = loadedPrescribed || (NodalLoad(job_, slot_, n, k) != 0.0 &&
                                                Support(job_, n, k) < FreeSupport);
      }
      if (spring && allFree)
        out_.WriteLine(RtfParagraph() + Text(2501));
      else if (!spring && BaseCase() && loadedPrescribed)
        out_.WriteLine(RtfParagraph() + Text(2434));
    }
    // Reactions that cancel across nodes can leave a tiny remainder, so the totals are cleaned
    // once more.
    for (double& v : totals)
      if (std::abs(v) < 1e-10) v = 0.0;
    WriteSupportForceTotals3D(out_, totals);
  }

  Job& job_;
  Results& r_;
  TEngineState3D& s_;
  OutputTextFile& out_;
  bool combination_;
  std::int32_t number_;
  const ModalResults3D& modal_;
  const TNodeBeamEnds3D& ends_;
  UserInterface* ui_;
  std::int64_t slot_;
  bool shares_ = false;
  double factor_ = 0.0;
  std::vector<std::pair<std::int32_t, double>> entries_;
  std::vector<bool> springNode_;
};

}  // namespace

// Groups the beam ends by position with a counting sort: count the ends, turn the counts into
// start indices, then fill. Beam 1 at positions 1 and 2 and beam 2 at positions 2 and 3 give
// counts 1, 2, 1 and First[1..4] = 0, 1, 3, 4.
TNodeBeamEnds3D BuildNodeBeamEnds3D(const Job& job, const TNodeOrder& order) {
  TNodeBeamEnds3D ends;
  // Positions run up to the order's length; a beam end beyond it has none.
  std::size_t positions = Count(job.NodeCount);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto nodes = EndNodes(job, b);
    positions =
        std::max({positions, Count(order.PositionOf(nodes[0])), Count(order.PositionOf(nodes[1]))});
  }
  std::vector<std::array<std::int32_t, 2>> at(Count(job.BeamCount) + 1, {0, 0});
  std::vector<std::int32_t> count(positions + 2, 0);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    std::int32_t posI = 0, posJ = 0, atEnd = 0;
    RenumberedBeamEndPositions(job, order, b, posI, posJ, atEnd, 0);
    // Position 0 marks an end that is left out, here and in the fill loop below.
    if (posI == posJ) posI = 0;
    at[static_cast<std::size_t>(b)] = {posI, posJ};
    if (posI >= 1) ++count[static_cast<std::size_t>(posI)];
    if (posJ >= 1) ++count[static_cast<std::size_t>(posJ)];
  }
  // Two extra elements allow for the unused position 0 and for the closing bound First[positions +
  // 1], which equals the total number of ends.
  ends.First.assign(positions + 2, 0);
  for (std::size_t p = 1; p <= positions; ++p) ends.First[p + 1] = ends.First[p] + count[p];
  ends.Ends.resize(static_cast<std::size_t>(ends.First[positions + 1]));
  // A running copy of the start indices, advanced as ends are placed, so First itself stays
  // intact. Visiting beams in ascending order keeps each group in beam order.
  std::vector<std::int32_t> next(ends.First.begin(), ends.First.end());
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    for (int e = 0; e < 2; ++e) {
      const std::int32_t p = at[static_cast<std::size_t>(b)][static_cast<std::size_t>(e)];
      if (p < 1) continue;
      ends.Ends[static_cast<std::size_t>(next[static_cast<std::size_t>(p)]++)] = {b, e};
    }
  return ends;
}

// Entries of 1.0 and 0.3 for the earthquake case give 1.3; with the earthquake switched off the
// result is 0.
double EarthquakeFactor3D(const Job& job, std::int32_t number) {
  double f = 0.0;
  for (const auto& [m, factor] : Entries(job, number))
    if (IsEarthquakeCase(job, m)) f += factor;
  return f;
}

void WriteCaseResults3D(Job& job, ProgramState& state, OutputTextFile& out, bool Combination,
                        std::int32_t Number, bool HasEarthquake, const ModalResults3D& modal,
                        const TNodeBeamEnds3D* nodeEnds, UserInterface* ui) {
  // Declared outside the branch because nodeEnds may point to it and the writer keeps a reference
  // until Write returns.
  TNodeBeamEnds3D built;
  if (!nodeEnds) {
    built = BuildNodeBeamEnds3D(job, state.results.Engine3D.Renumbering.Order);
    nodeEnds = &built;
  }
  CaseWriter(job, state, out, Combination, Number, HasEarthquake, modal, *nodeEnds, ui).Write();
}

}  // namespace quorv
