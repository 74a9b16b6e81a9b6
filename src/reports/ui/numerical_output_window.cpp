/*
 * Lets the user choose which base cases, combinations, envelopes and beams go into the numerical
 * output, and writes and shows that file. The constructor builds the widgets and FormCreate sets
 * them from the calculated job; click handlers then show, hide and enable what still applies.
 * ApplyOutputChoices checks the choices, stores them in state_.Display and passes that to the
 * writer, and RunUnityQuickScan runs the same Apply with fewer choices and then writes a summary.
 * Handlers share e_, the extra base case of an earthquake, and numericalOutput points to the open
 * window until it closes.
 */
#include "reports/ui/numerical_output_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "diagrams/envelope_report.h"
#include "engine2d/thread_beam_check.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/user_interface.h"
#include "reports/output_viewer.h"
#include "reports/ui/output_text_window.h"
#include "runcontrol/unity_quick_scan.h"

namespace quorv {

namespace {

QString Count3(std::int32_t n) { return QString::fromStdString(FormatInt(n, 3)); }

QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// A framed panel with a title, an example, a limit and the range edit.
QFrame* RangePanel(QWidget* parent, const char* name, int title, int example, QLineEdit*& edit,
                   QLabel*& limit) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(6, 4, 6, 4);
  auto* caption = new QLabel(T(title), panel);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  grid->addWidget(caption, 0, 0, 1, 2);
  grid->addWidget(new QLabel(T(example), panel), 1, 0, 1, 2);
  // The edit and the limit label go back through the reference parameters but belong to the panel,
  // so hiding the panel hides them too.
  edit = new QLineEdit(panel);
  grid->addWidget(edit, 2, 0);
  limit = new QLabel(panel);
  grid->addWidget(limit, 2, 1);
  grid->setColumnStretch(0, 1);
  return panel;
}

bool NonLinearJob(const Job& job) {
  return job.GeomNonLinear || job.PlasticHinges ||
         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
}

// Whether a 3D job has a beam with a warping constant and a restrained
// warping letter.
bool WarpingRestrained(const Job& job) {
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    // Beams are numbered from 1, rows and letters from 0. A beam without a row counts as warping
    // constant 0, one without a letter as '\0', and neither makes the result true.
    const std::size_t k = static_cast<std::size_t>(b - 1);
    const double warping =
        k < job.BeamProps.PropertyRows.size() ? job.BeamProps.PropertyRows[k][Prop3Warping] : 0.0;
    const char code = k < job.SectionCode3D.size() ? job.SectionCode3D[k] : '\0';
    if (warping != 0.0 && code != '\0' && std::string_view("BLRblr").find(code) != std::string_view::npos)
      return true;
  }
  return false;
}

// Spaces around the number and one leading plus, which from_chars would refuse, are skipped; the
// rest must be used up. " +12 " gives 12, while "1.5" stops at the point and "99999999999"
// overflows, so both give no value.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  std::int32_t value = 0;
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

// job, state and ui are held by reference and must outlive the window. BuildWidgets has to run
// first, because FormCreate sets the widgets it makes.
NumericalOutputWindow::NumericalOutputWindow(Job& job, ProgramState& state, UserInterface& ui,
                                             NumericalOutputServices services, QWidget* parent)
    : QWidget(parent), job_(job), state_(state), ui_(ui), services_(std::move(services)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("numericalOutput"));
  BuildWidgets();
  FormCreate();
}

NumericalOutputWindow::~NumericalOutputWindow() {
  // A window is deleted some time after it closes, when numericalOutput may already point to its
  // successor, which must not be cleared.
  if (numericalOutput == this) numericalOutput = nullptr;
}

// Limits and panels follow the job the results belong to, even if the user's job has changed
// since; before a calculation the user's job serves.
const Job& NumericalOutputWindow::ResultJob() const {
  const auto& calculated = state_.results.CalculatedJob;
  return calculated ? *calculated : job_;
}

