#include "model/caption_text.h"

#include <filesystem>

#include "model/localized_texts.h"

namespace quorv {

namespace {

inline constexpr std::size_t MaxCaptionNameLength = 24;

// The byte length of the first `count` UTF-8 characters of s (all of s when
// it has fewer).
std::size_t Utf8Prefix(const std::string& s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t chars = 0; i < s.size() && chars < count; ++chars) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

std::string UpperCaseCopy(const std::string& s) {
  std::string result = s;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string JobCaptionName(const std::string& fileName) {
  std::string name = std::filesystem::path(fileName).stem().string();
  const std::size_t cut = Utf8Prefix(name, MaxCaptionNameLength);
  if (cut < name.size()) name = name.substr(0, cut) + "...";
  return Text(1987) + name;
}

}  // namespace quorv
