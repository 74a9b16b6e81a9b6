/*
 * Builds the plot options tool window of the 2D plots and keeps its widgets in step with a
 * PlotOptions2D model. The constructor creates the controls, stores them by name in controls_, and
 * then loads the model. User input goes to the model, and ShowBoxes copies the model back to the
 * widgets with showing_ set, so that handlers ignore changes made by the program. Apply passes the
 * choices on through the model and repaints the open plot window. Two functions open the window,
 * one for the plot window and one for an output window, and each closes an open one first.
 */
#include "plotwindow2d/ui/plot_options_window_2d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/help_service.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "plotwindow2d/frame_result_plots_2d.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/plot_options_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"

namespace quorv {

QPointer<PlotOptionsWindow2D> plotOptions2D;

namespace {

// One row per check box. The text and hint fields are numbers looked up with T(), and name is both
// the object name and the key in controls_.
struct OptionBoxSpec {
  PlotOptionControl2D control;
  const char* name;
  int text;
  int hint;
};

// Drives both the creation of the boxes and their refresh in ShowBoxes, so a new row is shown and
// updated without further code. Row order is the order on screen within a panel. A new row lands
// in GroupBox1 and writes its tick straight to the model unless the constructor names its control.
constexpr OptionBoxSpec OptionBoxes2D[] = {
    {NodeNumbersBox2D, "CheckBox1", 1285, 0},  {BeamNumbersBox2D, "CheckBox2", 1286, 0},
    {ValuesBox2D, "CheckBox4", 1288, 0},       {ScientificBox2D, "CheckBox9", 241, 0},
    {SameScaleBox2D, "CheckBox7", 4440, 0},    {WholeScreenBox2D, "CheckBox3", 1287, 0},
    {HatchingBox2D, "CheckBox5", 1289, 0},     {RainbowBox2D, "CheckBox6", 1290, 0},
    {VectorClipboardBox2D, "CheckBox8", 140, 0}, {SmoothLinesBox2D, "CheckBox20", 4450, 0},
    {FixedFontBox2D, "CheckBox10", 4545, 4546},
};

// Returns the family and point size chosen, or nullopt when the dialog is cancelled.
std::optional<std::pair<std::string, int>> AskFont(QWidget* parent, const std::string& name,
                                                    int size) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(Q(name), size), parent, T(1295));
  if (!ok) return std::nullopt;
  return std::make_pair(font.family().toStdString(), font.pointSize());
}

// Deletes at once instead of calling close(), whose deletion is deferred by WA_DeleteOnClose, so
// the old window is gone before its successor is built.
void CloseOpenOptions() {
  if (plotOptions2D) delete plotOptions2D.data();
}

}  // namespace

