/*
 * Counts what has been entered in a job and arranges the counts as labelled rows, with a second
 * list that splits one load row by base case. ReadInputStatus picks one of three layouts from the
 * calculation flags and fills only the rows of that layout. InputStatusCaseList takes a row number
 * of the full layout and writes one line per base case. Both size the job's arrays first, and
 * ReadInputStatus also changes the job: it clears the static flag of the other dimension and, in
 * 3D, replaces the hinge count. The counting helpers limit each index to the array they read, so a
 * short array counts as nothing entered.
 */
#include "input2d/input_status.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

constexpr double PrescribedLimit = 9e27;  // below it a support component is prescribed
constexpr double RigidSpringLimit = 1e20;  // from it on a beam-end stiffness is rigid

// A negative count becomes 0; converted directly to an unsigned type it would turn into a huge
// loop limit.
std::size_t Count(std::int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

std::string Value(long long n) { return FormatInt(n, 6); }

void SizeArrays(Job& job) {
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
}

// Beam ends of a 3D job whose hinge code is not fixed: "V" in any case, and
// an empty code, which the job writer writes as "V", are fixed.
int HingedEnds3D(const Job& job) {
  int n = 0;
  const std::size_t beams = std::min(Count(job.BeamCount), job.BeamHingeCodes3D.size());
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (std::size_t b = 0; b < beams; ++b)
    for (char code : {job.BeamHingeCodes3D[b].CodeI, job.BeamHingeCodes3D[b].CodeJ})
      if (code != 0 && std::toupper(static_cast<unsigned char>(code)) != 'V') ++n;
  return n;
}

// Beam-end stiffnesses of a 2D job that are springs: neither a hinge (0) nor
// rigid (1e20 or more).
int SpringConnections2D(const Job& job) {
  int n = 0;
  const std::size_t beams = std::min(Count(job.BeamCount), job.BeamEndStiffness2D.size());
  for (std::size_t b = 0; b < beams; ++b) {
    const TBeamEndStiffness2D& e = job.BeamEndStiffness2D[b];
    // Each of the four stiffnesses counts by itself: a beam with 1e28, 1e28, 0 and 5000 adds 1,
    // for the 5000.
    for (double k : {e.FlexuralI, e.AxialI, e.FlexuralJ, e.AxialJ})
      if (k != 0.0 && k < RigidSpringLimit) ++n;
  }
  return n;
}

int EccentricConnections(const Job& job) {
  // The flag of the job's own dimension decides first; while it is off, offsets still held in the
  // array are not counted.
  if (!(job.Is3D() ? job.EccentricConnections3D : job.EccentricConnectionsPresent)) return 0;
  const std::size_t values = job.Is3D() ? 6 : 4;
  int n = 0;
  const std::size_t beams = std::min(Count(job.BeamCount), job.BeamEccentricities.size());
  // Single offsets are counted, not beams: a beam with offsets 0.1, 0, 0.1 and 0 adds 2.
  for (std::size_t b = 0; b < beams; ++b)
    for (std::size_t k = 0; k < values; ++k)
      if (job.BeamEccentricities[b][k] != 0.0) ++n;
  return n;
}

// Nodes with a concentrated mass: in 2D mass or mass moment of inertia, in 3D
// mass or one of the three mass moments of inertia.
int MassNodes(const Job& job) {
  const std::size_t values = job.Is3D() ? 4 : 2;
  int n = 0;
  const std::size_t nodes = std::min(Count(job.NodeCount), job.NodeMasses.size());
  for (std::size_t i = 0; i < nodes; ++i)
    for (std::size_t k = 0; k < values; ++k)
      if (job.NodeMasses[i][k] != 0.0) {
        ++n;
        // One value is enough; leaving the inner loop keeps a node with both mass and inertia from
        // counting twice.
        break;
      }
  return n;
}

// Reads the stored count of one case from any of the job's count lists; a case beyond the end of
// the list has 0 loads.
template <typename Counts>
long long CaseEntry(const Counts& counts, std::size_t c) {
  return c < counts.size() ? counts[c] : 0;
}

long long NodalLoadComponents(const Job& job, std::size_t c) {
  if (c >= job.NodalLoads.size()) return 0;
  const std::vector<double>& row = job.NodalLoads[c];
  // The limit leaves out whatever the row holds beyond the last node. With 3 components per node,
  // the second component of node 2 is at (2 - 1) * 3 + 1 = 4.
  const std::size_t last = Count(job.NodeDofCount()) * Count(job.NodeCount);
  // Component k of node n sits at (n - 1) * dofs + k, k from 0: the first
  // entry is node 1's force along X.
  long long n = 0;
  for (std::size_t k = 0; k < last && k < row.size(); ++k)
    if (row[k] != 0.0) ++n;
  return n;
}

long long DistributedEndValues3D(const Job& job, std::size_t c) {
  const TVerdeeldeStaafBel3D& d = job.DistLoads3D;
  long long n = 0;
  // The three directions add up, and every value that is not zero counts. A beam with two such
  // values in X and one in Y adds 3.
  for (const auto* loads : {&d.LoadX, &d.LoadY, &d.LoadZ}) {
    if (c >= loads->size()) continue;
    const auto& beams = (*loads)[c];
    const std::size_t count = std::min(Count(job.BeamCount), beams.size());
    for (std::size_t b = 0; b < count; ++b)
      for (double v : beams[b])
        if (v != 0.0) ++n;
  }
  return n;
}

long long PointLoads3D(const Job& job, std::size_t c) {
  if (c >= job.PointLoadCounts3D.size()) return 0;
  const auto& counts = job.PointLoadCounts3D[c];
  // The first count is widened before adding, so the whole sum is formed in the wide type.
  return static_cast<long long>(counts[0]) + counts[1] + counts[2];
}

long long ArbitraryLoadBeams2D(const Job& job, std::size_t c) {
  if (c >= job.ArbitraryLoads.Points.size()) return 0;
  const auto& beams = job.ArbitraryLoads.Points[c];
  const std::size_t count = std::min(Count(job.BeamCount), beams.size());
  long long n = 0;
  for (std::size_t b = 0; b < count; ++b)
    for (std::size_t k = 2; k <= 21; ++k)
      if (beams[b][k] != 0.0) {
        ++n;
        break;
      }
  return n;
}

// Pairs of beam and direction with a load value that is not zero.
long long ArbitraryLoads3D(const Job& job, std::size_t c) {
  if (c >= job.ArbitraryLoads3D.size()) return 0;
  long long n = 0;
  // A beam loaded in two directions counts twice, but several values in one direction count once.
  // Only the odd positions are tested, so a value at an even position alone adds nothing.
  for (const auto& direction : job.ArbitraryLoads3D[c].Directions) {
    const std::size_t count = std::min(Count(job.BeamCount), direction.size());
    for (std::size_t b = 0; b < count; ++b)
      for (std::size_t k = 1; k <= 19; k += 2)
        if (direction[b].Points[k] != 0.0) {
          ++n;
          break;
        }
  }
  return n;
}

long long TemperatureValues3D(const Job& job, std::size_t c) {
  if (c >= job.TempLoads3D.size()) return 0;
  const auto& beams = job.TempLoads3D[c];
  const std::size_t count = std::min(Count(job.BeamCount), beams.size());
  long long n = 0;
  // Up to three values count per beam, one for each temperature component that is not zero.
  for (std::size_t b = 0; b < count; ++b)
    for (double v : {beams[b].MeanX, beams[b].GradientY, beams[b].GradientZ})
      if (v != 0.0) ++n;
  return n;
}

// These are the rows that ReadInputStatus fills for 2D jobs only. The two must stay in step, or a
// 3D job could be given a case list for a row it does not show.
bool IsTwoDOnlyRow(int row) {
  return row == 6 || row == 10 || row == 11 || row == 13 || row >= 16;
}

}  // namespace

