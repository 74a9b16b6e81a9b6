/*
 * Finds beams that cross, or that carry an end node of another beam, and splits them there once
 * the user agrees. Search::Run walks the pairs, taking candidates from BeamGrid or trying each
 * one; Pair gets the closest points from ClosestPoints and passes a match to Crossing or
 * NodeOnBeam, which ask and split. Splits append beams to the job during the walk, so counts and
 * end points are read afresh for each pair. The user's answer is kept in the Search and steers how
 * later pairs are treated.
 */
#include "model/crossing_beams.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <unordered_map>

#include "model/beam_edits.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Treats the beams as endless lines a + t(b - a) and c + s(d - c), so t and s may fall outside
// 0..1 and the caller must judge them. For (0,0)-(10,0) and (5,-5)-(5,5), denom is 10000, t = 5000
// / 10000 = 0.5, s = 50 / 100 = 0.5 and both points are (5,0). On false only tol has been set.
template <std::size_t N>
bool ClosestPoints(const std::array<double, N>& a, const std::array<double, N>& b,
                   const std::array<double, N>& c, const std::array<double, N>& d,
                   std::array<double, N>& pa, std::array<double, N>& pb, double& t, double& s,
                   double& tol) {
  std::array<double, N> u{}, p{}, q{};
  double lp = 0.0, lq = 0.0;
  for (std::size_t k = 0; k < N; ++k) {
    u[k] = a[k] - c[k];
    p[k] = b[k] - a[k];
    q[k] = d[k] - c[k];
    lp += p[k] * p[k];
    lq += q[k] * q[k];
  }
  // A millionth of the summed lengths within fixed bounds: two beams of length 10 give 0.00002,
  // while lengths 3 and 5 would give 0.000008 and are raised to 0.00001. Pair applies this one
  // value both to distances and to the parameters t and s.
  tol = std::clamp((std::sqrt(lp) + std::sqrt(lq)) / 1000000.0, 0.00001, 0.001);
  auto shorter = [&](const std::array<double, N>& v) {
    return std::all_of(v.begin(), v.end(), [&](double x) { return std::fabs(x) < tol; });
  };
  if (shorter(p) || shorter(q)) return false;
  auto dot = [](const std::array<double, N>& x, const std::array<double, N>& y) {
    double sum = 0.0;
    for (std::size_t k = 0; k < N; ++k) sum += x[k] * y[k];
    return sum;
  };
  const double pp = dot(p, p), qq = dot(q, q), qp = dot(q, p);
  const double denom = pp * qq - qp * qp;
  // Parallel lines make denom vanish and have no single closest pair. The negated comparison also
  // turns away NaN, which a plain "less than" would let through.
  if (!(std::fabs(denom) >= tol)) return false;
  const double uq = dot(u, q), up = dot(u, p);
  t = (uq * qp - up * qq) / denom;
  s = (qp * t + uq) / qq;
  for (std::size_t k = 0; k < N; ++k) {
    pa[k] = a[k] + t * p[k];
    pb[k] = c[k] + s * q[k];
  }
  return true;
}

// None means that no question has been answered yet, which Crossing treats differently from No.
enum class Reply { None, Yes, No, Cancel };

