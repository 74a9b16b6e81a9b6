// The generation window of 3D beam properties: its fields and mass, the
// checks and writes of Generation with the refresh of the beam-properties
// grids, the standard sections a table gives through the 3D picker with
// their Eurocode 3 data, and the other sources.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "beamprops3d/generation_window_3d.h"
#include "host/file_chooser.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "propcalc/item_list.h"
#include "sections/polygon_section_links.h"

namespace quorv::generation_window_3d_test {
namespace {

namespace fs = std::filesystem;

// The static QTemporaryDir keeps the folder until the process ends and removes it then. All tests
// share it, so a table written under a name used before replaces the earlier file.
const fs::path& Scratch() {
  static const QTemporaryDir temporary;
  static const fs::path dir = temporary.path().toStdString();
  return dir;
}

// A table is three header lines (a title, the family keyword, the unit system) and then the body,
// where a section takes two lines: its name, then its values.
std::string WriteTable(const std::string& name, const std::string& keyword,
                       const std::string& units, const std::string& body) {
  const fs::path p = Scratch() / name;
  // Binary mode keeps the CR LF pairs as written on every platform. The stream is a temporary that
  // closes at the end of this statement, so the file is complete before its path is handed on.
  std::ofstream(p, std::ios::binary) << "title\r\n" << keyword << "\r\n" << units << "\r\n" << body;
  return p.string();
}

// EN 10365 values (A cm2, Iy Iz It cm4, Wy Wz cm3, Iw dm6, Wpl,y Wpl,z cm3, b h tw tf r mm).
const std::string kIpe200 =
    "IPE 200\r\n28.48 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n";
// The name holds blanks and a number, so it shows whether a reader takes the whole line as the
// name instead of splitting it into words.
const std::string kHe200B =
    "HE 200 B\r\n78.08 5696 2003 59.28 569.6 200.3 0.1711 642.5 305.8 200 200 9 15 18\r\n";
// UPE 200 with e1 22.8 mm and e2 (shear centre) 51.9 mm.
const std::string kUpe200 =
    "UPE 200\r\n29.0 1910 187 6.65 191 33.8 0.0098 220 61.3 80 200 6 11 13 22.8 51.9\r\n";

// Keeps the addresses instead of starting a browser, and reports success, so a test can count what
// was really passed on.
class RecordingOpener : public WebPageOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Plays the user's file dialog: an empty answer stands for a cancelled one, and the request is
// kept so that its title, filter and preview can be checked afterwards.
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

// A 3D job of `beams` beams, each a solid rectangle 300 x 500 of the
// Eurocode 3 data, with an own description.
Job Beams(int beams, TUnitSystem units = {true, 1}) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.UnitSystem = units;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  // These calls get nothing but the job, so the frame mode and the counts are set before them. The
  // loop below indexes the rows by beam and needs the arrays at full length.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  TStEig& p = job.BeamProps;
  const auto n = static_cast<std::size_t>(beams);
  // The rectangle is the known starting state of the Eurocode 3 data: a generation that writes
  // such data has to clear or resize it, and one that does not must leave it as it is.
  p.EC3SectionTypeFlags.RectangularSolid.assign(n, true);
  p.EC3SectionDimensions.RectWidth.assign(n, 300);
  p.EC3SectionDimensions.RectHeight.assign(n, 500);
  for (int b = 1; b <= beams; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    job.BeamNodes[i] = {static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)};
    PropertyRow& r = p.PropertyRows[i];
    // E and G together imply a Poisson ratio of 3e7 / (2 x 1.25e7) - 1 = 0.2, which is what the
    // material grid shows for beams no generation has touched.
    r[Prop3EModulus] = 3e7;
    r[Prop3ShearModulus] = 1.25e7;
    r[Prop3Area] = 0.15;
    r[Prop3Ixx] = 1e-3;
    r[Prop3Iyy] = 3e-3;
    r[Prop3Izz] = 1e-3;
    // Deliberately unrelated to the inertias (Iyy + Izz would be 4e-3), so any recomputation of
    // the polar inertia shows at once.
    r[Prop3Polar] = 7.7;
    p.Descriptions[i] = "beam " + std::to_string(b);
    job.SectionCode3D[i] = 'F';
  }
  return job;
}

