// What the influence-line window does with its entries, without a display:
// the checks of OK, writing the lines and the load system into the job, and
// the load-system file (".IVL": a title, the count, a unit heading, then one
// line per point load with its place and value in the default real form).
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

// The extension, compared upper-cased, is ".IVL".
bool HasLoadSystemExtension(const std::string& path);

// The file's bytes for the job's load system (Windows-1252, CR LF).
std::string LoadSystemFileBytes(const Job& job);
// Writes them through a temporary file renamed on success; false with the
// message (text 9385 with the system's reason) in `error`.
bool WriteLoadSystemFile(const Job& job, const std::string& path, std::string& error);

// Reads a whole load-system file; the count must be 1..10 and every load
// line two numbers. False with the message (9381-9384) in `error`; nothing
// is given back then.
bool ReadLoadSystemFile(const std::string& path, std::int32_t& count,
                        std::vector<std::array<double, 3>>& loads, std::string& error);

}  // namespace quorv
