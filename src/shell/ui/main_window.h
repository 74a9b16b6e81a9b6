// The program's main window: a multiple-document frame with the main menu,
// the tool bar and the status panels. Creating it reads the settings, tests
// whether they can be written, labels every item in the current language,
// sets up an empty 2D job and takes the file named on the command line.
// Activation carries out what the start left for it; closing asks first and
// releases the job; the end of the desktop session may be vetoed.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/menu_state.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "shell/command_line.h"
#include "shell/recent_files.h"
#include "shell/rights_test.h"
#include "shell/shell_context.h"
#include "shell/window_commands.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSessionManager;
class QToolBar;
class QTimer;

namespace quorv {

struct Job;
struct ProgramState;
class ErrorMessageSink;
class FileChooser;
class SettingsStore;
class ShellRunServices;
class UserInterface;

// Names the application "Quorvel", the title of its message boxes. Only the
// application's name is set: a display name of its own would be appended by
// the platform to every window caption, and the main window's caption must
// show the job kind, the version and the job file and nothing else.
void NameApplication();

// What later parts of the program plug in. The window fills the job read,
// the output window, the check marks and the recent-file lists itself when
// they are left empty; the other hooks do nothing when empty.
struct MainWindowHooks {
  // Reads a job file named on the command line into the job; true when read.
  std::function<bool(const std::string& jobFile)> readJob;
  // Opens the output file named on the command line in the output text window.
  std::function<void(const std::string& outputFile)> openOutputWindow;
  // Bring the input menu items in line with the job read at start.
  std::function<void()> checkAllInputMenuItems;
  // The recent-file lists: filled and shown at start, written when the
  // window is destroyed.
  std::function<void()> loadRecentFiles;
  std::function<void()> writeRecentFiles;
  // The background online check (the first activation with the version check
  // on), the automatic version check (the first resize) and the start window.
  std::function<void()> startOnlineCheck;
  std::function<void()> autoVersionCheck;
  std::function<void()> showStartWindow;
  // The hour of the clock the default workspace picture is chosen by
  // (default: the current time).
  std::function<int()> currentHour;
  // Builds the loaded example again for the calculation type just chosen.
  std::function<void()> loadExample;
  // Opens the home page; false when it could not be opened (default: the
  // desktop's browser).
  std::function<bool(const QUrl&)> openUrl;
  // The error box when the home page cannot be opened (default: a message box).
  std::function<void(const QString& title, const QString& text)> showErrorBox;
  // The check for a newer version, run when the automatic check is switched on.
  std::function<void()> checkForNewVersion;
  // The check the user asked for (the menu item and the about window).
  std::function<void()> manualVersionCheck;
};

struct MainWindowOptions {
  // The settings store; the program's own when null.
  SettingsStore* store = nullptr;
  // The command line after the program's name.
  std::vector<std::string> arguments;
  std::function<bool()> isUserAdmin = IsUserAdmin;
  MainWindowHooks hooks;
  // The file dialogs of the job commands; the Qt dialogs when null.
  FileChooser* chooser = nullptr;
  // Where the input checks write their findings; when null the program's
  // error list (ProgramErrorSink) at the time of the finding, else standard
  // error.
  ErrorMessageSink* errors = nullptr;
};

// State only the main window uses.
struct MainWindowFlags {
  bool UseIniFiles = true;  // the recent-file lists live in INI files
  bool IniTestFailed = false;
  bool MainFormClosing = false;
  bool AutoVersionCheckDone = false;  // the first resize has passed
  bool ToolbarVisible = true;
  bool DownloadRequested = false;  // the new-version window asked for the download
  bool FirstActivation = true;     // the online check has not been started yet
};

class MainWindow : public QMainWindow, public ShellWindow, public WindowHost {
  Q_OBJECT

 public:
  MainWindow(Job& job, ProgramState& state, UserInterface& ui, MainWindowOptions options = {},
             QWidget* parent = nullptr);
  ~MainWindow() override;

  QMdiArea* mdiArea() const override { return mdiArea_; }
  // A menu item, separator or tool button by its object name; null if none.
  QAction* MenuAction(std::string_view name) const override;
  QLabel* Panel(std::string_view name) const;
  QToolBar* ToolBar() const { return toolBar_; }
  MainWindowHooks& Hooks() { return options_.hooks; }
  SettingsStore& Store() { return store_; }
  UserInterface& Ui() { return ui_; }

