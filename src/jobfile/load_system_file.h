// The load-system file (".IVL") of the influence lines: a title, the count,
// a unit heading, then one line per point load with its place and value in
// the default real form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

// The most point loads a load system holds (the file's count is 1..this).
inline constexpr std::int32_t MaxLoadSystemLoads = 10;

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
