#include "engine2d/beam_result_store_2d.h"

#include "model/result_vectors.h"

namespace quorv {

void FillBeamResultStore2D(const Job& job, Results& results, UserInterface& ui) {
  AllocResultStore2D(results, job.BaseCaseCount, job.BeamCount, ui);
  std::int64_t j = 0;
  for (std::int64_t k = 0; k < job.BaseCaseCount; ++k)
    for (std::int64_t b = 0; b < job.BeamCount; ++b)
      for (std::int64_t m = 0; m < 6; ++m)
        SetResultStore2D(job, results, k, b, m, GetSystemValue(results, j++));
}

}  // namespace quorv
