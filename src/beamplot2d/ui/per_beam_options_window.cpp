/*
 * Presents the drawing options of the per-beam plots as check boxes, radio buttons and a font
 * button. A PerBeamOptions object holds the working values: clicks go to it, and ShowBoxes copies
 * its state back to the controls. Apply lets that object process the choices first, then has the
 * owning plot window take them over and repaint, and finally closes the tool window if asked. The
 * same window also serves the output text, through a separate opening function that sets the
 * program flags before construction.
 */
#include "beamplot2d/ui/per_beam_options_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "beamplot2d/per_beam_options.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"

namespace quorv {

QPointer<PerBeamPlotOptionsWindow> perBeamPlotOptions;

namespace {

}  // namespace

// The dialog sits in a function-local static that is returned by reference, so a caller can
// replace it for the rest of the run. A replacement must change the font in place and return true
// for OK.
std::function<bool(QFont&, QWidget*)>& PerBeamPlotOptionsWindow::FontDialog() {
  static std::function<bool(QFont&, QWidget*)> dialog = [](QFont& font, QWidget* parent) {
    bool ok = false;
    font = QFontDialog::getFont(&ok, font, parent);
    return ok;
  };
  return dialog;
}

PerBeamPlotOptionsWindow::PerBeamPlotOptionsWindow(ProgramState& state, Settings& settings,
                                                   SettingsStore& store, PerBeamPlotWindow* owner,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(owner), settings_(settings) {
  setObjectName("perBeamPlotOptions");
  setAttribute(Qt::WA_DeleteOnClose);
  perBeamPlotOptions = this;
  // The options get the address of the owner's ShowValues, not a copy, so that pointer is good
  // only while the owner lives. The combination-beam flag is read once here; changing it later
  // does not reach this object.
  options_ = std::make_unique<PerBeamOptions>(state, settings, store,
                                              owner != nullptr ? &owner->ShowValues : nullptr,
                                              AppWindowCommandFlags().CombinationBeamMode);
  setWindowTitle(T(1283));
  setToolTip(T(1305));
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(T(1306), this);
  group->setObjectName("GroupBox1");
  auto* rows = new QVBoxLayout(group);
  // The number n serves both as the object name and as the index in boxes_. Numbers 6, 7 and 9 are
  // not created, so those entries stay null and code that walks the array must skip them.
  const auto box = [&](int n, int caption, QWidget* into, QBoxLayout* layout) {
    auto* b = new QCheckBox(T(caption), into);
    b->setObjectName(QStringLiteral("CheckBox%1").arg(n));
    layout->addWidget(b);
    boxes_[n] = b;
    return b;
  };
  box(1, 1307, group, rows);
  box(2, 1308, group, rows);
  box(3, 1309, group, rows);
  box(4, 1289, group, rows);
  box(5, 1290, group, rows);
  outer->addWidget(group);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  box(8, 140, panel1, p1);
  outer->addWidget(panel1);
  box(10, 4545, this, outer)->setToolTip(T(4546));
  auto* font = new QPushButton(T(1295), this);
  font->setObjectName("BitBtn4");
  font->setToolTip(T(4547));
  outer->addWidget(font);
  panel3_ = new QGroupBox(T(4597), this);
  panel3_->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(panel3_);
  colours_ = new QRadioButton(QStringLiteral("256 ") + T(4597), panel3_);
  greys_ = new QRadioButton(QStringLiteral("256 ") + T(4598), panel3_);
  p3->addWidget(colours_);
  p3->addWidget(greys_);
  outer->addWidget(panel3_);
  auto* buttons = new QHBoxLayout;
  auto* apply = new QPushButton(T(4209), this);
  apply->setObjectName("BitBtn1");
  close_ = new QPushButton(T(364), this);
  close_->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(apply);
  buttons->addWidget(close_);
  buttons->addWidget(help);
  outer->addLayout(buttons);
  ShowBoxes();

  // The handlers below refer to the object behind options_, so options_ must not be replaced after
  // this point or they would be left with a dead reference.
  PerBeamOptions& o = *options_;
  connect(boxes_[1], &QCheckBox::clicked, this, [&o] { o.ClickNodeNumbers(); });
  connect(boxes_[2], &QCheckBox::clicked, this, [&o] { o.ClickBeamNumbers(); });
  connect(boxes_[3], &QCheckBox::clicked, this, [&o] { o.ClickValues(); });
  connect(boxes_[4], &QCheckBox::clicked, this, [&o](bool on) { o.Hatching = on; });
  connect(boxes_[5], &QCheckBox::clicked, this, [&o](bool on) { o.Rainbow = on; });
  connect(boxes_[8], &QCheckBox::clicked, this, [this](bool on) {
    options_->ClickVectorFormat(on);
    // The click can change more than its own box, such as whether the number boxes are enabled, so
    // the controls are read back from the options.
    ShowBoxes();
  });
  connect(boxes_[10], &QCheckBox::clicked, this, [&o](bool on) { o.ClickFixedFontSize(on); });
  connect(colours_, &QRadioButton::clicked, this, [&o] { o.ChoosePictureColours(0); });
  connect(greys_, &QRadioButton::clicked, this, [&o] { o.ChoosePictureColours(1); });
  connect(font, &QPushButton::clicked, this, [this] { ChoosePlotFont(); });
  connect(apply, &QPushButton::clicked, this, [this] { ApplyDrawingOptions(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::PerBeamPlotOptions); });
}

PerBeamPlotOptionsWindow::~PerBeamPlotOptionsWindow() {
  if (perBeamPlotOptions == this) perBeamPlotOptions = nullptr;
}

QCheckBox* PerBeamPlotOptionsWindow::CheckBox(int n) const {
  // Valid indexes are 0 to 10. Null comes back outside that range and also for a number without a
  // box, so callers must test the result.
  return n >= 0 && n < 11 ? boxes_[n] : nullptr;
}

// The boxes show the options without running their handlers.
void PerBeamPlotOptionsWindow::ShowBoxes() {
  const PerBeamOptions& o = *options_;
  // Positions in this array match the box numbers: states[8] belongs to CheckBox8. The false
  // entries at 0, 6, 7 and 9 are fillers for boxes that do not exist.
  const bool states[11] = {false, o.NodeNumbers, o.BeamNumbers, o.Values, o.Hatching, o.Rainbow,
                           false, false, o.VectorFormat, false, o.FixedFontSize};
  for (int n = 1; n < 11; ++n) {
    if (boxes_[n] == nullptr) continue;
    const QSignalBlocker quiet(boxes_[n]);
    boxes_[n]->setChecked(states[n]);
  }
  for (int n = 1; n <= 3; ++n) boxes_[n]->setEnabled(o.NumberBoxesEnabled);
  panel3_->setVisible(o.ColourChoiceVisible);
  const QSignalBlocker quietColours(colours_), quietGreys(greys_);
  // The two radio buttons exclude each other, so checking one unchecks the other. With
  // PictureColours at 1, unchecking the first button has no effect by itself; checking the second
  // does the switch.
  colours_->setChecked(o.PictureColours == 0);
  greys_->setChecked(o.PictureColours == 1);
}

bool PerBeamPlotOptionsWindow::event(QEvent* event) {
  // Coming back to the window refreshes the options before the boxes, since settings may have
  // changed elsewhere in the meantime.
  if (event->type() == QEvent::WindowActivate && options_) {
    options_->Activate();
    ShowBoxes();
  }
  return QWidget::event(event);
}

void PerBeamPlotOptionsWindow::ChoosePlotFont() {
  QFont font(QString::fromStdString(settings_.PlotFontName), settings_.PlotFontSize);
  const bool ok = FontDialog()(font, this);
  // A cancelled dialog is reported as well, with ok false, so the decision to keep the old font
  // lies with the options object.
  options_->FontChosen(ok, font.family().toStdString(), font.pointSize());
  ShowBoxes();
}

void PerBeamPlotOptionsWindow::ApplyDrawingOptions() {
  // Apply has to come before the owner's repaint, because the owner then copies hatching and
  // rainbow colours from the settings. Closing comes last since it schedules this window for
  // deletion.
  const bool closes = options_->Apply();
  if (owner_) owner_->ApplyPlotOptions();
  if (closes) close();
}

PerBeamPlotOptionsWindow* OpenPerBeamOptionsForOutput(ProgramState& state, Settings& settings,
                                                      SettingsStore& store) {
  state.PlotColourChoice = true;
  AppWindowCommandFlags().CombinationBeamMode = false;
  state.PerBeamPlotFlag = true;
  // Deleting directly, instead of calling close(), makes the old window's destructor run now, so
  // it has cleared the global pointer before the new window sets it.
  if (perBeamPlotOptions) delete perBeamPlotOptions.data();
  auto* window = new PerBeamPlotOptionsWindow(
      state, settings, store, perBeamPlot.data(),
      perBeamPlot ? static_cast<QWidget*>(perBeamPlot.data()) : nullptr);
  window->show();
  window->BitBtn2()->hide();
  return window;
}

}  // namespace quorv
