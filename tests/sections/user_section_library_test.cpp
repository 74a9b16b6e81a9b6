// The user section libraries: the two files byte for byte and back, the
// refusals of bad files that leave the shown library alone, the editing
// steps, the sorting, and what a section gives the drags, the generation
// windows and the design-list selection.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "sections/user_section_library.h"

namespace quorv::user_section_library_test {
namespace {

// Binary mode keeps the carriage returns, so comparisons see the exact bytes on any platform. A
// file that cannot be opened gives an empty string, which then shows up as a plain mismatch.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
// before the library opens it. Old content is truncated, which lets the refusal cases reuse the
// same two names.
void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Two categories, three sections; "ö" in one description.
void BuildSample(UserSectionLibrary& lib) {
  const int beams = lib.NewSection("Beams");  // nothing selected: a category
  lib.Select(beams);
  const int a = lib.NewSection("HEA 100 gr\xC3\xB6n");
  // NewSection works from the selection and refuses while a section is selected, so the category
  // is selected again before the next section is added.
  lib.Select(beams);
  const int b = lib.NewSection("IPE 80");
  lib.Select(b);
  EXPECT_EQ(lib.NewSection("Columns"), 0);  // a section is selected: refused
  // Id 0 clears the selection, so the next NewSection makes a root instead of a child.
  lib.Select(0);
  const int cols = lib.NewSection("Columns");
  lib.Select(cols);
  const int c = lib.NewSection("Square");
  const bool is3D = lib.Is3D();
  const auto& fields = LibraryFields(is3D);
  // The index given to FieldTyped is the position of the field, not the slot number: text 2 ends
  // up in Slots[3]. Texts beyond the fields of the kind are dropped by the loop condition.
  const auto fill = [&](int id, const std::vector<std::string>& texts) {
    lib.Select(id);
    for (std::size_t f = 0; f < texts.size() && f < fields.size(); ++f)
      lib.FieldTyped(static_cast<int>(f), texts[f]);
  };
  // The values cover what the number format has to carry: an exponent of three digits, a typed
  // zero and a negative number.
  fill(a, {"7850", "2.1e8", "1.5e-300", "0", "-2.1e8"});
  fill(b, {"7850", "2.1e8"});
  fill(c, {"500"});
  (void)b;
}

class LibraryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // LibraryChanged hands out a reference to a mark per kind that does not belong to a library
    // object. Marks left by an earlier test would otherwise decide the checks of the next one.
    LibraryChanged(false) = LibraryChanged(true) = false;
  }
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  QTemporaryDir dir_;
  RecordingUserInterface ui_;
};

