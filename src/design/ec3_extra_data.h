// The Eurocode 3 extra-data window without widgets: per beam or per
// design-list entry the section type and its plate dimensions, in 2D the
// strong axis, and per beam the buckling ratios, the partial factors and
// the buckling options. The Qt window (ui/) shows these grids and forwards
// the user's events; tests drive the model directly.
//
// Grids have two header rows; entry n sits in row n + 1. Types, strong
// axes, options and by-program flags reach the job at once; dimensions and
// ratios at OK or after an undo or redo. Cancel puts back what the last load
// found (and the section properties a strong-axis change wrote).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grids/input_grid.h"
#include "model/beam_properties.h"

namespace quorv {

struct Job;
class UserInterface;

// The grids, in the order of their undo buttons; the type grid last.
enum EC3Grid : int {
  GridRectSolid = 0,
  GridIOrH = 1,
  GridRectHollow = 2,
  GridCircular = 3,
  GridU = 4,
  GridBuckling = 5,
  GridType = 6,
};
inline constexpr int EC3DimensionGrids = 5;

// Type-grid column of a dimension grid (and the notebook page + 1).
constexpr int TypeColumnOf(int grid) { return grid + 1; }

// The plate dimensions a dimension grid shows in its columns 1.., per
// section kind: b h tw tf r (I or H, U), b h t r (rectangular hollow),
// b h (rectangular solid), t (circular hollow). `D` holds the arrays of the
// beams or of the design-list entries.
inline constexpr int EC3ValueColumns[EC3DimensionGrids] = {2, 5, 4, 1, 5};
template <typename D>
std::vector<std::vector<double>*> EC3PlateDimensions(D& d, int grid) {
  switch (grid) {
    case GridRectSolid: return {&d.RectWidth, &d.RectHeight};
    case GridIOrH: return {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius};
    case GridRectHollow: return {&d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius};
    case GridCircular: return {&d.CHSThickness};
    default: return {&d.U1, &d.U2, &d.U3, &d.U4, &d.U5};
  }
}
// The field width of a dimension value: the root radii are one place wider.
int EC3DimensionWidth(int grid, int col);
// The two header rows of the section kinds (columns 1-5 of `type`) and of
// the plate dimensions (columns 1.. of each dimension grid, by EC3Grid), with
// the millimetre or inch unit rows.
void WriteEC3TypeHeaders(InputGrid& type);
void WriteEC3DimensionHeaders(const std::array<InputGrid*, EC3DimensionGrids>& grids, bool metric);

// What the beam-properties window offers the strong-axis change: its pages
// and the refresh entries.
class PropertyPages {
 public:
  virtual ~PropertyPages() = default;
  virtual int Page() const = 0;
  virtual void SetPage(int page) = 0;
  virtual void ApplyPageRules() = 0;
  virtual void RefreshDesignListGrid() = 0;
};

struct EC3Controls {
  bool designList = false;
  bool threeD = false;
  bool bucklingPanelVisible = false;
  bool torsionalBoxVisible = false;
  bool torsionalBox = true;
  bool outOfPlaneBox = false;
  bool outOfPlaneVisible = true;
  bool outOfPlaneEqualEnabled = false;  // Button23 (2D)
  int interaction = 2;                  // 1 Annex A, 2 Annex B
  std::array<std::string, 3> gammas;    // M0, M1, M2
  int page = 0;                         // 0..4
};

class Eurocode3ExtraDataModel {
 public:
  Eurocode3ExtraDataModel(Job& job, UserInterface& ui, bool designList);

  // Texts, headers, the load, the boxes (the window's creation).
  void FormCreate();
  // (Re)loads every grid and box from the job and retakes the Cancel copies.
  void FillEurocode3Grids();

  InputGrid& Grid(int grid) { return *grids_[static_cast<std::size_t>(grid)]; }
  const InputGrid& Grid(int grid) const { return *grids_[static_cast<std::size_t>(grid)]; }
  UndoHistory& History(int grid) { return histories_[static_cast<std::size_t>(grid)]; }
  const EC3Controls& Controls() const { return controls_; }
  bool DesignList() const { return designList_; }
  bool ThreeD() const { return threeD_; }
  int EntryCount() const;

