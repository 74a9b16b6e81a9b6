// The generation window of beam properties: opening, the checks and the
// writes of Generation, the standard steel sections it takes from a table
// and the Eurocode 3 data it gives the generated beams.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>

#include "beam_props_test_support.h"
#include "beamprops2d/generation_window.h"
#include "host/file_chooser.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "sections/user_section_library.h"

namespace quorv::generation_window_test {
namespace {

namespace fs = std::filesystem;

// Stands in for the windows that show data changed by a generation. A test sets the open flags to
// say which of them are on screen and reads the counters to see how often each was refilled.
class CountingRefresh : public GenerationRefresh {
 public:
  bool EulerWindowOpen() const override { return eulerOpen; }
  void RefillEulerOutOfPlane() override { ++eulerRefills; }
  bool Eurocode3WindowOpen() const override { return ec3Open; }
  void FillEurocode3Grids() override { ++ec3Fills; }
  bool eulerOpen = false, ec3Open = false;
  int eulerRefills = 0, ec3Fills = 0;
};

// Keeps the addresses in place of starting a browser, and reports success so that the caller goes
// on as if the page had opened.
class RecordingOpener : public WebPageOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Answers the open dialog with a preset path and keeps the request, so that a test can check
// title, filter and preview. While answer is unset it acts like a user who cancels.
class OneFileChooser : public FileChooser {
 public:
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& r) override {
    request = r;
    return answer;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> answer;
  FileDialogRequest request;
};

// A folder of this process's own: ctest runs the cases as parallel processes,
// which must not wipe or overwrite each other's tables.
const fs::path& Scratch() {
  // Both statics are made once, on the first call, and the folder must be made before its path is
  // read. The folder is removed when the process ends, so it stays valid for every test in
  // between.
  static const QTemporaryDir temporary;
  static const fs::path dir = temporary.path().toStdString();
  return dir;
}

// Writes a table of three heading lines (title, keyword, units) followed by the section lines, and
// returns its path. A second call with the same name replaces the earlier table.
std::string WriteTable(const std::string& name, const std::string& keyword,
                       const std::string& units, const std::string& body) {
  const fs::path p = Scratch() / name;
  // Binary mode keeps the line ends exactly as CR LF on every platform. The stream is a temporary,
  // so the table is flushed and closed at the end of this statement, before anyone loads it.
  std::ofstream(p, std::ios::binary) << "title\r\n" << keyword << "\r\n" << units << "\r\n" << body;
  return p.string();
}

// Published EN 10365 values of IPE 200 and HE 200 B (A cm2, Iy Iz It cm4,
// Wy Wz cm3, Iw dm6, Wpl,y Wpl,z cm3, b h tw tf r mm).
const std::string kIpe200 =
    "IPE 200\r\n28.48 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n";
const std::string kHe200B =
    "HE 200 B\r\n78.08 5696 2003 59.28 569.6 200.3 0.1711 642.5 305.8 200 200 9 15 18\r\n";

// A generation window on top of an opened central window, both working on the same job. Fields are
// set directly, then the handlers are called as the user's actions would call them.
struct Fixture {
  explicit Fixture(Job j = SteelBeams(12))
      : central(std::move(j)),
        store(QString::fromStdString((Scratch() / "settings.ini").string())),
        window(central.job, ui, central.window, settings, store, refresh) {
    // The central window is opened first, because Generation later writes into its grids as well
    // as into the job.
    central.Open();
    window.FormCreate();
  }
  Job& job() { return central.job; }
  bool Load(const std::string& path) { return window.LoadSectionTable(path); }
  // The fields every check passes.
  void ValidFields() {
    window.density = "7850";
    window.eModulus = "2.1E8";
    window.vi = "5.38E-3";
    // SteelBeams stores 8.36e-5 for this value. The small difference is what tells a generated
    // beam from an untouched one in the tests below.
    window.vj = "8.356E-5";
    window.above = "5.57E-4";
    window.under = "5.57E-4";
    window.tension = "235";
    window.compression = "-235";
    window.ratio = "1.13";
  }
  // Members are built in the order they are declared. The window is last because it is constructed
  // from all the ones above it, and so it is also destroyed first.
  WindowFixture central;
  // Separate from the recorder inside central, so the messages counted in the tests are those of
  // the generation window alone.
  RecordingUserInterface ui;
  Settings settings;
  SettingsStore store;
  CountingRefresh refresh;
  GenerationWindow window;
};

TEST(GenerationWindow, OpeningShowsTheRangeBeamOneAndTheJobsUnits) {
  Fixture f;
  EXPECT_EQ(f.window.range, "1-12");
  EXPECT_EQ(f.window.Labels().totalBeams, Text(1097) + "12");
  EXPECT_EQ(f.window.eModulus, " 2.100E+08");
  EXPECT_EQ(f.window.vi, " 5.38000E-03");
  EXPECT_EQ(f.window.density, "7850.000");
  EXPECT_EQ(f.window.ratio, "   1.000");
  // The tension field starts empty although beam one has a stored limit; an empty field means that
  // Generation leaves the stored limits as they are.
  EXPECT_TRUE(f.window.tension.empty());
  EXPECT_EQ(f.window.Labels().vi, Text(1099));
  EXPECT_EQ(f.window.Labels().eModulus, Text(928) + " [kN/m2] ");
  EXPECT_TRUE(f.window.Labels().legendVisible);
  EXPECT_FALSE(f.window.SteelGradeListsVisible());

  Job eigen = SteelBeams(3);
  // Without a static calculation the first two values get other labels and the legend is hidden.
  // The units in the labels follow UnitSystem, here mm with kN.
  eigen.StaticCalculation = false;
  eigen.UnitSystem = {true, 2};
  Fixture e(std::move(eigen));
  EXPECT_EQ(e.window.Labels().vi, Text(1101) + " [mm2]");
  EXPECT_EQ(e.window.Labels().vj, Text(1102) + " [mm4]");
  EXPECT_EQ(e.window.Labels().eModulus, Text(1031) + " [kN/mm2]");
  EXPECT_FALSE(e.window.Labels().legendVisible);
}

// Starts from fields that pass and spoils one of them per case. Text 1111 reports a finished
// generation, so a density or a tension of 0 is accepted while a negative one is refused.
TEST(GenerationWindow, EveryCheckRunsWithItsMessage) {
  struct Case {
    // A pointer to member lets each row of the table name the field it changes.
    std::string GenerationWindow::*field;
    const char* text;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {&GenerationWindow::density, "0", {1111}},
      {&GenerationWindow::tension, "0", {1111}},
      {&GenerationWindow::density, "-1", {1103}},
      {&GenerationWindow::eModulus, "0", {929}},
      {&GenerationWindow::vi, "0", {1104}},
      {&GenerationWindow::vi, "inf", {1104}},
      {&GenerationWindow::vj, "", {1105}},
      {&GenerationWindow::eModulus, "1e999", {929}},
      {&GenerationWindow::above, "-1", {1106}},
      {&GenerationWindow::under, "-1", {1107}},
      {&GenerationWindow::tension, "-5", {1108}},
      {&GenerationWindow::compression, "5", {1109}},
      {&GenerationWindow::ratio, "0.9", {1110}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.ValidFields();
    // "inf" and "1e999" both end as no finite number and get the same message as a zero in that
    // field. An empty Vj is refused too, unlike an empty tension.
    f.window.*c.field = c.text;
    f.window.GenerateProperties();
    EXPECT_EQ(f.ui.TextNumbers(), c.messages) << c.text;
    // A refusal beeps once along with its message; a finished generation is silent.
    const bool refused = c.messages[0] != 1111;
    EXPECT_EQ(f.ui.beeps, refused ? 1 : 0) << c.text;
  }
  // All failures are reported; density and E are taken even then.
  Fixture f;
  f.window.density = "-2";
  f.window.eModulus = "3.5";
  f.window.vi = "0";
  f.window.ratio = "0.5";
  f.window.GenerateProperties();
  // One press reports density, Vi and ratio together, so a failing check must not end the run of
  // checks. The beams are written only if none has failed, yet the defaults below are already set.
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{1103, 1104, 1110}));
  EXPECT_EQ(f.job().DefaultDensity, -2);
  EXPECT_EQ(f.job().SteelEModulus, 3.5);
  EXPECT_EQ(f.job().BeamProps.PropertyRows[0][PropVi], 5.38e-3);  // nothing generated
}

TEST(GenerationWindow, GenerationWritesTheRangeAndTheCentralGrids) {
  Fixture f;
  f.ValidFields();
  f.window.tension = "";  // keeps each beam's stored value
  f.job().BeamProps.PropertyRows[3][PropMaxTension] = 199;
  // Prismatic is indexed by the beam number and the property rows by the number minus one, so both
  // lines set up beam 4. Generating it must make it prismatic again.
  f.job().BeamProps.Prismatic[4] = false;
  // The out-of-plane inertia has no field in the window; Generation takes it from here and gives
  // it to each beam in the range.
  f.job().Buckling2D.InertiaFromSection = 1.4e-6;
  // The list is out of order and mixes single numbers with a span; it covers beams 2, 3, 4 and 7
  // to 10.
  f.window.range = "3,4,7-10,2";
  f.window.description = "HE 100 A";
  // Passes the typed description on to the central window, whose SectionDescription also has to
  // hold it.
  f.window.RangeOrDescriptionChanged();
  f.window.GenerateProperties();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1111});
  for (int b = 1; b <= 12; ++b) {
    const bool in = b == 2 || b == 3 || b == 4 || (b >= 7 && b <= 10);
    const PropertyRow& row = f.job().BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    EXPECT_EQ(row[PropVj], in ? 8.356e-5 : 8.36e-5) << b;
    EXPECT_EQ(f.job().BeamProps.Descriptions[static_cast<std::size_t>(b - 1)],
              in ? "HE 100 A" : "IPE 300")
        << b;
    // Beams outside the range have been checked for their old values by now; what follows holds
    // for generated beams only.
    if (!in) continue;
    EXPECT_TRUE(f.job().BeamProps.Prismatic[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(f.job().Buckling2D.InertiaOutOfPlane[static_cast<std::size_t>(b - 1)], 1.4e-6);
    EXPECT_EQ(row[PropWpWe], 1.13);
    EXPECT_EQ(row[PropMaxCompression], -235);
    EXPECT_EQ(f.central.window.General().Cell(1, b + 1), "HE 100 A");
    EXPECT_EQ(f.central.window.General().Cell(5, b + 1), " 8.35600E-05");
    EXPECT_EQ(f.central.window.Stresses().Cell(3, b + 1), "1.130");
  }
  // Beam 4 keeps its own 199 and beam 3 its 235, so the empty field is settled per beam and not
  // with one value for the range.
  EXPECT_EQ(f.job().BeamProps.PropertyRows[3][PropMaxTension], 199);
  EXPECT_EQ(f.central.window.Stresses().Cell(4, 5), "      199.000");
  EXPECT_EQ(f.job().BeamProps.PropertyRows[2][PropMaxTension], 235);

  // Clicking into Vj empties the description the next Generation writes.
  f.window.VjClicked();
  // Beam 5 was outside the first range and still has "IPE 300", so the empty text below must come
  // from this generation.
  f.window.range = "5";
  f.window.GenerateProperties();
  EXPECT_EQ(f.job().BeamProps.Descriptions[4], "");
  EXPECT_TRUE(f.window.description.empty());

  // A range of text only: the parser's message; an empty range: only 1111.
  f.ui.events.clear();
  f.window.range = "abc";
  f.window.GenerateProperties();
  // Exactly one event means that the parser's message is not followed by the report of a finished
  // generation.
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_NE(f.ui.events[0].textNo, 1111);
  f.ui.events.clear();
  f.window.range = "";
  f.window.GenerateProperties();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1111});
}

