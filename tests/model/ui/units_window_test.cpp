/*
 * Opens the units window on a two-node job and checks which system it shows and what Cancel and OK
 * leave behind. OK puts the chosen system in the job and in the settings store, and asks whether
 * to convert; the numbers change only on Yes. One coordinate of 2.5 serves as the witness for
 * that.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/units_window.h"
#include "model/unit_conversion.h"

namespace quorv::units_window_test {
namespace {

class UnitsWindow : public ::testing::Test {
 protected:
  UnitsWindow() : store(dir.filePath("quorv.ini")) {
    job.NodeCount = 2;
    SetNodeArrayLengths(job);
    job.NodeCoords[1] = {2.5, 0.0, 0.0};
  }

  // A window on the job, as the units command creates it.
  TQV2_Eenheden* Open() {
    UnitsWindowServices services;
    services.store = &store;
    services.placeFile = dir.filePath("SettingsQuorvel.ini");
    services.updateUnitsCaptions = [this] { ++captionUpdates; };
    auto* w = new TQV2_Eenheden(job, state, ui, services);
    // The tests reach the window through this guarded pointer after it has closed, when the plain
    // one may no longer be valid.
    QV2_Eenheden = w;
    return w;
  }

  TUnitSystem Stored() {
    // Starts from a unit number that no test expects, so a setting that was never written cannot
    // pass for the right one.
    TUnitSystem units{true, 9};
    ReadUnitsSetting(store, units);
    return units;
  }

  ScopedLanguage english{2};
  // Must stay declared before the store, which takes its file name from it: members are
  // constructed in the order of declaration.
  QTemporaryDir dir;
  SettingsStore store;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  int captionUpdates = 0;
};

TEST_F(UnitsWindow, ShowsTheJobsSystemWhateverTheStoredSetting) {
  WriteUnitsSetting(store, TUnitSystem{true, 1});
  job.UnitSystem = {false, 5};
  TQV2_Eenheden* w = Open();
  EXPECT_EQ(w->windowTitle().toStdString(), "Choice of units");
  EXPECT_TRUE(w->RadioButton2->isChecked());
  EXPECT_FALSE(w->Panel3->isHidden());
  EXPECT_TRUE(w->Panel2->isHidden());
  EXPECT_EQ(w->Group2->checkedId(), 5);
  // The group of the system not in use falls back to its first item.
  EXPECT_EQ(w->Group1->checkedId(), 1);
  EXPECT_EQ(w->Group2->button(4)->text().toStdString(), "Hundred Weight --inches  [cwt] [in]");
  EXPECT_EQ(w->Group1->button(2)->text().toStdString(), "kilo Newton -- millimetres [kN] [mm]");
  EXPECT_EQ(PreviousUnitSystem(), (TUnitSystem{false, 5}));
  delete w;
}

TEST_F(UnitsWindow, AnUnknownUnitNumberSelectsTheFirstItem) {
  job.UnitSystem = {true, 9};
  TQV2_Eenheden* w = Open();
  EXPECT_EQ(w->Group1->checkedId(), 1);
  delete w;
}

TEST_F(UnitsWindow, CancelLeavesTheJobAsItWas) {
  job.UnitSystem = {true, 1};
  TQV2_Eenheden* w = Open();
  w->RadioButton2->setChecked(true);
  EXPECT_FALSE(w->Panel3->isHidden());
  w->Group2->button(3)->setChecked(true);
  w->CancelAndClose();
  // A closed window may be destroyed or just hidden; either is accepted.
  EXPECT_TRUE(QV2_Eenheden.isNull() || !QV2_Eenheden->isVisible());
  EXPECT_EQ(job.UnitSystem, (TUnitSystem{true, 1}));
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(captionUpdates, 0);
}

TEST_F(UnitsWindow, OkAsksToConvertAndWritesTheSetting) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    job.UnitSystem = {true, 1};
    // The Yes pass leaves 2500 here, so the value is set again for the next one.
    job.NodeCoords[1][0] = 2.5;
    ui.events.clear();
    ui.answers = {answer};
    TQV2_Eenheden* w = Open();
    w->Group1->button(2)->setChecked(true);  // kN, mm
    w->AcceptUnits();
    EXPECT_EQ(job.UnitSystem, (TUnitSystem{true, 2}));
    EXPECT_EQ(Stored(), (TUnitSystem{true, 2}));
    // From metres to millimetres 2.5 becomes 2500. With No the job still takes the new system, but
    // its numbers stay.
    EXPECT_EQ(job.NodeCoords[1][0], answer == Answer::Yes ? 2500.0 : 2.5);
    EXPECT_EQ(ui.TextNumbers(),
              answer == Answer::Yes ? (std::vector<int>{3827, 3825}) : std::vector<int>{3827});
    // The pointer is null if the window is already gone, and deleting null does nothing.
    delete QV2_Eenheden.data();
  }
  // The captions are updated once for each OK, converted or not.
  EXPECT_EQ(captionUpdates, 2);
}

TEST_F(UnitsWindow, ASecondChangeConvertsFromTheFirstOnesResult) {
  job.UnitSystem = {true, 1};
  ui.answers = {Answer::Yes, Answer::Yes};
  TQV2_Eenheden* w = Open();
  w->Group1->button(4)->setChecked(true);  // N, mm
  w->AcceptUnits();
  delete QV2_Eenheden.data();
  w = Open();
  w->Group1->button(3)->setChecked(true);  // N, m
  w->AcceptUnits();
  // The length goes from 2.5 m to 2500 mm and back. If the second change still started from the
  // first system, metres to metres would leave 2500.
  EXPECT_DOUBLE_EQ(job.NodeCoords[1][0], 2.5);
  EXPECT_EQ(job.UnitSystem, (TUnitSystem{true, 3}));
  delete QV2_Eenheden.data();
}

}  // namespace
}  // namespace quorv::units_window_test
