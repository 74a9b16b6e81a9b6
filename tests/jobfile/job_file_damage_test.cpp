// Damaged job files through the readers: what no writer produces (values or
// rows cut off by the end of the file, rows beyond a count, a section line
// where a row should be) is refused with the file, the line and what was
// expected, and the open job stays; what the reading rules accept but a
// user would not mean (a switch of neither form, a misspelled keyword or
// section name) is read as the rules say and kept as a finding. Every file
// the writers produce, and one cut after any whole section, reads with no
// finding.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "job_file_test_support.h"
#include "jobfile/job_file_errors.h"
#include "jobfile/job_sections_3d.h"
#include "model/localized_texts.h"

namespace quorv::job_file_damage_test {
namespace {

using testing::FixtureBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

struct DamagedRead {
  JobFileStatus status;
  Job job;
  ProgramState state;
};

DamagedRead ReadDamaged(const std::string& bytes, bool threeD) {
  TempFolder folder;
  const std::string path = folder.Path(threeD ? "job.q3i" : "job.qvi");
  WriteFileBytes(path, bytes);
  DamagedRead r;
  r.job.HeaderText = "Open job\r";
  RecordingUserInterface ui;
  r.status = ReadJobFile(path, threeD ? JobSections3D() : JobSections2D(), r.job, r.state, ui);
  return r;
}

std::string ExampleBytes(const std::string& name) {
  QFile file(QStringLiteral(QUORV_EXAMPLES_DIR) + "/" + QString::fromStdString(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll().toStdString();
}

// `bytes` with the first `find` replaced by `replace` (the test fails when
// it is missing).
std::string Changed(std::string bytes, const std::string& find, const std::string& replace) {
  const std::size_t at = bytes.find(find);
  EXPECT_NE(at, std::string::npos) << find;
  if (at != std::string::npos) bytes.replace(at, find.size(), replace);
  return bytes;
}

// `bytes` up to and including the first `upTo`.
std::string CutAfter(const std::string& bytes, const std::string& upTo) {
  const std::size_t at = bytes.find(upTo);
  EXPECT_NE(at, std::string::npos) << upTo;
  return bytes.substr(0, at == std::string::npos ? 0 : at + upTo.size());
}

int LineOf(const std::string& bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
    if (bytes[i] == '\n') ++line;
  }
  return line;
}

int LastLine(const std::string& bytes) {
  return LineOf(bytes, bytes.size()) - (bytes.ends_with("\n") ? 1 : 0);
}

struct Example {
  const char* name;
  bool threeD;
};
const std::vector<Example>& Examples() {
  static const std::vector<Example> examples{
      {"portal-frame.qvi", false},   {"continuous-beam.qvi", false},
      {"plastic-portal.qvi", false}, {"shear-wall.qvi", false},
      {"tied-portal.qvi", false},    {"two-span-influence-lines.qvi", false},
      {"space-frame.q3i", true}};
  return examples;
}

TEST(DamagedJobText, WrittenFilesAndFilesCutAfterWholeSectionsReadWithoutFindings) {
  struct Source {
    std::string name;
    std::string bytes;
    bool threeD;
  };
  std::vector<Source> sources;
  for (const Example& e : Examples()) sources.push_back({e.name, ExampleBytes(e.name), e.threeD});
  // Every block of the formats on and off, and a file of an earlier version.
  for (const char* name : {"full_2d.qvi", "full_2d_older.qvi", "portal_2d.qvi"}) {
    sources.push_back({name, FixtureBytes(name), false});
  }
  for (const char* name : {"full_3d.q3i", "variants_3d.q3i"}) {
    sources.push_back({name, FixtureBytes(name), true});
  }
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    DamagedRead whole = ReadDamaged(source.bytes, source.threeD);
    ASSERT_TRUE(whole.status.done()) << whole.status.message;
    EXPECT_EQ(whole.state.ReadFindings, std::vector<std::string>{});
    // What the writer makes of it reads without a finding too.
    const std::string written =
        JobFileBytes(source.threeD ? JobSections3D() : JobSections2D(), whole.job, whole.state);
    DamagedRead again = ReadDamaged(written, source.threeD);
    ASSERT_TRUE(again.status.done()) << again.status.message;
    EXPECT_EQ(again.state.ReadFindings, std::vector<std::string>{});

    // Cut after each "&End": the sections before it read as they stand.
    // Cut before it, they read the same, and the section the file ends in
    // without its "&End" is named.
    for (std::size_t at = source.bytes.find("&End\r\n"); at != std::string::npos;
         at = source.bytes.find("&End\r\n", at + 1)) {
      for (const std::size_t keep : {at + 6, at}) {
        DamagedRead cut = ReadDamaged(source.bytes.substr(0, keep), source.threeD);
        EXPECT_TRUE(cut.status.done()) << "cut at line " << LineOf(source.bytes, keep) << ": "
                                       << cut.status.message;
        if (keep == at + 6) {
          EXPECT_EQ(cut.state.ReadFindings, std::vector<std::string>{});
          continue;
        }
        std::size_t sectionLine = source.bytes.rfind("\r\n&", at - 2) + 2;
        while (source.bytes.compare(sectionLine, 6, "&End\r\n") == 0) {
          sectionLine = source.bytes.rfind("\r\n&", sectionLine - 3) + 2;
        }
        const std::string section = source.bytes.substr(
            sectionLine, source.bytes.find("\r\n", sectionLine) - sectionLine);
        EXPECT_EQ(cut.state.ReadFindings,
                  std::vector<std::string>{FillText(
                      TextFindingAtLine, {FillText(TextFileEndsInSection, {section}),
                                          source.threeD ? "job.q3i" : "job.qvi",
                                          std::to_string(LastLine(source.bytes.substr(0, keep)))})})
            << "cut at line " << LineOf(source.bytes, keep);
      }
    }
  }
}

// `bytes` with `row` (a whole line, its end included) inserted before the
// line that starts with `before`, searched from `from` on.
std::string InsertBefore(const std::string& bytes, const std::string& from,
                         const std::string& before, const std::string& row) {
  const std::size_t start = bytes.find(from);
  const std::size_t at = bytes.find("\r\n" + before, start) + 2;
  EXPECT_NE(start, std::string::npos) << from;
  std::string changed = bytes;
  changed.insert(at, row);
  return changed;
}

struct RefusedCase {
  const char* name;
  bool threeD;
  std::string bytes;
  int textNo;
  int line;  // the line the message names
};

TEST(DamagedJobText, WhatNoWriterProducesIsRefusedNamingTheLine) {
  const std::string portal = ExampleBytes("portal-frame.qvi");
  const std::string space = ExampleBytes("space-frame.q3i");
  const int ends = TextFileEndsInsideSection;
  auto cut = [&](const char* name, bool threeD, const std::string& upTo) {
    const std::string bytes = CutAfter(threeD ? space : portal, upTo);
    return RefusedCase{name, threeD, bytes, ends, LastLine(bytes)};
  };
  // A row inserted before `before`: refused on the inserted line.
  auto extra = [&](const char* name, bool threeD, const std::string& from,
                   const std::string& before, const std::string& row, int textNo) {
    const std::string& source = threeD ? space : portal;
    const std::string bytes = InsertBefore(source, from, before, row);
    const int line = LineOf(source, source.find("\r\n" + before, source.find(from)) + 2);
    return RefusedCase{name, threeD, bytes, textNo, line};
  };
  const std::string number = "    1.0  2.0  3.0  4.0  1  0.2\r\n";
  std::vector<RefusedCase> cases{
      // The end of the file inside a table or a value group.
      cut("cut inside the nodal loads", false, "  F-Xaxis                 F-Yaxis                 Moment\r\n  BaseLoad\r\n"),
      cut("cut after the supports heading", false, "RollAngle\r\n"),
      cut("cut inside a coordinate row", false, "X-Coordinates             Y-Coordinates\r\n    0.0"),
      cut("cut after a keyword", false, "NumberOfBeams\r\n"),
      cut("cut inside the base case texts", false, "DescriptiveTextBaseLoads\r\n   Dead load\r\n"),
      cut("cut inside a flag table", false, "InPlaneCalculationBucklingLengthPerBeam\r\n    N\r\n"),
      cut("3D cut inside the hinge codes", true, " HingeCodeI/HingeCodeJ\r\nVV\r\n"),
      cut("3D cut inside the supports", true, "PHI-Y                   PHI-Z\r\n"),
      // One row more than the count.
      extra("a beam property row beyond the count", false, "   Density ", "  Stresses", number,
            TextMoreRowsThanCount),
      extra("a stress row beyond the count", false, "   ModulusAbove", "  Wp/We", number,
            TextMoreRowsThanCount),
      extra("an end connection row beyond the count", false, "&KindOfBeamConnections",
            "&End", number, TextMoreRowsThanCount),
      extra("an eccentricity row beyond the count", false, "&EccentricConnections", "&End",
            number, TextMoreRowsThanCount),
      extra("a support row beyond the count", false, "  SupportsValues", "&End", number,
            TextMoreRowsThanCount),
      extra("a roll-support row beyond the count", false, "  IsThisNodeRollSupport",
            "  SupportsValues", "   N\r\n", TextMoreRowsThanCount),
      extra("a roll-support row of Y beyond the count", false, "  IsThisNodeRollSupport",
            "  SupportsValues", "   Y \r\n", TextMoreRowsThanCount),
      extra("3D hinge code row beyond the count", true, "&KindOfBeamConnections", "&End",
            "VV\r\n", TextMoreRowsThanCount),
      extra("3D eccentricity row beyond the count", true, "&EccentricConnections", "&End",
            number, TextMoreRowsThanCount),
  };
  {
    // The last code row lost: "&End" is no row of codes, and the codes are
    // not taken from the lines of the next section.
    const std::size_t heading = space.find("&KindOfBeamConnections\r\n");
    const std::size_t end = space.find("\r\n&End\r\n", heading) + 2;
    const std::size_t lastRow = space.rfind("\r\n", end - 3) + 2;
    std::string bytes = space;
    bytes.erase(lastRow, end - lastRow);
    cases.push_back({"3D hinge codes that run into the next section", true, bytes,
                     TextTableRowExpected, LineOf(bytes, lastRow)});
  }
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DamagedRead r = ReadDamaged(c.bytes, c.threeD);
    ASSERT_EQ(r.status.outcome, JobFileStatus::Outcome::Failed);
    EXPECT_EQ(r.status.textNo, c.textNo) << r.status.message;
    EXPECT_EQ(r.status.line, c.line) << r.status.message;
    EXPECT_NE(r.status.message.find("job.q"), std::string::npos) << r.status.message;
    EXPECT_EQ(r.job.HeaderText, "Open job\r");  // the open job stays
  }
  // The message says which section was cut.
  const DamagedRead r = ReadDamaged(cases[0].bytes, false);
  EXPECT_NE(r.status.message.find("\"&NodalLoads\""), std::string::npos) << r.status.message;
}

struct FindingCase {
  const char* name;
  bool threeD;
  const char* find;
  const char* replace;
  const char* finding;  // a part of the one finding
  int lineAfter;        // its line: that of `replace`, plus this
};

TEST(DamagedJobText, WhatTheRulesAcceptButNoUserMeansIsAFinding) {
  const std::string portal = ExampleBytes("portal-frame.qvi");
  const std::string space = ExampleBytes("space-frame.q3i");
  const std::vector<FindingCase> cases{
      {"a yes/no switch of neither form", false, "  StaticalCalculation\r\n   Y \r\n",
       "  StaticalCalculation\r\n   YES\r\n", "\"YES\"", 1},
      {"a small y", false, "  ISO_units\r\n   Y\r\n", "  ISO_units\r\n   y\r\n", "\"y\"", 1},
      {"a 1/0 switch of neither form", true, "  Statical calculation\r\n   1\r\n",
       "  Statical calculation\r\n   2\r\n", " 2 ", 1},
      {"a misspelled section name", false, "&NodalLoads\r\n", "&Nodalloads\r\n",
       "\"&Nodalloads\"", 0},
      {"a misspelled keyword", false, "  PlasticHingesCalculation\r\n",
       "  PlasticHingesCalculationn\r\n", "\"PlasticHingesCalculationn\"", 0},
      {"a misspelled keyword in 3D", true, "  Lumped mass matrix\r\n",
       "  Lumped mass matrx\r\n", "\"Lumped mass matrx\"", 0},
  };
  for (const FindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Changed(c.threeD ? space : portal, c.find, c.replace);
    const DamagedRead r = ReadDamaged(bytes, c.threeD);
    ASSERT_TRUE(r.status.done()) << r.status.message;
    ASSERT_EQ(r.state.ReadFindings.size(), 1u) << ::testing::PrintToString(r.state.ReadFindings);
    const std::string& finding = r.state.ReadFindings[0];
    EXPECT_NE(finding.find(c.finding), std::string::npos) << finding;
    // The place first, by the file's name without its folder: it stays in
    // sight in the error list.
    EXPECT_EQ(finding.rfind("job.q", 0), 0u) << finding;
    const int line = LineOf(bytes, bytes.find(c.replace)) + c.lineAfter;
    EXPECT_NE(finding.find("line " + std::to_string(line)), std::string::npos) << finding;
  }
  // The switches read as the rules say: true exactly for "Y" and 1.
  const DamagedRead yes = ReadDamaged(Changed(portal, "  StaticalCalculation\r\n   Y \r\n",
                                              "  StaticalCalculation\r\n   YES\r\n"),
                                      false);
  EXPECT_FALSE(yes.job.StaticCalculation);
}

// A lost section line leaves its table under no heading: skipped as the
// rules say, and named once by its first line. A file cut after a section
// line is named by that section. A CR that no LF follows is dropped inside
// a number as in a text: the free end's marker and a load stay whole.
TEST(DamagedJobText, StrayLinesCutSectionsAndLoneCarriageReturns) {
  const std::string portal = ExampleBytes("portal-frame.qvi");
  const DamagedRead sound = ReadDamaged(portal, false);
  ASSERT_TRUE(sound.status.done());

  const std::size_t lost = portal.find("&NodalLoads\r\n");
  const DamagedRead stray = ReadDamaged(Changed(portal, "&NodalLoads\r\n", ""), false);
  ASSERT_TRUE(stray.status.done()) << stray.status.message;
  EXPECT_EQ(stray.state.ReadFindings,
            std::vector<std::string>{FillText(
                TextFindingAtLine,
                {FillText(TextOutsideSection,
                          {"F-Xaxis                 F-Yaxis                 Moment"}),
                 "job.qvi", std::to_string(LineOf(portal, lost))})});

  const std::string cutBytes = CutAfter(portal, "&NodalLoads\r\n");
  const DamagedRead cut = ReadDamaged(cutBytes, false);
  ASSERT_TRUE(cut.status.done()) << cut.status.message;
  EXPECT_EQ(cut.state.ReadFindings,
            std::vector<std::string>{FillText(
                TextFindingAtLine, {FillText(TextFileEndsInSection, {"&NodalLoads"}), "job.qvi",
                                    std::to_string(LastLine(cutBytes))})});

  std::string carriageReturns = Changed(
      portal, "          1.10000000000000E+0028  1.10000000000000E+0028",
      "          1.1000\r0000000000E+0028  1.10000000000000E+0028");
  carriageReturns = Changed(carriageReturns, "   2        9.00000000000000E+0001  5.0",
                            "   2        9.000\r00000000000E+0001  5.0");
  const DamagedRead cr = ReadDamaged(carriageReturns, false);
  ASSERT_TRUE(cr.status.done()) << cr.status.message;
  EXPECT_EQ(cr.state.ReadFindings, std::vector<std::string>{});
  EXPECT_EQ(cr.job.BeamEndStiffness2D[0].FlexuralI, 1.1e28);
  EXPECT_EQ(cr.job, sound.job);
}

// A header line "&End" the user typed is text of the header: the writer
// indents it, and it reads back with the lines after it.
TEST(DamagedJobText, HeaderLinesThatLookLikeEndOrSectionLinesStayText) {
  Job job;
  job.HeaderText = "Hall 3\r&End\r&SetUps\rlast line\r";
  ProgramState state;
  const std::string bytes = JobFileBytes(JobSections2D(), job, state);
  const DamagedRead r = ReadDamaged(bytes, false);
  ASSERT_TRUE(r.status.done()) << r.status.message;
  EXPECT_EQ(r.job.HeaderText, job.HeaderText);
  EXPECT_EQ(r.state.ReadFindings, std::vector<std::string>{});
}

// "&LoadCases" after the loads still sizes them: the counts are read before
// the tables they size, wherever their sections stand.
TEST(DamagedJobText, CountSectionsAfterTheTablesTheySizeStillSizeThem) {
  const std::string portal = ExampleBytes("portal-frame.qvi");
  const DamagedRead inOrder = ReadDamaged(portal, false);
  ASSERT_TRUE(inOrder.status.done());
  const std::size_t start = portal.find("&LoadCases\r\n");
  const std::size_t end = portal.find("&End\r\n", start) + 6;
  std::string moved = portal;
  const std::string section = portal.substr(start, end - start);
  moved.erase(start, end - start);
  moved += section;
  const DamagedRead r = ReadDamaged(moved, false);
  ASSERT_TRUE(r.status.done()) << r.status.message;
  EXPECT_EQ(r.state.ReadFindings, std::vector<std::string>{});
  EXPECT_EQ(r.job, inOrder.job);
}

}  // namespace
}  // namespace quorv::job_file_damage_test
