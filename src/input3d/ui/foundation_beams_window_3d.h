// The beams-on-an-elastic-foundation window of a 3D job (FoundationBeamsWindow3D) and its
// generator (FoundationBeamGenerationWindow3D): per row a beam and its subgrade constants along the
// local y and z axes. Typing stores nothing; the grid is stored on leaving
// it, when another window becomes active (after checks that correct and
// warn but never block), on row selection, by the Equal buttons, by an
// insertion or deletion and by OK.
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class SpreadsheetLink;
class FoundationBeamGenerationWindow3D;

class FoundationBeamsWindow3D : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  FoundationBeamsWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                          SpreadsheetLink& link, QWidget* parent = nullptr);
  ~FoundationBeamsWindow3D() override;

  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  void FormActivate();
  // Another window became active (once per deactivation).
  void FormDeactivate();
  // The refresh; it uses and then clears the insert and delete positions.
  void RefreshGrid();
  void StoreGridRows();
  void UpdateEqualButtons();
  // A position chosen in the insert (ComboBox1) or delete (ComboBox2) box.
  void InsertAt(const QString& text);
  void DeleteAt(const QString& text);
  void ApplySpringBeamCount(bool modified);
  void AddSpringBeam();
  void RemoveLastSpringBeam();
  void AcceptSpringBeams();         // OK
  void CancelChanges();             // Cancel
  void OpenSpringBeamGeneration();  // the generator
  void NaarExcelClick();
  void VanExcelClick();

  CountBox* MaskEdit1() const { return countBox_; }
  QComboBox* ComboBox1() const { return insertBox_; }
  QComboBox* ComboBox2() const { return deleteBox_; }
  QPushButton* EqualButton(int k) const { return equal_[static_cast<std::size_t>(k)]; }
  FoundationBeamGenerationWindow3D* Generator() const { return generator_; }

 protected:
  void Closing() override;

 private:
  void BuildControls();
  void StoreRows();

  SpreadsheetLink& link_;
  std::int32_t countAtOpen_ = 0;
  std::vector<std::int32_t> beamsAtOpen_;
  std::vector<std::array<double, 3>> moduliAtOpen_;
  std::int32_t insertAt_ = 0;
  std::int32_t deleteAt_ = 0;
  bool deactivating_ = false;
  // A keyed list window's controls and generator, as the spring-node window's; the columns differ.
  CountBox* countBox_ = nullptr;
  QComboBox* insertBox_ = nullptr;
  QComboBox* deleteBox_ = nullptr;
  QLabel* beamCount_ = nullptr;
  QPushButton* paste_ = nullptr;
  std::array<QPushButton*, 2> equal_{};
  QPointer<FoundationBeamGenerationWindow3D> generator_;
};

class FoundationBeamGenerationWindow3D : public QWidget {
  Q_OBJECT

 public:
  FoundationBeamGenerationWindow3D(Job& job, UserInterface& ui, FoundationBeamsWindow3D& owner);

  void GenerateForRange();  // generate

  QLineEdit* MaskEdit2() const { return range_; }
  QLineEdit* MaskEdit4() const { return y_; }
  QLineEdit* MaskEdit5() const { return z_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<FoundationBeamsWindow3D> owner_;
  QLineEdit* range_ = nullptr;
  QLineEdit* y_ = nullptr;
  QLineEdit* z_ = nullptr;
};

extern QPointer<FoundationBeamsWindow3D> foundationBeams3D;

}  // namespace quorv
