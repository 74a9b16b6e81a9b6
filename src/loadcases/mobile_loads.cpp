/*
 * Turns the load system stored in the job into base load cases in two stages: the first only reads
 * the job and builds a list of cases, the second writes that list into the case arrays. Placement
 * gives a load that falls off its beam the value 0, and the clean-up uses that mark to drop loads
 * and empty cases, so it has to run between placing and writing. Generation and reset both count
 * from EnteredBaseCaseCount, which is how a new generation replaces the one before. The check of
 * the load system stands apart: the generation here does not call it.
 */
#include "loadcases/mobile_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// Zero and negative numbers become index 0, so a bad number cannot wrap round to a huge index.
std::size_t Ix(long long n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

std::string Num(long long n) { return FormatInt(n); }

// Loads just outside an end are pulled into the beam, so that no load sits
// on a node itself; the end zone is a thousandth of the length.
double EndZoneAdjusted(double d, double length) {
  // With a length of 10 the zone is 0.01 and the tolerance 0.001: a load at 0 goes to 0.01, one at
  // 10.0005 goes to 9.99, and one at 10.5 is returned unchanged for the caller to judge.
  const double zone = 0.001 * length;
  const double tol = 0.0001 * length;
  if (-tol < d && d < zone) return zone;
  if (length - zone < d && d <= length + tol) return length - zone;
  return d;
}

bool BeyondTolerance(double d, double length) {
  const double tol = 0.0001 * length;
  return d < -tol || d > length + tol;
}

// Works out the cases for one input. It keeps a reference to that input, which must outlive it,
// and Run moves the result out, so an object serves for one run.
class Placer {
 public:
  explicit Placer(const MobilePlacementInput& in) : in_(in) {
    std::int32_t maxNode = 0;
    for (const MobileBeam& b : in_.beams) maxNode = std::max({maxNode, b.nodeI, b.nodeJ});
    touching_.resize(Ix(maxNode) + 1);
    // Number 0 stands for no beam. The beams are visited in number order, so the first one stored
    // for a node is also the lowest.
    firstEndingAt_.assign(Ix(maxNode) + 1, 0);
    for (std::size_t j = 0; j < in_.beams.size(); ++j) {
      if (!Usable(j)) continue;
      const MobileBeam& b = in_.beams[j];
      touching_[Ix(b.nodeI)].push_back(j);
      // A beam with the same node at both ends is listed once here; Continue tries both of its
      // ends itself.
      if (b.nodeJ != b.nodeI) touching_[Ix(b.nodeJ)].push_back(j);
      if (firstEndingAt_[Ix(b.nodeJ)] == 0) firstEndingAt_[Ix(b.nodeJ)] = b.number;
    }
  }

  std::vector<MobileCase> Run() {
    const std::size_t n = in_.loads.size();
    if (n == 0) return {};
    for (std::size_t j = 0; j < in_.beams.size(); ++j) {
      if (!Usable(j)) continue;
      const MobileBeam& beam = in_.beams[j];
      const double L = beam.length;
      const std::int32_t places = in_.places[j];
      // Places include both ends, hence one step fewer than places: 4 places on a length of 9 give
      // offsets 0, 3, 6 and 9. Usable has already ruled out a division by zero.
      const double step = L / static_cast<double>(places - 1);
      // The last place of a lower checked beam ending at this beam's node I
      // already carried the system onto this beam.
      const std::int32_t before = firstEndingAt_[Ix(beam.nodeI)];
      const bool skipFirst = in_.alongConnected && before != 0 && before < beam.number;
      for (std::int32_t k = skipFirst ? 1 : 0; k < places; ++k) {
        const double offset = step * static_cast<double>(k);
        // The case is kept as an index, not a reference, because a fork case appended to out_ may
        // move the whole vector.
        const std::size_t c = out_.size();
        out_.push_back({Text(4071) + Num(beam.number), std::vector<MobileLoad>(n)});
        for (std::size_t i = 0; i < n; ++i) {
          const double d = offset + in_.loads[i][0];
          if (in_.alongConnected && d > L + 0.0001 * L) {
            // Continue deals with load i and all later ones, so the loop ends when it succeeds.
            // When no beam continues, the load is put on this beam beyond its end and so gets
            // value 0.
            if (Continue(c, j, i, offset)) break;
          }
          out_[c].loads[i] = Put(beam, d, in_.loads[i][1]);
        }
      }
    }
    return std::move(out_);
  }

 private:
  bool Usable(std::size_t j) const {
    return j < in_.checked.size() && in_.checked[j] && j < in_.places.size() &&
           in_.places[j] >= 2 && in_.beams[j].length > 0.0 && std::isfinite(in_.beams[j].length);
  }

  static MobileLoad Put(const MobileBeam& beam, double d, double value) {
    // The end-zone shift comes before the test, so a load within the tolerance of an end keeps its
    // value. Anything still outside stays in the list with value 0 until the clean-up.
    const double placed = EndZoneAdjusted(d, beam.length);
    return {beam.number, placed, BeyondTolerance(placed, beam.length) ? 0.0 : value};
  }

  // The part of the system from load i on, run past node J of beam j onto
  // the checked beams there: the first takes it into case c, every further
  // one gets a case of its own. False when no beam continues.
  bool Continue(std::size_t c, std::size_t j, std::size_t i, double offset) {
    const MobileBeam& from = in_.beams[j];
    const std::int32_t node = from.nodeJ;
    int found = 0;
    for (const std::size_t v : touching_[Ix(node)]) {
      if (v == j) continue;
      const MobileBeam& onto = in_.beams[v];
      // The next beam may start or end at the shared node. In the second case distances count back
      // from its node J.
      for (const bool reverse : {false, true}) {
        if ((reverse ? onto.nodeJ : onto.nodeI) != node) continue;
        const std::string text = Text(4069) + Num(from.number) + Text(4070) + Num(onto.number);
        if (found == 0) {
          for (std::size_t m = i; m < in_.loads.size(); ++m)
            out_[c].loads[m] = Put(onto, Continued(offset, m, from, onto, reverse), in_.loads[m][1]);
          out_[c].description = text;
        } else {
          AddForkCase(text, j, v, i, offset, reverse);
        }
        ++found;
      }
    }
    return found > 0;
  }

  double Continued(double offset, std::size_t m, const MobileBeam& from, const MobileBeam& onto,
                   bool reverse) const {
    // With offset 9, relative place 3 and a length of 10 the load is 2 past the node. On a next
    // beam of length 8 that is distance 2, or 6 when that beam is reversed.
    const double past = offset + in_.loads[m][0] - from.length;
    return reverse ? onto.length - past : past;
  }

  // Load i and the later loads on beam v, the earlier ones back on beam j
  // from load i - 1 down to load 1.
  void AddForkCase(const std::string& text, std::size_t j, std::size_t v, std::size_t i,
                   double offset, bool reverse) {
    const MobileBeam& from = in_.beams[j];
    const MobileBeam& onto = in_.beams[v];
    MobileCase fork{text, {}};
    fork.loads.reserve(in_.loads.size());
    // Later loads follow by their gaps from load i. With offset 9 on a length of 10 and places 0,
    // 3 and 5, load 2 lands at 2 and load 3 at 4; on a reversed beam of length 8 they land at 6
    // and 4. Load 1 stays at 9 on the first beam.
    double d = Continued(offset, i, from, onto, reverse);
    fork.loads.push_back(Put(onto, d, in_.loads[i][1]));
    for (std::size_t m = i + 1; m < in_.loads.size(); ++m) {
      const double gap = in_.loads[m][0] - in_.loads[m - 1][0];
      d = reverse ? d - gap : d + gap;
      fork.loads.push_back(Put(onto, d, in_.loads[m][1]));
    }
    // The test comes before the decrement, so the unsigned index stops after 0 and the loop is
    // skipped when i is 0.
    for (std::size_t k = i; k-- > 0;)
      fork.loads.push_back(Put(from, offset + in_.loads[k][0], in_.loads[k][1]));
    out_.push_back(std::move(fork));
  }

  const MobilePlacementInput& in_;
  std::vector<MobileCase> out_;
  std::vector<std::vector<std::size_t>> touching_;  // per node: checked beams at it, in number order
  std::vector<std::int32_t> firstEndingAt_;         // per node: lowest checked beam with node J there
};

std::array<double, 3> Coords(const Job& job, std::int32_t node) {
  // Node numbers start at 1. An unknown node counts as the origin.
  if (node < 1 || Ix(node - 1) >= job.NodeCoords.size()) return {};
  return job.NodeCoords[Ix(node - 1)];
}

// The end points of a beam, moved by the offsets of its ends when asked;
// `width` is the number of coordinates per end (2 or 3).
double BeamLength(const Job& job, std::int32_t beam, bool eccentric, std::size_t width) {
  if (beam < 1 || Ix(beam - 1) >= job.BeamNodes.size()) return 0.0;
  const auto& nodes = job.BeamNodes[Ix(beam - 1)];
  std::array<double, 3> i = Coords(job, nodes[0]);
  std::array<double, 3> e = Coords(job, nodes[1]);
  if (eccentric && Ix(beam - 1) < job.BeamEccentricities.size()) {
    const auto& off = job.BeamEccentricities[Ix(beam - 1)];
    for (std::size_t k = 0; k < width; ++k) {
      i[k] += off[k];
      e[k] += off[width + k];
    }
  }
  double sum = 0.0;
  for (std::size_t k = 0; k < width; ++k) sum += (e[k] - i[k]) * (e[k] - i[k]);
  return std::sqrt(sum);
}

// The point-load entries of the case slot just past the last case: a
// generation that shrinks the case arrays back leaves them in place.
void ClearSlotAfter(Job& job, std::int32_t lastCase) {
  const std::size_t s = Ix(lastCase);
  if (s < job.PointLoadCounts.size()) job.PointLoadCounts[s] = 0;
  if (s < job.PointLoads.size()) job.PointLoads[s] = {};
  if (s < job.PointLoadCounts3D.size()) job.PointLoadCounts3D[s] = {0, 0, 0};
  if (s < job.PointLoads3D.size()) job.PointLoads3D[s] = {};
}

void FailWith(UserInterface& ui, int textNo, const std::string& text) {
  ui.Show(MessageKind::Error, textNo, text);
}

// The refusals that keep the placement sound: a step needs two places and
// a length, and every case needs a 16-bit number.
bool BeamsFit(const MobilePlacementInput& in, UserInterface& ui) {
  for (std::size_t j = 0; j < in.beams.size(); ++j) {
    // Unchecked beams are never refused, whatever their places or length. The first bad beam ends
    // the check, so there is one error at most.
    if (j >= in.checked.size() || !in.checked[j]) continue;
    const std::int32_t number = in.beams[j].number;
    if (j >= in.places.size() || in.places[j] < 2) {
      FailWith(ui, 9779, Text(9779) + Num(number) + Text(9780));
      return false;
    }
    // Written as a negation so that a length that is not a number is refused too.
    if (!(in.beams[j].length > 0.0)) {
      FailWith(ui, 9781, Text(9781) + Num(number) + Text(9782));
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<MobileCase>> PrepareMobileCases(const Job& job, UserInterface& ui) {
  const MobilePlacementInput in = MobilePlacementOf(job);
  if (!BeamsFit(in, ui)) return std::nullopt;
  std::vector<MobileCase> cases = PlaceMobileLoads(in);
  const std::int32_t E = std::max(job.EnteredBaseCaseCount, 0);
  // The sum is made in 64 bits so it cannot overflow. It counts the cases before the clean-up, so
  // those that would be dropped count too: 65000 entered and 600 placed cases are refused.
  if (static_cast<long long>(E) + static_cast<long long>(cases.size()) > MaxMobileCaseNumber) {
    FailWith(ui, 9783, Text(9783) + Num(MaxMobileCaseNumber) + Text(9784));
    return std::nullopt;
  }
  CleanUpMobileCases(cases);
  return cases;
}

void CommitMobileCases(Job& job, const std::vector<MobileCase>& cases) {
  const bool in3D = job.Is3D();
  const std::int32_t E = std::max(job.EnteredBaseCaseCount, 0);
  // Back to the entered cases first, so that a previous generation leaves
  // nothing behind, then once to the final count.
  job.BaseCaseCount = E;
  // The array lengths follow BaseCaseCount, so the count is set before each call. The writes below
  // index the arrays without a check and rely on the second call.
  SetCaseArrayLengths(job);
  ClearSlotAfter(job, E);
  job.BaseCaseCount = E + static_cast<std::int32_t>(cases.size());
  SetCaseArrayLengths(job);

  TMobielLaststelsel& mobile = job.MobileLoadSystem;
  const std::size_t dir = Ix(std::clamp(mobile.Direction, 1, 3) - 1);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const std::size_t c = Ix(E) + k;  // case number - 1
    const MobileCase& mc = cases[k];
    const auto n = static_cast<std::int32_t>(mc.loads.size());
    // The texts are indexed by case number, the load arrays by case number less one. With 4
    // entered cases the first new case is number 5: its text goes to index 5, its loads to index
    // 4.
    job.BaseCaseTexts[c + 1] = mc.description;
    if (in3D) {
      auto& counts = job.PointLoadCounts3D[c];
      auto& lists = job.PointLoads3D[c];
      counts = {0, 0, 0};
      for (auto& list : lists) list.clear();
      // Counts and lists are stored separately and must agree, here as in the 2D branch.
      counts[dir] = n;
      lists[dir].reserve(mc.loads.size());
      for (const MobileLoad& l : mc.loads) lists[dir].push_back({l.beam, l.distance, l.value, 0.0, true});
    } else {
      job.PointLoadCounts[c] = n;
      TStaafPuntBelasting& list = job.PointLoads[c];
      list.resize(mc.loads.size());
      for (std::size_t i = 0; i < mc.loads.size(); ++i) {
        list.Beam[i] = static_cast<BeamNumber16>(mc.loads[i].beam);
        list.Distance[i] = mc.loads[i].distance;
        list.Size[i] = mc.loads[i].value;
        list.Angle[i] = mobile.Angle;
        list.Global[i] = true;
      }
    }
  }
}

std::vector<MobileCase> PlaceMobileLoads(const MobilePlacementInput& input) {
  return Placer(input).Run();
}

void CleanUpMobileCases(std::vector<MobileCase>& cases) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    auto& loads = cases[k].loads;
    // The exact comparison with 0 works because Put writes a plain 0.0 for a dropped load.
    loads.erase(std::remove_if(loads.begin(), loads.end(),
                               [](const MobileLoad& l) { return l.value == 0.0; }),
                loads.end());
    if (loads.empty()) continue;
    // Kept cases move down over the empty ones: if the second of three is empty, the third moves
    // to its place and the list is cut to two. The test avoids moving a case onto itself.
    if (kept != k) cases[kept] = std::move(cases[k]);
    ++kept;
  }
  cases.resize(kept);
}

double MobileBeamLength2D(const Job& job, std::int32_t beam) {
  return BeamLength(job, beam, job.EccentricConnectionsPresent, 2);
}

double MobileBeamLength3D(const Job& job, std::int32_t beam) {
  return BeamLength(job, beam, job.EccentricConnections3D, 3);
}

MobilePlacementInput MobilePlacementOf(const Job& job) {
  const TMobielLaststelsel& mobile = job.MobileLoadSystem;
  MobilePlacementInput in;
  const std::size_t beams = Ix(job.BeamCount);
  in.beams.resize(beams);
  // Lists in the job that are shorter than the beam count leave the remaining beams unchecked with
  // 0 places.
  in.checked.assign(beams, false);
  in.places.assign(beams, 0);
  for (std::size_t j = 0; j < beams; ++j) {
    const auto number = static_cast<std::int32_t>(j + 1);
    MobileBeam& b = in.beams[j];
    b.number = number;
    if (j < job.BeamNodes.size()) {
      b.nodeI = job.BeamNodes[j][0];
      b.nodeJ = job.BeamNodes[j][1];
    }
    b.length = job.Is3D() ? MobileBeamLength3D(job, number) : MobileBeamLength2D(job, number);
    if (j < mobile.BeamChecked.size()) in.checked[j] = mobile.BeamChecked[j];
    if (j < mobile.PlacesOnBeam.size()) in.places[j] = mobile.PlacesOnBeam[j];
  }
  // LoadCount may differ from the number of stored rows; the smaller one counts, so no row is read
  // that does not exist.
  const std::size_t n = std::min(Ix(mobile.LoadCount), mobile.Loads.size());
  in.loads.assign(mobile.Loads.begin(), mobile.Loads.begin() + static_cast<std::ptrdiff_t>(n));
  in.alongConnected = mobile.AlongConnectedBeams;
  return in;
}

bool CheckLoadSystem(const Job& job, const std::vector<std::string>& valueCells,
                     UserInterface& ui) {
  const TMobielLaststelsel& mobile = job.MobileLoadSystem;
  const std::int32_t n = mobile.LoadCount;
  if (n <= 0) {
    FailWith(ui, 4050, Text(4050));
    return true;
  }
  if (n > mobile.MaxLoads) {
    FailWith(ui, 4051, Text(4051) + Num(mobile.MaxLoads) + Text(4052));
    return true;
  }
  // The typed cells are tested first and the stored values after them, since the two can differ. A
  // missing cell counts as 0 and fails.
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::size_t i = Ix(k - 1);
    if (i >= valueCells.size() || CellReal(valueCells[i]) == 0.0) {
      FailWith(ui, 4053, Text(4053) + Num(k) + ", " + Text(4054));
      return true;
    }
  }
  const auto stored = [&](std::int32_t k, std::size_t field) {
    const std::size_t i = Ix(k - 1);
    // A load without a stored row reads as 0 and so fails the value test below.
    return i < mobile.Loads.size() ? mobile.Loads[i][field] : 0.0;
  };
  for (std::int32_t k = 1; k <= n; ++k)
    if (stored(k, 1) == 0.0) {
      FailWith(ui, 4055, Text(4055) + Num(k) + ", " + Text(4054));
      return true;
    }
  bool equalPlaces = false;
  for (std::int32_t a = 1; a < n; ++a)
    for (std::int32_t b = a + 1; b <= n; ++b)
      if (stored(a, 0) == stored(b, 0)) {
        FailWith(ui, 4056, Text(4056) + Num(a) + Text(4057) + Num(b));
        equalPlaces = true;
        // This leaves the inner loop only, so each load reports its first match among the later
        // ones. Three loads at the same place give two dialogs: 1 with 2, then 2 with 3.
        break;
      }
  if (equalPlaces) return true;
  for (std::int32_t k = 1; k <= n; ++k)
    if (stored(k, 0) < 0.0) {
      FailWith(ui, 4072, Text(4072) + Num(k) + Text(4073));
      return true;
    }
  return false;
}

