/*
 * Moves the program's options between a SettingsStore and the structs that hold them, with a
 * reader and a writer for nearly every option. Group() places each option in a group below
 * MainSettingsKey, and the small Read and Write helpers then look up or store one value there. A
 * reader asks first whether the group exists and then whether the value can be read, since the two
 * cases may have different defaults. Readers and writers are tied together only by the spelling of
 * their group and value names, so a name changed in one must change in the other. Several plot
 * flags are shared by the 2D and 3D pairs, so the pair that ran last decides what they hold.
 */
#include "model/settings.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings_store.h"

namespace quorv {

// The folder is worked out on the first call and kept for the life of the process, so later calls
// are cheap. That matters because every default-built Settings calls this for its
// SectionsDirectory. A program at /opt/q/bin/prog gives /opt/q/bin/resources/sections/.
std::string FixedSectionsDirectory() {
  static const std::string folder = [] {
    // With an error_code the filesystem calls report failure here instead of throwing, which would
    // otherwise break the construction of a Settings.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current directory stands in for the program's. If that
    // fails too, current_path returns an empty path and the result is the relative
    // resources/sections/.
    const std::filesystem::path base =
        error ? std::filesystem::current_path(error) : program.parent_path();
    // The closing '/' is added by hand because a path joined with operator/ does not end in one,
    // and users of the folder can then append a file name directly.
    return (base / "resources" / "sections").string() + "/";
  }();
  return folder;
}

// Uses the same lookup and the same fallbacks as FixedSectionsDirectory(), one level higher: the
// sections folder lies directly inside this one. A change to how the program's directory is found
// belongs in both functions.
std::string ProgramResourcesDirectory() {
  static const std::string folder = [] {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path base =
        error ? std::filesystem::current_path(error) : program.parent_path();
    return (base / "resources").string() + "/";
  }();
  return folder;
}

// Built on the first call, so it can be used during static initialisation too. Callers share one
// object by reference, and a change made through it is seen everywhere at once; there is no lock
// around its fields.
Settings& AppSettings() {
  static Settings settings;
  return settings;
}

// Copies the one choice that comes from the settings by name, so a member added to ReportChoices
// keeps its own default until it is set here.
ReportChoices ReportChoicesOf(const Settings& settings) {
  return ReportChoices{.Scientific = settings.ScientificFormat};
}

namespace {

// The field stays as it is when the setting's group is absent.
constexpr std::nullopt_t Keep = std::nullopt;

// Joins the parts with '/': Group("Skins") gives the text of MainSettingsKey followed by "/Skins".
// A nested subkey can be passed on in the same way, with its own '/' inside.
std::string Group(std::string_view subkey) {
  std::string group(MainSettingsKey);
  group += '/';
  group += subkey;
  return group;
}

// One value in `group`: `valueMissing` when the group holds no such value (or
// one that does not convert), `subkeyMissing` (or the field kept) when the
// group is absent.
void ReadFlag(const SettingsStore& store, const std::string& group, std::string_view key,
              bool& field, bool valueMissing, std::optional<bool> subkeyMissing) {
  // The group is tested first because a failed ReadBool alone could not tell an absent group from
  // an absent value. For KnopenPlotten in the 3D reader, an absent group leaves the field alone,
  // while a group without a readable value sets it to true.
  if (!store.GroupExists(group)) {
    if (subkeyMissing) field = *subkeyMissing;
    return;
  }
  field = store.ReadBool(group, key).value_or(valueMissing);
}

void ReadNumber(const SettingsStore& store, const std::string& group, std::string_view key,
                std::int32_t& field, std::int32_t valueMissing, std::int32_t subkeyMissing) {
  // Unlike ReadFlag this has no way to keep the field: it is assigned in every case. A stored
  // number is taken as it is, so a field with a narrower range needs ByteOr instead.
  field =
      store.GroupExists(group) ? store.ReadInt(group, key).value_or(valueMissing) : subkeyMissing;
}

void ReadText(const SettingsStore& store, const std::string& group, std::string_view key,
              std::string& field, const std::string& valueMissing,
              const std::string& subkeyMissing) {
  // Assigns in every case as well, so a reader that must preserve the caller's text cannot use
  // this helper; ReadExampleDirSetting reads the store directly for that reason.
  field = store.GroupExists(group) ? store.ReadString(group, key).value_or(valueMissing)
                                   : subkeyMissing;
}

// The usual layout: a group of the value's own name.
void ReadFlag(const SettingsStore& store, std::string_view name, bool& field, bool valueMissing,
              std::optional<bool> subkeyMissing) {
  // The name serves twice, as group and as value: "TipsOfTheDay" is read as value TipsOfTheDay in
  // group MainSettingsKey/TipsOfTheDay. An option whose group has another name needs the form that
  // takes the group.
  ReadFlag(store, Group(name), name, field, valueMissing, subkeyMissing);
}

void WriteFlag(SettingsStore& store, std::string_view name, bool value) {
  // Counterpart of the short ReadFlag, with the same doubled name. An option read through an
  // explicit group must be written with WriteBool and that group, or the reader would not find it.
  store.WriteBool(Group(name), name, value);
}

// Fields of one byte take what fits in one; anything else counts as missing.
std::uint8_t ByteOr(std::optional<std::int32_t> value, std::uint8_t fallback) {
  // The range is checked before the cast, which would otherwise wrap: 255 is kept, while 256 would
  // become 0 and -1 would become 255, so both give the fallback. The test for a value comes first
  // because an empty optional must not be dereferenced.
  return value && *value >= 0 && *value <= 255 ? static_cast<std::uint8_t>(*value) : fallback;
}

const std::string& ExternalEditorGroup() {
  // A local static is built on first use, so the two nested groups below can rely on it whatever
  // is called first. The returned reference stays valid for the rest of the process.
  static const std::string group = Group("ExterneEditor");
  return group;
}

const std::string& ExternalSpreadsheetGroup() {
  static const std::string group = ExternalEditorGroup() + "/ExterneSpreadSheet";
  return group;
}

const std::string& SpreadsheetOnTopGroup() {
  // Builds on the two groups above, ending in
  // ExterneEditor/ExterneSpreadSheet/ExterneSpreadSheetOnTop. Renaming an outer group therefore
  // moves the inner ones with it.
  static const std::string group = ExternalSpreadsheetGroup() + "/ExterneSpreadSheetOnTop";
  return group;
}

}  // namespace

// ---- Units -------------------------------------------------------------------

void ReadUnitsSetting(SettingsStore& store, TUnitSystem& units) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("ISO_units");
  // Without the group both fields are reset together, so no unit number from an earlier state
  // survives beside the default system.
  if (!store.GroupExists(group)) {
    units.ISO_units = true;
    units.UnitNo = 1;
    return;
  }
  units.ISO_units = store.ReadBool(group, "ISO_units").value_or(true);
  // The two values fall back separately: a stored number of 300 does not fit a byte and gives unit
  // 1, while ISO_units keeps what was just read.
  units.UnitNo = ByteOr(store.ReadInt(group, "EenheidNr"), 1);
}

