// The 2D geometry window painting the geometry picture for the output text,
// off screen, and gone afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "../frame_fixtures.h"
#include "draw2d/ui/geometry_picture_source_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "reports/picture_paste.h"

namespace quorv::geometry_picture_source_test {
namespace {

// Lets one PictureRun paste the 2D geometry window's picture into a small text document, then
// reads the image back out of that document. Text, registry and window are real, while the user
// interface only records. The source is taken out of the application-wide AppPictureSources before
// the result is inspected.
TEST(GeometryPictureSource2D, TheGeometryPictureGoesBelowTheInputHeader) {
  ScopedLanguage english(2);
  Job job = testing::Frame({{0, 0}, {6, 0}, {6, 4}}, {{1, 2}, {2, 3}});
  ProgramState state;
  RecordingUserInterface ui;
  RegisterGeometryPictureSource2D(job, state, ui);
  QTextDocument d;
  d.setPlainText(QString::fromStdString("Job\n" + Text(2752) + "\nnodes\n"));
  PasteSettings settings;
  {
    // The run lives in its own block, so it has ended before its source is unregistered and the
    // pending events are handled.
    PictureRun run(d, job, AppPictureSources(), settings, state);
    run.Geometry();
    EXPECT_EQ(run.PictureCount(), 1);
  }
  AppPictureSources().Unregister(PictureWindow::Geometry2D);
  QApplication::processEvents();
  EXPECT_TRUE(geometry2D.isNull());
  // Blocks count from 0: "Job", then the header line, so block 2 is the one directly below the
  // header.
  const QTextBlock block = d.findBlockByNumber(2);
  ASSERT_TRUE(block.isValid());
  const QTextImageFormat f = block.begin().fragment().charFormat().toImageFormat();
  ASSERT_TRUE(f.isValid());
  const QImage picture = d.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
  EXPECT_GT(picture.width(), 200);
  EXPECT_LE(picture.width(), 520);
  // Something is drawn: more than the background's one colour.
  QList<QRgb> seen;
  // One pixel in nine is enough to meet a second colour.
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3)
      if (!seen.contains(picture.pixel(x, y))) seen.push_back(picture.pixel(x, y));
  EXPECT_GT(seen.size(), 1);
  if (const QByteArray dir = qgetenv("QUORV_GRAB_DIR"); !dir.isEmpty())
    picture.save(QString::fromLocal8Bit(dir) + "/pasted_geometry_2d.png");
}

}  // namespace
}  // namespace quorv::geometry_picture_source_test
