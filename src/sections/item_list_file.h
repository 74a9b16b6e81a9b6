// The section calculator's item list as its file holds it (".PropCalc2D",
// ".PropCalc3D"): the list's name, the count of items, then every cell of
// every item on a line of its own, in Windows-1252 with CR LF lines. The
// calculator (propcalc/) writes the rows of this table; here are the table,
// its file and the save and load commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorv {

class UserInterface;
class FileChooser;

inline constexpr int ItemListRowCount = 250;  // row 0 the heading
inline constexpr int MaxItemCount = ItemListRowCount - 1;
inline constexpr int ItemColumns2D = 12;
inline constexpr int ItemColumns3D = 15;

// The cells of the list's rows 1..NextItemRow-1 (row 0 is the grid's heading).
class ItemListTable {
 public:
  explicit ItemListTable(bool is3D);

  bool Is3D() const { return is3D_; }
  int Columns() const { return is3D_ ? ItemColumns3D : ItemColumns2D; }
  int NextItemRow() const { return nextItemRow_; }
  int ItemCount() const { return nextItemRow_ - 1; }
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);

  // Every item row cleared; NextItemRow 1.
  void Clear();

  // The file's bytes (Windows-1252, CR LF): name, count, the cells.
  std::string FileBytes(const std::string& name) const;
  // Replaces the list by a file's contents; false, with nothing changed,
  // when the file does not fit this list's mode.
  bool LoadFileBytes(std::string_view bytes, std::string& name);

 protected:
  bool is3D_;
  int nextItemRow_ = 1;

 private:
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};

// The extension of the mode's files, without the point.
std::string ItemListExtension(bool is3D);

// The save and load commands. `folder` is where the dialogs start (updated
// to the chosen file's folder); false when nothing was saved or loaded.
bool SaveItemList(const ItemListTable& list, const std::string& name, FileChooser& chooser,
                  std::string& folder, bool sound, UserInterface& ui);
bool LoadItemList(ItemListTable& list, std::string& name, FileChooser& chooser, std::string& folder,
                  UserInterface& ui);

}  // namespace quorv
