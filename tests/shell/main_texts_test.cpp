/*
 * Checks the texts for menu items, tool buttons, status panels and the main caption, partly
 * against the numbered text table and partly against literal English strings. A ScopedLanguage
 * picks the language for a block; within it an entry is looked up by item name and the text built
 * from it is compared with the expected one. Another test walks the complete menu, button and
 * panel tables, so a number that has no text in one of the languages is noticed. The caption and
 * units tests start from a Job or a TUnitSystem instead of a table entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "model/job.h"
#include "model/localized_texts.h"
#include "shell/main_captions.h"
#include "shell/main_menu_texts.h"

namespace quorv::main_texts_test {
namespace {

struct Row {
  const char* item;
  int caption;  // 0: the fixed text
  int hint;     // 0: the fixed text, -1: no hint
  const char* fixedCaption = "";
  const char* fixedHint = "";
};

// The expected text is read with an explicit language offset, while MainMenuItemText is given no
// language and has to follow the one in force. Running languages 2 and 3 therefore shows up a text
// taken from the wrong language.
TEST(MainMenuTexts, CaptionsAndHintsFollowTheRuleAndItsExceptions) {
  const Row rows[] = {
      {"InlezenGeg", 16, 17},
      {"Skins1", 264, 264},
      {"Uitvoerwetenschappelijkformaat1", 241, 228},
      {"Mogelijkheden1", 393, 392},
      {"UitvoerNEDERLANDS1", 1, 149},
      {"Defaultdirectory1", 9200, 204},
      {"VerbindingmetInterner1", 0, 203, "E-mail"},
      {"Homepage1", 0, 0, "Homepage", "Homepage"},
      {"Externebetonmechanicacalculator1", 9201, 9202},
      {"Wizardbalkrooster1", 4367, -1},
      {"Tonenanimatiesinprogramma1", 253, -1},
      {"BerekeningunitychecksEurocode3saat1", 4132, -1},
      {"Berekeningeigenfrequenties1", 254, 255},
  };
  for (const int languageNo : {2, 3}) {
    ScopedLanguage language(languageNo);
    const std::int32_t offset = LanguageOffsetForNo(languageNo);
    for (const Row& r : rows) {
      const MainMenuEntry* entry = FindMainMenuEntry(r.item);
      // Has to be an ASSERT: the entry is dereferenced next, and a renamed item would otherwise
      // crash the run instead of naming itself.
      ASSERT_NE(entry, nullptr) << r.item;
      const LocalizedText text = MainMenuItemText(*entry, {});
      const std::string caption = r.caption ? GetString(offset, r.caption) : r.fixedCaption;
      EXPECT_EQ(text.caption, caption) << r.item << " in " << languageNo;
      // Both 0 and -1 end up at fixedHint. A -1 row leaves that empty, so the hint must be present
      // but empty, which differs from the unset hints of ItemsSetElsewhereAreLeftAlone.
      const std::string hint = r.hint > 0 ? GetString(offset, r.hint) : r.fixedHint;
      EXPECT_EQ(text.hint, hint) << r.item << " in " << languageNo;
    }
  }
  // The loop compares the table with itself, so these literals pin two numbers to their real
  // wording. Both items were found in the loop, which makes the unchecked dereference possible.
  // The & of the second must come through untouched.
  ScopedLanguage english(2);
  EXPECT_EQ(MainMenuItemText(*FindMainMenuEntry("InlezenGeg"), {}).caption, "Load input");
  EXPECT_EQ(MainMenuItemText(*FindMainMenuEntry("Mogelijkheden1"), {}).caption, "&Capabilities");
}

TEST(MainMenuTexts, OutputFormatItemFollowsTheSetting) {
  ScopedLanguage english(2);
  const MainMenuEntry& rtf = *FindMainMenuEntry("RTFformaatnumeriekeweergave1");
  EXPECT_EQ(MainMenuItemText(rtf, {true}).caption, "RTF format numerical output data");
  EXPECT_EQ(MainMenuItemText(rtf, {false}).caption, "ASCII format numerical output data");
  // The hint names both formats, unlike the caption, which depends on the setting passed in.
  EXPECT_EQ(MainMenuItemText(rtf, {false}).hint,
            "Rich Text Format or flat ASCII text numerical output");
}

// Unset and empty are different answers here: an optional holding an empty string would count as
// true and fail, so these checks tell an item that is not to be touched from one that is to be
// blanked.
TEST(MainMenuTexts, ItemsSetElsewhereAreLeftAlone) {
  for (const char* item : {"MRUG1", "MRU5", "Wissenlijst2"}) {
    const LocalizedText text = MainMenuItemText(*FindMainMenuEntry(item), {});
    EXPECT_FALSE(text.caption) << item;
    EXPECT_FALSE(text.hint) << item;
  }
  // The mixed case: the caption is left unset while the hint still comes from the table.
  const LocalizedText units = MainMenuItemText(*FindMainMenuEntry("UnitskNandmeters1"), {});
  EXPECT_FALSE(units.caption);
  ScopedLanguage english(2);
  EXPECT_EQ(MainMenuItemText(*FindMainMenuEntry("UnitskNandmeters1"), {}).hint,
            "Choice between SI-units or U.S. customary/British Imperial units");
}

TEST(MainMenuTexts, EveryNumberedTextExistsInEachLanguageAndNamesAreUnique) {
  std::set<std::string_view> names;
  for (const int languageNo : {1, 2, 3}) {
    ScopedLanguage language(languageNo);
    for (const MainMenuEntry& entry : MainMenuEntries()) {
      // Names are gathered in the first language pass only; on the next pass each would already be
      // in the set and be reported as a duplicate. Nameless entries may repeat, so they are passed
      // over.
      if (!entry.name.empty() && languageNo == 1) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
      }
      for (const int n : {entry.caption, entry.hint}) {
        // A 0 stands for no numbered text, so there is nothing to look up.
        if (n) {
          EXPECT_FALSE(Text(n).empty()) << entry.name << " text " << n << " in " << languageNo;
        }
      }
    }
    for (const ToolButtonEntry& button : MainToolButtons()) {
      if (button.hint) {
        EXPECT_FALSE(Text(button.hint).empty()) << button.name;
      }
    }
    for (const StatusPanelEntry& panel : MainStatusPanels()) {
      if (panel.hint) {
        EXPECT_FALSE(Text(panel.hint).empty()) << panel.name;
      }
    }
  }
}

TEST(MainCaptions, NameTheJobKindVersionAndFile) {
  ScopedLanguage english(2);
  Job job;
  EXPECT_EQ(GeneralCaptionPrefix(),
            "Quorvel (2 and 3 dimensional quorvel program)  Version: 10.35");
  // A default Job counts as 2D. The two blanks before the file name stay even when the name is
  // empty, so an exact comparison needs them at the end.
  EXPECT_EQ(MainCaption(CaptionPrefixFor(job), ""),
            "Quorvel2D (2 dimensional quorvel program) Version: 10.35  ");
  EXPECT_EQ(Text(DimensionTextNo(job)), "2-dimensional");
  job.FrameMode = FrameMode3D;
  EXPECT_EQ(MainCaption(CaptionPrefixFor(job), "/jobs/Hall.q3i"),
            "Quorvel3D (3 dimensional quorvel program) Version: 10.35  /jobs/Hall.q3i");
  EXPECT_EQ(Text(DimensionTextNo(job)), "3-dimensional");
}

TEST(MainCaptions, UnitsFollowTheUnitSystem) {
  ScopedLanguage english(2);
  struct Case {
    bool si;
    int no;
    std::optional<std::string> caption, panel;
    double gravity;
  };
  // The valid range depends on the system: 1 to 4 for SI, 1 to 6 otherwise. Number 5 thus has no
  // text in SI but means hundred weight and feet in the other system. Gravity goes by the system
  // alone and is given for numbers out of range too.
  const Case cases[] = {
      {true, 1, "Units: kilo Newtons and meters", "[kN] , [m]", 9.80665},
      {true, 2, "Units: kilo Newtons and milli meters", "[kN] , [mm]", 9.80665},
      {true, 3, "Units: Newtons and meters", "[N] , [m]", 9.80665},
      {true, 4, "Units: Newtons and milli meters", "[N] , [mm]", 9.80665},
      {true, 5, std::nullopt, std::nullopt, 9.80665},
      {true, 0, std::nullopt, std::nullopt, 9.80665},
      {false, 1, "Units: pounds and inches", "[lb] , [in]", 1.0},
      {false, 2, "Units: pounds and feet", "[lb] , [ft]", 1.0},
      {false, 3, "Units: pounds and yards", "[lb] , [yd]", 1.0},
      {false, 4, "Units: Hundred weight and inches", "[cwt] , [in]", 1.0},
      {false, 5, "Units: Hundred weight and feet", "[cwt] , [ft]", 1.0},
      {false, 6, "Units: Hundred weight and yards", "[cwt] , [yd]", 1.0},
      {false, 7, std::nullopt, std::nullopt, 1.0},
  };
  for (const Case& c : cases) {
    // Brace initialisation refuses a narrowing int, hence the cast; the numbers 0 to 7 fit.
    const TUnitSystem units{c.si, static_cast<std::uint8_t>(c.no)};
    const std::optional<std::int32_t> textNo = UnitsMenuTextNo(units);
    // Text is called only when there is a number, since dereferencing an empty optional is
    // undefined; a missing number is compared as a missing caption.
    EXPECT_EQ(textNo ? std::optional<std::string>(Text(*textNo)) : std::nullopt, c.caption)
        << c.si << " " << c.no;
    EXPECT_EQ(UnitsPanelText(units), c.panel) << c.si << " " << c.no;
    EXPECT_EQ(GravityAccelFor(units), c.gravity) << c.si << " " << c.no;
  }
}

}  // namespace
}  // namespace quorv::main_texts_test
