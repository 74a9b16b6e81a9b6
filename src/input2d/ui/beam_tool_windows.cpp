/*
 * Lets the user change the beams of the job from two small tool windows that write to the model
 * directly. BeamGenerationWindow hands its box texts to GenerateBeamPositions and then has its
 * owner rebuild the grid. TStaafDelen keeps a chosen beam and a validity flag, both set by
 * ChooseBeamToDivide; DivideBeam relies on them, checks the distance and the limits, and only then
 * splits. After a split the box, the positions window if it is open and the drawing are brought up
 * to date.
 */
#include "input2d/ui/beam_tool_windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grids/node_input_rules.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "input2d/beam_position_generation.h"
#include "input2d/ui/beam_positions_window.h"
#include "model/beam_edits.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

namespace {

// The row of BitBtn1 (text `actionText`, the default button) running
// `action`, Close and Help.
template <class F>
QHBoxLayout* ToolButtons(QWidget* window, int actionText, F action, HelpTopic topic) {
  // The window is the context of the connection, so `action` is not run once the window is gone.
  // The returned row has no parent yet; the caller must add it to a layout.
  auto* act = new QPushButton(TextQ(actionText), window);
  act->setObjectName("BitBtn1");
  act->setDefault(true);
  QObject::connect(act, &QPushButton::clicked, window, action);
  auto* closeButton = new QPushButton(TextQ(364), window);
  closeButton->setObjectName("BitBtn2");
  QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);
  auto* help = new QPushButton(TextQ(363), window);
  help->setObjectName("BitBtn3");
  BindHelp(help, topic);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(act);
  buttons->addWidget(closeButton);
  buttons->addWidget(help);
  return buttons;
}

}  // namespace

// ---- Generation of beam positions ------------------------------------------------------

BeamGenerationWindow::BeamGenerationWindow(Job& job, UserInterface& ui, BeamPositionsWindow& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), job_(job), ui_(ui), owner_(owner) {
  setObjectName("beamGeneration");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1213));
  setToolTip(TextQ(1213));

  auto* form = new QGridLayout;
  const int labels[] = {1165, 1166, 1217, 1218};
  // Proposes a series over the whole range of beams, starting at node 1 with step 1. The order of
  // the boxes matters, as GenerateBeamSeries reads them by index.
  const std::string initial[] = {"1", FormatInt(job_.BeamCount, 3), "1", "1"};
  for (int k = 0; k < 4; ++k) {
    boxes_[k] = new QLineEdit(QString::fromStdString(initial[k]), this);
    boxes_[k]->setObjectName(QStringLiteral("MaskEdit%1").arg(k + 1));
    form->addWidget(new QLabel(TextQ(labels[k]), this), k, 0);
    form->addWidget(boxes_[k], k, 1);
  }
  auto* choice = new QGroupBox(TextQ(1214), this);
  auto* radios = new QVBoxLayout(choice);
  auto* radioI = new QRadioButton(TextQ(1215), choice);
  radioI->setObjectName("RadioButton1");
  radioI->setChecked(true);
  radioJ_ = new QRadioButton(TextQ(1216), choice);
  radioJ_->setObjectName("RadioButton2");
  radios->addWidget(radioI);
  radios->addWidget(radioJ_);

  QHBoxLayout* buttons = ToolButtons(
      this, 429, [this] { GenerateBeamSeries(); }, HelpTopic::BeamGeneration);

  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* all = new QVBoxLayout(this);
  all->setSizeConstraint(QLayout::SetFixedSize);  // a small window of one size
  all->addLayout(form);
  all->addWidget(choice);
  all->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "beam_series", 1225,
                                    QSize(200, 100)));
  all->addLayout(buttons);
}

// Covers a window destroyed without a close event, such as along with its parent. The owner may be
// half destroyed by then, so it is not called here.
BeamGenerationWindow::~BeamGenerationWindow() {
  if (beamGeneration == this) beamGeneration = nullptr;
}

