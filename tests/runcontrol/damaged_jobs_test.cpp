// Damaged and unsound job files through `quorv --calculate`: each class of
// damage is made from the portal example by one change, and must end with
// exit status 1 (not read, or refused by the input check) or 2 (the run
// failed) and its own message, never with 0 and a report that looks sound.
// A bounded run of random mutations of the examples checks what holds for
// every damaged file: no crash or hang, the job file unchanged, and no report
// with NAN or INF in it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dynamics/modal_response_3d.h"
#include "engine3d/building_frames_3d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "program_run.h"
#include "runcontrol/earthquake_road_3d.h"

namespace quorv::damaged_jobs_test {
namespace {

using testing::ProgramRun;
using testing::ReadFile;

class DamagedJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid() && folder_.isValid());
    QDir().mkpath(config_.path() + "/Quorv");
    SetRtfOutput(false);
  }

  void SetRtfOutput(bool rtf) {
    SettingsStore store(config_.path() + "/Quorv/quorv.ini");
    Settings settings;
    settings.RtfOutput = rtf;
    WriteRtfSetting(store, settings);
  }

  std::string Path(const QString& name) const {
    return (folder_.path() + "/" + name).toStdString();
  }

  static QByteArray Example(const QString& name) {
    QFile file(QStringLiteral(QUORV_EXAMPLES_DIR) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }

  std::string Write(const QString& name, const QByteArray& bytes) {
    const std::string path = Path(name);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }

  ProgramRun Run(const std::string& job, int timeoutMs = 60000) {
    return testing::RunProgram(config_.path(), {"--calculate", job}, timeoutMs);
  }

  QTemporaryDir config_;
  QTemporaryDir folder_;
};

// The fixed part of a text with placeholders: what stands before "%1".
std::string Lead(int textNo) {
  const std::string text = Text(textNo);
  return text.substr(0, text.find("%1"));
}

// A word of the report that is a non-finite number as a formatter prints one.
bool HasNonFiniteNumber(const std::string& report) {
  std::string word;
  auto nonFinite = [&word] {
    std::string w = word;
    if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.erase(0, 1);
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return w == "NAN" || w == "INF" || w == "INFINITY";
  };
  for (const char c : report) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '+') {
      word += c;
      continue;
    }
    if (nonFinite()) return true;
    word.clear();
  }
  return nonFinite();
}

// Open braces at the end of a rich-text document.
int OpenBraces(const std::string& rtf) {
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\')
      ++i;
    else if (rtf[i] == '{')
      ++depth;
    else if (rtf[i] == '}')
      --depth;
  }
  return depth;
}

struct DamageCase {
  const char* name;
  const char* find;     // in the portal example
  const char* replace;  // what it becomes
  int exitCode;
  int textNo;  // the message on standard error (its fixed lead)
};

