// The vector pictures of the plots (the job pictures beside the job file,
// the clipboard's vector form): a plot drawn on an SVG generator of its own,
// at its size in pixels.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>
#include <string>

namespace quorv {

class PlotTarget;

// The SVG picture of `size` pixels that `paint` draws on the target it is
// given; `title` goes into the picture, trimmed.
QByteArray RenderSvgPicture(QSize size, const std::string& title,
                            const std::function<void(PlotTarget&)>& paint);

// Writes the picture to `path` whole or not at all; false when the path is
// empty or the file cannot be written.
bool WritePictureFile(const std::string& path, const QByteArray& picture);

}  // namespace quorv
