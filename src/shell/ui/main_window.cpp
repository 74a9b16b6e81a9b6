/*
 * Builds and runs the main window: menu, tool bar, status panels, side panel and the document area
 * with the child windows. Menu items and tool buttons share the map actions_, so both are reached
 * by name; their triggers run handlers joined in ConnectCommands or the window table in commands_.
 * The constructor builds the widgets first, then the shell context, services and hooks, and calls
 * FormCreate last, since that reads settings and may load a job through them. The first activation
 * and the resizes finish the start. Closing asks the user, closes the children and clears the job
 * they share.
 */
#include "shell/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTime>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <iostream>

#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/ui/mode_count_window.h"
#include "grids/ui/fading_notice.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/calculation_log_window.h"
#include "model/ui/qt_file_chooser.h"
#include "model/ui/qt_translations.h"
#include "model/ui/window_placement.h"
#include "model/user_interface.h"
#include "model/window_place_keys.h"
#include "reports/ui/output_text_window.h"
#include "reports/ui/output_text_window_install.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/ui/start_dialog.h"
#include "shell/help_commands.h"
#include "shell/job_commands.h"
#include "shell/main_captions.h"
#include "shell/main_menu_texts.h"
#include "shell/recent_commands.h"
#include "shell/shell_run_services.h"
#include "shell/start_commands.h"
#include "shell/ui/clock_text.h"
#include "shell/ui/main_window_input_host.h"
#include "shell/version_check.h"
#include "shell/workspace_picture.h"

namespace quorv {

namespace {

bool IsFolder(const std::string& path) {
  // The empty path is refused outright; a setting without a value must not count as a folder.
  return !path.empty() && QFileInfo(Q(path)).isDir();
}

// Qt always offers PDF output, so a machine without a printer queue can
// still print; the check therefore always passes.
bool PrinterAvailable() {
  return true;
}

QStyle::StandardPixmap ToolButtonIcon(std::string_view name) {
  static const std::map<std::string_view, QStyle::StandardPixmap> icons{
      {"ToolButton1", QStyle::SP_DialogOpenButton},
      {"ToolButton2", QStyle::SP_DialogSaveButton},
      {"ToolButton3", QStyle::SP_FileIcon},
      {"ToolButton5", QStyle::SP_MediaPlay},
      {"ToolButton7", QStyle::SP_FileDialogContentsView},
      {"ToolButton8", QStyle::SP_ArrowDown},
      {"ToolButton9", QStyle::SP_ArrowRight},
      {"ToolButton11", QStyle::SP_FileDialogDetailedView},
      {"ToolButton12", QStyle::SP_FileDialogInfoView},
      {"ToolButton14", QStyle::SP_FileDialogNewFolder},
      {"ToolButton15", QStyle::SP_DirHomeIcon},
      {"ToolButton17", QStyle::SP_DialogHelpButton},
  };
  // A tool button without an entry here gets the plain file icon, so a new button works before it
  // has a picture of its own.
  const auto it = icons.find(name);
  return it == icons.end() ? QStyle::SP_FileIcon : it->second;
}

// Items whose check mark mirrors a setting.
struct CheckMark {
  std::string_view item;
  // A pointer to member lets SyncCheckMarks copy each setting to its item in one loop, so a
  // further mirrored setting takes just a row in the table below.
  bool Settings::*setting;
};
constexpr CheckMark CheckMarks[] = {
    {"NumeriekGrafisch1", &Settings::NumericPlusGraphic},
    {"Uitvoerwetenschappelijkformaat1", &Settings::ScientificFormat},
    {"Tipsbijstarten1", &Settings::TipsOfTheDayOn},
    {"Automatischeversiecontrole1", &Settings::AutoVersionCheckOn},
    {"Geluidbijwaarschuwingen1", &Settings::SoundOnWarnings},
    {"Tonenanimatiesinprogramma1", &Settings::FlashAnimationsOn},
};

// Items this platform does not offer: the Flash tutorials and the Windows
// calculator.
constexpr std::string_view NotOffered[] = {"Tonenanimatiesinprogramma1", "Calculator1"};

// Disabled until a job exists to save or plot; the job commands enable them.
constexpr std::string_view DisabledAtStart[] = {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls",
                                                "Controleplots1"};

// The findings of the input checks: the sink given to the window, else the
// program's error list as it is when the finding comes (the list is set up
// after the window), else standard error.
class WindowErrorSink : public ErrorMessageSink {
 public:
  explicit WindowErrorSink(ErrorMessageSink* given) : given_(given) {}
  void AddErrorMessage(const std::string& text) override {
    ErrorMessageSink* sink = given_ ? given_ : ProgramErrorSink();
    // ProgramErrorSink may return this very object; handing the text to itself would recurse
    // without end, so in that case it goes to standard error.
    if (sink && sink != this) {
      sink->AddErrorMessage(text);
      return;
    }
    // The number counts from 1 and covers just the findings that end up here, not those passed to
    // another sink.
    std::cerr << ++count_ << ": " << text << '\n';
  }

