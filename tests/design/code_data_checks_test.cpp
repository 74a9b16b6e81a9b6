/*
 * Runs the Euler buckling, Eurocode 3 and Eurocode 5 data checks on small jobs built in memory,
 * with a user interface that records messages and beeps. A check returns true when it finds a gap,
 * so EXPECT_FALSE marks accepted data. The usual path is to size a job with Beams, fill in data,
 * spoil chosen entries and compare the recorded message with the text Msg builds. The recorder
 * keeps adding up between calls, so a test that counts events or beeps has to clear them or
 * remember the earlier total.
 */
#include "design/code_data_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::code_data_checks_test {
namespace {

Job Beams(int count, bool is3D = false) {
  Job job;
  if (is3D) job.FrameMode = FrameMode3D;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  return job;
}

// Complete buckling data for every beam.
void FillBuckling(Job& job) {
  const auto n = static_cast<std::size_t>(job.BeamCount);
  TKnikEnKip2D& k = job.Buckling2D;
  k.BucklingRatioIn.assign(n, 1.0);
  k.BucklingRatioOut.assign(n, 1.0);
  k.InertiaOutOfPlane.assign(n, 1e-5);
  k.TimberTorsionInertia.assign(n, 1e-5);
  k.LateralBucklingRatio.assign(n, 1.0);
  k.BucklingRatioByProgram.assign(n, false);
}

void FillTimber(Job& job) {
  const auto n = static_cast<std::size_t>(job.BeamCount);
  // Sets the first choice of the row and leaves the others off; a row without a set flag is what
  // the check reports as a gap.
  job.BeamProps.TimberMaterialKind.assign(n, {true});
  job.BeamProps.TimberServiceClass.assign(n, {true});
  // One entry more than the base cases: an earthquake, when switched on, uses the one after the
  // last base case.
  job.BeamProps.LoadDurationClass.assign(static_cast<std::size_t>(job.BaseCaseCount) + 1, {true});
}

std::string Msg(int lead, int number, int trail) {
  return Text(lead) + std::to_string(number) + Text(trail);
}

TEST(CodeDataChecks, AJobWithoutBeamsPassesButTheEurocode3FactorsAreStillChecked) {
  RecordingUserInterface ui;
  Job job = Beams(0);
  EXPECT_FALSE(CheckEulerBucklingData(job, ui));
  job.BeamProps.LoadDurationClass = {{true}};  // the one base case has its class
  EXPECT_FALSE(CheckEurocode5Data(job, ui));
  job.DesignOption.DesignListCount = 0;
  // The last argument picks what is checked: true the design list, false the beams with their
  // factors.
  EXPECT_FALSE(CheckEurocode3Data(job, ui, true));
  EXPECT_FALSE(CheckEurocode3Data(job, ui, false));
  job.BeamProps.GammaM1 = 0.0;
  EXPECT_TRUE(CheckEurocode3Data(job, ui, false));
  EXPECT_EQ(ui.events.back().text, Text(3788));
  EXPECT_FALSE(CheckEurocode3Data(job, ui, true));  // the design list has no factors
}

TEST(CodeDataChecks, OnlyTheFirstGapOfACheckIsShownWithItsBeamNumberUnpadded) {
  ScopedSettings keep;
  RecordingUserInterface ui;
  Job job = Beams(12);
  FillBuckling(job);
  job.BucklingCheckEC3 = true;
  // Beam 12: no in-plane ratio and no I-section width; beam 3 has no web.
  job.Buckling2D.BucklingRatioIn[11] = 0.0;
  auto& t = job.BeamProps.EC3SectionTypeFlags;
  auto& d = job.BeamProps.EC3SectionDimensions;
  t.IOrH.assign(12, true);
  for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness}) v->assign(12, 0.1);
  d.IWidth[11] = 0.0;
  EXPECT_TRUE(CheckEurocode3Data(job, ui, false));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Msg(703, 12, 3790));
  EXPECT_EQ(ui.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.beeps, 1);

  // Beam 3 now wins although beam 12 still lacks its ratio: the check goes beam by beam, and
  // within a beam looks at the buckling ratio before the section sizes. A negative size is a gap
  // just like 0.
  d.IWebThickness[2] = -1.0;
  ui.events.clear();
  EXPECT_TRUE(CheckEurocode3Data(job, ui, false));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, Msg(703, 3, 3796));
}

