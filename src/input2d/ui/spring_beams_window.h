// The beams-on-an-elastic-foundation window of a 2D job (FoundationBeamsWindow2D) and its
// generator (FoundationBeamGenerationWindow2D): per entry a beam and its subgrade constant. Every
// keystroke in the grid writes the whole list into the job; leaving the
// grid and the undo and redo do so too. When another window becomes active
// the entries are corrected in place (wrong beam numbers, constants not
// above zero) with a message each, so that no other window sees them; OK
// refuses what is left (non-prismatic and thread-like beams, repeated beams).
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class SpreadsheetLink;
class FoundationBeamGenerationWindow2D;
struct InputWindowContext;

class FoundationBeamsWindow2D : public InputWindow {
  Q_OBJECT

 public:
  FoundationBeamsWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          SpreadsheetLink& link, QWidget* parent = nullptr);
  ~FoundationBeamsWindow2D() override;

  // The opening, once the window is among the child windows.
  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  // The window became active: the counts, the focus in the grid, the grid rebuilt.
  void FormActivate();
  // Another window became active: the entries corrected and read back.
  void FormDeactivate();
  // The rebuild; it uses and then clears the insert and remove positions.
  void RefreshGrid();
  void ApplySpringBeamCount(bool modified);
  void AddSpringBeam();
  void RemoveLastSpringBeam();
  void InsertSpringBeamAt(const QString& text);  // insert position
  void RemoveSpringBeamAt(const QString& text);  // remove position
  void MakeAllModuliEqual();                     // "Equal ^"
  void AcceptSpringBeams();                      // OK
  void CancelChanges();                          // Cancel
  void OpenSpringBeamGeneration();               // the generator
  void NaarExcelClick();
  void VanExcelClick();
  // An open window closed for a new one: no question, no checks.
  void CloseForReplacement();

  InputGrid& Grid() { return grid_; }
  KeyedGridView* StringGrid1() const { return view_; }
  CountBox* MaskEdit1() const { return countBox_; }
  QComboBox* ComboBox1() const { return insertBox_; }
  QComboBox* ComboBox2() const { return removeBox_; }
  FoundationBeamGenerationWindow2D* Generator() const { return generator_; }

 protected:
  void FormClose() override;

 private:
  void BuildControls();
  // The whole grid into the job, the count taken from the count box.
  void WriteBackAll();
  void UpdateEqualButton();

  InputGrid grid_;
  SpreadsheetLink& link_;
  std::int32_t countAtOpen_ = 0;
  std::vector<std::int32_t> beamsAtOpen_;
  std::vector<std::array<double, 3>> moduliAtOpen_;
  std::int32_t insertAt_ = 0;
  std::int32_t removeAt_ = 0;
  bool deactivating_ = false;
  KeyedGridView* view_ = nullptr;
  CountBox* countBox_ = nullptr;
  QComboBox* insertBox_ = nullptr;
  QComboBox* removeBox_ = nullptr;
  QLabel* beamCount_ = nullptr;
  QPushButton* button22_ = nullptr;
  QPushButton* generation_ = nullptr;
  QPushButton* paste_ = nullptr;
  QPointer<FoundationBeamGenerationWindow2D> generator_;
};

// The generator: a range of beams appended with one constant; it stays open
// for further ranges.
class FoundationBeamGenerationWindow2D : public QWidget {
  Q_OBJECT

 public:
  FoundationBeamGenerationWindow2D(Job& job, UserInterface& ui, FoundationBeamsWindow2D& owner);
  ~FoundationBeamGenerationWindow2D() override;

  void GenerateSpringBeams();  // Generation

  QLineEdit* MaskEdit2() const { return range_; }
  QLineEdit* MaskEdit4() const { return constant_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<FoundationBeamsWindow2D> owner_;
  QLineEdit* range_ = nullptr;
  QLineEdit* constant_ = nullptr;
};

// Replaces the open generator of a window: the old one goes first (so that
// what its closing gives back to the owner comes before the new one takes
// it), then `make`'s is shown and kept in both pointers.
template <class Generator, class Make>
void ShowNewGenerator(QPointer<Generator>& held, QPointer<Generator>& global, Make make) {
  delete held.data();
  Generator* fresh = make();
  held = fresh;
  global = fresh;
  fresh->show();
}

extern QPointer<FoundationBeamsWindow2D> foundationBeams2D;
extern QPointer<FoundationBeamGenerationWindow2D> foundationBeamGeneration2D;

// "Spring supported beams" (Verendondersteundestaven1) of a 2D job: the
// one-beam guard; with the numeric-plus-graphic setting the geometry window
// first, its side panel 135 wide; an open window closed; a new one; the job
// counts as changed.
void OpenSpringBeams(const InputWindowContext& c);

}  // namespace quorv
