/*
 * Works out snow line loads by letting one changed box set off the next. Write stores a new text
 * and runs that box's handler, which reads the text into a member and writes the boxes that depend
 * on it: altitude or zone leads to sk, roof angles lead to the shape coefficients, and both end in
 * S1, S2 and S3. A text written unchanged stops the chain, so steps that must run anyway are
 * called directly. Region tabs and annex ticks select each other, and the early return of
 * SetAnnexTicked for a tick already set ends that circle.
 */
#include "loadcases/snow_loads.h"

#include <cmath>

#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

// Picture numbers do not follow the index to the end: index 13 is Snow14, but index 14 is Snow16
// and index 15 is Snow18. The hints are for display, while ZoneChanged holds its own limits, so a
// changed range has to be changed in both places.
const std::array<SnowRegionPage, SnowRegionCount + 1> SnowRegionPages{{
    {"Snow1", ""},
    {"Snow2", "(>=1 <=4.5)"},
    {"Snow3", "(>=1 <=4.5)"},
    {"Snow4", "(>=1 <=4.5)"},
    {"Snow5", "(>=1 <=4)"},
    {"Snow6", "(>=1 <=4)"},
    {"Snow7", "(>=1 <=4.5)"},
    {"Snow8", "(>=1.75 <=9.5)"},
    {"Snow9", "(>=1 <=4.5)"},
    {"Snow10", "(>=1 <=6.5)"},
    {"Snow11", "(>=I <=VII)"},
    {"Snow12", "(>=1 <=4)"},
    {"Snow13", "(>=1 <=5)"},
    {"Snow14", "(>=1 <=3)"},
    {"Snow16", "(1,1a,2,2a,3)"},
    {"Snow18", "(>=1 <=4)"},
    {"Snow19", "(A1..C2,D,E)"},
    {"Snow20", "(1A,1M,2,3)"},
    {"Snow21", "(>=1 <=5.5)"},
    {"Snow22", "(>=2 <=3.5)"},
}};

// Full value up to 30 degrees, then a straight fall to zero at 60: an angle of 45 gives 0.8 * 15 /
// 30 = 0.4. The branches meet at 30 degrees, where both give 0.8.
double SnowShapeMu1(double alpha) {
  if (alpha < 0 || alpha > 60) return 0;
  if (alpha <= 30) return 0.8;
  return 0.8 * (60 - alpha) / 30;
}

// Rises from 0.8 at 0 degrees to 1.6 at 30 and stays there up to 60; 15 degrees gives 0.8 + 0.4 =
// 1.2. Outside that range mu2 is left untouched, so it must hold a value before the call.
bool SnowShapeMu2(double alpha, double& mu2) {
  if (alpha >= 0 && alpha <= 30) {
    mu2 = 0.8 + 0.8 * alpha / 30;
    return true;
  }
  if (alpha > 30 && alpha <= 60) {
    mu2 = 1.6;
    return true;
  }
  return false;
}

void ComputeRoofShapeCoefficients(double alpha1, double alpha2, bool multiSpan,
                                  RoofShapeCoefficients& c) {
  c.mu1a1 = SnowShapeMu1(alpha1);
  c.mu1a2 = SnowShapeMu1(alpha2);
  // The return value is dropped on purpose of c being both input and output: an angle outside
  // 0..60 leaves the mu2 that came in. For slopes of 10 and 20 degrees the multi-span step then
  // replaces 1.6 * 0.833 = 1.333 by the value at 15 degrees, 1.2.
  SnowShapeMu2(alpha2, c.mu2);
  // The valley of a multi-span roof takes the mean of its two slopes.
  if (multiSpan) SnowShapeMu2((alpha1 + alpha2) / 2, c.mu2);
}

