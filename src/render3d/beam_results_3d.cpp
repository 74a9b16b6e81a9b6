/*
 * Gathers the lines for a beam's result plot: the unity check, the force envelopes over the chosen
 * cases, and the required reinforcement of one case or as an envelope. PrepareBeamResults3D picks
 * the branch from the chosen component and the envelope setting, lets the steps fill the work
 * arrays of a TBeamResultsPass3D and copies the usable lines to the result. The envelope loops
 * compute one case at a time into ctx.Distributions and read it before the next overwrites it. The
 * installed function uses one program-wide pass, so its arrays last from plot to plot.
 */
#include "render3d/beam_results_3d.h"

#include <algorithm>
#include <cmath>

#include "engine3d/beam_result_services_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "model/program_state.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

// Marks a bound that no value has reached: lows start at 1e28 and highs at -1e28, and the tests
// against 8e27 recognise them.
constexpr double Start = 1e28;

// Both ends are places, so 200 divisions have 201. A negative count reads as 0 and gives one
// place.
std::size_t PlacesOfDivisions(std::int32_t n) {
  return static_cast<std::size_t>(std::max(n, 0)) + 1;
}

void Trace(TBeamResultsPass3D& pass, const char* what) {
  if (pass.Recording) pass.Trace.emplace_back(what);
}

// The item as the layout in force reads it; an index outside the layout
// reads as bending Z.
ForceComponent3D ChosenComponent(const Render3DContext& ctx) {
  const bool reinforced = ctx.job.ReinforcementData3D;
  const std::int32_t item = ctx.View != nullptr ? ctx.View->ForceTypeItem : 0;
  const ForceComponent3D c = ForceComponentOfItem3D(item, reinforced);
  if (c == ComponentNone3D) return ComponentMz3D;
  // Without the stress calculation a unity item falls back to bending Z in the same way.
  if (c == ComponentUnity3D && !ctx.job.StressCalculation3D) return ComponentMz3D;
  return c;
}

void StartEnvelope(std::vector<double>& lo, std::vector<double>& hi, std::size_t places) {
  lo.assign(places, Start);
  hi.assign(places, -Start);
}

void WidenEnvelope(std::vector<double>& lo, std::vector<double>& hi, const TKrachtsverdeling& v) {
  // Stops at the shortest of the three, so a line with fewer places leaves the rest of the
  // envelope at its start values.
  const std::size_t n = std::min({lo.size(), hi.size(), v.size()});
  for (std::size_t i = 0; i < n; ++i) {
    lo[i] = std::min(lo[i], v[i]);
    hi[i] = std::max(hi[i], v[i]);
  }
}

// The chosen cases of the kind; an entry 0 reads as case 1 and is kept so.
TBereik& ChosenList(Render3DContext& ctx, bool base) {
  TBereik& list = base ? ctx.State.Display.EnvelopeBaseCases : ctx.State.Display.EnvelopeCombinations;
  for (auto& n : list)
    if (n == 0) n = 1;
  return list;
}

bool InStore(const Render3DContext& ctx, bool base, std::int32_t n) {
  // Follows the job pointer directly, so the envelope loops test Distributions.Bound() before they
  // come here.
  const Job& job = *ctx.Distributions.job;
  return n >= 1 && n <= (base ? StoredCaseCount3D(job) : job.CombinationCount);
}

// Case n of the kind for CurBeam into the distributions.
bool ComputeCase(Render3DContext& ctx, bool base, std::int32_t n, std::int32_t divisions) {
  PlotDistributions3D& d = ctx.Distributions;
  WorkValues& w = d.Evaluation.Work;
  w.ShowBaseCases = base;
  if (base) {
    // The shown number counts from 1 and the index from 0, so case 3 sets them to 3 and 2. A
    // combination leaves both as they were.
    w.ShownBaseCase = n;
    d.Evaluation.LoadCaseIndex = n - 1;
    return RefreshAndComputeBaseCase3D(d, divisions);
  }
  w.ShownCombination = n;
  return RefreshAndComputeCombination3D(d, divisions);
}

}  // namespace

