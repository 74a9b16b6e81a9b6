// The information windows of the Help menu and the tool bar's side panel:
// about (and start window), capabilities, modifications, the version check
// with its result window and the online check, system information, screen
// capture and magnifier. Installing them fills the main window's hooks.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/version_check.h"

namespace quorv {

class MainWindow;
struct ProgramState;
class UserInterface;

// What tests replace: the network, the screen and the clipboard.
struct InformationServices {
  UrlFetcher* fetcher = nullptr;  // the program's own when null
  TcpProber* prober = nullptr;    // the program's own when null
  std::function<QSize()> screenSize;                    // default: the primary screen
  std::function<QImage()> capture;                      // default: the main window's grab()
  std::function<void(const QImage&)> setClipboardImage; // default: the clipboard
  // The desktop's pixels of `area` (screen coordinates); a null pixmap where
  // the display system does not give them.
  std::function<QPixmap(const QRect& area)> grabScreen;
  std::function<QSize()> desktopSize;  // the screen the magnifier reads
};

class InformationWindows : public QObject {
 public:
  InformationWindows(MainWindow& main, ProgramState& state, UserInterface& ui,
                     InformationServices services);
  ~InformationWindows() override;

  VersionChecker& Checker() { return *checker_; }
  OnlineCheck& Online() { return *online_; }
  InformationServices& Services() { return services_; }

  void ShowStartWindow();
  void ShowVersionResult();
  void Download(bool confirmed);
  void OpenAbout();
  void OpenCapabilities();
  void OpenModifications();
  void OpenSystemInformation();
  void Capture();
  void ToggleMagnifier(bool down);

 private:
  MainWindow& main_;
  ProgramState& state_;
  UserInterface& ui_;
  InformationServices services_;
  std::unique_ptr<NetworkUrlFetcher> ownFetcher_;
  std::unique_ptr<SocketTcpProber> ownProber_;
  VersionChecker* checker_ = nullptr;
  OnlineCheck* online_ = nullptr;
  bool screenUnreadableTold_ = false;
  // The change lines of the last successful check, from index 1.
  std::vector<std::string> changeLines_;
};

// Registers the windows and their commands and fills the hooks; the object
// lives as long as the main window.
InformationWindows& InstallInformationWindows(MainWindow& main, ProgramState& state,
                                              UserInterface& ui,
                                              InformationServices services = {});

}  // namespace quorv
