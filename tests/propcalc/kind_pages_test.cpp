// The calculator's kind pages without widgets: what each page shows and
// stores for a catalogue node, a group heading and a typed section, the
// field filters, the held key, the add with its recompute around the row
// writer, the rolled pages' lookup and dimension parsing over the real
// trees, the rotation answer and the picture overlay.
#include <gtest/gtest.h>

#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "propcalc/catalogue.h"
#include "propcalc/item_list.h"
#include "propcalc/kind_pages.h"

namespace quorv::kind_pages_test {
namespace {

// Loads the catalogues on the first call and shares that one copy with the whole test program. It
// is handed out as const, so a test that needs a different value table must change the copy inside
// its own Host.
const CalculatorCatalogues& Real() {
  static const CalculatorCatalogues c = LoadCalculatorCatalogues();
  return c;
}

// The records the rolled pages' examples quote, each at the first line of
// its family, in a table of the real one's length.
std::vector<std::string> QuotedRecords() {
  // Lines not overwritten below stay "-", so a lookup that lands on the wrong index finds no
  // number to pass with. The table keeps the real length because the pages address it by position.
  std::vector<std::string> t(Real().valueTable.size(), "-");
  // Writes without a bounds check: the real table must reach past index 357, the last line of the
  // record put at 351.
  const auto put = [&t](std::size_t at, std::vector<std::string> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) t[at + i] = lines[i];
  };
  put(0, {"HR U50x38", "5.59", "7.12", "26.4", "10.6", "9.12", "3.75", "2380"});
  put(112, {"HR I80x42", "5.95", "7.58", "77.8", "19.3", "6.29", "3", "3180"});
  put(248, {"T20x20x3", "0.88", "1.12", "0.38", "0.27", "0.2", "0.2", "800"});
  // Angle records group their values differently: both inertias first, then both moduli. They are
  // also one line shorter, seven instead of eight, which is why the next record starts at 344 + 7
  // = 351.
  put(344, {"L section 20x20x3", "0.88", "1.12", "0.39", "0.39", "0.28", "0.28"});
  put(351, {"L section 25x40x4", "1.93", "2.46", "3.89", "1.16", "1.47", "0.618"});
  return t;
}

// A window stand-in: the shared values, the flags and the adds, converted
// in place as the row writer does (u = 1: mm² to m²).
class Host : public CalculatorPageHost {
 public:
  // Copies the shared catalogues, so swapping in the quoted table changes this host alone.
  explicit Host(bool quoted = false) : catalogues(Real()) {
    if (quoted) catalogues.valueTable = QuotedRecords();
  }
  CalcSectionValues& CalcSection() override { return section; }
  bool Is3D() const override { return is3D; }
  const CalculatorCatalogues& PageCatalogues() const override { return catalogues; }
  UserInterface& PageUi() override { return ui; }
  CalculatorFlags& Flags() override { return flags; }
  bool AddSection(const std::string& designation, const std::string& description) override {
    // The copy has to be taken before the conversion below. The tests read adds for what the page
    // handed over (224 mm²) and section for what the writer left behind (0.000224 m²).
    adds.push_back({designation, description, section});
    section.Area /= 1e6;
    section.InertiaY /= 1e8;
    return true;
  }
  struct Added {
    std::string designation, description;
    CalcSectionValues values;
  };
  CalculatorCatalogues catalogues;
  CalcSectionValues section;
  bool is3D = false;
  RecordingUserInterface ui;
  CalculatorFlags flags;
  std::vector<Added> adds;
};

// Finds a node by its exact text in the tree of the given tab; the first match wins. Catalogue
// numbers count from 1 and the trees from 0, hence the - 1. An unknown text fails the test and
// returns -1, which the caller then still passes on.
int Node(int tab, const std::string& text) {
  const CatalogueTree& t = Real().trees[static_cast<std::size_t>(CalculatorTabs[tab].catalogue - 1)];
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].text == text) return static_cast<int>(i);
  ADD_FAILURE() << text;
  return -1;
}

// The value written at row y of the feature canvas.
std::string Value(const CalculatorPage& p, int y) {
  for (const PlacedText& t : p.View().features)
    if (t.x == 150 && t.y == y) return t.text;
  // A missing row gives a text no page writes, so it fails an ordinary comparison, and a test can
  // also ask for it to show that a row is absent.
  return "<none>";
}
std::string At(const std::vector<PlacedText>& texts, int x, int y) {
  for (const PlacedText& t : texts)
    if (t.x == x && t.y == y) return t.text;
  return "<none>";
}
// Collects the message texts in the order they were raised. Beeps are counted separately in
// ui.beeps and do not appear here.
std::vector<std::string> Messages(const RecordingUserInterface& ui) {
  std::vector<std::string> m;
  for (const auto& e : ui.events) m.push_back(e.text);
  return m;
}

