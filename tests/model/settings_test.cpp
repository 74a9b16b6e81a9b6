/*
 * Checks how the program's settings travel between a SettingsStore, which keeps them in an INI
 * file, and the structures that use them. Most settings are rows of a table: CheckRows runs the
 * reader and the writer of a row through a missing subkey, a missing or unreadable value and a
 * round trip by way of a second store object. Settings whose values depend on each other, such as
 * skins, language and workspace picture, have tests of their own. The remaining tests cover the
 * store itself: an unusable, damaged or unwritable file, value conversion, and the scopes that
 * replace the program's store and settings.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings_store.h"

namespace quorv::settings_test {
namespace {

// Everything a reader fills, wherever it lives.
struct Target {
  Settings settings;
  JobDisplayState display;
  TUnitSystem units;
  LanguageState language;
  std::string exampleDir = "/caller/examples/";  // the caller's defaults
  std::string pictureName = "caller.png";
  // An absent subkey makes the reader return true, so starting from false shows whether the reader
  // has set the flag.
  bool firstStart = false;
};

// A target in which every stored field differs from its initial value.
Target Dirty() {
  Target t;
  Settings& s = t.settings;
  s.ExternalTextProcessor = 2;
  s.ExternalSpreadsheet = 1;
  s.SpreadsheetOnTop = false;
  // The flags are flipped rather than set, so the list stays right when an initial value changes.
  // A new stored flag has to be added here by hand, or tests that start from Dirty() will not
  // notice when it is left unread or unreset.
  for (bool* flag : {&s.ShowLocalAxisDirection,
                     &s.ShowSectionHeight2D,
                     &s.ShowBeamLengths2D,
                     &s.PlotLocalAxes,
                     &s.ShowHinges3D,
                     &s.ShowSupports3D,
                     &s.ShowLattice3D,
                     &s.FullScreen3D,
                     &s.ShowSectionHeight3D,
                     &s.ShowBeamLengths3D,
                     &s.ShowAxisDivision3D,
                     &s.HatchingOn,
                     &s.RainbowColoursOn,
                     &s.ScaleLoadsOverCases,
                     &s.ScaleLoadsOverCases3D,
                     &s.ShowLoadValues3D,
                     &s.PlotPrinterLandscape,
                     &s.PlotFontFixed,
                     &s.TipsOfTheDayOn,
                     &s.RtfOutput,
                     &s.NumericPlusGraphic,
                     &s.ScientificFormat,
                     &s.FlashAnimationsOn,
                     &s.VectorFormatToClipboard,
                     &s.AutoVersionCheckOn,
                     &s.SoundOnWarnings,
                     &s.SkinsActive,
                     &s.InternalSkin,
                     &s.SnapHalfway}) {
    *flag = !*flag;
  }
  s.PlotFontName = "Courier New";
  s.PlotFontSize = 14;
  s.DefaultDirectory = "/home/user/jobs/";
  s.SkinNumber = 4;
  s.SkinFileName = "/skins/blue.skn";
  s.SectionsDirectory = "/data/sections/";
  s.WorkspacePictureType = 0;
  s.WorkspaceBitmapFolder = "/pictures/";
  JobDisplayState& d = t.display;
  d.ShowNodeNumbers = d.ShowBeamNumbers = d.ShowPlotValues = d.FillPlotWindow = false;
  d.AxisNormalDirection = {false, false, false};
  d.SnapStaaf_AardsnapGrRelatiefStaaf = d.SnapStaaf_Ingeschakeld = false;
  d.SnapStaaf_SnapGrootte = 0.5;
  t.units = {false, 3};
  t.language.LanguageNo = 1;
  t.language.LanguageIndex = 0;
  t.exampleDir = "/data/examples/";
  t.pictureName = "Bridge.jpg";
  return t;
}

// The stored fields of the display state, comparable as one value.
auto StoredDisplay(const JobDisplayState& d) {
  // The tuple copies the listed fields and brings its own comparison. Display fields that are not
  // stored stay out, so they cannot disturb the result.
  return std::tuple(d.ShowNodeNumbers, d.ShowBeamNumbers, d.ShowPlotValues, d.FillPlotWindow,
                    d.AxisNormalDirection, d.SnapStaaf_AardsnapGrRelatiefStaaf,
                    d.SnapStaaf_Ingeschakeld, d.SnapStaaf_SnapGrootte);
}

// Calls the grouped readers, as opposed to the one-value functions that some table rows use. A
// reader added to the settings belongs here and its writer in WriteEverything, otherwise the tests
// of a whole store pass it by.
void ReadEverything(SettingsStore& s, Target& t) {
  ReadUnitsSetting(s, t.units);
  ReadExternalProgramsSetting(s, t.settings);
  ReadPlot2DSettings(s, t.display, t.settings);
  // The 2D and 3D readers share some subkeys, so the later one wins. If the subkey KnopenPlotten
  // exists without its value, the 2D reader sets ShowNodeNumbers to false and this call then sets
  // it to true.
  ReadPlot3DSettings(s, t.display, t.settings);
  ReadFontSettings(s, t.settings);
  ReadTipsSetting(s, t.settings);
  ReadRtfSetting(s, t.settings);
  ReadDefaultDirSetting(s, t.settings);
  ReadLanguageSetting(s, t.language);
  ReadScreenSetting(s, t.settings);
  ReadScientificSetting(s, t.settings);
  ReadFlashSetting(s, t.settings);
  ReadClipboardFormatSetting(s, t.settings);
  ReadVersionCheckSetting(s, t.settings);
  ReadSkinSettings(s, t.settings);
  ReadSoundSetting(s, t.settings);
  ReadSectionsDirSetting(s, t.settings);
  ReadExampleDirSetting(s, t.exampleDir);
  ReadFirstStartSetting(s, t.firstStart);
  ReadWorkspaceSettings(s, t.settings, t.pictureName);
  ReadPlotColourSettings(s, t.settings);
  ReadGraphicsDirectionSetting(s, t.settings);
  ReadLoadScaleSetting(s, t.settings);
  ReadLoadScale3DSetting(s, t.settings);
  ReadLoadValues3DSetting(s, t.settings);
  ReadSnapSettings(s, t.display, t.settings);
}

// The target is not const because storing can change it: with an unusable store the sections
// folder in the settings is replaced by the fixed one.
void WriteEverything(SettingsStore& s, Target& t) {
  WriteUnitsSetting(s, t.units);
  WriteExternalProgramsSetting(s, t.settings);
  WritePlot2DSettings(s, t.display, t.settings);
  WritePlot3DSettings(s, t.display, t.settings);
  WriteFontSettings(s, t.settings);
  WriteTipsSetting(s, t.settings);
  WriteRtfSetting(s, t.settings);
  WriteDefaultDirSetting(s, t.settings);
  WriteLanguageSetting(s, t.language);
  WriteScreenSetting(s, t.settings);
  WriteScientificSetting(s, t.settings);
  WriteFlashSetting(s, t.settings);
  WriteClipboardFormatSetting(s, t.settings);
  WriteVersionCheckSetting(s, t.settings);
  WriteSkinSettings(s, t.settings);
  WriteSoundSetting(s, t.settings);
  // The folder to store is passed apart from the settings that the function also updates; here
  // both are the same string.
  WriteSectionsDirSetting(s, t.settings, t.settings.SectionsDirectory);
  WriteExampleDirSetting(s, t.exampleDir);
  WriteFirstStartSetting(s, t.firstStart);
  WriteWorkspaceSettings(s, t.settings, t.pictureName);
  WritePlotColourSettings(s, t.settings);
  WriteGraphicsDirectionSetting(s, t.settings);
  WriteLoadScaleSetting(s, t.settings);
  WriteLoadScale3DSetting(s, t.settings);
  WriteLoadValues3DSetting(s, t.settings);
  WriteSnapSettings(s, t.display, t.settings);
}

// ---- One row of the settings table: where a value lives and its defaults ------

struct Pair {
  // Plain function pointers are enough, since the lambdas that fill them capture nothing. Taking
  // the whole Target gives readers with different parameter lists one common type.
  void (*read)(SettingsStore&, Target&);
  void (*write)(SettingsStore&, Target&);
};

// Pastes Read and Write in front of the name, so both functions must exist and take the same
// arguments. PAIR(UnitsSetting, t.units) gives ReadUnitsSetting(s, t.units) and its writer; the t
// in the arguments is the parameter of the lambda, so it must keep that name.
#define PAIR(name, ...)                                                  \
  Pair {                                                                 \
    [](SettingsStore& s, Target& t) { Read##name(s, __VA_ARGS__); },     \
        [](SettingsStore& s, Target& t) { Write##name(s, __VA_ARGS__); } \
  }

// One pair can serve several rows: this one reads and writes both the ISO_units flag and the unit
// number, and each row looks at one field of the result.
const Pair kUnits = PAIR(UnitsSetting, t.units);
const Pair kExternalEditor = PAIR(ExternalEditorSetting, t.settings);
const Pair kExternalSpreadsheet = PAIR(ExternalSpreadsheetSetting, t.settings);
const Pair kSpreadsheetOnTop = PAIR(SpreadsheetOnTopSetting, t.settings);
const Pair kPlot2D = PAIR(Plot2DSettings, t.display, t.settings);
const Pair kPlot3D = PAIR(Plot3DSettings, t.display, t.settings);
const Pair kFont = PAIR(FontSettings, t.settings);
const Pair kTips = PAIR(TipsSetting, t.settings);
const Pair kRtf = PAIR(RtfSetting, t.settings);
const Pair kDefaultDir = PAIR(DefaultDirSetting, t.settings);
const Pair kLanguage = PAIR(LanguageSetting, t.language);
const Pair kScreen = PAIR(ScreenSetting, t.settings);
const Pair kScientific = PAIR(ScientificSetting, t.settings);
const Pair kFlash = PAIR(FlashSetting, t.settings);
const Pair kClipboard = PAIR(ClipboardFormatSetting, t.settings);
const Pair kVersionCheck = PAIR(VersionCheckSetting, t.settings);
const Pair kSound = PAIR(SoundSetting, t.settings);
const Pair kExampleDir = PAIR(ExampleDirSetting, t.exampleDir);
const Pair kFirstStart = PAIR(FirstStartSetting, t.firstStart);
const Pair kWorkspace = PAIR(WorkspaceSettings, t.settings, t.pictureName);
const Pair kHatching = PAIR(HatchingSetting, t.settings);
const Pair kRainbow = PAIR(RainbowColoursSetting, t.settings);
const Pair kLoadScale = PAIR(LoadScaleSetting, t.settings);
const Pair kLoadScale3D = PAIR(LoadScale3DSetting, t.settings);
const Pair kLoadValues3D = PAIR(LoadValues3DSetting, t.settings);
const Pair kSnapRelative = PAIR(SnapRelativeSetting, t.display);
const Pair kSnapSize = PAIR(SnapSizeSetting, t.display);
const Pair kSnapOn = PAIR(SnapOnSetting, t.display);
const Pair kSnapHalfway = PAIR(SnapHalfwaySetting, t.settings);
// Written out by hand because the writer takes the folder as an extra argument that the reader
// lacks, which PAIR cannot express.
const Pair kSectionsDir{[](SettingsStore& s, Target& t) { ReadSectionsDirSetting(s, t.settings); },
                        [](SettingsStore& s, Target& t) {
                          WriteSectionsDirSetting(s, t.settings, t.settings.SectionsDirectory);
                        }};

// Reads and sets one field of the target as T.
#define FIELD(T, expr)                         \
  [](const Target& t) -> T { return t.expr; }, \
      [](Target& t, T v) { t.expr = static_cast<std::remove_reference_t<decltype(t.expr)>>(v); }

constexpr std::nullopt_t Keep = std::nullopt;  // the field stays as it was

// A subkey that is absent and a subkey without the value are different cases with their own
// defaults. For Beeldvullend a missing subkey turns the window fill on, while a missing value
// turns it off.
template <class T>
struct Row {
  const char* group;  // under the main key
  const char* key;
  Pair pair;
  // FIELD expands to two lambdas separated by a comma, which fill this member and the next, so the
  // two must stay together in this order.
  T (*get)(const Target&);
  void (*set)(Target&, T);
  std::optional<T> valueMissing;   // Keep: the caller's value stays
  std::optional<T> subkeyMissing;  // Keep: the field stays
  T stored{};                      // unlike both defaults (Booleans: the opposite of valueMissing)
};

class SettingsTest : public ::testing::Test {
 protected:
  // Gives a new path on each call and creates nothing, so a store opened on it starts without a
  // file.
  QString NewFile() { return dir_.filePath(QStringLiteral("store%1.ini").arg(++files_)); }

  // A file that cannot be opened gives an empty text, so a failed read shows up as a missing
  // string in the checks.
  static QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The assertion leaves just this helper, not the test that called it, although the test is still
  // marked as failed. The file is closed when the helper returns, so a store can open it at once.
  static void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // Reads the stored value directly by group and key, past the reader under test. Without this a
  // writer and a reader that share the same wrong key would agree with each other and pass. The
  // type is chosen at compile time because each Read function of the store returns its own
  // optional type.
  template <class T>
  static std::optional<T> Raw(const SettingsStore& store, const std::string& group,
                              const char* key) {
    if constexpr (std::is_same_v<T, bool>) {
      return store.ReadBool(group, key);
    } else if constexpr (std::is_same_v<T, int>) {
      return store.ReadInt(group, key);
    } else if constexpr (std::is_same_v<T, double>) {
      return store.ReadDouble(group, key);
    } else {
      return store.ReadString(group, key);
    }
  }

  // The subkey-missing action, the value-missing default (also for a value
  // that does not convert), and a value that the writer stores under the
  // row's key and the reader finds again through another store object.
  template <class T>
  void CheckRows(const std::vector<Row<T>>& rows) {
    for (const Row<T>& row : rows) {
      SCOPED_TRACE(std::string(row.group) + "/" + row.key);
      const std::string group = std::string(MainSettingsKey) + "/" + row.group;
      T stored = row.stored;
      // A Boolean has just one other value, so the value to store is derived: ISO_units defaults
      // to true and is stored as false. This dereferences valueMissing, so a Boolean row may use
      // Keep for the subkey but not for the value.
      if constexpr (std::is_same_v<T, bool>) stored = !*row.valueMissing;
      // Before each read the field holds a value unlike the expected one at least once.
      const std::vector<T> before{stored, row.valueMissing.value_or(stored),
                                  row.subkeyMissing.value_or(stored)};

      // The path is new and the store empty. A row marked Keep must return the old value, for each
      // of the old values tried; any other row must return its default whatever was there before.
      for (const T& old : before) {
        SettingsStore store(NewFile());
        Target t;
        row.set(t, old);
        row.pair.read(store, t);
        EXPECT_EQ(row.get(t), row.subkeyMissing.value_or(old)) << "subkey missing";
      }
      for (const char* content : {"", "abc"}) {
        // The text "abc" is a bad number or Boolean but a perfectly good string, so text rows take
        // just the pass without a value.
        if (std::is_same_v<T, std::string> && *content) continue;
        for (const T& old : before) {
          SettingsStore store(NewFile());
          store.WriteString(group, "Unrelated", "x");  // the subkey exists
          if (*content) store.WriteString(group, row.key, content);
          Target t;
          row.set(t, old);
          row.pair.read(store, t);
          EXPECT_EQ(row.get(t), row.valueMissing.value_or(old)) << "value '" << content << "'";
        }
      }

      // The writer's store goes out of scope before the second store opens the same path, so the
      // value has to come from the file and not from the memory of the first object.
      const QString path = NewFile();
      {
        SettingsStore store(path);
        Target t;
        row.set(t, stored);
        row.pair.write(store, t);
        EXPECT_EQ(Raw<T>(store, group, row.key), stored) << "writer's key";
      }
      SettingsStore fresh(path);
      Target t;
      // The field starts at the default, which differs from the stored value, so a reader that
      // does nothing fails here. Where both defaults are Keep, as for the example folder, it
      // starts as an empty string.
      row.set(t, row.valueMissing.value_or(row.subkeyMissing.value_or(T{})));
      row.pair.read(fresh, t);
      EXPECT_EQ(row.get(t), stored) << "read back";
    }
  }

  // Holds the files of one test and removes them with the fixture, which is new for each test.
  QTemporaryDir dir_;
  int files_ = 0;
};

TEST_F(SettingsTest, BooleanRows) {
  // The last two columns are the default for a missing value and the one for a missing subkey; the
  // value to store is left out because CheckRows derives it. VectorFormatToClipboard shows why
  // both are needed: off without the value, on without the subkey.
  CheckRows<bool>({
      {"ISO_units", "ISO_units", kUnits, FIELD(bool, units.ISO_units), true, true},
      {"ExterneEditor/ExterneSpreadSheet/ExterneSpreadSheetOnTop", "ExterneSpreadSheetOnTop",
       kSpreadsheetOnTop, FIELD(bool, settings.SpreadsheetOnTop), true, true},
      // The 2D plot options: absent values are off, absent subkeys keep the
      // flag, except the window fill.
      {"KnopenPlotten", "KnopenPlotten", kPlot2D, FIELD(bool, display.ShowNodeNumbers), false,
       Keep},
      {"StavenPlotten", "StavenPlotten", kPlot2D, FIELD(bool, display.ShowBeamNumbers), false,
       Keep},
      {"Beeldvullend", "Beeldvullend", kPlot2D, FIELD(bool, display.FillPlotWindow), false, true},
      {"RichtingLokaleAssen", "RichtingLokaleAssen", kPlot2D,
       FIELD(bool, settings.ShowLocalAxisDirection), false, Keep},
      {"HoogteStavenAfgebeeld2D", "HoogteStavenAfgebeeld2D", kPlot2D,
       FIELD(bool, settings.ShowSectionHeight2D), false, Keep},
      {"StavenPlottenLengte2D", "StavenPlottenLengte2D", kPlot2D,
       FIELD(bool, settings.ShowBeamLengths2D), false, Keep},
      {"WaardenPlotten", "WaardenPlotten", kPlot2D, FIELD(bool, display.ShowPlotValues), false,
       Keep},
      // The 3D options: the same first subkeys, but absent values are on.
      {"KnopenPlotten", "KnopenPlotten", kPlot3D, FIELD(bool, display.ShowNodeNumbers), true, Keep},
      {"StavenPlotten", "StavenPlotten", kPlot3D, FIELD(bool, display.ShowBeamNumbers), true, Keep},
      {"LokaleAssen", "LokaleAssen", kPlot3D, FIELD(bool, settings.PlotLocalAxes), true, Keep},
      {"RichtingLokaleAssen", "RichtingLokaleAssen", kPlot3D,
       FIELD(bool, settings.ShowLocalAxisDirection), true, Keep},
      {"NormaleRichtingAssen1", "NormaleRichtingAssen1", kPlot3D,
       FIELD(bool, display.AxisNormalDirection[0]), true, Keep},
      {"NormaleRichtingAssen2", "NormaleRichtingAssen2", kPlot3D,
       FIELD(bool, display.AxisNormalDirection[1]), true, Keep},
      {"NormaleRichtingAssen3", "NormaleRichtingAssen3", kPlot3D,
       FIELD(bool, display.AxisNormalDirection[2]), true, Keep},
      {"ScharnierenTonen3D", "ScharnierenTonen3D", kPlot3D, FIELD(bool, settings.ShowHinges3D),
       true, Keep},
      {"OpleggingenTonen3D", "OpleggingenTonen3D", kPlot3D, FIELD(bool, settings.ShowSupports3D),
       true, Keep},
      {"RasterTonen3D", "RasterTonen3D", kPlot3D, FIELD(bool, settings.ShowLattice3D), true, Keep},
      {"GeheleScherm3D", "GeheleScherm3D", kPlot3D, FIELD(bool, settings.FullScreen3D), true, Keep},
      {"HoogteStavenAfgebeeld3D", "HoogteStavenAfgebeeld3D", kPlot3D,
       FIELD(bool, settings.ShowSectionHeight3D), true, Keep},
      {"StavenPlottenLengte3D", "StavenPlottenLengte3D", kPlot3D,
       FIELD(bool, settings.ShowBeamLengths3D), true, Keep},
      {"AsVerdeling3D", "AsVerdeling3D", kPlot3D, FIELD(bool, settings.ShowAxisDivision3D), true,
       Keep},
      // "Fill window" is one setting of the 2D plots and the 3D view.
      {"Beeldvullend", "Beeldvullend", kPlot3D, FIELD(bool, display.FillPlotWindow), false, true},
      {"AlgemeneFontEigenschappen", "FontOpnieuwIngesteld", kFont,
       FIELD(bool, settings.PlotFontFixed), false, false},
      {"TipsOfTheDay", "TipsOfTheDay", kTips, FIELD(bool, settings.TipsOfTheDayOn), true, true},
      {"RTF_weergave", "RTF", kRtf, FIELD(bool, settings.RtfOutput), true, true},
      {"Schermweergave", "NumeriekPlusGrafisch", kScreen, FIELD(bool, settings.NumericPlusGraphic),
       true, true},
      {"UitvoerEmachtFormaat", "UitvoerEmachtFormaat", kScientific,
       FIELD(bool, settings.ScientificFormat), true, true},
      {"FlashAnimatie", "Flash", kFlash, FIELD(bool, settings.FlashAnimationsOn), true, true},
      {"VectorFormatToClipboard", "VectorFormatToClipboard", kClipboard,
       FIELD(bool, settings.VectorFormatToClipboard), false, true},
      {"AutomaticVersionCheck", "VersionCheck", kVersionCheck,
       FIELD(bool, settings.AutoVersionCheckOn), true, true},
      {"GeluidBoodschap", "GeluidBoodschap", kSound, FIELD(bool, settings.SoundOnWarnings), true,
       true},
      {"EersteKeerstarten", "EersteKeerstarten", kFirstStart, FIELD(bool, firstStart), true, true},
      {"Arceren", "Arceren", kHatching, FIELD(bool, settings.HatchingOn), true, Keep},
      {"Regenboogkleuren", "Regenboogkleuren", kRainbow, FIELD(bool, settings.RainbowColoursOn),
       true, Keep},
      {"SchalenBelastingenOverBelastinggevallen", "SchalenBelastingenOverBelastinggevallen",
       kLoadScale, FIELD(bool, settings.ScaleLoadsOverCases), false, Keep},
      {"SchalenBelastingenOverBelastinggevallen3D", "SchalenBelastingenOverBelastinggevallen3D",
       kLoadScale3D, FIELD(bool, settings.ScaleLoadsOverCases3D), false, Keep},
      {"WaardenPlottenBelastingen3D", "WaardenPlottenBelastingen3D", kLoadValues3D,
       FIELD(bool, settings.ShowLoadValues3D), true, Keep},
      {"SnapStaaf_AardsnapGrRelatiefStaaf", "SnapStaaf_AardsnapGrRelatiefStaaf", kSnapRelative,
       FIELD(bool, display.SnapStaaf_AardsnapGrRelatiefStaaf), false, false},
      {"SnapStaaf_Ingeschakeld", "SnapStaaf_Ingeschakeld", kSnapOn,
       FIELD(bool, display.SnapStaaf_Ingeschakeld), false, false},
      {"SnapStaaf_Halverwege", "SnapStaaf_Halverwege", kSnapHalfway,
       FIELD(bool, settings.SnapHalfway), false, false},
  });
}

TEST_F(SettingsTest, IntegerRows) {
  // The last column must differ from both defaults, as 4 does from 1 for EenheidNr, or the round
  // trip would prove nothing.
  CheckRows<int>({
      {"ISO_units", "EenheidNr", kUnits, FIELD(int, units.UnitNo), 1, 1, 4},
      {"ExterneEditor", "ExterneEditor", kExternalEditor,
       FIELD(int, settings.ExternalTextProcessor), 0, 0, 2},
      {"ExterneEditor/ExterneSpreadSheet", "ExterneSpreadSheet", kExternalSpreadsheet,
       FIELD(int, settings.ExternalSpreadsheet), 1, 1, 0},
      {"AlgemeneFontEigenschappen", "AlgemeneFontGrootte", kFont, FIELD(int, settings.PlotFontSize),
       10, 10, 14},
      {"TaalUitvoer", "TaalkeuzeNr", kLanguage, FIELD(int, language.LanguageNo), 2, 2, 3},
  });
}

TEST_F(SettingsTest, TextRows) {
  // The fixed folder is asked for at run time instead of being spelled out in the row, so the test
  // follows whatever the function returns.
  const std::string fixed = FixedSectionsDirectory();
  // The two workspace rows share a subkey but not their rules: without the subkey the picture name
  // becomes "DefaultAchtergrond", while the folder stays the caller's. With the subkey but no
  // value, both stay.
  CheckRows<std::string>({
      {"AlgemeneFontEigenschappen", "AlgemeneFontNaam", kFont,
       FIELD(std::string, settings.PlotFontName), "Arial", "Arial", "Courier New"},
      {"DefaultDir", "DefaultDirectory", kDefaultDir, FIELD(std::string, settings.DefaultDirectory),
       "", "", "/home/user/jobs/"},
      {"SectionsDirectory", "SectionsDirectory", kSectionsDir,
       FIELD(std::string, settings.SectionsDirectory), fixed, fixed, "/data/sections/"},
      {"ExampleDirectory", "ExampleDirectory", kExampleDir, FIELD(std::string, exampleDir), Keep,
       Keep, "/data/examples/"},
      {"WeergaveWerkblad", "WerkbladDirectory", kWorkspace,
       FIELD(std::string, settings.WorkspaceBitmapFolder), Keep, Keep, "/pictures/"},
      {"WeergaveWerkblad", "NaamWerkbladBitmap", kWorkspace, FIELD(std::string, pictureName), Keep,
       "DefaultAchtergrond", "Bridge.jpg"},
  });
}

TEST_F(SettingsTest, SnapSizeRow) {
  // Doubles are compared exactly. That works because 0.25 has an exact binary form and the default
  // is the same 0.1 literal.
  CheckRows<double>({{"SnapStaaf_SnapGrootte", "SnapStaaf_SnapGrootte", kSnapSize,
                      FIELD(double, display.SnapStaaf_SnapGrootte), 0.1, 0.1, 0.25}});
}

TEST_F(SettingsTest, AnEmptyStoreGivesTheFirstStartState) {
  SettingsStore store(NewFile());
  Target t;
  ReadEverything(store, t);
  EXPECT_EQ(t.language.LanguageNo, 2);  // English
  EXPECT_EQ(t.language.LanguageIndex, 1);
  EXPECT_EQ(t.units, (TUnitSystem{true, 1}));  // SI with kN and m
  EXPECT_TRUE(t.settings.RtfOutput);
  EXPECT_TRUE(t.settings.NumericPlusGraphic);
  EXPECT_TRUE(t.settings.ScientificFormat);
  EXPECT_TRUE(t.settings.SoundOnWarnings);
  EXPECT_TRUE(t.settings.AutoVersionCheckOn);
  EXPECT_TRUE(t.settings.TipsOfTheDayOn);
  EXPECT_EQ(t.settings.PlotFontName, "Arial");
  EXPECT_EQ(t.settings.PlotFontSize, 10);
  EXPECT_FALSE(t.settings.SkinsActive);
  EXPECT_TRUE(t.firstStart);
  EXPECT_EQ(t.settings.SectionsDirectory, FixedSectionsDirectory());
  // The initial values are the first start's, so reading an empty store changes none.
  EXPECT_EQ(t.settings, Settings{});
}

// The flat store holds 0 and false, both unlike the defaults, under subkeys one level too high.
// The reader must not see them and returns 1 and true; the second half then checks that the nested
// names really are what the writer puts in the file.
TEST_F(SettingsTest, ExternalProgramsAreFoundOnlyUnderTheNestedSubkeys) {
  const std::string main(MainSettingsKey);
  SettingsStore flat(NewFile());
  flat.WriteInt(main + "/ExterneSpreadSheet", "ExterneSpreadSheet", 0);
  flat.WriteBool(main + "/ExterneSpreadSheetOnTop", "ExterneSpreadSheetOnTop", false);
  Settings settings;
  ReadExternalProgramsSetting(flat, settings);
  EXPECT_EQ(settings.ExternalSpreadsheet, 1);
  EXPECT_TRUE(settings.SpreadsheetOnTop);

  const QString path = NewFile();
  {
    SettingsStore store(path);
    Settings chosen;
    chosen.ExternalTextProcessor = 2;
    chosen.ExternalSpreadsheet = 0;
    chosen.SpreadsheetOnTop = false;
    WriteExternalProgramsSetting(store, chosen);
  }
  // The store that wrote the values is gone by now, so the text is what it left on disk. The main
  // key appears as the section, and the levels below it are joined by backslashes in the key.
  const QByteArray text = FileText(path);
  EXPECT_TRUE(text.contains("[QUORV2.Instel]")) << text.constData();
  EXPECT_TRUE(text.contains("ExterneEditor\\ExterneSpreadSheet\\ExterneSpreadSheet=0"))
      << text.constData();
  EXPECT_TRUE(text.contains(
      "ExterneEditor\\ExterneSpreadSheet\\ExterneSpreadSheetOnTop\\ExterneSpreadSheetOnTop=false"));
  SettingsStore fresh(path);
  // The settings still hold the defaults from the first read, and the three stored values all
  // differ from them, so a read that finds nothing cannot pass.
  ReadExternalProgramsSetting(fresh, settings);
  EXPECT_EQ(settings.ExternalTextProcessor, 2);
  EXPECT_EQ(settings.ExternalSpreadsheet, 0);
  EXPECT_FALSE(settings.SpreadsheetOnTop);
}

TEST_F(SettingsTest, StoringHalfwayLeavesTheSnapSwitchAlone) {
  const std::string main(MainSettingsKey);
  const std::string on = main + "/SnapStaaf_Ingeschakeld";
  const std::string halfway = main + "/SnapStaaf_Halverwege";
  // Crosses three states of the switch (absent, on, off) with the halfway subkey absent or
  // present, six stores in all. Storing halfway must not change the switch in any of them.
  for (std::optional<bool> switchStored :
       {std::optional<bool>(), std::optional(true), std::optional(false)}) {
    for (bool halfwayExists : {false, true}) {
      SCOPED_TRACE(testing::Message() << "switch " << testing::PrintToString(switchStored)
                                      << ", halfway subkey " << halfwayExists);
      SettingsStore store(NewFile());
      if (switchStored) store.WriteBool(on, "SnapStaaf_Ingeschakeld", *switchStored);
      if (halfwayExists) store.WriteBool(halfway, "SnapStaaf_Halverwege", false);
      Settings settings;
      settings.SnapHalfway = true;
      WriteSnapHalfwaySetting(store, settings);
      EXPECT_EQ(store.ReadBool(halfway, "SnapStaaf_Halverwege"), true);
      // Compares optionals, so an absent switch has to be still absent, not stored as false. The
      // group check below also catches an empty subkey or one with another value in it.
      EXPECT_EQ(store.ReadBool(on, "SnapStaaf_Ingeschakeld"), switchStored);
      EXPECT_EQ(store.GroupExists(on), switchStored.has_value());
    }
  }
}

TEST_F(SettingsTest, SkinsStoreWhichSkinOnlyWhileActive) {
  const std::string group = std::string(MainSettingsKey) + "/Skins";
  Settings settings = Dirty().settings;  // active, from a file, number 4

  SettingsStore empty(NewFile());
  // An absent subkey clears the switch, the number and the file name, starting from settings in
  // which each of them was set.
  ReadSkinSettings(empty, settings);
  EXPECT_FALSE(settings.SkinsActive);
  EXPECT_EQ(settings.SkinNumber, 0);
  EXPECT_EQ(settings.SkinFileName, "");
  EXPECT_FALSE(settings.InternalSkin);  // not named by the absent subkey: kept

  // Only "SkinsGebruiken": a built-in skin, number 0, the file name untouched.
  SettingsStore on(NewFile());
  on.WriteBool(group, "SkinsGebruiken", true);
  // The read above has changed the settings, so they are made dirty again; otherwise "untouched"
  // could not be told from "reset".
  settings = Dirty().settings;
  ReadSkinSettings(on, settings);
  EXPECT_TRUE(settings.SkinsActive);
  EXPECT_TRUE(settings.InternalSkin);
  EXPECT_EQ(settings.SkinNumber, 0);
  EXPECT_EQ(settings.SkinFileName, "/skins/blue.skn");

  // A skin file: the name is read, the number untouched.
  on.WriteBool(group, "InterneSkin", false);
  on.WriteString(group, "SkinNaam", "/skins/red.skn");
  // The stored 7 must be ignored, because a skin from a file has no use for a number; the 4 from
  // Dirty() stays.
  on.WriteInt(group, "SkinNummer", 7);
  settings = Dirty().settings;
  ReadSkinSettings(on, settings);
  EXPECT_FALSE(settings.InternalSkin);
  EXPECT_EQ(settings.SkinFileName, "/skins/red.skn");
  EXPECT_EQ(settings.SkinNumber, 4);

  // Writing: skins off stores nothing but the switch.
  SettingsStore store(NewFile());
  // The settings still carry a skin file name from the last read, so its absence from the store
  // shows that the writer looked at the switch first.
  settings.SkinsActive = false;
  WriteSkinSettings(store, settings);
  EXPECT_EQ(store.ReadBool(group, "SkinsGebruiken"), false);
  EXPECT_FALSE(store.Contains(group, "InterneSkin"));
  EXPECT_FALSE(store.Contains(group, "SkinNaam"));
  // A built-in skin stores its number, a file its name, never both.
  settings.SkinsActive = settings.InternalSkin = true;
  settings.SkinNumber = 3;
  // Reuses the store that so far holds just the switch, so a SkinNaam found here could come from
  // no other write than this one.
  WriteSkinSettings(store, settings);
  EXPECT_EQ(store.ReadBool(group, "InterneSkin"), true);
  EXPECT_EQ(store.ReadInt(group, "SkinNummer"), 3);
  EXPECT_FALSE(store.Contains(group, "SkinNaam"));
  // A fresh store is needed because the earlier one already holds SkinNummer, which would spoil
  // the check that a file skin stores no number.
  SettingsStore fileSkin(NewFile());
  settings.InternalSkin = false;
  WriteSkinSettings(fileSkin, settings);
  EXPECT_EQ(fileSkin.ReadString(group, "SkinNaam"), "/skins/red.skn");
  EXPECT_FALSE(fileSkin.Contains(group, "SkinNummer"));
}

// The stored number is 1 for portrait and 0 for landscape, but the reader tests for 1 alone, so 2
// and -1 also mean landscape. A missing value and one that is no number count as 1.
TEST_F(SettingsTest, GraphicsDirectionIsLandscapeForAnyStoredValueButOne) {
  const std::string group = std::string(MainSettingsKey) + "/GrafischeRichting";
  struct Case {
    bool subkey;
    const char* stored;  // nullptr: value absent
    bool landscape;
  };
  for (const Case& c : {Case{false, nullptr, false}, Case{true, nullptr, false},
                        Case{true, "1", false}, Case{true, "0", true}, Case{true, "2", true},
                        Case{true, "-1", true}, Case{true, "abc", false}}) {
    SCOPED_TRACE(testing::Message() << c.subkey << " " << (c.stored ? c.stored : "(none)"));
    SettingsStore store(NewFile());
    if (c.subkey) store.WriteString(group, "Unrelated", "x");
    if (c.stored) store.WriteString(group, "CodeDirectionGrafics", c.stored);
    Settings settings;
    // Starts from the opposite of the expected value, so the reader has to assign the flag in each
    // case, defaults included.
    settings.PlotPrinterLandscape = !c.landscape;
    ReadGraphicsDirectionSetting(store, settings);
    EXPECT_EQ(settings.PlotPrinterLandscape, c.landscape);
  }
  SettingsStore store(NewFile());
  Settings settings;
  // Both directions go to the same store, so the second write must replace the 0 of the first by
  // 1.
  for (bool landscape : {true, false}) {
    settings.PlotPrinterLandscape = landscape;
    WriteGraphicsDirectionSetting(store, settings);
    EXPECT_EQ(store.ReadInt(group, "CodeDirectionGrafics"), landscape ? 0 : 1);
  }
}

// The whole language state, so that the windowless road, which reads only
// this setting, speaks the language as the windows do.
TEST_F(SettingsTest, LanguageNumberGivesTheListIndexAndTheTextOffset) {
  const std::string group = std::string(MainSettingsKey) + "/TaalUitvoer";
  // The list index is one less than the number for 1 to 3. The unknown number 7 is kept as it was
  // stored, but the index and the text offset fall back to English.
  for (auto [number, index, offset] : {std::tuple{1, 0, DutchResOffset},
                                       {2, 1, EnglishResOffset},
                                       {3, 2, GermanResOffset},
                                       {7, 1, EnglishResOffset}}) {
    SettingsStore store(NewFile());
    store.WriteInt(group, "TaalkeuzeNr", number);
    // None of these start values is a valid result, so a field that the reader leaves alone shows
    // up.
    LanguageState language{9, 9, 12345};
    ReadLanguageSetting(store, language);
    EXPECT_EQ(language.LanguageNo, number);
    EXPECT_EQ(language.LanguageIndex, index) << number;
    EXPECT_EQ(language.LanguageResOffset, offset) << number;
  }
}

TEST_F(SettingsTest, WorkspacePictureSettings) {
  const std::string group = std::string(MainSettingsKey) + "/WeergaveWerkblad";
  Target t = Dirty();  // type 0

  SettingsStore empty(NewFile());
  // Without the subkey the type becomes 2 and the name the default one, while the folder keeps the
  // caller's value.
  ReadWorkspaceSettings(empty, t.settings, t.pictureName);
  EXPECT_EQ(t.settings.WorkspacePictureType, 2);
  EXPECT_EQ(t.pictureName, "DefaultAchtergrond");
  EXPECT_EQ(t.settings.WorkspaceBitmapFolder, "/pictures/");

  t = Dirty();
  SettingsStore noType(NewFile());
  // Writing the name creates the subkey but not the type. A missing type gives 2 and reading goes
  // on, unlike a type that is there but cannot be read, which is the next case.
  noType.WriteString(group, "NaamWerkbladBitmap", "Arch.png");
  ReadWorkspaceSettings(noType, t.settings, t.pictureName);
  EXPECT_EQ(t.settings.WorkspacePictureType, 2);
  EXPECT_EQ(t.pictureName, "Arch.png");

  // A type that is no number ends the reading: the folder and the name after it stay.
  t = Dirty();
  SettingsStore broken(NewFile());
  broken.WriteString(group, "Type_Afbeelding", "abc");
  broken.WriteString(group, "WerkbladDirectory", "/elsewhere/");
  broken.WriteString(group, "NaamWerkbladBitmap", "Arch.png");
  ReadWorkspaceSettings(broken, t.settings, t.pictureName);
  EXPECT_EQ(t.settings.WorkspacePictureType, 0);
  EXPECT_EQ(t.settings.WorkspaceBitmapFolder, "/pictures/");
  EXPECT_EQ(t.pictureName, "Bridge.jpg");

  const QString path = NewFile();
  {
    SettingsStore store(path);
    // The type 3 differs from the 2 a reader would fill in by default, so reading it back proves
    // that it was stored.
    t.settings.WorkspacePictureType = 3;
    WriteWorkspaceSettings(store, t.settings, "DefaultAchtergrond");
  }
  Target back;
  SettingsStore fresh(path);
  ReadWorkspaceSettings(fresh, back.settings, back.pictureName);
  EXPECT_EQ(back.settings.WorkspacePictureType, 3);
  EXPECT_EQ(back.settings.WorkspaceBitmapFolder, "/pictures/");
  EXPECT_EQ(back.pictureName, "DefaultAchtergrond");
}

TEST_F(SettingsTest, NothingIsReadOrWrittenWhileTheStoreIsNotUsable) {
  const QString path = NewFile();
  Target dirty = Dirty();
  {
    SettingsStore store(path);
    // Fills the file with values unlike the defaults, so a reader that ignored the flag below
    // would bring them in and fail the checks.
    WriteEverything(store, dirty);
  }
  SettingsStore store(path);
  store.RegistryUsable = false;
  Target t;
  // The reader must replace this folder by the fixed one even while the store is unusable. It is
  // the one setting here that changes without being read, and the comparison with the initial
  // settings depends on it.
  t.settings.SectionsDirectory = "/elsewhere/";
  ReadEverything(store, t);
  EXPECT_EQ(t.settings, Settings{});  // the sections folder included: the fixed one
  EXPECT_EQ(StoredDisplay(t.display), StoredDisplay(JobDisplayState{}));
  EXPECT_EQ(t.units, TUnitSystem{});
  EXPECT_EQ(t.language.LanguageNo, 2);
  EXPECT_EQ(t.exampleDir, "/caller/examples/");
  EXPECT_EQ(t.pictureName, "caller.png");
  // An unusable store is not the same as an empty one: an absent subkey would have set this flag
  // to true.
  EXPECT_FALSE(t.firstStart);

  // Written while not usable: lost; the sections folder becomes the fixed one.
  const QString lostPath = NewFile();
  SettingsStore lost(lostPath);
  lost.RegistryUsable = false;
  dirty = Dirty();
  WriteEverything(lost, dirty);
  // Not even an empty file may be left behind.
  EXPECT_FALSE(QFile::exists(lostPath));
  EXPECT_EQ(dirty.settings.SectionsDirectory, FixedSectionsDirectory());
  // The same store is made usable again and read, which shows that the writes were dropped and not
  // kept for later.
  lost.RegistryUsable = true;
  Target after;
  ReadEverything(lost, after);
  EXPECT_EQ(after.settings, Settings{});
  EXPECT_EQ(after.units, TUnitSystem{});
}

// A value the settings library would read on over its line end (a quote not
// closed, a backslash at the end) makes the file one that does not parse;
// whatever the store itself writes, quotes and backslashes included, parses.
TEST_F(SettingsTest, AValueThatRunsOverItsLineEndDoesNotParse) {
  const QString written = NewFile();
  {
    // The awkward values are stored first and then judged through new store objects, so it is the
    // text in the file that is tested. The lone quote and the path ending in a backslash would run
    // past the line end if they were written without escapes.
    SettingsStore store(written);
    ASSERT_TRUE(store.WriteString("G", "quote", "say \"so\""));
    ASSERT_TRUE(store.WriteString("G", "lone", "\""));
    ASSERT_TRUE(store.WriteString("G", "path", "C:\\jobs\\"));
    ASSERT_TRUE(store.WriteString("G", "list", "a, b; c"));
    ASSERT_TRUE(store.WriteString("G", "lines", "one\ntwo"));
  }
  EXPECT_TRUE(SettingsStore(written).Parses()) << FileText(written).toStdString();
  EXPECT_EQ(SettingsStore(written).ReadString("G", "lone"), "\"");

  // The values are written raw, as the file would hold them. In the last one the backslash escapes
  // the second quote, so the text that the first quote opened is never closed.
  for (const char* value : {"\"/home/x", "/home/\"x", "C:\\jobs\\", "\"a\\\""}) {
    SCOPED_TRACE(value);
    const QString path = NewFile();
    // The value stands between two good lines, so a reader that runs past the line end has a
    // following line to swallow.
    WriteFile(path, QByteArray("[G]\nfirst=1\ndir=") + value + "\nlast=2\n");
    EXPECT_FALSE(SettingsStore(path).Parses());
  }
  // The matching good forms: the quotes are closed, the backslashes doubled, and an escaped quote
  // stands inside a closed pair.
  for (const char* value : {"\"/home/x\"", "C:\\\\jobs\\\\", "\"a\\\"b\""}) {
    SCOPED_TRACE(value);
    const QString path = NewFile();
    WriteFile(path, QByteArray("[G]\nfirst=1\ndir=") + value + "\nlast=2\n");
    EXPECT_TRUE(SettingsStore(path).Parses());
  }
}

TEST_F(SettingsTest, StoredValueConversion) {
  // As a person might edit the file by hand.
  const QString path = NewFile();
  WriteFile(path,
            "[T]\n"
            "b1=TRUE\nb2=False\nb3=1\nb4=0\nb5=abc\nb6=2\nb7=\n"
            "i1=5\ni2=-3\ni3=abc\ni4=1.5\ni5=99999999999\ni6= 7 \n"
            "d1=0.25\nd2=1e-3\nd3=\"0,25\"\nd4=nan\nd5=abc\nd6=-4\n"
            "s1=\"a, b\"\ns2=a, b\n");
  SettingsStore store(path);
  // True and false are accepted in any mix of case, and so are 1 and 0. Anything else, 2 and an
  // empty value included, reads as absent, and so the setting's own default applies.
  const std::vector<std::pair<const char*, std::optional<bool>>> bools{
      {"b1", true}, {"b2", false}, {"b3", true}, {"b4", false},
      {"b5", {}},   {"b6", {}},    {"b7", {}},   {"missing", {}}};
  for (auto [key, value] : bools) EXPECT_EQ(store.ReadBool("T", key), value) << key;
  // A fraction is refused rather than cut to 1, and 99999999999, which does not fit an int, is
  // refused rather than wrapped. Blanks around a number do no harm.
  const std::vector<std::pair<const char*, std::optional<int>>> ints{
      {"i1", 5}, {"i2", -3}, {"i3", {}}, {"i4", {}}, {"i5", {}}, {"i6", 7}};
  for (auto [key, value] : ints) EXPECT_EQ(store.ReadInt("T", key), value) << key;
  // The comma in "0,25" is not taken as a decimal sign, and nan is refused although it is a number
  // to many converters, so a setting cannot become a value that is not finite.
  const std::vector<std::pair<const char*, std::optional<double>>> doubles{
      {"d1", 0.25}, {"d2", 0.001}, {"d3", {}}, {"d4", {}}, {"d5", {}}, {"d6", -4.0}};
  for (auto [key, value] : doubles) EXPECT_EQ(store.ReadDouble("T", key), value) << key;
  EXPECT_EQ(store.ReadString("T", "s1"), "a, b");
  // Without quotes the comma makes the value a list, and the parts come back joined by a bare
  // comma; the blank after it is lost. Quotes keep the text as it is, as s1 shows.
  EXPECT_EQ(store.ReadString("T", "s2"), "a,b");

  // Written with '.', whatever the locale says.
  const QLocale previous;
  // German writes decimals with a comma, so a writer that follows the default locale would store
  // 0,25, which ReadDouble refuses. The default locale belongs to the whole process and is put
  // back before the checks.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  store.WriteDouble("T", "written", 0.25);
  store.WriteBool("T", "flag", true);
  QLocale::setDefault(previous);
  // The store object is still alive here, so the writes must have reached the file without waiting
  // for its destructor.
  EXPECT_TRUE(FileText(path).contains("written=0.25"));
  EXPECT_TRUE(FileText(path).contains("flag=true"));
}

TEST_F(SettingsTest, AGarbageFileGivesTheDefaultsAndCanBeWrittenAgain) {
  QByteArray garbage;
  // The factor 7919 is odd, so each run of 256 steps yields each byte value once, zero bytes and
  // line ends included. The 4096 bytes are the same on each run, which keeps a failure repeatable.
  for (int k = 0; k < 4096; ++k) garbage.append(static_cast<char>((k * 7919 + 13) % 256));
  // Adds lines that look almost right: a section without its closing bracket, a real settings key
  // with an open quote, an empty key and an empty section name.
  garbage += "\n[QUORV2.Instel\nTipsOfTheDay\\TipsOfTheDay=\"unterminated\n=\n\\\\\\\n[]\n";
  const QString path = NewFile();
  WriteFile(path, garbage);

  SettingsStore store(path);
  Target t;
  ReadEverything(store, t);
  EXPECT_EQ(t.settings, Settings{});
  EXPECT_EQ(t.units, TUnitSystem{});

  // The damaged file must not lock the user out. Sound on warnings is on by default, so reading
  // back false shows that the write went through on the same store.
  Settings quiet;
  quiet.SoundOnWarnings = false;
  WriteSoundSetting(store, quiet);
  Settings back;
  ReadSoundSetting(store, back);
  EXPECT_FALSE(back.SoundOnWarnings);
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenGivesTheDefaults) {
  const QString aFile = NewFile();
  WriteFile(aFile, "not a folder");
  // One path runs through an ordinary file as if it were a folder, the other is a folder itself.
  // Neither can be opened as a file even by root, so the test needs no permission tricks.
  for (const QString& path : {aFile + "/quorv.ini", dir_.path()}) {
    SCOPED_TRACE(path.toStdString());
    SettingsStore store(path);
    Target dirty = Dirty();
    WriteEverything(store, dirty);
    EXPECT_FALSE(store.WriteBool("T", "flag", true));
    Target t;
    // Reads through the same store object that took the failed writes, so it must not hand back
    // values that it kept in memory but could not save.
    ReadEverything(store, t);
    EXPECT_EQ(t.settings, Settings{});
  }
}

TEST_F(SettingsTest, OtherGroupsBesideTheSettings) {
  SettingsStore store(NewFile());
  EXPECT_FALSE(store.GroupExists("RichPrint.Settings"));
  EXPECT_TRUE(store.WriteDouble("RichPrint.Settings/Marges", "MarginLeft", 25.0));
  // Stored one level down, so that RemoveGroup on the outer name has to take the nested group with
  // it. The other group must survive.
  store.WriteString("QUORV2.INI/Files", "File1", "/jobs/a.qvi");
  EXPECT_TRUE(store.GroupExists("RichPrint.Settings"));  // holds a key one level down
  EXPECT_EQ(store.ReadDouble("RichPrint.Settings/Marges", "MarginLeft"), 25.0);
  // The group exists and holds a neighbour, yet the absent key gives no value instead of 0.
  EXPECT_EQ(store.ReadDouble("RichPrint.Settings/Marges", "MarginTop"), std::nullopt);

  EXPECT_TRUE(store.RemoveGroup("QUORV2.INI"));
  EXPECT_FALSE(store.GroupExists("QUORV2.INI"));
  EXPECT_TRUE(store.GroupExists("RichPrint.Settings"));
}

TEST_F(SettingsTest, ScopesPutTheProgramsStoreAndSettingsBack) {
  const std::string before = AppSettingsStore().FilePath().toStdString();
  EXPECT_EQ(before, DefaultSettingsFilePath().toStdString());
  {
    const QString path = NewFile();
    // While the scope lives, the program's store is the scope's own object, as the address check
    // shows, and not a copy; what a test writes through either name lands in the test's file.
    ScopedSettingsStore scope(path);
    EXPECT_EQ(AppSettingsStore().FilePath().toStdString(), path.toStdString());
    EXPECT_EQ(&AppSettingsStore(), &scope.Store());
  }
  EXPECT_EQ(AppSettingsStore().FilePath().toStdString(), before);

  const Settings saved = AppSettings();
  {
    ScopedSettings scope;
    // Flips the saved value instead of setting a fixed one, so the settings differ for certain and
    // the comparison below can fail if the scope does not restore them.
    AppSettings().RtfOutput = !saved.RtfOutput;
  }
  EXPECT_EQ(AppSettings(), saved);
}

}  // namespace
}  // namespace quorv::settings_test
