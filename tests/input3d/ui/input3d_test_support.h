// What the 3D window tests share: a recording 3D-window link installed for
// each test, and small 3D jobs built in code.
#pragma once

#include <string>
#include <vector>

#include "../../host/host_test_doubles.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/model_types.h"

namespace quorv::input3d_test {

using input2d_test::Child;
using input2d_test::Click;
using input2d_test::Press;
using input2d_test::RecordingInputHost;
using input2d_test::Settle;
using input2d_test::Type;
using input2d_test::TypeIntoBox;

using host_test::RecordingView3D;

// Installs a recording link for the life of the object.
class ScopedView3D {
 public:
  ScopedView3D() { InstallView3DLink(&link); }
  ~ScopedView3D() { InstallView3DLink(nullptr); }
  RecordingView3D link;
};

// A 3D job of `coords` nodes with free supports and `cases` base cases.
inline Job Frame3D(std::initializer_list<std::array<double, 3>> coords, int cases = 1) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.NodeCount = static_cast<int>(coords.size());
  job.BaseCaseCount = cases;
  SetNodeArrayLengths(job);
  SetCaseArrayLengths(job);
  int n = 0;
  for (const auto& c : coords) job.NodeCoords[static_cast<std::size_t>(n++)] = c;
  for (int k = 1; k <= job.NodeCount; ++k) job.NodeSupports[static_cast<std::size_t>(k)].fill(FreeMarker);
  job.CalcSupports = job.NodeSupports;
  return job;
}

}  // namespace quorv::input3d_test
