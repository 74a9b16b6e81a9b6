/*
 * Works out the ground snow load from a region, a zone and an altitude. GroundSnowLoad selects the
 * region's rule and either evaluates a short formula itself or calls one of the helpers above it.
 * The Czech, French and Italian helpers match a zone name, which is first trimmed and put in
 * capitals; the other regions calculate with the number Z or ignore it. The functions keep no
 * state, so equal input gives equal output. An empty result means there is no value, which a
 * caller must keep apart from the 0 returned for an unknown zone.
 */
#include "loadcases/ground_snow_load.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace quorv {

namespace {

std::string SnowZoneTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone ends here, because substr would throw if given npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string SnowZoneUpper(std::string_view text) {
  std::string s = SnowZoneTrimmed(text);
  for (char& c : s) {
    // Plain ASCII arithmetic keeps the result independent of the locale; " c2 " becomes "C2".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

double SnowAltitudeFactor(double A, double A0) {
  // At A equal to A0 the factor is 2, and at half of A0 it is 1.25.
  return 1 + (A / A0) * (A / A0);
}

double GroundAlpine(double Z, double A) {
  return (0.642 * Z + 0.009) * SnowAltitudeFactor(A, 728);
}

double GroundGerman(double Z, double A, bool suffix) {
  const double x = (A + 140) / 760;
  switch (static_cast<int>(std::trunc(Z))) {
    case 1:
      if (A <= 400) return suffix ? 0.81 : 0.65;
      return (0.19 + 0.91 * x * x) * (suffix ? 1.25 : 1.0);
    case 2:
      if (A <= 286) return suffix ? 1.06 : 0.85;
      return (0.25 + 1.91 * x * x) * (suffix ? 1.25 : 1.0);
    case 3:
      if (A <= 256) return 1.1;
      return 0.31 + 2.91 * x * x;
    default:
      return 0;  // the zone rules keep Z within 1..3
  }
}

std::optional<double> GroundFrench(std::string_view zoneText, double A) {
  const std::string zone = SnowZoneUpper(zoneText);
  double s200 = 0;
  bool lastZone = false;
  if (zone == "A1" || zone == "A2") {
    s200 = 0.45;
  } else if (zone == "B1" || zone == "B2") {
    s200 = 0.55;
  } else if (zone == "C1" || zone == "C2") {
    s200 = 0.65;
  } else if (zone == "D") {
    s200 = 0.90;
  } else if (zone == "E") {
    s200 = 1.40;
    lastZone = true;
  } else {
    // An unknown zone returns before the altitude is looked at, so it gives 0 above 2000 m too.
    return 0.0;
  }
  const double a = A / 1000;
  if (A <= 200) return s200;
  // The altitude terms are straight lines that join at the limits: at 500 m both neighbouring
  // lines add 0.3, or 0.45 in zone E. Zone C1 at 800 m gives 0.65 + 1.2 - 0.45 = 1.40.
  if (A <= 500) return s200 + (lastZone ? 1.5 * a - 0.3 : a - 0.2);
  if (A <= 1000) return s200 + (lastZone ? 3.5 * a - 1.3 : 1.5 * a - 0.45);
  if (A <= 2000) return s200 + (lastZone ? 7 * a - 4.8 : 3.5 * a - 2.45);
  return std::nullopt;  // the altitude input stops at 2000 m
}

double GroundItalian(std::string_view zoneText, double A) {
  const std::string zone = SnowZoneUpper(zoneText);
  const bool high = A > 200;
  if (zone == "1A") return high ? 1.39 * SnowAltitudeFactor(A, 728) : 1.5;
  if (zone == "1M") return high ? 1.35 * SnowAltitudeFactor(A, 602) : 1.5;
  if (zone == "2") return high ? 0.85 * SnowAltitudeFactor(A, 481) : 1.0;
  if (zone == "3") return high ? 0.51 * SnowAltitudeFactor(A, 481) : 0.6;
  return 0;  // zone 1 alone is not enough: 1A or 1M
}

double GroundCzech(std::string_view zoneText) {
  static constexpr std::array<std::pair<std::string_view, double>, 7> zones{{
      {"I", 0.7}, {"II", 1.0}, {"III", 1.5}, {"IV", 2.0}, {"V", 2.5}, {"VI", 3.0}, {"VII", 4.0}}};
  const std::string zone = SnowZoneUpper(zoneText);
  for (const auto& [name, sk] : zones) {
    if (zone == name) return sk;
  }
  return 0;
}

double GroundNorway(double Z) {
  // The limits round a fractional zone up, so 2.4 counts as zone 3.
  if (Z <= 1) return 1.75;
  if (Z <= 2) return 3.25;
  if (Z <= 3) return 4.75;
  if (Z <= 4) return 6.25;
  if (Z <= 5) return 9.5;
  return 1.75;
}

double GroundIceland(double Z) {
  if (Z <= 1) return 2.1;
  if (Z <= 2) return 3.8;
  if (Z <= 3) return 6.1;
  if (Z <= 5) return 6.5;
  return 2.1;
}

double GroundPoland(double Z, double A) {
  // The altitude term overtakes the minimum above 300 m, in zone 3 as well; in zone 5 this happens
  // near 571 m.
  if (Z <= 1) return std::max(0.007 * A - 1.4, 0.7);
  if (Z <= 2) return 0.9;
  if (Z <= 3) return std::max(0.006 * A - 0.6, 1.2);
  if (Z <= 4) return 1.6;
  if (Z <= 5) return std::max(0.93 * std::exp(0.00134 * A), 2.0);
  return 0.7;
}

double GroundRomania(double Z, double A) {
  const double above = A > 1000 ? A - 1000 : 0;
  if (Z <= 1) return 1.5 + 0.00602 * above;
  if (Z <= 2) return 2.0 + 0.0056 * above;
  if (Z <= 5) return 2.5;
  return 1.5;
}

double GroundAustria(double Z, double A) {
  // The leading 0 lets the zone number serve as the index. The table value then takes the place of
  // Z in the Alpine formula: zone 2 at 728 m gives (0.642 * 2.0 + 0.009) * 2 = 2.586.
  static constexpr std::array<double, 5> zones{0, 1.6, 2.0, 3.0, 4.5};
  const double k = std::trunc(Z);
  const double zone = k >= 1 && k <= 4 ? zones[static_cast<std::size_t>(k)] : 0;
  return GroundAlpine(zone, A);
}

}  // namespace

std::optional<double> GroundSnowLoad(int region, double Z, double A, std::string_view zoneText,
                                     const SnowAnnexChoice& annex) {
  switch (region) {
    case SnowAlpine:
      return GroundAlpine(Z, A);
    case SnowCentralEast:
      if (annex.danish) return 0.9;
      return (0.264 * Z - 0.002) * SnowAltitudeFactor(A, 256);
    case SnowCentralWest:
      if (annex.belgian) {
        if (A <= 100) return 0.5;
        // The slope reaches 0.5 + 0.007 * 600 / 6 = 1.2 at 700 m, where the constant takes over.
        if (A <= 700) return 0.5 + 0.007 * (A - 100) / 6;
        return 1.2;
      }
      if (annex.dutch) return 0.7;
      return 0.164 * Z - 0.082 + A / 966;
    case SnowGreece:
      return (0.420 * Z - 0.030) * SnowAltitudeFactor(A, 917);
    case SnowIberian:
      return (0.190 * Z - 0.095) * SnowAltitudeFactor(A, 524);
    case SnowMediterranean:
      return (0.498 * Z - 0.209) * SnowAltitudeFactor(A, 452);
    case SnowNorway:
      return GroundNorway(Z);
    case SnowSwedenFinland:
      return 0.790 * Z + 0.375 + A / 336;
    case SnowUK:
      // The UK annex: the altitude term only from 100 m.
      return 0.1 * Z + 0.15 + 0.05 + (A >= 100 ? (A - 100) / 525 : 0.0);
    case SnowCzech:
      return GroundCzech(zoneText);
    case SnowIceland:
      return GroundIceland(Z);
    case SnowPoland:
      return GroundPoland(Z, A);
    case SnowRomania:
      return GroundRomania(Z, A);
    case SnowGermany:
      return GroundGerman(Z, A, annex.germanSuffix);
    case SnowAustria:
      return GroundAustria(Z, A);
    case SnowFrance:
      return GroundFrench(zoneText, A);
    case SnowItaly:
      return GroundItalian(zoneText, A);
    case SnowSweden:
    case SnowFinland:
      // Here Z is itself the load in kN/m2 and not a zone number.
      return Z;
    default:
      return std::nullopt;
  }
}

}  // namespace quorv