namespace {

bool Generate(Job& job, UserInterface& ui) {
  std::optional<std::vector<MobileCase>> cases = PrepareMobileCases(job, ui);
  // Refusals come before the first write, so a failed generation leaves earlier generated cases as
  // they were.
  if (!cases) return false;
  CommitMobileCases(job, *cases);
  return true;
}

}  // namespace

// Both entry points run the same code; job.Is3D() decides which lengths are used and which load
// lists are filled.
bool GenerateMobileLoads2D(Job& job, UserInterface& ui) { return Generate(job, ui); }

bool GenerateMobileLoads3D(Job& job, UserInterface& ui) { return Generate(job, ui); }

void ResetMobileLoadSystem(Job& job) {
  job.BaseCaseCount = std::max(job.EnteredBaseCaseCount, 0);
  SetCaseArrayLengths(job);
  ClearSlotAfter(job, job.BaseCaseCount);
  // The current case may have been a generated one. With 3 entered cases an index of 5 becomes 2,
  // and without cases it becomes 0.
  if (job.LoadCaseIndex >= job.BaseCaseCount) job.LoadCaseIndex = std::max(job.BaseCaseCount - 1, 0);
  TMobielLaststelsel& mobile = job.MobileLoadSystem;
  mobile.Loads.clear();
  mobile.BeamChecked.clear();
  mobile.PlacesOnBeam.clear();
  mobile.MaxLoads = 10;
  mobile.AnyBeamChecked = false;
  mobile.Angle = 90.0;
  mobile.Direction = 3;
  mobile.ShowGeneratedCases3D = false;
}

}  // namespace quorv
