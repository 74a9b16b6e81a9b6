/*
 * Writes the report of a 2D job's beam results: for each chosen base case and combination, and for
 * each chosen beam in it, a table of rows along the beam, then the extremes and the checks.
 * WriteBeamResultsReport2D builds one BeamReport2D and calls Prepare first, since it sets the
 * division and the printed places that the rest relies on. The methods pass their data through the
 * shared evaluation s_ and the point checks checks_: Block has the distributions computed, rows
 * and summary read them, and the legends read the buckling marks. Moments are printed with the
 * opposite sign of the stored distribution.
 */
#include "runcontrol/numerical_report_2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "design/beam_distributions_2d.h"
#include "design/point_checks_2d.h"
#include "model/beam_section_2d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/report_text.h"
#include "runcontrol/echo_file.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

using report::Blanks;
using report::CourierNew;
using report::Fixed;
using report::FixedOrSci;
using report::Int;
using report::Par;
using report::Run;
using report::RunOn;
using report::Scientific;
using report::TimesNewRoman;

namespace {

// A unity check of this value or more means the check does not apply: it
// is printed as "n.a.", never as a number.
constexpr double NotApplicable = 1e28;
// The comparison is false for NaN as well, so a check without a usable result is also printed as
// "n.a.".
bool Applies(double unity) { return unity < NotApplicable; }

// A unity cell of a row: red and italic above 1, "n.a." where the check
// does not apply.
std::string UnityCell(double unity, int size) {
  if (!Applies(unity)) return RunOn(CourierNew, size) + Text(1684);
  // The limit itself still passes: 1.0 exactly stays black and upright, 1.0001 is red and italic.
  return RunOn(CourierNew, size, unity > 1.0 ? Red : Black, false, unity > 1.0) + " " +
         Fixed(unity, 10, 4);
}

// Reads a flag list that may be shorter than the number of beams or cases. An index below 0 or
// past the end counts as false, so callers can pass "number - 1" without a test of their own.
template <class V>
bool FlagAt(const V& v, std::int64_t i) {
  return i >= 0 && ClampedIndex(i) < v.size() && v[ClampedIndex(i)];
}

double CleanAt(const std::vector<double>& v, std::int64_t i) { return Clean(ValueOf(v, i)); }

std::string E3(double x, int w, int d) { return FixedOrSci(x, w, d, FloatFmtE3); }
std::string E2(double x, int w, int d) { return FixedOrSci(x, w, d, FloatFmtE2); }
std::string Sci3(double x) { return FormatFloat(x, FloatFmtE3); }

// ---- Unit lines ---------------------------------------------------------------------

struct UnitFamily {
  // Each letter has its start column at the same position in Si and Imperial. A family with eight
  // units has no closing 0, so a reader must stop at the end of the array as well, as UnitLine2D
  // does.
  std::array<char, 8> Units;  // L F M S(tress) D(ash) P(er length), 0 ends
  std::array<int, 8> Si;
  std::array<int, 8> Imperial;
};

// UnitLine2D picks a row with family - 1, and Heading and Displacements pass the numbers 1 to 8
// literally. The order of the rows is therefore fixed; a new family goes at the end and needs a
// wider range test in UnitLine2D.
constexpr UnitFamily Families[8] = {
    {{'L', 'F', 'F', 'M', 'S', 'S', 'D', 0}, {7, 18, 32, 43, 56, 69, 83}, {6, 18, 32, 42, 55, 68, 83}},
    {{'L', 'F', 'F', 'M', 'D', 'D', 0}, {7, 18, 32, 43, 56, 70}, {6, 18, 32, 42, 56, 70}},
    {{'L', 'F', 'F', 'M', 'M', 'M', 0}, {7, 18, 32, 43, 54, 68}, {6, 18, 32, 42, 54, 68}},
    {{'L', 'F', 'F', 'M', 0}, {7, 18, 32, 43}, {6, 18, 32, 42}},
    {{'L', 'F', 'F', 'M', 'S', 'S', 'D', 'P'},
     {7, 18, 32, 43, 54, 67, 84, 95},
     {6, 18, 32, 42, 53, 65, 84, 95}},
    {{'L', 'F', 'F', 'M', 'D', 'D', 'P', 0}, {7, 18, 32, 43, 59, 71, 83}, {6, 18, 32, 42, 59, 71, 83}},
    {{'L', 'F', 'F', 'M', 'P', 0}, {7, 18, 32, 43, 53}, {6, 18, 32, 43, 53}},
    {{'L', 'L', 'L', 'L', 'L', 0}, {7, 18, 33, 54, 73}, {7, 18, 33, 54, 73}},
};

// ---- The report of one Apply --------------------------------------------------------

enum class TableKind { Stress, MomentLines, Forces, FoundationStress, FoundationForces };

// One object serves one run of the report. State moves from method to method through its members:
// Heading sets size_ for the rows, Block sets shape_ for the checks, and the rows set
// sectionClass4Seen_ for the summary.
class BeamReport2D : ReportWriter {
 public:
  BeamReport2D(const Job& job, ProgramState& state, Results& results, UserInterface& ui,
               OutputTextFile& out)
      : ReportWriter(job, state, results, ui, out) {
    // s_ keeps a pointer to a neighbouring member. A copy of this object would still point at the
    // checks of the original, so the report is built in place and not passed around by value.
    s_.Checks = &checks_;
  }

  void Prepare(std::int32_t sections) {
    // The division is the number of equal parts in which a beam is evaluated, and displacements
    // double it. With 200 parts a beam of length 10 is evaluated at the 201 places 0.00, 0.05,
    // 0.10 up to 10.00.
    division_ = state_.Display.OutputDisplacements ? 400 : 200;
    printed_ = PrepareReportEvaluation2D(job_, s_, checks_, division_, sections);
  }

  void Head(const std::string& fileName, const InputEchoEnvironment& env);
  void BaseCases(const std::function<void()>& betweenBeams);
  void Combinations(const std::function<void()>& betweenBeams);

 private:
  void Beams(const std::function<void()>& betweenBeams);
  void Block(std::int32_t beam);

  // Both the switch of the job and the mark of the beam must be set. A beam number below 1 or past
  // the list is an ordinary beam.
  bool Thread(std::int32_t beam) const {
    return job_.ThreadBeamsOn && beam >= 1 &&
           ClampedIndex(beam - 1) < job_.BeamProps.ThreadBeams.size() &&
           job_.BeamProps.ThreadBeams[ClampedIndex(beam - 1)].IsThread;
  }
  // This list is indexed with the beam number itself, where most per-beam lists here use beam - 1.
  // A beam without an entry counts as prismatic.
  bool Prismatic(std::int32_t beam) const {
    const auto& p = job_.BeamProps.Prismatic;
    return beam < 0 || ClampedIndex(beam) >= p.size() || p[ClampedIndex(beam)];
  }
  bool ConcreteFlag(std::int32_t beam) const {
    return FlagAt(job_.BeamProps.ConcreteBeam, beam - 1);
  }
  // A beam without a property row gets a value-initialized one instead of a read past the end of
  // the list.
  PropertyRow Row(std::int32_t beam) const {
    const auto& rows = job_.BeamProps.PropertyRows;
    return beam >= 1 && ClampedIndex(beam - 1) < rows.size() ? rows[ClampedIndex(beam - 1)]
                                                             : PropertyRow{};
  }
  // The section of a tapered beam, whose height the report takes with the slope first.
  BeamSection2D Tapered(const PropertyRow& row) const {
    // The length comes from the shared work data, so the result belongs to the beam that Block is
    // working on and to no other.
    return BeamSection2D(row, false, s_.Work.BeamLength);
  }
  bool EccentricOffsets(std::int32_t beam) const;
  std::int32_t ThreadCase() const;

