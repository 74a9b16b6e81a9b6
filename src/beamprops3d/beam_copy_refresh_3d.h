// The rows of a 3D beam-properties window written anew after the copy
// window copied all data of one beam to another.
#pragma once

namespace quorv {

class BeamPropsWindow3D;
struct Job;

// Rewrites row t + 1 of the 3D window's grids from the job: material,
// geometry and shear values, and the reinforcement or the moduli and
// stresses by the job's reinforcement switch.
void RefreshCopiedBeam3D(BeamPropsWindow3D& window, const Job& job, int t);

}  // namespace quorv
