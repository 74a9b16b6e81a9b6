// The Qt file dialogs behind FileChooser, and the job picture preview of the
// job open dialog. The dialogs are Qt's own (not the desktop's), so that the
// open dialog can carry the preview panel and report the highlighted file;
// the save dialogs ask nothing when the chosen file exists.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "host/file_chooser.h"

class QFileDialog;
class QLabel;

namespace quorv {

class UserInterface;

// The preview panel under the file list of the job open dialog: the title
// (text 16), the picture of the highlighted job scaled into the panel, or
// text 937 when there is none.
class TFormBitmapOPenFile : public QWidget {
  Q_OBJECT

 public:
  explicit TFormBitmapOPenFile(QWidget* parent = nullptr);

  // The selection-change handler: shows "<name without extension>2.svg"
  // (filterIndex 1) or "…3.svg" (otherwise) of `fileName`; a damaged
  // picture gives the warning beep and 4466 through `ui`.
  void ShowPictureOf(const QString& fileName, int filterIndex, UserInterface& ui);
  // True while a picture is shown (Image1 visible).
  bool PictureShown() const;
  // The picture file shown last ("" when none).
  const QString& PictureFile() const { return pictureFile_; }

  QLabel* Panel1 = nullptr;  // title
  QLabel* Image1 = nullptr;  // the picture
  QLabel* Label1 = nullptr;  // "No preview available"

 private:
  QString pictureFile_;
};

class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(UserInterface& ui, QWidget* parent = nullptr);

  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  int LastFilterIndex() const override { return lastFilterIndex_; }

  // Called with each dialog before it runs (tests drive it from there).
  std::function<void(QFileDialog&)> beforeRun;

 private:
  UserInterface& ui_;
  QWidget* parent_;
  int lastFilterIndex_ = 0;
};

}  // namespace quorv
