/*
 * Computes a section from a catalogue entry or from typed dimensions and shows its features. A
 * selection, a turned picture or a released key runs the page's Change, which splits the entry's
 * text, calls the section formulas, stores the result in the host's shared section values and
 * fills view_; the host is then told to paint. Typed fields take the same way through a page's
 * custom routine. Add hands a description to the host, whose row writer scales the shared values
 * in place, so each page computes them again before or after adding. The functions near the end
 * read entries by the pages' rules without needing a page.
 */
#include "propcalc/kind_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "propcalc/catalogue.h"
#include "propcalc/item_list.h"
#include "propcalc/section_formulas.h"

namespace quorv {

namespace {

// Has to match the first node of a tree letter for letter; otherwise CustomSelected stays false
// and the node is treated as an ordinary entry.
const std::string CustomNode = "Custom-designed section";

bool IsFieldDigit(char c) { return c >= '0' && c <= '9'; }

std::string PageFixed(double v) { return FormatFixed(v, 6, 2); }

// The text after the first colon (all of it when there is none).
std::string AfterColon(std::string_view text) {
  const std::size_t colon = text.find(':');
  return std::string(colon == std::string_view::npos ? text : text.substr(colon + 1));
}

// The length test comes first because substr throws when the start lies beyond the end; a text
// that is too short gives an empty one.
std::string WithoutFirst(std::string_view text, std::size_t n) {
  return n >= text.size() ? std::string() : std::string(text.substr(n));
}

// `out` is written only when the text reads, so a caller's preset value survives a failure.
bool ReadWhole(std::string_view text, double& out) {
  std::int32_t v = 0;
  if (!ParseInt(text, v)) return false;
  out = v;
  return true;
}

bool ReadDecimal(std::string_view text, double& out) { return ParseReal(text, out); }

// A typed field text with its first bad character deleted where it stood:
// digits, and one decimal point where `point` allows it. True when a
// character was deleted.
bool DropFirstBadCharacter(std::string& text, bool point) {
  bool seenPoint = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsFieldDigit(c)) continue;
    if (c == '.' && point && !seenPoint) {
      seenPoint = true;
      continue;
    }
    // One call deletes one character at most: "1a2b" becomes "12b". A second decimal point counts
    // as bad too, so "1.2.3" becomes "1.23" where a point is allowed.
    text.erase(i, 1);
    return true;
  }
  return false;
}

// What every kind page shares: the tree, the canvases, the messages and the
// layout of the feature text.
class KindPageBase : public CalculatorPage {
 public:
  KindPageBase(CalculatorPageHost& host, int tab) : host_(host), tab_(tab) {}

  // The index is stored first because Change finds its text through it, and the host is told last
  // so that it paints the finished view.
  void NodeSelected(int node) override {
    selected_ = node;
    Change();
    Changed();
  }
  void Rotated() override {
    Change();
    Changed();
  }
  void HiddenFieldEdited(int which, const std::string& typed) override {
    std::string text = typed;
    if (which == 2) {
      // The caption counts the characters kept, not those typed: 12 characters show "30/12", and
      // 35 typed ones are cut and show "30/30".
      view_.designation = text.substr(0, 30);
      view_.designationCaption = "Designation  : 30/" + std::to_string(view_.designation.size());
    } else {
      const bool dropped = DropFirstBadCharacter(text, false);
      if (text.empty()) text = which == 0 ? "0" : "1";
      (which == 0 ? view_.length : view_.pieces) = text;
      // A refill alone is silent; the beep needs a deleted character and the sound setting.
      if (dropped && AppSettings().SoundOnWarnings) host_.PageUi().Beep();
    }
    Changed();
  }
  // While a key is held, a Change that checks this flag returns at once, so running through the
  // tree does not compute each node passed. The circular hollow page's Change does not check it.
  void KeyPressed(bool /*autoRepeat*/) override {
    if (HasKeys()) host_.Flags().TreeRecomputeOn = false;
  }
  void KeyReleased(bool autoRepeat) override {
    // Releases that belong to auto-repeat are ignored, so the flag stays off until the key is
    // really let go; then the node reached is computed once.
    if (!HasKeys() || autoRepeat) return;
    host_.Flags().TreeRecomputeOn = true;
    Change();
    Changed();
  }

 protected:
  // The tree's change handler with the selected node.
  virtual void Change() = 0;
  virtual bool HasKeys() const { return true; }

  const CatalogueTree& Tree() const {
    // Catalogue numbers start at 1 and the array at 0: tab 3 has catalogue 8 and reads trees[7].
    return host_.PageCatalogues().trees[static_cast<std::size_t>(CalculatorTabs[tab_].catalogue - 1)];
  }
  // The selected node's text; empty when none is selected.
  std::string NodeText() const {
    const CatalogueTree& tree = Tree();
    if (selected_ < 0 || selected_ >= static_cast<int>(tree.size())) return {};
    return tree[static_cast<std::size_t>(selected_)].text;
  }
  // Both tests are needed: the first node of a tree is the custom one only if it also carries that
  // text.
  bool CustomSelected() const { return selected_ == 0 && NodeText() == CustomNode; }

  CalcSectionValues& Section() { return host_.CalcSection(); }
  bool Is3D() const { return host_.Is3D(); }
  // The picture's angle; the picture cannot be turned in 3D.
  double Angle() const { return Is3D() ? 0.0 : PictureAngle(); }
  void Message(const std::string& text) { host_.PageUi().Show(MessageKind::Information, 0, text); }
  void Changed() { host_.PageChanged(tab_); }
  CalculatorFlags& Flags() { return host_.Flags(); }

  void ClearCanvases() {
    view_.features.clear();
    view_.side.clear();
  }
  void ResetHidden() {
    view_.length = "0";
    view_.pieces = "1";
    view_.designation.clear();
  }
  void Title(const std::string& text) { view_.features.push_back({5, 5, text}); }
  void FeatureLine(int row, const std::string& label, const std::string& value) {
    // Rows stand 13 pixels apart below the title: row 0 at y 22, row 6 at y 100.
    const int y = 22 + 13 * row;
    view_.features.push_back({5, y, label});
    view_.features.push_back({150, y, value});
  }
  void SideLines(double left, double right) {
    view_.side = {{10, 10, "KyLeft: " + PageFixed(left) + " cm^3"},
                  {10, 25, "KyRight: " + PageFixed(right) + " cm^3"}};
  }
  // A dimension read from a field or an entry; "Error !" and 0 when it does
  // not read.
  double Read(std::string_view text, bool whole, const char* error = "Error !") {
    double v = 0.0;
    if (!(whole ? ReadWhole(text, v) : ReadDecimal(text, v))) {
      Message(error);
      return 0.0;
    }
    return v;
  }

