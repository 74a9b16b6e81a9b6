// Picking a beam of the whole-frame result plots: the hit test along the
// beams on a simple mapping, what a click hands to the envelope window, and
// the kind tab found by meaning rather than by its index.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine2d/engine_2d_fixture.h"
#include "model/localized_texts.h"
#include "plotwindow2d/result_beam_pick_2d.h"

namespace quorv::result_beam_pick_2d_test {
namespace {

// Ten device units per metre, y up the page from a base line at 500.
const auto ToDevice = [](double x, double y) {
  return QPoint(static_cast<int>(std::lround(10 * x)), static_cast<int>(std::lround(500 - 10 * y)));
};

TEST(HitTestBeam, FindsTheNearestBeamWithinTheTolerance) {
  // A portal: two columns of 4 and a beam of 6 between their tops.
  FrameBuilder2D f;
  f.Node(0, 0), f.Node(0, 4), f.Node(6, 4), f.Node(6, 0);
  f.Beam(1, 2), f.Beam(2, 3), f.Beam(3, 4);
  const Job job = f.Build();
  struct Case {
    QPoint at;
    bool hit;
    int beam;
  };
  const Case cases[] = {
      {{0, 480}, true, 0},   // on the left column
      {{30, 462}, true, 1},  // 2 under the girder
      {{63, 480}, true, 2},  // 3 beside the right column
      {{30, 480}, false, -1},  // inside the portal
      {{-20, 480}, false, -1},
  };
  for (const Case& c : cases) {
    const BeamHitResult2D r = HitTestBeam(job, ToDevice, c.at);
    EXPECT_EQ(r.BeamHit, c.hit) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(r.PickedBeam, c.beam) << c.at.x() << "," << c.at.y();
  }
  EXPECT_FALSE(HitTestBeam(Job{}, ToDevice, {0, 0}).BeamHit);
}

TEST(ResultBeamClick, TheEnvelopeWindowGetsTheBeamAndItsCases) {
  ScopedLanguage english{2};
  JobDisplayState d;
  d.EnvelopeBaseCases = {1, 2, 4};
  d.EnvelopeCombinations = {3};
  const EnvelopePick2D base = MakeEnvelopePick(d, 11, true, ResultChoice2D::Moments);
  EXPECT_EQ(base.Beam, 12);
  EXPECT_EQ(base.Cases, (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_FALSE(base.Combinations);
  EXPECT_EQ(base.ListText, "1,2,4");
  EXPECT_EQ(base.Label1, Text(1423));
  EXPECT_EQ(base.Kind, KindMeaning2D::Forces);
  const EnvelopePick2D comb = MakeEnvelopePick(d, 0, false, ResultChoice2D::UnityChecks);
  EXPECT_TRUE(comb.Combinations);
  EXPECT_EQ(comb.ListText, "3");
  EXPECT_EQ(comb.Label1, Text(1424));
  // Until the envelope window is there, the user is told so.
  RecordingUserInterface ui;
  EnvelopeWindow2D().OpenOnBeam(base, ui);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 9322);
}

TEST(ResultBeamClick, TheKindTabIsFoundByWhatItShows) {
  ScopedLanguage english{2};
  const std::vector<std::string> stresses{Text(1848), Text(766), Text(1835)};
  const std::vector<std::string> reinforcement{Text(1848), Text(766) + "/" + Text(2067),
                                               Text(1835)};
  const std::vector<std::string> plain{Text(1848), Text(1835)};
  EXPECT_EQ(KindTabOf(stresses, KindMeaning2D::UnityCheck), 2);
  EXPECT_EQ(KindTabOf(stresses, KindMeaning2D::Stresses), 1);
  EXPECT_EQ(KindTabOf(reinforcement, KindMeaning2D::Stresses), 1);
  EXPECT_EQ(KindTabOf(plain, KindMeaning2D::UnityCheck), 1);
  EXPECT_EQ(KindTabOf(plain, KindMeaning2D::Stresses), -1);
  EXPECT_EQ(KindTabOf(plain, KindMeaning2D::Forces), 0);
  EXPECT_EQ(KindTabOf(plain, KindOfResultChoice(ResultChoice2D::Reinforcement)), -1);
}

}  // namespace
}  // namespace quorv::result_beam_pick_2d_test
