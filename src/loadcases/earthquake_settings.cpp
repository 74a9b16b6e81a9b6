/*
 * Carries the earthquake calculation's settings between the job and a set of control values, and
 * checks them before the window may close. The constructor copies the job values it can change,
 * then LoadEarthquakeControls fills the controls. Ok first stores the controls and then tests the
 * job's data, so after a refusal the entered values are in the job while the window stays open,
 * and Cancel restores the copies. When the earthquake is switched off, Ok skips the checks and
 * instead offers to remove case numbers above the base-case count from the combinations.
 */
#include "loadcases/earthquake_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/beam_load_chooser_link.h"
#include "host/shell_window.h"
#include "loadcases/load_case_services.h"
#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

std::string Real(double v) { return FormatFixed(v, 5, 3); }

// A prescribed value below 1e28 in size, zero included, counts as a support; anything larger
// leaves that direction free.
bool Supported(double prescribed) { return std::fabs(prescribed) < 1e28; }

}  // namespace

std::int32_t MaxEigenfrequencyCount(const Job& job) {
  const int per = job.LumpedMassMatrix ? 3 : 6;
  // The result is the number of unsupported degrees of freedom. Four nodes with 6 each give 24,
  // and two of them fully supported leave 12; with lumped masses the same model gives 12 - 6 = 6.
  std::int32_t count = per * std::max(job.NodeCount, 0);
  for (std::int32_t n = 1; n <= job.NodeCount; ++n) {
    // NodeSupports is indexed by node number from 1. Nodes beyond its end count as wholly free.
    if (static_cast<std::size_t>(n) >= job.NodeSupports.size()) break;
    const auto& s = job.NodeSupports[static_cast<std::size_t>(n)];
    for (int k = 0; k < per; ++k)
      if (Supported(s[static_cast<std::size_t>(k)])) --count;
  }
  return count;
}

bool EarthquakeUnitsAllowed(const Job& job, UserInterface& ui) {
  if (job.UnitSystem.ISO_units) return true;
  WarningBeep(ui);
  ui.Show(MessageKind::Warning, 4814, Text(4814));
  return false;
}

EarthquakeWindowModel::EarthquakeWindowModel(Job& job, UserInterface& ui, ShellWindow& items,
                                             BeamLoadChooser3DLink& chooser)
    : job_(job), ui_(ui), items_(items), chooser_(chooser) {
  // Cancel returns to the job as it was before the window touched it; the
  // plot and the mass-matrix box write into the job before any OK.
  savedEarthquake_ = job_.Earthquake;
  savedLumped_ = job_.LumpedMassMatrix;
  savedStatic3D_ = job_.StaticCalculation3D;
  LoadEarthquakeControls();
}

void EarthquakeWindowModel::Activate() {
  if (noticeShown_ || closed_) return;
  // Set first: the notice itself deactivates and reactivates the window.
  noticeShown_ = true;
  ui_.Show(MessageKind::Information, 4837, Text(4837));
}

void EarthquakeWindowModel::LoadEarthquakeControls() {
  TAardbeving& q = job_.Earthquake;
  EarthquakeControls& c = controls_;
  const char g = q.GroundType;
  // Either letter case is accepted, 'C' and 'c' both giving item 2, while StoreEarthquakeControls
  // writes capitals. Any other character leaves the selection unchanged.
  if (g >= 'A' && g <= 'E') c.groundItem = g - 'A';
  else if (g >= 'a' && g <= 'e') c.groundItem = g - 'a';
  if (q.SpectrumType == 1 || q.SpectrumType == 2) c.spectrumItem = q.SpectrumType - 1;
  c.behaviourFactor = Real(q.BehaviourFactor);
  c.importanceFactor = Real(q.ImportanceFactor);
  c.peakAcceleration = Real(q.PeakAcceleration);
  c.lowerBound = Real(q.LowerBound);
  c.modeCount = FormatInt(q.ModeCount);
  const std::int32_t n = job_.BaseCaseCount;
  // A case number outside 1 to n falls back to the last base case. With no base cases it becomes
  // 0, which CheckEarthquakeData refuses.
  if (q.EarthquakeCaseNo < 1 || q.EarthquakeCaseNo > n) q.EarthquakeCaseNo = n;
  c.switchedOn = q.SwitchedOn;
  c.extendedOutput = q.ExtendedOutput;
  c.extendedOutputEnabled = c.switchedOn;
  c.consistentMasses = !job_.LumpedMassMatrix;
  c.caseLabel = FormatInt(n + 1);
  // The earthquake case is numbered just after the base cases: with 4 of them the label reads 5
  // and the hint ends in (5 = 4 +1).
  c.caseHint = Text(4646) + " (" + FormatInt(n + 1) + " = " + FormatInt(n) + " +1)";
  const int unit = job_.UnitSystem.UnitNo;
  c.unitLabel = unit == 2 || unit == 4 ? "[mm/s2]" : "[m/s2]";
  // Worked out on each load because it depends on the mass matrix choice; CheckEarthquakeData
  // later holds ModeCount against this stored value.
  q.MaxEigenfrequencies = MaxEigenfrequencyCount(job_);
  c.maxModesLabel = "( <= " + FormatInt(q.MaxEigenfrequencies) + " )";
}