// A uniform grid of cells holding the beams whose box, enlarged by the
// largest distance at which a pair can still match a rule, touches them. A
// box over very many cells (a beam far longer than the rest, coordinates
// out of all proportion) is kept in one list that every query returns.
class BeamGrid {
 public:
  void Reset(double cell) {
    // Cells divides by the cell size, so a zero, infinite or NaN size is replaced by 1.
    cell_ = cell > 0.0 && std::isfinite(cell) ? cell : 1.0;
    cells_.clear();
    large_.clear();
  }
  void Add(std::int32_t beam, const Point3& lo, const Point3& hi) {
    Range r;
    if (!Cells(lo, hi, r)) {
      large_.push_back(beam);
      return;
    }
    ForCells(r, [&](std::uint64_t key) { cells_[key].push_back(beam); });
  }
  // Beams above `after` (up to `count`) near the box, ascending, each once.
  std::vector<std::int32_t> Near(const Point3& lo, const Point3& hi, std::int32_t after,
                                 std::int32_t count) const {
    std::vector<std::int32_t> out;
    Range r;
    if (!Cells(lo, hi, r)) {
      // A box that cannot be laid over the cells gets every later beam as a candidate. That costs
      // time but loses no pair, since Pair does the exact test.
      for (std::int32_t b = after + 1; b <= count; ++b) out.push_back(b);
      return out;
    }
    ForCells(r, [&](std::uint64_t key) {
      const auto it = cells_.find(key);
      if (it == cells_.end()) return;
      for (std::int32_t b : it->second)
        if (b > after) out.push_back(b);
    });
    for (std::int32_t b : large_)
      if (b > after) out.push_back(b);
    // A beam stands in several cells and is registered again after a split, so its number can turn
    // up repeatedly. Sorting comes first because std::unique drops only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

 private:
  static constexpr double MaxCells = 1 << 16;
  struct Range {
    std::array<std::int64_t, 3> a{}, b{};
  };
  bool Cells(const Point3& lo, const Point3& hi, Range& r) const {
    double cells = 1.0;
    for (std::size_t k = 0; k < 3; ++k) {
      const double a = std::floor(lo[k] / cell_), b = std::floor(hi[k] / cell_);
      // The bound of 1e6 keeps the casts to integers valid and lets each index fit the 21 bits it
      // gets in the cell key.
      if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e6 || std::fabs(b) > 1e6)
        return false;
      cells *= b - a + 1.0;
      r.a[k] = static_cast<std::int64_t>(a);
      r.b[k] = static_cast<std::int64_t>(b);
    }
    return cells <= MaxCells;
  }
  template <class F>
  static void ForCells(const Range& r, F&& f) {
    // Each index fills 21 bits of the key. Negative ones wrap, -1 becoming 0x1FFFFF, but from
    // -1000000 to 1000000 there are fewer than 2^21 values, so no two cells share a key.
    for (std::int64_t x = r.a[0]; x <= r.b[0]; ++x)
      for (std::int64_t y = r.a[1]; y <= r.b[1]; ++y)
        for (std::int64_t z = r.a[2]; z <= r.b[2]; ++z)
          f((static_cast<std::uint64_t>(x & 0x1FFFFF) << 42) |
            (static_cast<std::uint64_t>(y & 0x1FFFFF) << 21) |
            static_cast<std::uint64_t>(z & 0x1FFFFF));
  }
  double cell_ = 1.0;
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells_;
  std::vector<std::int32_t> large_;
};

// The state of one search over one job. The answer, the connection count and the noted splits
// build up during Run, so each search needs a new object; the job, user interface and host are
// held by reference and must outlive it.
class Search {
 public:
  Search(Job& job, UserInterface& ui, CrossingSearchHost& host, bool ask, std::int32_t askBeam,
         bool is3D, bool useGrid)
      : job_(job), ui_(ui), host_(host), ask_(ask), askBeam_(askBeam), is3D_(is3D),
        useGrid_(useGrid), beamsAtStart_(job.BeamCount) {}

  // The beams of the job before the search that a connection split, as they were.
  const std::vector<CrossingSplit>& Splits() const { return splits_; }

  CrossingSearchResult Run() {
    if (job_.BeamCount <= 1) return result_;
    const std::size_t beams = static_cast<std::size_t>(job_.BeamCount);
    if (job_.BeamEccentricities.size() < beams) job_.BeamEccentricities.resize(beams);
    if (job_.BeamNodes.size() < beams + 1) job_.BeamNodes.resize(beams + 1);
    if (is3D_) {
      try {
        Pairs();
      } catch (const std::exception&) {
        return result_;  // the connections made so far stay
      }
    } else {
      Pairs();
    }
    // Connections are made only after Yes, and after Yes no more questions are asked. On Cancel
    // this search has therefore split nothing and there is nothing to repaint.
    if (reply_ == Reply::Cancel) return result_;
    if (stopped_) ui_.Show(MessageKind::Warning, 9411, Text(9411));
    // When the size limit stopped the very first connection, the job is unchanged and the repaint
    // and closing message are skipped.
    if (reply_ == Reply::Yes && (!stopped_ || connections_ > 0)) {
      if (is3D_) {
        std::vector<std::string> numbers;
        char text[16];
        for (std::int32_t b = 1; b <= job_.BeamCount; ++b) {
          std::snprintf(text, sizeof text, "%3d", static_cast<int>(b));
          numbers.emplace_back(text);
        }
        host_.RefillAndRepaint3D(numbers);
      } else {
        host_.Repaint2D();
      }
      ui_.Show(MessageKind::Information, 4435, Text(4435));
    }
    return result_;
  }

