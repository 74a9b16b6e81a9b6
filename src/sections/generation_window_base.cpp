/*
 * Holds the state and steps common to the generation windows: reading a section table for the
 * picker, switching to another source of values, and refusing bad input with a message. Derived
 * windows supply the stress fields, the picker lines and hooks called at fixed points. Whether
 * steel grades are offered depends on one flag and the job's units, and FormActivate must run
 * after either changes to rebuild the lists.
 */
#include "sections/generation_window_base.h"

#include <cctype>
#include <string_view>

#include "model/cell_numbers.h"
#include "model/cp1252.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "sections/polygon_section_links.h"
#include "sections/section_library_links.h"
#include "sections/section_table_choice.h"

namespace quorv {

namespace {

constexpr std::size_t kGenerationDescriptionLength = 50;
constexpr std::string_view kSteelSectionsWebGroup = "QUORV2.Instel/SteelSectionsWeb";
// Stops the build if the group is ever moved out from under the main settings key.
static_assert(kSteelSectionsWebGroup.starts_with(MainSettingsKey));

}  // namespace

// An unusable registry and a missing setting both give an empty address, which IsWebAddress
// refuses.
std::string SteelSectionsWebAddress(const SettingsStore& store) {
  if (!store.RegistryUsable) return {};
  const std::optional<std::string> url =
      store.ReadString(kSteelSectionsWebGroup, "SteelSectionsWeb");
  return url ? *url : std::string();
}

bool IsWebAddress(const std::string& url) {
  const auto starts = [&url](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

double GenerationFieldValue(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (InCharSet(RealNumberCharsNoBlank, c)) kept.push_back(c);
  return CellReal(kept);
}

// Steps over whole code points, so the cut never splits one: 60 letters "ä" take 120 bytes and are
// cut at byte 100.
std::string GenerationDescription(const std::string& text) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < kGenerationDescriptionLength && pos < text.size(); ++n)
    NextUtf8CodePoint(text, pos);
  return text.substr(0, pos);
}

std::size_t GenerationCharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) NextUtf8CodePoint(text, pos);
  return n;
}

GenerationWindowBase::GenerationWindowBase(Job& job, UserInterface& ui, Settings& settings,
                                           SettingsStore& store)
    : job_(job), ui_(ui), settings_(settings), store_(store) {}

bool GenerationWindowBase::Metric() const { return job_.UnitSystem.ISO_units; }

void GenerationWindowBase::RangeChanged() { FilterRangeChars(range); }

void GenerationWindowBase::FormActivate() {
  gradesVisible_ = steelGradesShown_ && Metric();
  tensionGrades_.clear();
  compressionGrades_.clear();
  if (!gradesVisible_) return;
  // The field's present text comes first, so the user can go back to it after trying a grade.
  // Compression grades carry a minus sign.
  tensionGrades_ = {TensionField(), "235", "275", "355", "420", "440", "460"};
  compressionGrades_ = {CompressionField(), "-235", "-275", "-355", "-420", "-440", "-460"};
}

void GenerationWindowBase::Warn(int textNo) {
  if (settings_.SoundOnWarnings) ui_.Beep();
  ui_.Show(MessageKind::Error, textNo, Text(textNo));
}

// Does not stop at the first failure, so several messages can follow each other. The conditions
// are evaluated by the caller before the first message appears.
bool GenerationWindowBase::Checked(std::initializer_list<std::pair<bool, int>> checks) {
  bool passed = true;
  for (const auto& [ok, textNo] : checks) {
    if (ok) continue;
    passed = false;
    Warn(textNo);
  }
  return passed;
}

bool GenerationWindowBase::ParsedRange(std::int32_t& last, TBereik& items) {
  bool rangeError = false;
  last = -1;
  ParseBeamRange(range, rangeError, last, job_.BeamCount, items, ui_);
  return !rangeError;
}

std::optional<std::string> GenerationWindowBase::ChooseSectionTable(FileChooser& chooser,
                                                                    int titleNo) {
  return ChooseSectionTableFile(chooser, store_, settings_, titleNo);
}

bool GenerationWindowBase::LoadSectionTable(const std::string& path) {
  std::optional<SectionTable> table = ReadSectionTable(path, job_.UnitSystem, ui_);
  if (!table) return false;
  // From here on the old table is gone. The index returns to 0 since it belonged to that table,
  // and the picker lines are rebuilt before the window's hook runs, so the hook sees both in their
  // new state.
  table_ = std::move(table);
  sectionIndex_ = 0;
  pickerLines_.clear();
  pickerLines_.reserve(table_->sections.size());
  for (const StandardSection& s : table_->sections) pickerLines_.push_back(PickerLineOf(s));
  const SectionFamily f = table_->family;
  job_.BeamProps.SectionFamilyIH = f == SectionFamily::IOrH;
  if (f != SectionFamily::Other && !table_->sections.empty()) job_.BeamProps.EC3DataValid = true;
  SectionTableRead();
  RememberSectionsFolder(store_, settings_, path);
  return true;
}

void GenerationWindowBase::TakeOtherSource() {
  LeaveStandardSections();
  // Cleared before FormActivate, which derives the visibility of the lists from it.
  steelGradesShown_ = false;
  FormActivate();
}

void GenerationWindowBase::ShowUserLibrary(QWidget* owner) {
  TakeOtherSource();
  OpenUserLibrary(ThreeD(), owner, ui_);
}

void GenerationWindowBase::ShowPolygonCalculator(QWidget* owner) {
  TakeOtherSource();
  OpenPolygonCalculator(owner, ui_);
}

// The standard-section mode ends even if no page opens. The address check comes first in the
// condition, so the opener only receives http or https addresses; on failure the grade lists stay
// as they were.
void GenerationWindowBase::OpenSteelSectionsWebPage(WebPageOpener& opener) {
  LeaveStandardSections();
  const std::string url = SteelSectionsWebAddress(store_);
  if (IsWebAddress(url) && opener.Open(url)) {
    WebPageOpened();
    steelGradesShown_ = true;
    FormActivate();
    return;
  }
  ui_.Show(MessageKind::Error, 1121, Text(1121));
}

}  // namespace quorv
