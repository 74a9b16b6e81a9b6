// The texts of the main window that follow the job: the caption with the job
// kind, the version and the job file, the dimension panel, and the units menu
// item and panel with the gravity factor that goes with the unit system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/version_text.h"

namespace quorv {

struct Job;
struct TUnitSystem;

// The shear-wall input is offered: its menu items and the type window's box.
inline constexpr bool ShearWallMenusOn = true;

// Text 13 and the version: the caption until the job kind is known.
std::string GeneralCaptionPrefix();
// Text 307 (2D) or 309 (3D) and the version.
std::string CaptionPrefixFor(const Job& job);
// Text 308 "2-dimensional" or 310 "3-dimensional".
std::int32_t DimensionTextNo(const Job& job);
// The prefix, two blanks and the job file (nothing after the blanks for a new job).
std::string MainCaption(const std::string& prefix, const std::string& jobFileName);

// Texts 319 to 322 (SI 1 to 4) and 323 to 328 (imperial 1 to 6); none for
// any other unit number.
std::optional<std::int32_t> UnitsMenuTextNo(const TUnitSystem& units);
// "[kN] , [m]" … "[cwt] , [yd]"; none for any other unit number.
std::optional<std::string> UnitsPanelText(const TUnitSystem& units);
// 9.80665 for SI units, 1.0 otherwise: turns masses into weights.
double GravityAccelFor(const TUnitSystem& units);

// Panel7, by ExternalTextProcessor: 224/225 for an external editor (1 or 2),
// else 226/227.
std::int32_t ViewerPanelTextNo(std::int32_t externalTextProcessor);
// Panel9: 4352 scientific, 4353 standard notation.
std::int32_t NotationPanelTextNo(bool scientificFormat);

}  // namespace quorv
