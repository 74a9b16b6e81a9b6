/*
 * Builds and runs the modeless window in which the user sets the options of the 3D plots. The
 * constructor makes the controls, reads stored settings, sets the first state from
 * PlotOptionsAtCreation3D, and publishes the window in the global plotOptions3D. From then on each
 * activation ticks part of the boxes again from the shared state and settings. Some clicks write
 * their setting at once, while ApplyClick copies the boxes into settings, display state and job,
 * saves, and repaints an open 3D window. Opening goes through OpenPlotOptionsWindow3D, which
 * removes an earlier window before it makes the next one.
 */
#include "render3d/ui/plot_options_window_3d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "draw2d/plot_canvas.h"
#include "grids/ui/input_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"

namespace quorv {

// Set at the end of the constructor and cleared in the destructor, so it can still point to a
// window that is closed but not yet deleted.
QPointer<PlotOptionsWindow3D> plotOptions3D;

namespace {

// One row per check box or radio button: BuildControls makes the widget from it and files it in
// boxes_ under the value of `control`.
struct BoxEntry {
  PlotOptionControl3D control;
  const char* name;
  int caption;  // 0: none shown
  bool radio;
};

// Lookup goes by control value, so the order of the rows matters just for creation, which gives
// Qt's default tab order. A control that BuildControls places or connects needs a row here: Box()
// would return null for it, and the layout and connect calls do not check.
constexpr BoxEntry BoxTable[] = {
    {NodeNumbersBox, "CheckBox1", 1285, false},
    {BeamNumbersBox, "CheckBox2", 1286, false},
    {LocalAxesBox, "CheckBox3", 3228, false},
    {LocalDirectionBox, "CheckBox4", 3229, false},
    {ReversedXBox, "CheckBox5", 0, false},
    {ReversedYBox, "CheckBox6", 0, false},
    {ReversedZBox, "CheckBox7", 3230, false},
    {HingesBox, "CheckBox8", 3231, false},
    {SupportsBox, "CheckBox9", 3232, false},
    {HatchingBox, "CheckBox10", 3233, false},
    {RainbowBox, "CheckBox11", 3234, false},
    {LatticeBox, "CheckBox12", 3235, false},
    {SectionHeightBox, "CheckBox13", 4320, false},
    {AlongLengthRadio, "RadioButton3", 4321, true},
    {MidLengthRadio, "RadioButton4", 4322, true},
    {WholeScreenBox, "CheckBox14", 1287, false},
    {AxisMarkersBox, "CheckBox15", 4324, false},
    {SameScaleBox, "CheckBox17", 4440, false},
    {LoadValuesBox, "CheckBox18", 1288, false},
    {ScientificBox, "CheckBox19", 241, false},
    {SmoothLinesBox, "CheckBox20", 4450, false},
    {FixedFontBox, "CheckBox21", 4545, false},
    {VectorClipboardBox, "CheckBox16", 140, false},
};

}  // namespace

// The references are bound from the member services_, not from the moved-from parameter, which
// works because services_ is declared before them in the class. Job and state are dereferenced
// unchecked, so both must be set and must outlive the window.
PlotOptionsWindow3D::PlotOptionsWindow3D(PlotOptionsServices3D services, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)),
      job_(*services_.job),
      state_(*services_.state),
      settings_(services_.settings != nullptr ? *services_.settings : AppSettings()),
      store_(services_.store != nullptr ? *services_.store : AppSettingsStore()),
      view_(services_.view != nullptr ? *services_.view : AppView3DState()) {
  setObjectName("plotOptions3D");
  setAttribute(Qt::WA_DeleteOnClose);
  // Without tracking, Qt sends mouse moves only while a button is held, and mouseMoveEvent would
  // not reset the cursor on a plain hover.
  setMouseTracking(true);
  view_.PlotOptionsWindowOpen3D = true;
  // Has to come before ShowStart and the lattice counts below, which use the widgets made here.
  BuildControls();
  // 7, 9, 10: the settings the boxes show are read first.
  ReadClipboardFormatSetting(store_, settings_);
  ReadScientificSetting(store_, settings_);
  ReadGraphicsDirectionSetting(store_, settings_);
  PlotOptionsContext3D c;
  c.PlotKind = state_.PlotKind;
  c.OptionsFrom3DWindow = state_.OptionsFrom3DWindow;
  c.StaticCalculation3D = job_.StaticCalculation3D;
  c.SupportReactionsChosen3D = view_.SupportReactionsChosen3D;
  c.PlotColourChoice = state_.PlotColourChoice;
  c.ForceChooserOnItem6 = view_.ForceTypeWindowOpen && view_.ForceTypeItem == 6;
  // The smoothing flag is kept on the canvas and not in the settings; with no canvas the box
  // starts from false.
  const PlotCanvas* canvas = Link().Canvas();
  ShowStart(PlotOptionsAtCreation3D(c, state_.Display, settings_, canvas != nullptr && canvas->SmoothLines));
  // 6.
  for (int k = 0; k < 3; ++k)
    counts_[static_cast<std::size_t>(k)]->Edit()->setText(
        QString::number(job_.GraphicalLattice[static_cast<std::size_t>(k)]));
  // 11.
  ReadPlot3DSettings(store_, state_.Display, settings_);
  // These reads come after ShowStart, so their values are not in the state it showed. FormActivate
  // brings hatching, rainbow colours and load values into their boxes when the window becomes
  // active.
  ReadHatchingSetting(store_, settings_);
  ReadRainbowColoursSetting(store_, settings_);
  ReadLoadScale3DSetting(store_, settings_);
  ReadLoadValues3DSetting(store_, settings_);
  plotOptions3D = this;
}