void EarthquakeWindowModel::ShowCalculationKind(bool earthquake) {
  items_.SetItemEnabled("Excentrischeaansluitingen1", !earthquake);
  // The current table is read, one text changed and the whole applied again, so the other menu
  // states stay as they are.
  MenuStateTable table = items_.MenuStates();
  table.CalculationTypeText = Text(earthquake ? 4833 : 6);
  items_.ApplyMenuStates(table);
}

void EarthquakeWindowModel::StoreEarthquakeControls() {
  TAardbeving& q = job_.Earthquake;
  const EarthquakeControls& c = controls_;
  // An index outside the list, such as no selection, keeps the value already in the job.
  if (c.groundItem >= 0 && c.groundItem <= 4) q.GroundType = static_cast<char>('A' + c.groundItem);
  if (c.spectrumItem == 0 || c.spectrumItem == 1)
    q.SpectrumType = static_cast<std::uint8_t>(c.spectrumItem + 1);
  // A box that does not read as a finite number stores 0, which the checks
  // of OK then refuse.
  q.BehaviourFactor = CellReal(c.behaviourFactor);
  q.ImportanceFactor = CellReal(c.importanceFactor);
  q.PeakAcceleration = CellReal(c.peakAcceleration);
  q.LowerBound = CellReal(c.lowerBound);
  q.ModeCount = CellDigits(c.modeCount);
  q.SwitchedOn = c.switchedOn;
  q.ExtendedOutput = c.extendedOutput;
  ShowCalculationKind(q.SwitchedOn);
  job_.LumpedMassMatrix = !c.consistentMasses;
  // Set whether or not the earthquake is switched on; Cancel restores the earlier value from
  // savedStatic3D_.
  job_.StaticCalculation3D = true;
}

void EarthquakeWindowModel::Fail(int textNo, const std::string& text) {
  WarningBeep(ui_);
  ui_.Show(MessageKind::Error, textNo, text);
}

bool EarthquakeWindowModel::CheckEarthquakeData() {
  const TAardbeving& q = job_.Earthquake;
  // The checks stop at the first failure, so one message appears per attempt. Negated comparisons
  // such as this one also refuse NaN, which fails every ordering test.
  if (!(q.PeakAcceleration > 0.0)) {
    Fail(4625, Text(4625) + Text(656));
    return false;
  }
  // beta is a factor on ag (recommended 0.2), not an acceleration.
  if (!(q.LowerBound >= 0.0 && q.LowerBound <= 1.0)) {
    Fail(4626, Text(4626) + Text(BetweenZeroAndOneText));
    return false;
  }
  if (q.ModeCount < 1) {
    Fail(4635, Text(4635));
    return false;
  }
  if (q.ModeCount > q.MaxEigenfrequencies) {
    Fail(1620, Text(1620) + " ( <= " + FormatInt(q.MaxEigenfrequencies) + " )");
    return false;
  }
  if (q.EarthquakeCaseNo <= 0) {
    Fail(4636, Text(4636));
    return false;
  }
  if (q.EarthquakeCaseNo > job_.BaseCaseCount) {
    Fail(4637, Text(4637) + FormatInt(job_.BaseCaseCount));
    return false;
  }
  if (!(q.BehaviourFactor >= 1.0)) {
    Fail(4619, Text(4619) + " >= 1");
    return false;
  }
  if (!(q.ImportanceFactor >= 1.0)) {
    Fail(4620, Text(4620) + " >= 1");
    return false;
  }
  if (controls_.switchedOn && job_.DesignOption.SwitchedOn) {
    Fail(4668, Text(4668) + " " + Text(4669));
    return false;
  }
  if (q.SwitchedOn && job_.EccentricConnections3D) {
    Fail(4802, Text(4802));
    return false;
  }
  return true;
}

