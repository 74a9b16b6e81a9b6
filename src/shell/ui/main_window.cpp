#include "shell/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>

#include "model/job.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/result_vectors.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "shell/main_captions.h"
#include "shell/main_menu_texts.h"

namespace quorv {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QString QText(std::int32_t n) {
  return Q(Text(n));
}

bool IsFolder(const std::string& path) {
  return !path.empty() && QFileInfo(Q(path)).isDir();
}

// Qt always offers PDF output, so a machine without a printer queue can
// still print; the check therefore always passes.
bool PrinterAvailable() {
  return true;
}

// Only web addresses are handed to the desktop; a file or program address in
// the settings file is never opened.
bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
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
  const auto it = icons.find(name);
  return it == icons.end() ? QStyle::SP_FileIcon : it->second;
}

// Items whose check mark mirrors a setting.
struct CheckMark {
  std::string_view item;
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

}  // namespace

void NameApplication() {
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
  BuildMenu();
  BuildToolBar();
  BuildStatusBar();

  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::CommitDataRequested);
    connect(app, &QCoreApplication::aboutToQuit, this, &MainWindow::ReleaseJobAtQuit);
  }
  FormCreate();
}

MainWindow::~MainWindow() {
  // FormDestroy: the recent-file lists go to their store.
  try {
    if (options_.hooks.writeRecentFiles) options_.hooks.writeRecentFiles();
  } catch (...) {
  }
}

// ---- Building the window ------------------------------------------------------

void MainWindow::BuildMenu() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  const std::vector<MainMenuEntry>& entries = MainMenuEntries();
  QMenu* parents[3] = {nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MainMenuEntry& e = entries[i];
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
      actions_.emplace(std::string(e.name), action);
    }
    if (e.name == "SchermEdit") windowMenu_ = parents[0];
  }

  for (const CheckMark& mark : CheckMarks) {
    QAction* action = MenuAction(mark.item);
    action->setCheckable(true);
    // The commands that change these settings come with their own windows;
    // until then a click must not make the mark differ from the setting.
    connect(action, &QAction::triggered, this, &MainWindow::SyncCheckMarks);
  }
  for (std::string_view item : NotOffered) SetVisible(item, false);
  // The recent-file entries show only once the lists fill them.
  for (const auto& [name, action] : actions_)
    if (name.rfind("MRU", 0) == 0) action->setVisible(false);

  connect(MenuAction("Einde"), &QAction::triggered, this, &QWidget::close);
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
    if (entry.name == "StatusLine")
      statusBar()->addWidget(label, 1);
    else
      statusBar()->addPermanentWidget(label);
    panels_.emplace(std::string(entry.name), label);
  }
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
  if (QAction* action = MenuAction(name)) action->setEnabled(enabled);
}

void MainWindow::SetVisible(std::string_view name, bool visible) {
  if (QAction* action = MenuAction(name)) action->setVisible(visible);
}

void MainWindow::SyncCheckMarks() {
  const Settings& settings = AppSettings();
  for (const CheckMark& mark : CheckMarks)
    if (QAction* action = MenuAction(mark.item)) action->setChecked(settings.*mark.setting);
}

