// The properties of a beam double-clicked in the 3D window, without
// widgets: its number, end nodes and description, two one-row grids of its
// material and section values, storing them, deleting the beam, and copying
// its whole set of properties to a range of beams. It writes straight into
// the job; the Qt window (ui/clicked_beam_form_3d.h) shows this model.
#pragma once

#include <functional>
#include <string>

#include "grids/input_grid.h"

namespace quorv {

struct Job;
struct ProgramState;
struct Settings;
class UserInterface;

struct ClickedBeamLinks3D {
  std::function<void()> repaint3D;         // the 3D window's paint
  std::function<bool()> window3DOpen;      // the copy works only while it is open
  std::function<bool()> beamPositionsOpen;  // the beam-position window
  // Its count box and grid from the job after a deletion.
  std::function<void()> refreshBeamPositions;
};

class ClickedBeamWindow3D {
 public:
  ClickedBeamWindow3D(Job& job, ProgramState& state, UserInterface& ui, const Settings& settings,
                      ClickedBeamLinks3D links, int beamIndex);

  // Whether a window may open for beam index `index` (beam number - 1).
  static bool CanOpen(const Job& job, int index);

  void FormCreate();
  // The grids: row 0 the headers, row 1 the units, row 2 the values.
  InputGrid& Material() { return material_; }
  InputGrid& Geometry() { return geometry_; }

  std::string beamNumber, startNode, endNode, description, copyRange, copyFrom;
  bool deleteBeam = false;  // CheckBox1

  // OK: delete or store; true when the window closes.
  bool AcceptClickedBeam();
  // "Copy to beams": true when the values were copied.
  bool CopyToBeams();
  int BeamIndex() const { return index_; }

 private:
  // The values of the grids into the clicked beam; false when the Poisson
  // ratio was refused (E and the section values are stored all the same).
  bool Store();

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  const Settings& settings_;
  ClickedBeamLinks3D links_;
  int index_;
  InputGrid material_, geometry_;
};

}  // namespace quorv
