// The moments and forces pages of the envelope window for a 3D beam: the
// twelve force envelopes over the window's cases (or the whole-frame
// choice), each panel drawn twice with the per-beam page's drawers, the
// band between the minimum and the maximum line.
#pragma once

#include <cstdint>

#include "diagrams/envelope_band.h"
#include "diagrams/envelopes_3d.h"
#include "diagrams/force_pages_3d.h"

namespace quorv {

// Beam `Beam` over base cases or combinations: the moments page on the
// window's tab 0, the forces page otherwise. Nothing while the window is
// closed. The six distributions are left empty. Returns the number of
// cases enveloped. The page's margins are kept in the window.
std::int32_t DrawForceEnvelopes3D(MemberPage3D& page, const Job& job, Results& results,
                                  TBeamEvaluation3D& state, UserInterface& ui,
                                  EnvelopeWindowState& window, bool Combinations,
                                  std::int32_t Beam);

// " [kN.m]  **" and its kin, with their own blanks.
std::string EnvelopeMomentLabel3D(const Job& job);
// "[kN]", "[N]", "[lb]" or "[cwt]".
std::string EnvelopeForceUnit3D(const Job& job);

// The first envelope paint switches the rainbow colours off for the rest
// of the session (the stored setting stays as it is).
void RainbowColoursOffForEnvelopes(PlotCanvas& canvas);

// For the length of one envelope paint of a 3D page: the rainbow colours
// off, the page drawing for the envelope window (a plain torsion diagram),
// the canvas painting for it; the six distributions emptied afterwards and
// the flags put back, on every way out.
class EnvelopePaint3D {
 public:
  EnvelopePaint3D(MemberPage3D& page, TBeamEvaluation3D& state);
  ~EnvelopePaint3D();
  EnvelopePaint3D(const EnvelopePaint3D&) = delete;
  EnvelopePaint3D& operator=(const EnvelopePaint3D&) = delete;

 private:
  MemberPage3D& page_;
  ReleaseDistributions3D release_;
  bool envelopeWindowOpen_, painting_;
};

}  // namespace quorv