 private:
  ErrorMessageSink* given_;
  int count_ = 0;
};

// The frame of a child window placed in the document area; the window
// itself when it is a frame.
QMdiSubWindow* FrameOf(QWidget* window) {
  if (!window) return nullptr;
  // The window is first tried as a frame itself, then its parent is; a window outside the document
  // area gives null.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window)) return frame;
  return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

void CloseFrameOf(QWidget* window) {
  // The frame is closed when there is one, because it holds the child; a window without a frame is
  // closed directly.
  if (QMdiSubWindow* frame = FrameOf(window))
    frame->close();
  else if (window)
    window->close();
}

// Calls `onClose` whenever the watched window is asked to close.
class CloseWatcher : public QObject {
 public:
  // The watcher is a child of the object it watches, so nobody has to delete it. ClickFilter and
  // EventHook below are owned in the same way.
  CloseWatcher(QObject* watched, std::function<void()> onClose)
      : QObject(watched), onClose_(std::move(onClose)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter runs before the window handles the event, so onClose_ also fires for a close that
    // the window then refuses.
    if (event->type() == QEvent::Close) onClose_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClose_;
};

// Reports a click on a label (a status panel, the home-page link, the help
// picture) to `onClick`.
class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* watched, std::function<void()> onClick)
      : QObject(watched), onClick_(std::move(onClick)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The left-button release is swallowed after the callback, so the label itself does not see
      // it; other events pass on.
      onClick_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

// Calls `onEvent` for every event of the watched object; true swallows it.
class EventHook : public QObject {
 public:
  EventHook(QObject* watched, std::function<bool(QEvent*)> onEvent)
      : QObject(watched), onEvent_(std::move(onEvent)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // When the callback returns true the base filter is not asked and the event stops here.
    return onEvent_(event) || QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QEvent*)> onEvent_;
};

// The workspace picture laid out over the document area's viewport, behind
// its child windows; made once per resize or picture change.
void SetWallpaper(QMdiArea& area, const QImage& picture, int layout) {
  // The layout depends on the viewport's present size, so the wallpaper has to be drawn again
  // after a resize; the event hook in ConnectArrangement does that.
  const QColor workspace = area.palette().color(QPalette::Dark);
  area.setBackground(
      QBrush(LayOutWallpaper(picture, area.viewport()->size(), layout, workspace)));
}

// The widths of the status panels, right to left.
constexpr std::pair<std::string_view, int> PanelWidths[] = {
    {"Panel9", 150}, {"Panel5", 80}, {"Panel4", 98}, {"Panel2", 134}, {"Panel7", 112}, {"Panel3", 43}};

// Runs a command of the menu; an exception must not leave a Qt slot.
template <typename Command>
void Guarded(Command&& command) {
  try {
    command();
  } catch (...) {
  }
}

}  // namespace

void NameApplication() {
  // A QSettings made without arguments finds its place by these two names, so they must be set
  // before one is made, and a changed name makes it look elsewhere.
  QCoreApplication::setOrganizationName(QStringLiteral("Quorv"));
  QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
}

MainWindow::MainWindow(Job& job, ProgramState& state, UserInterface& ui, MainWindowOptions options,
                       QWidget* parent)
    : QMainWindow(parent),
      job_(job),
      state_(state),
      ui_(ui),
      store_(options.store ? *options.store : AppSettingsStore()),
      options_(std::move(options)) {
  setObjectName(QStringLiteral("MainForm"));
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("MdiArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  // BuildSidePanel puts its widgets into toolBar_, so the tool bar must exist before it. The names
  // entered in actions_, panels_ and sideParts_ by these calls are what the later lookups rely on.
  BuildMenu();
  BuildToolBar();
  BuildStatusBar();
  BuildSidePanel();

  FileChooser* chooser = options_.chooser;
  if (!chooser) {
    ownChooser_ = std::make_unique<QtFileChooser>(ui_, this);
    chooser = ownChooser_.get();
  }
  // The context is built from the chooser, recent_ and the sink, so the sink has to exist first;
  // runServices_ and commands_ are in turn built on the context.
  errorSink_ = std::make_unique<WindowErrorSink>(options_.errors);
  shell_ = std::make_unique<ShellContext>(
      ShellContext{job_, state_, ui_, *this, *chooser, recent_, *errorSink_});
  runServices_ = std::make_unique<ShellRunServices>(*shell_);
  runServices_->closeGeometryWindow2D = [this] { CloseFrameOf(geometry2D.data()); };
  runServices_->reopenGeometryWindow2D = [this] {
    // The old window is closed before a new one opens, so that two 2D plots do not stand side by
    // side.
    CloseFrameOf(geometry2D.data());
    OpenProgramGeometryWindow2D();
  };
  runServices_->closeWindow3D = [] { View3D().Close(); };
  runServices_->showFadingNotice = [this] { ShowFadingNotice(job_, this); };
  runServices_->openModeCountWindow = [this](const Job& job, EigenRunSteps steps) {
    OpenModeCountWindow(mdiArea_, job, state_, ui_, std::move(steps));
  };
  commands_ = std::make_unique<WindowCommands>(*shell_);
  // Hooks and connections are complete before FormCreate runs, because FormCreate already calls
  // loadRecentFiles and may read a job through readJob.
  InstallCommandHooks();
  FillMissingHooks();
  ConnectCommands();
  ConnectArrangement();

  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::CommitDataRequested);
    connect(app, &QCoreApplication::aboutToQuit, this, &MainWindow::ReleaseJobAtQuit);
  }
  FormCreate();
}

MainWindow::~MainWindow() {
  // FormDestroy: the recent-file lists go to their store.
  try {
    // The lists are written before anything is torn down, as the default hook still uses recent_
    // and store_.
    if (options_.hooks.writeRecentFiles) options_.hooks.writeRecentFiles();
  } catch (...) {
  }
  // The child windows (the start dialog among them) use the run services
  // and the context, which go before the base class deletes its children.
  std::vector<QPointer<QMdiSubWindow>> frames;
  // Guarded pointers are collected because deleting one frame can take another along; delete on a
  // null pointer does nothing.
  for (QMdiSubWindow* frame : mdiArea_->subWindowList()) frames.emplace_back(frame);
  for (const QPointer<QMdiSubWindow>& frame : frames) delete frame.data();
}

void MainWindow::InstallCommandHooks() {
  // `adjust` is a set of bits tested one by one, so a single call can carry several adjustments.
  // The 2D part is skipped when no 2D window is open.
  commands_->adjustPlotWindow = [this](unsigned adjust) {
    if (GeometryWindow2D* geometry = geometry2D.data()) {
      if (adjust & DocPanelNarrow)
        if (QWidget* panel = geometry->Part("DocPanel1")) panel->setFixedWidth(135);
      // A name the window does not know gives null and is passed over.
      auto disable = [geometry](std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
          if (QWidget* button = geometry->Button(name)) button->setEnabled(false);
      };
      if (adjust & DisableSupportButtons2D)
        disable({"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton14"});
      if (adjust & DisableConnectionButtons2D)
        disable({"SpeedButton8", "SpeedButton9", "SpeedButton6", "SpeedButton7"});
    }
    View3DLink& view = View3D();
    if (adjust & HidePanels3D) {
      view.SetPanelVisible("Panel3", false);
      view.SetPanelVisible("Panel5", false);
    }
    // Disabling buttons in the 3D view also hides its Panel5, so either of the two 3D button bits
    // hides that panel even without HidePanels3D.
    auto disable3D = [&view](std::initializer_list<std::string_view> names) {
      for (std::string_view name : names) view.SetButtonEnabled(name, false);
      view.SetPanelVisible("Panel5", false);
    };
    if (adjust & DisableSupportButtons3D)
      disable3D({"SpeedButton1", "SpeedButton4", "SpeedButton25", "SpeedButton2"});
    if (adjust & DisableConnectionButtons3D)
      disable3D({"SpeedButton1", "SpeedButton3", "SpeedButton25", "SpeedButton2"});
  };
  commands_->allChildrenNormalSize = [this] {
    for (QMdiSubWindow* frame : mdiArea_->subWindowList()) frame->showNormal();
  };
}

void MainWindow::FillMissingHooks() {
  // Just an empty hook gets a default, so a replacement given by the caller stays in force. A new
  // hook that the window calls without a test needs its default here.
  MainWindowHooks& hooks = options_.hooks;
  if (!hooks.readJob) {
    hooks.readJob = [this](const std::string& file) {
      return ReadJobFileRoad(*shell_, file, UpperExtension(file) == ".Q3I",
                             /*askFirst=*/false) == JobReadOutcome::Read;
    };
  }
  if (!hooks.openOutputWindow)
    hooks.openOutputWindow = [this](const std::string& file) { OpenTextFileWindow(file); };
  if (!hooks.checkAllInputMenuItems)
    hooks.checkAllInputMenuItems = [this] { CheckAllInputMenuItems(*this); };
  if (!hooks.loadRecentFiles) {
    // Loading also displays both lists, since BuildMenu leaves the MRU items hidden until they are
    // filled.
    hooks.loadRecentFiles = [this] {
      LoadRecentFiles(recent_, RecentStore());
      MRUDisplay(recent_.Editor, *this);
      MRUGDisplay(recent_.Jobs, *this);
    };
  }
  if (!hooks.writeRecentFiles)
    hooks.writeRecentFiles = [this] { WriteRecentFiles(recent_, RecentStore()); };
}

void MainWindow::ConnectCommands() {
  // A name without an action is passed over silently, so a misspelt item gives no error but does
  // nothing. The handler runs inside Guarded, which keeps exceptions out of Qt.
  auto on = [this](std::string_view name, std::function<void()> command) {
    if (QAction* action = MenuAction(name))
      connect(action, &QAction::triggered, this, [command] { Guarded(command); });
  };
  for (std::string_view name : {"Nieuwprobleem1", "ToolButton14"})
    on(name, [this] { StartNewJob(*shell_); });
  for (std::string_view name : {"InlezenGeg", "ToolButton1"})
    on(name, [this] { InlezenGegClick(*shell_); });
  for (std::string_view name : {"SchrijvenGeg", "ToolButton2"})
    on(name, [this] { SchrijvenGegClick(*shell_); });
  on("SchrijvenGegAls", [this] { SchrijvenGegAlsClick(*shell_); });
  on("Verwijderenbestand1", [this] { DeleteJobFile(*shell_); });
  // The loop includes EditorRecentMax itself and the item names count from 1: k = 0 belongs to
  // MRU1, k = 1 to MRU2. The job list below is numbered in the same way.
  for (int k = 0; k <= EditorRecentMax; ++k)
    on("MRU" + std::to_string(k + 1), [this, k] { MRUOpenChild(*shell_, k); });
  for (int k = 0; k <= JobRecentMax; ++k)
    on("MRUG" + std::to_string(k + 1), [this, k] { MRUGOpenChild(*shell_, k); });
  on("Wissenlijst1", [this] { ClearRecentJobs(*shell_); });
  on("Wissenlijst2", [this] { ClearRecentEditorFiles(*shell_); });
  for (std::string_view name : {"BerekeningStarten", "ToolButton5"})
    on(name, [this] { BerekeningStartenClick(*shell_); });
  on("Echoinvoergegevens1", [this] { EchoInputData(*shell_); });
  // Every window command runs through the one table; the windows register
  // with it instead of connecting the items themselves.
  for (std::string_view name : WindowCommands::ConnectedTriggers())
    on(name, [this, name] { RunWindowCommand(name); });
  on("AlleSchermensluiten1", [this] { CloseAllWindowsCommand(*shell_); });
  // A submenu is not triggered like an item, so its command hangs on aboutToShow, which comes
  // before the menu is drawn.
  if (auto* input = findChild<QMenu*>(QStringLiteral("InvoerControle")))
    connect(input, &QMenu::aboutToShow, this,
            [this] { Guarded([this] { InvoerControleClick(*shell_); }); });
}

RecentFileStore MainWindow::RecentStore() const {
  // Built on each call, so the store follows the value UseIniFiles has at that moment; FormCreate
  // settles it from the rights test.
  return RecentFileStore{flags_.UseIniFiles, ConfigurationFolder(store_).toStdString(), &store_};
}

std::vector<std::string> MainWindow::RecentEditorFileNames() const {
  // Unused slots of the recent list are empty strings and are left out, so the result can be
  // shorter than the list.
  std::vector<std::string> names;
  for (const std::string& entry : recent_.Editor.Entries())
    if (!entry.empty()) names.push_back(entry);
  return names;
}

InputWindowHost& MainWindow::InputHost() {
  // The host is made at the first request and kept, so later callers get the same one.
  if (inputHost_ == nullptr) inputHost_ = new MainWindowInputHost(*this, state_);
  return *inputHost_;
}

QStringList MainWindow::RecentEditorFiles() const {
  QStringList files;
  for (const std::string& entry : recent_.Editor.Entries())
    if (!entry.empty()) files << Q(entry);
  return files;
}

// ---- Building the window ------------------------------------------------------

void MainWindow::BuildMenu() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  const std::vector<MainMenuEntry>& entries = MainMenuEntries();
  // parents[d] is the menu last opened at depth d, and an entry of depth d goes into parents[d -
  // 1]. For depths 0, 1, 2, 1 the first makes a menu, the second a submenu kept in parents[1], the
  // third an item in it, and the fourth goes back into parents[0]. An entry that opens a submenu
  // may have depth 2 at most, or it would not fit the array.
  QMenu* parents[3] = {nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MainMenuEntry& e = entries[i];
    // The table carries no mark for submenus: an entry opens one when the next entry lies deeper.
    // The last entry has no successor and so cannot open one.
    const bool opensSubmenu = i + 1 < entries.size() && entries[i + 1].depth > e.depth;
    const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
    QAction* action = nullptr;
    if (e.depth == 0) {
      QMenu* menu = menuBar()->addMenu(QString());
      menu->setObjectName(name);
      menu->setToolTipsVisible(true);
      parents[0] = menu;
      action = menu->menuAction();
    } else if (e.separator) {
      action = parents[e.depth - 1]->addSeparator();
    } else if (opensSubmenu) {
      QMenu* menu = parents[e.depth - 1]->addMenu(QString());
      menu->setObjectName(name);
      menu->setToolTipsVisible(true);
      parents[e.depth] = menu;
      action = menu->menuAction();
    } else {
      action = parents[e.depth - 1]->addAction(QString());
    }
    if (!name.isEmpty()) {
      action->setObjectName(name);
      // emplace keeps the first action of a name, so menu names must differ from one another and
      // from the tool button names that BuildToolBar adds to the same map.
      actions_.emplace(std::string(e.name), action);
    }
    if (e.name == "SchermEdit") windowMenu_ = parents[0];
  }