  MainWindowFlags& Flags() { return flags_; }
  // What the commands of the menu work on.
  ShellContext& Shell() { return *shell_; }
  RecentFileLists& RecentFiles() { return recent_; }
  // The text-editor recent files, newest first, empty entries left out.
  QStringList RecentEditorFiles() const;
  std::vector<std::string> RecentEditorFileNames() const override;
  // Where the recent-file lists are kept.
  RecentFileStore RecentStore() const;
  ShellRunServices& RunServices() { return *runServices_; }
  // The table of window commands every item, tool button and panel runs.
  WindowCommands& Commands() { return *commands_; }
  // A window of the table's window column by its name ("beamConnections2D"): the
  // rows that open it create it through these from now on.
  void RegisterWindowCommand(std::string className, std::function<void()> create,
                             std::function<bool()> isOpen = {},
                             std::function<void()> close = {}) override {
    commands_->RegisterWindow(std::move(className),
                              WindowOpener{std::move(create), std::move(isOpen), std::move(close)});
  }
  // A command that makes its own checks and opens its own window, run in
  // place of the row's steps for the job kinds given.
  void RegisterItemCommand(std::string item, JobKinds kinds,
                           std::function<void()> command) override {
    commands_->RegisterItemCommand(std::move(item), kinds, std::move(command));
  }
  // Runs the command of a menu item, tool button or panel as its click does:
  // the child window it opens ends in front, also of the 3D window that
  // "Numerical plus Graphical" opens beside it a moment later.
  bool RunWindowCommand(std::string_view trigger) override;
  bool OpenWindow(std::string_view className) override { return commands_->OpenWindow(className); }
  bool WindowOpen(std::string_view className) const override {
    return commands_->WindowOpen(className);
  }
  WindowCommandFlags& CommandFlags() override { return commands_->Flags(); }
  ShellWindow& Items() override { return *this; }
  QWidget* MainWidget() override { return this; }
  // The host of the input windows (MainWindowInputHost), made on first use.
  InputWindowHost& InputHost() override;
  StartRequests& Requests() { return requests_; }
  const std::string& CaptionPrefix() const { return captionPrefix_; }

  // Every caption and hint of the window in the current language.
  void LocalizeMainMenu();
  void UpdateMainCaption() override;
  void UpdateUnitsCaptions() override;
  void ShowUnitsPanel();
  void SetMenuVisibilityForJobKind() override;
  void SetMenusForCalculationType(bool Static) override;

  // ---- The window as the commands see it ----
  void SetItemEnabled(std::string_view name, bool enabled) override;
  bool ItemEnabled(std::string_view name) const override;
  void SetItemChecked(std::string_view name, bool checked) override;
  bool ItemChecked(std::string_view name) const override;
  void SetItemVisible(std::string_view name, bool visible) override;
  bool ItemVisible(std::string_view name) const override;
  void SetItemText(std::string_view name, const std::string& text) override;
  std::string ItemText(std::string_view name) const override;
  void SetUnitsPanelEnabled(bool enabled) override;
  bool UnitsPanelEnabled() const override;
  MenuStateTable MenuStates() const override { return CurrentMenuStates(); }
  void ApplyMenuStates(const MenuStateTable& table) override;
  // Counts the child windows that are open: a frame that is closing or
  // whose window has gone does not count.
  int ChildWindowCount() const override;
  void CloseAllChildWindows() override;
  void CloseOutputAndLogWindows() override;
  void CloseGeometryWindows() override;
  void OpenTextFileWindow(const std::string& fileName) override;
  void OpenStartDialog() override;

  // Runs at every activation; its one-time steps are guarded by the requests
  // of the start.
  void FormActivate();
  // The first-resize work: the automatic version check and the start window.
  void FormResize();
  // Closes every child window from the last to the first, clears the job and
  // stores the default folder.
  void CloseAllAndClear();
  // The end of the desktop session: asks whether it may end. The job is
  // released only when the application really quits.
  bool SessionMayEnd();
  void ReleaseJobAtQuit();

