#include "shell/ui/main_window.h"

#include <gtest/gtest.h>

#include <QMdiArea>

#include "model/localized_texts.h"

namespace quorv {
namespace {

TEST(MainWindow, OpensWithAnEmptyDocumentArea) {
  MainWindow window;
  window.show();
  ASSERT_NE(window.mdiArea(), nullptr);
  EXPECT_EQ(window.centralWidget(), window.mdiArea());
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorv"));
}

// The string tables are part of the core library; a program that links it
// through the window library sees the same texts.
TEST(StringTablesInTheProgram, AreLinkedIn) {
  EXPECT_EQ(GetString(EnglishResOffset, 0), "English");
  EXPECT_EQ(GetString(GermanResOffset, 0), "Deutsch");
  EXPECT_FALSE(GetString(DutchResOffset, 1598).empty());
}

}  // namespace
}  // namespace quorv