void NumericalOutputWindow::BuildWidgets() {
  auto* outer = new QVBoxLayout(this);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  outer->addWidget(GroupBox1);
  auto* columns = new QHBoxLayout(GroupBox1);

  auto* left = new QVBoxLayout;
  columns->addLayout(left);
  const auto box = [&](const char* name, int caption) {
    auto* b = new QCheckBox(T(caption), GroupBox1);
    b->setObjectName(QString::fromLatin1(name));
    left->addWidget(b);
    return b;
  };
  // The call order is the order on screen and differs from the numbering: CheckBox1 is for base
  // cases, CheckBox3 for combinations, CheckBox2 for envelopes and CheckBox4 for displacements.
  CheckBox1 = box("CheckBox1", 54);
  CheckBox3 = box("CheckBox3", 1628);
  CheckBox2 = box("CheckBox2", 1629);
  CheckBox4 = box("CheckBox4", 1640);
  Panel6 = new QFrame(GroupBox1);
  Panel6->setObjectName(QStringLiteral("Panel6"));
  auto* warping = new QVBoxLayout(Panel6);
  warping->setContentsMargins(0, 0, 0, 0);
  CheckBox5 = new QCheckBox(T(4553), Panel6);
  CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
  warping->addWidget(CheckBox5);
  left->addWidget(Panel6);

  auto* sections = new QHBoxLayout;
  auto* label1 = new QLabel(T(1637), GroupBox1);
  label1->setToolTip(T(1638));
  Edit1 = new QLineEdit(QStringLiteral("10"), GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setToolTip(T(1639));
  Edit1->setMaximumWidth(60);
  sections->addWidget(label1);
  sections->addWidget(Edit1);
  sections->addStretch();
  left->addLayout(sections);

  auto* counts = new QGridLayout;
  counts->addWidget(new QLabel(T(1406), GroupBox1), 0, 0);
  Label6 = new QLabel(GroupBox1);
  Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  counts->addWidget(Label6, 0, 1);
  counts->addWidget(new QLabel(T(1407), GroupBox1), 1, 0);
  Label7 = new QLabel(GroupBox1);
  Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  counts->addWidget(Label7, 1, 1);
  left->addLayout(counts);
  LabelEffect2 = new QLabel(GroupBox1);
  LabelEffect2->setObjectName(QStringLiteral("LabelEffect2"));
  QFont bold = LabelEffect2->font();
  bold.setBold(true);
  LabelEffect2->setFont(bold);
  LabelEffect2->setStyleSheet(QStringLiteral("color: #c00000"));
  left->addWidget(LabelEffect2);
  left->addStretch();

  auto* right = new QVBoxLayout;
  columns->addLayout(right, 1);
  QLabel *limit4 = nullptr, *limit5 = nullptr, *limit2 = nullptr, *limit1 = nullptr,
         *limit3 = nullptr;
  // Panel and edit numbers do not match: base cases use Panel4 with Edit5, combinations Panel5
  // with Edit6, beams Panel2 with Edit3, and the envelopes over base cases and over combinations
  // Panel1 with Edit2 and Panel3 with Edit4.
  Panel4 = RangePanel(GroupBox1, "Panel4", 1630, 1409, Edit5, limit4);
  Panel5 = RangePanel(GroupBox1, "Panel5", 1631, 1409, Edit6, limit5);
  Panel2 = RangePanel(GroupBox1, "Panel2", 1632, 1633, Edit3, limit2);
  Panel1 = RangePanel(GroupBox1, "Panel1", 1634, 1409, Edit2, limit1);
  Panel3 = RangePanel(GroupBox1, "Panel3", 1635, 1636, Edit4, limit3);
  for (QFrame* p : {Panel4, Panel5, Panel2, Panel1, Panel3}) right->addWidget(p);
  right->addStretch();
  // The limit labels are not kept as members. FormCreate finds them by these object names, so a
  // name has to change in both places.
  limit4->setObjectName(QStringLiteral("Label16"));
  limit5->setObjectName(QStringLiteral("Label17"));
  limit2->setObjectName(QStringLiteral("Label18"));
  limit1->setObjectName(QStringLiteral("Label19"));
  limit3->setObjectName(QStringLiteral("Label20"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit4->setObjectName(QStringLiteral("Edit4"));
  Edit5->setObjectName(QStringLiteral("Edit5"));
  Edit6->setObjectName(QStringLiteral("Edit6"));

  auto* buttons = new QHBoxLayout;
  outer->addLayout(buttons);
  const auto button = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  BitBtn1 = button("BitBtn1", T(4209));
  BitBtn1->setToolTip(T(4794));
  BitBtn1->setDefault(true);
  // The quick scan keeps its English caption in every language.
  BitBtn4 = button("BitBtn4", QStringLiteral("Unity quick scan"));
  BitBtn4->setToolTip(T(4795));
  buttons->addStretch();
  BitBtn2 = button("BitBtn2", T(364));
  BitBtn3 = button("BitBtn3", T(363));

  // clicked fires for the user's clicks but not for setChecked, so code that sets a box has to
  // call the handler itself, as RunUnityQuickScan does.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { ChooseBaseCaseOutput(); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { ChooseEnvelopeOutput(); });
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { ChooseCombinationOutput(); });
  connect(CheckBox4, &QCheckBox::clicked, this, [this] { ChooseDisplacementOutput(); });
  connect(CheckBox5, &QCheckBox::clicked, this, [this] { ChooseWarpingOutput(); });
  for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit5, Edit6})
    connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
      // textEdited does not fire for setText, so putting the filtered text back cannot call this
      // again.
      std::string s = text.toStdString();
      FilterRangeChars(s);
      if (ToQ(s) != text) {
        const int cursor = edit->cursorPosition();
        edit->setText(ToQ(s));
        edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(s.size())));
      }
    });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ApplyOutputChoices(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { RunUnityQuickScan(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->close();
    else
      close();
  });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::NumericalOutput); });
}