TEST_F(DamagedJobs, EachClassEndsWithItsMessageAndStatus) {
  const QByteArray portal = Example(QStringLiteral("portal-frame.qvi"));
  const std::vector<DamageCase> cases{
      // Four base cases promised, two texts given: the next keyword is no text.
      {"cases count beyond its texts", "NumberOfBaseLoadCases\r\n   2",
       "NumberOfBaseLoadCases\r\n   4", 1, 9250},
      // Two combinations promised, one given: the next section is not skipped.
      {"combinations count beyond its blocks", "NumberOfLoadCombinations\r\n   1",
       "NumberOfLoadCombinations\r\n   2", 1, 9261},
      // One row more than the count gives: never skipped as a stray line.
      {"a coordinate row beyond the count",
       "4.00000000000000E+0000\r\n&End\r\n&BeamConnections",
       "4.00000000000000E+0000\r\n    9.0  9.0\r\n&End\r\n&BeamConnections", 1, 9251},
      {"a factor row beyond the combination's size", "1.50000000000000E+0000\r\n&End",
       "1.50000000000000E+0000\r\n    1         1.0\r\n&End", 1, 9251},
      {"no base load case", "NumberOfBaseLoadCases\r\n   2\r\n  DescriptiveTextBaseLoads",
       "NumberOfBaseLoadCases\r\n   0\r\n  DescriptiveTextBaseLoads", 1, 9256},
      // A count without its rows makes springs on node 0, which the check refuses.
      {"springs without rows", "NumberOfSprings\r\n   0", "NumberOfSprings\r\n   2", 1, 9257},
      {"foundation without rows", "NumberOfBeamsWithSprings\r\n   0",
       "NumberOfBeamsWithSprings\r\n   1", 1, 9258},
      // A load more than the case's count gives, opened by its label line.
      {"a distributed load beyond the count",
       "5.00000000000000E+0000\r\n  BaseLoad\r\n  BlockLoads",
       "5.00000000000000E+0000\r\nAngleGlobal Y/N)\r\n    Y\r\n   1  0.0  1.0  1.0\r\n"
       "  BaseLoad\r\n  BlockLoads",
       1, 9251},
      {"a nodal load row beyond the nodes", "0.00000000000000E+0000 \r\n  BaseLoad",
       "0.00000000000000E+0000 \r\n   1.0  0.0  0.0 \r\n  BaseLoad", 1, 9251},
      // A load on a beam the frame does not have, past the last or below 1.
      {"distributed load past the last beam", "   2        9.00000000000000E+0001",
       "   9        9.00000000000000E+0001", 1, 1475},
      {"distributed load on beam 0", "   2        9.00000000000000E+0001",
       "   0        9.00000000000000E+0001", 1, 1475},
      // A load that overflows on the way to the solution stops the run.
      {"overflowing load", "   1.00000000000000E+0001  0.00000000000000E+0000",
       "   1.00000000000000E+0308  1.00000000000000E+0308", 2, 9254},
      // A number that is not finite is a fault in the file.
      {"infinite number", "   1.00000000000000E+0001  0.00000000000000E+0000",
       "   inf  0.00000000000000E+0000", 1, 9010},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = portal;
    const qsizetype at = bytes.indexOf(c.find);
    ASSERT_GE(at, 0);
    bytes.replace(at, static_cast<qsizetype>(std::string(c.find).size()), c.replace);
    const std::string job = Write(QStringLiteral("damaged.qvi"), bytes);
    QFile::remove(QString::fromStdString(Path(QStringLiteral("damaged.qvu"))));
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(Lead(c.textNo)), std::string::npos) << run.errors;
    EXPECT_EQ(ReadFile(job), bytes.toStdString());
    const std::string report = ReadFile(Path(QStringLiteral("damaged.qvu")));
    EXPECT_FALSE(HasNonFiniteNumber(report));
    // A run that failed after its echo says so at the end of the output.
    if (c.exitCode == 2) {
      EXPECT_NE(report.find(Text(9255)), std::string::npos);
    }
  }
}