  // The rectangular kinds (hollow, solid, flat): the values at the picture's
  // angle into the section, then in 3D the quarter turn the 3D list takes
  // crosswise. Returns the values at the angle for the feature text.
  TurnedValues StoreRectangle(const PlainValues& p, double a, double b) {
    const TurnedValues at = TurnRectangle(p.iy, p.iz, a, b, Angle());
    CalcSectionValues& s = Section();
    s.Area = p.area;
    s.InertiaY = at.inertiaY;
    s.InertiaZ = at.inertiaZ;
    s.ModulusAbove = at.above;
    s.ModulusUnder = at.under;
    s.TorsionConstant = p.torsion;
    // In 3D Angle() is 0, so above and under belong to the unturned section, and left and right
    // are the above and under of the quarter turn. `at` keeps the unturned inertias for the
    // feature text while the section gets the turned ones. A 2D page leaves left and right alone,
    // as its list row does not use them.
    if (Is3D()) {
      const TurnedValues quarter = TurnRectangle(p.iy, p.iz, a, b, 90.0);
      s.InertiaY = quarter.inertiaY;
      s.InertiaZ = quarter.inertiaZ;
      s.ModulusLeft = quarter.above;
      s.ModulusRight = quarter.under;
    }
    return at;
  }
  void RectangleLines(const PlainValues& p, const TurnedValues& at) {
    FeatureLine(0, "G /Self weight/: ", PageFixed(SteelWeight(p.area)) + " Kg/m");
    FeatureLine(1, "A /Area/    : ", PageFixed(p.area) + " mm^2");
    FeatureLine(2, "Iyy/moment of Inertia/  : ", PageFixed(at.inertiaY) + " cm^4");
    FeatureLine(3, "Izz/moment of Inertia/  : ", PageFixed(at.inertiaZ) + " cm^4");
    FeatureLine(4, "Kyabove/Modulus/: ", PageFixed(at.above) + " cm^3");
    FeatureLine(5, "Kyunder/Modulus/: ", PageFixed(at.under) + " cm^3");
  }
  // The title and feature lines of a solid rectangle a x b, stored as the
  // page's section: the solid-rectangle and flat-bar pages show it alike.
  void SolidRectangleLines(const std::string& titleStart, const std::string& fa,
                           const std::string& fb, double a, double b) {
    Title(titleStart + fa + "x" + fb);
    const PlainValues p = SolidRectangleSection(a, b);
    RectangleLines(p, StoreRectangle(p, a, b));
  }
  void RoundLines(const PlainValues& p) {
    // The area in mm2 times 1000 mm is the volume of one metre, weighed at 7.85 g/cm3: 1000 mm2
    // gives 7.85 Kg/m.
    FeatureLine(0, "G /Self weight/: ", PageFixed(p.area * 1000.0 * 7.85 / 1e6) + " Kg/m");
    FeatureLine(1, "A /Area/    : ", PageFixed(p.area) + " mm^2");
    FeatureLine(2, "Iy,z/Moment of Inertia/  : ", PageFixed(p.iy) + " cm^4");
    FeatureLine(3, "Ky,z/Modulus/: ", PageFixed(p.w) + " cm^3");
  }
  // The field's text after a change: filtered, refilled when emptied;
  // true when it had to be corrected.
  static bool Correct(std::string& text, bool point, const char* refill) {
    const bool dropped = DropFirstBadCharacter(text, point);
    const bool emptied = text.empty();
    if (emptied) text = refill;
    return dropped || emptied;
  }
  // The host takes the numbers from the shared section, not from the arguments, so the section has
  // to be current at this call. The page is painted again whether or not the row was accepted.
  bool AddOnly(const std::string& designation, const std::string& description) {
    const bool added = host_.AddSection(designation, description);
    Changed();
    return added;
  }

  CalculatorPageHost& host_;
  int tab_;
};

// ---- Rectangular hollow --------------------------------------------------------------------

class RectHollowPage final : public KindPageBase {
 public:
  using KindPageBase::KindPageBase;
  bool HasTreeButtons() const override { return true; }
  std::vector<std::string> FieldCaptions() const override {
    return {"  a /length [mm] / :", "  b /length [mm] / :", "  v / Thickness [mm] / :"};
  }

  // The fields and the add button are switched off before the node is looked at, so an early
  // return for a heading or an empty text leaves nothing to add. A catalogue entry needs three
  // parts: "40x20x2" gives a 40, b 20 and t 2.
  void Change() override {
    if (!Flags().TreeRecomputeOn) return;
    ++computations_;
    ClearCanvases();
    customOn_ = false;
    view_.fieldsEnabled = false;
    view_.addEnabled = false;
    view_.dataCaption = "Rectangular hollow section";
    view_.fields.resize(3);
    const std::string text = NodeText();
    if (text.empty()) return;
    if (CustomSelected()) {
      view_.fieldsEnabled = true;
      view_.fields = {"20", "20", "1"};
      view_.addEnabled = true;
      // Has to be set before the call, since Custom returns at once without it. It also keeps
      // Custom idle while a catalogue entry is selected.
      customOn_ = true;
      Custom();
      return;
    }
    view_.fields[0] = view_.fields[1] = "0";
    const std::vector<std::string> parts = SplitAtX(text);
    if (parts.size() != 3) return;  // a group heading
    // The walls of the catalogue come in half millimetres too: t reads as
    // a real, as the add reads it.
    const double a = Read(parts[0], true), b = Read(parts[1], true), t = Read(parts[2], false);
    view_.fields = parts;
    view_.addEnabled = true;
    view_.dataCaption = text + " Rectangular hollow section";
    Labels(parts[0], parts[1], parts[2]);
    const PlainValues p = HollowRectangleSection(a, b, t);
    const TurnedValues at = StoreRectangle(p, a, b);
    Title(text + " Rect. hollow section features :");
    RectangleLines(p, at);
    if (Is3D()) SideLines(Section().ModulusLeft, Section().ModulusRight);
  }