// Members are built in the order of their declaration, not of the initialiser list: job, state,
// ui, view, settings and store must stay above central and window, which receive them. The links
// hold this object's address, so a fixture must not be copied or moved.
struct Fixture {
  explicit Fixture(Job j = Beams(10))
      : job(std::move(j)),
        store(QString::fromStdString((Scratch() / "settings.ini").string())),
        central(job, state,
                BeamPropsLinks3D{ui, view, nullptr, [] { return false; }, [] { return false; },
                                 [] {}, [] {}}),
        window(job, ui, settings, store, Links()) {
    settings.ScientificFormat = false;  // the masses below in 8.3
    central.FormCreate();
    window.FormCreate();
    // Drops whatever opening the two windows reported, so a test sees the messages of its own
    // actions.
    ui.events.clear();
  }
  // The lambdas read the flags when they are called, so a test can open the code-data windows
  // after construction by setting ec3Open or warpingOpen. The two counters tell how often a reload
  // was asked for.
  GenerationLinks3D Links() {
    GenerationLinks3D l;
    l.central = &central;
    l.eurocode3Open = [this] { return ec3Open; };
    l.fillEurocode3Grids = [this] { ++ec3Fills; };
    l.warpingOpen = [this] { return warpingOpen; };
    l.loadWarpingGrids = [this] { ++warpingLoads; };
    return l;
  }
  // Gives a reference, so a test types by assignment. That alone runs no filter and no mass
  // update; a test that wants them calls FieldChanged itself.
  std::string& F(int f) { return window.Field(f); }
  // Fields that pass every check.
  void ValidFields() {
    // An IPE 200 in kN and m. The ratios at the end are Wpl / Wel of the table row above: 220.6 /
    // 194.3 = 1.135 and 44.61 / 28.47 = 1.567.
    F(Gen3Density) = "7850";
    F(Gen3EModulus) = "2.1E8";
    F(Gen3Poisson) = "0.3";
    F(Gen3Area) = "2.848E-3";
    F(Gen3Ixx) = "6.98E-8";
    F(Gen3Iyy) = "1.943E-5";
    F(Gen3Izz) = "1.424E-6";
    F(Gen3Beta) = "90";
    F(Gen3Warping) = "1.299E-8";
    for (int f : {Gen3ShapeY, Gen3ShapeZ}) F(f) = "1.2";
    for (int f : {Gen3YAbove, Gen3YUnder}) F(f) = "1.943E-4";
    for (int f : {Gen3ZAbove, Gen3ZUnder}) F(f) = "2.847E-5";
    F(Gen3Torsion) = "8.2E-6";
    F(Gen3Tension) = "235";
    F(Gen3Compression) = "-235";
    F(Gen3RatioY) = "1.135";
    F(Gen3RatioZ) = "1.567";
  }
  // Beams are numbered from 1, rows from 0.
  const PropertyRow& Row(int b) const {
    return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
  }
  // Sets the range as it stands, without the filter of RangeChanged, and clears the events first,
  // so the messages found afterwards belong to this one run.
  bool Generate(const std::string& range) {
    window.range = range;
    ui.events.clear();
    return window.GenerateProperties();
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  View3DLink view;
  Settings settings;
  SettingsStore store;
  BeamPropsWindow3D central;
  GenerationWindow3D window;
  bool ec3Open = false, warpingOpen = false;
  int ec3Fills = 0, warpingLoads = 0;
};

// ---- Opening, fields, mass -------------------------------------------------------------------

TEST(GenerationWindow3D, OpeningTextsAndTheSuffixesOfEveryUnitSystem) {
  Fixture f;
  EXPECT_EQ(f.window.range, "1-10");
  // The warping constant is the one field that opens with a text; the loop below expects the
  // others empty.
  EXPECT_EQ(f.F(Gen3Warping), "0.00000");
  for (int field = 0; field < GenerationFieldCount3D; ++field)
    if (field != Gen3Warping) {
      EXPECT_TRUE(f.F(field).empty()) << field;
    }
  EXPECT_EQ(f.window.TotalBeamsLabel(), Text(1097) + "10");
  EXPECT_FALSE(f.window.StandardSectionLoaded());
  EXPECT_FALSE(f.window.SteelGradeListsVisible());

  // One length unit runs through a row: area is its square, the torsion modulus its cube and the
  // warping constant its sixth power.
  struct Case {
    TUnitSystem units;
    const char *eModulus, *area, *warping, *volume;
  };
  const Case cases[] = {
      {{true, 1}, " [kN/m2]", " [m2]", " [m6]", " [m3]"},
      {{true, 2}, " [kN/mm2]", " [mm2]", " [mm6]", " [mm3]"},
      {{true, 3}, " [N/m2]", " [m2]", " [m6]", " [m3]"},
      {{true, 4}, " [N/mm2]", " [mm2]", " [mm6]", " [mm3]"},
      {{false, 1}, " [lb/in2]", " [in2]", " [in6]", " [in3]"},
      {{false, 2}, " [lb/ft2]", " [ft2]", " [ft6]", " [ft3]"},
      {{false, 3}, " [lb/yd2]", " [yd2]", " [yd6]", " [yd3]"},
      {{false, 4}, " [cwt/in2]", " [in2]", " [in6]", " [in3]"},
      {{false, 5}, " [cwt/ft2]", " [ft2]", " [ft6]", " [ft3]"},
      {{false, 6}, " [cwt/yd2]", " [yd2]", " [yd6]", " [yd3]"},
  };
  for (const Case& c : cases) {
    Fixture u(Beams(2, c.units));
    const auto& l = u.window.Labels();
    const int no = c.units.UnitNo;
    EXPECT_EQ(l[Gen3EModulus], Text(746) + c.eModulus) << no;
    EXPECT_EQ(l[Gen3Area], Text(744) + c.area) << no;
    EXPECT_EQ(l[Gen3Warping], Text(3066) + c.warping) << no;
    EXPECT_EQ(l[Gen3Torsion], Text(3182) + " " + Text(3183) + c.volume) << no;
    // The stress limits do not follow the unit number: N/mm2 for the ISO systems and lb/in2 for
    // the others, even where E is in kN/m2 or cwt/yd2.
    EXPECT_EQ(l[Gen3Tension], Text(1040) + (c.units.ISO_units ? " [N/mm2]" : " [lb/in2]")) << no;
  }
}

TEST(GenerationWindow3D, FiltersOfTheFields) {
  Fixture f;
  // The filter drops single characters, here the blank and the x, and leaves the digits, commas
  // and hyphens.
  f.window.range = "1-3, x7";
  f.window.RangeChanged();
  EXPECT_EQ(f.window.range, "1-3,7");
  f.F(Gen3Area) = "1a.5";
  f.window.FieldChanged(Gen3Area);
  EXPECT_EQ(f.F(Gen3Area), "1.5");
  // The warping constant keeps what was typed.
  f.F(Gen3Warping) = "1a.5";
  f.window.FieldChanged(Gen3Warping);
  EXPECT_EQ(f.F(Gen3Warping), "1a.5");
}

TEST(GenerationWindow3D, MassPerLengthByUnitSystem) {
  struct Case {
    TUnitSystem units;
    const char *area, *density;
    bool scientific;
    const char* shown;
  };
  // A foot job: 0.1 ft2 = 14.4 in2, x 0.2818 lb/in3 = 4.058 lb/in; an N-mm
  // job: 2848 mm2 x 7850 kg/m3 x 1e-6 = 22.357 kg/m.
  const Case cases[] = {
      {{false, 2}, "0.1", "0.2818", false, "   4.058"},
      {{false, 2}, "0.1", "0.2818", true, " 4.058E+00"},
      {{false, 3}, "0.1", "0.2818", false, "  36.521"},
      {{false, 1}, "14.4", "0.2818", false, "   4.058"},
      {{true, 4}, "2848", "7850", false, "  22.357"},
      {{true, 1}, "2.848E-3", "7850", false, "  22.357"},
      {{true, 1}, "0", "7850", false, ""},
      {{true, 1}, "2.848E-3", "", false, ""},
  };
  // The yard case goes through square inches as well: 0.1 yd2 = 0.1 x 1296 = 129.6 in2, x 0.2818 =
  // 36.521 lb/in. With an area of zero or an empty density the mass is blank, not 0.000.
  for (const Case& c : cases) {
    Fixture f(Beams(2, c.units));
    // Overrides the fixed format the fixture chose; it has to be set before FieldChanged, which
    // formats the mass.
    f.settings.ScientificFormat = c.scientific;
    f.F(Gen3Area) = c.area;
    f.F(Gen3Density) = c.density;
    // One call is enough after both texts are in place, since the mass is worked out from area and
    // density together.
    f.window.FieldChanged(Gen3Density);
    EXPECT_EQ(f.window.mass, c.shown) << c.area << " " << int(c.units.UnitNo);
  }
}

// ---- Generation ------------------------------------------------------------------------------

TEST(GenerationWindow3D, EveryCheckRunsWithItsMessageAndNothingIsWritten) {
  Fixture f;
  f.ValidFields();
  // Zero passes where only a negative value fails.
  for (int field : {Gen3Density, Gen3Poisson, Gen3ShapeY, Gen3ShapeZ, Gen3YAbove, Gen3YUnder,
                    Gen3ZAbove, Gen3ZUnder, Gen3Torsion, Gen3Tension, Gen3Compression})
    f.F(field) = "0";
  EXPECT_TRUE(f.Generate("1"));
  // 1111 is the message of a completed generation; as the sole entry it also proves that no check
  // complained.
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1111});

  const std::pair<int, int> negatives[] = {
      {Gen3Density, 1103}, {Gen3Poisson, 3197}, {Gen3ShapeY, 3202}, {Gen3ShapeZ, 3203},
      {Gen3YAbove, 3204},  {Gen3YUnder, 3205},  {Gen3ZAbove, 3206}, {Gen3ZUnder, 3207},
      {Gen3Torsion, 3208}, {Gen3Tension, 1108},
  };
  for (const auto& [field, message] : negatives) {
    // A new fixture for each field keeps the earlier negative value out of the next case, so
    // exactly one message is expected.
    Fixture g;
    g.ValidFields();
    g.F(field) = "-1";
    EXPECT_FALSE(g.Generate("2"));
    EXPECT_EQ(g.ui.TextNumbers(), std::vector<int>{message}) << field;
    // 3e7 is the E that Beams gave the row, so the refused run has not written 2.1E8.
    EXPECT_EQ(g.Row(2)[Prop3EModulus], 3e7) << field;
  }
  Fixture c;
  c.ValidFields();
  // Compression is checked the other way round: a positive limit is refused. A ratio between 0 and
  // 1 is refused too, while 0 itself is accepted and stored as 1. The three messages in one run
  // show that a failed check does not stop those after it.
  c.F(Gen3Compression) = "1";
  c.F(Gen3RatioY) = "0.5";
  c.F(Gen3RatioZ) = "0.99";
  EXPECT_FALSE(c.Generate("2"));
  EXPECT_EQ(c.ui.TextNumbers(), (std::vector<int>{1109, 3209, 3210}));

  // E, area and the three inertias at 0 (a text that is no number reads 0):
  // all their messages in order, with a beep each, and nothing written.
  Fixture z;
  z.settings.SoundOnWarnings = true;
  z.ValidFields();
  z.F(Gen3EModulus) = "0";
  z.F(Gen3Area) = "";
  z.F(Gen3Ixx) = "abc";
  z.F(Gen3Iyy) = "0";
  z.F(Gen3Izz) = "-0";
  // A full copy, so the comparison covers all ten beams of the range and not just one row.
  const Job before = z.job;
  EXPECT_FALSE(z.Generate("1-10"));
  EXPECT_EQ(z.ui.TextNumbers(), (std::vector<int>{929, 3198, 3199, 3200, 3201}));
  EXPECT_EQ(z.ui.beeps, 5);
  EXPECT_EQ(z.job.BeamProps.PropertyRows, before.BeamProps.PropertyRows);
  EXPECT_EQ(z.job.BeamProps.Descriptions, before.BeamProps.Descriptions);
}

