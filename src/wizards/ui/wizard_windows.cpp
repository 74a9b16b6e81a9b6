/*
 * Builds and runs the windows in which a user enters span counts, lengths and stiffnesses, and
 * turns them into a frame in the shared job. A beam window regenerates the frame on every cell
 * edit, while the grillage window only checks its lengths on an edit and generates when one of its
 * input or picture buttons is pressed. In both, those buttons stay disabled until the entered
 * values are accepted. Three global pointers record which window is open; constructors set them,
 * closing and destruction clear them, and the adapter at the end answers other windows from them.
 * The install function must run first, since it registers the open, is-open and close commands and
 * supplies the links used to reach other windows.
 */
#include "wizards/ui/wizard_windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/node_input_rules.h"
#include "grids/ui/child_window.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "input2d/spring_nodes_2d.h"
#include "loadcases/load_case_services.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// These pointers do not own the windows. Each window deletes itself on close, and a QPointer then
// turns null by itself, so a null test is enough to tell whether a wizard is open.
QPointer<BeamWizardWindow> WizardDoorgaandeLiggers;
QPointer<BeamWizardWindow> WizardVerendOndersteund2D;
QPointer<GrillageWizardWindow> WizardBalkrooster;

namespace {

QString WizardText(int n) { return Q(Text(n)); }

QPushButton* WizardButton(QWidget* parent, const char* name, int text) {
  auto* b = new QPushButton(WizardText(text), parent);
  b->setObjectName(name);
  return b;
}

QLabel* WizardLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// The count box with its up-down arrows (1 .. 10000), the grid below it.
void BuildSpanGrid(QWidget* owner, SpanGrid& spans, const char* edit, const char* upDown,
                   const char* grid, const TUnitSystem& units, bool stiffness) {
  // The widgets get `owner` as parent, so Qt deletes them with the window and SpanGrid keeps plain
  // pointers to them. The edit starts at 1, matching the single span row filled in below.
  spans.count = new QLineEdit(QStringLiteral("1"), owner);
  spans.count->setObjectName(edit);
  spans.count->setMaximumWidth(80);
  spans.upDown = new QWidget(owner);
  spans.upDown->setObjectName(upDown);
  auto* arrows = new QVBoxLayout(spans.upDown);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  spans.up = new QToolButton(spans.upDown);
  spans.up->setObjectName(QString::fromLatin1(upDown) + QStringLiteral("Up"));
  spans.up->setArrowType(Qt::UpArrow);
  spans.down = new QToolButton(spans.upDown);
  spans.down->setObjectName(QString::fromLatin1(upDown) + QStringLiteral("Down"));
  spans.down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {spans.up, spans.down}) {
    b->setFixedSize(18, 12);
    // Holding an arrow down repeats its clicked signal, so the span count is applied again for
    // every repeat.
    b->setAutoRepeat(true);
    arrows->addWidget(b);
  }
  spans.upDown->setFixedSize(18, 24);
  InputGrid& g = spans.grid;
  // Rows 0 and 1 hold the heading and its unit, which is why span rows start at row 2 everywhere
  // else.
  g.SetCell(0, 0, Text(4358));
  g.SetCell(0, 1, Text(4359));
  g.SetCell(1, 0, Text(481));
  g.SetCell(1, 1, BracketedLengthUnit(units));
  g.SetColumnFilter(1, RealNumberChars);
  // Column 2 exists only in a grid constructed with three columns, so `stiffness` must agree with
  // the column count given to the SpanGrid constructor.
  if (stiffness) {
    g.SetCell(2, 0, Text(4363));
    g.SetCell(2, 1, WizardStiffnessUnit(units));
    g.SetColumnFilter(2, RealNumberChars);
  }
  g.SetCell(0, 2, "  1");
  spans.view = new InputGridView(g, owner);
  spans.view->setObjectName(grid);
  // Every heading whole, in every language.
  spans.view->resizeColumnsToContents();
  // The minimum width is both frame edges, a vertical scroll bar and all columns, so a long span
  // list can show its scroll bar without hiding part of a column. A column is its content width
  // plus 8, but at least 80: content of 60 gives 80, content of 90 gives 98.
  int width = 2 * spans.view->frameWidth() + spans.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int col = 0; col < g.ColCount(); ++col) {
    spans.view->setColumnWidth(col, std::max(spans.view->columnWidth(col) + 8, 80));
    width += spans.view->columnWidth(col);
  }
  spans.view->setMinimumSize(width, 200);
}

// The names are item keys of the host's menu, not window names. Items are only ever ticked here,
// never unticked.
void TickItems(InputWindowHost& host, std::initializer_list<const char*> items) {
  for (const char* item : items) host.Items().SetItemChecked(item, true);
}

void ShowCountLabel(QLabel* label, int count) {
  if (label != nullptr) label->setText(QString::number(count));
}

}  // namespace

// ---- The span grids --------------------------------------------------------------

