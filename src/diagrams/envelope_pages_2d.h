// The envelope pages of one 2D beam in the envelope window: the envelopes
// of the window's cases computed afresh on every paint, then the page of the
// selected tab: the forces page (moment, shear and normal-force envelopes),
// the stress page or, for a concrete beam, the reinforcement page, and the
// unity page. Every diagram is the outline sequence of the envelope band
// drawn with the per-beam page's drawers, twice per panel.
//
// The page object owns the arrays (sized once, reused by every paint); no
// paint writes the job.
#pragma once

#include <cstdint>
#include <vector>

#include "beamplot2d/beam_page_2d.h"
#include "diagrams/envelope_band.h"
#include "diagrams/envelopes_2d.h"

namespace quorv {

struct EnvelopePage2D {
  EnvelopePage2D(PlotCanvas& canvas, PlotMapping& mapping, const ProgramState& state,
                 const Settings& options)
      : Page(canvas, mapping, state, options) {}

  // The canvas, mapping and options of the paint, and the notices the
  // drawers leave (shown once by the window after the paint).
  BeamPlotPage2D Page;
  BeamEnvelopes2D Env;
  DiagramOutline Outline{};
  // What the page drew last: none (window closed), or the page of its tab.
  BeamPageKind2D Drawn = BeamPageKind2D::None;
  // Flat lines and zero ratios the pages draw in place of values.
  TKrachtsverdeling Zeros, Flat;
  std::vector<double> ZeroRatios;
};

// The envelopes of `Beam` over the window's list (base cases or
// combinations) and the page of the window's selected tab. Nothing while
// the window is closed. Rainbow colours are off from the first envelope
// paint on (in memory; the stored setting is left alone), and the canvas
// paints for the envelope window only for the length of the call. Returns
// the number of cases enveloped.
std::int32_t DrawBeamEnvelopes2D(EnvelopePage2D& page, const Job& job, Results& results,
                                 TBeamEvaluation2D& state, BeamPointChecks2D& checks,
                                 UserInterface& ui, const EnvelopeWindowState& window,
                                 bool Combinations, std::int32_t Beam);

// The page of the selected tab from the envelopes computed last.
void DrawEnvelopePages2D(EnvelopePage2D& page, const Job& job, const Results& results,
                         const TBeamEvaluation2D& state, const EnvelopeWindowState& window,
                         bool Combinations);
// The unity page; EC3Title chooses the Eurocode 3 title.
void DrawUnityEnvelopePage2D(EnvelopePage2D& page, const Job& job, const Results& results,
                             const TBeamEvaluation2D& state, const EnvelopeWindowState& window,
                             bool Combinations, bool EC3Title);

}  // namespace quorv
