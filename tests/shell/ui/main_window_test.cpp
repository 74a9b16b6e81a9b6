#include "shell/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

namespace quorv {
namespace {

TEST(MainWindow, OpensWithAnEmptyDocumentArea) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  MainWindow window;
  window.show();
  ASSERT_NE(window.mdiArea(), nullptr);
  EXPECT_EQ(window.centralWidget(), window.mdiArea());
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorv"));
}

}  // namespace
}  // namespace quorv