// The pointer is cleared only if it still names this window, so a successor's entry would survive.
// The open flag has no such check: an old window must be destroyed before the next constructor
// sets the flag, or it would end up false with a window open.
PlotOptionsWindow3D::~PlotOptionsWindow3D() {
  view_.PlotOptionsWindowOpen3D = false;
  if (plotOptions3D == this) plotOptions3D = nullptr;
}

// Looked up on each call instead of being bound once like the other services, so the default is
// whatever View3D() returns at that moment.
View3DLink& PlotOptionsWindow3D::Link() const {
  return services_.link != nullptr ? *services_.link : View3D();
}

// Null has two causes: a value at or past the count, or a control without a row in BoxTable, whose
// slot keeps its initial null.
QAbstractButton* PlotOptionsWindow3D::Box(PlotOptionControl3D control) const {
  return control < PlotOptionControlCount3D ? boxes_[static_cast<std::size_t>(control)] : nullptr;
}

bool PlotOptionsWindow3D::Ticked(PlotOptionControl3D control) const {
  const QAbstractButton* b = Box(control);
  return b != nullptr && b->isChecked();
}

// setChecked does not emit clicked, and the handlers here listen to clicked, so ticking from code
// never runs them or stores a setting.
void PlotOptionsWindow3D::Tick(PlotOptionControl3D control, bool ticked) {
  if (QAbstractButton* b = Box(control)) b->setChecked(ticked);
}

