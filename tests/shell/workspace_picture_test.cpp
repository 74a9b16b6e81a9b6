// The workspace picture: the file the settings choose, the reader's size
// limit and the four layouts.
#include "shell/workspace_picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace quorv::workspace_picture_test {
namespace {

// An empty name and "DefaultAchtergrond" both mean the built-in picture, which changes between
// hour 13 and hour 14. Type 0 gives no file. A relative name is joined to the picture folder, an
// absolute one is used as it stands. Type 7, read as 2, shows that type 2 also accepts a file of
// the user's own.
TEST(WorkspacePicture, ChoiceByTypeNameAndHour) {
  struct Case {
    int type;
    std::string name;
    int hour;
    std::string file;
    int kind;
  };
  const Case cases[] = {
      {2, "", 13, "/p/QV2Werkblad.BMP", 1},
      {2, "DefaultAchtergrond", 14, "/p/QV2Werkblad2.BMP", 2},
      {0, "DefaultAchtergrond", 13, "", 1},
      {1, "sea.jpg", 13, "/pics/sea.jpg", 3},
      {1, "/abs/sea.jpg", 13, "/abs/sea.jpg", 3},
      {7, "sea.jpg", 0, "/pics/sea.jpg", 3},  // a type outside 0-3 reads as 2
  };
  for (const Case& c : cases) {
    const WorkspacePictureChoice choice = ChooseWorkspacePicture(c.type, "/pics", c.name, c.hour, "/p/");
    EXPECT_EQ(choice.file, c.file) << c.name << " " << c.hour;
    EXPECT_EQ(choice.kind, c.kind) << c.name << " " << c.hour;
  }
}

// The workspace is wider than the square picture, so stretching reaches the far corner only if it
// ignores the proportions. Tiles of 50 fit exactly, 4 across and 2 down, which puts the last
// picture pixel at 199,99.
TEST(WorkspacePicture, FourLayoutsOnAWideWorkspace) {
  QImage picture(50, 50, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QColor grey(90, 90, 90);
  struct Case {
    int layout;
    QPoint inside;   // a pixel of the picture
    QPoint outside;  // a pixel of the background (none: -1)
  };
  const Case cases[] = {
      {LayoutCentred, {100, 50}, {0, 0}},
      {LayoutStretched, {199, 99}, {-1, -1}},
      {LayoutTiled, {199, 99}, {-1, -1}},
      {LayoutTopLeft, {0, 0}, {199, 99}},
  };
  for (const Case& c : cases) {
    const QImage out = LayOutWallpaper(picture, QSize(200, 100), c.layout, grey);
    ASSERT_EQ(out.size(), QSize(200, 100));
    EXPECT_EQ(out.pixelColor(c.inside), QColor(Qt::red)) << c.layout;
    // Stretched and tiled pictures leave no background to look at; -1 skips the test.
    if (c.outside.x() >= 0) {
      EXPECT_EQ(out.pixelColor(c.outside), grey) << c.layout;
    }
  }
  // Centred: the picture spans x 75..124, y 25..74.
  const QImage centred = LayOutWallpaper(picture, QSize(200, 100), LayoutCentred, grey);
  EXPECT_EQ(centred.pixelColor(74, 50), grey);
  EXPECT_EQ(centred.pixelColor(75, 25), QColor(Qt::red));
  EXPECT_EQ(centred.pixelColor(125, 50), grey);
}

// Whatever cannot be read gives a null image and not an exception: a picture over the size limit,
// a file that is no picture and a missing file.
TEST(WorkspacePicture, ReaderSkipsWhatItCannotOrMustNotRead) {
  QTemporaryDir dir;
  // A BMP header announcing 20000 x 20000 pixels, without the pixels.
  QByteArray header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  auto put32 = [&header](int at, qint32 v) { qToLittleEndian(v, header.data() + at); };
  put32(10, 54);
  put32(14, 40);
  put32(18, 20000);
  put32(22, 20000);
  qToLittleEndian<quint16>(1, header.data() + 26);
  qToLittleEndian<quint16>(24, header.data() + 28);
  const QString huge = dir.filePath(QStringLiteral("huge.bmp"));
  QFile f(huge);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(header);
  // Closing writes the buffered bytes out before the reader opens the file by name.
  f.close();
  EXPECT_TRUE(ReadWorkspacePicture(huge.toStdString()).isNull());
  const QString text = dir.filePath(QStringLiteral("note.bmp"));
  QFile t(text);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("not a picture");
  t.close();
  EXPECT_TRUE(ReadWorkspacePicture(text.toStdString()).isNull());
  EXPECT_TRUE(ReadWorkspacePicture(dir.filePath(QStringLiteral("missing.bmp")).toStdString()).isNull());
  // The counterpart: a small picture of the same format must be read, so the null results above
  // are not simply the answer to every BMP.
  QImage small(8, 4, QImage::Format_RGB32);
  small.fill(Qt::blue);
  const QString good = dir.filePath(QStringLiteral("good.bmp"));
  ASSERT_TRUE(small.save(good));
  EXPECT_EQ(ReadWorkspacePicture(good.toStdString()).size(), QSize(8, 4));
}

}  // namespace
}  // namespace quorv::workspace_picture_test