TEST(GenerationWindow3D, GenerationWritesTheRangeAndRefreshesEveryRow) {
  Fixture f;
  f.ValidFields();
  f.F(Gen3RatioZ) = "0";  // stored as 1
  f.window.description = "IPE 200";
  // A row outside the range shows the job again after the generation.
  f.central.Material().SetCell(2, 2, "junk");
  EXPECT_TRUE(f.Generate("3,4,7-10,2"));
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1111});
  for (int b = 1; b <= 10; ++b) {
    // The same beams as the range string, which is unsorted on purpose and mixes single numbers
    // with a span; 1, 5 and 6 stay out.
    const bool in = b == 2 || b == 3 || b == 4 || b >= 7;
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const PropertyRow& r = f.Row(b);
    EXPECT_EQ(f.job.BeamProps.Descriptions[i], in ? "IPE 200" : "beam " + std::to_string(b));
    EXPECT_EQ(r[Prop3EModulus], in ? 2.1e8 : 3e7) << b;
    if (!in) continue;
    // G is not typed but derived from E and the Poisson ratio: E / (2 (1 + 0.3)).
    EXPECT_DOUBLE_EQ(r[Prop3ShearModulus], 2.1e8 / 2.6);
    // The field is in degrees and the job in radians; the geometry grid turns the value back and
    // shows 90.000.
    EXPECT_DOUBLE_EQ(r[Prop3Beta], std::numbers::pi / 2);
    EXPECT_EQ(r[Prop3Density], 7850);
    EXPECT_EQ(r[Prop3Warping], 1.299e-8);
    EXPECT_EQ(r[Prop3WpWeY], 1.135);
    EXPECT_EQ(r[Prop3WpWeZ], 1.0);
    EXPECT_EQ(r[Prop3Polar], 7.7);  // only a standard section recomputes Ip
    // The order in the job is Y above, Y under, Z above, Z under, torsion.
    EXPECT_EQ(f.job.BeamProps.Moduli3D[i], (std::array<double, 5>{1.943e-4, 1.943e-4, 2.847e-5, 2.847e-5, 8.2e-6}));
    EXPECT_EQ(f.job.BeamProps.StressLimits3D[i], (TStressLimits3D{235, -235}));
    const int row = b + 1;
    EXPECT_EQ(f.central.Material().Cell(3, row), " 2.100E+08");
    EXPECT_EQ(f.central.Material().Cell(4, row), "0.300");
    EXPECT_EQ(f.central.Geometry().Cell(1, row), " 2.8480E-03");
    EXPECT_EQ(f.central.Geometry().Cell(7, row), " 90.000");
    EXPECT_EQ(f.central.Shear().Cell(1, row), "1.2000");
    EXPECT_EQ(f.central.Moduli().Cell(5, row), " 8.2000E-06");
    EXPECT_EQ(f.central.Stresses().Cell(1, row), "235.000");
    EXPECT_EQ(f.central.Stresses().Cell(4, row), " 1.000");
  }
  EXPECT_EQ(f.central.Material().Cell(0, 2), "   1");
  EXPECT_EQ(f.central.Material().Cell(2, 2), "     0.000");
  // The ratio of an untouched beam comes from its own E and G: 3e7 / 2.5e7 - 1 = 0.2.
  EXPECT_EQ(f.central.Material().Cell(4, 2), "0.200");
  // The window's own Poisson ratio follows: storing the grid keeps G.
  f.central.StoreMaterialGrid();
  // Storing works G out again from the ratio the grid holds. With the former 0.2 it would become
  // 2.1e8 / 2.4 = 8.75e7 instead of 8.08e7.
  EXPECT_NEAR(f.Row(3)[Prop3ShearModulus], 2.1e8 / 2.6, 1e-6);
  // The code-data windows are reloaded only while they are open.
  EXPECT_EQ(f.ec3Fills + f.warpingLoads, 0);
  f.ec3Open = f.warpingOpen = true;
  EXPECT_TRUE(f.Generate("1"));
  EXPECT_EQ(f.ec3Fills, 1);
  EXPECT_EQ(f.warpingLoads, 1);
}

