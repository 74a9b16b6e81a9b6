// The 3D beam-properties window closed and deleted with its Eurocode 3 data
// window open: its grid views go before the window model they show.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include "../../grids/ui/grid_teardown_probe.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"

namespace quorv::beam_props_teardown_3d_test {
namespace {

// Checks the order of destruction when the 3D beam-properties window ends while its Eurocode 3
// data window is open. The one test runs twice, once closing the window and once deleting it. Each
// time it opens both windows, sets a probe on the beam window, ends that window and lets the probe
// confirm that the views went first.
class BeamPropsTeardown3D : public input2d_test::InputWindowTest<BeamPropertiesWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    // Matters when a failed ASSERT left the test early; otherwise the pointer is already null and
    // delete does nothing.
    delete Eurocode3ExtraData.data();
    InputWindowTest::TearDown();
    BeamPropertiesWindow3D::placeFile.clear();
  }
  QTemporaryDir places;
  MemorySpreadsheetLink link;
};

TEST_F(BeamPropsTeardown3D, ClosedOrDeletedWithTheCodeDataWindowOpen) {
  for (bool closeFirst : {true, false}) {
    SCOPED_TRACE(closeFirst ? "closed" : "deleted");
    job = shell_test::Cantilever3D();
    OpenBeamPropertiesWindow3D(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties3D;
    ASSERT_TRUE(window);
    BeamPropsWindowHooks3D().openEurocode3Data(job, ui, window);
    ASSERT_TRUE(Eurocode3ExtraData);
    grids_test::GridTeardownProbe probe(window);
    // Only closing asks a question, so no answer is queued for the deleted case.
    if (closeFirst) ui.answers.push_back(Answer::Yes);  // the close question
    grids_test::EndGridWindow(window, closeFirst);
    probe.ExpectViewsWentFirst();
    delete Eurocode3ExtraData.data();
    input2d_test::Settle();
  }
}

}  // namespace
}  // namespace quorv::beam_props_teardown_3d_test
