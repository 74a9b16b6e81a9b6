#include "model/plot_line_choice.h"

namespace quorv {

bool& SmoothLinesChosen() {
  static bool chosen = false;
  return chosen;
}

}  // namespace quorv