// Every other kind of beam load on a beam past the last, all in the second
// base case: each kind is named by its own finding.
TEST_F(DamagedJobs, BeamLoadsOfEveryKindPastTheLastBeamAreRefused) {
  QByteArray bytes = Example(QStringLiteral("portal-frame.qvi"));
  const std::vector<std::pair<const char*, const char*>> changes{
      // Counts of the second case: moment, triangular, point, -, block, temperature.
      {"    0        0          0       0           0     0",
       "    1        1          1       0           1     1"},
      {"  BaseLoad\r\n  TriangularLoads", "  BaseLoad\r\n   9  1.0  5.0\r\n  TriangularLoads"},
      {"  BaseLoad\r\n  PointLoads",
       "  BaseLoad\r\n  AngleGlobal (Y/N)\r\n    Y\r\n   9  1.0  90.0  5.0\r\n  PointLoads"},
      {"  BaseLoad\r\n  DistributedLoads",
       "  BaseLoad\r\nAngleGlobal Y/N)\r\n    Y\r\n   9  1.0  90.0  5.0\r\n  DistributedLoads"},
      {"  BaseLoad\r\n  TemperatureLoads",
       "  BaseLoad\r\nAngleGlobal (Y/N)\r\n    Y\r\n   9  90.0  0.0  1.0  5.0  5.0\r\n"
       "  TemperatureLoads"},
      {"  BaseLoad\r\n  ArbitraryBeamLoads\r\n",
       "  BaseLoad\r\n   9  10.0  0.0  1.2E-5\r\n  ArbitraryBeamLoads\r\n"},
  };
  for (const auto& [find, replace] : changes) {
    const qsizetype at = bytes.lastIndexOf(find);
    ASSERT_GE(at, 0) << find;
    bytes.replace(at, static_cast<qsizetype>(std::string(find).size()), replace);
  }
  const std::string job = Write(QStringLiteral("far-loads.qvi"), bytes);
  const ProgramRun run = Run(job);
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  // Moment, triangular, point, block and temperature loads.
  for (const int textNo : {1506, 1513, 1477, 1492, 1523})
    EXPECT_NE(run.errors.find(Text(textNo)), std::string::npos) << textNo << "\n" << run.errors;
  EXPECT_EQ(ReadFile(job), bytes.toStdString());
}

// The same classes in a 3D job: a one-bay, one-storey building that
// calculates as it is written.
TEST_F(DamagedJobs, EachClassIn3DEndsWithItsMessageAndStatus) {
  const auto written = [this](Job job) {
    ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = Path(QStringLiteral("building.q3i"));
    EXPECT_TRUE(WriteJob3D(path, job, state, ui).done());
    return QByteArray::fromStdString(ReadFile(path));
  };
  const QByteArray building = written(BuildingFrame3D(1, 1, 1));
  ASSERT_EQ(Run(Write(QStringLiteral("sound.q3i"), building)).exitCode, 0);

  Job farLoad = BuildingFrame3D(1, 1, 1);
  farLoad.PointLoadCounts3D[0][1] = 1;
  farLoad.PointLoads3D[0][1] = {TPuntBel3D{farLoad.BeamCount + 3, 1.0, -5.0, 0.0, false}};
  const QByteArray pastTheLastBeam = written(farLoad);
  // The same point load table with one row more than its count.
  QByteArray pointRowBeyond = pastTheLastBeam;
  const qsizetype table = pointRowBeyond.indexOf("Y-direction   BeamNo");
  const qsizetype distances = pointRowBeyond.indexOf("  Distance to shear centre", table);
  ASSERT_TRUE(table >= 0 && distances > table);
  pointRowBeyond.insert(distances, "               1     1.0 -5.0 0\r\n");

  // The example's nodal loads of the first case with a row more than its nodes.
  QByteArray nodalRowBeyond = Example(QStringLiteral("space-frame.q3i"));
  const qsizetype secondCase =
      nodalRowBeyond.indexOf("  F X-direction", nodalRowBeyond.indexOf("  F X-direction") + 1);
  ASSERT_GT(secondCase, 0);
  nodalRowBeyond.insert(secondCase, "   1.0  0.0  0.0  0.0  0.0  0.0 \r\n");

  struct Case3D {
    const char* name;
    QByteArray bytes;
    int exitCode;
    int textNo;
  };
  auto changed = [&building](const char* find, const char* replace) {
    QByteArray bytes = building;
    const qsizetype at = bytes.indexOf(find);
    EXPECT_GE(at, 0) << find;
    if (at >= 0) bytes.replace(at, static_cast<qsizetype>(std::string(find).size()), replace);
    return bytes;
  };
  const std::vector<Case3D> cases{
      {"point load past the last beam", pastTheLastBeam, 1, 9260},
      {"a point load beyond the count", pointRowBeyond, 1, 9251},
      {"a nodal load row beyond the nodes", nodalRowBeyond, 1, 9251},
      // Without its heading the supports table is not read: no node is held.
      {"supports without heading",
       changed("&Supports/PrescribedDisplacements\r\n  X-direction",
               "&Supports/PrescribedDisplacements\r\n  Xdirection"),
       1, 1539},
      // Without coordinates every beam has length 0.
      {"coordinates lost", changed("&NodalCoordinates\r\n", "&NodalCoordinatesLost\r\n"), 1,
       1455},
      // The reader looks for the rows' heading past the section's end.
      {"springs without rows",
       changed("NumberOfSpringSupportedNodes\r\n   0", "NumberOfSpringSupportedNodes\r\n   2"), 1,
       9261},
  };
  for (const Case3D& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string job = Write(QStringLiteral("damaged.q3i"), c.bytes);
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(Lead(c.textNo)), std::string::npos) << run.errors;
    EXPECT_EQ(ReadFile(job), c.bytes.toStdString());
  }
}

