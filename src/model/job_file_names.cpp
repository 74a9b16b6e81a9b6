/*
 * Splits a file name at the dot of its last extension and builds new names from the parts. One
 * private helper finds that dot for both the base name and the extension, so the two agree on
 * where the cut falls.
 */
#include "model/job_file_names.h"

#include <cctype>

#include "model/localized_texts.h"

namespace quorv {

namespace {

// Index of the dot that starts the last extension, or npos.
std::size_t ExtensionDot(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return std::string::npos;
  // A dot before the last slash belongs to a folder: in "/jobs.old/frame" the dot is at 5 and the
  // slash at 9.
  if (slash != std::string::npos && dot < slash) return std::string::npos;
  return dot;
}

}  // namespace

std::string JobBaseNameOf(const std::string& jobFileName) {
  const std::size_t dot = ExtensionDot(jobFileName);
  return dot == std::string::npos ? jobFileName : jobFileName.substr(0, dot);
}

std::string DerivedFileName(const std::string& base, std::string_view suffix) {
  std::string name = base;
  name.append(suffix);
  return name;
}

std::string OutputFileNameOf(const std::string& jobFileName, bool is3D) {
  return DerivedFileName(JobBaseNameOf(jobFileName), is3D ? ".q3u" : ".qvu");
}

std::string UpperExtension(const std::string& fileName) {
  const std::size_t dot = ExtensionDot(fileName);
  if (dot == std::string::npos) return {};
  std::string ext = fileName.substr(dot);
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

std::string MissingFileMessage(const std::string& fileName) {
  return Text(1443) + ": " + fileName;
}

}  // namespace quorv
