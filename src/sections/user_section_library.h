// The user section libraries of 2D and 3D jobs, without widgets: a tree of
// categories (level 0) holding sections (level 1) with their records, the
// tree file and its data file, the editing steps of the library window, and
// what a section gives the generation windows, the drags and the design-list
// selection grid.
//
// Tree file ("*.USection", "*.USection3D"): one line per node in tree order,
// a tab before a section's text. Data file ("*.DT2", "*.DT3") beside it: per
// section its description line and a line of 23-character reals, one blank
// between them: 2D slots 1-6, 9, 10; 3D slots 1-5, 7-15. Windows-1252, CR LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/section_drag_record.h"

namespace quorv {

class UserInterface;
struct TUnitSystem;

// One library section (TNodeData2D: slots 1-10; TNodeData3D: slots 1-20;
// index 0 is unused).
struct LibraryRecord {
  std::string Description;
  std::array<double, 21> Slots{};
  bool operator==(const LibraryRecord&) const = default;
};

struct LibraryNode {
  int Id = 0;
  std::string Text;
  bool Section = false;  // level 1; a level-0 node is a category, whatever made it
  LibraryRecord Record;  // sections only
  std::vector<LibraryNode> Children;  // categories only
};

// The slots each file line holds, in order.
const std::vector<int>& LibraryFileSlots(bool is3D);

// A value field of the window: its slot, its control and how it shows.
enum class LibraryFieldFormat { Density, EModulus, Poisson, Angle, Scientific };
struct LibraryField {
  int slot;
  const char* control;
  LibraryFieldFormat format;
};
const std::vector<LibraryField>& LibraryFields(bool is3D);
std::string FormatLibraryValue(double x, LibraryFieldFormat format);

// The value labels with the job's units, in the order of LibraryFields.
std::vector<std::string> LibraryFieldLabels(bool is3D, const TUnitSystem& units);

// Whether the libraries were changed since they were last saved, for the
// program's run (LibraryChanged2D, LibraryChanged3D).
bool& LibraryChanged(bool is3D);

// The button states a click sets.
struct LibraryButtons {
  bool newCategory = true, newSection = true, copy = false, transfer = false;
  bool dragEnabled = false;
};

// A design-list selection row made from a library section: the description
// and the value cells from column 2 on.
struct LibraryDesignRow {
  std::string description;
  std::vector<std::string> values;
};

// The texts of the generation window's fields a transfer fills.
struct LibraryTransfer2D {
  std::string description, density, eModulus, area, inertia, above, under, tension,
      compression;
};
struct LibraryTransfer3D {
  std::string description, density, eModulus, poisson, area, ixx, iyy, izz, beta, shapeY,
      shapeZ, yAbove, yUnder, zAbove, zUnder;
};

class UserSectionLibrary {
 public:
  UserSectionLibrary(bool is3D, UserInterface& ui);

  bool Is3D() const { return is3D_; }
  const std::vector<LibraryNode>& Roots() const { return roots_; }
  // Every node in tree order (each category followed by its sections).
  std::vector<const LibraryNode*> TreeOrder() const;
  const LibraryNode* Find(int id) const;
  const LibraryNode* Selected() const { return Find(selected_); }
  int SelectedId() const { return selected_; }
  void Select(int id) { selected_ = Find(id) ? id : 0; }
  int SectionCount() const;
  // The library's file name shown (Label5).
  const std::string& FileName() const { return fileName_; }

  // ---- Editing ------------------------------------------------------------------
  // A click on node `id`: selects it, gives the button states; the tree is
  // sorted, every level.
  LibraryButtons Click(int id, bool selectionWindowOpen);
  // Each level alphabetically, letter case ignored, equal texts in their order.
  void Sort();
  // New category: first node of the tree, selected. Returns its id.
  int NewCategory(std::string_view answer);
  // New section: last child of the selected category, or a top-level
  // category when nothing is selected. An empty answer shows 2207 and adds
  // nothing. Returns the new node's id, 0 when none was added.
  int NewSection(std::string_view answer);
  // Copy of the selected section (every slot) as the last section of its
  // category, selected. 0 when nothing was copied.
  int CopySection(std::string_view answer);
  // Deletes the selected node and its children; without a selection the
  // beep (when `sound`) and 2210. The question is the caller's.
  bool DeleteSelected(bool sound);
  // The value field `field` (index into LibraryFields) was typed: the text
  // keeps its number characters; when it reads as a number and a section is
  // selected, the slot takes it. Returns the filtered text.
  std::string FieldTyped(int field, std::string_view text);
  // The field texts of the selected section (empty for a category).
  std::vector<std::string> FieldTexts() const;

  // ---- Files --------------------------------------------------------------------
  // The two files' bytes of the library as it stands.
  std::string TreeFileBytes() const;
  std::string DataFileBytes() const;
  // Reads `treePath` and its data file whole; replaces the library only when
  // both read. A wrong extension gives the beep and 2214/3688 and keeps the
  // library; a missing data file gives 2215/3689 and an empty tree. Returns
  // whether the library was replaced by the file's.
  bool Open(const std::string& treePath, bool sound);
  // Writes both files; 4906 when one cannot be written. Clears the changed
  // flag on success.
  bool Save(const std::string& treePath, bool sound);
  // Parses the two files' contents into a library (names for the messages).
  bool Parse(std::string_view treeBytes, std::string_view dataBytes, const std::string& treeName,
             const std::string& dataName);
  // The data file beside a tree file.
  static std::string DataFileOf(const std::string& treePath, bool is3D);

  // ---- What a section gives ----------------------------------------------------------
  static SectionDragRecord2D DragRecord2D(const LibraryRecord& r);
  static SectionDragBuffer3D DragRecord3D(const LibraryRecord& r);
  // The field texts of the section as they stand in the window.
  LibraryTransfer2D Transfer2D() const;
  LibraryTransfer3D Transfer3D() const;
  // "To make up design list": the sections from the selected category to
  // the end of the tree, in tree order; the last node walked is selected.
  std::vector<LibraryDesignRow> DesignRows();

 private:
  LibraryNode* FindMutable(int id);
  LibraryNode* ParentOf(int id);
  void Changed() { LibraryChanged(is3D_) = true; }

  bool is3D_;
  UserInterface& ui_;
  std::vector<LibraryNode> roots_;
  int selected_ = 0;
  int nextId_ = 1;
  std::string fileName_;
};

// The default library's tree file name.
std::string DefaultLibraryName(bool is3D);

}  // namespace quorv