bool ReinforcementOfCase3D(const Job& job, const Results& results, TBeamEvaluation3D& e,
                           UserInterface& messages, ReinforcementAxes3D axes,
                           TBeamResultsPass3D& pass) {
  const std::int32_t beam = e.Work.CurBeam;
  const std::int32_t n = e.DivisionCount;
  const std::size_t places = PlacesOfDivisions(n);
  // Required lines, minima and extremes are reset before the first return, so a refused beam shows
  // zeros rather than the values of the beam before. The extremes start reversed, so the first
  // designed place sets both.
  for (auto& line : pass.Required) line.assign(places, 0.0);
  pass.FirstMinimum.fill(0.0);
  for (auto& pair : pass.RequiredExtremes) pair = {Start, -Start};
  if (n < 1) {
    for (auto& flags : pass.Reinforcement.ShearReinforcementNeeded3D) flags.clear();
    for (auto& shear : pass.Reinforcement.ShearReinforcement3D) shear.clear();
    return false;
  }
  // The shear flags and values of another beam never outlive this one.
  AllocReinforcementResults3D(job, pass.Reinforcement, n);
  if (!ReinforcementRowUsable3D(job, beam)) return false;
  // The moment lines must already have been computed for this beam and division count; shorter
  // ones are refused because the loops below index every place.
  if (e.DistributionMy.size() < places || e.DistributionMz.size() < places) return false;
  const ReinforcementRow& row = job.BeamProps.ReinforcementRows[static_cast<std::size_t>(beam - 1)];
  const double L = e.Geometry.BeamLength;
  bool shiftedY = false, shiftedZ = false;
  // Each axis is shifted with its own row entries, 3 to 5 for My and 0 to 2 for Mz, and reports on
  // its own whether it succeeded.
  if (job.ShiftedMomentLines3D) {
    shiftedY = ComputeDeflectionLine3D(job, results, e, messages, beam, e.DistributionMy,
                                       e.DistributionVy, L, row[3], row[4], row[5], true,
                                       pass.LinesY, &pass.Chains);
    shiftedZ = ComputeDeflectionLine3D(job, results, e, messages, beam, e.DistributionMz,
                                       e.DistributionVz, L, row[0], row[1], row[2], false,
                                       pass.LinesZ, &pass.Chains);
  }
  // With the setting off or the shift refused, the plain moment line serves as both upper and
  // lower line, with the shear as computed. One axis can fall back while the other stays shifted.
  if (!shiftedY) {
    pass.LinesY.LineMax = pass.LinesY.LineMin = e.DistributionMy;
    pass.LinesY.ShearLine = e.DistributionVy;
  }
  if (!shiftedZ) {
    pass.LinesZ.LineMax = pass.LinesZ.LineMin = e.DistributionMz;
    pass.LinesZ.ShearLine = e.DistributionVz;
  }
  TReinforcementInputs3D in;
  // Holds pointers to the vectors of e and pass, not copies, so those must stay alive and in place
  // until the last place is designed.
  in.LineMaxY = &pass.LinesY.LineMax;
  in.LineMinY = &pass.LinesY.LineMin;
  in.LineMaxZ = &pass.LinesZ.LineMax;
  in.LineMinZ = &pass.LinesZ.LineMin;
  in.N = &e.DistributionN;
  in.Mx = &e.DistributionM;
  in.Vy = &pass.LinesY.ShearLine;
  in.Vz = &pass.LinesZ.ShearLine;
  in.DivisionCount = n;
  in.EarthquakeCase = e.Work.ShowBaseCases && IsEarthquakeCase3D(job, e.LoadCaseIndex);
  pass.Places.Resize(n);
  const double steel = row[7], concrete = row[6];
  // This run over all places comes first because it fills pass.Places, whose BiaxialFactor the
  // factored lines below need.
  for (std::int32_t i = 0; i <= n; ++i)
    ComputeReinforcementAtPlace3D(job, in, beam, i, steel, concrete, pass.Places, pass.Reinforcement);

  // The design moments of each axis: the lines times the biaxial factor of
  // the place, then designed place by place (about y first at each place).
  const auto factored = [&](const TShiftedLines3D& lines, TKrachtsverdeling& f1,
                            TKrachtsverdeling& f2) {
    f1.assign(places, 0.0);
    f2.assign(places, 0.0);
    for (std::size_t i = 0; i < places; ++i) {
      const double f = pass.Places.BiaxialFactor[i];
      // A factor of 1.2 turns moments of 50 and -30 at a place into 60 and -36. The unfactored
      // lines in pass stay as they are.
      f1[i] = f * lines.LineMax[i];
      f2[i] = f * lines.LineMin[i];
    }
  };
  const bool withY = axes != ReinforcementAxes3D::AboutZ;
  const bool withZ = axes != ReinforcementAxes3D::AboutY;
  // A copy in which only the axes to be designed are pointed at factored moments; an axis left out
  // keeps its unfactored lines.
  TReinforcementInputs3D design = in;
  if (withY) {
    factored(pass.LinesY, pass.Factored1, pass.Factored2);
    design.LineMaxY = &pass.Factored1;
    design.LineMinY = &pass.Factored2;
  }
  if (withZ) {
    factored(pass.LinesZ, pass.Factored3, pass.Factored4);
    design.LineMaxZ = &pass.Factored3;
    design.LineMinZ = &pass.Factored4;
  }
  const auto designPlace = [&](std::int32_t i, bool aboutY) {
    const ReinforcementResult3D r =
        ReinforcementAboutAxis3D(job, design, beam, i, steel, concrete, aboutY, pass.Reinforcement);
    // A refused place keeps the 0 from the start and doesn't touch the extremes.
    if (r.PlaceRefused) return;
    const std::size_t first = aboutY ? 0 : 2;
    const double values[2] = {r.Reinforcement1, r.Reinforcement2};
    for (std::size_t k = 0; k < 2; ++k) {
      // Faces 0 and 1 belong to the design about y, 2 and 3 to that about z; the second value
      // about z lands in face 3.
      const std::size_t face = first + k;
      pass.Required[face][static_cast<std::size_t>(i)] = values[k];
      // The minimum reinforcement of the face where it is first met.
      const double minimum = pass.Reinforcement.MinReinforcement3D[k];
      if (pass.FirstMinimum[face] == 0.0 && minimum > 1e-28) pass.FirstMinimum[face] = minimum;
      auto& extremes = pass.RequiredExtremes[face];
      extremes[0] = std::min(extremes[0], values[k]);
      extremes[1] = std::max(extremes[1], values[k]);
    }
  };
  for (std::int32_t i = 0; i <= n; ++i) {
    if (withY) designPlace(i, true);
    if (withZ) designPlace(i, false);
  }
  return true;
}