int PrescribedDisplacementCount(const Job& job) {
  const std::size_t dofs = Count(job.NodeDofCount());
  int n = 0;
  // Supports are indexed by the node number itself, so the loop starts at 1 and entry 0 is never
  // read; the node masses start at index 0.
  for (std::size_t node = 1; node <= Count(job.NodeCount) && node < job.NodeSupports.size(); ++node)
    for (std::size_t k = 0; k < dofs; ++k)
      if (job.NodeSupports[node][k] < PrescribedLimit) ++n;
  return n;
}

InputStatus ReadInputStatus(Job& job) {
  const bool threeD = job.Is3D();
  // This must precede the choice of layout, which tests both flags: a static flag left over from
  // the other dimension would select the wrong one.
  if (threeD)
    job.StaticCalculation = false;
  else
    job.StaticCalculation3D = false;
  SizeArrays(job);
  // In 3D the hinge count comes from the hinge codes and overwrites the stored one; a 2D job keeps
  // the count it has.
  if (threeD) job.HingeCount = HingedEnds3D(job);

  InputStatus s;
  s.KindText = threeD ? 310 : 308;
  // A static 2D job without influence lines and any static 3D job get the full table. Influence
  // lines apply to 2D only, since the 2D flag was cleared above for a 3D job, and a job with
  // neither flag falls through to the eigenfrequency table.
  if ((job.StaticCalculation && job.InfluenceLineCount < 1) || job.StaticCalculation3D) {
    s.Layout = InputStatusLayout::Full;
  } else if (job.StaticCalculation && job.InfluenceLineCount > 0) {
    s.Layout = InputStatusLayout::InfluenceLines;
    s.MemoShown = false;
    s.GridHeight = 230;
    s.VisibleRows = 9;
  } else {
    s.Layout = InputStatusLayout::Eigenfrequency;
    s.MemoShown = false;
    s.GridHeight = 105;
    s.VisibleRows = 4;
  }

  // Puts one label and value in a row; rows that a layout does not set keep the defaults of the
  // status object.
  auto set = [&s](int row, int label, const std::string& value) {
    s.Labels[static_cast<std::size_t>(row)] = Text(label);
    s.Values[static_cast<std::size_t>(row)] = value;
  };
  const std::string click = Text(2537);
  const int prescribed = PrescribedDisplacementCount(job);
  switch (s.Layout) {
    case InputStatusLayout::Full:
      set(0, 2528, Value(job.BaseCaseCount));
      set(1, 2529, Value(job.CombinationCount));
      set(2, 2530, Value(job.NodeCount));
      set(3, 2531, Value(job.BeamCount));
      set(4, 2532, Value(prescribed));
      set(5, 2533, Value(job.HingeCount));
      set(7, 2535, Value(EccentricConnections(job)));
      set(8, 2536, click);
      set(9, 2538, click);
      set(12, 2539, click);
      set(14, 2541, click);
      set(15, 2540, click);
      // A 3D job leaves these rows unset instead of moving the others up, so a row number means
      // the same in both dimensions and can be handed to InputStatusCaseList.
      if (!threeD) {
        set(6, 2534, Value(SpringConnections2D(job)));
        set(10, 2558, click);
        set(11, 2559, click);
        set(13, 2560, click);
        set(16, 2542, Value(job.SpringNodeCount));
        set(17, 2543, Value(job.SpringBeamCount));
        set(18, 2561, Value(job.TyingCount));
      }
      break;
    case InputStatusLayout::InfluenceLines:
      set(1, 2531, Value(job.BeamCount));
      set(2, 2532, Value(prescribed));
      set(3, 2533, Value(job.HingeCount));
      set(4, 2534, Value(SpringConnections2D(job)));
      set(5, 2535, Value(EccentricConnections(job)));
      set(6, 2542, Value(job.SpringNodeCount));
      set(7, 2543, Value(job.SpringBeamCount));
      set(8, 2544, Value(job.InfluenceLineCount));
      break;
    case InputStatusLayout::Eigenfrequency:
      set(0, 2530, Value(job.NodeCount));
      set(1, 2531, Value(job.BeamCount));
      set(2, 2532, Value(prescribed));
      set(3, 2545, Value(MassNodes(job)));
      break;
  }
  return s;
}

