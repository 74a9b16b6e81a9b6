// The node generators of the node coordinates window: the choice window
// (NodeGenerationChoiceWindow, owned by NodeCoordinatesWindow2D) opens the step-scheme generator
// (NodeStepGenerationWindow2D) or the circle-arc generator (NodeArcGenerationWindow), each owned by
// the choice window. All stay on top; one of each kind is open at a time. The node window's
// Generation button is disabled while the choice window is open.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace quorv {

struct Job;
class NodeCoordinatesWindow2D;
class UserInterface;

class NodeGenerationChoiceWindow : public QWidget {
  Q_OBJECT

 public:
  NodeGenerationChoiceWindow(Job& job, UserInterface& ui, NodeCoordinatesWindow2D& owner);
  ~NodeGenerationChoiceWindow() override;

  void OpenChosenGenerator();  // OK: open the chosen generator
  QRadioButton* RadioButton1() const { return step_; }
  QRadioButton* RadioButton2() const { return circle_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Job& job_;
  UserInterface& ui_;
  NodeCoordinatesWindow2D& owner_;
  QRadioButton* step_;
  QRadioButton* circle_;
};

class NodeStepGenerationWindow2D : public QWidget {
  Q_OBJECT

 public:
  NodeStepGenerationWindow2D(Job& job, UserInterface& ui, NodeCoordinatesWindow2D& nodeWindow,
                             QWidget* owner);
  ~NodeStepGenerationWindow2D() override;

  // Generation: true when the nodes were generated (the window then closes).
  bool GenerateNodesInSteps();
  QLineEdit* Edit(const char* name) const;
  QRadioButton* RadioButton2() const { return y_; }

 private:
  Job& job_;
  UserInterface& ui_;
  NodeCoordinatesWindow2D& nodeWindow_;
  QRadioButton* x_;
  QRadioButton* y_;
};

class NodeArcGenerationWindow : public QWidget {
  Q_OBJECT

 public:
  NodeArcGenerationWindow(Job& job, UserInterface& ui, NodeCoordinatesWindow2D& nodeWindow,
                          QWidget* owner);
  ~NodeArcGenerationWindow() override;

  bool GenerateNodesOnCircle();
  QLineEdit* Edit(const char* name) const;

 private:
  Job& job_;
  UserInterface& ui_;
  NodeCoordinatesWindow2D& nodeWindow_;
  // The angles of this opening (0 and 360 at every opening).
  double startAngle_ = 0.0;
  double endAngle_ = 360.0;
};

// The windows, null while closed.
extern QPointer<NodeGenerationChoiceWindow> nodeGenerationChoice;
extern QPointer<NodeStepGenerationWindow2D> nodeStepGeneration2D;
extern QPointer<NodeArcGenerationWindow> nodeArcGeneration;

}  // namespace quorv
