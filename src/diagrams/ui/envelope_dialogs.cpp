/*
 * Turns what the user enters beside the envelope plot into changes of that plot. Picking a radio
 * button in the choice dialog refills its range field, and OK hands the text to
 * AcceptEnvelopeRange together with the window's own Envelope; only an accepted range leads on to
 * the label, the repaint and the close. The font options write straight into the shared settings
 * and their store, and the plot takes them up at its next paint, which Apply forces. Both dialogs
 * reach settings, state and messages through the owner's Services(), so neither may outlive its
 * window.
 */
#include "diagrams/ui/envelope_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diagrams/ui/envelope_window.h"
#include "engine2d/thread_beam_check.h"
#include "grids/ui/window_frame.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

QLabel* EnvelopeCountLabel(std::int32_t count, QWidget* parent, const char* name) {
  auto* label = new QLabel(Q(FormatInt(count, 3)), parent);
  label->setObjectName(name);
  label->setStyleSheet(QStringLiteral("QLabel { background: lime; }"));
  return label;
}

}  // namespace

// ---- The case choice -------------------------------------------------------------------

EnvelopeChoiceDialog::EnvelopeChoiceDialog(EnvelopeWindow& owner) : QDialog(&owner), owner_(owner) {
  setObjectName("envelopeChoiceDialog");
  // Qt deletes the dialog later, from the event loop, so a slot that calls close() can still
  // return through it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(T(1404));
  setToolTip(T(1404));
  const Job& job = owner.ShownJob();
  auto* layout = new QVBoxLayout(this);

  auto* counts = new QGroupBox(this);
  counts->setObjectName("Bevel3");
  counts->setToolTip(T(1405));
  auto* grid = new QGridLayout(counts);
  grid->addWidget(new QLabel(T(1406), counts), 0, 0);
  label6_ = EnvelopeCountLabel(EnvelopeBaseCaseCount(job), counts, "Label6");
  grid->addWidget(label6_, 0, 1);
  grid->addWidget(new QLabel(T(1407), counts), 1, 0);
  label7_ = EnvelopeCountLabel(job.CombinationCount, counts, "Label7");
  grid->addWidget(label7_, 1, 1);
  layout->addWidget(counts);

  auto* group = new QGroupBox(T(1411), this);
  group->setObjectName("GroupBox1");
  group->setToolTip(T(1412));
  auto* radios = new QVBoxLayout(group);
  base_ = new QRadioButton(T(1413), group);
  base_->setObjectName("RadioButton3");
  combinations_ = new QRadioButton(T(1414), group);
  combinations_->setObjectName("RadioButton1");
  radios->addWidget(base_);
  radios->addWidget(combinations_);
  layout->addWidget(group);

  auto* panel = new QGroupBox(this);
  panel->setObjectName("Panel1");
  panel->setToolTip(T(1410));
  auto* range = new QVBoxLayout(panel);
  label2_ = new QLabel(T(1408), panel);
  label2_->setObjectName("Label2");
  auto* example = new QLabel(T(1409), panel);
  example->setObjectName("Label3");
  example->setStyleSheet(QStringLiteral("QLabel { background: teal; color: white; }"));
  edit2_ = new QLineEdit(panel);
  edit2_->setObjectName("Edit2");
  range->addWidget(label2_);
  range->addWidget(example);
  range->addWidget(edit2_);
  layout->addWidget(panel);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(T(383), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { AcceptCaseRange(); });
  connect(cancel, &QPushButton::clicked, this, [this] { close(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(480); });
  connect(base_, &QRadioButton::clicked, this, [this] { ChooseBaseCases(); });
  connect(combinations_, &QRadioButton::clicked, this, [this] { ChooseCombinations(); });

  // setChecked does not emit clicked, the signal connected above, so the handler is called by hand
  // to fill the label and the range field.
  base_->setChecked(true);
  ChooseBaseCases();
  // Combinations are refused while tension-only beams break superposition
  // (the check tells why).
  const EnvelopeWindowServices& s = owner.Services();
  // The count comes first: a job without combinations never runs the check and so gets no message
  // from it. Without a state or a user interface the count alone decides.
  bool combinationsPossible = job.CombinationCount > 0;
  if (combinationsPossible && s.state != nullptr && s.ui != nullptr)
    combinationsPossible = CheckThreadBeamCombinations(job, s.state->results, *s.ui);
  combinations_->setEnabled(combinationsPossible);
}

// Overwrites whatever was typed with the default range of the base cases. The test on the button
// keeps a call made while combinations are chosen from doing that.
void EnvelopeChoiceDialog::ChooseBaseCases() {
  if (!base_->isChecked()) return;
  label2_->setText(T(1415));
  edit2_->setText(Q(EnvelopeDefaultRange(owner_.ShownJob(), false)));
}

void EnvelopeChoiceDialog::ChooseCombinations() {
  if (!combinations_->isChecked()) return;
  label2_->setText(T(1416));
  edit2_->setText(Q(EnvelopeDefaultRange(owner_.ShownJob(), true)));
}

// The radio buttons, not the text, decide whether the numbers mean base cases or combinations. A
// refused range leaves the dialog open with the typed text in place, so it can be corrected.
bool EnvelopeChoiceDialog::AcceptCaseRange() {
  const bool combinations = !base_->isChecked();
  UserInterface& ui = *owner_.Services().ui;
  const EnvelopeRangeVerdict verdict = AcceptEnvelopeRange(
      owner_.ShownJob(), edit2_->text().toStdString(), combinations, owner_.Envelope);
  if (!verdict.Accepted) {
    // The beep needs both the verdict's wish and the user's sound setting; the message comes
    // either way.
    if (verdict.Beep && owner_.Services().settings->SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, verdict.TextNo, verdict.Message);
    return false;
  }
  // The shared flag has the opposite sense of combinations and is set before the repaint, so the
  // pages drawn next find it in step with the new list.
  if (owner_.Services().state != nullptr) owner_.Services().state->Work.ShowBaseCases = !combinations;
  owner_.SetLabel1(combinations ? 1424 : 1423);
  owner_.FormPaint();
  close();
  return true;
}

// ---- The font options -------------------------------------------------------------------

// A child of the document area beside the envelope window (which closes it
// with itself), with a dialog's fixed border.
TFontOmhullenden::TFontOmhullenden(EnvelopeWindow& owner) : QWidget(nullptr), owner_(owner) {
  setObjectName("FontOmhullenden");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(1283));
  auto* layout = new QVBoxLayout(this);
  auto* font = new QPushButton(T(1295), this);
  font->setObjectName("BitBtn4");
  font->setToolTip(T(4547));
  checkBox10_ = new QCheckBox(T(4545), this);
  checkBox10_->setObjectName("CheckBox10");
  checkBox10_->setToolTip(T(4546));
  checkBox10_->setChecked(owner.Services().settings->PlotFontFixed);
  auto* buttons = new QHBoxLayout;
  auto* apply = new QPushButton(T(4209), this);
  apply->setObjectName("BitBtn2");
  auto* close = new QPushButton(T(364), this);
  close->setObjectName("BitBtn1");
  buttons->addWidget(apply);
  buttons->addWidget(close);
  layout->addWidget(font);
  layout->addWidget(checkBox10_);
  layout->addLayout(buttons);
  connect(checkBox10_, &QCheckBox::clicked, this, [this] { SetFixedFontSize(); });
  connect(font, &QPushButton::clicked, this, [this] { ChoosePlotFont(); });
  connect(apply, &QPushButton::clicked, this, [this] { RedrawEnvelopes(); });
  connect(close, &QPushButton::clicked, this, [this] { CloseWindowFrame(this); });
  // The larger of hint and minimum counts in each direction: a hint of 170 by 120 gives 190 by
  // 120.
  setFixedSize(sizeHint().expandedTo(QSize(190, 102)));
}

