/*
 * Opens and closes the program's information windows and runs the version and online checks.
 * InstallInformationWindows creates one InformationWindows object as a child of the main window,
 * registers open, is-open and close functions in the window table and fills the main window's
 * hooks. The constructor puts a default in each service the caller left empty, so the methods can
 * call services without testing them. Open windows are found through global pointers, which are
 * tested before a window is reused or closed. Many callbacks hold guarded pointers, since they may
 * run after the main window or this object is gone.
 */
#include "shell/ui/information_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "grids/ui/connection_window_tools.h"
#include "grids/ui/window_frame.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "shell/rights_test.h"
#include "shell/ui/about_windows.h"
#include "shell/ui/main_window.h"
#include "shell/ui/tool_windows.h"
#include "shell/ui/version_window.h"
#include "shell/window_commands.h"

namespace quorv {

namespace {

inline constexpr int ScreenUnreadableTextNo = 9907;

QSize PrimaryScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen an invalid QSize comes back, whose width and height are -1.
  return screen ? screen->geometry().size() : QSize();
}

QPixmap GrabDesktop(const QRect& area) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// Centres a child window in the document area, now and once more when the
// area has its size (the start window opens while the main window is laid out).
void CentreInArea(MainWindow& main, QMdiSubWindow* frame) {
  QPointer<QMdiSubWindow> guard(frame);
  QPointer<MainWindow> owner(&main);
  auto centre = [guard, owner] {
    if (!guard || !owner) return;
    const QRect area = owner->mdiArea()->viewport()->rect();
    // max keeps the frame's top-left corner in view: an area 800 wide and a frame 500 wide give x
    // = 150, while a frame 1000 wide gives -100, which becomes 0.
    guard->move(std::max(0, (area.width() - guard->width()) / 2),
                std::max(0, (area.height() - guard->height()) / 2));
  };
  centre();
  // The frame is the timer's context, so the second pass is dropped if the frame is deleted before
  // the event loop gets to it.
  QTimer::singleShot(0, frame, centre);
}

QToolButton* MagnifierButton(MainWindow& main) {
  // The button is looked up by object name on each call; the first match is returned, and null
  // when there is none.
  for (QToolButton* button : main.findChildren<QToolButton*>(QStringLiteral("SpeedButton25")))
    return button;
  return nullptr;
}

}  // namespace

InformationWindows::InformationWindows(MainWindow& main, ProgramState& state, UserInterface& ui,
                                       InformationServices services)
    : QObject(&main), main_(main), state_(state), ui_(ui), services_(std::move(services)) {
  // A fetcher from the caller is used but not owned. The program's own stays in ownFetcher_,
  // because services_ holds just a raw pointer to it; the prober below works the same way.
  if (!services_.fetcher) {
    ownFetcher_ = std::make_unique<NetworkUrlFetcher>();
    services_.fetcher = ownFetcher_.get();
  }
  if (!services_.prober) {
    ownProber_ = std::make_unique<SocketTcpProber>();
    services_.prober = ownProber_.get();
  }
  if (!services_.screenSize) services_.screenSize = PrimaryScreenSize;
  if (!services_.grabScreen) services_.grabScreen = GrabDesktop;
  if (!services_.desktopSize) services_.desktopSize = PrimaryScreenSize;
  if (!services_.setClipboardImage)
    services_.setClipboardImage = [](const QImage& image) {
      QGuiApplication::clipboard()->setImage(image);
    };
  if (!services_.capture) services_.capture = [this] { return main_.grab().toImage(); };

  VersionChecker::Services s;
  s.ui = &ui_;
  s.fetcher = services_.fetcher;
  s.copyFolder = [this] { return ConfigurationFolder(main_.Store()); };
  // Handed out by reference, so lines the checker puts there reach ShowVersionResult without a
  // copy.
  s.changeLines = [this]() -> std::vector<std::string>& { return changeLines_; };
  s.showResult = [this] { ShowVersionResult(); };
  checker_ = new VersionChecker(std::move(s), this);
  online_ = new OnlineCheck(*services_.prober, this);
}

InformationWindows::~InformationWindows() = default;

void InformationWindows::ShowVersionResult() {
  // An earlier result window is closed first, so that a new result replaces it.
  if (newVersion) newVersion->close();
  NewVersionWindow::Services s;
  s.ui = &ui_;
  QPointer<MainWindow> owner(&main_);
  s.openUrl = [owner](const QUrl& url) {
    // Once the main window is gone the address counts as not opened.
    if (!owner) return false;
    return owner->Hooks().openUrl ? owner->Hooks().openUrl(url) : QDesktopServices::openUrl(url);
  };
  QPointer<InformationWindows> self(this);
  s.download = [self](bool confirmed) {
    if (self) self->Download(confirmed);
  };
  newVersion = new NewVersionWindow(checker_->State(), changeLines_, std::move(s), &main_);
  newVersion->show();
}

