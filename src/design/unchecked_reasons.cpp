/*
 * Finds the first beam-wide input that is lacking and returns its text number, testing the stored
 * job values in an order set by the check mode. Both functions only read the job, and their last
 * return covers a beam whose inputs are present but that has no value at some places.
 */
#include "design/unchecked_reasons.h"

#include <array>
#include <cmath>

#include "design/beam_entries.h"
#include "design/point_checks_3d.h"
#include "design/section_ec3.h"
#include "model/beam_properties.h"
#include "model/beam_section_2d.h"

namespace quorv {

int UncheckedReason2D(const Job& job, std::int32_t beam) {
  const PropertyRow row = BeamEntry(job.BeamProps.PropertyRows, beam, PropertyRow{});
  // A number outside the list counts as prismatic, so such a beam is still held to the section
  // moduli.
  const auto& prismatic = job.BeamProps.Prismatic;
  // Indexed by number, as the section arrays of the 2D pages read it.
  const bool isPrismatic = beam < 0 || static_cast<std::size_t>(beam) >= prismatic.size() ||
                           prismatic[static_cast<std::size_t>(beam)];
  const bool moduli = row[PropModulusAbove] > 0.0 && row[PropModulusUnder] > 0.0;
  if (!job.ElasticStressCheck) {
    const TEC3Section section = EC3SectionOfBeam(job, beam);
    TEC3SectionProperties properties;
    // A circular hollow section needs just a wall thickness above zero here; the other kinds must
    // yield section properties.
    const bool formed = section.Kind == EC3SectionKind::CircularHollow
                            ? section.Tw > 0.0
                            : SectionPropertiesEC3(section, properties);
    if (section.Kind == EC3SectionKind::None || !formed) return TextNoEurocode3Section;
    // Written as a negated "greater than" so that NaN counts as lacking too.
    if (!(std::fabs(row[PropMaxCompression]) > 0.0) ||
        !(BeamSection2D(row, isPrismatic).Vi() > 0.0))
      return TextNoYieldOrArea;
    if (isPrismatic && !moduli) return TextNoSectionModuli;
    return TextNoValueAtSomePlaces;
  }
  if (isPrismatic && !moduli) return TextNoSectionModuli;
  if (!(std::fabs(row[PropMaxTension]) > 0.0) || !(std::fabs(row[PropMaxCompression]) > 0.0))
    return TextNoAllowableStresses;
  return TextNoValueAtSomePlaces;
}

int UncheckedReason3D(const Job& job, std::int32_t beam) {
  const std::array<double, 5> W =
      BeamEntry(job.BeamProps.Moduli3D, beam, std::array<double, 5>{});
  const TStressLimits3D limits =
      BeamEntry(job.BeamProps.StressLimits3D, beam, TStressLimits3D{});
  const bool moduli = W[0] > 0.0 && W[1] > 0.0 && W[2] > 0.0 && W[3] > 0.0;
  if (!job.ElasticStressCheck) {
    TSteelSection3D s;
    // One failure covers two reasons; the values left in s tell them apart.
    if (!SteelSectionOfBeam3D(job, beam, 1.0, s)) {
      const bool values = s.A > 0.0 && s.Fyt > 0.0 && s.Fyc > 0.0 && s.GammaM0 > 0.0;
      return values ? TextNoEurocode3Section : TextNoYieldOrArea;
    }
    if (!moduli) return TextNoSectionModuli;
    return TextNoValueAtSomePlaces;
  }
  if (!moduli) return TextNoSectionModuli;
  // Just an exact zero counts as lacking here, so a limit of -235 passes.
  if (limits.MaxTension == 0.0 || limits.MaxCompression == 0.0) return TextNoAllowableStresses;
  return TextNoValueAtSomePlaces;
}

}  // namespace quorv