// What no writer produces is refused (exit 1, the message names the file
// and the line); what the reading rules accept but no user means runs, with
// the finding on standard error. The job file stays as it was in both.
TEST_F(DamagedJobs, CutFilesAreRefusedAndMisspellingsReported) {
  struct ReadCase {
    const char* name;
    const char* example;
    const char* find;
    const char* replace;  // nullptr: the file ends after `find`
    int exitCode;
    const char* onStandardError;
  };
  const std::vector<ReadCase> cases{
      {"cut inside the nodal loads", "portal-frame.qvi", "&NodalLoads\r\n", nullptr, 1,
       "\"&NodalLoads\""},
      {"cut after the supports heading", "portal-frame.qvi", "RollAngle\r\n", nullptr, 1,
       "\"&Supports/PrescribedDisplacements\""},
      {"eigenfrequencies asked with YES", "portal-frame.qvi", "  StaticalCalculation\r\n   Y ",
       "  StaticalCalculation\r\n   YES", 0, "\"YES\""},
      {"imperial units asked with y", "portal-frame.qvi", "  ISO_units\r\n   Y",
       "  ISO_units\r\n   y", 0, "\"y\""},
      {"a misspelled section", "portal-frame.qvi", "&NodalLoads\r\n", "&Nodalloads\r\n", 0,
       "\"&Nodalloads\""},
      // Read as 0, the switch makes an eigenfrequency job of a frame without
      // mass, which the check then refuses.
      {"a 3D switch of 2", "space-frame.q3i", "  Statical calculation\r\n   1",
       "  Statical calculation\r\n   2", 1, "switch 2 "},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = Example(QString::fromLatin1(c.example));
    const qsizetype at = bytes.indexOf(c.find);
    ASSERT_GE(at, 0);
    const auto findLength = static_cast<qsizetype>(std::string(c.find).size());
    if (c.replace == nullptr) {
      bytes.truncate(at + findLength);
      if (std::string(c.find).starts_with("&")) bytes += "  F-Xaxis                 F-Yaxis                 Moment\r\n  BaseLoad\r\n   1.0";
    } else {
      bytes.replace(at, findLength, c.replace);
    }
    const QString name = QString::fromLatin1(c.example).endsWith(".q3i")
                             ? QStringLiteral("damaged.q3i")
                             : QStringLiteral("damaged.qvi");
    const std::string job = Write(name, bytes);
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.onStandardError), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("damaged.q"), std::string::npos) << run.errors;
    EXPECT_EQ(ReadFile(job), bytes.toStdString());
  }
}

