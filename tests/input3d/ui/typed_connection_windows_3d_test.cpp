// The 3D eccentricity, spring-node and foundation windows typed into as a
// user does, each opened from the menu with the 3D window beside it: cells
// clicked and typed over, Tab and Return, the count box, the generator's
// boxes and buttons, OK; the job saved, read back and compared deep-equal
// with what was meant. Each window once alone, and once with the next
// window of the table opened while it is open (its close question answered
// No, so that it stays), typed into and closed with OK in between.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "input3d/eccentricities_3d.h"
#include "input3d/foundation_beams_3d.h"
#include "input3d/spring_nodes_3d.h"
#include "input3d/ui/eccentricities_window_3d.h"
#include "input3d/ui/foundation_beams_window_3d.h"
#include "input3d/ui/spring_nodes_window_3d.h"
#include "model/localized_texts.h"
#include "typed_input_3d_fixture.h"

namespace quorv::input3d_test::typed_connection_windows_3d_test {
namespace {

using input2d_test::Child;
using input2d_test::Settle;
using typed_input::ClickCellInView;
using typed_input::ClickRadio;
using typed_input::GrabForLook;
using typed_input::TypeBox;
using typed_input::TypeCell;
using typed_input::PressButton;
using typed_input::TypedInput3D;
using typed_input::TypedWindow;
namespace user = user_input;

// The job every window is typed into: one bay, one storey (8 nodes, 8
// beams), and one entry of each kind read from file with more digits than
// its cell shows.
Job StartJob() {
  Job j = BuildingFrame3D(1, 1, 1);
  SizeEccentricities(j);
  j.BeamEccentricities[5] = {0, 0, 0.123456, 0, 0, 0};
  j.EccentricConnections3D = true;
  j.SpringNodeCount = 1;
  SizeSpringNodes(j);
  j.SpringNodes.Nodes[1] = 8;
  j.SpringNodes.Constants[1][1] = 1234.56789;
  j.SpringBeamCount = 1;
  SizeFoundation(j);
  j.SpringBeams.Beams[0] = 7;
  j.SpringBeams.Moduli[0] = {0, 0.125, 1000};
  j.SpringBeamsPresent = true;
  return j;
}

const TypedWindow Windows[] = {
    {"Eccentricities", "Excentrischeaansluitingen1", 0,
     [] { return static_cast<QWidget*>(QV2_3D_Exct.data()); },
     [](QWidget& window) {
       auto& w = static_cast<TQV2_3D_Exct&>(window);
       // Beam b in row b + 1; X, Y, Z at I in columns 2-4, at J in 6-8.
       TypeCell(w.StringGrid1(), 2, 1 + 1, "0.25", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 8, 2 + 1, "-0.1");
       PressButton(&w, "BitBtn3");
       ASSERT_NE(w.Generator(), nullptr);
       TQV2_3Dgexct& g = *w.Generator();
       user::Activate(&g);
       ClickRadio(g.Kind()->button(4));  // Y at J
       TypeBox(g.RangeBox(), "3-4", Qt::Key_Tab);
       TypeBox(g.ValueBox(), "0.05", Qt::Key_Tab);
       GrabForLook(&g, QStringLiteral("generator_") + g.objectName());
       PressButton(&g, "BitBtn1");
       PressButton(&g, "BitBtn2");
     },
     [](Job& j) {
       j.BeamEccentricities[0][0] = 0.25;
       j.BeamEccentricities[1][5] = -0.1;
       j.BeamEccentricities[2][4] = j.BeamEccentricities[3][4] = 0.05;
       j.EccentricConnections3D = true;
     }},
    {"SpringNodes", "Verendondersteundeknopen1", 0,
     [] { return static_cast<QWidget*>(springNodes3D.data()); },
     [](QWidget& window) {
       auto& w = static_cast<SpringNodesWindow3D&>(window);
       TypeBox(w.MaskEdit1()->Edit(), "2", Qt::Key_Tab);
       // Spring row r in grid row r + 1: its node in column 1, X .. rotation Z in 2-7.
       TypeCell(w.StringGrid1(), 1, 2 + 1, "5", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 4, 2 + 1, "1500.5", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 5, 2 + 1, QString::fromStdString(Text(2587)));  // rigid
       PressButton(&w, "BitBtn4");
       ASSERT_NE(w.Generator(), nullptr);
       SpringNodeGenerationWindow3D& g = *w.Generator();
       user::Activate(&g);
       ClickRadio(g.Kind()->button(5));  // rotation Z
       TypeBox(g.MaskEdit1(), "6-7", Qt::Key_Tab);
       TypeBox(g.MaskEdit3(), "250", Qt::Key_Tab);
       GrabForLook(&g, QStringLiteral("generator_") + g.objectName());
       PressButton(&g, "BitBtn1");
       PressButton(&g, "BitBtn2");
     },
     [](Job& j) {
       j.SpringNodeCount = 4;
       SizeSpringNodes(j);
       j.SpringNodes.Nodes[2] = 5;
       j.SpringNodes.Constants[2][3] = 1500.5;
       j.SpringNodes.Constants[2][4] = FreeMarker;
       for (std::size_t r : {3, 4}) {
         j.SpringNodes.Nodes[r] = static_cast<std::int32_t>(r + 3);
         j.SpringNodes.Constants[r][6] = 250;
       }
     }},
    {"FoundationBeams", "Verendondersteundestaven1", 0,
     [] { return static_cast<QWidget*>(foundationBeams3D.data()); },
     [](QWidget& window) {
       auto& w = static_cast<FoundationBeamsWindow3D&>(window);
       TypeBox(w.MaskEdit1()->Edit(), "2", Qt::Key_Tab);
       // The new row shows once the user clicks into the grid, as the count box's hint says.
       ClickCellInView(w.StringGrid1(), 1, 2);
       // Position p in grid row p + 1: its beam in column 1, the constants along y and z in 2 and 3.
       TypeCell(w.StringGrid1(), 1, 2 + 1, "3", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 2, 2 + 1, "5000", Qt::Key_Tab);
       TypeCell(w.StringGrid1(), 3, 2 + 1, "2500");
       PressButton(&w, "BitBtn4");
       ASSERT_NE(w.Generator(), nullptr);
       FoundationBeamGenerationWindow3D& g = *w.Generator();
       TypeBox(g.MaskEdit2(), "5-6", Qt::Key_Tab);
       TypeBox(g.MaskEdit4(), "100", Qt::Key_Tab);
       TypeBox(g.MaskEdit5(), "200", Qt::Key_Tab);
       GrabForLook(&g, QStringLiteral("generator_") + g.objectName());
       PressButton(&g, "BitBtn1");
       PressButton(&g, "BitBtn2");
     },
     [](Job& j) {
       j.SpringBeamCount = 4;
       SizeFoundation(j);
       j.SpringBeams.Beams = {7, 3, 5, 6};
       j.SpringBeams.Moduli[1] = {0, 5000, 2500};
       j.SpringBeams.Moduli[2] = j.SpringBeams.Moduli[3] = {0, 100, 200};
     }},
};

class TypedConnectionWindows3D : public TypedInput3D, public testing::WithParamInterface<TypedWindow> {
 protected:
  void ExpectTyped(const Job& meant) {
    const Job typed = SavedAndRead(job, "typed.q3i");
    const Job expected = SavedAndRead(meant, "meant.q3i");
    EXPECT_EQ(typed.BeamEccentricities, expected.BeamEccentricities);
    EXPECT_EQ(typed.SpringNodes.Nodes, expected.SpringNodes.Nodes);
    EXPECT_EQ(typed.SpringNodes.Constants, expected.SpringNodes.Constants);
    EXPECT_TRUE(typed.SpringBeams == expected.SpringBeams);
    ExpectSavedAs(meant);
  }
  // The window after `w` in the table.
  static const TypedWindow& Next(const TypedWindow& w) {
    const auto at = std::find_if(std::begin(Windows), std::end(Windows),
                                 [&w](const TypedWindow& t) { return std::string_view(t.name) == w.name; });
    return Windows[static_cast<std::size_t>(at - std::begin(Windows) + 1) % std::size(Windows)];
  }
};

TEST_P(TypedConnectionWindows3D, WhatIsTypedIsSaved) {
  StartOn(StartJob());
  ASSERT_NO_FATAL_FAILURE(TypeInto(GetParam()));
  ExpectTyped(Meant(StartJob(), {&GetParam()}));
}

TEST_P(TypedConnectionWindows3D, WhatIsTypedIsSavedWithAnotherWindowEditedInBetween) {
  const TypedWindow& other = Next(GetParam());
  StartOn(StartJob());
  ASSERT_NO_FATAL_FAILURE(TypeInto(GetParam(), &other));
  ExpectTyped(Meant(StartJob(), {&GetParam(), &other}));
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedConnectionWindows3D, testing::ValuesIn(Windows),
                         [](const testing::TestParamInfo<TypedWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv::input3d_test::typed_connection_windows_3d_test
