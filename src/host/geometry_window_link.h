// The open 2D geometry window as the windows of other rooms reach it without
// its header: the window installs itself while it exists. Null while no
// geometry window is open.
#pragma once

#include <string>

namespace quorv {

class GeometryWindowLink2D {
 public:
  virtual ~GeometryWindowLink2D() = default;

  // Paints the plot again (the model or a mark changed).
  virtual void RepaintGeometry() = 0;
  // Closes the window itself (its frame follows).
  virtual void CloseGeometry() = 0;
  // The hint of the plot picture.
  virtual void SetGeometryImageHint(const std::string& hint) = 0;
};

GeometryWindowLink2D* OpenGeometryWindowLink2D();
// Installs `link` (null: none open). The window calls it as it is made and
// goes; a window that goes clears only its own link.
void SetOpenGeometryWindowLink2D(GeometryWindowLink2D* link);
void ClearOpenGeometryWindowLink2D(GeometryWindowLink2D* link);

}  // namespace quorv