namespace {

bool ReinforcementOfCase(Render3DContext& ctx, bool aboutY, TBeamResultsPass3D& pass) {
  PlotDistributions3D& d = ctx.Distributions;
  return ReinforcementOfCase3D(*d.job, *d.results, d.Evaluation, d.Messages,
                               aboutY ? ReinforcementAxes3D::AboutY : ReinforcementAxes3D::AboutZ,
                               pass);
}

// Smallest and largest positive value of a line; 0 for none.
void PositiveRange(const std::vector<double>& v, double& lowest, double& highest) {
  // The line (0, 3, -1, 7) gives 3 and 7. Zeros, negative values and NaN are passed over; if
  // nothing remains, both bounds still hold their start values and are set to 0 below.
  lowest = Start;
  highest = -Start;
  for (const double x : v) {
    if (!(x > 0.0)) continue;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  if (lowest > 8e27) lowest = 0.0;
  if (highest < -8e27) highest = 0.0;
}

void SettleScale(TBeamResultsPass3D& pass, bool aboutY) {
  // The scale of an axis is taken from its first face alone, 0 about y or 2 about z.
  const std::size_t first = aboutY ? 0 : 2;
  TReinforcementScale3D& s = pass.Scale[aboutY ? 0 : 1];
  PositiveRange(pass.RequiredMin[first], s.LowestMin, s.HighestMin);
  PositiveRange(pass.RequiredMax[first], s.LowestMax, s.HighestMax);
}

void ReinforcementEnvelope(Render3DContext& ctx, bool aboutY, bool base, bool bothAxes,
                           TBeamResultsPass3D& pass) {
  PlotDistributions3D& d = ctx.Distributions;
  const std::int32_t n = std::max<std::int32_t>(1, ctx.DivisionCount);
  const std::size_t places = PlacesOfDivisions(n);
  // Without bothAxes only the two faces of the asked axis start again, and the other two keep
  // their earlier envelope. This comes before the Bound() test, so an unbound context leaves start
  // values, which Reached() reports as no envelope.
  for (std::size_t s = 0; s < 4; ++s)
    if (bothAxes || (s < 2) == aboutY) StartEnvelope(pass.RequiredMin[s], pass.RequiredMax[s], places);
  if (!ctx.Distributions.Bound()) return;
  d.Evaluation.Work.CurBeam = ctx.CurBeam;
  const std::size_t first = aboutY ? 0 : 2;
  for (const std::int32_t c : ChosenList(ctx, base)) {
    // A case outside the store, or one that can't be computed or designed, is passed over, so the
    // envelope covers the remaining ones.
    if (!InStore(ctx, base, c)) continue;
    if (!ComputeCase(ctx, base, c, n)) continue;
    if (!ReinforcementOfCase(ctx, aboutY, pass)) continue;
    for (std::size_t s = first; s < first + 2; ++s)
      WidenEnvelope(pass.RequiredMin[s], pass.RequiredMax[s], pass.Required[s]);
  }
  SettleScale(pass, aboutY);
}

bool Reached(const std::vector<double>& lo) {
  // The first place speaks for the whole line, as WidenEnvelope works from place 0 upwards: once a
  // line has been taken in, its low has dropped from 1e28.
  return !lo.empty() && lo.front() < 8e27;
}

}  // namespace

TBeamResultsPass3D& ProgramBeamResultsPass3D() {
  static TBeamResultsPass3D pass;
  return pass;
}

void ComputeUnityCheckAlongBeam3D(Render3DContext& ctx, TBeamResultsPass3D& pass,
                                  std::vector<double>& unity) {
  PlotDistributions3D& d = ctx.Distributions;
  TBeamEvaluation3D& e = d.Evaluation;
  // Taken from the evaluation and not from ctx, so the distributions of the case have to be
  // computed beforehand. If they are too short or unbound, unity keeps its full length with zeros,
  // and the two stress lines keep their start values.
  const std::int32_t n = e.DivisionCount;
  const std::size_t places = PlacesOfDivisions(n);
  unity.assign(places, 0.0);
  pass.UnityWorkHigh3D.assign(places, -Start);
  pass.UnityWorkLow3D.assign(places, Start);
  if (!ctx.Distributions.Bound() || n < 1 || e.DistributionMy.size() < places) return;
  const Job& job = *d.job;
  const Results& results = *d.results;
  // The callback runs during this call and writes by place index, so the order in which places are
  // reported doesn't matter.
  CheckAlongBeam3D(job, results, e, pass.Checks, pass.Driver, d.Messages, CurrentModalResults3D(),
                   pass.GoverningCodes, [&](std::int32_t i, const TUnityAtPlace3D& out) {
                     const auto k = static_cast<std::size_t>(i);
                     unity[k] = out.Unity;
                     pass.UnityWorkHigh3D[k] = out.StressMax;
                     pass.UnityWorkLow3D[k] = out.StressMin;
                   });
}

void ComputeBeamEnvelopes3D(Render3DContext& ctx, int Kind, std::int32_t Beam, bool unityItem,
                            TBeamResultsPass3D& pass) {
  // Without chosen envelopes the division count becomes 200, and it stays so in ctx after the
  // call.
  if (!ctx.State.Display.EnvelopesChosen) ctx.DivisionCount = 200;
  const std::int32_t n = std::max<std::int32_t>(1, ctx.DivisionCount);
  const std::size_t places = PlacesOfDivisions(n);
  for (std::size_t k = 0; k < 6; ++k) StartEnvelope(pass.EnvelopeMin[k], pass.EnvelopeMax[k], places);
  if (unityItem) StartEnvelope(pass.EnvelopeMin[6], pass.EnvelopeMax[6], places);
  if (!ctx.Distributions.Bound()) return;
  PlotDistributions3D& d = ctx.Distributions;
  d.Evaluation.Work.CurBeam = Beam;
  const bool base = Kind == 0;
  std::vector<double> unity;
  for (const std::int32_t c : ChosenList(ctx, base)) {
    if (!InStore(ctx, base, c)) continue;
    if (!ComputeCase(ctx, base, c, n)) continue;
    const TBeamEvaluation3D& e = d.Evaluation;
    // The order fixes the envelope numbers 0 to 5: N, Vy, Vz, M, My, Mz; number 6 is the unity
    // check. The pointers lead into the evaluation and are used up before the next case is
    // computed.
    const std::array<const TKrachtsverdeling*, 6> lines{&e.DistributionN,  &e.DistributionVy,
                                                         &e.DistributionVz, &e.DistributionM,
                                                         &e.DistributionMy, &e.DistributionMz};
    if (unityItem) {
      ComputeUnityCheckAlongBeam3D(ctx, pass, unity);
      WidenEnvelope(pass.EnvelopeMin[6], pass.EnvelopeMax[6], unity);
    }
    for (std::size_t k = 0; k < 6; ++k)
      WidenEnvelope(pass.EnvelopeMin[k], pass.EnvelopeMax[k], *lines[k]);
    // Where a point load stands at a place, the shear on its other side too.
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}}) {
      // The shear jumps at a point load: with 12 on one side of a load of 20 and -8 on the other,
      // the envelope there has to hold both. k = 1 stands for Vy and k = 2 for Vz.
      std::vector<double> beyond(e.DistributionVy.size());
      for (std::size_t i = 0; i < beyond.size(); ++i) beyond[i] = ShearOtherSide3D(e, k == 2, i);
      WidenEnvelope(pass.EnvelopeMin[k], pass.EnvelopeMax[k], beyond);
    }
  }
}

