/*
 * Damaged copies of one fixture are made in memory, then written one after another to the same
 * temporary file and read into fresh copies of the open job and state. A failed read is compared
 * with what was open; a successful one goes through the writer and the reader once more. Broken
 * checks are collected as text and the run moves on to the next variant, so one report covers them
 * all. The two equality functions decide what counts as unchanged.
 */
#include "robustness_harness.h"

#include <QTemporaryDir>
#include <fstream>
#include <random>
#include <sstream>

#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::testing {

namespace {

// The fields are compared one by one, so a field added to Results must be added here too, or a
// failed read could change it unnoticed.
bool SameResults(const Results& a, const Results& b) {
  return a.SystemMatrix == b.SystemMatrix && a.NodeVectors == b.NodeVectors &&
         a.NodeVectorsEccentric == b.NodeVectorsEccentric && a.BeamEndForces == b.BeamEndForces &&
         a.BeamEndForcesEccentric == b.BeamEndForcesEccentric &&
         a.NodeDisplacements3D == b.NodeDisplacements3D && a.BeamResultStore == b.BeamResultStore &&
         a.SelfWeightLoads2D == b.SelfWeightLoads2D && a.DistributionVy == b.DistributionVy &&
         a.DistributionVz == b.DistributionVz && a.DistributionMy == b.DistributionMy &&
         a.DistributionMz == b.DistributionMz && a.DiagramValues == b.DiagramValues &&
         a.EnvelopeValues == b.EnvelopeValues && a.ModeShapes == b.ModeShapes &&
         a.DynWork == b.DynWork && a.SupportReactionsPlot == b.SupportReactionsPlot;
}

// Truncation matters because the input name is reused: a short variant would otherwise keep the
// tail of a longer one. The stream closes on return, before the reader opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Variant {
  std::string name;
  std::string bytes;
};

// Gives one variant per line feed, then the random cuts, then the mutated copies. A fixture of two
// lines with the default options gives 2 + 100 + 300 = 402.
std::vector<Variant> MakeVariants(const std::string& fixture, const RobustnessOptions& options) {
  std::vector<Variant> variants;
  for (std::size_t i = 0; i < fixture.size(); ++i) {
    if (fixture[i] == '\n') {
      // The line feed itself is kept, so a fixture that ends in one also appears whole as the last
      // of these cuts.
      variants.push_back({"cut after byte " + std::to_string(i + 1), fixture.substr(0, i + 1)});
    }
  }
  // All draws come from this one engine in a fixed order, so adding or moving a draw changes every
  // later variant of the same seed. The standard leaves the distributions' algorithms open, so
  // another standard library may give other variants.
  std::mt19937 random(options.seed);
  auto offset = [&](std::size_t size) {
    // Both bounds are included: a cut at 0 gives an empty file and a cut at size the whole
    // fixture.
    return std::uniform_int_distribution<std::size_t>(0, size)(random);
  };
  for (int k = 0; k < options.randomTruncations; ++k) {
    const std::size_t at = offset(fixture.size());
    variants.push_back({"cut at byte " + std::to_string(at), fixture.substr(0, at)});
  }
  std::uniform_int_distribution<int> byteValue(0, 255);
  std::uniform_int_distribution<int> changeKind(0, 2);
  // An upper bound below 1 would make the distribution invalid, so an option of 0 still gives one
  // change per copy.
  std::uniform_int_distribution<int> changeCount(1, std::max(1, options.maxChangesPerCopy));
  for (int k = 0; k < options.mutatedCopies; ++k) {
    std::string bytes = fixture;
    std::ostringstream name;
    name << "copy " << k << ":";
    // Deletions can empty a short copy; stopping there keeps size() - 1 below from wrapping
    // around.
    for (int changes = changeCount(random); changes > 0 && !bytes.empty(); --changes) {
      const std::size_t at = offset(bytes.size() - 1);
      const char value = static_cast<char>(byteValue(random));
      switch (changeKind(random)) {
        case 0:
          // Going through unsigned char names byte 246 as 246, where a signed char would print
          // -10.
          name << " byte " << at << " := " << int(static_cast<unsigned char>(value));
          bytes[at] = value;
          break;
        case 1:
          name << " insert " << int(static_cast<unsigned char>(value)) << " at " << at;
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), value);
          break;
        default:
          name << " delete byte " << at;
          bytes.erase(at, 1);
          break;
      }
    }
    variants.push_back({name.str(), std::move(bytes)});
  }
  return variants;
}

}  // namespace

