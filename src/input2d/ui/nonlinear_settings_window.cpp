/*
 * Edits the initial deviation of the nodes for the non-linear run and can fill one component from
 * a line through two points. Values go from the job's NodeDeviations into the grid through Fill
 * and come back through Store, which runs on OK and before a plot. The generator writes to the job
 * itself, then calls FormActivate on the settings window, which refills the grid if the job no
 * longer matches what the grid last showed. Release undoes the display flag and closes the
 * generator on the way out, and two guarded global pointers tell the rest of the program which
 * windows are open.
 */
#include "input2d/ui/nonlinear_settings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/node_input_rules.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/window_host.h"
#include "input2d/initial_deviations.h"
#include "input2d/ui/input_windows_2d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// A QPointer turns null by itself when its window is deleted, but deletion can come later than the
// close. Release and Close therefore clear these early, so that a window on its way out already
// counts as closed.
QPointer<NonLinearSettingsWindow> nonLinearSettings;
QPointer<DeviationGenerationWindow> deviationGeneration;

namespace {

// The heading and the unit fill rows 0 and 1, so node 1 stands in row 2 and node 3 in row 4.
constexpr int SettingsHeaderRows = 2;
constexpr int SettingsValueWidth = 8;
constexpr int SettingsValueDecimals = 5;
// Shared by the label and the pixmap drawn for it, so the picture fits without scaling.
const QSize PictureSize(200, 170);

std::string LengthUnitRow(const Job& job) { return "    " + BracketedLengthUnit(job.UnitSystem); }

// The clamp comes before the cast: a node count of -1 would otherwise become a huge unsigned size,
// and the resizes that use it would try to allocate that.
std::size_t Nodes(const Job& job) { return static_cast<std::size_t>(std::max(job.NodeCount, 0)); }

// The coordinates as entered, kept beside the node coordinates for the
// non-linear run and for the geometry window, which copies them back when
// it closes in a job whose deviations are marked.
void KeepEnteredCoordinates(Job& job) {
  // The loop also stops at the end of NodeCoords, so a job with fewer coordinates than NodeCount
  // leaves the remaining entries as resize left them instead of reading past the end.
  const std::size_t n = Nodes(job);
  job.DeviatedCoords.resize(n);
  for (std::size_t k = 0; k < n && k < job.NodeCoords.size(); ++k)
    job.DeviatedCoords[k] = {job.NodeCoords[k][0], job.NodeCoords[k][1]};
}

// A node without a stored deviation reads as zero in both directions, so callers may go up to
// NodeCount without sizing NodeDeviations first.
std::array<double, 2> DeviationOf(const Job& job, std::size_t k) {
  return k < job.NodeDeviations.size() ? job.NodeDeviations[k] : std::array<double, 2>{0.0, 0.0};
}

// A window placed in the MDI area sits inside a frame, and the close has to go to that frame; a
// window without one is closed directly.
void CloseFrameOf(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

// The parent owns the button, so callers keep plain pointers and delete nothing.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// ---- NonLinearSettingsWindow: the settings
// -----------------------------------------------------------------

NonLinearSettingsWindow::NonLinearSettingsWindow(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, QWidget* parent)
    : InputWindow(job, state, ui, host, parent),
      grid_(3, SettingsHeaderRows + 1, 1, SettingsHeaderRows) {
  // The grid starts with one row under the headings; Fill, at the end of this constructor, gives
  // it the real number of rows.
  setObjectName("nonLinearSettings");
  setWindowTitle(TextQ(1300));
  setToolTip(TextQ(1300));
  resize(660, 460);
  grid_.SetColumnFilter(1, RealNumberChars);
  grid_.SetColumnFilter(2, RealNumberChars);

  checkBox1_ = new QCheckBox(TextQ(1301), this);
  checkBox1_->setObjectName("CheckBox1");
  // Connected to clicked, which setChecked does not emit, so setting the box from the job further
  // down does not run SetMarkedDeviation.
  connect(checkBox1_, &QCheckBox::clicked, this, [this] { SetMarkedDeviation(); });

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.generalHint = 1304,
                        .dropWidth = SettingsValueWidth,
                        .dropDecimals = SettingsValueDecimals});
  view_->setColumnWidth(0, 90);
  view_->setColumnWidth(1, 150);
  view_->setColumnWidth(2, 150);
  view_->setMinimumWidth(90 + 150 + 150 + 2 * view_->frameWidth() + 20);