void PlotOptionsWindow3D::BuildControls() {
  const QString caption = T(1296);
  setWindowTitle(caption);
  setToolTip(caption);
  auto* outer = new QVBoxLayout(this);
  auto* options = new QGroupBox(T(3227), this);
  options->setObjectName("GroupBox1");
  options->setToolTip(T(3227));
  outer->addWidget(options);
  auto* grid = new QGridLayout(options);
  grid->setVerticalSpacing(2);
  for (const BoxEntry& e : BoxTable) {
    QAbstractButton* b = e.radio ? static_cast<QAbstractButton*>(new QRadioButton(options))
                                 : static_cast<QAbstractButton*>(new QCheckBox(options));
    b->setObjectName(e.name);
    if (e.caption != 0) b->setText(T(e.caption));
    boxes_[static_cast<std::size_t>(e.control)] = b;
  }
  Box(FixedFontBox)->setToolTip(T(4546));
  // The radio buttons of the section outlines are a group of their own.
  auto* sections = new QButtonGroup(this);
  sections->addButton(Box(AlongLengthRadio));
  sections->addButton(Box(MidLengthRadio));

  latticePanel_ = new QWidget(options);
  latticePanel_->setObjectName("Panel1");
  auto* lattice = new QGridLayout(latticePanel_);
  lattice->setContentsMargins(18, 0, 0, 0);
  auto* latticeTitle = new QLabel(T(4312), latticePanel_);
  latticeTitle->setObjectName("Label4");
  lattice->addWidget(latticeTitle, 0, 0, 1, 3);
  // Axis k takes text 370 + k and the names ending in k + 1: k = 2 gives text 372, Label3, UpDown3
  // and Edit3.
  for (int k = 0; k < 3; ++k) {
    auto* l = new QLabel(T(370 + k), latticePanel_);
    l->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    auto* box = new CountBox(latticePanel_);
    box->setObjectName(QStringLiteral("UpDown%1").arg(k + 1));
    box->Edit()->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
    counts_[static_cast<std::size_t>(k)] = box;
    // The count box's arrows beside the box belong to the grid windows.
    for (QLabel* side : box->findChildren<QLabel*>()) side->hide();
    lattice->addWidget(l, 1, k);
    lattice->addWidget(box, 2, k);
    // textEdited fires for the user's typing but not for setText, so filling in the counts from
    // code does not come back through CountTyped.
    connect(box->Edit(), &QLineEdit::textEdited, this, [this, k] { CountTyped(k); });
    box->onUp = [this, k] { CountStep(k, 1); };
    box->onDown = [this, k] { CountStep(k, -1); };
  }

  // Two columns of the short boxes; the long ones and the panels across.
  const PlotOptionControl3D left[] = {NodeNumbersBox, BeamNumbersBox, LocalAxesBox, LocalDirectionBox,
                                      ReversedZBox,   HingesBox,      SupportsBox};
  // Must have as many entries as `left`, because the loop below takes its bound from `left` and
  // indexes both.
  const PlotOptionControl3D right[] = {HatchingBox, RainbowBox, WholeScreenBox, AxisMarkersBox,
                                       SmoothLinesBox, FixedFontBox, ReversedXBox};
  // The seven pairs fill rows 0 to 6. ReversedYBox then goes to row 7, the lattice box and its
  // panel to 8 and 9, the section box and its radio buttons to 10 to 12, and the last four boxes
  // to 13 to 16.
  int row = 0;
  for (std::size_t i = 0; i < std::size(left); ++i, ++row) {
    grid->addWidget(Box(left[i]), row, 0);
    grid->addWidget(Box(right[i]), row, 1);
  }
  grid->addWidget(Box(ReversedYBox), row++, 1);
  grid->addWidget(Box(LatticeBox), row++, 0, 1, 2);
  grid->addWidget(latticePanel_, row++, 0, 1, 2);
  grid->addWidget(Box(SectionHeightBox), row++, 0, 1, 2);
  for (auto k : {AlongLengthRadio, MidLengthRadio}) {
    auto* indent = new QHBoxLayout;
    indent->setContentsMargins(18, 0, 0, 0);
    indent->addWidget(Box(k));
    grid->addLayout(indent, row++, 0, 1, 2);
  }
  for (auto k : {SameScaleBox, LoadValuesBox, ScientificBox, VectorClipboardBox})
    grid->addWidget(Box(k), row++, 0, 1, 2);

  colourGroup_ = new QGroupBox(T(4597), this);
  colourGroup_->setObjectName("RadioGroup1");
  colourGroup_->setToolTip(T(4597));
  colours_ = new QButtonGroup(colourGroup_);
  auto* colourRow = new QHBoxLayout(colourGroup_);
  // The button ids 0 and 1 are the very values stored in ReportPictureColours, so changing them
  // changes the meaning of the stored choice.
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton("256 " + T(4597 + i), colourGroup_);
    colours_->addButton(r, i);
    colourRow->addWidget(r);
  }
  outer->addWidget(colourGroup_);

  auto* direction = new QGroupBox(T(1291), this);
  direction->setObjectName("GroupBox2");
  direction->setToolTip(T(1291));
  auto* directionRow = new QHBoxLayout(direction);
  // Neither direction button has a click handler; the choice is read when Apply is pressed.
  portrait_ = new QRadioButton(T(1293), direction);
  portrait_->setObjectName("RadioButton1");
  landscape_ = new QRadioButton(T(1294), direction);
  landscape_->setObjectName("RadioButton2");
  directionRow->addWidget(portrait_);
  directionRow->addWidget(landscape_);
  font_ = new QPushButton(T(1295), direction);
  font_->setObjectName("BitBtn4");
  font_->setToolTip(T(4547));
  directionRow->addStretch();
  directionRow->addWidget(font_);
  outer->addWidget(direction);

  outer->addStretch();
  auto* buttons = new QHBoxLayout;
  apply_ = new QPushButton(T(4209), this);
  apply_->setObjectName("BitBtn1");
  close_ = new QPushButton(T(364), this);
  close_->setObjectName("BitBtn2");
  help_ = new QPushButton(T(363), this);
  help_->setObjectName("BitBtn3");
  buttons->addWidget(apply_);
  buttons->addWidget(close_);
  buttons->addWidget(help_);
  outer->addLayout(buttons);

  // The handlers.
  connect(apply_, &QPushButton::clicked, this, [this] { ApplyClick(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(help_, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::PlotOptions3D); });
  connect(font_, &QPushButton::clicked, this, [this] { FontClick(); });
  // Connects to clicked, which comes from the user and not from setChecked. With `this` as
  // context, Qt drops the connection when the window is destroyed.
  const auto onClick = [this](PlotOptionControl3D control, auto action) {
    connect(Box(control), &QAbstractButton::clicked, this, action);
  };
  // Shows or hides the panel and nothing more: ShowLattice3D keeps its old value until Apply.
  onClick(LatticeBox, [this] { latticePanel_->setVisible(Ticked(LatticeBox)); });
  onClick(SectionHeightBox, [this] { SectionHeightClick(); });
  onClick(AlongLengthRadio, [this] { settings_.ShowBeamLengths3D = Ticked(AlongLengthRadio); });
  // Reads the other button on purpose: the two exclude each other, so a click here leaves
  // AlongLengthRadio unticked and stores false.
  onClick(MidLengthRadio, [this] { settings_.ShowBeamLengths3D = Ticked(AlongLengthRadio); });
  onClick(SameScaleBox, [this] { settings_.ScaleLoadsOverCases3D = Ticked(SameScaleBox); });
  // Saved at once, without Apply. The scientific box can be used only while load values are shown,
  // so its enabled state follows.
  onClick(LoadValuesBox, [this] {
    settings_.ShowLoadValues3D = Ticked(LoadValuesBox);
    WriteLoadValues3DSetting(store_, settings_);
    Box(ScientificBox)->setEnabled(settings_.ShowLoadValues3D);
  });
  onClick(ScientificBox, [this] {
    settings_.ScientificFormat = Ticked(ScientificBox);
    WriteScientificSetting(store_, settings_);
  });
  // Without a canvas there is nowhere to keep the flag, and the click changes just the box.
  onClick(SmoothLinesBox, [this] {
    if (PlotCanvas* canvas = Link().Canvas()) canvas->SmoothLines = Ticked(SmoothLinesBox);
  });
  onClick(FixedFontBox, [this] {
    settings_.PlotFontFixed = Ticked(FixedFontBox);
    SavePlotOptions3D(store_, state_.Display, settings_);
  });
  onClick(VectorClipboardBox, [this] { VectorFormatClick(); });
  connect(colours_, &QButtonGroup::idClicked, this,
          [this](int item) { state_.Display.ReportPictureColours = item; });

  // A fixed window of the design size, or what the language's texts need.
  const QSize need = sizeHint();
  // Measured before ShowStart hides anything, so there is room for those controls too. A hint of
  // 400 by 600 gives a window of 400 by 620.
  setFixedSize(std::max(381, need.width()), std::max(620, need.height()));
}

