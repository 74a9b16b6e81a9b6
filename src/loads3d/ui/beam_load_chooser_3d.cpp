/*
 * Lets the user choose a kind of 3D beam load and opens the matching input window, after closing
 * the one opened before. OpenBeamLoadChooser3D checks the job, replaces an older chooser, places
 * the new one among the child windows and then calls FormCreate, which clears other windows away
 * and registers the chooser. The open button and a double-click on a kind both end in OpenKind,
 * which also prepares the 3D view. Closing starts with the load windows, any of which can refuse
 * and so keep the chooser open.
 */
#include "loads3d/ui/beam_load_chooser_3d.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_window.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "loadcases/load_case_services.h"
#include "loadcases/mobile_load_window_model.h"
#include "loads2d/load_window_services.h"
#include "loads3d/ui/arbitrary_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "loads3d/ui/temperature_loads_form_3d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

QPointer<TQV2_3D_Keuzestaafbel> QV2_3D_Keuzestaafbel;

namespace {

// Entry k labels radio button k, and k is cast to BeamLoadKind3D elsewhere, so the order here has
// to match the enum.
constexpr std::array<int, BeamLoadKindCount3D> KindTexts = {2566, 3236, 2570, 3237, 4616};

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

// Returns false when the window refuses to close; no window counts as closed. A window inside an
// MDI frame is closed through that frame, so no empty frame stays behind.
bool CloseChildThroughItsHandling(QWidget* window) {
  if (window == nullptr) return true;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return frame->close();
  return window->close();
}

TQV2_3D_Keuzestaafbel::TQV2_3D_Keuzestaafbel(BeamLoadChooserContext3D context, QWidget* parent)
    : QWidget(parent), c_(std::move(context)) {
  setObjectName("QV2_3D_Keuzestaafbel");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(72));
  setToolTip(TextQ(2564));
  auto* all = new QVBoxLayout(this);
  auto* title = new QLabel(TextQ(2565), this);
  title->setObjectName("Label4");
  all->addWidget(title);
  for (int k = 0; k < BeamLoadKindCount3D; ++k) {
    auto* r = new QRadioButton(TextQ(KindTexts[static_cast<std::size_t>(k)]), this);
    r->setObjectName(QStringLiteral("RadioButton%1").arg(k + 1));
    // Without its own background the button wouldn't show the Window colour that
    // MarkPresentLoadKinds sets.
    r->setAutoFillBackground(true);
    // Double-clicks on the kinds are caught in eventFilter.
    r->installEventFilter(this);
    radios_[static_cast<std::size_t>(k)] = r;
    all->addWidget(r);
  }
  auto* axes = new QLabel(TextQ(2576), this);
  axes->setObjectName("Label5");
  axes->setToolTip(TextQ(4905));
  all->addWidget(axes);
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");
  all->addWidget(optional);

  auto* open = Button(this, "BitBtn1", TextQ(2573));
  connect(open, &QPushButton::clicked, this, [this] { OpenChosenKind(); });
  auto* mobile = Button(this, "BitBtn4", TextQ(4058));
  connect(mobile, &QPushButton::clicked, this, [this] { OpenMobileLoads(); });
  auto* close = Button(this, "BitBtn2", TextQ(364));
  connect(close, &QPushButton::clicked, this, [this] { CloseChooser(); });
  auto* help = Button(this, "BitBtn3", TextQ(363));
  BindHelp(help, HelpTopic::BeamLoadChooser3D);
  auto* row1 = new QHBoxLayout;
  row1->addWidget(open);
  row1->addWidget(mobile);
  auto* row2 = new QHBoxLayout;
  row2->addWidget(close);
  row2->addWidget(help);
  all->addLayout(row1);
  all->addLayout(row2);
}

