/*
 * Writes the per-beam part of a 3D numerical report: tables of forces, warping torsion, subgrade
 * reactions, extremes, stress or unity checks, reinforcement and displacements, for the chosen
 * base cases and then the chosen combinations. WriteBeamResultsReport3D hands the job to
 * BeamReport3D, whose Prepare must come first because it sizes the arrays and fixes the printed
 * places. The case and combination loops put their choice into st_.Work, and Block evaluates one
 * beam into st_, from which the tables read. So a table is valid only for the beam and case
 * evaluated last. The number of intervals, the list of printed places and the font size S are
 * shared by the tables.
 */
#include "runcontrol/numerical_report_3d.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "design/concrete_reinforcement.h"
#include "design/point_checks_3d.h"
#include "design/unchecked_reasons.h"
#include "design/reinforcement_lines_3d.h"
#include "design/unity_along_beam_3d.h"
#include "dynamics/design_spectrum.h"
#include "engine3d/beam_distribution_3d.h"
#include "engine3d/beam_result_services_3d.h"
#include "engine3d/displacement_lines_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/moment_shape_3d.h"
#include "engine3d/report_tables_3d.h"
#include "engine3d/warping_torsion_3d.h"
#include "model/check_units.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/report_text.h"
#include "runcontrol/reinforcement_pass_3d.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::Blanks;
using report::CourierNew;
using report::Fixed;
using report::Int;
using report::Par;
using report::Run;
using report::RunOn;
using report::Scientific;
using report::TimesNewRoman;

// The program's own section routine only forwards to the free functions. BeamReport3D calls it
// through a reference, so another object given in its sources can take its place.
bool ReinforcementRoutine3D::AtPlace(const Job& job, const TReinforcementInputs3D& in,
                                     std::int32_t Beam, std::int32_t Place, double SteelStrength,
                                     double ConcreteStrength, TReinforcementPlaces3D& out,
                                     TWapening3D& reinforcement) {
  return ComputeReinforcementAtPlace3D(job, in, Beam, Place, SteelStrength, ConcreteStrength, out,
                                       reinforcement);
}

ReinforcementResult3D ReinforcementRoutine3D::AboutAxis(const Job& job,
                                                        const TReinforcementInputs3D& in,
                                                        std::int32_t Beam, std::int32_t Place,
                                                        double SteelStrength,
                                                        double ConcreteStrength, bool AboutY,
                                                        TWapening3D& reinforcement) {
  return ReinforcementAboutAxis3D(job, in, Beam, Place, SteelStrength, ConcreteStrength, AboutY,
                                  reinforcement);
}

// Builds the date line in the program's language, with UK English when it is neither Dutch nor
// German. The clock is read once, so that date and time belong to the same moment. A clock given
// in `env` replaces the system clock, which makes the output repeatable.
std::string ReportDateLine3D(const InputEchoEnvironment& env) {
  const QDateTime now = env.Now ? env.Now() : QDateTime::currentDateTime();
  QLocale locale(QLocale::English, QLocale::UnitedKingdom);
  const std::int32_t language = CurrentLanguage().LanguageResOffset;
  if (language == DutchResOffset) locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
  if (language == GermanResOffset) locale = QLocale(QLocale::German, QLocale::Germany);
  const QDate d = now.date();
  const QTime t = now.time();
  // Pads hours and minutes to two digits, so five past nine prints as 09.05; the day of the month
  // stays unpadded.
  const auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  const QString text = locale.dayName(d.dayOfWeek(), QLocale::LongFormat) + '/' +
                       QString::number(d.day()) + ' ' +
                       locale.monthName(d.month(), QLocale::LongFormat) + '/' +
                       QString::number(d.year());
  return Text(3309) + " " + RtfText(text.toStdString()) + Text(4129) +
         (two(t.hour()) + '.' + two(t.minute())).toStdString() + " " + Text(4130);
}

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string Sci2(double x) { return FormatFloat(Clean(x), FloatFmtE2); }

// ---- Unit lines by ReportUnitSystem3D -------------------------------------------------

constexpr std::array<std::string_view, 10> ForceUnitLines = {
    "       [m]        [kN]           [kN]           [kN]        [kN.m]     [kN.m]     [kN.m]",
    "       [mm]       [kN]           [kN]           [kN]        [kN.mm]    [kN.mm]    [kN.mm]",
    "       [m]        [N]            [N]            [N]         [N.m]      [N.m]      [N.m]",
    "       [mm]       [N]            [N]            [N]         [N.mm]     [N.mm]     [N.mm]",
    "      [in]        [lb]           [lb]           [lb]       [lb.in]    [lb.in]    [lb.in]",
    "      [ft]        [lb]           [lb]           [lb]       [lb.ft]    [lb.ft]    [lb.ft]",
    "      [yd]        [lb]           [lb]           [lb]       [lb.yd]    [lb.yd]    [lb.yd]",
    "      [in]        [cwt]          [cwt]          [cwt]      [cwt.in]   [cwt.in]   [cwt.in]",
    "      [ft]        [cwt]          [cwt]          [cwt]      [cwt.ft]   [cwt.ft]   [cwt.ft]",
    "      [yd]        [cwt]          [cwt]          [cwt]      [cwt.yd]   [cwt.yd]   [cwt.yd]",
};
// These rows carry no paragraph mark and end in blanks, because TorsionTable writes the mark
// itself and puts one more text behind the row. The ten rows must keep the same order of systems
// as the other unit tables, since one index serves them all.
constexpr std::array<std::string_view, 10> TorsionUnitLines = {
    "  [m]            [kN.m]       [kN.m]        [kN.m]      [kN.m2]      ",
    "  [mm]           [kN.mm]      [kN.mm]       [kN.mm]     [kN.mm2]     ",
    "  [m]            [N.m]        [N.m]         [N.m]       [N.m2]       ",
    "  [mm]           [N.mm]       [N.mm]        [N.mm]      [N.mm2]      ",
    "  [in]           [lb.in]      [lb.in]       [lb.in]     [lb.in2]     ",
    "  [ft]           [lb.ft]      [lb.ft]       [lb.ft]     [lb.ft2]     ",
    "  [yd]           [lb.yd]      [lb.yd]       [lb.yd]     [lb.yd2]     ",
    "  [in]           [cwt.in]     [cwt.in]      [cwt.in]    [cwt.in2]    ",
    "  [ft]           [cwt.ft]     [cwt.ft]      [cwt.ft]    [cwt.ft2]    ",
    "  [yd]           [cwt.yd]     [cwt.yd]      [cwt.yd]    [cwt.yd2]    ",
};
// The row order must match the force lines and LengthTokens, as the index from ReportUnitSystem3D
// picks from each of them.
constexpr std::array<std::string_view, 10> SubgradeUnitLines = {
    "       [m]           [kN/m]                    [kN/m]",
    "       [mm]          [kN/mm]                   [kN/mm]",
    "       [m]           [N/m]                     [N/m]",
    "       [mm]          [N/mm]                    [N/mm]",
    "       [in]          [lb/in]                   [lb/in]",
    "       [ft]          [lb/ft]                   [lb/ft]",
    "       [yd]          [lb/yd]                   [lb/yd]",
    "       [in]          [cwt/in]                  [cwt/in]",
    "       [ft]          [cwt/ft]                  [cwt/ft]",
    "       [yd]          [cwt/yd]                  [cwt/yd]",
};
// The length token of a system: m, mm, m, mm, in, ft, yd, in, ft, yd.
constexpr std::array<std::string_view, 10> LengthTokens = {"m",  "mm", "m",  "mm", "in",
                                                           "ft", "yd", "in", "ft", "yd"};

// The paragraph mark and the line of a table of `lines`; empty for a unit
// number outside the ten systems.
std::string UnitLineOf(const std::array<std::string_view, 10>& lines, const TUnitSystem& u) {
  // A negative index means that the units belong to none of the ten systems. The callers then
  // leave the line out instead of printing a wrong unit.
  const int k = ReportUnitSystem3D(u);
  return k < 0 ? std::string() : Par() + std::string(lines[ClampedIndex(k)]);
}

// Fills up with blanks to `width` but never cuts. A token longer than its column therefore pushes
// the following columns to the right.
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// The unit line of the displacement table: seven length tokens in the
// columns of the metre line.
std::string DisplacementUnitLine(const TUnitSystem& u) {
  const int k = ReportUnitSystem3D(u);
  if (k < 0) return {};
  const std::string t = "[" + std::string(LengthTokens[ClampedIndex(k)]) + "]";
  // The widths put the seven tokens at columns 7, 17, 31, 45, 61, 80 and 99, whatever the length
  // of the unit, so that they stay above the figures of the rows.
  return Par() + Blanks(7) + Padded(t, 10) + Padded(t, 14) + Padded(t, 14) + Padded(t, 16) +
         Padded(t, 19) + Padded(t, 19) + t;
}

