// The calculator's item list: the material filters and readings, the row
// writer's conversions and checks (values by hand: 1000 mm2 = 1e-3 m2,
// 100 cm4 = 1e-6 m4 = 1e6 mm4, 10 cm3 = 1e-5 m3 = 1e4 mm3), the list
// commands, and what the copy and the drag carry. Its files are tested in
// tests/sections/item_list_file_test.cpp.
#include <gtest/gtest.h>

#include "model/recording_user_interface.h"
#include "propcalc/calculator_links.h"
#include "propcalc/item_list.h"

namespace quorv::item_list_test {
namespace {

// Imitates typing: one key is appended at a time and the filter corrects the text in place before
// the next. With "21a0" the a goes as soon as it arrives, and the 0 joins "21" to give 210.
std::string Typed(MaterialField f, const std::vector<std::string>& items, std::string start,
                  std::string_view keys) {
  for (char k : keys) {
    start += k;
    FilterMaterialText(f, items, start);
  }
  return start;
}

TEST(MaterialFields, FiltersKeepNumbersAndRefillEmptiedFields) {
  const MaterialFields m = InitialMaterialFields();
  EXPECT_EQ(Typed(MaterialField::EModulus, m.eModulus.items, "", "21a0"), "210");
  EXPECT_EQ(Typed(MaterialField::Poisson, m.poisson.items, "", "0.2.9"), "0.29");
  // removed is the filter's return value: true if a character was taken off, false when the text
  // was left alone or an empty field was refilled.
  struct Case {
    MaterialField field;
    std::string text, expected;
    bool removed;
  } cases[] = {
      {MaterialField::Poisson, "", "0.3", false},
      {MaterialField::Tension, "", "120", false},
      {MaterialField::Tension, "3x", "3", true},
      {MaterialField::Compression, "", "-120", false},
      {MaterialField::Compression, "-", "-", false},
      {MaterialField::Compression, "-3-", "-3", true},
      {MaterialField::Compression, "x", "x", false},  // one character is not tested
      {MaterialField::Density, "a", "1", true},
      {MaterialField::Density, "Steel : 7850", "Steel : 7850", false},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    const auto& items = c.field == MaterialField::Density ? m.density.items : m.poisson.items;
    EXPECT_EQ(FilterMaterialText(c.field, items, t), c.removed) << c.text;
    EXPECT_EQ(t, c.expected) << c.text;
  }
  EXPECT_DOUBLE_EQ(ReadMaterialValue("Steel : 210000000"), 210000000.0);
  EXPECT_DOUBLE_EQ(ReadMaterialValue("Aluminium : 0.33"), 0.33);
  EXPECT_DOUBLE_EQ(ReadMaterialValue("Steel :"), 0.0);
}

// Areas are in mm2, inertias in cm4 and moduli in cm3. The two inertias differ so that an exchange
// of axes shows, and TorsionConstant is left at its default.
CalcSectionValues Section() {
  CalcSectionValues s;
  s.Area = 1000.0;
  s.InertiaY = 100.0;
  s.InertiaZ = 50.0;
  s.ModulusAbove = 10.0;
  s.ModulusUnder = 10.0;
  s.ModulusLeft = 2.22;
  s.ModulusRight = 2.22;
  return s;
}

struct Added {
  ItemList list;
  MaterialFields m = InitialMaterialFields();
  RecordingUserInterface ui;
  CalcSectionValues s = Section();
  explicit Added(bool is3D) : list(is3D) {}
  WriteOutcome Add(int unitNo, const std::string& description = "section") {
    // AddItem() converts the values in place, so each call needs fresh ones; converting twice
    // would scale them wrongly. Tests that change s therefore call list.AddItem() themselves, as
    // Add() would overwrite the change.
    s = Section();
    return list.AddItem("", description, s, m, unitNo, "0.00", ui);
  }
};

TEST(WriteItemRow, ConvertsByUnitNumber2D) {
  // Unit numbers 1 and 3 write the section in metres, 2 and 4 in millimetres. The E modulus
  // differs by a factor of 1000 within each pair: 2.1e8 and 2.1e11, 210 and 210000.
  struct Case {
    int u;
    const char *e, *area, *inertia, *modulus;
  } cases[] = {
      {1, " 2.100E+08", " 1.000E-03", " 1.000E-06", " 1.000E-05"},
      {2, " 2.100E+02", " 1.000E+03", " 1.000E+06", " 1.000E+04"},
      {3, " 2.100E+11", " 1.000E-03", " 1.000E-06", " 1.000E-05"},
      {4, " 2.100E+05", " 1.000E+03", " 1.000E+06", " 1.000E+04"},
  };
  for (const Case& c : cases) {
    Added a(false);
    ASSERT_TRUE(a.Add(c.u).written);
    // Cell() takes the column first and then the row. Items start at row 1, and column 0 carries
    // the row's number.
    EXPECT_EQ(a.list.Cell(0, 1), "1");
    EXPECT_EQ(a.list.Cell(3, 1), c.e) << c.u;
    EXPECT_EQ(a.list.Cell(4, 1), " 7.850E+03");
    EXPECT_EQ(a.list.Cell(5, 1), c.area) << c.u;
    EXPECT_EQ(a.list.Cell(6, 1), c.inertia) << c.u;
    EXPECT_EQ(a.list.Cell(7, 1), c.modulus) << c.u;
    EXPECT_EQ(a.list.Cell(9, 1), " 0.29");
    EXPECT_EQ(a.list.Cell(10, 1), "300");
    EXPECT_EQ(a.list.Cell(11, 1), "-300");
    EXPECT_EQ(a.list.NextItemRow(), 2);
    EXPECT_EQ(a.list.Selector().back(), "  1");
  }
  // The conversion is made in place: the values are in list units afterwards.
  Added a(false);
  a.Add(1);
  EXPECT_DOUBLE_EQ(a.s.Area, 1e-3);
}

TEST(WriteItemRow, ThreeDColumnsCrossTheInertiasAndMarkMissingTorsion) {
  Added a(true);
  ASSERT_TRUE(a.Add(1).written);
  EXPECT_EQ(a.list.Cell(6, 1), "n.a.");
  EXPECT_EQ(a.list.Cell(7, 1), " 5.000E-07");  // InertiaZ under "Iyy"
  EXPECT_EQ(a.list.Cell(8, 1), " 1.000E-06");  // InertiaY under "Izz"
  EXPECT_EQ(a.list.Cell(10, 1), "0.00");
  EXPECT_EQ(a.list.Cell(11, 1), " 1.00E-05");
  EXPECT_EQ(a.list.Cell(13, 1), " 2.22E-06");
  for (int u : {1, 2}) {
    Added t(true);
    t.s = Section();
    // The torsion constant is taken in mm4, unlike the inertias in cm4: 42666.67 mm4 is 4.267e-8
    // m4 for unit number 1 and stays 4.267e4 for 2.
    t.s.TorsionConstant = 42666.67;
    ASSERT_TRUE(t.list.AddItem("", "x", t.s, t.m, u, "0.00", t.ui).written);
    EXPECT_EQ(t.list.Cell(6, 1), u == 1 ? " 4.267E-08" : " 4.267E+04");
  }
  Added n(true);
  n.s = Section();
  // A value that isn't a number is marked like a missing one. It shows in column 7 because the
  // inertias are exchanged there.
  n.s.InertiaZ = std::numeric_limits<double>::quiet_NaN();
  n.list.AddItem("", "x", n.s, n.m, 1, "0.00", n.ui);
  EXPECT_EQ(n.list.Cell(7, 1), "n.a.");
}

TEST(WriteItemRow, RefusedFieldsWriteNothingFromColumnThree) {
  // Each case breaks a single field, and focus names the field the refusal points to. The limits
  // themselves are refused: tension 0 and Poisson 1.
  struct Case {
    std::string tension, compression, poisson, message;
    MaterialField focus;
  } cases[] = {
      {"0", "-300", "Steel : 0.29", "Error. Max.Tensil<=0 !", MaterialField::Tension},
      {"300", "-", "Steel : 0.29", "Error. ", MaterialField::Compression},
      {"300", "5", "Steel : 0.29", "Error. Min.Compression>=0 !", MaterialField::Compression},
      {"300", "-300", "1", "Error. Poisson<0 or Poisson>1 !", MaterialField::Poisson},
  };
  for (bool is3D : {false, true}) {
    for (const Case& c : cases) {
      Added a(is3D);
      a.m.tension = c.tension;
      a.m.compression = c.compression;
      a.m.poisson.text = c.poisson;
      // The description is written even though the row is refused, so it stays in row 1. The row
      // still doesn't count as an item, since NextItemRow() remains 1.
      const WriteOutcome out = a.Add(1, "kept");
      EXPECT_FALSE(out.written);
      EXPECT_EQ(out.focus, c.focus);
      ASSERT_EQ(a.ui.events.size(), 1u);
      EXPECT_EQ(a.ui.events[0].text, c.message);
      EXPECT_EQ(a.list.Cell(2, 1), "kept");  // the page's columns stay
      EXPECT_EQ(a.list.Cell(3, 1), "");
      EXPECT_EQ(a.list.NextItemRow(), 1);
    }
  }
}

TEST(WriteItemRow, TypedMaterialIsListedOnceAndFullListRefuses) {
  Added a(false);
  a.m.eModulus.text = "205000000";
  a.Add(1);
  a.Add(1);
  // Both calls read the same typed text; it joins the choices once and the second call must not
  // repeat it.
  EXPECT_EQ(std::count(a.m.eModulus.items.begin(), a.m.eModulus.items.end(), "205000000"), 1);
  EXPECT_EQ(a.list.Cell(3, 2), " 2.050E+08");
  while (a.list.NextItemRow() <= MaxItemCount) a.Add(1);
  // The loop stops when the next free row passes MaxItemCount: rows start at 1, so 249 items leave
  // 250 as the next row.
  EXPECT_EQ(a.list.ItemCount(), 249);
  a.ui.events.clear();
  EXPECT_FALSE(a.Add(1).written);
  EXPECT_EQ(a.ui.events.at(0).text, "The item list is full !");
  EXPECT_EQ(a.list.ItemCount(), 249);
}

// The items differ only in their numbers and descriptions, so a test can follow a row by its text.
// The list is returned by value and outlives the helper's other objects.
ItemList ListOf(int n, bool is3D = false) {
  Added a(is3D);
  for (int i = 1; i <= n; ++i) a.Add(1, "item " + std::to_string(i));
  return a.list;
}

TEST(ItemListCommands, DeleteMovesTheRowsUpAndNamesAreCut) {
  ItemList list = ListOf(4);
  RecordingUserInterface ui;
  ui.answers.push_back(Answer::Yes);
  ASSERT_TRUE(list.DeleteItem(2, ui));
  EXPECT_EQ(ui.events.at(0).text, "Delete item ?");
  // The numbers belong to the rows and not to the items: "item 3" moves up to row 2 and is
  // numbered 2. The freed last row must be blank.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(list.Cell(0, r), std::to_string(r));
  EXPECT_EQ(list.Cell(2, 1), "item 1");
  EXPECT_EQ(list.Cell(2, 2), "item 3");
  EXPECT_EQ(list.Cell(2, 3), "item 4");
  EXPECT_EQ(list.Cell(0, 4), "");
  EXPECT_EQ(list.Cell(2, 4), "");
  EXPECT_EQ(list.Selector().size(), 3u);
  ui.answers.push_back(Answer::Yes);
  EXPECT_FALSE(list.DeleteItem(5, ui));
  EXPECT_EQ(ui.events.back().text, "Blank line !");
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(list.DeleteItem(1, ui));
  EXPECT_EQ(list.ItemCount(), 3);

  EXPECT_EQ(ItemListNameFrom(std::string(30, 'n')), std::string(24, 'n'));
  EXPECT_EQ(ItemListNameFrom(""), "Noname");
  list.ChangeDesignation(1, std::string(40, 'd'));
  EXPECT_EQ(list.Cell(1, 1), std::string(30, 'd'));
}

TEST(ItemListCopy, DesignListsAndGenerationWindowsGetTheirColumns) {
  ItemList list2 = ListOf(3);
  std::vector<std::vector<std::string>> got;
  GenerationItem2D gen2;
  // The receivers capture these flags by reference, so changing one opens or closes a window for
  // the next copy.
  bool list2Open = true, gen2Open = false;
  CalculatorReceivers r;
  r.designList2DOpen = [&] { return list2Open; };
  r.designList2D = [&](const auto& rows) { got = rows; };
  r.generation2DOpen = [&] { return gen2Open; };
  r.generation2D = [&](const GenerationItem2D& g) { gen2 = g; };
  RecordingUserInterface ui;
  // An empty selection copies all three rows; the generation window below is given the one row
  // named.
  ASSERT_TRUE(CopyItemsToDesignList(list2, "", r, true, ui));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0][0], "    1");
  EXPECT_EQ(got[2][0], "    3");
  EXPECT_EQ(got[1][1], "item 2");
  EXPECT_EQ(got[1][3], list2.Cell(6, 2));
  EXPECT_EQ(ui.events.at(0).text, "The beam properties have been copied to the make up list");