// Repeats the sign-off of closeEvent for a chooser that is deleted without being closed. Both
// tests compare with this chooser, so a newer one stays registered.
TQV2_3D_Keuzestaafbel::~TQV2_3D_Keuzestaafbel() {
  if (QV2_3D_Keuzestaafbel == this) QV2_3D_Keuzestaafbel = nullptr;
  if (&BeamLoadChooser3D() == this) InstallBeamLoadChooser3D(nullptr);
}

// Needs the chooser to be among the child windows already, because it counts them. The limit
// includes the chooser: with NumericPlusGraphic on, 2 windows pass and a third brings the warning
// and closes the others; with it off, the second already does.
void TQV2_3D_Keuzestaafbel::FormCreate() {
  c_.state.Display.MobileGenerationActive = false;
  radios_[0]->setChecked(true);
  const int limit = AppSettings().NumericPlusGraphic ? 2 : 1;
  if (c_.host.Items().ChildWindowCount() > limit) {
    if (AppSettings().SoundOnWarnings) c_.ui.BeepFor(MessageKind::Warning);
    c_.ui.Show(MessageKind::Warning, 423, Text(423));
    // From the end of the list towards its start; the chooser itself,
    // opened last, stays.
    const std::vector<QWidget*> children = c_.host.ChildWindows();
    // Closing one window can delete another in the list; the QPointers turn empty then and are
    // skipped. A window that refuses to close simply stays.
    std::vector<QPointer<QWidget>> others;
    for (QWidget* w : children)
      if (w != this) others.emplace_back(w);
    for (auto it = others.rbegin(); it != others.rend(); ++it)
      if (*it) CloseChildThroughItsHandling(it->data());
  }
  // Disabled while the chooser is open; closeEvent enables it again.
  c_.host.Items().SetItemEnabled("Staafbelastingen1", false);
  MarkPresentLoadKinds();
  InstallBeamLoadChooser3D(this);
  closing_ = false;
}

void TQV2_3D_Keuzestaafbel::FormActivate() {
  radios_[0]->setEnabled(true);
  radios_[1]->setEnabled(true);
}

// Can be called again at any time: the background is taken from the chooser's palette, not from
// the button's own, so a kind whose loads have gone gets its normal colour back.
void TQV2_3D_Keuzestaafbel::MarkPresentLoadKinds() {
  present_ = MarkPresentLoadKinds3D(c_.job);
  for (int k = 0; k < BeamLoadKindCount3D; ++k) {
    QRadioButton* r = radios_[static_cast<std::size_t>(k)];
    const bool present = present_[static_cast<std::size_t>(k)];
    QPalette p = r->palette();
    p.setColor(QPalette::Window, present ? palette().color(QPalette::ToolTipBase)
                                         : palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, present ? QColor(0, 128, 0) : QColor(Qt::black));
    r->setPalette(p);
    r->setToolTip(TextQ(LoadKindHint3D(present)));
  }
}

// Stops at the first window that refuses. Those closed before it stay closed, and their entries
// are cleared at once because the deletion itself may come later.
bool TQV2_3D_Keuzestaafbel::CloseOwnedWindows() {
  for (QPointer<QWidget>& w : owned_) {
    if (!w) continue;
    if (!CloseChildThroughItsHandling(w.data())) return false;
    w = nullptr;
  }
  return true;
}

