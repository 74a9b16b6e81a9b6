// Loads per base load case. A combination never holds loads of its own.
//
// For every kind of 2D beam load there is one record per base case whose
// fields are parallel lists: entry k of every field belongs to load k. The
// count of each kind per case is held separately (the *LoadCounts lists of
// the job); the lists have at least count entries. resize() sets the length
// of every field of a record together, keeping entries and zero-filling new
// ones, so the lists cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorv {

using BeamNumber16 = std::uint16_t;

struct TStaafMomentBelasting {
  std::vector<BeamNumber16> Beam;
  std::vector<double> Distance;  // from node I
  std::vector<double> Size;
  // Set for moments the plastic-hinge calculation applies; such a moment is
  // not scaled by the non-linear load factor. Not carried in the job files.
  std::vector<bool> PlasticMark;
  std::size_t size() const { return Beam.size(); }
  void resize(std::size_t n) {
    Beam.resize(n);
    Distance.resize(n);
    Size.resize(n);
    PlasticMark.resize(n);
  }
  bool operator==(const TStaafMomentBelasting&) const = default;
};

struct TStaafDriehoekBelasting {
  std::vector<BeamNumber16> Beam;
  std::vector<double> Distance;
  std::vector<double> Size;
  std::vector<double> Angle;
  std::vector<bool> Global;  // angle measured from the global X axis (else the beam axis)
  std::size_t size() const { return Beam.size(); }
  void resize(std::size_t n) {
    Beam.resize(n);
    Distance.resize(n);
    Size.resize(n);
    Angle.resize(n);
    Global.resize(n);
  }
  bool operator==(const TStaafDriehoekBelasting&) const = default;
};

struct TStaafPuntBelasting {
  std::vector<BeamNumber16> Beam;
  std::vector<double> Distance;  // from node I
  std::vector<double> Angle;
  std::vector<double> Size;
  std::vector<bool> Global;
  std::size_t size() const { return Beam.size(); }
  void resize(std::size_t n) {
    Beam.resize(n);
    Distance.resize(n);
    Angle.resize(n);
    Size.resize(n);
    Global.resize(n);
  }
  bool operator==(const TStaafPuntBelasting&) const = default;
};

struct TStaafVerdeeldeBelasting {
  std::vector<BeamNumber16> Beam;
  std::vector<double> SizeI;
  std::vector<double> SizeJ;
  std::vector<double> Angle;
  std::vector<bool> Global;
  std::size_t size() const { return Beam.size(); }
  void resize(std::size_t n) {
    Beam.resize(n);
    SizeI.resize(n);
    SizeJ.resize(n);
    Angle.resize(n);
    Global.resize(n);
  }
  bool operator==(const TStaafVerdeeldeBelasting&) const = default;
};

struct TStaafBlokBelasting {
  std::vector<BeamNumber16> Beam;
  std::vector<double> DistanceLeft;
  std::vector<double> SizeLeft;
  std::vector<double> DistanceRight;
  std::vector<double> SizeRight;
  std::vector<double> Angle;
  std::vector<bool> Global;
  std::size_t size() const { return Beam.size(); }
  void resize(std::size_t n) {
    Beam.resize(n);
    DistanceLeft.resize(n);
    SizeLeft.resize(n);
    DistanceRight.resize(n);
    SizeRight.resize(n);
    Angle.resize(n);
    Global.resize(n);
  }
  bool operator==(const TStaafBlokBelasting&) const = default;
};

// 2D temperature loads; per case (by number - 1) the beams and their values.
struct TempBel2D {
  std::vector<std::vector<BeamNumber16>> Beams;
  // mean temperature rise, temperature gradient, coefficient of expansion
  std::vector<std::vector<std::array<double, 3>>> Values;
  // Sets the number of cases, and of loads within case `c` when given.
  void resizeCases(std::size_t cases) {
    Beams.resize(cases);
    Values.resize(cases);
  }
  void resizeLoads(std::size_t c, std::size_t n) {
    Beams[c].resize(n);
    Values[c].resize(n);
  }
  bool operator==(const TempBel2D&) const = default;
};

// 2D arbitrary (piecewise linear) loads, at most one per beam and case:
// Points[case-1][beam-1] holds entry 0 unused, entry 1 the angle, entries
// 2..21 ten pairs of place along the beam and load value.
struct WilStaafBelTypN {
  std::vector<std::vector<bool>> Global;                    // [case-1][beam-1]
  std::vector<std::vector<std::array<double, 22>>> Points;  // [case-1][beam-1]
  void resize(std::size_t cases, std::size_t beams) {
    Global.resize(cases);
    Points.resize(cases);
    for (auto& g : Global) g.resize(beams);
    for (auto& p : Points) p.resize(beams);
  }
  bool operator==(const WilStaafBelTypN&) const = default;
};

// 3D distributed loads: one linearly varying load per beam and case.
struct TVerdeeldeStaafBel3D {
  using Pair = std::array<double, 2>;    // value at node I, at node J
  std::vector<std::vector<Pair>> LoadX;  // [case-1][beam-1] local x
  std::vector<std::vector<Pair>> LoadY;
  std::vector<std::vector<Pair>> LoadZ;
  // Distances between shear centre and centre of gravity for the torsion of the load.
  std::vector<std::vector<double>> ShearCentreDistX;
  std::vector<std::vector<double>> ShearCentreDistY;
  std::vector<std::vector<double>> ShearCentreDistZ;
  std::vector<std::vector<bool>> Global;  // the load acts in global axes
  void resize(std::size_t cases, std::size_t beams);
  bool operator==(const TVerdeeldeStaafBel3D&) const = default;
};

// One 3D point load.
struct TPuntBel3D {
  std::int32_t Beam = 0;
  double XP = 0.0;  // place along the beam
  double FP = 0.0;  // size
  double ShearCentreDistance = 0.0;
  bool Global = false;
  bool operator==(const TPuntBel3D&) const = default;
};

// The 3D point loads of one case: lists for the X, Y and Z direction.
using TPuntBel3DPerCase = std::array<std::vector<TPuntBel3D>, 3>;

// 3D temperature load of one beam in one case.
struct TTempBel3DValues {
  double MeanX = 0.0;
  double GradientY = 0.0;
  double GradientZ = 0.0;
  double Expansion = 0.0;
  bool operator==(const TTempBel3DValues&) const = default;
};
using TempBel3D = std::vector<std::vector<TTempBel3DValues>>;  // [case-1][beam-1]

// One 3D arbitrary load: ten pairs of place and value.
struct WilStaafBelTypN3D {
  bool Global = false;              // along the global axis (else the beam's local axis)
  std::array<double, 21> Points{};  // entries 0..19: ten pairs of place and value
  double ShearCentreDistance = 0.0;
  bool operator==(const WilStaafBelTypN3D&) const = default;
};

// The 3D arbitrary loads of one case: lists for local X, Y and Z, [beam-1].
struct TypeWilBel3DPerBelastinggeval {
  std::array<std::vector<WilStaafBelTypN3D>, 3> Directions;
  bool operator==(const TypeWilBel3DPerBelastinggeval&) const = default;
};
using TWilBel3D = std::vector<TypeWilBel3DPerBelastinggeval>;  // [case-1]

}  // namespace quorv
