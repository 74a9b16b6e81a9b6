// The polygon section file: the exact bytes, the round trip, and damaged
// files refused whole with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jobfile/job_file_errors.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/text_file.h"
#include "sections/polygon_section_file.h"

namespace quorv::polygon_section_file_test {
namespace {

// Writes into memory instead of to a file, so that the tests can compare the exact bytes and cut
// or damage them without touching the disk.
std::string Bytes(const PolygonSectionStore& store) {
  OutputTextFile f;
  f.CreateInMemory();
  WriteSectionLines(f, store);
  return f.MemoryBytes();
}

// The square lies below the X axis, so its file holds a line with a positive and a negative number
// side by side. Five points are stored for four corners, as the first is repeated to close the
// outline.
PolygonSectionStore Square() {
  PolygonSectionStore s;
  const PolygonPoint p[] = {{0, 0}, {1.5, 0}, {1.5, -2}, {0, -2}, {0, 0}};
  for (int i = 0; i < 5; ++i) s.PolygonPoints[i + 1] = p[i];
  s.PolygonPointCount = 5;
  return s;
}

TEST(SectionFileWrite, SectionWithoutHolesByteForByte) {
  // Each o with diaeresis is the single byte F6, not the two bytes of UTF-8. The escape ends at
  // the r that follows, since r is not a hexadecimal digit. A positive number has a blank where a
  // negative one has its minus sign, which keeps the columns of equal width.
  std::string expected =
      "Aantal profielco\xF6rdinaten en gatco\xF6rdinaten\r\n"
      "5\r\n"
      "Aantal Gatco\xF6rdinaten per gat\r\n";
  // The count lines of the ten holes are written even when a hole has no points, so the line
  // positions of a section without holes depend only on its outline.
  for (int h = 0; h < 10; ++h) expected += "0\r\n";
  expected +=
      "X-co\xF6rdinaat   Y-co\xF6rdinaat van PROFIEL\r\n"
      " 0.00000000000000E+0000  0.00000000000000E+0000\r\n"
      " 1.50000000000000E+0000  0.00000000000000E+0000\r\n"
      " 1.50000000000000E+0000 -2.00000000000000E+0000\r\n"
      " 0.00000000000000E+0000 -2.00000000000000E+0000\r\n"
      " 0.00000000000000E+0000  0.00000000000000E+0000\r\n"
      "Tekst boven numerieke uitvoer\r\n"
      "0\r\n";
  EXPECT_EQ(Bytes(Square()), expected);
}

TEST(SectionFileWrite, HoleOfTwoPointsIsItsCountLineOnly) {
  PolygonSectionStore s = Square();
  s.PolygonHoleCounts[2] = 2;
  // This point is put in the store only to be looked for afterwards: its 0.5 occurs nowhere else
  // in the section, so finding it in the bytes would mean that the hole of two points was written.
  s.PolygonHoles[2][1] = {0.5, -0.5};
  s.PolygonHoleCounts[3] = 4;
  const PolygonPoint hole[] = {{0.2, -0.2}, {0.4, -0.2}, {0.4, -0.4}, {0.2, -0.2}};
  for (int i = 0; i < 4; ++i) s.PolygonHoles[3][i + 1] = hole[i];
  const std::string bytes = Bytes(s);
  // A hole's coordinates follow its own count line directly, before the count of the next hole.
  // Here 0 stands for hole 1, 2 for hole 2 with nothing after it, and 4 for hole 3, followed at
  // once by the heading and the points.
  EXPECT_NE(bytes.find("0\r\n2\r\n4\r\nX-co\xF6rdinaat   Y-co\xF6rdinaat van GAT\r\n"
                       " 2.00000000000000E-0001 -2.00000000000000E-0001\r\n"),
            std::string::npos);
  EXPECT_EQ(bytes.find("5.00000000000000E-0001"), std::string::npos);
  RecordingUserInterface ui;
  const std::optional<PolygonSectionStore> back = ParseSectionFile(bytes, "/x/s.DSI", ui);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PolygonHoleCounts[2], 2);
  EXPECT_EQ(back->PolygonHoles[2][1], (PolygonPoint{}));  // its points are neither written nor read
  EXPECT_EQ(back->PolygonHoles[3][4], (PolygonPoint{0.2, -0.2}));
}

TEST(SectionFileRead, RoundTripThroughTheDiskKeepsStoreAndDescription) {
  PolygonSectionStore s = Square();
  // One third has no finite decimal form and the other value is very small. The file keeps 14
  // decimals in the mantissa, so the error stays within 1e-15 for 0.333 and, thanks to the
  // exponent, within 1e-21 for -2.0e-7.
  s.PolygonPoints[2] = {1.0 / 3.0, -2.0e-7};
  // Hole 10 is the last one, so an index that stops one too early would lose it.
  s.PolygonHoleCounts[10] = 3;
  s.PolygonHoles[10][1] = {0.1, -0.1};
  s.PolygonHoles[10][2] = {0.2, -0.1};
  s.PolygonHoles[10][3] = {0.1, -0.1};
  // The empty line in the middle must survive as a line of its own, and the braces, the backslash
  // and the letter outside ASCII must come back as they were.
  s.PolygonDescription = {"IPE 200 gewalst, S235", "", "Lengte {\\} ö"};
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorv_dsi_round";
  std::filesystem::create_directories(dir);
  const std::string name = (dir / "Tee.DSI").string();
  RecordingUserInterface ui;
  ASSERT_TRUE(WriteSectionFile(name, s, ui));
  PolygonSectionStore back;  // what "New section" leaves
  ASSERT_TRUE(ReadSectionFile(name, back, ui));
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(back.PolygonPointCount, 5);
  EXPECT_NEAR(back.PolygonPoints[2].X, 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(back.PolygonPoints[2].Y, -2.0e-7, 1e-21);
  EXPECT_EQ(back.PolygonHoleCounts, s.PolygonHoleCounts);
  EXPECT_EQ(back.PolygonHoles[10][2], s.PolygonHoles[10][2]);
  EXPECT_EQ(back.PolygonDescription, s.PolygonDescription);
  std::filesystem::remove_all(dir);
}

TEST(SectionFileRead, DamagedFilesAreRefusedWithFileAndLineAndTheStoreKept) {
  const std::string good = Bytes(Square());
  // Changes the first place where the text occurs, so each case gives enough surrounding text to
  // hit the intended line. The text must occur in the file: if find fails, replace throws and the
  // test stops.
  const auto replaced = [&](std::string_view what, std::string_view with) {
    std::string b = good;
    b.replace(b.find(what), what.size(), with);
    return b;
  };
  struct Case {
    std::string bytes;
    std::string message;
  };
  const std::string tenHoles = "Aantal Gatco\xF6rdinaten per gat\r\n";
  const Case cases[] = {
      {replaced("\r\n5\r\n", "\r\n101\r\n"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"101", "100"}), "/d/bad.DSI", "2"})},
      {replaced("\r\n5\r\n", "\r\n-1\r\n"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"-1", "100"}), "/d/bad.DSI", "2"})},
      {replaced(tenHoles + "0", tenHoles + "51"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"51", "50"}), "/d/bad.DSI", "4"})},
      {replaced(tenHoles + "0\r\n0", tenHoles + "0\r\n-1"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"-1", "50"}), "/d/bad.DSI", "5"})},
      {replaced(" 1.50000000000000E+0000 -2", " 1.5x0000000000000E+0000 -2"),
       FillText(TextInFileAtLine, {Text(TextInvalidNumericInput), "/d/bad.DSI", "17"})},
      {good.substr(0, good.find("Tekst boven")),
       FillText(TextInFileAtLine, {Text(TextReadBeyondEnd), "/d/bad.DSI", "20"})},
      // The description's count: every line it gives follows it.
      {replaced("uitvoer\r\n0\r\n", "uitvoer\r\n-1\r\n"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"-1", "0"}), "/d/bad.DSI", "21"})},
      {replaced("uitvoer\r\n0\r\n", "uitvoer\r\n3\r\nonly line\r\n"),
       FillText(TextInFileAtLine, {FillText(TextSectionCountOutside, {"3", "1"}), "/d/bad.DSI", "21"})},
  };
  for (const Case& c : cases) {
    RecordingUserInterface ui;
    EXPECT_FALSE(ParseSectionFile(c.bytes, "/d/bad.DSI", ui));
    // Reading stops at the first fault, so a damaged file gives one message and not a series.
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].text, c.message);
  }
  // Through the disk: the store the caller holds stays exactly as it was.
  const std::filesystem::path name = std::filesystem::temp_directory_path() / "quorv_bad.DSI";
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the file is read below.
  std::ofstream(name, std::ios::binary) << cases[0].bytes;
  PolygonSectionStore store = Square();
  // The count of 101 is refused near the top of the file, well before the description is reached.
  // Comparing the whole store shows that no part of it was cleared before reading began.
  store.PolygonDescription = {"kept"};
  const PolygonSectionStore before = store;
  RecordingUserInterface ui;
  EXPECT_FALSE(ReadSectionFile(name.string(), store, ui));
  EXPECT_EQ(store, before);
  std::filesystem::remove(name);
}

TEST(SectionFileRead, HeadersAndTheRestOfLinesAreNotChecked) {
  std::string b = Bytes(Square());
  b.replace(0, b.find("\r\n"), "any header");
  // The 5 passed to replace is the length of the text taken out, two line ends and one digit, and
  // not the point count. The words after the number must be skipped, with the next line still read
  // as the next item.
  b.replace(b.find("\r\n5\r\n"), 5, "\r\n5 points\r\n");
  RecordingUserInterface ui;
  const std::optional<PolygonSectionStore> s = ParseSectionFile(b, "/x/a.DSI", ui);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PolygonPointCount, 5);
  EXPECT_EQ(s->PolygonPoints[3], (PolygonPoint{1.5, -2}));
}

}  // namespace
}  // namespace quorv::polygon_section_file_test