  void Custom() override {
    if (!customOn_) return;
    ClearCanvases();
    const std::string& fa = view_.fields[0];
    const std::string& fb = view_.fields[1];
    const std::string& ft = view_.fields[2];
    const double a = Read(fa, false), b = Read(fb, false), t = Read(ft, false);
    view_.dataCaption = fa + "x" + fb + "x" + ft + " Rectangular hollow section";
    // 20x20x10 still passes with 20 >= 20, and 20x20x11 does not. Failing sizes are drawn as
    // labels with the error text, but the section values are not touched.
    const bool valid = a >= 2.0 * t && b >= 2.0 * t;
    if (!valid) {
      view_.addEnabled = false;
      view_.features.push_back({5, 5, "Error data !"});
    }
    Labels(fa, fb, ft);
    if (!valid) return;
    view_.addEnabled = true;
    Title(fa + "x" + fb + "x" + ft + " Rect. hollow section features :");
    const PlainValues p = HollowRectangleSection(a, b, t);
    RectangleLines(p, StoreRectangle(p, a, b));
  }

  void FieldEdited(int field, const std::string& typed) override {
    if (field < 0 || field > 2 || !Flags().EditRecomputeOn) return;
    std::string text = typed;
    // The shared flag is off while the field is rewritten, so that the rewriting does not start
    // this handler again; it must be on again before the method ends, or later edits are ignored.
    Flags().EditRecomputeOn = false;
    // Only the wall thickness may have a point. In the two side fields it is deleted, so "2.5"
    // becomes "25"; Add relies on this when it reads the sides as whole numbers.
    Correct(text, field == 2, field == 2 ? "1" : "20");
    view_.fields[static_cast<std::size_t>(field)] = text;
    Flags().EditRecomputeOn = true;
    Custom();
    Changed();
  }

  // On a catalogue entry this shows the section as it lies in the catalogue, leaving the picture's
  // angle out, with one modulus for each axis instead of above and under.
  void DoubleClicked() override {
    if (CustomSelected()) {
      Change();
      Changed();
      return;
    }
    const std::string text = NodeText();
    const std::vector<std::string> parts = SplitAtX(text);
    if (parts.size() != 3 || !Flags().TreeRecomputeOn) return;
    const double a = Read(parts[0], true), b = Read(parts[1], true), t = Read(parts[2], false);
    const PlainValues p = HollowRectangleSection(a, b, t);
    // Dividing by 20 gives half the side in centimetres, the distance to the outer edge: b = 40 mm
    // gives 2 cm.
    const double kyy = ModulusFor(p.iy, b / 20.0), kzz = ModulusFor(p.iz, a / 20.0);
    view_.features.clear();
    Title(text + " Rect. hollow section features :");
    FeatureLine(0, "G /Self weight/: ", PageFixed(SteelWeight(p.area)) + " Kg/m");
    FeatureLine(1, "A /Area/    : ", PageFixed(p.area) + " mm^2");
    FeatureLine(2, "Iyy/moment of Inertia/  : ", PageFixed(p.iy) + " cm^4");
    FeatureLine(3, "Izz/moment of Inertia/  : ", PageFixed(p.iz) + " cm^4");
    FeatureLine(4, "Kyy/Modulus/: ", PageFixed(kyy) + " cm^3");
    FeatureLine(5, "Kzz/Modulus/: ", PageFixed(kzz) + " cm^3");
    CalcSectionValues& s = Section();
    s.Area = p.area;
    s.InertiaY = p.iy;
    s.ModulusAbove = s.ModulusUnder = kyy;
    s.TorsionConstant = p.torsion;
    Changed();
  }

  void Add() override {
    // The section is computed again first because an earlier add has scaled it in place. Without
    // this, 200 mm2 added twice in metres would start the second time from 0.0002. An area of 0
    // means there is nothing to renew.
    if (selected_ == 0)
      Custom();
    else if (Section().Area != 0.0)
      Change();
    double a = 0.0, b = 0.0, t = 0.0;
    const bool read = ReadWhole(view_.fields[0], a) && ReadWhole(view_.fields[1], b) &&
                      ReadDecimal(view_.fields[2], t);
    // A tube whose opening has closed is shown but not added.
    if (!read || !(a > 2.0 * t && b > 2.0 * t)) {
      Message("Error !");
      Changed();
      return;
    }
    AddOnly("", view_.fields[0] + "x" + view_.fields[1] + "x" + view_.fields[2] + " R.H. section" +
                    RotationSuffix(Angle()));
  }

 private:
  void Labels(const std::string& a, const std::string& b, const std::string& t) {
    view_.labels = {{195, 85, " " + b + "    "}, {112, 1, " " + a + "    "}, {80, 119, " " + t + "    "}};
  }
  bool customOn_ = false;
};

// ---- Circular hollow ------------------------------------------------------------------------

class CircHollowPage final : public KindPageBase {
 public:
  using KindPageBase::KindPageBase;
  bool HasTreeButtons() const override { return true; }
  std::vector<std::string> FieldCaptions() const override {
    return {"  d /diameter [mm] / :", "  v / Thickness [mm] / :"};
  }

  void Change() override {
    ++computations_;
    ClearCanvases();
    view_.labels.clear();
    view_.fieldsEnabled = false;
    view_.addEnabled = false;
    ResetHidden();
    view_.dataCaption = "Circular hollow section";
    view_.fields.resize(2);
    const std::string text = NodeText();
    if (text.empty()) return;
    if (CustomSelected()) {
      view_.fieldsEnabled = true;
      // With the flag off, the new diameter is not computed against the thickness of the previous
      // node. The handler then runs once for the pair 22x2.
      Flags().PipeEditRecomputeOn = false;
      view_.fields[0] = "22";
      Flags().PipeEditRecomputeOn = true;
      view_.fields[1] = "2";
      Edited(1, false);
      return;
    }
    view_.fields = {"0", "0"};
    std::vector<std::string> parts = SplitAtX(AfterColon(text));
    if (parts.size() != 2) return;
    // The labels show the sizes as the catalogue writes them, while the copy in `parts` gets
    // decimal points for reading: "21,3" is drawn as it stands and read as 21.3.
    const std::vector<std::string> written = parts;
    for (std::string& p : parts) std::replace(p.begin(), p.end(), ',', '.');
    const double d = Read(parts[0], false), v = Read(parts[1], false);
    view_.fields = parts;
    view_.addEnabled = true;
    view_.dataCaption = text;
    Labels(written[0], written[1]);
    Store(d, v);
    Title(text + " features :");
    RoundLines(HollowCircleSection(d, v));
    if (Is3D()) SideLines(Section().ModulusLeft, Section().ModulusRight);
  }