// Holds unitFlags and ui by reference, so both must outlive the model. The loader is moved in and
// is called before the constructor returns.
SnowLoadModel::SnowLoadModel(SnowAnnexUnitFlags& unitFlags, UserInterface& ui,
                             PictureLoader loader)
    : unit_(unitFlags), ui_(ui), loader_(std::move(loader)) {
  const std::array<std::pair<int, const char*>, 14> design{{
      {SnowAlpha1, "30"}, {SnowAlpha2, "30"}, {SnowMu1a1, "0.8"}, {SnowMu1a2, "0.8"},
      {SnowMu2, "1.6"},   {SnowCe, "1.0"},    {SnowCt, "1.0"},    {SnowAltitude, "0.0"},
      {SnowZone, "1"},    {SnowSk, ""},       {SnowWidth, "1"},   {SnowS1, ""},
      {SnowS2, ""},       {SnowS3, ""}}};
  // Filled directly and not through Write, so no handler runs while other boxes are still empty.
  for (const auto& [box, text] : design) text_[box] = text;
  caseItems_ = {"(i)", "(ii)", "(iii)"};
  ComputeRoofShapeCoefficients(alpha1_, alpha2_, false, mu_);
  ComputeGroundSnowLoad();
  RunHandler(SnowMu1a1);
  RunHandler(SnowMu2);
  SelectRegionTab(0);
  if (!loader_("Snow0")) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

double SnowLoadModel::Read(int box) const {
  return CellReal(text_[box]);
}

// The text is stored before the handler runs because the handler reads it back from the box. A
// handler may write its own box again: the nested call ends as soon as the text no longer changes.
void SnowLoadModel::Write(int box, std::string text) {
  if (text == text_[box]) return;
  text_[box] = std::move(text);
  RunHandler(box);
}

// Index 0 is no box, since the numbering starts at 1. Result boxes are accepted as well, and their
// text then stays until a load is next written with a different text.
void SnowLoadModel::EditBox(int box, const std::string& text) {
  if (box <= 0 || box >= SnowBoxCount) return;
  Write(box, text);
}

bool SnowLoadModel::BoxVisible(int box) const {
  switch (box) {
    case SnowAlpha2:
    case SnowMu1a2:
    case SnowS2:
      return roof_ != RoofMonopitch;
    case SnowMu2:
    case SnowS3:
      return roof_ == RoofMultiSpan;
    default:
      return true;
  }
}

// Boxes with a rule of their own leave in the first switch. The others share the filter and the
// conversion below it, then store the number and refresh the loads that use it.
void SnowLoadModel::RunHandler(int box) {
  switch (box) {
    case SnowAlpha1:
    case SnowAlpha2:
      AnglesChanged();
      return;
    case SnowSk:
      // sk is only ever a number the program wrote, or what the user typed.
      sk_ = Read(SnowSk);
      UpdateSnowLoads();
      return;
    case SnowAltitude:
      AltitudeChanged();
      return;
    case SnowZone:
      ZoneChanged();
      return;
    case SnowS1:
    case SnowS2:
    case SnowS3:
      return;  // results: what is typed there is what a drag carries
    default:
      break;
  }
  FilterRealChars(text_[box]);
  const double value = Read(box);
  switch (box) {
    case SnowMu1a1:
      mu_.mu1a1 = value;
      WriteS1();
      break;
    case SnowMu1a2:
      mu_.mu1a2 = value;
      WriteS2();
      break;
    case SnowMu2:
      mu_.mu2 = value;
      UpdateSnowLoads();
      break;
    case SnowCe:
      Ce_ = value;
      UpdateSnowLoads();
      break;
    case SnowCt:
      Ct_ = value;
      UpdateSnowLoads();
      break;
    case SnowWidth:
      W_ = value;
      UpdateSnowLoads();
      break;
    default:
      break;
  }
}

void SnowLoadModel::AnglesChanged() {
  FilterRealChars(text_[SnowAlpha1]);
  FilterRealChars(text_[SnowAlpha2]);
  alpha1_ = Read(SnowAlpha1);
  // A monopitch roof has one slope, so the hidden second angle is ignored and both coefficients
  // come from alpha1.
  alpha2_ = roof_ == RoofMonopitch ? alpha1_ : Read(SnowAlpha2);
  // Starts as a copy of the present values so that mu2 survives an angle it is not defined for.
  RoofShapeCoefficients computed = mu_;
  ComputeRoofShapeCoefficients(alpha1_, alpha2_, roof_ == RoofMultiSpan, computed);
  // The loads take the coefficients as their boxes show them, also when a
  // text did not change.
  Write(SnowMu1a1, FormatFixed(computed.mu1a1, 5, 3));
  mu_.mu1a1 = Read(SnowMu1a1);
  Write(SnowMu1a2, FormatFixed(computed.mu1a2, 5, 3));
  mu_.mu1a2 = Read(SnowMu1a2);
  Write(SnowMu2, FormatFixed(computed.mu2, 5, 3));
  mu_.mu2 = Read(SnowMu2);
}

namespace {

// A snow line load as its box shows it; nothing that is not a number.
std::string SnowResultText(double value) {
  return std::isfinite(value) ? FormatFixed(value, 6, 3) : std::string();
}

}  // namespace

// With W = 1, mu = 0.8, Ce = Ct = 1 and sk = 1.5 the load is 1.2; item 1 of a pitched roof makes
// it 0.6 while S2 stays whole. The factor is 1 for the other roofs, whatever case is selected.
void SnowLoadModel::WriteS1() {
  // Case (ii) of a pitched roof halves the first slope, case (iii) the second.
  const double factor = roof_ == RoofPitched && caseItem_ == 1 ? 0.5 : 1.0;
  Write(SnowS1, SnowResultText(W_ * mu_.mu1a1 * factor * Ce_ * Ct_ * sk_));
}

void SnowLoadModel::WriteS2() {
  const double factor = roof_ == RoofPitched && caseItem_ == 2 ? 0.5 : 1.0;
  Write(SnowS2, SnowResultText(W_ * mu_.mu1a2 * factor * Ce_ * Ct_ * sk_));
}

void SnowLoadModel::UpdateSnowLoads() {
  WriteS1();
  if (roof_ != RoofMonopitch) WriteS2();
  if (roof_ == RoofMultiSpan) Write(SnowS3, SnowResultText(W_ * mu_.mu2 * Ce_ * Ct_ * sk_));
}

// Also used by Activate with the current tab, which recalculates the page and puts the case back
// to (i).
void SnowLoadModel::SelectRoofTab(int tab) {
  if (tab < RoofMonopitch || tab > RoofMultiSpan) return;
  roof_ = tab;
  if (tab == RoofPitched) {
    caseItems_ = {"(i)", "(ii)", "(iii)"};
  } else if (tab == RoofMultiSpan) {
    caseItems_ = {"(i)", "(ii)"};
  }
  // Reset before the angles are handled, because the writes there already compute S1 and S2 with
  // the case factor.
  caseItem_ = 0;
  AnglesChanged();
  // Needed after AnglesChanged: with equal coefficient texts no handler runs, yet the new roof
  // type can change the factor and the set of loads.
  UpdateSnowLoads();
}

void SnowLoadModel::SelectCase(int item) {
  if (roof_ == RoofMonopitch || item < 0 || item >= static_cast<int>(caseItems_.size())) return;
  caseItem_ = item;
  WriteS1();
  WriteS2();
}

// The factor reaches Ce_ through the handler of its box. Typing in that box does not move
// exposure_, so the selected item and the text can differ.
void SnowLoadModel::SelectExposure(int item) {
  static constexpr std::array<const char*, 3> exposures{"0.8", "1.0", "1.2"};
  if (item < 0 || item >= static_cast<int>(exposures.size())) return;
  exposure_ = item;
  Write(SnowCe, exposures[item]);
}

void SnowLoadModel::ComputeGroundSnowLoad() {
  // The country flags are taken from the ticks onto a local copy at each call; in choice_ itself
  // this class sets just the German suffix.
  SnowAnnexChoice annex = choice_;
  annex.dutch = ticked_[AnnexDutch];
  annex.belgian = ticked_[AnnexBelgian];
  annex.danish = ticked_[AnnexDanish];
  const std::optional<double> sk = GroundSnowLoad(region_, Z_, A_, text_[SnowZone], annex);
  // Without a result sk_ and its box keep their former value, and the loads are not recalculated.
  if (!sk) return;
  sk_ = *sk;
  // When this changes the text, the handler reads sk_ back from the box, so the loads follow the
  // three decimals shown.
  Write(SnowSk, FormatFixed(sk_, 6, 3));
}

void SnowLoadModel::AltitudeChanged() {
  FilterRealChars(text_[SnowAltitude]);
  A_ = Read(SnowAltitude);
  // The Belgian annex stops at 700 m, the French one at 2000 m.
  if (ticked_[AnnexBelgian] && A_ > 700) {
    // For an entry of 750 the box becomes 700.00, and the nested handler run reads 700, finds it
    // within the limit and does not write again.
    A_ = 700;
    Write(SnowAltitude, "700.00");
  } else if (ticked_[AnnexFrench] && A_ > 2000) {
    A_ = 2000;
    Write(SnowAltitude, "2000.00");
  }
  ComputeGroundSnowLoad();
}

void SnowLoadModel::WriteZone(double Z) {
  Write(SnowZone, FormatFixed(Z, 4, 2));
}

void SnowLoadModel::ZoneChanged() {
  // A reference to the live box, not a copy: it changes with the writes below, so it must be read
  // before them.
  const std::string& text = text_[SnowZone];
  if (ticked_[AnnexGerman]) {
    // "1a" and "2a": the zone number is the character before the suffix.
    choice_.germanSuffix = false;
    const auto suffix = text.find_first_of("aA");
    if (suffix == std::string::npos) {
      Z_ = CellReal(text);
    } else {
      choice_.germanSuffix = true;
      // "2a" gives zone 2 with the suffix set; a lone "a" counts as zone 1.
      Z_ = suffix == 0 ? 1 : CellReal(text.substr(suffix - 1, 1));
    }
    // The limits act on Z_ while the box keeps its text, unlike the branches that write the zone
    // back.
    if (Z_ > 3) Z_ = 3;
    if (Z_ < 1) Z_ = 1;
  } else if (ticked_[AnnexBelgian]) {
    // Here the text is not read: Z_ is kept if it lies in 2..4.5 and is written over what the box
    // held.
    if (Z_ < 2 || Z_ > 4.5) Z_ = 2;
    WriteZone(Z_);
  } else if (ticked_[AnnexFrench] || ticked_[AnnexItalian] || ticked_[AnnexCzech]) {
    // The zone is read as text.
  } else if (ticked_[AnnexSwedish] || ticked_[AnnexFinnish]) {
    const bool swedish = ticked_[AnnexSwedish];
    const double low = swedish ? 1 : 2;
    const double high = swedish ? 5.5 : 3.5;
    Z_ = CellReal(text);
    // A value out of range falls to the lower limit, not to the nearest one: 6 becomes 1 for
    // Sweden, and 4 becomes 2 for Finland.
    if (Z_ < low || Z_ > high) Z_ = low;
    WriteZone(Z_);
  } else {
    FilterRealChars(text_[SnowZone]);
    Z_ = Read(SnowZone);
    if (Z_ < 0 || Z_ > 6.5) Z_ = 1;
    WriteZone(Z_);
  }
  ComputeGroundSnowLoad();
}

void SnowLoadModel::SelectRegionItem(int item) {
  if (item < 0 || item >= SnowRegionCount) return;
  regionItem_ = item;
  SelectRegionTab(item + 1);
}

// Can be entered a second time from within itself: ticking an annex selects the region of that
// annex. The inner call finds the tick set, sets region_ and returns, and the outer call then
// finishes with the same tab.
void SnowLoadModel::SelectRegionTab(int tab) {
  if (tab < 0 || tab > SnowRegionCount) return;
  regionTab_ = tab;
  // On failure the tab number is already set, but region, ticks, hint and sk stay as they were.
  if (!loader_(SnowRegionPages[tab].picture)) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return;
  }
  zoneHint_ = SnowRegionPages[tab].zoneHint;
  const auto untickAndEnable = [this] {
    UntickAll(-1);
    altitudeEnabled_ = zoneEnabled_ = true;
  };
  switch (tab) {
    case 0:
      UntickAll(-1);
      altitudeEnabled_ = zoneEnabled_ = false;
      break;
    case SnowCentralEast + 1:
      // The Danish annex shares this region with the Eurocode's own map, so its tick must survive
      // the page change; the next case does the same for the Dutch and Belgian annexes.
      if (!unit_.danish) untickAndEnable();
      break;
    case SnowCentralWest + 1:
      if (!unit_.dutch && !unit_.belgian) untickAndEnable();
      break;
    case SnowUK + 1: SetAnnexTicked(AnnexBritish, true); break;
    case SnowCzech + 1: SetAnnexTicked(AnnexCzech, true); break;
    case SnowPoland + 1: SetAnnexTicked(AnnexPolish, true); break;
    case SnowRomania + 1: SetAnnexTicked(AnnexRomanian, true); break;
    case SnowGermany + 1: SetAnnexTicked(AnnexGerman, true); break;
    case SnowAustria + 1: SetAnnexTicked(AnnexAustrian, true); break;
    case SnowFrance + 1: SetAnnexTicked(AnnexFrench, true); break;
    case SnowItaly + 1: SetAnnexTicked(AnnexItalian, true); break;
    case SnowSweden + 1: SetAnnexTicked(AnnexSwedish, true); break;
    case SnowFinland + 1: SetAnnexTicked(AnnexFinnish, true); break;
    default:
      // The Eurocode's own regions, Iceland included: another country's
      // annex does not apply there.
      untickAndEnable();
      break;
  }
  // The overview tab gives -1, meaning no region.
  regionItem_ = tab - 1;
  region_ = tab - 1;
  ComputeGroundSnowLoad();
}

