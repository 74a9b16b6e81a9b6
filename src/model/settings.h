// The user's settings: one Settings object for the program, and one reader
// and one writer per stored setting. A reader fills its fields from the
// store, with a default when the store holds the setting's group but not the
// value, and a default or the field left as it is when the group is absent. A
// writer stores the fields at once. While the store's RegistryUsable is false
// every reader and writer does nothing, except the sections-folder pair.
//
// Settings kept elsewhere are filled where they live: the unit system in the
// Job, the plot flags a new job resets in ProgramState::Display, the language
// in the process's LanguageState.
#pragma once

#include <cstdint>
#include <string>

#include "model/report_choices.h"

namespace quorv {

class SettingsStore;
struct TUnitSystem;
struct JobDisplayState;
struct LanguageState;

// The program's own folder of section tables among its shipped resources,
// ending in '/'.
std::string FixedSectionsDirectory();

// The program's folder of shipped resources (<program dir>/resources/),
// ending in '/'.
std::string ProgramResourcesDirectory();

struct Settings {
  // Where the numerical output opens: 0 the output text window, 1 Word, 2 Writer.
  std::int32_t ExternalTextProcessor = 0;
  // 0 Excel, 1 Calc. Calc by default: the other program does not exist here.
  std::int32_t ExternalSpreadsheet = 1;
  bool SpreadsheetOnTop = true;

  // Plot options (the node and beam numbers, the fill and value flags and the
  // axis directions live in JobDisplayState).
  bool ShowLocalAxisDirection = true;  // 2D and 3D
  bool ShowSectionHeight2D = false;
  bool ShowBeamLengths2D = false;  // section heights drawn along the beam, not across it
  bool PlotLocalAxes = false;
  bool ShowHinges3D = true;
  bool ShowSupports3D = true;
  bool ShowLattice3D = true;
  bool FullScreen3D = true;
  bool ShowSectionHeight3D = false;
  bool ShowBeamLengths3D = false;
  bool ShowAxisDivision3D = false;
  bool HatchingOn = true;
  bool RainbowColoursOn = false;
  bool ScaleLoadsOverCases = false;  // one load-arrow scale over all 2D load cases
  bool ScaleLoadsOverCases3D = false;
  bool ShowLoadValues3D = false;
  bool PlotPrinterLandscape = false;  // the printer's orientation for plots

  std::string PlotFontName = "Arial";
  std::int32_t PlotFontSize = 10;
  bool PlotFontFixed = false;  // the user fixed the plot font size

  bool TipsOfTheDayOn = true;
  bool RtfOutput = true;
  std::string DefaultDirectory;
  bool NumericPlusGraphic = true;
  bool ScientificFormat = true;
  bool FlashAnimationsOn = true;
  bool VectorFormatToClipboard = true;
  bool AutoVersionCheckOn = true;
  bool SoundOnWarnings = true;

  // Printing of the output text, shared by its window and the print dialogs.
  std::string PrintHeaderText;  // the page title; empty: the program's title
  bool PageNumbering = true;
  bool PrintBorderLines = true;
  bool NoFirmLogo = false;

  bool SkinsActive = false;
  bool InternalSkin = true;
  std::int32_t SkinNumber = 0;  // the built-in skin, counted from 0
  std::string SkinFileName;

  std::string SectionsDirectory = FixedSectionsDirectory();

  // Workspace picture: 0 a clean workspace, 1 the built-in picture, 2 a
  // picture file, 3 the default pictures.
  std::int32_t WorkspacePictureType = 2;
  std::string WorkspaceBitmapFolder;

  bool SnapHalfway = false;  // beam snapping goes to the middle of the beam

  // The program's home page, opened after a download request; empty (the
  // default) opens nothing.
  std::string HomePageAddress;

