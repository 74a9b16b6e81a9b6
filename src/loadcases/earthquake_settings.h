// The earthquake-load window without its widgets: the controls as texts and
// flags, their load from and store into the job, the checks of OK, the drop
// of the earthquake case from the combinations when it is switched off, and
// Cancel back to the job as it was when the window opened.
#pragma once

#include <cstdint>
#include <string>

#include "model/job.h"
#include "model/user_interface.h"

namespace quorv {

class BeamLoadChooser3DLink;
class ShellWindow;

// Free mass degrees of freedom: with lumped masses the three translations
// of every node, otherwise all six components, less the supported ones (a
// prescribed value of absolute value below 1e28).
std::int32_t MaxEigenfrequencyCount(const Job& job);

// What the controls of the window show.
struct EarthquakeControls {
  int groundItem = 0;    // 0..4 for A..E; -1 none selected
  int spectrumItem = 0;  // 0, 1; -1 none selected
  std::string behaviourFactor, importanceFactor, peakAcceleration, lowerBound, modeCount;
  bool switchedOn = false;       // CheckBox1
  bool consistentMasses = true;  // CheckBox2
  bool extendedOutput = false;   // CheckBox3
  bool extendedOutputEnabled = false;
  std::string caseLabel;      // Label8
  std::string caseHint;       // hint of Label4 and Label8
  std::string maxModesLabel;  // Label9
  std::string unitLabel;      // Label6
};

// The window works in SI units only: for another unit system the warning
// beep and warning 4814, and false (the window is then not opened and the
// job stays as it was).
bool EarthquakeUnitsAllowed(const Job& job, UserInterface& ui);

class EarthquakeWindowModel {
 public:
  // Takes the copy Cancel returns to and loads the controls.
  EarthquakeWindowModel(Job& job, UserInterface& ui, ShellWindow& items,
                        BeamLoadChooser3DLink& chooser);

  // Information 4837 at the first activation only.
  void Activate();

  EarthquakeControls& Controls() { return controls_; }
  const EarthquakeControls& Controls() const { return controls_; }
  bool Closed() const { return closed_; }

  void LoadEarthquakeControls();
  void StoreEarthquakeControls();
  // The rules of OK in order; the first failure shows its error and ends
  // the check with false.
  bool CheckEarthquakeData();
  void DropEarthquakeCaseFromCombinations();

  // ---- What the user does ---------------------------------------------------------
  void SetEarthquakeSwitchedOn();
  void SetConsistentMasses();
  // True when the window closes.
  bool Ok();
  void Cancel();

 private:
  void ShowCalculationKind(bool earthquake);
  void Fail(int textNo, const std::string& text);

  Job& job_;
  UserInterface& ui_;
  ShellWindow& items_;
  BeamLoadChooser3DLink& chooser_;
  EarthquakeControls controls_;
  TAardbeving savedEarthquake_;
  bool savedLumped_ = false;
  bool savedStatic3D_ = true;
  bool noticeShown_ = false;
  bool closed_ = false;
};

}  // namespace quorv
