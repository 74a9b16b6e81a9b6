/*
 * Works out the unity and stresses at places along a 3D beam, with the earthquake taken into
 * account. Check chooses between three paths: modal results for a shown earthquake base case, two
 * opposite senses of the earthquake within a combination, or one plain check of the caller's
 * lines. All three go through Single, which turns a failed check into the unjudged marker. The
 * driver keeps the summed combination lines between calls, so one driver should serve all places
 * of a beam. The distributions in the evaluation state must be filled beforehand.
 */
#include "design/unity_along_beam_3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dynamics/design_spectrum.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "model/index_cast.h"

namespace quorv {

namespace {

// Negated so that NaN counts as unjudged as well as the marker itself.
bool Unjudged(double unity) { return !(unity < UnjudgedUnity3D); }

// The fixed order is what pairs saved values and summed lines with their distribution by index;
// the pointers stay tied to the evaluation passed in.
std::array<TKrachtsverdeling*, 6> Lines(TBeamEvaluation3D& st) {
  return {&st.DistributionN, &st.DistributionVy, &st.DistributionVz,
          &st.DistributionM, &st.DistributionMy, &st.DistributionMz};
}

// The number of modes in use: the job's own number when the cut is on, otherwise what the modal
// results hold. A negative number becomes 0, so that the sizes derived from it stay valid.
std::int32_t ModeCount(const Job& job, const ModalResults3D& modal) {
  const std::int32_t n = job.Earthquake.EarthquakeModeCut ? job.Earthquake.EarthquakeModesUsed
                                                          : modal.Max_Number_Eigenfrequencies();
  return std::max(n, 0);
}

// Puts the six values of one place back however the evaluation ends.
class PlaceGuard {
 public:
  // Needs all six lines to reach this place already; Check tests their sizes before the modal path
  // starts.
  PlaceGuard(TBeamEvaluation3D& st, std::int32_t place) : st_(st), place_(PlainIndex(place)) {
    const auto lines = Lines(st_);
    for (std::size_t k = 0; k < 6; ++k) saved_[k] = (*lines[k])[place_];
  }
  ~PlaceGuard() {
    const auto lines = Lines(st_);
    for (std::size_t k = 0; k < 6; ++k) (*lines[k])[place_] = saved_[k];
  }
  // A copy would write the saved values back a second time, possibly over newer ones.
  PlaceGuard(const PlaceGuard&) = delete;
  PlaceGuard& operator=(const PlaceGuard&) = delete;