TEST(KindPages, RectangularHollowCatalogueNodeTurnedAndIn3D) {
  Host host;
  auto page = MakeKindPage(0, host);
  page->NodeSelected(Node(0, "40x20x2"));
  const CalculatorPageView& v = page->View();
  EXPECT_EQ(v.dataCaption, "40x20x2 Rectangular hollow section");
  EXPECT_EQ(At(v.features, 5, 5), "40x20x2 Rect. hollow section features :");
  EXPECT_EQ(At(v.features, 5, 22), "G /Self weight/: ");
  EXPECT_EQ(Value(*page, 22), "  1.76 Kg/m");
  // 40·20 − 36·16 = 224 mm². The moduli further down divide the inertia by the half height: 1.44
  // cm⁴ / 1 cm = 1.44 cm³.
  EXPECT_EQ(Value(*page, 35), "224.00 mm^2");
  EXPECT_EQ(Value(*page, 48), "  1.44 cm^4");
  EXPECT_EQ(Value(*page, 61), "  4.45 cm^4");
  EXPECT_EQ(Value(*page, 74), "  1.44 cm^3");
  EXPECT_EQ(Value(*page, 87), "  1.44 cm^3");
  EXPECT_EQ(v.fields, (std::vector<std::string>{"40", "20", "2"}));
  EXPECT_FALSE(v.fieldsEnabled);
  EXPECT_TRUE(v.addEnabled);
  EXPECT_EQ(At(v.labels, 195, 85), " 20    ");
  EXPECT_EQ(At(v.labels, 112, 1), " 40    ");
  EXPECT_NEAR(host.section.TorsionConstant, 33418.29, 0.01);
  EXPECT_TRUE(v.side.empty());

  page->SetPictureAngle(30);
  // Setting the angle is followed by Rotated to bring the values up to date. At 30° the inertia is
  // 1.438·0.75 + 4.446·0.25 = 2.19 cm⁴, and the farthest corner stands 1.866 cm from the axis, so
  // the modulus falls to 1.17 although the inertia grew.
  page->Rotated();
  EXPECT_EQ(Value(*page, 48), "  2.19 cm^4");
  EXPECT_EQ(Value(*page, 61), "  3.69 cm^4");
  EXPECT_EQ(Value(*page, 74), "  1.17 cm^3");
  EXPECT_NEAR(host.section.ModulusUnder, 1.17, 0.005);

  // 3D: the feature text at the (0) angle, the stored values a quarter turned.
  Host host3;
  host3.is3D = true;
  auto page3 = MakeKindPage(0, host3);
  page3->NodeSelected(Node(0, "40x20x2"));
  EXPECT_EQ(Value(*page3, 48), "  1.44 cm^4");
  EXPECT_NEAR(host3.section.InertiaY, 4.45, 0.005);
  EXPECT_NEAR(host3.section.InertiaZ, 1.44, 0.005);
  // The quarter turn puts the 40 mm side across the axis: 4.45 cm⁴ / 2 cm = 2.22 cm³. Above and
  // below keep the unturned 1.44.
  EXPECT_NEAR(host3.section.ModulusLeft, 2.22, 0.005);
  EXPECT_NEAR(host3.section.ModulusRight, 2.22, 0.005);
  EXPECT_NEAR(host3.section.ModulusAbove, 1.44, 0.005);
  EXPECT_EQ(At(page3->View().side, 10, 10), "KyLeft:   2.22 cm^3");
  EXPECT_EQ(At(page3->View().side, 10, 25), "KyRight:   2.22 cm^3");

  // The double click: the unturned values and the moduli about both axes.
  page->DoubleClicked();
  EXPECT_EQ(At(page->View().features, 5, 74), "Kyy/Modulus/: ");
  EXPECT_EQ(Value(*page, 74), "  1.44 cm^3");
  EXPECT_EQ(Value(*page, 87), "  2.22 cm^3");
  EXPECT_NEAR(host.section.InertiaY, 1.44, 0.005);
}

