// The section data a drag carries onto the general grid of the 2D
// beam-properties window: a row of that grid itself, a section of the user
// library or an item of the section property calculator. The producer fills
// the record and names itself, so that the drop can tell where it came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

enum class SectionDragSource {
  GeneralGrid,    // a row of the general grid of the beam-properties window
  UserLibrary,    // the user section library
  PropertyCalculator,  // the item grid of the section property calculator
};

struct SectionDragRecord2D {
  std::string Description;
  double Density = 0.0;
  double EModulus = 0.0;
  double Vi = 0.0;
  double Vj = 0.0;
  double ModulusAbove = 0.0;
  double ModulusUnder = 0.0;
  double MaxTension = 0.0;
  double MinCompression = 0.0;
  double WpWe = 0.0;
  double Width = 0.0;
  double ConcreteGrade = 0.0;
  double SteelGrade = 0.0;
  double CoverAbove = 0.0;
  double CoverUnder = 0.0;
  bool Prismatic = true;
  SectionDragSource Source = SectionDragSource::GeneralGrid;
  bool operator==(const SectionDragRecord2D&) const = default;
};

// The MIME type of a drag carrying a record, private to this program.
inline constexpr const char* SectionDragMimeType = "application/x-quorv-section-drag-2d";

// One 3D beam's section data, carried by a drag onto the material grid of
// the 3D beam-properties window: a row of that grid, a section of the 3D user
// library or an item of the property calculator. Beta is in degrees.
struct SectionDragBuffer3D {
  std::string Description;
  double Density = 0.0;
  double EModulus = 0.0;
  double Poisson = 0.0;
  double Area = 0.0;
  double Ixx = 0.0;
  double Warping = 0.0;
  double Iyy = 0.0;
  double Izz = 0.0;
  double BetaDegrees = 0.0;
  double ShapeFactorY = 0.0;
  double ShapeFactorZ = 0.0;
  double WyAbove = 0.0;
  double WyUnder = 0.0;
  double WzAbove = 0.0;
  double WzUnder = 0.0;
  double TorsionModulus = 0.0;
  double MaxStress = 0.0;
  double MinStress = 0.0;
  double RatioY = 0.0;
  double RatioZ = 0.0;
  bool operator==(const SectionDragBuffer3D&) const = default;
};

// The MIME type of a drag carrying a 3D record, private to this program.
inline constexpr const char* SectionDragMimeType3D = "application/x-quorv-section-drag-3d";

// How a record travels in a drag: its text on the first line, then one
// value a line, and last the mark of this program run. A drop takes only
// data with the run's own mark, so that a drag another program offers under
// our type (a hand-made one, or another run of this program, whose windows
// are not ours) is refused without asking the drag for its source.
const std::string& DragRunMark();
std::string EncodeDragLines(const std::string& text, const std::vector<double>& values);
// The text and `count` values of data made by EncodeDragLines in this run;
// false for anything else (another run's mark, too few lines, a value that
// is not a number).
bool DecodeDragLines(std::string_view bytes, std::size_t count, std::string& text,
                     std::vector<double>& values);

// A 3D section record as a drag carries it under SectionDragMimeType3D.
std::string EncodeDragBuffer3D(const SectionDragBuffer3D& record);
std::optional<SectionDragBuffer3D> DecodeDragBuffer3D(std::string_view bytes);

}  // namespace quorv