void InformationWindows::Download(bool confirmed) {
  // The flag is written for a refusal too, which clears an earlier confirmation. While it is set,
  // the main window's closeEvent skips its question and FormActivate returns at once.
  main_.Flags().DownloadRequested = confirmed;
  if (!confirmed) return;
  // Every child back to its normal size, from the last to the first, then
  // the program's exit (which asks nothing and opens the home page).
  const QList<QMdiSubWindow*> windows = main_.mdiArea()->subWindowList(QMdiArea::CreationOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->showNormal();
  QPointer<MainWindow> owner(&main_);
  // Closing waits for the next turn of the event loop, so the window that made this callback can
  // finish its own code first.
  QTimer::singleShot(0, &main_, [owner] {
    if (owner) owner->close();
  });
}

void InformationWindows::ShowStartWindow() {
  OpenAbout();
}

void InformationWindows::OpenAbout() {
  // An about box that is already open is activated and kept. The capabilities, modifications and
  // system information windows are closed and built anew instead.
  if (Qv2AboutBox) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(Qv2AboutBox->parentWidget()))
      main_.mdiArea()->setActiveSubWindow(frame);
    return;
  }
  AboutServices s;
  s.ui = &ui_;
  s.store = &main_.Store();
  s.screenSize = services_.screenSize;
  s.configFolder = [this] { return ConfigurationFolder(main_.Store()); };
  QPointer<MainWindow> owner(&main_);
  s.runExample = [owner] {
    if (owner) owner->RunWindowCommand("ToolButton15");
  };
  s.manualVersionCheck = [owner] {
    if (owner && owner->Hooks().manualVersionCheck) owner->Hooks().manualVersionCheck();
  };
  s.openUrl = [owner](const QUrl& url) {
    if (!owner) return false;
    return owner->Hooks().openUrl ? owner->Hooks().openUrl(url) : QDesktopServices::openUrl(url);
  };
  s.errorBox = [owner](const QString& text) {
    if (!owner) return;
    const QString caption = QString::fromStdString(Text(317));
    if (owner->Hooks().showErrorBox) {
      owner->Hooks().showErrorBox(caption, text);
      return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.exec();
  };
  s.showHelp = [] { ShowHelpContext(1000); };
  s.resetHelpBlink = [owner] {
    if (owner) owner->ResetHelpBlink();
  };
  s.placeChild = [owner](QWidget* window) {
    if (owner) owner->PlaceChildWindow(window);
  };
  auto* about = new TQv2AboutBox(std::move(s));
  Qv2AboutBox = about;
  main_.PlaceChildWindow(about);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(about->parentWidget())) {
    // Naming the flags replaces the frame's default set: title, system menu and minimise button
    // stay, while the maximise button is left out.
    frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint);
    CentreInArea(main_, frame);
  }
  QPointer<TQv2AboutBox> guard(about);
  // The activation callback may outlive the box, so it holds a guarded pointer to it.
  OnMdiActivation(about, [guard](bool active) {
    if (active && guard) guard->Activated();
  });
  about->show();
}

void InformationWindows::OpenCapabilities() {
  if (capabilitiesWindow) CloseWindowFrame(capabilitiesWindow);
  auto* capabilities = new CapabilitiesWindow;
  main_.PlaceChildWindow(capabilities);
  capabilities->show();
}

void InformationWindows::OpenModifications() {
  if (QV2Wijzigingen) CloseWindowFrame(QV2Wijzigingen);
  auto* list = new TQV2Wijzigingen;
  main_.PlaceChildWindow(list);
  list->show();
}

void InformationWindows::OpenSystemInformation() {
  if (SysInfoForm) CloseWindowFrame(SysInfoForm);
  auto* info = new TSysInfoForm;
  main_.PlaceChildWindow(info);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(info->parentWidget())) {
    CentreInArea(main_, frame);
  }
  info->show();
}

void InformationWindows::Capture() {
  // The picture is taken before the capture window is made, so a first capture cannot show that
  // window itself.
  const QImage picture = services_.capture();
  if (!ScreenCapture) {
    auto* window = new TScreenCapture(ui_, services_.setClipboardImage);
    main_.PlaceChildWindow(window);
    window->show();
  }
  // The global is used here without having been assigned in this method, so constructing
  // TScreenCapture must set it. A second capture finds the window open and just swaps the picture.
  ScreenCapture->SetPicture(picture);
}

