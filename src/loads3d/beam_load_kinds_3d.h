// The load kinds of the 3D beam-load chooser: which of them the job holds,
// and what opening one of them means for the other load windows and the 3D
// window. The chooser window (src/loads3d/ui) follows this table.
#pragma once

#include <array>
#include <string_view>

namespace quorv {

struct Job;

enum class BeamLoadKind3D { Distributed = 0, Temperature = 1, Point = 2, Arbitrary = 3, Earthquake = 4 };
inline constexpr int BeamLoadKindCount3D = 5;

using PresentLoadKinds3D = std::array<bool, BeamLoadKindCount3D>;

// Sizes DistLoads3D, PointLoadCounts3D and ArbitraryLoads3D to BaseCaseCount
// cases of BeamCount beams (existing values kept; longer arrays stay), then
// says per kind whether the job holds a load of it: distributed when a load
// at I or J is not 0 (the shear-centre distances do not count), point when a
// count is above 0, temperature by TempLoadsEntered3D, arbitrary when one of
// entries 0-19 is not 0, earthquake when it is switched on. Each kind's
// search stops at its first load.
PresentLoadKinds3D MarkPresentLoadKinds3D(Job& job);

// The hint of a kind's radio button: 2562 present, 2563 absent.
inline int LoadKindHint3D(bool present) { return present ? 2562 : 2563; }

// The 3D window's tool button of a kind's graphical input, pressed after
// SpeedButton13 (none for the earthquake load).
std::string_view LoadKindToolButton3D(BeamLoadKind3D kind);

}  // namespace quorv
