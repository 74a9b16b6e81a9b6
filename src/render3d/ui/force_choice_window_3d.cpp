/*
 * Shows the chooser of the force kind drawn in 3D, with its envelope box, click-value choice and
 * buttons, and keeps these in step with a ForceChoiceModel3D. A click goes through Guarded into
 * the model, and ShowControls then copies the model's state back to the widgets. The model reaches
 * the 3D and envelope windows through functions handed over by the constructor. One chooser is
 * open at a time: forceChoice3D points to it, OpenForceChoiceWindow3D closes the old one before
 * making the next, and closing also takes along the load case window opened from here.
 */
#include "render3d/ui/force_choice_window_3d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "grids/ui/child_window.h"
#include "grids/ui/result_choice_rows.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/result_beam_pick_2d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

// The open chooser or null. It is set late in the constructor and cleared by closeEvent or the
// destructor, whichever comes first.
QPointer<ForceChoiceWindow3D> forceChoice3D;

namespace {

constexpr int FixedHeight = 440;
constexpr int ForceChoiceHelpTopic = 3560;

}  // namespace

// services.job and services.state must be set, as both are dereferenced here. The function members
// tested before their call, such as showHelp, may stay empty.
ForceChoiceWindow3D::ForceChoiceWindow3D(ForceChoiceServices3D services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("forceChoice3D");
  setWindowTitle(T(3340));
  resize(293, FixedHeight);

  auto* layout = new QVBoxLayout(this);
  group_ = new QGroupBox(T(3340), this);
  group_->setObjectName("RadioGroup1");
  group_->setToolTip(T(103));
  // Set on the group box, the font passes to the radio buttons inside it. The TypeWriter hint
  // selects a similar face where Courier New is not installed.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setPixelSize(12);
  fixed.setBold(true);
  fixed.setStyleHint(QFont::TypeWriter);
  group_->setFont(fixed);
  items_ = new QButtonGroup(this);
  auto* groupLayout = new QVBoxLayout(group_);
  const std::vector<int> texts = ForceChoiceItemTexts3D(*services_.job);
  // The button id is the position in the list, so idClicked hands ChooseItem the index directly:
  // the third text gets id 2 and the name "Item2".
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* b = new QRadioButton(T(texts[i]), group_);
    b->setObjectName(QStringLiteral("Item%1").arg(i));
    items_->addButton(b, static_cast<int>(i));
    groupLayout->addWidget(b);
  }
  layout->addWidget(group_);

  const EnvelopeRow envelopes = AddEnvelopeRow(this, layout);
  checkBox1_ = envelopes.envelopes;
  loadCases_ = envelopes.loadCases;

  // A parent of their own makes the two radio buttons below exclusive between themselves,
  // independent of the kind items above.
  panel2_ = new QWidget(this);
  panel2_->setObjectName("Panel2");
  auto* panelLayout = new QVBoxLayout(panel2_);
  values_ = new QRadioButton(T(4609), panel2_);
  values_->setObjectName("RadioButton1");
  window_ = new QRadioButton(T(4610), panel2_);
  window_->setObjectName("RadioButton2");
  panelLayout->addWidget(values_);
  panelLayout->addWidget(window_);
  layout->addWidget(panel2_);

  const OpenCloseHelpRow buttons = AddOpenCloseHelpRow(this, layout);
  open_ = buttons.open;
  close_ = buttons.close;
  help_ = buttons.help;

  // The functions look up View3D() and EnvelopeWindow2D() when called, so the model sees windows
  // opened or closed after the chooser was built.
  ForceChoicePeers3D peers;
  peers.window3DOpen = [] { return View3D().IsOpen(); };
  peers.createWindow3D = [this] {
    QWidget* w = services_.openWindow3D ? services_.openWindow3D() : nullptr;
    // Only a window made here goes with the chooser.
    if (w != nullptr) owned3D_ = w;
  };
  peers.repaintWindow3D = [] { View3D().Repaint(); };
  peers.setLoadCaseListVisible = [](bool visible) { View3D().SetLoadCaseListVisible(visible); };
  peers.setCaseTabsVisible = [](bool visible) { View3D().SetCaseTabsVisible(visible); };
  peers.setCaseTabs = [](const std::vector<std::string>& tabs) { View3D().SetCaseTabs(tabs); };
  peers.setCaseTabIndex = [](int index) { View3D().SelectCaseTab(index); };
  // The per-beam window of 3D jobs comes later: closed.
  peers.envelopeWindowOpen = [] { return EnvelopeWindow2D().IsOpen(); };
  peers.closeEnvelopeWindow = [] { EnvelopeWindow2D().Close(); };
  peers.setEnvelopeKindTab = [](int tab) { EnvelopeWindow2D().SelectKindTab(tab); };
  peers.closeWindow3D = [this] {
    if (owned3D_) CloseChildNow(owned3D_.data());
  };
  peers.setMainItemEnabled = services_.setMainItemEnabled;
  peers.hatching = [] { return AppSettings().HatchingOn; };
  peers.setHatching = [](bool on) { AppSettings().HatchingOn = on; };
  model_ = std::make_unique<ForceChoiceModel3D>(*services_.job, *services_.state, AppView3DState(),
                                                AppSettingsStore(), std::move(peers));

  // The handlers listen to clicked signals, which setChecked does not send. Code that ticks the
  // envelope box itself must therefore call TickEnvelopes too, whereas click() on an item runs the
  // whole path.
  connect(items_, &QButtonGroup::idClicked, this, [this](int id) {
    Guarded([this, id] { model_->ChooseItem(id); });
  });
  connect(checkBox1_, &QCheckBox::clicked, this, [this](bool on) {
    Guarded([this, on] { model_->TickEnvelopes(on); });
  });
  connect(values_, &QRadioButton::clicked, this, [this] {
    Guarded([this] { model_->ChooseValuesAtCursor(true); });
  });
  connect(window_, &QRadioButton::clicked, this, [this] {
    Guarded([this] { model_->ChooseValuesAtCursor(false); });
  });
  connect(loadCases_, &QPushButton::clicked, this, [this] { Guarded([this] { LoadCases(); }); });
  connect(open_, &QPushButton::clicked, this, [this] { Guarded([this] { model_->Open(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { Guarded([this] { CloseButton(); }); });
  connect(help_, &QPushButton::clicked, this, [this] {
    if (services_.showHelp) services_.showHelp(ForceChoiceHelpTopic);
  });

  forceChoice3D = this;
  // Comes after the widgets and the model exist, because Guarded ends in ShowControls, which uses
  // both.
  Guarded([this] { model_->Create(); });
  // The range texts are read after Create and put in the shared session, outside this window.
  LoadResultSession& session = AppLoadResultSession();
  session.EnvelopeBaseCaseRangeText = model_->BaseCaseRangeText();
  session.EnvelopeCombinationRangeText = model_->CombinationRangeText();
}

ForceChoiceWindow3D::~ForceChoiceWindow3D() {
  if (forceChoice3D == this) forceChoice3D = nullptr;
}

// Null when no item has this index.
QRadioButton* ForceChoiceWindow3D::Item(int index) const {
  return qobject_cast<QRadioButton*>(items_->button(index));
}

// The controls are refreshed after a failure too, so a radio button the user has just clicked
// falls back to the item the model still holds.
void ForceChoiceWindow3D::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // A failing handler ends quietly; the model settles before it writes.
  }
  ShowControls();
}

// showing_ stops a nested call while the widgets are being set.
void ForceChoiceWindow3D::ShowControls() {
  if (showing_) return;
  showing_ = true;
  const ForceChoiceControls3D& c = model_->Controls();
  // With an item index that has no button, the present selection stays.
  if (QAbstractButton* b = items_->button(c.Item)) {
    const QSignalBlocker block(items_);
    b->setChecked(true);
  }
  {
    const QSignalBlocker block(checkBox1_);
    checkBox1_->setChecked(c.EnvelopesTicked);
  }
  checkBox1_->setEnabled(c.EnvelopesEnabled);
  loadCases_->setEnabled(c.LoadCasesEnabled);
  panel2_->setVisible(c.ClickPanelVisible);
  values_->setEnabled(c.ValuesAtCursorEnabled);
  {
    // Checking one button unchecks its partner, so only the chosen one is set; calling
    // setChecked(false) on the checked button of an exclusive pair would do nothing.
    const QSignalBlocker a(values_), b(window_);
    (c.ValuesAtCursor ? values_ : window_)->setChecked(true);
  }
  showing_ = false;
}

// Runs outside Guarded: an exception reaches the caller, and the controls are not refreshed.
void ForceChoiceWindow3D::SetCaseTab(int tab) {
  model_->SetCaseTab(tab);
}

// Without an opener, or when it returns null, nothing happens. The window is remembered so that
// closeEvent can close it with the chooser.
void ForceChoiceWindow3D::LoadCases() {
  QWidget* w = services_.openEnvelopeCases ? services_.openEnvelopeCases(services_) : nullptr;
  if (w == nullptr) return;
  ownedSetUp_ = w;
  if (services_.placeChild)
    services_.placeChild(w);
  else
    w->show();
}

void ForceChoiceWindow3D::CloseButton() {
  // A 3D window that was already open before the chooser's Open is not in owned3D_ and stays.
  if (owned3D_) CloseChildNow(owned3D_.data());
  CloseChildNow(this);
}

void ForceChoiceWindow3D::closeEvent(QCloseEvent* event) {
  // The clean-up runs once, even if several close events arrive. An exception from the model does
  // not keep the window open.
  if (!closed_) {
    closed_ = true;
    try {
      model_->Closed();
    } catch (...) {
    }
    if (ownedSetUp_) CloseChildNow(ownedSetUp_.data());
    // Cleared already here, since deletion on close may come later and the window command would
    // meanwhile report an open chooser.
    if (forceChoice3D == this) forceChoice3D = nullptr;
  }
  QWidget::closeEvent(event);
}

// Only the width can be changed. Inside a document area the subwindow frame is held at the fixed
// height, otherwise the widget itself: dragged to 300 x 600, it returns to 300 x 440. The resize
// event this causes finds the height right and stops there.
void ForceChoiceWindow3D::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  // Maximized (also by the document area, when another maximized window gave
  // way to it) the window fills its frame; pulled back to its own height
  // there, the rest of the frame would stay unpainted.
  if (frame->isMaximized() || frame->isMinimized()) return;
  if (frame == this && height() != FixedHeight) resize(width(), FixedHeight);
  if (frame != this && frame->height() != FixedHeight) frame->resize(frame->width(), FixedHeight);
}

