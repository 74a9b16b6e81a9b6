/*
 * Keeps the calculator's item list and turns section values and material texts into its cells.
 * AddItem writes a row's number, designation and description, then WriteItemRow checks the
 * material fields, scales the caller's section values in place and fills the remaining columns.
 * The design-list, generation and drag functions read those cells back by column number, so they
 * depend on the layout WriteItemRow uses. That layout differs between 2D and 3D in columns 6 to 8,
 * 10 and 11. Because of the scaling in place, a section has to be computed anew before it is added
 * again.
 */
#include "propcalc/item_list.h"

#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "model/user_interface.h"

namespace quorv {

// The static object is built on the first call and lives until the program ends, so what one
// window changes in it is there for the next.
CalculatorSession& ProgramCalculatorSession() {
  static CalculatorSession session;
  return session;
}

// ---- Materials ----------------------------------------------------------------------

bool MaterialBox::IsListItem() const {
  return std::find(items.begin(), items.end(), text) != items.end();
}

// The E values are in kN/m2, the unit WriteItemRow leaves unscaled for unit number 1. The lists do
// not run in parallel: Poisson has five materials, the other two have eight.
MaterialFields InitialMaterialFields() {
  MaterialFields m;
  m.eModulus.items = {"Steel : 210000000", "Aluminium : 70000000", "Copper : 115000000",
                      "Brass : 80000000",  "Bronze : 110000000",   "Concrete : 30000000",
                      "Glass : 55000000",  "Pinewood : 12000000"};
  m.density.items = {"Steel : 7850",  "Aluminium : 2700", "Copper : 8850", "Brass : 8500",
                     "Bronze : 8650", "Concrete : 2100",  "Glass : 2600",  "Pinewood : 500"};
  m.poisson.items = {"Steel : 0.29", "Aluminium : 0.33", "Copper : 0.27", "Brass : 0.27",
                     "Concrete : 0.16"};
  m.eModulus.text = m.eModulus.items.front();
  m.density.text = m.density.items.front();
  m.poisson.text = m.poisson.items.front();
  m.eModulus.maxLength = 15;
  m.density.maxLength = 6;
  m.poisson.maxLength = 15;
  return m;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Deletes the first character `accept` refuses, again until none is left
// (the box puts the text back, which runs its filter again).
bool DeleteRefused(std::string& text, const auto& accept) {
  bool removed = false;
  // After an erase the index stays, because the next character has moved into that place. `accept`
  // therefore judges positions in the text as already shortened.
  for (std::size_t i = 0; i < text.size();) {
    if (accept(text, i)) {
      ++i;
      continue;
    }
    text.erase(i, 1);
    removed = true;
  }
  return removed;
}

}  // namespace

// In the E, density and Poisson boxes a text equal to a list entry passes untouched; filtered,
// "Steel : 7850" would shrink to "7850". A text left empty gets the field's fallback: "1", "0.3",
// "120" or "-120".
bool FilterMaterialText(MaterialField field, const std::vector<std::string>& items,
                        std::string& text) {
  const bool listItem = std::find(items.begin(), items.end(), text) != items.end();
  bool removed = false;
  switch (field) {
    case MaterialField::EModulus:
    case MaterialField::Density:
      if (listItem) return false;
      removed = DeleteRefused(text, [](const std::string& t, std::size_t i) { return IsDigit(t[i]); });
      if (text.empty()) text = "1";
      return removed;
    case MaterialField::Poisson: {
      if (listItem) return false;
      removed = DeleteRefused(text, [](const std::string& t, std::size_t i) {
        if (IsDigit(t[i])) return true;
        // Only the first point of the text is kept: "0.2.9" becomes "0.29".
        return t[i] == '.' && t.find('.') == i;
      });
      if (text.empty()) text = "0.3";
      return removed;
    }
    case MaterialField::Tension:
      removed = DeleteRefused(text, [](const std::string& t, std::size_t i) { return IsDigit(t[i]); });
      if (text.empty()) text = "120";
      return removed;
    case MaterialField::Compression:
      // A single character is left alone so that a minus sign can be typed first; WriteItemRow
      // refuses a lone "-".
      if (text.size() == 1) return false;
      removed = DeleteRefused(text, [](const std::string& t, std::size_t i) {
        // The minus counts at the front of the shortened text: "a-5" becomes "-5", while "5-5"
        // becomes "55".
        return IsDigit(t[i]) || (i == 0 && t[i] == '-');
      });
      if (text.empty()) text = "-120";
      return removed;
    case MaterialField::None:
      break;
  }
  return false;
}

double ReadMaterialValue(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    double v = 0.0;
    if (ParseReal(text.substr(i), v)) return v;
  }
  return 0.0;
}

