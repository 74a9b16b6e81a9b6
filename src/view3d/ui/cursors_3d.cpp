/*
 * Turns a cursor number into a Qt cursor: the number and the language pick a picture name, and the
 * cursor built from it is kept in a static map for later calls. std::map never moves its nodes, so
 * a reference handed out earlier stays valid as more cursors are added.
 */
#include "view3d/ui/cursors_3d.h"

#include <QCursor>
#include <QPixmap>
#include <map>
#include <string>

#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv {

const char* CursorPictureName3D(int number, bool dutch) {
  static const std::map<int, const char*> files{
      {99, "3d_knopen"},           {100, "3d_vaste_oplegging"},      {101, "3d_scharnier_oplegging"},
      {102, "3d_staven"},          {-103, "3d_scharnier_nederlands"}, {103, "3d_scharnier_engels"},
      {104, "3d_puntlast_x"},      {105, "3d_puntlast_y"},           {106, "3d_puntlast_z"},
      {107, "3d_momentlast_x"},    {108, "3d_momentlast_y"},         {109, "3d_momentlast_z"},
      {110, "3d_verdeelde_belasting"}, {111, "3d_willekeurige_belasting"}, {112, "3d_staaf_puntlast"},
      {113, "3d_temperatuur_last"}, {114, "3d_maatlint"}};
  // The Dutch picture of 103 is filed under -103: 103 with `dutch` true looks up -103, and any
  // other number is looked up as it is.
  const auto file = files.find(number == 103 && dutch ? -103 : number);
  return file == files.end() ? nullptr : file->second;
}

const QCursor& WindowCursor3D(int number) {
  const bool dutch = CurrentLanguage().LanguageResOffset == LanguageOffsetForNo(1);
  // The same key rule as in the name table, so both pictures of 103 are cached side by side and a
  // language switch takes effect at the next call.
  const int key = number == 103 && dutch ? -103 : number;
  static std::map<int, QCursor> cursors;
  const auto it = cursors.find(key);
  if (it != cursors.end()) return it->second;
  QCursor cursor(Qt::CrossCursor);
  if (const char* name = CursorPictureName3D(number, dutch)) {
    const QPixmap picture(QString::fromStdString(ProgramResourcesDirectory() + "cursors/" + name + ".png"));
    // The hot spot lies 3 pixels in from the left and the top. When the picture does not load, the
    // cross is what gets cached, so the disk is not tried again.
    if (!picture.isNull()) cursor = QCursor(picture, 3, 3);
  }
  return cursors.emplace(key, cursor).first->second;
}

}  // namespace quorv