  // Both field handlers with the texts as they stand (the tab change and
  // the add after the writer).
  void Custom() override {
    Edited(0, false);
    // The second run has the last word: it clears the canvases again and sets the add button by
    // the thickness field's own test.
    Edited(1, false);
    Changed();
  }

  void FieldEdited(int field, const std::string& typed) override {
    if (field < 0 || field > 1) return;
    view_.fields[static_cast<std::size_t>(field)] = typed;
    Edited(field, true);
    Changed();
  }

  void Add() override {
    AddOnly(view_.designation, "Pipe diameter:" + view_.fields[0] + "x" + view_.fields[1]);
    // Here the section is computed after the add. The row writer has just scaled the shared values
    // in place, and this brings back the page's own units for the next add.
    if (selected_ == 0)
      Custom();
    else
      Change();
    Changed();
  }

 private:
  // A text typed or written into field 0 or field 1.
  void Edited(int field, bool typed) {
    // Typed text counts only under the custom node; for a catalogue entry the handler does
    // nothing.
    if (!Flags().PipeEditRecomputeOn || !CustomSelected()) return;
    std::string& text = view_.fields[static_cast<std::size_t>(field)];
    bool corrected = DropFirstBadCharacter(text, true);
    if (text.empty()) {
      corrected = true;
      text = field == 0 ? "1" : "0";
      // Emptying the diameter resets the thickness too. The pair 1x0 then fails the test below, so
      // the add button goes off.
      if (field == 0) view_.fields[1] = "0";
    }
    const std::string& fd = view_.fields[0];
    const std::string& fv = view_.fields[1];
    view_.dataCaption = "Pipe " + fd + "x" + fv;
    Labels(fd, fv);
    const double d = Read(fd, false), v = Read(fv, false);
    // Twice the wall may equal the diameter: 10x5 passes, 10x6 does not. The diameter field's run
    // also refuses the texts "0" and "1", which include its own refill.
    const bool valid = field == 0 ? d >= 2.0 * v && fd != "0" && fd != "1" && fv != "0"
                                  : d >= 2.0 * v && fv != "0";
    ClearCanvases();
    view_.addEnabled = valid;
    ResetHidden();
    if (!valid) {
      view_.features.push_back({5, 5, field == 0 ? "Invalid data !" : "Error !"});
      return;
    }
    Store(d, v);
    Title(view_.dataCaption + " features :");
    RoundLines(HollowCircleSection(d, v));
    // A corrected text is computed at once, but the canvas tells the user
    // that the typed text was not taken as it stood.
    if (corrected && typed) {
      // Only the feature text is replaced; the section stored above and the enabled add button
      // stay.
      view_.features.clear();
      view_.features.push_back({5, 5, "Error !"});
    }
  }
  void Store(double d, double v) {
    const PlainValues p = HollowCircleSection(d, v);
    CalcSectionValues& s = Section();
    s.Area = p.area;
    s.InertiaY = s.InertiaZ = p.iy;
    s.ModulusAbove = s.ModulusUnder = p.w;
    if (Is3D()) s.ModulusLeft = s.ModulusRight = p.w;
    // A 2D row has no torsion column. In 3D the value decides whether the list shows a number or
    // "n.a.".
    s.TorsionConstant = Is3D() ? p.torsion : 0.0;
  }
  void Labels(const std::string& d, const std::string& v) {
    view_.labels = {{50, 115, v}, {132, 2, d}};
  }
};

// ---- Rectangular solid -----------------------------------------------------------------------

class RectSolidPage final : public KindPageBase {
 public:
  using KindPageBase::KindPageBase;
  std::vector<std::string> FieldCaptions() const override {
    return {"  a  / length [mm] / :", "  b  / length [mm] / :"};
  }

  // Works as on the hollow page, but with two whole-number sides taken from the text after the
  // colon. For the custom node it writes 10x10 and lets Custom compute it.
  void Change() override {
    if (!Flags().TreeRecomputeOn) return;
    ++computations_;
    ClearCanvases();
    customOn_ = false;
    view_.fieldsEnabled = false;
    view_.addEnabled = false;
    ResetHidden();
    view_.dataCaption = "Rectangular solid section";
    view_.fields.resize(2);
    const std::string text = NodeText();
    if (text.empty()) return;
    if (CustomSelected()) {
      // Both fields are filled before Custom runs, since it reads the pair.
      view_.fieldsEnabled = true;
      view_.fields[0] = "10";
      customOn_ = true;
      view_.fields[1] = "10";
      Custom();
      ResetHidden();
      Labels(view_.fields[0], view_.fields[1]);
      view_.addEnabled = true;
      return;
    }
    view_.fields = {"0", "0"};
    const std::vector<std::string> parts = SplitAtX(AfterColon(text));
    if (parts.size() != 2) return;
    const double a = Read(parts[0], true), b = Read(parts[1], true);
    Labels(parts[0], parts[1]);
    view_.fields = parts;
    view_.addEnabled = true;
    view_.dataCaption = "Rect. solid section " + parts[0] + "x" + parts[1];
    SolidRectangleLines("Rect. solid section features :", parts[0], parts[1], a, b);
    if (Is3D()) SideLines(Section().ModulusLeft, Section().ModulusRight);
  }

  void Custom() override {
    if (!customOn_) return;
    ClearCanvases();
    const std::string& fa = view_.fields[0];
    const std::string& fb = view_.fields[1];
    const double a = Read(fa, false), b = Read(fb, false);
    view_.dataCaption = "Rect. solid section " + fa + "x" + fb;
    Labels(fa, fb);
    view_.addEnabled = true;
    SolidRectangleLines("Rect. solid section features :", fa, fb, a, b);
  }

  void FieldEdited(int field, const std::string& typed) override {
    if (field < 0 || field > 1 || !Flags().EditRecomputeOn) return;
    std::string text = typed;
    Flags().EditRecomputeOn = false;
    // No point is allowed in either side, and an emptied field goes back to "10".
    Correct(text, false, "10");
    view_.fields[static_cast<std::size_t>(field)] = text;
    Flags().EditRecomputeOn = true;
    Custom();
    Changed();
  }

