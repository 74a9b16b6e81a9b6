#include "engine3d/case_results_3d.h"

namespace quorv {

void WriteCaseResults3D(Job&, ProgramState&, OutputTextFile&, bool, std::int32_t, bool,
                        const ModalResults3D&) {}

}  // namespace quorv
