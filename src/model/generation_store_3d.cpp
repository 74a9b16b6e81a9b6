/*
 * Owns the shared store as a function-local static, built on the first call.
 */
#include "model/generation_store_3d.h"

namespace quorv {

GenerationStore3D& AppGenerationStore3D() {
  static GenerationStore3D store;
  return store;
}

}  // namespace quorv