  void Add() override {
    if (selected_ == 0)
      Custom();
    else if (Section().Area != 0.0)
      Change();
    // The caption is read only now because Change and Custom rewrite it; the angle's suffix is
    // left off when the angle is 0.
    const std::string description = view_.dataCaption + RotationSuffix(Angle());
    double ignored = 0.0;
    for (const std::string& f : view_.fields)
      if (!ReadWhole(f, ignored)) Message("Error !");
    AddOnly(view_.designation, description);
  }

 private:
  void Labels(const std::string& a, const std::string& b) {
    view_.labels = {{182, 80, "  " + b + "    "}, {115, 6, "  " + a + "    "}};
  }
  bool customOn_ = false;
};

// ---- Circular solid --------------------------------------------------------------------------

class CircSolidPage final : public KindPageBase {
 public:
  using KindPageBase::KindPageBase;
  std::vector<std::string> FieldCaptions() const override { return {"  Diameter [mm] :"}; }

  void Change() override {
    ++computations_;
    view_.labels.clear();
    ClearCanvases();
    view_.fieldsEnabled = false;
    view_.addEnabled = false;
    view_.fields.resize(1);
    // An empty diameter is taken as "0", which stores a section of zero size. A node without text
    // therefore leaves no values of the previous node behind.
    Diameter("", false);
    ResetHidden();
    // Diameter has put its own text into the caption, so the general one is set after it.
    view_.dataCaption = "Circular solid section";
    const std::string text = NodeText();
    if (text.empty()) return;
    if (CustomSelected()) {
      view_.fieldsEnabled = true;
      Diameter("20", false);
      ResetHidden();
      // Stands at y 80, below the last of the four feature rows at y 61.
      view_.features.push_back({10, 80, "Custom-sized rounds to set up !"});
      view_.addEnabled = true;
      return;
    }
    const std::string d = AfterColon(text);
    // Called for its message alone: Diameter reads the text again without reporting a failure.
    Read(d, false);
    Diameter(d, false);
    view_.addEnabled = true;
    view_.dataCaption = text;
    if (Is3D()) SideLines(Section().ModulusLeft, Section().ModulusRight);
  }

  // The diameter field's handler with its text as it stands.
  void Custom() override {
    Diameter(view_.fields[0], false);
    Changed();
  }

  void FieldEdited(int field, const std::string& typed) override {
    if (field != 0) return;
    Diameter(typed, true);
    Changed();
  }

  void Add() override {
    // The row is written from the values of the last Diameter run; the calls after it restore the
    // units that the row writer has changed.
    AddOnly(view_.designation, "Circ.solid section diam.:" + view_.fields[0]);
    if (selected_ == 0)
      Custom();
    else
      Change();
    Changed();
  }

 private:
  // Keys in this tree leave the shared flag alone. Change does not check it either, so each node
  // passed is computed at once.
  bool HasKeys() const override { return false; }

  // Runs for every text the diameter field gets, typed or written.
  void Diameter(const std::string& written, bool typed) {
    // The copy is needed because Custom passes view_.fields[0] itself, which is overwritten
    // further down.
    std::string text = written;
    if (DropFirstBadCharacter(text, false)) {
      if (text.empty()) text = "0";
      // The field and the label carry the corrected text before the message comes up.
      view_.fields[0] = text;
      view_.labels = {{75, 1, text}};
      Message("Only integer !");
    }
    if (text.empty()) text = "0";
    view_.fields[0] = text;
    double d = 0.0;
    // A text that does not read leaves d at 0, and the section is computed for that.
    ReadDecimal(text, d);
    view_.labels = {{75, 1, text}};
    view_.dataCaption = "Circ.solid section diam.: " + text;
    view_.features.clear();
    Title("Circ.solid section diam.: " + text + " mm features:");
    const PlainValues p = SolidCircleSection(d);
    RoundLines(p);
    CalcSectionValues& s = Section();
    s.Area = p.area;
    s.InertiaY = s.InertiaZ = p.iy;
    // A round section has the same modulus on all four sides, so one value fills them in 2D and 3D
    // alike.
    s.ModulusAbove = s.ModulusUnder = s.ModulusLeft = s.ModulusRight = p.w;
    s.TorsionConstant = p.torsion;
    (void)typed;
  }
};

// ---- Flat bar --------------------------------------------------------------------------------

class FlatBarPage final : public KindPageBase {
 public:
  using KindPageBase::KindPageBase;
  bool HasTreeButtons() const override { return true; }
  std::vector<std::string> FieldCaptions() const override {
    return {"  a / Length [mm] / :", "  b /Length [mm] / :"};
  }

  void Change() override {
    if (!Flags().TreeRecomputeOn) return;
    ++computations_;
    ClearCanvases();
    customOn_ = false;
    view_.fieldsEnabled = false;
    view_.addEnabled = false;
    view_.fields = {"0", "0"};
    ResetHidden();
    view_.dataCaption = "Ribbon section";
    const std::string text = NodeText();
    if (text.empty()) return;
    if (CustomSelected()) {
      view_.fields[0] = "20";
      customOn_ = true;
      view_.fields[1] = "5";
      Custom();
      view_.fieldsEnabled = true;
      // Custom has just written "R. section 20x5" here; the general caption comes back until a
      // field is edited.
      view_.dataCaption = "Ribbon section";
      ResetHidden();
      Labels(view_.fields[0], view_.fields[1]);
      view_.addEnabled = true;
      return;
    }
    std::vector<std::string> parts = SplitAtX(text);
    // An entry that ends in a number with one decimal, such as "x2.5", is passed over, since both
    // sides are read as whole numbers. The size test keeps size() - 2 from wrapping round on a
    // short text.
    if (parts.size() != 2 || (text.size() >= 2 && text[text.size() - 2] == '.')) return;
    // The first part still carries an 11-character name in front of the side a; FlatBarDimensions
    // cuts the same number.
    parts[0] = WithoutFirst(parts[0], 11);
    Labels(parts[0], parts[1]);
    const double a = Read(parts[0], true), b = Read(parts[1], true);
    view_.fields = parts;
    view_.addEnabled = true;
    view_.dataCaption = text;
    SolidRectangleLines("Ribbon section features :", parts[0], parts[1], a, b);
    if (Is3D()) SideLines(Section().ModulusLeft, Section().ModulusRight);
  }

