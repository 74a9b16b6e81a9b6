// The design-list selection windows of 2D and 3D jobs, without widgets: a
// grid of sections read from a section table, a user library or a
// calculator, each row with its tick and its own Eurocode 3 section data,
// and the copy of the ticked rows into the job's design list and the
// design-list grid of the beam-properties window.
//
// Section i stands in grid row i + 1 (two heading rows). 2D columns: 0
// number, 1 description, 2 area, 3 inertia, 4 modulus above, 5 modulus
// under, 6 ratio, 7 the tick (its cell holds the inertia out of the plane).
// 3D columns: 0 number, 1 description, 2 A, 3 Ixx, 4 H, 5 Iyy, 6 Izz, 7-8
// Wy above and under, 9-10 Wz above and under, 11 Wt, 12-13 the ratios, 14
// the tick.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "sections/section_table.h"

namespace quorv {

struct Job;
class UserInterface;
class FileChooser;
struct TDesignListEC3Data;

// The Eurocode 3 data a row was read with: the table's family, d1..d5 and
// the axis of a 2D reading; no type for rows of a library or a calculator.
struct SelectionSectionData {
  bool hasType = false;
  SectionFamily family = SectionFamily::Other;
  std::array<double, 6> dims{};
  bool strongAxis = true;
  bool operator==(const SelectionSectionData&) const = default;
};

// The design-list grid of the beam-properties window of the job's kind,
// while that window is open.
struct DesignListGridLink {
  std::function<InputGrid*()> grid;  // null: the window is closed
  // After a copy: the count box shows DesignListCount, the grid repaints.
  std::function<void()> afterCopy;
  // 3D: the ratio window is open and refreshes.
  std::function<void()> refreshRatios;
};

// Sizes every array of the design list's Eurocode 3 data to `size` entries.
void ResizeDesignListEc3(TDesignListEC3Data& d, std::size_t size);
// Entry e's Eurocode 3 data from a row's (no type clears the five types).
void SetDesignListEc3(TDesignListEC3Data& d, std::size_t e, const SelectionSectionData& s,
                      bool is3D);

class DesignListSelection {
 public:
  DesignListSelection(bool is3D, Job& job, UserInterface& ui);

  bool Is3D() const { return is3D_; }
  InputGrid& Grid() { return grid_; }
  const InputGrid& Grid() const { return grid_; }
  int TickColumn() const { return is3D_ ? 14 : 7; }
  int SectionCount() const { return sections_; }

  // Headings, three rows, nothing ticked, the copy button off, start "1".
  void FormCreate();

  // ---- The ticks --------------------------------------------------------------------
  // The tick of the section in grid row `row`.
  bool Ticked(int row) const;
  void SetTicked(int row, bool on);
  // A press on the tick column below the first row toggles it.
  void TickColumnPressed(int col, int row);
  // "All".
  void TickAll();

  // ---- Reading ----------------------------------------------------------------------
  // "Standard steel sections": the dialog, the reader, the rows. The copy
  // button is enabled afterwards in 2D whatever happened, in 3D when a file
  // was read. True when a table was read.
  bool LoadStandardSections(FileChooser& chooser, const std::string& sectionsFolder,
                            bool strongAxis);
  // The rows of a table read (the axis box of 2D at reading). Writes the
  // family flags of the design list, nothing else of it.
  void FillFromTable(const SectionTable& table, bool strongAxis);

  // ---- Rows from elsewhere ----------------------------------------------------------
  // The grid cut to three rows (one empty section row).
  void CutToThreeRows();
  // Appends a row without a Eurocode 3 type: the description and the value
  // cells from column 2 on; ticked.
  void AppendRow(const std::string& description, const std::vector<std::string>& values);
  // The calculator's rows (cells from column 0 on) in place of the grid's.
  void ReplaceRows(const std::vector<std::vector<std::string>>& rows);
  // The calculated-row interface: the grid's shape and rows, without a type.
  void SetRowCount(int rows);
  void WriteRow(int row, const std::vector<std::pair<int, std::string>>& cells);
  void EnableCopy() { copyEnabled_ = allEnabled_ = true; }
  const SelectionSectionData& RowData(int row) const;

  // ---- The copy ---------------------------------------------------------------------
  // "Copy to design list" with the start number's text: nothing without the
  // beam-properties window; a start number outside 1 .. DesignListCount + 1
  // or a value cell that is not a number gives a message and copies nothing;
  // else every ticked row, then 3024. True when the list was written.
  bool Copy(const std::string& startText, DesignListGridLink& target);

  bool CopyEnabled() const { return copyEnabled_; }
  bool AllEnabled() const { return allEnabled_; }
  const std::string& TableName() const { return tableName_; }

 private:
  void SetHeadings();
  void NumberRow(int section);
  void EnsureRowData();
  bool CheckValues(int firstCol, int lastCol) const;
  void WriteEntry(int e, int row, InputGrid& target);

  bool is3D_;
  Job& job_;
  UserInterface& ui_;
  InputGrid grid_;
  int sections_ = 0;
  // By grid row (rows 0 and 1 unused).
  std::vector<bool> ticks_;
  std::vector<SelectionSectionData> data_;
  bool copyEnabled_ = false;
  bool allEnabled_ = false;
  std::string tableName_;
};

// The unit of a length in the grid headings: "m", "mm", "in", "ft", "yd".
std::string SelectionLengthUnit(bool metric, int unitNo);

}  // namespace quorv