TEST(GenerationWindow, RangeWithANumberBelowOneWritesNothing) {
  // "0-3" once generated nothing and still reported 1111; "3,0" wrote beam 3.
  for (const char* range : {"0-3", "3,0"}) {
    Fixture f;
    f.ValidFields();
    f.window.description = "HE 100 A";
    f.window.RangeOrDescriptionChanged();
    // A full copy, taken before the generation, since the job's own rows would change along with
    // any write.
    const TStEig before = f.job().BeamProps;
    f.window.range = range;
    f.window.GenerateProperties();
    // The range is refused as a whole: in "3,0" the valid beam 3 must stay untouched as well,
    // which the two comparisons below cover.
    EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1123}) << range;
    EXPECT_EQ(f.job().BeamProps.PropertyRows, before.PropertyRows) << range;
    EXPECT_EQ(f.job().BeamProps.Descriptions, before.Descriptions) << range;
  }
}

// A value field keeps digits, blanks and the E of an exponent. The comma is dropped and not turned
// into a point, so "1,5" becomes "15". A range loses its blanks and letters.
TEST(GenerationWindow, FiltersOfTheFields) {
  Fixture f;
  std::string value = "1,5x E3 kN";
  f.window.ValueFieldChanged(value);
  EXPECT_EQ(value, "15 E3 ");
  f.window.range = "1 - 4, a7";
  f.window.description = std::string(60, 'x');
  f.window.RangeOrDescriptionChanged();
  EXPECT_EQ(f.window.range, "1-4,7");
  EXPECT_EQ(f.central.window.SectionDescription, std::string(50, 'x'));
}

