/*
 * Keeps one tree of categories and sections in memory, edits it, reads and writes it as a pair of
 * files, and turns its sections into drag records, field texts and design rows. Nodes are
 * addressed by ids, with one selected id that the editing steps and transfers work from, 0 meaning
 * no selection. The per-dimension slot and field tables steer parsing, writing, typing and
 * display, so these must agree on their order. Editing steps raise a changed flag shared by the
 * libraries of a dimension, and a successful save clears it.
 */
#include "sections/user_section_library.h"

#include <QString>
#include <algorithm>
#include <filesystem>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_text_reader.h"
#include "model/atomic_file.h"
#include "model/cp1252.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace user_section_library {

// Compared with the text after its conversion to UTF-8, so it counts bytes, and an accented letter
// takes more than one of them.
constexpr std::size_t MaxNodeText = 1000;

// A tree line holds at most a node text; a data record two lines of a few
// hundred bytes: 64 MiB is far more than any library a user keeps.
constexpr std::uint64_t kMaxLibraryFileBytes = std::uint64_t{64} << 20;

// The reason for a failure is dropped here; Save shows its own general message instead.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::string reason;
  return ReplaceFile(path, bytes, reason);
}

// Upper case lets Open compare extensions without regard to letter case: "a.usection3d" gives
// ".USECTION3D". The dot is part of the result, and a name without an extension gives an empty
// text.
std::string UpperExtension(const std::string& path) {
  return QString::fromStdString(std::filesystem::path(path).extension().string())
      .toUpper()
      .toStdString();
}

// Follows the same unit numbers as StressUnit, so lengths and stresses on the labels match: ISO
// unit 2 gives "mm" here and "kN/mm2" there, imperial unit 5 gives "ft" and "cwt/ft2".
std::string LibraryLengthUnit(const TUnitSystem& u) {
  if (u.ISO_units) return (u.UnitNo == 2 || u.UnitNo == 4) ? "mm" : "m";
  switch (u.UnitNo) {
    case 2:
    case 5: return "ft";
    case 3:
    case 6: return "yd";
    default: return "in";
  }
}

// Unit numbers count from 1 and the tables from 0. The clamp keeps a number outside the table from
// indexing past it: 0 is treated as 1, and in ISO units 7 is treated as 4.
std::string StressUnit(const TUnitSystem& u) {
  if (u.ISO_units) {
    static const char* si[] = {"kN/m2", "kN/mm2", "N/m2", "N/mm2"};
    return si[std::clamp<int>(u.UnitNo, 1, 4) - 1];
  }
  static const char* imperial[] = {"lb/in2", "lb/ft2", "lb/yd2", "cwt/in2", "cwt/ft2", "cwt/yd2"};
  return imperial[std::clamp<int>(u.UnitNo, 1, 6) - 1];
}

// A text of an input box or a file as a node text: tabs and line ends
// become blanks, so that the tree file reads back with the same levels.
std::string NodeText(std::string_view answer) {
  std::string s(answer);
  for (char& c : s)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  // Each character is replaced by one blank, so the length stays the same. A tab left in front
  // would read back as a level, and a line end would split the node in two.
  return s;
}

// Goes through QString so that letters outside ASCII, which are several bytes in the UTF-8 node
// text, are also compared without case.
bool CaseInsensitiveLess(const LibraryNode& a, const LibraryNode& b) {
  return QString::fromStdString(a.Text).compare(QString::fromStdString(b.Text),
                                                Qt::CaseInsensitive) < 0;
}

// The stable sort keeps texts that differ only in case in their present order, so repeated clicks
// do not shuffle them. The recursion ends at the sections, whose Children are empty. Sorting moves
// nodes about, so a pointer to a node taken before it may point at another one afterwards; ids
// stay right.
void SortLevel(std::vector<LibraryNode>& nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), CaseInsensitiveLess);
  for (LibraryNode& n : nodes) SortLevel(n.Children);
}