  for (const CheckMark& mark : CheckMarks) {
    // The result is used without a null test, so each name in CheckMarks must occur in the menu
    // table.
    QAction* action = MenuAction(mark.item);
    action->setCheckable(true);
  }
  for (std::string_view item : NotOffered) SetVisible(item, false);
  // The recent-file entries show only once the lists fill them.
  for (const auto& [name, action] : actions_)
    if (name.rfind("MRU", 0) == 0) action->setVisible(false);

  // Leaving through the menu goes by way of close(), so closeEvent asks its question here too.
  connect(MenuAction("Einde"), &QAction::triggered, this, &QWidget::close);
  // The list of child windows is rebuilt whenever this menu is about to open, so nothing has to
  // update it when a child opens, closes or changes its title.
  connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::FillWindowMenu);
}

void MainWindow::BuildToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  addToolBar(Qt::TopToolBarArea, toolBar_);
  for (const ToolButtonEntry& button : MainToolButtons()) {
    if (button.name.empty()) {
      toolBar_->addSeparator();
      continue;
    }
    const QString name =
        QString::fromUtf8(button.name.data(), static_cast<qsizetype>(button.name.size()));
    QAction* action = toolBar_->addAction(style()->standardIcon(ToolButtonIcon(button.name)), name);
    action->setObjectName(name);
    // Action and button widget carry the same object name, so a search by either type finds its
    // counterpart. The widget is the one that the tool bar made for the action.
    if (QWidget* widget = toolBar_->widgetForAction(action)) widget->setObjectName(name);
    actions_.emplace(std::string(button.name), action);
  }
}

void MainWindow::BuildStatusBar() {
  statusBar()->setSizeGripEnabled(false);
  for (const StatusPanelEntry& entry : MainStatusPanels()) {
    auto* label = new QLabel(this);
    const QString name =
        QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(2);
    if (entry.name == "StatusLine") {
      // The hint line gives way to the panels: a long hint is cut, a panel's
      // text is not.
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      // Stretch 1 gives the hint line the width that the panels leave over.
      statusBar()->addWidget(label, 1);
    } else {
      statusBar()->addPermanentWidget(label);
    }
    panels_.emplace(std::string(entry.name), label);
  }
  // The widths are the least a panel takes: a longer text (the Dutch and
  // German ones, a larger font) widens its panel instead of being cut off.
  for (const auto& [name, width] : PanelWidths)
    if (QLabel* panel = Panel(name)) panel->setMinimumWidth(width);
  // A click on a panel runs its command through the table (Panel3 has none).
  for (std::string_view name : {"Panel2", "Panel4", "Panel5", "Panel7", "Panel9"})
    new ClickFilter(Panel(name), [this, name] { Guarded([this, name] { RunWindowCommand(name); }); });
  // The busy sign: a small turning bar of our own.
  QLabel* busy = Panel("Panel3");
  busy->setAlignment(Qt::AlignCenter);
  busyTimer_ = new QTimer(this);
  busyTimer_->setInterval(250);
  connect(busyTimer_, &QTimer::timeout, this, [this, busy] {
    static const char* const frames[] = {"|", "/", "-", "\\"};
    // The index runs through the four signs, 0 to 3 and back to 0; at 250 ms a step, one turn
    // takes a second.
    busy->setText(QString::fromLatin1(frames[busyFrame_++ % 4]));
  });
  busyTimer_->start();
}

