#include "runcontrol/earthquake_road_3d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "dynamics/design_spectrum.h"
#include "dynamics/earthquake_mode_share.h"
#include "dynamics/eigen_report_parts.h"
#include "dynamics/eigen_units.h"
#include "dynamics/missing_mass_3d.h"
#include "dynamics/modal_response_3d.h"
#include "engine3d/band_system_3d.h"
#include "engine3d/beam_axes_3d.h"
#include "engine3d/earthquake_case_3d.h"
#include "engine3d/modal_results_3d.h"
#include "engine3d/result_store_3d.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "reports/output_viewer.h"
#include "runcontrol/run_sequence.h"

namespace quorv {

namespace {

using EndForces12 = TAardbeving::EndForces12;

std::size_t Ix(std::int64_t i) { return static_cast<std::size_t>(i); }

std::array<double, 6> SupportsOf(const Job& job, std::int32_t node) {
  if (Ix(node) < job.NodeSupports.size()) return job.NodeSupports[Ix(node)];
  return {FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker, FreeMarker};
}

// The supports of `calc` on every node of the quiet run's job: what is held
// stays held, but at 0. A prescribed value (a settlement) loads every base
// case, and the quiet runs carry no load of the job.
void RestoreSupports(const Job& calc, Job& quiet) {
  quiet.NodeSupports.resize(Ix(std::max(quiet.NodeCount, 0)) + 1);
  for (std::int32_t k = 1; k <= quiet.NodeCount; ++k) {
    auto& supports = quiet.NodeSupports[Ix(k)];
    supports = SupportsOf(calc, k);
    for (double& v : supports)
      if (!IsFreeValue(v)) v = 0.0;
  }
}

// The 12 local end forces of every beam that a store-only run left, of
// base case `caseIndex` (0-based) when the run stored every case.
void ReadStoredEndForces(const Job& job, const Results& r, std::vector<EndForces12>& forces,
                         std::int32_t caseIndex = 0) {
  forces.assign(Ix(std::max(job.BeamCount, 0)), {});
  const std::int64_t first = 12 * std::int64_t{std::max(job.BeamCount, 0)} * caseIndex;
  for (std::int64_t b = 0; b < job.BeamCount; ++b)
    for (std::int64_t c = 0; c < 12; ++c)
      forces[Ix(b)][Ix(c)] = GetSystemValue(r, first + 12 * b + c);
}

// The directions of a missing-mass term and the shares of their mass it
// carries: "Z 100.0 %", "X 8.2 %, Z 100.0 %".
std::string LeftOutShares(const MissingMassTerm3D& term) {
  std::string shares;
  for (std::size_t d = 0; d < 3; ++d) {
    if (!term.Added[d]) continue;
    if (!shares.empty()) shares += ", ";
    shares += std::string(1, static_cast<char>('X' + d)) + " " +
              FormatFixed(100.0 * term.LeftOut[d], 0, 1) + " %";
  }
  return shares;
}

// A share of a direction's mass in percent, "-" for a direction without mass.
std::string SharePercent(const ModeShareVerdict& v, std::size_t d) {
  return v.WithMass[d] ? FormatFixed(100.0 * v.Share[d], 0, 1) : std::string("-");
}

// The earthquake case in slot N and in the store after the N base cases:
// end I negated, end J as combined; the six displacements of the combined
// run at the nodes' internal positions.
void PlaceEarthquakeCase(const Job& calc, Results& r, UserInterface& ui) {
  const std::int64_t needed = 12 * std::int64_t{calc.BeamCount} * (calc.BaseCaseCount + 1) + 2;
  if (static_cast<std::int64_t>(r.SystemMatrix.size()) < needed + 1)
    HaltIfOutOfMemory(TooLittleMemoryFor(needed - static_cast<std::int64_t>(r.SystemMatrix.size())),
                      ui);
  PlaceEarthquakeCase3D(calc, r);
}

// Appends the closing paragraph and, in rich text, the trailer; false when
// the file could not be written.
bool EndOutput(const std::string& file, std::string& reason) {
  try {
    AppendedReport report(file);
    report.Open();
    report.out.WriteLine(RtfPrefix(TimesFont, 11, RtfColour::Black, false, true, false, false) +
                         "*** " + Text(4651));
    if (AppSettings().RtfOutput) WriteRtfTrailer(report.out);
    report.Flush();
    report.Close();
  } catch (const ReportWriteError& error) {
    reason = error.what();
    return false;
  } catch (const TextFileError& error) {
    reason = TextFileError::MessageFor(error.code());
    return false;
  }
  return true;
}

class Road {
 public:
  Road(Job& calc, ProgramState& state, UserInterface& ui, RunServices& services,
       const ResultStages3D& stages, const EigenRunSteps& eigenSteps, EarthquakeEngine3D& engine)
      : calc_(calc),
        state_(state),
        ui_(ui),
        services_(services),
        stages_(stages),
        eigenSteps_(eigenSteps),
        engine_(engine),
        file_(state.OutputFileName) {}

