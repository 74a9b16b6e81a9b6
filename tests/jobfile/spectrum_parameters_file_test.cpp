// The spectrum-parameter file: its twelve lines, a read that takes all or
// nothing, and a file in use.
#include "jobfile/spectrum_parameters_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "job_file_test_support.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/special_elements.h"

namespace quorv::spectrum_parameters_file_test {
namespace {

// The paths lie in a temporary folder that goes away with the fixture, so no test sees the files
// of another.
struct SpectrumFile : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  QTemporaryDir dir;
  std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
};

TEST_F(SpectrumFile, SpectrumParametersAreWrittenInTwelveLines) {
  TAardbeving quake;
  // The caller's extension is replaced: saving to x.txt creates x.SpectrumQv.
  ASSERT_TRUE(SaveSpectrumParameters(Path("x.txt"), quake, ui));
  const std::string bytes = testing::ReadFileBytes(Path("x.SpectrumQv"));
  const std::vector<std::string> lines = SplitJobFileLines(bytes);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "User defined parameters Type 1 elastic response spectra");
  // A row is four numbers with fourteen decimals and a four-digit exponent.
  EXPECT_EQ(lines[1],
            " 1.00000000000000E+0000  1.50000000000000E-0001  4.00000000000000E-0001  "
            "2.00000000000000E+0000");
  // One heading and five rows per spectrum type put the second heading at index 6 and the last row
  // at index 11.
  EXPECT_EQ(lines[6], "User defined parameters Type 2 elastic response spectra");
  EXPECT_EQ(lines[11],
            " 1.60000000000000E+0000  5.00000000000000E-0002  2.50000000000000E-0001  "
            "1.20000000000000E+0000");
  // The first heading is 55 characters long, so its line end starts at offset 55.
  EXPECT_EQ(bytes.substr(55, 2), "\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(SpectrumFile, SpectrumParametersLoadAllOrNothing) {
  TAardbeving quake;
  ASSERT_TRUE(SaveSpectrumParameters(Path("p.SpectrumQv"), quake, ui));
  std::vector<std::string> lines = SplitJobFileLines(testing::ReadFileBytes(Path("p.SpectrumQv")));
  auto write = [&](const std::vector<std::string>& ls) {
    std::string bytes;
    // Bare line feeds are used on purpose here: the reader must take them as well as the CR LF
    // that saving writes.
    for (const std::string& l : ls) bytes += l + "\n";
    testing::WriteFileBytes(Path("q.SpectrumQv"), bytes);
  };
  // Index 3 is the third row under the first heading, hence UserSpectrumType1[2] below. Words
  // after the four numbers are ignored.
  lines[3] = "1.2 0.126 0.6 2.0 extra words";
  write(lines);
  ASSERT_TRUE(LoadSpectrumParameters(Path("q.SpectrumQv"), quake, ui));
  EXPECT_EQ(quake.UserSpectrumType1[2], (TSpectrumRow{1.2, 0.126, 0.6, 2.0}));

  for (const auto& [line, text] :
       std::vector<std::pair<int, std::string>>{{9, "1.5 abc 0.25 1.2"}, {12, "1 2 3"}}) {
    // A fresh copy per case leaves one bad line in the file, so the line number in the message is
    // unambiguous.
    std::vector<std::string> bad = lines;
    bad[static_cast<std::size_t>(line - 1)] = text;
    write(bad);
    const TAardbeving before = quake;
    RecordingUserInterface rui;
    EXPECT_FALSE(LoadSpectrumParameters(Path("q.SpectrumQv"), quake, rui));
    ASSERT_EQ(rui.events.size(), 1u);
    EXPECT_EQ(rui.events[0].textNo, BadSpectrumFileText);
    EXPECT_NE(rui.events[0].text.find("Line " + std::to_string(line) + ":"), std::string::npos);
    EXPECT_TRUE(quake == before);
  }
  // With the last row gone, the reader must name the line it expected next, number 12.
  lines.resize(11);
  write(lines);
  EXPECT_FALSE(LoadSpectrumParameters(Path("q.SpectrumQv"), quake, ui));
  EXPECT_NE(ui.events.back().text.find("Line 12: the line is missing"), std::string::npos);
}

TEST_F(SpectrumFile, SpectrumFileInUseGivesTheMessage) {
  TAardbeving quake;
  testing::WriteFileBytes(Path("busy.SpectrumQv"), "x");
  // A lock file of this name beside the data file marks it as in use. It carries the final
  // extension, so the save must settle its real target before looking for the lock.
  testing::WriteFileBytes(Path(".~lock.busy.SpectrumQv#"), "x");
  EXPECT_FALSE(SaveSpectrumParameters(Path("busy.txt"), quake, ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1444});
  // A refused save must leave the old bytes alone, not truncate them first.
  EXPECT_EQ(testing::ReadFileBytes(Path("busy.SpectrumQv")), "x");
}

}  // namespace
}  // namespace quorv::spectrum_parameters_file_test