// Letters such as "ä" and "×" take two bytes in UTF-8 but are one character
// of the description and of the list's name column.
TEST(GenerationWindow, NamesAndDescriptionsCountCharactersNotBytes) {
  Fixture f;
  std::string umlauts;
  // Sixty characters in 120 bytes. The limit of 50 characters falls at byte 100, which is what the
  // expected substring takes.
  for (int i = 0; i < 60; ++i) umlauts += "\xC3\xA4";  // ä
  f.window.description = umlauts;
  f.window.RangeOrDescriptionChanged();
  EXPECT_EQ(f.central.window.SectionDescription, umlauts.substr(0, 100));  // 50 x ä, whole
  // These are 51 characters. Cutting at 50 bytes would leave half of the first two-byte letter;
  // cutting at 50 characters keeps it whole and drops only the last one.
  f.window.SetDescription(std::string(49, 'x') + "\xC3\xA4\xC3\xB6");
  EXPECT_EQ(f.central.window.SectionDescription, std::string(49, 'x') + "\xC3\xA4");

  // A table name "RHS 100×50×4" in Windows-1252 (× is byte 0xD7).
  ASSERT_TRUE(f.Load(WriteTable("RHS.Section", "RECTANGULAR", "SI_system",
                                "RHS 100\xD7" "50\xD7" "4\r\n"
                                "10.9 134 44.9 113 26.8 18 0 34.1 20.9 50 100 4 4 4\r\n")));
  const std::string& line = f.window.PickerLines().at(0);
  // The literal is split after each escape because a hex escape takes all hex digits that follow
  // it and would swallow the 50 and the 4. The picker line must hold × in UTF-8, converted from
  // the single byte in the table.
  const std::string name = "RHS 100\xC3\x97" "50\xC3\x97" "4";
  ASSERT_EQ(line.substr(0, name.size()), name);
  // 12 characters of name, padded to 27, then " " and the area.
  EXPECT_EQ(line.substr(name.size(), 15 + 1 + 12), std::string(16, ' ') + " 1.09000E-03");
  f.window.TakeSection(0, true);
  EXPECT_EQ(f.central.window.SectionDescription, name);
}

