// The choice between the band and the sparse factor of one matrix, by one
// rule for every solver that has both (the 3D statics, the lowest modes),
// and the calculation log's line that names the factor taken beside the
// estimates of both.
#pragma once

#include <string>

#include "model/sparse_cholesky.h"

namespace quorv {

struct FactorEstimates {
  // The band's stored entries and the operations of its factorisation, and
  // whether its work fits the free memory.
  double BandEntries = 0.0;
  double BandFlops = 0.0;
  bool BandFits = false;
  // Whether the sparse factor was analysed at all (SparseTrialWanted), and
  // whether that analysis succeeded; its factor's entries and operations,
  // and whether its work fits the free memory.
  bool SparseTried = false;
  bool SparseAnalysed = false;
  double SparseEntries = 0.0;
  double SparseFlops = 0.0;
  bool SparseFits = false;
};

// Whether the sparse factor is analysed: not for a band that fits and whose
// factorisation is cheap (SparseTrialBandFlops).
inline bool SparseTrialWanted(double bandFlops, bool bandFits) {
  return !bandFits || !(bandFlops < SparseTrialBandFlops);
}

// With the analysis made: whether the sparse factor is taken. It must fit;
// then it is taken where the band does not fit, or where it needs few
// enough of the band's operations (SparseFactorPays).
inline bool SparseFactorChosen(const FactorEstimates& e) {
  return e.SparseAnalysed && e.SparseFits &&
         (!e.BandFits || SparseFactorPays(e.BandFlops, e.SparseFlops));
}

// "Factorisation by the band: band .. entries, .. operations; sparse factor
// .. entries, .. operations", or by the sparse factor; the sparse part only
// where it was tried, and where its analysis failed, that it could not be
// estimated.
std::string FactorChoiceLogLine(bool sparseTaken, const FactorEstimates& e);

}  // namespace quorv
