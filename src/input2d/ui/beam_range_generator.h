// The frame of the small generation windows that set one value for a range
// of beams: a type choice (RadioGroup1), the range box (MaskEdit1, commas,
// minus signs and digits), the example, the value box (MaskEdit3, with its
// own characters) under a label naming the chosen type (Label3), the beam
// count (Label6, Label7) and the Generation, Close and Help buttons. The
// window stays on top of the input window that owns it; every activation
// shows the kept type, the full range "1-" + BeamCount and the count.
#pragma once

#include <QWidget>
#include <string_view>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace quorv {

struct Job;

class BeamRangeGenerator : public QWidget {
  Q_OBJECT

 public:
  // `types` are the text numbers of the four types; `valueChars` what the
  // value box keeps; `helpContext` the page of the Help button.
  BeamRangeGenerator(const Job& job, QWidget& owner, int caption, const int (&types)[4],
                     std::string_view valueChars, int helpContext);

  void FormActivate();
  // The kept type and the label of the value.
  void ChooseGenerationType(int type);
  int Type() const { return type_; }
  QLineEdit* MaskEdit1() const { return maskEdit1_; }
  QLineEdit* MaskEdit3() const { return maskEdit3_; }
  QLabel* Label3() const { return label3_; }
  QLabel* Label7() const { return label7_; }

 protected:
  // The window's own part of an activation and of a type choice.
  virtual void Activated() {}
  virtual void TypeChosen() {}
  // The label of the value for the kept type.
  virtual QString ValueLabel() const = 0;
  virtual void GenerateForRange() = 0;
  virtual void FormClose() {}
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Row 4 of the layout is free for the window's own labels.
  QGridLayout* Layout() const { return layout_; }
  const Job& job_;

 private:
  int type_ = 0;
  QButtonGroup* radioGroup1_ = nullptr;
  QGridLayout* layout_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  QLineEdit* maskEdit3_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label7_ = nullptr;
};

}  // namespace quorv