// How the time grows with the range is measured in bench/.
TEST(GenerationWindow, LargeRangeIsWrittenWhole) {
  Fixture f(SteelBeams(20000));
  f.refresh.eulerOpen = true;
  f.ValidFields();
  f.window.range = "1-20000";
  f.window.GenerateProperties();
  // One refill for the whole range. A refill per beam would make the work grow with the square of
  // the number of beams.
  EXPECT_EQ(f.refresh.eulerRefills, 1);
  // The first, a middle and the last beam show that the range is not cut short.
  for (std::size_t b : {std::size_t{0}, std::size_t{9999}, std::size_t{19999}})
    EXPECT_EQ(f.job().BeamProps.PropertyRows[b][PropVj], 8.356e-5) << b;
}

// Table values in cm are converted on loading, not when a section is taken, so the checks read the
// loaded table. Loading also sets the modulus of elasticity that fits the job's units.
TEST(GenerationWindow, StandardSectionsConvertedIntoTheJobsUnits) {
  // N-mm: E = 210000 N/mm2 (a kN-mm job takes 210 kN/mm2).
  Job mmJob = SteelBeams(2);
  mmJob.UnitSystem = {true, 4};
  Fixture f(std::move(mmJob));
  OneFileChooser chooser;
  chooser.answer = WriteTable("HE.Section", "HE_SECTION", "SI_system", kHe200B);
  ASSERT_TRUE(f.window.LoadSectionFile(chooser));
  EXPECT_EQ(chooser.request.title, Text(1112));
  EXPECT_EQ(chooser.request.filter, Text(1113));
  EXPECT_TRUE(chooser.request.sectionPreview);
  EXPECT_TRUE(f.ui.events.empty());
  const StandardSection& s = f.window.Table()->sections[0];
  // From cm to mm the area 78.08 grows by 100, the inertia by 10,000 and the section modulus by
  // 1,000. The dimensions are in mm already and stay 200.
  EXPECT_DOUBLE_EQ(s.A, 7808);
  EXPECT_DOUBLE_EQ(s.Iy, 5696e4);
  EXPECT_DOUBLE_EQ(s.Wy, 569.6e3);
  EXPECT_EQ(s.dims[1], 200);
  EXPECT_EQ(f.window.eModulus, " 2.100E+05");
  EXPECT_EQ(f.job().SteelEModulus, 210000);
  EXPECT_EQ(SteelEModulusFor(true, 2), 210);
  EXPECT_EQ(SteelEModulusFor(true, 1), 2.1e8);
  EXPECT_EQ(SteelEModulusFor(false, 4), 3.0e5);
  EXPECT_TRUE(f.job().BeamProps.SectionFamilyIH);
  // The folder of a table that was loaded is remembered, with a slash at its end.
  EXPECT_EQ(f.settings.SectionsDirectory, Scratch().string() + "/");

  Job yd = SteelBeams(2);
  yd.UnitSystem = {false, 3};
  Fixture y(std::move(yd));
  ASSERT_TRUE(y.Load(WriteTable("HE.Section", "HE_SECTION", "SI_system", kHe200B)));
  EXPECT_EQ(y.ui.TextNumbers(), std::vector<int>{2906});
  // A table in SI units in a yard job: 78.08 cm2 / 6.4516 gives 12.10 square inches, and dividing
  // by 1296, which is 36 x 36, gives square yards. Dimensions stop at inches, 200 / 25.4 = 7.87.
  EXPECT_NEAR(y.window.Table()->sections[0].A, 78.08 / 6.4516 / 1296, 1e-12);
  EXPECT_NEAR(y.window.Table()->sections[0].dims[1], 200 / 25.4, 1e-12);
  // The modulus is a force per area, so it is multiplied by the 1296 that divides the area.
  EXPECT_NEAR(y.job().SteelEModulus, 3.0e7 * 1296, 1e-3);

  Fixture m;
  ASSERT_TRUE(m.Load(WriteTable("W.Section", "AMERICAN W SHAPES", "IMPERIAL_system",
                                "W 8x31\r\n9.13 110 37.1 0.536 27.5 9.27 0 30.4 14.1 8 8 0.285 0.435 0.4\r\n")));
  EXPECT_EQ(m.ui.TextNumbers(), std::vector<int>{2907});
  // The other direction: an imperial table in a metric job turns 8 inches into 203.2 mm and gives
  // message 2907 in place of 2906.
  EXPECT_NEAR(m.window.Table()->sections[0].dims[0], 8 * 25.4, 1e-12);

  // A bad table changes nothing: no lines, no setting.
  Fixture bad;
  // Copied before loading, to show that a table refused for its unreadable number "y" does not
  // change the remembered folder.
  const std::string before = bad.settings.SectionsDirectory;
  EXPECT_FALSE(bad.Load(WriteTable("Bad.Section", "HE_SECTION", "SI_system", "X\r\n1 2 y\r\n")));
  EXPECT_FALSE(bad.window.Table());
  EXPECT_TRUE(bad.window.PickerLines().empty());
  EXPECT_EQ(bad.settings.SectionsDirectory, before);
}

