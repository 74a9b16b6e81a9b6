// The result of the version check: the newer version with its change lines
// and the download button (which only ends the program and opens the home
// page), or the note that this version is the latest.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "shell/version_check.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace quorv {

class UserInterface;

class NewVersionWindow : public QWidget {
 public:
  struct Services {
    UserInterface* ui = nullptr;
    // Opens a web address; false when it could not be opened.
    std::function<bool(const QUrl&)> openUrl;
    // The answer to the download question: confirmed, the program ends and
    // the home page opens; otherwise the request is cleared.
    std::function<void(bool confirmed)> download;
  };
  NewVersionWindow(const VersionCheckState& state, const std::vector<std::string>& changeLines,
                   Services services, QWidget* parent = nullptr);
  ~NewVersionWindow() override;

  QLabel* LabelEffect1 = nullptr;
  QLabel* Panel2 = nullptr;
  QLabel* Image1 = nullptr;
  QTextBrowser* RichEdit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // close
  QPushButton* BitBtn2 = nullptr;  // download
  QTimer* Timer1 = nullptr;

  // A click on a link of the change lines.
  void LinkClicked(const QUrl& url);
  void Download();

 private:
  Services services_;
  bool glyphRight_ = true;
};

extern QPointer<NewVersionWindow> newVersion;

// The change lines (from index 1) as the browser's HTML: plain text, with
// only http and https addresses as links.
QString ChangeLinesHtml(const std::vector<std::string>& changeLines);

}  // namespace quorv