// Files cut at a line end, lines outside any section and a CR inside a
// number. A cut where a count promised more (the next case's block, a
// table's heading) is refused with the section, the file and the line; a cut
// where the section may end is a finding naming it; a file that ends after a
// whole section is sound. The job file stays as it was in every case.
TEST_F(DamagedJobs, CutsAtLineEndsAndStrayLines) {
  struct CutCase {
    const char* name;
    const char* example;
    const char* anchor;      // the change is made at or after the anchor
    const char* needle;      // cut before its `nth` occurrence after the anchor
    int nth;                 // (after it, for "&End"); 0: cut right after the anchor
    const char* replacement; // not null: the anchor becomes this, nothing is cut
    int exitCode;
    const char* onStandardError;  // "": no finding at all
  };
  const std::string endsIn = Text(9314).substr(0, Text(9314).find("%1"));
  const std::string nodalCut = endsIn + "&NodalLoads;";
  const std::string springCut = endsIn + "&SpringSupportedNodes;";
  const std::vector<CutCase> cases{
      // Counts promised more rows.
      {"cut before the second case's nodal loads", "portal-frame.qvi", "&NodalLoads\r\n",
       "  BaseLoad\r\n", 2, nullptr, 1, "\"&NodalLoads\""},
      {"cut before the first case's moment loads", "portal-frame.qvi",
       "  MomentLoads per baseload\r\n", "  BaseLoad\r\n", 1, nullptr, 1, "\"&BeamLoads\""},
      {"cut after the supports' title", "portal-frame.qvi", "  SupportsValues\r\n", "", 0,
       nullptr, 1, "\"&Supports/PrescribedDisplacements\""},
      {"3D: cut before the second case's nodal loads", "space-frame.q3i", "&NodalLoads\r\n",
       "  F X-direction", 2, nullptr, 1, "\"&NodalLoads\""},
      // Each case's block follows the 3D section line straight away.
      {"3D: cut after the nodal loads' section line", "space-frame.q3i", "&NodalLoads\r\n", "",
       0, nullptr, 1, "\"&NodalLoads\""},
      {"3D: cut before the second case's distributed loads", "space-frame.q3i",
       "  BaseLoad no.  2\r\n", "", 0, nullptr, 1, "\"&BeamLoads\""},
      // Nothing promised: the rest reads as empty, and the cut is named.
      {"cut after a section line", "portal-frame.qvi", "&NodalLoads\r\n", "", 0, nullptr, 0,
       nodalCut.c_str()},
      {"3D: cut after a section line", "space-frame.q3i", "&SpringSupportedNodes\r\n", "", 0,
       nullptr, 0, springCut.c_str()},
      {"cut after a whole load section", "portal-frame.qvi", "&BeamLoads\r\n", "&End\r\n", 1,
       nullptr, 0, ""},
      // Only the line end is missing after the last "&End".
      {"cut after the last section", "portal-frame.qvi", "&ShearWallsProperties\r\n&End", "", 0,
       nullptr, 0, ""},
      // The section line is lost: its table stands under no heading.
      {"a lost section line", "portal-frame.qvi", "&NodalLoads\r\n", "", 0, "", 0,
       "\"F-Xaxis                 F-Yaxis                 Moment\" stands outside"},
      // A CR that no LF follows does not split the free end's marker.
      {"a lone CR inside a number", "portal-frame.qvi",
       "          1.10000000000000E+0028  1.10000000000000E+0028", "", 0,
       "          1.1000\r0000000000E+0028  1.10000000000000E+0028", 0, ""},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = Example(QString::fromLatin1(c.example));
    qsizetype at = bytes.indexOf(c.anchor);
    ASSERT_GE(at, 0);
    const auto anchorLength = static_cast<qsizetype>(std::string(c.anchor).size());
    if (c.replacement != nullptr) {
      bytes.replace(at, anchorLength, c.replacement);
    } else {
      at += anchorLength;
      for (int k = 0; k < c.nth; ++k) {
        at = bytes.indexOf(c.needle, k == 0 ? at : at + 1);
        ASSERT_GE(at, 0);
      }
      if (c.nth > 0 && std::string(c.needle) == "&End\r\n") at += 6;
      bytes.truncate(at);
    }
    const QString name = QString::fromLatin1(c.example).endsWith(".q3i")
                             ? QStringLiteral("damaged.q3i")
                             : QStringLiteral("damaged.qvi");
    const std::string job = Write(name, bytes);
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    const std::string expected = c.onStandardError;
    if (expected.empty()) {
      EXPECT_EQ(run.errors.find("damaged.q"), std::string::npos) << run.errors;
    } else {
      EXPECT_NE(run.errors.find(expected), std::string::npos) << run.errors;
      // Named once, with the file and its line.
      EXPECT_EQ(run.errors.find(expected, run.errors.find(expected) + 1), std::string::npos)
          << run.errors;
      EXPECT_NE(run.errors.find("damaged.q"), std::string::npos) << run.errors;
    }
    EXPECT_EQ(ReadFile(job), bytes.toStdString());
  }
}