  void CheckNotes(std::int32_t beam, bool onFoundation);
  TableKind Heading(std::int32_t beam, bool onFoundation);
  void NodeLine(std::int32_t beam, int size, bool threadText);
  void PlasticHingeLines(std::int32_t beam, bool atEnd);
  void RowOf(std::int32_t beam, TableKind kind, std::int32_t i, bool onFoundation);
  void StressColumns(std::int32_t beam, std::int32_t i, bool onFoundation);
  void SubgradeColumns(std::int32_t beam, std::int32_t i);
  void Summary(std::int32_t beam, bool onFoundation);
  void StressLines(bool prismatic, double maxAbove, double maxUnder, double minAbove,
                   double minUnder, const PropertyRow& row);
  void BucklingLengthLines(std::int32_t beam, bool eurocode3, bool& inPlane, bool& outOfPlane,
                           bool& lateral);
  void QuickScanEntry(std::int32_t beam, double unity);
  void Reinforcement(std::int32_t beam);
  void Displacements(std::int32_t beam);

  TBeamEvaluation2D s_;
  DesignPointChecks2D checks_;
  std::int32_t division_ = 200;
  // Indices of the places to print, from 0 to division_, not coordinates. The coordinate of place
  // i is i times DiagramStep.
  std::vector<std::int32_t> printed_;
  int size_ = 9;
  // Holds for a whole base case or combination: BaseCases and Combinations clear it, Block does
  // not.
  bool sectionClass4Seen_ = false;
  // The form of the moment line as found by ClassifyDistributionShape; a blank means that none was
  // determined.
  char shape_ = ' ';
};

void BeamReport2D::Head(const std::string& fileName, const InputEchoEnvironment& env) {
  WriteBeamReportHead(out_, job_, 1760, Text(1761) + echo::DateText(env), fileName,
                      job_.DesignOption.SwitchedOn && job_.StressCalculation &&
                          results_.Engine2D.DesignChanged);
}

void BeamReport2D::Beams(const std::function<void()>& betweenBeams) {
  const TBereik& beams = state_.Display.OutputBeamRange;
  // OutputBeamLast is the index of the last chosen entry, not a count. Raising it to 0 means that
  // a list with entries yields at least its first beam.
  const std::int32_t last = std::max(state_.Display.OutputBeamLast, 0);
  for (std::int32_t k = 0; k <= last && ClampedIndex(k) < beams.size(); ++k) {
    // Called before each beam, the first included. The entry function passes a callback here that
    // calls StopWriterWhenRequested, so a beam that has been started is written to its end.
    if (betweenBeams) betweenBeams();
    s_.Work.CurBeam = beams[ClampedIndex(k)];
    Block(s_.Work.CurBeam);
  }
}

void BeamReport2D::BaseCases(const std::function<void()>& betweenBeams) {
  const bool plasticSprings = job_.SpringNodeCount > 0 && job_.SpringNodes.PlasticPresent;
  if (job_.GeomNonLinear || job_.PlasticHinges || plasticSprings) {
    const std::string note = Run(TimesNewRoman, 12, Red, true);
    // The first three lines exclude one another, so plastic hinges and geometric non-linearity
    // together give one combined note instead of two. The line for plastic springs comes on top of
    // it, or stands alone when only the springs led here.
    if (job_.PlasticHinges && !job_.GeomNonLinear) Line(note + Text(1765));
    if (job_.GeomNonLinear && !job_.PlasticHinges) Line(note + Text(1766));
    if (job_.GeomNonLinear && job_.PlasticHinges) Line(note + Text(1767));
    if (plasticSprings) Line(note + Text(1768));
    if (job_.NonLinearFactor != 1.0) {
      Line(note + Text(1769) + Fixed(job_.NonLinearFactor, 8, 4));
      if ((job_.FailureCalculation && job_.NonLinearFactor < job_.FailureUpperFactor) ||
          state_.StructureUnstable)
        Line(Run(TimesNewRoman, 10, Red, true) + Text(1770));
    }
  } else {
    WriteBaseCasesTitle(out_);
  }
  s_.Work.ShowBaseCases = true;
  // This is a reference into the program state, so an entry below 1 is set to 1 there too and not
  // only for this report. Unlike the beam index, the last index is not raised: with -1 no base
  // case is printed.
  TBereik& cases = state_.Display.OutputBaseCaseRange;
  for (std::int32_t k = 0; k <= state_.Display.OutputBaseCaseLast && ClampedIndex(k) < cases.size();
       ++k) {
    if (cases[ClampedIndex(k)] < 1) cases[ClampedIndex(k)] = 1;
    const std::int32_t c = cases[ClampedIndex(k)];
    s_.Work.ShownBaseCase = c;
    ui_.SetProgressNoticeStep(Text(1771) + Int(c));
    WriteBaseCaseHeading(out_, c);
    Line(Par());
    sectionClass4Seen_ = false;
    Beams(betweenBeams);
  }
}

void BeamReport2D::Combinations(const std::function<void()>& betweenBeams) {
  if (job_.CombinationCount > 0) {
    WriteCombinationsTitle(out_);
    s_.Work.ShowBaseCases = false;
    const TBereik& combinations = state_.Display.OutputCombinationRange;
    for (std::int32_t k = 0;
         k <= state_.Display.OutputCombinationLast && ClampedIndex(k) < combinations.size(); ++k) {
      const std::int32_t c = combinations[ClampedIndex(k)];
      s_.Work.ShownCombination = c;
      ui_.SetProgressNoticeStep(Text(1773) + Int(c));
      WriteCombinationHeading(out_, c);
      Line(Par());
      // The texts are stored under the combination number itself, whereas ThreadCase reads sizes
      // and members with c - 1. A number without a text gives an empty line.
      const std::string description = c >= 1 && ClampedIndex(c) < job_.CombinationTexts.size()
                                          ? job_.CombinationTexts[ClampedIndex(c)]
                                          : "";
      Line(Run(TimesNewRoman, 12) + RtfText(description));
      Line(Par());
      WriteCombinationMembers(out_, job_, c);
      sectionClass4Seen_ = false;
      Beams(betweenBeams);
    }
  }
  // This closing rule of 81 dashes stands outside the test on CombinationCount, so it is also
  // written when the job has no combinations.
  Line(Run(CourierNew, 10) + std::string(81, '-'));
}

bool BeamReport2D::EccentricOffsets(std::int32_t beam) const {
  return job_.EccentricConnectionsPresent && HasEccentricOffsets(job_, beam, 4);
}

// The base case whose switch-off state a tension-only beam shows: the case
// itself, or the last base case of the combination.
std::int32_t BeamReport2D::ThreadCase() const {
  if (s_.Work.ShowBaseCases) return s_.Work.ShownBaseCase;
  const std::int32_t c = s_.Work.ShownCombination;
  // For a combination of the cases 1, 3 and 4 the size is 3 and entry 2 is read, which gives case
  // 4. An empty combination, or one without a member list, falls back to case 1.
  const std::int32_t size = c >= 1 ? report::ValueAt(job_.CombinationSizes, c - 1) : 0;
  const auto* cases = c >= 1 ? report::EntryAt(job_.CombinationCases, c - 1) : nullptr;
  if (size < 1 || cases == nullptr) return 1;
  return report::ValueAt(*cases, size - 1);
}

void BeamReport2D::Block(std::int32_t beam) {
  // Marks and flag still describe the previous beam. Without this reset its buckling signs would
  // turn up in the legends of the current one.
  std::fill(s_.BucklingMarks.begin(), s_.BucklingMarks.end(), TKnikKipMaatgevend{});
  checks_.State.TorsionalBucklingGoverns = false;
  const bool thread = Thread(beam);
  // A tension-only beam that is switched off in this case gets a single line. The return comes
  // before the distributions are computed, so such a beam has no table, no summary and no
  // quick-scan entry.
  if (thread && FlagAt(job_.BeamProps.ThreadBeams[ClampedIndex(beam - 1)].SwitchedOffInCase,
                       ThreadCase() - 1)) {
    Line(Run(TimesNewRoman, 13, Red, true, true, true) + Text(347) + Int(beam) + Text(1833));
    Line(Par());
    return;
  }
  BeamDistributionsForCase2D(job_, results_, s_, ui_, beam, state_.Display.OutputDisplacements);
  // BeamLength is read after the distributions of this beam have been computed, and each
  // coordinate below is i times this step. Length 10 with 200 parts gives 0.05, so place 40 lies
  // at x = 2.0.
  s_.Work.DiagramStep = s_.Work.BeamLength / division_;
  const bool onFoundation = !IsNotOnFoundation2D(job_, beam);
  const bool prismatic = Prismatic(beam);
  const bool concrete = !prismatic && job_.ReinforcementCalc && ConcreteFlag(beam);

  Line(Run(CourierNew, 11, Black, true) + Text(1656));
  if (EccentricOffsets(beam)) Line(Run(TimesNewRoman, 10, Black, true, true) + Text(1657));
  if (results_.Engine2D.DesignChanged && job_.DesignOption.SwitchedOn && job_.StressCalculation) {
    const std::string description =
        RtfText(report::ValueAt(job_.BeamProps.Descriptions, beam - 1));
    Line(Run(CourierNew, 10, Blue, true, true) +
         Text(FlagAt(job_.BeamProps.AdjustedBeam, beam) ? 1658 : 1659) + description);
  }
  CheckNotes(beam, onFoundation);
  const TableKind kind = Heading(beam, onFoundation);
  if (job_.PlasticHinges) PlasticHingeLines(beam, false);
  shape_ = ' ';
  const bool stresses = kind == TableKind::Stress || kind == TableKind::FoundationStress;
  // Only the EC3 check uses the shape, so it is determined just for that check. When the
  // classification fails the blank is put back, whatever the call has left in shape_.
  if (stresses && !job_.ElasticStressCheck && job_.BucklingCheckEC3 &&
      !checks_.ClassifyDistributionShape(job_, division_, s_.DistributionM, shape_))
    shape_ = ' ';
  // The table of moment lines prints DiagExtra1 and DiagExtra2, so both lines must be there before
  // the rows are written.
  if (concrete)
    checks_.ShiftedMomentLines2D(job_, s_, beam, s_.DistributionM, s_.DistributionV,
                                 s_.Work.BeamLength, s_.DiagExtra1, s_.DiagExtra2, s_.DiagPlot);
  for (const std::int32_t i : printed_) RowOf(beam, kind, i, onFoundation);
  if (job_.PlasticHinges) PlasticHingeLines(beam, true);

  Line(Run(CourierNew, 10, Black, true));
  Line(Par() + Text(1686) + E3(Clean(s_.MinDistributionN), 9, 3) + Text(1687) +
       E3(Clean(s_.MaxDistributionN), 9, 3));
  Line(Par() + Text(1689) + E3(Clean(s_.MinDistributionV), 9, 3) + Text(1690) +
       E3(Clean(s_.MaxDistributionV), 9, 3));
  // Moments are printed with the sign turned, so the extremes change places: a stored range from
  // -30 to 50 is printed as minimum -50 and maximum 30. A tension-only beam has no moment line.
  if (!thread)
    Line(Par() + "Min. moment:        " + E3(-1.0 * Clean(s_.MaxDistributionM), 9, 3) +
         "  Max. moment:        " + E3(Clean(-1.0 * s_.MinDistributionM), 9, 3));

  // A concrete beam in a job with reinforcement calculation gets no stress summary; its results
  // come from Reinforcement instead.
  if (job_.StressCalculation && !(ConcreteFlag(beam) && job_.ReinforcementCalc))
    Summary(beam, onFoundation);
  else if (job_.StressCalculation && job_.ElasticStressCheck && job_.TimberCheckEC5)
    Line(Run(CourierNew, 8, Black, false, true) + Text(1719));
  if (job_.ReinforcementCalc && !prismatic && !thread && ConcreteFlag(beam)) Reinforcement(beam);
  // The distributions above were requested with the same flag, so the deflections that this table
  // reads belong to this beam and case.
  if (state_.Display.OutputDisplacements && !thread) Displacements(beam);
  Line(Par());
  Line(Par());
}

void BeamReport2D::CheckNotes(std::int32_t beam, bool onFoundation) {
  const PropertyRow row = Row(beam);
  // A limit stress counts as given when the tension limit is positive or the compression limit is
  // negative. Without either there is no limit to announce, and the notes are skipped.
  if (!(row[PropMaxTension] > 0.0 || row[PropMaxCompression] < 0.0)) return;
  if (!job_.StressCalculation || (ConcreteFlag(beam) && job_.ReinforcementCalc)) return;
  const std::string note = Run(TimesNewRoman, 9, Red, true, true);
  const bool prismatic = Prismatic(beam);
  if (job_.ElasticStressCheck) {
    Line(note + Text(job_.TimberCheckEC5 ? 1661 : 1660));
    if (job_.ElasticBucklingCheck) {
      if (onFoundation)
        Line(note + Text(1665));
      else if (prismatic)
        Line(note + Text(1787) + Text(job_.Buckling2D.BucklingOutOfPlane ? 1662 : 1663));
      else
        Line(note + Text(1664));
    }
  } else {
    Line(note + Text(1666));
    if (job_.BucklingCheckEC3) {
      if (onFoundation)
        Line(note + Text(1665));
      else if (prismatic)
        Line(note + Text(1667) + Text(job_.Buckling2D.BucklingOutOfPlane ? 1668 : 1669));
      else
        Line(note + Text(1670));
    }
  }
}

void BeamReport2D::NodeLine(std::int32_t beam, int size, bool threadText) {
  WriteNodeAndBeamLines(out_, job_, beam, size, size + 4, threadText ? Text(1674) : std::string());
}

// Writes head, unit line, node lines and rule of the table that suits the beam, and returns its
// kind so that RowOf prints matching columns. It also sets size_, so it must run before the rows.
// The number given to UnitLine2D has to fit the columns of the same table.
TableKind BeamReport2D::Heading(std::int32_t beam, bool onFoundation) {
  const PropertyRow row = Row(beam);
  const bool prismatic = Prismatic(beam);
  const bool stresses =
      job_.StressCalculation && !(job_.ReinforcementCalc && ConcreteFlag(beam));
  const bool moduli = row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  const bool elastic = job_.ElasticStressCheck;
  const TUnitSystem& u = job_.UnitSystem;
  if (!onFoundation) {
    size_ = 9;
    const std::string bold = Run(CourierNew, size_, Black, true);
    // A tapered beam does not need stored section moduli, because its stress columns derive them
    // from height and width at each place. A prismatic beam without both moduli goes on to the
    // plain table of forces.
    if (stresses && (!prismatic || moduli)) {
      Line(bold + Text(elastic ? (job_.TimberCheckEC5 ? 1672 : 1671) : 1673));
      Line(UnitLine2D(u, elastic ? 1 : 2));
      NodeLine(beam, size_, Thread(beam));
      Line(bold + "------------+-------------+------------+-----------+--------------+-------------+"
                  "-----------");
      return TableKind::Stress;
    }
    if (!prismatic && job_.ReinforcementCalc && ConcreteFlag(beam)) {
      if ((elastic && job_.ElasticBucklingCheck) || (!elastic && job_.BucklingCheckEC3))
        Line(Run(CourierNew, size_, Red, false, true) + Text(1676));
      Line(bold + Text(1677));
      Line(UnitLine2D(u, 3));
      NodeLine(beam, size_, false);
      Line(bold + "-------------+--------------+-----------+------------+--------------+-----------");
      return TableKind::MomentLines;
    }
    Line(bold + Text(1678));
    Line(UnitLine2D(u, 4));
    NodeLine(beam, size_, false);
    Line(bold + "----+---------+--------------+---------+------------");
    return TableKind::Forces;
  }
  // On a foundation both moduli are needed, also for a tapered beam. Otherwise the table shows the
  // forces and the subgrade column without stresses.
  if (stresses && moduli) {
    size_ = 8;
    Line(Run(CourierNew, 9, Black, true) + Text(1656));
    Line(Run(CourierNew, size_, Black, true) + Text(elastic ? 1680 : 1679));
    Line(UnitLine2D(u, elastic ? 5 : 6));
    NodeLine(beam, size_, Thread(beam));
    Line(Run(CourierNew, size_, Black, true) +
         "-------------+--------------+-----------+-------------+------------+--------------+"
         "---------+------------");
    return TableKind::FoundationStress;
  }
  size_ = 10;
  Line(Run(CourierNew, 11, Black, true) + Text(1656));
  Line(Run(CourierNew, size_, Black, true) + Text(1834));
  Line(UnitLine2D(u, 7));
  NodeLine(beam, size_, false);
  Line(Run(CourierNew, size_, Black, true) + "-------------+--------------+-----------+----------+-----------");
  return TableKind::FoundationForces;
}

void BeamReport2D::PlasticHingeLines(std::int32_t beam, bool atEnd) {
  const std::int32_t c = job_.FailureBaseCase;
  // The hinges are read from the moment loads of the failure base case, whichever case is being
  // reported. Without such a case there is nothing to show.
  if (c < 1 || ClampedIndex(c - 1) >= job_.MomentLoads.size()) return;
  const std::int32_t count = report::ValueAt(job_.MomentLoadCounts, c - 1);
  const TStaafMomentBelasting& loads = job_.MomentLoads[ClampedIndex(c - 1)];
  for (std::int32_t k = 0; k < count && ClampedIndex(k) < loads.size(); ++k) {
    if (loads.Beam[ClampedIndex(k)] != beam || !FlagAt(loads.PlasticMark, k)) continue;
    const double distance = ValueOf(loads.Distance, k);
    // The comparison is exact: a marked load gets its line only at distance 0.0 or at precisely
    // BeamLength. Block calls this once before the rows and once after them, so each line stands
    // at its own end of the table.
    const bool here = atEnd ? distance == s_.Work.BeamLength : distance == 0.0;
    if (here) Line(Run(CourierNew, size_, Red, true) + Text(atEnd ? 1685 : 1681));
  }
}

void BeamReport2D::RowOf(std::int32_t beam, TableKind kind, std::int32_t i, bool onFoundation) {
  const double x = i * s_.Work.DiagramStep;
  // StressColumns takes the height of a tapered beam from DiagramX, so it must be set before that
  // call.
  s_.Work.DiagramX = x;
  const double N = CleanAt(s_.DistributionN, i), V = CleanAt(s_.DistributionV, i),
               M = CleanAt(s_.DistributionM, i);
  const bool sci = Scientific();
  const bool stresses = kind == TableKind::Stress || kind == TableKind::FoundationStress;
  const bool more = stresses || onFoundation;
  std::string left = Run(CourierNew, size_);
  // A tension-only beam shows its normal force only; text 1682 takes the place of shear force and
  // moment.
  if (Thread(beam)) {
    left += sci ? " " + Sci3(x) + Blanks(3) + Sci3(N) + Blanks(4) + Text(1682)
                : Blanks(3) + Fixed(x, 9, 3) + Blanks(3) + Fixed(N, 9, 3) + Blanks(5) + Text(1682);
  } else if (kind == TableKind::MomentLines) {
    const double a = CleanAt(s_.DiagExtra1, i), b = CleanAt(s_.DiagExtra2, i);
    left += sci ? " " + Sci3(x) + Blanks(3) + Sci3(N) + Blanks(4) + Sci3(V) + Blanks(2) +
                      Sci3(-1.0 * M) + Blanks(4) + Sci3(-1.0 * a) + Blanks(4) + Sci3(-1.0 * b)
                : Blanks(3) + Fixed(x, 9, 3) + Blanks(3) + Fixed(N, 9, 3) + Blanks(5) +
                      Fixed(V, 9, 3) + Blanks(2) + Fixed(-1.0 * M, 9, 3) + Blanks(4) +
                      Fixed(-1.0 * a, 9, 3) + Blanks(5) + Fixed(-1.0 * b, 9, 3);
  } else {
    left += sci ? " " + Sci3(x) + Blanks(3) + Sci3(N) + Blanks(4) + Sci3(V) + Blanks(2) +
                      Sci3(-1.0 * M)
                : Blanks(3) + Fixed(x, 9, 3) + Blanks(3) + Fixed(N, 9, 3) + Blanks(5) +
                      Fixed(V, 9, 3) + Blanks(2) + Fixed(-1.0 * M, 9, 3);
  }
  if (!more) {
    Line(left);
    return;
  }
  // The row stays open here, and StressColumns or the empty Line() below completes it. Each path
  // through StressColumns therefore has to end the line itself.
  Write(left);
  if (stresses)
    StressColumns(beam, i, onFoundation);
  else
    Line();
  if (onFoundation) SubgradeColumns(beam, i);
}

void BeamReport2D::StressColumns(std::int32_t beam, std::int32_t i, bool onFoundation) {
  (void)onFoundation;
  const PropertyRow row = Row(beam);
  // The checks work with the stored values. Clean is applied only to numbers that are printed, as
  // in RowOf.
  const double N = ValueOf(s_.DistributionN, i), V = ValueOf(s_.DistributionV, i),
               M = ValueOf(s_.DistributionM, i);
  const bool sci = Scientific();
  const bool thread = Thread(beam);
  const int S = size_;
  // Colour follows the ratio of the fibre, not its stress: above 1 the number turns red and
  // italic, whatever its sign.
  const auto fibre = [&](double ratio, double value) {
    Write(RunOn(CourierNew, S, ratio > 1.0 ? Red : Black, false, ratio > 1.0) + Blanks(4) +
          E3(Clean(value), 9, 3));
  };
  // Without bending both outer fibres carry the same stress, so the one normal stress is printed
  // in both columns.
  const auto threadColumns = [&](double sigma, double unity, int lead) {
    const double sigmaN = Clean(sigma);
    const std::string value = !Applies(unity) ? Text(1684)
                              : sci           ? Blanks(3) + FormatFloat(unity, FloatFmtE2)
                                              : Blanks(5) + Fixed(unity, 6, 3);
    Line(RunOn(CourierNew, S) +
         (sci ? Blanks(lead) + Sci3(sigmaN) + Blanks(4) + Sci3(sigmaN)
              : Blanks(lead) + Fixed(sigmaN, 9, 3) + Blanks(4) + Fixed(sigmaN, 9, 3)) +
         value);
  };
  TPointCheck2D r;
  if (!Prismatic(beam)) {
    // The section modulus of a solid rectangle is b h² / 6, taken with the height at this place.
    // Width 0.2 and height 0.4 give 0.2 × 0.16 / 6 = 0.00533.
    const double h = Tapered(row).HeightBySlope(s_.Work.DiagramX),
                 W = h * h * Tapered(row).Width() / 6.0;
    if (job_.ElasticStressCheck) {
      checks_.StressesAtPoint2D(job_, s_, beam, N, M, W, h, r);
      if (thread) {
        threadColumns(r.SigmaN, r.Unity, 3);
        return;
      }
      // The bending stress is subtracted for the first column and added for the second: SigmaN = 5
      // with SigmaM = 20 gives -15 and 25.
      fibre(r.R1, r.SigmaN - r.SigmaM);
      fibre(r.R2, r.SigmaN + r.SigmaM);
      Line(Applies(r.Unity) ? " " + Fixed(r.Unity, 10, 4) : RunOn(CourierNew, S) + Text(1684));
      return;
    }
    checks_.PlasticCheckTaperedPoint2D(job_, s_, beam, h, W, M, N, V, r);
    Write(UnityCell(r.Unity, S));
    // A solid rectangle has no local buckling: class 1.
    Line(RunOn(CourierNew, S) + Blanks(8) + "1");
    return;
  }
  const std::size_t place = ClampedIndex(i);
  if (job_.ElasticStressCheck) {
    checks_.UnityCheckAtPoint2D(job_, s_, beam, i, BeamSection2D(row, true).Area(),
                                row[PropModulusAbove], row[PropModulusUnder], M, N,
                                s_.BucklingMarks, r);
    if (thread) {
      threadColumns(r.SigmaN, r.Unity, 4);
      return;
    }
    fibre(r.R1, r.SigmaN - r.SigmaAbove);
    fibre(r.R2, r.SigmaN + r.SigmaUnder);
    if (r.Unity < NotApplicable)
      Line(RunOn(CourierNew, S, r.Unity > 1.0 ? Red : Black) + " " + Fixed(r.Unity, 10, 4));
    else
      Line(RunOn(CourierNew, S) + Text(1684));
    // The marks are read after the check of this place, as the check is handed the list. A place
    // beyond the list has no marks.
    const TKnikKipMaatgevend m = place < s_.BucklingMarks.size() ? s_.BucklingMarks[place]
                                                                 : TKnikKipMaatgevend{};
    // One sign at most is shown here, and Y goes before Z and Z before T. The EC3 branch below
    // prints each sign that applies.
    Write(m.Y ? "--)" : m.Z ? "**)" : m.T ? "++)" : "   ");
    return;
  }
  checks_.UnityCheckEC3Point(job_, s_, beam, i, M, N, V, shape_, s_.BucklingMarks, r);
  Write(UnityCell(r.Unity, S));
  const TKnikKipMaatgevend m =
      place < s_.BucklingMarks.size() ? s_.BucklingMarks[place] : TKnikKipMaatgevend{};
  std::string marks = std::string(m.Y ? "--)" : "") + (m.Z ? "**)" : "") + (m.T ? "++)" : "");
  Write(marks.empty() ? "   " : marks);
  // SectionClass describes the point that was checked last, so it must be read before the next
  // check runs.
  const int sectionClass = checks_.State.SectionClass;
  std::string tail = RunOn(CourierNew, S) + Blanks(8) + Int(sectionClass);
  // The sign refers to the class 4 note below the table, and the flag makes Summary print that
  // note.
  if (sectionClass == 4) {
    tail += " *)";
    sectionClass4Seen_ = true;
  }
  Line(tail);
}

void BeamReport2D::SubgradeColumns(std::int32_t beam, std::int32_t i) {
  const auto& beams = job_.SpringBeams.Beams;
  // The list may be shorter than the count in the job, so the smaller of the two limits the loop.
  const std::size_t count = std::min(beams.size(), ClampedIndex(job_.SpringBeamCount));
  const double w = ClampedIndex(i) < s_.DiagTable.size() ? s_.DiagTable[ClampedIndex(i)][1] : 0.0;
  for (std::size_t j = 0; j < count; ++j) {
    if (beams[j] != beam) continue;
    const double k = j < job_.SpringBeams.Moduli.size() ? job_.SpringBeams.Moduli[j][1] : 0.0;
    // The column is the displacement times the modulus of the subgrade with the sign turned: 0.002
    // with a modulus of 5000 gives -10. Each entry for this beam gives a line of its own; a
    // missing modulus or displacement counts as 0.
    Line(RunOn(CourierNew, size_) + Blanks(job_.ElasticStressCheck ? 1 : 8) +
         E3(-1.0 * w * k, 9, 3));
  }
}

void BeamReport2D::StressLines(bool prismatic, double maxAbove, double maxUnder, double minAbove,
                               double minUnder, const PropertyRow& row) {
  const bool timber = job_.TimberCheckEC5;
  const auto out = [&](double v) {
    // A limit takes part only with its own sign, positive for tension and negative for
    // compression, so a limit of 0 marks nothing. With a tension limit of 235 a stress of 240 is
    // marked and 235 is not. Timber is not marked here.
    return !timber && ((row[PropMaxTension] > 0.0 && v > row[PropMaxTension]) ||
                       (row[PropMaxCompression] < 0.0 && v < row[PropMaxCompression]));
  };
  const auto part = [&](bool first, double v, int red, int black) {
    const bool o = out(v);
    const std::string run = first ? Run(CourierNew, 10, o ? Red : Black, true, o)
                                  : RunOn(CourierNew, 10, o ? Red : Black, true, o);
    // A prismatic beam uses the first text number in either case and shows the excess by colour
    // and italics. A tapered beam changes to the second text when the stress is within the limits.
    Write(run + Text(o || prismatic ? red : black) + E3(v, 9, 3));
  };
  part(true, maxAbove, 1691, 1693);
  part(false, maxUnder, 1692, 1694);
  if (!AppSettings().RtfOutput) Line();
  part(true, minAbove, 1695, 1697);
  part(false, minUnder, 1696, 1698);
  Line();
}

void BeamReport2D::QuickScanEntry(std::int32_t beam, double unity) {
  if (!state_.Display.UnityQuickScanRunning) return;
  auto& table = s_.Work.ShowBaseCases ? state_.Display.QuickScanUnityBaseCases
                                      : state_.Display.QuickScanUnityCombinations;
  const std::int32_t c = s_.Work.ShowBaseCases ? s_.Work.ShownBaseCase : s_.Work.ShownCombination;
  // The tables are not grown here. An entry is stored only if the table already has a place for
  // it: beam 3 in combination 2 goes to row 1, column 2.
  if (c < 1 || ClampedIndex(c - 1) >= table.size()) return;
  auto& row = table[ClampedIndex(c - 1)];
  if (beam >= 1 && ClampedIndex(beam - 1) < row.size()) row[ClampedIndex(beam - 1)] = unity;
}

void BeamReport2D::BucklingLengthLines(std::int32_t beam, bool eurocode3, bool& inPlane,
                                       bool& outOfPlane, bool& lateral) {
  inPlane = outOfPlane = lateral = false;
  // Only the marks at printed places count, because the legends explain signs that stand in the
  // rows. The loop ends as soon as all three kinds have been found.
  for (const std::int32_t i : printed_) {
    if (ClampedIndex(i) >= s_.BucklingMarks.size()) break;
    const TKnikKipMaatgevend& m = s_.BucklingMarks[ClampedIndex(i)];
    inPlane = inPlane || m.Y, outOfPlane = outOfPlane || m.Z, lateral = lateral || m.T;
    if (inPlane && outOfPlane && lateral) break;
  }
  const TKnikEnKip2D& data = job_.Buckling2D;
  const double ratio = beam >= 1 && ClampedIndex(beam - 1) < checks_.State.BucklingRatioUsed.size()
                           ? checks_.State.BucklingRatioUsed[ClampedIndex(beam - 1)].RatioIn
                           : 0.0;
  const std::string run = Run(CourierNew, 9, Black, false, true);
  // A ratio left to the program is reported in either case, with its value or with a text saying
  // there is none to print. A ratio given by the user is mentioned only when it is above zero.
  if (FlagAt(data.BucklingRatioByProgram, beam - 1)) {
    Line(run);
    Line(ratio > 0.0 ? Text(eurocode3 ? 1713 : 1703) + Fixed(ratio, 6, 4) : Text(1704));
  } else if (ratio > 0.0) {
    Line(run);
    Line(Text(1705) + Fixed(ratio, 6, 4));
  }
  const double out = report::ValueAt(data.BucklingRatioOut, beam - 1);
  if (data.BucklingOutOfPlane && out > 0.0) {
    Line(run);
    Line(Text(1706) + Fixed(out, 6, 4));
  }
}

void BeamReport2D::Summary(std::int32_t beam, bool onFoundation) {
  const PropertyRow row = Row(beam);
  const bool elastic = job_.ElasticStressCheck;
  const bool timber = elastic && job_.TimberCheckEC5;
  const bool thread = Thread(beam);
  // The largest unity check wins, and the "not applicable" value is larger than any real one. A
  // single place without a valid check therefore turns the result of the whole beam into "n.a.".
  double largest = 0.0;
  // The start values lie far outside real stresses, so the first tracked place replaces them. Only
  // the elastic branches call track, and only they print these extremes.
  double maxAbove = -1e20, minAbove = 1e20, maxUnder = -1e20, minUnder = 1e20;
  const auto track = [&](double rawAbove, double rawUnder) {
    const double above = Clean(rawAbove), under = Clean(rawUnder);
    maxAbove = std::max(maxAbove, above), minAbove = std::min(minAbove, above);
    maxUnder = std::max(maxUnder, under), minUnder = std::min(minUnder, under);
  };
  const auto ucLine = [&](int textNo, int width, bool italic) {
    Write(RunOn(CourierNew, 10, Black, true) + Text(textNo));
    if (!Applies(largest)) {
      Line(RunOn(CourierNew, 10, Black, true) + Text(1684));
      return;
    }
    Line(RunOn(CourierNew, 10, largest > 1.0 ? Red : Black, true, italic && largest > 1.0) +
         Fixed(largest, width, 4));
  };
  const bool moduli = row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  if (!Prismatic(beam)) {
    // The summary goes through all places of the division, not only the printed ones, so its
    // extremes can exceed each number in the table above it.
    for (std::int32_t i = 0; i <= division_; ++i) {
      const double x = i * s_.Work.DiagramStep;
      s_.Work.DiagramX = x;
      const double N = ValueOf(s_.DistributionN, i), V = ValueOf(s_.DistributionV, i),
                   M = ValueOf(s_.DistributionM, i);
      const double h = Tapered(row).HeightBySlope(x), W = h * h * Tapered(row).Width() / 6.0;
      TPointCheck2D r;
      if (elastic) {
        checks_.StressesAtPoint2D(job_, s_, beam, N, M, W, h, r);
        track(r.SigmaN - r.SigmaM, r.SigmaN + r.SigmaM);
      } else {
        checks_.PlasticCheckTaperedPoint2D(job_, s_, beam, h, W, M, N, V, r);
      }
      largest = std::max(largest, r.Unity);
    }
    if (elastic) {
      // A tension-only beam has one normal stress and no difference between the fibres, so the
      // four extreme lines are left out.
      if (!thread) StressLines(false, maxAbove, maxUnder, minAbove, minUnder, row);
    } else if (sectionClass4Seen_) {
      Line(Run(CourierNew, 9, Black, true, true) + Text(1699));
      Line(Par() + Text(1700));
    }
    Line(Par());
    ucLine(1701, 10, false);
    QuickScanEntry(beam, largest);
  } else if (moduli) {
    // A prismatic beam gets here only with both moduli above zero. Without them there is no check,
    // and neither a unity line nor a quick-scan value follows.
    for (std::int32_t i = 0; i <= division_; ++i) {
      s_.Work.DiagramX = i * s_.Work.DiagramStep;
      const double N = ValueOf(s_.DistributionN, i), V = ValueOf(s_.DistributionV, i),
                   M = ValueOf(s_.DistributionM, i);
      TPointCheck2D r;
      if (elastic) {
        // The checks run again for each place, with the same list of marks as the rows used.
        // BucklingLengthLines must therefore come after this loop.
        checks_.UnityCheckAtPoint2D(job_, s_, beam, i, BeamSection2D(row, true).Area(),
                                    row[PropModulusAbove], row[PropModulusUnder], M, N,
                                    s_.BucklingMarks, r);
        track(r.SigmaN - r.SigmaAbove, r.SigmaN + r.SigmaUnder);
      } else {
        checks_.UnityCheckEC3Point(job_, s_, beam, i, M, N, V, shape_, s_.BucklingMarks, r);
      }
      largest = std::max(largest, r.Unity);
    }
    if (elastic) {
      if (!thread) StressLines(true, maxAbove, maxUnder, minAbove, minUnder, row);
      Line(Par());
      if (Applies(largest)) ucLine(1701, 10, false);
      // The quick scan lists a beam without a check as not applicable, not
      // as 0.
      QuickScanEntry(beam, largest);
      // The legends depend on the material: timber has a text for lateral buckling as well, while
      // the other elastic checks explain only the in-plane and out-of-plane signs.
      if (job_.ElasticBucklingCheck || job_.BucklingCheckEC5) {
        bool in = false, out = false, lat = false;
        BucklingLengthLines(beam, false, in, out, lat);
        const std::string legend = Run(CourierNew, 8);
        if (timber) {
          if (in) Line(legend + Text(1709));
          if (out) Line(legend + Text(1710));
          if (lat) Line(legend + Text(1711));
        } else {
          if (in) Line(legend + Text(1707));
          if (out) Line(legend + Text(1708));
        }
      }
    } else {
      Write(Run(CourierNew, 10, Black, true) + Text(1712));
      Line(Applies(largest)
               ? RunOn(CourierNew, 10, largest > 1.0 ? Red : Black, true, largest > 1.0) +
                     Fixed(largest, 7, 4)
               : RunOn(CourierNew, 10, Black, true) + Text(1684));
      QuickScanEntry(beam, largest);
      // Beams on a foundation get no buckling lines, in agreement with the note that CheckNotes
      // writes above their table.
      if (job_.BucklingCheckEC3 && !onFoundation) {
        bool in = false, out = false, lat = false;
        BucklingLengthLines(beam, true, in, out, lat);
        const std::string legend = Run(CourierNew, 8, Red);
        if (in) Line(legend + Text(1714));
        if (out) Line(legend + Text(1715));
        if (lat) Line(legend + Text(checks_.State.TorsionalBucklingGoverns ? 4902 : 1716));
      }
      if (sectionClass4Seen_) {
        Line(Run(CourierNew, 9, Black, true, true) + Text(1717));
        Line(Par() + Text(1718));
      }
    }
  }
  if (timber) Line(Run(CourierNew, 8, Black, false, true) + Text(1719));
}

void BeamReport2D::Reinforcement(std::int32_t beam) {
  const PropertyRow row = Row(beam);
  const auto* grades = report::EntryAt(job_.BeamProps.ReinforcementRows, beam - 1);
  const ReinforcementRow g = grades ? *grades : ReinforcementRow{};
  const int unit = job_.UnitSystem.UnitNo;
  const bool si = job_.UnitSystem.ISO_units;
  const bool sci = Scientific();
  // CalcReinforcement2D takes both shifted moment lines, so they have to be computed before the
  // loop over the places.
  checks_.ShiftedMomentLines2D(job_, s_, beam, s_.DistributionM, s_.DistributionV,
                               s_.Work.BeamLength, s_.DiagExtra1, s_.DiagExtra2, s_.DiagPlot);
  // One evaluation per printed place; the rows print what it gave.
  std::vector<ReinforcementResult2D> at;
  at.reserve(printed_.size());
  bool needed = false;
  for (const std::int32_t i : printed_) {
    const double x = i * s_.Work.DiagramStep;
    s_.Work.DiagramX = x;
    TReinforcementAtPoint2D r;
    checks_.CalcReinforcement2D(job_, s_, i, s_.DiagExtra1, s_.DiagExtra2, g[1], g[2],
                                ValueOf(s_.DistributionN, i), s_.DiagPlot, g[3], g[4],
                                Tapered(row).HeightBySlope(x), Tapered(row).Width(), r);
    // The next call overwrites LastReinforcement, so the result is copied at once. Entry k of this
    // list belongs to printed_[k], and the table below relies on the two lists running in step.
    at.push_back(checks_.State.LastReinforcement);
    const ReinforcementResult2D& e = at.back();
    needed = needed || e.ReinforcementAbove > 0.0 || e.ReinforcementUnder > 0.0 ||
             e.ShearReinforcement > 0.0;
  }
  Line(Par());
  Line(Run(TimesNewRoman, 12, Black, true) + Text(1720));
  std::array<bool, 20> messages{};
  double largestShear = 0.0;
  bool lastShearFlag = false;
  // When no place needs reinforcement above, below or for shear, one sentence replaces the table.
  // That is why all places are evaluated before the first line is written.
  if (!needed) {
    Line(Run(CourierNew, 8, Black, true, true) + Text(4869));
  } else {
    Line(Run(TimesNewRoman, 10, Black, false, true) + Text(4834));
    size_ = 8;
    Line(Run(CourierNew, 8, Black, true) + Text(1721));
    // The unit number means something different in the two systems: 1 and 3 are per metre in SI,
    // while 2 and 5 are per foot in the other. An unknown number gives 0 and the unit line is left
    // out.
    const int lineNo = si ? (unit == 1 || unit == 3 ? 1722 : unit == 2 || unit == 4 ? 1723 : 0)
                          : (unit == 1 || unit == 4   ? 1724
                             : unit == 2 || unit == 5 ? 1725
                             : unit == 3 || unit == 6 ? 1726
                                                      : 0);
    const std::string suffix = si ? (unit == 1 || unit == 3 ? "   [mm2/m']" : "   [mm2/mm']")
                                  : (lineNo == 1724 ? "   [in2/in']"
                                     : lineNo == 1725 ? "   [in2/ft']"
                                                      : "   [in2/yd']");
    if (lineNo != 0) Line(Par() + Text(lineNo) + suffix);
    WriteNodeAndBeamLines(out_, job_, beam, 8, 12);
    Line(Run(CourierNew, 8, Black, true) +
         "------------+-----------------+---------------+----------------+------------------+"
         "-----------------");
    const auto zone = [&](double area, double depth) {
      // The depth is printed only with an area of at least 1.0; below that, dashes fill the
      // column.
      return area >= 1.0 ? E2(depth, 9, 1) : std::string("     ----");
    };
    const auto percentage = [](double p) { return "(" + Fixed(p, 5, 3) + "%)"; };
    for (std::size_t k = 0; k < printed_.size(); ++k) {
      const double x = printed_[k] * s_.Work.DiagramStep;
      const ReinforcementResult2D& e = at[k];
      std::string row = Run(CourierNew, 8) + " ";
      row += sci ? Sci3(x) : Fixed(x, 10, 3);
      row += " " + (sci ? FormatFloat(e.ReinforcementAbove, FloatFmtE2) : Fixed(e.ReinforcementAbove, 9, 0));
      row += " " + percentage(e.PercentageAbove) + Blanks(4) + zone(e.ReinforcementAbove, e.DepthForAbove);
      row += Blanks(2) + (sci ? FormatFloat(e.ReinforcementUnder, FloatFmtE2) : Fixed(e.ReinforcementUnder, 9, 0));
      row += " " + percentage(e.PercentageUnder) + Blanks(4) + zone(e.ReinforcementUnder, e.DepthForUnder);
      row += Blanks(4);
      Write(row);
      lastShearFlag = e.ShearReinforcementNeeded;
      if (e.ShearReinforcementNeeded && e.ShearReinforcement > 0.0) {
        std::string shear = Blanks(3);
        // Per metre the area prints without decimals, per millimetre with eight, because the same
        // steel is then a number a thousand times smaller: 500 mm2/m' equals 0.50000000 mm2/mm'.
        if (si && (unit == 1 || unit == 3))
          shear += sci ? Sci3(e.ShearReinforcement) : Fixed(e.ShearReinforcement, 10, 0);
        else if (si && (unit == 2 || unit == 4))
          shear += sci ? Sci3(e.ShearReinforcement) : Fixed(e.ShearReinforcement, 10, 8);
        Write(shear);
        largestShear = std::max(largestShear, e.ShearReinforcement);
      } else {
        Line("      -------");
      }
      std::string message = " ";
      if (e.Code != 0) {
        message += Text(1727) + Int(e.Code);
        // The array has 20 places so that the codes 1 to 19 serve directly as index. Each code is
        // explained once below the table, in rising order, however many rows show it.
        if (e.Code >= 1 && e.Code <= 19) messages[ClampedIndex(e.Code)] = true;
      }
      Line(message);
    }
  }
  bool any = false;
  for (int c = 1; c <= 19; ++c) any = any || messages[ClampedIndex(c)];
  if (any) {
    Line(Par());
    Line(Run(TimesNewRoman, 8, Black, true) + Text(1730));
    for (int c = 1; c <= 19; ++c)
      if (messages[ClampedIndex(c)])
        Line(Run(TimesNewRoman, 8) + ReinforcementMessage(c, ReinforcementReport::Beam2D));
  }
  if (lastShearFlag && largestShear > 0.0 && si) {
    const bool perMetre = unit == 1 || unit == 3;
    Line(Run(TimesNewRoman, 8, Black, true) + Text(4193) +
         (sci ? Sci3(largestShear) : Fixed(largestShear, 10, perMetre ? 0 : 8)) +
         (perMetre ? " [mm2/m']" : " [mm2/mm']"));
  }
}

void BeamReport2D::Displacements(std::int32_t beam) {
  // The size comes from the table written before: Heading sets it, and Reinforcement changes it to
  // 8 when it prints its own table.
  const int S = size_;
  const bool sci = Scientific();
  Line(Par());
  Line(Run(CourierNew, S, Black, true) + Text(1747));
  if (EccentricOffsets(beam)) Line(Run(TimesNewRoman, 10, Black, true, true) + Text(1748));
  Line(Run(CourierNew, S - 1, Black, true, true) + Text(1749));
  Line(Run(CourierNew, S - 1, Black, true) + Text(1750));
  Line(UnitLine2D(job_.UnitSystem, 8));
  WriteNodeAndBeamLines(out_, job_, beam, S - 1, S + 4);
  Line(Run(CourierNew, S - 1, Black, true) +
       "------------+-----------------+----------------|---------------------+-----------------");
  // The start values are far beyond any displacement, so the first row replaces them. Only printed
  // places are compared, unlike the full pass that Summary makes.
  std::array<double, 4> hi{-1e50, -1e50, -1e50, -1e50}, lo{1e50, 1e50, 1e50, 1e50};
  const double c = s_.Work.BeamCos, sn = s_.Work.BeamSin;
  for (const std::int32_t i : printed_) {
    const double x = i * s_.Work.DiagramStep;
    const double u = CleanAt(s_.DiagAux, i), w = CleanAt(s_.DeflectionW, i);
    // The first two values follow the axes of the beam, the last two are the same displacement
    // turned to the axes of the structure. For a vertical beam with cosine 0 and sine 1, u = 0.002
    // and w = 0.005 become -0.005 and 0.002.
    const std::array<double, 4> v{u, w, Clean(c * u - sn * w), Clean(sn * u + c * w)};
    for (std::size_t k = 0; k < 4; ++k) hi[k] = std::max(hi[k], v[k]), lo[k] = std::min(lo[k], v[k]);
    Line(Run(CourierNew, S - 1) +
         (sci ? " " + Sci3(x) + Blanks(3) + Sci3(v[0]) + Blanks(9) + Sci3(v[1]) + Blanks(8) +
                    Sci3(v[2]) + Blanks(10) + Sci3(v[3])
              : Fixed(x, 9, 3) + Blanks(6) + Fixed(v[0], 10, 7) + Blanks(9) + Fixed(v[1], 10, 7) +
                    Blanks(8) + Fixed(v[2], 10, 7) + Blanks(10) + Fixed(v[3], 10, 7)));
  }
  Line(Run(CourierNew, 8, Black, true));
  for (std::size_t k = 0; k < 4; ++k)
    Line(Par() + Text(1751 + 2 * static_cast<int>(k)) + E3(hi[k], 10, 7) +
         Text(1752 + 2 * static_cast<int>(k)) + E3(lo[k], 10, 7));
}

}  // namespace

