#include "host/file_chooser.h"

#include <gtest/gtest.h>

namespace quorv::file_chooser_test {
namespace {

TEST(DialogFilterEntriesTest, PairsBecomeQtEntries) {
  using Entries = std::vector<std::string>;
  // Descriptions that name their patterns already, as the open dialog's text does.
  EXPECT_EQ(
      DialogFilterEntries("Input 2-Dimensional (*.qvi)|*.qvi|Input 3-Dimensional (*.q3i)|*.q3i"),
      (Entries{"Input 2-Dimensional (*.qvi)", "Input 3-Dimensional (*.q3i)"}));
  // The save and delete dialogs' texts write the group in braces.
  EXPECT_EQ(DialogFilterEntries("Input {*.qvi}|*.qvi|{*.q3i}|*.q3i"),
            (Entries{"Input (*.qvi)", "(*.q3i)"}));
  EXPECT_EQ(DialogFilterEntries("Input 3D Quorvel {*.q3i}|*.q3i"),
            (Entries{"Input 3D Quorvel (*.q3i)"}));
  EXPECT_EQ(DialogFilterEntries("Jobs|*.qvi;*.q3i"), (Entries{"Jobs (*.qvi *.q3i)"}));
  EXPECT_EQ(DialogFilterEntries("Jobs|*.qvi|Orphan"), (Entries{"Jobs (*.qvi)"}));
  EXPECT_TRUE(DialogFilterEntries("").empty());
}

}  // namespace
}  // namespace quorv::file_chooser_test
