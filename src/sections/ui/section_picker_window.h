// The pick-from-list window of a 2D job (TForm17): one line per section of
// the table the generation window read, the strong or weak axis, the family
// picture, the mass and the dimensions of the chosen section; OK copies the
// section into the generation window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorv {

class GenerationWindow;
struct Job;

class TForm17 : public QWidget {
  Q_OBJECT

 public:
  // `generation` is the model of the generation window that owns this one
  // (`parent`); it holds the table and receives the chosen section.
  TForm17(Job& job, GenerationWindow& generation, QWidget* parent);
  ~TForm17() override;

  void ComboBox1Change();
  void RadioButtonClick();
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel

  QComboBox* ComboBox1 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *SupportLabel = nullptr, *Image1 = nullptr;
  QLineEdit* Edit3 = nullptr;  // mass
  std::array<QLabel*, 5> DimensionLabels{};
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 private:
  void ShowSectionDetails();

  Job& job_;
  GenerationWindow& generation_;
};

extern QPointer<TForm17> Form17;

}  // namespace quorv