TEST(KindPages, OtherCatalogueNodes) {
  // The pipe appears twice because its torsion constant depends on the mode: it stays 0 in 2D and
  // is stored in 3D, as twice the inertia in mm⁴. The solid pages store theirs in 2D as well.
  struct Case {
    int tab;
    const char* node;
    bool is3D;
    std::vector<std::pair<int, std::string>> values;  // y, text at x = 150
    double torsion;
  } cases[] = {
      {1, "1/2\" pipe diameter:21,3x2,3", false,
       {{22, "  1.08 Kg/m"}, {35, "137.29 mm^2"}, {48, "  0.63 cm^4"}, {61, "  0.59 cm^3"}}, 0.0},
      {1, "1/2\" pipe diameter:21,3x2,3", true, {{48, "  0.63 cm^4"}}, 12571.77},
      {2, "R.S. section :20x20", false,
       {{22, "  3.14 Kg/m"}, {35, "400.00 mm^2"}, {48, "  1.33 cm^4"}, {74, "  1.33 cm^3"}}, 22492.32},
      {3, "Circ.solid section diameter:20", false,
       {{22, "  2.47 Kg/m"}, {35, "314.16 mm^2"}, {48, "  0.79 cm^4"}, {61, "  0.79 cm^3"}}, 15707.96},
      {4, "R. section 20x5", false,
       {{35, "100.00 mm^2"}, {48, "  0.02 cm^4"}, {61, "  0.33 cm^4"}, {74, "  0.08 cm^3"}}, 702.03},
  };
  for (const Case& c : cases) {
    // A fresh host for each case keeps a value left by the previous page from satisfying an
    // expectation.
    Host host;
    host.is3D = c.is3D;
    auto page = MakeKindPage(c.tab, host);
    page->NodeSelected(Node(c.tab, c.node));
    for (const auto& [y, text] : c.values) EXPECT_EQ(Value(*page, y), text) << c.node << " " << y;
    EXPECT_NEAR(host.section.TorsionConstant, c.torsion, 0.01) << c.node;
    EXPECT_TRUE(page->View().addEnabled) << c.node;
    EXPECT_TRUE(host.ui.events.empty()) << c.node;
  }
  Host host;
  auto ch = MakeKindPage(1, host);
  ch->NodeSelected(Node(1, "1/2\" pipe diameter:21,3x2,3"));
  // The decimal comma of the catalogue text becomes a point in the edit fields, while the picture
  // label below keeps the comma.
  EXPECT_EQ(ch->View().fields, (std::vector<std::string>{"21.3", "2.3"}));
  EXPECT_EQ(At(ch->View().labels, 50, 115), "2,3");  // as the catalogue writes it
  auto rs = MakeKindPage(2, host);
  rs->NodeSelected(Node(2, "R.S. section :20x20"));
  EXPECT_EQ(At(rs->View().features, 5, 5), "Rect. solid section features :20x20");
  rs->SetPictureAngle(45);
  rs->Rotated();
  // Turning a square leaves its inertia at 1.33 cm⁴, but at 45° the corner is 1.414 cm away, so
  // the modulus drops to 1.33 / 1.414 = 0.94.
  EXPECT_EQ(Value(*rs, 74), "  0.94 cm^3");
  auto flat = MakeKindPage(4, host);
  flat->NodeSelected(Node(4, "R. section 20x5"));
  flat->SetPictureAngle(90);
  flat->Rotated();
  // At 90° the bar stands on edge and the two inertias change places. The half height grows from
  // 0.25 to 1 cm, giving 0.33 / 1 = 0.33 cm³ instead of 0.08.
  EXPECT_EQ(Value(*flat, 48), "  0.33 cm^4");
  EXPECT_EQ(Value(*flat, 74), "  0.33 cm^3");
  EXPECT_EQ(flat->View().dataCaption, "R. section 20x5");
}

TEST(KindPages, GroupHeadingsClearThePageAndKeepTheSection) {
  struct Case {
    int tab;
    const char* node;
    const char* caption;
  } cases[] = {{0, "40x20", "Rectangular hollow section"},
               {4, "Ribbon section 20x...", "Ribbon section"},
               {7, "Cold rolled U section", "Cold rolled U section"},
               {8, "I section IPE;EUR 19", "I section IPE;EUR 19"},
               {5, "L section 20x...", "L section"},
               {5, "Hot rolled L section", "L section"}};
  for (const Case& c : cases) {
    Host host;
    auto page = MakeKindPage(c.tab, host);
    page->NodeSelected(Node(c.tab, c.node));
    // A marker value between two selections of the same heading: if the second one cleared or
    // recomputed the shared section, 123 would be gone.
    host.section.Area = 123.0;
    page->NodeSelected(Node(c.tab, c.node));
    EXPECT_EQ(page->View().dataCaption, c.caption) << c.node;
    EXPECT_TRUE(page->View().features.empty()) << c.node;
    EXPECT_FALSE(page->View().addEnabled) << c.node;
    EXPECT_EQ(host.section.Area, 123.0) << c.node;
    // The width and height fields read 0 (the rolled pages have none).
    const std::vector<std::string>& f = page->View().fields;
    // The bound of two leaves out the wall thickness, which is not expected to read 0, and drops
    // to nothing on pages without fields.
    for (std::size_t i = 0; i < std::min<std::size_t>(f.size(), 2); ++i) EXPECT_EQ(f[i], "0") << c.node;
  }
}