// Gives each control its ticked, enabled and visible state. The font button, the lattice panel and
// the colour group are no entries of boxes_ and are matched by name first; they have no tick to
// set.
void PlotOptionsWindow3D::ShowStart(const PlotOptionsStart3D& start) {
  for (int k = 0; k < PlotOptionControlCount3D; ++k) {
    const auto control = static_cast<PlotOptionControl3D>(k);
    const OptionBox3D& b = start.Boxes[static_cast<std::size_t>(k)];
    QWidget* w = nullptr;
    if (control == PlotOptionControl3D::FontButton)
      w = font_;
    else if (control == LatticeCountsPanel)
      w = latticePanel_;
    else if (control == PlotOptionControl3D::ColourGroup)
      w = colourGroup_;
    else if (QAbstractButton* box = Box(control)) {
      box->setChecked(b.Ticked);
      w = box;
    }
    // Controls that no widget stands for are passed over.
    if (w == nullptr) continue;
    w->setEnabled(b.Enabled);
    w->setVisible(b.Visible);
  }
  (start.Landscape ? landscape_ : portrait_)->setChecked(true);
  // An id without a button leaves the group as it is. If nothing is checked, Apply sees
  // checkedId() of -1 and keeps the stored colour choice.
  if (QAbstractButton* item = colours_->button(start.ColourItem)) item->setChecked(true);
}