void EarthquakeWindowModel::DropEarthquakeCaseFromCombinations() {
  const std::int32_t n = job_.BaseCaseCount;
  const std::size_t count =
      std::min({static_cast<std::size_t>(std::max(job_.CombinationCount, 0)),
                job_.CombinationSizes.size(), job_.CombinationCases.size(),
                job_.CombinationFactors.size()});
  for (std::size_t i = 0; i < count; ++i) {
    auto& cases = job_.CombinationCases[i];
    auto& factors = job_.CombinationFactors[i];
    // Bounded by the shortest list, so a stored size larger than its lists cannot lead to reading
    // or erasing past their end.
    std::size_t listed = std::min({static_cast<std::size_t>(std::max(job_.CombinationSizes[i], 0)),
                                   cases.size(), factors.size()});
    for (std::size_t k = 0; k < listed;) {
      const int c = cases[k];
      // Here k advances only past entries that stay. With n = 4 and cases {1, 5, 2}, agreeing to
      // remove 5 moves 2 into position 1, which is looked at next. Answering no keeps the entry
      // and goes on.
      if (c <= n) {
        ++k;
        continue;
      }
      WarningBeep(ui_);
      const std::string text = Text(461) + FormatInt(static_cast<long long>(i) + 1) + Text(4827) +
                               FormatInt(c) + Text(4828) + FormatInt(c) + Text(4829);
      if (ui_.Ask(MessageKind::Error, 461, text, Buttons::YesNo) != Answer::Yes) {
        ++k;
        continue;
      }
      // The entry of that case goes with its factor; the others keep their
      // order, whatever order they were entered in.
      cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(k));
      factors.erase(factors.begin() + static_cast<std::ptrdiff_t>(k));
      --listed;
      // The stored size goes down with each erased pair, so it keeps matching the two lists.
      --job_.CombinationSizes[i];
    }
  }
}

void EarthquakeWindowModel::SetEarthquakeSwitchedOn() {
  // Only the control's state changes here; the job's switch follows when Ok stores the controls.
  controls_.extendedOutputEnabled = controls_.switchedOn;
}

void EarthquakeWindowModel::SetConsistentMasses() {
  // Written to the job at once, because the mode limit that the reload shows is computed from the
  // job's matrix choice.
  job_.LumpedMassMatrix = !controls_.consistentMasses;
  LoadEarthquakeControls();
}

bool EarthquakeWindowModel::Ok() {
  // Stored before checking, since CheckEarthquakeData reads most values from the job.
  StoreEarthquakeControls();
  bool passed = true;
  if (job_.Earthquake.SwitchedOn) {
    passed = CheckEarthquakeData();
    if (passed) items_.SetItemVisible("Geconcentreerdemassas1", true);
  } else {
    // This path always passes and closes the window, so Cancel never has to bring back removed
    // combination entries.
    DropEarthquakeCaseFromCombinations();
  }
  if (chooser_.ChooserOpen()) chooser_.MarkPresentLoadKinds();
  if (passed) closed_ = true;
  return passed;
}

void EarthquakeWindowModel::Cancel() {
  job_.Earthquake = savedEarthquake_;
  job_.LumpedMassMatrix = savedLumped_;
  job_.StaticCalculation3D = savedStatic3D_;
  // Runs after the restore, so the menu shows the calculation kind the job had at opening.
  ShowCalculationKind(job_.Earthquake.SwitchedOn);
  closed_ = true;
}

}  // namespace quorv