TEST(CodeDataChecks, ARectangularSolidSectionCountsIn2DOnlyForAPrismaticBeam) {
  RecordingUserInterface ui;
  Job job = Beams(1);
  job.BeamProps.EC3SectionTypeFlags.RectangularSolid = {true};
  job.BeamProps.EC3SectionDimensions.RectWidth = {0.0};
  job.BeamProps.EC3SectionDimensions.RectHeight = {0.3};
  // Prismatic is indexed by beam number, so beam 1 is entry 1; the section flags and sizes have
  // beam 1 at index 0.
  job.BeamProps.Prismatic = {false, false};
  EXPECT_FALSE(CheckEurocode3Data(job, ui, false));
  job.BeamProps.Prismatic = {false, true};
  EXPECT_TRUE(CheckEurocode3Data(job, ui, false));
  EXPECT_EQ(ui.events.back().text, Msg(703, 1, 3801));

  Job job3 = Beams(1, true);
  job3.BeamProps.EC3SectionTypeFlags.RectangularSolid = {true};
  job3.BeamProps.EC3SectionDimensions.RectWidth = {0.0};
  EXPECT_TRUE(CheckEurocode3Data(job3, ui, false));
  EXPECT_EQ(ui.events.back().text, Msg(703, 1, 3801));
}

TEST(CodeDataChecks, ARatioCalculatedByTheProgramExcusesOnlyTheEurocode3Check) {
  RecordingUserInterface ui;
  Job job = Beams(2);
  FillBuckling(job);
  FillTimber(job);
  job.BucklingCheckEC3 = true;
  job.BucklingCheckEC5 = true;
  // Beam 2 has ratio 0 with the by-program flag set. Eurocode 3 accepts this, while the Euler and
  // Eurocode 5 checks still ask for a ratio above 0.
  job.Buckling2D.BucklingRatioIn[1] = 0.0;
  job.Buckling2D.BucklingRatioByProgram[1] = true;
  EXPECT_FALSE(CheckEurocode3Data(job, ui, false));
  EXPECT_TRUE(CheckEulerBucklingData(job, ui));
  EXPECT_EQ(ui.events.back().text, Msg(703, 2, 3790));
  EXPECT_TRUE(CheckEurocode5Data(job, ui));
  EXPECT_EQ(ui.events.back().text, Msg(3845, 2, 4231));
}

TEST(CodeDataChecks, EulerChecksOutOfPlaneDataOnlyWhenBucklingOutOfPlaneIsOn) {
  RecordingUserInterface ui;
  Job job = Beams(2);
  job.Buckling2D.BucklingRatioIn = {1.0, 1.0};
  job.Buckling2D.BucklingOutOfPlane = false;
  EXPECT_FALSE(CheckEulerBucklingData(job, ui));
  job.Buckling2D.BucklingOutOfPlane = true;
  job.Buckling2D.BucklingRatioOut = {1.0, 1.0};
  EXPECT_TRUE(CheckEulerBucklingData(job, ui));  // the inertias are sized and 0
  EXPECT_EQ(ui.events.back().text, Msg(703, 1, 3836));
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane.size(), 2u);
}