TEST_F(LibraryFiles, TwoDimensionalFilesByteForByteAndBack) {
  UserSectionLibrary lib(false, ui_);
  BuildSample(lib);
  EXPECT_TRUE(LibraryChanged(false));
  ASSERT_TRUE(lib.Save(Path("lib.USection"), false));
  EXPECT_FALSE(LibraryChanged(false));
  // The level is written as a leading tab. The ö is two bytes in memory (C3 B6) and a single byte
  // F6 in the file, so the text is converted on the way out and back again on reading.
  EXPECT_EQ(Slurp(Path("lib.USection")), "Beams\r\n\tHEA 100 gr\xF6n\r\n\tIPE 80\r\nColumns\r\n\tSquare\r\n");
  // A value is 23 characters wide: one for the sign, two for "0.", fourteen decimals and six for
  // the exponent. A minus takes the place of the leading blank, so the columns do not shift.
  const std::string z = " 0.00000000000000E+0000";
  const std::string data = Slurp(Path("lib.DT2"));
  // Categories have no record here; records follow the order of the sections in the tree. A 2D
  // record is a name line and a line of eight values, with untouched slots written as zero.
  const std::string expected =
      "HEA 100 gr\xF6n\r\n"
      " 7.85000000000000E+0003  2.10000000000000E+0008  1.50000000000000E-0300 " + z +
      " -2.10000000000000E+0008 " + z + " " + z + " " + z + "\r\n"
      "IPE 80\r\n"
      " 7.85000000000000E+0003  2.10000000000000E+0008 " + z + " " + z + " " + z + " " + z +
      " " + z + " " + z + "\r\n"
      "Square\r\n"
      " 5.00000000000000E+0002 " + z + " " + z + " " + z + " " + z + " " + z + " " + z + " " +
      z + "\r\n";
  EXPECT_EQ(data, expected);

  UserSectionLibrary back(false, ui_);
  ASSERT_TRUE(back.Open(Path("lib.USection"), false));
  EXPECT_EQ(back.FileName(), "lib.USection");
  // TreeOrder lists parents before their children: Beams, HEA, IPE, Columns, Square. That is why
  // the checks below use index 3 for a category and 4 for the last section.
  ASSERT_EQ(back.TreeOrder().size(), 5u);
  const auto order = back.TreeOrder();
  EXPECT_EQ(order[1]->Record.Description, "HEA 100 gr\xC3\xB6n");
  EXPECT_EQ(order[1]->Record.Slots[3], 1.5e-300);
  EXPECT_EQ(order[1]->Record.Slots[5], -2.1e8);
  // Exact equality is meant: fifteen significant digits are enough to bring these values back as
  // the same doubles.
  EXPECT_EQ(order[1]->Record.Slots, lib.TreeOrder()[1]->Record.Slots);
  EXPECT_FALSE(order[3]->Section);
  EXPECT_EQ(order[4]->Record.Slots[1], 500.0);
}

TEST_F(LibraryFiles, ThreeDimensionalFileHoldsFourteenValuesInSlotOrder) {
  UserSectionLibrary lib(true, ui_);
  BuildSample(lib);
  // Slot 15 (Wz under) is the last field; slot 6 is never written.
  lib.Select(lib.Roots()[1].Children[0].Id);
  // With slot 6 left out, fields 0 to 4 are slots 1 to 5 and fields 5 to 13 are slots 7 to 15, so
  // index 13 reaches slot 15.
  lib.FieldTyped(13, "4.5");
  ASSERT_TRUE(lib.Save(Path("lib.USection3D"), false));
  EXPECT_EQ(Slurp(Path("lib.USection3D")), "Beams\r\n\tHEA 100 gr\xF6n\r\n\tIPE 80\r\nColumns\r\n\tSquare\r\n");
  const std::string data = Slurp(Path("lib.DT3"));
  const auto lastLine = data.substr(data.rfind("Square\r\n") + 8);
  // Fourteen values of 23 characters, thirteen blanks between them and the line end make 322 + 13
  // + 2 = 337. Value n therefore starts at n * 24, the last one at 312.
  EXPECT_EQ(lastLine.size(), 14u * 23 + 13 + 2);
  EXPECT_EQ(lastLine.substr(0, 23), " 5.00000000000000E+0002");
  EXPECT_EQ(lastLine.substr(13 * 24, 23), " 4.50000000000000E+0000");
  UserSectionLibrary back(true, ui_);
  ASSERT_TRUE(back.Open(Path("lib.USection3D"), false));
  EXPECT_EQ(back.TreeOrder()[4]->Record.Slots[15], 4.5);
  EXPECT_EQ(back.TreeOrder()[1]->Record.Slots[3], 1.5e-300);
}

