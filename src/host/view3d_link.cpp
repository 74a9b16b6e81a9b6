#include "host/view3d_link.h"

#include <utility>

#include "model/localized_texts.h"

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

void LockGeometryInputButtons3D(bool locked) {
  const std::pair<const char*, int> buttons[] = {
      {"SpeedButton1", 3151}, {"SpeedButton3", 3152}, {"SpeedButton4", 3153}};
  for (const auto& [name, hint] : buttons) {
    View3D().SetButtonEnabled(name, !locked);
    View3D().SetButtonHint(name, Text(locked ? 3136 : hint));
  }
}

}  // namespace quorv