  bitBtn3_ = Button(this, "BitBtn3", TextQ(429));
  bitBtn4_ = Button(this, "BitBtn4", TextQ(1302));
  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptSettings(); }, [this] { CancelAndClose(); },
      {"BitBtn5", "BitBtn1", "BitBtn2"});
  BindHelp(buttons.help, HelpTopic::NonLinearSettings);
  buttons.ok->setDefault(true);
  connect(bitBtn3_, &QPushButton::clicked, this, [this] { OpenDeviationGeneration(); });
  connect(bitBtn4_, &QPushButton::clicked, this, [this] { PlotDeviations(); });

  auto* side = new QVBoxLayout;
  side->addWidget(bitBtn3_);
  side->addWidget(bitBtn4_);
  side->addStretch();
  LayOutBesideOver(this, view_, side, buttons.row)->insertWidget(0, checkBox1_);

  // The box is set first because ShowDeviationControls reads the box, not the job.
  checkBox1_->setChecked(job_.MarkedDeviation);
  ShowDeviationControls();
  KeepEnteredCoordinates(job_);
  // The list is padded with zeros but never shortened here, so deviations stored beyond the
  // present node count stay in the job.
  if (job_.NodeDeviations.size() < Nodes(job_)) job_.NodeDeviations.resize(Nodes(job_), {0.0, 0.0});
  Fill();
}

NonLinearSettingsWindow::~NonLinearSettingsWindow() {
  // The comparison matters when the window is reopened: the old one is deleted later, by which
  // time the pointer may already name its successor and must be left alone.
  if (nonLinearSettings == this) nonLinearSettings = nullptr;
  DeleteGridViews(this);
  // Going without a close (the program ends): the plots must not keep
  // drawing the deviated frame.
  if (!released_) state_.Display.DeviationsShown = false;
}

// Rebuilds the rows from the job, so cell text not yet stored is lost. A job of 3 nodes gives 5
// rows, with the nodes in rows 2 to 4.
void NonLinearSettingsWindow::Fill() {
  const int count = std::max(job_.NodeCount, 0);
  grid_.BeginFill();
  grid_.SetRowCount(count + SettingsHeaderRows);
  grid_.SetCell(0, 0, Text(1303));
  grid_.SetCell(1, 0, Text(1226));
  grid_.SetCell(2, 0, Text(1227));
  grid_.SetCell(0, 1, "  [-]");
  grid_.SetCell(1, 1, LengthUnitRow(job_));
  grid_.SetCell(2, 1, LengthUnitRow(job_));
  shown_.assign(static_cast<std::size_t>(count), {0.0, 0.0});
  for (int n = 1; n <= count; ++n) {
    const auto d = DeviationOf(job_, static_cast<std::size_t>(n - 1));
    // Keeps the job's full double, not the rounded cell text. The exact comparison in FormActivate
    // then sees no difference that comes merely from showing five decimals.
    shown_[static_cast<std::size_t>(n - 1)] = d;
    grid_.SetCell(0, n + 1, GridNumber(n, 4));
    grid_.SetCell(1, n + 1, GridReal(d[0], SettingsValueWidth, SettingsValueDecimals));
    grid_.SetCell(2, n + 1, GridReal(d[1], SettingsValueWidth, SettingsValueDecimals));
  }
  grid_.EndFill();
  shownCount_ = count;
}

void NonLinearSettingsWindow::FormActivate() {
  // A released window may still be activated before it is deleted; its grid is left as it is.
  if (released_) return;
  const int count = std::max(job_.NodeCount, 0);
  // The count is compared first and ends the loop at once when it differs. That also keeps the
  // index within shown_, which has exactly shownCount_ entries after a Fill.
  bool same = count == shownCount_;
  for (int k = 0; same && k < count; ++k)
    same = shown_[static_cast<std::size_t>(k)] == DeviationOf(job_, static_cast<std::size_t>(k));
  if (!same) Fill();
}

bool NonLinearSettingsWindow::event(QEvent* event) {
  // Activation also arrives through the MDI area's signal, connected at the end of the file. A
  // second call is harmless, since FormActivate does nothing when the job is unchanged.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return InputWindow::event(event);
}

void NonLinearSettingsWindow::ShowDeviationControls() {
  const bool on = checkBox1_->isChecked();
  view_->setVisible(on);
  bitBtn3_->setVisible(on);
  bitBtn4_->setVisible(on);
}