void BeamGenerationWindow::GenerateBeamSeries() {
  BeamPositionSeries series;
  series.Begin = boxes_[0]->text().toStdString();
  series.End = boxes_[1]->text().toStdString();
  series.Start = boxes_[2]->text().toStdString();
  series.Step = boxes_[3]->text().toStdString();
  // The two radio buttons exclude each other, so looking at the second is enough: not checked
  // means the series goes to node I.
  series.NodeI = !radioJ_->isChecked();
  const bool done = GenerateBeamPositions(job_, series, ui_, AppSettings().SoundOnWarnings);
  if (QWidget* ok = owner_.findChild<QWidget*>("BitBtn1")) ok->setFocus();
  // After a failed run the grid is not rebuilt and does not get the focus.
  if (!done) return;
  // Entering the grid rebuilds it from the model.
  owner_.RefreshGrid();
  owner_.StringGrid1()->setFocus();
}

void BeamGenerationWindow::closeEvent(QCloseEvent* event) {
  // The owner enables its Generation button again. This is done on closing and not in the
  // destructor, where the owner may no longer be usable.
  owner_.GenerationClosed();
  if (beamGeneration == this) beamGeneration = nullptr;
  event->accept();
}

// ---- Subdivision of a beam ----------------------------------------------------------------

TStaafDelen::TStaafDelen(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         QWidget* parent)
    : QWidget(parent), job_(job), state_(state), ui_(ui), host_(host) {
  setObjectName("StaafDelen");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4485));

  auto* panel = new QLabel(TextQ(4484), this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  comboBox1_ = new QComboBox(this);
  comboBox1_->setObjectName("ComboBox1");
  comboBox1_->setEditable(true);
  comboBox1_->setInsertPolicy(QComboBox::NoInsert);
  total_ = new QLabel(this);
  total_->setObjectName("Label2");
  length_ = new QLabel(this);
  length_->setObjectName("Label3");
  node_ = new QLabel(this);
  node_->setObjectName("Label4");
  edit1_ = new QLineEdit(this);
  edit1_->setObjectName("Edit1");
  // Keeps the characters a real number can have, so "2.5m" becomes "2.5". Whether the rest is a
  // valid number is decided by ParseReal in DivideBeam.
  connect(edit1_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    QString kept;
    for (QChar c : typed)
      if (QStringLiteral(" +-.0123456789Ee").contains(c)) kept += c;
    if (kept != typed) edit1_->setText(kept);
  });
  auto* unit = new QLabel(QString::fromStdString(BracketedLengthUnit(job_.UnitSystem)), this);
  unit->setObjectName("Label5");

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(TextQ(4483), this), 0, 0);
  form->addWidget(comboBox1_, 0, 1);
  form->addWidget(total_, 1, 0, 1, 2);
  form->addWidget(length_, 2, 0, 1, 2);
  form->addWidget(node_, 3, 0);
  auto* distance = new QHBoxLayout;
  distance->addWidget(edit1_);
  distance->addWidget(unit);
  form->addLayout(distance, 3, 1);

  QHBoxLayout* buttons = ToolButtons(
      this, 4209, [this] { DivideBeam(); }, HelpTopic::BeamSubdivision);

  auto* all = new QVBoxLayout(this);
  all->addWidget(panel);
  all->addLayout(form);
  all->addLayout(buttons);

  // The box is filled and set to beam 1 before the signal is connected, so the choice runs once,
  // by the direct call, and not for each change during the set-up.
  FillBeamBox();
  comboBox1_->setEditText(QString::fromStdString(FormatInt(1, 3)));
  ChooseBeamToDivide(comboBox1_->currentText());
  connect(comboBox1_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { ChooseBeamToDivide(text); });
}

TStaafDelen::~TStaafDelen() {
  if (StaafDelen == this) StaafDelen = nullptr;
}

void TStaafDelen::FillBeamBox() {
  // Filling can change the current text, and each change would run ChooseBeamToDivide with its
  // warning. The earlier blocking state is put back, so a caller's own block survives. Callers
  // must choose the beam themselves afterwards.
  const bool blocked = comboBox1_->blockSignals(true);
  NumberChoiceBox::Fill(comboBox1_, job_.BeamCount);
  comboBox1_->blockSignals(blocked);
  total_->setText(TextQ(1097) + QString::fromStdString(FormatInt(job_.BeamCount, 3)));
}