// The place part of the stress and unity unit lines.
std::string StressUnitLine(const TUnitSystem& u) {
  const int k = ReportUnitSystem3D(u);
  if (k < 0) return {};
  const std::string t = "[" + std::string(LengthTokens[ClampedIndex(k)]) + "]";
  // The stress unit depends on the ISO switch alone: the force and length units of the chosen
  // system change the place column but not this one.
  const std::string s = u.ISO_units ? "[N/mm2]" : "[lb/in2]";
  return Par() + Blanks(7) + Padded(t, 12) + Padded(s, 14) + Padded(s, 16) + "[-]";
}
std::string UnityUnitLine(const TUnitSystem& u) {
  const int k = ReportUnitSystem3D(u);
  if (k < 0) return {};
  const std::string t = "[" + std::string(LengthTokens[ClampedIndex(k)]) + "]";
  return Par() + Blanks(7) + Padded(t, 19) + "[-]" + Blanks(12) + Text(3270) + "          [-]";
}

// Metre and millimetre units exist only for ISO systems. Under any other system both tests are
// false, and the reinforcement tables then leave out the unit text that depends on them.
bool MetreUnits(const TUnitSystem& u) { return u.ISO_units && (u.UnitNo == 1 || u.UnitNo == 3); }
bool MillimetreUnits(const TUnitSystem& u) {
  return u.ISO_units && (u.UnitNo == 2 || u.UnitNo == 4);
}

// The result values of one reinforcement row.
struct RebarRow {
  // Numbers 1 and 2 are the two reinforcement results of one section about one axis. A refused
  // place keeps these zeros, which print as zero areas with dashes for the zones.
  double Area1 = 0.0, Area2 = 0.0, Percentage1 = 0.0, Percentage2 = 0.0;
  double Zone1 = 0.0, Zone2 = 0.0, Shear = 0.0;
  double Factor = 1.0;  // the biaxial factor of the place
  // Set when the routine asks for shear reinforcement. The table prints the figure only when it is
  // also above zero.
  bool ShearShown = false;
  // 0 stands for no message; 1 to 17 are the numbers that are explained below the table.
  int Message = 0;
};

// Both axes at the printed places of one pass.
struct RebarPass {
  // The tables pair row k with printed_[k], so each axis needs one row per printed place, in the
  // same order.
  std::array<std::vector<RebarRow>, 2> Rows;  // [0] about y, [1] about z
  // Message numbers index this directly, so 18 slots cover 1 to 17 and slot 0 stays unused.
  std::array<std::array<bool, 18>, 2> Seen{};
};

// ---- The report of one Apply ----------------------------------------------------------

class BeamReport3D : ReportWriter {
 public:
  // The place check is copied into the report, but section_ remains a reference. A routine passed
  // in `sources` must therefore live as long as the report. Without one, section_ refers to the
  // member programSection_.
  BeamReport3D(const Job& job, ProgramState& state, Results& results, UserInterface& ui,
               OutputTextFile& out, const BeamReportSources3D& sources)
      : ReportWriter(job, state, results, ui, out),
        modal_(sources.Modal ? *sources.Modal : CurrentModalResults3D()),
        driver_(sources.Check ? *sources.Check : ProgramPlaceCheck3D()),
        section_(sources.Section ? *sources.Section : programSection_) {}

  void Prepare(std::int32_t sections);
  void Head(const std::string& fileName, const InputEchoEnvironment& env);
  void BaseCases();
  void Combinations();

 private:
  void Beams();
  void Block(std::int32_t beam);

  // The earthquake case is numbered directly after the base cases: with four base cases it is case
  // 5. 0 means that there is none, so callers must test for 0 before they compare a case number
  // with it.
  std::int32_t QuakeCase() const {
    return job_.Earthquake.SwitchedOn ? job_.BaseCaseCount + 1 : 0;
  }
  bool HoldsQuake(std::int32_t combination) const;
  bool Eccentric(std::int32_t beam) const;
  // The binary search needs printed_ in ascending order.
  bool Printed(std::int32_t i) const { return std::binary_search(printed_.begin(), printed_.end(), i); }
  void NodeAndBeamLines(std::int32_t beam, int size);

  void ForceTable(std::int32_t beam);
  void TorsionTable(std::int32_t beam);
  void SubgradeTable(std::int32_t beam);
  void Extremes();
  void Displacements(std::int32_t beam);

  void Checks(std::int32_t beam);
  void StressHeader(std::int32_t beam, bool ec5);
  void UnityHeader(std::int32_t beam);
  void BucklingRatioLines(std::int32_t beam, bool bucklingCheck);

  void Reinforcement(std::int32_t beam);
  void OrdinaryPass(std::int32_t beam, const TBeamEvaluation3D& e, bool useCache, RebarPass& pass);
  bool CombinationSides(std::int32_t beam);
  void ReinforcementTable(std::int32_t beam, bool aboutY, const RebarPass& pass);
  void ModalReinforcementTable(std::int32_t beam, bool aboutY);

  const ModalResults3D& modal_;
  UnityAlongBeam3D driver_;
  ReinforcementRoutine3D programSection_;
  ReinforcementRoutine3D& section_;

  // The state of the beam and case shown. Block refills it for each beam, and all the tables of
  // that block read it.
  TBeamEvaluation3D st_;
  TPointChecks3D checks_;
  // The number of intervals, not of places: places run from 0 to division_, so the arrays per
  // place hold division_ + 1 entries.
  std::int32_t division_ = 200;
  std::vector<std::int32_t> printed_;
  // The font size of the tables. Displacements raises it to 9 and Block puts it back to 8 for the
  // next beam.
  int S = 8;
  // Once set at a place, it stays set for the rest of the beam. It selects the torsion marker and
  // the matching legend line.
  bool torsionDecisive_ = false;
  // One cause code per place, filled through the place check. Checks clears it for each beam and
  // lists the codes met below the unity table.
  std::vector<std::int32_t> codes_;
  TBeamDisplacementLines3D displacements_;

  // Reinforcement work: the lines of the section routine, per place the
  // factors, the shear results; the scratch states of the modal and the
  // two-sided evaluations.
  TShiftedLines3D linesY_, linesZ_;
  // Lines that hold the moment times the biaxial factor, at the place being designed only, for the
  // modal table.
  TKrachtsverdeling factored1_, factored2_;
  TReinforcementPlaces3D places_;
  TWapening3D rebar_;
  // Handed to the section pass only when it works on st_ itself. The two sides of an earthquake
  // combination have other lines and run without it.
  TShiftedChainCache3D chains_;
  ReinforcementPass3D rebarPass_;
  std::array<TKrachtsverdeling, 6> modalLines_;  // N, Vy, Vz, Mx, My, Mz at one place
  TBeamEvaluation3D scratch_, plus_, minus_;
};

void BeamReport3D::Prepare(std::int32_t sections) {
  // Displacements double the number of intervals for the whole report, so the extremes and the
  // checks also run on the finer grid then.
  division_ = state_.Display.OutputDisplacements ? 400 : 200;
  // The places come from the same division as the arrays. With another division the indices would
  // point to other positions along the beam.
  printed_ = PrintedPlaces2D(division_, sections);
  st_.DivisionCount = st_.Plot3DValue = division_;
  st_.SectionCount = ClampedSectionsPerBeam(sections, division_);
  // The scratch states need the same division as st_, because their lines are added and read place
  // by place with the same index.
  scratch_.DivisionCount = plus_.DivisionCount = minus_.DivisionCount = division_;
  st_.GoverningBuckling.assign(ClampedIndex(division_) + 1, {});
  codes_.assign(ClampedIndex(division_) + 1, 0);
  for (auto& line : modalLines_) line.assign(ClampedIndex(division_) + 1, 0.0);
  PrepareBeamDistributions3D(job_, results_, st_, ui_);
}

void BeamReport3D::Head(const std::string& fileName, const InputEchoEnvironment& env) {
  // The last argument is true only when the design option and the stress calculation are both on
  // and the run really changed a design.
  WriteBeamReportHead(out_, job_, 3316, ReportDateLine3D(env), fileName,
                      job_.DesignOption.SwitchedOn && job_.StressCalculation3D &&
                          results_.Engine3D.DesignChanged);
}

// Tells whether a combination has the earthquake case among its members. Combinations count from 1
// and the lists from 0, hence c - 1; the test for c < 1 keeps that index from going negative.
bool BeamReport3D::HoldsQuake(std::int32_t c) const {
  const std::int32_t quake = QuakeCase();
  if (quake == 0 || c < 1) return false;
  const std::int32_t size = report::ValueAt(job_.CombinationSizes, c - 1);
  const auto* cases = report::EntryAt(job_.CombinationCases, c - 1);
  for (std::int32_t m = 0; cases != nullptr && m < size; ++m)
    if (report::ValueAt(*cases, m) == quake) return true;
  return false;
}