// A settings file that does not parse, or that the settings library reads
// wrongly, is left as it is: the run does not replace it by the unit keys of
// the job and what the library made of the rest.
TEST_F(DamagedJobs, UnreadableSettingsAreNotRewritten) {
  const QString ini = config_.path() + "/Quorv/quorv.ini";
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray original = file.readAll();
  file.close();
  const qsizetype groupEnd = original.indexOf('\n') + 1;
  ASSERT_GT(groupEnd, 0);
  auto withLine = [&](const QByteArray& line) {
    QByteArray bytes = original;
    return bytes.insert(groupEnd, line + "\n");
  };
  QByteArray linesLost = original;
  linesLost.replace('\n', ' ');
  linesLost += "[Other]key=" + QByteArray(70000, 'x');
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"the line ends lost", linesLost},
      // Every key after the quote would read as part of this one value.
      {"a lone quote", withLine("SectionsDir\\Dir=\"/home/engineer/sections")},
      {"a quote inside a value", withLine("SectionsDir\\Dir=/home/\"engineer")},
      // A backslash at the end joins the next line to the value.
      {"a backslash at the end", withLine("SectionsDir\\Dir=C:\\sections\\")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    const std::string job =
        Write(QStringLiteral("portal.qvi"), Example(QStringLiteral("portal-frame.qvi")));
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Compared as a whole: the file may be too long to print.
    EXPECT_TRUE(ReadFile(ini.toStdString()) == c.bytes.toStdString());
  }
}

