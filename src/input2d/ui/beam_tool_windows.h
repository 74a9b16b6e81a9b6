// The two tool windows of the beam positions window: the generation of node
// series over a range of beams (BeamGenerationWindow, owned by the beam positions window
// and kept on top of it) and the subdivision of one beam into two with a new
// node in between (TStaafDelen, a window of the document area). Both stay
// open for further runs.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quorv {

class InputWindowHost;
class BeamPositionsWindow;
class UserInterface;
struct Job;
struct ProgramState;

class BeamGenerationWindow : public QWidget {
  Q_OBJECT

 public:
  BeamGenerationWindow(Job& job, UserInterface& ui, BeamPositionsWindow& owner);
  ~BeamGenerationWindow() override;

  void GenerateBeamSeries();  // generation
  QLineEdit* MaskEdit(int n) const { return boxes_[n - 1]; }
  QRadioButton* RadioButton2() const { return radioJ_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  BeamPositionsWindow& owner_;
  QLineEdit* boxes_[4] = {};
  QRadioButton* radioJ_ = nullptr;
};

class TStaafDelen : public QWidget {
  Q_OBJECT

 public:
  TStaafDelen(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
              QWidget* parent = nullptr);
  ~TStaafDelen() override;

  // A changed beam box: the beam's data shown and the beam marked, or 4494.
  void ChooseBeamToDivide(const QString& text);
  void DivideBeam();  // apply
  // The beam's length as the window shows it.
  std::string LengthText(double length) const;

  QComboBox* ComboBox1() const { return comboBox1_; }
  QLineEdit* Edit1() const { return edit1_; }
  QLabel* LengthLabel() const { return length_; }
  QLabel* NodeLabel() const { return node_; }
  QLabel* TotalLabel() const { return total_; }
  int Beam() const { return beam_; }

 private:
  void FillBeamBox();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  InputWindowHost& host_;
  int beam_ = 1;
  bool beamValid_ = true;
  QComboBox* comboBox1_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLabel* length_ = nullptr;
  QLabel* node_ = nullptr;
  QLabel* total_ = nullptr;
};

}  // namespace quorv
