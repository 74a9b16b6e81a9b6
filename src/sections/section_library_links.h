// How the user section libraries, the design-list selection windows and the
// ratio window of the 3D design list reach the windows around them without
// including one another: the windows' room installs the openers; the
// generation and beam-properties windows install their targets while they
// exist (an empty target is a closed window).
#pragma once

#include <functional>

#include "sections/design_list_selection.h"
#include "sections/user_section_library.h"

class QWidget;
class QAbstractScrollArea;

namespace quorv {

class UserInterface;
class DesignListRatios3D;

struct SectionLibraryHooks {
  // ---- Installed by the windows' room ---------------------------------------------
  // Opens the library or the selection window of a dimension owned by
  // `owner`; an open one is closed first.
  std::function<void(bool is3D, QWidget* owner)> openLibrary;
  std::function<void(bool is3D, QWidget* owner)> openSelection;
  std::function<bool(bool is3D)> selectionOpen;
  // Closes the library windows `owner` holds (its own and those of the
  // windows it owns), each with its question about changes; false when one
  // stays open.
  std::function<bool(QWidget* owner)> closeLibrariesOf;
  // The ratio window above the 3D beam-properties window.
  std::function<void()> openRatioWindow;
  std::function<void()> closeRatioWindow;
  std::function<bool()> ratioWindowOpen;

  // ---- Installed by the generation windows ---------------------------------------------
  std::function<bool()> generation2DOpen, generation3DOpen;
  std::function<void(const LibraryTransfer2D&)> generation2D;
  std::function<void(const LibraryTransfer3D&)> generation3D;

  // ---- Installed by the beam-properties windows while they are open --------------------
  DesignListGridLink beamProps2D, beamProps3D;
  // The 3D window's frame and its design-list grid (the ratio window sits
  // above the one and scrolls with the other), and where its model keeps
  // the ratio window.
  std::function<QWidget*()> beamProps3DFrame;
  std::function<QAbstractScrollArea*()> beamProps3DDesignGrid;
  std::function<void(DesignListRatios3D* ratios)> setBeamProps3DRatios;
};
SectionLibraryHooks& SectionLibraryLinks();

// The openers of the calling windows: 9024 while the windows' room
// installed nothing.
void OpenUserLibrary(bool is3D, QWidget* owner, UserInterface& ui);
void OpenDesignListSelection(bool is3D, QWidget* owner, UserInterface& ui);
bool DesignListSelectionOpen(bool is3D);
// A window that owns library windows lets them ask about their changes
// before it goes: false when one of them stays open, and the window then
// stays open too.
bool CloseUserLibrariesOf(QWidget* owner);
// "To generation window": the selected section's field texts into the open
// generation window of the library's dimension; 2216 when it is closed.
// False when nothing was written.
bool TransferToGeneration(const UserSectionLibrary& library, UserInterface& ui);

}  // namespace quorv
