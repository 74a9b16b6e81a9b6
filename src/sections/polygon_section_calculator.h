// The commands of the polygon section calculator without its window: New,
// Open, Save, the calculation with its report, and the copy of the results
// into the windows that opened the calculator.
#pragma once

#include <string>

#include "model/job.h"
#include "model/polygon_section.h"

namespace quorv {

class UserInterface;

inline constexpr int TextCalculatorNoEc3 = 4131;
inline constexpr int TextCopiedToDesignList = 3734;
inline constexpr int TextCopiedToGeneration = 3735;

class PolygonCalculator {
 public:
  // `reportFolder`: an absolute folder of the calculator's own where the
  // report of a section without a file name goes.
  PolygonCalculator(PolygonSection& section, Job& job, UserInterface& ui, std::string reportFolder);

  bool LoadInputOnActivate = true;
  bool UseI1 = true;
  bool FirstCopyRowPending = true;

  void New();
  // The file into the store (the store stays as it was when the file is refused).
  bool Open(const std::string& fileName);
  // Writes the store to the file name with ".DSI" for its extension; false
  // when there is no file name (the caller asks for one) or the write failed.
  bool Save();
  bool SaveAs(const std::string& fileName);
  // The calculation and its report; true when the section was calculated
  // and the report written (PolygonFileName then names it).
  bool Calculate();

  // The copies after a successful calculation: the 2D one about the axis
  // chosen (into the design-list window when open, else the generation
  // window, then the beam-property grid's out-of-plane column), the 3D one
  // into the design-list window or the generation window. Nothing is copied
  // after a failed calculation.
  bool Copy2D(bool useI1);
  bool Copy3D();

 private:
  PolygonSection& section_;
  Job& job_;
  UserInterface& ui_;
  std::string reportFolder_;
};

// The name with its extension (at most four characters, the point included)
// replaced by ".DSI".
std::string SectionFileNameDsi(const std::string& fileName);

}  // namespace quorv
