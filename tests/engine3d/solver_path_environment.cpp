// The engine's tests, and those of the earthquake road and the design
// passes, run a second time with every 3D static solution on the sparse
// factor (ctest's *_on_the_sparse_factor set QUORV_TEST_SOLVER_PATH_3D=sparse),
// so that each closed form and hand value they check holds on both paths;
// "band" forces the band.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine3d/sparse_system_3d.h"

namespace quorv::solver_path_environment {
namespace {

class ForcedSolverPath : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* value = std::getenv("QUORV_TEST_SOLVER_PATH_3D");
    const std::string path = value ? value : "";
    if (path == "sparse") SetSolverPath3D(SolverPath3D::Sparse);
    if (path == "band") SetSolverPath3D(SolverPath3D::Band);
  }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ForcedSolverPath);

}  // namespace
}  // namespace quorv::solver_path_environment