// The state, settings and store pointers must not be null, as they are dereferenced here; the job
// may be null. With fromOutput the paper orientation group is shown and the Close button hidden;
// without it, the reverse.
PlotOptionsWindow2D::PlotOptionsWindow2D(QWidget& owner, PlotOptionsServices2D services,
                                         bool fromOutput)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint),
      services_(std::move(services)) {
  setObjectName("plotOptions2D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(1283));
  setToolTip(T(1283));
  model_ = std::make_unique<PlotOptions2D>(*services_.state, *services_.settings, *services_.store);

  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  auto* group1 = new QGroupBox(T(1283), this);
  group1->setObjectName("GroupBox1");
  group1->setToolTip(T(1284));
  auto* g1 = new QVBoxLayout(group1);
  auto* panel1 = new QGroupBox(this);
  panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(panel1);
  auto* fontButton = new QPushButton(T(1295), this);
  fontButton->setObjectName("BitBtn4");
  fontButton->setToolTip(T(4547));
  for (const OptionBoxSpec& spec : OptionBoxes2D) {
    const bool inPanel = spec.control == VectorClipboardBox2D || spec.control == SmoothLinesBox2D;
    // This box gets no layout here: it is added to the right column later, beneath the font
    // button.
    const bool onRight = spec.control == FixedFontBox2D;
    QWidget* parent = inPanel ? static_cast<QWidget*>(panel1)
                             : onRight ? static_cast<QWidget*>(this) : static_cast<QWidget*>(group1);
    auto* box = new QCheckBox(T(spec.text), parent);
    box->setObjectName(spec.name);
    if (spec.hint != 0) box->setToolTip(T(spec.hint));
    controls_[spec.name] = box;
    if (inPanel)
      p1->addWidget(box);
    else if (!onRight)
      g1->addWidget(box);
    const PlotOptionControl2D control = spec.control;
    // Options with a setter go through it, while the others only record their tick in the model.
    // ShowBoxes then runs in either case, so that any other box the model changed in response is
    // shown as well.
    connect(box, &QCheckBox::clicked, this, [this, control](bool ticked) {
      if (showing_) return;
      PlotOptions2D& m = *model_;
      switch (control) {
        case ValuesBox2D:
          m.SetShowValues(ticked);
          break;
        case SameScaleBox2D:
          m.SetSameScaleForAllCases(ticked);
          break;
        case VectorClipboardBox2D:
          m.SetVectorClipboard(ticked);
          break;
        case ScientificBox2D:
          m.SetScientificFormat(ticked);
          break;
        case FixedFontBox2D:
          m.SetFixedFontSize(ticked);
          break;
        case SmoothLinesBox2D:
          m.SetSmoothLines(ticked);
          break;
        default: m.Boxes[control].Ticked = ticked; break;
      }
      ShowBoxes();
    });
  }
  left->addWidget(group1);
  left->addWidget(panel1);

  auto* group2 = new QGroupBox(T(1291), this);
  group2->setObjectName("GroupBox2");
  group2->setToolTip(T(1292));
  auto* g2 = new QHBoxLayout(group2);
  auto* portrait = new QRadioButton(T(1293), group2);
  portrait->setObjectName("RadioButton1");
  auto* landscape = new QRadioButton(T(1294), group2);
  landscape->setObjectName("RadioButton2");
  g2->addWidget(portrait);
  g2->addWidget(landscape);
  controls_["RadioButton1"] = portrait;
  controls_["RadioButton2"] = landscape;
  controls_["GroupBox2"] = group2;
  left->addWidget(group2);
  group2->setVisible(fromOutput);
  // Listening to one radio button is enough, since the two exclude each other: choosing landscape
  // unticks portrait, which arrives here as on = false and sets portrait false and landscape true.
  connect(portrait, &QRadioButton::toggled, this, [this](bool on) {
    if (showing_) return;
    model_->Boxes[PortraitRadio2D].Ticked = on;
    model_->Boxes[LandscapeRadio2D].Ticked = !on;
  });

  right->addWidget(fontButton);
  right->addWidget(controls_["CheckBox10"]);
  auto* panel3 = new QGroupBox(T(4597), this);
  panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(panel3);
  auto* colours = new QButtonGroup(panel3);
  // The item number is the button's id and also the offset of its text: item 0 uses text 4597,
  // which is the panel's title too, and item 1 uses 4598.
  for (int item = 0; item < 2; ++item) {
    auto* radio = new QRadioButton(QStringLiteral("256 ") + T(4597 + item), panel3);
    radio->setObjectName(item == 0 ? "RadioGroup1Item0" : "RadioGroup1Item1");
    colours->addButton(radio, item);
    p3->addWidget(radio);
    controls_[radio->objectName().toStdString()] = radio;
  }
  controls_["Panel3"] = panel3;
  connect(colours, &QButtonGroup::idClicked, this, [this](int item) {
    if (!showing_) model_->ChooseReportColours(item);
  });
  right->addWidget(panel3);
  right->addStretch();
  auto* apply = new QPushButton(T(4209), this);
  apply->setObjectName("BitBtn1");
  // The ampersand is Qt's shortcut marker in button texts; removing it leaves a plain label.
  auto* closeButton = new QPushButton(T(364).remove('&'), this);
  closeButton->setObjectName("BitBtn2");
  closeButton->setVisible(!fromOutput);
  auto* help = new QPushButton(T(363).remove('&'), this);
  help->setObjectName("BitBtn3");
  right->addWidget(apply);
  right->addWidget(closeButton);
  right->addWidget(help);
  controls_["BitBtn1"] = apply;
  controls_["BitBtn2"] = closeButton;
  controls_["BitBtn4"] = fontButton;
  connect(apply, &QPushButton::clicked, this, [this] { ApplyPlotOptions(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(1320); });
  connect(fontButton, &QPushButton::clicked, this, [this] { ChoosePlotFont(); });

  PlotOptionsContext2D context;
  // Without a job the calculation counts as static.
  context.StaticCalculation = services_.job == nullptr || services_.job->StaticCalculation;
  context.ResultOptionsOpen = !resultOptions2D.isNull();
  if (resultOptions2D) {
    const QRadioButton* stress = resultOptions2D->Radio(FrameResultKind::ElasticStresses);
    // The choice counts only if the radio button exists, is not hidden within its window and is
    // checked. isVisibleTo tests this relative to that window, so the answer holds even while the
    // window itself is hidden.
    context.ElasticStressChosen =
        stress != nullptr && stress->isVisibleTo(resultOptions2D.data()) && stress->isChecked();
  }
  // Must come after all controls are made, because FormActivate leads to ShowBoxes, which looks
  // them up in controls_ and uses them unchecked.
  model_->FormCreate(context);
  FormActivate();
}

PlotOptionsWindow2D::~PlotOptionsWindow2D() {
  // The pointer is cleared only if it still refers to this window, so a newer one keeps its entry.
  if (plotOptions2D == this) plotOptions2D = nullptr;
}

// Uses find rather than operator[], so an unknown name gives null and adds no entry.
QWidget* PlotOptionsWindow2D::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

bool PlotOptionsWindow2D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

void PlotOptionsWindow2D::FormActivate() {
  model_->FormActivate();
  ShowBoxes();
}

void PlotOptionsWindow2D::ShowBoxes() {
  // setChecked emits toggled, so without this flag refreshing the orientation buttons would write
  // back into the model while it is being read.
  showing_ = true;
  for (const OptionBoxSpec& spec : OptionBoxes2D) {
    auto* box = static_cast<QCheckBox*>(controls_[spec.name]);
    const PlotOptionBox2D& b = model_->Boxes[spec.control];
    box->setChecked(b.Ticked);
    box->setEnabled(b.Enabled);
  }
  const PlotOptionBox2D& portrait = model_->Boxes[PortraitRadio2D];
  const PlotOptionBox2D& landscape = model_->Boxes[LandscapeRadio2D];
  // Qt does not let the checked button of an exclusive pair be unticked directly; it goes off when
  // its partner is ticked. If the model ticks neither, the earlier choice therefore stays on
  // screen.
  static_cast<QRadioButton*>(controls_["RadioButton1"])->setChecked(portrait.Ticked);
  static_cast<QRadioButton*>(controls_["RadioButton2"])->setChecked(landscape.Ticked);
  controls_["RadioButton1"]->setEnabled(portrait.Enabled);
  controls_["RadioButton2"]->setEnabled(landscape.Enabled);
  controls_["Panel3"]->setVisible(model_->Boxes[ColourPanel2D].Visible);
  // Any ColourItem other than 1 selects the first button.
  static_cast<QRadioButton*>(controls_[model_->ColourItem == 1 ? "RadioGroup1Item1"
                                                               : "RadioGroup1Item0"])
      ->setChecked(true);
  showing_ = false;
}

void PlotOptionsWindow2D::ChoosePlotFont() {
  const Settings& s = *services_.settings;
  // A dialog supplied by the services replaces Qt's own. A cancelled choice reaches the model as
  // an empty optional.
  const auto font = services_.fontDialog ? services_.fontDialog(s.PlotFontName, s.PlotFontSize)
                                         : AskFont(this, s.PlotFontName, s.PlotFontSize);
  model_->FontChosen(font);
  ShowBoxes();
}

void PlotOptionsWindow2D::ApplyPlotOptions() {
  QPointer<LoadResultWindow2D> plot = loadResult2D;
  // The model gets the plot window's state, or null when that window is closed. The repaint must
  // follow Apply so that the plot is drawn with the new options.
  const bool closeIt = model_->Apply(plot ? &plot->Model().WindowState() : nullptr);
  if (plot) plot->requestRepaint();
  // Closing also schedules this window's deletion, because WA_DeleteOnClose is set.
  if (closeIt) close();
}

// The window becomes a child of the plot window and is destroyed with it.
PlotOptionsWindow2D* OpenPlotOptions2D(LoadResultWindow2D& owner) {
  CloseOpenOptions();
  const LoadResultWindowServices& s = owner.Services();
  PlotOptionsServices2D services;
  services.job = s.job;
  services.state = s.state;
  services.settings = s.settings;
  services.store = s.store;
  auto* dialog = new PlotOptionsWindow2D(owner, services, false);
  plotOptions2D = dialog;
  dialog->show();
  dialog->raise();
  return dialog;
}

PlotOptionsWindow2D* OpenPlotOptionsFromOutput2D(QWidget& outputWindow,
                                                 PlotOptionsServices2D services) {
  ProgramState& state = *services.state;
  // The state is prepared before the window is built, since the constructor hands it to the model
  // and runs FormCreate. The reference stays valid after services is moved, because it refers to
  // the pointed-to state and not to the struct.
  state.PlotColourChoice = true;
  state.PlotKind = PlotBeamForces;
  state.Display.SupportReactionsChosen = false;
  CloseOpenOptions();
  auto* dialog = new PlotOptionsWindow2D(outputWindow, std::move(services), true);
  plotOptions2D = dialog;
  dialog->show();
  dialog->raise();
  return dialog;
}

}  // namespace quorv
