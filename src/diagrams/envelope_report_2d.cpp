/*
 * Evaluates the chosen beams of a 2D job case by case and prints the smallest and largest values
 * met, as tables of forces, of stresses with unity checks and of required reinforcement. The
 * shared frame calls Prepare once and then, for each section, the title and Beam for one beam
 * after another. Beam clears the envelope lines in env_, lets each listed case fill the evaluation
 * state s_ and the per-place arrays of env_, and widens the lines by them. The tables read env_ at
 * the places in printed_, so they have to be written before the next beam clears it.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "design/beam_distributions_2d.h"
#include "design/kmod_ec5.h"
#include "design/point_checks_2d.h"
#include "diagrams/envelope_report.h"
#include "diagrams/envelopes_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/report_text.h"
#include "runcontrol/numerical_report_2d.h"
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

// The division is fixed, whatever number of sections the user asks for. That number goes to
// Prepare, which gets back the places to print.
constexpr std::int32_t EnvelopeDivisions2D = 200;
// Both beam ends are places, so 200 divisions give the indices 0 to 200.
constexpr std::size_t ReportPlaces2D = EnvelopeDivisions2D + 1;
// A unity value at or above this mark is printed as Text(1684) instead of a number and is not
// coloured as an excess.
constexpr double EnvelopeNotApplicable2D = 1e28;

std::string Fix2D(double x, int w, int d) { return Fixed(Clean(x), w, d); }

using envelope_report::InLength;
using envelope_report::LengthKind;

// The force table's unit line (B base cases, C combinations).
std::string ForceUnitLine2D(const Job& job, bool combinations) {
  // The index picks the line: 0 to 3 are the metric systems in the order of the two lists below, 4
  // to 6 take the lb line and 7 upward the cwt line. A negative index gives an empty string, on
  // which ForceTable leaves the line out instead of printing a blank one.
  const int system = report::UnitSystemIndex(job.UnitSystem);
  static constexpr std::array<std::string_view, 4> siB{
      "  [m]     [kN]         [kN]         [kN]         [kN]         [kN.m]     [kN.m]",
      "  [mm]    [kN]         [kN]         [kN]         [kN]         [kN.mm]    [kN.mm]",
      "  [m]     [N]          [N]          [N]          [N]          [N.m]      [N.m]",
      "  [mm]    [N]          [N]          [N]          [N]          [N.mm]     [N.mm]"};
  // Same units as the base cases' list, with fewer blanks before the last columns. The spacing
  // belongs to the combinations' own heading and rule line in ForceTable, so the two lists cannot
  // be merged.
  static constexpr std::array<std::string_view, 4> siC{
      "  [m]     [kN]         [kN]         [kN]         [kN]        [kN.m]    [kN.m]",
      "  [mm]    [kN]         [kN]         [kN]         [kN]        [kN.mm]   [kN.mm]",
      "  [m]     [N]          [N]          [N]          [N]         [N.m]     [N.m]",
      "  [mm]    [N]          [N]          [N]          [N]         [N.mm]    [N.mm]"};
  if (system < 0) return {};
  if (system < 4) return std::string((combinations ? siC : siB)[static_cast<std::size_t>(system)]);
  const bool cwt = system >= 7;
  std::string line;
  if (!combinations)
    line = cwt ? " [in]     [cwt]        [cwt]        [cwt]        [cwt]       [cwt.in]   [cwt.in]"
               : " [in]     [lb]         [lb]         [lb]         [lb]        [lb.in]    [lb.in]";
  else
    line = cwt ? " [in]     [cwt]        [cwt]        [cwt]        [cwt]      [cwt.in]  [cwt.in]"
               : " [in]     [lb]         [lb]         [lb]         [lb]       [lb.in]   [lb.in]";
  // The imperial lines are worded for inches. InLength puts them in the system's own length, which
  // is why one line serves several systems.
  return InLength(line, LengthKind(system));
}

std::string StressUnitLine2D(const Job& job, bool elastic) {
  // Only the length kind matters here: a metric job reads N/mm2 whether its forces are in kN or in
  // N, and the imperial line starts from lb/in2 even where the force table uses cwt.
  const int kind = LengthKind(report::UnitSystemIndex(job.UnitSystem));
  if (kind < 0) return {};
  if (elastic) {
    if (kind == 0) return " [m]        [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]";
    if (kind == 1) return " [mm]       [N/mm2]        [N/mm2]        [N/mm2]       [N/mm2]         [-]";
    return InLength("[in]       [lb/in2]       [lb/in2]       [lb/in2]      [lb/in2]         [-]",
                          kind);
  }
  if (kind == 0) return " [m]               [-]               [-]";
  if (kind == 1) return " [mm]              [-]               [-]";
  return InLength("[in]               [-]               [-]", kind);
}

class EnvelopeReport2D : ReportWriter {
 public:
  EnvelopeReport2D(const Job& job, ProgramState& state, Results& results, UserInterface& ui,
                   OutputTextFile& out)
      : ReportWriter(job, state, results, ui, out) {
    // The state points at a member of this same object, so the report has to stay where it was
    // constructed; a copied or moved report would still point at the checks of the old one.
    s_.Checks = &checks_;
  }

  // Has to run before the first Beam: it sets up s_ and checks_ for 200 divisions and yields the
  // place numbers that the tables use as indices into the envelope lines.
  void Prepare(std::int32_t sections) {
    printed_ = PrepareReportEvaluation2D(job_, s_, checks_, EnvelopeDivisions2D, sections);
  }

  void SectionTitle(bool combinations);
  // Empty because this report has no line after the case list; WriteSection calls it for both
  // kinds of report, so it has to exist.
  void AfterCaseList(bool) {}
  void Beam(std::int32_t beam, bool combinations, TBereik& range, std::int32_t count);

 private:

  // Beam numbers start at 1 and rows at 0. A beam without a row gets a value-initialised one, so
  // StressTable can read the limits without a check of its own.
  PropertyRow Row(std::int32_t beam) const {
    const auto& rows = job_.BeamProps.PropertyRows;
    return beam >= 1 && report::Count(beam - 1) < rows.size() ? rows[report::Count(beam - 1)]
                                                              : PropertyRow{};
  }
  // Indexed by the beam number itself, where Row and Concrete take beam - 1. A number outside the
  // list counts as prismatic, which keeps the reinforcement table out for that beam.
  bool Prismatic(std::int32_t beam) const {
    const auto& p = job_.BeamProps.Prismatic;
    return beam < 0 || report::Count(beam) >= p.size() || p[report::Count(beam)];
  }
  bool Concrete(std::int32_t beam) const {
    return report::ValueAt(job_.BeamProps.ConcreteBeam, beam - 1);
  }
  // Needs both the job's switch and the beam's own flag; a beam without an entry is no thread
  // beam.
  bool Thread(std::int32_t beam) const {
    const auto* t = report::EntryAt(job_.BeamProps.ThreadBeams, beam - 1);
    return job_.ThreadBeamsOn && t != nullptr && t->IsThread;
  }

  void ForceTable(std::int32_t beam, bool combinations, bool thread);
  void StressTable(std::int32_t beam, bool combinations);
  void ReinforcementTable(std::int32_t beam);

  TBeamEvaluation2D s_;
  DesignPointChecks2D checks_;
  BeamEnvelopes2D env_;
  std::vector<std::int32_t> printed_;
};

void EnvelopeReport2D::SectionTitle(bool combinations) {
  if (combinations) Line(Par());
  Line(Run(TimesNewRoman, 13, Red, true) + Text(combinations ? 1795 : 1781));
}

void EnvelopeReport2D::Beam(std::int32_t beam, bool combinations, TBereik& range,
                            std::int32_t count) {
  // A beam the job does not hold has nothing to write.
  if (beam < 1 || beam > job_.BeamCount) return;
  s_.Work.CurBeam = beam;
  env_.Kind = EnvelopeBeamKindOf2D(job_, beam);
  // The lines are reused from beam to beam. Without this restart the extremes of the previous beam
  // would remain in the tables of this one.
  for (TEnvelopeLine* e : {&env_.N, &env_.V, &env_.M, &env_.Unity, &env_.StressAbove,
                           &env_.StressUnder, &env_.ReinfAbove, &env_.ReinfUnder})
    e->Start(ReportPlaces2D);
  const std::int32_t cases = combinations ? job_.CombinationCount : job_.BaseCaseCount;
  for (std::int32_t k = 0; k < count; ++k) {
    std::int32_t& entry = range[report::Count(k)];
    // The corrected number is written back into the display state's own range, so later beams find
    // it corrected. The case list line has been written by then.
    if (entry < 1) entry = 1;
    const std::int32_t c = entry;
    s_.Work.ShowBaseCases = !combinations;
    (combinations ? s_.Work.ShownCombination : s_.Work.ShownBaseCase) = c;
    // Case numbers start at 1 and this index at 0: case 3 is index 2.
    s_.LoadCaseIndex = c - 1;
    ui_.SetProgressNoticeStep(Text(combinations ? 1796 : 1782) + Int(c));
    // The range may name cases the job does not have. They are skipped before anything is
    // computed, so they leave the envelopes as they were.
    if (c > cases) continue;
    // Fills the distributions in s_ and the per-place arrays in env_ for this one case. The next
    // case overwrites them, so the widening below has to follow within the same turn of the loop.
    ComputeCase2D(job_, results_, s_, checks_, ui_, env_);
    env_.N.Widen(s_.DistributionN, ReportPlaces2D);
    WidenShear2D(env_.V, s_, ReportPlaces2D);
    env_.M.Widen(s_.DistributionM, ReportPlaces2D);
    env_.Unity.Widen(env_.UnityPerPlace2D, ReportPlaces2D);
    env_.StressAbove.Widen(env_.StressAbovePerPlace2D, ReportPlaces2D);
    env_.StressUnder.Widen(env_.StressUnderPerPlace2D, ReportPlaces2D);
    env_.ReinfAbove.Widen(env_.ReinfAbovePerPlace2D, ReportPlaces2D);
    env_.ReinfUnder.Widen(env_.ReinfUnderPerPlace2D, ReportPlaces2D);
  }
  // The tables place row i at i times this step. A beam length of 6 gives 0.03, and place 50 then
  // lies at 1.5.
  s_.Work.DiagramStep = s_.Work.BeamLength / EnvelopeDivisions2D;
  // A thread beam gets its short table in the base cases' section only; among the combinations it
  // is printed like other beams.
  const bool thread = !combinations && Thread(beam);
  ForceTable(beam, combinations, thread);
  // A concrete beam in a job with reinforcement calculation gets no stress table, nor does a
  // thread beam among the base cases.
  if (job_.StressCalculation && !(Concrete(beam) && job_.ReinforcementCalc) && !thread)
    StressTable(beam, combinations);
  if (!Prismatic(beam) && job_.ReinforcementCalc && Concrete(beam)) ReinforcementTable(beam);
}

void EnvelopeReport2D::ForceTable(std::int32_t beam, bool combinations, bool thread) {
  Line(Par());
  if (combinations) {
    Line(Run(CourierNew, 14, Red, true) + Text(1783) + Int(beam));
    Line(Run(CourierNew, 14, Black, true) + std::string(12, '-'));
    Line(Run(CourierNew, 10, Black, true) + "  " + Text(1797));
  } else {
    Line(Run(TimesNewRoman, 14, Red, true) + Text(1783) + Int(beam));
    Line(Run(TimesNewRoman, 14) + std::string(16, '-'));
    Line(Run(CourierNew, 10, Black, true) + Text(1784));
  }
  const std::string unit = ForceUnitLine2D(job_, combinations);
  if (!unit.empty()) Line(Par() + unit);
  Line(Par() + (combinations
                    ? "-----------+-----------+----------+------------+-----------+-----------+----------"
                    : "-----------+-----------+-----------+------------+------------+------------+---------"));
  const bool sci = report::Scientific();
  static constexpr std::array<std::string_view, 6> sciBase{" ", "   ", "   ", "  ", "   ", " "};
  static constexpr std::array<std::string_view, 6> sciCombination{" ", "  ", "  ", "  ", "   ", " "};
  static constexpr std::array<std::string_view, 6> fixedBlanks{"", "   ", "   ", "   ", "    ", "  "};
  const auto& blanks = sci ? (combinations ? sciCombination : sciBase) : fixedBlanks;
  for (const std::int32_t i : printed_) {
    const std::size_t k = report::Count(i);
    // The M columns change sign, and with it their order: the negated largest value becomes the
    // smallest. Values from -5 to 12 are printed as -12 and 5.
    const double columns[7] = {i * s_.Work.DiagramStep, env_.N.Min[k],  env_.N.Max[k],
                               env_.V.Min[k],           env_.V.Max[k],  -env_.M.Max[k],
                               -env_.M.Min[k]};
    // For a thread beam the row stops after the position and the two N columns.
    const std::size_t n = thread ? 3 : 7;
    std::string line = Run(CourierNew, 10);
    for (std::size_t c = 0; c < n; ++c) {
      if (c > 0) line += blanks[c - 1];
      line += CleanE3(columns[c], 9, 3);
    }
    Line(line);
  }
  Line(Par());
}

void EnvelopeReport2D::StressTable(std::int32_t beam, bool combinations) {
  const PropertyRow row = Row(beam);
  const bool elastic = job_.ElasticStressCheck;
  const bool ec5 = elastic && job_.TimberCheckEC5;
  const bool prismatic = Prismatic(beam);
  const std::string note = Run(TimesNewRoman, 9, Red, true, true);
  const std::string bold = Run(CourierNew, 10, Black, true);
  if (elastic) {
    // The remarks on limits and buckling appear only with the base cases; the combinations'
    // section goes straight to its column heading.
    if (!combinations) {
      if (row[PropMaxTension] != 0.0 && row[PropMaxCompression] != 0.0) {
        if (!ec5) Line(note + Text(1785));
      } else {
        Line(note + Text(1786));
      }
      if (job_.ElasticBucklingCheck) Line(note + Text(prismatic ? 1787 : 1788));
      Line(bold + Text(ec5 ? 1790 : 1789));
    } else {
      Line(bold + Text(1798) + (ec5 ? "*)" : ""));
    }
    const std::string unit = StressUnitLine2D(job_, true);
    if (!unit.empty()) Line(Par() + unit);
    Line(Par() + (combinations
                      ? "-----------+-------------+--------------+-------------+--------------+------------"
                      : "-----------+--------------+--------------+-------------+--------------+----------"));
  } else {
    Line(note + Text(combinations ? 1799 : 1791));
    if (job_.BucklingCheckEC3) Line(note + Text(IsNotOnFoundation2D(job_, beam) ? 1792 : 1793));
    Line(bold + Text(1794));
    const std::string unit = StressUnitLine2D(job_, false);
    if (!unit.empty()) Line(Par() + unit);
    Line(Par() + "------------+----------------+--------------------");
  }

  const double factor = ec5 ? GetKmodEC5(job_, s_.Work, beam, s_.Work.ShowBaseCases) : 1.0;
  const double tension = factor * row[PropMaxTension];
  const double compression = factor * row[PropMaxCompression];
  // Taken over all 201 places and not just the printed ones, so the closing line can show a value
  // larger than any in the rows above it. One place at the not-applicable mark is enough to have
  // Text(1684) printed there.
  double largest = -1e28;
  for (std::size_t i = 0; i < ReportPlaces2D; ++i) largest = std::max(largest, env_.Unity.Max[i]);

  const bool sci = report::Scientific();
  // The mark is tested first, since 1e28 would otherwise count as an excess and be printed in red.
  // A value of exactly 1 stays black; 1.0001 turns red.
  const auto unityRun = [](double value, std::string_view blanks) {
    if (value >= EnvelopeNotApplicable2D) return RunOn(CourierNew, 10) + Text(1684);
    const bool over = value > 1.0;
    return RunOn(CourierNew, 10, over ? Red : Black, false, over) + std::string(blanks) +
           Fixed(value, 10, 4);
  };
  for (const std::int32_t i : printed_) {
    const std::size_t k = report::Count(i);
    const double x = i * s_.Work.DiagramStep;
    Write(Run(CourierNew, 10) + CleanE3(x, 9, 3) + " ");
    if (elastic) {
      const double stresses[4] = {env_.StressAbove.Min[k], env_.StressAbove.Max[k],
                                  env_.StressUnder.Min[k], env_.StressUnder.Max[k]};
      static constexpr std::array<std::string_view, 4> sciBlanks{"", "     ", "     ", "    "};
      static constexpr std::array<std::string_view, 4> fixedBlanks{"", "      ", "      ", "     "};
      for (std::size_t c = 0; c < 4; ++c) {
        const double v = stresses[c];
        // A stress is marked only against a limit of the proper sign, so a limit of 0 marks
        // nothing. With a tension limit of 160, a value of 165 is red and 160 is not. Under the
        // EC5 check no stress is marked.
        const bool over =
            !ec5 && ((tension > 0.0 && v > tension) || (compression < 0.0 && v < compression));
        const std::string text = std::string((sci ? sciBlanks : fixedBlanks)[c]) + CleanE3(v, 9, 3);
        const std::string run = RunOn(CourierNew, 10, over ? Red : Black, false, over) + text;
        if (c < 3)
          Write(run);
        else
          Line(run);
      }
      // With the elastic buckling check on, a beam that is not prismatic gets no unity column; the
      // remark above the table differs for such beams too.
      if (!(job_.ElasticBucklingCheck && !prismatic)) Line(unityRun(env_.Unity.Max[k], "   "));
    } else {
      const double smallest = env_.Unity.Min[k];
      if (smallest >= EnvelopeNotApplicable2D)
        Write(RunOn(CourierNew, 10) + Text(1684));
      else
        Write(RunOn(CourierNew, 10, smallest > 1.0 ? Red : Black, false, smallest > 1.0) + "   " +
            Fixed(smallest, 10, 4));
      Line(unityRun(env_.Unity.Max[k], "     "));
    }
  }
  if (ec5) Line(Run(CourierNew, 8, Black, false, true) + Text(1776));
  Line(Par());
  // A beam whose check never applied has no largest value to print.
  const bool over = largest > 1.0 && largest < EnvelopeNotApplicable2D;
  Line(RunOn(CourierNew, 10) + Text(1777) + RunOn(CourierNew, 10, over ? Red : Black, over, over) +
       (largest < EnvelopeNotApplicable2D ? Fixed(largest, 8, 4) : Text(1684)));
}

void EnvelopeReport2D::ReinforcementTable(std::int32_t beam) {
  // Looks at the printed places alone. If none of them needs reinforcement, one sentence takes the
  // place of the whole table.
  bool any = false;
  for (const std::int32_t i : printed_) {
    const std::size_t k = report::Count(i);
    any = any || env_.ReinfAbove.Max[k] > 0.0 || env_.ReinfAbove.Min[k] > 0.0 ||
          env_.ReinfUnder.Max[k] > 0.0 || env_.ReinfUnder.Min[k] > 0.0;
  }
  Line(Run(TimesNewRoman, 12, Black, true) + Text(1720));
  if (!any) {
    Line(Run(CourierNew, 10, Black, true, true) + Text(4869));
    return;
  }
  Line(Run(TimesNewRoman, 10, Black, false, true) + Text(4834));
  Line(Run(CourierNew, 10, Black, true) + Text(4855));
  Line(Par() + "       [m]   |     [mm2]          [mm2]      |     [mm2]         [mm2]");
  WriteNodeAndBeamLines(out_, job_, beam, 10, 12);
  Line(Run(CourierNew, 10, Black, true) +
       "-------------+--------------+----------------+--------------+-------------");
  const bool sci = report::Scientific();
  const auto number = [](double v) { return CleanE3(v, 9, 3); };
  for (const std::int32_t i : printed_) {
    const std::size_t k = report::Count(i);
    const double x = i * s_.Work.DiagramStep;
    // The largest value comes before the smallest on each side, the reverse of the force and
    // stress tables.
    Line(Run(CourierNew, 10) + (sci ? " " + CleanSci3(x) : "   " + Fix2D(x, 9, 3)) + "   " +
         number(env_.ReinfAbove.Max[k]) + "     " + number(env_.ReinfAbove.Min[k]) + "       " +
         number(env_.ReinfUnder.Max[k]) + "     " + number(env_.ReinfUnder.Min[k]));
  }
  Line(Run(TimesNewRoman, 10, Black, false, true) + Text(4856));
}

}  // namespace

ReportOutcome WriteEnvelopeReport2D(const Job& job, ProgramState& state, Results& results,
                                    UserInterface& ui, NumericalOutputFile& file,
                                    const std::string& FileName, std::int32_t Sections,
                                    ReportRunPosition position, const InputEchoEnvironment& env) {
  // The lambda returns a fresh object, which the language constructs directly in RunWriter's local
  // variable. That keeps the pointer from s_ to checks_ valid.
  return envelope_report::RunWriter(
      job, state, ui, file, FileName, Sections, position, env, false,
      [&] { return EnvelopeReport2D(job, state, results, ui, file.out); });
}

}  // namespace quorv
