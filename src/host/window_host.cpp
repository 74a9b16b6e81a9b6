#include "host/window_host.h"

namespace quorv {

WindowCommandFlags& AppWindowCommandFlags() {
  static WindowCommandFlags flags;
  return flags;
}

}  // namespace quorv