void MainWindow::BuildSidePanel() {
  // Panel8 at the right of the tool bar: a spacer pushes it there, so it
  // follows every resize by itself.
  auto* spacer = new QWidget(toolBar_);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolBar_->addWidget(spacer);
  auto* panel = new QWidget(toolBar_);
  panel->setObjectName(QStringLiteral("Panel8"));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 0, 10, 0);
  layout->setSpacing(8);
  // add names a part, places it in calling order from left to right and enters it in sideParts_,
  // which SidePart searches.
  auto add = [this, layout](QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    layout->addWidget(w);
    sideParts_.emplace(name, w);
  };
  auto* home = new QLabel(panel);
  home->setText(T(9133));
  home->setStyleSheet(QStringLiteral(
      "color: navy; font-weight: bold; text-decoration: underline; font-family: 'Times New Roman';"));
  home->setCursor(Qt::PointingHandCursor);
  add(home, "Label2");
  auto* clock = new QLabel(QStringLiteral("Time"), panel);
  clock->setStyleSheet(QStringLiteral("color: red; font-family: 'Times New Roman';"));
  // Room is kept for a full time with a two-letter suffix, so that the parts beside the clock do
  // not shift as the digits change.
  clock->setMinimumWidth(clock->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 XX")));
  add(clock, "Label1");
  auto* help = new QLabel(panel);
  help->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(20, 20));
  help->setCursor(Qt::PointingHandCursor);
  add(help, "Image3");
  auto* magnifier = new QToolButton(panel);
  magnifier->setCheckable(true);
  magnifier->setAutoRaise(true);
  magnifier->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  add(magnifier, "SpeedButton25");
  auto* capture = new QToolButton(panel);
  capture->setAutoRaise(true);
  capture->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  add(capture, "SpeedButton1");
  toolBar_->addWidget(panel);

  // Labels have no clicked signal, so these two need a ClickFilter; the tool buttons below use
  // their own signal.
  for (const char* name : {"Label2", "Image3"})
    new ClickFilter(SidePart(name), [this, name] { Guarded([this, name] { RunWindowCommand(name); }); });
  for (const char* name : {"SpeedButton25", "SpeedButton1"})
    connect(static_cast<QToolButton*>(SidePart(name)), &QToolButton::clicked, this,
            [this, name] { Guarded([this, name] { RunWindowCommand(name); }); });

  clockTimer_ = new QTimer(this);
  clockTimer_->setObjectName(QStringLiteral("Timer3"));
  // Four ticks a second keep the shown time at most about a quarter of a second behind; a timer of
  // one full second could skip a second now and then.
  clockTimer_->setInterval(250);
  connect(clockTimer_, &QTimer::timeout, this, &MainWindow::ClockTick);
  clockTimer_->start();
  blinkTimer_ = new QTimer(this);
  blinkTimer_->setObjectName(QStringLiteral("Timer2"));
  blinkTimer_->setInterval(250);
  connect(blinkTimer_, &QTimer::timeout, this, &MainWindow::HelpBlinkTick);
  blinkTimer_->start();
}

QWidget* MainWindow::SidePart(std::string_view name) const {
  const auto it = sideParts_.find(name);
  return it == sideParts_.end() ? nullptr : it->second;
}

void MainWindow::ClockTick() {
  try {
    if (auto* clock = qobject_cast<QLabel*>(SidePart("Label1")))
      clock->setText(ClockText(QLocale::system(), QTime::currentTime()));
  } catch (...) {
  }
}

void MainWindow::HelpBlinkTick() {
  try {
    QAction* help = MenuAction("ToolButton17");
    if (!help) return;
    // setChecked has no effect on an action that is not checkable, so that is set first; the
    // changing mark is what makes the button blink.
    help->setCheckable(true);
    // Each flip adds the timer's 250 ms. Past the limit the mark is put off and stays off, while
    // the timer goes on running, so setting helpBlinkElapsed_ back is enough to start the blinking
    // again.
    if (helpBlinkElapsed_ > HelpBlinkLimit) {
      help->setChecked(false);
      return;
    }
    help->setChecked(!help->isChecked());
    helpBlinkElapsed_ += 250;
  } catch (...) {
  }
}

void MainWindow::ToggleToolbar() {
  // The flag decides, not the present state of bar or item. Both are set from it, which also
  // overrides the flip Qt has made to the item on the click.
  flags_.ToolbarVisible = !flags_.ToolbarVisible;
  toolBar_->setVisible(flags_.ToolbarVisible);
  if (QAction* item = MenuAction("HorizontaleToolbar1")) {
    item->setCheckable(true);
    item->setChecked(flags_.ToolbarVisible);
  }
  BeepOnWarning(ui_);
}

void MainWindow::MinimizeAllChildren() {
  // The list is a copy, so the windows' order may change while the loop runs. Read in reverse, it
  // starts with the child activated last.
  const QList<QMdiSubWindow*> frames = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->showMinimized();
}

void MainWindow::RestoreAllChildren() {
  const QList<QMdiSubWindow*> frames = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->showNormal();
}

void MainWindow::SetWorkspacePicture(QImage picture) {
  wallpaperPicture_ = std::move(picture);
  // A null picture just puts the flag off and leaves the background as drawn;
  // RemoveWorkspacePicture paints the plain one as well.
  wallpaperShown_ = !wallpaperPicture_.isNull();
  if (wallpaperShown_) SetWallpaper(*mdiArea_, wallpaperPicture_, wallpaperLayout_);
}

void MainWindow::SetWorkspacePictureLayout(int layout) {
  // The layout is remembered even while no picture is shown, and then counts for the next one
  // given to SetWorkspacePicture.
  wallpaperLayout_ = layout;
  if (wallpaperShown_) SetWallpaper(*mdiArea_, wallpaperPicture_, wallpaperLayout_);
}

void MainWindow::RemoveWorkspacePicture() {
  wallpaperPicture_ = QImage();
  wallpaperShown_ = false;
  mdiArea_->setBackground(mdiArea_->palette().brush(QPalette::Dark));
}

void MainWindow::ShowWorkspaceBitmap() {
  Settings& settings = AppSettings();
  std::string name;
  // The settings are read from the store on each call, so a changed choice shows at the next one;
  // FormResize makes such a call for each resize.
  ReadWorkspaceSettings(store_, settings, name);
  // The hour takes part in the choice of the picture; the hook lets a caller supply it instead of
  // the clock.
  const int hour =
      options_.hooks.currentHour ? options_.hooks.currentHour() : QTime::currentTime().hour();
  const WorkspacePictureChoice choice =
      ChooseWorkspacePicture(settings.WorkspacePictureType, settings.WorkspaceBitmapFolder, name,
                             hour, ProgramResourcesDirectory() + "shell/");
  // The kind is kept before the picture is read, so the tool tip and the right-click page follow
  // the choice even when the file cannot be read. Kind 1 takes text 10 and kind 3 text 12.
  workspacePictureIndex_ = choice.kind;
  setToolTip(T(9 + choice.kind));
  // A missing or unreadable picture leaves the wallpaper as it was.
  if (QImage picture = ReadWorkspacePicture(choice.file); !picture.isNull()) {
    wallpaperPicture_ = std::move(picture);
    wallpaperLayout_ = ReadPictureLayoutSetting(store_);
    wallpaperShown_ = true;
  }
  if (wallpaperShown_) SetWallpaper(*mdiArea_, wallpaperPicture_, wallpaperLayout_);
}