TEST(GenerationWindow3D, ARangeWithANumberBelowOneOrUnparsedWritesNothing) {
  // Two ranges contain beam 0, one names a beam beyond the ten of the job, and one has no number
  // at all.
  for (const char* range : {"0-3", "3,0", "11", "abc"}) {
    Fixture f;
    f.ValidFields();
    const Job before = f.job;
    EXPECT_FALSE(f.Generate(range)) << range;
    ASSERT_EQ(f.ui.TextNumbers().size(), 1u) << range;
    EXPECT_NE(f.ui.TextNumbers()[0], 1111) << range;
    // The number 1123 is pinned for the ranges with a zero; for the other two it is enough that
    // the one message is not that of success.
    if (std::string(range).find('0') != std::string::npos) {
      EXPECT_EQ(f.ui.TextNumbers()[0], 1123) << range;
    }
    EXPECT_EQ(f.job.BeamProps.PropertyRows, before.BeamProps.PropertyRows) << range;
  }
}

// How the time grows with the range is measured in bench/.
TEST(GenerationWindow3D, LargeRangeIsWrittenWhole) {
  Fixture f(Beams(20000));
  f.ValidFields();
  EXPECT_TRUE(f.Generate("1-20000"));
  // First, middle and last beam stand for the whole range, in the job as well as in the grid.
  for (int b : {1, 10000, 20000}) {
    EXPECT_EQ(f.Row(b)[Prop3EModulus], 2.1e8) << b;
    EXPECT_EQ(f.central.Material().Cell(3, b + 1), " 2.100E+08") << b;
  }
}