std::string TStaafDelen::LengthText(double length) const {
  // DivideBeam uses the same text in message 4487, so the limit named there matches the length on
  // display.
  return AppSettings().ScientificFormat ? FormatFloat(length, " 0.000E+00;-0.000E+00")
                                        : FormatFixed(length, 7, 3);
}

void TStaafDelen::ChooseBeamToDivide(const QString& text) {
  bool ok = false;
  const int beam = text.trimmed().toInt(&ok);
  // A negative length marks a beam that cannot be used, and text that is no number gets -1 as
  // well. The length is asked before the number is tested against BeamCount.
  const double length = ok ? BeamEndPointLength(job_, beam) : -1.0;
  if (!ok || beam < 1 || beam > job_.BeamCount || length < 0.0) {
    // beam_ keeps the last valid number; the flag is what stops DivideBeam from splitting that
    // beam while the box shows something else.
    beamValid_ = false;
    ui_.Show(MessageKind::Warning, 4494, Text(4494));
    return;
  }
  beam_ = beam;
  beamValid_ = true;
  // Beam numbers start at 1 and the array at 0: beam 5 is entry 4. The label names the first node
  // because the distance is measured from there.
  const auto& nodes = job_.BeamNodes[static_cast<std::size_t>(beam - 1)];
  node_->setText(TextQ(4482) + QString::fromStdString(FormatInt(nodes[0], 3)));
  length_->setText(TextQ(380) + ":" + QString::fromStdString(LengthText(length)));
  if (job_.Is3D()) {
    // The 3D window counts beams from 0 and the geometry window from 1, so beam 5 is passed as 4
    // here and as 5 below.
    if (host_.Window3DOpen()) host_.MarkBeamIn3DWindow(beam - 1);
  } else {
    host_.MarkBeamInGeometryWindow(beam);
  }
}

void TStaafDelen::DivideBeam() {
  if (ui_.Ask(MessageKind::Warning, 2209, Text(2209), Buttons::YesNo) != Answer::Yes) return;
  // The bad choice was already reported by message 4494 when it was made, so nothing more is
  // shown.
  if (!beamValid_) return;
  double x = 0.0;
  if (!ParseReal(edit1_->text().trimmed().toStdString(), x)) {
    ui_.Show(MessageKind::Warning, 4488, Text(4488));
    return;
  }
  // Worked out again instead of taken from the label, which is rounded and may be older than the
  // model.
  const double length = BeamEndPointLength(job_, beam_);
  // The distance must lie strictly between 0 and the length, or one part would have no length. For
  // a beam of 4.000, both 0 and 4 are refused and 3.999 is accepted.
  if (x <= 0.0) {
    ui_.Show(MessageKind::Error, 4486, Text(4486));
    return;
  }
  if (x >= length) {
    ui_.Show(MessageKind::Error, 4487, Text(4487) + " (< " + LengthText(length) + ")");
    return;
  }
  // A split adds one beam and one node, so both counts need room. The limits are tested before the
  // model is touched, so a refusal leaves it as it was.
  if (job_.BeamCount >= MaxBeamCount) {
    ui_.Show(MessageKind::Error, 9600, FillText(9600, {FormatInt(MaxBeamCount)}));
    return;
  }
  if (job_.NodeCount >= MaxNodeCount) {
    ui_.Show(MessageKind::Error, 9320, FillText(9320, {FormatInt(MaxNodeCount)}));
    return;
  }
  // The split functions take the beam's index from 0, so beam 3 is passed as 2.
  const bool done = job_.Is3D() ? SplitBeam3D(job_, beam_ - 1, x) : SplitBeam2D(job_, beam_ - 1, x);
  if (!done) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return;
  }
  // The beam count has grown and the divided beam is shorter. The box was filled with its signals
  // blocked, so the choice is run by hand to renew the length, the node and the mark.
  FillBeamBox();
  ChooseBeamToDivide(comboBox1_->currentText());
  if (beamPositionsWindow) beamPositionsWindow->RefreshAfterSplit();
  if (job_.Is3D()) {
    if (host_.Window3DOpen()) host_.Repaint3DWindow();
  } else {
    host_.RepaintGeometryWindow();
  }
}

}  // namespace quorv
