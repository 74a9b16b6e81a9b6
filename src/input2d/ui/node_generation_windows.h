// The node generators of the node coordinates window: the choice window
// (TForm3, owned by TForm1) opens the step-scheme generator (TForm4) or the
// circle-arc generator (TForm5), each owned by the choice window. All stay on
// top; one of each kind is open at a time. The node window's Generation
// button is disabled while the choice window is open.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace quorv {

struct Job;
class TForm1;
class UserInterface;

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(Job& job, UserInterface& ui, TForm1& owner);
  ~TForm3() override;

  void BitBtn1Click();  // OK: open the chosen generator
  QRadioButton* RadioButton1() const { return step_; }
  QRadioButton* RadioButton2() const { return circle_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  TForm1& owner_;
  QRadioButton* step_;
  QRadioButton* circle_;
};

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  TForm4(Job& job, UserInterface& ui, TForm1& nodeWindow, QWidget* owner);
  ~TForm4() override;

  // Generation: true when the nodes were generated (the window then closes).
  bool BitBtn1Click();
  QLineEdit* Edit(const char* name) const;
  QRadioButton* RadioButton2() const { return y_; }

 private:
  Job& job_;
  UserInterface& ui_;
  TForm1& nodeWindow_;
  QRadioButton* x_;
  QRadioButton* y_;
};

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  TForm5(Job& job, UserInterface& ui, TForm1& nodeWindow, QWidget* owner);
  ~TForm5() override;

  bool BitBtn1Click();
  QLineEdit* Edit(const char* name) const;

 private:
  Job& job_;
  UserInterface& ui_;
  TForm1& nodeWindow_;
  // The angles of this opening (0 and 360 at every opening).
  double startAngle_ = 0.0;
  double endAngle_ = 360.0;
};

// The windows, null while closed.
extern QPointer<TForm3> Form3;
extern QPointer<TForm4> Form4;
extern QPointer<TForm5> Form5;

}  // namespace quorv