// The switch reaches the job at the click, without waiting for OK.
void NonLinearSettingsWindow::SetMarkedDeviation() {
  job_.MarkedDeviation = checkBox1_->isChecked();
  // Switching on takes a fresh copy, because a geometry window closing in a marked job copies
  // these coordinates back over the node coordinates.
  if (job_.MarkedDeviation) KeepEnteredCoordinates(job_);
  ShowDeviationControls();
}

void NonLinearSettingsWindow::Store() {
  const std::size_t count = Nodes(job_);
  if (job_.NodeDeviations.size() < count) job_.NodeDeviations.resize(count, {0.0, 0.0});
  // A node added while the window was open has no row yet; a removed one
  // leaves rows over.
  const int rows = std::min(job_.NodeCount, grid_.RowCount() - SettingsHeaderRows);
  // With 5 nodes and a grid of 6 rows, min(5, 6 - 2) gives 4: nodes 1 to 4 are read and node 5
  // keeps its deviation.
  for (int n = 1; n <= rows; ++n) {
    auto& d = job_.NodeDeviations[static_cast<std::size_t>(n - 1)];
    // The stored value goes along as the fallback, with the same width and decimals that Fill used
    // to write the cell.
    d[0] = CellValueOr(grid_.Cell(1, n + 1), d[0], SettingsValueWidth, SettingsValueDecimals);
    d[1] = CellValueOr(grid_.Cell(2, n + 1), d[1], SettingsValueWidth, SettingsValueDecimals);
  }
  KeepEnteredCoordinates(job_);
  state_.JobSaved = false;
  job_.MarkedDeviation = checkBox1_->isChecked();
}

void NonLinearSettingsWindow::OpenDeviationGeneration() {
  // Close clears the global pointer at once, so the old generator's destructor, even when it runs
  // later, does not wipe the pointer to the new one.
  if (deviationGeneration) deviationGeneration->Close();
  auto* generator = new DeviationGenerationWindow(job_, state_, ui_, *this);
  deviationGeneration = generator;
  host_.PlaceChildWindow(generator);
}

void NonLinearSettingsWindow::PlotDeviations() {
  // Store comes before the geometry window is closed, since that close may copy DeviatedCoords
  // back and needs them up to date. Fill then shows the stored values and renews shown_, so the
  // next activation finds no difference.
  Store();
  Fill();
  // Set before the geometry window opens again, so that its first drawing already has the
  // deviations.
  state_.Display.DeviationsShown = true;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  host_.OpenGeometryWindow();
}

// The closing question is switched off because OK already answers it, and the grid is stored while
// the window is still whole.
void NonLinearSettingsWindow::AcceptSettings() {
  askOnClose_ = false;
  Store();
  CloseConfirmed();
}

// Leaves without calling Store, so values typed since the last Store do not reach the job.
void NonLinearSettingsWindow::CancelAndClose() {
  askOnClose_ = false;
  CloseConfirmed();
}

void NonLinearSettingsWindow::Release() {
  // Both FormClose and OwnerGone lead here, possibly one after the other; the flag makes the
  // second call do nothing.
  if (released_) return;
  released_ = true;
  if (nonLinearSettings == this) nonLinearSettings = nullptr;
  if (deviationGeneration) deviationGeneration->Close();
  // Cleared before the repaint, so that an open geometry window is redrawn with the nodes in their
  // own places.
  state_.Display.DeviationsShown = false;
  host_.RepaintGeometryWindow();
}

void NonLinearSettingsWindow::FormClose() {
  Release();
}

void NonLinearSettingsWindow::OwnerGone() {
  Release();
  // Deleting the frame takes this window with it. The deletion is deferred because this can run
  // inside a signal handler; until then released_ keeps the window idle.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->deleteLater();
  else
    deleteLater();
}

void NonLinearSettingsWindow::CloseFrame() {
  CloseFrameOf(this);
}

// ---- DeviationGenerationWindow: the generator
// ------------------------------------------------------------------

