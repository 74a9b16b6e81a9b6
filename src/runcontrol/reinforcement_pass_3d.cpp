/*
 * Turns the force distributions of one beam into reinforcement results, in two stages that must
 * keep this order. The first takes the section routine along the whole beam for a biaxial factor
 * at each place; the second scales the moment lines by those factors and asks for the
 * reinforcement one axis at a time. Lines, factors and work arrays are members that the next Run
 * overwrites.
 */
#include "runcontrol/reinforcement_pass_3d.h"

#include "model/index_cast.h"
#include "reports/report_text.h"
#include "runcontrol/run_text_helpers.h"

namespace quorv {

void ReinforcementPass3D::Run(const Job& job, const Results& results, const TBeamEvaluation3D& e,
                              UserInterface& ui, ReinforcementRoutine3D& section,
                              std::int32_t beam, std::int32_t division,
                              const std::vector<std::int32_t>& printed,
                              TShiftedChainCache3D* cache, const PlaceResult& atPlace) {
  const std::size_t places = ClampedIndex(division) + 1;
  // Beam numbers start at 1. Entries 0 to 2 of the row serve the z line, 3 to 5 the y line, 6 is
  // the concrete strength and 7 the steel strength.
  const ReinforcementRow row = report::ValueAt(job.BeamProps.ReinforcementRows, beam - 1);
  const double L = e.Work.BeamLength;
  bool shiftedY = false, shiftedZ = false;
  if (job.ShiftedMomentLines3D) {
    shiftedY = ComputeDeflectionLine3D(job, results, e, ui, beam, e.DistributionMy,
                                       e.DistributionVy, L, row[3], row[4], row[5], true, linesY_,
                                       cache);
    shiftedZ = ComputeDeflectionLine3D(job, results, e, ui, beam, e.DistributionMz,
                                       e.DistributionVz, L, row[0], row[1], row[2], false, linesZ_,
                                       cache);
  }
  // Each axis falls back on its own; its maximum and minimum line then both equal the plain
  // moment.
  if (!shiftedY) {
    linesY_.LineMax = linesY_.LineMin = e.DistributionMy;
    linesY_.ShearLine = e.DistributionVy;
  }
  if (!shiftedZ) {
    linesZ_.LineMax = linesZ_.LineMin = e.DistributionMz;
    linesZ_.ShearLine = e.DistributionVz;
  }
  TReinforcementInputs3D in;
  in.LineMaxY = &linesY_.LineMax;
  in.LineMinY = &linesY_.LineMin;
  in.LineMaxZ = &linesZ_.LineMax;
  in.LineMinZ = &linesZ_.LineMin;
  in.N = &e.DistributionN;
  in.Mx = &e.DistributionM;
  in.Vy = &linesY_.ShearLine;
  in.Vz = &linesZ_.ShearLine;
  in.DivisionCount = division;
  in.EarthquakeCase = false;
  places_.Resize(division);
  AllocReinforcementResults3D(job, rebar_, division);
  const double steel = row[7], concrete = row[6];
  // Covers all places, not just the printed ones, because the lines are scaled over the full beam.
  // A place the routine fails on gets 1.0, which leaves its moments unscaled.
  for (std::int32_t i = 0; i <= division; ++i)
    if (!section.AtPlace(job, in, beam, i, steel, concrete, places_, rebar_) &&
        ClampedIndex(i) < places_.BiaxialFactor.size())
      places_.BiaxialFactor[ClampedIndex(i)] = 1.0;
  for (std::size_t axis = 0; axis < 2; ++axis) {
    const bool aboutY = axis == 0;
    const TShiftedLines3D& lines = aboutY ? linesY_ : linesZ_;
    factored1_.assign(places, 0.0);
    factored2_.assign(places, 0.0);
    for (std::size_t i = 0; i < places; ++i) {
      const double f = ValueOf(places_.BiaxialFactor, static_cast<std::int64_t>(i));
      factored1_[i] = f * ValueOf(lines.LineMax, static_cast<std::int64_t>(i));
      factored2_[i] = f * ValueOf(lines.LineMin, static_cast<std::int64_t>(i));
    }
    // Only this axis gets scaled moments: a factor of 1.2 turns 50 into 60, while the other axis,
    // N, Mx and the shear lines stay as they were.
    TReinforcementInputs3D factored = in;
    (aboutY ? factored.LineMaxY : factored.LineMaxZ) = &factored1_;
    (aboutY ? factored.LineMinY : factored.LineMinZ) = &factored2_;
    // The result is a temporary, so atPlace must copy what it wants to keep.
    for (const std::int32_t i : printed)
      atPlace(axis, i, section.AboutAxis(job, factored, beam, i, steel, concrete, aboutY, rebar_));
  }
}

double ReinforcementPass3D::BiaxialFactor(std::int32_t i) const {
  return ValueOf(places_.BiaxialFactor, i);
}

}  // namespace quorv
