// The section data a drag carries onto the general grid of the 2D
// beam-properties window: a row of that grid itself, a section of the user
// library or an item of the section property calculator. The producer fills
// the record and names itself, so that the drop can tell where it came from.
#pragma once

#include <string>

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

}  // namespace quorv
