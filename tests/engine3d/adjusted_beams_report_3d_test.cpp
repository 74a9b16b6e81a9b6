// The adjusted-beams block of the 3D design option against golden files
// put together line by line from the table layouts: two adjusted beams
// (the first weakest by area and also strongest around Y, so that only
// the area note shows; the second strongest around Z, with a description
// longer than its column), a beam in between that was not adjusted, the
// single pass, the note on the earthquake case, and the branch without
// changes with and without smaller sections, in plain and rich text.
#include "engine3d/adjusted_beams_report_3d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine3d/building_frames_3d.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::adjusted_beams_report_3d_test {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Job AdjustedJob() {
  FrameBuilder3D f;
  for (int n = 0; n < 4; ++n) f.Node(4.0 * n, 0, 0);
  for (int b = 1; b <= 3; ++b) f.Beam(b, b + 1);
  Job job = f.Build();
  job.UnitSystem = {true, 1};
  auto& p = job.BeamProps;
  const auto set = [&](int b, const char* name, std::array<double, 5> props,
                       std::array<double, 5> moduli) {
    const auto i = static_cast<std::size_t>(b - 1);
    p.Descriptions[i] = name;
    auto& row = p.PropertyRows[i];
    row[Prop3Area] = props[0];
    row[Prop3Ixx] = props[1];
    row[Prop3Warping] = props[2];
    row[Prop3Iyy] = props[3];
    row[Prop3Izz] = props[4];
    p.Moduli3D[i] = moduli;
  };
  set(1, "IPE 220", {0.003337, 9.07e-8, 0.0, 2.772e-5, 2.049e-6},
      {2.52e-4, 2.52e-4, 3.7e-5, 3.7e-5, 1.0e-6});
  set(2, "IPE 300", {0.005381, 2.012e-7, 1.26e-7, 8.356e-5, 6.038e-6},
      {5.571e-4, 5.571e-4, 8.05e-5, 8.05e-5, 1.0e-6});
  set(3, "HEB 200 with cover plates", {0.00781, 5.93e-7, 1.71e-7, 5.696e-5, 2.003e-5},
      {5.7e-4, 5.7e-4, 2.0e-4, 2.0e-4, 3.0e-5});
  p.AdjustedBeam.assign(4, false);
  p.AdjustedBeam[1] = p.AdjustedBeam[3] = true;
  auto& flags = job.DesignOption.DesignAtLimitFlags;
  for (auto& f6 : flags) f6.assign(4, false);
  flags[0][1] = true;  // weakest by area
  flags[3][1] = true;  // strongest around Y: not shown after the area note
  flags[3][2] = true;  // beam 2 was not adjusted: no row, no note
  flags[5][3] = true;  // strongest around Z
  return job;
}

struct AdjustedBeamsReport : ::testing::Test {
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  ProgramState state;
  RecordingUserInterface ui;
  std::string path;
  int shown = 0;

  void SetUp() override {
    path = ::testing::TempDir() + "adjusted_beams_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(::getpid()) + ".out";
  }
  void TearDown() override { std::remove(path.c_str()); }
  std::string Write(Job& job, const TAdjustedBeamsReport3D& what) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    ResultStages3D stages;
    stages.ShowOutputFile = [this](Job&, ProgramState&, UserInterface&, const std::string&) {
      ++shown;
    };
    EXPECT_TRUE(WriteAdjustedBeamsReport3D(job, state, ui, path, what, stages));
    return ReadBytes(path);
  }
};

TEST_F(AdjustedBeamsReport, MatchesTheGoldenFiles) {
  struct Case {
    const char* golden;
    bool rtf, scientific, changed, iterative, earthquake, smaller;
    std::int32_t iterations;
  } cases[] = {
      {"adjusted_beams_iterative.txt", false, false, true, true, false, false, 3},
      {"adjusted_beams_single_earthquake.txt", false, false, true, false, true, false, 0},
      {"adjusted_beams_iterative_earthquake.rtf", true, true, true, true, true, false, 2},
      {"adjusted_beams_unchanged.txt", false, false, false, false, false, false, 0},
      {"adjusted_beams_unchanged_smaller.txt", false, false, false, true, false, true, 4},
      {"adjusted_beams_unchanged.rtf", true, false, false, true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    AppSettings().RtfOutput = c.rtf;
    AppSettings().ScientificFormat = c.scientific;
    Job job = AdjustedJob();
    job.DesignOption.SmallerBeamsToo = c.smaller;
    shown = 0;
    const std::string out =
        Write(job, {c.changed, c.iterative, c.iterations, c.earthquake});
    const std::string golden = ReadBytes(std::string(QUORV_TEST_DATA_DIR) + "/" + c.golden);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(out, golden);
    // Only the block that ends the file shows it.
    EXPECT_EQ(shown, c.changed ? 0 : 1);
  }
}

TEST_F(AdjustedBeamsReport, LogsTheEndOfTheRunAndReportsAFileThatCannotBeWritten) {
  AppSettings().RtfOutput = false;
  Job job = AdjustedJob();
  Write(job, {true, true, 1, false});
  ASSERT_GE(ui.log.size(), 4u);
  const std::size_t end = ui.log.size();
  EXPECT_EQ(ui.log[end - 4], " ");
  EXPECT_EQ(ui.log[end - 3], Text(2477));
  EXPECT_EQ(ui.log[end - 2].rfind(Text(554), 0), 0u);
  EXPECT_EQ(ui.log[end - 1].substr(0, Text(555).size()), Text(555));
  EXPECT_EQ(ui.log[end - 1].substr(ui.log[end - 1].size() - 4), " [s]");

  // A folder in place of the file: the write fails, is reported, and the
  // block still ends the run's log and shows what there is.
  RecordingUserInterface failing;
  shown = 0;
  EXPECT_FALSE(WriteAdjustedBeamsReport3D(job, state, failing, ::testing::TempDir(),
                                          {false, true, 1, false},
                                          {[this](Job&, ProgramState&, UserInterface&,
                                                  const std::string&) { ++shown; }}));
  const std::vector<int> numbers = failing.TextNumbers();
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), 9023), numbers.end());
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(failing.log.empty());
}

}  // namespace
}  // namespace quorv::adjusted_beams_report_3d_test
