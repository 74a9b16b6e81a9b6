// The picture behind the child windows: which file the settings choose (the
// two default pictures by the parity of the hour), reading it within a size
// limit, and laying it out over the workspace centred, stretched, tiled or
// at the top left.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>

namespace quorv {

class SettingsStore;

inline constexpr const char* DefaultPictureName = "DefaultAchtergrond";
// The largest picture read: 8192 pixels a side and 64 million pixels.
inline constexpr int MaxPictureSide = 8192;
inline constexpr long long MaxPicturePixels = 64LL * 1000 * 1000;

enum WallpaperLayout : int { LayoutCentred = 0, LayoutStretched = 1, LayoutTiled = 2, LayoutTopLeft = 3 };

struct WorkspacePictureChoice {
  std::string file;  // empty: nothing to show (picture type 0)
  int kind = 3;      // 1, 2: the default pictures; 3: any other
};

// The picture type (0 none; outside 0-3 read as the default 2), the folder
// and the file name of the settings, the hour of the clock and the folder of
// the program's own pictures.
WorkspacePictureChoice ChooseWorkspacePicture(int pictureType, const std::string& folder,
                                              const std::string& name, int hour,
                                              const std::string& pictureFolder);
// The picture, or a null image when the file is missing, unreadable, not a
// picture or larger than the limit (refused from its header, before decoding).
QImage ReadWorkspacePicture(const std::string& file);
// The picture laid out over a workspace of `size` on `background`.
QImage LayOutWallpaper(const QImage& picture, QSize size, int layout, const QColor& background);

// "Afbeeldingswijze": the layout (default tiled; outside 0-3 read as tiled).
int ReadPictureLayoutSetting(const SettingsStore& store);
void WritePictureLayoutSetting(SettingsStore& store, int layout);

}  // namespace quorv
