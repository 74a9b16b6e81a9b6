// One kind page of the section calculator as the window drives it: the
// tree's change handler with the selected node, the page's add button, its
// custom-section routine and the angle of its rotatable picture. The pages
// with their formulas fill this in; until then a page shows its catalogue
// tree and computes nothing.
#pragma once

#include <string>

namespace quorv {

struct CalcSectionValues;

// What a page asks of the window: the shared section values, the job mode,
// and the add sequence of the item list.
class CalculatorPageHost {
 public:
  virtual ~CalculatorPageHost() = default;
  virtual CalcSectionValues& CalcSection() = 0;
  virtual bool Is3D() const = 0;
  // Columns 0 to 2 from the page, then the row writer; false when refused.
  virtual bool AddSection(const std::string& designation, const std::string& description) = 0;
};

class CalculatorPage {
 public:
  virtual ~CalculatorPage() = default;
  // The tree's selected node changed (its index in load order).
  virtual void NodeSelected(int /*node*/) {}
  // The page's add button.
  virtual void Add() {}
  // The custom-section routine (the custom fields' change handlers).
  virtual void Custom() {}
  // The angle of the page's picture, in degrees.
  double PictureAngle() const { return angle_; }
  void SetPictureAngle(double degrees) { angle_ = degrees; }

 private:
  double angle_ = 0.0;
};

// The tab of each page: its tree resource (1-9), its captions and whether
// its picture may be turned.
struct CalculatorTab {
  int catalogue;
  const char* caption;
  const char* longCaption;  // shown while selected; tabs 0-3 only
  bool rotatable;
};
inline constexpr CalculatorTab CalculatorTabs[9] = {
    {1, "RH Section", "Rectangular Hollow Section", true},
    {2, "CH Section", "Circular Hollow Section", false},
    {3, "RS Section", "Rectangular Solid Section", true},
    {8, "CS Section", "Circular Solid Section", false},
    {7, "Ribbon Section", "", true},
    {9, "L Section", "", true},
    {6, "T Section", "", true},
    {4, "U Section", "", true},
    {5, "I Section", "", true},
};

}  // namespace quorv