TEST(GenerationWindow, PickerLinesAndTheSectionTaken) {
  Fixture f;
  ASSERT_TRUE(f.Load(WriteTable(
      "IPE.Section", "IPE_SECTION", "SI_system",
      kIpe200 + "HE 100 A\r\n21.24 349.2 133.8 5.24 72.76 26.76 0.00258 83.01 41.14 100 96 5 8 12\r\n" +
          "Flat\r\n10 10 1 1 10 1 0 5 1 1 1 1 1 1\r\n")));
  ASSERT_EQ(f.window.PickerLines().size(), 3u);
  // The line for IPE 200 in metres: 28.48 cm2 is 2.848E-03, and the ratio is the plastic over the
  // elastic modulus, 220.6 / 194.3 = 1.135. The same follows for the weak axis, 44.61 / 28.47 =
  // 1.567.
  EXPECT_EQ(f.window.PickerLines()[0], std::string("IPE 200") + std::string(20, ' ') +
                                           "  2.84800E-03    1.94300E-05    1.94300E-04" +
                                           std::string(10, ' ') + "1.135" + std::string(7, ' ') +
                                           " 1.42400E-06    2.84700E-05" + std::string(8, ' ') +
                                           "1.567");
  // A plastic modulus below the elastic one shows 1.000.
  EXPECT_NE(f.window.PickerLines()[2].find(std::string(10, ' ') + "1.000"), std::string::npos);

  // Sections are numbered from 0, so this is HE 100 A; true takes the values about the strong
  // axis.
  f.window.TakeSection(1, true);
  EXPECT_EQ(f.central.window.SectionDescription, "HE 100 A");
  EXPECT_EQ(f.window.description, "HE 100 A");
  EXPECT_EQ(f.window.vi, " 2.1240E-03");
  EXPECT_EQ(f.window.vj, " 3.4920E-06");
  EXPECT_EQ(f.window.above, " 7.2760E-05");
  EXPECT_EQ(f.window.under, " 7.2760E-05");
  // The ratio is worked out from the table: 83.01 / 72.76 = 1.141.
  EXPECT_EQ(f.window.ratio, "1.141");
  EXPECT_EQ(f.window.density, "7850");
  // The inertia about the axis that was not chosen, 133.8 cm4, is kept for the out-of-plane data
  // that Generation writes.
  EXPECT_NEAR(f.job().Buckling2D.InertiaFromSection, 1.338e-6, 1e-18);
  EXPECT_TRUE(f.window.ValuesFromList());
  EXPECT_TRUE(f.window.SteelGradeListsVisible());
  EXPECT_EQ(f.window.TensionGrades().size(), 7u);

  // An eigenfrequency job: area, inertia and density only.
  Job eigen = SteelBeams(2);
  eigen.StaticCalculation = false;
  Fixture e(std::move(eigen));
  ASSERT_TRUE(e.Load(WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200)));
  // Remembered because taking a section must leave the modulus field alone in this kind of job.
  const std::string above = e.window.above;
  e.window.TakeSection(0, false);
  // False takes the weak axis, so Vj shows Iz, 142.4 cm4, and not the 1943 of the strong axis.
  EXPECT_EQ(e.window.vj, " 1.4240E-06");
  EXPECT_EQ(e.window.above, above);
  EXPECT_TRUE(e.window.description.empty());
  EXPECT_EQ(e.window.density, "7850");

  // An imperial job never shows the steel grades.
  Job imperial = SteelBeams(2);
  imperial.UnitSystem = {false, 1};
  Fixture i(std::move(imperial));
  ASSERT_TRUE(i.Load(WriteTable("IPE.Section", "IPE_SECTION", "IMPERIAL_system", kIpe200)));
  i.window.TakeSection(0, true);
  EXPECT_FALSE(i.window.SteelGradeListsVisible());
  // 7850 kg/m3 expressed in pounds per cubic inch.
  EXPECT_EQ(i.window.density, "0.283599");
}