// ---- Activation ----------------------------------------------------------------------

void PlotOptionsWindow3D::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends ActivationChange on losing activation as well as on gaining it, so the second test
  // keeps the refresh to the gaining side.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Ticks made in these boxes but not yet applied or stored are replaced when the user returns from
// another window. Boxes not named here, such as hinges, supports and lattice, keep their unapplied
// ticks.
void PlotOptionsWindow3D::FormActivate() {
  const JobDisplayState& d = state_.Display;
  Box(LocalDirectionBox)->setEnabled(state_.PlotKind == PlotGeometry);
  Tick(NodeNumbersBox, d.ShowNodeNumbers);
  Tick(BeamNumbersBox, d.ShowBeamNumbers);
  Tick(LocalAxesBox, settings_.PlotLocalAxes);
  Tick(LocalDirectionBox, settings_.ShowLocalAxisDirection);
  Tick(HatchingBox, settings_.HatchingOn);
  Tick(RainbowBox, settings_.RainbowColoursOn);
  Tick(WholeScreenBox, settings_.FullScreen3D);
  Tick(SectionHeightBox, settings_.ShowSectionHeight3D);
  Tick(SameScaleBox, settings_.ScaleLoadsOverCases3D);
  Tick(LoadValuesBox, settings_.ShowLoadValues3D);
  // Comes after SectionHeightBox is ticked, because it reads that box to enable the two radio
  // buttons and to choose between them.
  SectionHeightClick();
}

void PlotOptionsWindow3D::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp(HelpTopic::PlotOptions3D);
    return;
  }
  QWidget::keyPressEvent(event);
}

void PlotOptionsWindow3D::mouseMoveEvent(QMouseEvent* event) {
  unsetCursor();
  QWidget::mouseMoveEvent(event);
}

// ---- Handlers --------------------------------------------------------------------------

void PlotOptionsWindow3D::SectionHeightClick() {
  // Takes effect at once, without Apply. Turning the box off leaves ShowBeamLengths3D alone, so
  // turning it on again brings back the earlier choice of radio button.
  const bool on = Ticked(SectionHeightBox);
  Box(AlongLengthRadio)->setEnabled(on);
  Box(MidLengthRadio)->setEnabled(on);
  if (!on) {
    settings_.ShowSectionHeight3D = false;
    return;
  }
  settings_.ShowSectionHeight3D = true;
  Tick(settings_.ShowBeamLengths3D ? AlongLengthRadio : MidLengthRadio, true);
}