  // ---- Display -----------------------------------------------------------
  bool Greyed(int grid, int col, int row) const;
  // The check-box cells and whether they are ticked.
  bool IsCheckCell(int grid, int col, int row) const;
  bool Ticked(int grid, int col, int row) const;
  bool CanSelect(int grid, int col, int row) const;
  // The strong-axis column of a dimension grid in 2D, 0 when none.
  int StrongColumn(int grid) const;
  // Whether an edit of (col) of `grid` is recorded for undo.
  bool Recorded(int grid, int col) const;
  std::string BucklingHint(int col, int row) const;
  bool BucklingArmed() const { return dragArmed_; }

  // ---- Events --------------------------------------------------------------
  void TypeGridClick(int col, int row);
  void SetPage(int page) { controls_.page = page; }
  // A press on a data cell of a dimension or the buckling grid (the
  // check-box columns: strong axis, by program).
  void CellPress(int grid, int col, int row);
  void SetOutOfPlane(bool on);
  void SetInteraction(int method);
  void SetTorsionalBox(bool on) { controls_.torsionalBox = on; }
  void SetGamma(int i, std::string text) { controls_.gammas[static_cast<std::size_t>(i)] = std::move(text); }
  // The editor of a grid opened on a cell / the user changed its text.
  void EditorOpened(int grid, int col, int row);
  void TextEdited(int grid, int col, int row, const std::string& text);

  // ---- Editing aids ----------------------------------------------------------
  void TypeCopy(int typeColumn);
  void TextCopy(int grid, int col);
  void StrongAxisCopy(int grid);
  void ByProgramCopy();
  void Undo(int grid);
  void Redo(int grid);
  // Ctrl+Z / Ctrl+Y: the visible page's grid, then the buckling grid.
  void UndoKey();
  void RedoKey();
  void ArmBuckling(int row);
  void DisarmBuckling() { dragArmed_ = false; }
  bool DropBuckling(int row);

  // ---- Ending --------------------------------------------------------------------
  // OK: stores and checks; true when the window closes.
  bool AcceptEurocode3Data();
  void CancelChanges();  // Cancel: the copies back
  void FormClose();
  // "Standard steel sections": the job's flag; the window opens the generation.
  void StandardSectionsDone();

  // The beam-properties window while it is open (null when closed).
  std::function<PropertyPages*()> propertyPages;
  // After a change the window must repaint (grids, boxes).
  std::function<void()> onChanged;

 private:
  std::size_t Slot(int n) const { return static_cast<std::size_t>(designList_ ? n : n - 1); }
  std::vector<bool>& TypeFlag(int typeColumn);
  bool HasType(int n, int typeColumn) const;
  std::vector<bool>* StrongFlag(int grid);
  std::vector<std::vector<double>*> Dimensions(int grid);
  void SizeArrays();
  void TypeRule(int n);
  void GreyForType(int n);
  void WriteDimensions(int n);
  void WriteBack(int grid);
  void StoreEntry(int n);
  void TakeCopies();
  void StrongAxisChange(int grid, int row);
  void Changed() const { if (onChanged) onChanged(); }
  bool Prismatic(int b) const;
  bool Metric() const;
  void SetHeaders();

  Job& job_;
  UserInterface& ui_;
  bool designList_;
  bool threeD_;
  InputGrid rect_, ih_, rhs_, chs_, u_, buckling_, type_;
  std::array<InputGrid*, 7> grids_;
  std::array<UndoHistory, 6> histories_;
  std::array<std::vector<bool>, 5> greyRows_;  // by row
  EC3Controls controls_;
  bool dragArmed_ = false;
  std::array<double, 2> dragValues_{};

  struct Copies {
    TEC3SectionTypeFlags types;
    TEC3StrongAxisFlags strong;
    TEC3SectionDimensions dims;
    TDesignListEC3Data list;
    double g0 = 0, g1 = 0, g2 = 0;
    std::vector<double> in, out;
    std::vector<bool> byProgram;
    bool outOfPlane = false;
    std::int32_t interaction = 2;
    // The section properties a strong-axis change overwrote, as they were
    // before the first change of each entry since the last load. Only these
    // values go back on Cancel: the beam-properties window stays open and
    // writes its own edits to the same rows meanwhile.
    struct Overwritten {
      std::size_t slot = 0;
      PropertyRow row{};
      std::string description;
      TDesignListProps2D entry;
    };
    std::vector<Overwritten> props;
    // The sizes of the property lists before a change had to lengthen them.
    std::size_t rowsSize = 0, descriptionsSize = 0, listSize = 0;
    bool grown = false;
  } copies_;
  Copies::Overwritten* Overwrite(std::size_t slot);
};

}  // namespace quorv