// ---- The item list ------------------------------------------------------------------

namespace {

// A cell of a value: a value that is not finite never reaches the list.
std::string ValueCell(double v, std::string_view pattern) {
  return std::isfinite(v) ? FormatFloat(v, pattern) : "n.a.";
}

// Appends a typed text not yet in the box's list, and reads its value.
double TakeMaterial(MaterialBox& box) {
  if (!box.IsListItem()) box.items.push_back(box.text);
  return ReadMaterialValue(box.text);
}

bool ReadInt(const std::string& text, std::int32_t& v) { return ParseInt(text, v); }

}  // namespace

WriteOutcome ItemList::WriteItemRow(CalcSectionValues& s, MaterialFields& m, int unitNo,
                                    const std::string& betaText, UserInterface& ui) {
  const int r = nextItemRow_;
  std::int32_t tension = 0;
  // The checks come before the first TakeMaterial, SetCell and scaling, so a refused field leaves
  // the drop-down lists and the section values as they were and the user can correct it and add
  // again.
  if (!ReadInt(m.tension, tension) || tension < 1) {
    ui.Show(MessageKind::Error, 0, "Error. Max.Tensil<=0 !");
    return {false, MaterialField::Tension};
  }
  std::int32_t compression = 0;
  if (m.compression == "-" || !ReadInt(m.compression, compression)) {
    ui.Show(MessageKind::Error, 0, "Error. ");
    return {false, MaterialField::Compression};
  }
  if (compression >= 0) {
    ui.Show(MessageKind::Error, 0, "Error. Min.Compression>=0 !");
    return {false, MaterialField::Compression};
  }
  // A value picked from the list skips the range check. A typed one has to lie strictly between 0
  // and 1, and the negated test refuses a NaN as well.
  if (!m.poisson.IsListItem()) {
    const double v = ReadMaterialValue(m.poisson.text);
    if (!(v > 0.0 && v < 1.0)) {
      ui.Show(MessageKind::Error, 0, "Error. Poisson<0 or Poisson>1 !");
      return {false, MaterialField::Poisson};
    }
  }
  const bool mm = unitNo == 2 || unitNo == 4;
  double e = TakeMaterial(m.eModulus);
  // The texts give E in kN/m2. Steel's 210000000 becomes 210 kN/mm2 for unit 2, 2.1e11 N/m2 for
  // unit 3 and 210000 N/mm2 for unit 4.
  switch (unitNo) {
    case 2: e *= 1e-6; break;
    case 3: e *= 1000.0; break;
    case 4: e *= 0.001; break;
    default: break;
  }
  SetCell(3, r, ValueCell(e, FloatFmtE3));
  SetCell(4, r, ValueCell(TakeMaterial(m.density), FloatFmtE3));
  const double poisson = TakeMaterial(m.poisson);
  SetCell(9, r, std::isfinite(poisson) ? FormatFixed(poisson, 5, 2) : "n.a.");

  // Each value goes to metres first and from there to millimetres where the unit asks for it. An
  // area of 1500 mm2 becomes 0.0015 m2 or stays 1500 mm2; an inertia of 1 cm4 becomes 1e-8 m4 or
  // 10000 mm4.
  s.Area = s.Area / 1e6 * (mm ? 1e6 : 1.0);
  SetCell(5, r, ValueCell(s.Area, FloatFmtE3));
  s.InertiaY = s.InertiaY / 1e8 * (mm ? 1e12 : 1.0);
  // From cm3: 1 becomes 1e-6 m3, or 1000 mm3 in the millimetre units.
  const auto modulus = [mm](double& v) { v = v / 1e6 * (mm ? 1e9 : 1.0); };
  modulus(s.ModulusAbove);
  modulus(s.ModulusUnder);
  // A 2D row ends here: the z inertia and the left and right moduli stay unscaled, and columns 10
  // and 11 take the stress limits that a 3D row has no place for.
  if (!is3D_) {
    SetCell(6, r, ValueCell(s.InertiaY, FloatFmtE3));
    SetCell(7, r, ValueCell(s.ModulusAbove, FloatFmtE3));
    SetCell(8, r, ValueCell(s.ModulusUnder, FloatFmtE3));
    SetCell(10, r, m.tension);
    SetCell(11, r, m.compression);
    s.TorsionConstant = 0.0;
    return {true, MaterialField::None};
  }
  s.InertiaZ = s.InertiaZ / 1e8 * (mm ? 1e12 : 1.0);
  s.TorsionConstant = s.TorsionConstant / 1e12 * (mm ? 1e12 : 1.0);
  SetCell(6, r, s.TorsionConstant > 0.0 ? ValueCell(s.TorsionConstant, FloatFmtE3) : "n.a.");
  // The inertias go in crosswise: InertiaZ under the Iyy heading, InertiaY under Izz. The
  // rectangular and rolled pages store the values of a quarter turn in 3D to suit this, so both
  // sides must change together.
  SetCell(7, r, ValueCell(s.InertiaZ, FloatFmtE3));
  SetCell(8, r, ValueCell(s.InertiaY, FloatFmtE3));
  SetCell(10, r, betaText);
  modulus(s.ModulusLeft);
  modulus(s.ModulusRight);
  SetCell(11, r, ValueCell(s.ModulusAbove, FloatFmtE2));
  SetCell(12, r, ValueCell(s.ModulusUnder, FloatFmtE2));
  SetCell(13, r, ValueCell(s.ModulusLeft, FloatFmtE2));
  SetCell(14, r, ValueCell(s.ModulusRight, FloatFmtE2));
  return {true, MaterialField::None};
}

