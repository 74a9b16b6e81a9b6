// One kind page of the section calculator as the window drives it: the
// tree's change handler with the selected node, the page's add button, its
// custom-section routine, its key handling and the angle of its rotatable
// picture. The kind pages (propcalc/kind_pages.h) fill it in; the window
// only paints what a page shows.
#pragma once

#include <string>
#include <vector>

namespace quorv {

struct CalcSectionValues;
struct CalculatorCatalogues;
class UserInterface;

// The switches the pages share: a held key in a tree computes nothing, and
// a page rewriting its own fields does not run their change handlers.
struct CalculatorFlags {
  bool TreeRecomputeOn = true;
  bool EditRecomputeOn = true;
  bool PipeEditRecomputeOn = true;
};

// What a page asks of the window: the shared section values, the job mode,
// the catalogues, the messages and the add sequence of the item list.
class CalculatorPageHost {
 public:
  virtual ~CalculatorPageHost() = default;
  virtual CalcSectionValues& CalcSection() = 0;
  virtual bool Is3D() const = 0;
  virtual const CalculatorCatalogues& PageCatalogues() const = 0;
  virtual UserInterface& PageUi() = 0;
  virtual CalculatorFlags& Flags() = 0;
  // Columns 0 to 2 from the page, then the row writer; false when refused.
  virtual bool AddSection(const std::string& designation, const std::string& description) = 0;
  // The page's view changed and wants painting again.
  virtual void PageChanged(int /*tab*/) {}
};

// A text at a pixel position of a canvas (its top left corner).
struct PlacedText {
  int x = 0, y = 0;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

// What a page shows: the data group, its fields and add button, the
// feature canvas, the 3D side canvas and the labels of its picture.
struct CalculatorPageView {
  std::string dataCaption = "Data :";
  std::vector<std::string> fields;  // the dimension fields, as their texts
  bool fieldsEnabled = false;
  bool addEnabled = false;
  std::vector<PlacedText> features;  // empty: the canvas is cleared
  std::vector<PlacedText> side;
  std::vector<PlacedText> labels;
  // The hidden length, piece and designation fields and the designation
  // group's caption.
  std::string length = "0", pieces = "1", designation;
  std::string designationCaption = "Designation :";
};

class CalculatorPage {
 public:
  virtual ~CalculatorPage() = default;
  // The tree's selected node changed (its index in load order); the page
  // remembers it and runs its change handler.
  virtual void NodeSelected(int node) { selected_ = node; }
  // The page's add button.
  virtual void Add() {}
  // The custom-section routine (the custom fields' change handlers).
  virtual void Custom() {}
  // The picture was turned: the page computes its selected node again.
  virtual void Rotated() {}
  // A double click on the tree.
  virtual void DoubleClicked() {}
  // Text typed into dimension field `field` (the whole new text).
  virtual void FieldEdited(int /*field*/, const std::string& /*text*/) {}
  // Text typed into the hidden length (0), piece (1) or designation (2) field.
  virtual void HiddenFieldEdited(int /*which*/, const std::string& /*text*/) {}
  // A key pressed or released in the tree; auto-repeated events carry
  // `autoRepeat`.
  virtual void KeyPressed(bool /*autoRepeat*/) {}
  virtual void KeyReleased(bool /*autoRepeat*/) {}
  // Whether the page has the tree buttons "Typical type" and "All type".
  virtual bool HasTreeButtons() const { return false; }

  int SelectedNode() const { return selected_; }
  // How often the change handler computed (not held back by a key).
  int Computations() const { return computations_; }
  const CalculatorPageView& View() const { return view_; }
  // The labels of the dimension fields (empty: the page has none).
  virtual std::vector<std::string> FieldCaptions() const { return {}; }

  // The angle of the page's picture, in degrees.
  double PictureAngle() const { return angle_; }
  void SetPictureAngle(double degrees) { angle_ = degrees; }

 protected:
  int selected_ = -1;
  int computations_ = 0;
  CalculatorPageView view_;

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
