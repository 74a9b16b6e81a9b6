/*
 * Looks up the modification factor in a constant table and divides it by the beam's material
 * factor. GetKmodEC5 gathers the three table indices from the job: material kind, service class
 * and load duration. The duration comes from one base case or from the cases of a combination,
 * through DurationOf and FirstSet. Missing flags or entries fall back to service class 1 and the
 * permanent duration.
 */
#include "design/kmod_ec5.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/material_factor.h"

namespace quorv {

namespace {

using DurationRow = std::array<double, 5>;
using KindRows = std::array<DurationRow, 3>;

constexpr DurationRow Solid1{0.60, 0.70, 0.80, 0.90, 1.10};
constexpr DurationRow Solid3{0.50, 0.55, 0.65, 0.70, 0.90};
constexpr DurationRow Board1{0.40, 0.50, 0.70, 0.90, 1.10};  // OSB/3-4, particle board 6-7
constexpr DurationRow Board2{0.30, 0.40, 0.55, 0.70, 0.90};
constexpr DurationRow HardBoard1{0.30, 0.45, 0.65, 0.85, 1.10};
constexpr DurationRow HardBoard2{0.20, 0.30, 0.45, 0.60, 0.80};
constexpr DurationRow SoftBoard1{0.20, 0.40, 0.60, 0.80, 1.10};  // medium board, MDF
constexpr DurationRow SoftBoard2{0.0, 0.0, 0.0, 0.45, 0.80};
constexpr DurationRow None{0.0, 0.0, 0.0, 0.0, 0.0};

// The row order is the kind index that GetKmodEC5 passes on, so rows cannot be moved on their own.
constexpr std::array<KindRows, 9> Kmod{{
    {Solid1, Solid1, Solid3},        // solid timber
    {Solid1, Solid1, Solid3},        // glued laminated timber
    {Solid1, Solid1, Solid3},        // LVL
    {Solid1, Solid1, Solid3},        // plywood
    {Board1, Board2, None},          // OSB
    {Board1, Board2, None},          // particle board
    {HardBoard1, HardBoard2, None},  // fibre board, hard
    {SoftBoard1, SoftBoard2, None},  // fibre board, medium
    {SoftBoard1, SoftBoard2, None},  // fibre board, MDF
}};

template <std::size_t N>
int FirstSet(const std::array<bool, N>& flags, int none) {
  // With several flags set the lowest index wins.
  for (std::size_t i = 0; i < N; ++i)
    if (flags[i]) return static_cast<int>(i);
  return none;
}

// The first duration flag of base case `caseNo` (1-based), -1 when none is set.
int DurationOf(const Job& job, std::int32_t caseNo) {
  const auto& classes = job.BeamProps.LoadDurationClass;
  if (caseNo < 1 || static_cast<std::size_t>(caseNo) > classes.size()) return -1;
  return FirstSet(classes[static_cast<std::size_t>(caseNo - 1)], -1);
}

}  // namespace

double KmodTableEC5(int kind, int serviceClass, int duration) {
  // Nothing is range-checked: kind must be 0 to 8, serviceClass 1 to 3 and duration 0 to 4.
  return Kmod[static_cast<std::size_t>(kind)][static_cast<std::size_t>(serviceClass - 1)]
             [static_cast<std::size_t>(duration)];
}

double GetKmodEC5(const Job& job, const WorkValues& work, std::int32_t beam, bool forBaseCase) {
  const double gammaM = GetMaterialFactor(job, beam);
  const auto b = static_cast<std::size_t>(beam - 1);
  const TStEig& p = job.BeamProps;
  const int kind = TimberMaterialKindOf(job, beam);
  const int serviceClass =
      1 + (beam >= 1 && b < p.TimberServiceClass.size() ? FirstSet(p.TimberServiceClass[b], 0) : 0);

  int duration = 0;
  if (forBaseCase) {
    duration = DurationOf(job, work.ShownBaseCase);
    if (duration < 0) duration = 0;
  } else if (job.CombinationCount >= 1) {
    const std::int32_t comb = work.ShownCombination;
    if (comb >= 1 && static_cast<std::size_t>(comb) <= job.CombinationCases.size()) {
      const auto& cases = job.CombinationCases[static_cast<std::size_t>(comb - 1)];
      std::int32_t size = static_cast<std::size_t>(comb) <= job.CombinationSizes.size()
                              ? job.CombinationSizes[static_cast<std::size_t>(comb - 1)]
                              : 0;
      // The stored size may exceed the list, so the smaller of the two bounds the loop; without a
      // stored size no case is read.
      if (size > static_cast<std::int32_t>(cases.size()))
        size = static_cast<std::int32_t>(cases.size());
      for (std::int32_t i = 0; i < size; ++i)
        duration = std::max(duration, DurationOf(job, cases[static_cast<std::size_t>(i)]));
    }
  }
  const double result = KmodTableEC5(kind, serviceClass, duration) / gammaM;
  // Solid timber in class 1 with duration 2 and a material factor of 1.25 gives 0.80 / 1.25 =
  // 0.64. OSB in class 3 gives 0, which becomes 1.0 with no material factor in it.
  return result == 0.0 ? 1.0 : result;
}

}  // namespace quorv
