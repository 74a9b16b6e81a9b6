// What goes with a design-list entry when a design pass gives a beam its
// section, shared by the 2D and 3D passes: the entry's Eurocode 3 shape and
// the cap on how often one run may make a beam smaller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/beam_properties.h"

namespace quorv {

// The Eurocode 3 type flags, strong-axis flags and dimensions of entry l
// (list number) become those of the beam at index b (number - 1); the
// per-beam arrays grow to `beams` where shorter. An entry without a type
// leaves the beam's as they were.
void CopyDesignListShape(const TDesignListEC3Data& d, std::int32_t l, TStEig& p, std::size_t b,
                         std::size_t beams);

// How often one optimisation may reduce a beam: the list's entry count,
// or 1.5 times it (halves to even) up to the iteration limit, whichever is
// larger.
std::int32_t DesignReductionCap(std::int32_t entries, std::int32_t maxIterations);

// The entry count a typed count-box text gives: its digits in order, held
// at 9999; no digits, a negative number or a count below 2 give 2.
std::int32_t TypedDesignListCount(std::string_view text);

// The spin button beside the count box: up gives one entry more (at most
// 9999), marked active, and switches a list of the two entries a new window
// starts with on whole; down gives one fewer, not below 2.
void DesignListSpinUp(TOntwerpOptie& d);
void DesignListSpinDown(TOntwerpOptie& d);

}  // namespace quorv
