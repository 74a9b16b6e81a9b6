// The units-window opener: closed and inert until the units command installs
// its side, and closed again when that side is taken away.
#include "host/units_window_opener.h"

#include <gtest/gtest.h>

namespace quorv::units_window_opener_test {
namespace {

TEST(UnitsWindowOpener, ClosedUntilInstalledAndAfterAnEmptyInstall) {
  InstallUnitsWindowOpener({});
  OpenUnitsWindow();
  CloseUnitsWindow();
  EXPECT_FALSE(UnitsWindowOpen());

  bool open = false;
  int opened = 0;
  InstallUnitsWindowOpener({[&] {
                              ++opened;
                              open = true;
                            },
                            [&] { open = false; }, [&] { return open; }});
  OpenUnitsWindow();
  EXPECT_TRUE(UnitsWindowOpen());
  EXPECT_EQ(opened, 1);
  CloseUnitsWindow();
  EXPECT_FALSE(UnitsWindowOpen());

  open = true;
  InstallUnitsWindowOpener({});
  EXPECT_FALSE(UnitsWindowOpen());
  OpenUnitsWindow();
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace quorv::units_window_opener_test
