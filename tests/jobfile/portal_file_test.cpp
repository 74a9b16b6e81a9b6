// The 2D portal file: its byte layout, the round trip, the counts the file
// carries for the coupled-through beams and the refusals that leave the job
// as it was.
#include "jobfile/portal_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <fstream>
#include <unistd.h>

#include "jobfile/job_file_errors.h"
#include "model/model_types.h"
#include "model/recording_user_interface.h"

namespace quorv::portal_file_test {
namespace {

constexpr const char* kOne = " 1.00000000000000E+0000";
constexpr const char* kZero = " 0.00000000000000E+0000";
constexpr const char* kFree = " 1.10000000000000E+0028";

// Three nodes (0,0), (0,4), (6,4) and two beams, node 1 fixed, node 3 free.
Job Portal() {
  Job job;
  job.NodeCount = 3;
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.NodeCoords[0] = {0, 0, 0};
  job.NodeCoords[1] = {0, 4, 0};
  job.NodeCoords[2] = {6, 4, 0};
  job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  job.NodeSupports[2].fill(FreeMarker);
  job.NodeSupports[3].fill(FreeMarker);
  job.BeamNodes[0] = {1, 2};
  job.BeamNodes[1] = {2, 3};
  for (int k = 0; k < 2; ++k) {
    PropertyRow& r = job.BeamProps.PropertyRows[k];
    r.fill(0.0);
    r[0] = 1.0;  // E
    r[7] = 0.0;  // density
  }
  job.BeamProps.Descriptions[0] = "Column";
  job.BeamProps.Descriptions[1] = "Rafter ";
  return job;
}

std::string Join(std::initializer_list<std::string> lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\r\n";
  return all;
}

std::string Reals(std::initializer_list<const char*> values) {
  std::string line;
  for (const char* v : values) {
    if (!line.empty()) line += ' ';
    line += v;
  }
  return line;
}

TEST(PortalFile, GoldenFileByteForByteAndBack) {
  const Job job = Portal();
  JobDisplayState display;
  display.LatticeXMin = 0;
  display.LatticeXMax = 1;
  display.LatticeYMin = 0;
  display.LatticeYMax = 1;
  display.LatticeStepX = 1;
  display.LatticeStepY = 1;
  display.NodePickRadius = 0;
  PortalCoupling coupling;
  coupling.CoupledNodes = {false, true, false};
  const std::string four = " 4.00000000000000E+0000", six = " 6.00000000000000E+0000";
  const std::string props = Reals({kZero, kOne, kZero, kZero, kZero, kZero, kZero, kZero, kZero, kZero});
  const std::string expected = Join({
      "Aantallen",
      "Knopen Staven DoorGekoppelde staven",
      "3     2  0",
      "KnoopCo\xf6rdinaten per knoop",
      "  X-as         Y-as",
      std::string(kZero) + "    " + kZero,
      std::string(kZero) + "    " + four,
      six + "    " + four,
      "Ligging staven",
      "Knoop I     Knoop J",
      "1       2",
      "2       3",
      "Soortelijke massa     E-modulus      E/2/(1+pois)     A        Ix     Iy     Iz      Beta",
      props,
      props,
      "Per knoop doorkoppelen 1= ja  0= nee",
      "0",
      "1",
      "0",
      "Opleggingen",
      Reals({kZero, kZero, kZero}),
      Reals({kFree, kFree, kFree}),
      Reals({kFree, kFree, kFree}),
      "1",
      "Gegevens van het raster",
      Reals({kZero, kOne, kZero, kOne, kOne, kOne, kZero}),
      "Column",
      "Rafter ",
  });
  EXPECT_EQ(PortalFileBytes(job, display, coupling, false), expected);

  Job back;
  back.UnitSystem.ISO_units = true;
  JobDisplayState backDisplay;
  PortalCoupling backCoupling;
  EXPECT_TRUE(ReadPortalBytes(expected, back, backDisplay, backCoupling));
  EXPECT_EQ(back.NodeCount, 3);
  EXPECT_EQ(back.BeamCount, 2);
  EXPECT_EQ(back.NodeCoords, job.NodeCoords);
  EXPECT_EQ(back.BeamNodes, job.BeamNodes);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(back.BeamProps.PropertyRows[k], job.BeamProps.PropertyRows[k]);
  for (int node = 1; node <= 3; ++node)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back.NodeSupports[node][c], job.NodeSupports[node][c]);
  EXPECT_EQ(back.BeamProps.Descriptions[0], "Column");
  EXPECT_EQ(back.BeamProps.Descriptions[1], "Rafter ");
  EXPECT_EQ(backCoupling.CoupledNodes, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(backDisplay.LatticeXMax, 1.0);
  EXPECT_EQ(backDisplay.NodePickRadius, 0.0);
}

// A 2D portal with every count of the coupled-through beams written out.
Job CoupledPortal(int beams, int extraRows) {
  Job job;
  job.NodeCount = 2;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  job.BeamNodes.resize(static_cast<std::size_t>(beams + extraRows), {1, 2});
  job.BeamProps.PropertyRows.resize(static_cast<std::size_t>(beams + 2 * extraRows));
  for (int k = 0; k < beams; ++k) job.BeamProps.Descriptions[k] = "d" + std::to_string(k + 1);
  return job;
}

int CountLines(const std::string& bytes) {
  int n = 0;
  for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
  return n;
}

TEST(PortalFile, CoupledBeamsCountWhileThePlaneToolIsOpen) {
  const Job job = CoupledPortal(5, 2);
  const Job before = job;
  PortalCoupling coupling;
  coupling.CoupledBeamCount = 2;
  const std::string open = PortalFileBytes(job, {}, coupling, true);
  EXPECT_EQ(job, before) << "the writer changes nothing of the job";
  EXPECT_NE(open.find("\r\n2     7  2\r\n"), std::string::npos);
  // 13 fixed lines, 3 per node, 7 pairs, 9 property rows, 5 descriptions.
  EXPECT_EQ(CountLines(open), 13 + 2 * 3 + 7 + 9 + 5);

  Job back;
  JobDisplayState display;
  PortalCoupling backCoupling;
  ReadPortalBytes(open, back, display, backCoupling);
  EXPECT_EQ(back.BeamCount, 5);
  EXPECT_EQ(back.BeamNodes.size(), 7u);
  EXPECT_GE(back.BeamProps.PropertyRows.size(), 9u);
  EXPECT_EQ(back.BeamProps.Descriptions[4], "d5");
  EXPECT_EQ(backCoupling.CoupledBeamCount, 2);

  // Written with the tool closed, the counts line says 5 beams of which 2
  // are coupled through: the portal's own are 3.
  const std::string closed = PortalFileBytes(job, {}, coupling, false);
  ReadPortalBytes(closed, back, display, backCoupling);
  EXPECT_EQ(back.BeamCount, 3);
}

// Edits of the golden portal's text and what the reader makes of them.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t p = text.find(from);
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) text.replace(p, from.size(), to);
  return text;
}