TEST_F(LibraryFiles, RefusedFilesLeaveTheShownLibrary) {
  UserSectionLibrary lib(false, ui_);
  BuildSample(lib);
  // The bytes that a save would write serve as the snapshot, so a change in either the tree or the
  // values is noticed.
  const auto before = lib.TreeFileBytes() + lib.DataFileBytes();
  const std::string okData = "A\r\n1 2 3 4 5 6 7 8\r\n";
  struct Case {
    const char* tree;
    std::string data;
    const char* file;
    int line;
  } cases[] = {
      {"Cat\r\n\t\tDeep\r\n", okData, "bad.USection", 2},          // depth 2
      {"\tLonely\r\nCat\r\n", okData, "bad.USection", 1},          // section before a category
      {"Cat\r\n\tA\r\n\tB\r\n", okData, "bad.DT2", 3},             // short data file
      {"Cat\r\n\tA\r\n", "A\r\n1 2 x 4 5 6 7 8\r\n", "bad.DT2", 2},  // a letter
      {"Cat\r\n\tA\r\n", "A\r\n1 2 3 4 5 6 7\r\n", "bad.DT2", 2},    // a value short
      // A record the tree names no section for: the next save would drop it.
      {"Cat\r\n\tA\r\n", okData + "B\r\n1 2 3 4 5 6 7 8\r\n", "bad.DT2", 3},
      {"Cat\r\n\tA\r\n", okData + "extra\r\n", "bad.DT2", 3},
  };
  for (const Case& c : cases) {
    Spit(Path("bad.USection"), c.tree);
    Spit(Path("bad.DT2"), c.data);
    ui_.events.clear();
    EXPECT_FALSE(lib.Open(Path("bad.USection"), false)) << c.tree;
    // This has to stop the test on failure, because the checks below index events[0].
    ASSERT_EQ(ui_.TextNumbers(), std::vector<int>{9014}) << c.tree;
    EXPECT_NE(ui_.events[0].text.find(c.file), std::string::npos) << ui_.events[0].text;
    EXPECT_NE(ui_.events[0].text.find("line " + std::to_string(c.line)), std::string::npos)
        << ui_.events[0].text;
    EXPECT_EQ(lib.TreeFileBytes() + lib.DataFileBytes(), before);
  }
  // A node text beyond 1,000 characters.
  Spit(Path("bad.USection"), "Cat\r\n\t" + std::string(1001, 'x') + "\r\n");
  ui_.events.clear();
  EXPECT_FALSE(lib.Open(Path("bad.USection"), false));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{9014});
  // Values after the last slot and empty lines at the end are ignored.
  Spit(Path("ok.usection"), "Cat\r\n\tA\r\n");
  Spit(Path("ok.DT2"), "A\r\n1 2 3 4 5 6 7 8 9\r\n\r\n");
  EXPECT_TRUE(lib.Open(Path("ok.usection"), false));  // the extension in any case
  // Two of the lower slots have no place in a 2D file, so the eighth value lands in slot 10 and
  // not in slot 8. The ninth value is read past.
  EXPECT_EQ(lib.TreeOrder()[1]->Record.Slots[10], 8.0);
}

TEST_F(LibraryFiles, WrongExtensionAndMissingDataFile) {
  UserSectionLibrary lib(false, ui_);
  BuildSample(lib);
  const auto before = lib.TreeFileBytes();
  Spit(Path("x.Section"), "Cat\r\n");
  EXPECT_FALSE(lib.Open(Path("x.Section"), true));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{2214});
  EXPECT_EQ(ui_.beeps, 1);
  EXPECT_EQ(lib.TreeFileBytes(), before);
  ui_.events.clear();
  Spit(Path("alone.USection"), "Cat\r\n\tA\r\n");
  EXPECT_FALSE(lib.Open(Path("alone.USection"), false));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{2215});
  // A missing data file empties the library, unlike the wrong extension above, which keeps the
  // shown tree.
  EXPECT_TRUE(lib.Roots().empty());
  // The 3D library has its own message numbers: 3688 for the extension where 2D gives 2214, and
  // 3689 for the missing data file where 2D gives 2215. The 2D extension counts as wrong here.
  UserSectionLibrary lib3(true, ui_);
  ui_.events.clear();
  EXPECT_FALSE(lib3.Open(Path("alone.USection"), false));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3688});
  // The tree holds no section and so needs no record, yet the data file must still be there.
  Spit(Path("alone.USection3D"), "Cat\r\n");
  ui_.events.clear();
  EXPECT_FALSE(lib3.Open(Path("alone.USection3D"), false));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{3689});
}

