/*
 * Takes the workspace picture from settings to pixels: one function picks the file, the next
 * decodes it under a size cap, and the last paints it on an image of the workspace's size. An
 * empty file name gives a null image, and a null image leaves the plain background, so a missing
 * picture needs no separate handling. The layout number is read from and written to the settings
 * store separately.
 */
#include "shell/workspace_picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "model/settings_store.h"

namespace quorv {

WorkspacePictureChoice ChooseWorkspacePicture(int pictureType, const std::string& folder,
                                              const std::string& name, int hour,
                                              const std::string& pictureFolder) {
  if (pictureType < 0 || pictureType > 3) pictureType = 2;
  WorkspacePictureChoice choice;
  const std::string file = name.empty() ? std::string(DefaultPictureName) : name;
  if (file == DefaultPictureName) {
    // Hour 13 is odd and gives kind 1, hour 14 gives kind 2. Unlike `folder` below,
    // `pictureFolder` gets no separator added, so it must already end in one.
    const bool odd = hour % 2 != 0;
    choice.kind = odd ? 1 : 2;
    choice.file = pictureFolder + (odd ? "QV2Werkblad.BMP" : "QV2Werkblad2.BMP");
  } else if (QFileInfo(QString::fromStdString(file)).isAbsolute() || folder.empty()) {
    choice.file = file;
  } else {
    choice.file = folder + (folder.back() == '/' ? "" : "/") + file;
  }
  if (pictureType == 0) choice.file.clear();
  return choice;
}

QImage ReadWorkspacePicture(const std::string& file) {
  if (file.empty()) return {};
  QImageReader reader(QString::fromStdString(file));
  // The size from the header: a huge picture is refused before it is decoded.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide ||
      static_cast<long long>(size.width()) * size.height() > MaxPicturePixels)
    return {};
  // Qt counts this limit in megabytes. At four bytes a pixel the cap is 256,000,000 bytes, which
  // divides down to 244; the added 1 makes up for the fraction cut off.
  reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
  QImage image = reader.read();
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

QImage LayOutWallpaper(const QImage& picture, QSize size, int layout, const QColor& background) {
  if (size.isEmpty()) return {};
  QImage out(size, QImage::Format_RGB32);
  out.fill(background);
  if (picture.isNull()) return out;
  QPainter painter(&out);
  switch (layout) {
    case LayoutCentred:
      painter.drawImage(QPoint((size.width() - picture.width()) / 2,
                               (size.height() - picture.height()) / 2),
                        picture);
      break;
    case LayoutStretched:
      painter.drawImage(QRect(QPoint(0, 0), size), picture);
      break;
    case LayoutTopLeft:
      painter.drawImage(QPoint(0, 0), picture);
      break;
    // Tiled, and also the fallback for a layout number outside the enum. The steps are the
    // picture's own sides, so the null check above also keeps these loops from standing still.
    default:
      for (int y = 0; y < size.height(); y += picture.height())
        for (int x = 0; x < size.width(); x += picture.width()) painter.drawImage(QPoint(x, y), picture);
      break;
  }
  return out;
}

namespace {
std::string LayoutGroup() {
  // Appended, not a + b: GCC 12 at -O2 reads the sum as a copy past the end
  // of a temporary (a false -Warray-bounds) once this file shares a batch.
  std::string group(MainSettingsKey);
  group += "/Afbeeldingswijze";
  return group;
}
}  // namespace

int ReadPictureLayoutSetting(const SettingsStore& store) {
  if (!store.RegistryUsable) return LayoutTiled;
  const std::optional<std::int32_t> value = store.ReadInt(LayoutGroup(), "Afbeeldingswijze");
  if (!value || *value < 0 || *value > 3) return LayoutTiled;
  return *value;
}

void WritePictureLayoutSetting(SettingsStore& store, int layout) {
  if (!store.RegistryUsable) return;
  store.WriteInt(LayoutGroup(), "Afbeeldingswijze", layout);
}

}  // namespace quorv
