// The range texts of the envelope load cases ("1,3-6"): which base load
// cases or combinations the whole-frame envelopes take, in the order typed,
// repeats and overlaps counting each time.
#pragma once

#include <cstdint>
#include <string>

#include "model/model_types.h"

namespace quorv {

struct EnvelopeRangeResult {
  bool Error = false;
  int TextNo = 0;    // the first text of the refusal
  std::string Text;  // the whole message
  TBereik List;      // the case numbers, valid when Error is false
};

// Parses `text` against the cases 1..limit. Pieces are separated by
// commas; an empty piece counts as the number 0; "a-b" runs from a to b in
// either direction. A text is refused at its first fault: a character
// other than a digit, "," or "-" (1417), more than MaxRangeParts pieces
// (9000), a piece with two "-" (4378), an entry 0 (1418), an entry above
// the limit (1419 + 1420 + limit, for combinations 1421 + 1422 + limit).
EnvelopeRangeResult ParseEnvelopeRange(const std::string& text, std::int32_t limit,
                                       bool combinations);

// The text that takes every case 1..count: "" for none, "1", else "1-count".
std::string AllCasesRangeText(std::int32_t count);

}  // namespace quorv