// Writes a block for each chosen beam. OutputBeamLast is the index of the last entry and counts
// itself: 2 covers entries 0, 1 and 2, and -1 covers none. The size test protects against an index
// beyond the list.
void BeamReport3D::Beams() {
  const TBereik& beams = state_.Display.OutputBeamRange;
  for (std::int32_t k = 0; k <= state_.Display.OutputBeamLast && ClampedIndex(k) < beams.size();
       ++k) {
    const std::int32_t beam = beams[ClampedIndex(k)];
    // A beam number in the chosen range that the job does not have is passed over without a line
    // in the report.
    if (beam < 1 || beam > job_.BeamCount) continue;
    // The stop request is polled before a block starts, so a stop does not cut a table in the
    // middle.
    StopWriterWhenRequested(ui_);
    Block(beam);
  }
}

void BeamReport3D::BaseCases() {
  WriteBaseCasesTitle(out_);
  // This switch decides whether the evaluation reads ShownBaseCase or ShownCombination, so it must
  // be right before Beams runs.
  st_.Work.ShowBaseCases = true;
  const TBereik& cases = state_.Display.OutputBaseCaseRange;
  const std::int32_t quake = QuakeCase();
  for (std::int32_t k = 0; k <= state_.Display.OutputBaseCaseLast && ClampedIndex(k) < cases.size();
       ++k) {
    const std::int32_t c = cases[ClampedIndex(k)];
    // The bound is the number of stored cases and not BaseCaseCount, because the earthquake case
    // has the number after the last base case and may be chosen too.
    if (c < 1 || c > StoredCaseCount3D(job_)) continue;
    st_.Work.ShowBaseCases = true;
    st_.Work.ShownBaseCase = c;
    ui_.SetProgressNoticeStep(Text(1771) + Int(c));
    if (c == quake) ui_.ShowProgressNoticeEarthquakeLine();
    WriteBaseCaseHeading(out_, c);
    if (c == quake) {
      Line(Run(TimesNewRoman, 9, Blue, false, true) + Text(4633));
      Line(Par() + Text(4821));
    }
    Line(Par());
    Beams();
  }
}

// Without combinations not even the title is written. The heading, description and member list of
// a combination come before its beams, so a reader sees the factors before the results.
void BeamReport3D::Combinations() {
  if (job_.CombinationCount <= 0) return;
  WriteCombinationsTitle(out_);
  const TBereik& combinations = state_.Display.OutputCombinationRange;
  for (std::int32_t k = 0;
       k <= state_.Display.OutputCombinationLast && ClampedIndex(k) < combinations.size(); ++k) {
    const std::int32_t c = combinations[ClampedIndex(k)];
    if (c < 1 || c > job_.CombinationCount) continue;
    st_.Work.ShowBaseCases = false;
    st_.Work.ShownCombination = c;
    // Asked once per combination, as the answer serves both the progress notice and the coloured
    // line under the heading.
    const bool quake = HoldsQuake(c);
    ui_.SetProgressNoticeStep(Text(1773) + Int(c));
    if (quake) ui_.ShowProgressNoticeEarthquakeLine();
    WriteCombinationHeading(out_, c);
    if (quake) Line(Run(TimesNewRoman, 9, Blue, false, true) + Text(4633) + " " + Text(4678));
    Line(Par());
    const std::string description =
        report::Trimmed(report::ValueAt(job_.CombinationTexts, c), " ");
    if (!description.empty()) Line(Run(TimesNewRoman, 12) + RtfText(description));
    Line(Par());
    WriteCombinationMembers(out_, job_, c);
    Beams();
  }
}

bool BeamReport3D::Eccentric(std::int32_t beam) const {
  return job_.EccentricConnections3D && HasEccentricOffsets(job_, beam, 6);
}

void BeamReport3D::NodeAndBeamLines(std::int32_t beam, int size) {
  WriteNodeAndBeamLines(out_, job_, beam, size, S + 4);
}

// Evaluates one beam for the case or combination set in st_.Work and writes its tables. The
// evaluation must come before the first table, and the switches of the job decide which tables
// follow.
void BeamReport3D::Block(std::int32_t beam) {
  // The buckling marks belong to one beam. Left in place, those of the previous beam could appear
  // in this one's table.
  if (job_.StressCalculation3D) std::fill(st_.GoverningBuckling.begin(), st_.GoverningBuckling.end(), TKnikKipMaatgevend{});
  torsionDecisive_ = false;
  st_.TorsionGoverns = false;
  // The beam number must be set before the evaluation, which takes it from the state and not from
  // an argument.
  st_.Work.CurBeam = beam;
  ComputeCaseOrCombination3D(job_, results_, st_, ui_);
  // Stands after the evaluation because it needs the length of this beam. A length of 6 with 200
  // intervals gives a step of 0.03.
  st_.Work.DiagramStep = st_.Work.BeamLength / division_;
  // The previous block may have ended with the displacement table, which leaves the size at 9.
  S = 8;
  ForceTable(beam);
  TorsionTable(beam);
  Line(Run(CourierNew, 9, Black, true));
  if (!IsNotOnFoundation3D(job_, beam)) SubgradeTable(beam);
  Line(RunOn(CourierNew, 9, Black, true));
  Extremes();
  Line(Par());
  if (job_.StressCalculation3D) {
    Line(Par());
    // A job with reinforcement data gets the reinforcement tables in place of the stress or unity
    // table, never both.
    if (job_.ReinforcementData3D)
      Reinforcement(beam);
    else
      Checks(beam);
  }
  // Must stay the last table of the block, as it changes S and the tables before it count on 8.
  if (state_.Display.OutputDisplacements) Displacements(beam);
}

// Writes one row per printed place with three forces and three moments. Notes for eccentric
// connections and for an adjusted beam stand above the column heads, and an unknown unit system
// only costs the unit line.
void BeamReport3D::ForceTable(std::int32_t beam) {
  Line(Run(CourierNew, S + 2, Black, true) + Text(3271));
  if (Eccentric(beam)) Line(Run(TimesNewRoman, 10, Black, true, true) + Text(1657));
  if (beam >= 0 && ClampedIndex(beam) < job_.BeamProps.AdjustedBeam.size() &&
      job_.BeamProps.AdjustedBeam[ClampedIndex(beam)])
    Line(Run(CourierNew, S + 1, Blue, true, true) + Text(1658) +
         RtfText(report::ValueAt(job_.BeamProps.Descriptions, beam - 1)));
  Line(Run(CourierNew, S, Black, true) + Text(3272));
  const std::string units = UnitLineOf(ForceUnitLines, job_.UnitSystem);
  if (!units.empty()) Line(units);
  NodeAndBeamLines(beam, S);
  Line(Run(CourierNew, S, Black, true) +
       "-------------+------------+---------------+------------+------------+------------+"
       "----------");
  const bool sci = Scientific();
  for (const std::int32_t i : printed_) {
    // Place numbers turn into distances here: with a step of 0.03, place 50 lies at 1.5 from the
    // start of the beam.
    const double x = i * st_.Work.DiagramStep;
    const double N = ValueOf(st_.DistributionN, i), Vy = ValueOf(st_.DistributionVy, i),
                 Vz = ValueOf(st_.DistributionVz, i), Mx = ValueOf(st_.DistributionM, i),
                 My = ValueOf(st_.DistributionMy, i), Mz = ValueOf(st_.DistributionMz, i);
    if (sci)
      Line(Run(CourierNew, S) + " " + CleanSci3(x) + Blanks(4) + CleanSci3(N) + Blanks(3) +
           CleanSci3(Vy) + Blanks(5) + CleanSci3(Vz) + Blanks(3) + CleanSci3(Mx) + Blanks(3) +
           CleanSci3(My) + Blanks(2) + CleanSci3(Mz));
    else
      Line(Run(CourierNew, S) + Blanks(5) + Fixed(x, 7, 3) + Blanks(4) + Fixed(Clean(N), 9, 3) +
           Blanks(5) + Fixed(Clean(Vy), 9, 3) + Blanks(6) + Fixed(Clean(Vz), 9, 3) + Blanks(3) +
           Fixed(Clean(Mx), 9, 3) + Blanks(3) + Fixed(Clean(My), 9, 3) + Blanks(2) +
           Fixed(Clean(Mz), 9, 3));
  }
}