// Pass -1 to spare none. The untick steps run just for boxes that were ticked.
void SnowLoadModel::UntickAll(int except) {
  for (int box = 0; box < SnowAnnexCount; ++box) {
    if (box == except || !ticked_[box]) continue;
    ticked_[box] = false;
    AnnexUntickSteps(box);
  }
}

// The return for an unchanged state is what stops the mutual calls with SelectRegionTab.
void SnowLoadModel::SetAnnexTicked(int box, bool ticked) {
  if (box < 0 || box >= SnowAnnexCount || ticked_[box] == ticked) return;
  ticked_[box] = ticked;
  if (ticked) {
    AnnexTickSteps(box);
  } else {
    AnnexUntickSteps(box);
  }
}

void SnowLoadModel::AnnexTickSteps(int box) {
  // The program-wide flags first: the region pages read them.
  if (box == AnnexDutch) unit_.dutch = true;
  if (box == AnnexBelgian) unit_.belgian = true;
  if (box == AnnexDanish) unit_.danish = true;
  UntickAll(box);
  // The Dutch and Belgian boxes are a pair: either clears the other's
  // program-wide flag and inputs, ticked or not.
  if (box == AnnexDutch) AnnexUntickSteps(AnnexBelgian);
  if (box == AnnexBelgian) AnnexUntickSteps(AnnexDutch);
  // Comes before the zone text, so that the sk computed from that text belongs to the new region.
  // It also comes before the switch, whose enabling choices must have the last word.
  SelectRegionItem(SnowAnnexRegions[box]);
  // A zone text of the annex's own kind; written unchanged, it still runs
  // the annex's zone rule.
  const auto zoneText = [this](const char* text) {
    if (text_[SnowZone] == text) {
      ZoneChanged();
    } else {
      Write(SnowZone, text);
    }
  };
  switch (box) {
    case AnnexDutch:
      Write(SnowAltitude, "0.00");
      Z_ = 4.5;
      WriteZone(Z_);
      // Called directly because WriteZone runs no handler if the box already shows this zone.
      ZoneChanged();
      altitudeEnabled_ = zoneEnabled_ = false;
      break;
    case AnnexBelgian:
      // AltitudeChanged applies this limit when the altitude is edited; a height entered before
      // the tick needs it here.
      if (A_ > 700) {
        A_ = 700;
        Write(SnowAltitude, "700.00");
      }
      zoneEnabled_ = false;
      break;
    case AnnexGerman: {
      altitudeEnabled_ = zoneEnabled_ = true;
      // The zone text must be a whole number: 4.5 is cut to 3, and 2.5 becomes "2". The temporary
      // string lives until the call returns, so the pointer stays valid.
      if (Z_ > 3) Z_ = 3;
      zoneText(std::to_string(static_cast<long long>(std::trunc(Z_))).c_str());
      break;
    }
    case AnnexDanish:
      altitudeEnabled_ = zoneEnabled_ = false;
      break;
    case AnnexFrench: zoneText("A1"); break;
    case AnnexItalian: zoneText("1A"); break;
    case AnnexSwedish:
      zoneText("1");
      altitudeEnabled_ = false;
      break;
    case AnnexFinnish:
      zoneText("2");
      altitudeEnabled_ = false;
      break;
    case AnnexRomanian:
    case AnnexPolish: zoneText("1"); break;
    case AnnexCzech:
      altitudeEnabled_ = false;
      zoneText("I");
      break;
    default:
      break;
  }
}

