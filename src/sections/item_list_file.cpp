/*
 * Keeps the item list as a table of UTF-8 text cells and moves it to and from a file in
 * Windows-1252. SaveItemList builds the bytes with FileBytes, asks for a path and replaces the
 * file; LoadItemList asks for a path, reads within a size limit and hands the bytes to
 * LoadFileBytes. Both byte functions walk the cells row by row, so a change to one needs the same
 * change in the other. nextItemRow_ alone says how many rows count as items, and SetCell does not
 * move it.
 */
#include "sections/item_list_file.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "host/file_chooser.h"
#include "model/atomic_file.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/user_interface.h"

namespace quorv {

// cells_ is sized through Columns(), which reads is3D_, so is3D_ must stay declared before cells_
// in the class.
ItemListTable::ItemListTable(bool is3D)
    : is3D_(is3D),
      cells_(ItemListRowCount, std::vector<std::string>(static_cast<std::size_t>(Columns()))) {}

// A position outside the table gives a reference to one static empty string, so the result can be
// bound without a range check by the caller.
const std::string& ItemListTable::Cell(int col, int row) const {
  static const std::string empty;
  if (row < 0 || row >= ItemListRowCount || col < 0 || col >= Columns()) return empty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void ItemListTable::SetCell(int col, int row, std::string text) {
  if (row < 0 || row >= ItemListRowCount || col < 0 || col >= Columns()) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

void ItemListTable::Clear() {
  // Starts at row 1 so that the heading in row 0 survives.
  for (int r = 1; r < ItemListRowCount; ++r)
    for (int c = 0; c < Columns(); ++c) SetCell(c, r, "");
  nextItemRow_ = 1;
}

std::string ItemListTable::FileBytes(const std::string& name) const {
  std::string out;
  const auto line = [&out](const std::string& text) {
    out += Utf8ToCp1252(text);
    out += "\r\n";
  };
  // The count follows the name because LoadFileBytes works out from it how many lines must come: a
  // 2D list of 3 items gives 2 + 3 * 12 = 38 lines.
  line(name);
  line(FormatInt(ItemCount()));
  for (int r = 1; r < nextItemRow_; ++r)
    for (int c = 0; c < Columns(); ++c) line(Cell(c, r));
  return out;
}

namespace {

// The columns of numbers: all but the designation, the description and the
// 3D list's beta, a text as the user typed it.
bool IsValueColumn(int column, bool is3D) {
  if (column == 1 || column == 2) return false;
  return !(is3D && column == 10);
}

// Gives a view into the caller's text, valid only as long as that text. "  12.5 " has its first
// other character at 2 and its last at 5, so 5 - 2 + 1 = 4 characters remain.
std::string_view TrimBlanks(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

// Checks the whole file first and touches the table only afterwards, which is what keeps the old
// list when the file is refused. Lines beyond the needed ones are ignored.
bool ItemListTable::LoadFileBytes(std::string_view bytes, std::string& name) {
  const std::vector<std::string> lines = SplitJobFileLines(bytes);
  if (lines.size() < 2) return false;
  std::int32_t n = 0;
  // A count of 0 is a valid empty list. The upper limit of 249 keeps row n inside the table's 250
  // rows.
  if (!ParseInt(lines[1], n) || n < 0 || n > MaxItemCount) return false;
  const std::size_t needed = 2 + static_cast<std::size_t>(n) * static_cast<std::size_t>(Columns());
  if (lines.size() < needed) return false;
  // Every cell but the texts holds a number or "n.a." as the list wrote it;
  // anything else is a damaged file (a doubled or lost line shifts every
  // later cell into the wrong column) and loads nothing.
  for (std::size_t k = 2; k < needed; ++k) {
    const int column = static_cast<int>((k - 2) % static_cast<std::size_t>(Columns()));
    if (!IsValueColumn(column, is3D_)) continue;
    const std::string_view cell = TrimBlanks(lines[k]);
    double value = 0.0;
    if (cell != "n.a." && !ParseReal(cell, value)) return false;
  }
  // Needed because the file may hold fewer items than the list did; the old rows beyond n would
  // otherwise keep their text.
  Clear();
  std::size_t k = 2;
  for (int r = 1; r <= n; ++r)
    for (int c = 0; c < Columns(); ++c) SetCell(c, r, Cp1252ToUtf8(lines[k++]));
  nextItemRow_ = n + 1;
  name = Cp1252ToUtf8(lines[0]);
  return true;
}

std::string ItemListExtension(bool is3D) {
  return is3D ? "PropCalc3D" : "PropCalc2D";
}

namespace {

// A full list: every cell of every row on a line of its own, none longer
// than a few hundred bytes.
constexpr std::uint64_t kMaxItemListBytes =
    std::uint64_t{2 + ItemListRowCount * ItemColumns3D} * 1024;

FileDialogRequest ItemListDialog(bool is3D, const std::string& folder) {
  const std::string ext = ItemListExtension(is3D);
  FileDialogRequest request;
  request.filter = "Beam sections *." + ext + "|*." + ext;
  request.defaultSuffix = ext;
  request.folder = folder;
  return request;
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values other than EOF, so a char above 127 must pass through
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

}  // namespace

bool SaveItemList(const ItemListTable& list, const std::string& name, FileChooser& chooser,
                  std::string& folder, bool sound, UserInterface& ui) {
  FileDialogRequest request = ItemListDialog(list.Is3D(), folder);
  request.proposedName = name + "." + ItemListExtension(list.Is3D());
  const std::string bytes = list.FileBytes(name);
  const std::optional<std::string> path = chooser.ChooseSaveFile(request);
  // No to replacing a file is a cancel.
  if (!path || !MayReplaceFile(ui, *path)) {
    ui.Show(MessageKind::Information, 0, "Saving data has failed !");
    return false;
  }
  std::string reason;
  if (!ReplaceFile(*path, bytes, reason)) {
    if (sound) ui.BeepFor(MessageKind::Error);
    ui.Show(MessageKind::Error, 4906, Text(4906));
    return false;
  }
  // Only a finished save moves the start folder; a cancel or a failed write leaves it.
  folder = FolderOf(*path);
  return true;
}

bool LoadItemList(ItemListTable& list, std::string& name, FileChooser& chooser, std::string& folder,
                  UserInterface& ui) {
  FileDialogRequest request = ItemListDialog(list.Is3D(), folder);
  request.proposedName = "*." + ItemListExtension(list.Is3D());
  const std::optional<std::string> path = chooser.ChooseOpenFile(request);
  if (!path) {
    ui.Show(MessageKind::Information, 0, "Loading data has failed !");
    return false;
  }
  const std::string ext = std::filesystem::path(*path).extension().string();
  // The limit is 3752 lines of 1024 bytes, 3842048 bytes, in both modes. The read comes before the
  // extension check, so an unreadable file gets its own message.
  const RegularFileRead file = ReadRegularFile(*path, kMaxItemListBytes);
  if (!file.ok()) {
    ui.Show(MessageKind::Error, file.textNo(), file.Message(*path, kMaxItemListBytes));
    return false;
  }
  const std::string& bytes = file.bytes;
  std::string loadedName;
  // extension() includes the point, hence the "." on the other side. With a wrong extension the ||
  // stops before LoadFileBytes, and the list is not touched.
  if (Upper(ext) != "." + Upper(ItemListExtension(list.Is3D())) ||
      !list.LoadFileBytes(bytes, loadedName)) {
    ui.Show(MessageKind::Error, 0, "The wrong data file !");
    return false;
  }
  name = loadedName;
  folder = FolderOf(*path);
  return true;
}

}  // namespace quorv