// The order of the steps matters, because later ones narrow what earlier ones set: the non-linear
// step hides panels that the base case step left visible, and the thread beam check can still
// withdraw the combinations after that. The envelope panels come last, since they follow from the
// final state of the boxes.
void NumericalOutputWindow::FormCreate() {
  const Job& job = ResultJob();
  // 1.
  quickScanInProgress_ = false;
  // An earthquake adds one base case behind the ordinary ones: with 4 of them, bases is 5 and the
  // ranges below read "1-5".
  e_ = job.Earthquake.SwitchedOn ? 1 : 0;
  const std::int32_t bases = job.BaseCaseCount + e_;
  const std::int32_t combinations = job.CombinationCount;
  JobDisplayState& d = state_.Display;
  // 2.
  const auto size = [](TBereik& list, std::int32_t n) {
    // One element more than the count lets a number from 1 to n be used as the index; a negative
    // count still leaves one element.
    list.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
  };
  size(d.OutputBaseCaseRange, bases);
  size(d.OutputEnvelopeBaseCaseRange, bases);
  size(d.OutputCombinationRange, combinations);
  size(d.OutputEnvelopeCombinationRange, combinations);
  size(d.OutputBeamRange, job.BeamCount);
  // 3.
  setWindowTitle(T(1625));
  GroupBox1->setTitle(T(1626));
  GroupBox1->setToolTip(T(1627));
  CheckBox4->setChecked(d.OutputDisplacements);
  CheckBox5->setChecked(d.OutputWarping);
  // 4.
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(d.OutputEnvelopesBaseCases);
  // 5.
  if (combinations < 1) {
    // Hiding a box does not uncheck it, and ApplyOutputChoices reads the checked state.
    CheckBox3->setChecked(false);
    CheckBox3->setVisible(false);
    Panel3->setVisible(false);
    Panel5->setVisible(false);
  } else {
    CheckBox3->setChecked(true);
  }
  // 6.
  Edit3->setText(QStringLiteral("1-") + QString::number(job.BeamCount));
  // 7.
  if (bases == 1) {
    // With a single base case there is nothing to combine or envelope. The disabled CheckBox3 may
    // stay checked, since ApplyOutputChoices also asks whether it is enabled.
    Edit5->setText(QStringLiteral("1"));
    Edit2->setText(QStringLiteral("1"));
    CheckBox2->setEnabled(false);
    CheckBox3->setEnabled(false);
    Panel1->setVisible(false);
    Panel3->setVisible(false);
    Panel5->setVisible(false);
  } else {
    const QString all = QStringLiteral("1-") + QString::number(bases);
    Edit5->setText(all);
    Edit2->setText(all);
    CheckBox2->setEnabled(true);
  }
  // 8.
  const QString allCombinations =
      combinations == 1 ? QStringLiteral("1")
      : combinations > 1 ? QStringLiteral("1-") + QString::number(combinations)
                         : QString();
  Edit6->setText(allCombinations);
  Edit4->setText(allCombinations);
  if (combinations == 1) Panel3->setVisible(false);
  // 9.
  if (NonLinearJob(job)) {
    // A non-linear job offers its failure base case only. Edit5 is still read by
    // ApplyOutputChoices although its panel is hidden, and hiding CheckBox2 switches the envelopes
    // off there.
    Edit5->setText(QString::number(job.FailureBaseCase));
    CheckBox3->setEnabled(false);
    CheckBox2->setVisible(false);
    for (QFrame* p : {Panel4, Panel5, Panel1, Panel3}) p->setVisible(false);
  }
  // 10.
  Label6->setText(Count3(bases));
  Label7->setText(Count3(combinations));
  const QString upTo = QStringLiteral("<= ");
  findChild<QLabel*>(QStringLiteral("Label16"))->setText(upTo + QString::number(bases));
  findChild<QLabel*>(QStringLiteral("Label19"))->setText(upTo + QString::number(bases));
  findChild<QLabel*>(QStringLiteral("Label17"))->setText(upTo + QString::number(combinations));
  findChild<QLabel*>(QStringLiteral("Label20"))->setText(upTo + QString::number(combinations));
  findChild<QLabel*>(QStringLiteral("Label18"))->setText(upTo + QString::number(job.BeamCount));
  // 11.
  combinationsAllowed_ = true;
  // The check needs results, so before a calculation the combinations stay allowed.
  if (job.Is2D() && state_.results.CalculatedJob)
    combinationsAllowed_ = CheckThreadBeamCombinations(job, state_.results, ui_);
  if (!combinationsAllowed_) {
    CheckBox1->setEnabled(true);
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
    Panel3->setVisible(false);
    Panel5->setVisible(false);
    Panel4->setVisible(true);
  }
  // 12.
  BitBtn4->setEnabled(false);
  if (job.Is3D()) {
    Panel6->setVisible(WarpingRestrained(job));
    BitBtn4->setEnabled(job.StressCalculation3D && !job.ReinforcementData3D);
  } else {
    Panel6->setVisible(false);
    BitBtn4->setEnabled(job.StressCalculation && !job.ReinforcementCalc);
  }
  // 13.
  LabelEffect2->setVisible(job.Earthquake.SwitchedOn);
  LabelEffect2->setText(T(4622) + QStringLiteral(" ") + QString::number(job.BaseCaseCount + 1));
  if (job.Earthquake.SwitchedOn && job.Is3D() && job.ReinforcementData3D) {
    // ChooseBaseCaseOutput repeats this exclusion, as it would otherwise enable the box again.
    CheckBox2->setChecked(false);
    CheckBox2->setEnabled(false);
  }
  // 14.
  stressCalculationAtCreation_ = job.StressCalculation;
  // Set here directly because setChecked above did not run ChooseEnvelopeOutput.
  envelopeStresses_ = job.Is2D() && CheckBox2->isChecked();
  UpdateEnvelopePanels();
}

