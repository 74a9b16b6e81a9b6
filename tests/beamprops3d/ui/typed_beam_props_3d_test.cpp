// The 3D beam-properties window typed into as a user does, opened from the
// menu with the 3D window beside it: its material, geometry, moduli and
// shear pages clicked, cells clicked and typed over with Tab and Return,
// OK; the job saved, read back and compared deep-equal with what was meant,
// also every value no cell changed, whatever digits its cell shows. Once
// alone, and once with the hinge-code window opened while it is open,
// typed into and closed with OK in between.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <string>

#include "../../input3d/ui/typed_input_3d_fixture.h"
#include "beamprops3d/beam_props_window_3d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "grids/ui/keyed_grid_view.h"
#include "input3d/ui/hinge_codes_window_3d.h"

namespace quorv::beamprops3d_test::typed_beam_props_3d_test {
namespace {

using input2d_test::Child;
using input2d_test::Settle;
using input3d_test::typed_input::ClickTab;
using input3d_test::typed_input::GrabForLook;
using input3d_test::typed_input::TypeCell;
using input3d_test::typed_input::TypedInput3D;
namespace user = user_input;

class TypedBeamProps3D : public TypedInput3D {
 protected:
  // One bay, one storey (beams 1-4 the columns, 5-8 the floor beams); the
  // shear modulus is no round figure of the Poisson ratio the window shows
  // (0.296), and two values hold more digits than their cells show.
  static Job StartJob() {
    Job j = BuildingFrame3D(1, 1, 1);
    for (auto& row : j.BeamProps.PropertyRows) row[Prop3Density] = 7850;
    j.BeamProps.PropertyRows[5][Prop3Iyy] = 1.23456789e-4;
    j.BeamProps.PropertyRows[6][Prop3EModulus] = 2.0594e8;
    j.BeamProps.PropertyRows[6][Prop3ShearModulus] = 7.9208e7;
    return j;
  }
  void ClickPage(int page) {
    ClickTab(beamProperties3D->Notebook()->tabBar(), page);
    ASSERT_EQ(beamProperties3D->Notebook()->currentIndex(), page);
  }
  // Opens the window from the menu and types into its pages.
  void OpenAndType() {
    Trigger("Staafeigenschappen1");
    Settle();
    ASSERT_FALSE(beamProperties3D.isNull()) << testing::PrintToString(ui.TextNumbers());
    BeamPropertiesWindow3D& w = *beamProperties3D;
    // Beam b in row b + 1 of every grid. Material: the name in column 1,
    // the density in 2, E in 3, the Poisson ratio in 4.
    ClickPage(Page3Material);
    TypeCell(w.Grid(Grid3Material), 1, 2 + 1, "HEA 200", Qt::Key_Tab);
    TypeCell(w.Grid(Grid3Material), 2, 2 + 1, "7800.5", Qt::Key_Tab);
    TypeCell(w.Grid(Grid3Material), 4, 3 + 1, "0.3");
    // Geometry: A in column 1, Iyy in 5, Izz in 6.
    ClickPage(Page3Geometry);
    TypeCell(w.Grid(Grid3Geometry), 1, 1 + 1, "5.38E-3", Qt::Key_Tab);
    TypeCell(w.Grid(Grid3Geometry), 5, 1 + 1, "3.692E-5", Qt::Key_Tab);
    TypeCell(w.Grid(Grid3Geometry), 6, 4 + 1, "1.336E-5");
    // Shear: the factors along local y and z.
    ClickPage(Page3Shear);
    TypeCell(w.Grid(Grid3Shear), 1, 2 + 1, "1.2", Qt::Key_Tab);
    ClickPage(Page3Material);
    GrabForLook(&w, QStringLiteral("beam_properties"));
  }
  void Ok() {
    ASSERT_FALSE(beamProperties3D.isNull());
    ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    Child<QPushButton>(beamProperties3D.data(), "BitBtn1")->click();
    Settle();
    ui.answers = {};
    EXPECT_TRUE(beamProperties3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  }
  static Job Meant() {
    Job j = StartJob();
    auto& rows = j.BeamProps.PropertyRows;
    j.BeamProps.Descriptions[1] = "HEA 200";
    rows[1][Prop3Density] = 7800.5;
    // The Poisson ratio typed gives the shear modulus.
    rows[2][Prop3ShearModulus] = rows[2][Prop3EModulus] / 2.0 / 1.3;
    rows[0][Prop3Area] = 5.38e-3;
    rows[0][Prop3Iyy] = 3.692e-5;
    rows[3][Prop3Izz] = 1.336e-5;
    rows[1][Prop3ShearFactorY] = 1.2;
    j.ShearDeformation = true;
    // The plastic ratios the stress page shows as 1.000 when they are below 1 are 1 after OK.
    for (auto& row : rows)
      for (std::size_t k : {Prop3WpWeY, Prop3WpWeZ}) row[k] = std::max(row[k], 1.0);
    return j;
  }
  void ExpectTyped(const Job& meant) {
    const Job typed = SavedAndRead(job, "typed.q3i");
    const Job expected = SavedAndRead(meant, "meant.q3i");
    for (std::size_t b = 0; b < 8; ++b)
      for (std::size_t k = 0; k < typed.BeamProps.PropertyRows[b].size(); ++k)
        EXPECT_EQ(typed.BeamProps.PropertyRows[b][k], expected.BeamProps.PropertyRows[b][k])
            << "beam " << b + 1 << " property " << k;
    EXPECT_EQ(typed.BeamProps.Descriptions, expected.BeamProps.Descriptions);
    EXPECT_TRUE(typed.BeamProps == expected.BeamProps);
    // The window gives an empty design list the two entries it has at the
    // least, empty ones; the page was not typed into.
    EXPECT_EQ(typed.DesignOption.DesignListCount, 2);
    Job whole = meant;
    whole.DesignOption = typed.DesignOption;
    ExpectSavedAs(whole);
  }
};

TEST_F(TypedBeamProps3D, WhatIsTypedIsSavedAndNothingElseChanges) {
  StartOn(StartJob());
  OpenAndType();
  Ok();
  ExpectTyped(Meant());
}

TEST_F(TypedBeamProps3D, WhatIsTypedIsSavedWithTheHingeCodesEditedInBetween) {
  StartOn(StartJob());
  OpenAndType();
  // The hinge window asks the open windows to close; the user answers No.
  ui.answers = {Answer::Ok, Answer::No, Answer::No};
  Trigger("Aardstaafaansluitingen1");
  Settle();
  ui.answers = {};
  ASSERT_FALSE(hingeCodes3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  ASSERT_FALSE(beamProperties3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  TypeCell(hingeCodes3D->StringGrid1(), 4, 6, "3");  // code J of the beam in row 6
  Child<QPushButton>(hingeCodes3D.data(), "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(hingeCodes3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  if (auto* frame = qobject_cast<QMdiSubWindow*>(beamProperties3D->parentWidget()))
    frame->showNormal();
  Ok();
  Job meant = Meant();
  meant.BeamHingeCodes3D[5].CodeJ = '3';
  ExpectTyped(meant);
}

}  // namespace
}  // namespace quorv::beamprops3d_test::typed_beam_props_3d_test