void WriteUnitsSetting(SettingsStore& store, const TUnitSystem& units) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("ISO_units");
  store.WriteBool(group, "ISO_units", units.ISO_units);
  store.WriteInt(group, "EenheidNr", units.UnitNo);
}

// ---- External programs ---------------------------------------------------------

void ReadExternalEditorSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // Both defaults are 0, so the output text window is used unless another choice was stored.
  ReadNumber(store, ExternalEditorGroup(), "ExterneEditor", settings.ExternalTextProcessor, 0, 0);
}

void WriteExternalEditorSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteInt(ExternalEditorGroup(), "ExterneEditor", settings.ExternalTextProcessor);
}

void ReadExternalSpreadsheetSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // Both defaults are 1, the same as the initialiser in Settings, so a store without this choice
  // leaves Calc selected.
  ReadNumber(store, ExternalSpreadsheetGroup(), "ExterneSpreadSheet", settings.ExternalSpreadsheet,
             1, 1);
}

void WriteExternalSpreadsheetSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteInt(ExternalSpreadsheetGroup(), "ExterneSpreadSheet", settings.ExternalSpreadsheet);
}

void ReadSpreadsheetOnTopSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, SpreadsheetOnTopGroup(), "ExterneSpreadSheetOnTop", settings.SpreadsheetOnTop,
           true, true);
}

void WriteSpreadsheetOnTopSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteBool(SpreadsheetOnTopGroup(), "ExterneSpreadSheetOnTop", settings.SpreadsheetOnTop);
}

void ReadExternalProgramsSetting(SettingsStore& store, Settings& settings) {
  // No check of RegistryUsable is needed here because each of the three makes its own. They fill
  // separate fields, so their order does not matter.
  ReadExternalEditorSetting(store, settings);
  ReadExternalSpreadsheetSetting(store, settings);
  ReadSpreadsheetOnTopSetting(store, settings);
}

void WriteExternalProgramsSetting(SettingsStore& store, const Settings& settings) {
  WriteExternalEditorSetting(store, settings);
  WriteExternalSpreadsheetSetting(store, settings);
  WriteSpreadsheetOnTopSetting(store, settings);
}

// ---- Plot options ----------------------------------------------------------------

void ReadPlot2DSettings(SettingsStore& store, JobDisplayState& display, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The false here applies only when the group exists without a readable value; Keep covers the
  // absent group. The 3D reader uses true for the same node and beam flags, so with such a group,
  // reading 2D and then 3D turns them on, and the reverse order turns them off.
  ReadFlag(store, "KnopenPlotten", display.ShowNodeNumbers, false, Keep);
  ReadFlag(store, "StavenPlotten", display.ShowBeamNumbers, false, Keep);
  // This flag has a default even without its group: true when nothing was stored, false when the
  // group is there but the value cannot be read.
  ReadFlag(store, "Beeldvullend", display.FillPlotWindow, false, true);
  ReadFlag(store, "RichtingLokaleAssen", settings.ShowLocalAxisDirection, false, Keep);
  ReadFlag(store, "HoogteStavenAfgebeeld2D", settings.ShowSectionHeight2D, false, Keep);
  ReadFlag(store, "StavenPlottenLengte2D", settings.ShowBeamLengths2D, false, Keep);
  ReadFlag(store, "WaardenPlotten", display.ShowPlotValues, false, Keep);
}

void WritePlot2DSettings(SettingsStore& store, const JobDisplayState& display,
                         const Settings& settings) {
  if (!store.RegistryUsable) return;
  // KnopenPlotten, StavenPlotten, Beeldvullend and RichtingLokaleAssen are also the 3D pair's
  // values, so storing the 2D options changes what ReadPlot3DSettings finds next.
  WriteFlag(store, "KnopenPlotten", display.ShowNodeNumbers);
  WriteFlag(store, "StavenPlotten", display.ShowBeamNumbers);
  WriteFlag(store, "Beeldvullend", display.FillPlotWindow);
  WriteFlag(store, "RichtingLokaleAssen", settings.ShowLocalAxisDirection);
  WriteFlag(store, "HoogteStavenAfgebeeld2D", settings.ShowSectionHeight2D);
  WriteFlag(store, "StavenPlottenLengte2D", settings.ShowBeamLengths2D);
  WriteFlag(store, "WaardenPlotten", display.ShowPlotValues);
}