TEST_F(LibraryFiles, SaveIntoAFolderThatIsNotThereGives4906) {
  UserSectionLibrary lib(false, ui_);
  BuildSample(lib);
  EXPECT_FALSE(lib.Save(Path("no/such/folder/x.USection"), false));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4906});
  // A failed save keeps the mark set, so the edits still count as unsaved.
  EXPECT_TRUE(LibraryChanged(false));
}

TEST(LibraryEditing, NewCopyDeleteAndTheButtonStates) {
  RecordingUserInterface ui;
  UserSectionLibrary lib(false, ui);
  BuildSample(lib);
  // BuildSample leaves a section selected. NewSection would refuse in that state, while
  // NewCategory still makes a root, puts it in front without sorting and selects it.
  const int first = lib.NewCategory("Zeta\tnew");
  EXPECT_EQ(lib.Roots().front().Id, first);
  EXPECT_EQ(lib.Roots().front().Text, "Zeta new");  // the tab would make it a section
  EXPECT_EQ(lib.SelectedId(), first);

  const int hea = lib.Roots()[1].Children[0].Id;
  lib.Select(hea);
  // The copy takes the slots of the selected section, goes to the end of the same category and
  // becomes the selection itself.
  const int copy = lib.CopySection("HEA copy");
  ASSERT_NE(copy, 0);
  EXPECT_EQ(lib.SelectedId(), copy);
  EXPECT_EQ(lib.Find(copy)->Record.Slots, lib.Find(hea)->Record.Slots);
  EXPECT_EQ(lib.Find(copy)->Record.Description, "HEA copy");
  EXPECT_EQ(lib.Roots()[1].Children.back().Id, copy);

  ui.events.clear();
  // A section is selected at this point, so the empty name is the reason for the refusal.
  EXPECT_EQ(lib.CopySection(""), 0);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2207});

  // The button states of a section and a category, the selection window
  // open or closed.
  struct Case {
    int id;
    bool windowOpen;
    LibraryButtons expected;
  } cases[] = {
      {hea, false, {false, false, true, true, true}},
      {hea, true, {false, false, true, false, true}},
      {first, false, {true, true, false, false, false}},
      {first, true, {true, true, false, true, false}},
  };
  for (const Case& c : cases) {
    // Click selects, sorts and returns the button states in one call. Ids survive the sorting, so
    // hea and first stay usable. The fourth flag depends on the window, in opposite ways: closed
    // it is on for a section, open it is on for a category.
    const LibraryButtons b = lib.Click(c.id, c.windowOpen);
    EXPECT_EQ(b.newCategory, c.expected.newCategory);
    EXPECT_EQ(b.newSection, c.expected.newSection);
    EXPECT_EQ(b.copy, c.expected.copy);
    EXPECT_EQ(b.transfer, c.expected.transfer);
    EXPECT_EQ(b.dragEnabled, c.expected.dragEnabled);
  }
  // The click sorted the tree: "Zeta new" went last.
  EXPECT_EQ(lib.Roots().back().Id, first);

  const int beams = lib.Roots()[0].Id;
  const std::size_t sections = static_cast<std::size_t>(lib.SectionCount());
  lib.Select(beams);
  EXPECT_TRUE(lib.DeleteSelected(false));
  EXPECT_EQ(lib.Find(hea), nullptr);
  // Beams held HEA, IPE and the copy, so deleting the category takes three of the four sections
  // with it.
  EXPECT_EQ(static_cast<std::size_t>(lib.SectionCount()), sections - 3);
  ui.events.clear();
  // The first delete leaves nothing selected that a second one could take, hence the message and
  // the beep.
  EXPECT_FALSE(lib.DeleteSelected(true));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{2210});
  EXPECT_EQ(ui.beeps, 1);
}