TEST(GenerationWindow, WeakAxisOfAChannelTakesTheWebBackModulus) {
  Fixture f;
  // Iz 100 cm4, Wz 40 cm3, e 20 mm: at the web back 10 x 100 / 20 = 50 cm3.
  ASSERT_TRUE(f.Load(WriteTable("U.Section", "U_CHANNEL", "SI_system",
                                "U 100\r\n13.5 206 100 2.81 41.2 40 0 49 60 50 100 6 8.5 8.5 20 29\r\n")));
  f.window.TakeSection(0, false);
  // A channel is not symmetric about its weak axis, so the two sides differ: above gets the larger
  // modulus at the web back and under the tabulated 40 cm3.
  EXPECT_EQ(f.window.above, " 5.0000E-05");
  EXPECT_EQ(f.window.under, " 4.0000E-05");
  EXPECT_EQ(f.window.vj, " 1.0000E-06");
  // The ratio uses the tabulated, smaller modulus: 60 / 40 = 1.5. Divided by the 50 at the web
  // back it would be 1.2.
  EXPECT_EQ(f.window.ratio, "1.500");
  // With the weak axis in the plane, the inertia out of the plane is the strong one, 206 cm4.
  EXPECT_NEAR(f.job().Buckling2D.InertiaFromSection, 2.06e-6, 1e-18);
}