bool NumericalOutputWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

// Runs at each activation of the window. ApplyOutputChoices later stores the number from Edit1 in
// the same field.
void NumericalOutputWindow::FormActivate() {
  state_.Display.SectionCount = 10;
}

void NumericalOutputWindow::UpdateEnvelopePanels() {
  // isVisibleTo tells whether the box itself was hidden; isVisible would be false for it while the
  // window is not yet shown, as in the constructor.
  if (!CheckBox2->isVisibleTo(this)) return;
  const bool envelopes = CheckBox2->isChecked();
  Panel1->setVisible(envelopes && CheckBox1->isChecked() && CheckBox2->isEnabled());
  // Envelopes over combinations need at least two of them.
  Panel3->setVisible(envelopes && CheckBox3->isChecked() && CheckBox3->isEnabled() &&
                     ResultJob().CombinationCount > 1);
}

void NumericalOutputWindow::ChooseBaseCaseOutput() {
  const Job& job = ResultJob();
  const bool nonLinear = NonLinearJob(job);
  if (!nonLinear) Panel4->setVisible(CheckBox1->isChecked());
  // e_ counts here as well, so one ordinary base case plus the earthquake is enough for envelopes.
  const bool bases = job.BaseCaseCount + e_ > 1;
  CheckBox2->setEnabled((CheckBox1->isChecked() || CheckBox3->isChecked()) && bases);
  if (job.Is3D() && job.Earthquake.SwitchedOn && job.ReinforcementData3D)
    CheckBox2->setEnabled(false);
  if (!nonLinear) UpdateEnvelopePanels();
}

