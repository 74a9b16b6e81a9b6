// The DXF import: the entities read, the merge of their end points, the unit
// questions and scaling, and the files refused without a change to the job.
#include "jobfile/dxf_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "jobfile/job_file_errors.h"
#include "model/model_types.h"
#include "model/node_coincidence.h"
#include "model/recording_user_interface.h"
#include "model/text_file.h"

namespace quorv::dxf_import_test {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(QUORV_TEST_DATA_DIR) + "/" + name;
}

std::string Bytes(const std::string& name) {
  std::ifstream in(Fixture(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A job in kN and m (unit 1) without nodes.
Job SiJob(int unitNo = 1) {
  Job job;
  job.UnitSystem = {true, static_cast<std::uint8_t>(unitNo)};
  return job;
}

TEST(DxfImport, EntitiesBecomeBeams) {
  struct Case {
    const char* file;
    std::size_t nodesBefore, nodes, beams;
    bool is3D;
  };
  const Case cases[] = {
      {"triangle.dxf", 6, 3, 3, false},
      {"square_lwpolyline.dxf", 4, 4, 4, false},
      {"two_levels.dxf", 6, 6, 6, true},
      {"polylines_3d.dxf", 6, 6, 5, true},
      {"single_vertex.dxf", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    DxfDrawing d = ParseDxf(Bytes(c.file));
    EXPECT_EQ(d.Nodes.size(), c.nodesBefore) << c.file;
    MergeDrawingNodes(d);
    EXPECT_EQ(d.Nodes.size(), c.nodes) << c.file;
    EXPECT_EQ(d.Beams.size(), c.beams) << c.file;
    EXPECT_EQ(d.Is3D(), c.is3D) << c.file;
  }
}

TEST(DxfImport, PolylineDetails) {
  // Without the closed flag the square has three beams.
  std::string open = Bytes("square_lwpolyline.dxf");
  const std::size_t flag = open.find(" 70\n1\n");
  ASSERT_NE(flag, std::string::npos);
  open.replace(flag, 6, " 70\n0\n");
  EXPECT_EQ(ParseDxf(open).Beams.size(), 3u);

  // Two levels: each polyline keeps its elevation and closes to its own first vertex.
  const DxfDrawing levels = ParseDxf(Bytes("two_levels.dxf"));
  ASSERT_EQ(levels.Nodes.size(), 6u);
  EXPECT_EQ(levels.Nodes[0][2], 0.0);
  EXPECT_EQ(levels.Nodes[3][2], 3.0);
  EXPECT_EQ(levels.Beams.back(), (std::array<std::int32_t, 2>{6, 4}));

  // 3D polylines: flag 9 closes, flag 8 leaves it open; Z as read.
  const DxfDrawing p3 = ParseDxf(Bytes("polylines_3d.dxf"));
  EXPECT_EQ(p3.Beams[2], (std::array<std::int32_t, 2>{3, 1}));
  EXPECT_EQ(p3.Nodes[2][2], 2.0);
  EXPECT_EQ(p3.Beams.size(), 5u);
  EXPECT_EQ(p3.InsUnits, 6);
}

// Four nodes (0,0), (1,0), (0.0001,0), (1,1) in a drawing 1 wide: node 3 lies
// on node 1, node 4 becomes 3.
TEST(DxfImport, MergeKeepsTheLowestNumber) {
  DxfDrawing d;
  d.Nodes = {{0, 0, 0}, {1, 0, 0}, {0.0001, 0, 0}, {1, 1, 0}};
  d.Beams = {{1, 2}, {3, 4}};
  MergeDrawingNodes(d);
  ASSERT_EQ(d.Nodes.size(), 3u);
  EXPECT_EQ(d.Nodes[2], (std::array<double, 3>{1, 1, 0}));
  EXPECT_EQ(d.Beams[1], (std::array<std::int32_t, 2>{1, 3}));
}

// A star of 60,025 lines from one centre to the points of a 10 m grid: 60,026
// nodes after the merge, each spoke from the centre (node 1) to its own end.
// Listing every pair of the 60,025 centre nodes would take some 14 GB.
TEST(DxfImport, MergeOfManyLinesThroughOnePoint) {
  constexpr int kSide = 245, kSpokes = kSide * kSide;
  DxfDrawing d;
  for (int i = 1; i <= kSide; ++i)
    for (int j = 1; j <= kSide; ++j) {
      const auto from = static_cast<std::int32_t>(d.Nodes.size()) + 1;
      d.Nodes.push_back({0.0, 0.0, 0.0});
      d.Nodes.push_back({10.0 * i, 10.0 * j, 0.0});
      d.Beams.push_back({from, from + 1});
    }
  // Within a thousandth of the extent of the centre, but not on it: joined too.
  d.Nodes.push_back({1.0, 0.0, 0.0});
  d.Nodes.push_back({0.0, -900.0, 0.0});
  d.Beams.push_back({2 * kSpokes + 1, 2 * kSpokes + 2});
  MergeDrawingNodes(d);
  ASSERT_EQ(d.Nodes.size(), static_cast<std::size_t>(kSpokes + 2));
  EXPECT_EQ(d.Nodes[0], (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(d.Beams[0], (std::array<std::int32_t, 2>{1, 2}));
  EXPECT_EQ(d.Beams[kSpokes - 1], (std::array<std::int32_t, 2>{1, kSpokes + 1}));
  EXPECT_EQ(d.Nodes[kSpokes], (std::array<double, 3>{2450, 2450, 0}));
  EXPECT_EQ(d.Beams[kSpokes], (std::array<std::int32_t, 2>{1, kSpokes + 2}));
}

// Short segments in a row: a point joins a point within the tolerance of it,
// never one that is only near a point near it. Every end stays within the
// tolerance of the node it became, and a long straight line keeps its shape.
TEST(DxfImport, MergeJoinsNoPointThroughAThirdOne) {
  struct Line {
    const char* name;
    int segments;
    double step;
  };
  for (const Line& line : {Line{"a polyline of 1,000 segments of 50 mm", 1000, 0.05},
                           Line{"a straight line of 2,000 segments", 2000, 0.001}}) {
    SCOPED_TRACE(line.name);
    DxfDrawing d;
    for (int k = 0; k <= line.segments; ++k) {
      // A slight zigzag, so that the segments are not all of one length.
      d.Nodes.push_back({k * line.step, (k % 2) * line.step * 1e-3, 0.0});
      if (k > 0) d.Beams.push_back({k, k + 1});
    }
    const std::vector<std::array<double, 3>> before = d.Nodes;
    Job points;
    points.FrameMode = FrameMode2D;
    points.NodeCount = static_cast<std::int32_t>(before.size());
    points.NodeCoords = before;
    double tolX = 0.0, tolY = 0.0, tolZ = 0.0;
    CoincidenceTolerances(points, tolX, tolY, tolZ, true);
    MergeDrawingNodes(d);
    EXPECT_GE(d.Nodes.size(), before.size() / 2);
    if (line.step == 0.05) {
      EXPECT_EQ(d.Nodes.size(), before.size());
    }
    for (std::size_t b = 0; b < d.Beams.size(); ++b) {
      for (int end = 0; end < 2; ++end) {
        const auto& was = before[b + static_cast<std::size_t>(end)];
        const auto& is = d.Nodes[static_cast<std::size_t>(d.Beams[b][end] - 1)];
        EXPECT_LE(std::abs(was[0] - is[0]), tolX) << "beam " << b + 1;
        EXPECT_LE(std::abs(was[1] - is[1]), tolY) << "beam " << b + 1;
      }
    }
  }
}

// A straight line of 1,000 line entities of 50 mm: the tolerance is a
// thousandth of the 50 m extent, 50 mm, so each end lies at the tolerance of
// the next. Ends that a segment joins stay apart: 1,001 nodes and no beam of
// length 0; an end near a point of another segment still joins it.
TEST(DxfImport, MergeKeepsTheEndsOfShortSegments) {
  DxfDrawing d;
  for (int k = 0; k < 1000; ++k) {
    const auto from = static_cast<std::int32_t>(d.Nodes.size()) + 1;
    d.Nodes.push_back({k * 0.05, 0.0, 0.0});
    d.Nodes.push_back({(k + 1) * 0.05, 0.0, 0.0});
    d.Beams.push_back({from, from + 1});
  }
  // A post from 1 mm beside the line's start: joined to it.
  d.Nodes.push_back({0.001, 0.0, 0.0});
  d.Nodes.push_back({0.001, 3.0, 0.0});
  d.Beams.push_back({2001, 2002});
  MergeDrawingNodes(d);
  ASSERT_EQ(d.Nodes.size(), 1002u);
  for (std::size_t b = 0; b < 1000; ++b) {
    EXPECT_EQ(d.Beams[b][1], d.Beams[b][0] + 1) << "beam " << b + 1;
    const auto& i = d.Nodes[static_cast<std::size_t>(d.Beams[b][0] - 1)];
    const auto& j = d.Nodes[static_cast<std::size_t>(d.Beams[b][1] - 1)];
    EXPECT_NEAR(j[0] - i[0], 0.05, 1e-12) << "beam " << b + 1;
  }
  EXPECT_EQ(d.Beams[1000], (std::array<std::int32_t, 2>{1, 1002}));
}

TEST(DxfImport, TriangleIntoANewJob) {
  Job job = SiJob();
  RecordingUserInterface ui;
  DxfDrawing d = ParseDxf(Bytes("triangle.dxf"));
  MergeDrawingNodes(d);
  EXPECT_FALSE(ApplyDxfDrawing(d, job, true, ui));
  EXPECT_TRUE(ui.events.empty()) << "metres in a metre job ask nothing";
  EXPECT_TRUE(job.Is2D());
  ASSERT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.BeamCount, 3);
  // Y negated: the drawing's (4000, 0) -> (0, 3000) beam ends at Y -3000.
  EXPECT_EQ(job.NodeCoords[2][1], -3000.0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(job.NodeSupports[n][0], FreeMarker);
  for (int b = 1; b <= 3; ++b) {
    EXPECT_TRUE(job.BeamProps.Prismatic[b]);
    EXPECT_EQ(job.BeamEndStiffness2D[b - 1], RigidBeamEnds2D());
  }
}

TEST(DxfImport, UnitQuestionsAndScaling) {
  struct Case {
    bool si;
    int unitNo, insUnits;
    Answer answer;
    int textNo;      // shown or asked; 0: nothing
    double factor;   // on the drawing's X of 5000
    bool factorWindow;
  };
  const Case cases[] = {
      {true, 1, 4, Answer::Yes, 1433, 0.001, false},
      {true, 1, 4, Answer::No, 1433, 1.0, false},
      {true, 2, 6, Answer::Yes, 1434, 1000.0, false},
      {true, 1, 5, Answer::Yes, 1429, 1.0, false},
      {true, 1, 2, Answer::Yes, 1432, 1.0, false},
      {false, 1, 4, Answer::Yes, 1431, 1.0, false},
      {false, 2, 1, Answer::Yes, 1436, 1.0 / 12.0, false},
      {false, 6, 2, Answer::Yes, 1440, 1.0 / 3.0, false},
      {false, 4, 10, Answer::Yes, 1438, 36.0, false},
      {true, 1, 0, Answer::Yes, 0, 1.0, true},
      {true, 1, 42, Answer::Yes, 0, 1.0, false},
  };
  for (const Case& c : cases) {
    DxfDrawing d;
    d.Nodes = {{5000, 0, 0}, {0, 0, 0}};
    d.Beams = {{1, 2}};
    d.InsUnits = c.insUnits;
    Job job;
    job.UnitSystem = {c.si, static_cast<std::uint8_t>(c.unitNo)};
    RecordingUserInterface ui;
    ui.answers.push_back(c.answer);
    EXPECT_EQ(ApplyDxfDrawing(d, job, true, ui), c.factorWindow) << c.insUnits;
    if (c.textNo == 0) {
      EXPECT_TRUE(ui.events.empty()) << c.insUnits;
    } else {
      ASSERT_EQ(ui.events.size(), 1u) << c.insUnits;
      EXPECT_EQ(ui.events[0].textNo, c.textNo);
    }
    EXPECT_DOUBLE_EQ(job.NodeCoords[0][0], 5000 * c.factor) << c.textNo;
  }
  // The unsupported unit is named; the single-button warnings offer Yes alone.
  {
    DxfDrawing d;
    d.Nodes = {{1, 0, 0}, {0, 0, 0}};
    d.Beams = {{1, 2}};
    d.InsUnits = 5;
    Job job = SiJob();
    RecordingUserInterface ui;
    ApplyDxfDrawing(d, job, true, ui);
    EXPECT_NE(ui.events[0].text.find("'Centimeters'"), std::string::npos);
    d.InsUnits = 2;
    ApplyDxfDrawing(d, job, true, ui);
    EXPECT_EQ(ui.events[1].buttons, Buttons::Yes);
  }
}

TEST(DxfImport, ReimportKeepsTheLowerNumbersData) {
  Job job = SiJob();
  job.NodeCount = 2;
  job.BeamCount = 1;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.NodeSupports[2] = {0, 0, 0, 0, 0, 0};
  job.BeamProps.Prismatic[1] = false;
  job.BeamEndStiffness2D[0].FlexuralI = 5.0;
  RecordingUserInterface ui;
  DxfDrawing d = ParseDxf(Bytes("triangle.dxf"));
  MergeDrawingNodes(d);
  ApplyDxfDrawing(d, job, /*newJob=*/false, ui);
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(job.NodeSupports[2][0], 0.0);
  EXPECT_EQ(job.NodeSupports[3][0], FreeMarker);
  EXPECT_FALSE(job.BeamProps.Prismatic[1]);
  EXPECT_EQ(job.BeamEndStiffness2D[0].FlexuralI, 5.0);
  EXPECT_TRUE(job.BeamProps.Prismatic[2]);
  EXPECT_EQ(job.BeamEndStiffness2D[1], RigidBeamEnds2D());
}

TEST(DxfImport, MalformedTextIsRefusedWithItsLine) {
  const std::string good = Bytes("triangle.dxf");
  struct Case {
    std::string from, to;
    int code;
  };
  const Case cases[] = {
      {" 10\r\n0\r\n", "1O\r\n0\r\n", TextFileError::InvalidNumericInput},
      {" 11\r\n4000\r\n", " 11\r\n1e400\r\n", TextFileError::InvalidNumericInput},
      {" 11\r\n4000\r\n", " 11\r\nnan\r\n", TextFileError::InvalidNumericInput},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    const std::size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, c.from.size(), c.to);
    try {
      ParseDxf(bad);
      ADD_FAILURE() << c.to;
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), SystemErrorText(c.code));
      // The line of the code or of the value.
      const int line = 1 + static_cast<int>(std::count(bad.begin(), bad.begin() + at, '\n'));
      EXPECT_TRUE(e.line() == line || e.line() == line + 1) << e.line() << " " << line;
    }
  }
  // A file that ends between a code and its value.
  const std::string cut = good.substr(0, good.find(" 21\r\n") + 5);
  try {
    ParseDxf(cut);
    ADD_FAILURE();
  } catch (const JobFileError& e) {
    EXPECT_EQ(std::string(e.what()), SystemErrorText(TextFileError::ReadBeyondEnd));
  }
}

TEST(DxfImport, ReadRefusals) {
  RecordingUserInterface ui;
  EXPECT_FALSE(ReadDxfDrawing(Fixture("missing.dxf"), ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{TextDxfCannotOpen});
  ui.events.clear();
  EXPECT_FALSE(ReadDxfDrawing(Fixture("single_vertex.dxf"), ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{TextDxfNoSegments});
  ui.events.clear();
  EXPECT_TRUE(ReadDxfDrawing(Fixture("triangle.dxf"), ui));
  EXPECT_TRUE(ui.events.empty());
}

TEST(DxfImport, TooManyNodesAfterTheMergeIsRefused) {
  // 40,000 short lines on a grid wider than the tolerance: 80,000 nodes.
  std::string text = "  0\nSECTION\n  2\nENTITIES\n";
  for (int k = 0; k < 40000; ++k) {
    const std::string x = std::to_string(k % 300 * 10), y = std::to_string(k / 300 * 10);
    text += "  0\nLINE\n100\nAcDbLine\n 10\n" + x + "\n 20\n" + y + "\n 11\n" +
            std::to_string(k % 300 * 10 + 5) + "\n 21\n" + y + "\n";
  }
  text += "  0\nENDSEC\n";
  const std::string name = testing::TempDir() + "many_lines.dxf";
  std::ofstream(name, std::ios::binary) << text;
  RecordingUserInterface ui;
  EXPECT_FALSE(ReadDxfDrawing(name, ui));
  ASSERT_EQ(ui.TextNumbers(), std::vector<int>{TextDxfTooLarge});
  EXPECT_NE(ui.events[0].text.find("80000"), std::string::npos);
}

TEST(DxfImport, FactorScaling) {
  Job job = SiJob();
  job.NodeCount = 2;
  SetNodeArrayLengths(job);
  job.NodeCoords[0] = {2, 4, 0};
  job.NodeCoords[1] = {-1, 0, 0};
  const Job before = job;
  RecordingUserInterface ui;
  for (const char* bad : {"0", "-1", "abc", "", "1e308"}) {
    job.NodeCoords[0][0] = std::string(bad) == "1e308" ? 1e300 : 2.0;
    const Job kept = job;
    EXPECT_FALSE(ScaleImportedCoordinates(job, bad, ui)) << bad;
    EXPECT_EQ(job, kept);
    EXPECT_EQ(ui.TextNumbers().back(), TextDxfFactorNotPositive);
  }
  job = before;
  EXPECT_TRUE(ScaleImportedCoordinates(job, "2.5", ui));
  EXPECT_EQ(job.NodeCoords[0], (std::array<double, 3>{5, 10, 0}));
  EXPECT_EQ(job.NodeCoords[1], (std::array<double, 3>{-2.5, 0, 0}));
}

}  // namespace
}  // namespace quorv::dxf_import_test