// Gives back flags and input states without touching any box text. It is also run for a partner
// annex that was not ticked, so it must not rely on a former tick.
void SnowLoadModel::AnnexUntickSteps(int box) {
  switch (box) {
    case AnnexDutch:
      unit_.dutch = false;
      altitudeEnabled_ = zoneEnabled_ = true;
      break;
    case AnnexBelgian:
      unit_.belgian = false;
      zoneEnabled_ = true;
      break;
    case AnnexDanish:
      unit_.danish = false;
      zoneEnabled_ = true;
      break;
    case AnnexGerman:
      choice_.germanSuffix = false;
      break;
    case AnnexSwedish:
    case AnnexFinnish:
    case AnnexCzech:
      altitudeEnabled_ = true;
      break;
    default:
      break;
  }
}

void SnowLoadModel::Activate() {
  if (ticked_[AnnexDutch]) {
    Z_ = 4.5;
    WriteZone(Z_);
    ZoneChanged();
    altitudeEnabled_ = zoneEnabled_ = false;
  } else {
    altitudeEnabled_ = zoneEnabled_ = true;
  }
  SelectRoofTab(roof_);
}

// Source and text are recorded before the check, and AcceptsDragOver compares with that source. A
// blank result, as left by a load that is not finite, starts no drag.
bool SnowLoadModel::PressResult(int box) {
  if (box != SnowS1 && box != SnowS2 && box != SnowS3) return false;
  dragSource_ = box;
  dragValueText_ = text_[box];
  return text_[box].find_first_not_of(' ') != std::string::npos;
}

}  // namespace quorv
