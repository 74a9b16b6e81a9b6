// The 3D beam-load windows typed into as a user does, each opened from the
// beam-load chooser with the 3D window beside it: the case tab and the
// direction page clicked, cells clicked and typed over, Tab and Return, the
// count box, the generator's boxes and buttons, OK; the job saved, read back
// and compared deep-equal with what was meant. Each window once alone, and
// once with the nodal-load window opened from the menu while it is open,
// typed into and closed with OK in between.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <ostream>
#include <string>

#include "../../input3d/ui/typed_input_3d_fixture.h"
#include "loads3d/ui/arbitrary_loads_form_3d.h"
#include "loads3d/ui/beam_load_chooser_3d.h"
#include "loads3d/ui/nodal_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "loads3d/ui/temperature_loads_form_3d.h"

namespace quorv::loads3d_test::typed_load_windows_3d_test {
namespace {

using input2d_test::Child;
using input2d_test::Settle;
using input3d_test::typed_input::ClickTab;
using input3d_test::typed_input::GrabForLook;
using input3d_test::typed_input::TypeBox;
using input3d_test::typed_input::TypeCell;
using input3d_test::typed_input::PressButton;
using input3d_test::typed_input::TypedInput3D;
using input3d_test::typed_input::TypedWindow;
namespace user = user_input;



// One bay, one storey: beams 1-4 the columns of 3.5 m, 5-8 the floor beams
// of 6 m; two base cases, and loads read from file with more digits than
// their cells show.
Job StartJob() {
  Job j = BuildingFrame3D(1, 1, 1);
  j.BaseCaseCount = 2;
  j.EnteredBaseCaseCount = 2;
  SetCaseArrayLengths(j);
  j.BaseCaseTexts = {"", "Dead", "Live"};
  j.DistLoads3D.resize(2, 8);
  j.DistLoads3D.LoadY[0][0] = {1.23456, 0};
  j.TempLoads3D.assign(2, std::vector<TTempBel3DValues>(8));
  j.TempLoads3D[0][6].MeanX = 12.3456;
  j.TempLoadsEntered3D = true;
  return j;
}

const TypedWindow Windows[] = {
    {"Distributed", "Staafbelastingen1", 1,
     [] { return static_cast<QWidget*>(distributedLoadInput3D.data()); },
     [](QWidget& window) {
       auto& w = static_cast<DistributedLoadInputWindow3D&>(window);
       ClickTab(w.TabSet1(), 1);
       // Beam b in row b + 1: Z at I in column 4, at J in 8, the axes in 9,
       // the shear-centre distance of Y in 15.
       TypeCell(w.StringGrid1(), 4, 3 + 1, "-5.5", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 8, 3 + 1, "-7.25");
       TypeCell(w.StringGrid1(), 15, 3 + 1, "0.05", Qt::Key_Tab);
       ClickTab(w.TabSet1(), 0);
       TypeCell(w.StringGrid1(), 2, 5 + 1, "3");
     },
     [](Job& j) {
       j.DistLoads3D.LoadZ[1][2] = {-5.5, -7.25};
       j.DistLoads3D.ShearCentreDistY[1][2] = 0.05;
       j.DistLoads3D.LoadX[0][4][0] = 3;
     }},
    {"Temperature", "Staafbelastingen1", 2,
     [] { return static_cast<QWidget*>(Qv2_3DTempBel.data()); },
     [](QWidget& window) {
       auto& w = static_cast<TQv2_3DTempBel&>(window);
       // Beam b in row b + 1: the mean change, the gradients Y and Z, the coefficient.
       TypeCell(w.StringGrid1(), 1, 2 + 1, "20", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 3, 2 + 1, "5.5");
       ClickTab(w.TabSet1(), 1);
       TypeCell(w.StringGrid1(), 4, 4 + 1, "1.2", Qt::Key_Tab);
       PressButton(&w, "BitBtn3");
       ASSERT_FALSE(Qv2_3DGenTempBelast.isNull());
       TQv2_3DGenTempBelast& g = *Qv2_3DGenTempBelast;
       TypeBox(g.MaskEdit(1), "5", Qt::Key_Tab);
       TypeBox(g.MaskEdit(3), "6", Qt::Key_Tab);
       TypeBox(g.MaskEdit(2), "-10", Qt::Key_Tab);
       TypeBox(g.MaskEdit(6), "1.2", Qt::Key_Tab);
       GrabForLook(&g, QStringLiteral("generator_") + g.objectName());
       PressButton(&g, "BitBtn1");
       PressButton(&g, "BitBtn2");
     },
     [](Job& j) {
       // Each case the window showed gets the coefficient 1.0 where it was 0.
       for (std::size_t c : {0, 1})
         for (std::size_t b = 0; b < 8; ++b) j.TempLoads3D[c][b].Expansion = 1.0;
       j.TempLoads3D[0][1].MeanX = 20;
       j.TempLoads3D[0][1].GradientZ = 5.5;
       j.TempLoads3D[1][3].Expansion = 1.2;
       for (std::size_t b : {4, 5}) j.TempLoads3D[1][b] = {-10, 0, 0, 1.2};
     }},
    {"Point", "Staafbelastingen1", 3,
     [] { return static_cast<QWidget*>(DrieDPuntLastInvoer.data()); },
     [](QWidget& window) {
       auto& w = static_cast<TDrieDPuntLastInvoer&>(window);
       ClickTab(w.TabbedNotebook1()->tabBar(), 2);  // Z
       TypeBox(w.MaskEdit1(), "2", Qt::Key_Tab);
       // Load p in row p + 1: the beam in column 4, Xp in 5, Fp in 6, the axes in 7.
       PointLoadGridView3D* z = w.StringGrid(2);
       TypeCell(z, 4, 1 + 1, "5", Qt::Key_Tab);
       TypeCell(z, 5, 1 + 1, "1.5", Qt::Key_Tab);
       TypeCell(z, 6, 1 + 1, "-20");
       TypeCell(z, 4, 2 + 1, "6", Qt::Key_Tab);
       TypeCell(z, 5, 2 + 1, "2.25", Qt::Key_Tab);
       TypeCell(z, 6, 2 + 1, "-30.5");
       PressButton(&w, "BitBtn3");
       ASSERT_FALSE(Qv2_3DPuntlastGeneratie.isNull());
       TQv2_3DPuntlastGeneratie& g = *Qv2_3DPuntlastGeneratie;
       TypeBox(g.MaskEdit(2), "7", Qt::Key_Tab);
       TypeBox(g.MaskEdit(3), "8", Qt::Key_Tab);
       TypeBox(g.MaskEdit(4), "0.5", Qt::Key_Tab);
       TypeBox(g.MaskEdit(5), "-2.5", Qt::Key_Tab);
       TypeBox(g.MaskEdit(6), "Y", Qt::Key_Tab);
       GrabForLook(&g, QStringLiteral("generator_") + g.objectName());
       PressButton(&g, "BitBtn1");
       PressButton(&g, "BitBtn2");
     },
     [](Job& j) {
       std::vector<TPuntBel3D>& z = j.PointLoads3D[0][2];
       z = {{5, 1.5, -20, 0, false}, {6, 2.25, -30.5, 0, false}, {7, 0.5, -2.5, 0, true}, {8, 0.5, -2.5, 0, true}};
       j.PointLoadCounts3D[0][2] = 4;
     }},
    {"Arbitrary", "Staafbelastingen1", 4,
     [] { return static_cast<QWidget*>(arbitraryLoadInput3D.data()); },
     [](QWidget& window) {
       auto& w = static_cast<ArbitraryLoadInputWindow3D&>(window);
       ClickTab(w.TabbedNotebook1()->tabBar(), 1);  // Y
       // Beam b in row b + 1: point i's X-coordinate in column 5 + 2i, its value in 6 + 2i.
       RowDragGridView3D* y = w.StringGrid(1);
       TypeCell(y, 5, 6 + 1, "0", Qt::Key_Tab);
       TypeCell(y, 6, 6 + 1, "-2", Qt::Key_Tab);
       TypeCell(y, 7, 6 + 1, "4.5", Qt::Key_Tab);
       TypeCell(y, 8, 6 + 1, "-4.125");
     },
     [](Job& j) {
       j.ArbitraryLoads3D.resize(2);
       for (auto& c : j.ArbitraryLoads3D)
         for (auto& d : c.Directions) d.resize(8);
       WilStaafBelTypN3D& l = j.ArbitraryLoads3D[0].Directions[1][5];
       l.Points[1] = -2;
       l.Points[2] = 4.5;
       l.Points[3] = -4.125;
       j.ArbitraryLoadsEntered3D = true;
     }},
};

// The nodal-load window, opened from the menu while a load window is open.
const TypedWindow NodalLoads{"NodalLoads",
                             "Knoopbelastingen1",
                             0,
                             [] { return static_cast<QWidget*>(nodalLoadInput3D.data()); },
                             [](QWidget& window) {
                               // Node n in row n + 1, Fy in column 2.
                               TypeCell(static_cast<NodalLoadInputWindow3D&>(window).StringGrid1(),
                                        2, 7 + 1, "-15.5");
                             },
                             [](Job& j) { j.NodalLoads[0][6 * (7 - 1) + 1] = -15.5; },
                             "BitBtn2"};

class TypedLoadWindows3D : public TypedInput3D, public testing::WithParamInterface<TypedWindow> {
 protected:
  void ExpectTyped(const Job& meant) {
    const Job typed = SavedAndRead(job, "typed.q3i");
    const Job expected = SavedAndRead(meant, "meant.q3i");
    EXPECT_TRUE(typed.DistLoads3D == expected.DistLoads3D);
    EXPECT_EQ(typed.TempLoads3D, expected.TempLoads3D);
    EXPECT_EQ(typed.PointLoadCounts3D, expected.PointLoadCounts3D);
    EXPECT_EQ(typed.PointLoads3D, expected.PointLoads3D);
    EXPECT_TRUE(typed.ArbitraryLoads3D == expected.ArbitraryLoads3D);
    EXPECT_EQ(typed.NodalLoads, expected.NodalLoads);
    ExpectSavedAs(meant);
  }
};

TEST_P(TypedLoadWindows3D, WhatIsTypedIsSaved) {
  StartOn(StartJob());
  ASSERT_NO_FATAL_FAILURE(TypeInto(GetParam()));
  ExpectTyped(Meant(StartJob(), {&GetParam()}));
}

TEST_P(TypedLoadWindows3D, WhatIsTypedIsSavedWithTheNodalLoadsEditedInBetween) {
  StartOn(StartJob());
  ASSERT_NO_FATAL_FAILURE(TypeInto(GetParam(), &NodalLoads));
  ExpectTyped(Meant(StartJob(), {&GetParam(), &NodalLoads}));
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedLoadWindows3D, testing::ValuesIn(Windows),
                         [](const testing::TestParamInfo<TypedWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv::loads3d_test::typed_load_windows_3d_test
