/*
 * Checks how AppendBeamCopy3D fills the data of a newly added beam from the beam before it, and
 * which arrays it leaves at their old length. Every test starts from TwoBeamFrame, changes the
 * flags that choose a branch, appends at a one-based position and then reads the entry at position
 * - 1. For position 3 that is index 2, copied from index 1. Array sizes are checked as closely as
 * values, because an array that still has two entries shows that its branch did not run.
 */
#include "model/beam_append_3d.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorv::beam_append_3d_test {
namespace {

// A 3D job of two beams whose per-beam arrays hold exactly two entries, as the
// 3D reader leaves them; beam 2 has a section of its own. The caller has
// drawn beam 3.
Job TwoBeamFrame() {
  Job job;
  job.FrameMode = FrameMode3D;
  // The arrays get one entry more than the count, so a count of 1 gives indices 0 and 1. The count
  // goes to 3 only afterwards, which leaves the arrays one entry short of the new beam, and any
  // growth seen later comes from the append.
  job.BeamCount = 1;
  SetBeamArrayLengths(job);  // two entries each
  job.BeamCount = 3;
  job.ElasticStressCheck = false;  // the Eurocode 3 check
  TStEig& p = job.BeamProps;
  // Each column gets its own value, 10, 11, 12 and so on, so a shifted or partial copy of the row
  // does not compare equal.
  for (int c = 0; c < PropertyColumns3D; ++c) p.PropertyRows[1][c] = 10.0 + c;
  p.Descriptions[1] = "HEA 200";
  job.SectionCode3D[1] = 'F';
  p.Moduli3D[1] = {1, 2, 3, 4, 5};
  p.StressLimits3D[1] = {235, 235};
  p.ReinforcementRows[1] = {300, 30, 30, 500, 35, 35, 30, 435};
  job.Buckling2D.BucklingRatioIn[1] = 0.7;
  job.Buckling2D.BucklingRatioOut[1] = 1.2;
  job.Buckling2D.BucklingRatioByProgram[1] = true;
  auto& types = p.EC3SectionTypeFlags;
  types.IOrH[1] = true;
  types.Undetermined[1] = true;
  p.EC3StrongAxisFlags.IOrH[1] = true;
  auto& d = p.EC3SectionDimensions;
  d.IWidth[1] = 200;
  d.IHeight[1] = 190;
  d.IWebThickness[1] = 6.5;
  d.IFlangeThickness[1] = 10;
  d.IRootRadius[1] = 18;
  d.U1[1] = d.U5[1] = d.U6[1] = 3.0;  // not a U: stays with beam 2
  p.TimberMaterialKind[1][1] = true;
  p.TimberServiceClass[1][2] = true;
  p.TimberMaterialFactor[1] = 1.25;
  job.Buckling2D.LateralBucklingRatio[1] = 0.9;
  job.Buckling2D.InertiaOutOfPlane[1] = 4.5e-6;
  job.Buckling2D.TimberTorsionInertia[1] = 2.5e-7;
  return job;
}

TEST(AppendBeamCopy3D, WhatTheNewBeamTakesFromThePreviousOne) {
  struct Case {
    const char* name;
    // One-based: 1 has no previous beam to copy from, 3 is the beam after the two stored ones.
    std::int32_t position;
    bool copyCheckData;
    std::function<void(const Job& before, const Job& after)> check;
  };
  const Case cases[] = {
      {"the first beam changes nothing", 1, true,
       [](const Job& before, const Job& after) {
         EXPECT_EQ(after.BeamProps, before.BeamProps);
         EXPECT_EQ(after.Buckling2D, before.Buckling2D);
         EXPECT_EQ(after.SectionCode3D, before.SectionCode3D);
       }},
      {"without check data only row, description and section code", 3, false,
       [](const Job& before, const Job& after) {
         EXPECT_EQ(after.BeamProps.PropertyRows[2], before.BeamProps.PropertyRows[1]);
         EXPECT_EQ(after.BeamProps.Descriptions[2], "HEA 200");
         EXPECT_EQ(after.SectionCode3D[2], 'F');
         // Puts the old rows and descriptions back into a copy of the result and compares the
         // whole structure, so a change in any other property array, even of its length alone,
         // fails here.
         TStEig rest = after.BeamProps;
         rest.PropertyRows = before.BeamProps.PropertyRows;
         rest.Descriptions = before.BeamProps.Descriptions;
         EXPECT_EQ(rest, before.BeamProps);
         EXPECT_EQ(after.Buckling2D, before.Buckling2D);
       }},
      {"an I section reaches the new beam, the U flag stays false", 3, true,
       [](const Job&, const Job& after) {
         const auto& types = after.BeamProps.EC3SectionTypeFlags;
         const auto& d = after.BeamProps.EC3SectionDimensions;
         EXPECT_TRUE(types.IOrH[2]);
         EXPECT_FALSE(types.UShape[2]);
         EXPECT_EQ((std::array{d.IWidth[2], d.IHeight[2], d.IWebThickness[2], d.IFlangeThickness[2],
                               d.IRootRadius[2]}),
                   (std::array{200.0, 190.0, 6.5, 10.0, 18.0}));
         // Beam 2 holds 3.0 in U1 but its U flag is false: the section type flag decides what is
         // copied, not the presence of a value.
         EXPECT_EQ(d.U1.size(), 2u) << "the U dimensions are not touched";
       }},
      {"every row keeps 14 values and the new one equals the previous", 3, true,
       [](const Job& before, const Job& after) {
         // Stops here if the row was not added, since index 2 is read below.
         ASSERT_EQ(after.BeamProps.PropertyRows.size(), 3u);
         for (const auto& row : after.BeamProps.PropertyRows) EXPECT_EQ(row.size(), 14u);
         EXPECT_EQ(after.BeamProps.PropertyRows[0], before.BeamProps.PropertyRows[0]);
         EXPECT_EQ(after.BeamProps.PropertyRows[2], after.BeamProps.PropertyRows[1]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so no case sees arrays lengthened by an earlier one.
    const Job before = TwoBeamFrame();
    Job after = before;
    AppendBeamCopy3D(after, c.position, c.copyCheckData);
    c.check(before, after);
  }
}

TEST(AppendBeamCopy3D, ReinforcementOrBucklingDataButNotBoth) {
  Job job = TwoBeamFrame();
  job.ReinforcementData3D = true;
  AppendBeamCopy3D(job, 3, true);
  ASSERT_EQ(job.BeamProps.ReinforcementRows.size(), 4u);  // position + 1 rows
  EXPECT_EQ(job.BeamProps.ReinforcementRows[2], job.BeamProps.ReinforcementRows[1]);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn.size(), 2u);
  EXPECT_EQ(job.BeamProps.Moduli3D[2], job.BeamProps.Moduli3D[1]);
  EXPECT_EQ(job.BeamProps.StressLimits3D[2], job.BeamProps.StressLimits3D[1]);
  // The size is tested first because this array may still have two entries, and index 2 would then
  // lie outside it.
  EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.IOrH.size() > 2u &&
               job.BeamProps.EC3SectionTypeFlags.IOrH[2])
      << "no section data with reinforcement";

  // A fresh job, without the reinforcement flag and with arrays back at two entries, takes the
  // buckling branch.
  job = TwoBeamFrame();
  AppendBeamCopy3D(job, 3, true);
  EXPECT_EQ(job.BeamProps.ReinforcementRows.size(), 2u);
  // Index 0 keeps its 0.0; only the 0.7 of beam 2 is repeated for beam 3.
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn, (std::vector<double>{0.0, 0.7, 0.7}));
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut[2], 1.2);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[2]);
}