TEST(PortalFile, ReaderEdgeCases) {
  const std::string golden = PortalFileBytes(Portal(), {}, {}, false);
  Job job;
  JobDisplayState display;
  PortalCoupling coupling;

  // More coupled-through beams than beams: none of the portal's own.
  PortalCoupling two;
  two.CoupledBeamCount = 2;
  ReadPortalBytes(PortalFileBytes(CoupledPortal(0, 2), {}, two, false), job, display, coupling);
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_EQ(coupling.CoupledBeamCount, 2);

  // Coupling values other than 1 are "not coupled".
  std::string flags = golden;
  flags = Replace(flags, "nee\r\n0\r\n0\r\n0", "nee\r\n2\r\n-1\r\n1");
  ReadPortalBytes(flags, job, display, coupling);
  EXPECT_EQ(coupling.CoupledNodes, (std::vector<bool>{false, false, true, false}));

  // A unit value 0 turns an SI job imperial with its unit number; back to SI,
  // the imperial unit 6, which SI lacks, becomes 1.
  job = Job();
  job.UnitSystem = {true, 3};
  ReadPortalBytes(Replace(golden, "\r\n1\r\nGegevens", "\r\n0\r\nGegevens"), job, display, coupling);
  EXPECT_FALSE(job.UnitSystem.ISO_units);
  EXPECT_EQ(job.UnitSystem.UnitNo, 3);
  job.UnitSystem = {false, 6};
  ReadPortalBytes(golden, job, display, coupling);
  EXPECT_TRUE(job.UnitSystem.ISO_units);
  EXPECT_EQ(job.UnitSystem.UnitNo, 1);

  // A lattice heading with a trailing blank: the lattice stays, its values
  // line is the first description.
  display = JobDisplayState();
  display.LatticeXMax = 42;
  EXPECT_FALSE(ReadPortalBytes(Replace(golden, "Gegevens van het raster", "Gegevens van het raster "),
                               job, display, coupling));
  EXPECT_EQ(display.LatticeXMax, 42);
  EXPECT_EQ(job.BeamProps.Descriptions[0].substr(0, 23), kZero);
  EXPECT_EQ(job.BeamProps.Descriptions[1], "Column");

  // No beams: nothing between the headings, read back without beams.
  Job empty;
  empty.NodeCount = 1;
  SetNodeArrayLengths(empty);
  const std::string none = PortalFileBytes(empty, {}, {}, false);
  EXPECT_NE(none.find("Knoop J\r\nSoortelijke"), std::string::npos);
  job = Portal();
  ReadPortalBytes(none, job, display, coupling);
  EXPECT_EQ(job.NodeCount, 1);
  EXPECT_EQ(job.BeamCount, 0);
  EXPECT_TRUE(job.BeamNodes.empty());

  // A truncated file reads its missing numbers as 0 and lines as empty.
  job = Job();
  ReadPortalBytes(golden.substr(0, golden.find("Opleggingen")), job, display, coupling);
  EXPECT_EQ(job.NodeCount, 3);
  EXPECT_EQ(job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "");
}