void PlotOptionsWindow3D::VectorFormatClick() {
  settings_.VectorFormatToClipboard = Ticked(VectorClipboardBox);
  WriteClipboardFormatSetting(store_, settings_);
  // Without a colour choice for this plot the group's visibility is left untouched; otherwise it
  // is shown just while the vector format is off.
  if (!state_.PlotColourChoice) return;
  colourGroup_->setVisible(!settings_.VectorFormatToClipboard);
  if (!settings_.VectorFormatToClipboard)
    if (QAbstractButton* item = colours_->button(state_.Display.ReportPictureColours))
      item->setChecked(true);
}

void PlotOptionsWindow3D::CountTyped(int axis) {
  // While the lattice is off in the settings, typing stays in the edit; ApplyClick reads the text
  // if the lattice box is ticked by then.
  if (!settings_.ShowLattice3D) return;
  job_.GraphicalLattice[static_cast<std::size_t>(axis)] =
      LatticeCountFromText(counts_[static_cast<std::size_t>(axis)]->Edit()->text().toStdString());
}

// Steps from the job's count, not from the text in the edit, and does so whether or not the
// lattice is on. The result is held between 2 and 1000000: a step down from 2 stays at 2, and a
// step up from 1000000 stays there.
void PlotOptionsWindow3D::CountStep(int axis, int by) {
  std::int32_t& n = job_.GraphicalLattice[static_cast<std::size_t>(axis)];
  n = std::clamp(n + by, 2, 1000000);
  counts_[static_cast<std::size_t>(axis)]->Edit()->setText(QString::number(n));
}

// Copies the boxes into the display state, the settings and the canvas. It neither saves nor
// repaints; ApplyClick does both afterwards.
void PlotOptionsWindow3D::ApplyPlotOptions3D() {
  JobDisplayState& d = state_.Display;
  Settings& s = settings_;
  d.ShowNodeNumbers = Ticked(NodeNumbersBox);
  d.ShowBeamNumbers = Ticked(BeamNumbersBox);
  s.PlotLocalAxes = Ticked(LocalAxesBox);
  s.ShowLocalAxisDirection = Ticked(LocalDirectionBox);
  // The sense is inverted: a ticked box means reversed and stores false. With just ReversedZBox
  // ticked the result is {true, true, false}.
  d.AxisNormalDirection = {!Ticked(ReversedXBox), !Ticked(ReversedYBox), !Ticked(ReversedZBox)};
  s.ShowHinges3D = Ticked(HingesBox);
  s.ShowSupports3D = Ticked(SupportsBox);
  s.HatchingOn = Ticked(HatchingBox);
  s.RainbowColoursOn = Ticked(RainbowBox);
  s.ShowLattice3D = Ticked(LatticeBox);
  s.ShowSectionHeight3D = Ticked(SectionHeightBox);
  s.ShowBeamLengths3D = Ticked(AlongLengthRadio);
  s.FullScreen3D = Ticked(WholeScreenBox);
  s.ShowAxisDivision3D = Ticked(AxisMarkersBox);
  s.ScaleLoadsOverCases3D = Ticked(SameScaleBox);
  s.ShowLoadValues3D = Ticked(LoadValuesBox);
  s.ScientificFormat = Ticked(ScientificBox);
  if (PlotCanvas* canvas = Link().Canvas()) canvas->SmoothLines = Ticked(SmoothLinesBox);
  s.PlotFontFixed = Ticked(FixedFontBox);
  s.VectorFormatToClipboard = Ticked(VectorClipboardBox);
  // checkedId() is -1 when no colour button is checked, and then the stored choice stays.
  if (colours_->checkedId() >= 0) d.ReportPictureColours = colours_->checkedId();
  s.PlotPrinterLandscape = !portrait_->isChecked();
  if (Link().IsOpen()) Link().SetPanelVisible("Panel15", s.ShowSectionHeight3D);
}

