/*
 * Offers two ways to generate node coordinates, in steps along X or Y or on a circle, as small
 * tool windows above the node window. The choice window opens one of the two generators as its
 * child. A generator reads its edit boxes into a parameter struct and hands that to the generation
 * routine together with the job. On success the node window is refreshed from the job and the
 * generator closes, while the choice window remains for another run; on failure the generator
 * stays open with its input. Three shared pointers hold the open windows and are cleared as these
 * close.
 */
#include "input2d/ui/node_generation_windows.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grids/node_input_rules.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_window.h"
#include "input2d/node_generation.h"
#include "input2d/ui/node_coordinates_window.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// Each pointer is used to close an open window of its kind before a new one is created, so at most
// one of each is current.
QPointer<NodeGenerationChoiceWindow> nodeGenerationChoice;
QPointer<NodeStepGenerationWindow2D> nodeStepGeneration2D;
QPointer<NodeArcGenerationWindow> nodeArcGeneration;

namespace {

// Tool windows float above their parent, so the node window stays visible and usable while a
// generator is open.
constexpr Qt::WindowFlags GeneratorFlags = Qt::Tool | Qt::WindowStaysOnTopHint;

QLineEdit* AddBox(QWidget* owner, QFormLayout* form, const char* name, const QString& label,
                  const std::string& value) {
  auto* edit = new QLineEdit(QString::fromStdString(value), owner);
  // The object name is the key with which Edit finds the box again when generating, so the names
  // given here and those read there must match.
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->addRow(label, edit);
  return edit;
}

// Reads the digits of a box as a node number; the range is not checked here, so the number goes on
// to the generation routine as typed.
std::int32_t NodeOf(const QLineEdit* edit) { return CellDigits(edit->text().toStdString()); }

double RealOf(const QLineEdit* edit) {
  std::string text = edit->text().toStdString();
  // Characters that do not belong in a real number are filtered out of a copy before conversion;
  // the box keeps the text as typed.
  FilterRealChars(text);
  return CellReal(text);
}

QHBoxLayout* GeneratorButtons(QWidget* window, const std::function<void()>& generate) {
  auto* generateButton = new QPushButton(TextQ(429), window);
  generateButton->setObjectName("BitBtn1");
  auto* close = new QPushButton(TextQ(364), window);
  close->setObjectName("BitBtn2");
  auto* help = new QPushButton(TextQ(363), window);
  help->setObjectName("BitBtn3");
  BindHelp(help, HelpTopic::NodeGeneration2D);
  // The function is captured by value, since the parameter is a reference that ends with this call
  // while the connection lives as long as the window. Using window as the context drops the
  // connection when the window is destroyed.
  QObject::connect(generateButton, &QPushButton::clicked, window, [generate] { generate(); });
  QObject::connect(close, &QPushButton::clicked, window, [window] { window->close(); });
  auto* row = new QHBoxLayout;
  row->addWidget(generateButton);
  row->addWidget(close);
  row->addWidget(help);
  return row;
}

// After a generation: the node window shows the model, the message, the
// generator closes (the choice window stays).
void FinishGeneration(QWidget& generator, NodeCoordinatesWindow2D& nodeWindow, UserInterface& ui,
                      int textNo) {
  nodeWindow.BitBtn1()->setFocus();
  // The node window is refreshed before the message is shown, so the user sees the generated
  // coordinates while reading it. Closing comes last, as the generator is the window whose handler
  // is still running.
  nodeWindow.RefreshFromModel();
  ui.Show(MessageKind::Information, textNo, Text(textNo));
  generator.close();
}

}  // namespace

// ---- NodeGenerationChoiceWindow: the choice
// ------------------------------------------------------------------

NodeGenerationChoiceWindow::NodeGenerationChoiceWindow(Job& job, UserInterface& ui,
                                                       NodeCoordinatesWindow2D& owner)
    : QWidget(&owner, GeneratorFlags), job_(job), ui_(ui), owner_(owner) {
  setObjectName("nodeGenerationChoice");
  // Closing deletes the window, so each opening starts with a newly built one. As a child of the
  // node window it also goes when that window is destroyed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(997));
  setToolTip(TextQ(997));
  auto* group = new QGroupBox(TextQ(969), this);
  step_ = new QRadioButton(TextQ(998), group);
  step_->setObjectName("RadioButton1");
  // One of the two must be ticked from the start: OpenChosenGenerator tests this button and treats
  // everything else as the circle.
  step_->setChecked(true);
  circle_ = new QRadioButton(TextQ(999), group);
  circle_->setObjectName("RadioButton2");
  auto* choices = new QVBoxLayout(group);
  choices->addWidget(step_);
  choices->addWidget(circle_);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  auto* close = new QPushButton(TextQ(364), this);
  close->setObjectName("BitBtn4");
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName("BitBtn3");
  BindHelp(help, HelpTopic::NodeGeneration2D);
  connect(ok, &QPushButton::clicked, this, [this] { OpenChosenGenerator(); });
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(close);
  buttons->addWidget(help);
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  all->addWidget(group);
  all->addLayout(buttons);
}