TEST(PortalFile, RefusedFilesLeaveTheJobAsItWas) {
  const std::string golden = PortalFileBytes(Portal(), {}, {}, false);
  struct Case {
    std::string bytes;
    int textNo;
    int line;
  };
  const Case cases[] = {
      {Replace(golden, "3     2  0", "-1     2  0"), TextCountNegative, 3},
      {Replace(golden, "3     2  0", "70000     2  0"), TextCountAbove16Bits, 3},
      {Replace(golden, "3     2  0", "3     9000  0"), TextCountBeyondFile, 3},
      {Replace(golden, "2       3\r\n", "2       70000\r\n"), TextNumberOutside16Bits, 12},
      // Three nodes: a beam to node 4 would end nowhere.
      {Replace(golden, "2       3\r\n", "2       4\r\n"), TextPortalNodeAboveCount, 12},
      {Replace(golden, "\r\n 6.0", "\r\nx6.0"), TextInvalidNumericInput, 8},
      // Cut inside the counts, the node table or the beam table: no portal
      // of that file is empty or has beams from node 0 to node 0.
      {golden.substr(0, golden.find("3     2  0")), TextPortalEndsInNodes, 2},
      {golden.substr(0, golden.find(" 6.0")), TextPortalEndsInNodes, 7},
      {golden.substr(0, golden.find("2       3")), TextPortalEndsInBeams, 11},
      {golden.substr(0, golden.find("Knoop I")), TextPortalEndsInBeams, 9},
  };
  for (const Case& c : cases) {
    Job job = Portal();
    job.UnitSystem = {false, 5};
    const Job before = job;
    JobDisplayState display;
    PortalCoupling coupling;
    coupling.CoupledNodes = {true};
    try {
      ReadPortalBytes(c.bytes, job, display, coupling);
      ADD_FAILURE() << "accepted: " << c.textNo;
    } catch (const JobFileError& e) {
      EXPECT_EQ(e.textNo(), c.textNo);
      EXPECT_EQ(e.line(), c.line) << c.textNo;
    }
    EXPECT_EQ(job, before);
    EXPECT_EQ(coupling.CoupledNodes, std::vector<bool>{true});
  }
}

TEST(PortalFile, FileWriteAndRead) {
  QTemporaryDir dir;
  const std::string name = QDir(dir.path()).filePath("portal.qp3").toStdString();
  RecordingUserInterface ui;
  Job job = Portal();
  ASSERT_TRUE(WritePortalFile(name, job, {}, {}, false, ui).done());

  Job back;
  JobDisplayState display;
  PortalCoupling coupling;
  PortalReadResult read = ReadPortalFile(name, back, display, coupling, ui);
  EXPECT_TRUE(read.status.done());
  EXPECT_TRUE(read.latticeRead);
  EXPECT_EQ(back.NodeCoords, job.NodeCoords);

  // A folder nobody may write: 1445 and the old bytes kept, no temporary file.
  std::ifstream in(name, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(in)), {});
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  job.NodeCoords[0][0] = 9;
  const JobFileStatus refused = WritePortalFile(name, job, {}, {}, false, ui);
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
  if (::geteuid() != 0) {
    EXPECT_EQ(refused.textNo, TextFileAccessError);
    EXPECT_EQ(ui.TextNumbers().back(), TextFileAccessError);
    std::ifstream again(name, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  }

  // A missing file: 1443, nothing read.
  const Job kept = back;
  read = ReadPortalFile(name + ".missing", back, display, coupling, ui);
  EXPECT_EQ(read.status.textNo, TextDataFileNotFound);
  EXPECT_EQ(back, kept);
}

}  // namespace
}  // namespace quorv::portal_file_test