// ---- Standard sections ----------------------------------------------------------------------

TEST(GenerationWindow3D, ImportDialogListLinesAndTheFolder) {
  Fixture f;
  OneFileChooser chooser;
  EXPECT_FALSE(f.window.LoadSectionFile(chooser));  // cancelled: nothing changes
  EXPECT_FALSE(f.window.StandardSectionLoaded());
  // The chooser recorded the request although it gave no file, so the dialog texts can be checked
  // on the cancelled call.
  EXPECT_EQ(chooser.request.title, Text(1114));
  EXPECT_EQ(chooser.request.filter, Text(1113));
  EXPECT_TRUE(chooser.request.sectionPreview);

  chooser.answer = WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200 + kHe200B);
  EXPECT_TRUE(f.window.LoadSectionFile(chooser));
  EXPECT_TRUE(f.window.StandardSectionLoaded());
  EXPECT_TRUE(f.job.BeamProps.EC3DataValid);
  // The folder of the chosen file is remembered with a closing slash.
  EXPECT_EQ(f.settings.SectionsDirectory, Scratch().string() + "/");
  EXPECT_EQ(f.window.Table()->fileName, "IPE.Section");
  ASSERT_EQ(f.window.PickerLines().size(), 2u);
  // kN-m: A 28.48 cm2, It 6.98 cm4, Iw 0.01299 dm6, Iy, Iz, Wy, Wz, Wpl/Wel.
  EXPECT_EQ(f.window.PickerLines()[0],
            "IPE 200             " " 2.84800E-03" "    6.98000E-08" "     1.29900E-08"
            "      1.94300E-05" "     1.42400E-06" "        1.94300E-04" "     2.84700E-05"
            "      1.135" "           1.567");

  // A refused table changes nothing: the old table stays.
  f.ui.events.clear();
  // The row has a letter where a number belongs and too few values; the table is refused with a
  // single error.
  EXPECT_FALSE(f.window.LoadSectionTable(
      WriteTable("bad.Section", "IPE_SECTION", "SI_system", "IPE 80\r\n7.64 80.1 x 0.7\r\n")));
  ASSERT_EQ(f.ui.events.size(), 1u);
  EXPECT_EQ(f.ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(f.window.PickerLines().size(), 2u);
}

