// The pages of one print preview, one file per page in a private temporary
// folder: "PreviewMetafile" + the 0-based page index, and with compression
// only that file's bytes as one zlib stream under the same name + ".CPR".
// The folder is private to the store, so two previews never touch each
// other's pages nor a file of the user's, and the destructor removes it with
// everything in it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace quorv {

class PageStore {
 public:
  explicit PageStore(bool compress);

  bool Compressing() const { return compress_; }
  // False when the temporary folder could not be made.
  bool IsValid() const { return folder_.isValid(); }
  QString FolderPath() const { return folder_.path(); }
  // The absolute name of the file that holds the page (".CPR" when compressing).
  QString PageFilePath(int index) const;
  int PageCount() const { return pageCount_; }

  // Stores the bytes of page `PageCount()`; false when its file cannot be
  // written, in which case the page is not counted.
  bool AppendPage(const QByteArray& page);
  // The bytes of a stored page; nullopt when its file is missing or damaged.
  std::optional<QByteArray> LoadPage(int index) const;

 private:
  QString PlainFilePath(int index) const;

  bool compress_;
  QTemporaryDir folder_;
  int pageCount_ = 0;
};

// zlib file copies of the page store: `source` deflated at the fastest level
// into `target` (one RFC 1950 stream), and inflated back in 4096-byte blocks.
// Both return false, and leave no target, when a file cannot be read or
// written or the stream is damaged.
bool DeflateFile(const QString& source, const QString& target);
bool InflateFile(const QString& source, const QString& target);

}  // namespace quorv
