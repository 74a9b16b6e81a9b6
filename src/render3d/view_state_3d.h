// The state of the 3D window and its pictures that outlives one pass: the
// window's life, the bookkeeping of its view, the case it shows, the plane
// copy of the lattice, the flags of the output text window's picture
// requests and the visible-beam text. One per program (AppView3DState());
// tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorv {

struct View3DState {
  bool Window3DOpen = false;            // from the window's creation to its close
  bool WindowPainted3D = false;         // painted since its creation
  bool GeometryPaintSuspended = false;  // generation tools at work: nothing is painted
  // The next pass keeps ViewPoint3D instead of its default, once.
  bool KeepViewCentre3D = false;
  // The first camera write-back stores ReferenceView3D (view point, then eye
  // point), from which the view track bars count.
  bool SaveReferenceView3D = false;
  std::array<double, 6> ReferenceView3D{};
  // The case the last pass showed (0-based), settled once per pass by the
  // rule of the plot kind; the band and the plots read this one value.
  std::int32_t ShownCase3D = 0;
  // The force plot shows the support reactions (no support symbols then).
  bool SupportReactionsChosen3D = false;
  // The force-type window: open, and the item of its component list.
  bool ForceTypeWindowOpen = false;
  std::int32_t ForceTypeItem = 0;
  // Its click mode "values at the cursor", and the case tab of the 3D
  // window it was last given (0-based).
  bool ForceTypeValuesAtCursor = false;
  std::int32_t ForceTypeCaseTab = 0;
  // The signed first and last station value of every diagram of the last
  // force plot, by beam number - 1 (BeamCount + 1 entries), for the readout.
  std::vector<double> BeamEndValuesI3D;
  std::vector<double> BeamEndValuesJ3D;
  // What one arrow click of the window moves the picture (0.2 model diagonal).
  double PanStepX3D = 1.0;
  double PanStepY3D = 10.0;
  // Plane copy: the plane coordinate copied from and to, per plane kind - 1.
  std::array<double, 3> LatticeCopyFrom{};
  std::array<double, 3> LatticeCopyTo{};
  // The 3D window shows a calculated displacement state.
  bool DisplacementView3D = false;
  // The output text window asks for a picture of its text; while it does the
  // camera may be kept out of the view boxes.
  bool PlotForTextInsert = false;
  bool CameraWriteBackOn = true;
  // The last accepted text of the visible-beams window and the beam count it
  // was accepted for (a text of another job does not carry over).
  std::string VisibleBeamsText;
  std::int32_t VisibleBeamsCount = -1;
  // The eigenmode the window shows (1-based) and whether the animation has
  // its frames for it.
  std::int32_t EigenmodeNo3D = 1;
  bool AnimationPrimed3D = false;
  // The displacement factor the deformed shape started from (0: none yet).
  double DisplacementFactorBase = 0.0;
  // The deformed shape has proposed its multiplying factor for the result
  // shown; cleared when the window opens and when the shown result changes.
  bool MagnifierSet3D = false;
  // The lattice window: the plane coordinate by plane kind - 1, the first
  // node and beam (0-based) a plane copy looks at, and the paint of Apply or
  // Copy under way.
  std::array<double, 3> LatticePlaneCoords{};
  std::int32_t LatticeStartNode = 0;
  std::int32_t LatticeStartBeam = 0;
  bool LatticeApplyPaint = false;
  // The 3D plot-options window is open.
  bool PlotOptionsWindowOpen3D = false;
  // The next click of a graphical input starts a new selection.
  bool SelectionRestart3D = false;
  // The beam input, not the tape measure, asks for the nodes of a line (the
  // snap-failure notice names which).
  bool BeamDrawingNotMeasure = true;
  bool operator==(const View3DState&) const = default;
};

// The program's.
View3DState& AppView3DState();

}  // namespace quorv
