// One beam's properties as the beam-properties dialog of the geometry
// window shows, stores and copies them, without widgets: the values of the
// beam, the unit texts of its labels, the store of OK and the copy to a
// range of beams.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorv {

struct Job;

// The values the dialog edits. `Row` holds the 12 values of the beam's
// property row in the row's own order (Young's modulus, area or height at
// I, inertia or height at J, specific mass, moduli above and under, form
// factor, Poisson, tension and compression limits, width, plastic ratio).
struct BeamDialogValues2D {
  std::array<double, 12> Row{};
  bool Prismatic = true;
  // Concrete grade, steel grade, cover above, cover under.
  std::array<double, 4> Reinforcement{};
};

// The values of beam `beam` (1-based); what the arrays lack reads 0 (and
// prismatic).
BeamDialogValues2D BeamDialogValuesOf(const Job& job, int beam);

// OK: the values into the model. Rows 0-3, 6-9 always; a prismatic beam
// its moduli (4, 5), a beam given by its heights its width (10); the
// prismatic mark; the reinforcement values (columns 1-4). The per-beam
// arrays are sized first. Nothing for a beam outside the job.
void StoreBeamDialogValues2D(Job& job, int beam, const BeamDialogValues2D& values);

// What the copy button takes from beam `source` to beam `target`
// (1-based): the 12 values of the property row, the description, the
// prismatic mark, reinforcement columns 1-4 with the concrete mark from
// column 1, and the design data. Nothing for equal or missing beams.
void CopyBeamSection2D(Job& job, int source, int target);

// Copies beam `source` to every beam of `targets` but itself; the number of
// beams that got the copy.
int CopyBeamToRange2D(Job& job, int source, const std::vector<std::int32_t>& targets);

// The bracketed units of the dialog's labels for the job's unit system.
struct BeamDialogUnits2D {
  std::string EModulus, Area, Inertia, Length, Modulus, Stress, Density;
};
BeamDialogUnits2D BeamDialogUnitsOf(const Job& job);

}  // namespace quorv