DeviationGenerationWindow::DeviationGenerationWindow(Job& job, ProgramState& state,
                                                     UserInterface& ui,
                                                     NonLinearSettingsWindow& owner)
    : job_(job), state_(state), ui_(ui), owner_(&owner), grid_(3, 4, 1, SettingsHeaderRows) {
  setObjectName("deviationGeneration");
  // Closing deletes the generator, so nothing may use it after Close beyond returning.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1221));
  // It goes with the settings window that owns it.
  connect(&owner, &QObject::destroyed, this, [this] { Close(); });
  grid_.SetColumnFilter(1, RealNumberChars);
  grid_.SetColumnFilter(2, RealNumberChars);

  radioGroup1_ = new QGroupBox(TextQ(1222), this);
  radioGroup1_->setObjectName("RadioGroup1");
  auto* items = new QVBoxLayout(radioGroup1_);
  auto* group = new QButtonGroup(this);
  for (int k = 0; k < 2; ++k) {
    direction_[k] = new QRadioButton(TextQ(k == 0 ? 1223 : 1224), radioGroup1_);
    items->addWidget(direction_[k]);
    // The button's id equals its index in direction_ and is the item that ChooseDeviationDirection
    // receives: 0 for X, 1 for Y.
    group->addButton(direction_[k], k);
  }
  connect(group, &QButtonGroup::idClicked, this,
          [this](int item) { ChooseDeviationDirection(item); });

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.dropWidth = SettingsValueWidth, .dropDecimals = SettingsValueDecimals});
  view_->setColumnWidth(0, 80);
  view_->setColumnWidth(1, 130);
  view_->setColumnWidth(2, 130);
  view_->setMinimumWidth(80 + 130 + 130 + 2 * view_->frameWidth() + 4);
  // Four rows counted at 30 pixels: two heading rows and the two points of the line.
  view_->setFixedHeight(4 * 30 + 2 * view_->frameWidth());

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setToolTip(TextQ(1225));
  image1_->setFixedSize(PictureSize);

  auto* generate = Button(this, "BitBtn1", TextQ(429));
  auto* close = Button(this, "BitBtn2", TextQ(364));
  auto* help = Button(this, "BitBtn3", TextQ(363));
  BindHelp(help, HelpTopic::DeviationGeneration);
  connect(generate, &QPushButton::clicked, this, [this] { GenerateDeviationsFromPoints(); });
  connect(close, &QPushButton::clicked, this, [this] { Close(); });

  auto* left = new QVBoxLayout;
  left->addWidget(radioGroup1_);
  left->addWidget(view_);
  left->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addWidget(image1_, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(close);
  buttons->addWidget(help);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);

  grid_.BeginFill();
  grid_.SetCell(0, 0, Text(1228));
  grid_.SetCell(0, 1, "  [-]");
  grid_.SetCell(0, 2, "   1");
  grid_.SetCell(0, 3, "   2");
  grid_.SetCell(1, 1, LengthUnitRow(job_));
  grid_.SetCell(2, 1, LengthUnitRow(job_));
  grid_.EndFill();
  direction_[0]->setChecked(true);
  // Called by hand because setChecked does not emit idClicked; without it the headings and the
  // picture would stay empty.
  ChooseDeviationDirection(0);
  // The points live in the program state, not in the window, so a generator opened again starts
  // with the points last read from its grid.
  const auto& points = state_.DeviationPoints;
  grid_.BeginFill();
  grid_.SetCell(1, 2, GridReal(points[0][0], SettingsValueWidth, SettingsValueDecimals));
  grid_.SetCell(2, 2, GridReal(points[0][1], SettingsValueWidth, SettingsValueDecimals));
  grid_.SetCell(1, 3, GridReal(points[1][0], SettingsValueWidth, SettingsValueDecimals));
  grid_.SetCell(2, 3, GridReal(points[1][1], SettingsValueWidth, SettingsValueDecimals));
  grid_.EndFill();
  radioGroup1_->setEnabled(job_.MarkedDeviation);
  view_->setVisible(job_.MarkedDeviation);
  image1_->setVisible(job_.MarkedDeviation);
}

DeviationGenerationWindow::~DeviationGenerationWindow() {
  if (deviationGeneration == this) deviationGeneration = nullptr;
  DeleteGridViews(this);
}

void DeviationGenerationWindow::ChooseDeviationDirection(int item) {
  // Column 1 carries the deviation and column 2 the position along the other axis, so both
  // headings change with the direction.
  const bool x = item == 0;
  grid_.SetCell(1, 0, Text(x ? 1226 : 1227));
  grid_.SetCell(2, 0, Text(x ? 1004 : 1003));
  // Records the direction in the job, true for X and false for Y. The constructor calls this with
  // item 0, so opening the generator sets it to true.
  job_.DeviationsApplied = x;
  // The pictures carry words: a Dutch one and one for the other languages.
  const QString file = ExplanationPictureFileIn(
      QString::fromStdString(ProgramResourcesDirectory()) + "input2d/",
      x ? "deviations_x" : "deviations_y", CurrentLanguage().LanguageNo == 1 ? 1 : 2, true);
  QPixmap picture(PictureSize);
  picture.fill(Qt::white);
  QSvgRenderer renderer(file);
  // If the picture file cannot be loaded, the label shows a plain white area.
  if (renderer.isValid()) {
    QPainter painter(&picture);
    renderer.render(&painter);
  }
  image1_->setPixmap(picture);
  image1_->setProperty("pictureFile", file);
}