void NumericalOutputWindow::ChooseCombinationOutput() {
  const Job& job = ResultJob();
  if (!NonLinearJob(job)) Panel5->setVisible(CheckBox3->isChecked());
  // Whether envelopes can be chosen depends on both boxes, so the base case handler works that out
  // again.
  ChooseBaseCaseOutput();
}

void NumericalOutputWindow::ChooseEnvelopeOutput() {
  const Job& job = ResultJob();
  if (!CheckBox2->isChecked()) {
    Panel1->setVisible(false);
    Panel3->setVisible(false);
  } else {
    UpdateEnvelopePanels();
  }
  // The envelopes carry stresses: the writers of the next Apply see the
  // stress calculation switched on. Neither the user's job nor the
  // calculated copy is changed for it.
  envelopeStresses_ = job.Is2D() && CheckBox2->isChecked();
}

void NumericalOutputWindow::ChooseDisplacementOutput() {
  // Stored at the click and not at Apply, so that the next window opens with the same choice.
  state_.Display.OutputDisplacements = CheckBox4->isChecked();
}

void NumericalOutputWindow::ChooseWarpingOutput() {
  state_.Display.OutputWarping = CheckBox5->isChecked();
}

std::string NumericalOutputWindow::NumericalOutputFileName() const {
  namespace fs = std::filesystem;
  if (state_.ExampleLoaded) {
    // An example's output goes into the folder of state_.OutputFileName, under the name held in
    // text 1624; a name without a folder means the current folder.
    fs::path folder = fs::path(state_.OutputFileName).parent_path();
    if (folder.empty()) folder = fs::current_path();
    return fs::absolute(folder / Text(1624)).string();
  }
  return fs::absolute(DerivedFileName(state_.JobBaseName, ".qvs")).string();
}

