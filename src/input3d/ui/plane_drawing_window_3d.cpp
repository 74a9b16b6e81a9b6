/*
 * Builds the tool window that carries a drawing from the 2D geometry window into the 3D frame, and
 * keeps the placed copies reachable by number. A round starts in StartPlaneDrawing, which hands
 * the job to the session and opens the 2D window. ReleaseGenerator then frees the place button,
 * and PlaceDrawingIn3D passes the six typed values to the session. From then on the two number
 * lists show, change or remove a generation, counted from 1. Closing gives the job back and
 * restores the 3D window's buttons, while the installed context and hooks let other windows open
 * and query the tool.
 */
#include "input3d/ui/plane_drawing_window_3d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "draw2d/geometry_session.h"
#include "draw2d/program_generation_windows.h"
#include "grids/node_input_rules.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

// The open tool, or null. closeEvent clears it before the window is destroyed, so a closing tool
// no longer counts as open.
QPointer<TQv2_3D_2Dschermen> Qv2_3D_2Dschermen;

namespace {

QString PlaneText(int n) { return Q(Text(n)); }

// A box's text read as a real: 0 when it is not a number.
double PlaneBoxValue(const QLineEdit* box) {
  double v = 0.0;
  return ParseReal(box->text().trimmed().toStdString(), v) ? v : 0.0;
}

}  // namespace