 private:
  // The end points of a beam with its offsets where the job uses them;
  // false for a row not completely entered.
  bool Ends(std::int32_t beam, Point3& a, Point3& b) const {
    const std::size_t i = static_cast<std::size_t>(beam - 1);
    if (i >= job_.BeamNodes.size()) return false;
    const std::int32_t ni = job_.BeamNodes[i][0], nj = job_.BeamNodes[i][1];
    auto valid = [&](std::int32_t n) {
      return n >= 1 && n <= job_.NodeCount && static_cast<std::size_t>(n) <= job_.NodeCoords.size();
    };
    if (!valid(ni) || !valid(nj)) return false;
    a = job_.NodeCoords[static_cast<std::size_t>(ni - 1)];
    b = job_.NodeCoords[static_cast<std::size_t>(nj - 1)];
    const std::size_t dims = is3D_ ? 3 : 2;
    // With z at 0 the box and distance code can work in three dimensions for plane jobs too.
    if (!is3D_) a[2] = b[2] = 0.0;
    const bool eccentric = is3D_ ? job_.EccentricConnections3D : job_.EccentricConnectionsPresent;
    if (eccentric && i < job_.BeamEccentricities.size()) {
      const auto& off = job_.BeamEccentricities[i];
      // The offsets of the start come first and those of the end follow: values 0-1 and 2-3 in a
      // plane job, 0-2 and 3-5 in a spatial one.
      for (std::size_t k = 0; k < dims; ++k) {
        a[k] += off[k];
        b[k] += off[dims + k];
      }
    }
    return true;
  }

  // The beam's box, enlarged so that every pair that can match a rule has
  // overlapping boxes: the closest point may lie up to 0.001 of the length
  // beyond an end, and the two points up to 0.001 apart.
  bool Box(std::int32_t beam, Point3& lo, Point3& hi) const {
    Point3 a, b;
    if (!Ends(beam, a, b)) return false;
    double len = 0.0;
    for (std::size_t k = 0; k < 3; ++k) len += (b[k] - a[k]) * (b[k] - a[k]);
    const double margin = 0.001 * std::sqrt(len) + 0.001;
    for (std::size_t k = 0; k < 3; ++k) {
      lo[k] = std::min(a[k], b[k]) - margin;
      hi[k] = std::max(a[k], b[k]) + margin;
    }
    return true;
  }

  // Older entries of the beam stay in the grid. They can only add a needless candidate, because
  // Pair reads the end points from the job again.
  void Register(std::int32_t beam) {
    Point3 lo, hi;
    if (Box(beam, lo, hi)) grid_.Add(beam, lo, hi);
  }

  std::vector<std::int32_t> Candidates(std::int32_t first, std::int32_t after) const {
    Point3 lo, hi;
    if (!Box(first, lo, hi)) return {};
    return grid_.Near(lo, hi, after, job_.BeamCount);
  }

  void BuildGrid() {
    double sum = 0.0;
    std::int32_t boxes = 0;
    for (std::int32_t b = 1; b <= job_.BeamCount; ++b) {
      Point3 lo, hi;
      if (!Box(b, lo, hi)) continue;
      sum += std::max({hi[0] - lo[0], hi[1] - lo[1], is3D_ ? hi[2] - lo[2] : 0.0});
      ++boxes;
    }
    // The cell is as wide as the average longest box side, so an ordinary beam touches few cells:
    // sides of 2, 4 and 6 give a cell of 4.
    grid_.Reset(boxes > 0 ? sum / boxes : 1.0);
    for (std::int32_t b = 1; b <= job_.BeamCount; ++b) Register(b);
  }