// Every calculation road, on a job whose results or report values would not
// be finite numbers: the run stops with its message (exit 2), the output file
// holds no NaN or infinity and says that the results are missing.
TEST_F(DamagedJobs, EveryRoadRefusesValuesThatAreNotFinite) {
  const std::string huge = "1.00000000000000E+0308";
  struct RoadCase {
    const char* name;
    QString file;
    QByteArray bytes;
    std::string message;  // on standard error
    int closing = 9255;   // the last line of the output file
  };
  auto changed = [](QByteArray bytes, const std::vector<std::pair<const char*, std::string>>& edits) {
    for (const auto& [find, replace] : edits) {
      const qsizetype at = bytes.indexOf(find);
      EXPECT_GE(at, 0) << find;
      if (at >= 0)
        bytes.replace(at, static_cast<qsizetype>(std::string(find).size()), replace.c_str());
    }
    return bytes;
  };
  const QByteArray portal = Example(QStringLiteral("portal-frame.qvi"));
  const QByteArray plastic = Example(QStringLiteral("plastic-portal.qvi"));
  const char* portalLoad = "   1.00000000000000E+0001  0.00000000000000E+0000";
  const std::string hugeLoad = "   " + huge + "  " + huge;
  const char* plasticLoad = "   3.00000000000000E+0001  0.00000000000000E+0000";
  const char* nonLinear = "GeometricNonLinearCalculation\r\n   N";

  Job quake = BuildingFrame3D(1, 1, 1);
  quake.LumpedMassMatrix = true;
  quake.MassesPresent = true;
  if (quake.NodeMasses.size() < 8) quake.NodeMasses.resize(8);
  for (std::size_t n = 4; n < 8; ++n)
    quake.NodeMasses[n] = {1000.0, 0.0, 0.0, 0.0};
  quake.Earthquake.SwitchedOn = true;
  quake.Earthquake.GroundType = 'A';
  quake.Earthquake.SpectrumType = 1;
  quake.Earthquake.ModeCount = 4;
  quake.Earthquake.PeakAcceleration = 1e307;
  QByteArray quakeBytes;
  {
    ScopedSettingsStore scoped(config_.path() + "/test-side.ini");
    ProgramState state;
    RecordingUserInterface ui;
    const std::string path = Path(QStringLiteral("quake-written.q3i"));
    EXPECT_TRUE(WriteJob3D(path, quake, state, ui).done());
    quakeBytes = QByteArray::fromStdString(ReadFile(path));
  }

  const std::vector<RoadCase> cases{
      {"2D linear", "linear.qvi", changed(portal, {{portalLoad, hugeLoad}}), Lead(9254)},
      {"2D geometrically non-linear", "nonlinear.qvi",
       changed(plastic, {{plasticLoad, hugeLoad},
                         {nonLinear, "GeometricNonLinearCalculation\r\n   Y"},
                         {"PlasticHingesCalculation\r\n    Y", "PlasticHingesCalculation\r\n    N"}}),
       Lead(2403)},
      {"2D plastic hinges", "plastic.qvi", changed(plastic, {{plasticLoad, hugeLoad}}), Lead(9254)},
      {"2D tension-only beams", "thread.qvi",
       changed(portal, {{portalLoad, hugeLoad}, {"ThreadLikeBeams\r\n   N", "ThreadLikeBeams\r\n   Y"}}),
       Lead(9254)},
      {"2D tied nodes", "tied.qvi",
       changed(Example(QStringLiteral("tied-portal.qvi")), {{portalLoad, hugeLoad}}), Lead(9254)},
      // The ordinates are finite; the effects of the load system are not.
      {"2D influence lines", "influence.qvi",
       changed(Example(QStringLiteral("two-span-influence-lines.qvi")),
               {{"    0.00000000000000E+0000     1.00000000000000E+0000",
                 "    0.00000000000000E+0000     " + huge}}),
       Lead(9254)},
      // The band factor of so stiff a frame loses its positive diagonal.
      {"2D eigenfrequencies", "eigen.qvi",
       changed(portal, {{"StaticalCalculation\r\n   Y", "StaticalCalculation\r\n   N"},
                        {"2.10000000000000E+0008", "2.10000000000000E+0307"}}),
       Lead(4343)},
      {"3D linear", "linear3d.q3i",
       changed(Example(QStringLiteral("space-frame.q3i")),
               {{"   1.00000000000000E+0001  0.00000000000000E+0000  0.00000000000000E+0000",
                 hugeLoad + "  0.00000000000000E+0000"}}),
       Lead(9254)},
      // The modal response finds its sums not finite and stops the road.
      {"3D earthquake", "quake.q3i", quakeBytes, DivisionByErrorText, TextEarthquakeStopped},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string job = Write(c.file, c.bytes);
    const ProgramRun run = Run(job);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    // The calculation log does not end as if the run were complete.
    EXPECT_EQ(run.errors.find(Text(2477)), std::string::npos) << run.errors;
    QString output = c.file;
    output.replace(".qvi", ".qvu").replace(".q3i", ".q3u");
    const std::string report = ReadFile(Path(output));
    EXPECT_FALSE(HasNonFiniteNumber(report));
    if (!report.empty()) {
      EXPECT_NE(report.find(Text(c.closing)), std::string::npos);
    }
    // Nor does the plot information of a 2D run hold one.
    QString plot = c.file;
    plot.replace(".qvi", ".qvp");
    EXPECT_FALSE(HasNonFiniteNumber(ReadFile(Path(plot))));
  }
}