TEST(KindPages, CustomSectionsAndTheirFieldFilters) {
  Host host;
  auto rh = MakeKindPage(0, host);
  // Node 0 is the custom entry on the pages tested here. Selecting it fills in starting sizes and
  // unlocks the fields, and each edit after that recomputes at once without a separate call.
  rh->NodeSelected(0);
  EXPECT_EQ(rh->View().fields, (std::vector<std::string>{"20", "20", "1"}));
  EXPECT_TRUE(rh->View().fieldsEnabled);
  EXPECT_EQ(At(rh->View().features, 5, 5), "20x20x1 Rect. hollow section features :");
  rh->FieldEdited(0, "40");
  rh->FieldEdited(1, "40");
  rh->FieldEdited(2, "20");
  EXPECT_TRUE(rh->View().addEnabled);  // a = 2t is shown
  // Twice the wall may equal the side but not exceed it: 2·20 = 40 still shows values, 2·21 = 42
  // replaces all feature rows with the single error line and disables the add.
  rh->FieldEdited(2, "21");
  EXPECT_EQ(At(rh->View().features, 5, 5), "Error data !");
  EXPECT_EQ(rh->View().features.size(), 1u);
  EXPECT_FALSE(rh->View().addEnabled);
  rh->FieldEdited(0, "20");
  rh->FieldEdited(1, "20");
  rh->FieldEdited(2, "10");
  EXPECT_EQ(Value(*rh, 35), "400.00 mm^2");  // a full 20 × 20 square
  // Display and add apply different limits. A wall of exactly half the side is shown with its
  // values, yet the add is refused with a message and nothing reaches the row writer.
  rh->Add();
  EXPECT_TRUE(host.adds.empty());
  EXPECT_EQ(Messages(host.ui), std::vector<std::string>{"Error !"});
  // Each call carries the whole text of the field, as an edit event does after every keystroke.
  for (const char* typed : {"", "1", "12", "12a"}) rh->FieldEdited(0, typed);
  EXPECT_EQ(rh->View().fields[0], "12");
  // The filter removes the offending character rather than restoring the former text: the field
  // held 10 before, and 1.5 is what remains once the second point is dropped.
  rh->FieldEdited(2, "1.5.");
  EXPECT_EQ(rh->View().fields[2], "1.5");
  rh->FieldEdited(2, "");
  EXPECT_EQ(rh->View().fields[2], "1");

  auto ch = MakeKindPage(1, host);
  ch->NodeSelected(0);
  EXPECT_EQ(ch->View().fields, (std::vector<std::string>{"22", "2"}));
  EXPECT_TRUE(ch->View().addEnabled);
  EXPECT_EQ(ch->View().dataCaption, "Pipe 22x2");
  // A diameter of 1 cannot hold the wall of 2. This case and the zero wall below have different
  // error texts, so the two checks must stay distinguishable.
  ch->FieldEdited(0, "1");
  EXPECT_EQ(At(ch->View().features, 5, 5), "Invalid data !");
  EXPECT_FALSE(ch->View().addEnabled);
  ch->FieldEdited(0, "30");
  ch->FieldEdited(1, "0");
  EXPECT_EQ(At(ch->View().features, 5, 5), "Error !");
  ch->FieldEdited(1, "");  // refilled "0"
  EXPECT_EQ(ch->View().fields[1], "0");
  ch->FieldEdited(0, "");
  EXPECT_EQ(ch->View().fields, (std::vector<std::string>{"1", "0"}));

  Host host3;
  host3.is3D = true;
  auto cs = MakeKindPage(3, host3);
  // A value the page could not compute, so the check below proves that the torsion constant was
  // really written: π·20⁴/32 = 15707.96 mm⁴.
  host3.section.TorsionConstant = 99.0;
  cs->NodeSelected(0);
  EXPECT_EQ(cs->View().fields[0], "20");
  EXPECT_EQ(At(cs->View().features, 10, 80), "Custom-sized rounds to set up !");
  EXPECT_EQ(host3.section.InertiaZ, host3.section.InertiaY);
  EXPECT_NEAR(host3.section.TorsionConstant, 15707.96, 0.01);
  // The valid digit raises no message; the single one expected below comes from the letter in the
  // next edit.
  cs->FieldEdited(0, "2");
  cs->FieldEdited(0, "2a");
  EXPECT_EQ(cs->View().fields[0], "2");
  EXPECT_EQ(Messages(host3.ui), std::vector<std::string>{"Only integer !"});
  // An emptied diameter becomes 0, and that size is computed like any other. Area and modulus must
  // come out as exact zeros, not as the result of dividing by a zero radius.
  cs->FieldEdited(0, "");
  EXPECT_EQ(cs->View().fields[0], "0");
  EXPECT_EQ(host3.section.Area, 0.0);
  EXPECT_EQ(host3.section.ModulusAbove, 0.0);
  EXPECT_EQ(Value(*cs, 35), "  0.00 mm^2");

  auto rs = MakeKindPage(2, host);
  rs->NodeSelected(0);
  EXPECT_EQ(rs->View().fields, (std::vector<std::string>{"10", "10"}));
  EXPECT_TRUE(rs->View().addEnabled);
  // Width 30, height 10: 30·10³/12 = 2500 mm⁴ = 0.25 cm⁴ and 10·30³/12 = 2.25 cm⁴. The modulus is
  // 0.25 / 0.5 = 0.50 cm³.
  rs->FieldEdited(0, "30");
  EXPECT_EQ(Value(*rs, 48), "  0.25 cm^4");
  EXPECT_EQ(Value(*rs, 61), "  2.25 cm^4");
  EXPECT_EQ(Value(*rs, 74), "  0.50 cm^3");
  EXPECT_NEAR(host.section.TorsionConstant, 7899.51, 0.01);
  rs->SetPictureAngle(90);
  // Recomputes from the sizes in the fields at the new angle. The inertias swap and the half
  // height is now 1.5 cm: 2.25 / 1.5 = 1.50 cm³.
  rs->Custom();
  EXPECT_EQ(Value(*rs, 48), "  2.25 cm^4");
  EXPECT_EQ(Value(*rs, 74), "  1.50 cm^3");
  rs->FieldEdited(1, "");
  EXPECT_EQ(rs->View().fields[1], "10");

  auto flat = MakeKindPage(4, host);
  flat->NodeSelected(0);
  EXPECT_EQ(flat->View().fields, (std::vector<std::string>{"20", "5"}));
  EXPECT_EQ(flat->View().dataCaption, "Ribbon section");
  EXPECT_TRUE(flat->View().addEnabled);
  EXPECT_EQ(At(flat->View().features, 5, 5), "Ribbon section features :20x5");
  // The refill for an emptied field is fixed per field and need not match the starting size: this
  // width began at 20 but comes back as 40.
  flat->FieldEdited(0, "");
  EXPECT_EQ(flat->View().fields[0], "40");
  flat->FieldEdited(1, "2a");
  EXPECT_EQ(flat->View().fields[1], "2");
}

