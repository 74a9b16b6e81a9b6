// What the 3D beam-properties window opens of other rooms' windows: the
// code-data windows it owns and the copy window. Those rooms fill in the
// hooks when they install; a hook left empty opens nothing.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace quorv {

class UserInterface;
class SectionPickerSource;
struct Job;

struct BeamPropsHooks3D {
  // The Eurocode 3 and Eurocode 5 data windows, owned by `owner` (an open
  // one is closed first).
  std::function<void(Job&, UserInterface&, QWidget* owner)> openEurocode3Data;
  std::function<void(Job&, UserInterface&, QWidget* owner)> openEurocode5Data;
  // The Eurocode 3 data window for the design-list entries, owned by
  // `owner` (an open one is closed first).
  std::function<void(Job&, UserInterface&, QWidget* owner)> openEurocode3DesignList;
  // The EN 1992-1-1 concrete factors, owned by `owner` (an open one is
  // closed first).
  std::function<void(Job&, UserInterface&, QWidget* owner)> openConcreteFactors;
  // The copy window owned by `owner`, unless one is open: `targetCopied`
  // after each beam written, `copyDone` after the copying.
  std::function<void(Job&, UserInterface&, QWidget* owner,
                     std::function<void(std::int32_t beam)> targetCopied,
                     std::function<void()> copyDone)>
      openCopyWindow;

  // The 3D section picker over `source`, a window of `owner` (an open one is
  // closed first); the picker's room installs it.
  std::function<QWidget*(Job&, SectionPickerSource&, QWidget* owner)> showSectionPicker3D;
  // "&Standard steel sections" of the Eurocode 3 and warping windows: a new
  // generation window owned by `opener` (an open one is closed first), its
  // standard-section import started at once; empty while the 3D
  // beam-properties window has not installed it.
  std::function<void(QWidget* opener)> openStandardSections;
  // The code-data windows a generation reloads while they are open.
  std::function<bool()> eurocode3Open;
  std::function<void()> fillEurocode3Grids;
  std::function<bool()> warpingOpen;
  std::function<void()> loadWarpingGrids;
  // The properties window of a beam clicked in the 3D window (index beam - 1),
  // owned by `owner`; an open one is closed first. And closing an open one.
  std::function<void(QWidget* owner, int beamIndex)> openClickedBeam;
  std::function<void()> closeClickedBeam;
};

// The program's hooks; empty until the other rooms install theirs.
BeamPropsHooks3D& BeamPropsWindowHooks3D();

}  // namespace quorv