  // Visits pairs with the first number below the second, so none comes up twice in either order.
  // BeamCount is read anew in the loop conditions, which lets beams appended by a split take their
  // turn as the first beam too.
  void Pairs() {
    if (useGrid_) BuildGrid();
    for (std::int32_t i = 1; i < job_.BeamCount; ++i) {
      if (!useGrid_) {
        for (std::int32_t j = i + 1; j <= job_.BeamCount; ++j)
          if (!Pair(i, j)) return;
        continue;
      }
      std::vector<std::int32_t> next = Candidates(i, i);
      for (std::size_t k = 0; k < next.size(); ++k) {
        const std::int32_t j = next[k];
        const std::int32_t before = job_.BeamCount;
        if (!Pair(i, j)) return;
        if (job_.BeamCount == before) continue;
        // A split changed beams and appended others: they join the grid,
        // and the first beam's remaining candidates are found afresh.
        for (std::int32_t b = 1; b <= job_.BeamCount; ++b)
          if (b > before || changed_.count(b) > 0) Register(b);
        changed_.clear();
        // The walk resumes after j with the shortened beam i. If pair (2, 5) of 10 beams appends
        // beam 11, the new list holds the beams near 2 with numbers above 5, and 11 whether or not
        // it is near.
        std::vector<std::int32_t> rest = Candidates(i, j);
        for (std::int32_t b = before + 1; b <= job_.BeamCount; ++b) rest.push_back(b);
        std::sort(rest.begin(), rest.end());
        rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
        next = std::move(rest);
        // The loop's ++k wraps this to 0, so the new list is read from its beginning.
        k = static_cast<std::size_t>(-1);
      }
    }
  }

  Reply AskUser(int textNo, const std::string& text) {
    switch (ui_.Ask(MessageKind::Warning, textNo, text, Buttons::YesNoCancel)) {
      case Answer::Yes: return Reply::Yes;
      case Answer::No: return Reply::No;
      // Any answer other than Yes or No ends the search.
      default: return Reply::Cancel;
    }
  }

  // False ends the search.
  bool Pair(std::int32_t first, std::int32_t second) {
    Point3 a, b, c, d;
    // A row without two valid nodes is passed over and the search goes on.
    if (!Ends(first, a, b) || !Ends(second, c, d)) return true;
    Point3 pa{}, pb{};
    double t = 0.0, s = 0.0, eps = 0.0;
    bool found = false;
    if (is3D_) {
      found = ClosestPoints3D(a, b, c, d, pa, pb, t, s, eps);
    } else {
      Point2 pa2{}, pb2{};
      found = ClosestPoints2D({a[0], a[1]}, {b[0], b[1]}, {c[0], c[1]}, {d[0], d[1]}, pa2, pb2, t,
                              s, eps);
      pa = {pa2[0], pa2[1], 0.0};
      pb = {pb2[0], pb2[1], 0.0};
    }
    if (!found) return true;
    double dist = 0.0;
    for (std::size_t k = 0; k < 3; ++k) dist += (pa[k] - pb[k]) * (pa[k] - pb[k]);
    dist = std::sqrt(dist);
    // Both tests work on the parameters, not on lengths: 0 is the start of a beam and 1 its end.
    // With eps at 0.00002, t = 0.5 and s = 1.00001 mean that the second beam's end node lies along
    // the first beam.
    auto inside = [&](double v) { return eps < v && v < 1.0 - eps; };
    auto near = [&](double v, double at) { return at - eps < v && v < at + eps; };

    if (inside(t) && inside(s)) return Crossing(first, second, pa, dist, eps);
    const std::size_t f = static_cast<std::size_t>(first - 1), g = static_cast<std::size_t>(second - 1);
    if (inside(t) && near(s, 1.0)) return NodeOnBeam(first, second, job_.BeamNodes[g][1], dist, eps);
    if (inside(t) && near(s, 0.0)) return NodeOnBeam(first, second, job_.BeamNodes[g][0], dist, eps);
    // Pairs with t inside have already returned above, so what passes here is t within eps of 1,
    // the end of the first beam.
    if (eps < t && t < 1.0 + eps && inside(s))
      return NodeOnBeam(second, first, job_.BeamNodes[f][1], dist, eps);
    if (near(t, 0.0) && inside(s)) return NodeOnBeam(second, first, job_.BeamNodes[f][0], dist, eps);
    // Beams that meet end to end, or whose lines come closest outside either beam, need no
    // connection.
    return true;
  }