// With a parent the window gets Qt::Window, so it floats as a window of its own although the
// parent still owns and deletes it.
TQv2_3D_2Dschermen::TQv2_3D_2Dschermen(PlaneDrawingContext c, QWidget* parent)
    : QWidget(parent, parent != nullptr ? Qt::Window : Qt::WindowFlags()),
      c_(c),
      session_(c.store, c.job) {
  setObjectName("Qv2_3D_2Dschermen");
  // Qt deletes the window after an accepted close, so nothing may keep a plain pointer to it past
  // that point.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(PlaneText(3619));
  Qv2_3D_2Dschermen = this;

  auto* layout = new QGridLayout(this);
  auto* open = new QPushButton(PlaneText(3621), this);
  open->setObjectName("BitBtn1");
  open->setToolTip(PlaneText(3638));
  layout->addWidget(open, 0, 0, 1, 2);
  const QString unit = " " + Q(BracketedLengthUnit(c_.job.UnitSystem));
  const char* names[6] = {"Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "Edit8"};
  auto* translations = new QLabel(PlaneText(3623), this);
  translations->setObjectName("Label5");
  layout->addWidget(translations, 1, 0, 1, 2);
  for (int k = 0; k < 6; ++k) {
    if (k == 3) {
      auto* rotations = new QLabel(PlaneText(3627), this);
      rotations->setObjectName("Label3");
      layout->addWidget(rotations, 5, 0, 1, 2);
    }
    const QString label = k < 3 ? PlaneText(3624 + k) + unit : PlaneText(3628 + k - 3) + PlaneText(483);
    edits_[k] = new QLineEdit(this);
    edits_[k]->setObjectName(names[k]);
    // Boxes 0 to 2 go in rows 2 to 4 and boxes 3 to 5 in rows 6 to 8: k = 2 gives 4, k = 3 gives 3
    // + 2 + 1 = 6. Row 5 stays free for the rotations heading.
    layout->addWidget(new QLabel(label, this), 2 + k + (k >= 3 ? 1 : 0), 0);
    layout->addWidget(edits_[k], 2 + k + (k >= 3 ? 1 : 0), 1);
    // Only what a real number can hold.
    connect(edits_[k], &QLineEdit::textEdited, this, [box = edits_[k]](const QString& t) {
      // textEdited comes from the user's typing only, so the setText below does not call this
      // handler again.
      std::string kept = t.toStdString();
      FilterRealChars(kept);
      // Written back only when a character was dropped, because setText moves the cursor to the
      // end.
      if (kept != t.toStdString()) box->setText(QString::fromStdString(kept));
    });
  }
  // Writes to all six boxes, so it must come after the loop that creates them.
  ShowPlacement(Placement3D{});
  nodes_ = new QLineEdit(this);
  nodes_->setObjectName("Edit4");
  beams_ = new QLineEdit(this);
  beams_->setObjectName("Edit5");
  number_ = new QLineEdit(QStringLiteral("  1"), this);
  number_->setObjectName("Edit9");
  for (QLineEdit* e : {nodes_, beams_, number_}) {
    e->setReadOnly(true);
    e->setToolTip(PlaneText(3642));
  }
  layout->addWidget(new QLabel(PlaneText(511) + " [-]", this), 9, 0);
  layout->addWidget(nodes_, 9, 1);
  layout->addWidget(new QLabel(PlaneText(2602) + " [-]", this), 10, 0);
  layout->addWidget(beams_, 10, 1);
  label13_ = new QLabel(PlaneText(3635), this);
  label13_->setObjectName("Label13");
  layout->addWidget(label13_, 11, 0);
  layout->addWidget(number_, 11, 1);
  place_ = new QPushButton(PlaneText(3622), this);
  place_->setObjectName("BitBtn2");
  place_->setToolTip(PlaneText(3639));
  layout->addWidget(place_, 12, 0, 1, 2);
  label12_ = new QLabel(PlaneText(3636), this);
  label12_->setObjectName("Label12");
  change_ = new QComboBox(this);
  change_->setObjectName("ComboBox2");
  change_->setEditable(true);
  changeButton_ = new QPushButton(PlaneText(3637), this);
  changeButton_->setObjectName("BitBtn5");
  changeButton_->setToolTip(PlaneText(3640));
  layout->addWidget(label12_, 13, 0);
  layout->addWidget(change_, 13, 1);
  layout->addWidget(changeButton_, 14, 1);
  label11_ = new QLabel(PlaneText(3633), this);
  label11_->setObjectName("Label11");
  remove_ = new QComboBox(this);
  remove_->setObjectName("ComboBox1");
  remove_->setToolTip(PlaneText(3641));
  layout->addWidget(label11_, 15, 0);
  layout->addWidget(remove_, 15, 1);
  int row = 16;
  for (int t : {3631, 3632, 3634}) {
    auto* note = new QLabel(PlaneText(t), this);
    note->setObjectName(QStringLiteral("StaticText%1").arg(row - 15));
    layout->addWidget(note, row++, 0, 1, 2);
  }
  auto* closeButton = new QPushButton(PlaneText(364), this);
  closeButton->setObjectName("BitBtn3");
  auto* help = new QPushButton(PlaneText(363), this);
  help->setObjectName("BitBtn4");
  layout->addWidget(closeButton, row, 0);
  layout->addWidget(help, row, 1);
  // A larger window keeps its controls together at the top left.
  layout->setRowStretch(row + 1, 1);
  layout->setColumnStretch(2, 1);

  // Placing waits for ReleaseGenerator; the controls that work on existing generations wait for a
  // placement that leaves the session with at least one.
  place_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{label13_, label12_, changeButton_, change_,
                                                     label11_, remove_})
    w->setEnabled(false);
  ShowCounts();
  // Stays off while the tool is open; closeEvent turns it on again.
  View3D().SetButtonEnabled("SpeedButton25", false);

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(500);
  connect(timer_, &QTimer::timeout, this, [this] { BlinkPlaceButton(); });
  timer_->start();
  connect(open, &QPushButton::clicked, this, [this] { StartPlaneDrawing(); });
  connect(place_, &QPushButton::clicked, this, [this] { PlaceDrawingIn3D(); });
  connect(changeButton_, &QPushButton::clicked, this, [this] { ChangeGeneration(); });
  connect(closeButton, &QPushButton::clicked, this, [this] { CloseTool(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(PlaneDrawingToolHelp); });
  connect(change_, &QComboBox::activated, this, [this] { ShowGeneration(); });
  // Choosing a number in this list is itself the request to remove; there is no separate button.
  // The activated signal is not sent by setCurrentIndex, so code can move the selection without
  // starting a removal.
  connect(remove_, &QComboBox::activated, this, [this] { RemoveGeneration(); });
}

TQv2_3D_2Dschermen::~TQv2_3D_2Dschermen() {
  // A newer tool may already be registered when an older one is finally deleted, so only the
  // window's own entry is cleared.
  if (Qv2_3D_2Dschermen == this) Qv2_3D_2Dschermen = nullptr;
}

// The box order must match the one in ShowPlacement: three translations, then three rotations.
// Empty or unreadable boxes count as 0.
Placement3D TQv2_3D_2Dschermen::ReadPlacement() const {
  Placement3D p;
  p.TX = PlaneBoxValue(edits_[0]);
  p.TY = PlaneBoxValue(edits_[1]);
  p.TZ = PlaneBoxValue(edits_[2]);
  p.AX = PlaneBoxValue(edits_[3]);
  p.AY = PlaneBoxValue(edits_[4]);
  p.AZ = PlaneBoxValue(edits_[5]);
  return p;
}

// The boxes are the only store of the placement in this window: the texts written here are what
// the next place or change reads back.
void TQv2_3D_2Dschermen::ShowPlacement(const Placement3D& p) {
  const double v[6] = {p.TX, p.TY, p.TZ, p.AX, p.AY, p.AZ};
  for (int k = 0; k < 6; ++k)
    edits_[k]->setText(QString::fromStdString(k < 3 ? FormatFixed(v[k], 12, 4) : FormatFixed(v[k], 7, 2)));
}

void TQv2_3D_2Dschermen::ShowCounts() {
  nodes_->setText(QString::fromStdString(FormatInt(c_.store.NodeCount, 4)));
  beams_->setText(QString::fromStdString(FormatInt(c_.store.BeamCount, 4)));
}

// Rebuilds both lists as 1 to count and selects `shown`, which is 1-based, hence index shown - 1.
// It also sets highest_, the ceiling that ChosenNumber applies, so it has to run again whenever
// the number of generations changes.
void TQv2_3D_2Dschermen::FillNumberBoxes(int count, int shown) {
  for (QComboBox* box : {remove_, change_}) {
    // Clearing and refilling would otherwise send index and text signals for each step.
    const QSignalBlocker block(box);
    box->clear();
    for (int k = 1; k <= count; ++k) box->addItem(QString::fromStdString(FormatInt(k, 3)));
    box->setCurrentIndex(shown - 1);
  }
  highest_ = count;
  number_->setText(QString::fromStdString(FormatInt(shown, 3)));
}

// Reads the number in a list box: blank gives 1 and unreadable text gives 0. With `lower` the
// result is held between 1 and highest_. For highest_ = 3, "7" becomes 3 and is written back to
// the box, and "x" becomes 1; without `lower` they come back as 7 and 0. With highest_ = 0 the
// result is still 1, so callers also compare it with the session's count.
int TQv2_3D_2Dschermen::ChosenNumber(QComboBox* box, bool lower) {
  const std::string text = box->currentText().trimmed().toStdString();
  std::int32_t n = 1;
  if (!text.empty() && !ParseInt(text, n)) n = 0;
  if (lower && n > highest_) {
    n = highest_;
    box->setEditText(QString::fromStdString(FormatInt(n, 3)));
  }
  return lower ? std::max(n, 1) : n;
}

void TQv2_3D_2Dschermen::Redraw3D() {
  if (View3D().IsOpen()) View3D().Recreate();
}

// Begins a new drawing: the session takes the job first, then the shared flags mark the generation
// as active, and only then does the 2D window open on that state.
void TQv2_3D_2Dschermen::StartPlaneDrawing() {
  session_.StartDrawing(c_.job);
  c_.session.PortalCoupledNodeCount = 0;
  c_.session.PortalGenerationActive = true;
  // A leftover enabled button would let the user place before the new drawing is released.
  place_->setEnabled(false);
  place_->setText(PlaneText(3622));
  label13_->setEnabled(true);
  if (c_.host.GeometryWindowOpen()) c_.host.CloseGeometryWindow();
  QPointer<TQv2_3D_2Dschermen> self(this);
  // The opening waits for the event loop, so that the close of an earlier geometry window and this
  // click have returned first. The tool may be gone by then, which the guarded pointer checks.
  QTimer::singleShot(0, this, [self] {
    if (self) self->c_.host.OpenGeometryWindow();
  });
}

// Reached through the release hook. Enabling the button also starts its blinking at the next timer
// tick.
void TQv2_3D_2Dschermen::ReleaseGenerator() {
  place_->setEnabled(true);
  activateWindow();
  setFocus();
}

// Places the current drawing with the typed placement. The outcomes NothingDrawn, SamePlace and
// TooLarge return early, leaving the saved flag and the active-generation flag as they were.
void TQv2_3D_2Dschermen::PlaceDrawingIn3D() {
  ShellWindow& items = c_.host.Items();
  items.SetItemChecked("Coordinaten", true);
  items.SetItemChecked("Liggingstaven", true);
  if (!View3D().IsOpen()) return;
  // The session calls this with two numbers when it needs a decision; only Yes counts as consent.
  const auto ask = [this](std::int32_t i, std::int32_t j) {
    const std::string text = Text(505) + std::to_string(i) + Text(506) + std::to_string(j) + Text(3643);
    return c_.ui.Ask(MessageKind::Warning, 505, text, Buttons::YesNo) == Answer::Yes;
  };
  const PlacementOutcome out = session_.Place(c_.job, ReadPlacement(), ask);
  if (out == PlacementOutcome::NothingDrawn) return;
  if (out == PlacementOutcome::SamePlace) {
    if (AppSettings().SoundOnWarnings) c_.ui.Beep();
    c_.ui.Show(MessageKind::Error, 3645, Text(3645));
    FillNumberBoxes(session_.Count(), 1);
    // FillNumberBoxes has just written 1 here; the box must show the total instead. With three
    // generations the lists stand at 1 and this box at 3.
    number_->setText(QString::fromStdString(FormatInt(session_.Count(), 3)));
    return;
  }
  if (out == PlacementOutcome::TooLarge) {
    if (AppSettings().SoundOnWarnings) c_.ui.Beep();
    c_.ui.Show(MessageKind::Error, GenerationTooLargeText, Text(GenerationTooLargeText));
    return;
  }
  // The button keeps its new caption and stays enabled, so another click can place a further copy.
  place_->setText(PlaneText(3644));
  c_.state.Display.CoordinatesEntered = true;
  c_.state.Display.ViewDirectionChanged = false;
  c_.state.JobSaved = false;
  c_.session.PortalGenerationActive = false;
  ShowCounts();
  const int count = session_.Count();
  // The newest generation has the highest number and becomes the selected one.
  if (count > 0) FillNumberBoxes(count, count);
  for (QWidget* w : std::initializer_list<QWidget*>{label12_, change_, changeButton_, label11_, remove_})
    w->setEnabled(count > 0);
  Redraw3D();
  View3D().Repaint();
  View3D().SaveView();
}

// Brings the chosen generation's placement into the boxes and marks its beams in the view, ready
// for ChangeGeneration.
void TQv2_3D_2Dschermen::ShowGeneration() {
  const int n = ChosenNumber(change_, true);
  if (n < 1 || n > session_.Count()) return;
  remove_->setCurrentIndex(n - 1);
  number_->setText(QString::fromStdString(FormatInt(n, 3)));
  const PlaneGeneration3D& g = session_.Generations()[static_cast<std::size_t>(n - 1)];
  ShowPlacement(g.Place);
  MarkGenerationBeams(c_.job, &g);
  Redraw3D();
}

void TQv2_3D_2Dschermen::ChangeGeneration() {
  if (!View3D().IsOpen()) return;
  // The number is passed as typed, not pulled into range: a wrong one should be refused by the
  // session rather than change the nearest generation. On refusal the job is not flagged as
  // unsaved.
  if (!session_.Change(c_.job, ChosenNumber(change_, false), ReadPlacement())) return;
  c_.state.JobSaved = false;
  Redraw3D();
}

void TQv2_3D_2Dschermen::RemoveGeneration() {
  if (!View3D().IsOpen()) return;
  const int g = ChosenNumber(remove_, true);
  if (g < 1 || g > session_.Count()) return;
  const std::string text = Text(3646) + std::to_string(g) + Text(3647);
  if (c_.ui.Ask(MessageKind::Warning, 3646, text, Buttons::YesNo) != Answer::Yes) return;
  session_.Remove(c_.job, g);
  c_.state.JobSaved = false;
  // Read after the removal, since the lists are renumbered from it: going from 3 to 2 leaves 1 and
  // 2, with 2 selected.
  const int count = session_.Count();
  if (count == 0) place_->setEnabled(false);
  if (count > 0) {
    FillNumberBoxes(count, count);
  } else {
    label11_->setEnabled(false);
    remove_->setEnabled(false);
    number_->setText(QString::fromStdString(FormatInt(0, 3)));
  }
  ShowCounts();
  Redraw3D();
}

// Runs at each 500 ms tick. A disabled button loses its colour; an enabled one alternates, red
// first because red_ starts false.
void TQv2_3D_2Dschermen::BlinkPlaceButton() {
  if (!place_->isEnabled()) {
    place_->setStyleSheet(QString());
    return;
  }
  red_ = !red_;
  place_->setStyleSheet(red_ ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
}

void TQv2_3D_2Dschermen::CloseTool() {
  close();
}

// Undoes what the tool changed in the session, the host and the 3D window. closed_ makes this
// happen once, even if a second close event arrives before the deletion.
void TQv2_3D_2Dschermen::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    try {
      // Cleared here rather than in the destructor alone, because the deletion comes later and a
      // new tool may be opened in between.
      if (Qv2_3D_2Dschermen == this) Qv2_3D_2Dschermen = nullptr;
      // A drawing never placed: the job gets its frame back.
      session_.Close(c_.job);
      c_.session.PortalGenerationActive = false;
      c_.host.Items().SetItemEnabled("InvoerControle", true);
      if (View3D().IsOpen()) {
        LockGeometryInputButtons3D(false);
        for (const char* b : {"SpeedButton25", "SpeedButton2"}) View3D().SetButtonEnabled(b, true);
        c_.state.Plot3D.UserViewFixed.fill(false);
        if (!c_.state.Display.SavePictureMode) View3D().SaveView();
        c_.state.Plot3D.LatticePlaneActive = false;
        View3D().Recreate();
      }
    } catch (...) {
    }
  }
  // An exception ends the steps above but not the close: none may leave a Qt event handler, and
  // the event is accepted either way.
  event->accept();
}