// The keyword of the table decides which section type a generated beam gets in the Eurocode 3
// data. Timber has none of the four, so all four flags must be false for it.
TEST(GenerationWindow, Eurocode3DataOfTheChosenSectionByFamily) {
  struct Case {
    const char* keyword;
    std::string body;
    std::array<bool, 4> types;  // I, RHS, CHS, U
  };
  // Each table has two sections and the second is taken, so data from the wrong line shows up as a
  // different thickness or width.
  const Case cases[] = {
      {"HE_SECTION", kIpe200 + kHe200B, {true, false, false, false}},
      {"CIRCULAR", "CHS\r\n40.29 1297 1297 2594 154.2 154.2 0 205.7 205.7 8\r\n"
                   "CHS 2\r\n40.29 1297 1297 2594 154.2 154.2 0 205.7 205.7 9\r\n",
       {false, false, true, false}},
      {"TIMBER", "38x75\r\n28.5 133.6 34.3 10 35.6 18 0 53.4 27 38 75 0 0 0\r\n"
                 "38x100\r\n38 316.7 45.7 14 63.3 24 0 95 36 38 100 0 0 0\r\n",
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Set for all beams beforehand to show that Generation changes only the four flags it handles
    // and leaves this one as it was.
    f.job().BeamProps.EC3SectionTypeFlags.RectangularSolid.assign(12, true);
    ASSERT_TRUE(f.Load(WriteTable("T.Section", c.keyword, "SI_system", c.body)));
    f.window.TakeSection(1, false);
    f.window.range = "2,5";
    f.window.GenerateProperties();
    const TStEig& p = f.job().BeamProps;
    for (int b : {2, 5}) {
      const auto i = static_cast<std::size_t>(b - 1);
      EXPECT_EQ(p.EC3SectionTypeFlags.IOrH[i], c.types[0]) << c.keyword;
      EXPECT_EQ(p.EC3SectionTypeFlags.RectangularHollow[i], c.types[1]) << c.keyword;
      EXPECT_EQ(p.EC3SectionTypeFlags.CircularHollow[i], c.types[2]) << c.keyword;
      EXPECT_EQ(p.EC3SectionTypeFlags.UShape[i], c.types[3]) << c.keyword;
      EXPECT_TRUE(p.EC3SectionTypeFlags.RectangularSolid[i]);  // stays
      EXPECT_EQ(f.central.window.General().Cell(7, b + 1), Text(863));
    }
    if (c.types[0]) {
      // Beam 5 has index 4 here. The numbers are those of HE 200 B: width 200, flange 15 and root
      // radius 18, where IPE 200 would give 100, 8.5 and 12.
      EXPECT_EQ(p.EC3SectionDimensions.IWidth[4], 200);
      EXPECT_EQ(p.EC3SectionDimensions.IFlangeThickness[4], 15);
      EXPECT_EQ(p.EC3SectionDimensions.IRootRadius[4], 18);
      // The section was taken about its weak axis, and the Eurocode 3 data has to record that
      // choice too.
      EXPECT_FALSE(p.EC3StrongAxisFlags.IOrH[4]);
    }
    if (c.types[2]) {
      EXPECT_EQ(p.EC3SectionDimensions.CHSThickness[1], 9);
    }
    // Beam 1 has a flag because the array covers more than the range, but the flag must stay
    // false.
    EXPECT_FALSE(p.EC3SectionTypeFlags.IOrH[0]);  // not generated
  }

  // Loaded, but the picker was cancelled: no Eurocode 3 data.
  Fixture f;
  ASSERT_TRUE(f.Load(WriteTable("T.Section", "HE_SECTION", "SI_system", kIpe200)));
  f.ValidFields();
  // A table is loaded but TakeSection was never called, so the values come from typed fields and
  // no section type may be given to the beams. The array may then still be empty, which is tested
  // before it is indexed.
  f.window.GenerateProperties();
  EXPECT_TRUE(f.job().BeamProps.EC3SectionTypeFlags.IOrH.empty() ||
              !f.job().BeamProps.EC3SectionTypeFlags.IOrH[0]);
}

// Library values arrive as finished texts and are put into the fields unchanged, without
// conversion. The moduli above and under differ so that an exchange of the two would be noticed.
TEST(GenerationWindow, UserLibrarySectionFillsTheFieldsAsFromAList) {
  Fixture f;
  LibraryTransfer2D s;
  s.description = std::string(60, 'L');
  s.density = "  7850.000";
  s.eModulus = " 2.100E+08";
  s.area = " 4.00000E-03";
  s.inertia = " 3.50000E-05";
  s.above = " 2.50000E-04";
  s.under = " 2.40000E-04";
  s.tension = " 2.35000E+02";
  s.compression = "-2.35000E+02";
  f.window.TakeLibrarySection(s);
  EXPECT_EQ(f.window.vi, s.area);
  EXPECT_EQ(f.window.vj, s.inertia);
  EXPECT_EQ(f.window.under, s.under);
  EXPECT_EQ(f.window.compression, s.compression);
  // The limit of 50 characters holds for a library description as well, here cut from 60.
  EXPECT_EQ(f.central.window.SectionDescription, std::string(50, 'L'));
  EXPECT_TRUE(f.window.ValuesFromList());
}

TEST(GenerationWindow, ToolButtonsAndTheWebAddress) {
  Fixture f;
  f.window.ShowUserLibrary();
  f.window.ShowPropertyCalculator();
  f.window.ShowPolygonCalculator();
  // The three tools give the same message in a metric job. In an imperial one the property
  // calculator stops with 1120 instead.
  EXPECT_EQ(f.ui.TextNumbers(), (std::vector<int>{9024, 9024, 9024}));
  Job imperial = SteelBeams(2);
  imperial.UnitSystem = {false, 1};
  Fixture i(std::move(imperial));
  i.window.ShowPropertyCalculator();
  EXPECT_EQ(i.ui.TextNumbers(), std::vector<int>{1120});

  const std::string group = std::string(MainSettingsKey) + "/SteelSectionsWeb";
  const std::pair<const char*, bool> addresses[] = {
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"http://127.0.0.1:8080/sections", true},
  };
  // Only the http address is opened. An empty setting and the other two schemes give message 1121,
  // and the opener is not called.
  for (const auto& [address, opens] : addresses) {
    Fixture w;
    // The fixtures of one process share a settings path in the scratch folder, so the address is
    // written anew in each pass and replaces the one before.
    w.store.WriteString(group, "SteelSectionsWeb", address);
    RecordingOpener opener;
    w.window.OpenSteelSectionsWebPage(opener);
    EXPECT_EQ(opener.opened, opens ? std::vector<std::string>{address} : std::vector<std::string>{});
    EXPECT_EQ(w.ui.TextNumbers(), opens ? std::vector<int>{} : std::vector<int>{1121}) << address;
    // The steel grade lists appear once the page has been opened and stay hidden after a refusal.
    EXPECT_EQ(w.window.SteelGradeListsVisible(), opens);
  }
}

}  // namespace
}  // namespace quorv::generation_window_test
