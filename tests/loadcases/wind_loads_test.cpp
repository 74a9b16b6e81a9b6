// The wind-load calculator and the structural factor, driven through their
// boxes as a user types. The expected values are EN 1991-1-4 (4.1)-(4.8),
// (5.1)-(5.3), (5.7), Annex B, C and F worked by hand for stated sites,
// following the 3-decimal values the boxes pass on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "loadcases/structural_factor.h"
#include "loadcases/wind_loads.h"

namespace quorv::wind_loads_test {
namespace {

struct Site {
  int terrain;
  std::string z, vb0, cdir, w, cpe, cpi, cf;
  int surface;
};

void Enter(WindLoadModel& m, const Site& s) {
  m.SelectTerrain(s.terrain);
  m.EditBox(WindZ, s.z);
  m.EditBox(WindVb0, s.vb0);
  m.EditBox(WindCdir, s.cdir);
  m.EditBox(WindWidth, s.w);
  m.EditBox(WindCpe, s.cpe);
  m.EditBox(WindCpi, s.cpi);
  m.EditBox(WindCf, s.cf);
  m.SelectSurface(s.surface);
}

TEST(WindFormulas, ExposureFactorsAgreeWithTheStandardsFigure) {
  // ce(10 m) = qp / qb with co = kI = 1: about 2.35 for category II and 1.7
  // for category III in the standard's figure.
  const auto ce = [](int category) {
    const TerrainCategory& t = TerrainCategories[category];
    const double cr = WindRoughnessFactor(WindTerrainFactor(t.z0), 10, t.z0, t.zmin);
    const double Iv = WindTurbulenceIntensity(1, 1, 10, t.z0, t.zmin);
    return (1 + 7 * Iv) * cr * cr;
  };
  EXPECT_NEAR(ce(2), 2.352, 0.001);
  EXPECT_NEAR(ce(3), 1.709, 0.001);
  // kr of category 0: 0.19 (0.003 / 0.05)^0.07.
  EXPECT_NEAR(WindTerrainFactor(0.003), 0.156036, 1e-6);
  EXPECT_NEAR(WindTerrainFactor(0.05), 0.19, 1e-12);
}

TEST(WindFormulas, UndefinedProfileIsNaNNotInfinite) {
  EXPECT_TRUE(std::isnan(WindTerrainFactor(0)));
  EXPECT_TRUE(std::isnan(WindRoughnessFactor(0.19, 10, 0, 1)));
  EXPECT_TRUE(std::isnan(WindTurbulenceIntensity(1, 0, 10, 0.05, 2)));
  // z = z0: ln 1 = 0 in the turbulence intensity.
  EXPECT_TRUE(std::isnan(WindTurbulenceIntensity(1, 1, 0.05, 0.05, 0.01)));
}

TEST(WindWindow, StartValuesAndTheNetLoadOfEqualPressures) {
  WindLoadModel m;
  EXPECT_EQ(m.BoxText(WindCr), " 1.266");
  EXPECT_EQ(m.BoxText(WindVm), "31.650");
  EXPECT_EQ(m.BoxText(WindQp), " 1.166");
  EXPECT_EQ(m.BoxText(WindQw), " 1.166");
  EXPECT_EQ(m.BoxText(WindQfr), " 0.012");
  // Equal pressures on both faces cancel.
  EXPECT_EQ(m.BoxText(WindQtot), " 0.000");
  EXPECT_EQ(m.BoxText(WindZ0), " 0.003");
  EXPECT_EQ(m.BoxText(WindZmin), " 1.000");
  EXPECT_TRUE(m.DragPerpendicular());
}

TEST(WindWindow, StructuralFactorBelowTheFloorIsRaisedOnLeaving) {
  WindLoadModel m;
  m.EditBox(WindCsCd, "0.5");
  EXPECT_EQ(m.BoxText(WindQw), " 0.583");  // 0.5 x 1.166 before leaving
  m.LeaveStructuralFactorBox();
  EXPECT_EQ(m.BoxText(WindCsCd), "0.8500");
  EXPECT_EQ(m.BoxText(WindFwe), " 0.991");  // 0.85 x 1.166
  EXPECT_EQ(m.BoxText(WindQw), " 0.991");
  m.EditBox(WindCsCd, "0.9");
  m.LeaveStructuralFactorBox();
  EXPECT_EQ(m.BoxText(WindCsCd), "0.9");
}

struct SiteCase {
  const char* name;
  Site site;
  const char *cr, *vm, *qp, *we, *wi, *Fwe, *Fwi, *Qtot, *Qw, *Qfr;
};

TEST(WindWindow, SitesWorkedByHand) {
  const SiteCase cases[] = {
      // Category II, 20 m, 26 m/s: cr = 0.19 ln 400, Iv = 1 / ln 400,
      // qp = (1 + 7 Iv) 0.625 vm^2; internal suction adds to external
      // pressure: Qtot = (0.8 + 0.3) qp w.
      {"A", {2, "20", "26", "1", "4", "0.8", "-0.3", "1.3", 1},
       " 1.138", "29.588", " 1.186", " 0.949", "-0.356", " 3.796", "-1.424", " 5.220", " 6.167",
       " 0.095"},
      // Category IV, 8 m below zmin = 10 m: zmin in cr and Iv.
      {"B", {4, "8", "24", "1", "3", "0.8", "0.3", "1", 0},
       " 0.540", "12.960", " 0.424", " 0.339", " 0.127", " 1.017", " 0.381", " 0.636", " 1.272",
       " 0.013"},
      // Category 0, 30 m, cdir 0.9: suction outside, pressure inside.
      {"C", {0, "30", "27", "0.9", "3", "-0.7", "0.2", "1", 2},
       " 1.437", "34.919", " 1.341", "-0.939", " 0.268", "-2.817", " 0.804", "-3.621", " 4.023",
       " 0.161"},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindLoadModel m;
    Enter(m, c.site);
    EXPECT_EQ(m.BoxText(WindCr), c.cr);
    EXPECT_EQ(m.BoxText(WindVm), c.vm);
    EXPECT_EQ(m.BoxText(WindQp), c.qp);
    EXPECT_EQ(m.BoxText(WindWe), c.we);
    EXPECT_EQ(m.BoxText(WindWi), c.wi);
    EXPECT_EQ(m.BoxText(WindFwe), c.Fwe);
    EXPECT_EQ(m.BoxText(WindFwi), c.Fwi);
    EXPECT_EQ(m.BoxText(WindQtot), c.Qtot);
    EXPECT_EQ(m.BoxText(WindQw), c.Qw);
    EXPECT_EQ(m.BoxText(WindQfr), c.Qfr);
  }
}

TEST(WindWindow, ChainFollowsTextsNotNumbers) {
  WindLoadModel m;
  // A height change too small to change cr's 3-decimal text leaves the mean
  // wind and everything after it as it was, even a box the user changed.
  m.EditBox(WindVm, "30");
  EXPECT_EQ(m.BoxText(WindQp), " 1.048");
  m.EditBox(WindQp, "2");
  m.EditBox(WindZ, "10.0001");
  EXPECT_EQ(m.BoxText(WindCr), " 1.266");
  EXPECT_EQ(m.BoxText(WindVm), "31.650");
  m.EditBox(WindQp, "2");
  m.EditBox(WindZ, "10.0002");
  EXPECT_EQ(m.BoxText(WindQp), "2");
  // A value typed into a computed box drives the rest; characters outside
  // the real-number set are dropped, and an empty input reads 0.
  m.EditBox(WindCr, "1.2x");
  EXPECT_EQ(m.BoxText(WindCr), "1.2");
  EXPECT_EQ(m.BoxText(WindVm), "30.000");
  m.EditBox(WindCpi, "");
  EXPECT_EQ(m.BoxText(WindWi), " 0.000");
  // Above 200 m cr keeps its value.
  m.EditBox(WindZ, "250");
  EXPECT_EQ(m.BoxText(WindCr), "1.2");
  // vb from vb0, cdir and cseason together.
  m.EditBox(WindCseason, "0.8");
  EXPECT_EQ(m.BoxText(WindVb), "20.000");
  EXPECT_EQ(m.BoxText(WindVm), "24.000");
}

TEST(WindWindow, UndefinedStepEmptiesTheRestAndStartsNoDrag) {
  WindLoadModel m;
  m.EditBox(WindZ0, "0");
  for (int box : {WindCr, WindVm, WindQp, WindWe, WindWi, WindFwe, WindFwi, WindQtot, WindQw,
                  WindQfr}) {
    EXPECT_EQ(m.BoxText(box), "") << "box " << box;
  }
  EXPECT_FALSE(m.PressResult(WindQtot));
  // A value typed into an emptied box drives the chain again; the
  // turbulence intensity still has no value for z0 = 0, so the peak
  // pressure waits for a value of its own.
  m.EditBox(WindCr, "1.2");
  EXPECT_EQ(m.BoxText(WindVm), "30.000");
  EXPECT_EQ(m.BoxText(WindQp), "");
  m.EditBox(WindQp, "1");
  EXPECT_EQ(m.BoxText(WindQtot), " 0.000");
  EXPECT_EQ(m.BoxText(WindQw), " 1.000");
  // A sound z0 again: everything agrees.
  m.EditBox(WindZ0, "0.003");
  EXPECT_EQ(m.BoxText(WindQp), " 1.166");
}

TEST(WindWindow, DragCarriesTheResultTextAndItsDirection) {
  WindLoadModel m;
  m.EditBox(WindQtot, "7.5");  // typed into a result: what the drag carries
  ASSERT_TRUE(m.PressResult(WindQtot));
  EXPECT_EQ(m.DragValueText(), "7.5");
  EXPECT_TRUE(m.DragPerpendicular());
  EXPECT_TRUE(m.AcceptsDragOver(WindQtot));
  EXPECT_FALSE(m.AcceptsDragOver(WindQw));
  ASSERT_TRUE(m.PressResult(WindQfr));
  EXPECT_EQ(m.DragValueText(), " 0.012");
  EXPECT_FALSE(m.DragPerpendicular());
  EXPECT_FALSE(m.AcceptsDragOver(WindQtot));
  EXPECT_FALSE(m.PressResult(WindQp));
}

TEST(StructuralFactor, StartValuesByBothProcedures) {
  WindLoadModel wind;
  StructuralFactorModel f(wind);
  EXPECT_TRUE(wind.StructuralFactorOpen());
  EXPECT_NEAR(f.Parts().L, 96.233, 0.001);
  EXPECT_NEAR(f.Parts().delta, 0.29781, 0.00001);
  EXPECT_NEAR(f.Parts().B2, 0.74934, 0.00002);
  EXPECT_NEAR(f.Parts().R2, 0.0010585, 0.000001);
  EXPECT_NEAR(f.Parts().nu, 0.37558, 0.0001);
  EXPECT_NEAR(f.Parts().kp, 3.4740, 0.0001);
  EXPECT_EQ(f.BoxText(FactorResult), "0.9351");
  EXPECT_EQ(wind.BoxText(WindCsCd), "0.9351");
  EXPECT_EQ(wind.BoxText(WindQw), " 1.090");  // 0.9351 x 1.166
  EXPECT_FALSE(f.ModeShapePanelVisible());
  f.SelectProcedure(1);
  EXPECT_TRUE(f.ModeShapePanelVisible());
  EXPECT_NEAR(f.Parts().B2, 0.81898, 0.00002);
  EXPECT_NEAR(f.Parts().R2, 0.0014968, 0.000001);
  EXPECT_NEAR(f.Parts().nu, 0.42712, 0.0001);
  EXPECT_NEAR(f.Parts().kp, 3.5107, 0.0001);
  EXPECT_EQ(f.BoxText(FactorResult), "0.9576");
  EXPECT_EQ(wind.BoxText(WindCsCd), "0.9576");
}

TEST(StructuralFactor, BuildingWorkedByHand) {
  // Category II, z = zs = 18 m, vb0 26, cf 1.3; b 20, h 30, n 1.5 Hz,
  // me 20000 kg/m, structural decrement 0.05.
  WindLoadModel wind;
  Enter(wind, {2, "18", "26", "1", "1", "1", "1", "1.3", 0});
  EXPECT_EQ(wind.BoxText(WindCr), " 1.118");
  EXPECT_EQ(wind.BoxText(WindVm), "29.068");
  StructuralFactorModel f(wind);
  for (auto [box, text] : {std::pair{FactorB, "20"}, {FactorH, "30"}, {FactorN, "1.5"},
                           {FactorMe, "20000"}, {FactorDs, "0.05"}, {FactorZs, "18"}}) {
    f.EditBox(box, text);
  }
  EXPECT_NEAR(f.Parts().L, 85.724, 0.001);
  EXPECT_NEAR(f.Parts().delta, 0.06575, 0.00001);
  EXPECT_NEAR(f.Parts().B2, 0.60945, 0.00002);
  EXPECT_NEAR(f.Parts().R2, 0.09366, 0.00002);
  EXPECT_NEAR(f.Parts().nu, 0.5475, 0.0001);
  EXPECT_NEAR(f.Parts().kp, 3.5805, 0.0001);
  EXPECT_EQ(f.BoxText(FactorResult), "0.9228");
  f.SelectProcedure(1);
  EXPECT_NEAR(f.Parts().B2, 0.60876, 0.00002);
  EXPECT_NEAR(f.Parts().R2, 0.13714, 0.00002);
  EXPECT_EQ(f.BoxText(FactorResult), "0.9427");
  EXPECT_EQ(wind.BoxText(WindCsCd), "0.9427");
}

TEST(StructuralFactor, FloorsZeroWidthAndUndefinedInputs) {
  EXPECT_EQ(Admittance(0), 1);
  EXPECT_NEAR(Admittance(1), 1 - (1 - std::exp(-2.0)) / 2, 1e-12);
  WindLoadModel wind;
  StructuralFactorModel f(wind);
  // A width of 0: eta = 0 for the width, R = 1 there.
  f.EditBox(FactorB, "0");
  StructuralFactorInput in = f.Input();
  const double L = TurbulenceLength(in.zs, in.z0, in.zmin);
  const double fL = in.n * L / in.vm;
  const double SL = 6.8 * fL / std::pow(1 + 10.2 * fL, 5.0 / 3.0);
  const double eta = 4.6 * in.h / L * fL;
  const double Rh = 1 / eta - (1 - std::exp(-2 * eta)) / (2 * eta * eta);
  EXPECT_NEAR(f.Parts().R2, M_PI * M_PI / (2 * in.ds) * SL * Rh * 1.0, 1e-12);
  // A light, lively structure ends below the floor of 0.85.
  f.EditBox(FactorB, "1");
  f.EditBox(FactorH, "200");
  f.EditBox(FactorMe, "1e6");
  f.EditBox(FactorN, "50");
  EXPECT_EQ(f.BoxText(FactorResult), "0.8500");
  EXPECT_EQ(wind.BoxText(WindCsCd), "0.8500");
  // n = 0: no result, and the wind window keeps its factor.
  f.EditBox(FactorN, "0");
  EXPECT_EQ(f.BoxText(FactorResult), "");
  EXPECT_EQ(wind.BoxText(WindCsCd), "0.8500");
  f.EditBox(FactorN, "10");
  f.EditBox(FactorMe, "0");
  EXPECT_EQ(f.BoxText(FactorResult), "");
  // A factor typed into the result box goes to the wind window.
  f.EditBox(FactorResult, "1.1a");
  EXPECT_EQ(wind.BoxText(WindCsCd), "1.1");
}

}  // namespace
}  // namespace quorv::wind_loads_test
