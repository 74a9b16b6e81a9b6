// Copying all data of one beam to a list of other beams (the copy window of
// the 2D and 3D beam-properties windows), without widgets: the copy table
// on the job, and the window's source box, target field and Copying button.
// The windows refresh their grids through the hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/model_types.h"

namespace quorv {

struct Job;
class UserInterface;

// Sizes every per-beam list the copy writes for the current beam count (a
// list is lengthened, never shortened).
void SizeBeamCopyLists(Job& job);
// Copies the stored properties of beam `source` to beam `target` by the
// job's kind and checks; the lists must have been sized. Nothing when a
// number lies outside 1..BeamCount or both are the same beam.
void CopyAllBeamData(Job& job, std::int32_t source, std::int32_t target);

class BeamCopyWindow {
 public:
  BeamCopyWindow(Job& job, UserInterface& ui);

  // Opening: the source items, the beam count, source 1.
  void FormCreate();
  // The source box changed: CopySourceBeam takes its number (0 when it is
  // none); outside 1..BeamCount warns 4474.
  void ChooseSourceBeam(const std::string& text);
  // The target field: digits, commas and minus signs only.
  std::string FilterTargetBeams(std::string text);
  // Copying; true when the beams were copied.
  bool CopyBeamProperties();

  std::int32_t CopySourceBeam = 1;
  std::string SourceText = "1";
  std::string TargetText;
  std::vector<std::string> SourceItems;
  std::string BeamCountText;

  // Refresh of the open beam-properties window: each copied target, then
  // once after the last.
  std::function<void(std::int32_t target)> onTargetCopied;
  std::function<void()> onCopyDone;
  // The Eurocode 3 data window is open: its grids are reloaded after a copy.
  std::function<bool()> eurocode3Open;
  std::function<void()> fillEurocode3Grids;

 private:
  Job& job_;
  UserInterface& ui_;
};

}  // namespace quorv