TEST(KindPages, RolledPagesFromTheQuotedRecords) {
  Host host(true);
  auto u = MakeKindPage(7, host);
  // The node number comes from the real tree while the figures come from the quoted table, so this
  // also checks that the page maps the entry to the right record.
  u->NodeSelected(Node(7, "HR U50x38"));
  EXPECT_EQ(u->View().dataCaption, "HR U50x38 section");
  EXPECT_EQ(At(u->View().features, 5, 5), "HR U50x38 section features :");
  EXPECT_EQ(Value(*u, 22), "5.59 Kg/m");
  EXPECT_EQ(Value(*u, 35), "712.00 mm^2");
  EXPECT_EQ(Value(*u, 48), " 26.40 cm^4");
  EXPECT_EQ(Value(*u, 61), "  9.12 cm^4");
  // Moduli are derived from the inertia, not copied from the record: 26.4 / 2.5 = 10.56, where the
  // record rounds to 10.6. The centroid distance in the last row is 9.12 / 3.75 = 2.43 cm.
  EXPECT_EQ(Value(*u, 74), " 10.56 cm^3");
  EXPECT_EQ(Value(*u, 87), " 10.56 cm^3");
  EXPECT_EQ(Value(*u, 100), "2.43 cm");
  EXPECT_EQ(At(u->View().labels, 155, 30), "2.43");
  u->SetPictureAngle(90);
  u->Rotated();
  EXPECT_EQ(Value(*u, 48), "  9.12 cm^4");
  // On its side the channel is no longer symmetric about the axis. The two edges lie 2.432 and 3.8
  // − 2.432 = 1.368 cm away, giving 9.12 / 2.432 = 3.75 and 9.12 / 1.368 = 6.67.
  EXPECT_EQ(Value(*u, 74), "  3.75 cm^3");
  EXPECT_EQ(Value(*u, 87), "  6.67 cm^3");
  u->Add();
  ASSERT_EQ(host.adds.size(), 1u);
  EXPECT_EQ(host.adds[0].description, "HR U50x38 section Rotate :90 deg.");

  Host host3(true);
  host3.is3D = true;
  auto u3 = MakeKindPage(7, host3);
  u3->SetPictureAngle(90);  // cannot turn in 3D
  u3->NodeSelected(Node(7, "HR U50x38"));
  EXPECT_EQ(At(u3->View().side, 10, 10), "KyLeft:   3.75 cm^3");
  EXPECT_EQ(At(u3->View().side, 10, 25), "KyRight:   6.67 cm^3");
  // The stored inertias are swapped once, by the 3D quarter turn. Had the 90° set above counted as
  // well, they would be back at 26.40 and 9.12.
  EXPECT_NEAR(host3.section.InertiaY, 9.12, 1e-9);
  EXPECT_NEAR(host3.section.InertiaZ, 26.40, 1e-9);
  EXPECT_NEAR(host3.section.ModulusAbove, 10.56, 0.005);
  EXPECT_EQ(At(u3->View().labels, 155, 30), "2.43");

  auto i = MakeKindPage(8, host);
  // An angle set before the selection is applied by it, with no call to Rotated: 77.8·0.75 +
  // 6.29·0.25 = 59.92 cm⁴.
  i->SetPictureAngle(30);
  i->NodeSelected(Node(8, "HR I80x42"));
  EXPECT_EQ(Value(*i, 48), " 59.92 cm^4");
  EXPECT_EQ(Value(*i, 61), " 24.17 cm^4");
  EXPECT_EQ(At(i->View().features, 5, 87), "Kyunder /Modulus/: ");
  EXPECT_EQ(Value(*i, 87), " 13.27 cm^3");
  EXPECT_EQ(Value(*i, 100), "<none>");

  auto t = MakeKindPage(6, host);
  t->NodeSelected(Node(6, "T20x20x3"));
  EXPECT_EQ(t->View().dataCaption, "T20x20x3 section");
  EXPECT_EQ(At(t->View().features, 5, 74), "Kxabove/Modulus/: ");
  // The centroid lies 0.38 / 0.27 = 1.41 cm from the upper edge, leaving 2 − 1.41 = 0.59 cm below,
  // so the lower modulus is 0.38 / 0.593 = 0.64.
  EXPECT_EQ(Value(*t, 74), "  0.27 cm^3");
  EXPECT_EQ(Value(*t, 87), "  0.64 cm^3");
  EXPECT_EQ(Value(*t, 100), "1.41 cm");

  auto l = MakeKindPage(5, host);
  l->NodeSelected(Node(5, "L section 20x20x3"));
  EXPECT_EQ(At(l->View().features, 5, 5), "L section 20x20x3 features :");
  EXPECT_EQ(Value(*l, 48), "  0.39 cm^4");
  EXPECT_EQ(Value(*l, 61), "  0.39 cm^4");
  EXPECT_EQ(Value(*l, 74), "  0.28 cm^3");
  EXPECT_EQ(Value(*l, 87), "  0.64 cm^3");
  EXPECT_EQ(Value(*l, 100), "e1: 1.4 e2: 1.4 cm");
  l->SetPictureAngle(90);
  l->NodeSelected(Node(5, "L section 25x40x4"));
  EXPECT_EQ(Value(*l, 48), "  1.16 cm^4");
  EXPECT_EQ(Value(*l, 61), "  3.89 cm^4");
  // With the 25 mm leg upright the centroid distance is 1.16 / 0.618 = 1.877 cm, and the other
  // edge is 2.5 − 1.877 = 0.623 cm away: 1.16 / 0.623 = 1.86.
  EXPECT_EQ(Value(*l, 74), "  0.62 cm^3");
  EXPECT_EQ(Value(*l, 87), "  1.86 cm^3");
  EXPECT_EQ(At(l->View().labels, 40, 43), "  40   ");
  EXPECT_TRUE(host.ui.events.empty());
}