  bool Go() {
    services_.CloseWindow3D();
    services_.ClearWindow3D();
    if (services_.CheckInputAgain3D(calc_, state_, ui_)) {
      state_.JobSaved = false;
      return Stop();
    }
    if (const int refusal = EarthquakeDataRefusal3D(calc_)) {
      ui_.Show(refusal == TextEarthquakeSIOnly ? MessageKind::Warning : MessageKind::Error, refusal,
               Text(refusal));
      return Stop();
    }
    TAardbeving& quake = calc_.Earthquake;
    // The modes of the model as it stands, whatever the job file said.
    m_ = EarthquakeModeCount3D(calc_);
    quake.MaxEigenfrequencies = m_;
    quake.EarthquakeModesUsed = m_;
    quake.EarthquakeModeCut = false;
    quake.ModeCount = std::clamp(quake.ModeCount, 1, m_);
    state_.EigenModeCount3D = quake.ModeCount;
    // A frame too large for every mode combines the lowest by their mass.
    massShare_ = MassShareRoadWanted(calc_);

    if (!services_.WriteInputEcho3D(calc_, state_, ui_, file_)) return Stop();
    echoWritten_ = true;
    WaitCursor hourglass(ui_);
    try {
      if (!Run()) return Stop();
    } catch (const std::bad_alloc&) {
      HaltIfOutOfMemory(true, ui_);
    } catch (...) {
      Stop();
      throw;
    }
    return true;
  }

