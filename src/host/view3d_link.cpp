#include "host/view3d_link.h"

namespace quorv {

namespace {
View3DLink& NoWindowLink() {
  static View3DLink link;
  return link;
}
View3DLink* installed = nullptr;
}  // namespace

View3DLink& View3D() { return installed ? *installed : NoWindowLink(); }

void InstallView3DLink(View3DLink* link) { installed = link; }

}  // namespace quorv
