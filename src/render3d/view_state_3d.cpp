#include "render3d/view_state_3d.h"

namespace quorv {

View3DState& AppView3DState() {
  static View3DState state;
  return state;
}

}  // namespace quorv