void ReadPlot3DSettings(SettingsStore& store, JobDisplayState& display, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "KnopenPlotten", display.ShowNodeNumbers, true, Keep);
  ReadFlag(store, "StavenPlotten", display.ShowBeamNumbers, true, Keep);
  ReadFlag(store, "LokaleAssen", settings.PlotLocalAxes, true, Keep);
  ReadFlag(store, "RichtingLokaleAssen", settings.ShowLocalAxisDirection, true, Keep);
  // The stored names count from 1 and the array from 0, so NormaleRichtingAssen1 belongs to index
  // 0 and NormaleRichtingAssen3 to index 2.
  ReadFlag(store, "NormaleRichtingAssen1", display.AxisNormalDirection[0], true, Keep);
  ReadFlag(store, "NormaleRichtingAssen2", display.AxisNormalDirection[1], true, Keep);
  ReadFlag(store, "NormaleRichtingAssen3", display.AxisNormalDirection[2], true, Keep);
  ReadFlag(store, "ScharnierenTonen3D", settings.ShowHinges3D, true, Keep);
  ReadFlag(store, "OpleggingenTonen3D", settings.ShowSupports3D, true, Keep);
  ReadFlag(store, "RasterTonen3D", settings.ShowLattice3D, true, Keep);
  ReadFlag(store, "GeheleScherm3D", settings.FullScreen3D, true, Keep);
  // True is the default for an unreadable value, although a fresh Settings starts this field, the
  // next two and PlotLocalAxes at false. With the group absent, Keep lets that false stand.
  ReadFlag(store, "HoogteStavenAfgebeeld3D", settings.ShowSectionHeight3D, true, Keep);
  ReadFlag(store, "StavenPlottenLengte3D", settings.ShowBeamLengths3D, true, Keep);
  ReadFlag(store, "AsVerdeling3D", settings.ShowAxisDivision3D, true, Keep);
  // "Fill window" holds for the 3D view as for the 2D plots.
  ReadFlag(store, "Beeldvullend", display.FillPlotWindow, false, true);
}

void WritePlot3DSettings(SettingsStore& store, const JobDisplayState& display,
                         const Settings& settings) {
  if (!store.RegistryUsable) return;
  // The node, beam, local-axis direction and window-fill values go to the same groups as in
  // WritePlot2DSettings, so the later of the two writers wins.
  WriteFlag(store, "KnopenPlotten", display.ShowNodeNumbers);
  WriteFlag(store, "StavenPlotten", display.ShowBeamNumbers);
  WriteFlag(store, "LokaleAssen", settings.PlotLocalAxes);
  WriteFlag(store, "RichtingLokaleAssen", settings.ShowLocalAxisDirection);
  WriteFlag(store, "NormaleRichtingAssen1", display.AxisNormalDirection[0]);
  WriteFlag(store, "NormaleRichtingAssen2", display.AxisNormalDirection[1]);
  WriteFlag(store, "NormaleRichtingAssen3", display.AxisNormalDirection[2]);
  WriteFlag(store, "ScharnierenTonen3D", settings.ShowHinges3D);
  WriteFlag(store, "OpleggingenTonen3D", settings.ShowSupports3D);
  WriteFlag(store, "RasterTonen3D", settings.ShowLattice3D);
  WriteFlag(store, "GeheleScherm3D", settings.FullScreen3D);
  WriteFlag(store, "HoogteStavenAfgebeeld3D", settings.ShowSectionHeight3D);
  WriteFlag(store, "StavenPlottenLengte3D", settings.ShowBeamLengths3D);
  WriteFlag(store, "AsVerdeling3D", settings.ShowAxisDivision3D);
  WriteFlag(store, "Beeldvullend", display.FillPlotWindow);
}

void WriteAxisNormalDirection3Setting(SettingsStore& store, bool normal) {
  // Takes the flag itself, not the display state, so one axis can be stored while the other plot
  // options in the store stay untouched. It is read back by ReadPlot3DSettings.
  if (!store.RegistryUsable) return;
  WriteFlag(store, "NormaleRichtingAssen3", normal);
}

void ReadFontSettings(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The three font values share one group but are read separately, so a missing size gives 10
  // without disturbing a stored font name.
  const std::string group = Group("AlgemeneFontEigenschappen");
  ReadText(store, group, "AlgemeneFontNaam", settings.PlotFontName, "Arial", "Arial");
  ReadNumber(store, group, "AlgemeneFontGrootte", settings.PlotFontSize, 10, 10);
  ReadFlag(store, group, "FontOpnieuwIngesteld", settings.PlotFontFixed, false, false);
}