  bool Crossing(std::int32_t first, std::int32_t second, const Point3& pa, double dist, double eps) {
    // In space two lines can pass each other at a distance. Any earlier answer, Yes included, also
    // closes this branch: a search asks about at most one crossing, and a Yes then serves
    // NodeOnBeam, which splits without asking.
    if (dist >= eps || reply_ != Reply::None) return true;
    result_.Found = true;
    result_.FirstBeam = first;
    result_.SecondBeam = second;
    // An askBeam_ of -1 asks about whichever crossing comes first. Otherwise ask_ must be set, and
    // either the second beam is the chosen one or the beam position window is open.
    const bool asked = askBeam_ == -1 || (ask_ && second == askBeam_) ||
                       (ask_ && host_.BeamPositionWindowOpen());
    // Without a question reply_ stays None, so the next crossing overwrites this one and the
    // result ends up with the last crossing found.
    if (!asked) return true;
    const std::string text = Text(347) + std::to_string(first) + Text(348) +
                             std::to_string(second) + Text(349) + "  " + Text(4503);
    reply_ = AskUser(347, text);
    if (reply_ == Reply::Cancel) return false;
    if (reply_ != Reply::Yes) return true;
    // Room for one node and two beams is required before anything is touched, so reaching a limit
    // never leaves a half-made connection.
    if (job_.NodeCount + 1 > MaxNodeCount || job_.BeamCount + 2 > MaxBeamCount) {
      stopped_ = true;
      return false;
    }
    NoteSplit(first);
    if (is3D_ ? SplitBeamAtPoint3D(job_, first, second, pa)
              : SplitBeamAtPoint2D(job_, first, second, pa))
    {
      changed_.insert(first);
      ++connections_;
    }
    return true;
  }

  // `node`, an end node of beam `owner`, lies on beam `onBeam`.
  bool NodeOnBeam(std::int32_t onBeam, std::int32_t owner, std::int32_t node, double dist,
                  double eps) {
    if (dist >= eps) return true;
    // After Yes further nodes are joined without a question; after No each later node is asked
    // about again.
    if (reply_ != Reply::Yes) {
      const std::string on = std::to_string(onBeam);
      const std::string text = Text(1529) + std::to_string(node) + Text(4431) +
                               std::to_string(owner) + Text(4432) + on + Text(4433) + on + ". " +
                               Text(4043) + "; " + Text(4434);
      reply_ = AskUser(1529, text);
      if (reply_ == Reply::Cancel) return false;
      if (reply_ != Reply::Yes) return true;
    }
    if (job_.BeamCount + 1 > MaxBeamCount) {
      stopped_ = true;
      return false;
    }
    NoteSplit(onBeam);
    if (is3D_ ? SplitBeamAtNode3D(job_, onBeam, node) : SplitBeamAtNode2D(job_, onBeam, node))
    {
      changed_.insert(onBeam);
      ++connections_;
    }
    return true;
  }

  // Kept before the split is tried: a refused split changes nothing, and
  // the row then reads the same before and after.
  void NoteSplit(std::int32_t beam) {
    // Beams appended during the search had no row before it. For a beam split repeatedly the first
    // note stays, since only that one holds the row from before the search.
    if (beam < 1 || beam > beamsAtStart_) return;
    for (const CrossingSplit& s : splits_)
      if (s.Beam == beam) return;
    const std::size_t i = static_cast<std::size_t>(beam - 1);
    CrossingSplit s;
    s.Beam = beam;
    if (i < job_.BeamNodes.size()) s.EndsBefore = {job_.BeamNodes[i][0], job_.BeamNodes[i][1]};
    if (i < job_.BeamHingeCodes3D.size()) s.HingesBefore = job_.BeamHingeCodes3D[i];
    splits_.push_back(s);
  }

