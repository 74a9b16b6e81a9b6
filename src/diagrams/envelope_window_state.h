// What the envelope pages read of the envelope window: whether it is open,
// the kind and the list of cases it envelopes, its range text, the tab it
// shows and the margins of the page it drew before. The window owns it;
// the pages only read it (the reinforcement tab hands its list over to the
// whole-frame envelope choice, never the other way round).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorv {

struct EnvelopeWindowState {
  bool Open = false;
  // Combinations, else base load cases.
  bool ShowCombinations = false;
  // Case numbers (1-based), read from entry 0 to LastIndex.
  std::vector<std::int32_t> CaseList;
  std::int32_t LastIndex = -1;
  // "1, 2, 5," as the window lists the cases, with its trailing comma.
  std::string RangeText;
  int SelectedTab = 0;
  // The margins of the page drawn before in the window; below 0: none yet.
  int PlotMarginX = -1, PlotMarginBottom = -1;
};

// The entries 0 .. LastIndex of `list`, never beyond its end.
std::int32_t EnvelopeListCount(const std::vector<std::int32_t>& list, std::int32_t lastIndex);
// An entry below 1 reads as case 1.
inline std::int32_t EnvelopeCaseOf(std::int32_t entry) { return entry < 1 ? 1 : entry; }

}  // namespace quorv