TEST(KindPages, AddsRecomputeAroundTheWriter) {
  Host host;
  auto rh = MakeKindPage(0, host);
  rh->NodeSelected(Node(0, "40x20x2"));
  rh->Add();
  rh->Add();  // the writer converted in place: the page computes again first
  ASSERT_EQ(host.adds.size(), 2u);
  EXPECT_EQ(host.adds[0].designation, "");
  EXPECT_EQ(host.adds[0].description, "40x20x2 R.H. section");
  // Without the recompute the second add would pass on 0.000224, the figure the first one left in
  // the shared section.
  EXPECT_EQ(host.adds[1].values.Area, 224.0);
  rh->SetPictureAngle(30);
  rh->Add();
  EXPECT_EQ(host.adds.back().description, "40x20x2 R.H. section Rotate :30 deg.");

  auto flat = MakeKindPage(4, host);
  flat->SetPictureAngle(30);
  flat->NodeSelected(Node(4, "R. section 20x5"));
  flat->Add();
  EXPECT_EQ(host.adds.back().description, "R. section 20x5 Rotate :30 deg.");

  // The round pages write first and compute afterwards.
  auto cs = MakeKindPage(3, host);
  cs->NodeSelected(Node(3, "Circ.solid section diameter:20"));
  cs->Add();
  EXPECT_EQ(host.adds.back().description, "Circ.solid section diam.:20");
  // The writer has already converted the area, so a value in mm² here shows that the page computed
  // again after the add. The selection before it matters: it supplies the values the writer
  // receives.
  EXPECT_NEAR(host.section.Area, 314.16, 0.005);
  auto ch = MakeKindPage(1, host);
  ch->NodeSelected(0);
  ch->Add();
  EXPECT_EQ(host.adds.back().description, "Pipe diameter:22x2");
  EXPECT_NEAR(host.section.Area, 125.66, 0.005);
  auto rs = MakeKindPage(2, host);
  rs->SetPictureAngle(30);
  rs->NodeSelected(Node(2, "R.S. section :20x20"));
  rs->Add();
  EXPECT_EQ(host.adds.back().description, "Rect. solid section 20x20 Rotate :30 deg.");
}