  void Custom() override {
    if (!customOn_) return;
    ClearCanvases();
    const std::string& fa = view_.fields[0];
    const std::string& fb = view_.fields[1];
    const double a = Read(fa, false), b = Read(fb, false);
    view_.dataCaption = "R. section " + fa + "x" + fb;
    Labels(fa, fb);
    view_.addEnabled = true;
    SolidRectangleLines("Ribbon section features :", fa, fb, a, b);
  }

  void FieldEdited(int field, const std::string& typed) override {
    if (field < 0 || field > 1) return;
    std::string text = typed;
    const char* refill = field == 0 ? "40" : "5";
    // The refill happens outside the flag's test, so an emptied field never stays empty. With the
    // flag off, other text is stored as typed and still computed.
    if (text.empty()) text = refill;
    if (Flags().EditRecomputeOn) {
      Flags().EditRecomputeOn = false;
      Correct(text, false, refill);
      Flags().EditRecomputeOn = true;
    }
    view_.fields[static_cast<std::size_t>(field)] = text;
    Custom();
    Changed();
  }

  void Add() override {
    // Renews the values that an earlier add has scaled, as on the hollow page, before the row is
    // written.
    if (selected_ == 0)
      Custom();
    else if (Section().Area != 0.0)
      Change();
    AddOnly(view_.designation,
            "R. section " + view_.fields[0] + "x" + view_.fields[1] + RotationSuffix(Angle()));
  }

 private:
  void Labels(const std::string& a, const std::string& b) {
    view_.labels = {{202, 38, "  " + b + "    "}, {110, 11, "  " + a + "    "}};
  }
  bool customOn_ = false;
};

// ---- Rolled U, I, T and L ------------------------------------------------------------------

// The height part of a channel entry ("HR U50" -> "50") and of an I entry,
// whose name before the height has one of three lengths.
std::string ChannelHeightText(const std::string& part1) {
  // "HR U50" loses "HR " and then the U; a height without the U, as in "HR 50", passes the second
  // step unchanged.
  std::string h = WithoutFirst(part1, 3);
  if (!h.empty() && h[0] == 'U') h.erase(0, 1);
  return h;
}
std::string IBeamHeightText(const std::string& entry, const std::string& part1) {
  // The third character of the entry tells how long the name is: B means 9 characters, P means 17,
  // anything else 4. "IPE 80x46" has an E there, so "IPE 80" loses 4 and leaves "80".
  const std::size_t skip = entry.size() > 2 && entry[2] == 'B'   ? 9
                           : entry.size() > 2 && entry[2] == 'P' ? 17
                                                                 : 4;
  return WithoutFirst(part1, skip);
}

// One class serves four tabs: 5 is L, 6 is T, 7 is U and 8 is I. The dimensions in an entry's text
// give only the geometry; area, inertias and moduli come from the entry's record in the value
// table. tab_ selects the way the name is cut, the order of the record and the turning formula.
class RolledPage final : public KindPageBase {
 public:
  RolledPage(CalculatorPageHost& host, int tab) : KindPageBase(host, tab) {}
  bool HasTreeButtons() const override { return tab_ != 6; }

