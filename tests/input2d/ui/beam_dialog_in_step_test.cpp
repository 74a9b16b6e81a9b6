// The geometry window's beam dialog beside the real beam-properties window:
// what the dialog writes shows in that window's grids, and that window's
// next write-back keeps it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>

#include "../../shell/ui/main_window_fixture.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "draw2d/ui/beam_properties_dialog_2d.h"
#include "engine2d/frame_generators.h"
#include "input2d/ui/input_windows_2d.h"
#include "input_window_test_support.h"
#include "model/cell_numbers.h"

namespace quorv::input2d_test::beam_dialog_in_step_test {
namespace {

class BeamDialogInStepTest : public shell_test::MainWindowFixture {};

TEST_F(BeamDialogInStepTest, OkAndCopyReachTheOpenBeamPropertiesWindow) {
  MainWindow& w = Start();
  const GeometryInputHooks hooks = InstallInputWindows2D(w, job, state, ui);
  InstallBeamPropsWindow2D(w, job, state, ui);
  FrameBuilder2D b;
  const auto n1 = b.Node(0, 0), n2 = b.Node(4, 0), n3 = b.Node(8, 0);
  b.Beam(n1, n2);
  b.Beam(n2, n3);
  b.Fix(n1);
  job = b.Build();
  w.SetItemEnabled("Staafeigenschappen1", true);
  Trigger("Staafeigenschappen1");
  Settle();
  ASSERT_FALSE(beamProperties2D.isNull());
  BeamPropsWindow& central = beamProperties2D->Model();
  // The central window's general grid holds a typed E for beam 1 that has
  // not been written back yet.
  central.General().SetCell(3, 2, "2.0E+08");

  auto* d = new BeamPropertiesDialog(job, state, ui, 1, hooks, {});
  d->StringGrid1->item(0, 1)->setText("3e8");
  d->MaskEdit5->setText("0.25");
  d->AcceptBeamProperties();
  Settle();
  EXPECT_EQ(job.BeamProps.PropertyRows[1][PropEModulus], 3e8);
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropEModulus], 2e8);  // stored first
  EXPECT_EQ(CellReal(central.General().Cell(3, 3)), 3e8);
  EXPECT_EQ(CellReal(central.Shear().Cell(2, 3)), 0.25);

  // The copy of beam 2 onto beam 1 shows in the grids; a later write-back
  // of the central window writes the copy, not what its grids held before.
  d = new BeamPropertiesDialog(job, state, ui, 1, hooks, {});
  d->MaskEdit10->setText("1");
  d->CopyToBeamRange();
  EXPECT_EQ(CellReal(central.General().Cell(3, 2)), 3e8);
  EXPECT_EQ(CellReal(central.Shear().Cell(2, 2)), 0.25);
  beamProperties2D->ApplyPageRules();
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropEModulus], 3e8);
  EXPECT_EQ(job.BeamProps.PropertyRows[0][PropPoisson], 0.25);
  d->close();
  beamProperties2D->CloseForReplacement();
  Settle();
}

}  // namespace
}  // namespace quorv::input2d_test::beam_dialog_in_step_test