void ComputeReinforcement3DBase(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass) {
  ReinforcementEnvelope(ctx, AboutY, true, false, pass);
}

void ComputeReinforcement3DComb(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass) {
  // Starts the envelopes of both axes again but fills only the asked one, whereas the base case
  // variant leaves the other axis untouched.
  ReinforcementEnvelope(ctx, AboutY, false, true, pass);
}

void ComputeReinforcement3DShown(Render3DContext& ctx, bool AboutY, TBeamResultsPass3D& pass) {
  const std::size_t places = PlacesOfDivisions(std::max<std::int32_t>(1, ctx.DivisionCount));
  // No case is computed here: the design reads the distributions as they stand, so the shown case
  // must already be in them. Zeros at full length remain when the context is unbound.
  for (auto& line : pass.Required) line.assign(places, 0.0);
  if (!ctx.Distributions.Bound()) return;
  ReinforcementOfCase(ctx, AboutY, pass);
}

void PrepareBeamResults3D(Render3DContext& ctx, bool WithUnityCheck, TBeamResults3D& r,
                          TBeamResultsPass3D& pass) {
  const Job& job = ctx.job;
  const ForceComponent3D component = ChosenComponent(ctx);
  const bool reinforcementPlot =
      job.ReinforcementData3D &&
      (component == ComponentReinforcementY3D || component == ComponentReinforcementZ3D);
  const bool envelopes = ctx.State.Display.EnvelopesChosen;
  // The envelope lines are emptied first, so the early returns below leave empty lines instead of
  // those of the previous beam. Extremes of (1e28, 1e28) mean that no positive value was found.
  for (auto& line : r.EnvelopeMin) line.clear();
  for (auto& line : r.EnvelopeMax) line.clear();
  r.UnityMin.clear();
  r.UnityMax.clear();
  for (auto& line : r.ReinforcementMin) line.clear();
  for (auto& line : r.ReinforcementMax) line.clear();
  for (auto& pair : r.ReinforcementExtremes) pair = {Start, Start};

  // A force plot of one case gets at most the unity line and leaves at the next return. A
  // reinforcement plot comes through here with or without envelopes and is split further down.
  if (!envelopes || reinforcementPlot) {
    Trace(pass, "case");
    if (!job.ReinforcementData3D && WithUnityCheck) {
      Trace(pass, "unity");
      ComputeUnityCheckAlongBeam3D(ctx, pass, r.Unity);
    }
    if (!reinforcementPlot) return;
    const bool aboutY = component == ComponentReinforcementY3D;
    const std::size_t first = aboutY ? 0 : 2;
    if (!envelopes) {
      Trace(pass, "reinforcement");
      ComputeReinforcement3DShown(ctx, aboutY, pass);
      for (std::size_t s = first; s < first + 2; ++s) {
        r.Reinforcement[s] = pass.Required[s];
        double lo = 0.0, hi = 0.0;
        PositiveRange(pass.Required[s], lo, hi);
        // Only a line with a positive value replaces the start pair, so a face that needs no
        // reinforcement keeps it.
        if (hi > 0.0) r.ReinforcementExtremes[s] = {lo, hi};
      }
      return;
    }
    Trace(pass, "reinforcement envelopes");
    if (ctx.ShowBaseCases)
      ComputeReinforcement3DBase(ctx, aboutY, pass);
    else
      ComputeReinforcement3DComb(ctx, aboutY, pass);
    for (std::size_t s = first; s < first + 2; ++s) {
      // A face that no case reached keeps its empty lines.
      if (!Reached(pass.RequiredMin[s])) continue;
      r.ReinforcementMin[s] = pass.RequiredMin[s];
      r.ReinforcementMax[s] = pass.RequiredMax[s];
      double lo = 0.0, hi = 0.0, lo2 = 0.0, hi2 = 0.0;
      PositiveRange(pass.RequiredMin[s], lo, hi);
      PositiveRange(pass.RequiredMax[s], lo2, hi2);
      // The low bound comes from the minimum line if that has a positive value, else from the
      // maximum line: minima of 0 throughout with maxima from 2 to 9 give (2, 9).
      if (hi2 > 0.0) r.ReinforcementExtremes[s] = {lo > 0.0 ? lo : lo2, hi2};
    }
    return;
  }
  // Force envelopes run through each chosen case, and this work is done only while the force type
  // window is open.
  if (ctx.View == nullptr || !ctx.View->ForceTypeWindowOpen) return;
  Trace(pass, "envelopes");
  const bool unityItem = !job.ReinforcementData3D && component == ComponentUnity3D;
  // Passes the kind as 0 for base cases and 1 for combinations; the step tests for 0 alone.
  ComputeBeamEnvelopes3D(ctx, ctx.ShowBaseCases ? 0 : 1, ctx.CurBeam, unityItem, pass);
  // No case behind the envelope: nothing to draw.
  if (!Reached(pass.EnvelopeMin[0])) return;
  for (std::size_t k = 0; k < 6; ++k) {
    r.EnvelopeMin[k] = pass.EnvelopeMin[k];
    r.EnvelopeMax[k] = pass.EnvelopeMax[k];
  }
  if (unityItem) {
    r.UnityMin = pass.EnvelopeMin[6];
    r.UnityMax = pass.EnvelopeMax[6];
  }
}

void InstallBeamResults3D() {
  // Captures nothing: context and result belong to the caller, and only the work arrays come from
  // the program-wide pass.
  ProgramBeamResultLines3D() = [](Render3DContext& ctx, bool unity, TBeamResults3D& r) {
    PrepareBeamResults3D(ctx, unity, r, ProgramBeamResultsPass3D());
  };
}

}  // namespace quorv