// Writes the warping torsion of a beam, and nothing at all when it does not apply. The tests run
// before the first line, so that no heading stands without a table.
void BeamReport3D::TorsionTable(std::int32_t beam) {
  const auto& rows = job_.BeamProps.PropertyRows;
  if (beam < 1 || ClampedIndex(beam - 1) >= rows.size()) return;
  // The negated comparison also turns away a value that is not a number, which a test for <= 0
  // would let through.
  if (!(rows[ClampedIndex(beam - 1)][Prop3Warping] > 0.0) || !state_.Display.OutputWarping) return;
  if (WarpingLetter3D(job_, beam) == 'F') return;
  const TTorsionSection3D t = TorsionSectionData3D(job_, beam, st_.Work.BeamLength);
  if (!(t.L > 0.0)) return;
  TTorsionConstants3D c;
  const TorsionSolution3D solved =
      TorsionParameters3D(job_, results_, st_, beam, t.L, t.E, t.G, t.It, t.Iw, c);
  const double lambda = c.Lambda;
  // Lambda multiplies each place in the hyperbolic functions below, so an unsolved system or a
  // lambda that is zero or not finite would only give meaningless rows.
  if (solved != TorsionSolution3D::Solved || !(lambda > 0.0) || !std::isfinite(lambda)) return;

  Line(Par());
  Line(Run(TimesNewRoman, S + 2, Black, true) + "--- " + Text(4549) + " ---");
  Line(Run(CourierNew, S) + Text(4548));
  const int k = ReportUnitSystem3D(job_.UnitSystem);
  Line(Par() + (k < 0 ? std::string() : std::string(TorsionUnitLines[ClampedIndex(k)])) +
       Text(534));
  Line(Par() + "---------------+------------+-------------+-----------+------------+-------------");
  // The values are computed in N and mm (lb and in) and printed in the
  // units of the unit line.
  const double place = 1.0 / CheckLengthFactor(job_.UnitSystem);
  const double moment = TorsionMomentDisplayFactor3D(job_.UnitSystem);
  const double bimoment = BimomentDisplayFactor3D(job_.UnitSystem);
  const bool sci = Scientific();
  const double EIw = t.E * t.Iw, GIt = t.G * t.It;
  for (const std::int32_t i : printed_) {
    // Uses the length of the torsion data and not DiagramStep, because lambda and the constants
    // belong to the units of that length.
    const double x = i * t.L / division_;
    const double lx = lambda * x;
    const double ch = std::cosh(lx), sh = std::sinh(lx);
    // d1, d2 and d3 are the first, second and third derivatives of the rotation theta = C1
    // sinh(lx) + C2 cosh(lx) + C3 x + C4. Each derivative brings out one more lambda; C3 survives
    // only in the first and C4 in none.
    const double d1 = c.C1 * lambda * ch + c.C2 * lambda * sh + c.C3;
    const double d2 = c.C1 * lambda * lambda * sh + c.C2 * lambda * lambda * ch;
    const double d3 = c.C1 * lambda * lambda * lambda * ch + c.C2 * lambda * lambda * lambda * sh;
    const double theta = c.C1 * sh + c.C2 * ch + c.C3 * x + c.C4;
    const double Tsv = GIt * d1;
    // The total torsion moment is the Saint-Venant part GIt theta' minus EIw theta'''. The warping
    // part is then the difference, so the two printed parts add up to the printed total apart from
    // rounding. The bimoment follows from the second derivative.
    const double Mx = Tsv - EIw * d3;
    const double Tw = Mx - Tsv;
    const double Bm = -EIw * d2;
    // The rotation is solved in radians and printed in degrees.
    const double angle = theta * 180.0 / Pi;
    if (sci)
      Line(Run(CourierNew, S) + " " + CleanSci3(x * place) + Blanks(4) + CleanSci3(Mx * moment) +
           Blanks(4) + CleanSci3(Tsv * moment) + Blanks(3) + CleanSci3(Tw * moment) + Blanks(3) +
           CleanSci3(Bm * bimoment) + Blanks(3) + CleanSci3(angle));
    else
      Line(Run(CourierNew, S) + " " + Fixed(x * place, 7, 3) + Blanks(8) +
           Fixed(Clean(Mx * moment), 9, 4) + Blanks(5) + Fixed(Clean(Tsv * moment), 9, 4) +
           Blanks(5) + Fixed(Clean(Tw * moment), 9, 4) + Blanks(4) +
           Fixed(Clean(Bm * bimoment), 9, 4) + Blanks(3) + Fixed(Clean(angle), 9, 4));
  }
}

// Writes the reactions of the bedding along a beam; Block calls it only for a beam on a
// foundation.
void BeamReport3D::SubgradeTable(std::int32_t beam) {
  Line(Run(CourierNew, S + 1, Black, true) + Text(3273));
  Line(Run(CourierNew, S, Black, true) + Text(3274));
  const std::string units = UnitLineOf(SubgradeUnitLines, job_.UnitSystem);
  if (!units.empty()) Line(units);
  Line(Run(TimesNewRoman, S + 4, Blue, true) + Int(beam, 3));
  Line(Run(CourierNew, S, Black, true) +
       "-------------+-------------------------+-----------------------");
  const BeddingConstant& springs = job_.SpringBeams;
  // The smallest of the stated count and the two list lengths is used, so that a short list is not
  // read past its end.
  const std::size_t count =
      std::min({ClampedIndex(job_.SpringBeamCount), springs.Beams.size(), springs.Moduli.size()});
  const bool sci = Scientific();
  for (const std::int32_t i : printed_) {
    const double x = i * st_.Work.DiagramStep;
    // A place beyond the stored table counts as zero and so gives a zero reaction, while the row
    // is still written.
    const std::array<double, 3> w = ClampedIndex(i) < st_.DiagTable.size()
                                        ? st_.DiagTable[ClampedIndex(i)]
                                        : std::array<double, 3>{};
    // There is one row for each spring entry of this beam: a beam entered twice gets two rows at
    // each place, not one row with the sum.
    for (std::size_t e = 0; e < count; ++e) {
      if (springs.Beams[e] != beam) continue;
      // The minus sign makes the reaction oppose the movement. A value of 0.002 with a modulus of
      // 5000 gives -10. Only components 1 and 2 take part.
      const double sy = -w[1] * springs.Moduli[e][1], sz = -w[2] * springs.Moduli[e][2];
      if (sci)
        Line(Run(CourierNew, S) + " " + CleanSci3(x) + Blanks(7) + CleanSci3(sy) + Blanks(14) +
             CleanSci3(sz));
      else
        Line(Run(CourierNew, S) + Blanks(5) + Fixed(x, 7, 3) + Blanks(7) + Fixed(Clean(sy), 9, 3) +
             Blanks(14) + Fixed(Clean(sz), 9, 3));
    }
  }
}