// ---- Opening and installing ---------------------------------------------------------

namespace {
// Holds references only, so the objects behind it must outlive it; it is dropped when the main
// widget is destroyed.
std::unique_ptr<PlaneDrawingContext> planeContext;
}  // namespace

// Replaces an open tool, so there is one at a time. Normally close() has already cleared the
// pointer, and the delete then receives null and does nothing.
TQv2_3D_2Dschermen* OpenPlaneDrawingTool3D(const PlaneDrawingContext& c, QWidget* owner) {
  if (Qv2_3D_2Dschermen) {
    Qv2_3D_2Dschermen->close();
    delete Qv2_3D_2Dschermen.data();
  }
  auto* w = new TQv2_3D_2Dschermen(c, owner);
  w->show();
  return w;
}

// Does nothing before installation or after the main widget is gone.
void OpenPlaneDrawingTool3D(QWidget* owner) {
  if (planeContext) OpenPlaneDrawingTool3D(*planeContext, owner);
}

// Stores the context and fills the hooks through which other windows reach the tool. The hooks
// capture nothing and look at the global pointer when called, so they stay valid as tools come and
// go.
void InstallPlaneDrawingTool3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  planeContext = std::make_unique<PlaneDrawingContext>(PlaneDrawingContext{
      job, state, ui, main.InputHost(), AppGenerationStore3D(), AppGeometrySession()});
  GenerationToolHooks& hooks = ProgramGenerationTools();
  hooks.plane.open = [] { return !Qv2_3D_2Dschermen.isNull(); };
  hooks.plane.release = [] {
    if (Qv2_3D_2Dschermen) Qv2_3D_2Dschermen->ReleaseGenerator();
  };
  hooks.openPlaneTool = [](QWidget* owner) { OpenPlaneDrawingTool3D(owner); };
  // openPlaneTool stays set, but finds no context any more and so opens nothing.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    planeContext.reset();
    ProgramGenerationTools().plane = {};
  });
}

}  // namespace quorv