NodeGenerationChoiceWindow::~NodeGenerationChoiceWindow() {
  // Deletion on close is deferred, so a new choice window may already be stored here when the old
  // one is destroyed. The comparison keeps the old destructor from clearing the new pointer.
  if (nodeGenerationChoice == this) nodeGenerationChoice = nullptr;
}

void NodeGenerationChoiceWindow::OpenChosenGenerator() {
  if (step_->isChecked()) {
    // An open generator of the chosen kind is closed and replaced, which gives fresh default
    // values; a generator of the other kind is left open.
    if (nodeStepGeneration2D) nodeStepGeneration2D->close();
    // The node window is passed for the refresh afterwards, and this window is the parent, so the
    // generator is deleted together with it.
    nodeStepGeneration2D = new NodeStepGenerationWindow2D(job_, ui_, owner_, this);
    nodeStepGeneration2D->show();
  } else {
    if (nodeArcGeneration) nodeArcGeneration->close();
    nodeArcGeneration = new NodeArcGenerationWindow(job_, ui_, owner_, this);
    nodeArcGeneration->show();
  }
}

void NodeGenerationChoiceWindow::closeEvent(QCloseEvent* event) {
  // Gives back the generation button that OpenNodeGeneration switched off. While the node window
  // itself is closing, the pointer is already null and this step is skipped.
  if (nodeCoordinates2D) nodeCoordinates2D->BitBtn4()->setEnabled(true);
  nodeGenerationChoice = nullptr;
  // The generators are children of this window and go with it. Their pointers are cleared now
  // because the deletion follows later, and a new opening in between must not find them.
  nodeStepGeneration2D = nullptr;
  nodeArcGeneration = nullptr;
  event->accept();
}

// ---- NodeStepGenerationWindow2D: step scheme
// ------------------------------------------------------------------

