// The generator of mobile beam loads without its window: a system of point
// loads set down at equally spaced places along the checked beams, each
// place one new base load case appended after the cases the job had when
// the generator window opened. Existing cases and combinations are never
// touched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/user_interface.h"

namespace quorv {

struct Job;

// A beam as the placement sees it.
struct MobileBeam {
  std::int32_t number = 0;
  std::int32_t nodeI = 0;
  std::int32_t nodeJ = 0;
  double length = 0.0;
};

struct MobilePlacementInput {
  std::vector<MobileBeam> beams;   // by number - 1
  std::vector<bool> checked;       // by beam - 1
  std::vector<std::int32_t> places;  // by beam - 1
  std::vector<std::array<double, 2>> loads;  // relative place, value, in load order
  bool alongConnected = false;
};

struct MobileLoad {
  std::int32_t beam = 0;
  double distance = 0.0;  // from node I
  double value = 0.0;
  bool operator==(const MobileLoad&) const = default;
};

struct MobileCase {
  std::string description;
  std::vector<MobileLoad> loads;  // a dropped load has value 0 until the clean-up
};

// The new cases in their order, fork cases after the case they branch from.
// Every load has passed the end-zone rule of its own beam; a load that still
// lies outside its beam has value 0. A checked beam with fewer than 2 places
// or without length is passed over (the generation refuses those first).
std::vector<MobileCase> PlaceMobileLoads(const MobilePlacementInput& input);

// The loads of value 0 removed (the others keep their order), then the
// cases left without loads, the later cases moving up with their texts.
void CleanUpMobileCases(std::vector<MobileCase>& cases);

// The length the generator moves over: between the end nodes, each end
// moved by its own offset whenever the job has eccentric connections.
double MobileBeamLength2D(const Job& job, std::int32_t beam);
double MobileBeamLength3D(const Job& job, std::int32_t beam);

// The placement input of the job's load system.
MobilePlacementInput MobilePlacementOf(const Job& job);

// The check before a generation; true when it failed (after its dialogs).
// `valueCells` are the value texts of the load table, as typed.
bool CheckLoadSystem(const Job& job, const std::vector<std::string>& valueCells,
                     UserInterface& ui);

// The checks of the beams and of the case count, then the placement and
// the clean-up; nothing (after one error) when a checked beam has fewer
// than 2 places or no length, or the cases would exceed the case numbers.
std::optional<std::vector<MobileCase>> PrepareMobileCases(const Job& job, UserInterface& ui);
// The cases as the new base cases from EnteredBaseCaseCount + 1: in 2D at
// the load system's angle, in 3D in its direction (the two other lists of
// every new case empty), every load on global axes.
void CommitMobileCases(Job& job, const std::vector<MobileCase>& cases);

// Prepare and commit. A previous generation from
// EnteredBaseCaseCount + 1 is replaced. False (after one error) when a
// checked beam has fewer than 2 places or no length, or the cases would
// exceed the case numbers: nothing is written then.
bool GenerateMobileLoads2D(Job& job, UserInterface& ui);
bool GenerateMobileLoads3D(Job& job, UserInterface& ui);

// Cancel: the generated cases removed, the load system's lists emptied and
// its settings back to their start values (LoadCount kept).
void ResetMobileLoadSystem(Job& job);

// The highest case number the job's 16-bit case numbers hold.
inline constexpr std::int32_t MaxMobileCaseNumber = 65535;

}  // namespace quorv
