// The characteristic ground snow load sk [kN/m2] of the climate regions of
// EN 1991-1-3 Annex C and of the national annexes the snow window offers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quorv {

// The regions in the order of the snow window's region list.
enum SnowRegion : int {
  SnowAlpine = 0,
  SnowCentralEast = 1,
  SnowCentralWest = 2,
  SnowGreece = 3,
  SnowIberian = 4,
  SnowMediterranean = 5,
  SnowNorway = 6,
  SnowSwedenFinland = 7,
  SnowUK = 8,
  SnowCzech = 9,
  SnowIceland = 10,
  SnowPoland = 11,
  SnowRomania = 12,
  SnowGermany = 13,
  SnowAustria = 14,
  SnowFrance = 15,
  SnowItaly = 16,
  SnowSweden = 17,
  SnowFinland = 18,
};
inline constexpr int SnowRegionCount = 19;

// The annex choices that change a region's value.
struct SnowAnnexChoice {
  bool dutch = false;         // Central West: 0.7
  bool belgian = false;       // Central West by altitude only (before the Dutch value)
  bool danish = false;        // Central East: 0.9
  bool germanSuffix = false;  // German zone "1a" or "2a"
};

// sk for region `region` with zone number Z and altitude A [m]; the Czech,
// French and Italian zones are read from `zoneText`. No value (sk stays as
// it was) for a region outside the list and for a French altitude above
// 2000 m. A zone text outside an annex's list gives 0.
std::optional<double> GroundSnowLoad(int region, double Z, double A, std::string_view zoneText,
                                     const SnowAnnexChoice& annex);

}  // namespace quorv
