// Picking a beam in the whole-frame result plots of a 2D job: the beam
// under the pointer, and what a click on it opens: the envelope window of
// that beam with the envelope cases (when envelopes are drawn), else a new
// per-beam window on the beam, the case tab and the kind of diagram shown.
// Logic only; the load and result window calls it from its pointer handlers.
#pragma once

#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "model/function_ref.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// The beam nearest to `device` within `tolerance` device units, its
// ends placed by `toDevice`: BeamHit and PickedBeam (0-based, -1 for none).
struct BeamHitResult2D {
  bool BeamHit = false;
  std::int32_t PickedBeam = -1;
};
BeamHitResult2D HitTestBeam(const Job& job, FunctionRef<QPoint(double, double)> toDevice,
                            QPoint device, int tolerance = 4);

// The result the options window has chosen.
enum class ResultChoice2D {
  SupportReactions,
  Reinforcement,
  Moments,
  ShearForces,
  NormalForces,
  UnityChecks,
  ElasticStresses
};

// The kind of diagram a click asks the per-beam or envelope window for;
// Keep leaves the window's tab as it was created.
enum class KindMeaning2D { Keep, Forces, Stresses, UnityCheck };
KindMeaning2D KindOfResultChoice(ResultChoice2D choice);
// The tab of `tabs` that shows `meaning`: 0 for the forces, the tab named
// "Unity check" or "Stresses" (with reinforcement "Stresses/Reinforcement");
// -1 when the window has no such tab or the meaning is Keep.
int KindTabOf(const std::vector<std::string>& tabs, KindMeaning2D meaning);

// What a click hands to the envelope window: the beam (1-based), the
// envelope cases, whether they are combinations, the list as text ("1,2,4")
// and the caption of its label.
struct EnvelopePick2D {
  std::int32_t Beam = 0;
  std::vector<std::int32_t> Cases;
  bool Combinations = false;
  std::string ListText;
  std::string Label1;
  KindMeaning2D Kind = KindMeaning2D::Keep;
};
EnvelopePick2D MakeEnvelopePick(const JobDisplayState& display, std::int32_t hoveredBeam,
                                bool baseCasesShown, ResultChoice2D choice);

// The envelope window of one beam as the result window reaches it; until one
// is installed, a pick tells the user that the window is not available.
class EnvelopeWindowLink {
 public:
  virtual ~EnvelopeWindowLink() = default;
  virtual void OpenOnBeam(const EnvelopePick2D& pick, UserInterface& ui);
  // The open window shows beam `beam` (0-based) chosen in the geometry
  // window; false while no envelope window is open.
  virtual bool IsOpen() const { return false; }
  virtual void ShowBeam(int /*beam*/) {}
  // The beam box's change handler runs on the beam it holds.
  virtual void BeamChange() {}
  // Closes the open window.
  virtual void Close() {}
  // The open window shows its kind tab `tab` (when it has one).
  virtual void SelectKindTab(int /*tab*/) {}
};
EnvelopeWindowLink& EnvelopeWindow2D();
void InstallEnvelopeWindowLink(EnvelopeWindowLink* link);

}  // namespace quorv