TEST(KindPages, HiddenFieldsFilterAndCount) {
  Host host;
  auto u = MakeKindPage(7, host);
  u->HiddenFieldEdited(0, "1a2");
  EXPECT_EQ(u->View().length, "12");
  // Whether a rejected character beeps depends on a user setting, so the expected count is read
  // from the settings instead of being fixed.
  EXPECT_EQ(host.ui.beeps, AppSettings().SoundOnWarnings ? 1 : 0);
  u->HiddenFieldEdited(0, "");
  EXPECT_EQ(u->View().length, "0");
  u->HiddenFieldEdited(1, "");
  EXPECT_EQ(u->View().pieces, "1");
  u->HiddenFieldEdited(2, "Purlin");
  // The second number follows the length of the text: "Purlin" has 6 letters.
  EXPECT_EQ(u->View().designationCaption, "Designation  : 30/6");
  u->NodeSelected(Node(7, "HR U50x38"));  // every selection resets them
  EXPECT_EQ(u->View().length, "0");
  EXPECT_EQ(u->View().designation, "");
}

TEST(KindPages, AHeldKeyComputesOnlyOnRelease) {
  Host host;
  auto l = MakeKindPage(5, host);
  const int start = Node(5, "L section 20x20x3");
  l->NodeSelected(start);
  // Read after the first selection, so that its own computation is not counted.
  const int before = l->Computations();
  l->KeyPressed(false);
  // Imitates auto-repeat: the selection moves on while each release and press is flagged as a
  // repeat. Only the release with false ends the hold, and it computes once, for the node reached
  // last.
  for (int k = 1; k <= 10; ++k) {
    l->NodeSelected(start + k);
    l->KeyReleased(true);
    l->KeyPressed(true);
  }
  EXPECT_EQ(l->Computations(), before);
  l->KeyReleased(false);
  EXPECT_EQ(l->Computations(), before + 1);
  EXPECT_EQ(l->SelectedNode(), start + 10);
  // Tab number and tree index differ: the page is tab 5, its entries are in tree 8.
  const std::string reached = Real().trees[8][static_cast<std::size_t>(start + 10)].text;
  // Ten steps down may end on a group heading, which ends in "..." or in "section", while a
  // section entry ends in a digit. The expected caption depends on which it is.
  const bool heading = reached.back() == '.' || reached.back() == 'n';
  EXPECT_EQ(l->View().dataCaption, heading ? std::string("L section") : reached);
  // The round pages have no key handlers.
  auto cs = MakeKindPage(3, host);
  cs->KeyPressed(false);
  // The flag belongs to the host both pages share, so this also needs it to be on again after the
  // release above.
  EXPECT_TRUE(host.flags.TreeRecomputeOn);
}