WriteOutcome ItemList::AddItem(const std::string& designation, const std::string& description,
                               CalcSectionValues& section, MaterialFields& materials, int unitNo,
                               const std::string& betaText, UserInterface& ui) {
  if (nextItemRow_ > MaxItemCount) {
    ui.Show(MessageKind::Error, 0, "The item list is full !");
    return {};
  }
  const int r = nextItemRow_;
  SetCell(0, r, FormatInt(r));
  SetCell(1, r, designation);
  SetCell(2, r, description);
  // Columns 0 to 2 are already written when the row writer refuses. As the row counter does not
  // move then, the next add writes over the same row.
  const WriteOutcome out = WriteItemRow(section, materials, unitNo, betaText, ui);
  if (!out.written) return out;
  selector_.push_back(FormatInt(r, 3));
  ++nextItemRow_;
  return out;
}

bool ItemList::DeleteItem(int row, UserInterface& ui) {
  if (ui.Ask(MessageKind::Confirmation, 0, "Delete item ?", Buttons::YesNo) != Answer::Yes)
    return false;
  if (row >= nextItemRow_ || row < 1) {
    ui.Show(MessageKind::Information, 0, "Blank line !");
    return false;
  }
  // Column 0 keeps its row numbers and the other columns move up. With three items and row 2
  // deleted, row 2 takes row 3, row 3 takes row 4, and then the number in row 3 is cleared.
  for (int r = row; r < nextItemRow_; ++r)
    for (int c = 1; c < Columns(); ++c) SetCell(c, r, Cell(c, r + 1));
  SetCell(0, nextItemRow_ - 1, "");
  // The selector holds bare row numbers, so the last entry goes, whichever row was deleted.
  if (!selector_.empty()) selector_.pop_back();
  --nextItemRow_;
  return true;
}

void ItemList::ChangeDesignation(int row, const std::string& answer) {
  SetCell(1, row, answer.substr(0, 30));
}

// One width for each heading of ItemListHeadings, 15 in 3D and 12 in 2D. Width 0 keeps the
// designation column out of sight.
std::vector<int> ItemListColumnWidths(bool is3D) {
  if (is3D) return {25, 0, 210, 60, 60, 60, 60, 70, 70, 40, 45, 51, 51, 51, 51};
  return {25, 0, 210, 60, 60, 60, 60, 70, 70, 40, 44, 44};
}

