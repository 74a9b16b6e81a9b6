/*
 * Lets the crossing search reach the open windows through their global pointers, skipping a 2D or
 * 3D window that is closed.
 */
#include "input2d/ui/crossing_search_windows.h"

#include <QComboBox>
#include <QString>

#include "draw2d/ui/geometry_window_2d.h"
#include "input2d/ui/beam_positions_window.h"
#include "view3d/ui/window_3d.h"

namespace quorv {

namespace {

class WindowCrossingSearchHost : public CrossingSearchHost {
 public:
  bool BeamPositionWindowOpen() override { return !Form2.isNull(); }
  void Repaint2D() override {
    if (Form43) Form43->requestRepaint();
  }
  void RefillAndRepaint3D(const std::vector<std::string>& beamNumbers) override {
    if (!PlotGeometrie3D) return;
    if (auto* list = qobject_cast<QComboBox*>(PlotGeometrie3D->Part("ComboBox1"))) {
      list->clear();
      for (const std::string& n : beamNumbers) list->addItem(QString::fromStdString(n));
      // No selection and an empty text, so that no beam number from the old list stays displayed.
      list->setCurrentIndex(-1);
      list->setEditText(QString());
    }
    PlotGeometrie3D->FormPaint();
  }
};

}  // namespace

// One host without state of its own, created at the first call and shared by later callers.
CrossingSearchHost& ProgramCrossingSearchHost() {
  static WindowCrossingSearchHost host;
  return host;
}

}  // namespace quorv
