// The pick-from-list window of a 3D job (TQV2_3DInlezenProfielen): one line
// per section of the table the 3D generation window read, the family
// picture, the mass and the dimensions of the chosen section; OK hands the
// section with the steel defaults to the generation window. There is no
// choice of axis: the local Y axis is the strong one.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

class SectionPickerSource;
struct Job;

class TQV2_3DInlezenProfielen : public QWidget {
  Q_OBJECT

 public:
  // `generation` is the model of the window that owns this one (`parent`).
  TQV2_3DInlezenProfielen(Job& job, SectionPickerSource& generation, QWidget* parent);
  ~TQV2_3DInlezenProfielen() override;

  void ChooseSection();
  void TakeChosenSection();  // OK
  void CancelAndClose();     // Cancel

  QComboBox* ComboBox1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr, *LabelEffect1 = nullptr, *Image1 = nullptr;
  QLineEdit* Edit3 = nullptr;  // mass
  // The five dimension lines, then Ys and Ym of a channel.
  std::array<QLabel*, 7> DimensionLabels{};
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSectionDetails3D();

  Job& job_;
  SectionPickerSource& generation_;
};

extern QPointer<TQV2_3DInlezenProfielen> QV2_3DInlezenProfielen;

// Shows a new 3D picker over `source` as a window of `owner` (an open one
// is closed first) and returns it.
TQV2_3DInlezenProfielen* ShowSectionPicker3D(Job& job, SectionPickerSource& source, QWidget* owner);

}  // namespace quorv