std::vector<std::string> ItemListHeadings(bool is3D, int unitNo) {
  static const char* const forces[] = {"[kN/m2]", "[kN/mm2]", "[N/m2]", "[N/mm2]"};
  const bool mm = unitNo == 2 || unitNo == 4;
  const std::string l2 = mm ? "[mm2]" : "[m2]", l3 = mm ? "[mm3]" : "[m3]",
                    l4 = mm ? "[mm4]" : "[m4]";
  // The clamp keeps the index inside the four force units: unit number 0 reads as 1, and 7 as 4.
  std::vector<std::string> h = {"Item", "Designation", "Section description",
                                std::string("E modulus\n") + forces[std::clamp(unitNo, 1, 4) - 1],
                                "Density\n[kg/m3]", "Area\n" + l2};
  if (!is3D) {
    h.insert(h.end(), {"Moment of\ninertia " + l4, "Modulus\nabove " + l3, "Modulus\nunder " + l3,
                       "Poisson", "Max.Tension[Mpa]\nMin.Compres.[Mpa]", ""});
    return h;
  }
  h.insert(h.end(), {"Ixx Torsion\ninertia " + l4, "Iyy Moment\ninertia " + l4,
                     "Izz Moment\ninertia " + l4, "Poisson", "Beta\n[degrees]", "Ky Above\n" + l3,
                     "Ky Under\n" + l3, "Kz Left\n" + l3, "Kz Right\n" + l3});
  return h;
}

std::string ItemListNameFrom(const std::string& answer) {
  return answer.empty() ? std::string("Noname") : answer.substr(0, 24);
}

std::string ItemListStatus(const std::string& name) { return "Name of job - " + name + " -"; }

// ---- What the list hands to the other windows ------------------------------------------

namespace {

bool NotAvailable(const std::string& cell) {
  const auto b = cell.find_first_not_of(' ');
  const auto e = cell.find_last_not_of(' ');
  return b != std::string::npos && cell.substr(b, e - b + 1) == "n.a.";
}

// Blanks around the number are cut first. A blank cell or one that does not read, such as "n.a.",
// gives 0.
double Number(const std::string& cell) {
  double v = 0.0;
  const auto b = cell.find_first_not_of(' ');
  if (b == std::string::npos) return 0.0;
  const auto e = cell.find_last_not_of(' ');
  return ParseReal(std::string_view(cell).substr(b, e - b + 1), v) ? v : 0.0;
}

}  // namespace

std::vector<std::vector<std::string>> DesignListRows(const ItemList& l) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= l.ItemCount(); ++i) {
    const auto c = [&](int col) { return l.Cell(col, i); };
    if (!l.Is3D()) {
      rows.push_back({FormatInt(i, 5), c(2), c(5), c(6), c(7), c(8)});
      continue;
    }
    const std::string zero = FormatFloat(0.0, FloatFmtE5);
    // Torsion "n.a." is replaced by a tiny number, so the column stays numeric. The columns
    // without a counterpart in the list are filled with zero.
    rows.push_back({FormatInt(i, 5), c(2), c(5),
                    NotAvailable(c(6)) ? FormatFloat(1e-10, FloatFmtE5) : c(6), zero, c(7), c(8),
                    c(11), c(12), c(13), c(14), zero});
  }
  return rows;
}

// The braces fill the struct by position, hence density (column 4) before the E modulus (column
// 3).
GenerationItem2D GenerationFields2D(const ItemList& l, int r) {
  const auto c = [&](int col) { return l.Cell(col, r); };
  return {c(2), c(4), c(3), c(5), c(6), c(7), c(8), c(10), c(11)};
}

GenerationItem3D GenerationFields3D(const ItemList& l, int r) {
  const auto c = [&](int col) { return l.Cell(col, r); };
  GenerationItem3D g;
  g.description = c(2);
  g.eModulus = c(3);
  g.density = c(4);
  g.area = c(5);
  g.torsion = NotAvailable(c(6)) ? "0.000000001" : c(6);
  g.inertiaY = c(7);
  g.inertiaZ = c(8);
  g.poisson = c(9);
  g.beta = c(10);
  g.kyAbove = c(11);
  g.kyUnder = c(12);
  g.kzLeft = c(13);
  g.kzRight = c(14);
  return g;
}