TEST(GenerationWindow3D, PickerOkFillsTheFieldsWithTheSteelDefaults) {
  struct Case {
    TUnitSystem units;
    const char *density, *eModulus, *area;
  };
  const Case cases[] = {
      {{true, 1}, "7800", "2.1E8", " 2.84800E-03"},
      {{true, 2}, "7800", "2.1E2", " 2.84800E+03"},
      {{true, 3}, "7800", "2.1E11", " 2.84800E-03"},
      {{true, 4}, "7800", "2.1E5", " 2.84800E+03"},
      {{false, 1}, "0.2818", "2.987E7", " 4.41441E+00"},
      {{false, 2}, "0.2818", "4.30128E9", " 3.06556E-02"},
      {{false, 6}, "0.2818", "3.871152E8", " 3.40618E-03"},
  };
  // One steel in all systems: 2.987E7 lb/in2 x 144 = 4.30128E9 lb/ft2, and x 1296 / 100 =
  // 3.871152E8 cwt/yd2. The area converts likewise: 28.48 cm2 / 6.4516 = 4.41441 in2, and / 144 =
  // 0.0306556 ft2.
  for (const Case& c : cases) {
    Fixture f(Beams(3, c.units));
    ASSERT_TRUE(f.window.LoadSectionTable(
        WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200 + kHe200B)));
    f.window.TakeSection(0);
    EXPECT_EQ(f.F(Gen3Density), c.density);
    EXPECT_EQ(f.F(Gen3EModulus), c.eModulus);
    EXPECT_EQ(f.F(Gen3Area), c.area) << int(c.units.UnitNo);
    EXPECT_EQ(f.F(Gen3Poisson), "0.3");
    EXPECT_EQ(f.F(Gen3Beta), "0.0");
    EXPECT_TRUE(f.window.SteelGradesOffered());
    // The grades are offered after any standard section, but their lists appear in the ISO systems
    // alone.
    EXPECT_EQ(f.window.SteelGradeListsVisible(), c.units.ISO_units);
  }
  // By index: the three words of "HE 200 B" stay the name, the values its own.
  Fixture f;
  ASSERT_TRUE(f.window.LoadSectionTable(
      WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200 + kHe200B)));
  f.window.TakeSection(1);
  EXPECT_EQ(f.window.description, "HE 200 B");
  EXPECT_EQ(f.window.SectionIndex(), 1);
  EXPECT_EQ(f.F(Gen3Area), " 7.80800E-03");
  EXPECT_EQ(f.F(Gen3Ixx), " 5.92800E-07");
  EXPECT_EQ(f.F(Gen3Warping), " 1.71100E-07");
  // The table has one Wy and one Wz for this shape, so the fields above and under get the same
  // value.
  EXPECT_EQ(f.F(Gen3YAbove), " 5.69600E-04");
  EXPECT_EQ(f.F(Gen3YUnder), " 5.69600E-04");
  EXPECT_EQ(f.F(Gen3ZAbove), " 2.00300E-04");
  EXPECT_EQ(f.F(Gen3ZUnder), " 2.00300E-04");
  EXPECT_EQ(f.F(Gen3RatioY), " 1.128");
  // St. Venant: Wt = It / tf = 59.28 / 1.5 = 39.52 cm3.
  EXPECT_EQ(f.F(Gen3Torsion), " 3.95200E-05");
  EXPECT_EQ(f.window.mass, "  60.902");  // 78.08 cm2 x the 7800 of the density field
  EXPECT_EQ(f.window.TensionGrades(), (std::vector<std::string>{"", "235", "275", "355", "420", "440", "460"}));
}

TEST(GenerationWindow3D, DerivedModuliAgainstTheory) {
  // The tolerance belongs to the case: tight where the expected value follows the same formula,
  // wide where a thin-wall or tabulated figure is the yardstick.
  struct Case {
    const char *keyword, *units, *body;
    int field;
    double expected, tolerance;
  };
  // kN-m job: cm3 x 1e-6.
  const Case cases[] = {
      // Open thin-walled section: Wt = It / tf = 2.72 / 0.85 = 3.2 cm3.
      {"HE_SECTION", "SI_system", "I\r\n10 100 10 2.72 10 5 0 12 6 100 200 5 8.5 10\r\n",
       Gen3Torsion, 3.2e-6, 1e-12},
      // CHS 168.3 x 8: ro = 8.4175 cm (D/2 = 8.415), Wt = 307.7 against 2 Wel = 308.
      {"CIRCULAR", "SI_system", "CHS\r\n40.3 1297 1297 2590 154 154 0 206 206 8\r\n",
       Gen3Torsion, 308e-6, 0.5e-6},
      // RHS 100 x 50 x 2: Bredt's 2 Am t = 2 x 9.8 x 4.8 x 0.2 = 18.8 cm3 (thin wall: within 4 %).
      {"RECTANGULAR", "SI_system", "RHS\r\n5.7 71.3 24.0 60.63 14.3 9.6 0 17 11 100 50 2 2 3\r\n",
       Gen3Torsion, 18.816e-6, 0.75e-6},
      // Channel: Z above = 10 x Iz / e1 = 10 x 187 / 22.8 cm3, Z under = Wz.
      {"U_CHANNEL", "SI_system", kUpe200.c_str(), Gen3ZAbove, 1870.0 / 22.8 * 1e-6, 1e-10},
      {"U_CHANNEL", "SI_system", kUpe200.c_str(), Gen3ZUnder, 33.8e-6, 1e-12},
      // An imperial table: Iz / e1 with both in inches (in3 -> m3).
      {"U_CHANNEL", "IMPERIAL_system", "C\r\n3 10 2 0.1 2 1 0 2.4 1.8 3 8 0.3 0.4 0.3 0.5 1\r\n",
       Gen3ZAbove, 4.0 * 1.6387064e-5, 1e-10},
      // A section without Wy: ratio 1.
      {"IPE_SECTION", "SI_system", "X\r\n10 100 10 1 0 5 0 12 6 100 200 5 8 10\r\n", Gen3RatioY,
       1.0, 0.0},
  };
  for (const Case& c : cases) {
    Fixture f;
    ASSERT_TRUE(f.window.LoadSectionTable(WriteTable("t.Section", c.keyword, c.units, c.body)));
    f.window.TakeSection(0);
    // The fields are padded with a leading blank, which std::stod skips.
    EXPECT_NEAR(std::stod(f.F(c.field)), c.expected, c.tolerance) << c.keyword << " " << c.field;
  }
}