void WriteFontSettings(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("AlgemeneFontEigenschappen");
  store.WriteString(group, "AlgemeneFontNaam", settings.PlotFontName);
  store.WriteInt(group, "AlgemeneFontGrootte", settings.PlotFontSize);
  store.WriteBool(group, "FontOpnieuwIngesteld", settings.PlotFontFixed);
}

// ---- Program options -------------------------------------------------------------

void ReadTipsSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // Both cases default to true, so only a stored false turns the tips off.
  ReadFlag(store, "TipsOfTheDay", settings.TipsOfTheDayOn, true, true);
}

void WriteTipsSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "TipsOfTheDay", settings.TipsOfTheDayOn);
}

void ReadRtfSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The group RTF_weergave and the value RTF have different names, so the group is passed
  // explicitly here and in the writer.
  ReadFlag(store, Group("RTF_weergave"), "RTF", settings.RtfOutput, true, true);
}

void WriteRtfSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteBool(Group("RTF_weergave"), "RTF", settings.RtfOutput);
}

void ReadDefaultDirSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // Both fallbacks replace the field, so a directory held in memory does not survive a read that
  // finds none in the store.
  ReadText(store, Group("DefaultDir"), "DefaultDirectory", settings.DefaultDirectory, "", "");
}

void WriteDefaultDirSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteString(Group("DefaultDir"), "DefaultDirectory", settings.DefaultDirectory);
}

void ReadHomePageSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadText(store, Group("HomePage"), "HomePage", settings.HomePageAddress, "", "");
}

void WriteHomePageSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteString(Group("HomePage"), "HomePage", settings.HomePageAddress);
}

void ReadLanguageSetting(SettingsStore& store, LanguageState& language) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("TaalUitvoer");
  // Goes through SetLanguage instead of assigning the number, so that the index belonging to it is
  // set as well. An absent group, an absent value and a number outside 0 to 255 all select
  // language 2.
  SetLanguage(language,
              store.GroupExists(group) ? ByteOr(store.ReadInt(group, "TaalkeuzeNr"), 2) : 2);
}

void WriteLanguageSetting(SettingsStore& store, const LanguageState& language) {
  if (!store.RegistryUsable) return;
  // Only the number is stored; the index is set again from it when ReadLanguageSetting calls
  // SetLanguage.
  store.WriteInt(Group("TaalUitvoer"), "TaalkeuzeNr", language.LanguageNo);
}

void ReadScreenSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, Group("Schermweergave"), "NumeriekPlusGrafisch", settings.NumericPlusGraphic,
           true, true);
}

void WriteScreenSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteBool(Group("Schermweergave"), "NumeriekPlusGrafisch", settings.NumericPlusGraphic);
}

void ReadScientificSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The field filled here is the one ReportChoicesOf hands to the engines, so choices taken before
  // this read do not reflect the stored format.
  ReadFlag(store, "UitvoerEmachtFormaat", settings.ScientificFormat, true, true);
}

void WriteScientificSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "UitvoerEmachtFormaat", settings.ScientificFormat);
}

void ReadFlashSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, Group("FlashAnimatie"), "Flash", settings.FlashAnimationsOn, true, true);
}

void WriteFlashSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteBool(Group("FlashAnimatie"), "Flash", settings.FlashAnimationsOn);
}

void ReadClipboardFormatSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The two defaults differ on purpose of the call: with no group the vector format is on, as in a
  // fresh Settings, but a group without a readable value turns it off.
  ReadFlag(store, "VectorFormatToClipboard", settings.VectorFormatToClipboard, false, true);
}

void WriteClipboardFormatSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "VectorFormatToClipboard", settings.VectorFormatToClipboard);
}

void ReadVersionCheckSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, Group("AutomaticVersionCheck"), "VersionCheck", settings.AutoVersionCheckOn, true,
           true);
}

void WriteVersionCheckSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  store.WriteBool(Group("AutomaticVersionCheck"), "VersionCheck", settings.AutoVersionCheckOn);
}