// ---- Unit lines and the writer -------------------------------------------------------

std::vector<std::int32_t> PrepareReportEvaluation2D(const Job& job, TBeamEvaluation2D& s,
                                                    DesignPointChecks2D& checks,
                                                    std::int32_t division,
                                                    std::int32_t sections) {
  const std::int32_t perBeam = ClampedSectionsPerBeam(sections, division);
  s.DivisionCount = s.Plot3DValue = division;
  s.OutputSectionCount = perBeam;
  // Both ends of the beam are places, so 200 parts need 201 marks.
  s.BucklingMarks.assign(ClampedIndex(division) + 1, {});
  PrepareBeamChecks2D(job, checks.State);
  // PrepareBeamChecks2D comes first, so the size is tested on the prepared state. The list is only
  // made longer here, and new entries are value-initialized.
  if (job.StressCalculation &&
      (job.ElasticBucklingCheck || job.BucklingCheckEC3 || job.BucklingCheckEC5) &&
      checks.State.BucklingRatioUsed.size() < ClampedIndex(job.BeamCount))
    checks.State.BucklingRatioUsed.resize(ClampedIndex(job.BeamCount));
  return PrintedPlaces2D(division, perBeam);
}

std::string UnitLine2D(const TUnitSystem& units, int family) {
  const int system = report::UnitSystemIndex(units);
  // An unknown unit system or a family outside 1 to 8 gives an empty string, which lacks even the
  // paragraph mark.
  if (system < 0 || family < 1 || family > 8) return {};
  const std::string L(report::LengthTokenOf(system)), F(report::ForceTokenOf(system));
  const std::string stress = units.ISO_units ? "N/mm2" : "lb/in2";
  const UnitFamily& f = Families[family - 1];
  const auto& columns = units.ISO_units ? f.Si : f.Imperial;
  std::string line;
  for (std::size_t k = 0; k < f.Units.size() && f.Units[k] != 0; ++k) {
    std::string token;
    switch (f.Units[k]) {
      case 'L': token = L; break;
      case 'F': token = F; break;
      case 'M': token = F + "." + L; break;
      case 'S': token = stress; break;
      case 'D': token = "-"; break;
      default: token = F + "/" + L; break;
    }
    const auto column = static_cast<std::size_t>(columns[k]);
    // Blanks fill the line up to the start column of the unit. With "[m]" at column 7 the text
    // ends at 10, so column 18 needs 8 blanks. When earlier text has already reached the column, a
    // single blank keeps the units apart.
    line += std::string(column > line.size() ? column - line.size() : (line.empty() ? 0 : 1), ' ');
    line += "[" + token + "]";
  }
  return Par() + line;
}

ReportOutcome WriteBeamResultsReport2D(const Job& job, ProgramState& state, Results& results,
                                       UserInterface& ui, NumericalOutputFile& file,
                                       const std::string& FileName, std::int32_t Sections,
                                       ReportRunPosition position,
                                       const InputEchoEnvironment& env) {
  // The whole report runs as a callback, so RunNumericalWriter decides whether it starts, and the
  // outcome returned is the one it reports.
  return RunNumericalWriter(ui, file, FileName, position, env, [&] {
    BeamReport2D report(job, state, results, ui, file.out);
    report.Prepare(Sections);
    report.Head(FileName, env);
    const auto between = [&ui] { StopWriterWhenRequested(ui); };
    // Base cases and combinations are independent choices. When both are set, the base cases come
    // first in the same file.
    if (state.Display.OutputBaseCases) report.BaseCases(between);
    if (state.Display.OutputCombinations) report.Combinations(between);
  });
}

}  // namespace quorv
