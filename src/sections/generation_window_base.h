// What the generation windows of 2D and 3D beam properties share, without
// widgets: the range and description fields, the checks that refuse a value
// with its message, the standard steel section table read for the section
// picker, the steel-grade lists beside the stress fields, the other sources
// of values (user library, polygon section calculator, the steel-section web
// page) and the blinking standard-sections button. The 2D and 3D windows
// (beamprops2d, beamprops3d) add their fields, their picker's take-over and
// what Generation writes into their beams.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/model_types.h"
#include "sections/section_picker.h"
#include "sections/section_table.h"

class QWidget;

namespace quorv {

struct Job;
struct Settings;
class SettingsStore;
class FileChooser;
class UserInterface;

// The web button's back end: opens an address in the desktop's browser.
class WebPageOpener {
 public:
  virtual ~WebPageOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Whether an address may be handed to the browser: http or https only.
bool IsWebAddress(const std::string& url);
// The address of the "steel sections on the web" button: the setting
// "SteelSectionsWeb", empty unless the user gave one.
std::string SteelSectionsWebAddress(const SettingsStore& store);

// A field as Generation reads it: only the number characters count.
double GenerationFieldValue(const std::string& text);
// The first 50 characters (not bytes: a description or a section name may
// hold letters like "ä" or "×", which UTF-8 stores in two bytes).
std::string GenerationDescription(const std::string& text);
// The number of characters (not bytes) of a text.
std::size_t GenerationCharacterCount(const std::string& text);

class GenerationWindowBase : public SectionPickerSource {
 public:
  GenerationWindowBase(Job& job, UserInterface& ui, Settings& settings, SettingsStore& store);

  // ---- The fields -----------------------------------------------------------------
  std::string range, description;
  // The user typed into the range: it keeps digits, commas and minus signs.
  void RangeChanged();

  // ---- Activation and the steel-grade lists -------------------------------------------
  // The steel-grade lists shown or hidden (every activation, and after each
  // source of values); a window adds what it derives from its fields.
  virtual void FormActivate();
  bool SteelGradeListsVisible() const { return gradesVisible_; }
  const std::vector<std::string>& TensionGrades() const { return tensionGrades_; }
  const std::vector<std::string>& CompressionGrades() const { return compressionGrades_; }
  // Choosing an item of a list copies it into its stress field.
  void ChooseTensionGrade(const std::string& item) { TensionField() = item; }
  void ChooseCompressionGrade(const std::string& item) { CompressionField() = item; }

  // ---- Standard steel sections ------------------------------------------------------
  // The read of a chosen table (the dialog's answer): the whole table is read
  // before anything changes, so a refused one leaves the window and the job
  // as they were. True when the picker is to be shown with PickerLines().
  bool LoadSectionTable(const std::string& path);
  const std::optional<SectionTable>& Table() const override { return table_; }
  const std::vector<std::string>& PickerLines() const override { return pickerLines_; }

  // ---- The other sources of values ---------------------------------------------------
  // The user library and the polygon section calculator, opened owned by
  // `owner`; the steel-section web page in the desktop's browser. Each ends
  // the standard-section mode, so that Generation writes no Eurocode 3 data
  // of a section the fields no longer hold.
  void ShowUserLibrary(QWidget* owner = nullptr);
  void ShowPolygonCalculator(QWidget* owner = nullptr);
  // The section property calculator (SI jobs only; its room is above this one).
  virtual void ShowPropertyCalculator(QWidget* owner = nullptr) = 0;
  void OpenSteelSectionsWebPage(WebPageOpener& opener);

  // ---- The blinking standard-sections button: glyph on the right, blue caption ----------
  bool BlinkRight() const { return blinkRight_; }
  void BlinkSectionsButton() { blinkRight_ = !blinkRight_; }

 protected:
  // The stress fields the steel-grade lists fill.
  virtual std::string& TensionField() = 0;
  virtual std::string& CompressionField() = 0;
  // The picker's line of a section.
  virtual std::string PickerLineOf(const StandardSection& section) const = 0;
  // A table was read: the window's own part (before the folder is kept).
  virtual void SectionTableRead() {}
  // A source of values other than the standard sections was taken.
  virtual void LeaveStandardSections() = 0;
  // The web page opened (before the steel grades are offered).
  virtual void WebPageOpened() {}
  virtual bool ThreeD() const = 0;

  // The standard-sections dialog (title text `titleNo`); its answer, or none
  // when cancelled.
  std::optional<std::string> ChooseSectionTable(FileChooser& chooser, int titleNo);
  // A source other than the table: its mode ended, the steel grades hidden.
  void TakeOtherSource();
  bool Metric() const;
  // A refusal: the beep (when warnings sound) and the error message.
  void Warn(int textNo);
  // Every check runs in its order, each failed one with its message; true
  // when all passed.
  bool Checked(std::initializer_list<std::pair<bool, int>> checks);
  // The range parsed into `items` up to index `last`; false after the
  // parser's refusal (a number below 1 or above the beam count).
  bool ParsedRange(std::int32_t& last, TBereik& items);

  Job& job_;
  UserInterface& ui_;
  Settings& settings_;
  SettingsStore& store_;
  bool steelGradesShown_ = false;  // the lists may show (a table section, the web page)
  int sectionIndex_ = 0;           // the section chosen in the picker
  std::optional<SectionTable> table_;
  std::vector<std::string> pickerLines_;

 private:
  bool gradesVisible_ = false;
  bool blinkRight_ = false;
  std::vector<std::string> tensionGrades_, compressionGrades_;
};

}  // namespace quorv