// True means the file was written and handed to the viewer. The choices go into state_.Display as
// they are checked, so a refused Apply can leave it partly changed.
bool NumericalOutputWindow::ApplyOutputChoices() {
  JobDisplayState& d = state_.Display;
  // 1.
  if (!quickScanInProgress_) d.UnityQuickScanRunning = false;
  // 2.
  CloseOutputInWordProcessor(state_.ExternalViewerFileName);
  // 3.
  d.OutputBaseCaseLast = d.OutputCombinationLast = d.OutputEnvelopeBaseCaseLast =
      d.OutputEnvelopeCombinationLast = d.OutputBeamLast = -1;
  // 4.
  if (!CheckBox1->isChecked() && !CheckBox3->isChecked()) {
    ui_.Show(MessageKind::Information, 1622, Text(1622));
    return false;
  }
  // The window opens without results too, as ResultJob then falls back to the user's job, so they
  // are checked for here.
  if (!state_.results.CalculatedJob) {
    ui_.Show(MessageKind::Error, NoCalculationResultsTextNo, Text(NoCalculationResultsTextNo));
    return false;
  }
  const Job& calculated = *state_.results.CalculatedJob;
  const std::int32_t bases = calculated.BaseCaseCount + e_;
  const std::int32_t combinations = calculated.CombinationCount;
  // 5.
  const bool envelopes = CheckBox2->isChecked() && CheckBox2->isVisibleTo(this);
  d.OutputBaseCases = CheckBox1->isChecked();
  d.OutputCombinations = CheckBox3->isChecked() && CheckBox3->isEnabled();
  // An envelope needs at least two cases. A box hidden for a non-linear job does not count even
  // when it is checked.
  d.OutputEnvelopesBaseCases = CheckBox1->isChecked() && envelopes && bases >= 2;
  d.OutputEnvelopesCombinations = d.OutputCombinations && envelopes && combinations >= 2;
  if (!combinationsAllowed_) d.OutputCombinations = d.OutputEnvelopesCombinations = false;
  // 6.
  rangeError_ = false;
  const auto parse = [&](QLineEdit* edit, std::int32_t max, TBereik& list, std::int32_t& last) {
    // After the first bad range the others are not read, and rangeError_ then ends the Apply.
    if (rangeError_) return;
    ParseBeamRange(edit->text().toStdString(), rangeError_, last, max, list, ui_);
  };
  if (CheckBox1->isChecked()) parse(Edit5, bases, d.OutputBaseCaseRange, d.OutputBaseCaseLast);
  if (d.OutputCombinations)
    parse(Edit6, combinations, d.OutputCombinationRange, d.OutputCombinationLast);
  if (d.OutputEnvelopesBaseCases)
    parse(Edit2, bases, d.OutputEnvelopeBaseCaseRange, d.OutputEnvelopeBaseCaseLast);
  if (d.OutputEnvelopesCombinations)
    parse(Edit4, combinations, d.OutputEnvelopeCombinationRange, d.OutputEnvelopeCombinationLast);
  parse(Edit3, calculated.BeamCount, d.OutputBeamRange, d.OutputBeamLast);
  if (rangeError_) return false;
  // OutputBeamLast was set to -1 above, so a value still below 0 means that the field named no
  // beam.
  if (d.OutputBeamLast < 0) {
    ui_.Show(MessageKind::Error, EmptyBeamRangeTextNo, Text(EmptyBeamRangeTextNo));
    return false;
  }
  // 7.
  const std::optional<std::int32_t> sections = WholeNumber(Edit1->text().toStdString());
  if (!sections) {
    ui_.Show(MessageKind::Error, SectionCountNotWholeTextNo, Text(SectionCountNotWholeTextNo));
    return false;
  }
  d.SectionCount = *sections;
  // 8.
  ui_.OpenProgressNotice(Text(1623));
  // 9.
  const std::string fileName = NumericalOutputFileName();
  // 10, 11.
  std::optional<Job> withStresses;
  // The job is copied only when the envelopes need the stress flag and it is off. withStresses
  // must live until the writer returns, because seen may refer to it.
  if (envelopeStresses_ && !calculated.StressCalculation) {
    withStresses.emplace(calculated);
    withStresses->StressCalculation = true;
  }
  const Job& seen = withStresses ? *withStresses : calculated;
  bool written = false;
  // The progress notice is open by now, which the refusals above did not have to care about; both
  // the catch and the normal path close it before anything else is shown.
  try {
    written = WriteNumericalOutput(seen, state_, state_.results, ui_, fileName, d.SectionCount,
                                   services_.Environment, services_.Writers);
  } catch (const std::exception& error) {
    ui_.CloseProgressNotice();
    ui_.Show(MessageKind::Error, 9023, FillText(9023, {fileName, error.what()}));
    return false;
  }
  // 12.
  ui_.CloseProgressNotice();
  if (services_.RepaintMain) services_.RepaintMain();
  if (!written) return false;
  if (services_.ShowFile)
    services_.ShowFile(fileName);
  else
    ShowOutputFile(job_, state_, ui_, fileName);
  return true;
}