// Reads the 2D meaning of the columns, with the stress limits in 10 and 11; a 3D list holds beta
// and a modulus there.
SectionDragRecord2D DragRecord2D(const ItemList& l, int r) {
  const auto n = [&](int col) { return Number(l.Cell(col, r)); };
  SectionDragRecord2D d;
  d.Description = l.Cell(2, r);
  d.Density = n(4);
  d.EModulus = n(3);
  d.Vi = n(5);
  d.Vj = n(6);
  d.ModulusAbove = n(7);
  d.ModulusUnder = n(8);
  d.MaxTension = n(10);
  d.MinCompression = n(11);
  d.Source = SectionDragSource::PropertyCalculator;
  return d;
}

CalculatorDragRecord3D DragRecord3D(const ItemList& l, int r) {
  const auto n = [&](int col) { return Number(l.Cell(col, r)); };
  CalculatorDragRecord3D d;
  d.Description = l.Cell(2, r);
  d.EModulus = n(3);
  d.Density = n(4);
  d.Area = n(5);
  // The section's own torsion constant: a near-zero one only where it has none.
  d.Torsion = NotAvailable(l.Cell(6, r)) ? 1e-9 : n(6);
  d.InertiaY = n(7);
  d.InertiaZ = n(8);
  d.Poisson = n(9);
  d.Beta = n(10);
  d.KyAbove = n(11);
  d.KyUnder = n(12);
  d.KzLeft = n(13);
  d.KzRight = n(14);
  return d;
}

std::optional<int> SelectedItemRow(const ItemList& list, const std::string& selectorText) {
  std::int32_t r = 0;
  if (!ParseInt(selectorText, r) || r < 1 || r >= list.NextItemRow()) return std::nullopt;
  return r;
}

std::string EncodeDragRecord2D(const SectionDragRecord2D& r) {
  return EncodeDragLines(r.Description,
                         {r.Density, r.EModulus, r.Vi, r.Vj, r.ModulusAbove, r.ModulusUnder,
                          r.MaxTension, r.MinCompression, r.WpWe,
                          static_cast<double>(static_cast<int>(r.Source))});
}

// The values come in the order EncodeDragRecord2D writes them, so a new field has to be put at the
// same place in both.
std::optional<SectionDragRecord2D> DecodeDragRecord2D(std::string_view bytes) {
  SectionDragRecord2D r;
  std::vector<double> v;
  if (!DecodeDragLines(bytes, 10, r.Description, v)) return std::nullopt;
  r.Density = v[0];
  r.EModulus = v[1];
  r.Vi = v[2];
  r.Vj = v[3];
  r.ModulusAbove = v[4];
  r.ModulusUnder = v[5];
  r.MaxTension = v[6];
  r.MinCompression = v[7];
  r.WpWe = v[8];
  const int source = static_cast<int>(v[9]);
  // The number is checked before the cast to the enum. An enumerator added after
  // PropertyCalculator would be refused until this limit is raised.
  if (source < 0 || source > static_cast<int>(SectionDragSource::PropertyCalculator))
    return std::nullopt;
  r.Source = static_cast<SectionDragSource>(source);
  return r;
}

std::string EncodeDragRecord3D(const CalculatorDragRecord3D& r) {
  return EncodeDragLines(r.Description,
                         {r.Density, r.EModulus, r.Poisson, r.Area, r.Torsion, r.InertiaY,
                          r.InertiaZ, r.Beta, r.AfterBeta1, r.AfterBeta2, r.KzLeft, r.KzRight,
                          r.KyAbove, r.KyUnder});
}

std::optional<CalculatorDragRecord3D> DecodeDragRecord3D(std::string_view bytes) {
  CalculatorDragRecord3D r;
  std::vector<double> v;
  if (!DecodeDragLines(bytes, 14, r.Description, v)) return std::nullopt;
  // The pointers stand in the order EncodeDragRecord3D writes. The array, the count 14 above and
  // the encoder's list have to change together, since the loop indexes the array by the number of
  // values read.
  double* fields[] = {&r.Density, &r.EModulus, &r.Poisson,   &r.Area,       &r.Torsion,
                      &r.InertiaY, &r.InertiaZ, &r.Beta,     &r.AfterBeta1, &r.AfterBeta2,
                      &r.KzLeft,  &r.KzRight,  &r.KyAbove,  &r.KyUnder};
  for (std::size_t i = 0; i < v.size(); ++i) *fields[i] = v[i];
  return r;
}

}  // namespace quorv
