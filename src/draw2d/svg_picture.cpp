/*
 * Draws a plot into an SVG held in memory and writes finished pictures to disk. The drawing passes
 * through a painter target on the generator, and the finished text is then corrected in its size
 * attributes.
 */
#include "draw2d/svg_picture.h"

#include <QBuffer>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>

#include "draw2d/plot_target.h"
#include "model/atomic_file.h"

namespace quorv {

QByteArray RenderSvgPicture(QSize size, const std::string& title,
                            const std::function<void(PlotTarget&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QString::fromStdString(title).trimmed());
  {
    PainterPlotTarget target(svg);
    paint(target);
    // Ending the painter completes the SVG, so this must happen before the bytes are read below.
    target.Finish();
  }
  // The generator gives the size in millimetres, which readers round to a
  // pixel less; the picture is meant at its pixel size.
  static const QRegularExpression sizeInMm(
      QStringLiteral("<svg([^>]*?) width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  QString text = QString::fromUtf8(bytes);
  // The first group keeps whatever stands between the tag name and the width; a size of 640 by 480
  // gives width="640" height="480", without a unit.
  text.replace(
      sizeInMm,
      QStringLiteral("<svg\\1 width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
  return text.toUtf8();
}

bool WritePictureFile(const std::string& path, const QByteArray& picture) {
  if (path.empty()) return false;
  // The reason for a failure is dropped; callers learn only true or false.
  std::string reason;
  return ReplaceFile(
      path, std::string_view(picture.constData(), static_cast<std::size_t>(picture.size())), reason);
}

}  // namespace quorv