 private:
  TBeamEvaluation3D& st_;
  std::size_t place_;
  std::array<double, 6> saved_{};
};

// Widens the running stress range and never narrows it. A NaN stress fails both comparisons and
// leaves the range as it was.
void ApplyExtremes(const TUnityAtPlace3D& r, TUnityExtremes3D& e) {
  if (r.StressMax > e.MaxStress) e.MaxStress = r.StressMax;
  if (r.StressMin < e.MinStress) e.MinStress = r.StressMin;
}

}  // namespace

// Modes count from 1, so values[0] is not looked at. One unjudged mode makes the whole result
// unjudged, because a norm taken over the marker would be a meaningless large number.
double ModalUnityNorm3D(const Job& job, std::int32_t Count, const std::vector<double>& values) {
  for (std::int32_t m = 1; m <= Count && PlainIndex(m) < values.size(); ++m)
    if (Unjudged(values[PlainIndex(m)])) return UnjudgedUnity3D;
  return ModalNorm(Count, values, job.Earthquake.ModalCorrelation);
}

namespace {

// Holds no data of its own, so one instance can serve several drivers. The job's check mode
// decides per call between the allowable-stress check and the Eurocode 3 check.
class ProgramCheck final : public PlaceCheck3D {
 public:
  bool CheckPlace(const Job& job, const Results& results, TBeamEvaluation3D& st,
                  TPointChecks3D& checks, std::int32_t Place, const TBeamMomentShapes3D& shapes,
                  double X, double L, TPlaceCheck3D& r) override {
    const std::int32_t beam = st.Work.CurBeam;
    if (job.ElasticStressCheck)
      return StressCheckAtPlace3D(job, results, st, checks, beam, Place,
                                  job.ElasticBucklingCheck, L, X, r);
    return Eurocode3CheckAtPlace3D(job, results, st, checks, beam, Place, job.BucklingCheckEC3,
                                   L, X, PlaceForces3D(st, Place), shapes, r);
  }
};

}  // namespace

// The instance lives until the program ends, so a driver may keep its address.
PlaceCheck3D& ProgramPlaceCheck3D() {
  static ProgramCheck check;
  return check;
}

// The driver stores just the address and does not own the check, which must outlive it.
UnityAlongBeam3D::UnityAlongBeam3D(PlaceCheck3D& check) : check_(&check) {}

bool UnityAlongBeam3D::Single(const Job& job, const Results& results, TBeamEvaluation3D& st,
                              TPointChecks3D& checks, std::int32_t Place,
                              const TBeamMomentShapes3D& shapes, double X, double L,
                              TPlaceCheck3D& r) {
  // Cleared first, so nothing of an earlier place or mode survives in r. A failure is told by the
  // marker in r.Unity; the return value is true in that case too.
  r = {};
  if (!check_->CheckPlace(job, results, st, checks, Place, shapes, X, L, r))
    r.Unity = UnjudgedUnity3D;
  return true;
}

// Checks the place once per mode, in three directions and two passes. The modes of a direction are
// joined by ModalNorm, then the directions by the root of the sum of squares: direction norms 0.3,
// 0.4 and 0 give a unity of 0.5.
void UnityAlongBeam3D::Modal(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             TPointChecks3D& checks, const ModalResults3D& modal,
                             std::int32_t Place, const TBeamMomentShapes3D& shapes, double X,
                             double L, TUnityAtPlace3D& out,
                             std::vector<std::int32_t>& GoverningCodes, PassValues passes[2]) {
  const std::int32_t N = ModeCount(job, modal);
  // One slot more than the modes, since they count from 1 and slot 0 stays zero.
  const auto size = PlainIndex(N) + 1;
  unity_.assign(size, 0.0);
  stressMax_.assign(size, 0.0);
  stressMin_.assign(size, 0.0);
  const bool ec3 = !job.ElasticStressCheck;
  // Declared outside both passes, so the governing code belongs to the largest single-mode unity
  // of the whole place, not to the last pass.
  double largest = 0.0;
  // Each mode overwrites the forces of this place in the caller's state; the guard restores them
  // on leaving, so later readers find the original lines.
  PlaceGuard guard(state, Place);
  for (int pass = 0; pass < 2; ++pass) {
    double sumU = 0.0, sumMax = 0.0, sumMin = 0.0;
    bool unjudged = false;
    for (std::int32_t d = 0; d < 3; ++d) {
      for (std::int32_t m = 1; m <= N; ++m) {
        // Must come before Single, which reads the forces from the state. The two passes differ
        // just in the flag pass == 0.
        InterpolateModalEndForces3D(modal, state, state.Work.CurBeam, Place, state.DivisionCount,
                                    pass == 0, d, m);
        TPlaceCheck3D r;
        Single(job, results, state, checks, Place, shapes, X, L, r);
        // Stays set for the rest of the pass: one mode without a value in one direction is enough
        // to withhold the unity of that pass.
        if (Unjudged(r.Unity)) unjudged = true;
        unity_[PlainIndex(m)] = r.Unity;
        stressMax_[PlainIndex(m)] = r.MaxStress;
        stressMin_[PlainIndex(m)] = r.MinStress;
        out.FlagA = r.MaxExceeded;
        out.FlagB = r.MinExceeded;
        out.CodeB = r.ClassY;
        out.CodeC = r.ClassZ;
        out.UnityCheckKind = state.UnityCheckKind;
        if (ec3 && r.Unity > largest) {
          largest = r.Unity;
          GoverningCodes[PlainIndex(Place)] = r.Cause;
        }
      }
      if (ec3) out.CodeA = GoverningCodes[PlainIndex(Place)];
      const double u = ModalNorm(N, unity_, job.Earthquake.ModalCorrelation);
      const double smax = ModalNorm(N, stressMax_, job.Earthquake.ModalCorrelation);
      const double smin = ModalNorm(N, stressMin_, job.Earthquake.ModalCorrelation);
      sumU += u * u;
      sumMax += smax * smax;
      sumMin += smin * smin;
    }
    // The marker replaces the root, which would otherwise be built from squared markers. The
    // stresses are still handed over.
    passes[pass].Unity = unjudged ? UnjudgedUnity3D : std::sqrt(sumU);
    passes[pass].StressMax = std::sqrt(sumMax);
    passes[pass].StressMin = std::sqrt(sumMin);
  }
}

// Builds the lines of the shown combination for the whole beam, once with the earthquake added
// (plus_) and once with it subtracted (minus_). Returns whether the combination holds an
// earthquake case; if not, Check goes on with the caller's own state.
bool UnityAlongBeam3D::PrepareCombination(const Job& job, const Results& results,
                                          const TBeamEvaluation3D& state, UserInterface& ui,
                                          double& quakeFactor) {
  const std::int32_t beam = state.Work.CurBeam;
  const std::int32_t n = state.DivisionCount;
  // The design passes change a beam's section between two checks on the
  // same results: its self weight along the beam changes with it.
  const auto row = static_cast<std::size_t>(beam - 1);
  const PropertyRow section =
      row < job.BeamProps.PropertyRows.size() ? job.BeamProps.PropertyRows[row] : PropertyRow{};
  // The lines are reused while every key matches, so a walk over the places sums the combination
  // once. Anything new that influences the lines needs a key here, or old sums would be returned.
  if (jobId_ == &job && resultsId_ == &results && version_ == state.StoreFill.Version &&
      count_ == state.StoreFill.Count && beam_ == beam &&
      combination_ == state.Work.ShownCombination && divisions_ == n && section_ == section) {
    quakeFactor = quakeFactor_;
    return holdsQuake_;
  }
  // The keys are stored before the sums are made, so from here on the function must run through to
  // the end.
  jobId_ = &job;
  resultsId_ = &results;
  version_ = state.StoreFill.Version;
  count_ = state.StoreFill.Count;
  beam_ = beam;
  combination_ = state.Work.ShownCombination;
  divisions_ = n;
  section_ = section;
  holdsQuake_ = false;
  quakeFactor_ = 0.0;

  const auto places = PlainIndex(n) + 1;
  // Zeroed at every rebuild, because the members are added on top.
  for (auto& line : others_) line.assign(places, 0.0);
  for (auto& line : quake_) line.assign(places, 0.0);
  plus_.Work = state.Work;
  plus_.DivisionCount = n;
  ForEachCombinationMember3D(job, plus_, [&] {
    // Cleared for each member, so that what is added below belongs to that member alone. A member
    // whose distributions cannot be computed adds nothing.
    ClearDistributionArrays3D(plus_);
    if (!ComputeDistributions3D(job, results, plus_, ui)) return;
    const bool quake = IsEarthquakeCase3D(job, plus_.LoadCaseIndex);
    if (quake) {
      holdsQuake_ = true;
      quakeFactor_ += plus_.Work.ShownFactor;
    }
    // Earthquake members are kept apart because their sign is still open; the others act in one
    // sense.
    auto& sum = quake ? quake_ : others_;
    const auto lines = Lines(plus_);
    for (std::size_t k = 0; k < 6; ++k)
      for (std::size_t i = 0; i < places; ++i) sum[k][i] += (*lines[k])[i];
  });
  // The geometry of the beam, whatever member came last.
  minus_.Work = plus_.Work;
  // minus_ is not evaluated by itself, so it borrows the beam length, end forces and case index
  // from plus_; its lines are filled below.
  minus_.DivisionCount = n;
  minus_.LoadCaseIndex = plus_.LoadCaseIndex;
  minus_.Geometry = plus_.Geometry;
  minus_.EndForcesI3D = plus_.EndForcesI3D;
  minus_.EndForcesJ3D = plus_.EndForcesJ3D;
  const auto plusLines = Lines(plus_);
  const auto minusLines = Lines(minus_);
  // Until here plus_ still holds the lines of the last member; they are replaced by the sums. With
  // 10 from the other members and 4 from the earthquake, plus_ gets 14 and minus_ gets 6.
  for (std::size_t k = 0; k < 6; ++k) {
    plusLines[k]->assign(places, 0.0);
    minusLines[k]->assign(places, 0.0);
    for (std::size_t i = 0; i < places; ++i) {
      (*plusLines[k])[i] = others_[k][i] + quake_[k][i];
      (*minusLines[k])[i] = others_[k][i] - quake_[k][i];
    }
  }
  // Comes after the sums, so that the extremes belong to the combined lines and not to the last
  // member.
  DistributionExtremes3D(plus_);
  DistributionExtremes3D(minus_);
  quakeFactor = quakeFactor_;
  return holdsQuake_;
}

// Gives the result of one place and widens the extremes the caller carries from place to place. It
// returns false for an unusable beam, place or line length, with out cleared and the extremes
// untouched.
bool UnityAlongBeam3D::Check(const Job& job, const Results& results, TBeamEvaluation3D& state,
                             TPointChecks3D& checks, UserInterface& ui,
                             const ModalResults3D& modal, std::int32_t Place,
                             const TBeamMomentShapes3D& shapes, double X, double L,
                             TUnityAtPlace3D& out, TUnityExtremes3D& extremes,
                             std::vector<std::int32_t>& GoverningCodes) {
  out = {};
  const std::int32_t n = state.DivisionCount;
  const std::int32_t beam = state.Work.CurBeam;
  const auto places = PlainIndex(n) + 1;
  // With n divisions there are n + 1 places, so for n = 4 the places 0 to 4 are valid.
  if (n < 1 || Place < 0 || Place > n || beam < 1 || beam > job.BeamCount) return false;
  for (const TKrachtsverdeling* line : Lines(state))
    if (line->size() < places) return false;
  // Grows to fit and fills just the new places with 1; codes already found are kept.
  if (GoverningCodes.size() < places) GoverningCodes.resize(places, 1);
  const bool ec3 = !job.ElasticStressCheck;
  if (ec3 && state.GoverningBuckling.size() != places) state.GoverningBuckling.resize(places);

  const TAardbeving& quake = job.Earthquake;
  // The shown-case path and the combination path exclude each other through ShowBaseCases.
  // PrepareCombination stands last in its condition, so no lines are summed when they are not
  // needed.
  const bool quakeShown = quake.SwitchedOn && state.Work.ShowBaseCases &&
                          quake.EarthquakeCaseNo == state.Work.ShownBaseCase;
  double quakeFactor = 0.0;
  const bool combinedQuake = quake.SwitchedOn && !state.Work.ShowBaseCases &&
                             PrepareCombination(job, results, state, ui, quakeFactor);

  if (quakeShown) {
    // Modal writes a code just for a unity above zero, so the code of an earlier run has to be
    // reset first.
    if (ec3) GoverningCodes[PlainIndex(Place)] = 1;
    PassValues passes[2];
    Modal(job, results, state, checks, modal, Place, shapes, X, L, out, GoverningCodes, passes);
    if (!ec3) {
      // Both stresses are square roots and so not negative, and either can be the larger. Each is
      // therefore held against both extremes: with StressMax 5 and StressMin 8, the 8 can raise
      // MaxStress and the 5 can lower MinStress. Both passes count for the extremes, while out
      // keeps the second.
      for (const PassValues& p : passes) {
        out.StressMax = p.StressMax;
        out.StressMin = p.StressMin;
        if (out.StressMax > extremes.MaxStress) extremes.MaxStress = out.StressMax;
        if (out.StressMin > extremes.MaxStress) extremes.MaxStress = out.StressMin;
        if (out.StressMin < extremes.MinStress) extremes.MinStress = out.StressMin;
        if (out.StressMax < extremes.MinStress) extremes.MinStress = out.StressMax;
      }
    }
    // The marker is larger than a real unity, so one unjudged pass makes the place unjudged.
    out.Unity = std::max(passes[0].Unity, passes[1].Unity);
  } else if (combinedQuake) {
    // The earthquake acts in both senses on the other members of the
    // combination; the worse of the two governs.
    TPlaceCheck3D r[2];
    TBeamEvaluation3D* st[2] = {&plus_, &minus_};
    // Each sense has its own evaluation and point checks, so the second check does not overwrite
    // what the first one left.
    TPointChecks3D* ck[2] = {&plusChecks_, &minusChecks_};
    std::int32_t kind[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      Single(job, results, *st[s], *ck[s], Place, shapes, X, L, r[s]);
      kind[s] = st[s]->UnityCheckKind;
    }
    // Equal unities fall to the plus sense. Unities 0.7 and 0.9 pick the minus sense, and its
    // flags, codes and check kind come along, so they describe the unity that is reported.
    const int w = r[1].Unity > r[0].Unity ? 1 : 0;
    out.Unity = r[w].Unity;
    out.FlagA = r[w].MaxExceeded;
    out.FlagB = r[w].MinExceeded;
    out.CodeA = r[w].Cause;
    out.CodeB = r[w].ClassY;
    out.CodeC = r[w].ClassZ;
    out.UnityCheckKind = kind[w];
    // The check wrote its buckling result into plus_ or minus_; callers look in their own state,
    // so the entry of the governing sense is copied there.
    if (st[w]->GoverningBuckling.size() > PlainIndex(Place)) {
      if (state.GoverningBuckling.size() < places) state.GoverningBuckling.resize(places);
      state.GoverningBuckling[PlainIndex(Place)] = st[w]->GoverningBuckling[PlainIndex(Place)];
    }
    if (ec3) {
      GoverningCodes[PlainIndex(Place)] = out.CodeA;
    } else {
      // The stresses take the outermost value of both senses, which need not come from the sense
      // with the larger unity.
      out.StressMax = std::max(r[0].MaxStress, r[1].MaxStress);
      out.StressMin = std::min(r[0].MinStress, r[1].MinStress);
    }
  } else {
    TPlaceCheck3D r;
    // Also serves a combination without an earthquake member: the caller's lines then already
    // describe it.
    Single(job, results, state, checks, Place, shapes, X, L, r);
    out.Unity = r.Unity;
    out.FlagA = r.MaxExceeded;
    out.FlagB = r.MinExceeded;
    out.CodeA = r.Cause;
    out.CodeB = r.ClassY;
    out.CodeC = r.ClassZ;
    out.UnityCheckKind = state.UnityCheckKind;
    if (ec3) {
      GoverningCodes[PlainIndex(Place)] = r.Cause;
      // This path reports no stresses in Eurocode 3 mode, so the range is held at zero.
      extremes.MaxStress = extremes.MinStress = 0.0;
    } else {
      out.StressMax = r.MaxStress;
      out.StressMin = r.MinStress;
    }
  }
  if (!ec3) ApplyExtremes(out, extremes);
  // The marker takes part in this comparison, so a single unjudged place lifts MaxUnity to it;
  // test for the marker before showing the maximum as a number.
  if (out.Unity > extremes.MaxUnity) extremes.MaxUnity = out.Unity;
  if (out.Unity < extremes.MinUnity) extremes.MinUnity = out.Unity;
  return true;
}

// Walks the places from one beam end to the other and hands each accepted result to the callback.
// The driver comes from the caller, so its summed combination lines can also serve a later walk.
void CheckAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                      TPointChecks3D& checks, UnityAlongBeam3D& driver, UserInterface& ui,
                      const ModalResults3D& modal, std::vector<std::int32_t>& GoverningCodes,
                      const std::function<void(std::int32_t, const TUnityAtPlace3D&)>& each) {
  const std::int32_t n = state.DivisionCount;
  if (n < 1) return;
  const auto places = static_cast<std::size_t>(n) + 1;
  if (state.DistributionMy.size() < places || state.DistributionMz.size() < places) return;
  if (state.GoverningBuckling.size() < places) state.GoverningBuckling.resize(places);
  TBeamMomentShapes3D shapes;
  // The moment shapes describe the whole beam, so they are determined once before the walk.
  // Without the Eurocode 3 buckling check they stay at their defaults.
  if (!job.ElasticStressCheck && job.BucklingCheckEC3)
    shapes = BeamMomentShapes3D(
        ClassifyMomentShape3D(job, state, n, state.DistributionMy, state.DistributionMz), state);
  const double L = state.Geometry.BeamLength;
  // The division is valid because n < 1 has already returned. A length of 6 with n = 4 gives a
  // step of 1.5 and places at 0, 1.5, 3, 4.5 and 6.
  state.Work.DiagramStep = L / n;
  TUnityExtremes3D extremes;
  for (std::int32_t i = 0; i <= n; ++i) {
    // Multiplied from the index instead of added up, so rounding does not build up along the beam.
    state.Work.DiagramX = i * state.Work.DiagramStep;
    TUnityAtPlace3D out;
    if (driver.Check(job, results, state, checks, ui, modal, i, shapes, state.Work.DiagramX, L, out,
                     extremes, GoverningCodes))
      each(i, out);
  }
}

// Checks a single place with a driver of its own, which is dropped afterwards. An earthquake
// combination is then summed anew at every call, so a loop over places is better served by
// CheckAlongBeam3D or a driver that is kept.
bool StressAndUnityAlongBeam3D(const Job& job, const Results& results, TBeamEvaluation3D& state,
                               TPointChecks3D& checks, UserInterface& ui,
                               const ModalResults3D& modal, std::int32_t Place,
                               const TBeamMomentShapes3D& shapes, double X, double L,
                               TUnityAtPlace3D& out, TUnityExtremes3D& extremes,
                               std::vector<std::int32_t>& GoverningCodes) {
  UnityAlongBeam3D driver;
  return driver.Check(job, results, state, checks, ui, modal, Place, shapes, X, L, out, extremes,
                      GoverningCodes);
}

}  // namespace quorv
