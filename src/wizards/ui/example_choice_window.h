// The choice of the calculation example (2D or 3D) and the commands that
// reach it: the example menu item, the example tool button and the three
// wizard items of the main window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;
class QRadioButton;
class QGroupBox;

namespace quorv {

class WindowHost;
struct Job;
struct ProgramState;
class UserInterface;

class ExampleChoiceWindow : public QWidget {
 public:
  // `load` is called by OK with true for the 3D example.
  ExampleChoiceWindow(std::function<void(bool threeD)> load, QString placeFile = {},
                      QWidget* parent = nullptr);
  ~ExampleChoiceWindow() override;

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* Item2D = nullptr;
  QRadioButton* Item3D = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Help
  QPushButton* BitBtn3 = nullptr;  // Cancel

  // Where the frame was left last time (invalid when never).
  QRect KeptPlacement() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClosesFrame();

  std::function<void(bool)> load_;
  QString placeFile_;
};

extern QPointer<ExampleChoiceWindow> exampleChoice;

}  // namespace quorv
