/*
 * Passes calls between the section library windows and the windows around them through one shared
 * set of hooks. Each hook is tested at the time of the call, because calling an empty
 * std::function throws. A missing opener ends in message 9024, while the two functions that return
 * a plain answer fall back to a fixed one.
 */
#include "sections/section_library_links.h"

#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

SectionLibraryHooks& SectionLibraryLinks() {
  static SectionLibraryHooks hooks;
  return hooks;
}

void OpenUserLibrary(bool is3D, QWidget* owner, UserInterface& ui) {
  const SectionLibraryHooks& h = SectionLibraryLinks();
  if (!h.openLibrary) {
    ui.Show(MessageKind::Information, 9024, Text(9024));
    return;
  }
  h.openLibrary(is3D, owner);
}

void OpenDesignListSelection(bool is3D, QWidget* owner, UserInterface& ui) {
  const SectionLibraryHooks& h = SectionLibraryLinks();
  if (!h.openSelection) {
    ui.Show(MessageKind::Information, 9024, Text(9024));
    return;
  }
  h.openSelection(is3D, owner);
}

bool DesignListSelectionOpen(bool is3D) {
  const SectionLibraryHooks& h = SectionLibraryLinks();
  return h.selectionOpen && h.selectionOpen(is3D);
}

// With no owner or no hook the answer is true, so that the calling window may go.
bool CloseUserLibrariesOf(QWidget* owner) {
  const SectionLibraryHooks& h = SectionLibraryLinks();
  return owner == nullptr || !h.closeLibrariesOf || h.closeLibrariesOf(owner);
}

bool TransferToGeneration(const UserSectionLibrary& library, UserInterface& ui) {
  const SectionLibraryHooks& h = SectionLibraryLinks();
  const LibraryNode* n = library.Selected();
  if (n == nullptr || !n->Section) return false;
  const bool is3D = library.Is3D();
  // Both the open test and the writer of the library's own dimension must be installed; an open 2D
  // window does not help a 3D library.
  const bool open = is3D ? h.generation3DOpen && h.generation3DOpen() && h.generation3D
                         : h.generation2DOpen && h.generation2DOpen() && h.generation2D;
  if (!open) {
    ui.Show(MessageKind::Error, 2216, Text(2216));
    return false;
  }
  if (is3D)
    h.generation3D(library.Transfer3D());
  else
    h.generation2D(library.Transfer2D());
  return true;
}

}  // namespace quorv
