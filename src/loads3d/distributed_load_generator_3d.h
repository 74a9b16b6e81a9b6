// The logic of the generator of 3D distributed beam loads (DistributedLoadGenerationWindow3D): one
// set of loads along X, Y and Z at node I or node J of every beam of a
// consecutive range, in the case of the distributed-load window's selected
// tab, with the beams' global-axes flag.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace quorv {

class DistributedLoadsWindow3D;
class UserInterface;
class View3DLink;
struct Job;
struct TUnitSystem;

// "Qx [kN/m]", "Qy [kN/m]", "Qz [kN/m]" ... "Qz [cwt/yd]" by unit system.
std::array<std::string, 3> DistributedLoadValueLabels3D(const TUnitSystem& units);

class DistributedLoadGenerator3D {
 public:
  // `selectedTab` gives the distributed-load window's selected tab (0-based).
  DistributedLoadGenerator3D(Job& job, UserInterface& ui, View3DLink& view,
                             DistributedLoadsWindow3D& window, std::function<int()> selectedTab);

  // The boxes as the user left them; "1" and BeamCount at opening.
  std::string first, last, qx, qy, qz;
  bool atNodeJ = false;  // RadioGroup1: "Load at node I" (false) or J
  bool global = true;    // CheckBox1

  std::string BeamCountLabel() const;  // width 3
  std::string CaseLabel() const;       // the selected tab + 1, width 3
  // True when loads were generated (3723 shown).
  bool Generate();

 private:
  Job& job_;
  UserInterface& ui_;
  View3DLink& view_;
  DistributedLoadsWindow3D& window_;
  std::function<int()> selectedTab_;
};

}  // namespace quorv
