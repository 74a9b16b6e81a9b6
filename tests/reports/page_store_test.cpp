/*
 * Writes known bytes through PageStore and reads them back, both with LoadPage and straight from
 * the page files with zlib's uncompress. The content depends on the page index, so a mixed-up page
 * shows as a difference. Some tests remove, shorten or overwrite files behind the store's back and
 * expect LoadPage to return no value instead of wrong bytes. The last test drives DeflateFile and
 * InflateFile without a store.
 */
#include "reports/page_store.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace quorv::page_store_test {
namespace {

// The pattern repeats after 251 bytes and so compresses well. Index 0 starts 0, 7, 14 and index 1
// starts 1, 8, 15, so pages with different small indexes differ in every byte.
QByteArray PageBytes(int index) {
  QByteArray bytes;
  for (int i = 0; i < 20000; ++i) bytes.append(static_cast<char>((i * 7 + index) % 251));
  return bytes;
}

// A file that cannot be opened reads as empty, just like an empty file.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PageStore, CompressedPagesAreZlibStreamsInsideTheirOwnFolder) {
  // Kept outside the inner block so that the folder can be looked up after the store is destroyed.
  QString folder;
  {
    PageStore store(true);
    ASSERT_TRUE(store.IsValid());
    folder = store.FolderPath();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.AppendPage(PageBytes(i)));
    EXPECT_EQ(store.PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const QFileInfo file(store.PageFilePath(i));
      EXPECT_EQ(file.fileName(), QStringLiteral("PreviewMetafile%1.CPR").arg(i));
      EXPECT_EQ(file.absolutePath(), QDir(folder).absolutePath());
      // A bare RFC 1950 stream: zlib's own uncompress reads it.
      const QByteArray compressed = ReadFile(file.filePath());
      // Room for more than the 20000 plain bytes: uncompress takes size as the capacity and sets
      // it to the real length, hence the resize below.
      QByteArray plain(30000, '\0');
      uLongf size = static_cast<uLongf>(plain.size());
      ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                           reinterpret_cast<const Bytef*>(compressed.constData()),
                           static_cast<uLong>(compressed.size())),
                Z_OK);
      plain.resize(static_cast<qsizetype>(size));
      EXPECT_EQ(plain, PageBytes(i));
      EXPECT_EQ(store.LoadPage(i), PageBytes(i));
    }
    // Only the compressed files stay: the plain copies live while read.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
  }
  // Destroying the store removes its folder with the pages in it.
  EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(PageStore, UncompressedPagesAndMissingOrDamagedFiles) {
  PageStore store(false);
  ASSERT_TRUE(store.AppendPage(PageBytes(0)));
  ASSERT_TRUE(store.AppendPage(QByteArray()));
  EXPECT_EQ(QFileInfo(store.PageFilePath(0)).fileName(), QStringLiteral("PreviewMetafile0"));
  EXPECT_EQ(store.LoadPage(0), PageBytes(0));
  // An appended empty page loads as an empty value, while index 2, which was never appended, gives
  // no value at all.
  EXPECT_EQ(store.LoadPage(1), QByteArray());
  EXPECT_FALSE(store.LoadPage(2).has_value());
  QFile::remove(store.PageFilePath(0));
  EXPECT_FALSE(store.LoadPage(0).has_value());

  PageStore compressed(true);
  ASSERT_TRUE(compressed.AppendPage(PageBytes(1)));
  QFile file(compressed.PageFilePath(0));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(file.size() / 2);  // cut short
  file.close();
  EXPECT_FALSE(compressed.LoadPage(0).has_value());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("not a zlib stream at all");
  file.close();
  EXPECT_FALSE(compressed.LoadPage(0).has_value());
}

TEST(PageStore, AFolderThatVanishedFailsTheWriteAndTwoStoresStayApart) {
  PageStore first(true);
  PageStore second(true);
  ASSERT_TRUE(first.AppendPage(PageBytes(0)));
  ASSERT_TRUE(second.AppendPage(PageBytes(9)));
  EXPECT_NE(first.FolderPath(), second.FolderPath());
  EXPECT_EQ(first.LoadPage(0), PageBytes(0));
  EXPECT_EQ(second.LoadPage(0), PageBytes(9));

  ASSERT_TRUE(QDir(first.FolderPath()).removeRecursively());
  EXPECT_FALSE(first.AppendPage(PageBytes(1)));
  // A failed append does not raise the count, and page 0 stays counted although its file is gone.
  EXPECT_EQ(first.PageCount(), 1);
  EXPECT_FALSE(first.LoadPage(0).has_value());
}

TEST(PageStore, EmptyAndLargeFilesSurviveTheZlibCopies) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("plain");
  for (const qsizetype size : {qsizetype{0}, qsizetype{4096}, qsizetype{1 << 20}}) {
    QByteArray bytes(size, '\0');
    // The shifted term changes the pattern every 512 bytes: index 0 gives 0, index 512 gives 1.
    for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31) ^ (i >> 9));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(DeflateFile(plain, dir.filePath("z")));
    ASSERT_TRUE(InflateFile(dir.filePath("z"), dir.filePath("back")));
    EXPECT_EQ(ReadFile(dir.filePath("back")), bytes) << size;
  }
  // A missing source must fail without leaving an output file behind.
  EXPECT_FALSE(InflateFile(dir.filePath("absent"), dir.filePath("out")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("out")));
}

}  // namespace
}  // namespace quorv::page_store_test
