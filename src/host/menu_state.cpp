/*
 * Works out which main-menu items and tool buttons are shown and enabled for a job, and writes the
 * result into a MenuStateTable by item name. SetMenuVisibilityForJobKind sets what differs between
 * 2D and 3D; SetMenusForCalculationType then applies the static or the eigenfrequency set. Both
 * work by successive overwriting: a later call on an item wins over an earlier one, so the order
 * of the steps is part of the result. Items that a set does not name keep the state they had.
 */
#include "host/menu_state.h"

#include <initializer_list>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"

namespace quorv {

// Creates a default entry for an unknown name, so a misspelt name adds an item instead of failing.
// Find is the lookup that adds nothing.
MenuItemState& MenuStateTable::operator[](std::string_view name) {
  auto it = items_.find(name);
  if (it == items_.end()) it = items_.emplace(std::string(name), MenuItemState{}).first;
  return it->second;
}

const MenuItemState* MenuStateTable::Find(std::string_view name) const {
  const auto it = items_.find(name);
  return it == items_.end() ? nullptr : &it->second;
}

namespace {

using Names = std::initializer_list<std::string_view>;

void ShowAll(MenuStateTable& menus, Names names) {
  for (std::string_view n : names) menus.Show(n);
}
void HideAll(MenuStateTable& menus, Names names) {
  for (std::string_view n : names) menus.Hide(n);
}
void EnableAll(MenuStateTable& menus, Names names) {
  for (std::string_view n : names) menus.Enable(n);
}
void DisableAll(MenuStateTable& menus, Names names) {
  for (std::string_view n : names) menus.Disable(n);
}

bool IsNonLinear(const Job& job) {
  return IsNonLinearJob(job);
}

// Load input is switched off and the mass input and eigenfrequency results are shown in place of
// the static results. StaticSet undoes this when the calculation type changes back.
void EigenfrequencySet(MenuStateTable& menus) {
  menus.CalculationTypeText = Text(7);
  DisableAll(menus,
             {"Belastiggevallen", "Excentrischeaansluitingen1", "Knoopbelastingen1",
              "Staafbelastingen1", "plotStaafbelastingen1", "plotKnoopbelastingen1",
              "Aardstaafaansluitingen1", "Verendondersteundeknopen1", "Verendondersteundestaven1",
              "Voorspanning1", "Gekoppeldeknopen1", "Invloedslijnen1", "ToolButton8", "ToolButton9",
              "ToolButton11", "ToolButton12"});
  ShowAll(menus, {"Geconcentreerdemassas1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"});
  HideAll(menus, {"Vervormingen1", "Grafisch1", "Rapportgenerator1", "Numeriek1", "Invloedslijnen2",
                  "N16"});
}

// Runs from general to specific: the common part, then influence lines or ordinary loads, then the
// available results, and last the 3D rule. For example, with influence lines Knoopbelastingen1 is
// enabled in the common part and disabled again in the branch below.
void StaticSet(const Job& job, const ProgramState& state, MenuStateTable& menus) {
  const bool influenceLines = job.InfluenceLineCount > 0;

  // Common part.
  ShowAll(menus, {"N16", "Vervormingen1"});
  EnableAll(menus, {"Belastiggevallen", "Excentrischeaansluitingen1", "Knoopbelastingen1",
                    "Staafbelastingen1", "plotStaafbelastingen1", "plotKnoopbelastingen1",
                    "Aardstaafaansluitingen1", "Verendondersteundestaven1",
                    "Verendondersteundeknopen1", "ToolButton7", "InvoerControle", "Inlezen1"});
  if (!influenceLines) EnableAll(menus, {"ToolButton8", "ToolButton9"});
  HideAll(menus, {"Geconcentreerdemassas1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"});
  DisableAll(menus, {"ToolButton11", "ToolButton12"});

  if (influenceLines) {
    menus.CalculationTypeText = Text(82);
    // Vervormingen1 and N16 were shown in the common part and are hidden again here, so this must
    // come after it.
    HideAll(menus, {"Grafisch1", "Numeriek1", "N13", "Totalequorvel1", "Omhullenden1",
                    "Combinatiestaaf1", "perStaaf1", "Vervormingen1", "N16", "Rapportgenerator1"});
    menus.Show("Invloedslijnen2");
    // Visible but greyed out until results are available; the results step below enables it.
    menus.Disable("Invloedslijnen2");
    menus.Enable("Invloedslijnen1");
    DisableAll(menus, {"Gekoppeldeknopen1", "ToolButton8", "ToolButton9", "plotStaafbelastingen1",
                       "plotKnoopbelastingen1", "Belastiggevallen", "Knoopbelastingen1",
                       "Staafbelastingen1", "Voorspanning1"});
  } else {
    ShowAll(menus, {"Grafisch1", "Numeriek1"});
    // The result items start disabled and are enabled again below only when results are available.
    DisableAll(menus, {"Grafisch1", "Numeriek1", "Rapportgenerator1"});
    menus.Hide("Invloedslijnen2");
    ShowAll(menus, {"N13", "Totalequorvel1", "Omhullenden1", "Combinatiestaaf1", "perStaaf1",
                    "Vervormingen1", "N16"});
    EnableAll(menus,
              {"Inlezen1", "Invloedslijnen1", "Gekoppeldeknopen1", "ToolButton7", "ToolButton8",
               "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1", "Belastiggevallen",
               "Knoopbelastingen1", "Staafbelastingen1", "Voorspanning1"});
    // A non-linear job gets text 5 even when the earthquake is switched on, as that is looked at
    // only in the linear case.
    if (IsNonLinear(job)) {
      menus.CalculationTypeText = Text(5);
      DisableAll(menus, {"BelastingCombinaties1", "Invloedslijnen1", "Omhullenden1"});
    } else {
      menus.CalculationTypeText = job.Earthquake.SwitchedOn ? Text(4833) : Text(6);
      EnableAll(menus, {"BelastingCombinaties1", "Invloedslijnen1"});
      menus.Show("Omhullenden1");
    }
  }

  menus.Enable("Verendondersteundestaven1");

  // Results switch off Inlezen1 in both cases, but InvoerControle only with influence lines;
  // ToolButton11 is enabled only without them.
  if (state.ResultsAvailable) {
    if (influenceLines) {
      DisableAll(menus, {"InvoerControle", "Inlezen1"});
      EnableAll(menus, {"Invloedslijnen2", "ToolButton12"});
    } else {
      menus.Disable("Inlezen1");
      EnableAll(menus, {"Grafisch1", "Rapportgenerator1", "Totalequorvel1", "Combinatiestaaf1",
                        "perStaaf1", "ToolButton11", "ToolButton12", "Numeriek1"});
    }
  }

  // Eccentric connections of a 3D job are decided last.
  if (job.Is3D()) {
    // Assigned both ways, so it overrides the enabling in the common part: a 3D job with the
    // earthquake on, or without the static 3D calculation, ends with the item disabled.
    const bool eccentricAllowed = !job.Earthquake.SwitchedOn && job.StaticCalculation3D;
    menus["Excentrischeaansluitingen1"].enabled = eccentricAllowed;
  }
}

}  // namespace

// Hides Geconcentreerdemassas1 for 3D, so calling this after SetMenusForCalculationType would take
// away the item shown there for an earthquake job.
void SetMenuVisibilityForJobKind(const Job& job, MenuStateTable& menus) {
  ShowAll(menus,
          {"Excentrischeaansluitingen1", "Verendondersteundeknopen1", "Verendondersteundestaven1"});
  if (job.Is3D()) {
    HideAll(menus,
            {"Voorspanning1", "Geconcentreerdemassas1", "Invloedslijnen1", "Gekoppeldeknopen1",
             "Wizarddoorgaandebalk1", "Wizardverendondersteundedoogaandebalken1"});
    menus.Show("Wizardbalkrooster1");
  } else {
    ShowAll(menus, {"Invloedslijnen1", "Gekoppeldeknopen1", "Wizarddoorgaandebalk1",
                    "Wizardverendondersteundedoogaandebalken1"});
    menus.Hide("Wizardbalkrooster1");
  }
}

void SetMenusForCalculationType(bool Static, const Job& job, ProgramState& state,
                                MenuStateTable& menus) {
  state.AnimateEigenmodes = false;
  // A 3D earthquake job gets the static set even when Static is false.
  if (job.Is3D() && job.Earthquake.SwitchedOn) {
    StaticSet(job, state, menus);
    // Must follow StaticSet, which hides this item.
    menus.Show("Geconcentreerdemassas1");  // masses are input for the earthquake
  } else if (Static) {
    StaticSet(job, state, menus);
  } else {
    EigenfrequencySet(menus);
  }
}

// One cause is enough. The plastic mark of the spring nodes counts only while there are spring
// nodes: with a count of 0 a mark left set does not make the job non-linear.
bool IsNonLinearJob(const Job& job) {
  return job.GeomNonLinear || job.PlasticHinges ||
         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
}

}  // namespace quorv