TEST(CodeDataChecks, AnEarthquakeAddsOneLoadDurationClassAndTimberMessagesNeverBeep) {
  ScopedSettings keep;
  RecordingUserInterface ui;
  Job job = Beams(1);
  job.BaseCaseCount = 3;
  SetCaseArrayLengths(job);
  FillTimber(job);
  // FillTimber made 3 + 1 = 4 entries; cutting to 3 removes the earthquake's. That is enough until
  // the earthquake is switched on, when case 4 is reported as missing.
  job.BeamProps.LoadDurationClass.resize(3);
  EXPECT_FALSE(CheckEurocode5Data(job, ui));
  job.Earthquake.SwitchedOn = true;
  EXPECT_TRUE(CheckEurocode5Data(job, ui));
  EXPECT_EQ(ui.events.back().text, Msg(3938, 4, 3936));
  EXPECT_EQ(ui.beeps, 0);
}

TEST(CodeDataChecks, Eurocode5ShowsOneClassGapAndOneBucklingGapPerCall) {
  RecordingUserInterface ui;
  Job job = Beams(2);
  FillBuckling(job);
  FillTimber(job);
  job.BucklingCheckEC5 = true;
  // Beam 2 lacks a material and beam 1 a service class. The message names beam 2, so the materials
  // of the beams are gone through before the service classes, not beam by beam as in the Eurocode
  // 3 check.
  job.BeamProps.TimberMaterialKind[1] = {};
  job.BeamProps.TimberServiceClass[0] = {};
  job.Buckling2D.LateralBucklingRatio[0] = 0.0;
  EXPECT_TRUE(CheckEurocode5Data(job, ui));
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text, Msg(3935, 2, 3936));  // material before service class
  EXPECT_EQ(ui.events[1].text, Msg(3845, 1, 3941));
}

TEST(CodeDataChecks, A3DJobReportsTheLateralRatioLoopAndTheRatioLoopSeparately) {
  RecordingUserInterface ui;
  Job job = Beams(2, true);
  FillBuckling(job);
  FillTimber(job);
  job.BucklingCheckEC5 = true;
  // The gaps sit in different beams to tell the loops apart: the lateral one stops at beam 2, then
  // the ratio loop starts afresh and stops at beam 1.
  job.Buckling2D.LateralBucklingRatio[1] = 0.0;
  job.Buckling2D.BucklingRatioIn[0] = 0.0;
  EXPECT_TRUE(CheckEurocode5Data(job, ui));
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].text, Msg(3845, 2, 3941));
  EXPECT_EQ(ui.events[1].text, Msg(3845, 1, 3942));
}

TEST(CodeDataChecks, TheDesignListUsesTheChannelTextsAndSizesItsArrays) {
  ScopedSettings keep;
  RecordingUserInterface ui;
  Job job = Beams(1);
  job.DesignOption.DesignListCount = 2;
  TDesignListEC3Data& d = job.DesignOption.DesignListEC3Data;
  // Design list vectors are indexed by entry number, so index 2 is entry 2 and two entries need a
  // length of 3. U1 is given, which leaves another size as the gap.
  d.UShape = {false, false, true};
  d.U1 = {0.0, 0.0, 0.2};
  EXPECT_TRUE(CheckEurocode3Data(job, ui, true));
  EXPECT_EQ(ui.events.back().text, Msg(703, 2, 3809));
  EXPECT_EQ(d.U4.size(), 3u);
  // The circular hollow message of the design list beeps, the beams' one does not.
  d.UShape = {false, false, false};
  d.CircularHollow = {false, true, false};
  const int before = ui.beeps;
  EXPECT_TRUE(CheckEurocode3Data(job, ui, true));
  EXPECT_EQ(ui.beeps, before + 1);
  job.BeamProps.EC3SectionTypeFlags.CircularHollow = {true};
  EXPECT_TRUE(CheckEurocode3Data(job, ui, false));
  EXPECT_EQ(ui.events.back().text, Msg(703, 1, 3803));
  EXPECT_EQ(ui.beeps, before + 1);
}

}  // namespace
}  // namespace quorv::code_data_checks_test
