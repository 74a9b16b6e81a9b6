/*
 * Keeps one replaceable pointer to the beam-load chooser and falls back on a do-nothing object, so
 * callers need no null check.
 */
#include "host/beam_load_chooser_link.h"

namespace quorv {

namespace {

BeamLoadChooser3DLink*& InstalledBeamLoadChooser() {
  static BeamLoadChooser3DLink* link = nullptr;
  return link;
}

}  // namespace

BeamLoadChooser3DLink& BeamLoadChooser3D() {
  static BeamLoadChooser3DLink none;
  BeamLoadChooser3DLink* link = InstalledBeamLoadChooser();
  return link ? *link : none;
}

void InstallBeamLoadChooser3D(BeamLoadChooser3DLink* link) {
  InstalledBeamLoadChooser() = link;
}

}  // namespace quorv