// The direction is recorded even with no 3D window open. With one open, its edit 9 is rewritten
// from its own present text and the new direction.
void PlotOptionsWindow3D::ApplyZAxisDirection3D() {
  const bool reversed = Ticked(ReversedZBox);
  state_.Display.ViewDirectionChanged = reversed;
  if (Link().IsOpen()) Link().SetViewEditText(9, ZAxisBoxText(Link().ViewEditText(9), reversed));
}

void PlotOptionsWindow3D::ApplyClick() {
  state_.SectionWarningPending = true;
  ApplyPlotOptions3D();
  // Has to follow ApplyPlotOptions3D, which fills the settings saved here. The lattice counts
  // belong to the job and are not among the arguments.
  SavePlotOptions3D(store_, state_.Display, settings_);
  // Tests the value just taken from the box. With the lattice off, the job keeps its counts
  // whatever the edits show.
  if (settings_.ShowLattice3D)
    for (std::size_t k = 0; k < 3; ++k)
      job_.GraphicalLattice[k] = LatticeCountFromText(counts_[k]->Edit()->text().toStdString());
  ApplyZAxisDirection3D();
  // Repaints last, so that the picture uses the new counts and Z direction. The options window
  // then stays open for further changes; with no 3D window to show them in, it closes.
  if (Link().IsOpen())
    Link().Repaint();
  else
    close();
}

void PlotOptionsWindow3D::FontClick() {
  // At least 1, because Qt replaces a point size of zero or less by a default of the system.
  QFont font(QString::fromStdString(settings_.PlotFontName), std::max(1, settings_.PlotFontSize));
  bool ok = false;
  if (services_.chooseFont) {
    ok = services_.chooseFont(font);
  } else {
    font = QFontDialog::getFont(&ok, font, this);
  }
  // A font of no size keeps the plot font as a cancel does.
  if (ok && font.pointSize() > 0 && !font.family().isEmpty()) {
    // Choosing a font also turns the fixed font on, in the setting and in its box.
    settings_.PlotFontName = font.family().toStdString();
    settings_.PlotFontSize = font.pointSize();
    settings_.PlotFontFixed = true;
    Tick(FixedFontBox, true);
  } else {
    // A cancel switches the fixed font off but leaves the stored name and size, and the save below
    // runs in this case too.
    settings_.PlotFontFixed = false;
    Tick(FixedFontBox, false);
  }
  SavePlotOptions3D(store_, state_.Display, settings_);
}

// ---- Opening ---------------------------------------------------------------------------

PlotOptionsWindow3D* OpenPlotOptionsWindow3D(const PlotOptionsServices3D& services,
                                             QWidget* owner) {
  // Tested before the constructor, which dereferences both pointers. The caller gets null, and a
  // window already open stays open.
  if (services.job == nullptr || services.state == nullptr) return nullptr;
  if (plotOptions3D) {
    // With WA_DeleteOnClose, close() only schedules the deletion for the event loop. The explicit
    // delete runs the old destructor now, before the new window sets the open flag and the global
    // pointer; if the pointer is already null, it does nothing.
    plotOptions3D->close();
    delete plotOptions3D.data();
  }
  auto* w = new PlotOptionsWindow3D(services, owner);
  w->show();
  return w;
}

void InstallPlotOptionsWindow3D(WindowHost& main, Job& job, ProgramState& state) {
  // Settings, store, view and link stay null here, so the window falls back on the program's own.
  PlotOptionsServices3D services;
  services.job = &job;
  services.state = &state;
  WindowHost* m = &main;
  // The command keeps a copy of the services but refers to main, job and state, so these must live
  // as long as it can be called.
  main.RegisterWindowCommand(
      "plotOptions3D",
      [services, m, &state] {
        // The owner is chosen at each opening. If the 3D window is wanted but there is none, the
        // main window takes its place.
        QWidget* owner = state.OptionsFrom3DWindow ? View3D().Window() : nullptr;
        OpenPlotOptionsWindow3D(services, owner != nullptr ? owner : m->MainWidget());
      },
      [] { return !plotOptions3D.isNull(); },
      [] {
        if (plotOptions3D) plotOptions3D->close();
      });
}

}  // namespace quorv