void MainWindow::ConnectArrangement() {
  // The filter sits on the viewport, since that is the widget which shows the background and gets
  // the mouse presses between the child windows.
  new EventHook(mdiArea_->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::Resize && wallpaperShown_)
      SetWallpaper(*mdiArea_, wallpaperPicture_, wallpaperLayout_);
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (workspacePictureIndex_ == 1 || workspacePictureIndex_ == 2)) {
      // The page about the painting shown: an address of the settings, none
      // by default, and only a web address.
      const std::string key = workspacePictureIndex_ == 1 ? "Adres1" : "Adres2";
      const std::string address =
          store_.ReadString(std::string(MainSettingsKey) + "/WerkbladWebadres", key).value_or("");
      // Without an address the click is swallowed and no message appears.
      if (address.empty()) return true;
      const QUrl url(Q(address), QUrl::StrictMode);
      // IsWebAddress is tested first: when it fails, neither the hook nor the desktop service gets
      // the address, and the user sees the same error box as for a failed opening.
      const bool opened = IsWebAddress(url) && (options_.hooks.openUrl
                                                    ? options_.hooks.openUrl(url)
                                                    : QDesktopServices::openUrl(url));
      if (!opened) {
        const QString text = T(333) + Q(address) + T(334);
        if (options_.hooks.showErrorBox)
          options_.hooks.showErrorBox(T(317), text);
        else
          QMessageBox(QMessageBox::Critical, T(317), text, QMessageBox::Ok, this).exec();
      }
      return true;
    }
    // Resizes and other events go on to the viewport; just the right click on picture 1 or 2 is
    // swallowed above.
    return false;
  });
  auto on = [this](std::string_view name, std::function<void()> command) {
    if (QAction* action = MenuAction(name))
      connect(action, &QAction::triggered, this, [command] { Guarded(command); });
  };
  if (QAction* toolbar = MenuAction("HorizontaleToolbar1")) {
    // The item starts checked, in step with ToolbarVisible, which FormCreate sets to true.
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
  }
  on("HorizontaleToolbar1", [this] { ToggleToolbar(); });
  on("Naastelkaar1", [this] { mdiArea_->tileSubWindows(); });
  on("Achterelkaar1", [this] { mdiArea_->cascadeSubWindows(); });
  on("Alleschermenminimaliseren1", [this] { MinimizeAllChildren(); });
  on("Alleschermenmaximaliseren1", [this] { RestoreAllChildren(); });
}

