// The snow-load calculator without its widgets: the roof shape coefficients
// of EN 1991-1-3 Table 5.2, the ground snow load of a climate region or a
// national annex, and the snow line loads S = W mu Ce Ct sk of a monopitch,
// pitched or multi-span roof, as a chain of edit boxes like the wind
// calculator's: a box's handler runs when its text changes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "loadcases/ground_snow_load.h"

namespace quorv {

class UserInterface;
struct SnowAnnexUnitFlags;

// mu1 and mu2 of Table 5.2 for a roof angle in degrees. mu2 has no value
// outside 0..60 (the caller keeps the one it had).
double SnowShapeMu1(double alpha);
bool SnowShapeMu2(double alpha, double& mu2);

struct RoofShapeCoefficients {
  double mu1a1 = 0.8, mu1a2 = 0.8, mu2 = 1.6;
};
// For the two angles of a roof; multi-span roofs take mu2 at the mean angle.
void ComputeRoofShapeCoefficients(double alpha1, double alpha2, bool multiSpan,
                                  RoofShapeCoefficients& c);

enum SnowBox : int {
  SnowAlpha1 = 1,
  SnowCe = 2,
  SnowMu1a1 = 3,
  SnowCt = 4,
  SnowAltitude = 5,
  SnowSk = 6,
  SnowZone = 7,
  SnowS1 = 8,
  SnowAlpha2 = 9,
  SnowMu2 = 10,
  SnowS2 = 11,
  SnowWidth = 12,
  SnowS3 = 13,
  SnowMu1a2 = 14,
};
inline constexpr int SnowBoxCount = 15;

enum SnowRoof : int { RoofMonopitch = 0, RoofPitched = 1, RoofMultiSpan = 2 };

// The national-annex check boxes CheckBox1 .. CheckBox13, by index 0..12.
enum SnowAnnexBox : int {
  AnnexDutch = 0,
  AnnexBelgian,
  AnnexGerman,
  AnnexBritish,
  AnnexAustrian,
  AnnexDanish,
  AnnexFrench,
  AnnexItalian,
  AnnexSwedish,
  AnnexFinnish,
  AnnexRomanian,
  AnnexPolish,
  AnnexCzech,
};
inline constexpr int SnowAnnexCount = 13;

// The region of each annex box.
inline constexpr std::array<int, SnowAnnexCount> SnowAnnexRegions{
    SnowCentralWest, SnowCentralWest, SnowGermany, SnowUK,     SnowAustria,
    SnowCentralEast, SnowFrance,      SnowItaly,   SnowSweden, SnowFinland,
    SnowRomania,     SnowPoland,      SnowCzech};

// The page of each region tab (0 overview, k + 1 region k): the resource name
// of its map and the zone hint.
struct SnowRegionPage {
  const char* picture;
  const char* zoneHint;
};
extern const std::array<SnowRegionPage, SnowRegionCount + 1> SnowRegionPages;

class SnowLoadModel {
 public:
  // Loads a picture by its resource name into the page's image; false when
  // it cannot be loaded.
  using PictureLoader = std::function<bool(const std::string& name)>;

  // FormCreate: the boxes agree with the start values, the overview page shown.
  SnowLoadModel(SnowAnnexUnitFlags& unitFlags, UserInterface& ui, PictureLoader loader);

  const std::string& BoxText(int box) const { return text_[box]; }
  void EditBox(int box, const std::string& text);
  // sk shown red and bold (no positive ground snow load).
  bool SkFailed() const { return !(sk_ > 0); }
  bool AltitudeEnabled() const { return altitudeEnabled_; }
  bool ZoneEnabled() const { return zoneEnabled_; }
  bool BoxVisible(int box) const;
  bool CasePanelVisible() const { return roof_ == RoofPitched; }

  int RoofTab() const { return roof_; }
  void SelectRoofTab(int tab);
  const std::vector<std::string>& CaseItems() const { return caseItems_; }
  int CaseItem() const { return caseItem_; }
  void SelectCase(int item);

  int ExposureItem() const { return exposure_; }
  void SelectExposure(int item);

  int RegionTab() const { return regionTab_; }
  int RegionItem() const { return regionItem_; }
  int Region() const { return region_; }
  const std::string& ZoneHint() const { return zoneHint_; }
  void SelectRegionItem(int item);
  void SelectRegionTab(int tab);

  bool AnnexTicked(int box) const { return ticked_[box]; }
  void SetAnnexTicked(int box, bool ticked);  // CheckBoxNClick

  // FormActivate: the Dutch rule, then the roof page again.
  void Activate();

  // A press on S1, S2 or S3; false when no drag may start.
  bool PressResult(int box);
  bool AcceptsDragOver(int box) const { return box == dragSource_; }
  const std::string& DragValueText() const { return dragValueText_; }

  double Sk() const { return sk_; }
  const RoofShapeCoefficients& Coefficients() const { return mu_; }

 private:
  double Read(int box) const;
  void Write(int box, std::string text);
  void RunHandler(int box);
  void AnglesChanged();
  void UpdateSnowLoads();
  void WriteS1();
  void WriteS2();
  void ComputeGroundSnowLoad();
  void AltitudeChanged();
  void ZoneChanged();
  void WriteZone(double Z);
  void UntickAll(int except);
  void AnnexTickSteps(int box);
  void AnnexUntickSteps(int box);

  SnowAnnexUnitFlags& unit_;
  UserInterface& ui_;
  PictureLoader loader_;
  std::array<std::string, SnowBoxCount> text_;
  RoofShapeCoefficients mu_;
  double alpha1_ = 30, alpha2_ = 30;
  double Ce_ = 1, Ct_ = 1, A_ = 0, Z_ = 1, sk_ = 0, W_ = 1;
  int roof_ = RoofMonopitch;
  std::vector<std::string> caseItems_;
  int caseItem_ = 0;
  int exposure_ = 1;
  int regionTab_ = 0;
  int regionItem_ = -1;
  int region_ = 0;
  std::string zoneHint_;
  std::array<bool, SnowAnnexCount> ticked_{};
  SnowAnnexChoice choice_;  // the Dutch, Belgian, Danish and suffix flags
  bool altitudeEnabled_ = true;
  bool zoneEnabled_ = true;
  int dragSource_ = 0;
  std::string dragValueText_;
};

}  // namespace quorv
