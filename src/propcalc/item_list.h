// The section calculator without widgets: the current section values the
// kind pages compute, the material boxes and their filters, the item list
// with its row writer and its commands (its table and its files are
// sections/item_list_file.h), and what the list hands to the other windows
// (the copy and the drag records). The calculator's
// texts are fixed English literals, apart from three numbered ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/item_list_file.h"
#include "sections/section_drag_record.h"

namespace quorv {

class UserInterface;

// The values the pages store (mm2, cm4, cm3, torsion mm4); the row writer
// converts them in place into the list's units.
struct CalcSectionValues {
  double Area = 0.0;
  double InertiaY = 0.0;
  double InertiaZ = 0.0;
  double ModulusAbove = 0.0;
  double ModulusUnder = 0.0;
  double ModulusLeft = 0.0;
  double ModulusRight = 0.0;
  double TorsionConstant = 0.0;  // 0 or less: the section has none
};

// What outlives one calculator window: the list's name and the 3D beta text.
struct CalculatorSession {
  std::string ItemListName;
  std::string BetaText = "0.00";
};
CalculatorSession& ProgramCalculatorSession();

// ---- Materials ----------------------------------------------------------------------

// An editable drop-down: its list and its text.
struct MaterialBox {
  std::vector<std::string> items;
  std::string text;
  int maxLength = 15;
  bool IsListItem() const;
};

struct MaterialFields {
  MaterialBox eModulus, density, poisson;
  std::string tension = "300";
  std::string compression = "-300";
};
// The boxes as a new window shows them.
MaterialFields InitialMaterialFields();

enum class MaterialField { None, EModulus, Density, Poisson, Tension, Compression };

// The character filter of a field after a change of its text; true when a
// character was removed (the E and density boxes then beep).
bool FilterMaterialText(MaterialField field, const std::vector<std::string>& items,
                        std::string& text);
// A material text read by removing characters from its front until the rest
// reads as a number ("Steel : 210000000" gives 210000000); 0 when no tail
// reads.
double ReadMaterialValue(std::string_view text);

// ---- The item list ------------------------------------------------------------------

// The field of the caller that the window focuses after a refused write.
struct WriteOutcome {
  bool written = false;
  MaterialField focus = MaterialField::None;
};

// The list's table (sections/item_list_file.h) with the calculator's
// commands on its rows and the item selector.
class ItemList : public ItemListTable {
 public:
  explicit ItemList(bool is3D) : ItemListTable(is3D) {}

  // The item selector's entries ("  1", "  2", ...).
  const std::vector<std::string>& Selector() const { return selector_; }

  // Columns 3 on of row NextItemRow from the material fields and `section`,
  // converted in place by unit number 1 to 4. Refused fields show their
  // message and write nothing.
  WriteOutcome WriteItemRow(CalcSectionValues& section, MaterialFields& materials, int unitNo,
                            const std::string& betaText, UserInterface& ui);
  // A page's add: columns 0 to 2, the row writer, the selector entry and the
  // next row. A full list is refused with its message.
  WriteOutcome AddItem(const std::string& designation, const std::string& description,
                       CalcSectionValues& section, MaterialFields& materials, int unitNo,
                       const std::string& betaText, UserInterface& ui);

  // Delete item `row` after the question; false when nothing was deleted.
  bool DeleteItem(int row, UserInterface& ui);
  // Column 1 of `row` := the answer cut to 30 characters.
  void ChangeDesignation(int row, const std::string& answer);
 private:
  std::vector<std::string> selector_;
};

// The grid's column widths and its two-line headings for the unit number
// (the 2D heading of column 10 spans columns 10 and 11; column 11's is
// empty).
std::vector<int> ItemListColumnWidths(bool is3D);
std::vector<std::string> ItemListHeadings(bool is3D, int unitNo);

// The list name from an answer: its first 24 characters, "Noname" when empty.
std::string ItemListNameFrom(const std::string& answer);
// The status bar's first panel.
std::string ItemListStatus(const std::string& name);
// ---- What the list hands to the other windows ------------------------------------------

// The rows of a design-list selection window: one per item, its columns from
// 0 (2D: 6 columns, 3D: 12).
std::vector<std::vector<std::string>> DesignListRows(const ItemList& list);

// The fields of the generation windows an item fills, as texts.
struct GenerationItem2D {
  std::string description, density, eModulus, area, inertia, above, under, tension,
      compression;
};
struct GenerationItem3D {
  std::string description, eModulus, density, area, torsion, inertiaY, inertiaZ, poisson, beta,
      kyAbove, kyUnder, kzLeft, kzRight, ratioY = "1.000", ratioZ = "1.000";
};
GenerationItem2D GenerationFields2D(const ItemList& list, int row);
GenerationItem3D GenerationFields3D(const ItemList& list, int row);

// The 3D beam-property transfer record as the calculator fills it.
struct CalculatorDragRecord3D {
  std::string Description;
  double Density = 0.0, EModulus = 0.0, Poisson = 0.0, Area = 0.0, Torsion = 0.0, InertiaY = 0.0,
         InertiaZ = 0.0, Beta = 0.0, AfterBeta1 = 0.0, AfterBeta2 = 0.0, KzLeft = 0.0,
         KzRight = 0.0, KyAbove = 0.0, KyUnder = 0.0;
};
SectionDragRecord2D DragRecord2D(const ItemList& list, int row);
CalculatorDragRecord3D DragRecord3D(const ItemList& list, int row);

// The item row the selector's text names (the copy's row); nullopt when it
// names none.
std::optional<int> SelectedItemRow(const ItemList& list, const std::string& selectorText);

// The records as a drag carries them (one value a line) and back.
std::string EncodeDragRecord2D(const SectionDragRecord2D& r);
std::optional<SectionDragRecord2D> DecodeDragRecord2D(std::string_view bytes);
// The calculator's 3D item has a type of its own: it carries fewer fields
// than a 3D section record, and the drop keeps the target's values of the
// others.
inline constexpr const char* CalculatorDragMimeType3D = "application/x-quorv-calculator-drag-3d";
std::string EncodeDragRecord3D(const CalculatorDragRecord3D& r);
std::optional<CalculatorDragRecord3D> DecodeDragRecord3D(std::string_view bytes);

}  // namespace quorv