std::vector<std::string> InputStatusCaseList(Job& job, int row) {
  std::vector<std::string> lines;
  // This test also protects the title lookup below, which uses the distance from the first list
  // row as its index.
  if (row < FirstListRow || row > LastListRow) return lines;
  const bool threeD = job.Is3D();
  // The list comes back completely empty here, without even the title lines.
  if (threeD && IsTwoDOnlyRow(row)) return lines;
  try {
    SizeArrays(job);
    static constexpr int Titles[] = {2546, 2548, 2549, 2550, 2551, 2553, 2554, 2556};
    // The titles stand in row order, so a new list row needs its title at the matching place as
    // well as a case in the switch below.
    lines.push_back(Text(Titles[row - FirstListRow]));
    lines.push_back(Text(2547));
    lines.push_back("-----------------------");
    const std::size_t cases = Count(job.BaseCaseCount);
    // The 3D lists that stand for "nothing entered" in one line.
    if (threeD) {
      if (row == 12) {
        long long all = 0;
        for (std::size_t c = 0; c < cases; ++c) all += PointLoads3D(job, c);
        // The sum runs over all base cases, so a single point load in any of them brings back the
        // full list, including the cases with 0. A job without base cases also ends here.
        if (all < 1) {
          lines.push_back(Text(2552));
          return lines;
        }
      } else if (row == 14 && !job.ArbitraryLoadsEntered3D) {
        lines.push_back(Text(2555));
        return lines;
      } else if (row == 15 && !job.TempLoadsEntered3D) {
        lines.push_back(Text(2557));
        return lines;
      }
    }
    // Every base case gets a line, also with a count of 0, so the case numbers run on without
    // gaps.
    for (std::size_t c = 0; c < cases; ++c) {
      long long n = 0;
      switch (row) {
        case 8: n = NodalLoadComponents(job, c); break;
        case 9: n = threeD ? DistributedEndValues3D(job, c) : CaseEntry(job.DistributedLoadCounts, c); break;
        case 10: n = CaseEntry(job.BlockLoadCounts, c); break;
        case 11: n = CaseEntry(job.TriangularLoadCounts, c); break;
        case 12: n = threeD ? PointLoads3D(job, c) : CaseEntry(job.PointLoadCounts, c); break;
        case 13: n = CaseEntry(job.MomentLoadCounts, c); break;
        case 14: n = threeD ? ArbitraryLoads3D(job, c) : ArbitraryLoadBeams2D(job, c); break;
        case 15: n = threeD ? TemperatureValues3D(job, c) : CaseEntry(job.TemperatureLoadCounts, c); break;
        default: break;
      }
      // The case number is counted from 1 in 4 places and the count follows in 12, which keeps the
      // columns aligned.
      lines.push_back(FormatInt(static_cast<long long>(c) + 1, 4) + FormatInt(n, 12));
    }
  } catch (const std::exception&) {
    // The list stays as far as it was built.
  }
  return lines;
}

}  // namespace quorv