NodeStepGenerationWindow2D::NodeStepGenerationWindow2D(Job& job, UserInterface& ui,
                                                       NodeCoordinatesWindow2D& nodeWindow,
                                                       QWidget* owner)
    : QWidget(owner, GeneratorFlags), job_(job), ui_(ui), nodeWindow_(nodeWindow) {
  setObjectName("nodeStepGeneration2D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1128));
  setToolTip(TextQ(1129));
  const std::string unit = BracketedLengthUnit(job.UnitSystem);
  auto* direction = new QGroupBox(TextQ(1130), this);
  x_ = new QRadioButton(TextQ(370), direction);
  x_->setObjectName("RadioButton1");
  x_->setChecked(true);
  y_ = new QRadioButton(TextQ(371), direction);
  y_->setObjectName("RadioButton2");
  auto* directions = new QHBoxLayout(direction);
  directions->addWidget(x_);
  directions->addWidget(y_);
  auto* form = new QFormLayout;
  AddBox(this, form, "MaskEdit1", TextQ(974), "1");
  // The range starts out as all nodes, from 1 to the present count. The box names do not follow
  // the order on screen: MaskEdit3 is the end node, while MaskEdit2 below it is the start
  // coordinate.
  AddBox(this, form, "MaskEdit3", TextQ(975), FormatInt(job.NodeCount, 3));
  AddBox(this, form, "MaskEdit2", QString::fromStdString(Text(1131) + unit), FormatFixed(0.0, 8, 3));
  // Start and step are both 0.000 at first, so a step has to be typed to give the nodes different
  // positions.
  AddBox(this, form, "MaskEdit4", QString::fromStdString(Text(1132) + unit), FormatFixed(0.0, 8, 3));
  auto* left = new QVBoxLayout;
  left->addWidget(direction);
  left->addLayout(form);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(ExplanationPicture(this, "Image1", "node_step", 1133, QSize(170, 140), false));
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  all->addLayout(top);
  // The handler's result is dropped here: on failure the window simply stays open.
  all->addLayout(GeneratorButtons(this, [this] { GenerateNodesInSteps(); }));
}

NodeStepGenerationWindow2D::~NodeStepGenerationWindow2D() {
  // Clears the pointer only if no newer step window has taken its place, as OpenChosenGenerator
  // stores the new one before the old one is deleted.
  if (nodeStepGeneration2D == this) nodeStepGeneration2D = nullptr;
}

QLineEdit* NodeStepGenerationWindow2D::Edit(const char* name) const {
  // Gives null for an unknown name, and the callers read the result without a test, so each name
  // used must belong to a box made in the constructor.
  return findChild<QLineEdit*>(name);
}

// Collects the boxes into a StepGeneration and runs it on the job. Returns false, with the window
// and its input left as they are, when the routine refuses; returns true after the refresh, the
// message and the close.
bool NodeStepGenerationWindow2D::GenerateNodesInSteps() {
  StepGeneration g;
  g.directionY = y_->isChecked();
  g.beginNode = NodeOf(Edit("MaskEdit1"));
  g.endNode = NodeOf(Edit("MaskEdit3"));
  g.start = RealOf(Edit("MaskEdit2"));
  g.step = RealOf(Edit("MaskEdit4"));
  bool raised = false;
  if (!GenerateStepNodes(job_, g, ui_, AppSettings().SoundOnWarnings, raised)) return false;
  // The message depends on the direction: 1127 for Y and 1126 for X. The window may still be used
  // after this call, since deletion on close waits for the event loop.
  FinishGeneration(*this, nodeWindow_, ui_, g.directionY ? 1127 : 1126);
  return true;
}

// ---- NodeArcGenerationWindow: circle arc
// -------------------------------------------------------------------

NodeArcGenerationWindow::NodeArcGenerationWindow(Job& job, UserInterface& ui,
                                                 NodeCoordinatesWindow2D& nodeWindow,
                                                 QWidget* owner)
    : QWidget(owner, GeneratorFlags), job_(job), ui_(ui), nodeWindow_(nodeWindow) {
  setObjectName("nodeArcGeneration");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1000));
  setToolTip(TextQ(1000));
  const std::string unit = BracketedLengthUnit(job.UnitSystem);
  auto* form = new QFormLayout;
  AddBox(this, form, "MaskEdit1", TextQ(974), "1");
  // Here MaskEdit2 is the end node, unlike in the step window, where it is the start coordinate;
  // the reading code of the two windows cannot be exchanged.
  AddBox(this, form, "MaskEdit2", TextQ(975), FormatInt(job.NodeCount, 3));
  // The radius starts at 1.000 and the centre at 0, 0, so the untouched defaults describe a circle
  // that has a size.
  AddBox(this, form, "MaskEdit3", QString::fromStdString(Text(1002) + unit), FormatFixed(1.0, 8, 3));
  auto* centre = new QGroupBox(TextQ(1001), this);
  auto* centreForm = new QFormLayout(centre);
  AddBox(this, centreForm, "MaskEdit4", QString::fromStdString(Text(1003) + unit),
         FormatFixed(0.0, 8, 3));
  AddBox(this, centreForm, "MaskEdit5", QString::fromStdString(Text(1004) + unit),
         FormatFixed(0.0, 8, 3));
  auto* arc = new QGroupBox(TextQ(1007), this);
  auto* arcForm = new QFormLayout(arc);
  // The start angle sits in MaskEdit7 and the end angle in MaskEdit6, against the order of their
  // numbers. Both boxes open with the values the members hold.
  AddBox(this, arcForm, "MaskEdit7", TextQ(1005), FormatFixed(startAngle_, 7, 3));
  AddBox(this, arcForm, "MaskEdit6", TextQ(1006), FormatFixed(endAngle_, 7, 3));
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(centre);
  left->addWidget(arc);
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "node_circle", 1000, QSize(170, 140)));
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  all->addLayout(top);
  all->addLayout(GeneratorButtons(this, [this] { GenerateNodesOnCircle(); }));
}

NodeArcGenerationWindow::~NodeArcGenerationWindow() {
  // The same guard as for the other generator: a replaced arc window is deleted after its
  // successor has been stored.
  if (nodeArcGeneration == this) nodeArcGeneration = nullptr;
}

QLineEdit* NodeArcGenerationWindow::Edit(const char* name) const {
  return findChild<QLineEdit*>(name);
}

// Fills a CircleGeneration from the boxes and runs it on the job, with the same outcome as the
// step version: false leaves the window open, true means that the node window was refreshed and
// this one closed.
bool NodeArcGenerationWindow::GenerateNodesOnCircle() {
  CircleGeneration g;
  g.beginNode = NodeOf(Edit("MaskEdit1"));
  g.endNode = NodeOf(Edit("MaskEdit2"));
  g.radius = RealOf(Edit("MaskEdit3"));
  g.centreX = RealOf(Edit("MaskEdit4"));
  g.centreY = RealOf(Edit("MaskEdit5"));
  // The angles go into the members before the generation is tried, so they keep the typed values
  // even when the routine refuses the input.
  startAngle_ = RealOf(Edit("MaskEdit7"));
  endAngle_ = RealOf(Edit("MaskEdit6"));
  g.startAngle = startAngle_;
  g.endAngle = endAngle_;
  bool raised = false;
  if (!GenerateCircleNodes(job_, g, ui_, AppSettings().SoundOnWarnings, raised)) return false;
  FinishGeneration(*this, nodeWindow_, ui_, 1012);
  return true;
}

}  // namespace quorv