  void Change() override {
    if (!Flags().TreeRecomputeOn) return;
    ++computations_;
    ClearCanvases();
    view_.labels.clear();
    ResetHidden();
    view_.dataCaption = tab_ == 7 ? "Hot rolled U section"
                        : tab_ == 8 ? "I section"
                        : tab_ == 6 ? "T section"
                                    : "L section";
    view_.addEnabled = tab_ == 6;
    if (selected_ < 0 || selected_ > 300) return;
    const std::string entry = NodeText();
    if (entry.empty()) return;
    if (tab_ == 7 || tab_ == 8) view_.dataCaption = entry;
    if (tab_ == 6) view_.dataCaption = entry + " section";
    if (tab_ == 5) {
      // L nodes whose text ends in a point or an "n" are not looked up: the general caption stays
      // and the add button is off.
      const char last = entry.back();
      if (last == '.' || last == 'n') return;
      view_.dataCaption = entry;
    }
    const std::vector<std::string>& table = host_.PageCatalogues().valueTable;
    // The whole entry text is the key, so a node without a record of its own stops here with the
    // add button off.
    const std::optional<int> line = RolledRecordLine(tab_, table, entry);
    if (!line) {
      view_.addEnabled = false;
      return;
    }
    recordLine_ = *line;
    view_.addEnabled = true;
    if (tab_ == 7) view_.dataCaption = entry + " section";

    // The record's values; an L record holds its moments before its moduli.
    double value[7] = {};
    // value[i] is the table line i places below the name: 1 the mass, 2 the area, 3 the y inertia,
    // then the rest by kind. A line that does not read or lies past the table's end gives a
    // message and 0.
    for (int i = 1; i <= 6; ++i) {
      const std::size_t at = static_cast<std::size_t>(*line + i);
      if (at >= table.size() || !ReadDecimal(table[at], value[i])) {
        Message("Error !");
        value[i] = 0.0;
      }
    }
    // The mass is shown as the table writes it, without being formatted again.
    const std::string mass =
        static_cast<std::size_t>(*line + 1) < table.size() ? table[static_cast<std::size_t>(*line + 1)] : "";
    RolledValues v;
    v.A = value[2];
    v.Iy = value[3];
    if (tab_ == 5) {
      v.Iz = value[4];
      v.Wy = value[5];
      v.Wz = value[6];
    } else {
      v.Wy = value[4];
      v.Iz = value[5];
      v.Wz = value[6];
    }
    const std::vector<std::string> parts = SplitAtX(entry);
    // A missing part gives an empty text instead of an index past the vector's end.
    const auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const double alpha = Angle();
    // `at` holds the values at the picture's angle and feeds the feature text; `quarter` holds
    // those at 90 degrees and is used only in 3D.
    TurnedValues at, quarter;
    std::string centroid;
    switch (tab_) {
      case 7: {  // U
        const std::string h = ChannelHeightText(part(0));
        const double hv = Read(h, true), bv = Read(part(1), true);
        at = ChannelTurned(v, hv, bv, alpha);
        quarter = ChannelTurned(v, hv, bv, 90.0);
        // Inertia over modulus is the distance to the outer edge in cm: 20 cm4 over 5 cm3 gives
        // 4.00. A modulus of 0 gives 0 instead of a division by zero.
        centroid = FormatFixed(v.Wz != 0.0 ? v.Iz / v.Wz : 0.0, 3, 2);
        view_.labels = {{120, 139, " " + part(1) + "   "}, {58, 42, " " + h + "   "}, {155, 30, centroid}};
        break;
      }
      case 8: {  // I
        const std::string h = IBeamHeightText(entry, part(0));
        const double hv = Read(h, true), bv = Read(part(1), true);
        at = IBeamTurned(v, hv, bv, alpha);
        quarter = IBeamTurned(v, hv, bv, 90.0);
        view_.labels = {{109, 144, " " + part(1) + "    "}, {50, 82, " " + h + "    "}};
        break;
      }
      case 6: {  // T
        // The kind's letter is cut off: "T50x50x6" gives width 50, height 50 and thickness 6.
        const std::string b = WithoutFirst(part(0), 1);
        const double bv = Read(b, false), hv = Read(part(1), false), tv = Read(part(2), false);
        at = TeeTurned(v, bv, hv, tv, alpha);
        quarter = TeeTurned(v, bv, hv, tv, 90.0);
        centroid = FormatFixed(v.Wy != 0.0 ? v.Iy / v.Wy : 0.0, 3, 2);
        view_.labels = {{113, 111, "  " + b + "   "}, {34, 53, "  " + part(1) + "   "},
                        {136, 53, "  " + centroid + "   "}};
        break;
      }
      default: {  // L
        // The name before the first leg has 13 characters when the entry starts with C, otherwise
        // 10.
        std::string first = WithoutFirst(part(0), entry[0] == 'C' ? 13 : 10);
        std::string second = part(1);
        // Entries that do not start with C have their legs exchanged: with 40x20 in the text, a is
        // 20 and b is 40. AngleDimensions does the same and has to stay in step.
        if (entry[0] != 'C') std::swap(first, second);
        // A message of its own for each dimension tells which one did not read.
        const double a = Read(first, false, "Error1 !"), b = Read(second, false, "Error2 !"),
                     t = Read(part(2), false, "Error3 !");
        at = AngleTurned(v, a, b, t, alpha);
        quarter = AngleTurned(v, a, b, t, 90.0);
        const AngleAxes axes = AngleAxesOf(v, a, b, t);
        const std::string e1 = FormatFixed(axes.e1, 3, 1), e2 = FormatFixed(axes.e2, 3, 1);
        centroid = "e1: " + e1 + " e2: " + e2;
        view_.labels = {{117, 128, "  " + second + "   "}, {40, 43, "  " + first + "   "},
                        {125, 112, "  " + e2 + "  "}, {67, 37, "  " + e1 + "  "}};
        break;
      }
    }
    CalcSectionValues& s = Section();
    // The record gives cm2 and the section takes mm2, hence the factor 100.
    s.Area = v.A * 100.0;
    s.InertiaY = at.inertiaY;
    s.InertiaZ = at.inertiaZ;
    s.ModulusAbove = at.above;
    s.ModulusUnder = at.under;

    Title(entry + (tab_ == 5 ? " features :" : " section features :"));
    FeatureLine(0, "G /Self weight/: ", mass + " Kg/m");
    FeatureLine(1, "A /Area/    : ", PageFixed(s.Area) + " mm^2");
    FeatureLine(2, "Iyy/moment of Inertia/  : ", PageFixed(at.inertiaY) + " cm^4");
    FeatureLine(3, "Izz/moment of Inertia/  : ", PageFixed(at.inertiaZ) + " cm^4");
    const bool x = tab_ == 5 || tab_ == 6;
    FeatureLine(4, x ? "Kxabove/Modulus/: " : "Kyabove/Modulus/: ", PageFixed(at.above) + " cm^3");
    FeatureLine(5, x ? "Kxunder/Modulus/: " : tab_ == 8 ? "Kyunder /Modulus/: " : "Kyunder/Modulus/: ",
                PageFixed(at.under) + " cm^3");
    if (tab_ != 8) FeatureLine(6, "e /Centroid/: ", centroid + " cm");

    // The feature lines above are already built from `at`, so replacing the inertias here changes
    // only what the list receives.
    if (Is3D()) {
      s.InertiaY = quarter.inertiaY;
      s.InertiaZ = quarter.inertiaZ;
      s.ModulusLeft = quarter.above;
      s.ModulusRight = quarter.under;
      SideLines(s.ModulusLeft, s.ModulusRight);
    }
  }

  void Add() override {
    // Comes first for two reasons: it renews the values an earlier add has scaled, and it sets the
    // caption that serves as the description.
    Change();
    AddOnly(view_.designation, view_.dataCaption + RotationSuffix(Angle()));
  }

  int RecordLine() const { return recordLine_; }

 private:
  int recordLine_ = -1;
};

}  // namespace

// `tab` is an index into CalculatorTabs, so it must be 0 to 8; 5 to 8 share the last case. The
// page keeps a reference to `host`, which has to outlive it.
std::unique_ptr<CalculatorPage> MakeKindPage(int tab, CalculatorPageHost& host) {
  switch (tab) {
    case 0: return std::make_unique<RectHollowPage>(host, tab);
    case 1: return std::make_unique<CircHollowPage>(host, tab);
    case 2: return std::make_unique<RectSolidPage>(host, tab);
    case 3: return std::make_unique<CircSolidPage>(host, tab);
    case 4: return std::make_unique<FlatBarPage>(host, tab);
    default: return std::make_unique<RolledPage>(host, tab);
  }
}

// There is at least one part, even for an empty text, so parts[0] may be read unchecked. Each
// small x splits, also one inside a name: "40x20x2" gives three parts, "40x" gives "40" and an
// empty one.
std::vector<std::string> SplitAtX(std::string_view text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == 'x')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// ---- The dimensions as the pages read them (for a check over the trees) ----------------------