bool DeviationGenerationWindow::GenerateDeviationsFromPoints() {
  auto& points = state_.DeviationPoints;
  for (int point = 0; point < 2; ++point)
    for (int column = 0; column < 2; ++column) {
      // Reads straight into the program state before the generation can refuse, so the typed
      // points are kept either way. Point index 1, column index 0 comes from grid column 1, row 3.
      double& value = points[static_cast<std::size_t>(point)][static_cast<std::size_t>(column)];
      value = CellValueOr(grid_.Cell(column + 1, point + 2), value, SettingsValueWidth,
                          SettingsValueDecimals);
    }
  const auto direction = direction_[0]->isChecked() ? DeviationDirection::X : DeviationDirection::Y;
  // Zero means success; another value is both the message number and the number of its text. The
  // window then stays open so that the points can be corrected.
  const int refusal = GenerateDeviations(job_, points, direction);
  if (refusal != 0) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Warning, refusal, Text(refusal));
    return false;
  }
  // The deviations changed: the job must be saved again.
  state_.JobSaved = false;
  // The owner may have gone, hence the check. Calling FormActivate directly shows the new
  // deviations without waiting for the window to be activated.
  if (owner_) owner_->FormActivate();
  Close();
  return true;
}

void DeviationGenerationWindow::Close() {
  if (deviationGeneration == this) deviationGeneration = nullptr;
  CloseFrameOf(this);
}

// ---- In the program ------------------------------------------------------------------------

namespace {

// The open type-of-calculation window, by its class in the table of window
// commands and its name among the child windows (the newest of that name);
// null while it is closed.
QWidget* CalculationTypeWindow(WindowHost& main) {
  if (!main.WindowOpen("calculationTypeChoice")) return nullptr;
  // Creation order lists the oldest frame first, so walking it backwards meets the newest first.
  const QList<QMdiSubWindow*> frames = main.mdiArea()->subWindowList(QMdiArea::CreationOrder);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it)
    if (QWidget* w = (*it)->widget();
        w != nullptr && w->objectName() == QLatin1String("calculationTypeChoice"))
      return w;
  return nullptr;
}

}  // namespace

void InstallNonLinearSettingsWindows(WindowHost& main, Job& job, ProgramState& state,
                                     UserInterface& ui) {
  auto* host = &main.InputHost();
  WindowHost* m = &main;
  // The command keeps references to the job, state and user interface and plain pointers to the
  // hosts, so all of these must outlive the registration.
  main.RegisterWindowCommand(
      "nonLinearSettings",
      [m, host, &job, &state, &ui] {
        // An open window is released first. Its pointer is cleared at once and its deletion
        // deferred, so the new window can take the pointer straight away.
        if (nonLinearSettings) nonLinearSettings->OwnerGone();
        auto* window = new NonLinearSettingsWindow(job, state, ui, *host);
        nonLinearSettings = window;
        host->PlaceChildWindow(window);
        // Owned by the type-of-calculation window: it goes when that one does.
        if (QWidget* calculationType = CalculationTypeWindow(*m)) {
          // The new window is the context of the connection, so the connection ends with it; the
          // guarded pointer covers the time between.
          QPointer<NonLinearSettingsWindow> settings(window);
          QObject::connect(calculationType, &QObject::destroyed, window, [settings] {
            if (settings) settings->OwnerGone();
          });
        }
      },
      [] { return !nonLinearSettings.isNull(); },
      [] {
        if (nonLinearSettings) nonLinearSettings->CloseFrame();
      });
  // The signal carries null when no child window is active, so that is tested before the widget is
  // compared.
  QObject::connect(
      main.mdiArea(), &QMdiArea::subWindowActivated, main.MainWidget(), [](QMdiSubWindow* sub) {
        if (sub != nullptr && nonLinearSettings && sub->widget() == nonLinearSettings.data())
          nonLinearSettings->FormActivate();
      });
}

}  // namespace quorv
