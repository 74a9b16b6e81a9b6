// The calculator's item-list file: the saved bytes against the cells, the
// load that gives them back, and the files it refuses with the list as it
// was.
#include "sections/item_list_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/file_chooser.h"
#include "model/recording_user_interface.h"

namespace quorv::item_list_file_test {
namespace {

// A list of `n` items as the calculator fills them: the item number, no
// designation, "item k", then the values (the 2D list ends with the tension
// and compression limits, the 3D list has the beta text in column 10).
ItemListTable TableOf(int n, bool is3D = false) {
  // The local type derives from the table to reach its counter for the next free row, which has to
  // follow the cells filled here. It adds no fields, so nothing is lost when the return cuts it
  // down to the plain table.
  struct Filled : ItemListTable {
    Filled(int n, bool is3D) : ItemListTable(is3D) {
      const std::vector<std::string> values2D = {"2.100E+0008", "7.850E+0003", "1.000E-0003",
                                                 "1.000E-0006", "1.000E-0005", "1.000E-0005",
                                                 " 0.30",       "300",         "-300"};
      const std::vector<std::string> values3D = {
          "2.100E+0008", "7.850E+0003", "1.000E-0003", "n.a.",     "5.000E-0007", "1.000E-0006",
          " 0.30",       "0.00",        "1.00E-0005",  "1.00E-0005", "2.22E-0006", "2.22E-0006"};
      const std::vector<std::string>& values = is3D ? values3D : values2D;
      // Row 0 is left to the headings, so item r stands in row r. The values start in column 3:
      // nine of them fill columns 3 to 11 in 2D, twelve fill columns 3 to 14 in 3D. Column 1, the
      // designation, stays empty.
      for (int r = 1; r <= n; ++r) {
        SetCell(0, r, std::to_string(r));
        SetCell(2, r, "item " + std::to_string(r));
        for (std::size_t k = 0; k < values.size(); ++k)
          SetCell(static_cast<int>(k) + 3, r, values[k]);
      }
      nextItemRow_ = n + 1;
    }
  };
  return Filled(n, is3D);
}

// A chooser that answers with fixed paths (empty: cancelled).
class FixedChooser : public FileChooser {
 public:
  std::string path;
  FileDialogRequest last;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& r) override { return Answer(r); }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& r) override { return Answer(r); }

 private:
  // The request is kept before the answer is chosen, so a test can also look at it after a cancel.
  std::optional<std::string> Answer(const FileDialogRequest& r) {
    last = r;
    if (path.empty()) return std::nullopt;
    return path;
  }
};