void MainWindow::FillWindowMenu() {
  for (QAction* entry : windowMenuEntries_) {
    windowMenu_->removeAction(entry);
    entry->deleteLater();
  }
  windowMenuEntries_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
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

void MainWindow::PlaceChildWindow(QWidget* window) {
  QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A child deleted by its owner (the log window when a new log opens) takes
  // its frame along instead of leaving it empty in the document area.
  QPointer<QMdiSubWindow> frame(sub);
  connect(window, &QObject::destroyed, this, [frame] {
    if (frame) frame->deleteLater();
  });
  sub->show();
}

// ---- Start ---------------------------------------------------------------------

void MainWindow::FormCreate() {
  Settings& settings = AppSettings();
  state_.StartFolder = QDir::currentPath().toStdString();
  flags_.MainFormClosing = false;
  setWindowState(Qt::WindowMaximized);
  settings.PlotFontName = "Arial";
  state_.PlotKind = PlotGeometry;

  ReadTipsSetting(store_, settings);

  flags_.UseIniFiles = true;
  const RightsTestResult rights =
      RunRightsTest(store_, ConfigurationFolder(store_), options_.isUserAdmin);
  flags_.UseIniFiles = rights.UseIniFiles;
  flags_.IniTestFailed = rights.IniTestFailed;

  {
    WaitCursor wait(ui_);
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

    for (std::string_view item : DisabledAtStart) SetEnabled(item, false);
    if (options_.hooks.loadRecentFiles) options_.hooks.loadRecentFiles();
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

    ReadFlashSetting(store_, settings);
    ReadVersionCheckSetting(store_, settings);
    SyncCheckMarks();
  }
  flags_.AutoVersionCheckDone = false;
  if (QAction* language = MenuAction(LanguageMenuItem)) language->setText(QText(1));
  ReadLateSettings();
  if (QLabel* panel = Panel("Panel9"))
    panel->setText(QText(NotationPanelTextNo(settings.ScientificFormat)));
  SetMenuVisibilityForJobKind();
  ReadSoundSetting(store_, settings);
  SyncCheckMarks();
}

void MainWindow::ReadStartSettings() {
  Settings& settings = AppSettings();
  ReadLanguageSetting(store_, CurrentLanguage());
  ReadRtfSetting(store_, settings);
  ReadDefaultDirSetting(store_, settings);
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
  const bool read = ApplyStartFile(choice, state_, requests_, options_.hooks.readJob);
  if (!read) return;
  if (choice.branch == StartFileBranch::ReadJob) {
    if (options_.hooks.checkAllInputMenuItems) options_.hooks.checkAllInputMenuItems();
    for (std::string_view item :
         {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
      SetEnabled(item, true);
  }
  UpdateMainCaption();
}

// ---- Texts ---------------------------------------------------------------------

void MainWindow::LocalizeMainMenu() {
  LanguageState& language = CurrentLanguage();
  language.LanguageResOffset = LanguageOffsetForNo(language.LanguageNo);

  if (workspacePictureIndex_ >= 1 && workspacePictureIndex_ <= 3)
    setToolTip(QText(9 + workspacePictureIndex_));

  captionPrefix_ = GeneralCaptionPrefix();
  setWindowTitle(Q(captionPrefix_));

  const Settings& settings = AppSettings();
  const MenuTextChoices choices{settings.RtfOutput};
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    QAction* action = MenuAction(entry.name);
    if (!action) continue;
    const LocalizedText text = MainMenuItemText(entry, choices);
    if (text.caption) action->setText(Q(*text.caption));
    if (text.hint) {
      action->setStatusTip(Q(*text.hint));
      action->setToolTip(text.hint->empty() ? action->text() : Q(*text.hint));
    }
  }
  QAction* clearJobs = MenuAction("Wissenlijst1");
  QAction* clearTexts = MenuAction("Wissenlijst2");
  clearTexts->setText(clearJobs->text());
  clearTexts->setStatusTip(clearJobs->statusTip());
  clearTexts->setToolTip(clearJobs->toolTip());

  toolBar_->setWindowTitle(QText(ToolBarCaptionNo));
  toolBar_->setToolTip(QText(ToolBarHintNo));
  toolBar_->toggleViewAction()->setText(QText(ToolBarCaptionNo));
  for (const ToolButtonEntry& button : MainToolButtons()) {
    QAction* action = MenuAction(button.name);
    if (!action) continue;
    action->setText(QText(button.hint));
    action->setToolTip(QText(button.hint));
    action->setStatusTip(QText(button.hint));
  }

  for (const StatusPanelEntry& entry : MainStatusPanels()) {
    if (entry.hint == 0) continue;
    QLabel* panel = Panel(entry.name);
    panel->setToolTip(QText(entry.hint));
    panel->setStatusTip(QText(entry.hint));
  }
  const std::int32_t viewer = ViewerPanelTextNo(settings.ExternalTextProcessor);
  QLabel* viewerPanel = Panel("Panel7");
  viewerPanel->setText(QText(viewer));
  viewerPanel->setToolTip(QText(viewer + 1));
  viewerPanel->setStatusTip(QText(viewer + 1));
  Panel("Panel9")->setText(QText(NotationPanelTextNo(settings.ScientificFormat)));

  UpdateMainCaption();
}

void MainWindow::UpdateMainCaption() {
  state_.Display.EditorSetFilter = false;
  captionPrefix_ = CaptionPrefixFor(job_);
  Panel("Panel4")->setText(QText(DimensionTextNo(job_)));
  setWindowTitle(Q(MainCaption(captionPrefix_, state_.JobFileName)));
  repaint();
}

void MainWindow::ShowUnitsPanel() {
  if (const auto text = UnitsPanelText(job_.UnitSystem)) Panel("Panel5")->setText(Q(*text));
}

void MainWindow::UpdateUnitsCaptions() {
  if (const auto textNo = UnitsMenuTextNo(job_.UnitSystem))
    MenuAction("UnitskNandmeters1")->setText(QText(*textNo));
  ShowUnitsPanel();
  job_.GravityAccel = GravityAccelFor(job_.UnitSystem);
}

// ---- Menu state ----------------------------------------------------------------

MenuStateTable MainWindow::CurrentMenuStates() const {
  MenuStateTable table;
  for (const auto& [name, action] : actions_)
    table[name] = MenuItemState{action->isVisible(), action->isEnabled()};
  table.Panel2Text = Panel("Panel2")->text().toStdString();
  return table;
}

void MainWindow::ApplyMenuStates(const MenuStateTable& table) {
  for (const auto& [name, item] : table.Items()) {
    QAction* action = MenuAction(name);
    if (!action) continue;
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
  }
  Panel("Panel2")->setText(Q(table.Panel2Text));
}

void MainWindow::SetMenuVisibilityForJobKind() {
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
      ShowHintInStatusLine(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::WindowActivate: {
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
    if (flags_.DownloadRequested) return;
    Settings& settings = AppSettings();
    QLocale::setDefault(QLocale::c());
    WaitCursor wait(ui_);

    if (requests_.JobReadAtStart) {
      ui_.Show(MessageKind::Information, 306, Text(306) + state_.JobFileName);
      requests_.JobReadAtStart = false;
      SetMenusForCalculationType(job_.Is3D() ? job_.StaticCalculation3D : job_.StaticCalculation);
    }
    if (requests_.OpenOutputAtActivation) {
      requests_.OpenOutputAtActivation = false;
      if (options_.hooks.openOutputWindow) options_.hooks.openOutputWindow(state_.JobFileName);
    }

    ReadTipsSetting(store_, settings);
    UpdateUnitsCaptions();

    if (settings.AutoVersionCheckOn && flags_.FirstActivation) {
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
  if (flags_.MainFormClosing) return;
  if (AppSettings().AutoVersionCheckOn && !flags_.AutoVersionCheckDone &&
      options_.hooks.autoVersionCheck)
    options_.hooks.autoVersionCheck();
  flags_.AutoVersionCheckDone = true;
  if (requests_.ShowStartWindowPending) {
    requests_.ShowStartWindowPending = false;
    if (options_.hooks.showStartWindow) options_.hooks.showStartWindow();
  }
}

// ---- Closing -------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
  try {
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
    event->accept();
  }
}

void MainWindow::CloseAllAndClear() {
  try {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->close();
    ClearJobData(job_, state_);
    WriteDefaultDirSetting(store_, AppSettings());
  } catch (...) {
  }
}

void MainWindow::ShowHomePage() {
  const QUrl url(Q(AppSettings().HomePageAddress), QUrl::StrictMode);
  bool opened = false;
  if (IsWebAddress(url)) {
    opened = options_.hooks.openUrl ? options_.hooks.openUrl(url) : QDesktopServices::openUrl(url);
  }
  if (opened) return;
  if (options_.hooks.showErrorBox) {
    options_.hooks.showErrorBox(QText(317), QText(288));
  } else {
    QMessageBox box(QMessageBox::Critical, QText(317), QText(288), QMessageBox::Ok, this);
    box.exec();
  }
}

// ---- End of the session --------------------------------------------------------

void MainWindow::CommitDataRequested(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;  // no question possible: the session ends
  const bool mayEnd = SessionMayEnd();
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
    return true;
  }
}

void MainWindow::ReleaseJobAtQuit() {
  if (!sessionEndConfirmed_) return;
  try {
    ClearJobData(job_, state_);
  } catch (...) {
  }
}

}  // namespace quorv