namespace {
// Strict where the pages are lenient: a wrong number of parts or one that does not read gives
// nullopt, not a message and 0. Dimensions beyond `count` keep their defaults.
std::optional<EntryDimensions> ReadParts(const std::vector<std::string>& parts, bool wholeA,
                                         bool wholeB, int count) {
  if (static_cast<int>(parts.size()) != count) return std::nullopt;
  EntryDimensions d;
  if (!(wholeA ? ReadWhole(parts[0], d.a) : ReadDecimal(parts[0], d.a))) return std::nullopt;
  if (count > 1 && !(wholeB ? ReadWhole(parts[1], d.b) : ReadDecimal(parts[1], d.b))) return std::nullopt;
  if (count > 2 && !ReadDecimal(parts[2], d.t)) return std::nullopt;
  return d;
}
}  // namespace

std::optional<EntryDimensions> RectHollowDimensions(std::string_view text) {
  return ReadParts(SplitAtX(text), true, true, 3);
}
std::optional<EntryDimensions> CircHollowDimensions(std::string_view text) {
  std::string after = AfterColon(text);
  // Equal lengths mean that no colon was found, because a found colon is always cut off. Such a
  // text is not taken as an entry here.
  if (after.size() == text.size()) return std::nullopt;
  std::replace(after.begin(), after.end(), ',', '.');
  return ReadParts(SplitAtX(after), false, false, 2);
}
std::optional<EntryDimensions> RectSolidDimensions(std::string_view text) {
  return ReadParts(SplitAtX(AfterColon(text)), true, true, 2);
}
std::optional<EntryDimensions> CircSolidDimensions(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return std::nullopt;
  return ReadParts({AfterColon(text)}, false, false, 1);
}
std::optional<EntryDimensions> FlatBarDimensions(std::string_view text) {
  // The same three rules as in the ribbon page's Change: two parts, no one-decimal ending, 11
  // characters cut. A change to one belongs in the other.
  std::vector<std::string> parts = SplitAtX(text);
  if (parts.size() != 2 || (text.size() >= 2 && text[text.size() - 2] == '.')) return std::nullopt;
  parts[0] = WithoutFirst(parts[0], 11);
  return ReadParts(parts, true, true, 2);
}
std::optional<EntryDimensions> ChannelDimensions(std::string_view entry) {
  std::vector<std::string> parts = SplitAtX(entry);
  if (parts.size() < 2) return std::nullopt;
  return ReadParts({ChannelHeightText(parts[0]), parts[1]}, true, true, 2);
}
std::optional<EntryDimensions> IBeamDimensions(std::string_view entry) {
  std::vector<std::string> parts = SplitAtX(entry);
  if (parts.size() < 2) return std::nullopt;
  return ReadParts({IBeamHeightText(std::string(entry), parts[0]), parts[1]}, true, true, 2);
}
std::optional<EntryDimensions> TeeDimensions(std::string_view entry) {
  std::vector<std::string> parts = SplitAtX(entry);
  if (parts.size() != 3) return std::nullopt;
  parts[0] = WithoutFirst(parts[0], 1);
  return ReadParts(parts, false, false, 3);
}
std::optional<EntryDimensions> AngleDimensions(std::string_view entry) {
  std::vector<std::string> parts = SplitAtX(entry);
  if (parts.size() != 3 || entry.empty()) return std::nullopt;
  parts[0] = WithoutFirst(parts[0], entry[0] == 'C' ? 13 : 10);
  // Exchanges the legs after the name has been cut from the first part; the other way round, the
  // cut would hit the wrong leg.
  if (entry[0] != 'C') std::swap(parts[0], parts[1]);
  return ReadParts(parts, false, false, 3);
}

// Finds the table line that equals the entry; the record's values follow below it. Ranges are
// searched in order with both ends included, and the first match wins. For tabs 6 to 8 a record
// moved outside its ranges is no longer found.
std::optional<int> RolledRecordLine(int tab, const std::vector<std::string>& table,
                                    std::string_view entry) {
  struct Range {
    int from, to;
  };
  std::vector<Range> ranges;
  // An empty table gives -1, so the loops below do not run and the result is nullopt.
  const int last = static_cast<int>(table.size()) - 1;
  switch (tab) {
    case 7: ranges = {{0, 500}, {2150, 3450}}; break;
    case 8: ranges = {{0, 300}, {1200, 1800}}; break;
    case 6: ranges = {{0, 500}}; break;
    default: ranges = {{0, last}}; break;
  }
  for (const Range& r : ranges)
    for (int i = r.from; i <= std::min(r.to, last); ++i)
      if (table[static_cast<std::size_t>(i)] == entry) return i;
  return std::nullopt;
}

// The angle is rounded to whole degrees: 44.6 gives " Rotate :45 deg.".
std::string RotationSuffix(double degrees) {
  if (degrees == 0.0) return {};
  return " Rotate :" + std::to_string(std::lround(degrees)) + " deg.";
}

std::optional<int> RotationAnswer(std::string_view answer) {
  if (answer.empty()) return std::nullopt;
  for (const char c : answer)
    if (!IsFieldDigit(c)) return std::nullopt;
  std::int32_t v = 0;
  // The length is tested before the parse, so a long row of digits is refused without being read.
  // "359" is the largest answer taken; "360" gives nullopt.
  if (answer.size() > 3 || !ParseInt(answer, v) || v < 0 || v > 359) return std::nullopt;
  return v;
}

std::optional<AxesOverlayDrawing> SectionAxesOverlay(double degrees, int width, int height) {
  if (degrees == 100.0) return std::nullopt;
  AxesOverlayDrawing d;
  const long rounded = std::lround(degrees);
  const int w2 = static_cast<int>(std::lround(width / 2.0));
  const int h2 = static_cast<int>(std::lround(height / 2.0));
  // The axes and their letters are drawn only when the rounded angle is not 0; the other texts are
  // drawn either way. On a canvas of 200 by 100 the lines cross at (100, 50) and end 15 pixels
  // from the edges.
  if (rounded != 0) {
    d.lines = {{15, h2, width - 15, h2}, {w2, 15, w2, height - 15}};
    d.texts = {{20, h2 - 15, "Y"}, {width - 20, h2 - 15, "Y"}, {w2 - 15, 5, "Z"}, {w2 - 15, height - 17, "Z"}};
  }
  d.texts.push_back({6, 5, "ABOVE"});
  d.texts.push_back({6, height - 17, "UNDER"});
  d.texts.push_back({width - 85, height - 17, "Rotate :" + std::to_string(rounded) + " deg."});
  return d;
}

}  // namespace quorv
