// Rescaling a whole job from one sub-unit of its unit system to another
// (kN,m to N,mm, lb,in to cwt,ft, ...). A change between SI and imperial
// units is never converted.
#pragma once

#include <functional>

#include "model/job.h"

namespace quorv {

struct Job;
struct ProgramState;
class UserInterface;

// The dimension of a quantity as powers of the length, force and mass units.
struct UnitDimension {
  int Length = 0;
  int Force = 0;
  int Mass = 0;
};

// One converted value: what it is, its dimension and where it lives.
struct ConvertedQuantity {
  const char* Name;
  UnitDimension Dimension;
};

// Visits every value of the job that is held in the job's length, force or
// mass units, with its quantity. Values a reader takes as the free or rigid
// marker are visited too; the conversion leaves them alone. The conversion
// and its tests share this one table.
void ForEachConvertedValue(Job& job,
                           const std::function<void(const ConvertedQuantity&, double&)>& visit);

// The factor of one dimension from `from` to `to` (same system; 1 for a
// change of system or a unit number out of range).
double UnitFactor(const TUnitSystem& from, const TUnitSystem& to, const UnitDimension& d);

// The unit system in force before the user's last choice of units: the
// units window sets it when it opens, every conversion when it ends. It
// lives for the whole run, whatever job is open.
TUnitSystem& PreviousUnitSystem();

// Converts the job from `previous` to job.UnitSystem: refused with text 3826
// for a change of system, silent for the same unit number or a number out of
// range, and refused with an own text when a value would not stay finite.
// After converting it clears state.ExampleLoaded and shows text 3825.
// `previous` becomes UnitSystem on every path.
void ConvertModelUnits(Job& job, ProgramState& state, TUnitSystem& previous, UserInterface& ui);

}  // namespace quorv
