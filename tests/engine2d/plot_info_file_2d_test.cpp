// The plot-information file: its name, its byte layout and a failed write.
#include "engine2d/plot_info_file_2d.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "engine2d/end_forces_2d.h"
#include "engine2d/load_vectors_2d.h"
#include "engine_2d_fixture.h"

namespace quorv::plot_info_file_2d_test {
namespace {

TEST(PlotInfoFile2D, NameReplacesTheExtensionOrIsAppended) {
  struct Row {
    const char* output;
    const char* plot;
  };
  for (const Row& r : std::vector<Row>{{"/jobs/bridge.qvu", "/jobs/bridge.qvp"},
                                       {"bridge.QVU", "bridge.qvp"},
                                       {"/jobs/bridge", "/jobs/bridge.qvp"},
                                       {"a.b", "a.b.qvp"},
                                       {"/jobs/run.1/a", "/jobs/run.1/a.qvp"},
                                       {"", ".qvp"}})
    EXPECT_EQ(PlotInfoFileName(r.output), r.plot) << r.output;
}

// The doubles of a file, read back little-endian whatever the host order.
std::vector<double> ReadDoubles(const QString& name) {
  QFile file(name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  std::vector<double> out;
  for (qsizetype at = 0; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k) bits = bits << 8 | static_cast<std::uint8_t>(bytes[at + k]);
    double x = 0.0;
    std::memcpy(&x, &bits, 8);
    out.push_back(x);
  }
  return out;
}

struct PortalRun {
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  // A portal of one bay (4 nodes, 3 beams) in two base cases.
  static Job Portal() {
    FrameBuilder2D f(2);
    f.Node(0, 0);
    f.Node(6, 0);
    f.Node(0, 3.5);
    f.Node(6, 3.5);
    f.Beam(1, 3);
    f.Beam(2, 4);
    f.Beam(3, 4);
    f.Fix(1);
    f.Fix(2);
    f.NodalLoad(1, 3, 10.0, 0.0, 0.0);
    f.NodalLoad(2, 4, 0.0, -5.0, 0.0);
    return f.Build();
  }
  PortalRun() : job(Portal()) {
    state.LogToProgressWindow = false;
    CountSupportDofs2D(job);
    AllocNodeResultSets(job, state.results, ui);
    EXPECT_TRUE(BuildLoadVectors2D(job, state, ui, false));
    std::string output;
    bool failed = false;
    Calculate2D(job, state, ui, output, failed, false);
    EXPECT_FALSE(failed);
  }
};

TEST(PlotInfoFile2D, HoldsTheStoreAndEveryDisplacementVector) {
  PortalRun run;
  ASSERT_EQ(run.job.NodeCount, 4);
  ASSERT_EQ(run.job.BeamCount, 3);
  const TEngineState2D& e = run.state.results.Engine2D;
  ASSERT_EQ(e.EndForceStoreCount, 36);
  QTemporaryDir dir;
  const QString output = dir.filePath("bridge.qvu");
  ASSERT_TRUE(WritePlotInfoFile(run.job, run.state, run.ui, output.toStdString()));

  QFile file(dir.filePath("bridge.qvp"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.size(), 616);                                       // 1 + 37 + 3 x 13 doubles
  EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0000000000004240"));  // 36.0

  const std::vector<double> d = ReadDoubles(file.fileName());
  // The store in case, beam, end order: N at J of beam 1 (the left column)
  // in case 1 is the first value of its end J.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(d[1 + i], GetSystemValue(run.state.results, i)) << i;
  EXPECT_EQ(d[37], 0.0);
  for (int c = 0; c <= 2; ++c)
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(d[38 + 13 * c + i], e.Displacements2D[c][i]) << c << " " << i;
  // Case 2 loads node 4 downwards: the columns' normal forces at I (the
  // first value of each beam, compression positive) carry the 5 together.
  EXPECT_NEAR(d[1 + 18 + 0] + d[1 + 18 + 6], 5.0, 1e-9);
}

TEST(PlotInfoFile2D, AnEmptyStoreStillWritesItsSpareEntryAndTheDisplacements) {
  PortalRun run;
  run.state.results.Engine2D.EndForceStoreCount = 0;  // as after an unstable run
  QTemporaryDir dir;
  ASSERT_TRUE(WritePlotInfoFile(run.job, run.state, run.ui, dir.filePath("x.qvu").toStdString()));
  const std::vector<double> d = ReadDoubles(dir.filePath("x.qvp"));
  ASSERT_EQ(d.size(), 2u + 39u);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[1], 0.0);
  EXPECT_EQ(d[2 + 13 + 6], run.state.results.Engine2D.Displacements2D[1][6]);
}

TEST(PlotInfoFile2D, AFailedWriteIsReportedWithTheFileName) {
  PortalRun run;
  QTemporaryDir dir;
  const std::string output = dir.filePath("missing/folder/job.qvu").toStdString();
  EXPECT_FALSE(WritePlotInfoFile(run.job, run.state, run.ui, output));
  ASSERT_EQ(run.ui.TextNumbers(), std::vector<int>{9040});
  EXPECT_NE(run.ui.events[0].text.find(PlotInfoFileName(output)), std::string::npos);
  EXPECT_EQ(run.ui.events[0].kind, MessageKind::Error);
}

}  // namespace
}  // namespace quorv::plot_info_file_2d_test
