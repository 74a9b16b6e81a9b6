/*
 * Checks which design-check fields travel when one beam's data is copied to another, in the 2D and
 * the 3D routine. A table of named readers turns every listed field into a number, so the outcome
 * of a copy can be written as a set of names. Each table-driven case builds a job whose first beam
 * is filled and whose second is blank, sets the switches, runs the copy and compares the names
 * that arrived with the expected set. The switches must be set before the copy, because they
 * decide which groups of fields move. Two further tests look at array lengths, refused beam
 * numbers and flags on the source beam.
 */
#include "model/beam_design_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace quorv::beam_design_copy_test {
namespace {

// The fields the copy may touch, each read as a number for beam index b.
using Field = std::function<double(const Job&, std::size_t)>;

// An index past the end reads as 0, the same as a blank field, because the copy may leave some
// arrays shorter than others. Flags come out as 0 or 1.
template <typename V>
double At(const V& v, std::size_t b) {
  return b < v.size() ? static_cast<double>(v[b]) : 0.0;
}

// The names are the keys used in the expected sets. A new field needs an entry here and a non-zero
// value on beam 1 in TwoBeams; without both, Moved cannot report it.
const std::map<std::string, Field>& Fields() {
  static const std::map<std::string, Field> fields = {
      {"IOrH",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3SectionTypeFlags.IOrH, b); }},
      {"UShape",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3SectionTypeFlags.UShape, b); }},
      {"IWidth",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3SectionDimensions.IWidth, b); }},
      {"RectHeight",
       [](const Job& j, std::size_t b) {
         return At(j.BeamProps.EC3SectionDimensions.RectHeight, b);
       }},
      {"U5",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3SectionDimensions.U5, b); }},
      {"U6",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3SectionDimensions.U6, b); }},
      {"StrongRect",
       [](const Job& j, std::size_t b) {
         return At(j.BeamProps.EC3StrongAxisFlags.RectangularSolid, b);
       }},
      {"StrongIOrH",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.EC3StrongAxisFlags.IOrH, b); }},
      {"RatioIn", [](const Job& j, std::size_t b) { return At(j.Buckling2D.BucklingRatioIn, b); }},
      {"RatioOut",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.BucklingRatioOut, b); }},
      {"ByProgram",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.BucklingRatioByProgram, b); }},
      {"InertiaOut",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.InertiaOutOfPlane, b); }},
      {"TorsionInertia",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.TimberTorsionInertia, b); }},
      {"LateralRatio",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.LateralBucklingRatio, b); }},
      {"TimberRect",
       [](const Job& j, std::size_t b) { return At(j.Buckling2D.TimberRectangularSection, b); }},
      {"Hardwood", [](const Job& j, std::size_t b) { return At(j.Buckling2D.TimberHardwood, b); }},
      {"TimberKind",
       [](const Job& j, std::size_t b) {
         // Each beam has a row here, and element 8 is the one TwoBeams sets, so a copy is noticed
         // through that element alone.
         return b < j.BeamProps.TimberMaterialKind.size() ? j.BeamProps.TimberMaterialKind[b][8]
                                                          : 0.0;
       }},
      {"TimberFactor",
       [](const Job& j, std::size_t b) { return At(j.BeamProps.TimberMaterialFactor, b); }},
  };
  return fields;
}

// Two beams; beam 1 carries a value in every field, beam 2 none.
Job TwoBeams(bool threeD) {
  Job job;
  job.FrameMode = threeD ? FrameMode3D : FrameMode2D;
  job.NodeCount = 3;
  // The counts are set before the two length functions run, as these get nothing but the job to
  // work from.
  job.BeamCount = 2;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;
  for (auto* flags : {&p.EC3SectionTypeFlags.IOrH, &p.EC3SectionTypeFlags.UShape,
                      &p.EC3StrongAxisFlags.RectangularSolid, &p.EC3StrongAxisFlags.IOrH,
                      &k.BucklingRatioByProgram, &k.TimberRectangularSection, &k.TimberHardwood})
    (*flags)[0] = true;
  // Counting starts at 1 so that no source value is 0, which Moved takes for "not copied". The
  // values also differ from each other: U5 holds 3 and U6 holds 4, so a copy between the wrong two
  // fields fails the comparison in Moved.
  double v = 1.0;
  for (auto* values : {&p.EC3SectionDimensions.IWidth, &p.EC3SectionDimensions.RectHeight,
                       &p.EC3SectionDimensions.U5, &p.EC3SectionDimensions.U6, &k.BucklingRatioIn,
                       &k.BucklingRatioOut, &k.InertiaOutOfPlane, &k.TimberTorsionInertia,
                       &k.LateralBucklingRatio, &p.TimberMaterialFactor})
    (*values)[0] = v++;
  p.TimberMaterialKind[0][8] = true;
  return job;
}

