// A 3D job entered through the program's own windows as a user enters it:
// opened from the main menu with the 3D window beside them, clicks into
// cells and boxes, keys, Return and Tab, OK; then saved, read back and
// compared deep-equal with the job the user meant to enter.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabBar>
#include <QTableWidgetItem>
#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "../../input2d/ui/input_window_test_support.h"
#include "../../shell/ui/main_window_fixture.h"
#include "draw2d/plot_mapping.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "engine3d/building_frames_3d.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/beam_positions_window.h"
#include "input2d/ui/input_windows_2d.h"
#include "input3d/ui/hinge_codes_window_3d.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/masses_window_3d.h"
#include "input3d/node_masses_3d.h"
#include "input3d/ui/node_coordinates_window_3d.h"
#include "input3d/ui/supports_window_3d.h"
#include "jobfile/job_file_3d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads3d/ui/beam_load_chooser_3d.h"
#include "loads3d/ui/distributed_load_generator_form_3d.h"
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "loads3d/ui/nodal_loads_form_3d.h"
#include "model/model_types.h"
#include "view3d/ui/window_3d.h"
#include "typed_input_3d_fixture.h"
#include "wizards/ui/portal_generator_window.h"

namespace quorv::input3d_test::typed_input_3d_test {
namespace {

using input2d_test::Settle;
using typed_input::TypeBox;
using typed_input::TypeCell;
using typed_input::TypedInput3D;

constexpr std::array<double, 6> Fixed{0, 0, 0, 0, 0, 0};

namespace user = user_input;

// Supports clicked in the 3D window beside the node window, on nodes the
// node window added, stay through further edits there and its OK.
TEST_F(TypedInput3D, SupportsClickedBesideTheNodeWindowStayThroughItsOk) {
  Job start = NineBases();
  // The upper floor is entered in the node window: the job starts with the bases.
  start.BeamCount = 0;
  start.NodeCount = 9;
  SetNodeArrayLengths(start);
  SetBeamArrayLengths(start);
  start = SavedAndRead(start, "bases.q3i");
  const Job full = NineBases();
  StartOn(start);
  Trigger("Coordinaten");
  Settle();
  ASSERT_FALSE(nodeCoordinates3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  ShowWindow3D();
  NodeCoordinatesWindow3D& nodes = *nodeCoordinates3D;
  TypeBox(nodes.Count()->Edit(), "18");
  ASSERT_EQ(job.NodeCount, 18);
  for (int n = 10; n <= 18; ++n)
    for (std::size_t c = 0; c < 3; ++c)
      TypeCell(nodes.StringGrid1(), static_cast<int>(c) + 1, n,
               QString::number(full.NodeCoords[static_cast<std::size_t>(n - 1)][c]));
  ShowWindow3D();
  // Support mode, fixed: the nine bases and one node of the new floor.
  static_cast<QAbstractButton*>(PlotGeometrie3D->Part("SpeedButton3"))->click();
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) ClickNode3D(n);
  for (int n : {1, 9, 12}) EXPECT_EQ(job.NodeSupports[static_cast<std::size_t>(n)], Fixed) << n;
  // One more coordinate typed in the node window, then its OK.
  TypeCell(nodes.StringGrid1(), 1, 17, "6");
  Child<QPushButton>(&nodes, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(nodeCoordinates3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = start;
  meant.NodeCount = 18;
  SetNodeArrayLengths(meant);
  for (std::size_t n = 0; n < 18; ++n) meant.NodeCoords[n] = full.NodeCoords[n];
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) meant.NodeSupports[static_cast<std::size_t>(n)] = Fixed;
  ExpectSavedAs(meant);
}

// Node numbers typed into "Fixed nd. no.", each with Return, stay fixed
// through the supports window's OK and through the OK of a node window
// that stayed open (its close refused) and that had added those nodes.
TEST_F(TypedInput3D, NodesTypedIntoTheFixedBoxStayFixedThroughOk) {
  Job start = NineBases();
  start.BeamCount = 0;
  start.NodeCount = 9;
  SetNodeArrayLengths(start);
  SetBeamArrayLengths(start);
  start = SavedAndRead(start, "bases.q3i");
  StartOn(start);
  Trigger("Coordinaten");
  Settle();
  ASSERT_FALSE(nodeCoordinates3D.isNull());
  TypeBox(nodeCoordinates3D->Count()->Edit(), "12");
  ASSERT_EQ(job.NodeCount, 12);
  for (int n = 10; n <= 12; ++n) {
    TypeCell(nodeCoordinates3D->StringGrid1(), 1, n, QString::number(6 * (n - 10)));
    TypeCell(nodeCoordinates3D->StringGrid1(), 3, n, "3.5");
  }
  // The supports window closes the other windows first; the node window's
  // question is answered No, and it stays.
  ui.answers = {Answer::Ok, Answer::No};
  Trigger("Opgelegdeverplaatsingen1");
  Settle();
  ASSERT_FALSE(supports3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  ASSERT_FALSE(nodeCoordinates3D.isNull());
  SupportsWindow3D& supports = *supports3D;
  for (int n : {1, 2, 3, 10, 11, 12}) {
    TypeBox(supports.PresetBox(0)->lineEdit(), QString::number(n));
    EXPECT_EQ(supports.Grid().Cell(1, n + 1), " 0.00000") << n;
  }
  Child<QPushButton>(&supports, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(supports3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  ASSERT_FALSE(nodeCoordinates3D.isNull());
  ui.answers = {};
  Child<QPushButton>(nodeCoordinates3D.data(), "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(nodeCoordinates3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = start;
  meant.NodeCount = 12;
  SetNodeArrayLengths(meant);
  for (int n = 10; n <= 12; ++n) meant.NodeCoords[static_cast<std::size_t>(n - 1)] = {6.0 * (n - 10), 0, 3.5};
  for (int n : {1, 2, 3, 10, 11, 12}) meant.NodeSupports[static_cast<std::size_t>(n)] = Fixed;
  ExpectSavedAs(meant);
}

// The beam-load generator of the distributed-load window writes the loads
// it reports, and OK keeps them.
TEST_F(TypedInput3D, GeneratedBeamLoadsAreWrittenAndKept) {
  // Two bays by two, two storeys: 18 columns, then the 24 floor beams.
  Job building = BuildingFrame3D(2, 2, 2);
  building.BaseCaseCount = 3;
  building.EnteredBaseCaseCount = 3;
  SetCaseArrayLengths(building);
  building.BaseCaseTexts = {"", "Dead", "Live", "Wind"};
  ASSERT_EQ(building.BeamCount, 42);
  StartOn(building);
  Trigger("Staafbelastingen1");
  Settle();
  ASSERT_FALSE(QV2_3D_Keuzestaafbel.isNull()) << testing::PrintToString(ui.TextNumbers());
  QV2_3D_Keuzestaafbel->RadioButton(1)->click();
  Child<QPushButton>(QV2_3D_Keuzestaafbel.data(), "BitBtn1")->click();
  Settle();
  ASSERT_FALSE(distributedLoadInput3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  // The second case, whose tab the user clicks.
  distributedLoadInput3D->TabSet1()->setCurrentIndex(1);
  Settle();
  Child<QPushButton>(distributedLoadInput3D.data(), "BitBtn3")->click();
  Settle();
  ASSERT_FALSE(distributedLoadGeneration3D.isNull());
  DistributedLoadGenerationWindow3D& generator = *distributedLoadGeneration3D;
  TypeBox(generator.MaskEdit(1), "19", Qt::Key_Tab);
  TypeBox(generator.MaskEdit(3), "42", Qt::Key_Tab);
  TypeBox(generator.MaskEdit(5), "-10", Qt::Key_Tab);
  ui.events.clear();
  Child<QPushButton>(&generator, "BitBtn1")->click();
  Settle();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3723});
  // The grid shows what was generated: Qz at node I of beams 19 to 42.
  for (int b : {18, 19, 42}) {
    const QTableWidgetItem* cell = distributedLoadInput3D->StringGrid1()->item(b + 1, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text().trimmed(), b == 18 ? "0.000" : "-10.000") << b;
  }
  Child<QPushButton>(&generator, "BitBtn2")->click();
  Settle();
  ui.answers = {Answer::Yes, Answer::Yes};
  Child<QPushButton>(distributedLoadInput3D.data(), "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(distributedLoadInput3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = building;
  for (int b = 19; b <= 42; ++b) {
    meant.DistLoads3D.LoadZ[1][static_cast<std::size_t>(b - 1)][0] = -10.0;
    meant.DistLoads3D.Global[1][static_cast<std::size_t>(b - 1)] = true;
  }
  const Job typed = SavedAndRead(job, "typed.q3i");
  const Job expected = SavedAndRead(meant, "meant.q3i");
  EXPECT_EQ(typed.DistLoads3D.LoadZ, expected.DistLoads3D.LoadZ);
  EXPECT_TRUE(typed.DistLoads3D == expected.DistLoads3D);
}

// The names of the base cases typed after the count and a Tab land in the
// grid, Return goes on to the next name, and OK keeps them.
TEST_F(TypedInput3D, BaseCaseNamesTypedAfterTheCountAndTabAreKept) {
  StartOn(NineBases());
  Trigger("Basisbelastinggevallen1");
  Settle();
  ASSERT_FALSE(baseLoadCases.isNull());
  BaseLoadCasesWindow& cases = *baseLoadCases;
  TypeBox(cases.findChild<CountBox*>()->Edit(), "3", Qt::Key_Tab);
  Settle();
  // A name, the arrow down to the next row, and Return after the last.
  for (const char* name : {"Dead load", "Imposed load", "Wind X"}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(cases.isAncestorOf(focus));
    user::Type(&cases, name);
    if (std::string_view(name) == "Wind X")
      user::Return(&cases);
    else
      user::Key(&cases, Qt::Key_Down);
    Settle();
  }
  ASSERT_FALSE(baseLoadCases.isNull());  // Return is no OK
  Child<QPushButton>(&cases, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(baseLoadCases.isNull());
  Job meant = NineBases();
  meant.BaseCaseCount = 3;
  SetCaseArrayLengths(meant);
  meant.BaseCaseTexts.resize(4);
  meant.BaseCaseTexts[1] = "Dead load";
  meant.BaseCaseTexts[2] = "Imposed load";
  meant.BaseCaseTexts[3] = "Wind X";
  const Job typed = SavedAndRead(job, "typed.q3i");
  const Job expected = SavedAndRead(meant, "meant.q3i");
  EXPECT_EQ(typed.BaseCaseCount, 3);
  EXPECT_EQ(typed.BaseCaseTexts, expected.BaseCaseTexts);
}

// The beam window opened from the drawing of a portal shows the portal and
// leaves the portal tools open.
TEST_F(TypedInput3D, TheBeamWindowOfAPortalDrawingKeepsTheDrawing) {
  StartOn(NineBases());
  OpenProgramWindow3D();
  ShowWindow3D();
  OpenPortalGenerator3D();
  Settle();
  ASSERT_FALSE(portalGenerator.isNull());
  Child<QPushButton>(portalGenerator.data(), "BitBtn1")->click();  // draw a portal
  Settle();
  ASSERT_FALSE(geometry2D.isNull()) << testing::PrintToString(ui.TextNumbers());
  // What the drawing holds: two bays, two storeys, the left column left out.
  job.NodeCount = 9;
  SetNodeArrayLengths(job);
  for (int n = 1; n <= 9; ++n)
    job.NodeCoords[static_cast<std::size_t>(n - 1)] = {6.0 * ((n - 1) % 3), 3.5 * ((n - 1) / 3), 0.0};
  job.BeamCount = 8;
  SetBeamArrayLengths(job);
  const std::array<std::array<NodeNumber, 2>, 8> beams{
      {{2, 5}, {5, 8}, {3, 6}, {6, 9}, {4, 5}, {5, 6}, {7, 8}, {8, 9}}};
  for (std::size_t b = 0; b < beams.size(); ++b) job.BeamNodes[b] = beams[b];
  const Job drawing = job;
  ui.events.clear();
  geometry2D->MenuItem("LiggingStaven1")->trigger();
  Settle();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{}) << "no other window is closed";
  EXPECT_FALSE(portalGenerator.isNull());
  EXPECT_FALSE(geometry2D.isNull());
  ASSERT_FALSE(beamPositionsWindow.isNull());
  EXPECT_EQ(job.NodeCount, 9);
  EXPECT_EQ(job.BeamNodes, drawing.BeamNodes);
  EXPECT_EQ(QString::fromStdString(beamPositionsWindow->Grid().Cell(1, 8)).trimmed(), "8");
  EXPECT_EQ(QString::fromStdString(beamPositionsWindow->Grid().Cell(2, 8)).trimmed(), "9");
}

// A portal drawn by clicks in the drawing of the portal tool: nine nodes on
// the lattice, then the beams between the node pairs clicked, each from the
// node clicked first, no other beam and no question.
TEST_F(TypedInput3D, APortalDrawnByClicksHasTheBeamsClicked) {
  StartOn(NineBases());
  OpenProgramWindow3D();
  ShowWindow3D();
  OpenPortalGenerator3D();
  Settle();
  ASSERT_FALSE(portalGenerator.isNull());
  Child<QPushButton>(portalGenerator.data(), "BitBtn1")->click();  // draw a portal
  Settle();
  ASSERT_FALSE(geometry2D.isNull()) << testing::PrintToString(ui.TextNumbers());
  GeometryWindow2D& drawing = *geometry2D;
  ASSERT_EQ(job.NodeCount, 0);
  JobDisplayState& d = state.Display;
  d.LatticeSetByUser = true;
  d.LatticeXMin = -1, d.LatticeXMax = 13, d.LatticeStepX = 1;
  d.LatticeYMin = -1, d.LatticeYMax = 8, d.LatticeStepY = 0.5;
  drawing.requestRepaint();
  Settle();
  const auto at = [&drawing](double x, double y) {
    const PlotMapping& m = drawing.Plot().Mapping;
    return QPoint(m.DeviceX(x) + m.PlotClipLeft, m.DeviceY(y) + m.PlotClipTop);
  };
  const auto click = [&drawing](QPoint p) {
    QWidget* image = drawing.Image1();
    QMouseEvent move(QEvent::MouseMove, QPointF(p), image->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    user::ClickAt(image, p);
  };
  // Two bays of 6 m, two storeys of 3.5 m; node n at bay (n - 1) % 3, floor (n - 1) / 3.
  for (int n = 1; n <= 9; ++n) click(at(6.0 * ((n - 1) % 3), 3.5 * ((n - 1) / 3)));
  ASSERT_EQ(job.NodeCount, 9) << testing::PrintToString(ui.TextNumbers());
  drawing.ClickButton("SpeedButton9");
  Settle();
  const std::vector<std::array<NodeNumber, 2>> beams{{2, 5}, {5, 8}, {3, 6}, {6, 9}, {4, 5},
                                                     {5, 6}, {7, 8}, {8, 9}, {4, 7}};
  // The user clicks the nodes where the picture shows them: it keeps its
  // scale while beams are drawn.
  const PlotMapping shown = drawing.Plot().Mapping;
  const auto shownAt = [&shown](const std::array<double, 3>& c) {
    return QPoint(shown.DeviceX(c[0]) + shown.PlotClipLeft, shown.DeviceY(c[1]) + shown.PlotClipTop);
  };
  ui.events.clear();
  for (const auto& b : beams)
    for (NodeNumber n : b) click(shownAt(job.NodeCoords[static_cast<std::size_t>(n - 1)]));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{}) << "no question, no notice";
  ASSERT_EQ(job.BeamCount, static_cast<int>(beams.size()));
  for (std::size_t b = 0; b < beams.size(); ++b) EXPECT_EQ(job.BeamNodes[b], beams[b]) << "beam " << b + 1;
}

// Hinge codes typed into the hinge-code window with the 3D window beside
// it, a cell clicked and the code typed over it, Tab and Return: OK keeps
// them and the file holds them.
TEST_F(TypedInput3D, HingeCodesTypedAreKept) {
  StartOn(BuildingFrame3D(1, 1, 1));
  Trigger("Aardstaafaansluitingen1");
  Settle();
  ASSERT_FALSE(hingeCodes3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  HingeCodesWindow3D& hinges = *hingeCodes3D;
  // Beam b in row b; code I in column 2, code J in column 4.
  TypeCell(hinges.StringGrid1(), 2, 3, "7", Qt::Key_Tab);
  TypeCell(hinges.StringGrid1(), 4, 5, "1");
  TypeCell(hinges.StringGrid1(), 4, 6, "3", Qt::Key_Tab);
  Child<QPushButton>(&hinges, "BitBtn1")->click();
  Settle();
  EXPECT_TRUE(hingeCodes3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = BuildingFrame3D(1, 1, 1);
  meant.BeamHingeCodes3D[2].CodeI = '7';
  meant.BeamHingeCodes3D[4].CodeJ = '1';
  meant.BeamHingeCodes3D[5].CodeJ = '3';
  const Job typed = SavedAndRead(job, "typed.q3i");
  const Job expected = SavedAndRead(meant, "meant.q3i");
  EXPECT_EQ(typed.BeamHingeCodes3D, expected.BeamHingeCodes3D);
}

// Masses typed into the masses window, cell by cell with Tab and Return,
// are kept by OK with every digit of a mass read from file that no cell
// changed.
TEST_F(TypedInput3D, MassesTypedAreKeptWithTheDigitsReadBefore) {
  Job start = BuildingFrame3D(1, 1, 1);
  SizeNodeMasses3D(start);
  start.NodeMasses[6][0] = 0.00012345;  // node 7, more digits than a cell shows
  StartOn(start);
  Trigger("Geconcentreerdemassas1");
  Settle();
  ASSERT_FALSE(concentratedMasses3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  ConcentratedMassesWindow3D& masses = *concentratedMasses3D;
  // Node n in row n + 2; the mass in column 1, the inertias in 2 to 4.
  TypeCell(masses.StringGrid1(), 1, 5 + 2, "1250.5", Qt::Key_Tab);
  TypeCell(masses.StringGrid1(), 4, 6 + 2, "3.25");
  Child<QPushButton>(&masses, "BitBtn2")->click();  // this window's OK
  Settle();
  EXPECT_TRUE(concentratedMasses3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = start;
  meant.NodeMasses[4][0] = 1250.5;
  meant.NodeMasses[5][3] = 3.25;
  const Job typed = SavedAndRead(job, "typed.q3i");
  const Job expected = SavedAndRead(meant, "meant.q3i");
  EXPECT_EQ(typed.NodeMasses, expected.NodeMasses);
}

// Nodal loads keep every digit typed or read, whatever other cell of the
// case is typed into afterwards.
TEST_F(TypedInput3D, NodalLoadsKeepEveryDigit) {
  Job start = NineBases();
  start.NodalLoads[0][6 * (11 - 1) + 2] = -0.0004;  // node 11, Fz, read from file
  StartOn(start);
  Trigger("Knoopbelastingen1");
  Settle();
  ASSERT_FALSE(nodalLoadInput3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  InputGridView* grid = nodalLoadInput3D->StringGrid1();
  TypeCell(grid, 1, 12 + 1, "0.00025");  // node 12, Fx
  TypeCell(grid, 3, 13 + 1, "-12.5");    // node 13, Fz
  ui.answers = {Answer::Ok, Answer::Ok, Answer::Ok};
  Child<QPushButton>(nodalLoadInput3D.data(), "BitBtn2")->click();  // this window's OK
  Settle();
  EXPECT_TRUE(nodalLoadInput3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = start;
  meant.NodalLoads[0][6 * (12 - 1) + 0] = 0.00025;
  meant.NodalLoads[0][6 * (13 - 1) + 2] = -12.5;
  const Job typed = SavedAndRead(job, "typed.q3i");
  const Job expected = SavedAndRead(meant, "meant.q3i");
  ASSERT_EQ(typed.NodalLoads[0].size(), expected.NodalLoads[0].size());
  for (std::size_t k = 0; k < typed.NodalLoads[0].size(); ++k)
    EXPECT_EQ(typed.NodalLoads[0][k], expected.NodalLoads[0][k]) << "node " << k / 6 + 1 << " component " << k % 6;
}

// The step generator of the node window, its boxes typed over and its
// direction clicked: the nodes it reports are in the grid and OK keeps them.
TEST_F(TypedInput3D, NodesOfTheStepGeneratorAreKept) {
  StartOn(NineBases());
  Trigger("Coordinaten");
  Settle();
  ASSERT_FALSE(nodeCoordinates3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  typed_input::PressButton(nodeCoordinates3D.data(), "BitBtn4");
  ASSERT_FALSE(nodeStepGeneration3D.isNull());
  NodeStepGenerationWindow3D& g = *nodeStepGeneration3D;
  typed_input::ClickRadio(g.Direction(2));  // Z
  TypeBox(g.BeginBox(), "4", Qt::Key_Tab);
  TypeBox(g.EndBox(), "6", Qt::Key_Tab);
  TypeBox(g.StartBox(), "1.25", Qt::Key_Tab);
  TypeBox(g.StepBox(), "0.5", Qt::Key_Tab);
  typed_input::GrabForLook(&g, QStringLiteral("generator_nodeStepGeneration3D"));
  typed_input::PressButton(&g, "BitBtn1");
  EXPECT_TRUE(nodeStepGeneration3D.isNull()) << "the generator closes after its run";
  // Node n in row n: Z in column 3.
  EXPECT_EQ(nodeCoordinates3D->Grid().Cell(3, 5).find("1.750") != std::string::npos, true)
      << nodeCoordinates3D->Grid().Cell(3, 5);
  typed_input::PressButton(nodeCoordinates3D.data(), "BitBtn1");
  EXPECT_TRUE(nodeCoordinates3D.isNull()) << testing::PrintToString(ui.TextNumbers());
  Job meant = NineBases();
  for (std::size_t n : {4, 5, 6}) meant.NodeCoords[n - 1][2] = 1.25 + 0.5 * static_cast<double>(n - 4);
  ExpectSavedAs(meant);
}

}  // namespace
}  // namespace quorv::input3d_test::typed_input_3d_test
