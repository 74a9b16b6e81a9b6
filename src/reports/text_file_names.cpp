/*
 * The extension begins at the last dot only if that dot stands after the last slash, so "a.b/c"
 * gets the new one appended and "a/c.txt" has its own replaced.
 */
#include "reports/text_file_names.h"

namespace quorv {

QString ChangeFileExtension(const QString& path, const QString& extension) {
  const qsizetype folderEnd = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot > folderEnd) return path.left(dot) + extension;
  return path + extension;
}

QString SaveAsFileName(const QString& chosen, int filterIndex) {
  return ChangeFileExtension(chosen,
                             filterIndex == 1 ? QStringLiteral(".TXT") : QStringLiteral(".RTF"));
}

}  // namespace quorv