void ReadSkinSettings(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("Skins");
  // An absent group switches skins off and clears the number and file name. InternalSkin is not
  // assigned on this path and keeps its earlier value.
  if (!store.GroupExists(group)) {
    settings.SkinsActive = false;
    settings.SkinNumber = 0;
    settings.SkinFileName.clear();
    return;
  }
  settings.SkinsActive = store.ReadBool(group, "SkinsGebruiken").value_or(false);
  settings.InternalSkin = store.ReadBool(group, "InterneSkin").value_or(true);
  // InterneSkin has to be read before this point because it decides which of the two values is
  // looked up. The field of the other kind is left as it was.
  if (settings.InternalSkin) {
    settings.SkinNumber = store.ReadInt(group, "SkinNummer").value_or(0);
  } else {
    settings.SkinFileName = store.ReadString(group, "SkinNaam").value_or("");
  }
}

void WriteSkinSettings(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("Skins");
  store.WriteBool(group, "SkinsGebruiken", settings.SkinsActive);
  // Leaving here keeps the stored skin choice for when skins are turned on again. If built-in skin
  // 3 was stored and skins are then switched off, the next read gives SkinsActive false but still
  // SkinNumber 3.
  if (!settings.SkinsActive) return;
  store.WriteBool(group, "InterneSkin", settings.InternalSkin);
  // Only the chosen kind is written. An older value of the other kind may remain in the group, and
  // the reader passes over it because InterneSkin selects the branch.
  if (settings.InternalSkin) {
    store.WriteInt(group, "SkinNummer", settings.SkinNumber);
  } else {
    store.WriteString(group, "SkinNaam", settings.SkinFileName);
  }
}

void ReadSoundSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "GeluidBoodschap", settings.SoundOnWarnings, true, true);
}

void WriteSoundSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "GeluidBoodschap", settings.SoundOnWarnings);
}

// ---- Folders and answers through an argument ---------------------------------------

void ReadSectionsDirSetting(SettingsStore& store, Settings& settings) {
  // Fetched before the check because both outcomes need it: as the folder when the store is not
  // usable, and as the default when it is.
  const std::string fixed = FixedSectionsDirectory();
  if (!store.RegistryUsable) {
    settings.SectionsDirectory = fixed;
    return;
  }
  // A stored folder is taken exactly as written, with no '/' added, while the fallback already
  // ends in one.
  ReadText(store, Group("SectionsDirectory"), "SectionsDirectory", settings.SectionsDirectory,
           fixed, fixed);
}

void WriteSectionsDirSetting(SettingsStore& store, Settings& settings, const std::string& folder) {
  if (!store.RegistryUsable) {
    // The folder passed in is ignored on this path, so after the call the caller should use
    // settings.SectionsDirectory and not its own argument. This assignment is also why the writer
    // takes Settings without const.
    settings.SectionsDirectory = FixedSectionsDirectory();
    return;
  }
  store.WriteString(Group("SectionsDirectory"), "SectionsDirectory", folder);
  // Keeps memory and store in step within the session, so no read is needed afterwards. Passing
  // settings.SectionsDirectory itself as the folder works too, since assigning a string to itself
  // leaves it unchanged.
  settings.SectionsDirectory = folder;
}

void ReadExampleDirSetting(SettingsStore& store, std::string& folder) {
  if (!store.RegistryUsable) return;
  // Absent group and absent value alike leave the caller's default.
  if (auto stored = store.ReadString(Group("ExampleDirectory"), "ExampleDirectory")) {
    // The text is moved out of the local optional, which is not used again. The caller's folder is
    // touched only here, when a value was read.
    folder = std::move(*stored);
  }
}

void WriteExampleDirSetting(SettingsStore& store, const std::string& folder) {
  if (!store.RegistryUsable) return;
  store.WriteString(Group("ExampleDirectory"), "ExampleDirectory", folder);
}

void ReadFirstStartSetting(SettingsStore& store, bool& firstStart) {
  if (!store.RegistryUsable) return;
  // With a usable store the argument is always overwritten: true unless false was stored. The
  // caller's own value counts only when the store is not usable.
  ReadFlag(store, "EersteKeerstarten", firstStart, true, true);
}