QAction* MainWindow::MenuAction(std::string_view name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QLabel* MainWindow::Panel(std::string_view name) const {
  const auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second;
}

void MainWindow::SetEnabled(std::string_view name, bool enabled) {
  if (QAction* action = MenuAction(name)) {
    action->setEnabled(enabled);
    // The wish is recorded beside the action because Qt reports a hidden action as disabled;
    // CurrentMenuStates falls back on this record for hidden items.
    enabled_.insert_or_assign(std::string(name), enabled);
  }
}

void MainWindow::SetVisible(std::string_view name, bool visible) {
  if (QAction* action = MenuAction(name)) action->setVisible(visible);
}

void MainWindow::SyncCheckMarks() {
  const Settings& settings = AppSettings();
  // The marks are copies of the settings and do not follow them by themselves, so this has to run
  // again after settings are read or changed; FormCreate does so after each batch.
  for (const CheckMark& mark : CheckMarks) SetItemChecked(mark.item, settings.*mark.setting);
  // The automatic version check is off while no home-page address is set.
  if (!AutoVersionCheckActive()) SetItemChecked("Automatischeversiecontrole1", false);
}

void MainWindow::FillWindowMenu() {
  // The entries of the previous opening go first. deleteLater keeps an action alive until control
  // is back in the event loop, in case it is still handling its own trigger.
  for (QAction* entry : windowMenuEntries_) {
    windowMenu_->removeAction(entry);
    entry->deleteLater();
  }
  windowMenuEntries_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  // With no child windows the menu gets no separator either.
  if (windows.isEmpty()) return;
  windowMenuEntries_.push_back(windowMenu_->addSeparator());
  for (QMdiSubWindow* window : windows) {
    QAction* entry = windowMenu_->addAction(window->windowTitle());
    entry->setCheckable(true);
    entry->setChecked(window == mdiArea_->activeSubWindow());
    connect(entry, &QAction::triggered, mdiArea_,
            [this, window] { mdiArea_->setActiveSubWindow(window); });
    windowMenuEntries_.push_back(entry);
  }
}

bool MainWindow::RunWindowCommand(std::string_view trigger) {
  // The frames are listed before the command runs, so that a window it opens can be told from
  // those already there.
  const QList<QMdiSubWindow*> before = mdiArea_->subWindowList();
  const bool ran = commands_->Run(trigger);
  // The 3D window is opened once the old one's close is through, after the
  // window the command opened for the user: that window is activated again
  // after it, so that it is not left behind the plot beside it.
  QMdiSubWindow* opened = mdiArea_->activeSubWindow();
  // A command that opened nothing, or merely activated an older window, needs no second
  // activation.
  if (opened != nullptr && !before.contains(opened)) {
    QPointer<QMdiSubWindow> keep(opened);
    QTimer::singleShot(0, this, [this, keep] {
      if (keep && keep->isVisible() && mdiArea_->activeSubWindow() != keep) mdiArea_->setActiveSubWindow(keep);
    });
  }
  return ran;
}

void MainWindow::PlaceChildWindow(QWidget* window) {
  // A window that sized itself keeps that client size in its frame, within
  // the document area.
  const bool sized = window->testAttribute(Qt::WA_Resized);
  // The size is taken before addSubWindow, because placing the window in a frame can change it.
  const QSize client = window->size();
  QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
  // Closing a child deletes the frame and the window in it instead of hiding them, so pointers to
  // child windows kept elsewhere have to be guarded ones.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A child deleted by its owner (the log window when a new log opens) takes
  // its frame along instead of leaving it empty in the document area.
  QPointer<QMdiSubWindow> frame(sub);
  connect(window, &QObject::destroyed, this, [frame] {
    if (frame) frame->deleteLater();
  });
  ConnectTextWindow(window);
  sub->show();
  KeepSubWindowMinimum(*sub);
  // While the active child is maximised the document area shows a new one
  // maximised too. A window that can grow stays so and fills the area: given
  // its own size in a maximised frame, it would leave the window under it
  // showing round it. A window of fixed size (a dialog) is shown at its size.
  if (sub->isMaximized()) {
    // Equal minimum and maximum mean a fixed size. Such a window leaves the maximised state and
    // goes on to be fitted below; one that can grow needs no fitting, hence the return.
    if (window->minimumSize() != window->maximumSize()) return;
    sub->showNormal();
  }
  if (sized)
    FitSubWindow(*sub, client);
  else
    KeepSubWindowInArea(*sub);
}

// An output text window puts the files it opens and saves on top of the
// text-editor list. Its own display of the list covers the first four
// entries only, so the whole list (MRU5 and the clear command with it) is
// shown again once the window has done so.
void MainWindow::ConnectTextWindow(QWidget* window) {
  auto* form = qobject_cast<TEditForm*>(window);
  // Other kinds of child window leave here, which lets PlaceChildWindow pass on whatever it has
  // placed.
  if (!form) return;
  connect(form, &TEditForm::fileUsed, this, [this](const QString& fileName) {
    Guarded([&] { MRUUpdate(*shell_, fileName.toStdString()); });
    ShowEditorListLater();
  });
  // The list is shown again when the window closes as well as now, on opening, and after each file
  // it uses.
  new CloseWatcher(form, [this] { ShowEditorListLater(); });
  ShowEditorListLater();
}

void MainWindow::ShowEditorListLater() {
  // The zero delay puts this display after whatever the text window does in the same event, so
  // that the full list is drawn last.
  QTimer::singleShot(0, this, [this] { Guarded([this] { MRUDisplay(recent_.Editor, *this); }); });
}

// ---- The window as the commands see it ------------------------------------------

void MainWindow::SetItemEnabled(std::string_view name, bool enabled) {
  SetEnabled(name, enabled);
}

bool MainWindow::ItemEnabled(std::string_view name) const {
  const QAction* action = MenuAction(name);
  // An unknown name counts as disabled, and so does a hidden item, because Qt reports hidden
  // actions that way.
  return action && action->isEnabled();
}

void MainWindow::SetItemChecked(std::string_view name, bool checked) {
  QAction* action = MenuAction(name);
  if (!action) return;
  // The mark is stored before setChecked below, so the toggled handler finds both equal and leaves
  // a change made by the program alone. `first` is true just for a new name, which keeps the
  // handler from being connected twice.
  const auto [mark, first] = marks_.insert_or_assign(std::string(name), checked);
  if (first) {
    // Qt flips a checkable item's mark on the click before the command runs;
    // put it back at once, so neither the command nor the menu ever sees a
    // mark the program did not set.
    const std::string key = mark->first;
    // Example: the stored mark is true and the user clicks. Qt unchecks the item, toggled(false)
    // arrives and the handler checks it again; the toggled(true) this causes matches the stored
    // mark, and the exchange ends.
    connect(action, &QAction::toggled, this, [this, action, key](bool on) {
      const auto it = marks_.find(key);
      if (it != marks_.end() && it->second != on) action->setChecked(it->second);
    });
  }
  action->setCheckable(true);
  action->setChecked(checked);
}

bool MainWindow::ItemChecked(std::string_view name) const {
  // A mark set by the program counts before the action's own state; an item that SetItemChecked
  // has not handled falls back to what Qt holds.
  if (const auto it = marks_.find(name); it != marks_.end()) return it->second;
  const QAction* action = MenuAction(name);
  return action && action->isChecked();
}

void MainWindow::SetItemVisible(std::string_view name, bool visible) {
  SetVisible(name, visible);
}

bool MainWindow::ItemVisible(std::string_view name) const {
  const QAction* action = MenuAction(name);
  return action && action->isVisible();
}

void MainWindow::SetItemText(std::string_view name, const std::string& text) {
  if (QAction* action = MenuAction(name)) action->setText(Q(text));
}

std::string MainWindow::ItemText(std::string_view name) const {
  const QAction* action = MenuAction(name);
  return action ? action->text().toStdString() : std::string();
}

void MainWindow::SetUnitsPanelEnabled(bool enabled) {
  if (QLabel* panel = Panel("Panel5")) panel->setEnabled(enabled);
}

bool MainWindow::UnitsPanelEnabled() const {
  const QLabel* panel = Panel("Panel5");
  return panel && panel->isEnabled();
}

int MainWindow::ChildWindowCount() const {
  int count = 0;
  for (const QMdiSubWindow* frame : mdiArea_->subWindowList()) {
    // A closed frame or window lingers until its deferred deletion. A
    // minimized or rolled-up frame hides its window itself and still counts.
    const QWidget* inner = frame->widget();
    // With one visible child, one minimised and one closed but not yet deleted, the count is 2:
    // the closed frame is hidden and leaves here, while the minimised one passes through the
    // second test.
    if (frame->isHidden() || !inner) continue;
    if (!inner->isHidden() || frame->isMinimized() || frame->isShaded()) ++count;
  }
  return count;
}

void MainWindow::CloseAllChildWindows() {
  // The newest child closes first. The loop runs over a copy of the list, so frames may leave the
  // document area meanwhile.
  const QList<QMdiSubWindow*> frames = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->close();
}

void MainWindow::CloseOutputAndLogWindows() {
  CloseFrameOf(EditForm().data());
  // Log windows are recognised by their type, so several open ones are closed in one pass.
  for (QMdiSubWindow* frame : mdiArea_->subWindowList())
    if (qobject_cast<CalculationLogWindow*>(frame->widget())) frame->close();
}

void MainWindow::CloseGeometryWindows() {
  CloseFrameOf(geometry2D.data());
  View3D().Close();
}

void MainWindow::OpenTextFileWindow(const std::string& fileName) {
  TEditForm* form = OpenFileInTextWindow(*this, job_, state_, ui_, Q(fileName));
  // A null form leaves the state as it was.
  if (!form) return;
  form->show();
  state_.CalcReportInEditor = false;
  if (form->SpeedBar) form->SpeedBar->setFixedHeight(35);
}

void MainWindow::OpenStartDialog() {
  TStartBerekening* dialog = ShowStartDialog(mdiArea_, job_, state_, ui_, *runServices_,
                                             [this] { runServices_->CloseWindow3D(); });
  // OK runs through the window's services, so that a failed run also takes
  // back the result menus of the run before it.
  if (dialog)
    dialog->run = [this](Job& job, ProgramState& state, UserInterface& ui, quorv::RunServices&,
                         StartDialogFields& fields) {
      // The services that the dialog passes in stay unnamed and unused; the run takes the window's
      // own. The destructor deletes the child frames before runServices_ goes, so the dialog
      // cannot call it too late.
      return runServices_->Run(job, state, ui, fields);
    };
}

// ---- Start ---------------------------------------------------------------------

void MainWindow::FormCreate() {
  // The order counts: rights test, language, menu texts, an empty job, then the command line,
  // which may replace that job. Each step uses what the ones before it have set.
  Settings& settings = AppSettings();
  state_.StartFolder = QDir::currentPath().toStdString();
  flags_.MainFormClosing = false;
  setWindowState(Qt::WindowMaximized);
  settings.PlotFontName = "Arial";
  state_.PlotKind = PlotGeometry;

  ReadTipsSetting(store_, settings);

  // Ini files are assumed while the test runs, and its result then replaces the flag. This must
  // come before the recent files are loaded, because RecentStore reads the flag.
  flags_.UseIniFiles = true;
  const RightsTestResult rights =
      RunRightsTest(store_, ConfigurationFolder(store_), options_.isUserAdmin);
  flags_.UseIniFiles = rights.UseIniFiles;
  flags_.IniTestFailed = rights.IniTestFailed;
  MoveWindowPlaceKeys(ConfigurationFolder(store_) + QStringLiteral("/SettingsQuorvel.ini"));

  {
    // The braces limit the life of the wait cursor to this block.
    WaitCursor wait(ui_);
    // This reads the language, which LocalizeMainMenu needs for its texts, and the unit system,
    // which ShowUnitsPanel shows.
    ReadStartSettings();
    LocalizeMainMenu();

    ReadScientificSetting(store_, settings);
    SyncCheckMarks();
    ShowUnitsPanel();

    requests_.JobReadAtStart = false;
    state_.ResultsAvailable = false;
    state_.EigenResultsAvailable = false;
    QPalette hintColours = QToolTip::palette();
    hintColours.setColor(QPalette::ToolTipBase, Qt::yellow);
    QToolTip::setPalette(hintColours);
    state_.JobSaved = false;
    state_.ExampleLoaded = false;
    flags_.ToolbarVisible = true;

    // An empty 2D job; the unit system read above survives the clearing.
    InitResultStore(state_.results);
    NewJobDefaults(job_, state_);

    // These items are put off before the command line is looked at; TakeCommandLine enables them
    // again when it has read a job.
    for (std::string_view item : DisabledAtStart) SetEnabled(item, false);
    if (options_.hooks.loadRecentFiles) options_.hooks.loadRecentFiles();
    // This must follow NewJobDefaults, which would otherwise replace the job just read, and the
    // loading of the recent files, since the job is added to that list.
    TakeCommandLine();
    SetMenusForCalculationType(true);

    WriteDefaultPrintMargins(store_);
    flags_.DownloadRequested = false;
    for (std::string_view item : {"ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1",
                                  "plotStaafbelastingen1", "plotKnoopbelastingen1"})
      SetEnabled(item, true);
    for (std::string_view item : {"Liggingschijfelementen1", "Eigenschappenschijfelementen1",
                                  "Randvoorwaardenschijfelementen1", "N14"})
      SetVisible(item, ShearWallMenusOn);

    if (!PrinterAvailable()) {
      ui_.Show(MessageKind::Error, 268, Text(268));
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    for (const auto& [name, panel] : panels_)
      if (name != "StatusLine") panel->setCursor(Qt::PointingHandCursor);
    // Numbers typed and shown use '.', whatever the user's locale.
    QLocale::setDefault(QLocale::c());

    // These two settings are read after the marks were first set, so the marks are set once more;
    // the sound setting at the end needs another round for the same reason.
    ReadFlashSetting(store_, settings);
    ReadVersionCheckSetting(store_, settings);
    SyncCheckMarks();
  }
  flags_.AutoVersionCheckDone = false;
  if (QAction* language = MenuAction(LanguageMenuItem)) language->setText(T(1));
  ReadLateSettings();
  if (QLabel* panel = Panel("Panel9"))
    panel->setText(T(NotationPanelTextNo(settings.ScientificFormat)));
  SetMenuVisibilityForJobKind();
  ReadSoundSetting(store_, settings);
  SyncCheckMarks();
}

void MainWindow::ReadStartSettings() {
  Settings& settings = AppSettings();
  ReadLanguageSetting(store_, CurrentLanguage());
  ReadRtfSetting(store_, settings);
  ReadDefaultDirSetting(store_, settings);
  // An empty directory stays empty, but one that is not an existing folder is replaced by the
  // start folder. ReadLateSettings differs: there an empty sections folder is replaced too.
  if (!settings.DefaultDirectory.empty() && !IsFolder(settings.DefaultDirectory))
    settings.DefaultDirectory = state_.StartFolder;
  ReadScreenSetting(store_, settings);
  SyncCheckMarks();
  ReadUnitsSetting(store_, job_.UnitSystem);
  ReadExternalProgramsSetting(store_, settings);
}

void MainWindow::ReadLateSettings() {
  Settings& settings = AppSettings();
  ReadSectionsDirSetting(store_, settings);
  ReadFontSettings(store_, settings);
  ReadHomePageSetting(store_, settings);
  if (!IsFolder(settings.SectionsDirectory)) settings.SectionsDirectory = state_.StartFolder;
}

void MainWindow::TakeCommandLine() {
  const StartFileChoice choice =
      ChooseStartFile(options_.arguments, QDir::currentPath().toStdString());
  // A missing file is reported, yet the start goes on with the branch that was chosen.
  if (!choice.missing.empty())
    ui_.Show(MessageKind::Error, 1443, MissingFileMessage(choice.missing));
  const bool read = ApplyStartFile(choice, state_, requests_, options_.hooks.readJob);
  if (!read) return;
  // The items for saving and plotting, and the entry in the recent-job list, belong to the job
  // branch alone; another branch that succeeded goes straight on to the caption.
  if (choice.branch == StartFileBranch::ReadJob) {
    if (options_.hooks.checkAllInputMenuItems) options_.hooks.checkAllInputMenuItems();
    for (std::string_view item :
         {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
      SetEnabled(item, true);
    MRUGUpdate(*shell_, state_.JobFileName);
  }
  UpdateMainCaption();
}

// ---- Texts ---------------------------------------------------------------------

void MainWindow::LocalizeMainMenu() {
  LanguageState& language = CurrentLanguage();
  // Both language calls come before the first caption is fetched, so that the texts below appear
  // in the chosen language.
  SetLanguage(language, language.LanguageNo);
  InstallQtTranslations(language.LanguageNo);

  // An index outside 1 to 3 has no tool tip to translate; 0 is the state before the first picture
  // is chosen.
  if (workspacePictureIndex_ >= 1 && workspacePictureIndex_ <= 3)
    setToolTip(T(9 + workspacePictureIndex_));

  captionPrefix_ = GeneralCaptionPrefix();
  setWindowTitle(Q(captionPrefix_));

  const Settings& settings = AppSettings();
  const MenuTextChoices choices{settings.RtfOutput};
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    QAction* action = MenuAction(entry.name);
    if (!action) continue;
    // Caption and hint are each optional. An absent one leaves the action's text as it is, while
    // an empty hint clears the status tip and lets the tool tip repeat the caption.
    const LocalizedText text = MainMenuItemText(entry, choices);
    if (text.caption) action->setText(Q(*text.caption));
    if (text.hint) {
      action->setStatusTip(Q(*text.hint));
      action->setToolTip(text.hint->empty() ? action->text() : Q(*text.hint));
    }
  }
  // Both clear items share one text. It is copied after the loop, when the first of them has its
  // translated caption and hint.
  QAction* clearJobs = MenuAction("Wissenlijst1");
  QAction* clearTexts = MenuAction("Wissenlijst2");
  clearTexts->setText(clearJobs->text());
  clearTexts->setStatusTip(clearJobs->statusTip());
  clearTexts->setToolTip(clearJobs->toolTip());

  toolBar_->setWindowTitle(T(ToolBarCaptionNo));
  toolBar_->setToolTip(T(ToolBarHintNo));
  toolBar_->toggleViewAction()->setText(T(ToolBarCaptionNo));
  for (const ToolButtonEntry& button : MainToolButtons()) {
    QAction* action = MenuAction(button.name);
    if (!action) continue;
    action->setText(T(button.hint));
    action->setToolTip(T(button.hint));
    action->setStatusTip(T(button.hint));
  }

  for (const StatusPanelEntry& entry : MainStatusPanels()) {
    // Hint number 0 means that the panel has no hint.
    if (entry.hint == 0) continue;
    QLabel* panel = Panel(entry.name);
    panel->setToolTip(T(entry.hint));
    panel->setStatusTip(T(entry.hint));
  }
  if (auto* home = qobject_cast<QLabel*>(SidePart("Label2"))) {
    home->setText(T(9133));
    // Beside the clock in a full tool bar the link would be squeezed away.
    home->setMinimumWidth(home->sizeHint().width());
  }
  for (const auto& [name, hint] : {std::pair<const char*, int>{"Label2", 4436},
                                   {"SpeedButton25", 252}, {"SpeedButton1", 4377},
                                   {"Image3", 195}})
    if (QWidget* part = SidePart(name)) {
      part->setToolTip(T(hint));
      part->setStatusTip(T(hint));
    }
  // The hint follows directly on the panel's text: when the panel shows text n, its hint is text n
  // + 1, so the two must stay neighbours in the text table.
  const std::int32_t viewer = ViewerPanelTextNo(settings.ExternalTextProcessor);
  QLabel* viewerPanel = Panel("Panel7");
  viewerPanel->setText(T(viewer));
  viewerPanel->setToolTip(T(viewer + 1));
  viewerPanel->setStatusTip(T(viewer + 1));
  Panel("Panel9")->setText(T(NotationPanelTextNo(settings.ScientificFormat)));

  // The general prefix set above is replaced here by the one for the present job, which also
  // renews the title and Panel4.
  UpdateMainCaption();
}

void MainWindow::UpdateMainCaption() {
  state_.Display.EditorSetFilter = false;
  captionPrefix_ = CaptionPrefixFor(job_);
  Panel("Panel4")->setText(T(DimensionTextNo(job_)));
  setWindowTitle(Q(MainCaption(captionPrefix_, state_.JobFileName)));
  // repaint draws at once instead of waiting for the event loop.
  repaint();
}

void MainWindow::ShowUnitsPanel() {
  // A unit system without a text of its own leaves the panel unchanged.
  if (const auto text = UnitsPanelText(job_.UnitSystem)) Panel("Panel5")->setText(Q(*text));
}

void MainWindow::UpdateUnitsCaptions() {
  if (const auto textNo = UnitsMenuTextNo(job_.UnitSystem))
    MenuAction("UnitskNandmeters1")->setText(T(*textNo));
  ShowUnitsPanel();
  // Besides the captions this sets the job's gravity to fit its unit system. FormActivate calls
  // this method, so a different value placed in GravityAccel lasts only until the next activation
  // that gets that far.
  job_.GravityAccel = GravityAccelFor(job_.UnitSystem);
}

// ---- Menu state ----------------------------------------------------------------

MenuStateTable MainWindow::CurrentMenuStates() const {
  MenuStateTable table;
  for (const auto& [name, action] : actions_) {
    bool enabled = action->isEnabled();
    // Qt calls a hidden action disabled, so for such an item the value last given through
    // SetEnabled or ApplyMenuStates is taken; one without a record counts as enabled. Otherwise an
    // item hidden now and shown later would come back disabled.
    if (!action->isVisible()) {
      const auto given = enabled_.find(name);
      enabled = given == enabled_.end() || given->second;
    }
    table[name] = MenuItemState{action->isVisible(), enabled};
  }
  table.CalculationTypeText = Panel("Panel2")->text().toStdString();
  return table;
}

void MainWindow::ApplyMenuStates(const MenuStateTable& table) {
  for (const auto& [name, item] : table.Items()) {
    QAction* action = MenuAction(name);
    // Rows of the table without a matching action are skipped.
    if (!action) continue;
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
    // The record is renewed together with the action, or the next CurrentMenuStates would return
    // an outdated value for a hidden item.
    enabled_.insert_or_assign(name, item.enabled);
  }
  Panel("Panel2")->setText(Q(table.CalculationTypeText));
}

void MainWindow::SetMenuVisibilityForJobKind() {
  // The states are read into a table, changed there by the free function and written back. The
  // quorv:: prefix is needed, since the plain name would find this member function;
  // SetMenusForCalculationType works alike.
  MenuStateTable table = CurrentMenuStates();
  quorv::SetMenuVisibilityForJobKind(job_, table);
  ApplyMenuStates(table);
}

void MainWindow::SetMenusForCalculationType(bool Static) {
  MenuStateTable table = CurrentMenuStates();
  quorv::SetMenusForCalculationType(Static, job_, state_, table);
  ApplyMenuStates(table);
}

// ---- Hints ---------------------------------------------------------------------

void MainWindow::ShowHintInStatusLine(const QString& hint) {
  Panel("StatusLine")->setText(hint);
}

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // Handled here, the hint goes to the StatusLine label. The base class would show it as a
      // temporary message, which hides the normal widgets of the status bar, this label among
      // them.
      ShowHintInStatusLine(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::WindowActivate: {
      // The base class handles the activation first and its answer is kept, because FormActivate
      // can open messages and windows.
      const bool handled = QMainWindow::event(event);
      FormActivate();
      return handled;
    }
    default:
      return QMainWindow::event(event);
  }
}

// ---- Activation ----------------------------------------------------------------

void MainWindow::FormActivate() {
  try {
    // After a confirmed download the window is about to close, so no start work is begun for it.
    if (flags_.DownloadRequested) return;
    Settings& settings = AppSettings();
    QLocale::setDefault(QLocale::c());
    WaitCursor wait(ui_);

    if (requests_.JobReadAtStart) {
      // Cleared first: the window is activated again when the message closes.
      requests_.JobReadAtStart = false;
      ui_.Show(MessageKind::Information, 306, Text(306) + state_.JobFileName);
      // The job may be 2D or 3D, and the calculation flag of its own kind chooses the menus.
      SetMenusForCalculationType(job_.Is3D() ? job_.StaticCalculation3D : job_.StaticCalculation);
    }
    if (requests_.OpenOutputAtActivation) {
      // Cleared before the hook runs, as opening a window can lead to another activation.
      requests_.OpenOutputAtActivation = false;
      if (options_.hooks.openOutputWindow) options_.hooks.openOutputWindow(state_.JobFileName);
    }

    ReadTipsSetting(store_, settings);
    UpdateUnitsCaptions();
    // Index 0 means that no picture has been chosen yet; an earlier resize may already have done
    // it.
    if (workspacePictureIndex_ == 0) ShowWorkspaceBitmap();

    if (settings.AutoVersionCheckOn && flags_.FirstActivation) {
      // Cleared before the hook, so the online check does not start again at the next activation.
      // While the setting is off the flag stays set, and the check starts at the first activation
      // after it is turned on.
      flags_.FirstActivation = false;
      if (options_.hooks.startOnlineCheck) options_.hooks.startOnlineCheck();
      FormResize();
    }

    // The start sound of the very first start is not played here; the first
    // start is over all the same.
    bool firstStart = true;
    ReadFirstStartSetting(store_, firstStart);
    WriteFirstStartSetting(store_, false);

    if (requests_.ShowStartWindowPending) {
      // FormResize has the same step. Whichever comes first clears the request and shows the start
      // window, so it does not open twice.
      requests_.ShowStartWindowPending = false;
      if (options_.hooks.showStartWindow) options_.hooks.showStartWindow();
    }
  } catch (...) {
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void MainWindow::FormResize() {
  // No picture is loaded and no check started during closing; closeEvent sets this flag and takes
  // it back when the user cancels.
  if (flags_.MainFormClosing) return;
  try {
    ShowWorkspaceBitmap();
    if (AppSettings().AutoVersionCheckOn && !flags_.AutoVersionCheckDone &&
        options_.hooks.autoVersionCheck)
      options_.hooks.autoVersionCheck();
    // Set whether or not the setting was on, so turning it on later does not start a check at the
    // next resize.
    flags_.AutoVersionCheckDone = true;
    if (requests_.ShowStartWindowPending) {
      requests_.ShowStartWindowPending = false;
      if (options_.hooks.showStartWindow) options_.hooks.showStartWindow();
    }
  } catch (...) {
    // The warning can fail as well, and an exception must not leave a Qt event handler.
    try {
      ShowWarningWithBeep(*shell_, 4466);
    } catch (...) {
    }
  }
}

// ---- Closing -------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
  try {
    // Set before the question is asked, so that FormResize does nothing while the message is open;
    // a refusal below resets it.
    flags_.MainFormClosing = true;
    if (flags_.DownloadRequested) {
      CloseAllAndClear();
      ShowHomePage();
      event->accept();
      return;
    }
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    const Answer answer = ui_.Ask(MessageKind::Warning, 287, Text(287), Buttons::OkCancel);
    if (answer != Answer::Ok) {
      flags_.MainFormClosing = false;
      event->ignore();
      return;
    }
    CloseAllAndClear();
    event->accept();
  } catch (...) {
    // A failure on the way must not keep the program open, so the close is accepted all the same.
    event->accept();
  }
}

void MainWindow::CloseAllAndClear() {
  try {
    // Children close from the newest to the oldest, and before ClearJobData, because they were
    // opened on this job and may still use it while closing. An exception in an early step skips
    // the later ones, the directory setting included.
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->close();
    ClearJobData(job_, state_);
    WriteDefaultDirSetting(store_, AppSettings());
  } catch (...) {
  }
}

// The address must parse strictly and pass IsWebAddress before anything is opened. When it does
// not, or when opening fails, the user sees the text failureTextNo, through the hook if one is set
// and in a modal box otherwise.
void MainWindow::ShowHomePage(int failureTextNo) {
  const QUrl url(Q(AppSettings().HomePageAddress), QUrl::StrictMode);
  bool opened = false;
  if (IsWebAddress(url)) {
    opened = options_.hooks.openUrl ? options_.hooks.openUrl(url) : QDesktopServices::openUrl(url);
  }
  if (opened) return;
  if (options_.hooks.showErrorBox) {
    options_.hooks.showErrorBox(T(317), T(failureTextNo));
  } else {
    QMessageBox box(QMessageBox::Critical, T(317), T(failureTextNo), QMessageBox::Ok, this);
    box.exec();
  }
}

// ---- End of the session --------------------------------------------------------

void MainWindow::CommitDataRequested(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;  // no question possible: the session ends
  const bool mayEnd = SessionMayEnd();
  // release ends the interaction that the question needed, so that other programs get their turn.
  // cancel follows just on a refusal and asks the session manager to stop the shutdown.
  manager.release();
  if (!mayEnd) manager.cancel();
}

bool MainWindow::SessionMayEnd() {
  try {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    const Answer answer = ui_.Ask(MessageKind::Warning, 311, Text(311), Buttons::OkCancel);
    if (answer != Answer::Ok) return false;
    // Another program may still veto the end; the job goes only when the
    // application really quits.
    sessionEndConfirmed_ = true;
    return true;
  } catch (...) {
    // When the question fails, the session may end. sessionEndConfirmed_ then keeps its value, so
    // this path alone does not make ReleaseJobAtQuit clear the job.
    return true;
  }
}

void MainWindow::ReleaseJobAtQuit() {
  // An ordinary close has already cleared the job in CloseAllAndClear; this step serves a session
  // end that the user confirmed in SessionMayEnd.
  if (!sessionEndConfirmed_) return;
  try {
    ClearJobData(job_, state_);
  } catch (...) {
  }
}

}  // namespace quorv
