// The pick-from-list window of a 2D job (SectionPickerWindow): one line per section of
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

class SectionPickerSource;
struct Job;

class SectionPickerWindow : public QWidget {
  Q_OBJECT

 public:
  // `generation` is the model of the window that owns this one (`parent`);
  // it holds the table and receives the chosen section.
  SectionPickerWindow(Job& job, SectionPickerSource& generation, QWidget* parent);
  ~SectionPickerWindow() override;

  void ChooseSection();
  void RadioButtonClick();
  void TakeChosenSection();  // OK
  void CancelAndClose();     // Cancel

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
  SectionPickerSource& generation_;
};

extern QPointer<SectionPickerWindow> sectionPicker;

// Shows a new picker over `source` as a window of `owner` (an open picker
// is closed first) and returns it.
SectionPickerWindow* ShowSectionPicker(Job& job, SectionPickerSource& source, QWidget* owner);

}  // namespace quorv