// As with SameResults, a new field of ProgramState is only guarded once it is listed here.
bool SameProgramState(const ProgramState& a, const ProgramState& b) {
  return a.JobFileName == b.JobFileName && a.JobBaseName == b.JobBaseName &&
         a.OutputFileName == b.OutputFileName && a.StartFolder == b.StartFolder &&
         a.JobSaved == b.JobSaved && a.ExampleLoaded == b.ExampleLoaded &&
         a.ResultsAvailable == b.ResultsAvailable &&
         a.EigenResultsAvailable == b.EigenResultsAvailable && SameResults(a.results, b.results) &&
         a.PlotKind == b.PlotKind && a.AnimateEigenmodes == b.AnimateEigenmodes &&
         a.MainWindowPainted == b.MainWindowPainted && a.Display == b.Display &&
         a.PlotLayoutStored == b.PlotLayoutStored && a.Plot3D == b.Plot3D &&
         a.DeviationPoints == b.DeviationPoints && a.Work == b.Work;
}

RobustnessReport RunRobustnessHarness(const std::string& fixtureBytes, const JobFileReader& read,
                                      const JobFileWriter& write, const Job& open,
                                      const ProgramState& openState,
                                      const RobustnessOptions& options) {
  RobustnessReport report;
  QTemporaryDir dir;
  if (!dir.isValid()) {
    // Reported as a problem, since a run without reads would otherwise look like a success.
    report.problems.push_back("no temporary folder");
    return report;
  }
  const std::string input = dir.filePath("variant.qvi").toStdString();
  const std::string output = dir.filePath("written.qvi").toStdString();

  for (const Variant& variant : MakeVariants(fixtureBytes, options)) {
    WriteFile(input, variant.bytes);
    // Each variant starts from new copies, so damage done by one read cannot show up under the
    // next name.
    Job job = open;
    ProgramState state = openState;
    // Settings are global and not passed to the reader, so they are copied before the read. Taking
    // the copy for each variant keeps an earlier change from being reported again.
    const Settings settingsBefore = AppSettings();
    RecordingUserInterface ui;
    ++report.reads;

    JobFileStatus status;
    try {
      status = read(input, job, state, ui);
    } catch (const std::exception& e) {
      // A read that throws counts in reads but in neither succeeded nor failed, so those two may
      // add up to less than reads.
      report.problems.push_back(variant.name + ": the reader threw " + e.what());
      continue;
    }
    // Checked before the status is looked at, so a successful read may not change the settings
    // either.
    if (!(AppSettings() == settingsBefore)) {
      report.problems.push_back(variant.name + ": the settings changed");
    }

    if (!status.done()) {
      ++report.failed;
      if (!(job == open))
        report.problems.push_back(variant.name + ": a failed read changed the job");
      if (!SameProgramState(state, openState)) {
        report.problems.push_back(variant.name + ": a failed read changed the program state");
      }
      continue;
    }
    ++report.succeeded;
    const JobFileStatus written = write(output, job, state, ui);
    if (!written.done()) {
      report.problems.push_back(variant.name +
                                ": the writer refused the job read: " + written.message);
      continue;
    }
    // Starts from the open job again, so nothing of the first read helps the second. Only that the
    // written file reads is checked, not that both jobs are equal, and this read is not counted.
    Job again = open;
    ProgramState againState = openState;
    const JobFileStatus reread = read(output, again, againState, ui);
    if (!reread.done()) {
      report.problems.push_back(variant.name +
                                ": the written job does not read again: " + reread.message);
    }
  }
  return report;
}

}  // namespace quorv::testing
