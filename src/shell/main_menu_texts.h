// The main menu as data: every item with its object name, its place in the
// tree and the numbers of its caption and hint, and the tool buttons and
// status panels with theirs. The window builds its menu from this table and
// relabels it from here whenever the language changes.
//
// An item's hint is normally the text after its caption; the table states
// every hint explicitly, so that the exceptions (shared or fixed texts, or no
// hint at all) read as plainly as the rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

struct MainMenuEntry {
  // 0 a menu of the menu bar, 1 an item of it, 2 an item of a submenu. An
  // entry followed by a deeper one opens a submenu.
  int depth = 0;
  // The object name; empty for a separator without a name.
  std::string_view name;
  bool separator = false;
  // Text numbers; 0 for none. A caption of 0 without a fixed caption is set
  // by another routine (the recent-file entries, the units item, the copied
  // clear-list item) and left alone here.
  std::int32_t caption = 0;
  std::int32_t hint = 0;
  // Texts that are the same in every language.
  std::string_view fixedCaption;
  std::string_view fixedHint;
};

const std::vector<MainMenuEntry>& MainMenuEntries();
const MainMenuEntry* FindMainMenuEntry(std::string_view name);

// The choices that select between texts.
struct MenuTextChoices {
  bool RtfOutput = true;
};

// The caption and hint an item gets in the current language; nullopt leaves
// the text as it is.
struct LocalizedText {
  std::optional<std::string> caption;
  std::optional<std::string> hint;
};
LocalizedText MainMenuItemText(const MainMenuEntry& entry, const MenuTextChoices& choices);

// The tool bar: caption 202, hint 196; its buttons from left to right, an
// empty name standing for a separator.
inline constexpr std::int32_t ToolBarCaptionNo = 202;
inline constexpr std::int32_t ToolBarHintNo = 196;
struct ToolButtonEntry {
  std::string_view name;
  std::int32_t hint = 0;
};
const std::vector<ToolButtonEntry>& MainToolButtons();

// The status panels from left to right with their hints; their texts come
// from the routines that own them (StatusLine shows the current hint).
struct StatusPanelEntry {
  std::string_view name;
  std::int32_t hint = 0;
};
const std::vector<StatusPanelEntry>& MainStatusPanels();

// The item that carries the language choice, captioned with text 1.
inline constexpr std::string_view LanguageMenuItem = "UitvoerNEDERLANDS1";

}  // namespace quorv