void WriteFirstStartSetting(SettingsStore& store, bool firstStart) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "EersteKeerstarten", firstStart);
}

void ReadWorkspaceSettings(SettingsStore& store, Settings& settings, std::string& pictureName) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("WeergaveWerkblad");
  // Without the group the type and the picture name get defaults that belong together;
  // WorkspaceBitmapFolder keeps what it held.
  if (!store.GroupExists(group)) {
    settings.WorkspacePictureType = 2;
    pictureName = "DefaultAchtergrond";
    return;
  }
  // The values are read in order; one that is there but cannot be taken ends
  // the reading, and what it and the values after it hold stays as it was.
  if (store.Contains(group, "Type_Afbeelding")) {
    const std::optional<std::int32_t> type = store.ReadInt(group, "Type_Afbeelding");
    // The value is known to be present here, so an empty result means it did not convert.
    // Returning leaves the type, the folder and the picture name unchanged.
    if (!type) return;
    settings.WorkspacePictureType = *type;
  } else {
    // An absent type is not an error: it becomes 2 and the reading goes on with the folder and the
    // name.
    settings.WorkspacePictureType = 2;
  }
  // Absent, the folder stays the current picture folder and the name the caller's.
  auto take = [&](std::string_view key, std::string& field) {
    // The result tells whether reading may go on, not whether the field changed. An absent value
    // gives true with the field untouched; false is kept for a value that is present but
    // unreadable.
    if (!store.Contains(group, key)) return true;
    std::optional<std::string> text = store.ReadString(group, key);
    if (!text) return false;
    field = std::move(*text);
    return true;
  };
  // The name is tried only after the folder went through, so a folder that cannot be read also
  // leaves the name alone. With the folder merely absent, the name is still read.
  if (take("WerkbladDirectory", settings.WorkspaceBitmapFolder)) {
    take("NaamWerkbladBitmap", pictureName);
  }
}

void WriteWorkspaceSettings(SettingsStore& store, const Settings& settings,
                            const std::string& pictureName) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("WeergaveWerkblad");
  store.WriteInt(group, "Type_Afbeelding", settings.WorkspacePictureType);
  store.WriteString(group, "WerkbladDirectory", settings.WorkspaceBitmapFolder);
  // The name comes from the caller because Settings has no field for it; the reader hands it back
  // the same way.
  store.WriteString(group, "NaamWerkbladBitmap", pictureName);
}

// ---- Result plots ------------------------------------------------------------------

void ReadHatchingSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "Arceren", settings.HatchingOn, true, Keep);
}

void WriteHatchingSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "Arceren", settings.HatchingOn);
}

void ReadRainbowColoursSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // A group without a readable value turns the colours on, while an absent group leaves the field,
  // which a fresh Settings starts at false.
  ReadFlag(store, "Regenboogkleuren", settings.RainbowColoursOn, true, Keep);
}

void WriteRainbowColoursSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "Regenboogkleuren", settings.RainbowColoursOn);
}

void ReadPlotColourSettings(SettingsStore& store, Settings& settings) {
  ReadHatchingSetting(store, settings);
  ReadRainbowColoursSetting(store, settings);
}

void WritePlotColourSettings(SettingsStore& store, const Settings& settings) {
  WriteHatchingSetting(store, settings);
  WriteRainbowColoursSetting(store, settings);
}

void ReadGraphicsDirectionSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  const std::string group = Group("GrafischeRichting");
  // Landscape needs both an existing group and a value other than 1. An absent group gives false,
  // a missing value becomes 1 and also gives false, and a stored 0 or 5 gives true.
  settings.PlotPrinterLandscape =
      store.GroupExists(group) && store.ReadInt(group, "CodeDirectionGrafics").value_or(1) != 1;
}

void WriteGraphicsDirectionSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  // The flag is inverted into the stored code: true becomes 0 and false becomes 1, which the
  // reader turns back into the same flag.
  store.WriteInt(Group("GrafischeRichting"), "CodeDirectionGrafics",
                 settings.PlotPrinterLandscape ? 0 : 1);
}

void ReadLoadScaleSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "SchalenBelastingenOverBelastinggevallen", settings.ScaleLoadsOverCases, false,
           Keep);
}

void WriteLoadScaleSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "SchalenBelastingenOverBelastinggevallen", settings.ScaleLoadsOverCases);
}

void ReadLoadScale3DSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  // The 3D scale has its own group, so it can differ from the 2D one and reading either leaves the
  // other alone.
  ReadFlag(store, "SchalenBelastingenOverBelastinggevallen3D", settings.ScaleLoadsOverCases3D,
           false, Keep);
}

void WriteLoadScale3DSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "SchalenBelastingenOverBelastinggevallen3D", settings.ScaleLoadsOverCases3D);
}

void ReadLoadValues3DSetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "WaardenPlottenBelastingen3D", settings.ShowLoadValues3D, true, Keep);
}

void WriteLoadValues3DSetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "WaardenPlottenBelastingen3D", settings.ShowLoadValues3D);
}

// ---- Beam snapping -----------------------------------------------------------------

void ReadSnapRelativeSetting(SettingsStore& store, JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  // The snap flags default to false in both cases and never use Keep, so reading from a usable
  // store without them switches them off even if they were on in memory.
  ReadFlag(store, "SnapStaaf_AardsnapGrRelatiefStaaf", display.SnapStaaf_AardsnapGrRelatiefStaaf,
           false, false);
}

void WriteSnapRelativeSetting(SettingsStore& store, const JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "SnapStaaf_AardsnapGrRelatiefStaaf", display.SnapStaaf_AardsnapGrRelatiefStaaf);
}

void ReadSnapSizeSetting(SettingsStore& store, JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  // Absent group, absent value and a value that is no number all give 0.1.
  display.SnapStaaf_SnapGrootte =
      store.ReadDouble(Group("SnapStaaf_SnapGrootte"), "SnapStaaf_SnapGrootte").value_or(0.1);
}

void WriteSnapSizeSetting(SettingsStore& store, const JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  store.WriteDouble(Group("SnapStaaf_SnapGrootte"), "SnapStaaf_SnapGrootte",
                    display.SnapStaaf_SnapGrootte);
}

void ReadSnapOnSetting(SettingsStore& store, JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "SnapStaaf_Ingeschakeld", display.SnapStaaf_Ingeschakeld, false, false);
}

void WriteSnapOnSetting(SettingsStore& store, const JobDisplayState& display) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "SnapStaaf_Ingeschakeld", display.SnapStaaf_Ingeschakeld);
}

void ReadSnapHalfwaySetting(SettingsStore& store, Settings& settings) {
  if (!store.RegistryUsable) return;
  ReadFlag(store, "SnapStaaf_Halverwege", settings.SnapHalfway, false, false);
}

void WriteSnapHalfwaySetting(SettingsStore& store, const Settings& settings) {
  if (!store.RegistryUsable) return;
  WriteFlag(store, "SnapStaaf_Halverwege", settings.SnapHalfway);
}

void ReadSnapSettings(SettingsStore& store, JobDisplayState& display, Settings& settings) {
  // The first three calls fill the display state and the last one the settings, so both must be
  // passed even if only one is of interest. Each call checks the store itself.
  ReadSnapRelativeSetting(store, display);
  ReadSnapSizeSetting(store, display);
  ReadSnapOnSetting(store, display);
  ReadSnapHalfwaySetting(store, settings);
}

void WriteSnapSettings(SettingsStore& store, const JobDisplayState& display,
                       const Settings& settings) {
  // Writes the same four values that ReadSnapSettings reads; a new snap option needs a line in
  // both for the pair to stay complete.
  WriteSnapRelativeSetting(store, display);
  WriteSnapSizeSetting(store, display);
  WriteSnapOnSetting(store, display);
  WriteSnapHalfwaySetting(store, settings);
}

}  // namespace quorv