void SpanGrid::StepCount(int delta) {
  // A count below 1 is lifted to 1 before the step, so a box without a usable number goes to 2 on
  // an up click and stays at 1 on a down click. At 10000 an up click changes nothing.
  const int shown = std::max(WizardCount(count->text().toStdString()), 1);
  // setText does not emit textEdited, so the caller has to apply the new count itself after this
  // call.
  count->setText(QString::number(std::clamp(shown + delta, 1, 10000)));
}

// The result has one value per span row, so its size is the row count minus 2, and index 0 belongs
// to grid row 2.
std::vector<double> SpanGrid::Column(int col) const {
  std::vector<double> values;
  for (int row = 2; row < grid.RowCount(); ++row) values.push_back(WizardReal(grid.Cell(col, row)));
  return values;
}

// Each vector in `columns` must hold at least `spans` values and `widths` needs one entry per
// column, as neither is checked here. Data column c lands in grid column c + 1 because column 0
// carries the span number. With two spans, lengths {4, 5} go to cells (1, 2) and (1, 3).
void SpanGrid::ShowSpans(int spans, const std::vector<std::vector<double>>& columns,
                         const std::vector<int>& widths) {
  grid.BeginFill();
  grid.SetRowCount(spans + 2);
  for (int k = 0; k < spans; ++k) {
    grid.SetCell(0, k + 2, FormatInt(k + 1, 3));
    for (std::size_t c = 0; c < columns.size(); ++c)
      grid.SetCell(static_cast<int>(c) + 1, k + 2,
                   FormatFixed(columns[c][static_cast<std::size_t>(k)], widths[c], 3));
  }
  grid.EndFill();
}

// ---- The beam wizards -------------------------------------------------------------