// Runs ApplyOutputChoices with displacements and envelopes off, then closes the output it opened
// and shows the summary instead. The boxes it unchecks stay so afterwards.
bool NumericalOutputWindow::RunUnityQuickScan() {
  const Job& job = ResultJob();
  JobDisplayState& d = state_.Display;
  // 1.
  d.UnityQuickScanRunning = true;
  // Tells the nested ApplyOutputChoices to leave UnityQuickScanRunning on; an ordinary Apply
  // clears it.
  quickScanInProgress_ = true;
  // The destructor runs on every way out, returns and exceptions alike, so the mark cannot outlast
  // the scan. On success the unity lists are emptied only after the summary has been written and
  // shown.
  struct Done {
    NumericalOutputWindow& w;
    ~Done() {
      w.quickScanInProgress_ = false;
      w.state_.Display.QuickScanUnityBaseCases.clear();
      w.state_.Display.QuickScanUnityCombinations.clear();
    }
  } done{*this};
  const std::string summary = UnityQuickScanFileName(state_);
  const auto show = [&] {
    if (services_.ShowFile)
      services_.ShowFile(summary);
    else
      ShowOutputFile(job_, state_, ui_, summary);
    if (services_.TrimQuickScanWindow) services_.TrimQuickScanWindow();
  };
  // 2. A summary held by another program is shown as it is.
  const InputEchoEnvironment& env = services_.Environment;
  if (env.FileHeldByOtherProgram && env.FileHeldByOtherProgram(summary)) {
    show();
    return false;
  }
  try {
    // 4.
    PrepareUnityQuickScan(job, state_);
    // 5.
    d.OutputDisplacements = false;
    d.OutputEnvelopesBaseCases = d.OutputEnvelopesCombinations = false;
    // ApplyOutputChoices reads the envelopes from the box again, so clearing the state alone would
    // not last. The handler then hides the envelope panels and clears envelopeStresses_.
    CheckBox4->setChecked(false);
    CheckBox2->setChecked(false);
    ChooseEnvelopeOutput();
    // 6. An Apply that stopped early writes no summary: the old one stays.
    if (!ApplyOutputChoices()) return false;
    // 7.
    if (services_.CloseOutputWindow) services_.CloseOutputWindow();
    // 8.
    if (!WriteUnityQuickScanFile(job, state_, ui_, summary, env)) return false;
  } catch (const std::exception& error) {
    ui_.Show(MessageKind::Error, 9023, FillText(9023, {summary, error.what()}));
    return false;
  }
  // 9.
  show();
  return true;
}

void NumericalOutputWindow::closeEvent(QCloseEvent* event) {
  // Cleared at once rather than in the destructor, so the window counts as closed before it is
  // deleted.
  if (numericalOutput == this) numericalOutput = nullptr;
  ui_.CloseProgressNotice();
  event->accept();
}

// The registered command keeps the addresses of host, job, state and ui, so all four must outlive
// it.
void InstallNumericalOutputWindow(WindowHost& host, Job& job, ProgramState& state,
                                  UserInterface& ui) {
  WindowHost* main = &host;
  host.RegisterWindowCommand(
      "numericalOutput",
      [main, &job, &state, &ui] {
        // A window that is still open is closed first, so that the new one starts from the current
        // job and results.
        if (numericalOutput) {
          if (auto* frame = qobject_cast<QMdiSubWindow*>(numericalOutput->parentWidget()))
            frame->close();
          else
            numericalOutput->close();
        }
        NumericalOutputServices services;
        services.Writers.EnvelopeReport = WriteEnvelopeReport;
        services.CloseOutputWindow = [] {
          if (EditForm()) EditForm()->close();
        };
        services.TrimQuickScanWindow = [] {
          TEditForm* form = EditForm();
          if (!form) return;
          if (form->PictureRow) form->PictureRow->setVisible(false);
          if (form->SpeedBar) form->SpeedBar->setFixedHeight(35);
        };
        services.RepaintMain = [main] {
          if (QWidget* w = main->MainWidget()) w->update();
        };
        auto* window = new NumericalOutputWindow(job, state, ui, std::move(services));
        numericalOutput = window;
        main->PlaceChildWindow(window);
        window->FormActivate();
      },
      [] { return !numericalOutput.isNull(); },
      [] {
        if (!numericalOutput) return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(numericalOutput->parentWidget()))
          frame->close();
        else
          numericalOutput->close();
      });
}

}  // namespace quorv