// Each window gets the chooser as its owner. The result can be null, for the earthquake kind when
// no opener is set or when it throws, and OpenKind has to allow for that.
QWidget* TQV2_3D_Keuzestaafbel::CreateWindow(BeamLoadKind3D kind) {
  Job& job = c_.job;
  ProgramState& state = c_.state;
  UserInterface& ui = c_.ui;
  InputWindowHost& host = c_.host;
  switch (kind) {
    case BeamLoadKind3D::Distributed:
      return OpenDistributedLoadWindow3D(job, state, ui, host, c_.links, this);
    case BeamLoadKind3D::Temperature:
      return OpenTemperatureLoadWindow3D(
          TempLoadWindowContext3D{job, state, ui, host, c_.links.sheet}, this);
    case BeamLoadKind3D::Point:
      return OpenPointLoadWindow3D(PointLoadWindowContext3D{job, state, ui, host, c_.links.sheet}, this);
    case BeamLoadKind3D::Arbitrary:
      return OpenArbitraryLoadWindow3D(
          ArbitraryLoadWindowContext3D{job, state, ui, host, c_.links.sheet, c_.links.drops}, this);
    case BeamLoadKind3D::Earthquake:
      try {
        return c_.openEarthquake ? c_.openEarthquake(this) : nullptr;
      } catch (...) {
        return nullptr;  // a failure there leaves the chooser as it was
      }
  }
  return nullptr;
}

void TQV2_3D_Keuzestaafbel::OpenKind(BeamLoadKind3D kind) {
  if (closing_) return;
  // One load window at a time: one that refuses to close keeps its place.
  if (!CloseOwnedWindows()) return;
  // Keeps the radio buttons right when the call doesn't come from them, as with the mobile loads.
  radios_[static_cast<std::size_t>(kind)]->setChecked(true);
  c_.host.Items().SetItemChecked("Staafbelastingen1", true);
  // The 3D view is rebuilt before the load window is made and before its tool buttons are pressed
  // below, so these act on the new view.
  if (AppSettings().NumericPlusGraphic) PlotTonen();
  owned_[static_cast<std::size_t>(kind)] = CreateWindow(kind);
  // Without a window there is nothing to pick a tool for, and the earthquake kind leaves the
  // view's tools alone.
  if (!owned_[static_cast<std::size_t>(kind)] || kind == BeamLoadKind3D::Earthquake) return;
  View3DLink& view = View3D();
  if (view.IsOpen()) {
    view.PressButton("SpeedButton13");
    view.PressButton(LoadKindToolButton3D(kind));
  }
}

// Opens the checked kind; when none is checked nothing happens.
void TQV2_3D_Keuzestaafbel::OpenChosenKind() {
  for (int k = 0; k < BeamLoadKindCount3D; ++k)
    if (radios_[static_cast<std::size_t>(k)]->isChecked()) {
      OpenKind(static_cast<BeamLoadKind3D>(k));
      return;
    }
}

// Enables the plot items first and then asks to close; the load windows can still refuse in
// closeEvent.
void TQV2_3D_Keuzestaafbel::CloseChooser() {
  ShellWindow& items = c_.host.Items();
  items.SetItemEnabled("Controleplots1", true);
  items.SetItemEnabled("plotStaafbelastingen1", true);
  items.SetItemEnabled("ToolButton8", true);
  CloseChildThroughItsHandling(this);
}

void TQV2_3D_Keuzestaafbel::OpenMobileLoads() {
  if (closing_) return;
  const auto& open = ProgramMobileLoadOpener();
  if (!open) return;
  if (AppSettings().NumericPlusGraphic) PlotTonen();
  // The hooks may run after the chooser has gone, so each tests this pointer before using it.
  QPointer<TQV2_3D_Keuzestaafbel> self(this);
  MobileLoadChooserHooks hooks;
  hooks.checkPointKind = [self] {
    if (self) self->radios_[static_cast<std::size_t>(BeamLoadKind3D::Point)]->setChecked(true);
  };
  // The point window then opens on the first new case in the system's direction.
  hooks.showGeneratedCases = [self](int) {
    if (!self) return;
    self->OpenPointLoads();
    // The cast gives null when the point window didn't open, and then there is nothing to
    // activate.
    if (auto* point = qobject_cast<TDrieDPuntLastInvoer*>(self->OwnedWindow(BeamLoadKind3D::Point)))
      point->FormActivate();
  };
  hooks.markCloseButton = [self] {
    if (!self) return;
    if (auto* b = self->findChild<QPushButton*>("BitBtn2")) {
      QFont f = b->font();
      f.setBold(true);
      b->setFont(f);
      QPalette p = b->palette();
      p.setColor(QPalette::ButtonText, Qt::red);
      b->setPalette(p);
    }
  };
  hooks.closeChooser = [self] {
    if (self) self->CloseChooser();
  };
  open(this, std::move(hooks));
}