// Binary mode keeps the line ends as they are in the file. In text mode Windows would turn CR LF
// into LF and the byte comparison would fail.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before a test loads it.
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(ItemListFiles, SavedBytesLoadBackAndBadFilesChangeNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "quorv_item_list_file_test";
  // Files left by an interrupted run are removed first, so they cannot affect the checks.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ItemListTable list = TableOf(2);
  // The accented letter tests the character conversion: the list holds it as UTF-8, the file holds
  // the single byte E9, and the load must turn it back.
  list.SetCell(1, 1, "Kéo");
  RecordingUserInterface ui;
  FixedChooser chooser;
  std::string folder = "/start";
  chooser.path = (dir / "a.PropCalc2D").string();
  ASSERT_TRUE(SaveItemList(list, "Frame A", chooser, folder, true, ui));
  EXPECT_EQ(chooser.last.filter, "Beam sections *.PropCalc2D|*.PropCalc2D");
  EXPECT_EQ(chooser.last.proposedName, "Frame A.PropCalc2D");
  EXPECT_EQ(chooser.last.folder, "/start");
  // A save moves the remembered folder to that of the chosen file.
  EXPECT_EQ(folder, dir.string());
  const std::string bytes = ReadAll(chooser.path);
  // The file starts with the list name and the number of items. Each item then takes one line per
  // column, beginning with its number.
  std::string expected = "Frame A\r\n2\r\n1\r\nK\xE9o\r\nitem 1\r\n";
  for (int c = 3; c < 12; ++c) expected += list.Cell(c, 1) + "\r\n";
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  // Two opening lines and 12 columns for each of two items make 2 + 2 * 12 = 26 lines.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 26);
  EXPECT_EQ(list.FileBytes("Frame A"), bytes);

  ItemListTable back(false);
  std::string name;
  ASSERT_TRUE(LoadItemList(back, name, chooser, folder, ui));
  EXPECT_EQ(name, "Frame A");
  EXPECT_EQ(back.NextItemRow(), 3);
  EXPECT_EQ(back.Cell(1, 1), "Kéo");
  EXPECT_EQ(back.Cell(11, 2), "-300");
  EXPECT_EQ(TableOf(3, true).FileBytes("x").size() > 0, true);
  const std::string three = TableOf(3, true).FileBytes("x");
  // A 3D item has 15 columns, so three items give 2 + 3 * 15 = 47 lines.
  EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 47);

  const std::string good = list.FileBytes("Frame A");
  // Only the last line is cut off, so the file names two items but the second lacks its final
  // cell.
  const std::string oneShort = good.substr(0, good.rfind("-300\r\n"));
  // A doubled line shifts every later cell one column; a value cell of letters.
  std::string doubled = good;
  doubled.insert(doubled.find("item 1\r\n"), "item 1\r\n");
  std::string letters = good;
  // The search starts at the second item, because the first one holds the same text in this
  // column. An error this late in the file shows whether the load checks everything before it
  // changes the list.
  letters.replace(letters.find(list.Cell(5, 2) + "\r\n", letters.find("item 2")),
                  list.Cell(5, 2).size(), "abc");
  struct Bad {
    std::string file, bytes;
  } bad[] = {
      {"abc.PropCalc2D", "n\r\nabc\r\n"},
      {"neg.PropCalc2D", "n\r\n-1\r\n"},
      {"big.PropCalc2D", "n\r\n250\r\n"},
      {"short.PropCalc2D", oneShort},
      {"mode.PropCalc3D", good},
      {"doubled.PropCalc2D", doubled},
      {"letters.PropCalc2D", letters},
  };
  // The table still holds the two items of the good load, so each refused file has something to
  // spoil. The file "mode" has good 2D contents and is refused for its 3D extension alone.
  for (const Bad& b : bad) {
    Write(dir / b.file, b.bytes);
    chooser.path = (dir / b.file).string();
    ui.events.clear();
    std::string kept = "Frame A";
    EXPECT_FALSE(LoadItemList(back, kept, chooser, folder, ui)) << b.file;
    EXPECT_EQ(ui.events.at(0).text, "The wrong data file !");
    EXPECT_EQ(kept, "Frame A");
    EXPECT_EQ(back.NextItemRow(), 3);
    EXPECT_EQ(back.Cell(1, 1), "Kéo");
  }
  // Upper-case extensions are the mode's too; lines after the last block are ignored.
  Write(dir / "UP.PROPCALC2D", good + "extra\r\n");
  chooser.path = (dir / "UP.PROPCALC2D").string();
  EXPECT_TRUE(LoadItemList(back, name, chooser, folder, ui));

  chooser.path.clear();
  // The events are not cleared between the two cancelled calls, so the save message is number 0
  // and the load message number 1.
  ui.events.clear();
  EXPECT_FALSE(SaveItemList(list, "x", chooser, folder, true, ui));
  EXPECT_EQ(ui.events.at(0).text, "Saving data has failed !");
  EXPECT_FALSE(LoadItemList(back, name, chooser, folder, ui));
  EXPECT_EQ(ui.events.at(1).text, "Loading data has failed !");

  // The folder does not exist, so the file cannot be created. This failure has its own message and
  // a beep, unlike a cancel.
  chooser.path = (dir / "missing" / "a.PropCalc2D").string();
  ui.events.clear();
  EXPECT_FALSE(SaveItemList(list, "x", chooser, folder, true, ui));
  EXPECT_EQ(ui.events.at(0).textNo, 4906);
  // The beep count is not reset in this test, so a total of 1 also shows that the refused loads
  // and the cancels made no sound.
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_FALSE(std::filesystem::exists(chooser.path));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorv::item_list_file_test
