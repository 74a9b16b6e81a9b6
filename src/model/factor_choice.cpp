/*
 * Builds the log line on the chosen factor from numbered texts, with the estimates in scientific
 * notation.
 */
#include "model/factor_choice.h"

#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

std::string Scientific(double x) {
  return FormatFloat(x, "0.000E+00");
}

}  // namespace

std::string FactorChoiceLogLine(bool sparseTaken, const FactorEstimates& e) {
  std::string line = Text(sparseTaken ? 9720 : 9718) +
                     FillText(9716, {Scientific(e.BandEntries), Scientific(e.BandFlops)});
  // An untried sparse factor adds nothing; a failed analysis adds a fixed text, without its
  // figures.
  if (e.SparseTried)
    line += e.SparseAnalysed
                ? FillText(9717, {Scientific(e.SparseEntries), Scientific(e.SparseFlops)})
                : Text(9719);
  return line;
}

}  // namespace quorv