  // ---- Status line, tool-bar side panel, timers and window arrangement ------
  // The help-button blink: marked and unmarked on each tick until
  // HelpBlinkLimit milliseconds have passed, then left unmarked.
  void HelpBlinkTick();
  int HelpBlinkElapsed() const { return helpBlinkElapsed_; }
  // The help button blinks again from the start.
  void ResetHelpBlink() { helpBlinkElapsed_ = 0; }
  static constexpr int HelpBlinkLimit = 5000;
  void ClockTick();
  // "Toolbar present": the tool bar shown or hidden (not stored).
  void ToggleToolbar();
  void MinimizeAllChildren();
  void RestoreAllChildren();
  // The workspace picture from the settings, laid out over the empty
  // workspace; its kind (1, 2 the default pictures, 3 another one) chooses
  // the window's hint.
  void ShowWorkspaceBitmap();
  int WorkspacePictureKind() const { return workspacePictureIndex_; }
  const QImage& WorkspacePicture() const { return wallpaperPicture_; }
  int WorkspacePictureLayout() const { return wallpaperLayout_; }
  bool WorkspacePictureShown() const { return wallpaperShown_; }
  // The workspace window's changes: a picture laid out over the workspace,
  // another layout of it, no picture, and the kind that chooses the hint.
  void SetWorkspacePicture(QImage picture);
  void SetWorkspacePictureLayout(int layout);
  void RemoveWorkspacePicture();
  void SetWorkspacePictureKind(int kind) { workspacePictureIndex_ = kind; }
  // The clock, the home-page label, the help picture and the two speed
  // buttons at the right of the tool bar, by object name.
  QWidget* SidePart(std::string_view name) const;

  // Opens the home page; when it cannot be opened, error `failureTextNo`
  // under caption 317.
  void ShowHomePage(int failureTextNo = 288);

  // Puts a child window (the calculation log, later the input and output
  // windows) into the document area.
  void PlaceChildWindow(QWidget* window) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenu();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildSidePanel();
  void ConnectArrangement();
  void FormCreate();
  void ReadStartSettings();
  void ReadLateSettings();
  void TakeCommandLine();
  void SyncCheckMarks();
  void ShowHintInStatusLine(const QString& hint);
  void FillWindowMenu();
  void CommitDataRequested(QSessionManager& manager);
  void FillMissingHooks();
  void InstallCommandHooks();
  void ConnectCommands();
  void ConnectTextWindow(QWidget* window);
  void ShowEditorListLater();
  MenuStateTable CurrentMenuStates() const;
  void SetEnabled(std::string_view name, bool enabled);
  void SetVisible(std::string_view name, bool visible);

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  SettingsStore& store_;
  MainWindowOptions options_;
  MainWindowFlags flags_;
  StartRequests requests_;
  std::string captionPrefix_;
  // 1, 2 or 3 choose the window's hint (texts 10 to 12); set by the
  // workspace picture.
  int workspacePictureIndex_ = 0;
  bool sessionEndConfirmed_ = false;
  int helpBlinkElapsed_ = 0;
  QImage wallpaperPicture_;
  int wallpaperLayout_ = 2;
  bool wallpaperShown_ = false;
  QTimer* clockTimer_ = nullptr;
  QTimer* blinkTimer_ = nullptr;
  QTimer* busyTimer_ = nullptr;
  int busyFrame_ = 0;
  std::map<std::string, QWidget*, std::less<>> sideParts_;

  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::vector<QAction*> windowMenuEntries_;
  std::map<std::string, QAction*, std::less<>> actions_;
  // The enabled state last given to each action. Qt reports a hidden action
  // as disabled, so reading the state back from a hidden action would turn
  // "hidden" into "disabled" once the item is shown again.
  std::map<std::string, bool, std::less<>> enabled_;
  // The check marks as the program set them. A click on a marked item never
  // changes its mark: the command it runs reads the mark as it stood, and
  // only the program's own rules set it.
  std::map<std::string, bool, std::less<>> marks_;
  std::map<std::string, QLabel*, std::less<>> panels_;

  RecentFileLists recent_;
  std::unique_ptr<FileChooser> ownChooser_;
  std::unique_ptr<ErrorMessageSink> errorSink_;
  std::unique_ptr<ShellContext> shell_;
  std::unique_ptr<ShellRunServices> runServices_;
  std::unique_ptr<WindowCommands> commands_;
  InputWindowHost* inputHost_ = nullptr;  // a child QObject of the window
};

}  // namespace quorv