// `down` is the wanted state of the tool button. Up closes the lens; down opens one unless it is
// open already, and lets the button spring back when the screen cannot be read.
void InformationWindows::ToggleMagnifier(bool down) {
  QToolButton* button = MagnifierButton(main_);
  if (!down) {
    if (Vergrootglas) Vergrootglas->close();
    return;
  }
  if (Vergrootglas) return;
  // The desktop's pixels are needed; some display systems do not give them.
  if (services_.grabScreen(QRect(0, 0, 1, 1)).isNull()) {
    if (button) {
      // Signals are held back so that resetting the mark does not report a toggle to listeners.
      const QSignalBlocker block(button);
      button->setChecked(false);
    }
    // The message comes once in the life of this object; later tries just release the button.
    if (!screenUnreadableTold_) {
      screenUnreadableTold_ = true;
      ui_.Show(MessageKind::Information, ScreenUnreadableTextNo, Text(ScreenUnreadableTextNo));
    }
    return;
  }
  TVergrootglas::Services s;
  s.ui = &ui_;
  s.grabScreen = services_.grabScreen;
  s.desktopSize = services_.desktopSize;
  QPointer<MainWindow> owner(&main_);
  // A main window that is gone counts as minimised.
  s.applicationMinimized = [owner] { return !owner || owner->isMinimized(); };
  // The button shows whether the lens is open, so a lens closed by its own means must release it
  // too.
  s.closed = [owner] {
    if (!owner) return;
    if (QToolButton* b = MagnifierButton(*owner)) {
      const QSignalBlocker block(b);
      b->setChecked(false);
    }
  };
  auto* lens = new TVergrootglas(std::move(s), &main_);
  const int toolBar = main_.ToolBar() ? main_.ToolBar()->height() : 0;
  lens->move(main_.width() - lens->width() - 15, toolBar + main_.y() + 60);
  lens->show();
}

InformationWindows& InstallInformationWindows(MainWindow& main, ProgramState& state,
                                              UserInterface& ui, InformationServices services) {
  auto* windows = new InformationWindows(main, state, ui, std::move(services));
  QPointer<InformationWindows> w(windows);
  WindowCommands& commands = main.Commands();
  // The three functions open the window, tell whether it is open and close it. Opening needs this
  // object, hence the guard w; the other two need just the global pointer.
  commands.RegisterWindow("TQv2AboutBox", {[w] { if (w) w->OpenAbout(); },
                                           [] { return !Qv2AboutBox.isNull(); },
                                           [] { if (Qv2AboutBox) CloseWindowFrame(Qv2AboutBox); }});
  commands.RegisterWindow("capabilitiesWindow", {[w] {
                                                   if (w) w->OpenCapabilities();
                                                 },
                                                 [] { return !capabilitiesWindow.isNull(); },
                                                 [] {
                                                   if (capabilitiesWindow)
                                                     CloseWindowFrame(capabilitiesWindow);
                                                 }});
  commands.RegisterWindow("TQV2Wijzigingen", {[w] { if (w) w->OpenModifications(); },
                                              [] { return !QV2Wijzigingen.isNull(); },
                                              [] { if (QV2Wijzigingen) CloseWindowFrame(QV2Wijzigingen); }});
  commands.RegisterWindow("TSysInfoForm", {[w] { if (w) w->OpenSystemInformation(); },
                                           [] { return !SysInfoForm.isNull(); },
                                           [] { if (SysInfoForm) CloseWindowFrame(SysInfoForm); }});
  main.RegisterItemCommand("SpeedButton1", JobKinds::Both, [w] {
    if (w) w->Capture();
  });
  main.RegisterItemCommand("SpeedButton25", JobKinds::Both, [w, owner = QPointer<MainWindow>(&main)] {
    if (!w || !owner) return;
    // Qt has already flipped the checkable button when its click arrives, so isChecked gives the
    // state the user asked for.
    QToolButton* button = MagnifierButton(*owner);
    w->ToggleMagnifier(button && button->isChecked());
  });
  MainWindowHooks& hooks = main.Hooks();
  // The manual check: the menu item and the about window's version label.
  hooks.manualVersionCheck = [w] {
    // Exceptions end here because the about window calls this hook directly, not through the main
    // window's command guard.
    try {
      if (w) w->Checker().Check(true);
    } catch (...) {
    }
  };
  hooks.checkForNewVersion = [w] {
    if (w) w->Checker().Check(false);
  };
  // Unlike checkForNewVersion, this check is skipped while AutoVersionCheckActive is false.
  hooks.autoVersionCheck = [w] {
    if (w && AutoVersionCheckActive()) w->Checker().Check(false);
  };
  // The addresses are read at each start of the check, so a changed setting counts without
  // reinstalling the hook.
  hooks.startOnlineCheck = [w, owner = QPointer<MainWindow>(&main)] {
    if (w && owner && AutoVersionCheckActive())
      w->Online().Start(OnlineCheckTargets(ReadAddressSetting(owner->Store(), "OnlineCheckAddresses")));
  };
  hooks.showStartWindow = [w] {
    if (w) w->ShowStartWindow();
  };
  return *windows;
}

}  // namespace quorv
