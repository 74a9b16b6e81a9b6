// The snow-load calculator through its boxes, and the ground snow load of
// every climate region and national annex. Expected values: EN 1991-1-3
// (5.1), Table 5.2, Figure 5.3, Annex C Table C.2 and the annexes' formulas
// worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "loadcases/ground_snow_load.h"
#include "loadcases/snow_loads.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"

namespace quorv::snow_loads_test {
namespace {

// A snow window whose pictures all load, recording what it shows.
struct SnowWindow {
  // The flags, the recorder and the picture list come before the model, because members are built
  // in this order and the model's initialiser uses them. The picture callback captures this, so
  // the window must not be moved.
  SnowAnnexUnitFlags unit;
  RecordingUserInterface ui;
  std::vector<std::string> pictures;
  SnowLoadModel m{unit, ui, [this](const std::string& name) {
                    pictures.push_back(name);
                    return true;
                  }};
  // The tests start from an activated window.
  SnowWindow() { m.Activate(); }
};

TEST(GroundSnowLoad, RegionsByTheirFormulas) {
  struct Row {
    int region;
    double Z, A, sk;
  };
  // Region, zone number, altitude in m and the expected load. For the Alpine region, zone 2 at
  // 1000 m: (0.642 x 2 + 0.009)(1 + (1000/728)^2) = 3.733. Sweden and Finland return the zone
  // number itself, so the 900 m in the Swedish row has no effect.
  const Row rows[] = {
      {SnowCentralWest, 1, 0, 0.082},     {SnowAlpine, 2, 1000, 3.733},
      {SnowAlpine, 1, 0, 0.651},          {SnowCentralEast, 2, 300, 1.248},
      {SnowGreece, 2, 500, 1.051},        {SnowIberian, 3, 600, 1.098},
      {SnowMediterranean, 1.5, 200, 0.643}, {SnowSwedenFinland, 2, 100, 2.253},
      {SnowUK, 3, 250, 0.786},            {SnowUK, 2, 300, 0.781},
      {SnowUK, 2, 50, 0.400},             {SnowPoland, 5, 800, 2.717},
      {SnowPoland, 3, 400, 1.800},        {SnowPoland, 1, 300, 0.700},
      {SnowPoland, 2, 300, 0.900},        {SnowRomania, 1, 1500, 4.510},
      {SnowRomania, 2, 1200, 3.120},      {SnowRomania, 4, 1500, 2.500},
      {SnowNorway, 3.5, 0, 6.250},        {SnowNorway, 6, 0, 1.750},
      {SnowIceland, 2.5, 0, 6.100},       {SnowIceland, 7, 0, 2.100},
      {SnowAustria, 2, 1000, 3.733},      {SnowAustria, 4.7, 0, 0.642 * 4.5 + 0.009},
      {SnowAustria, 5, 0, 0.009},         {SnowSweden, 2.5, 900, 2.5},
      {SnowFinland, 3, 0, 3.0},
  };
  for (const Row& r : rows) {
    const auto sk = GroundSnowLoad(r.region, r.Z, r.A, "", {});
    // An empty result means that there is no value, so it has to be ruled out before the
    // dereference.
    ASSERT_TRUE(sk) << r.region;
    EXPECT_NEAR(*sk, r.sk, 0.0005) << "region " << r.region << " Z " << r.Z << " A " << r.A;
  }
  // Region numbers run from 0 to SnowRegionCount - 1; just outside either end there is no value.
  EXPECT_FALSE(GroundSnowLoad(-1, 1, 0, "", {}));
  EXPECT_FALSE(GroundSnowLoad(SnowRegionCount, 1, 0, "", {}));
}

TEST(GroundSnowLoad, NationalAnnexes) {
  struct Row {
    int region;
    const char* zone;
    double Z, A;
    SnowAnnexChoice annex;
    double sk;
  };
  const SnowAnnexChoice none;
  // The flags are positional: the first is Dutch, the second Belgian, and the fourth the German
  // zone suffix.
  const SnowAnnexChoice belgian{false, true, false, false};
  const SnowAnnexChoice dutch{true, false, false, false};
  const SnowAnnexChoice suffix{false, false, false, true};
  // Belgian at 400 m: 0.5 + 0.007 x (400 - 100) / 6 = 0.85, with 0.5 at 80 m and the 700 m value
  // of 1.2 at 900 m. German zone 2 at 500 m: 0.25 + 1.91 (640/760)^2 = 1.604, and 1.25 times that
  // with the suffix. At 300 m zone 1 falls to its minimum of 0.65. Zone texts are read without
  // regard to case or outer blanks, and one that is not recognised gives 0, which is still a
  // value.
  const Row rows[] = {
      {SnowCentralWest, "", 2, 400, belgian, 0.850},
      {SnowCentralWest, "", 2, 250, belgian, 0.675},
      {SnowCentralWest, "", 2, 80, belgian, 0.500},
      {SnowCentralWest, "", 2, 900, belgian, 1.200},
      {SnowCentralWest, "", 3, 800, dutch, 0.700},
      {SnowCentralEast, "", 3, 800, {false, false, true, false}, 0.900},
      {SnowGermany, "", 2, 500, none, 1.604},
      {SnowGermany, "", 2, 500, suffix, 2.006},
      {SnowGermany, "", 2, 200, suffix, 1.060},
      {SnowGermany, "", 1, 700, suffix, 1.627},
      {SnowGermany, "", 1, 300, none, 0.650},
      {SnowGermany, "", 3, 600, none, 3.069},
      {SnowGermany, "", 3, 200, none, 1.100},
      {SnowFrance, "b1", 1, 800, none, 1.300},
      {SnowFrance, " E ", 1, 1500, none, 7.100},
      {SnowFrance, "A2", 1, 250, none, 0.500},
      {SnowFrance, "C1", 1, 400, none, 0.850},
      {SnowFrance, "F", 1, 100, none, 0},
      {SnowFrance, "A3", 1, 100, none, 0},
      {SnowItaly, "1m", 1, 1000, none, 5.075},
      {SnowItaly, "2", 1, 600, none, 2.173},
      {SnowItaly, "1a", 1, 150, none, 1.5},
      {SnowItaly, "3", 1, 100, none, 0.6},
      {SnowItaly, "4", 1, 600, none, 0},
      {SnowItaly, "1", 1, 600, none, 0},
      {SnowCzech, "iv", 1, 0, none, 2.000},
      {SnowCzech, " VII", 1, 0, none, 4.000},
      {SnowCzech, "VIII", 1, 0, none, 0},
  };
  for (const Row& r : rows) {
    const auto sk = GroundSnowLoad(r.region, r.Z, r.A, r.zone, r.annex);
    ASSERT_TRUE(sk) << r.region << " " << r.zone;
    EXPECT_NEAR(*sk, r.sk, 0.0005) << "region " << r.region << " zone '" << r.zone << "' A " << r.A;
  }
  // Above 2000 m the French annex gives no value: sk stays as it was.
  EXPECT_FALSE(GroundSnowLoad(SnowFrance, 1, 2100, "A1", none));
}

TEST(SnowShape, CoefficientsOfTable52) {
  EXPECT_DOUBLE_EQ(SnowShapeMu1(30), 0.8);
  // Between 30 and 60 degrees the coefficient falls linearly: 0.8 x (60 - 45) / 30 = 0.4. A
  // negative angle gives 0.
  EXPECT_DOUBLE_EQ(SnowShapeMu1(45), 0.4);
  EXPECT_DOUBLE_EQ(SnowShapeMu1(60), 0);
  EXPECT_DOUBLE_EQ(SnowShapeMu1(-5), 0);
  // The starting 9 shows that the first call writes its result: 0.8 + 0.8 x 15 / 30 = 1.2. At 70
  // degrees the function returns false and must leave the 1.2 alone.
  double mu2 = 9;
  EXPECT_TRUE(SnowShapeMu2(15, mu2));
  EXPECT_DOUBLE_EQ(mu2, 1.2);
  EXPECT_FALSE(SnowShapeMu2(70, mu2));
  EXPECT_DOUBLE_EQ(mu2, 1.2);
}

TEST(SnowWindow, OpensOnTheOverviewWithTheAlpineStart) {
  SnowWindow w;
  // Alpine zone 1 at sea level: 0.642 + 0.009 = 0.651. S1 is then 0.8 x 0.651 = 0.521.
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.651");
  EXPECT_EQ(w.m.BoxText(SnowMu1a1), "0.800");
  EXPECT_EQ(w.m.BoxText(SnowS1), " 0.521");
  // Tab 0 is the overview and belongs to no region, hence -1; a region's tab is its number plus
  // one.
  EXPECT_EQ(w.m.RegionTab(), 0);
  EXPECT_EQ(w.m.Region(), -1);
  EXPECT_EQ(w.m.RegionItem(), -1);
  EXPECT_FALSE(w.m.BoxVisible(SnowS2));
  EXPECT_FALSE(w.m.CasePanelVisible());
  EXPECT_EQ(w.pictures.front(), "Snow1");
  EXPECT_TRUE(w.ui.events.empty());
}

TEST(SnowWindow, AnglesAndRoofShapes) {
  SnowWindow w;
  w.m.EditBox(SnowAlpha1, "45");
  EXPECT_EQ(w.m.BoxText(SnowMu1a1), "0.400");
  // From 30 to 60 degrees the second coefficient stays at 1.6; below that it rises with the angle,
  // at 20 degrees 0.8 + 0.8 x 20 / 30 = 1.333.
  EXPECT_EQ(w.m.BoxText(SnowMu2), "1.600");
  w.m.EditBox(SnowAlpha1, "20");
  EXPECT_EQ(w.m.BoxText(SnowMu2), "1.333");
  w.m.EditBox(SnowAlpha1, "70");
  EXPECT_EQ(w.m.BoxText(SnowMu1a1), "0.000");
  EXPECT_EQ(w.m.BoxText(SnowMu2), "1.333");  // kept outside 0..60
  EXPECT_EQ(w.m.BoxText(SnowS1), " 0.000");
  w.m.SelectRoofTab(RoofMultiSpan);
  EXPECT_EQ(w.m.CaseItems().size(), 2u);
  w.m.EditBox(SnowAlpha1, "20");
  w.m.EditBox(SnowAlpha2, "40");
  EXPECT_EQ(w.m.BoxText(SnowMu1a1), "0.800");
  // Each slope has its own first coefficient, here 0.8 x (60 - 40) / 30 = 0.533, while the valley
  // coefficient uses the mean of both angles.
  EXPECT_EQ(w.m.BoxText(SnowMu1a2), "0.533");
  EXPECT_EQ(w.m.BoxText(SnowMu2), "1.600");  // at the mean angle of 30
  EXPECT_TRUE(w.m.BoxVisible(SnowS3));
}

TEST(SnowWindow, PitchedRoofCasesBelongToTheShownCase) {
  // Alpine zone 3 at 800 m: (0.642 x 3 + 0.009)(1 + (800/728)^2) = 4.2717;
  // pitched 40/20 degrees, sheltered, W 2.5 m.
  SnowWindow w;
  w.m.SelectRegionItem(SnowAlpine);
  w.m.EditBox(SnowZone, "3");
  w.m.EditBox(SnowAltitude, "800");
  EXPECT_EQ(w.m.BoxText(SnowZone), "3.00");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 4.272");
  w.m.SelectRoofTab(RoofPitched);
  EXPECT_TRUE(w.m.CasePanelVisible());
  EXPECT_EQ(w.m.CaseItems().size(), 3u);
  // The third entry of the exposure list, sheltered, sets Ce to 1.2; the second, chosen further
  // down, brings it back to 1.0.
  w.m.SelectExposure(2);
  EXPECT_EQ(w.m.BoxText(SnowCe), "1.2");
  w.m.EditBox(SnowWidth, "2.5");
  w.m.EditBox(SnowAlpha1, "40");
  w.m.EditBox(SnowAlpha2, "20");
  EXPECT_EQ(w.m.BoxText(SnowMu1a1), "0.533");
  // The loads are worked out from the rounded numbers in the boxes: 0.533 x 1.2 x 2.5 x 4.272 =
  // 6.831. Unrounded factors would give 6.835, so a change of rounding shows up here.
  EXPECT_EQ(w.m.BoxText(SnowS1), " 6.831");
  EXPECT_EQ(w.m.BoxText(SnowS2), "10.253");
  w.m.SelectCase(1);  // (ii): the first slope halved
  EXPECT_EQ(w.m.BoxText(SnowS1), " 3.415");
  EXPECT_EQ(w.m.BoxText(SnowS2), "10.253");
  // A later change keeps the case the list shows.
  w.m.SelectExposure(1);
  EXPECT_EQ(w.m.BoxText(SnowS1), " 2.846");  // 0.5 x 2.5 x 0.533 x 4.272
  w.m.SelectCase(2);  // (iii): the second slope halved
  EXPECT_EQ(w.m.BoxText(SnowS1), " 5.692");  // 2.5 x 0.533 x 4.272
  EXPECT_EQ(w.m.BoxText(SnowS2), " 4.272");
  // The second slope's coefficient typed: only S2 follows.
  w.m.EditBox(SnowMu1a2, "0.4");
  // Case (iii) is still selected, so the typed coefficient is halved too: 0.5 x 2.5 x 0.4 x 4.272
  // = 2.136.
  EXPECT_EQ(w.m.BoxText(SnowS2), " 2.136");
  EXPECT_EQ(w.m.BoxText(SnowS1), " 5.692");  // 2.5 x 0.533 x 4.272
}

TEST(SnowWindow, MultiSpanValleyAndTheSkBox) {
  // Central West zone 2 at 250 m: 0.164 x 2 - 0.082 + 250/966 = 0.5048.
  SnowWindow w;
  w.m.SelectRegionItem(SnowCentralWest);
  w.m.EditBox(SnowZone, "2");
  w.m.EditBox(SnowAltitude, "250");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.505");
  w.m.SelectRoofTab(RoofMultiSpan);
  w.m.EditBox(SnowWidth, "3");
  w.m.EditBox(SnowAlpha1, "25");
  w.m.EditBox(SnowAlpha2, "25");
  EXPECT_EQ(w.m.BoxText(SnowMu2), "1.467");
  EXPECT_EQ(w.m.BoxText(SnowS1), " 1.212");
  // The valley load uses the second coefficient, at the mean angle of 25 degrees, again from the
  // rounded boxes: 1.467 x 0.505 x 3 = 2.223.
  EXPECT_EQ(w.m.BoxText(SnowS3), " 2.223");
  EXPECT_FALSE(w.m.SkFailed());
  // A typed load is taken over as it is and the results follow it; zero also raises the failure
  // mark.
  w.m.EditBox(SnowSk, "0");
  EXPECT_TRUE(w.m.SkFailed());
  EXPECT_EQ(w.m.BoxText(SnowS3), " 0.000");
  // Pressing a filled result box starts a drag with its text. The drag is then accepted over that
  // box and refused over S1.
  ASSERT_TRUE(w.m.PressResult(SnowS3));
  EXPECT_EQ(w.m.DragValueText(), " 0.000");
  EXPECT_TRUE(w.m.AcceptsDragOver(SnowS3));
  EXPECT_FALSE(w.m.AcceptsDragOver(SnowS1));
  // An empty box has nothing to drag, so the press is refused.
  w.m.EditBox(SnowS1, "");
  EXPECT_FALSE(w.m.PressResult(SnowS1));
}

TEST(SnowWindow, ZoneRulesWithoutAnnex) {
  SnowWindow w;
  w.m.SelectRegionItem(SnowUK);  // ticks the British annex: the default rule
  EXPECT_TRUE(w.m.AnnexTicked(AnnexBritish));
  // A zone number outside the region's range is not held at the nearest limit but goes back to 1.
  w.m.EditBox(SnowZone, "7");
  EXPECT_EQ(w.m.BoxText(SnowZone), "1.00");
  w.m.EditBox(SnowZone, "2");
  w.m.EditBox(SnowAltitude, "300");
  // Zone 2 at 300 m: 0.1 x 2 + 0.2 + (300 - 100) / 525 = 0.781.
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.781");
  w.m.SelectRegionTab(SnowIceland + 1);
  EXPECT_EQ(w.m.ZoneHint(), "(>=1 <=4)");
  // Moving to a region without a national annex box clears the British tick.
  for (int box = 0; box < SnowAnnexCount; ++box) EXPECT_FALSE(w.m.AnnexTicked(box));
  EXPECT_EQ(w.m.BoxText(SnowSk), " 3.800");
  // Back on the overview sk stays as it was.
  w.m.SelectRegionTab(0);
  EXPECT_EQ(w.m.Region(), -1);
  EXPECT_EQ(w.m.BoxText(SnowSk), " 3.800");
  EXPECT_FALSE(w.m.ZoneEnabled());
}

TEST(SnowWindow, DutchAndBelgianAnnexes) {
  SnowWindow w;
  // Ticking an annex also selects its region. The Dutch load is a fixed 0.7, so the zone and
  // altitude boxes are locked.
  w.m.SetAnnexTicked(AnnexDutch, true);
  EXPECT_EQ(w.m.Region(), SnowCentralWest);
  EXPECT_EQ(w.m.RegionItem(), SnowCentralWest);
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.700");
  EXPECT_EQ(w.m.BoxText(SnowZone), "4.50");
  EXPECT_EQ(w.m.BoxText(SnowAltitude), "0.00");
  EXPECT_FALSE(w.m.AltitudeEnabled());
  EXPECT_FALSE(w.m.ZoneEnabled());
  // The choice is written through to the unit's flags, which live outside the model, and has to be
  // cleared there as well.
  EXPECT_TRUE(w.unit.dutch);
  // Activation keeps the Dutch rule.
  w.m.Activate();
  EXPECT_FALSE(w.m.ZoneEnabled());
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.700");

  // Annexes exclude each other: this tick removes the Dutch one in the box and in the flags. The
  // altitude opens again, since the Belgian load depends on it, but the zone stays locked.
  w.m.SetAnnexTicked(AnnexBelgian, true);
  EXPECT_FALSE(w.m.AnnexTicked(AnnexDutch));
  EXPECT_FALSE(w.unit.dutch);
  EXPECT_TRUE(w.unit.belgian);
  EXPECT_TRUE(w.m.AltitudeEnabled());
  EXPECT_FALSE(w.m.ZoneEnabled());
  w.m.EditBox(SnowAltitude, "400");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.850");
  w.m.EditBox(SnowAltitude, "900");
  // The box itself is rewritten to the 700 m limit, so the text shown and the altitude used agree.
  EXPECT_EQ(w.m.BoxText(SnowAltitude), "700.00");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 1.200");
  w.m.SetAnnexTicked(AnnexBelgian, false);
  EXPECT_FALSE(w.unit.belgian);
  EXPECT_TRUE(w.m.ZoneEnabled());
}

TEST(SnowWindow, GermanFrenchItalianAndCzechZoneTexts) {
  SnowWindow w;
  w.m.SetAnnexTicked(AnnexGerman, true);
  EXPECT_EQ(w.m.Region(), SnowGermany);
  EXPECT_EQ(w.m.ZoneHint(), "(1,1a,2,2a,3)");
  w.m.EditBox(SnowAltitude, "500");
  w.m.EditBox(SnowZone, "2");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 1.604");
  // The letter suffix raises the zone 2 load by a quarter: 1.25 x 1.6045 = 2.006.
  w.m.EditBox(SnowZone, "2a");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 2.006");
  w.m.EditBox(SnowZone, "5");  // held to zone 3, the text as typed
  EXPECT_EQ(w.m.BoxText(SnowZone), "5");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 2.374");  // 0.31 + 2.91 (640/760)^2

  w.m.SetAnnexTicked(AnnexFrench, true);
  EXPECT_FALSE(w.m.AnnexTicked(AnnexGerman));
  // Choosing another annex replaces the old zone text with the new region's first zone, since the
  // old one may mean nothing there.
  EXPECT_EQ(w.m.BoxText(SnowZone), "A1");
  w.m.EditBox(SnowZone, "b1");
  w.m.EditBox(SnowAltitude, "800");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 1.300");
  // Held at 2000 m, the highest altitude for which the French formulas return a value.
  w.m.EditBox(SnowAltitude, "2500");
  EXPECT_EQ(w.m.BoxText(SnowAltitude), "2000.00");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 5.100");  // 0.55 + 3.5 x 2 - 2.45 at 2000 m
  w.m.EditBox(SnowZone, "F");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.000");
  EXPECT_TRUE(w.m.SkFailed());

  // The link works from the region side too: picking the region ticks its annex.
  w.m.SelectRegionItem(SnowItaly);
  EXPECT_TRUE(w.m.AnnexTicked(AnnexItalian));
  EXPECT_EQ(w.m.BoxText(SnowZone), "1A");
  w.m.EditBox(SnowAltitude, "1000");
  w.m.EditBox(SnowZone, "1m");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 5.075");

  w.m.SetAnnexTicked(AnnexCzech, true);
  EXPECT_EQ(w.m.BoxText(SnowZone), "I");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 0.700");
  // The Czech load depends on the zone alone, so the altitude is locked until the annex is
  // unticked.
  EXPECT_FALSE(w.m.AltitudeEnabled());
  w.m.EditBox(SnowZone, "iv");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 2.000");
  w.m.SetAnnexTicked(AnnexCzech, false);
  EXPECT_TRUE(w.m.AltitudeEnabled());
}

TEST(SnowWindow, SwedishFinnishAndTheZoneSteps) {
  SnowWindow w;
  w.m.SetAnnexTicked(AnnexSwedish, true);
  EXPECT_EQ(w.m.BoxText(SnowZone), "1.00");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 1.000");
  EXPECT_FALSE(w.m.AltitudeEnabled());
  // Outside the Swedish range the zone falls back to the start value of 1.
  w.m.EditBox(SnowZone, "6");
  EXPECT_EQ(w.m.BoxText(SnowZone), "1.00");
  w.m.SetAnnexTicked(AnnexFinnish, true);
  EXPECT_EQ(w.m.BoxText(SnowZone), "2.00");
  // Fractions are allowed here, and the zone number is the load itself. Below the minimum of 2 the
  // box returns to 2.
  w.m.EditBox(SnowZone, "3.2");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 3.200");
  w.m.EditBox(SnowZone, "1.5");
  EXPECT_EQ(w.m.BoxText(SnowZone), "2.00");
  w.m.SetAnnexTicked(AnnexPolish, true);
  EXPECT_EQ(w.m.Region(), SnowPoland);
  EXPECT_TRUE(w.m.AltitudeEnabled());
  w.m.EditBox(SnowZone, "5");
  w.m.EditBox(SnowAltitude, "800");
  EXPECT_EQ(w.m.BoxText(SnowSk), " 2.717");
}

TEST(SnowWindow, PictureThatCannotBeLoadedSkipsTheRegionSteps) {
  SnowAnnexUnitFlags unit;
  RecordingUserInterface ui;
  bool fail = false;
  SnowLoadModel m(unit, ui, [&fail](const std::string&) { return !fail; });
  // The callback holds the flag by reference, so pictures load while the model is built and fail
  // only from here on.
  fail = true;
  m.SelectRegionItem(SnowGreece);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4466);
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  // The failed picture stops the selection before the region is taken over, so the region and the
  // load remain those of the start.
  EXPECT_EQ(m.Region(), -1);
  EXPECT_EQ(m.BoxText(SnowSk), " 0.651");
}

}  // namespace
}  // namespace quorv::snow_loads_test