TEST(LibraryEditing, FieldsFilterAndKeepSlotsOnTextsThatAreNoNumber) {
  RecordingUserInterface ui;
  UserSectionLibrary lib(false, ui);
  BuildSample(lib);
  const int hea = lib.Roots()[0].Children[0].Id;
  lib.Select(hea);
  // The letter is filtered out, and the remaining text is both returned for display and stored as
  // a number.
  EXPECT_EQ(lib.FieldTyped(2, "1a2"), "12");
  EXPECT_EQ(lib.Find(hea)->Record.Slots[3], 12.0);
  // Half-typed, wordlike and overflowing texts leave the last good value in the slot, so typing
  // "1e" on the way to "1e5" does not wipe it. 1e999 is beyond the range of a double.
  for (const char* text : {"-", "1e", "E5", "inf", "1e999"}) {
    lib.FieldTyped(2, text);
    EXPECT_EQ(lib.Find(hea)->Record.Slots[3], 12.0) << text;
  }
  // The formats of the fields.
  lib.FieldTyped(0, "7850");
  lib.FieldTyped(1, "210000000");
  // The texts are made from the slots and not from what was typed: 210000000 comes back in
  // exponent form, and field 2 still shows the 12 that survived the refused texts.
  const auto texts = lib.FieldTexts();
  EXPECT_EQ(texts[0], "  7850.000");
  EXPECT_EQ(texts[1], " 2.100E+08");
  EXPECT_EQ(texts[2], " 1.20000E+01");
  EXPECT_EQ(FormatLibraryValue(0.3, LibraryFieldFormat::Poisson), "0.300");
  EXPECT_EQ(FormatLibraryValue(12.5, LibraryFieldFormat::Angle), " 12.500");
}

TEST(LibraryEditing, SortingIsCaseInsensitiveAndStable) {
  RecordingUserInterface ui;
  UserSectionLibrary lib(false, ui);
  const int cat = lib.NewSection("Cat");
  for (const char* t : {"gamma", "Beta", "alpha", "beta", "Alpha"}) {
    lib.Select(cat);
    lib.NewSection(t);
  }
  lib.Click(cat, false);
  std::vector<std::string> order;
  for (const LibraryNode& n : lib.Roots()[0].Children) order.push_back(n.Text);
  // Names that are equal apart from case keep the order in which they were added: alpha before
  // Alpha, but Beta before beta. A case-sensitive or unstable sort would break one of the pairs.
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "Alpha", "Beta", "beta", "gamma"}));
}

TEST(LibraryTransfer, DragRecordsMapByName) {
  LibraryRecord r;
  r.Description = "S";
  // A different value per slot makes a mix-up visible, and dividing an expected value by 1.5 gives
  // its slot: 9.0 is slot 6, 22.5 is slot 15.
  for (int s = 1; s <= 20; ++s) r.Slots[static_cast<std::size_t>(s)] = s * 1.5;
  const SectionDragRecord2D d2 = UserSectionLibrary::DragRecord2D(r);
  EXPECT_EQ(d2.Source, SectionDragSource::UserLibrary);
  EXPECT_EQ(d2.Density, 1.5);
  EXPECT_EQ(d2.Vi, 4.5);
  EXPECT_EQ(d2.ModulusUnder, 9.0);
  EXPECT_EQ(d2.MaxTension, 13.5);
  EXPECT_EQ(d2.MinCompression, 15.0);
  // The same slots mean other things in 3D: slot 3 is Poisson instead of Vi, and slot 9 is the
  // beta angle instead of the maximum tension.
  const SectionDragBuffer3D d3 = UserSectionLibrary::DragRecord3D(r);
  EXPECT_EQ(d3.Poisson, 4.5);
  EXPECT_EQ(d3.Iyy, 10.5);
  EXPECT_EQ(d3.BetaDegrees, 13.5);
  EXPECT_EQ(d3.WyAbove, 18.0);
  EXPECT_EQ(d3.WyUnder, 19.5);
  EXPECT_EQ(d3.WzAbove, 21.0);
  EXPECT_EQ(d3.WzUnder, 22.5);
  // All slots from 1 to 20 are filled, so a zero here shows that no slot feeds the torsion
  // modulus.
  EXPECT_EQ(d3.TorsionModulus, 0.0);
}

