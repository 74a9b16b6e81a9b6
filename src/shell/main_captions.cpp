/*
 * Maps the job kind, the unit system and a few settings to the texts of the main window. Nothing
 * is kept between calls, so the caller has to ask again after a change of job, units or language.
 * Some functions return finished text, while those ending in TextNo return a number that still has
 * to be looked up.
 */
#include "shell/main_captions.h"

#include <array>

#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

std::string GeneralCaptionPrefix() {
  return Text(13) + std::string(VersionText);
}

std::string CaptionPrefixFor(const Job& job) {
  return Text(job.Is3D() ? 309 : 307) + std::string(VersionText);
}

std::int32_t DimensionTextNo(const Job& job) {
  return job.Is3D() ? 310 : 308;
}

std::string MainCaption(const std::string& prefix, const std::string& jobFileName) {
  return prefix + "  " + jobFileName;
}

std::optional<std::int32_t> UnitsMenuTextNo(const TUnitSystem& units) {
  const int no = units.UnitNo;
  if (units.ISO_units) {
    // SI unit 3 gives 318 + 3 = 321. The imperial numbers start again at 1, so imperial unit 3
    // gives 322 + 3 = 325.
    if (no >= 1 && no <= 4) return 318 + no;
  } else if (no >= 1 && no <= 6) {
    return 322 + no;
  }
  return std::nullopt;
}

std::optional<std::string> UnitsPanelText(const TUnitSystem& units) {
  static constexpr std::array<const char*, 4> si{"[kN] , [m]", "[kN] , [mm]", "[N] , [m]",
                                                 "[N] , [mm]"};
  static constexpr std::array<const char*, 6> imperial{
      "[lb] , [in]", "[lb] , [ft]", "[lb] , [yd]", "[cwt] , [in]", "[cwt] , [ft]", "[cwt] , [yd]"};
  const int no = units.UnitNo;
  if (units.ISO_units) {
    // UnitNo counts from 1 and the array from 0, so the range test also guards the index: unit 4
    // reads si[3], the last entry.
    if (no >= 1 && no <= 4) return si[no - 1];
  } else if (no >= 1 && no <= 6) {
    return imperial[no - 1];
  }
  return std::nullopt;
}

double GravityAccelFor(const TUnitSystem& units) {
  return units.ISO_units ? 9.80665 : 1.0;
}

std::int32_t ViewerPanelTextNo(std::int32_t externalTextProcessor) {
  return externalTextProcessor == 1 || externalTextProcessor == 2 ? 224 : 226;
}

std::int32_t NotationPanelTextNo(bool scientificFormat) {
  return scientificFormat ? 4352 : 4353;
}

}  // namespace quorv
