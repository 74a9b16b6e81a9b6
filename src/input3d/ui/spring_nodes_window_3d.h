// The spring-supported nodes window of a 3D job (TForm117) and its
// generator (TForm119): per spring row a node and six stiffnesses, the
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
class TForm119;

class TForm117 : public KeyedGridWindow3D {
  Q_OBJECT

 public:
  TForm117(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
           SpreadsheetLink& link, QWidget* parent = nullptr);
  ~TForm117() override;

  // The handlers bear the names of the window's controls, like its siblings': the
  // window-command table and the tests call them by those names.
  void FormCreate();
  void StringGrid1Enter();
  void UpdateEqualButtons();
  void MaskEdit1Exit();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  void BitBtn4Click();  // the generator
  void NaarExcelClick();
  void VanExcelClick();

  CountBox* MaskEdit1() const { return countBox_; }
  QPushButton* EqualButton(int k) const { return equal_[static_cast<std::size_t>(k)]; }
  TForm119* Generator() const { return generator_; }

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
  QPointer<TForm119> generator_;
};

class TForm119 : public QWidget {
  Q_OBJECT

 public:
  TForm119(Job& job, UserInterface& ui, TForm117& owner);
  ~TForm119() override;

  void RadioGroup1Click(int kind);
  void BitBtn1Click();  // generate

  QLineEdit* MaskEdit1() const { return range_; }
  QLineEdit* MaskEdit3() const { return value_; }
  QButtonGroup* Kind() const { return kind_; }
  QLabel* Label3() const { return unit_; }

 private:
  Job& job_;
  UserInterface& ui_;
  QPointer<TForm117> owner_;
  SpringNodeGenerator generator_;
  QLineEdit* range_ = nullptr;
  QLineEdit* value_ = nullptr;
  QButtonGroup* kind_ = nullptr;
  QLabel* unit_ = nullptr;
};

extern QPointer<TForm117> Form117;

}  // namespace quorv