 private:
  bool Run() {
    TAardbeving& quake = calc_.Earthquake;
    Results& r = state_.results;
    // The eigen run is one step of a static calculation here: the menus of
    // an eigenfrequency job are not its to set.
    EigenRunSteps eigenSteps = eigenSteps_;
    eigenSteps.EnableMenuItem = nullptr;
    eigenSteps.DisableMenuItem = nullptr;
    eigenSteps.SetMenusForEigenfrequencies = nullptr;
    EarthquakeEigenRun3D eigen =
        massShare_ ? engine_.RunLowestEigenfrequencies(calc_, state_, ui_, eigenSteps)
                   : engine_.RunEigenfrequencies(calc_, state_, ui_, eigenSteps);
    if (eigen.Failed) return false;

    // The modes combined: all, or the lowest the mass-share rule takes.
    ModeShareVerdict verdict;
    modes_ = m_;
    if (massShare_) {
      const std::int32_t solved =
          std::min(m_, static_cast<std::int32_t>(std::max<std::size_t>(r.ModeShapes.size(), 1) - 1));
      verdict = ModesForMassShare(EffectiveModalMasses3D(calc_, r, eigen.Masses, solved),
                                  {eigen.FrameMass[1], eigen.FrameMass[2], eigen.FrameMass[3]});
      modes_ = std::max(std::min(verdict.Modes, solved), 1);
    }

    ui_.ShowLogEarthquakeLine();
    ui_.AppendLog("");
    ui_.AppendLog("*** " + Text(4672));
    ModalResponseTables3D tables;
    if (!WriteModalResponseReport3D(calc_, state_, ui_, eigen.Masses, modes_, file_,
                                    massShare_ ? &tables : nullptr,
                                    massShare_ ? &eigen.FrameMass : nullptr, eigenSteps_.Report))
      return false;
    // The per-mode arrays: the modes combined and the term of the mass they
    // leave out, where it is added.
    terms_ = modes_;
    if (massShare_) {
      quake.EarthquakeModesUsed = modes_;
      quake.EarthquakeModeCut = true;
      std::vector<std::string> lines{
          FillText(verdict.Settled ? TextEarthquakeModesByMassShare : TextEarthquakeModesCutByMemory,
                   {FormatInt(modes_), FormatInt(m_), SharePercent(verdict, 0),
                    SharePercent(verdict, 1), SharePercent(verdict, 2)})};
      const MissingMassTerm3D term =
          MissingMassTerm(calc_, r, tables, modes_, eigen.StaticResponse, verdict);
      if (term.Any()) {
        AppendMissingMassTerm(quake, term, modes_);
        terms_ = modes_ + 1;
        // The listings of single modes stop at the modes combined.
        quake.ModeCount = std::min(quake.ModeCount, modes_);
        lines.push_back(FillText(TextEarthquakeMissingMassAdded, {LeftOutShares(term)}));
      }
      for (const std::string& line : lines) ui_.AppendLog(line);
      if (!AppendReport(ui_, file_, [&] {
            AppendedReport report(file_);
            report.Open();
            for (const std::string& line : lines)
              report.out.WriteLine(NewRun(TimesFont, 10, RtfColour::Black, false, true) + line);
            report.out.WriteLine(RtfParagraph());
            report.Flush();
            report.Close();
          }))
        return false;
    }
    ui_.AppendLog("*** " + Text(4673));

    calc_.StaticCalculation3D = true;
    const std::int32_t N = calc_.BaseCaseCount;
    quake.EarthquakeCaseNo = N + 1;
    const std::int32_t beams = std::max(calc_.BeamCount, 0);
    // One scratch copy serves every quiet run; it is made before the large
    // modal arrays exist, so that it holds none of them.
    Job quiet = QuietRunJob3D(calc_);
    const std::int64_t modalValues = 3 * 12 * std::int64_t{terms_} * beams;
    HaltIfOutOfMemory(TooLittleMemoryFor(modalValues), ui_);
    for (auto& byMode : quake.ModalEndForces)
      byMode.assign(Ix(terms_), std::vector<EndForces12>(Ix(beams)));

    // The combined run: the CQC translations at every node.
    RestoreSupports(calc_, quiet);
    for (std::int32_t k = 1; k <= quiet.NodeCount; ++k)
      for (int d = 0; d < 3; ++d)
        quiet.NodeSupports[Ix(k)][Ix(d)] = Ix(k) < quake.CombinedDisplacements.size()
                                               ? quake.CombinedDisplacements[Ix(k)][Ix(d)]
                                               : 0.0;
    if (!QuietRun(quiet)) return false;
    ReadStoredEndForces(quiet, r, quake.CombinedRunEndForces);
    const TNodeOrder& order = r.Engine3D.Renumbering.Order;
    for (std::int32_t k = 1; k <= quiet.NodeCount && Ix(k) < quake.CombinedDisplacements.size();
         ++k) {
      const std::int32_t p = order.PositionOf(k);
      for (std::int64_t c = 0; c < 6; ++c)
        quake.CombinedDisplacements[Ix(k)][Ix(c)] =
            p < 1 ? 0.0 : GetNodeDisplacement3D(quiet, r, 0, 6 * std::int64_t{p - 1} + c);
    }

    // One run per direction and mode with that mode's translation prescribed.
    std::vector<EndForces12> forces;
    if (massShare_ && !ModalRunsOnOneFactor(quiet)) return false;
    for (int d = 1; d <= 3 && !massShare_; ++d)
      for (std::int32_t mode = 1; mode <= m_; ++mode) {
        ui_.AppendLog("- " + Text(557) + std::to_string(mode));
        RestoreSupports(calc_, quiet);
        const auto& u = quake.ModalDisplacements[Ix(mode)];
        for (std::int32_t k = 1; k <= quiet.NodeCount; ++k)
          quiet.NodeSupports[Ix(k)][Ix(d - 1)] = Ix(k) < u.size() ? u[Ix(k)][Ix(d)] : 0.0;
        if (!QuietRun(quiet)) return false;
        ReadStoredEndForces(quiet, r, forces);
        quake.ModalEndForces[Ix(d - 1)][Ix(mode - 1)] = forces;
      }
    quiet = Job{};

    FillMaxModalNormalForce(calc_, quake);
    ui_.AppendLog("--- " + Text(4786));
    std::vector<std::int32_t> terms = ModesWithEigenvalue(
        r.DynWork, massShare_ ? modes_ : m_, quake.ModalCorrelation.size());
    if (terms_ > modes_) terms.push_back(terms_);
    CombineModalEndForces(quake, terms, beams);
    std::vector<std::array<double, 6>> reactions = CombineModalReactions(calc_, quake, terms);
    ui_.AppendLog(" ");
    ui_.AppendLog("*** " + Text(4787));

    // The final run of the base cases and the combinations, the earthquake
    // as base case N + 1.
    FreeResultSets3D(calc_, r);
    r.Engine3D.ExtraCases3D = 1;
    if (!OptimiseBandwidth(calc_, r.Engine3D.Renumbering, false, ui_)) return false;
    InitResultArrays3D(calc_, r, ui_);
    PlaceEarthquakeCase(calc_, r, ui_);
    r.SupportReactionsBase3D.assign(Ix(std::max(N, 0)),
                                    std::vector<std::array<double, 6>>(Ix(calc_.NodeCount)));
    const ModalResultsOfJob3D modal(calc_.Earthquake, std::move(reactions));
    ResultStages3D stages = stages_;
    stages.Modal = &modal;
    bool err = false;
    engine_.Calculate3D(calc_, state_, ui_, file_, err, /*StoreOnly=*/false, /*InitArrays=*/false,
                        stages);
    if (err) return false;
    PlaceEarthquakeCase(calc_, r, ui_);

    // The design passes end the output file and show it themselves: with
    // their last report, the statement that nothing changed, or the reason
    // they stopped. A second ending would follow the document's trailer.
    if (!calc_.DesignOption.SwitchedOn) {
      std::string reason;
      if (!EndOutput(file_, reason)) {
        if (AppSettings().SoundOnWarnings) ui_.Beep();
        ui_.Show(MessageKind::Error, 9023, FillText(9023, {file_, reason}));
        return false;
      }
      // The run's report is put in place whole before it is shown.
      PublishStagedOutput(file_);
      if (stages_.ShowOutputFile)
        stages_.ShowOutputFile(calc_, state_, ui_, file_);
      else
        ShowOutputFile(calc_, state_, ui_, file_);
    }
    FreeResultSets3D(calc_, r);
    state_.InfluenceLinesPending = true;
    // The static menus offer the result windows only when the results exist.
    state_.ResultsAvailable = true;
    state_.CalculationDone = true;
    services_.SetMenusForCalculationType(CalculationMenuKind::Static);
    services_.HideMenuItem(120);
    return true;
  }