  bool operator==(const Settings&) const = default;
};

// The program's settings.
Settings& AppSettings();

// The report choices of `settings`, for the engines.
ReportChoices ReportChoicesOf(const Settings& settings);

// Keeps AppSettings() for the life of the object and puts it back afterwards.
class ScopedSettings {
 public:
  ScopedSettings() : saved_(AppSettings()) {}
  ~ScopedSettings() { AppSettings() = saved_; }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  Settings saved_;
};

// ---- Readers and writers, one pair per stored setting ----------------------

// "ISO_units": ISO_units and EenheidNr.
void ReadUnitsSetting(SettingsStore& store, TUnitSystem& units);
void WriteUnitsSetting(SettingsStore& store, const TUnitSystem& units);

// The external programs nest: "ExterneEditor" holds "ExterneSpreadSheet",
// which holds "ExterneSpreadSheetOnTop".
void ReadExternalEditorSetting(SettingsStore& store, Settings& settings);
void WriteExternalEditorSetting(SettingsStore& store, const Settings& settings);
void ReadExternalSpreadsheetSetting(SettingsStore& store, Settings& settings);
void WriteExternalSpreadsheetSetting(SettingsStore& store, const Settings& settings);
void ReadSpreadsheetOnTopSetting(SettingsStore& store, Settings& settings);
void WriteSpreadsheetOnTopSetting(SettingsStore& store, const Settings& settings);
// All three.
void ReadExternalProgramsSetting(SettingsStore& store, Settings& settings);
void WriteExternalProgramsSetting(SettingsStore& store, const Settings& settings);

// The 2D plot options: KnopenPlotten, StavenPlotten, Beeldvullend,
// RichtingLokaleAssen, HoogteStavenAfgebeeld2D, StavenPlottenLengte2D,
// WaardenPlotten.
void ReadPlot2DSettings(SettingsStore& store, JobDisplayState& display, Settings& settings);
void WritePlot2DSettings(SettingsStore& store, const JobDisplayState& display,
                         const Settings& settings);

// The 3D geometry options: KnopenPlotten, StavenPlotten, LokaleAssen,
// RichtingLokaleAssen, NormaleRichtingAssen1..3, ScharnierenTonen3D,
// OpleggingenTonen3D, RasterTonen3D, GeheleScherm3D, HoogteStavenAfgebeeld3D,
// StavenPlottenLengte3D, AsVerdeling3D. The first two and RichtingLokaleAssen
// are the 2D options' values, with a different default when the value is absent;
// the 2D options' Beeldvullend (FillPlotWindow) is read and written as the 2D
// pair does.
void ReadPlot3DSettings(SettingsStore& store, JobDisplayState& display, Settings& settings);
void WritePlot3DSettings(SettingsStore& store, const JobDisplayState& display,
                         const Settings& settings);
// "NormaleRichtingAssen3" alone: the direction of the Z axis.
void WriteAxisNormalDirection3Setting(SettingsStore& store, bool normal);

// "AlgemeneFontEigenschappen".
void ReadFontSettings(SettingsStore& store, Settings& settings);
void WriteFontSettings(SettingsStore& store, const Settings& settings);

void ReadTipsSetting(SettingsStore& store, Settings& settings);  // "TipsOfTheDay"
void WriteTipsSetting(SettingsStore& store, const Settings& settings);
void ReadRtfSetting(SettingsStore& store, Settings& settings);  // "RTF_weergave"
void WriteRtfSetting(SettingsStore& store, const Settings& settings);
void ReadDefaultDirSetting(SettingsStore& store, Settings& settings);  // "DefaultDir"
void WriteDefaultDirSetting(SettingsStore& store, const Settings& settings);

// "TaalUitvoer": LanguageNo and the LanguageIndex that goes with it; the
// string-table offset is the caller's business.
void ReadLanguageSetting(SettingsStore& store, LanguageState& language);
void WriteLanguageSetting(SettingsStore& store, const LanguageState& language);

void ReadScreenSetting(SettingsStore& store, Settings& settings);  // "Schermweergave"
void WriteScreenSetting(SettingsStore& store, const Settings& settings);
void ReadScientificSetting(SettingsStore& store, Settings& settings);  // "UitvoerEmachtFormaat"
void WriteScientificSetting(SettingsStore& store, const Settings& settings);
void ReadFlashSetting(SettingsStore& store, Settings& settings);  // "FlashAnimatie"
void WriteFlashSetting(SettingsStore& store, const Settings& settings);
void ReadClipboardFormatSetting(SettingsStore& store, Settings& settings);
void WriteClipboardFormatSetting(SettingsStore& store, const Settings& settings);
void ReadVersionCheckSetting(SettingsStore& store, Settings& settings);
void WriteVersionCheckSetting(SettingsStore& store, const Settings& settings);

// "Skins". The writer stores which skin only while skins are active.
void ReadSkinSettings(SettingsStore& store, Settings& settings);
void WriteSkinSettings(SettingsStore& store, const Settings& settings);

void ReadSoundSetting(SettingsStore& store, Settings& settings);  // "GeluidBoodschap"
void WriteSoundSetting(SettingsStore& store, const Settings& settings);
void ReadHomePageSetting(SettingsStore& store, Settings& settings);  // "HomePage"
void WriteHomePageSetting(SettingsStore& store, const Settings& settings);

// "SectionsDirectory". The writer stores `folder` and makes it
// SectionsDirectory; while the store is not usable both readers and writer
// set SectionsDirectory to FixedSectionsDirectory().
void ReadSectionsDirSetting(SettingsStore& store, Settings& settings);
void WriteSectionsDirSetting(SettingsStore& store, Settings& settings, const std::string& folder);

// Readers that answer through an argument: the caller puts its default in it,
// and it stays as it is while the store is not usable.
void ReadExampleDirSetting(SettingsStore& store, std::string& folder);
void WriteExampleDirSetting(SettingsStore& store, const std::string& folder);
void ReadFirstStartSetting(SettingsStore& store, bool& firstStart);  // "EersteKeerstarten"
void WriteFirstStartSetting(SettingsStore& store, bool firstStart);

// "WeergaveWerkblad": WorkspacePictureType, WorkspaceBitmapFolder and the
// picture's name. A value the reader cannot take ends the reading there; what
// was read before it stays.
void ReadWorkspaceSettings(SettingsStore& store, Settings& settings, std::string& pictureName);
void WriteWorkspaceSettings(SettingsStore& store, const Settings& settings,
                            const std::string& pictureName);

void ReadHatchingSetting(SettingsStore& store, Settings& settings);  // "Arceren"
void WriteHatchingSetting(SettingsStore& store, const Settings& settings);
void ReadRainbowColoursSetting(SettingsStore& store, Settings& settings);  // "Regenboogkleuren"
void WriteRainbowColoursSetting(SettingsStore& store, const Settings& settings);
// Both of the above.
void ReadPlotColourSettings(SettingsStore& store, Settings& settings);
void WritePlotColourSettings(SettingsStore& store, const Settings& settings);

// "GrafischeRichting": stored as 1 for portrait and 0 for landscape; any value
// other than 1 reads as landscape.
void ReadGraphicsDirectionSetting(SettingsStore& store, Settings& settings);
void WriteGraphicsDirectionSetting(SettingsStore& store, const Settings& settings);

void ReadLoadScaleSetting(SettingsStore& store, Settings& settings);
void WriteLoadScaleSetting(SettingsStore& store, const Settings& settings);
void ReadLoadScale3DSetting(SettingsStore& store, Settings& settings);
void WriteLoadScale3DSetting(SettingsStore& store, const Settings& settings);
void ReadLoadValues3DSetting(SettingsStore& store, Settings& settings);
void WriteLoadValues3DSetting(SettingsStore& store, const Settings& settings);

// Beam snapping: the kind of size, the size and the switch live in
// JobDisplayState, the halfway choice in Settings. Each value has a group of
// its own, so storing one never touches another.
void ReadSnapRelativeSetting(SettingsStore& store, JobDisplayState& display);
void WriteSnapRelativeSetting(SettingsStore& store, const JobDisplayState& display);
void ReadSnapSizeSetting(SettingsStore& store, JobDisplayState& display);
void WriteSnapSizeSetting(SettingsStore& store, const JobDisplayState& display);
void ReadSnapOnSetting(SettingsStore& store, JobDisplayState& display);
void WriteSnapOnSetting(SettingsStore& store, const JobDisplayState& display);
void ReadSnapHalfwaySetting(SettingsStore& store, Settings& settings);
void WriteSnapHalfwaySetting(SettingsStore& store, const Settings& settings);
// All four.
void ReadSnapSettings(SettingsStore& store, JobDisplayState& display, Settings& settings);
void WriteSnapSettings(SettingsStore& store, const JobDisplayState& display,
                       const Settings& settings);

}  // namespace quorv