// Stores the choice at once but does not repaint; FormPaint reads PlotFontFixed when it next runs.
void TFontOmhullenden::SetFixedFontSize() {
  Settings& s = *owner_.Services().settings;
  s.PlotFontFixed = checkBox10_->isChecked();
  WriteFontSettings(*owner_.Services().store, s);
}

// Choosing a font also fixes its size, while cancelling turns the fixed size off and leaves the
// stored name and size alone. With size 10 stored, choosing 12 gives size 12 and fixed; cancelling
// keeps the 10, but the paint then works out its own size from the plot area.
void TFontOmhullenden::ChoosePlotFont() {
  Settings& s = *owner_.Services().settings;
  std::string name = s.PlotFontName.empty() ? "Arial" : s.PlotFontName;
  int size = s.PlotFontSize;
  bool ok = false;
  // A fontDialog service, when set, stands in for Qt's dialog, and its return value takes the part
  // of ok.
  if (owner_.Services().fontDialog) {
    ok = owner_.Services().fontDialog(name, size);
  } else {
    QFont start(Q(name), size);
    const QFont chosen = QFontDialog::getFont(&ok, start, this);
    if (ok) {
      name = chosen.family().toStdString();
      // QFont gives a point size of -1 for a font sized in pixels; the earlier size is then kept,
      // so that -1 does not reach the settings.
      size = chosen.pointSize() > 0 ? chosen.pointSize() : size;
    }
  }
  if (ok) {
    s.PlotFontName = name;
    s.PlotFontSize = size;
    s.PlotFontFixed = true;
  } else {
    s.PlotFontFixed = false;
  }
  // This changes the box without emitting clicked, so SetFixedFontSize does not run and the
  // settings are written once, below.
  checkBox10_->setChecked(s.PlotFontFixed);
  WriteFontSettings(*owner_.Services().store, s);
}

// Goes through the guarded global pointer instead of owner_, so Apply does nothing once the window
// has taken itself out of it on closing.
void TFontOmhullenden::RedrawEnvelopes() {
  if (envelopeWindow) envelopeWindow->FormPaint();
}

}  // namespace quorv