BeamWizardWindow::BeamWizardWindow(BeamWizardKind kind, Job& job, ProgramState& state,
                                   UserInterface& ui, InputWindowHost& host,
                                   WizardWindowLinks links, QWidget* parent)
    : InputWindow(job, state, ui, host, parent),
      kind_(kind),
      links_(std::move(links)),
      spans_(kind == BeamWizardKind::SpringSupported ? 3 : 2) {
  const bool spring = kind == BeamWizardKind::SpringSupported;
  setObjectName(spring ? "WizardVerendOndersteund2D" : "WizardDoorgaandeLiggers");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(WizardText(spring ? 4365 : 4357));
  // One beam wizard at a time.
  QPointer<BeamWizardWindow>& other = spring ? WizardDoorgaandeLiggers : WizardVerendOndersteund2D;
  // The two kinds share the job's beam data, so the window of the opposite kind is closed before
  // this one records itself and touches the job.
  if (other) other->CloseConfirmed();
  (spring ? WizardVerendOndersteund2D : WizardDoorgaandeLiggers) = this;
  // The continuous beam has no spring supports, so spring data left in the job is switched off.
  // The spring wizard leaves these two fields as they are.
  if (!spring) {
    job_.SpringBeamCount = 0;
    job_.SpringBeamsPresent = false;
  }
  job_.DesignOption.DesignListCount = 0;

  BuildSpanGrid(this, spans_, "Edit1", "UpDown1", "StringGrid1", job_.UnitSystem, spring);
  auto* equal = WizardButton(this, "Button22", 437);
  // Stays null for a continuous beam, so each later use has to test it first.
  QPushButton* equalStiffness = spring ? WizardButton(this, "Button5", 437) : nullptr;
  auto* cases = WizardButton(this, "Button1", 4360);
  auto* combinations = WizardButton(this, "Button2", 4361);
  label2_ = WizardLabel(this, "Label2", QStringLiteral("1"));
  label3_ = WizardLabel(this, "Label3", QStringLiteral("0"));
  auto* props = WizardButton(this, "Button3", 62);
  cases_ = new QComboBox(this);
  cases_->setObjectName("ComboBox1");
  cases_->setEditable(true);
  cases_->addItem(QStringLiteral("1"));
  auto* loads = WizardButton(this, "Button4", 72);
  // The order matters: the two spring-only buttons follow at indices 2 and 3, and both the layout
  // loop and the signal connections below address them by index.
  inputButtons_ = {props, loads};
  if (spring) {
    inputButtons_.push_back(WizardButton(this, "Button6", 70));
    inputButtons_.push_back(WizardButton(this, "Button7", 4364));
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BitBtn1");
  auto* help = WizardButton(this, "BitBtn3", 363);

  auto* layout = new QGridLayout(this);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(WizardLabel(this, "Label1", WizardText(4362)));
  countRow->addWidget(spans_.count);
  countRow->addWidget(spans_.upDown);
  countRow->addStretch();
  layout->addLayout(countRow, 0, 0, 1, 2);
  layout->addWidget(spans_.view, 1, 0, 8, 1);
  // Each "Equal ^" under the column it fills.
  auto* equals = new QHBoxLayout;
  equals->setSpacing(0);
  // The gap equals the view's frame plus the number column, so the first button starts exactly
  // where the length column starts. The button widths are copied from the columns, which therefore
  // must have been sized already.
  equals->addSpacing(spans_.view->frameWidth() + spans_.view->columnWidth(0));
  equal->setFixedWidth(spans_.view->columnWidth(1));
  equals->addWidget(equal);
  if (equalStiffness != nullptr) {
    equalStiffness->setFixedWidth(spans_.view->columnWidth(2));
    equals->addWidget(equalStiffness);
  }
  equals->addStretch();
  layout->addLayout(equals, 9, 0);
  layout->addWidget(cases, 1, 1);
  layout->addWidget(label2_, 1, 2);
  layout->addWidget(combinations, 2, 1);
  layout->addWidget(label3_, 2, 2);
  layout->addWidget(props, 3, 1);
  layout->addWidget(WizardLabel(this, "Label4", WizardText(472)), 4, 1);
  layout->addWidget(cases_, 4, 2);
  layout->addWidget(loads, 5, 1);
  // Places the spring-only buttons beneath the load button in row 5: k = 2 goes to row 6 and k = 3
  // to row 7. For a continuous beam the vector has two entries and the loop does nothing.
  for (std::size_t k = 2; k < inputButtons_.size(); ++k)
    layout->addWidget(inputButtons_[k], static_cast<int>(4 + k), 1);
  layout->addWidget(ok, 9, 1);
  layout->addWidget(help, 9, 2);
  // The span grid takes what a larger window adds.
  layout->setRowStretch(8, 1);

  // Each flag is only switched on for the matching kind. The flag of the other kind keeps its
  // value.
  state_.Display.ContinuousBeamWizardOn = state_.Display.ContinuousBeamWizardOn || !spring;
  state_.Display.SpringBeamWizardOn = state_.Display.SpringBeamWizardOn || spring;
  // No frame has been generated yet, so the input windows stay out of reach until Generate reports
  // a valid one.
  for (QPushButton* b : inputButtons_) b->setEnabled(false);

  // textEdited fires for the user's typing only, not for setText. The count can therefore be
  // corrected from code without re-entering the handler, and the arrow handlers must call
  // TakeSpanCount themselves.
  connect(spans_.count, &QLineEdit::textEdited, this, [this] { TakeSpanCount(); });
  // `delta` is a structured binding, which C++17 does not let a lambda capture by plain name,
  // hence the init-capture in the connection.
  for (const auto& [arrow, delta] : {std::pair{spans_.up, 1}, std::pair{spans_.down, -1}})
    connect(arrow, &QToolButton::clicked, this, [this, delta = delta] {
      spans_.StepCount(delta);
      TakeSpanCount();
    });
  spans_.grid.onSetEditText = [this](int col, int row, const std::string&) {
    StoreTypedSpans(col, row);
  };
  connect(equal, &QPushButton::clicked, this, [this] { MakeLengthsEqual(); });
  if (equalStiffness != nullptr)
    connect(equalStiffness, &QPushButton::clicked, this, [this] { MakeStiffnessesEqual(); });
  connect(cases, &QPushButton::clicked, this, [this] { OpenLoadCases(); });
  connect(combinations, &QPushButton::clicked, this, [this] { OpenCombinations(); });
  connect(props, &QPushButton::clicked, this, [this] { OpenBeamProperties(); });
  connect(loads, &QPushButton::clicked, this, [this] { OpenBeamLoads(); });
  if (spring) {
    connect(inputButtons_[2], &QPushButton::clicked, this, [this] { OpenNodalLoads(); });
    connect(inputButtons_[3], &QPushButton::clicked, this, [this] { OpenSpringNodes(); });
  }
  connect(ok, &QPushButton::clicked, this, [this] { FinishWizard(); });
  connect(help, &QPushButton::clicked, this, [spring] {
    ShowHelpContext(spring ? SpringBeamWizardHelp : ContinuousBeamWizardHelp);
  });
  // Runs last because it needs the finished grid. It brings the job, the two value vectors and the
  // visible rows to the same span count.
  TakeSpanCount();
}

BeamWizardWindow::~BeamWizardWindow() {
  // The comparison with `this` matters when a newer window has already taken the pointer:
  // destroying the older one must not make the newer look closed.
  if (WizardDoorgaandeLiggers == this) WizardDoorgaandeLiggers = nullptr;
  if (WizardVerendOndersteund2D == this) WizardVerendOndersteund2D = nullptr;
}

// Runs on each keystroke in the count box and on each arrow click. It sizes the data and redraws
// the rows but does not call Generate.
void BeamWizardWindow::TakeSpanCount() {
  spanCount_ = ApplySpanCount(job_, spans_.count->text().toStdString());
  // A text without a positive count is replaced by 1, so an emptied box shows 1 at once.
  if (WizardCount(spans_.count->text().toStdString()) <= 0) {
    const QSignalBlocker block(spans_.count);
    spans_.count->setText(QStringLiteral("1"));
  }
  // Resizing keeps the leading values, gives new spans 0 and discards what is cut off. Lengths {4,
  // 5, 6} reduced to two spans and raised to three again become {4, 5, 0}. Stiffnesses are sized
  // for both kinds, so Generate can pass two vectors of equal length.
  lengths_.resize(static_cast<std::size_t>(spanCount_), 0.0);
  stiffness_.resize(static_cast<std::size_t>(spanCount_), 0.0);
  if (kind_ == BeamWizardKind::SpringSupported)
    job_.SpringBeams.resize(static_cast<std::size_t>(std::max(job_.BeamCount, 0)) + 1);
  if (kind_ == BeamWizardKind::SpringSupported)
    spans_.ShowSpans(spanCount_, {lengths_, stiffness_}, {7, 10});
  else
    spans_.ShowSpans(spanCount_, {lengths_}, {7});
}

// The edited cell's position is not needed, because the full columns are read again. That keeps
// the vectors equal to the grid. Column 2 is read only for the spring wizard, whose grid is the
// one that has it.
void BeamWizardWindow::StoreTypedSpans(int /*col*/, int /*row*/) {
  lengths_ = spans_.Column(1);
  if (kind_ == BeamWizardKind::SpringSupported) stiffness_ = spans_.Column(2);
  Generate();
}

// The single route from the entered values to the frame in the job. The job counts as unsaved
// afterwards even if the values gave no valid frame.
void BeamWizardWindow::Generate() {
  const bool valid = GenerateBeamWizardFrame(job_, kind_, lengths_, stiffness_);
  state_.JobSaved = false;
  for (QPushButton* b : inputButtons_) b->setEnabled(valid);
  // With the combined numeric and graphic setting, the first valid frame opens the geometry
  // window, and OpenOwned notes it as the wizard's own. A window that is already open is repainted
  // instead, also after an invalid edit.
  if (valid && !host_.GeometryWindowOpen() && AppSettings().NumericPlusGraphic)
    OpenOwned("geometry2D", [this] { host_.OpenGeometryWindow(); });
  else if (host_.GeometryWindowOpen())
    host_.RepaintGeometryWindow();
}

void BeamWizardWindow::MakeLengthsEqual() {
  if (lengths_.empty()) return;
  // The first span's cell (1, 2) is the source. The vector takes its number and the other rows
  // take its text, so data and display agree before Generate runs. With cells 4, 5 and 6 all three
  // spans become 4.
  std::fill(lengths_.begin(), lengths_.end(), WizardReal(spans_.grid.Cell(1, 2)));
  for (int row = 3; row < spans_.grid.RowCount(); ++row)
    spans_.grid.SetCell(1, row, spans_.grid.Cell(1, 2));
  // The two heading rows are subtracted: a grid of 5 rows gives 3 beams. This must precede
  // Generate, which works on the job.
  job_.BeamCount = spans_.grid.RowCount() - 2;
  Generate();
}

void BeamWizardWindow::MakeStiffnessesEqual() {
  // Same procedure as for the lengths, with cell (2, 2) as the source. The button for it exists
  // only in the spring wizard.
  if (stiffness_.empty()) return;
  std::fill(stiffness_.begin(), stiffness_.end(), WizardReal(spans_.grid.Cell(2, 2)));
  for (int row = 3; row < spans_.grid.RowCount(); ++row)
    spans_.grid.SetCell(2, row, spans_.grid.Cell(2, 2));
  job_.BeamCount = spans_.grid.RowCount() - 2;
  Generate();
}

void BeamWizardWindow::OpenLoadCases() {
  host_.RunMenuCommand("Basisbelastinggevallen1");
}
void BeamWizardWindow::OpenCombinations() {
  host_.RunMenuCommand("BelastingCombinaties1");
}

void BeamWizardWindow::OpenBeamProperties() {
  // Without beams there is nothing to give properties to, so the open windows are left alone as
  // well.
  if (job_.BeamCount <= 0) return;
  if (links_.closeWindow) links_.closeWindow("loadResult2D");
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  // Run directly and not through OpenOwned, so a properties window opened here is not recorded and
  // FormClose does not close it with the owned ones.
  host_.RunMenuCommand("Staafeigenschappen1");
  TickItems(host_, {"Staafeigenschappen1"});
}

// Gives the case number as the user sees it, counted from 1. The box is editable, so the text need
// not be one of the listed cases.
int BeamWizardWindow::ChosenCase() const { return WizardCount(cases_->currentText().toStdString()); }

void BeamWizardWindow::OpenBeamLoads() {
  // The job counts load cases from 0: choosing case 3 stores index 2. The lower bound keeps a text
  // without a usable number at the first case.
  job_.LoadCaseIndex = std::max(ChosenCase() - 1, 0);
  if (kind_ == BeamWizardKind::SpringSupported && links_.closeWindow)
    links_.closeWindow("loadResult2D");
  // A missing `windowOpen` link counts as not open, while a missing `openWindow` link skips the
  // opening. The menu item is ticked in either case.
  if (links_.openWindow && !(links_.windowOpen && links_.windowOpen("distributedLoads2D")))
    OpenOwned("distributedLoads2D", [this] { links_.openWindow("distributedLoads2D"); });
  TickItems(host_, {"Staafbelastingen1"});
}

void BeamWizardWindow::OpenNodalLoads() {
  job_.LoadCaseIndex = std::max(ChosenCase() - 1, 0);
  // The load case index is set before this line, so a window opened here finds the chosen case in
  // the job.
  if (!(links_.windowOpen && links_.windowOpen("nodalLoads2D")))
    OpenOwned("nodalLoads2D", [this] { host_.RunMenuCommand("Knoopbelastingen1"); });
  if (links_.closeWindow) links_.closeWindow("loadResult2D");
  TickItems(host_, {"Knoopbelastingen1"});
}

void BeamWizardWindow::OpenSpringNodes() {
  if (!(links_.windowOpen && links_.windowOpen("springNodes2D")))
    OpenOwned("springNodes2D", [this] { host_.RunMenuCommand("Verendondersteundeknopen1"); });
  TickItems(host_, {"Verendondersteundeknopen1"});
}

QWidget* BeamWizardWindow::ChildWindowNamed(const char* objectName) const {
  for (QWidget* w : host_.ChildWindows())
    if (w != nullptr && w->objectName() == QLatin1String(objectName)) return w;
  return nullptr;
}

// A window that is already there is left unrecorded, so it survives the wizard. After `open` the
// name is looked up again, since opening may have failed; only a window actually found is added to
// the owned list.
void BeamWizardWindow::OpenOwned(const char* objectName, const std::function<void()>& open) {
  if (ChildWindowNamed(objectName) != nullptr) return;
  open();
  if (QWidget* w = ChildWindowNamed(objectName)) owned_.emplace_back(w);
}

void BeamWizardWindow::FinishWizard() {
  // The frame is completed while the wizard's data still exists. Closing comes last because the
  // window is set to delete itself on close.
  FinishBeamWizardFrame(job_, kind_, spanCount_);
  TickItems(host_, {"Coordinaten", "Liggingstaven", "Opgelegdeverplaatsingen1"});
  CloseConfirmed();
}

void BeamWizardWindow::ShowBaseCaseCount(int count) {
  ShowCountLabel(label2_, count);
  // Clearing and refilling an editable combo box changes its text several times. The blocker keeps
  // those intermediate states from being signalled.
  const QSignalBlocker block(cases_);
  cases_->clear();
  for (int k = 1; k <= count; ++k) cases_->addItem(QString::fromStdString(FormatInt(k, 3)));
  // Each new count puts the choice back to case 1, whatever was chosen before. With a count of 0
  // the list is empty but the text still reads 1.
  cases_->setEditText(QStringLiteral("1"));
}

void BeamWizardWindow::ShowCombinationCount(int count) { ShowCountLabel(label3_, count); }

// The global pointers are cleared first, so anything asking during the closing steps below already
// sees the wizard as closed.
void BeamWizardWindow::FormClose() {
  if (WizardDoorgaandeLiggers == this) WizardDoorgaandeLiggers = nullptr;
  if (WizardVerendOndersteund2D == this) WizardVerendOndersteund2D = nullptr;
  if (links_.closeWindow) links_.closeWindow("loadResult2D");
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  // The windows the wizard opened go with it; windows the user opened from
  // the main menu stay open.
  const std::vector<QWidget*> open = host_.ChildWindows();
  // Two tests guard each owned window: the QPointer is null if it was destroyed meanwhile, and the
  // lookup skips one that is no longer a child of the host. The raw pointers in the list are
  // compared only, not dereferenced.
  for (const QPointer<QWidget>& w : owned_)
    if (w && std::find(open.begin(), open.end(), w.data()) != open.end()) CloseWindowFrame(w);
  owned_.clear();
}

// ---- The grillage wizard ------------------------------------------------------------

GrillageWizardWindow::GrillageWizardWindow(Job& job, ProgramState& state, UserInterface& ui,
                                           InputWindowHost& host, WizardWindowLinks links,
                                           QWidget* parent)
    : InputWindow(job, state, ui, host, parent), links_(std::move(links)) {
  setObjectName("WizardBalkrooster");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(WizardText(4369));
  WizardBalkrooster = this;
  const char* edits[] = {"Edit1", "Edit2"};
  const char* upDowns[] = {"UpDown1", "UpDown2"};
  const char* gridNames[] = {"StringGrid1", "StringGrid2"};
  const char* equalNames[] = {"Button22", "Button5"};
  auto* layout = new QGridLayout(this);
  // One pass per direction builds a complete count box, grid and button. The lambdas capture `d`
  // by value because they run long after the loop has ended.
  for (int d = 0; d < 2; ++d) {
    BuildSpanGrid(this, grids_[d], edits[d], upDowns[d], gridNames[d], job_.UnitSystem, false);
    auto* head = new QHBoxLayout;
    head->addWidget(WizardLabel(this, d == 0 ? "Label5" : "Label6", WizardText(d == 0 ? 370 : 371)));
    head->addWidget(WizardLabel(this, d == 0 ? "Label1" : "Label7", WizardText(4362)));
    head->addWidget(grids_[d].count);
    head->addWidget(grids_[d].upDown);
    head->addStretch();
    layout->addLayout(head, 0, d);
    layout->addWidget(grids_[d].view, 1, d, 6, 1);
    auto* equal = WizardButton(this, equalNames[d], 437);
    auto* under = new QHBoxLayout;
    under->setSpacing(0);
    under->addSpacing(grids_[d].view->frameWidth() + grids_[d].view->columnWidth(0));
    equal->setFixedWidth(grids_[d].view->columnWidth(1));
    under->addWidget(equal);
    under->addStretch();
    layout->addLayout(under, 7, d);
    connect(equal, &QPushButton::clicked, this, [this, d] { EqualClick(d); });
    connect(grids_[d].count, &QLineEdit::textEdited, this, [this, d] { CountChange(d); });
    for (const auto& [arrow, delta] : {std::pair{grids_[d].up, 1}, std::pair{grids_[d].down, -1}})
      connect(arrow, &QToolButton::clicked, this, [this, d, delta = delta] {
        grids_[d].StepCount(delta);
        CountChange(d);
      });
    grids_[d].grid.onSetEditText = [this, d](int, int, const std::string&) { LengthEdit(d); };
  }
  auto* cases = WizardButton(this, "Button1", 4360);
  auto* combinations = WizardButton(this, "Button2", 4361);
  label2_ = WizardLabel(this, "Label2", QStringLiteral("1"));
  label3_ = WizardLabel(this, "Label3", QStringLiteral("0"));
  auto* props = WizardButton(this, "Button3", 62);
  auto* loads = WizardButton(this, "Button4", 72);
  auto* picture = WizardButton(this, "Button6", 4368);
  auto* nodal = WizardButton(this, "Button7", 70);
  inputButtons_ = {props, loads, picture, nodal};
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BitBtn1");
  auto* help = WizardButton(this, "BitBtn3", 363);
  auto* side = new QGridLayout;
  side->addWidget(cases, 0, 0);
  side->addWidget(label2_, 0, 1);
  side->addWidget(combinations, 1, 0);
  side->addWidget(label3_, 1, 1);
  // The four input buttons fill rows 2 to 5 of the side column in the order of the vector, between
  // the load case buttons and OK.
  for (int k = 0; k < 4; ++k) side->addWidget(inputButtons_[static_cast<std::size_t>(k)], 2 + k, 0);
  side->addWidget(ok, 6, 0);
  side->addWidget(help, 6, 1);
  side->setRowStretch(7, 1);
  layout->addLayout(side, 0, 2, 8, 1);
  layout->setRowStretch(6, 1);
  for (QPushButton* b : inputButtons_) b->setEnabled(false);
  connect(cases, &QPushButton::clicked, this, [this] { host_.RunMenuCommand("Basisbelastinggevallen1"); });
  connect(combinations, &QPushButton::clicked, this, [this] { host_.RunMenuCommand("BelastingCombinaties1"); });
  connect(props, &QPushButton::clicked, this, [this] { OpenBeamProperties(); });
  connect(loads, &QPushButton::clicked, this, [this] { OpenBeamLoads(); });
  connect(picture, &QPushButton::clicked, this, [this] { ShowGrillage(); });
  connect(nodal, &QPushButton::clicked, this, [this] { OpenNodalLoads(); });
  connect(ok, &QPushButton::clicked, this, [this] { FinishWizard(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(GrillageWizardHelp); });
  // Both grids and the button list must exist by now, since even the first call reads both
  // directions and sets the buttons. The second direction's count is still its initial 1 during
  // that call.
  CountChange(0);
  CountChange(1);
}

GrillageWizardWindow::~GrillageWizardWindow() {
  if (WizardBalkrooster == this) WizardBalkrooster = nullptr;
}

void GrillageWizardWindow::CountChange(int direction) {
  SpanGrid& g = grids_[direction];
  // Clamps a typed count at 10000, the same ceiling the arrows use; the box keeps the typed text.
  // Anything below 1 becomes 1 and is written back.
  int n = std::min(WizardCount(g.count->text().toStdString()), 10000);
  if (n <= 0) {
    n = 1;
    const QSignalBlocker block(g.count);
    g.count->setText(QStringLiteral("1"));
  }
  // Lengths are read before the rows are rebuilt, as ShowSpans overwrites them. Existing spans
  // keep their values and added ones start at 0.
  std::vector<double> lengths = g.Column(1);
  lengths.resize(static_cast<std::size_t>(n), 0.0);
  counts_[direction] = n;
  g.ShowSpans(n, {lengths}, {7});
  // Both counts are passed because the size of the grillage depends on the pair. On refusal the
  // user is warned, but the entered count and its rows stay.
  if (!ApplyGrillageCounts(job_, counts_[0], counts_[1])) {
    WarningBeep();
    Message(MessageKind::Error, GenerationTooLargeText);
  }
  LengthEdit(direction);
}

void GrillageWizardWindow::LengthEdit(int /*direction*/) {
  // Both directions are needed for a grillage, so an edit in one grid checks the two together and
  // the argument is not used. Nothing is generated here; the job is filled when a button calls
  // ReadAndGenerate.
  const bool valid = GrillageLengthsValid(grids_[0].Column(1), grids_[1].Column(1));
  for (QPushButton* b : inputButtons_) b->setEnabled(valid);
}

void GrillageWizardWindow::EqualClick(int direction) {
  InputGrid& g = grids_[direction].grid;
  // Copies the text of the first span to rows 3 and up. No separate vector has to follow, because
  // this window reads its lengths from the grid each time.
  for (int row = 3; row < g.RowCount(); ++row) g.SetCell(1, row, g.Cell(1, 2));
  LengthEdit(direction);
}

// The buttons that need a frame call this first and stop when it returns false. The job is marked
// unsaved only after a successful generation.
bool GrillageWizardWindow::ReadAndGenerate() {
  const bool generated =
      GenerateGrillage(job_, state_.Display, grids_[0].Column(1), grids_[1].Column(1));
  if (generated) state_.JobSaved = false;
  return generated;
}

void GrillageWizardWindow::OpenBeamProperties() {
  // The beam count is tested first, so an empty job returns without generating.
  if (job_.BeamCount <= 0 || !ReadAndGenerate()) return;
  host_.RunMenuCommand("Staafeigenschappen1");
  TickItems(host_, {"Staafeigenschappen1"});
}

void GrillageWizardWindow::OpenBeamLoads() {
  if (!ReadAndGenerate()) return;
  // The 3D window and the load input are closed and then opened again, so they start from the
  // frame just generated.
  View3D().Close();
  if (links_.closeWindow) links_.closeWindow("distributedLoadInput3D");
  if (links_.openWindow) links_.openWindow("distributedLoadInput3D");
  TickItems(host_, {"Staafbelastingen1"});
  // The plot kind is set before the 3D window opens, so that the window finds it on opening.
  state_.PlotKind = PlotBeamLoads;
  if (AppSettings().NumericPlusGraphic) View3D().Open();
  // Asked separately because the window opens only with the combined numeric and graphic setting;
  // its buttons are pressed only when it is there.
  if (View3D().IsOpen()) {
    // The graphical beam-load input of the 3D window, loads in global Z.
    View3D().PressButton("SpeedButton13");
    View3D().PressButton("SpeedButton14");
    View3D().SetDirectionGroup(2);
  }
}

void GrillageWizardWindow::ShowGrillage() {
  if (job_.NodeCount <= 0 || job_.BeamCount <= 0 || !ReadAndGenerate()) return;
  state_.PlotKind = PlotGeometry;
  // Closed and reopened rather than refreshed, whatever the graphic setting is, because the user
  // asked for the picture itself.
  View3D().Close();
  View3D().Open();
  View3D().Rescale();
}

void GrillageWizardWindow::OpenNodalLoads() {
  if (!ReadAndGenerate()) return;
  View3D().Close();
  // Without the graphic setting the plot kind stays as it was, unlike in OpenBeamLoads, which sets
  // it regardless.
  if (AppSettings().NumericPlusGraphic) {
    state_.PlotKind = PlotNodalLoads;
    View3D().Open();
  }
  if (links_.closeWindow) links_.closeWindow("nodalLoadInput3D");
  if (links_.openWindow) links_.openWindow("nodalLoadInput3D");
}

void GrillageWizardWindow::FinishWizard() {
  TickItems(host_, {"Coordinaten", "Liggingstaven", "Opgelegdeverplaatsingen1"});
  CloseConfirmed();
}

void GrillageWizardWindow::ShowBaseCaseCount(int count) { ShowCountLabel(label2_, count); }
void GrillageWizardWindow::ShowCombinationCount(int count) { ShowCountLabel(label3_, count); }

void GrillageWizardWindow::FormClose() {
  for (const char* item : {"ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1",
                           "plotStaafbelastingen1", "plotKnoopbelastingen1"})
    host_.Items().SetItemEnabled(item, true);
  // Both load inputs belong to the generated grillage and are closed with it, followed by the 3D
  // window. They are closed by name, so it makes no difference who opened them.
  if (links_.closeWindow) {
    links_.closeWindow("distributedLoadInput3D");
    links_.closeWindow("nodalLoadInput3D");
  }
  View3D().Close();
  if (WizardBalkrooster == this) WizardBalkrooster = nullptr;
}

// ---- Installation ----------------------------------------------------------------------

namespace {

// The wizards as the load windows and the spring-node window see them.
class ProgramWizards : public LoadWizards, public SpringBeamWizardProbe {
 public:
  // The class keeps no state and looks at the global pointers on each call. One instance can thus
  // serve all wizard windows opened and closed over time.
  bool ContinuousBeamWizardOpen() override { return !WizardDoorgaandeLiggers.isNull(); }
  bool SpringBeamWizardOpen() override { return !WizardVerendOndersteund2D.isNull(); }
  bool GrillageWizardOpen() override { return !WizardBalkrooster.isNull(); }
  void ShowBaseCaseCount(int count) override {
    // Either pointer may be null, so each is tested. The count reaches every wizard that is open.
    for (BeamWizardWindow* w : {WizardDoorgaandeLiggers.data(), WizardVerendOndersteund2D.data()})
      if (w != nullptr) w->ShowBaseCaseCount(count);
    if (WizardBalkrooster) WizardBalkrooster->ShowBaseCaseCount(count);
  }
  void ShowCombinationCount(int count) override {
    for (BeamWizardWindow* w : {WizardDoorgaandeLiggers.data(), WizardVerendOndersteund2D.data()})
      if (w != nullptr) w->ShowCombinationCount(count);
    if (WizardBalkrooster) WizardBalkrooster->ShowCombinationCount(count);
  }
  int ChosenCaseOfContinuousBeamWizard() override {
    // Returns 0 when the wizard is closed, which is distinct from the case numbers, as those start
    // at 1.
    return WizardDoorgaandeLiggers ? WizardDoorgaandeLiggers->ChosenCase() : 0;
  }
  int ChosenCaseOfSpringBeamWizard() override {
    return WizardVerendOndersteund2D ? WizardVerendOndersteund2D->ChosenCase() : 0;
  }
  bool IsOpen() const override { return !WizardVerendOndersteund2D.isNull(); }
};

}  // namespace

void InstallWizardWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  // Static because its address is handed out below and has to stay valid after this function
  // returns.
  static ProgramWizards wizards;
  SetProgramLoadWizards(&wizards);
  SetSpringBeamWizard(&wizards);
  // The lambdas keep this pointer and references to the job, state and user interface, so all of
  // these must outlive the registered commands.
  WindowHost* m = &main;
  WizardWindowLinks links;
  links.openWindow = [m](std::string_view name) { return m->OpenWindow(name); };
  links.windowOpen = [m](std::string_view name) { return m->WindowOpen(name); };
  links.closeWindow = [m](std::string_view name) {
    // The window of that name among the children: its key is its object name.
    for (QWidget* w : m->InputHost().ChildWindows())
      if (w != nullptr && w->objectName().toStdString() == name) CloseWindowFrame(w);
  };
  const auto beamWizard = [m, &job, &state, &ui, links](BeamWizardKind kind) {
    // No `delete` is needed: the window sets WA_DeleteOnClose on itself. Each window receives its
    // own copy of the links.
    auto* w = new BeamWizardWindow(kind, job, state, ui, m->InputHost(), links);
    m->PlaceChildWindow(w);
    w->show();
  };
  // The three callbacks open the wizard, report whether it is open and close it. The last two read
  // the global pointer at call time, so they follow whichever window is current.
  main.RegisterWindowCommand(
      "TWizardDoorgaandeLiggers", [beamWizard] { beamWizard(BeamWizardKind::ContinuousBeam); },
      [] { return !WizardDoorgaandeLiggers.isNull(); },
      [] { CloseChildNow(WizardDoorgaandeLiggers.data()); });
  main.RegisterWindowCommand(
      "TWizardVerendOndersteund2D", [beamWizard] { beamWizard(BeamWizardKind::SpringSupported); },
      [] { return !WizardVerendOndersteund2D.isNull(); },
      [] { CloseChildNow(WizardVerendOndersteund2D.data()); });
  main.RegisterWindowCommand(
      "TWizardBalkrooster",
      [m, &job, &state, &ui, links] {
        // The grillage is a 3D frame: the wizard changes no job kind.
        if (!job.Is3D()) {
          // The beep depends on the sound setting, but the message is shown either way. The return
          // leaves before a window is created, so no pointer or job data changes.
          if (AppSettings().SoundOnWarnings) ui.Beep();
          ui.Show(MessageKind::Error, GrillageNeeds3DJobText, Text(GrillageNeeds3DJobText));
          return;
        }
        auto* w = new GrillageWizardWindow(job, state, ui, m->InputHost(), links);
        m->PlaceChildWindow(w);
        w->show();
      },
      [] { return !WizardBalkrooster.isNull(); }, [] { CloseChildNow(WizardBalkrooster.data()); });
}

}  // namespace quorv
