#include "reports/page_store.h"

#include <zlib.h>

#include <QFile>
#include <array>
#include <string>
#include <string_view>

#include "model/atomic_file.h"

namespace quorv {

namespace {

constexpr int BlockSize = 4096;
const QString PageFileStem = QStringLiteral("PreviewMetafile");
const QString CompressedSuffix = QStringLiteral(".CPR");

bool WriteAll(AtomicFile& target, const char* data, qint64 size) {
  return size == 0 || target.Write(std::string_view(data, static_cast<std::size_t>(size)));
}

bool DeflateInto(QFile& source, AtomicFile& target) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
  std::array<char, BlockSize> in{};
  std::array<char, BlockSize> out{};
  bool ok = true;
  int flush = Z_NO_FLUSH;
  while (ok && flush != Z_FINISH) {
    const qint64 read = source.read(in.data(), BlockSize);
    if (read < 0) {
      ok = false;
      break;
    }
    flush = source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(read);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = BlockSize;
      if (deflate(&stream, flush) == Z_STREAM_ERROR) ok = false;
      ok = ok && WriteAll(target, out.data(), BlockSize - stream.avail_out);
    } while (ok && stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return ok;
}

bool InflateInto(QFile& source, AtomicFile& target) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<char, BlockSize> in{};
  std::array<char, BlockSize> out{};
  int status = Z_OK;
  bool ok = true;
  while (ok && status != Z_STREAM_END) {
    const qint64 read = source.read(in.data(), BlockSize);
    // Input that ends before the stream's end marker is a damaged file.
    if (read <= 0) {
      ok = false;
      break;
    }
    stream.next_in = reinterpret_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(read);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = BlockSize;
      status = inflate(&stream, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) ok = false;
      ok = ok && WriteAll(target, out.data(), BlockSize - stream.avail_out);
    } while (ok && status != Z_STREAM_END && stream.avail_out == 0);
  }
  inflateEnd(&stream);
  return ok;
}

bool CopyFile(const QString& sourcePath, const QString& targetPath, bool inflating) {
  QFile source(sourcePath);
  AtomicFile target;
  if (!source.open(QIODevice::ReadOnly)) return false;
  if (!target.Begin(targetPath.toStdString())) return false;
  const bool ok = inflating ? InflateInto(source, target) : DeflateInto(source, target);
  if (ok && target.Commit()) return true;
  target.Abandon();
  return false;
}

}  // namespace

bool DeflateFile(const QString& source, const QString& target) {
  return CopyFile(source, target, false);
}

bool InflateFile(const QString& source, const QString& target) {
  return CopyFile(source, target, true);
}

PageStore::PageStore(bool compress) : compress_(compress) {}

QString PageStore::PlainFilePath(int index) const {
  return folder_.filePath(PageFileStem + QString::number(index));
}

QString PageStore::PageFilePath(int index) const {
  return compress_ ? PlainFilePath(index) + CompressedSuffix : PlainFilePath(index);
}

bool PageStore::AppendPage(const QByteArray& page) {
  if (!IsValid()) return false;
  const QString plain = PlainFilePath(pageCount_);
  std::string reason;
  if (!ReplaceFile(plain.toStdString(),
                   std::string_view(page.constData(), static_cast<std::size_t>(page.size())),
                   reason))
    return false;
  if (compress_) {
    const bool compressed = DeflateFile(plain, PageFilePath(pageCount_));
    QFile::remove(plain);
    if (!compressed) return false;
  }
  ++pageCount_;
  return true;
}

std::optional<QByteArray> PageStore::LoadPage(int index) const {
  if (index < 0 || index >= pageCount_) return std::nullopt;
  const QString plain = PlainFilePath(index);
  if (compress_ && !InflateFile(PageFilePath(index), plain)) return std::nullopt;
  QFile file(plain);
  std::optional<QByteArray> bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  file.close();
  // The plain copy of a compressed page lives only while it is read.
  if (compress_) file.remove();
  return bytes;
}

}  // namespace quorv