// The fields whose value reached beam 2; the source must keep all of its own.
std::set<std::string> Moved(const Job& job) {
  // The untouched reference is built afresh, so this helper suits only jobs whose beam 1 still
  // holds the values of TwoBeams.
  const Job original = TwoBeams(job.Is3D());
  std::set<std::string> moved;
  for (const auto& [name, field] : Fields()) {
    EXPECT_EQ(field(job, 0), field(original, 0)) << "the source keeps " << name;
    if (field(job, 1) != 0.0) {
      EXPECT_EQ(field(job, 1), field(job, 0)) << name;
      moved.insert(name);
    }
  }
  return moved;
}

// The defaults describe a plain Eurocode 3 stress check: elastic and timber are both off. A case
// names just the switches that differ.
struct Switches {
  bool stress = true, stress3D = false, elastic = false, elasticBuckling = false;
  bool ec3Buckling = false, timber = false, ec5Buckling = false, outOfPlane = true;
};

// Every switch is written, also those left at their default, so a case does not depend on what a
// new Job starts with.
void Apply(Job& job, const Switches& s) {
  job.StressCalculation = s.stress;
  job.StressCalculation3D = s.stress3D;
  job.ElasticStressCheck = s.elastic;
  job.ElasticBucklingCheck = s.elasticBuckling;
  job.BucklingCheckEC3 = s.ec3Buckling;
  job.TimberCheckEC5 = s.timber;
  job.BucklingCheckEC5 = s.ec5Buckling;
  job.Buckling2D.BucklingOutOfPlane = s.outOfPlane;
}

struct CopyCase {
  const char* name;
  Switches switches;
  std::set<std::string> moved;
};

const std::set<std::string> Ec3Sections = {"IOrH",       "UShape", "IWidth",
                                           "RectHeight", "U5",     "StrongRect"};

// The first set is taken by value and extended, which leaves the shared constant as it was.
std::set<std::string> Plus(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(CopyBeamDesignData2D, EachConditionGroupMovesItsFields) {
  // Neighbouring cases differ by few switches to isolate a condition. Elastic buckling moves
  // RatioOut and InertiaOut, and nothing once the out-of-plane check is off; adding the 3D switch
  // to that last state brings three ratio fields.
  const CopyCase cases[] = {
      {"stress calculation off", {.stress = false}, {}},
      // The Eurocode 3 check: shapes and dimensions, never U6 or the other
      // strong-axis flags.
      {"EC3", {}, Ec3Sections},
      {"EC3 with buckling",
       {.ec3Buckling = true},
       Plus(Ec3Sections, {"RatioIn", "ByProgram", "RatioOut"})},
      {"elastic without buckling: no section dimensions", {.elastic = true}, {}},
      {"elastic with buckling out of plane",
       {.elastic = true, .elasticBuckling = true},
       {"RatioOut", "InertiaOut"}},
      {"elastic buckling, no out-of-plane check",
       {.elastic = true, .elasticBuckling = true, .outOfPlane = false},
       {}},
      {"timber with buckling",
       {.elastic = true, .timber = true, .ec5Buckling = true},
       {"TimberRect", "InertiaOut", "LateralRatio", "TorsionInertia", "RatioIn"}},
      // The last group tests the 3D switch, in the 2D routine too.
      {"last group",
       {.stress3D = true, .elastic = true, .elasticBuckling = true, .outOfPlane = false},
       {"ByProgram", "RatioIn", "RatioOut"}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh job for each case: a value left on beam 2 by an earlier case would count as moved.
    Job job = TwoBeams(false);
    Apply(job, c.switches);
    CopyBeamDesignData2D(job, 1, 2);
    EXPECT_EQ(Moved(job), c.moved);
  }
}

TEST(CopyBeamDesignData2D, SizesTheArraysItCopiesToTheBeamCount) {
  Job job = TwoBeams(false);
  Apply(job, {.stress3D = true, .elastic = true, .elasticBuckling = true, .outOfPlane = false});
  CopyBeamDesignData2D(job, 1, 2);
  // With two beams, RatioOut ends at the beam count while RatioIn has one entry more, so the
  // arrays cannot be assumed equally long.
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut.size(), 2u);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn.size(), 3u);
  EXPECT_EQ(job.Buckling2D.InertiaOutOfPlane.size(), 3u) << "not copied, not resized";

  // These snapshots are taken after the valid copy, so the two refused calls must preserve data
  // that is already filled in. Beam numbers start at 1, which puts 0 outside the range.
  const TStEig props = job.BeamProps;
  const TKnikEnKip2D buckling = job.Buckling2D;
  CopyBeamDesignData2D(job, 1, 3);  // no beam 3
  CopyBeamDesignData2D(job, 0, 2);
  EXPECT_EQ(job.BeamProps, props);
  EXPECT_EQ(job.Buckling2D, buckling);
}

