// The two small dialogs of the envelope window: the case choice (envelopeChoiceDialog,
// "Possibilities of choice for the plotting of the envelopes"), which reads
// a range of base load cases or combinations into the window's list, and
// the font options, which fix the plot font or let it follow the window's
// size. Both are owned by the envelope window and close with it.
#pragma once

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quorv {

class EnvelopeWindow;

class EnvelopeChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EnvelopeChoiceDialog(EnvelopeWindow& owner);

  void ChooseBaseCases();     // base load cases
  void ChooseCombinations();  // combinations
  // OK: true when the range was taken (the dialog closes).
  bool AcceptCaseRange();

  QRadioButton* RadioButton3() const { return base_; }
  QRadioButton* RadioButton1() const { return combinations_; }
  QLineEdit* Edit2() const { return edit2_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label6() const { return label6_; }
  QLabel* Label7() const { return label7_; }

 private:
  EnvelopeWindow& owner_;
  QRadioButton* base_ = nullptr;
  QRadioButton* combinations_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
};

class TFontOmhullenden : public QWidget {
  Q_OBJECT

 public:
  explicit TFontOmhullenden(EnvelopeWindow& owner);

  void SetFixedFontSize();
  void ChoosePlotFont();   // the font dialog
  void RedrawEnvelopes();  // Apply
  QCheckBox* CheckBox10() const { return checkBox10_; }

 private:
  EnvelopeWindow& owner_;
  QCheckBox* checkBox10_ = nullptr;
};

}  // namespace quorv
