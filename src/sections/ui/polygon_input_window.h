// The input window of the polygon section calculator (TDoorsnedeInvoer):
// the outline and hole grids, the count boxes, the hole box and the
// description, over the window's model PolygonSectionInput.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "sections/polygon_section_input.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace quorv {

class InputGridView;
class UserInterface;

class TDoorsnedeInvoer : public QWidget {
  Q_OBJECT

 public:
  TDoorsnedeInvoer(Job& job, PolygonSection& section, UserInterface& ui, bool& loadOnActivate,
                   QWidget* parent = nullptr);
  ~TDoorsnedeInvoer() override;

  PolygonSectionInput& Model() { return model_; }
  void FormActivate();
  void AcceptPolygon();  // OK
  void PlotPolygon();    // Plot
  // Shows the model's texts and grids again.
  void ShowModel();

  // OK's last steps on the calculator: enable its start and save buttons.
  std::function<void()> onStored;
  // The Plot button: a new graphic window owned by this one.
  std::function<void(TDoorsnedeInvoer*)> onPlot;

  QTabWidget* PageControl = nullptr;
  QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr;
  QToolButton *SpinUp1 = nullptr, *SpinDown1 = nullptr, *SpinUp2 = nullptr, *SpinDown2 = nullptr;
  InputGridView *StringGrid1 = nullptr, *StringGrid2 = nullptr;
  QPushButton *UndoButton = nullptr, *RedoButton = nullptr, *UndoButton2 = nullptr,
              *RedoButton2 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr,
              *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;

 private:
  void TakeTexts();
  void UpdateUndoButtons();

  UserInterface& ui_;
  PolygonSectionInput model_;
  bool showing_ = false;
};

extern QPointer<TDoorsnedeInvoer> DoorsnedeInvoer;

}  // namespace quorv
