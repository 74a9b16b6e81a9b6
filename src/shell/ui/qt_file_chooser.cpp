/*
 * Answers each request for a file to open or save with an empty optional, without showing a
 * dialog. The picture widget ignores the file it is given and reports that no picture is shown.
 */
#include "shell/ui/qt_file_chooser.h"

#include <QLabel>

#include "model/user_interface.h"

namespace quorv {

// TODO: the dialogs and the preview.
TFormBitmapOPenFile::TFormBitmapOPenFile(QWidget* parent) : QWidget(parent) {}
void TFormBitmapOPenFile::ShowPictureOf(const QString&, int, UserInterface&) {}
bool TFormBitmapOPenFile::PictureShown() const {
  return false;
}

QtFileChooser::QtFileChooser(UserInterface& ui, QWidget* parent) : ui_(ui), parent_(parent) {}
std::optional<std::string> QtFileChooser::ChooseOpenFile(const FileDialogRequest&) {
  return std::nullopt;
}
std::optional<std::string> QtFileChooser::ChooseSaveFile(const FileDialogRequest&) {
  return std::nullopt;
}

}  // namespace quorv