// The state is set before Recreate, so the new view starts out with the beam-load plot instead of
// a result plot.
void TQV2_3D_Keuzestaafbel::PlotTonen() {
  c_.state.PlotKind = PlotBeamLoads;
  c_.state.Display.ResultPlot3D = false;
  View3D().Recreate();
}

void TQV2_3D_Keuzestaafbel::closeEvent(QCloseEvent* event) {
  // The load windows close first through their own handling (validation,
  // spreadsheet, emergency question): one that refuses keeps the chooser.
  if (!CloseOwnedWindows()) {
    event->ignore();
    return;
  }
  // From here on OpenKind and OpenMobileLoads do nothing, so no load window can appear while the
  // 3D view closes.
  closing_ = true;
  c_.state.Display.MobileGenerationActive = false;
  c_.host.Items().SetItemEnabled("Staafbelastingen1", true);
  if (QV2_3D_Keuzestaafbel == this) QV2_3D_Keuzestaafbel = nullptr;
  try {
    if (View3D().IsOpen()) View3D().Close();
  } catch (...) {
    closing_ = false;
    event->ignore();
    return;
  }
  // Signed off only after the view has closed, so the view can still reach the chooser until then.
  if (&BeamLoadChooser3D() == this) InstallBeamLoadChooser3D(nullptr);
  event->accept();
}

bool TQV2_3D_Keuzestaafbel::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

// Returning true keeps the double-click from the radio button itself. A disabled kind doesn't open
// and its event goes the normal way.
bool TQV2_3D_Keuzestaafbel::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int k = 0; k < BeamLoadKindCount3D; ++k)
      if (watched == radios_[static_cast<std::size_t>(k)] && radios_[static_cast<std::size_t>(k)]->isEnabled()) {
        OpenKind(static_cast<BeamLoadKind3D>(k));
        return true;
      }
  return QWidget::eventFilter(watched, e);
}

// ---- The menu command --------------------------------------------------------------------------------

void OpenBeamLoadChooser3D(const BeamLoadChooserContext3D& c) {
  if (!c.job.Is3D()) return;
  if (RefuseWithoutBeams(c.job, c.state, c.host, c.ui)) return;
  // An open grillage wizard takes the place of the checked menu item.
  if (!c.host.Items().ItemChecked("Staafeigenschappen1") && !c.links.wizards.GrillageWizardOpen()) {
    c.ui.Show(MessageKind::Warning, 4032, Text(4032));
    return;
  }
  if (AppSettings().NumericPlusGraphic) c.host.RunMenuCommand("plotStaafbelastingen1");
  if (QV2_3D_Keuzestaafbel) {
    // A copy of the pointer is needed because closeEvent clears the global one. Deletion on close
    // is deferred by Qt, so an old chooser that still exists is deleted here before the new one is
    // made.
    QPointer<TQV2_3D_Keuzestaafbel> old = QV2_3D_Keuzestaafbel;
    if (!CloseChildThroughItsHandling(old.data())) return;  // a load window kept it open
    if (old) delete old.data();
  }
  auto* chooser = new TQV2_3D_Keuzestaafbel(c);
  QV2_3D_Keuzestaafbel = chooser;
  c.host.PlaceChildWindow(chooser);
  // Only after placement, since FormCreate counts the child windows.
  chooser->FormCreate();
  if (View3D().IsOpen() && !View3D().PartVisible("TabSet1")) View3D().Close();
  // Opening the chooser is enough to mark the job as unsaved, whether or not a load is edited.
  c.state.JobSaved = false;
}

}  // namespace quorv
