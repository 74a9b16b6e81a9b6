// The deformed shape of a calculated cantilever against beam theory: a
// beam of length L along X fixed at node 1 with a tip load P down has the
// deflection d(x) = P x^2 (3 L - x) / (6 E I) and the end rotation
// P L^2 / (2 E I).
#include "render3d/deformed_shape_3d.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine3d/calculate_3d.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"
#include "render3d/plot_pass_3d.h"
#include "render3d/view_state_3d.h"
#include "symbol_scene_3d.h"

namespace quorv::deformed_shape_3d_test {
namespace {

constexpr double L = 4.0;
constexpr double P = 10.0;
constexpr double EI = 2.1e8 * 1e-4;  // about local y: the vertical plane
constexpr double F = 50.0;           // the multiplying factor drawn with

double Deflection(double x) {
  return P * x * x * (3 * L - x) / (6 * EI);
}

class Edits : public CameraEdits3D {
 public:
  std::string EditText(int n) const override { return n == 10 ? "30" : ""; }
  void SetEditText(int n, const std::string& text) override {
    if (n == 12) factor.push_back(text);
  }
  std::vector<std::string> factor;
};

struct Cantilever : SymbolScene3D {
  explicit Cantilever(double eccentricity = 0.0, bool calculate = true) {
    FrameBuilder3D f;
    f.Node(0, 0, 0);
    f.Node(L, 0, 0);
    f.Beam(1, 2);
    f.Fix(1);
    f.NodalLoad(1, 2, {0, 0, -P, 0, 0, 0});
    if (eccentricity != 0.0) f.Eccentric(1, {0, 0, eccentricity, 0, 0, eccentricity});
    job = f.Build();
    job.SelfWeight = false;
    job.EccentricConnections3D = eccentricity != 0.0;
    if (calculate) {
      state.LogToProgressWindow = false;
      RecordingUserInterface ui;
      ResultStages3D stages;
      stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
      const std::string path = ::testing::TempDir() + "deformed_shape_3d.out";
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
      bool err = false;
      Calculate3D(job, state, ui, path, err, false, true, stages);
      EXPECT_FALSE(err);
    }
    state.PlotKind = PlotDisplacements3D;
    state.Display.DisplacementFactor = F;
    view.Window3DOpen = true;
    view.DisplacementView3D = true;
  }
  void Plot() {
    log.clear();
    Start();
    DrawDeformedShape3D(*ctx);
  }
  // The whole pass, as the window paints it.
  void Pass(Edits& edits) {
    log.clear();
    Begin();
    ctx->SegmentLog = &log;
    PlotPassWindow3D w;
    w.Open = true;
    w.Edits = &edits;
    Paint3DPlot(*ctx, w);
  }
  std::vector<TSegmentCall3D> Red() const {
    std::vector<TSegmentCall3D> r;
    for (const TSegmentCall3D& s : log)
      if (s.Kind == "AA" && s.Colour == ColourRed) r.push_back(s);
    return r;
  }
};

TEST(DrawDeformedShape3D, TheCantileverTipAndItsMarkerFollowBeamTheory) {
  Cantilever c;
  c.Plot();
  const auto red = c.Red();
  ASSERT_EQ(red.size(), 200u) << "200 intervals below 51 beams";
  const double tip = Deflection(L);
  EXPECT_TRUE(Near(red.back().B, {L, 0, -F * tip}, 1e-9)) << Str(red.back().B);
  EXPECT_TRUE(Near(red.front().A, {0, 0, 0}, 1e-12));
  const auto ap = c.Of("AP");
  ASSERT_EQ(ap.size(), 2u);
  EXPECT_EQ(ap[1].Code, 2) << "node J's number";
  EXPECT_NEAR(ap[1].Value, tip, 1e-9);
  EXPECT_TRUE(Near(ap[1].A, {L, 0, 0}) && Near(ap[1].B, red.back().B));
  // The proposal samples the start of the last segment, place 199 of 200.
  EXPECT_NEAR(c.ctx->ProposedDisplacementFactor3D, 0.1 * L / Deflection(199.0 * L / 200.0),
              1e-6 * c.ctx->ProposedDisplacementFactor3D);
  EXPECT_TRUE(c.view.MagnifierSet3D);
}

TEST(DrawDeformedShape3D, TheProposalGoesIntoTheBoxOnceAsSevenTwo) {
  Cantilever c;
  Edits edits;
  c.Pass(edits);
  ASSERT_EQ(edits.factor.size(), 1u);
  EXPECT_EQ(edits.factor[0], FormatFixed(0.1 * L / Deflection(199.0 * L / 200.0), 7, 2));
  EXPECT_EQ(c.Red().size(), 200u) << "the pass draws the shape at the factor before";
  c.Pass(edits);
  EXPECT_EQ(edits.factor.size(), 1u) << "made once per shown result";
  c.view.MagnifierSet3D = false;  // another tab
  c.Pass(edits);
  EXPECT_EQ(edits.factor.size(), 2u);

  Cantilever none(0.0, false);
  Edits noneEdits;
  none.Pass(noneEdits);
  ASSERT_EQ(noneEdits.factor.size(), 1u);
  EXPECT_EQ(noneEdits.factor[0], "   0.00") << "no displacements";
  EXPECT_TRUE(AllFinite(none.log));
}

TEST(DrawDeformedShape3D, AHiddenBeamIsNeitherDrawnNorSampled) {
  Cantilever c;
  c.Start();
  c.Hide(1);
  DrawDeformedShape3D(*c.ctx);
  EXPECT_TRUE(c.log.empty());
  EXPECT_EQ(c.ctx->ProposedDisplacementFactor3D, 0.0);
}

TEST(DrawDeformedShape3D, EccentricEndsGetTheirGreenLinks) {
  const double e = 0.5;
  Cantilever c(e);
  c.Plot();
  const auto red = c.Red();
  ASSERT_EQ(red.size(), 200u);
  std::vector<TSegmentCall3D> links;
  for (const TSegmentCall3D& s : c.log)
    if (s.Kind == "AA" && s.Colour == ColourGreen) links.push_back(s);
  ASSERT_EQ(links.size(), 2u);
  // Node I is held: its link is the arm itself.
  EXPECT_TRUE(Near(links[0].B, red.front().A, 1e-12));
  EXPECT_TRUE(Near(links[0].A, {0, 0, 0}, 1e-9)) << Str(links[0].A);
  // Node J turns by theta about Y: the arm (0, 0, e) moves by theta x e = (theta e, 0, 0).
  const double theta = P * L * L / (2 * EI);
  const Point3D tip = red.back().B;
  EXPECT_TRUE(Near(links[1].B, tip, 1e-12));
  EXPECT_TRUE(Near(links[1].A, {tip[0] - F * theta * e, tip[1], tip[2] - e}, 1e-9)) << Str(links[1].A);
}

}  // namespace
}  // namespace quorv::deformed_shape_3d_test