TEST_F(DamagedJobs, AFailedRunLeavesAWholeRichTextDocument) {
  SetRtfOutput(true);
  QByteArray bytes = Example(QStringLiteral("portal-frame.qvi"));
  bytes.replace("   1.00000000000000E+0001  0.00000000000000E+0000",
                "   1.00000000000000E+0308  1.00000000000000E+0308");
  const ProgramRun run = Run(Write(QStringLiteral("overflow.qvi"), bytes));
  EXPECT_EQ(run.exitCode, 2) << run.errors;
  const std::string report = ReadFile(Path(QStringLiteral("overflow.qvu")));
  ASSERT_EQ(report.rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(OpenBraces(report), 0);
  EXPECT_NE(report.find(Text(9255)), std::string::npos);
}

// Every example's report is a whole document, influence lines included.
TEST_F(DamagedJobs, EveryExampleLeavesAWholeRichTextDocument) {
  SetRtfOutput(true);
  for (const char* name : {"portal-frame.qvi", "two-span-influence-lines.qvi", "tied-portal.qvi",
                           "plastic-portal.qvi", "space-frame.q3i"}) {
    SCOPED_TRACE(name);
    const QString file = QString::fromLatin1(name);
    const ProgramRun run = Run(Write(file, Example(file)));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find(Text(2477)), std::string::npos) << run.errors;
    QString output = file;
    output.replace(".qvi", ".qvu").replace(".q3i", ".q3u");
    const std::string report = ReadFile(Path(output));
    ASSERT_EQ(report.rfind("{\\rtf", 0), 0u) << output.toStdString();
    EXPECT_EQ(OpenBraces(report), 0);
  }
}

TEST_F(DamagedJobs, AFolderNamedAsTheJobCannotBeRead) {
  const std::string folder = Path(QStringLiteral("folder.qvi"));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const ProgramRun run = Run(folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find(Lead(9252)), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(Text(9253)), std::string::npos) << run.errors;
}

// Random byte changes of every example, a fixed seed and a time budget, so
// that the default test run stays short and a failure reproduces.
TEST_F(DamagedJobs, MutatedExamplesNeverCrashHangOrReportNonFiniteNumbers) {
  const QDir examples(QStringLiteral(QUORV_EXAMPLES_DIR));
  const QStringList names = examples.entryList({QStringLiteral("*.qvi")}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  std::mt19937 random(20261216);
  const std::vector<QByteArray> pieces{"0", "9", "-", ".", "E+0308", "\r\n", "&End", " ", "1e400"};
  QElapsedTimer clock;
  clock.start();
  constexpr int kMutations = 300;
  constexpr qint64 kBudgetMs = 30000;
  int runs = 0;
  for (; runs < kMutations && clock.elapsed() < kBudgetMs; ++runs) {
    QByteArray bytes = Example(names[static_cast<int>(random() % names.size())]);
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < changes && !bytes.isEmpty(); ++k) {
      const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
      switch (random() % 3) {
        case 0:
          bytes.remove(at, 1 + static_cast<qsizetype>(random() % 8));
          break;
        case 1:
          bytes.insert(at, pieces[random() % pieces.size()]);
          break;
        default:
          bytes[at] = pieces[random() % pieces.size()][0];
      }
    }
    const std::string job = Write(QStringLiteral("mutated.qvi"), bytes);
    QFile::remove(QString::fromStdString(Path(QStringLiteral("mutated.qvu"))));
    const ProgramRun run = Run(job, 20000);
    SCOPED_TRACE("mutation " + std::to_string(runs));
    ASSERT_TRUE(run.exitCode >= 0 && run.exitCode <= 2) << run.exitCode << "\n" << run.errors;
    ASSERT_EQ(ReadFile(job), bytes.toStdString());
    if (run.exitCode == 0) {
      const std::string report = ReadFile(Path(QStringLiteral("mutated.qvu")));
      ASSERT_FALSE(HasNonFiniteNumber(report)) << bytes.toStdString();
    }
  }
  EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace quorv::damaged_jobs_test