TEST(CopyBeamDesignData3D, EachConditionGroupMovesItsFields) {
  // In the first case the general stress switch is on by default, so it is the 3D switch that
  // holds everything back. The EC3 set is smaller than in 2D: RectHeight and StrongRect stay
  // behind, and RatioIn does too while the source has its ratios calculated by the program.
  const CopyCase cases[] = {
      {"3D stress calculation off",
       {.stress3D = false, .elastic = true, .elasticBuckling = true},
       {}},
      {"elastic with buckling",
       {.stress3D = true, .elastic = true, .elasticBuckling = true},
       {"RatioIn", "RatioOut", "ByProgram"}},
      // Source: I or H and U shapes set, ratios calculated by the program.
      {"EC3", {.stress3D = true}, {"IOrH", "UShape", "IWidth", "U5", "RatioOut"}},
      {"timber with buckling",
       {.stress3D = true, .elastic = true, .timber = true, .ec5Buckling = true},
       {"TimberKind", "TimberFactor", "TimberRect", "Hardwood", "RatioIn", "RatioOut", "ByProgram",
        "LateralRatio"}},
      {"timber without buckling",
       {.stress3D = true, .elastic = true, .timber = true},
       {"TimberKind", "TimberFactor"}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Job job = TwoBeams(true);
    Apply(job, c.switches);
    CopyBeamDesignData3D(job, 1, 2);
    EXPECT_EQ(Moved(job), c.moved);
  }
}

TEST(CopyBeamDesignData3D, ShapesTheSourceLacksAndRatiosByHandFollowTheSourceFlags) {
  // The results are read directly here, since Moved would compare the altered source flags with a
  // fresh job and fail.
  Job job = TwoBeams(true);
  Apply(job, {.stress3D = true});
  auto& types = job.BeamProps.EC3SectionTypeFlags;
  types.UShape[0] = false;
  types.UShape[1] = true;  // copied as false: the flags are copied whatever they hold
  // The value 42 differs from the 3 that beam 1 holds, so an unwanted copy would show.
  job.BeamProps.EC3SectionDimensions.U5[1] = 42.0;   // U dimensions stay: no U on the source
  job.Buckling2D.BucklingRatioByProgram[0] = false;  // ratios given by hand travel
  CopyBeamDesignData3D(job, 1, 2);
  EXPECT_FALSE(types.UShape[1]);
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.U5[1], 42.0);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], job.Buckling2D.BucklingRatioIn[0]);
  EXPECT_EQ(job.Buckling2D.BucklingRatioOut[1], job.Buckling2D.BucklingRatioOut[0]);
}

}  // namespace
}  // namespace quorv::beam_design_copy_test