// The table fixes how odd entries read. A size number before the dimensions is skipped ("100
// 96x100" gives 96 and 100), the channel reader leaves a third number out, and both angle examples
// give the longer leg first, whichever way they are written.
TEST(KindPages, EntriesParseAndHeadingsAreRecognisedOverTheRealTrees) {
  struct Parse {
    std::optional<EntryDimensions> (*read)(std::string_view);
    const char* text;
    double a, b, t;
  } parses[] = {{ChannelDimensions, "HR U50x38", 50, 38, 0},
                {ChannelDimensions, "CR U20x20x1.5", 20, 20, 0},
                {IBeamDimensions, "HR I80x42", 80, 42, 0},
                {IBeamDimensions, "IPE 80x46", 80, 46, 0},
                {IBeamDimensions, "IPB;HE-B 100x100", 100, 100, 0},
                {IBeamDimensions, "I PBI;(HE-A) 100 96x100", 96, 100, 0},
                {IBeamDimensions, "I PBI;(HE-A) 1000 990x300", 990, 300, 0},
                {TeeDimensions, "T25x25x3.5", 25, 25, 3.5},
                {AngleDimensions, "L section 25x40x4", 40, 25, 4},
                {AngleDimensions, "CR L section 40x20x2", 40, 20, 2},
                {FlatBarDimensions, "R. section 20x5", 20, 5, 0},
                {CircHollowDimensions, "1/2\" pipe diameter:21,3x2,3", 21.3, 2.3, 0}};
  for (const Parse& p : parses) {
    const std::optional<EntryDimensions> d = p.read(p.text);
    // Must be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(d) << p.text;
    EXPECT_DOUBLE_EQ(d->a, p.a) << p.text;
    EXPECT_DOUBLE_EQ(d->b, p.b) << p.text;
    EXPECT_DOUBLE_EQ(d->t, p.t) << p.text;
  }
  // Every node of every tree: a section entry reads, a heading is one.
  using Reader = std::optional<EntryDimensions> (*)(std::string_view);
  // Indexed by tab number, so the order must follow the tabs.
  const Reader readers[9] = {RectHollowDimensions, CircHollowDimensions, RectSolidDimensions,
                             CircSolidDimensions,  FlatBarDimensions,    AngleDimensions,
                             TeeDimensions,        ChannelDimensions,    IBeamDimensions};
  for (int tab = 0; tab < 9; ++tab) {
    const CatalogueTree& tree = Real().trees[static_cast<std::size_t>(CalculatorTabs[tab].catalogue - 1)];
    int sections = 0;
    for (std::size_t n = 0; n < tree.size(); ++n) {
      const std::string& text = tree[n].text;
      // A leaf like the sections, but its text holds no dimensions to read.
      if (text == "Custom-designed section") continue;
      // Children directly follow their parent in the list, so looking at the next node is enough
      // to tell a heading from a section.
      const bool hasChildren = n + 1 < tree.size() && tree[n + 1].parent == static_cast<int>(n);
      // Starts with an unused section each time, and with the real value table: the positive area
      // and modulus below must come from this node's own record.
      Host host;
      auto page = MakeKindPage(tab, host);
      page->NodeSelected(static_cast<int>(n));
      EXPECT_TRUE(host.ui.events.empty()) << text;
      EXPECT_EQ(page->View().addEnabled, !hasChildren) << tab << " " << text;
      if (!hasChildren) {
        ++sections;
        EXPECT_TRUE(readers[tab](text)) << text;
        EXPECT_GT(host.section.Area, 0.0) << text;
        EXPECT_GT(host.section.ModulusUnder, 0.0) << text;
      }
    }
    // Keeps the loop from passing with nothing tested, for instance when a tree is empty or its
    // parent links are lost.
    EXPECT_GT(sections, 10) << tab;
  }
}

TEST(KindPages, RotationAnswersAndTheOverlay) {
  // The whole text must be digits with a value from 0 to 359. A leading space or plus sign is
  // refused too, although common number parsers accept them.
  for (const char* bad : {"360", "-1", "abc", "4.5", "", " 5", "+5"}) EXPECT_FALSE(RotationAnswer(bad)) << bad;
  EXPECT_EQ(RotationAnswer("0"), 0);
  EXPECT_EQ(RotationAnswer("359"), 359);
  EXPECT_EQ(RotationSuffix(0), "");
  // The suffix rounds to whole degrees, 29.6 to 30, and is empty at 0, so unturned sections keep a
  // plain description.
  EXPECT_EQ(RotationSuffix(29.6), " Rotate :30 deg.");

  const auto at0 = SectionAxesOverlay(0, 237, 158);
  ASSERT_TRUE(at0);
  EXPECT_TRUE(at0->lines.empty());
  EXPECT_EQ(at0->texts, (std::vector<PlacedText>{{6, 5, "ABOVE"}, {6, 141, "UNDER"}, {152, 141, "Rotate :0 deg."}}));
  const auto at45 = SectionAxesOverlay(45, 237, 158);
  ASSERT_TRUE(at45);
  ASSERT_EQ(at45->lines.size(), 2u);
  // The axes cross at the middle of the 237 × 158 picture: 158 / 2 = 79, and 237 / 2 = 118.5 is
  // rounded up to 119.
  EXPECT_EQ(at45->lines[0].y1, 79);
  EXPECT_EQ(at45->lines[1].x1, 119);
  EXPECT_EQ(At(at45->texts, 20, 64), "Y");
  EXPECT_EQ(At(at45->texts, 217, 64), "Y");
  EXPECT_EQ(At(at45->texts, 104, 5), "Z");
  EXPECT_EQ(At(at45->texts, 104, 141), "Z");
  EXPECT_EQ(At(at45->texts, 152, 141), "Rotate :45 deg.");
  // The angle is compared unrounded: exactly 100 gives no overlay, 100.4 does.
  EXPECT_FALSE(SectionAxesOverlay(100, 237, 158));
  EXPECT_TRUE(SectionAxesOverlay(100.4, 237, 158));
}

}  // namespace
}  // namespace quorv::kind_pages_test
