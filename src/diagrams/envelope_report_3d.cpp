/*
 * Evaluates the chosen beams of a 3D job case by case and prints the extremes of the forces and
 * moments, followed by either stresses with unity checks or the required reinforcement about both
 * axes. The shared frame calls Prepare once and then, for each section, the title, the line after
 * the case list and Beam for one beam after another. Evaluate puts one case into the distributions
 * of s_, and Beam gathers these into the envelopes held in s_ and stress_. Reinforcement goes
 * through the cases a second time and gathers into rebar_. These members are reset per beam, so a
 * beam's tables are written before the next beam starts.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "design/reinforcement_lines_3d.h"
#include "diagrams/envelope_report.h"
#include "diagrams/envelopes_3d.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/modal_results_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/report_text.h"
#include "runcontrol/reinforcement_pass_3d.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

namespace {

using report::CourierNew;
using report::Fixed;
using report::Int;
using report::Par;
using report::Run;
using report::RunOn;
using report::TimesNewRoman;

constexpr std::int32_t EnvelopeDivisions3D = 200;
// Both beam ends are places, so the indices run from 0 to 200.
constexpr std::size_t EnvelopePlaces3D = EnvelopeDivisions3D + 1;
// The font size of the reinforcement rows, the per-beam report's.
constexpr int EnvelopeReportFontSize3D = 8;

using envelope_report::InLength;
using envelope_report::LengthKind;

// The unit lines of the force (F) and moment (Mo) tables.
std::string ForceUnitLine3D(const Job& job, bool moments, bool combinations) {
  // Systems 0 to 3 are metric, in the order of the lists below; 4 to 6 take the lb line and 7
  // upward the cwt line. A negative index gives an empty string, and the caller then prints no
  // unit line.
  const int system = report::UnitSystemIndex(job.UnitSystem);
  if (system < 0) return {};
  static constexpr std::array<std::string_view, 4> siF{
      "  [m]      [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
      "  [mm]     [kN]       [kN]        [kN]        [kN]        [kN]        [kN]",
      "  [m]      [N]        [N]         [N]         [N]         [N]         [N]",
      "  [mm]     [N]        [N]         [N]         [N]         [N]         [N]"};
  // The combinations' line has always had a blank in its fifth unit.
  static constexpr std::array<std::string_view, 2> siFCombination{
      "  [m]      [N]        [N]         [N]         [N]         [N ]        [N]",
      "  [mm]     [N]        [N]         [N]         [N]         [N ]        [N]"};
  static constexpr std::array<std::string_view, 4> siMo{
      "  [m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]      [kN.m]",
      "  [mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]     [kN.mm]",
      "  [m]      [N.m]       [N.m]       [N.m]       [N.m]       [N.m]       [N.m]",
      "  [mm]     [N.mm]      [N.mm]      [N.mm]      [N.mm]      [N.mm]      [N.mm]"};
  if (system < 4) {
    const auto k = static_cast<std::size_t>(system);
    if (moments) return std::string(siMo[k]);
    // The separate list holds only the two systems with forces in N, hence the shift by 2: system
    // 3 reads entry 1. The systems in kN share their line with the base cases.
    if (combinations && k >= 2) return std::string(siFCombination[k - 2]);
    return std::string(siF[k]);
  }
  const bool cwt = system >= 7;
  std::string line;
  if (moments)
    line = cwt ? " [in]     [cwt.in]    [cwt.in]    [cwt.in]    [cwt.in]    [cwt.in]    [cwt.in]"
               : " [in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]     [lb.in]";
  else
    line = cwt ? " [in]      [cwt]      [cwt]       [cwt]       [cwt]       [cwt]       [cwt]"
               : " [in]      [lb]       [lb]        [lb]        [lb]        [lb]        [lb]";
  return InLength(line, LengthKind(system));
}

std::string StressUnitLine3D(const Job& job, bool elastic) {
  // The force unit of the system plays no part: metric stresses read N/mm2 for jobs in kN and in N
  // alike. Only the length at the start of the line changes.
  const int kind = LengthKind(report::UnitSystemIndex(job.UnitSystem));
  if (kind < 0) return {};
  if (elastic) {
    if (kind == 0)
      return "  [m]        [N/mm2]        [N/mm2]            [-]                   [-]";
    if (kind == 1)
      return "  [mm]       [N/mm2]        [N/mm2]            [-]                   [-]";
    return InLength(" [in]        [lb/in2]       [lb/in2]           [-]                   [-]",
                      kind);
  }
  if (kind == 0) return "  [m]                [-]                 [-]";
  if (kind == 1) return "  [mm]               [-]                 [-]";
  // Imperial jobs keep the columns of the metric lines.
  return InLength("  [in]               [-]                 [-]", kind);
}

// The earthquake case's forces are no distribution of loads along the beam:
// the report shows the straight lines between its combined end forces.
void StraightEarthquakeLines3D(const ModalResults3D& modal, std::int32_t beam,
                               TBeamEvaluation3D& s) {
  // The order has to match the order of the stored end forces, since the position in this list is
  // also the offset into them.
  const std::array<TKrachtsverdeling*, 6> lines{&s.DistributionN,  &s.DistributionVy,
                                                &s.DistributionVz, &s.DistributionM,
                                                &s.DistributionMy, &s.DistributionMz};
  // A beam has twelve stored values, six for one end and then six for the other. For beam 3 the
  // base is 24, so its second line runs from value 25 to value 31.
  const std::int64_t base = static_cast<std::int64_t>(beam - 1) * 12;
  for (std::size_t k = 0; k < 6; ++k) {
    const double atI = modal.ModalEndForces3D(base + static_cast<std::int64_t>(k));
    const double atJ = modal.ModalEndForces3D(base + 6 + static_cast<std::int64_t>(k));
    lines[k]->assign(EnvelopePlaces3D, 0.0);
    // Place 0 gets the first end's value and place 200 the other's. Between 10 and 30, place 50
    // gets 10 + 20 * 50 / 200 = 15.
    for (std::size_t i = 0; i < EnvelopePlaces3D; ++i)
      (*lines[k])[i] = atI + (atJ - atI) * static_cast<double>(i) / EnvelopeDivisions3D;
  }
}

struct RebarEnvelopes3D {
  // Above, under (about y), left, right (about z); min and max per side.
  std::array<TEnvelopeLine, 4> Side;
};

class EnvelopeReport3D : ReportWriter {
 public:
  // A null source falls back on the program's current modal results or on the section routine this
  // object owns. In the second case section_ refers to a member of this same object, so a report
  // must not be copied or moved. Sources that are given have to outlive the report, which holds
  // references to them.
  EnvelopeReport3D(const Job& job, ProgramState& state, Results& results, UserInterface& ui,
                   OutputTextFile& out, const EnvelopeReportSources3D& sources)
      : ReportWriter(job, state, results, ui, out),
        modal_(sources.Modal ? *sources.Modal : CurrentModalResults3D()),
        section_(sources.Section ? *sources.Section : ownSection_) {}

  // Has to run before the first Beam. The division and section counts are put into s_ before the
  // distributions are prepared, because that call works on the same state. The places to print
  // come from the clamped number of sections, not from the number asked for.
  void Prepare(std::int32_t sections) {
    sectionsPerBeam_ = ClampedSectionsPerBeam(sections, EnvelopeDivisions3D);
    printed_ = PrintedPlaces2D(EnvelopeDivisions3D, sectionsPerBeam_);
    s_.DivisionCount = s_.Plot3DValue = EnvelopeDivisions3D;
    s_.SectionCount = sectionsPerBeam_;
    if (job_.StressCalculation3D) s_.GoverningBuckling.assign(EnvelopePlaces3D, {});
    PrepareBeamDistributions3D(job_, results_, s_, ui_);
  }

  void SectionTitle(bool combinations);
  void AfterCaseList(bool combinations);
  void Beam(std::int32_t beam, bool combinations, TBereik& range, std::int32_t count);

 private:
  // The earthquake case is numbered directly after the base cases: with 4 base cases it is case 5.
  // Zero means there is none, which no corrected range entry can equal.
  std::int32_t QuakeCase() const {
    return job_.Earthquake.SwitchedOn ? job_.BaseCaseCount + 1 : 0;
  }
  bool Evaluate(bool combinations, std::int32_t c);
  void ForceTables(std::int32_t beam, bool combinations);
  void StressTable(std::int32_t beam);
  void Reinforcement(std::int32_t beam, bool combinations, const TBereik& range,
                     std::int32_t count);
  void ReinforcementPass(std::int32_t beam);
  void ReinforcementTable(bool aboutY);

  const ModalResults3D& modal_;
  ReinforcementRoutine3D ownSection_;
  ReinforcementRoutine3D& section_;
  TBeamEvaluation3D s_;
  StressEnvelopes3D stress_;
  RebarEnvelopes3D rebar_;
  ReinforcementPass3D pass_;
  std::array<TKrachtsverdeling, 4> sideValues_;
  std::int32_t sectionsPerBeam_ = 10;
  std::vector<std::int32_t> printed_;
};

void EnvelopeReport3D::SectionTitle(bool combinations) {
  if (combinations) {
    Line(Run(TimesNewRoman, 13, Red, true));
    Line(Par() + Text(3319));
  } else {
    Line(Run(TimesNewRoman, 13, Red, true) + Text(1781));
  }
}

void EnvelopeReport3D::AfterCaseList(bool combinations) {
  if (!combinations) Line(Run(TimesNewRoman, 10) + Text(1780));
}

// Case c of the section into the six distributions of the writer's state;
// false for a number beyond the job's cases.
bool EnvelopeReport3D::Evaluate(bool combinations, std::int32_t c) {
  // The state is set before the number is checked, so after a false result s_ already names the
  // refused case while its distributions are not renewed. The callers therefore skip the case at
  // once.
  s_.Work.ShowBaseCases = !combinations;
  (combinations ? s_.Work.ShownCombination : s_.Work.ShownBaseCase) = c;
  s_.LoadCaseIndex = c - 1;
  if (c > (combinations ? job_.CombinationCount : StoredCaseCount3D(job_))) return false;
  // A false from the distribution routine is passed on and has the same effect as a number that is
  // too high: the case does not count in the envelopes.
  return combinations ? EnvelopeCombinationDistributions3D(job_, results_, s_, ui_)
                      : EnvelopeBaseCaseDistributions3D(job_, results_, s_, ui_);
}

void EnvelopeReport3D::Beam(std::int32_t beam, bool combinations, TBereik& range,
                            std::int32_t count) {
  if (beam < 1 || beam > job_.BeamCount) return;
  s_.Work.CurBeam = beam;
  s_.DivisionCount = EnvelopeDivisions3D;
  for (TKrachtsverdeling* v : {&s_.DistributionN, &s_.DistributionVy, &s_.DistributionVz,
                               &s_.DistributionM, &s_.DistributionMy, &s_.DistributionMz})
    v->assign(EnvelopePlaces3D, 0.0);
  // The force extremes lie in s_ beside the distributions and would otherwise carry the previous
  // beam's values into this one.
  ResetEnvelopeExtremes3D(s_);
  // The starts lie far outside real stresses, the maximum low and the minimum high, so the first
  // evaluated case replaces both.
  stress_.EnvelopeMaxStress3D.assign(EnvelopePlaces3D, -1e28);
  stress_.EnvelopeMinStress3D.assign(EnvelopePlaces3D, 1e28);
  stress_.Unity.Start(EnvelopePlaces3D);
  // Stresses and reinforcement exclude each other: both need the stress calculation, and
  // ReinforcementData3D decides which of the two tables the beam gets.
  const bool stresses = job_.StressCalculation3D && !job_.ReinforcementData3D;
  const std::int32_t quake = QuakeCase();
  for (std::int32_t k = 0; k < count; ++k) {
    std::int32_t& entry = range[report::Count(k)];
    // The correction is stored in the range itself. Reinforcement relies on it, as it reads the
    // same entries later without checking them.
    if (entry < 1) entry = 1;
    const std::int32_t c = entry;
    ui_.SetProgressNoticeStep(Text(combinations ? 1796 : 1782) + Int(c));
    if (quake != 0 && c == quake) ui_.ShowProgressNoticeEarthquakeLine();
    if (!Evaluate(combinations, c)) continue;
    if (stresses) {
      // Works on the distributions as Evaluate left them. It has to come before the earthquake
      // case's straight lines are put in their place, or the stresses would be computed from those
      // lines.
      ComputeCaseStresses3D(job_, results_, s_, ui_, stress_);
      for (std::size_t i = 0; i < EnvelopePlaces3D; ++i) {
        stress_.EnvelopeMaxStress3D[i] =
            std::max(stress_.EnvelopeMaxStress3D[i], stress_.MaxStressPerPlace3D[i]);
        stress_.EnvelopeMinStress3D[i] =
            std::min(stress_.EnvelopeMinStress3D[i], stress_.MinStressPerPlace3D[i]);
      }
      stress_.Unity.Widen(stress_.UnityPerPlace3D, EnvelopePlaces3D);
    }
    // Overwrites the six distributions just before they are gathered, so the straight lines reach
    // the force and moment tables but not the stresses above. Combinations are excluded because a
    // combination can have the same number as the earthquake case.
    if (!combinations && quake != 0 && c == quake) StraightEarthquakeLines3D(modal_, beam, s_);
    AccumulateForceEnvelopes3D(s_);
  }
  // Row i of the tables lies at i times this step: a beam length of 8 gives 0.04, and place 25
  // then lies at 1.
  s_.Work.DiagramStep = s_.Work.BeamLength / EnvelopeDivisions3D;
  ForceTables(beam, combinations);
  if (stresses) StressTable(beam);
  if (job_.StressCalculation3D && job_.ReinforcementData3D)
    Reinforcement(beam, combinations, range, count);
}

void EnvelopeReport3D::ForceTables(std::int32_t beam, bool combinations) {
  Line(Par());
  Line(Run(CourierNew, 14, Blue, true) + Text(1783) + Int(beam));
  Line(Run(CourierNew, 14, Black, true) + std::string(13, '-'));
  Line(Par());
  const bool sci = report::Scientific();
  static constexpr std::array<std::string_view, 6> sciBlanks{"  ", " ", "  ", "  ", "  ", "  "};
  static constexpr std::array<std::string_view, 6> fixedBlanks{"  ", "  ", "   ", "   ", "   ", "   "};
  // Prints one table from six columns, given as the smallest and largest of three quantities in
  // turn. It serves the forces and the moments alike, and the values keep their sign, whereas the
  // 2D table negates its moments.
  const auto rows = [&](const std::array<const TKrachtsverdeling*, 6>& columns) {
    for (const std::int32_t i : printed_) {
      const auto k = report::Count(i);
      const double x = i * s_.Work.DiagramStep;
      std::string line = Run(CourierNew, 10) + (sci ? CleanSci3(x) : Fixed(Clean(x), 7, 3));
      for (std::size_t c = 0; c < 6; ++c)
        line += std::string((sci ? sciBlanks : fixedBlanks)[c]) +
                CleanE3(report::ValueAt(*columns[c], static_cast<std::int64_t>(k)), 9, 3);
      Line(line);
    }
  };
  const std::string bold = Run(CourierNew, 10, Black, true);
  Line(bold + Text(3317));
  std::string unit = ForceUnitLine3D(job_, false, combinations);
  if (!unit.empty()) Line(Par() + unit);
  Line(Par() + "-----------+----------+-----------+-----------+-----------+-----------+----------");
  rows({&s_.EnvelopeMinN3D, &s_.EnvelopeMaxN3D, &s_.EnvelopeMinVy3D, &s_.EnvelopeMaxVy3D,
        &s_.EnvelopeMinVz3D, &s_.EnvelopeMaxVz3D});
  Line(Par());
  Line(bold + Text(3318));
  unit = ForceUnitLine3D(job_, true, combinations);
  if (!unit.empty()) Line(Par() + unit);
  Line(Par() + "----------+-----------+-----------+-----------+-----------+-----------+----------");
  rows({&s_.EnvelopeMinMx3D, &s_.EnvelopeMaxMx3D, &s_.EnvelopeMinMy3D, &s_.EnvelopeMaxMy3D,
        &s_.EnvelopeMinMz3D, &s_.EnvelopeMaxMz3D});
}

void EnvelopeReport3D::StressTable(std::int32_t beam) {
  const bool elastic = job_.ElasticStressCheck;
  // The EC5 variant exists only within the elastic check, so a plastic check ignores the timber
  // setting.
  const bool ec5 = elastic && job_.TimberCheckEC5;
  const TStressLimits3D limits = report::ValueAt(job_.BeamProps.StressLimits3D, beam - 1);
  const bool rtf = AppSettings().RtfOutput;
  const std::string bold = Run(CourierNew, 10, Black, true);
  Line(Par());
  if (elastic) {
    Line(Run(CourierNew, 12, Black, true) + Text(3310));
    Line(bold + Text(3311) + (ec5 ? "*)" : ""));
    // The remark is printed as soon as one of the two limits is set. EC5 takes precedence in the
    // choice of text, then the buckling check.
    if (limits.MaxTension > 0.0 || limits.MaxCompression < 0.0)
      Line(Run(TimesNewRoman, 8, Red, true, true) +
           Text(ec5 ? 3314 : job_.ElasticBucklingCheck ? 3312 : 3313));
    const auto moduli = report::ValueAt(job_.BeamProps.Moduli3D, beam - 1);
    if (!ec5 && moduli[4] > 0.0) Line(bold + Text(3265));
    const std::string unit = StressUnitLine3D(job_, true);
    if (!unit.empty()) Line(bold + unit);
    Line(Par() + "-----------+--------------+-------------+---------------------+------------------");
    Line(Par());
  } else {
    Line(Run(CourierNew, 12, Black, true) + Text(2262));
    Line(bold + Text(4199));
    Line(Par() + "                   Minimum             Maximum");
    const std::string unit = StressUnitLine3D(job_, false);
    if (!unit.empty()) Line(bold + unit);
    Line(Par() + "----------------------------------------------");
    if (rtf) Line(Par());
  }
  double largest = -1e28;
  // Covers all 201 places, so the closing line can show a larger unity check than the printed rows
  // do.
  for (std::size_t i = 0; i < EnvelopePlaces3D; ++i)
    largest = std::max(largest, stress_.Unity.Max[i]);
  const bool sci = report::Scientific();
  for (const std::int32_t i : printed_) {
    const auto k = report::Count(i);
    const double x = i * s_.Work.DiagramStep;
    Write(RunOn(CourierNew, 10) + (sci ? CleanSci3(x) : Fixed(Clean(x), 7, 3)) + "  ");
    if (elastic) {
      const double most = stress_.EnvelopeMaxStress3D[k], least = stress_.EnvelopeMinStress3D[k];
      // A limit of 0 is no limit: nothing is compared with it.
      const bool mostRed = !ec5 && limits.MaxTension > 0.0 && most > limits.MaxTension;
      const bool leastRed = !ec5 && limits.MaxCompression < 0.0 && least < limits.MaxCompression;
      Write(RunOn(CourierNew, 10, mostRed ? Red : Black, false, mostRed) + CleanE3(most, 10, 3) +
          "     ");
      Line(RunOn(CourierNew, 10, leastRed ? Red : Black, false, leastRed) + CleanE3(least, 10, 3));
    }
    // The unity columns are printed for both kinds of check, while the two stress columns before
    // them belong to the elastic one. A value turns red above 1, not at 1.
    const double lo = stress_.Unity.Min[k], hi = stress_.Unity.Max[k];
    Write(RunOn(CourierNew, 10, lo > 1.0 ? Red : Black) + "      " + Fixed(lo, 8, 4));
    Line(RunOn(CourierNew, 10, hi > 1.0 ? Red : Black) + "            " + Fixed(hi, 8, 4));
    if (rtf && i != EnvelopeDivisions3D) Line(Par());
  }
  if (ec5) Line(Run(CourierNew, 8, Black, false, true) + Text(1719));
  Line(Run(CourierNew, 10, largest > 1.0 ? Red : Black) + Text(1701) + Fixed(largest, 8, 4));
}

// One pass of the section routine on the writer's distributions: the
// reinforcement on each side at the printed places.
void EnvelopeReport3D::ReinforcementPass(std::int32_t beam) {
  // The callback leaves refused places untouched. Clearing the arrays before each pass makes such
  // a place read 0 instead of the value of the previous case.
  for (auto& v : sideValues_) v.assign(EnvelopePlaces3D, 0.0);
  pass_.Run(job_, results_, s_, ui_, section_, beam, EnvelopeDivisions3D, printed_, nullptr,
            [&](std::size_t axis, std::int32_t i, const ReinforcementResult3D& r) {
              if (r.PlaceRefused) return;
              // Each axis owns two neighbouring entries: axis 0 fills sides 0 and 1 (above and
              // under), axis 1 fills sides 2 and 3 (left and right).
              sideValues_[2 * axis][report::Count(i)] = r.Reinforcement1;
              sideValues_[2 * axis + 1][report::Count(i)] = r.Reinforcement2;
            });
}

void EnvelopeReport3D::Reinforcement(std::int32_t beam, bool combinations, const TBereik& range,
                                     std::int32_t count) {
  // Starts the four sides afresh for this beam, before any case of it is designed.
  for (TEnvelopeLine& e : rebar_.Side) e.Start(EnvelopePlaces3D);
  for (std::int32_t k = 0; k < count; ++k) {
    // Beam has already replaced entries below 1 in this same range, so the number can be used as
    // it stands.
    const std::int32_t c = range[report::Count(k)];
    // Evaluates the case again, because after the loop in Beam the distributions hold only the
    // last case evaluated. The straight earthquake lines are not put in here, so the design of
    // that case starts from its evaluated distributions.
    if (!Evaluate(combinations, c)) continue;
    // A failure inside a combination's design ends the writer, as a failed
    // write does: a table without that combination would look complete.
    ReinforcementPass(beam);
    for (std::size_t side = 0; side < 4; ++side) {
      TEnvelopeLine& e = rebar_.Side[side];
      // Gathers at the printed places alone, the ones the pass was asked for. Elsewhere the
      // envelopes keep their starting values, so the tables must not read other places.
      for (const std::int32_t i : printed_) {
        const auto p = report::Count(i);
        const double v = sideValues_[side][p];
        // A refused place takes part with the value 0 and can therefore bring the smallest value
        // down to 0.
        if (v > e.Max[p]) e.Max[p] = v;
        if (v < e.Min[p]) e.Min[p] = v;
      }
    }
  }
  Line(Par());
  ReinforcementTable(true);
  ReinforcementTable(false);
}

void EnvelopeReport3D::ReinforcementTable(bool aboutY) {
  // The sides are stored in pairs: entries 0 and 1 for the table about y, 2 and 3 for the one
  // about z.
  const std::size_t first = aboutY ? 0 : 2, second = first + 1;
  const TEnvelopeLine& a = rebar_.Side[first];
  const TEnvelopeLine& b = rebar_.Side[second];
  bool any = false;
  for (const std::int32_t i : printed_) {
    const auto p = report::Count(i);
    any = any || a.Min[p] > 0.0 || a.Max[p] > 0.0 || b.Min[p] > 0.0 || b.Max[p] > 0.0;
  }
  // The routine is told whether there is anything to list. If no printed place has a value above 0
  // on either side, its output is the whole table and no rows follow.
  WriteReinforcementEnvelopeTable3D(job_, out_, aboutY ? 0 : 1, !any, EnvelopeReportFontSize3D);
  if (!any) return;
  const std::string run = Run(CourierNew, EnvelopeReportFontSize3D);
  double largestFirst = -1e28, largestSecond = -1e28;
  for (const std::int32_t i : printed_) {
    const auto p = report::Count(i);
    const double x = i * s_.Work.DiagramStep;
    Line(run + CleanE3(x, 10, 3) + "       " + CleanE3(a.Min[p], 10, 3) + "       " +
         CleanE3(a.Max[p], 10, 3) + "           " + CleanE3(b.Min[p], 10, 3) + "     " +
         CleanE3(b.Max[p], 10, 3));
    // Unlike the largest unity check, these maxima cover the printed places only, because the
    // envelopes are filled nowhere else.
    largestFirst = std::max(largestFirst, a.Max[p]);
    largestSecond = std::max(largestSecond, b.Max[p]);
  }
  Line(run + Text(4874) + Text(aboutY ? 4870 : 4872) + CleanE3(largestFirst, 10, 3));
  Line(Par() + Text(4874) + Text(aboutY ? 4871 : 4873) + CleanE3(largestSecond, 10, 3));
  // The closing note follows the second table only, so it appears once per beam.
  if (!aboutY) Line(Run(CourierNew, 8, Black, false, true) + Text(4843));
}

}  // namespace

ReportOutcome WriteEnvelopeReport3D(const Job& job, ProgramState& state, Results& results,
                                    UserInterface& ui, NumericalOutputFile& file,
                                    const std::string& FileName, std::int32_t Sections,
                                    ReportRunPosition position, const InputEchoEnvironment& env,
                                    const EnvelopeReportSources3D& sources) {
  // The lambda runs inside the frame and returns a fresh object, which the language constructs
  // directly in RunWriter's local variable. That keeps section_ valid when it refers to the
  // report's own routine.
  return envelope_report::RunWriter(
      job, state, ui, file, FileName, Sections, position, env, true,
      [&] { return EnvelopeReport3D(job, state, results, ui, file.out, sources); });
}

}  // namespace quorv