  // The runs of the modes combined, per direction one store-only run with a
  // base case per mode (and one for the term of the mass the modes leave
  // out): the direction's translation of every node held at that mode's
  // displacement in its case, so that one factor serves every mode of the
  // direction and each is a substitution. False when the engine failed.
  bool ModalRunsOnOneFactor(Job& quiet) {
    TAardbeving& quake = calc_.Earthquake;
    Results& r = state_.results;
    quiet.BaseCaseCount = terms_;
    quiet.EnteredBaseCaseCount = terms_;
    quiet.BaseCaseTexts.assign(Ix(terms_) + 1, {});
    SetCaseArrayLengths(quiet);
    SetBeamArrayLengths(quiet);
    ResultStages3D stages;
    stages.StoreEveryCase = true;
    std::vector<EndForces12> forces;
    for (int d = 1; d <= 3; ++d) {
      ui_.AppendLog("- " + Text(557) + "1 - " + std::to_string(modes_));
      RestoreSupports(calc_, quiet);
      for (std::int32_t k = 1; k <= quiet.NodeCount; ++k) quiet.NodeSupports[Ix(k)][Ix(d - 1)] = 0.0;
      const ScopedCaseSupportValues3D byMode(
          [&quake, d](std::int32_t caseIndex, std::int32_t node, int component, double support) {
            if (component != d - 1) return support;
            const auto& u = quake.ModalDisplacements[Ix(caseIndex + 1)];
            return Ix(node) < u.size() ? u[Ix(node)][Ix(d)] : 0.0;
          });
      bool err = false;
      engine_.Calculate3D(quiet, state_, ui_, file_, err, /*StoreOnly=*/true, /*InitArrays=*/true,
                          stages);
      if (err) return false;
      for (std::int32_t mode = 1; mode <= terms_; ++mode) {
        ReadStoredEndForces(quiet, r, forces, mode - 1);
        quake.ModalEndForces[Ix(d - 1)][Ix(mode - 1)] = forces;
      }
    }
    return true;
  }