  Job& job_;
  UserInterface& ui_;
  CrossingSearchHost& host_;
  const bool ask_;
  const std::int32_t askBeam_;
  const bool is3D_;
  const bool useGrid_;
  const std::int32_t beamsAtStart_;
  std::vector<CrossingSplit> splits_;
  Reply reply_ = Reply::None;
  bool stopped_ = false;
  int connections_ = 0;
  CrossingSearchResult result_;
  BeamGrid grid_;
  // Beams a split of the current pair shortened.
  struct ChangedSet {
    std::vector<std::int32_t> beams;
    void insert(std::int32_t b) { beams.push_back(b); }
    std::size_t count(std::int32_t b) const {
      return static_cast<std::size_t>(std::count(beams.begin(), beams.end(), b));
    }
    void clear() { beams.clear(); }
  } changed_;
};

// Expects the new beam in the last row. The first search asks about no crossings and only records
// them, though end nodes lying on beams are already offered and joined there. A second search asks
// about crossings only if the recorded one has the new beam as its second.
NewBeamCrossings NewBeamSearches(Job& job, UserInterface& ui, CrossingSearchHost& host,
                                 bool is3D) {
  NewBeamCrossings out;
  out.NodeCountBefore = job.NodeCount;
  out.BeamCountBefore = job.BeamCount;
  // Taken before the first search, which may append beams and so move BeamCount past the new
  // beam's number.
  const std::int32_t newBeam = job.BeamCount;
  Search silent(job, ui, host, false, 0, is3D, true);
  const CrossingSearchResult r = silent.Run();
  out.SplitBeams = silent.Splits();
  if (r.Found && r.SecondBeam == newBeam) {
    Search asking(job, ui, host, true, newBeam, is3D, true);
    asking.Run();
    // For a beam split in both searches the entry of the first is kept, because it holds the older
    // row.
    for (const CrossingSplit& s : asking.Splits()) {
      bool known = false;
      for (const CrossingSplit& k : out.SplitBeams) known = known || k.Beam == s.Beam;
      if (!known) out.SplitBeams.push_back(s);
    }
  }
  out.NodeCountAfter = job.NodeCount;
  out.BeamCountAfter = job.BeamCount;
  return out;
}

}  // namespace

bool ClosestPoints2D(const Point2& a, const Point2& b, const Point2& c, const Point2& d, Point2& pa,
                     Point2& pb, double& t, double& s, double& tol) {
  return ClosestPoints(a, b, c, d, pa, pb, t, s, tol);
}
bool ClosestPoints3D(const Point3& a, const Point3& b, const Point3& c, const Point3& d, Point3& pa,
                     Point3& pb, double& t, double& s, double& tol) {
  return ClosestPoints(a, b, c, d, pa, pb, t, s, tol);
}

// The Search lives for this one call, so an answer given here does not carry over to the next
// check.
CrossingSearchResult CheckCrossingBeams2D(Job& job, UserInterface& ui, CrossingSearchHost& host,
                                          bool ask, std::int32_t askBeam) {
  return Search(job, ui, host, ask, askBeam, false, true).Run();
}
CrossingSearchResult CheckCrossingBeams3D(Job& job, UserInterface& ui, CrossingSearchHost& host,
                                          bool ask, std::int32_t askBeam) {
  return Search(job, ui, host, ask, askBeam, true, true).Run();
}

NewBeamCrossings CheckCrossingsOfNewBeam2D(Job& job, UserInterface& ui, CrossingSearchHost& host) {
  return NewBeamSearches(job, ui, host, false);
}
NewBeamCrossings CheckCrossingsOfNewBeam3D(Job& job, UserInterface& ui, CrossingSearchHost& host) {
  return NewBeamSearches(job, ui, host, true);
}

namespace crossing_detail {
// Runs the same search without the grid, so the number of pairs tested grows with the square of
// the beam count.
CrossingSearchResult CheckCrossingBeamsAllPairs(Job& job, UserInterface& ui,
                                                CrossingSearchHost& host, bool ask,
                                                std::int32_t askBeam, bool is3D) {
  return Search(job, ui, host, ask, askBeam, is3D, false).Run();
}
}  // namespace crossing_detail

}  // namespace quorv
