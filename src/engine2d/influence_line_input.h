// What the influence-line window does with its entries, without a display:
// the checks of OK and writing the lines and the load system into the job.
// The load-system file is jobfile/load_system_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

// The window's working copies: lines 1..LineCount, loads 1..LoadCount
// (place at [1], value at [2]); entry 0 unused.
struct TInfluenceLineEntries {
  std::int32_t LineCount = 0;
  std::vector<std::int32_t> Beams = std::vector<std::int32_t>(51, 0);
  std::vector<double> Places = std::vector<double>(51, 0.0);
  std::int32_t LoadCount = 0;
  std::vector<std::array<double, 3>> Loads = std::vector<std::array<double, 3>>(11, {0.0, 0.0, 0.0});
};

// The first failed check of OK: its text number and what follows the text
// ("50", the beam count, the beam length); Text 0 when all passed.
struct TInfluenceEntryCheck {
  int Text = 0;
  std::string Tail;
};
TInfluenceEntryCheck CheckInfluenceEntries(const Job& job, const TInfluenceLineEntries& e);

// The sections-per-beam box: 10 when it holds no number, else 3..1000.
std::int32_t InfluenceSectionsFromText(const std::string& text);

// The passed entries into the job: the lines and loads (sorted, repeated
// lines removed with `duplicate` once each), the sections and the walking
// direction, the tension-only flags sized to the beams. Returns the notices
// to show (1327 with PlasticHinges cleared, 1328, 1329, 1330) in that order.
std::vector<int> CommitInfluenceEntries(Job& job, const TInfluenceLineEntries& e,
                                        const std::string& sectionsText, bool reversed,
                                        const std::function<void()>& duplicate);

}  // namespace quorv