TEST(LibraryTransfer, DesignRowsFromTheFirstCategoryWalkTheWholeTree) {
  RecordingUserInterface ui;
  for (bool is3D : {false, true}) {
    UserSectionLibrary lib(is3D, ui);
    BuildSample(lib);
    lib.Select(lib.Roots()[0].Id);
    // With the first category selected the rows come from both categories, in tree order. The call
    // also moves the selection, so a caller that needs the old one must keep it.
    const auto rows = lib.DesignRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].description, "HEA 100 gr\xC3\xB6n");
    EXPECT_EQ(rows[2].description, "Square");
    EXPECT_EQ(lib.SelectedId(), lib.Roots()[1].Children[0].Id);  // the last node walked
    if (!is3D) {
      ASSERT_EQ(rows[0].values.size(), 5u);
      EXPECT_EQ(rows[0].values[1], " 0.00000E+00");  // the inertia, slot 4
      EXPECT_EQ(rows[0].values[4], " 1.000");
    } else {
      ASSERT_EQ(rows[0].values.size(), 12u);
      EXPECT_EQ(rows[0].values[0], " 0.00000E+00");  // the area is slot 4
      EXPECT_EQ(rows[0].values[2], " 0.00000E+00");  // H
      EXPECT_EQ(rows[0].values[9], " 0.00000E+00");  // Wt
      // The last two columns are empty texts and not zeros, but they still count towards the
      // twelve.
      EXPECT_EQ(rows[0].values[10], "");
      EXPECT_EQ(rows[0].values[11], "");
    }
  }
}

TEST(LibraryTransfer, LabelsCarryTheUnitsOfTheJob) {
  const auto si = LibraryFieldLabels(false, TUnitSystem{true, 2});
  EXPECT_EQ(si[0], Text(739) + " [kg/m3]");
  EXPECT_EQ(si[1], Text(746) + " [kN/mm2]");
  // Field 3 is slot 4 in both kinds, but it is an inertia in 2D and an area in 3D, hence the
  // fourth power here and the square below.
  EXPECT_EQ(si[3], Text(824) + " [mm4]");
  EXPECT_EQ(si[6], Text(2228));
  const auto imperial = LibraryFieldLabels(true, TUnitSystem{false, 6});
  EXPECT_EQ(imperial[0], Text(2077) + " [lb/in3]");
  EXPECT_EQ(imperial[1], Text(746) + " [cwt/yd2]");
  EXPECT_EQ(imperial[3], Text(744) + " [yd2]");
}

// The time of the same steps is measured in bench/.
TEST(LibrarySpeed, FiveThousandSectionsOpenSaveAndWalk) {
  RecordingUserInterface ui;
  QTemporaryDir dir;
  UserSectionLibrary lib(false, ui);
  std::string tree, data;
  for (int c = 0; c < 100; ++c) {
    tree += "Category " + std::to_string(c) + "\r\n";
    for (int s = 0; s < 50; ++s) {
      tree += "\tSection " + std::to_string(s) + "\r\n";
      // The record name differs from the names in the tree on purpose of the format: records are
      // matched to sections by position, and the name in the data file need not agree.
      data += "Section\r\n 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0\r\n";
    }
  }
  const std::string path = dir.filePath("big.USection").toStdString();
  Spit(path, tree);
  Spit(dir.filePath("big.DT2").toStdString(), data);
  ASSERT_TRUE(lib.Open(path, false));
  lib.Sort();
  ASSERT_TRUE(lib.Save(path, false));
  lib.Select(lib.Roots()[0].Id);
  EXPECT_EQ(lib.DesignRows().size(), 5000u);
}

}  // namespace
}  // namespace quorv::user_section_library_test
