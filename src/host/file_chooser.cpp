#include "host/file_chooser.h"

#include <filesystem>
#include <system_error>

#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

bool MayReplaceFile(UserInterface& ui, const std::string& fileName) {
  std::error_code error;
  // A name that cannot be looked at is not asked about: its write fails
  // and says so.
  if (!std::filesystem::exists(std::filesystem::path(fileName), error)) return true;
  return ui.Ask(MessageKind::Warning, TextFileExists1,
                Text(TextFileExists1) + fileName + Text(TextFileExists2),
                Buttons::YesNo) == Answer::Yes;
}

std::vector<std::string> DialogFilterEntries(std::string_view filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
    parts.emplace_back(filter.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  std::vector<std::string> entries;
  for (std::size_t k = 0; k + 1 < parts.size(); k += 2) {
    std::string patterns = parts[k + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    const std::string group = "(" + patterns + ")";
    // A description that already names its patterns keeps its own wording.
    const std::string& description = parts[k];
    const bool named =
        description.size() >= group.size() &&
        description.compare(description.size() - group.size(), group.size(), group) == 0;
    // The program's texts write the pattern group in braces: Qt wants it in
    // parentheses, once.
    const std::string braced = "{" + patterns + "}";
    const bool inBraces =
        !named && description.size() >= braced.size() &&
        description.compare(description.size() - braced.size(), braced.size(), braced) == 0;
    if (named)
      entries.push_back(description);
    else if (inBraces)
      entries.push_back(description.substr(0, description.size() - braced.size()) + group);
    else
      entries.push_back(description + " " + group);
  }
  return entries;
}

}  // namespace quorv
