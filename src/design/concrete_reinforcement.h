// Required reinforcement of a reinforced-concrete beam section at one place
// along a beam: bending reinforcement of the two faces, compression-zone
// depths, minimum reinforcement, shear reinforcement, and one message code
// that tells the engineer what limited the result.
//
// 2D beams follow EN 1992-1-1 or NEN 6720 (the job's ConcreteByEurocode);
// 3D beams follow EN 1992-1-1 only, with torsion in the shear decision.
// Both routines read the job const, keep nothing between calls and allocate
// nothing: they run at every place of every reinforced beam.
//
// Section quantities are worked in N and mm whatever the job's units (an
// imperial job's lengths and forces are converted to mm and N); areas are
// in mm2, the shear reinforcement per metre of beam in a metre job and per
// millimetre otherwise. A positive moment gives tension at the ABOVE face
// (about the local z axis in 3D: the LEFT face).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/beam_properties.h"
#include "model/job.h"
#include "model/results.h"

namespace quorv {

// Factors from the job's units to mm (lengths) and N (forces): the metric
// systems by their unit number, the imperial ones from inch, foot or yard
// and pound or hundredweight, so that no job reaches the design in units
// the formulas were not written for.
struct ReinforcementUnitFactors {
  double Length = 1.0;
  double Force = 1.0;
  bool PerMetre = false;  // shear reinforcement per metre of beam
};
ReinforcementUnitFactors ReinforcementUnitFactorsOf(const TUnitSystem& units);

struct ReinforcementResult2D {
  int Code = 0;  // 0..19, see ReinforcementMessage
  double ReinforcementAbove = 0.0;
  double ReinforcementUnder = 0.0;
  // The compression-zone depth that belongs to the ABOVE reinforcement (the
  // report prints it as the pressure zone UNDER), and the one of UNDER.
  double DepthForAbove = 0.0;
  double DepthForUnder = 0.0;
  bool AboveCoverUsed = false;  // the second moment line is positive there
  bool ShearReinforcementNeeded = false;
  double PercentageAbove = 0.0;
  double PercentageUnder = 0.0;
  double ShearReinforcement = 0.0;  // Asw/s
  double MinReinforcement1 = 0.0;   // of the first and second moment line
  double MinReinforcement2 = 0.0;
  // The place lies outside the lines, or a line is shorter than the interval
  // count + 1: nothing was read and everything is 0.
  bool PlaceRefused = false;
};

struct ReinforcementResult3D {
  int Code = 0;  // 0..17
  bool Cover1Used = false;
  bool ShearReinforcementNeeded = false;
  // Faces ABOVE and UNDER in bending about local y, LEFT and RIGHT about z.
  double Reinforcement1 = 0.0;
  double Reinforcement2 = 0.0;
  double Depth1 = 0.0;  // belongs to reinforcement 1
  double Depth2 = 0.0;
  double Percentage1 = 0.0;
  double Percentage2 = 0.0;
  double ShearReinforcement = 0.0;
  bool PlaceRefused = false;
};

// The place and the lines a reinforcement call reads. The moment lines are
// the two design lines (equal to the plain moment line when moment lines are
// not shifted), the shear line the one cut off for reinforcement.
struct ReinforcementLines {
  const TKrachtsverdeling* Moment1 = nullptr;
  const TKrachtsverdeling* Moment2 = nullptr;
  const TKrachtsverdeling* Shear = nullptr;
  int Place = 0;
  int IntervalCount = 200;  // places 0..IntervalCount
  // The largest absolute values of the two moment lines when the caller
  // computed them once for the beam; null: scanned when needed.
  const std::array<double, 2>* LineMaxima = nullptr;
  // The case shown is the earthquake's base load case: no additional
  // tensile force from shear.
  bool EarthquakeCase = false;
};

// Concrete and steel grade (N/mm2), the section at the place (model length
// unit) and the normal force (model force unit, tension positive).
struct ReinforcementSection2D {
  double Fck = 0.0;
  double Fyk = 0.0;
  double NormalForce = 0.0;
  double CoverAbove = 0.0;
  double CoverUnder = 0.0;
  double Height = 0.0;
  double Width = 0.0;
};

ReinforcementResult2D CalcReinforcement2D(const Job& job, const ReinforcementLines& lines,
                                          const ReinforcementSection2D& section);

struct ReinforcementSection3D {
  bool AboutY = true;  // bending about local y (faces ABOVE/UNDER), else about z
  double Fck = 0.0;
  double Fyk = 0.0;
  double NormalForce = 0.0;
  double TorsionMoment = 0.0;
  double Cover1 = 0.0;
  double Cover2 = 0.0;
  double Height = 0.0;
  double Width = 0.0;
  bool ComputeShear = true;
};

// `reinforcement` receives the minimum reinforcement of both lines (reset at
// every call) and, when its flag vector of the axis has an entry for `beam`
// and shear reinforcement is found, that beam's shear flag.
ReinforcementResult3D CalcReinforcement3D(const Job& job, const ReinforcementLines& lines,
                                          const ReinforcementSection3D& section,
                                          TWapening3D& reinforcement, std::int32_t beam);

// The largest absolute value of line[0..count]; 0 for a negative count.
// Places past the end of the line are not read.
double MaxAbsOfLine(const TKrachtsverdeling& line, int count);

// The design values a reinforcement call works with (N/mm2), by EN 1992-1-1
// (`eurocode`) or NEN 6720, from the job's concrete constants.
struct ConcreteDesignValues {
  double Fcd = 0.0;
  double Ft = 0.0;    // design tension strength (NEN 6720: fb)
  double Fctm = 0.0;  // mean tension strength (EN 1992-1-1)
  double Fbm = 0.0;   // NEN 6720
  double Fyd = 0.0;
  double CRdc = 0.0;  // EN 1992-1-1
  double K1 = 0.0;    // EN 1992-1-1
  double Alpha = 0.0;      // force factor of the bilinear compression block
  double AlphaBeta = 0.0;  // its moment factor about the compressed face
  double EpsCu3 = 0.0035;
};
ConcreteDesignValues ConcreteDesignValuesOf(const Job& job, bool eurocode, double fck,
                                            double fyk);

enum class ReinforcementReport { Beam2D, AboutY3D, AboutZ3D };

// The text of message `code` as the reports print it under "Meaning of the
// messages:"; empty for 0 and for a code the report kind does not have.
std::string ReinforcementMessage(int code, ReinforcementReport report);

}  // namespace quorv