// The file error of the job readers: "<what> in <file>, line <n>".
void FileError(UserInterface& ui, int whatNo, const std::string& file, std::size_t line) {
  ui.Show(MessageKind::Error, 9014,
          FillText(9014, {Text(whatNo), file, std::to_string(line)}));
}

}  // namespace user_section_library

using namespace user_section_library;

// The order here is the file format: DataFileBytes writes and Parse reads the numbers by it,
// without any slot number in the file. Reordering or adding a slot makes existing data files read
// wrongly or fail.
const std::vector<int>& LibraryFileSlots(bool is3D) {
  static const std::vector<int> two{1, 2, 3, 4, 5, 6, 9, 10};
  static const std::vector<int> three{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  return is3D ? three : two;
}

// The position in this list is the field index used by FieldTyped, FieldTexts and the transfers,
// and it is not the slot number: 2D field 6 is slot 9. LibraryFieldLabels and the f[...] indices
// of Transfer2D and Transfer3D must change along with it.
const std::vector<LibraryField>& LibraryFields(bool is3D) {
  using F = LibraryFieldFormat;
  static const std::vector<LibraryField> two{
      {1, "MaskEdit3", F::Density},    {2, "MaskEdit4", F::EModulus},
      {3, "MaskEdit5", F::Scientific}, {4, "MaskEdit6", F::Scientific},
      {5, "MaskEdit7", F::Scientific}, {6, "MaskEdit8", F::Scientific},
      {9, "MaskEdit1", F::Scientific}, {10, "MaskEdit2", F::Scientific}};
  static const std::vector<LibraryField> three{
      {1, "MaskEdit3", F::Density},     {2, "MaskEdit4", F::EModulus},
      {3, "MaskEdit1", F::Poisson},     {4, "MaskEdit5", F::Scientific},
      {5, "MaskEdit6", F::Scientific},  {7, "MaskEdit7", F::Scientific},
      {8, "MaskEdit8", F::Scientific},  {9, "MaskEdit9", F::Angle},
      {10, "MaskEdit11", F::Angle},     {11, "MaskEdit12", F::Angle},
      {12, "MaskEdit13", F::Scientific}, {13, "MaskEdit14", F::Scientific},
      {14, "MaskEdit15", F::Scientific}, {15, "MaskEdit16", F::Scientific}};
  return is3D ? three : two;
}

std::string FormatLibraryValue(double x, LibraryFieldFormat format) {
  switch (format) {
    case LibraryFieldFormat::Density: return FormatFixed(x, 10, 3);
    case LibraryFieldFormat::EModulus: return FormatFloat(x, FloatFmtE3);
    case LibraryFieldFormat::Poisson: return FormatFixed(x, 5, 3);
    case LibraryFieldFormat::Angle: return FormatFixed(x, 7, 3);
    // Leaves the switch for the five-digit format below, which also gives the function a return on
    // every path.
    case LibraryFieldFormat::Scientific: break;
  }
  return FormatFloat(x, FloatFmtE5);
}

// One label per entry of LibraryFields, in the same order: eight in 2D, fourteen in 3D. The unit
// powers come from the length unit, so with "mm" an area shows [mm2], a section modulus [mm3] and
// an inertia [mm4].
std::vector<std::string> LibraryFieldLabels(bool is3D, const TUnitSystem& units) {
  const std::string l = LibraryLengthUnit(units);
  const std::string density = units.ISO_units ? " [kg/m3]" : " [lb/in3]";
  const std::string e = " [" + StressUnit(units) + "]";
  const std::string a = " [" + l + "2]", i = " [" + l + "4]", w = " [" + l + "3]";
  const std::string above = Text(3182) + " " + Text(3184) + w;
  const std::string under = Text(3182) + " " + Text(3185) + w;
  if (!is3D)
    return {Text(739) + density, Text(746) + e,  Text(744) + a, Text(824) + i, above, under,
            Text(units.ISO_units ? 2228 : 2234), Text(units.ISO_units ? 2229 : 2235)};
  return {Text(2077) + density, Text(746) + e, Text(862),     Text(744) + a, Text(3065) + i,
          Text(3068) + i,       Text(3069) + i, Text(3186),   Text(3071),    Text(3072),
          above,                under,          above,        under};
}

// Returns a reference so that callers can read and set the flag through the same call. It belongs
// to the dimension and not to a library object: two 2D libraries share one flag, while 2D and 3D
// do not affect each other.
bool& LibraryChanged(bool is3D) {
  static bool changed2D = false, changed3D = false;
  return is3D ? changed3D : changed2D;
}

std::string DefaultLibraryName(bool is3D) {
  return is3D ? "Default.USection3D" : "Default.USection";
}

UserSectionLibrary::UserSectionLibrary(bool is3D, UserInterface& ui) : is3D_(is3D), ui_(ui) {}

// The pointers lead into the tree itself and hold only until nodes are added, removed, sorted or
// replaced. Two nested loops are enough because sections have no children.
std::vector<const LibraryNode*> UserSectionLibrary::TreeOrder() const {
  std::vector<const LibraryNode*> order;
  for (const LibraryNode& c : roots_) {
    order.push_back(&c);
    for (const LibraryNode& s : c.Children) order.push_back(&s);
  }
  return order;
}

// Shares the search of FindMutable; the cast is harmless because that search changes nothing.
const LibraryNode* UserSectionLibrary::Find(int id) const {
  return const_cast<UserSectionLibrary*>(this)->FindMutable(id);
}

LibraryNode* UserSectionLibrary::FindMutable(int id) {
  // Ids start at 1, so 0 can stand for no selection and needs no search.
  if (id == 0) return nullptr;
  for (LibraryNode& c : roots_) {
    if (c.Id == id) return &c;
    for (LibraryNode& s : c.Children)
      if (s.Id == id) return &s;
  }
  return nullptr;
}

// Gives nullptr for a category, for an unknown id and for 0. CopySection and DeleteSelected use
// that to tell a section from a category.
LibraryNode* UserSectionLibrary::ParentOf(int id) {
  for (LibraryNode& c : roots_)
    for (LibraryNode& s : c.Children)
      if (s.Id == id) return &c;
  return nullptr;
}

int UserSectionLibrary::SectionCount() const {
  int n = 0;
  for (const LibraryNode& c : roots_) n += static_cast<int>(c.Children.size());
  return n;
}

// An id that is not in the tree clears the selection, and the buttons then keep their defaults: a
// new category or section may be made, nothing copied or transferred. A section can be transferred
// only while the selection window is closed, a category only while it is open, since the category
// feeds the design list there.
LibraryButtons UserSectionLibrary::Click(int id, bool selectionWindowOpen) {
  Select(id);
  LibraryButtons b;
  const LibraryNode* n = Selected();
  if (n != nullptr && n->Section) {
    b.newCategory = false;
    b.copy = true;
    b.transfer = !selectionWindowOpen;
    b.newSection = false;
    b.dragEnabled = true;
  } else if (n != nullptr) {
    b.newCategory = true;
    b.copy = false;
    b.transfer = selectionWindowOpen;
    b.newSection = true;
  }
  // Comes last because n points into the vectors being sorted. The selection is an id, so it still
  // names the same node after the sort.
  Sort();
  return b;
}

void UserSectionLibrary::Sort() { SortLevel(roots_); }

int UserSectionLibrary::NewCategory(std::string_view answer) {
  LibraryNode c;
  c.Id = nextId_++;
  c.Text = NodeText(answer);
  // Put in front, so it stays the first node until the next sort moves it to its alphabetical
  // place.
  roots_.insert(roots_.begin(), std::move(c));
  selected_ = roots_.front().Id;
  Changed();
  return selected_;
}

int UserSectionLibrary::NewSection(std::string_view answer) {
  LibraryNode* at = FindMutable(selected_);
  // Sections hold no children, so a selected section ends the step without a message.
  if (at != nullptr && at->Section) return 0;
  if (answer.empty()) {
    ui_.Show(MessageKind::Error, 2207, Text(2207));
    return 0;
  }
  // Set only after the checks, so a refused answer does not mark the library as changed.
  Changed();
  LibraryNode n;
  n.Id = nextId_++;
  n.Text = NodeText(answer);
  // Section stays false here, and the selection is not moved to the new node, unlike in
  // NewCategory and CopySection.
  if (at == nullptr) {  // a top-level node, which is a category
    roots_.push_back(std::move(n));
    return roots_.back().Id;
  }
  // The record's numbers start at zero, and the description starts equal to the node text. They
  // are stored separately: one goes to the data file, the other to the tree file.
  n.Section = true;
  n.Record.Description = n.Text;
  at->Children.push_back(std::move(n));
  return at->Children.back().Id;
}

int UserSectionLibrary::CopySection(std::string_view answer) {
  LibraryNode* from = FindMutable(selected_);
  LibraryNode* category = ParentOf(selected_);
  // Without a parent the selection is a category or nothing, and neither can be copied.
  if (from == nullptr || category == nullptr) return 0;
  if (answer.empty()) {
    ui_.Show(MessageKind::Error, 2207, Text(2207));
    return 0;
  }
  Changed();
  // A full copy is taken before push_back, because growing Children may move the nodes and leave
  // `from` dangling. The category pointer stays good, as roots_ itself does not grow. The copy
  // needs its own id, or Find would keep returning the first of the two.
  LibraryNode n = *from;
  n.Id = nextId_++;
  n.Text = NodeText(answer);
  n.Record.Description = n.Text;
  category->Children.push_back(std::move(n));
  selected_ = category->Children.back().Id;
  return selected_;
}

bool UserSectionLibrary::DeleteSelected(bool sound) {
  if (Selected() == nullptr) {
    if (sound) ui_.Beep();
    ui_.Show(MessageKind::Information, 2210, Text(2210));
    return false;
  }
  const int id = selected_;
  // A node without a parent is a category and goes out of roots_ together with its sections.
  if (LibraryNode* parent = ParentOf(id)) {
    std::erase_if(parent->Children, [id](const LibraryNode& n) { return n.Id == id; });
  } else {
    std::erase_if(roots_, [id](const LibraryNode& n) { return n.Id == id; });
  }
  // The id no longer names a node, so the selection is cleared before anything can look it up.
  selected_ = 0;
  Changed();
  return true;
}

// Returns the filtered text in every case, also when no slot is written, so the caller can put it
// back into the edit box. Typing "12.5" into 2D field 6 stores 12.5 in slot 9 of the selected
// section.
std::string UserSectionLibrary::FieldTyped(int field, std::string_view text) {
  std::string s(text);
  FilterRealChars(s);
  const auto& fields = LibraryFields(is3D_);
  if (field < 0 || field >= static_cast<int>(fields.size())) return s;
  LibraryNode* n = FindMutable(selected_);
  double v = 0.0;
  // A text that does not read as a number yet ("-", "1e") keeps the slot.
  if (n != nullptr && n->Section && ParseReal(s, v)) {
    n->Record.Slots[static_cast<std::size_t>(fields[static_cast<std::size_t>(field)].slot)] = v;
    Changed();
  }
  return s;
}

// Gives one text per field even without a selected section, so that the indices always fit the
// window's fields.
std::vector<std::string> UserSectionLibrary::FieldTexts() const {
  std::vector<std::string> texts;
  const LibraryNode* n = Selected();
  for (const LibraryField& f : LibraryFields(is3D_))
    texts.push_back(n != nullptr && n->Section
                        ? FormatLibraryValue(n->Record.Slots[static_cast<std::size_t>(f.slot)], f.format)
                        : std::string());
  return texts;
}

// The leading tab is the only mark of a section; Parse counts it to find the level again. Texts
// are UTF-8 in memory and Windows-1252 in the file.
std::string UserSectionLibrary::TreeFileBytes() const {
  std::string out;
  for (const LibraryNode* n : TreeOrder()) {
    if (n->Section) out += '\t';
    out += Utf8ToCp1252(n->Text);
    out += "\r\n";
  }
  return out;
}

// Nothing in a record names its node: the n-th record belongs to the n-th section of the tree
// file. Both files must therefore be made from the same TreeOrder, with no edit in between.
std::string UserSectionLibrary::DataFileBytes() const {
  std::string out;
  for (const LibraryNode* n : TreeOrder()) {
    if (!n->Section) continue;
    out += Utf8ToCp1252(n->Record.Description);
    out += "\r\n";
    bool first = true;
    for (int slot : LibraryFileSlots(is3D_)) {
      if (!first) out += ' ';
      first = false;
      out += FormatReal(n->Record.Slots[static_cast<std::size_t>(slot)]);
    }
    out += "\r\n";
  }
  return out;
}

// Only the extension changes, so "Default.USection" goes with "Default.DT2" in the same folder.
std::string UserSectionLibrary::DataFileOf(const std::string& treePath, bool is3D) {
  std::filesystem::path p(treePath);
  p.replace_extension(is3D ? ".DT3" : ".DT2");
  return p.string();
}

// Builds the new tree in locals and touches the members only at the end, so every failure leaves
// the present library as it was. The tree lines are read first, because the sections found there
// decide how many records the data file must hold.
bool UserSectionLibrary::Parse(std::string_view treeBytes, std::string_view dataBytes,
                               const std::string& treeName, const std::string& dataName) {
  std::vector<LibraryNode> roots;
  // Numbering goes on from the present ids, so an id kept from the replaced library does not name
  // a node of the new one.
  int nextId = nextId_;
  const std::vector<std::string> treeLines = SplitJobFileLines(treeBytes);
  for (std::size_t k = 0; k < treeLines.size(); ++k) {
    const std::string& line = treeLines[k];
    std::size_t tabs = 0;
    while (tabs < line.size() && line[tabs] == '\t') ++tabs;
    const std::string text = Cp1252ToUtf8(std::string_view(line).substr(tabs));
    if (line.empty()) continue;
    // Refuses a level deeper than a section, a section before the first category, and an overlong
    // text. The message counts lines from 1, hence k + 1.
    if (tabs >= 2 || (tabs == 1 && roots.empty()) || text.size() > MaxNodeText) {
      FileError(ui_, 9010, treeName, k + 1);
      return false;
    }
    LibraryNode n;
    n.Id = nextId++;
    n.Text = NodeText(text);
    n.Section = tabs == 1;
    if (n.Section)
      roots.back().Children.push_back(std::move(n));
    else
      roots.push_back(std::move(n));
  }
  const std::vector<std::string> dataLines = SplitJobFileLines(dataBytes);
  const std::vector<int>& fileSlots = LibraryFileSlots(is3D_);
  std::size_t at = 0;
  for (LibraryNode& c : roots) {
    for (LibraryNode& s : c.Children) {
      if (at + 1 >= dataLines.size()) {
        FileError(ui_, 9011, dataName, std::min(at + 1, dataLines.size()) + 1);
        return false;
      }
      // The description comes from the data file, not from the node text, so the two may differ
      // after reading.
      s.Record.Description = Cp1252ToUtf8(dataLines[at]);
      const std::string& values = dataLines[at + 1];
      std::size_t pos = 0;
      for (int slot : fileSlots) {
        while (pos < values.size() && (values[pos] == ' ' || values[pos] == '\t')) ++pos;
        std::size_t end = pos;
        while (end < values.size() && values[end] != ' ' && values[end] != '\t') ++end;
        double v = 0.0;
        if (end == pos || !ParseReal(std::string_view(values).substr(pos, end - pos), v)) {
          FileError(ui_, end == pos ? 9011 : 9010, dataName, at + 2);
          return false;
        }
        s.Record.Slots[static_cast<std::size_t>(slot)] = v;
        pos = end;
      }
      at += 2;
    }
  }
  // Records the tree names no section for would be dropped by the next save.
  for (std::size_t k = at; k < dataLines.size(); ++k) {
    // Blank lines after the last record are harmless and pass. For the message, at / 2 is the
    // number of records read, as each took two lines.
    if (TrimJobLine(dataLines[k]).empty()) continue;
    ui_.Show(MessageKind::Error, TextInFileAtLine,
             FillText(TextInFileAtLine, {FillText(TextMoreRowsThanCount, {std::to_string(at / 2)}),
                                         dataName, std::to_string(k + 1)}));
    return false;
  }
  // Everything has read by now, so the new tree takes over. The selection is cleared because its
  // id belonged to the old tree.
  roots_ = std::move(roots);
  nextId_ = nextId;
  selected_ = 0;
  return true;
}

// The extension is checked before any file is touched, and both files are read before parsing
// starts.
bool UserSectionLibrary::Open(const std::string& treePath, bool sound) {
  if (UpperExtension(treePath) != (is3D_ ? ".USECTION3D" : ".USECTION")) {
    if (sound) ui_.Beep();
    const int no = is3D_ ? 3688 : 2214;
    ui_.Show(MessageKind::Error, no, Text(no));
    return false;
  }
  const std::string treeName = std::filesystem::path(treePath).filename().string();
  const RegularFileRead tree = ReadRegularFile(treePath, kMaxLibraryFileBytes);
  if (!tree.ok()) {
    if (tree.outcome == RegularFileRead::Outcome::NotFound) {
      FileError(ui_, 9011, treeName, 1);
    } else {
      ui_.Show(MessageKind::Error, tree.textNo(), tree.Message(treePath, kMaxLibraryFileBytes));
    }
    return false;
  }
  const std::string dataPath = DataFileOf(treePath, is3D_);
  const RegularFileRead data = ReadRegularFile(dataPath, kMaxLibraryFileBytes);
  if (!data.ok()) {
    if (data.outcome == RegularFileRead::Outcome::NotFound) {
      const int no = is3D_ ? 3689 : 2215;
      ui_.Show(MessageKind::Error, no, Text(no));
      // Only a missing data file empties the tree and still takes the new file name; a data file
      // that exists but cannot be read keeps the library and its name.
      roots_.clear();
      selected_ = 0;
      fileName_ = treeName;
    } else {
      ui_.Show(MessageKind::Error, data.textNo(), data.Message(dataPath, kMaxLibraryFileBytes));
    }
    return false;
  }
  if (!Parse(tree.bytes, data.bytes, treeName, std::filesystem::path(dataPath).filename().string()))
    return false;
  fileName_ = treeName;
  return true;
}

bool UserSectionLibrary::Save(const std::string& treePath, bool sound) {
  // The data file is not attempted when the tree file fails. On a failure of either one, the file
  // name and the changed flag stay as they were.
  if (!WriteWholeFile(treePath, TreeFileBytes()) ||
      !WriteWholeFile(DataFileOf(treePath, is3D_), DataFileBytes())) {
    if (sound) ui_.Beep();
    ui_.Show(MessageKind::Error, 4906, Text(4906));
    return false;
  }
  fileName_ = std::filesystem::path(treePath).filename().string();
  LibraryChanged(is3D_) = false;
  return true;
}

SectionDragRecord2D UserSectionLibrary::DragRecord2D(const LibraryRecord& r) {
  SectionDragRecord2D d;
  d.Description = r.Description;
  d.Density = r.Slots[1];
  d.EModulus = r.Slots[2];
  d.Vi = r.Slots[3];
  d.Vj = r.Slots[4];
  d.ModulusAbove = r.Slots[5];
  d.ModulusUnder = r.Slots[6];
  d.MaxTension = r.Slots[9];
  d.MinCompression = r.Slots[10];
  d.Prismatic = true;
  d.Source = SectionDragSource::UserLibrary;
  return d;
}

SectionDragBuffer3D UserSectionLibrary::DragRecord3D(const LibraryRecord& r) {
  SectionDragBuffer3D d;
  d.Description = r.Description;
  // Drags use the slot numbers directly, not the field indices. Slot 6 has no field and no place
  // in the 3D file, so records edited or read here carry their initial zero in it.
  d.Density = r.Slots[1];
  d.EModulus = r.Slots[2];
  d.Poisson = r.Slots[3];
  d.Area = r.Slots[4];
  d.Ixx = r.Slots[5];
  d.Warping = r.Slots[6];
  d.Iyy = r.Slots[7];
  d.Izz = r.Slots[8];
  d.BetaDegrees = r.Slots[9];
  d.ShapeFactorY = r.Slots[10];
  d.ShapeFactorZ = r.Slots[11];
  d.WyAbove = r.Slots[12];
  d.WyUnder = r.Slots[13];
  d.WzAbove = r.Slots[14];
  d.WzUnder = r.Slots[15];
  return d;
}

// The field texts follow the order of LibraryFields.
LibraryTransfer2D UserSectionLibrary::Transfer2D() const {
  const LibraryNode* n = Selected();
  if (n == nullptr || !n->Section) return {};
  // The f indices are positions in the 2D field list, so this needs a 2D library: f[6] is slot 9.
  const std::vector<std::string> f = FieldTexts();
  return {n->Record.Description, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

// Needs a 3D library, whose field list gives the fourteen texts read here. An empty result is
// returned for a category or no selection.
LibraryTransfer3D UserSectionLibrary::Transfer3D() const {
  const LibraryNode* n = Selected();
  if (n == nullptr || !n->Section) return {};
  const std::vector<std::string> f = FieldTexts();
  return {n->Record.Description, f[0], f[1], f[2],  f[3],  f[4],  f[5], f[6],
          f[7],                  f[8], f[9], f[10], f[11], f[12], f[13]};
}

// Walks from the selected node to the end of the whole tree, not just to the end of its category.
// With category A holding a1 and a2 and category B holding b1, selecting A gives three rows and
// selecting B gives one.
std::vector<LibraryDesignRow> UserSectionLibrary::DesignRows() {
  std::vector<LibraryDesignRow> rows;
  const LibraryNode* start = Selected();
  if (start == nullptr) return rows;
  const auto order = TreeOrder();
  auto it = std::find(order.begin(), order.end(), start);
  const auto e5 = [](double x) { return FormatFloat(x, FloatFmtE5); };
  int last = 0;
  for (; it != order.end(); ++it) {
    const LibraryNode* n = *it;
    // Recorded before categories are skipped, so a trailing empty category can become the
    // selection too.
    last = n->Id;
    if (!n->Section) continue;
    const auto& s = n->Record.Slots;
    LibraryDesignRow row;
    row.description = n->Record.Description;
    // The cells go into the grid by position: five in 2D, twelve in 3D, where fixed zeros and
    // empty texts fill the columns a library section has no value for.
    if (!is3D_)
      row.values = {e5(s[3]), e5(s[4]), e5(s[5]), e5(s[6]), " 1.000"};
    else
      row.values = {e5(s[4]),  e5(s[5]),  e5(0.0),  e5(s[7]), e5(s[8]), e5(s[12]),
                    e5(s[13]), e5(s[14]), e5(s[15]), e5(0.0), "",       ""};
    rows.push_back(std::move(row));
  }
  selected_ = last;
  return rows;
}

}  // namespace quorv
