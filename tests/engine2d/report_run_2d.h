// A 2D job computed as the run control computes it, with the result report
// appended to an output file in the test's temporary folder that already
// holds one echo line.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine2d/calculate_2d.h"
#include "engine2d/frame_generators.h"
#include "engine2d/load_vectors_2d.h"
#include "engine2d/result_report_2d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReportRun2D {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;
  bool failed = false;
  bool finalPass = false;
  // The report's form as the run control takes it from the settings.
  ReportChoices choices = ReportChoicesOf(AppSettings());

  explicit ReportRun2D(const Job& j, const std::string& name) : job(j) {
    state.LogToProgressWindow = false;
    path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << "ECHO\r\n";
  }

  // Solves and reports; true when nothing failed.
  bool Run() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    ResultStages2D stages;
    stages.WriteResults2D = [this](Job& j, ProgramState& s, UserInterface& u) {
      WriteResults2D(j, s, u, path, finalPass, failed, choices);
    };
    std::string output = path;
    Calculate2D(job, state, ui, output, failed, finalPass, stages);
    return !failed;
  }

  // Solves without a report, so that a test can change the state first.
  bool Solve() {
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    if (!BuildLoadVectors2D(job, state, ui, false)) return false;
    ResultStages2D stages;
    stages.WriteResults2D = [](Job&, ProgramState&, UserInterface&) {};
    std::string output = path;
    Calculate2D(job, state, ui, output, failed, false, stages);
    return !failed;
  }

  // The report of the solved job written afresh after the echo line.
  std::string WriteReport(bool finalPass = false) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    WriteResults2D(job, state, ui, path, finalPass, failed, choices);
    return Report();
  }

  // The report after the echo line, CR LF as written.
  std::string Report() const {
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind("ECHO\r\n", 0), 0u) << "the echo was not kept";
    return bytes.substr(6);
  }
};

// Quantities that are zero in closed form come out of the solution as
// round-off of order 1e-16; their printed sign and the compression or
// tension label of such a zero normal force depend on that round-off, so
// both are taken away before a report is compared with the hand-written one.
inline std::string WithoutRoundOffSigns(const std::string& text) {
  static const std::regex negativeZero("-(0\\.0+)(?![0-9])");
  static const std::regex zeroLabel("( 0\\.000)( compr\\.  | tension )");
  std::string out = std::regex_replace(text, negativeZero, " $1");
  return std::regex_replace(out, zeroLabel, "$1         ");
}

// Lines joined with CR LF, each one ended.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace quorv
