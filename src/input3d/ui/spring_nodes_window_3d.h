// The spring-supported nodes window of a 3D job (SpringNodesWindow3D) and its
// generator (SpringNodeGenerationWindow3D): per spring row a node and six stiffnesses, the
// fixed mark making a direction rigid. Every keystroke, row selection and
// Equal button stores the grid; undo, redo and drops store nothing (OK reads
// the grid).
#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "grids/ui/grid_window_3d.h"
#include "grids/ui/widget_declarations.h"
#include "input3d/spring_nodes_3d.h"

namespace quorv {

class SpreadsheetLink;
class SpringNodeGenerationWindow3D;

class SpringNodesWindow3D : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  SpringNodesWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                      SpreadsheetLink& link, QWidget* parent = nullptr);
  ~SpringNodesWindow3D() override;

  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  void RefreshGrid();
  void UpdateEqualButtons();
  void ApplySpringNodeCount();
  void AddSpringNode();
  void RemoveLastSpringNode();
  void AcceptSpringNodes();         // OK
  void CancelChanges();             // Cancel
  void OpenSpringNodeGeneration();  // the generator
  void NaarExcelClick();
  void VanExcelClick();

  CountBox* MaskEdit1() const { return countBox_; }
  QPushButton* EqualButton(int k) const { return equal_[static_cast<std::size_t>(k)]; }
  SpringNodeGenerationWindow3D* Generator() const { return generator_; }

 protected:
  void Closing() override;

 private:
  void BuildControls();

  SpreadsheetLink& link_;
  std::int32_t countAtOpen_ = 0;
  std::vector<std::int32_t> nodesAtOpen_;
  std::vector<std::array<double, 7>> constantsAtOpen_;
  CountBox* countBox_ = nullptr;
  QPushButton* paste_ = nullptr;
  std::array<QPushButton*, 6> equal_{};
  QPointer<SpringNodeGenerationWindow3D> generator_;
};

class SpringNodeGenerationWindow3D : public QWidget {
  Q_OBJECT

 public:
  SpringNodeGenerationWindow3D(Job& job, UserInterface& ui, SpringNodesWindow3D& owner);
  ~SpringNodeGenerationWindow3D() override;

  void ChooseComponent(int kind);
  void GenerateForRange();  // generate

  QLineEdit* MaskEdit1() const { return range_; }
  QLineEdit* MaskEdit3() const { return value_; }
  QButtonGroup* Kind() const { return kind_; }
  QLabel* Label3() const { return unit_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<SpringNodesWindow3D> owner_;
  SpringNodeGenerator generator_;
  QLineEdit* range_ = nullptr;
  QLineEdit* value_ = nullptr;
  QButtonGroup* kind_ = nullptr;
  QLabel* unit_ = nullptr;
};

extern QPointer<SpringNodesWindow3D> springNodes3D;

}  // namespace quorv
