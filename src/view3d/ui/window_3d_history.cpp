// The 3D window's edit history as the window carries it out: the Undo and
// Redo buttons and keys, the Delete key, Cancel, and the buttons' states.
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <utility>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "render3d/view_state_3d.h"
#include "view3d/edit_history_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_click.h"

namespace quorv {

namespace {

// What a history step asks of the window and the windows round it.
struct WindowHistoryActions3D : HistoryActions3D {
  // The window and the links are held by reference. This object must not outlive the HistoryStep
  // call that makes it on the stack.
  Window3D& w;
  ClickLinks3D& l;
  std::function<void()> refillCombos;
  WindowHistoryActions3D(Window3D& window, ClickLinks3D& links, std::function<void()> combos)
      : w(window), l(links), refillCombos(std::move(combos)) {}
  void Paint() override { w.FormPaint(); }
  void ResetZoomAndRepaint() override { w.ResetZoomAndRepaint3D(); }
  // Hides the button without disabling it; SyncHistoryButtons sets the enabled state after the
  // step.
  void HideUndoButton() override { w.Part("UndoButton")->setVisible(false); }
  void RefillMarkCombos() override { refillCombos(); }
  void NodesChanged() override {
    if (l.nodesChanged) l.nodesChanged();
  }
  void BeamsChanged() override {
    if (l.beamPositionsChanged) l.beamPositionsChanged();
  }
  void SupportsChanged() override {
    if (l.supportsChanged) l.supportsChanged();
  }
  void HingesChanged() override {
    if (l.hingesChanged) l.hingesChanged();
  }
  void NodalLoadsChanged() override {
    if (l.nodalLoadsChanged) l.nodalLoadsChanged();
  }
  void DistLoadsChanged() override {
    if (l.distLoadsChanged) l.distLoadsChanged();
  }
  // Passes on the count because the point-load window shows it; the other refreshes need no value.
  void PointLoadsChanged(std::int32_t count) override {
    if (l.pointLoadsChanged) l.pointLoadsChanged(count);
  }
  void ArbitraryLoadsChanged() override {
    if (l.arbitraryLoadsChanged) l.arbitraryLoadsChanged();
  }
  void TempLoadsChanged() override {
    if (l.tempLoadsChanged) l.tempLoadsChanged();
  }
};

bool CtrlHeld(Qt::KeyboardModifiers m) { return (m & Qt::ControlModifier) != 0; }

}  // namespace

// Keeps the saved mark and a fingerprint of the job for CancelChanges, so it has to run before the
// first edit. It also has to run after the controls are made: the buttons are looked up by name,
// and findChildren finds only children that exist by then.
void Window3D::InitEditHistory() {
  openingJobSaved_ = state_.JobSaved;
  openingFingerprint_ = JobFingerprint3D(job_);
  connect(static_cast<QToolButton*>(parts_["UndoButton"]), &QToolButton::clicked, this,
          [this] { UndoButtonClick(); });
  connect(static_cast<QToolButton*>(parts_["RedoButton"]), &QToolButton::clicked, this,
          [this] { RedoButtonClick(); });
  connect(static_cast<QToolButton*>(parts_["BitBtn8"]), &QToolButton::clicked, this,
          [this] { CancelChanges(); });
  // The keys reach the window from whichever of its controls has the focus;
  // windows of their own (dialogs, the lattice window) keep their keys.
  installEventFilter(this);
  // A child made after this loop gets no filter from it.
  for (QWidget* child : findChildren<QWidget*>())
    if (!child->isWindow() && child->window() == window()) child->installEventFilter(this);
}

// Copies the two flags of the history to the buttons. Their visibility is not touched; the edits
// that show the Undo button do that themselves.
void Window3D::SyncHistoryButtons() {
  const EditHistory3D& h = click_->history;
  parts_["UndoButton"]->setEnabled(h.UndoEnabled);
  parts_["RedoButton"]->setEnabled(h.RedoEnabled);
}

// The common frame of Undo, Redo and Delete. It builds the context from the current tab, direction
// and mode buttons, runs the given step on it, and then brings the buttons in line with the
// history.
template <typename Step>
void Window3D::HistoryStep(Step step) {
  // Stands in when the program gave no links. All its functions are empty, so the actions skip
  // them and need no null test of their own.
  ClickLinks3D none;
  ClickLinks3D& links = services_.clickLinks ? *services_.clickLinks : none;
  WindowHistoryActions3D actions(*this, links, [this] {
    auto* beams = static_cast<QComboBox*>(parts_["ComboBox1"]);
    // The lists are built anew because a step can change the number of beams and nodes. Both end
    // without a chosen item, as an old index could now mean another beam or node.
    beams->clear();
    for (int b = 1; b <= job_.BeamCount; ++b) beams->addItem(QString::fromStdString(FormatInt(b, 3)));
    beams->setCurrentIndex(-1);
    RefillNodeList();
    static_cast<QComboBox*>(parts_["ComboBox2"])->setCurrentIndex(-1);
  });
  WindowClickState3D& s = *click_;
  HistoryContext3D context{job_, state_, view_, ui_, s.history, s.selection, actions, ModeButtons(),
                           std::max(0, tabSet_->currentIndex()), std::max(0, directions_->checkedId())};
  // Loads are edited in base cases only.
  if (!state_.Work.ShowBaseCases) {
    // With the load buttons taken out of the context, a step made while combinations are shown
    // sees no load mode, even if such a button is down.
    context.buttons.NodalLoads = false;
    context.buttons.LoadKinds = {};
  }
  step(context);
  SyncHistoryButtons();
}

void Window3D::UndoButtonClick() {
  HistoryStep([](HistoryContext3D& c) { UndoButtonClick3D(c); });
}

void Window3D::RedoButtonClick() {
  HistoryStep([](HistoryContext3D& c) { RedoButtonClick3D(c); });
}

// Undo and Redo of loads depend on the case and direction, so the buttons are worked out again
// when either changes. No result means that the buttons stay as they are; otherwise the first
// value is for Undo and the second for Redo.
void Window3D::UpdateLoadUndoButtons3D(int tabIndex) {
  const auto states =
      LoadUndoButtons3D(click_->history, ModeButtons(), tabIndex, std::max(0, directions_->checkedId()));
  if (!states) return;
  click_->history.UndoEnabled = states->first;
  click_->history.RedoEnabled = states->second;
  SyncHistoryButtons();
}

// Takes back the edits made since the window opened and then closes it. Any answer but Yes leaves
// the job and the window alone. With the grillage wizard open the window closes without a question
// and without taking anything back.
void Window3D::CancelChanges() {
  if (services_.grillageWizardOpen && services_.grillageWizardOpen()) {
    close();
    return;
  }
  if (ui_.Ask(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  // Comes before the refreshes, so that the other windows read the restored job.
  CancelWindowEdits3D(click_->history, job_, state_, openingJobSaved_, openingFingerprint_);
  if (services_.clickLinks) {
    const ClickLinks3D& l = *services_.clickLinks;
    for (const auto* refresh : {&l.nodesChanged, &l.beamPositionsChanged, &l.supportsChanged, &l.hingesChanged,
                                &l.nodalLoadsChanged, &l.distLoadsChanged, &l.arbitraryLoadsChanged,
                                &l.tempLoadsChanged})
      if (*refresh) (*refresh)();
    // Called apart from the loop because it takes a count, which is 0 here.
    if (l.pointLoadsChanged) l.pointLoadsChanged(0);
  }
  close();
}

// The event filter passes key 0 when there is nothing to delete, so the call then only updates the
// Shift flag.
void Window3D::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  flags_.ShiftDown3D = (modifiers & Qt::ShiftModifier) != 0;
  if (key == Qt::Key_Delete) HistoryStep([](HistoryContext3D& c) { DeleteSelection3D(c); });
}

// The shortcuts act on release and need Ctrl to be held still when the letter is let go. Key 0
// matches none of them, so only the Shift flag is cleared.
void Window3D::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (CtrlHeld(modifiers)) {
    if (key == Qt::Key_P) PrintPlot();
    if (key == Qt::Key_Z) UndoButtonClick();
    if (key == Qt::Key_Y) RedoButtonClick();
  }
  flags_.ShiftDown3D = false;
}

bool Window3D::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // A key a control leaves unused travels on to its parents, whose filters
  // see it again: the actions that must run once take the event.
  if (type == QEvent::KeyPress) {
    // Delete is taken only if a beam or node is selected. Otherwise it goes on to the control with
    // the focus, where it can delete text.
    const bool deletes = key->key() == Qt::Key_Delete && !key->isAutoRepeat() &&
                         (click_->selection.SelectedBeamCount3D > 0 || click_->selection.SelectedNodeCount3D > 0);
    // The press of Shift itself holds Shift, whatever state the platform reports with it.
    Qt::KeyboardModifiers modifiers = key->modifiers();
    if (key->key() == Qt::Key_Shift) modifiers |= Qt::ShiftModifier;
    FormKeyDown(deletes ? key->key() : 0, modifiers);
    return deletes;
  }
  // A key held down also sends releases marked as auto-repeat. These are left out, so holding
  // Ctrl+Z undoes one step, at the real release.
  const bool acts = CtrlHeld(key->modifiers()) && !key->isAutoRepeat() &&
                    (key->key() == Qt::Key_P || key->key() == Qt::Key_Z || key->key() == Qt::Key_Y);
  FormKeyUp(acts ? key->key() : 0, key->modifiers());
  return acts;
}

}  // namespace quorv