  list2Open = false;
  ui.events.clear();
  EXPECT_FALSE(CopyItemsToDesignList(list2, "  2", r, true, ui));
  EXPECT_EQ(ui.events.at(0).text, "The generation window is falsely closed !!");
  gen2Open = true;
  ASSERT_TRUE(CopyItemsToDesignList(list2, "2", r, true, ui));
  EXPECT_EQ(gen2.description, "item 2");
  EXPECT_EQ(gen2.tension, "300");
  EXPECT_EQ(gen2.compression, "-300");
  EXPECT_EQ(gen2.eModulus, " 2.100E+08");
  ui.beeps = 0;
  // Row 7 is not in the list of three; the answer is a beep and no copy.
  EXPECT_FALSE(CopyItemsToDesignList(list2, "7", r, true, ui));
  EXPECT_EQ(ui.beeps, 1);

  ItemList list3 = ListOf(1, true);
  CalculatorReceivers r3;
  r3.designList3DOpen = [] { return true; };
  r3.designList3D = [&](const auto& rows) { got = rows; };
  ASSERT_TRUE(CopyItemsToDesignList(list3, "", r3, false, ui));
  ASSERT_EQ(got.at(0).size(), 12u);
  // Without a torsion constant the list cell reads n.a., and a tiny number goes out in its place:
  // 1e-10 to the design list, 1e-9 to the generation window and the drag record.
  EXPECT_EQ(got[0][3], " 1.00000E-10");
  EXPECT_EQ(got[0][4], " 0.00000E+00");
  EXPECT_EQ(got[0][11], " 0.00000E+00");
  EXPECT_EQ(got[0][5], list3.Cell(7, 1));
  const GenerationItem3D g3 = GenerationFields3D(list3, 1);
  EXPECT_EQ(g3.torsion, "0.000000001");
  EXPECT_EQ(g3.ratioY, "1.000");
  EXPECT_EQ(g3.ratioZ, "1.000");
}