// Searches all the places from 0 to division_ and not just the printed ones, so an extreme may be
// larger than any figure in the table above it. An empty line gives 0 for both.
void BeamReport3D::Extremes() {
  const std::array<const TKrachtsverdeling*, 6> lines{
      &st_.DistributionN, &st_.DistributionVy, &st_.DistributionVz,
      &st_.DistributionM, &st_.DistributionMy, &st_.DistributionMz};
  const std::array<std::array<std::string_view, 2>, 3> moments{{
      {"Min. moment X:       ", "  Max. moment X:        "},
      {"Min. moment Y:       ", "  Max. moment Y:        "},
      {"Min. moment Z:       ", "  Max. moment Z:        "},
  }};
  for (std::size_t k = 0; k < 6; ++k) {
    double lo = 0.0, hi = 0.0;
    const TKrachtsverdeling& v = *lines[k];
    // Limits the search to the places in use, as a line may hold more or fewer entries than this
    // division needs.
    const std::size_t n = std::min(v.size(), ClampedIndex(division_) + 1);
    if (n > 0) {
      lo = *std::min_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
      hi = *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // The force texts come in pairs: k = 0 takes 3275 and 3276, k = 2 takes 3279 and 3280. The
    // moments use the fixed words above, so their index starts again at k - 3.
    const std::string min = k < 3 ? Text(3275 + 2 * static_cast<int>(k)) : std::string(moments[k - 3][0]);
    const std::string max = k < 3 ? Text(3276 + 2 * static_cast<int>(k)) : std::string(moments[k - 3][1]);
    Line(Par() + min + CleanE3(lo, 9, 3) + max + CleanE3(hi, 9, 3));
  }
}

// Writes the displacements along the beam's own axes and then along the global axes, followed by
// the extremes. It relies on the geometry and step that Block has left in st_.
void BeamReport3D::Displacements(std::int32_t beam) {
  ComputeBeamDisplacements3D(job_, results_, st_, displacements_);
  Line(Par());
  S = 9;
  Line(Run(CourierNew, 9, Black, true) + Text(1747));
  if (Eccentric(beam)) Line(Run(TimesNewRoman, 10, Black, true, true) + Text(1748));
  Line(Run(CourierNew, S - 1, Black, true) + Text(3295));
  Line(Run(CourierNew, S - 1, Black, true) + Text(3296));
  const std::string units = DisplacementUnitLine(job_.UnitSystem);
  if (!units.empty()) Line(units);
  NodeAndBeamLines(beam, S - 1);
  Line(Run(CourierNew, S - 1, Black, true) +
       "--------------+---------------+--------------+----------|---------------------+"
       "-----------------+-----------------");
  const TBeamGeometry3D& g = st_.Geometry;
  const double ca = g.BeamCosPlan, sa = g.BeamSinPlan, cb = g.BeamCosRise, sb = g.BeamSinRise,
               cg = g.BeamCosBeta, sg = g.BeamSinBeta;
  std::array<double, 6> hi{}, lo{};
  // The start values lie far outside real displacements, so that the first row replaces both.
  // These extremes cover the printed places only, unlike those of the force table.
  hi.fill(-1e20);
  lo.fill(1e20);
  const bool sci = Scientific();
  for (const std::int32_t i : printed_) {
    const double x = i * st_.Work.DiagramStep;
    const double dX = ValueOf(displacements_.DiagAux, i);
    const double dY = ValueOf(displacements_.DisplacementLineY3D, i);
    const double dZ = ValueOf(displacements_.DisplacementLineZ3D, i);
    // The last three values turn the local displacement into global axes by the plan angle, the
    // rise and the beta rotation. With all angles zero they equal the first three. With a plan
    // angle of 90 degrees alone, X becomes -dY, Y becomes dX and Z stays dZ.
    const std::array<double, 6> v{
        Clean(dX), Clean(dY), Clean(dZ),
        Clean(ca * cb * dX + (ca * sb * sg - sa * cg) * dY + (ca * sb * cg + sa * sg) * dZ),
        Clean(sa * cb * dX + (sa * sb * sg + ca * cg) * dY + (sa * sb * cg - ca * sg) * dZ),
        Clean(-sb * dX + cb * sg * dY + cb * cg * dZ)};
    for (std::size_t k = 0; k < 6; ++k) {
      if (v[k] > hi[k]) hi[k] = v[k];
      if (v[k] < lo[k]) lo[k] = v[k];
    }
    // Blanks before each of the six columns; they belong to the dash line above and must change
    // together with it.
    static constexpr std::array<int, 6> gaps{7, 4, 4, 6, 8, 8};
    std::string row =
        Run(CourierNew, S - 1) + (sci ? " " + CleanSci3(x) : Blanks(2) + Fixed(x, 7, 3));
    for (std::size_t k = 0; k < 6; ++k)
      row += Blanks(gaps[k]) + (sci ? CleanSci3(v[k]) : Fixed(v[k], 10, 7));
    Line(row);
  }
  Line(Run(CourierNew, S, Black, true));
  // The texts come in pairs from 3297 to 3308, the odd number for the largest value and the even
  // one for the smallest.
  for (int k = 0; k < 6; ++k)
    Line(Par() + Text(3297 + 2 * k) + CleanE3(hi[ClampedIndex(k)], 10, 7) + Text(3298 + 2 * k) +
         CleanE3(lo[ClampedIndex(k)], 10, 7));
  Line(Par());
}

// ---- Stresses and unity checks -------------------------------------------------------

// "n.a." right-aligned in the eight places of a unity value.
std::string NotApplicable3D() {
  // A translation longer than eight characters gets no blanks and is not cut; the lower bound of 0
  // prevents a negative count.
  const std::string text = Text(863);
  return Blanks(std::max(0, 8 - static_cast<int>(text.size()))) + text;
}

// The unity cell of a row: red above 1, "n.a." where the place was not judged.
std::string UnityCell3D(double unity, int size) {
  // The test must come before the comparison with 1, as the mark for a place that was not judged
  // is itself a number. A unity of exactly 1 still prints black.
  if (!UnityJudged(unity)) return RunOn(CourierNew, size) + Blanks(4) + NotApplicable3D();
  return RunOn(CourierNew, size, unity > 1.0 ? Red : Black) + Blanks(4) + Fixed(unity, 8, 4);
}

void BeamReport3D::StressHeader(std::int32_t beam, bool ec5) {
  const TStressLimits3D limits = report::ValueAt(job_.BeamProps.StressLimits3D, beam - 1);
  Line(Run(CourierNew, S + 1, Black, true) + Text(4042));
  // Compression limits are negative, hence the opposite comparison. The red buckling note appears
  // when at least one limit is set, and its text depends on the check in use and on whether that
  // check includes buckling.
  if (limits.MaxTension > 0.0 || limits.MaxCompression < 0.0) {
    const int note = ec5 ? (job_.BucklingCheckEC5 ? 3258 : 3259)
                         : (job_.ElasticBucklingCheck ? 3260 : 3261);
    Line(Run(TimesNewRoman, 8, Red, true, true) + Text(note));
  }
  // The modal note stands in the earthquake case's own block only.
  if (st_.Work.ShowBaseCases && QuakeCase() != 0 && st_.Work.ShownBaseCase == QuakeCase())
    Line(Par() + Text(4821));
  // The "*)" refers to the footnote that Checks writes under the table for the same timber check.
  Line(Run(CourierNew, S, Black, true) + Text(3264) + (ec5 ? "*)" : ""));
  const auto moduli = report::ValueAt(job_.BeamProps.Moduli3D, beam - 1);
  if (!ec5 && moduli[4] > 0.0) Line(Par() + Text(3265));
  const std::string units = StressUnitLine(job_.UnitSystem);
  if (!units.empty()) Line(units);
  NodeAndBeamLines(beam, S);
  Line(Run(CourierNew, S, Black, true) + "------------------+-------------+-------------+-----------");
  Line(Par());
}

// The head for the table without stress columns; the red line tells whether buckling is part of
// the check.
void BeamReport3D::UnityHeader(std::int32_t beam) {
  Line(Run(CourierNew, S + 1, Black, true) + Text(3266));
  Line(Run(TimesNewRoman, 8, Red, true, true) + Text(job_.BucklingCheckEC3 ? 3267 : 3268));
  Line(Run(CourierNew, S, Black, true) + Text(3269));
  const std::string units = UnityUnitLine(job_.UnitSystem);
  if (!units.empty()) Line(units);
  NodeAndBeamLines(beam, S);
  Line(Run(CourierNew, S, Black, true) +
       "---------------------+-------------------+------------+---------------+-------------");
  Line(Par());
}

// Indexed by cause code 1 to 9; slot 0 is only a filler. The texts do not simply count on: code 7
// takes 4564, while 8 and 9 take 4562 and 4563.
constexpr std::array<int, 10> CauseTexts = {0, 4556, 4557, 4558, 4559, 4560, 4561, 4564, 4562, 4563};

// Checks the beam at each place and prints the chosen ones. ElasticStressCheck selects the table
// with stresses, of which EC5 is a variant; otherwise the table shows unity values with cause
// codes. Below it come the extremes, the buckling ratios and a legend for the marks used.
void BeamReport3D::Checks(std::int32_t beam) {
  const bool stressMode = job_.ElasticStressCheck;
  const bool ec5 = stressMode && job_.TimberCheckEC5;
  const bool ec3 = !stressMode;
  const TStressLimits3D limits = report::ValueAt(job_.BeamProps.StressLimits3D, beam - 1);
  const double tension = limits.MaxTension, compression = limits.MaxCompression;
  if (stressMode)
    StressHeader(beam, ec5);
  else
    UnityHeader(beam);

  std::fill(codes_.begin(), codes_.end(), 0);
  TUnityExtremes3D extremes;
  bool seenY = false, seenZ = false, seenT = false;
  TBeamMomentShapes3D shapes;
  // The moment shapes cover the whole beam, so they are worked out once before the loop and handed
  // to each place. Without the EC3 buckling check they stay at their defaults.
  if (ec3 && job_.BucklingCheckEC3)
    shapes = BeamMomentShapes3D(
        ClassifyMomentShape3D(job_, st_, division_, st_.DistributionMy, st_.DistributionMz), st_);
  const double L = st_.Work.BeamLength;
  const bool sci = Scientific();
  // The loop visits all the places, although few are printed, because the extremes, the cause
  // codes and the torsion mark must also cover the places between the rows.
  for (std::int32_t i = 0; i <= division_; ++i) {
    const double x = i * st_.Work.DiagramStep;
    st_.Work.DiagramX = x;
    TUnityAtPlace3D r;
    if (!driver_.Check(job_, results_, st_, checks_, ui_, modal_, i, shapes, x, L, r, extremes,
                       codes_))
      r = TUnityAtPlace3D{};
    // Stands before the test for printed places, so torsion that governs between two rows still
    // changes the marks and the legend that follow.
    if (st_.TorsionGoverns) torsionDecisive_ = true;
    if (!Printed(i)) continue;
    std::string row =
        RunOn(CourierNew, S) + (sci ? " " + CleanSci3(x) : Blanks(3) + Fixed(x, 7, 3)) + Blanks(7);
    if (stressMode) {
      // A limit of 0 is no limit: nothing is compared with it.
      const bool maxRed = ec5 ? r.FlagA : tension > 0.0 && r.StressMax > tension;
      const bool minRed = ec5 ? r.FlagB : compression < 0.0 && r.StressMin < compression;
      row += RunOn(CourierNew, S, maxRed ? Red : Black, false, maxRed) +
             CleanE3(r.StressMax, 9, 3) + Blanks(5);
      row += RunOn(CourierNew, S, minRed ? Red : Black, false, minRed) + CleanE3(r.StressMin, 9, 3);
    }
    row += UnityCell3D(r.Unity, S);
    const TKnikKipMaatgevend flags = ClampedIndex(i) < st_.GoverningBuckling.size()
                                         ? st_.GoverningBuckling[ClampedIndex(i)]
                                         : TKnikKipMaatgevend{};
    std::string markers;
    // The comma keeps both actions under the `if`. The seen flags are set only for printed rows,
    // so the legend explains just the marks that a reader can find in the table.
    if (flags.Y) markers += "  (-Y-)", seenY = true;
    if (flags.Z) markers += "  (-Z-)", seenZ = true;
    if (flags.T) markers += torsionDecisive_ ? "  (-T-)" : "  (-B-)", seenT = true;
    // Seven blanks equal the width of one mark, which keeps the columns after it in line. A row
    // with two marks runs seven places further.
    row += RunOn(CourierNew, S - 1, Red) + (markers.empty() ? Blanks(7) : markers);
    if (ec3)
      row += RunOn(CourierNew, S - 1) + Blanks(14) + Int(r.CodeB) + Blanks(18) + Int(r.CodeC) +
             Blanks(22) + Int(r.CodeA);
    Line(row + Par());
  }

  if (stressMode) {
    const bool minRed = compression < 0.0 && extremes.MinStress < compression;
    const bool maxRed = tension > 0.0 && extremes.MaxStress > tension;
    Line(RunOn(CourierNew, 9, minRed ? Red : Black, true, minRed) + Text(3281) +
         CleanE3(extremes.MinStress, 9, 3) +
         RunOn(CourierNew, 9, maxRed ? Red : Black, true, maxRed) + Text(3282) +
         CleanE3(extremes.MaxStress, 9, 3));
    Line(Par());
  } else {
    Line(Run(CourierNew, 8, Black, true) + Text(4555));
    std::array<bool, 10> met{};
    // Each cause is explained once, in the order in which it first appears along the beam: codes
    // 0, 4, 4, 2 give the lines for 4 and then 2. These include places that have no row of their
    // own.
    for (const std::int32_t code : codes_) {
      if (code < 1 || code > 9 || met[ClampedIndex(code)]) continue;
      met[ClampedIndex(code)] = true;
      Line(Run(CourierNew, 8) + Int(code) + "= " + Text(CauseTexts[ClampedIndex(code)]));
    }
    Line(Par());
    Line(Par());
  }
  // Without a judged place the extremes keep their start values: no value.
  const auto extreme = [](double v) {
    return UnityJudged(v) && v > -UnityNotJudged ? Fixed(v, 8, 4) : NotApplicable3D();
  };
  const auto colour = [](double v) { return UnityJudged(v) && v > 1.0 ? Red : Black; };
  Line(RunOn(CourierNew, 9, colour(extremes.MinUnity), true) + Text(3283) +
       extreme(extremes.MinUnity) + RunOn(CourierNew, 9, colour(extremes.MaxUnity), true) +
       Text(3284) + extreme(extremes.MaxUnity));
  // During a quick scan the largest unity is also kept per case and beam. The table must already
  // have its size: a number outside it is dropped without notice. The value goes in as it stands,
  // even the start value when no place was judged.
  if (state_.Display.UnityQuickScanRunning) {
    const bool base = st_.Work.ShowBaseCases;
    auto& table = base ? state_.Display.QuickScanUnityBaseCases
                       : state_.Display.QuickScanUnityCombinations;
    const std::int32_t c = base ? st_.Work.ShownBaseCase : st_.Work.ShownCombination;
    if (c >= 1 && ClampedIndex(c - 1) < table.size() &&
        ClampedIndex(beam - 1) < table[ClampedIndex(c - 1)].size())
      table[ClampedIndex(c - 1)][ClampedIndex(beam - 1)] = extremes.MaxUnity;
  }
  if (ec5) Line(Run(CourierNew, 8, Black, false, true) + Text(3285));
  // Each kind of check has its own buckling switch, and the switch of the check in use decides
  // whether missing ratios are reported.
  BucklingRatioLines(beam, ec3 ? job_.BucklingCheckEC3 : job_.ElasticBucklingCheck);
  // The elastic check has its own legend texts, while EC3 and EC5 share the others.
  if (seenY) Line(Run(CourierNew, S, Red) + Text(stressMode && !ec5 ? 3290 : 3291));
  if (seenZ) Line(Run(CourierNew, S, Red) + Text(stressMode && !ec5 ? 3292 : 3293));
  if (seenT && ec3) Line(Run(CourierNew, S, Red) + Text(torsionDecisive_ ? 4901 : 3294));
  Line(Par());
}

// Prints the two buckling ratios of a beam, either those found by the program or those entered in
// the job. A beam set to program ratios never falls back on the entered ones.
void BeamReport3D::BucklingRatioLines(std::int32_t beam, bool bucklingCheck) {
  const TKnikEnKip2D& b = job_.Buckling2D;
  const std::string italic = Run(CourierNew, 9, Black, false, true);
  if (beam >= 1 && ClampedIndex(beam - 1) < b.BucklingRatioByProgram.size() &&
      b.BucklingRatioByProgram[ClampedIndex(beam - 1)]) {
    const std::array<double, 2> r = report::ValueAt(st_.BucklingRatiosUsed3D, beam - 1);
    // Zero, negative and huge values mean that no ratio was found. Both must be usable, otherwise
    // neither prints, and a red line says so when buckling is being checked.
    const auto usable = [](double v) { return v > 0.0 && v < 1e28; };
    if (usable(r[0]) && usable(r[1])) {
      Line(italic + Text(3286) + Fixed(r[0], 6, 4));
      Line(italic + Text(3287) + Fixed(r[1], 6, 4));
    } else if (bucklingCheck) {
      Line(Run(CourierNew, 9, Red, false, true) + Text(1704));
    }
    return;
  }
  const double in = report::ValueAt(b.BucklingRatioIn, beam - 1);
  const double out = report::ValueAt(b.BucklingRatioOut, beam - 1);
  if (in > 0.0 && out > 0.0) {
    Line(italic + Text(3288) + Fixed(in, 6, 4));
    Line(italic + Text(3289) + Fixed(out, 6, 4));
  }
}

// ---- Reinforcement ----------------------------------------------------------------------

// One pass of the section routine on the distributions of `e` into the
// rows of both axes.
void BeamReport3D::OrdinaryPass(std::int32_t beam, const TBeamEvaluation3D& e, bool useCache,
                                RebarPass& pass) {
  // Only the rows are cleared. The message flags add up, so a caller must pass a fresh RebarPass
  // for each pass.
  for (auto& rows : pass.Rows) rows.clear();
  rebarPass_.Run(job_, results_, e, ui_, section_, beam, division_, printed_,
                 useCache ? &chains_ : nullptr,
                 [&](std::size_t axis, std::int32_t i, const ReinforcementResult3D& r) {
                   RebarRow out;
                   // Taken before the refusal is tested, so a refused place still shows its
                   // factor.
                   out.Factor = rebarPass_.BiaxialFactor(i);
                   // A refused place keeps zero results but still gets its row. Leaving it out
                   // would shift the later rows to the wrong places.
                   if (!r.PlaceRefused) {
                     out.Area1 = r.Reinforcement1, out.Area2 = r.Reinforcement2;
                     out.Percentage1 = r.Percentage1, out.Percentage2 = r.Percentage2;
                     out.Zone1 = r.Depth1, out.Zone2 = r.Depth2;
                     out.Shear = r.ShearReinforcement;
                     out.ShearShown = r.ShearReinforcementNeeded;
                     out.Message = r.Code;
                   }
                   // Numbers outside 1 to 17 have no explaining text and would index past the
                   // flags; they still show in the row itself.
                   if (out.Message >= 1 && out.Message <= 17)
                     pass.Seen[axis][ClampedIndex(out.Message)] = true;
                   pass.Rows[axis].push_back(out);
                 });
}

// The two sides S + f E and S - f E of the combination shown, S its other
// members and E the earthquake case's lines: the earthquake member of a
// combination carries magnitudes, so both senses are designed for.
bool BeamReport3D::CombinationSides(std::int32_t beam) {
  const std::int32_t c = st_.Work.ShownCombination;
  const std::int32_t quake = QuakeCase();
  const std::int32_t size = report::ValueAt(job_.CombinationSizes, c - 1);
  const auto* cases = report::EntryAt(job_.CombinationCases, c - 1);
  const auto* factors = report::EntryAt(job_.CombinationFactors, c - 1);
  // Without the member lists there is nothing to split, and Reinforcement falls back on a single
  // pass over st_.
  if (cases == nullptr || factors == nullptr) return false;
  // Both sides take over the beam and geometry of the combination shown, but their lines start at
  // zero because the loop below adds to them.
  for (TBeamEvaluation3D* side : {&plus_, &minus_}) {
    side->Work = st_.Work;
    side->Geometry = st_.Geometry;
    side->LoadCaseIndex = st_.LoadCaseIndex;
    side->DivisionCount = division_;
    ClearDistributionArrays3D(*side);
  }
  const auto sides = [](TBeamEvaluation3D& s) {
    return std::array<TKrachtsverdeling*, 6>{&s.DistributionN,  &s.DistributionVy,
                                             &s.DistributionVz, &s.DistributionM,
                                             &s.DistributionMy, &s.DistributionMz};
  };
  for (std::int32_t m = 0; m < size; ++m) {
    const std::int32_t member = report::ValueAt(*cases, m);
    const double factor = report::ValueAt(*factors, m);
    scratch_.Work = st_.Work;
    scratch_.Work.CurBeam = beam;
    // Each member is evaluated as a base case of its own in the scratch state, which leaves the
    // results of the combination in st_ untouched for the tables that follow.
    scratch_.Work.ShowBaseCases = true;
    scratch_.Work.ShownBaseCase = member;
    scratch_.DivisionCount = division_;
    // A member that cannot be evaluated adds to neither side.
    if (!ComputeCaseOrCombination3D(job_, results_, scratch_, ui_)) continue;
    const auto from = sides(scratch_);
    const auto p = sides(plus_), n = sides(minus_);
    // Only the earthquake member changes sign. With a load of 10 at factor 1.2 and an earthquake
    // value of 5 at factor 1.0, the sides become 12 + 5 = 17 and 12 - 5 = 7.
    const double sign = member == quake ? -1.0 : 1.0;
    for (std::size_t k = 0; k < 6; ++k)
      for (std::size_t i = 0; i < from[k]->size() && i < p[k]->size(); ++i) {
        (*p[k])[i] += factor * (*from[k])[i];
        (*n[k])[i] += sign * factor * (*from[k])[i];
      }
  }
  return true;
}

// Takes one of three ways: the earthquake case on its own is designed mode by mode, a combination
// that holds it is designed for two sides, and the rest takes one pass.
void BeamReport3D::Reinforcement(std::int32_t beam) {
  const std::int32_t quake = QuakeCase();
  if (st_.Work.ShowBaseCases && quake != 0 && st_.Work.ShownBaseCase == quake) {
    ModalReinforcementTable(beam, true);
    ModalReinforcementTable(beam, false);
    return;
  }
  RebarPass pass;
  // The order of the tests matters: CombinationSides is expensive and reads ShownCombination, so
  // it runs only for a combination that holds the earthquake case.
  if (st_.Work.ShowBaseCases || !HoldsQuake(st_.Work.ShownCombination) || !CombinationSides(beam)) {
    OrdinaryPass(beam, st_, true, pass);
  } else {
    RebarPass minus;
    OrdinaryPass(beam, plus_, false, pass);
    OrdinaryPass(beam, minus_, false, minus);
    for (std::size_t axis = 0; axis < 2; ++axis) {
      for (std::size_t k = 0; k < pass.Rows[axis].size(); ++k) {
        RebarRow& a = pass.Rows[axis][k];
        const RebarRow& b = minus.Rows[axis][k];
        // A copy is needed because `a` is overwritten below while the choice for the second area
        // still has to read the old values.
        const RebarRow plus = a;
        // The percentage and the zone follow the side that gave the larger area, so that they
        // belong together. With areas 300 and 200 on the plus side and 420 and 150 on the minus
        // side, the row shows 420 and 200, each with its own percentage and zone.
        const RebarRow& side1 = b.Area1 > plus.Area1 ? b : plus;
        const RebarRow& side2 = b.Area2 > plus.Area2 ? b : plus;
        a.Area1 = side1.Area1, a.Percentage1 = side1.Percentage1, a.Zone1 = side1.Zone1;
        a.Area2 = side2.Area2, a.Percentage2 = side2.Percentage2, a.Zone2 = side2.Zone2;
        a.Shear = std::max(plus.Shear, b.Shear);
        a.Factor = std::max(plus.Factor, b.Factor);
        a.ShearShown = plus.ShearShown || b.ShearShown;
        // A row has room for one message and the plus side goes first. The list under the table
        // joins the messages of both sides, so it may explain a number that no row shows.
        a.Message = plus.Message != 0 ? plus.Message : b.Message;
      }
      for (std::size_t m = 0; m < 18; ++m)
        pass.Seen[axis][m] = pass.Seen[axis][m] || minus.Seen[axis][m];
    }
  }
  ReinforcementTable(beam, true, pass);
  ReinforcementTable(beam, false, pass);
}

// Writes the table about one axis from the rows of a pass. When no place needs reinforcement the
// heads are told so and the rows are left out.
void BeamReport3D::ReinforcementTable(std::int32_t beam, bool aboutY, const RebarPass& pass) {
  const std::size_t axis = aboutY ? 0 : 1;
  const std::vector<RebarRow>& rows = pass.Rows[axis];
  bool none = true;
  // One area above zero at one place is enough to print all the rows.
  for (const RebarRow& r : rows) none = none && !(r.Area1 > 0.0) && !(r.Area2 > 0.0);
  if (aboutY)
    WriteReinforcementTableY3D(job_, out_, none, S);
  else
    WriteReinforcementTableZ3D(job_, out_, none, S);
  const TUnitSystem& u = job_.UnitSystem;
  const bool sci = Scientific();
  double largestShear = 0.0;
  bool shearShown = false;
  if (!none) {
    // Depths are scaled only for metre units, where 45 prints as 0.045; the areas keep their unit.
    const double zoneFactor = MetreUnits(u) ? 0.001 : 1.0;
    const auto zone = [&](double area, double depth) {
      // With an area below 1 a zone has no meaning, so dashes take the place of the depth.
      if (!(area >= 1.0)) return std::string("  -------");
      return sci ? Sci2(depth * zoneFactor) : Fixed(Clean(depth * zoneFactor), 9, 3);
    };
    const auto area = [&](double a) { return sci ? Sci2(a) : Fixed(Clean(a), 9, 0); };
    const auto percentage = [](double p) { return "(" + Fixed(Clean(p), 5, 3) + "%)"; };
    for (std::size_t k = 0; k < rows.size() && k < printed_.size(); ++k) {
      const RebarRow& r = rows[k];
      const double x = printed_[k] * st_.Work.DiagramStep;
      const double f = r.Factor;
      std::string line = Run(CourierNew, S) + Blanks(2) + (sci ? Sci2(x) : Fixed(x, 9, 3));
      line += Blanks(2) + area(r.Area1) + " " + percentage(r.Percentage1) + Blanks(3) +
              zone(r.Area1, r.Zone1) + Blanks(6);
      line += area(r.Area2) + " " + percentage(r.Percentage2) + Blanks(3) + zone(r.Area2, r.Zone2);
      line += Blanks(sci || aboutY ? 6 : 8) + Fixed(f, 5, 3);
      // Remembers the request for shear reinforcement even when the amount is zero, so the line
      // with the largest value can also print with 0.
      shearShown = shearShown || r.ShearShown;
      if (r.ShearShown && r.Shear > 0.0) {
        line += Blanks(4) + (sci ? CleanSci3(r.Shear) : Fixed(r.Shear, 10, 0));
        largestShear = std::max(largestShear, r.Shear);
      } else {
        line += "       -------";
      }
      if (r.Message != 0) line += " " + Text(1727) + Int(r.Message);
      Line(line);
    }
  }
  Line(Run(TimesNewRoman, 8, Black, false, true) + Text(4843));
  // A table without rows explains no message numbers.
  const auto& seen = pass.Seen[axis];
  if (!none && std::find(seen.begin(), seen.end(), true) != seen.end()) {
    Line(Run(TimesNewRoman, 8, Black, true) + Text(1730));
    // The explanations follow in the order of their numbers, each once, however many rows carry
    // them.
    for (int c = 1; c <= 17; ++c)
      if (seen[ClampedIndex(c)])
        Line(Run(TimesNewRoman, 8) +
             ReinforcementMessage(c, aboutY ? ReinforcementReport::AboutY3D
                                            : ReinforcementReport::AboutZ3D));
  }
  if (shearShown && !none) {
    const std::string unit = MetreUnits(u) ? " [mm2/m']" : MillimetreUnits(u) ? " [mm2/mm']" : "";
    Line(Run(TimesNewRoman, 8, Black, true) + Text(4193) +
         (sci ? CleanSci3(largestShear) : Fixed(largestShear, 10, 0)) + unit);
  }
  Line(Par());
}

// The earthquake case: at every printed place each eigenmode and direction
// with its own forces at the place, both signs; per direction the modes
// combined by CQC, the directions by the root of the sum of squares, the
// larger sign kept. The modal forces are not shifted: a shift is defined
// for a case's whole line over its chain, not for one place of one mode.
void BeamReport3D::ModalReinforcementTable(std::int32_t beam, bool aboutY) {
  const TUnitSystem& u = job_.UnitSystem;
  Line(Run(CourierNew, S, Black, true) + Text(aboutY ? 4180 : 4183));
  Line(Par() + Text(aboutY ? 4830 : 4831));
  if (MetreUnits(u))
    Line(Par() + "       [m]   |     [mm2]         |   [mm2]                 [-]        [mm2/m']");
  else if (MillimetreUnits(u))
    Line(Par() + "       [mm]  |     [mm2]         |   [mm2]                 [-]        [mm2/mm']");
  Line(Par() + "-------------+------------------+---------------------+-------------+------------");

  // Uses the modes of the cut when one is set and otherwise all that were calculated. A negative
  // count becomes 0, so that the arrays below get a valid size.
  const std::int32_t modes = std::max<std::int32_t>(
      job_.Earthquake.EarthquakeModeCut ? job_.Earthquake.EarthquakeModesUsed
                                        : modal_.Max_Number_Eigenfrequencies(),
      0);
  const ReinforcementRow row = report::ValueAt(job_.BeamProps.ReinforcementRows, beam - 1);
  // The routine takes the steel strength from slot 7 and the concrete strength from slot 6 of the
  // beam's row; it expects them in the order steel, concrete.
  const double steel = row[7], concrete = row[6];
  const std::size_t places = ClampedIndex(division_) + 1;
  // The lines must have their full length before the loop, since single places are written by
  // index and nothing grows them there.
  scratch_.DivisionCount = division_;
  for (TKrachtsverdeling* line : {&scratch_.DistributionN, &scratch_.DistributionVy,
                                  &scratch_.DistributionVz, &scratch_.DistributionM,
                                  &scratch_.DistributionMy, &scratch_.DistributionMz})
    line->assign(places, 0.0);
  linesY_.LineMax.assign(places, 0.0);
  linesY_.LineMin.assign(places, 0.0);
  linesZ_.LineMax.assign(places, 0.0);
  linesZ_.LineMin.assign(places, 0.0);
  factored1_.assign(places, 0.0);
  factored2_.assign(places, 0.0);
  // The inputs hold pointers to member lines, not copies. That is why writing one place in the
  // loop is enough for the next call to see the new values.
  TReinforcementInputs3D in;
  in.LineMaxY = &linesY_.LineMax;
  in.LineMinY = &linesY_.LineMin;
  in.LineMaxZ = &linesZ_.LineMax;
  in.LineMinZ = &linesZ_.LineMin;
  in.N = &modalLines_[0];
  in.Vy = &modalLines_[1];
  in.Vz = &modalLines_[2];
  in.Mx = &modalLines_[3];
  in.DivisionCount = division_;
  in.EarthquakeCase = true;
  // Shares all the lines with `in` except those of the axis being designed, which point to the
  // moment with the biaxial factor.
  TReinforcementInputs3D factored = in;
  (aboutY ? factored.LineMaxY : factored.LineMaxZ) = &factored1_;
  (aboutY ? factored.LineMinY : factored.LineMinZ) = &factored2_;
  places_.Resize(division_);
  AllocReinforcementResults3D(job_, rebar_, division_);

  // [result][mode], the mode 1-based for the CQC norm.
  std::array<std::vector<double>, 5> perMode;
  for (auto& v : perMode) v.assign(ClampedIndex(modes) + 1, 0.0);
  const bool sci = Scientific();
  const std::array<TKrachtsverdeling*, 6> scratchLines{
      &scratch_.DistributionN, &scratch_.DistributionVy, &scratch_.DistributionVz,
      &scratch_.DistributionM, &scratch_.DistributionMy, &scratch_.DistributionMz};
  for (const std::int32_t i : printed_) {
    const std::size_t p = ClampedIndex(i);
    std::array<double, 5> value{};
    double factor = modes > 0 ? 0.0 : 1.0;
    bool shearShown = false;
    // One round for each sign of the modal forces; the larger outcome is kept at the end of the
    // round.
    for (const bool keep : {true, false}) {
      std::array<double, 5> squares{};
      for (std::int32_t d = 0; d < 3; ++d) {
        // A mode without forces is skipped and leaves its slot alone. Without this clearing it
        // would keep the value of the previous direction and enter the norm.
        for (auto& v : perMode) std::fill(v.begin(), v.end(), 0.0);
        for (std::int32_t k = 1; k <= modes; ++k) {
          if (!InterpolateModalEndForces3D(modal_, scratch_, beam, i, division_, keep, d, k))
            continue;
          // Only place p is filled in. The other places keep old values, so the routine may be
          // asked about this place only.
          for (std::size_t c = 0; c < 4; ++c) modalLines_[c][p] = (*scratchLines[c])[p];
          const double My = (*scratchLines[4])[p], Mz = (*scratchLines[5])[p];
          linesY_.LineMax[p] = linesY_.LineMin[p] = My;
          linesZ_.LineMax[p] = linesZ_.LineMin[p] = Mz;
          // The biaxial factor must be known before the design about one axis. If the place is
          // refused, the factor becomes 1 and the moment stays as it is.
          if (!section_.AtPlace(job_, in, beam, i, steel, concrete, places_, rebar_))
            places_.BiaxialFactor[p] = 1.0;
          const double f = places_.BiaxialFactor[p];
          factor = std::max(factor, f);
          factored1_[p] = f * (aboutY ? My : Mz);
          // One mode has one moment at a place, so the upper and the lower line are equal here.
          factored2_[p] = factored1_[p];
          const ReinforcementResult3D r =
              section_.AboutAxis(job_, factored, beam, i, steel, concrete, aboutY, rebar_);
          const std::array<double, 5> v{r.Reinforcement1, r.Reinforcement2, r.Percentage1,
                                        r.Percentage2, r.ShearReinforcement};
          // A refused mode counts as zero and does not stop the others from being combined.
          for (std::size_t c = 0; c < 5; ++c)
            perMode[c][ClampedIndex(k)] = r.PlaceRefused ? 0.0 : v[c];
          shearShown = shearShown || (!r.PlaceRefused && r.ShearReinforcementNeeded);
        }
        for (std::size_t c = 0; c < 5; ++c) {
          // ModalNorm joins the modes of one direction, and the squares are summed over the
          // directions. Results of 300, 400 and 0 give the root of 250000, which is 500. The
          // percentages are combined in the same way and not derived from the combined area.
          const double combined = ModalNorm(modes, perMode[c], job_.Earthquake.ModalCorrelation);
          squares[c] += combined * combined;
        }
      }
      // Each of the five results keeps its own larger sign, so the figures of one row may come
      // from different signs.
      for (std::size_t c = 0; c < 5; ++c) value[c] = std::max(value[c], std::sqrt(squares[c]));
    }
    const double x = i * st_.Work.DiagramStep;
    const auto area = [&](double a) { return sci ? Sci2(a) : Fixed(Clean(a), 9, 0); };
    const auto percentage = [](double v) { return "(" + Fixed(Clean(v), 5, 3) + "%)"; };
    std::string line = Run(CourierNew, S) + Blanks(2) + (sci ? Sci2(x) : Fixed(x, 9, 3));
    // The values are stored as two areas, two percentages and the shear, hence the order 0, 2, 1,
    // 3 for area and percentage side by side.
    line += Blanks(2) + area(value[0]) + " " + percentage(value[2]) + Blanks(3) + area(value[1]) +
            " " + percentage(value[3]) + Blanks(6) + Fixed(factor, 5, 3);
    if (shearShown && value[4] > 0.0)
      line += Blanks(4) + (sci ? CleanSci3(value[4]) : Fixed(value[4], 10, 0));
    else
      line += "       -------";
    Line(line);
  }
  Line(Par());
}

}  // namespace

ReportOutcome WriteBeamResultsReport3D(const Job& job, ProgramState& state, Results& results,
                                       UserInterface& ui, NumericalOutputFile& file,
                                       const std::string& FileName, std::int32_t Sections,
                                       ReportRunPosition position,
                                       const InputEchoEnvironment& env,
                                       const BeamReportSources3D& sources) {
  // The report is built inside the callback, so nothing is prepared or evaluated unless
  // RunNumericalWriter gets as far as calling it.
  return RunNumericalWriter(ui, file, FileName, position, env, [&] {
    auto report = std::make_unique<BeamReport3D>(job, state, results, ui, file.out, sources);
    // Must come before the cases and combinations, as it gives the arrays their size and chooses
    // the printed places.
    report->Prepare(Sections);
    report->Head(FileName, env);
    if (state.Display.OutputBaseCases) report->BaseCases();
    if (state.Display.OutputCombinations) report->Combinations();
  });
}

}  // namespace quorv
