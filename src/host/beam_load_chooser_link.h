// The one link of the 3D load windows to the 3D beam-load chooser: whether
// the chooser is open, and its marks of the load kinds present in the
// current case. Until a chooser installs itself the link says "not open"
// and does nothing, so the load windows run without it.
#pragma once

namespace quorv {

class BeamLoadChooser3DLink {
 public:
  virtual ~BeamLoadChooser3DLink() = default;
  virtual bool ChooserOpen() const { return false; }
  // Marks the choices of the load kinds the current case holds.
  virtual void MarkPresentLoadKinds() {}
};

// The program's link: the installed chooser, else the default.
BeamLoadChooser3DLink& BeamLoadChooser3D();
// Installs `link` (not owned); null puts the default back.
void InstallBeamLoadChooser3D(BeamLoadChooser3DLink* link);

}  // namespace quorv
