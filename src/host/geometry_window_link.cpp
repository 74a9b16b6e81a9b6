/*
 * Keeps one unowned pointer to the open geometry window.
 */
#include "host/geometry_window_link.h"

namespace quorv {

namespace {

GeometryWindowLink2D* openLink = nullptr;

}  // namespace

GeometryWindowLink2D* OpenGeometryWindowLink2D() { return openLink; }

void SetOpenGeometryWindowLink2D(GeometryWindowLink2D* link) { openLink = link; }

void ClearOpenGeometryWindowLink2D(GeometryWindowLink2D* link) {
  // If a newer window has already installed itself, the older one's clearing leaves that link
  // alone.
  if (openLink == link) openLink = nullptr;
}

}  // namespace quorv
