/*
 * Expands the topic list into a constant table and answers lookups by scanning it from the front.
 */
#include "model/help_topics.h"

#include <array>

namespace quorv {

namespace {

// Element type and size are deduced from the expanded rows, so a new row in the list needs no
// change here.
constexpr std::array Topics{
#define QUORV_HELP_TOPIC_ENTRY(name, number, page) HelpTopicEntry{HelpTopic::name, #name, page},
    QUORV_HELP_TOPICS(QUORV_HELP_TOPIC_ENTRY)
#undef QUORV_HELP_TOPIC_ENTRY
};

}  // namespace

std::span<const HelpTopicEntry> AllHelpTopics() {
  return Topics;
}

std::string_view HelpPageOf(HelpTopic topic) {
  for (const HelpTopicEntry& entry : Topics)
    if (entry.topic == topic) return entry.page;
  // Reached only for a value that is in no row, such as a cast number; the first row, Contents,
  // then serves.
  return Topics.front().page;
}

std::optional<HelpTopic> HelpTopicOf(int contextNumber) {
  for (const HelpTopicEntry& entry : Topics)
    if (static_cast<int>(entry.topic) == contextNumber) return entry.topic;
  return std::nullopt;
}

std::string HelpPageResource(HelpTopic topic, int languageNo) {
  return std::string(languageNo == 1 ? ":/help/nl/" : ":/help/en/") + std::string(HelpPageOf(topic));
}

}  // namespace quorv