  // One quiet static run; false when the engine failed.
  bool QuietRun(Job& quiet) {
    bool err = false;
    engine_.Calculate3D(quiet, state_, ui_, file_, err, /*StoreOnly=*/true, /*InitArrays=*/true, {});
    return !err;
  }

  // The road ends without results; an output file already begun is closed
  // as a whole document.
  bool Stop() {
    Results& r = state_.results;
    if (echoWritten_ && !file_.empty())
      CloseFailedReport(file_, "*** " + Text(TextEarthquakeStopped), AppSettings().RtfOutput);
    FreeResultSets3D(calc_, r);
    FreeMatrixP(r.SystemMatrix);
    r.Engine3D.ExtraCases3D = 0;
    TAardbeving& quake = calc_.Earthquake;
    quake.ModalDisplacements.clear();
    quake.ModalCorrelation.clear();
    quake.CombinedDisplacements.clear();
    quake.CombinedRunEndForces.clear();
    for (auto& byMode : quake.ModalEndForces) byMode.clear();
    quake.MaxModalNormalForce.clear();
    quake.CombinedEndForces.clear();
    state_.InfluenceLinesPending = false;
    state_.ResultsAvailable = false;
    r.CalculatedJob.reset();
    return false;
  }

  Job& calc_;
  ProgramState& state_;
  UserInterface& ui_;
  RunServices& services_;
  const ResultStages3D& stages_;
  const EigenRunSteps& eigenSteps_;
  EarthquakeEngine3D& engine_;
  const std::string file_;
  std::int32_t m_ = 0;
  // The modes combined: m_, or fewer on the mass-share road.
  std::int32_t modes_ = 0;
  // The entries of the per-mode arrays: the modes combined, and on the
  // mass-share road one more where the term of the mass they leave out is
  // added.
  std::int32_t terms_ = 0;
  bool massShare_ = false;
  bool echoWritten_ = false;
};

}  // namespace

void EarthquakeEngine3D::Calculate3D(Job& job, ProgramState& state, UserInterface& ui,
                                     const std::string& outputFile, bool& Err, bool StoreOnly,
                                     bool InitArrays, const ResultStages3D& stages) {
  quorv::Calculate3D(job, state, ui, outputFile, Err, StoreOnly, InitArrays, stages);
}

EarthquakeEigenRun3D EarthquakeEngine3D::RunEigenfrequencies(Job& job, ProgramState& state,
                                                             UserInterface& ui,
                                                             const EigenRunSteps& steps) {
  return RunEigenfrequenciesEarthquake3D(job, state, ui, steps);
}

EarthquakeEigenRun3D EarthquakeEngine3D::RunLowestEigenfrequencies(Job& job, ProgramState& state,
                                                                   UserInterface& ui,
                                                                   const EigenRunSteps& steps) {
  return RunLowestEigenfrequenciesEarthquake3D(job, state, ui, steps);
}

int EarthquakeDataRefusal3D(const Job& job) {
  if (!job.UnitSystem.ISO_units) return TextEarthquakeSIOnly;
  if (!EarthquakeSpectrumUsable(job.Earthquake)) return TextEarthquakeDataUnusable;
  if (EarthquakeModeCount3D(job) < 1) return TextEarthquakeNoModes;
  return 0;
}

Job QuietRunJob3D(const Job& calc) {
  Job quiet = calc;
  quiet.Earthquake = TAardbeving{};
  quiet.Earthquake.SwitchedOn = false;
  quiet.BaseCaseCount = 1;
  quiet.EnteredBaseCaseCount = 1;
  quiet.CombinationCount = 0;
  quiet.SelfWeight = false;
  quiet.DesignOption.SwitchedOn = false;
  quiet.StaticCalculation3D = true;
  quiet.MobileLoadsGenerated = false;
  quiet.TempLoadsEntered3D = false;
  quiet.ArbitraryLoadsEntered3D = false;
  // The one base case carries no load of any kind.
  quiet.NodalLoads.clear();
  quiet.NodalLoadsPresent.clear();
  quiet.NodalLoadCounts.clear();
  quiet.MomentLoads.clear();
  quiet.TriangularLoads.clear();
  quiet.PointLoads.clear();
  quiet.DistributedLoads.clear();
  quiet.BlockLoads.clear();
  quiet.MomentLoadCounts.clear();
  quiet.TriangularLoadCounts.clear();
  quiet.PointLoadCounts.clear();
  quiet.DistributedLoadCounts.clear();
  quiet.BlockLoadCounts.clear();
  quiet.TemperatureLoadCounts.clear();
  quiet.TemperatureLoads = {};
  quiet.ArbitraryLoadsPresent.clear();
  quiet.ArbitraryLoads = {};
  quiet.DistLoads3D = {};
  quiet.PointLoadCounts3D.clear();
  quiet.PointLoads3D.clear();
  quiet.TempLoads3D = {};
  quiet.ArbitraryLoads3D = {};
  quiet.BaseCaseTexts.assign(2, {});
  quiet.CombinationTexts.clear();
  SetCaseArrayLengths(quiet);
  SetBeamArrayLengths(quiet);
  SetCombinationArrayLengths(quiet);
  return quiet;
}

void FillMaxModalNormalForce(const Job& job, TAardbeving& quake) {
  UnitFactorsDyn3D f;
  GetUnitFactorsDyn3D(job.UnitSystem, f);
  const auto beams = Ix(std::max(job.BeamCount, 0));
  quake.MaxModalNormalForce.assign(beams, 0.0);
  for (const auto& byMode : quake.ModalEndForces)
    for (const auto& byBeam : byMode)
      for (std::size_t b = 0; b < beams && b < byBeam.size(); ++b)
        quake.MaxModalNormalForce[b] = std::max(quake.MaxModalNormalForce[b], std::abs(byBeam[b][6]));
  for (double& v : quake.MaxModalNormalForce) v *= f.Force;
}

void CombineModalEndForces(TAardbeving& quake, const std::vector<std::int32_t>& active,
                           std::int32_t beams) {
  const auto& rho = quake.ModalCorrelation;
  quake.CombinedEndForces.assign(Ix(std::max(beams, 0)), {});
  // The twelve components of a beam at once.
  for (std::int32_t b = 0; b < beams; ++b) {
    std::array<double, 12> squares{};
    for (const auto& byMode : quake.ModalEndForces) {
      const EndForces12 sums = CqcSums<12>(active, rho, [&](std::int32_t i) {
        const auto& row = byMode[Ix(i - 1)];
        return Ix(b) < row.size() ? row[Ix(b)] : EndForces12{};
      });
      for (std::size_t c = 0; c < 12; ++c) {
        const double e = RootOfSum(sums[c]);
        squares[c] += e * e;
      }
    }
    for (std::size_t c = 0; c < 12; ++c) quake.CombinedEndForces[Ix(b)][c] = std::sqrt(squares[c]);
  }
}

std::vector<std::array<double, 6>> CombineModalReactions(const Job& job, const TAardbeving& quake,
                                                         const std::vector<std::int32_t>& active) {
  const std::int32_t nodes = std::max(job.NodeCount, 0);
  std::vector<std::array<double, 6>> reactions(Ix(nodes) + 1, std::array<double, 6>{});
  const auto& rho = quake.ModalCorrelation;

  // What holds each freedom: a prescribed support value, a rigid spring
  // (both take the mode's end forces) or an elastic spring (its constant).
  constexpr double kPrescribedBelow = 1e20;
  std::vector<std::array<double, 6>> spring(Ix(nodes) + 1, std::array<double, 6>{});
  const std::size_t springs =
      std::min(Ix(std::max(job.SpringNodeCount, 0)),
               std::min(job.SpringNodes.Nodes.size(), job.SpringNodes.Constants.size()));
  for (std::size_t j = 1; j < springs + 1 && j < job.SpringNodes.Nodes.size(); ++j) {
    const std::int32_t n = job.SpringNodes.Nodes[j];
    if (n < 1 || n > nodes || j >= job.SpringNodes.Constants.size()) continue;
    for (std::size_t k = 0; k < 6; ++k) spring[Ix(n)][k] = job.SpringNodes.Constants[j][k + 1];
  }
  std::vector<std::array<bool, 6>> held(Ix(nodes) + 1, std::array<bool, 6>{});
  for (std::int32_t n = 1; n <= nodes; ++n) {
    const std::array<double, 6> supports = SupportsOf(job, n);
    for (std::size_t k = 0; k < 6; ++k)
      held[Ix(n)][k] = supports[k] < kPrescribedBelow || spring[Ix(n)][k] >= 1e28;
  }

  // The global end forces of every mode's run, summed per node:
  // [direction][mode - 1][node][k].
  TNodeOrder order;
  std::array<std::vector<std::vector<std::array<double, 6>>>, 3> modal;
  for (std::size_t d = 0; d < 3; ++d) {
    const auto& byMode = quake.ModalEndForces[d];
    modal[d].assign(byMode.size(), std::vector<std::array<double, 6>>(Ix(nodes) + 1));
    for (std::int32_t b = 1; b <= job.BeamCount && Ix(b - 1) < job.BeamNodes.size(); ++b) {
      TBeamGeometry3D g;
      ComputeBeamAxes3D(job, order, g, b);
      const TDirectionCosines3D c = BeamDirectionCosines3D(g);
      for (std::size_t e = 0; e < 2; ++e) {
        const std::int32_t n = job.BeamNodes[Ix(b - 1)][e];
        if (n < 1 || n > nodes) continue;
        for (std::size_t m = 0; m < byMode.size(); ++m) {
          if (Ix(b - 1) >= byMode[m].size()) continue;
          const EndForces12& f = byMode[m][Ix(b - 1)];
          auto& sum = modal[d][m][Ix(n)];
          for (std::size_t part = 0; part < 2; ++part) {
            const double x = f[6 * e + 3 * part], y = f[6 * e + 3 * part + 1],
                         z = f[6 * e + 3 * part + 2];
            sum[3 * part] += c.lx * x + c.ly * y + c.lz * z;
            sum[3 * part + 1] += c.mx * x + c.my * y + c.mz * z;
            sum[3 * part + 2] += c.nx * x + c.ny * y + c.nz * z;
          }
        }
      }
    }
  }

  // The six freedoms of a node at once.
  for (std::int32_t n = 1; n <= nodes; ++n) {
    const auto& isHeld = held[Ix(n)];
    std::array<double, 6> squares{};
    if (std::find(isHeld.begin(), isHeld.end(), true) != isHeld.end())
      for (std::size_t d = 0; d < 3; ++d) {
        const std::array<double, 6> sums = CqcSums<6>(active, rho, [&](std::int32_t i) {
          return Ix(i - 1) < modal[d].size() ? modal[d][Ix(i - 1)][Ix(n)] : std::array<double, 6>{};
        });
        for (std::size_t k = 0; k < 6; ++k) {
          const double e = RootOfSum(sums[k]);
          squares[k] += e * e;
        }
      }
    for (std::size_t k = 0; k < 6; ++k) {
      double& R = reactions[Ix(n)][k];
      if (isHeld[k])
        R = std::sqrt(squares[k]);
      else if (spring[Ix(n)][k] > 0.0 && Ix(n) < quake.CombinedDisplacements.size())
        R = std::abs(spring[Ix(n)][k] * quake.CombinedDisplacements[Ix(n)][k]);
    }
  }
  return reactions;
}

bool RunEarthquakeRoad3D(Job& calc, ProgramState& state, UserInterface& ui, RunServices& services,
                         const ResultStages3D& stages, const EigenRunSteps& eigenSteps,
                         EarthquakeEngine3D* engine) {
  EarthquakeEngine3D own;
  return Road(calc, state, ui, services, stages, eigenSteps, engine ? *engine : own).Go();
}

}  // namespace quorv