TEST(AppendBeamCopy3D, FiveOfTheSixUDimensionsAndNoStrongAxisFlags) {
  Job job = TwoBeamFrame();
  // A reference into the job, so the checks after the append see the lengthened arrays through it.
  auto& types = job.BeamProps.EC3SectionTypeFlags;
  types.IOrH[1] = false;
  types.UShape[1] = true;
  AppendBeamCopy3D(job, 3, true);
  const auto& d = job.BeamProps.EC3SectionDimensions;
  EXPECT_TRUE(types.UShape[2]);
  EXPECT_EQ(d.U1[2], 3.0);
  EXPECT_EQ(d.U5[2], 3.0);
  EXPECT_EQ(d.U6.size(), 2u);
  // Beam 2 has this flag set, yet it is not carried over and the array does not grow.
  EXPECT_EQ(types.Undetermined.size(), 2u);
  EXPECT_EQ(job.BeamProps.EC3StrongAxisFlags.IOrH.size(), 2u);
  EXPECT_EQ(d.IWidth.size(), 2u) << "no I on the previous beam";
}

TEST(AppendBeamCopy3D, TimberDataFollowTheJobKind) {
  Job job = TwoBeamFrame();
  job.ElasticStressCheck = true;
  job.TimberCheckEC5 = true;
  job.BucklingCheckEC5 = true;
  AppendBeamCopy3D(job, 3, true);
  EXPECT_EQ(job.BeamProps.TimberMaterialKind[2], job.BeamProps.TimberMaterialKind[1]);
  EXPECT_EQ(job.BeamProps.TimberServiceClass[2], job.BeamProps.TimberServiceClass[1]);
  EXPECT_EQ(job.BeamProps.TimberMaterialFactor[2], 1.25);
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[2], 0.9);
  // In a 3D job this array keeps its two entries, although beam 2 has a value in it.
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane.size(), 2u);

  // The 2D branch of the same routine also moves the out-of-plane inertias.
  job = TwoBeamFrame();
  job.FrameMode = FrameMode2D;
  job.ElasticStressCheck = true;
  job.TimberCheckEC5 = true;
  job.BucklingCheckEC5 = true;
  AppendBeamCopy3D(job, 3, true);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane[2], 4.5e-6);
  EXPECT_EQ(job.Buckling2D.TimberTorsionInertia[2], 2.5e-7);
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio[2], 0.9);
  job.Buckling2D.BucklingOutOfPlane = false;
  // Works on the result of the append above, where the ratios already have three entries; with the
  // out-of-plane flag off, position 4 adds no fourth.
  AppendBeamCopy3D(job, 4, true);
  EXPECT_EQ(job.Buckling2D.LateralBucklingRatio.size(), 3u);
}

}  // namespace
}  // namespace quorv::beam_append_3d_test