TEST(ItemListDrag, RecordsCarryTheRowAndTheTorsionConstant) {
  ItemList list = ListOf(3);
  const SectionDragRecord2D d = DragRecord2D(list, 3);
  EXPECT_EQ(d.Description, "item 3");
  EXPECT_DOUBLE_EQ(d.EModulus, 2.1e8);
  EXPECT_DOUBLE_EQ(d.Vi, 1e-3);
  EXPECT_DOUBLE_EQ(d.Vj, 1e-6);
  EXPECT_DOUBLE_EQ(d.MinCompression, -300.0);
  EXPECT_EQ(d.Source, SectionDragSource::PropertyCalculator);
  EXPECT_EQ(DecodeDragRecord2D(EncodeDragRecord2D(d)), d);

  Added a(true);
  a.Add(1);
  // Fresh values again, because Add() left a.s converted to list units.
  a.s = Section();
  a.s.TorsionConstant = 42666.67;
  a.list.AddItem("", "tube", a.s, a.m, 1, "0.00", a.ui);
  EXPECT_DOUBLE_EQ(DragRecord3D(a.list, 1).Torsion, 1e-9);
  const CalculatorDragRecord3D t = DragRecord3D(a.list, 2);
  // Read back from the cell's rounded text, so 4.267e-8 and not 4.266667e-8.
  EXPECT_DOUBLE_EQ(t.Torsion, 4.267e-8);
  // Follows the list's exchanged columns, so this is the section's InertiaZ, 50 cm4.
  EXPECT_DOUBLE_EQ(t.InertiaY, 5e-7);
  EXPECT_DOUBLE_EQ(t.KzLeft, 2.22e-6);
  const auto back = DecodeDragRecord3D(EncodeDragRecord3D(t));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->Torsion, t.Torsion);
  EXPECT_EQ(back->Description, "tube");
  // A text that lacks most of a record's fields is refused instead of giving a half-filled record.
  EXPECT_FALSE(DecodeDragRecord2D("x\n1\n"));
}

}  // namespace
}  // namespace quorv::item_list_test