TEST(GenerationWindow3D, Eurocode3DataOfTheChosenSectionOnly) {
  // An I table over beams 2-3 that were solid rectangles: only I or H after.
  Fixture f;
  ASSERT_TRUE(f.window.LoadSectionTable(
      WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200 + kHe200B)));
  f.window.TakeSection(0);
  EXPECT_TRUE(f.Generate("2-3"));
  const TStEig& p = f.job.BeamProps;
  // Beams 1 and 4 are the neighbours on either side of the range and must remain rectangles.
  for (int b = 1; b <= 4; ++b) {
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const bool in = b == 2 || b == 3;
    EXPECT_EQ(p.EC3SectionTypeFlags.IOrH[i], in) << b;
    EXPECT_EQ(p.EC3SectionTypeFlags.RectangularSolid[i], !in) << b;
    if (!in) continue;
    EXPECT_FALSE(p.EC3SectionTypeFlags.Undetermined[i]);
    // The dimensions stay in the millimetres of the table although the job is in metres.
    EXPECT_EQ(p.EC3SectionDimensions.IWidth[i], 100);
    EXPECT_EQ(p.EC3SectionDimensions.IHeight[i], 200);
    EXPECT_EQ(p.EC3SectionDimensions.IWebThickness[i], 5.6);
    EXPECT_EQ(p.EC3SectionDimensions.IFlangeThickness[i], 8.5);
    EXPECT_EQ(p.EC3SectionDimensions.IRootRadius[i], 12);
    // Ip of the three plates: web 5.6 x 183 and two flanges 100 x 8.5 at 95.75.
    EXPECT_NEAR(p.PropertyRows[i][Prop3Polar], 1.9875247e-5, 1e-10);
  }

  Fixture u;
  ASSERT_TRUE(u.window.LoadSectionTable(WriteTable("UPE.Section", "U_CHANNEL", "SI_system", kUpe200)));
  u.window.TakeSection(0);
  EXPECT_TRUE(u.Generate("1"));
  const TEC3SectionDimensions& d = u.job.BeamProps.EC3SectionDimensions;
  EXPECT_TRUE(u.job.BeamProps.EC3SectionTypeFlags.UShape[0]);
  EXPECT_FALSE(u.job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
  EXPECT_EQ((std::array<double, 5>{d.U1[0], d.U2[0], d.U3[0], d.U4[0], d.U5[0]}),
            (std::array<double, 5>{80, 200, 6, 11, 13}));
  EXPECT_EQ(d.CentreOfGravity[0], 22.8);
  EXPECT_EQ(d.ShearCentre[0], 51.9);

  // A table of no known family: a solid rectangle of values 10 and 11.
  Fixture t;
  ASSERT_TRUE(t.window.LoadSectionTable(WriteTable(
      "Timber.Section", "TIMBER", "SI_system", "GL 100x400\r\n400 53333 3333 11000 2667 667 0 4000 1000 100 400 0 0 0\r\n")));
  // An unknown keyword does not refuse the table; it leaves this flag false, and the generation
  // below still writes dimensions.
  EXPECT_FALSE(t.job.BeamProps.EC3DataValid);
  t.window.TakeSection(0);
  EXPECT_TRUE(t.Generate("1"));
  EXPECT_TRUE(t.job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
  // The beam was a solid rectangle already, so the change from 300 x 500 to 100 x 400 is what
  // proves the write.
  EXPECT_EQ(t.job.BeamProps.EC3SectionDimensions.RectWidth[0], 100);
  EXPECT_EQ(t.job.BeamProps.EC3SectionDimensions.RectHeight[0], 400);

  // After another source no Eurocode 3 data are touched.
  Fixture o;
  ASSERT_TRUE(o.window.LoadSectionTable(
      WriteTable("IPE.Section", "IPE_SECTION", "SI_system", kIpe200)));
  o.window.TakeSection(0);
  // Switching the source forgets the standard section but leaves the fields filled, so the
  // generation below still passes its checks. The rectangle and the 7.7 then remain from Beams.
  o.window.ShowUserLibrary();
  EXPECT_FALSE(o.window.StandardSectionLoaded());
  EXPECT_FALSE(o.window.SteelGradesOffered());
  EXPECT_TRUE(o.Generate("1"));
  EXPECT_TRUE(o.job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
  EXPECT_EQ(o.Row(1)[Prop3Polar], 7.7);
}

// ---- The other sources ----------------------------------------------------------------------

TEST(GenerationWindow3D, SourceButtonsAndTheWebAddress) {
  // In this foot job both source buttons answer with a message of their own.
  Fixture f(Beams(2, {false, 2}));
  f.window.ShowPropertyCalculator();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1120});
  f.ui.events.clear();
  f.window.ShowUserLibrary();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{9024});

  // The web page: nothing opened without a setting; an http address opened.
  Fixture w;
  RecordingOpener opener;
  // All fixtures name the same settings.ini, so the case without an address has to come before the
  // first one is written.
  w.window.OpenSteelSectionsWebPage(opener);
  EXPECT_EQ(w.ui.TextNumbers(), std::vector<int>{1121});
  EXPECT_EQ(w.ui.events[0].kind, MessageKind::Error);
  EXPECT_TRUE(opener.opened.empty());
  w.store.WriteString("QUORV2.Instel/SteelSectionsWeb", "SteelSectionsWeb", "http://127.0.0.1:9/steel");
  w.ui.events.clear();
  // The address is read from the store at the call, so the new setting works without opening the
  // window again.
  w.window.OpenSteelSectionsWebPage(opener);
  EXPECT_TRUE(w.ui.events.empty());
  EXPECT_EQ(opener.opened, std::vector<std::string>{"http://127.0.0.1:9/steel"});
  EXPECT_TRUE(w.window.SteelGradeListsVisible());
  w.store.WriteString("QUORV2.Instel/SteelSectionsWeb", "SteelSectionsWeb", "file:///etc/passwd");
  w.window.OpenSteelSectionsWebPage(opener);
  // The count stays at one: an address with the file scheme is not passed to the opener.
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST(GenerationWindow3D, EntriesOfTheSourceWindows) {
  Fixture f;
  f.ValidFields();
  // The paired moduli differ slightly, so a mix-up of the sides would show; kzRight, for one, has
  // to arrive in the field Z under.
  GenerationItem3D item;
  item.description = "HEA 200";
  item.eModulus = "2.1E8";
  item.density = "7850";
  item.area = "5.38E-3";
  item.torsion = "0.000000001";
  item.inertiaY = "3.69E-5";
  item.inertiaZ = "1.34E-5";
  item.poisson = "0.3";
  item.beta = "0";
  item.kyAbove = "3.89E-4";
  item.kyUnder = "3.88E-4";
  item.kzLeft = "1.34E-4";
  item.kzRight = "1.33E-4";
  f.window.TakeCalculatorItem(item);
  EXPECT_EQ(f.window.description, "HEA 200");
  EXPECT_EQ(f.F(Gen3Ixx), "0.000000001");
  EXPECT_EQ(f.F(Gen3ZUnder), "1.33E-4");
  // An entry brings no plastic moduli, so both ratios go to 1.000 in place of 1.135 and 1.567.
  EXPECT_EQ(f.F(Gen3RatioY), "1.000");
  EXPECT_EQ(f.F(Gen3RatioZ), "1.000");
  EXPECT_EQ(f.F(Gen3Torsion), "8.2E-6");  // kept
  // 5.38E-3 m2 x 7850 kg/m3 = 42.233 kg/m, updated by taking the entry, without a call of
  // FieldChanged.
  EXPECT_EQ(f.window.mass, "  42.233");

  // Filled by position, so the order of the members matters here.
  PolygonGeneration3D polygon{"0.1", "1E-3", "2E-3", "0", "", "1E-2", "1E-2", "2E-2", "2E-2"};
  f.window.TakePolygonSection(polygon);
  // A polygon gives no torsion constant. The value of the previous entry is emptied rather than
  // kept, so it cannot slip into a different section.
  EXPECT_EQ(f.F(Gen3Ixx), "");  // the user types it
  EXPECT_EQ(f.F(Gen3Beta), "0");
  EXPECT_EQ(f.F(Gen3YAbove), "1E-2");
  EXPECT_EQ(f.F(Gen3ZUnder), "2E-2");
  EXPECT_EQ(f.window.description, "HEA 200");
  EXPECT_FALSE(f.Generate("1"));  // Ixx 0 is refused
  // As the single message it also shows that E, density and the other fields left from before
  // still pass.
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{3199});

  // Also filled by position. The last four moduli are all different, so each can be told from its
  // neighbours.
  UserLibrarySection3D lib{"Lib 1", "7850", "2.1E8", "0.3", "1E-2", "1E-6", "2E-5", "1E-5",
                           "15", "1.2", "1.3", "1E-4", "2E-4", "3E-4", "4E-4"};
  f.window.TakeUserLibrarySection(lib);
  EXPECT_EQ(f.window.description, "Lib 1");
  EXPECT_EQ(f.F(Gen3Beta), "15");
  EXPECT_EQ(f.F(Gen3ShapeZ), "1.3");
  EXPECT_EQ(f.F(Gen3ZUnder), "4E-4");
  // The torsion modulus typed at the start has survived all three sources.
  EXPECT_EQ(f.F(Gen3Torsion), "8.2E-6");
}

}  // namespace
}  // namespace quorv::generation_window_3d_test
