// The section of a 2D beam as its property row stores it. Columns 1 and 2 of
// the row mean two things: a prismatic beam keeps its area and its moment of
// inertia there, a tapered rectangular beam its heights at nodes I and J (its
// width in PropWidth). BeamSection2D reads the row by meaning, so that no
// reader decides again which it holds, and the height along a tapered beam
// is interpolated in one place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/beam_properties.h"

namespace quorv {

struct Job;

// The height at distance x from end I of a beam of length `length` whose
// height runs linearly from hI to hJ; hI on a beam of length 0. The engine's
// element formulas call it on their own end heights.
inline double TaperedHeightAt(double hI, double hJ, double x, double length) {
  return length != 0.0 ? hI + (hJ - hI) * x / length : hI;
}

// A view: it reads the row it was made on, which must outlive it. The row
// may be a property row or a saved copy that ends with the width.
class BeamSection2D {
 public:
  template <std::size_t N>
  BeamSection2D(const std::array<double, N>& row, bool prismatic, double length = 0.0)
      : row_(row.data()), prismatic_(prismatic), length_(length) {
    static_assert(N > PropWidth, "the row ends before the width");
  }
  // Beam `beam` (1-based) of the job: its row (zeros when it has none) and
  // its flag (prismatic when it has none).
  static BeamSection2D Of(const Job& job, std::int32_t beam, double length = 0.0);

  bool IsTapered() const { return !prismatic_; }
  bool IsPrismatic() const { return prismatic_; }
  double Length() const { return length_; }

  // Columns 1 and 2 as stored, whatever they mean: for code that treats both
  // kinds alike (the element data, the input check, the echo of the rows).
  double Vi() const { return Column(PropVi); }
  double Vj() const { return Column(PropVj); }

  // A tapered beam's width and end heights.
  double Width() const { return Column(PropWidth); }
  double HeightI() const { return Vi(); }
  double HeightJ() const { return Vj(); }
  // The height at distance x from end I of a tapered beam.
  double Height(double x) const { return TaperedHeightAt(HeightI(), HeightJ(), x, length_); }
  // The height at place `place` of `places` equal parts of a tapered beam.
  double HeightAtPlace(double place, double places) const {
    return TaperedHeightAt(HeightI(), HeightJ(), place, places);
  }
  // The same height with the slope taken first: the order in which the
  // beam editor's cut, the numerical report and the envelopes have always
  // worked it out. It differs from Height(x) in the last bit at about one
  // place in ten, and then in a printed digit of a stress about once in
  // 80 000 values (of a height written to a job file about once in a
  // hundred), so those readers keep it.
  double HeightBySlope(double x) const {
    const double slope = length_ == 0.0 ? 0.0 : (HeightJ() - HeightI()) / length_;
    return HeightI() + slope * x;
  }

  // The area and moment of inertia: as stored on a prismatic beam, of the
  // rectangle at distance x from end I on a tapered one.
  double Area(double x = 0.0) const { return prismatic_ ? Vi() : Width() * Height(x); }
  double Inertia(double x = 0.0) const {
    if (prismatic_) return Vj();
    const double h = Height(x);
    return Width() * h * h * h / 12;
  }
  // The areas at the ends (the end heights as stored, not interpolated).
  double AreaI() const { return prismatic_ ? Vi() : Width() * HeightI(); }
  double AreaJ() const { return prismatic_ ? Vi() : Width() * HeightJ(); }

 private:
  double Column(int c) const { return row_[c]; }
  const double* row_;
  bool prismatic_;
  double length_;
};

}  // namespace quorv