void ForceChoiceWindow3D::keyPressEvent(QKeyEvent* event) {
  // Without a help service F1 goes to the base class, which passes it on to the parent.
  if (event->key() == Qt::Key_F1 && services_.showHelp) {
    services_.showHelp(ForceChoiceHelpTopic);
    return;
  }
  QWidget::keyPressEvent(event);
}

ForceChoiceWindow3D* OpenForceChoiceWindow3D(const ForceChoiceServices3D& services) {
  if (forceChoice3D) CloseChildNow(forceChoice3D.data());
  auto* w = new ForceChoiceWindow3D(services);
  PlaceChildOrShow(services.placeChild, w);
  return w;
}

// The command keeps a copy of services holding plain pointers, so main, job, state and ui must
// outlive the registered command.
void InstallForceChoiceWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                                EnvelopeCasesOpener3D openEnvelopeCases) {
  ForceChoiceServices3D services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  WindowHost* m = &main;
  services.placeChild = [m](QWidget* w) { m->PlaceChildWindow(w); };
  services.setMainItemEnabled = [m](const char* name, bool enabled) { m->Items().SetItemEnabled(name, enabled); };
  services.openWindow3D = [] { return View3D().OpenOnPlotKind(); };
  services.openEnvelopeCases = std::move(openEnvelopeCases);
  main.RegisterWindowCommand(
      "forceChoice3D", [services] { OpenForceChoiceWindow3D(services); },
      [] { return !forceChoice3D.isNull(); },
      [] {
        if (forceChoice3D) CloseChildNow(forceChoice3D.data());
      });
}

}  // namespace quorv
