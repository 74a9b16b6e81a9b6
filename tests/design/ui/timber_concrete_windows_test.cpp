// The concrete factor, Eurocode 5, Euler buckling and timber design-list
// windows on the real widgets, offscreen, and the windows that open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "../../beamprops2d/beam_props_test_support.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "design/ui/concrete_factor_windows.h"
#include "design/ui/timber_buckling_windows.h"
#include "dynamics/wall_mesher.h"
#include "input2d/ui/input_windows_2d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/localized_texts.h"

namespace quorv::timber_concrete_windows_test {
namespace {

using input2d_test::Press;
using input2d_test::Settle;
using input2d_test::Type;

// Mouse events for an item view go to its viewport, so the position is taken in viewport
// coordinates. The cell must be scrolled into view first, or its rectangle falls outside the
// visible area. Arguments run column then row, the reverse of the Qt model index.
void ClickCell(QTableWidget* view, int col, int row) {
  const QPointF at = view->visualRect(view->model()->index(row, col)).center();
  const QPointF global = view->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  // The release carries NoButton as its button state, because Qt reports the state after the
  // event.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
}

// Replaces a field's text as a user does: select all, type.
void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  Type(edit, text);
}

// Opens the cell editor on (col, row) and types `text` over the old one.
void TypeInCell(InputGridView* view, int col, int row, const QString& text) {
  view->SetCurrentCell(col, row);
  QLineEdit* editor = view->Editor();
  // A fatal assertion leaves only this helper; the calling test runs on after it.
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  Type(editor, text);
}

// Starts from the steel beams and switches on the stress check together with its Eurocode 5 timber
// variant.
Job TimberBeams(int count) {
  Job job = SteelBeams(count);
  job.StressCalculation = true;
  job.ElasticStressCheck = true;
  job.TimberCheckEC5 = true;
  return job;
}

// The windows under test are reached through global pointers that read as null once their window
// is gone. The tests use this to see whether OK or Cancel really closed a window.
class CodeDataWindowTest : public input2d_test::InputWindowTest<BeamPropertiesWindow2D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
  }
  // Windows that a failed or unfinished test left open are deleted here, before the base fixture
  // goes, so that the next test starts with null pointers. Deleting a null pointer does nothing.
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{WapeningsFactoren, WapeningsFactorenEurocode,
                                                      Eurocode5ExtraData, AanvullendKnikElastisch,
                                                      QV2HoutEigenschOntwerp})
      delete w;
    InputWindowTest::TearDown();
  }
  MemorySpreadsheetLink link;
};

TEST_F(CodeDataWindowTest, NenWindowThroughItsFields) {
  job = SteelBeams(1);
  job.NenConcreteDefaultsInForce = true;
  AppSettings().SoundOnWarnings = true;
  // The third argument chooses the window: 1 opens this one, 0 the Eurocode one. The function
  // returns a more general type, hence the cast and the comparison with the global pointer.
  auto* w = static_cast<TWapeningsFactoren*>(OpenConcreteFactorWindow(job, ui, 1, nullptr));
  ASSERT_EQ(w, WapeningsFactoren.data());
  EXPECT_EQ(w->windowTitle(), TextQ(3025));
  EXPECT_EQ(w->Field(0)->text(), QStringLiteral("0.720"));
  EXPECT_EQ(w->Field(6)->text(), QStringLiteral("2.500"));
  EXPECT_EQ(w->Field(7)->text(), QStringLiteral("90.000"));
  // The field index does not follow the number in the object name: index 2 is Edit6.
  EXPECT_EQ(w->Field(2)->objectName(), QStringLiteral("Edit6"));
  // A failed OK: both angle messages, nothing stored, the window stays.
  Retype(w->Field(7), QStringLiteral("44"));
  Retype(w->Field(8), QStringLiteral("61"));
  // The copy is taken after the typing, so the comparison below isolates what the refused OK does
  // to the job.
  const Job before = job;
  w->OkButton()->click();
  Settle();
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{4191, 4192}));
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_TRUE(job == before);
  ASSERT_TRUE(WapeningsFactoren);
  Retype(w->Field(7), QStringLiteral("120"));
  Retype(w->Field(8), QStringLiteral("40"));
  Retype(w->Field(0), QStringLiteral("0.72"));
  w->OkButton()->click();
  Settle();
  EXPECT_FALSE(WapeningsFactoren);
  // A successful OK with changed angles clears the defaults flag that was set at the start.
  EXPECT_FALSE(job.NenConcreteDefaultsInForce);
  EXPECT_EQ(job.ShearReinforcementAngle, 120.0);
  // Default values, then Cancel: the defaults stay.
  w = static_cast<TWapeningsFactoren*>(OpenConcreteFactorWindow(job, ui, 1, nullptr));
  // The default button writes to the job at once, not at OK, which is why the Cancel below does
  // not undo it.
  w->DefaultButton()->click();
  EXPECT_EQ(w->Field(7)->text(), QStringLiteral("90.000"));
  w->CancelButton()->click();
  Settle();
  EXPECT_TRUE(job.NenConcreteDefaultsInForce);
  EXPECT_EQ(job.ShearReinforcementAngle, 90.0);
}

TEST_F(CodeDataWindowTest, EnWindowFiltersItsFieldsAndChecksTheDiagonal) {
  job = SteelBeams(1);
  auto* w = static_cast<TWapeningsFactorenEurocode*>(OpenConcreteFactorWindow(job, ui, 0, nullptr));
  ASSERT_EQ(w, WapeningsFactorenEurocode.data());
  EXPECT_EQ(w->Field(7)->text(), QStringLiteral("45.000"));
  // The field drops characters that do not belong in a number as they are typed, so the x vanishes
  // and 1.2 remains.
  Retype(w->Field(0), QStringLiteral("1x.2"));
  EXPECT_EQ(w->Field(0)->text(), QStringLiteral("1.2"));
  // The two angles tried, 21.8 and 21.81, enclose the lower limit closely: the first is refused
  // and the second accepted. The angle with a cotangent of 2.5, about 21.801 degrees, lies between
  // them.
  Retype(w->Field(7), QStringLiteral("21a.8"));
  EXPECT_EQ(w->Field(7)->text(), QStringLiteral("21.8"));
  w->OkButton()->click();
  Settle();
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, EnConcreteFactorsModel::AngleOutOfScope);
  EXPECT_EQ(ui.beeps, 0);
  // Field 0 already shows a valid 1.2, yet the job keeps 1.0: one refused field holds back the
  // storing of the others too.
  EXPECT_EQ(job.Ec2ConcreteConstants[0], 1.0);
  Retype(w->Field(7), QStringLiteral("21.81"));
  w->OkButton()->click();
  Settle();
  EXPECT_FALSE(WapeningsFactorenEurocode);
  EXPECT_EQ(job.Ec2ConcreteConstants[0], 1.2);
  EXPECT_EQ(job.CompressionDiagonalAngle, 21.81);
}

TEST_F(CodeDataWindowTest, Eurocode5WindowIn2D) {
  using M = Eurocode5ExtraDataModel;
  job = TimberBeams(3);
  job.BucklingCheckEC5 = true;
  job.Buckling2D.BucklingOutOfPlane = false;
  const Job before = job;
  TEurocode5ExtraData* w = OpenEurocode5ExtraData(job, ui, nullptr);
  Settle();
  EXPECT_EQ(w->windowTitle(), TextQ(3924));
  EXPECT_EQ(w->height(), TEurocode5ExtraData::FixedHeight);
  EXPECT_TRUE(w->BucklingPanel()->isVisible());
  EXPECT_TRUE(w->OutOfPlaneBox()->isVisible());
  EXPECT_FALSE(w->OutOfPlaneBox()->isChecked());
  EXPECT_FALSE(w->EqualButton(M::Buckling, 5)->isEnabled());
  // Items are addressed by row, then column. Row 0 is a heading, and beam n sits in row n + 1, so
  // row 2 belongs to beam 1 and to index 0 in the job arrays.
  EXPECT_EQ(w->View(M::Buckling)->item(0, 4)->foreground().color(), QColor(192, 192, 192));
  // Service class 2 for beam 1, then MDF: refused.
  ClickCell(w->View(M::ServiceClass), 2, 2);
  ClickCell(w->View(M::Material), 9, 2);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{3931});
  // The refused click leaves the first material kind selected for beam 1.
  EXPECT_TRUE(job.BeamProps.TimberMaterialKind[0][0]);
  // By program on beam 2 greys its ratio.
  ClickCell(w->View(M::Buckling), 2, 3);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[1]);
  EXPECT_EQ(w->View(M::Buckling)->item(3, 1)->foreground().color(), QColor(192, 192, 192));
  // The box switches the out-of-plane columns on.
  w->OutOfPlaneBox()->click();
  EXPECT_TRUE(job.Buckling2D.BucklingOutOfPlane);
  EXPECT_TRUE(w->EqualButton(M::Buckling, 5)->isEnabled());
  EXPECT_EQ(w->View(M::Buckling)->item(0, 4)->foreground().color(), QColor(Qt::black));
  ClickCell(w->View(M::Buckling), 5, 2);
  EXPECT_TRUE(job.Buckling2D.TimberRectangularSection[0]);
  // Two edits of one cell, two Ctrl+Z on the window.
  TypeInCell(w->View(M::Buckling), 1, 2, QStringLiteral("0.7"));
  TypeInCell(w->View(M::Buckling), 3, 2, QStringLiteral("0.8"));
  TypeInCell(w->View(M::Buckling), 1, 2, QStringLiteral("0.9"));
  // Brings the text of the last edited cell into the job, so that the value can be compared before
  // any undo.
  w->Model().ReadGrids();
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], 0.9);
  // The edits were 0.7 in column 1, 0.8 in column 3 and 0.9 in column 1. This first undo takes
  // back the 0.9 and gives 0.7. The next one takes back the 0.8, and the third restores the
  // initial 0.5. Sending the key to the cell editor and then to the OK button shows that undo does
  // not depend on the focus.
  Press(w->View(M::Buckling)->Editor(), Qt::Key_Z, QString(), Qt::ControlModifier);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], 0.7);
  Press(w->OkButton(), Qt::Key_Z, QString(), Qt::ControlModifier);
  Press(w->OkButton(), Qt::Key_Z, QString(), Qt::ControlModifier);
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[0], 0.5);
  // Resizing keeps the height.
  w->resize(w->width(), 500);
  Settle();
  EXPECT_EQ(w->height(), TEurocode5ExtraData::FixedHeight);
  w->CancelButton()->click();
  Settle();
  EXPECT_FALSE(Eurocode5ExtraData);
  // The clicks above changed the job directly, so Cancel has to put back the state from when the
  // window opened.
  EXPECT_TRUE(job == before);
}

TEST_F(CodeDataWindowTest, Eurocode5WindowIn3D) {
  using M = Eurocode5ExtraDataModel;
  job = TimberBeams(2);
  job.FrameMode = FrameMode3D;
  job.BucklingCheckEC5 = true;
  TEurocode5ExtraData* w = OpenEurocode5ExtraData(job, ui, nullptr);
  Settle();
  EXPECT_FALSE(w->OutOfPlaneBox()->isVisible());
  EXPECT_EQ(w->View(M::Buckling)->columnCount(), 6);
  // In 3D the sixth column still exists but is hidden, and it has no button to copy its value
  // down.
  EXPECT_TRUE(w->View(M::Buckling)->isColumnHidden(5));
  EXPECT_EQ(w->EqualButton(M::Buckling, 5), nullptr);
  ClickCell(w->View(M::Buckling), 4, 3);
  EXPECT_TRUE(job.Buckling2D.TimberHardwood[1]);
  TypeInCell(w->View(M::Buckling), 2, 2, QStringLiteral("0"));
  w->OkButton()->click();
  Settle();
  EXPECT_TRUE(Eurocode5ExtraData);
  // The zero was typed in row 2, so the message names beam 1, and the window stays open.
  EXPECT_EQ(ui.events.back().text, Text(3845) + "1" + Text(3943));
}

TEST_F(CodeDataWindowTest, EulerWindowGridsScrollTogether) {
  using M = EulerBucklingDataModel;
  // Forty beams make the grids longer than their views; without a scroll range the coupling could
  // not be tested.
  job = SteelBeams(40);
  job.ElasticBucklingCheck = true;
  job.Buckling2D.BucklingOutOfPlane = false;
  const Job before = job;
  TAanvullendKnikElastisch* w = OpenEulerBucklingData(job, ui, false, nullptr);
  Settle();
  EXPECT_EQ(w->windowTitle(), TextQ(3837));
  EXPECT_FALSE(w->StandardSectionsButton()->isEnabled());
  EXPECT_FALSE(w->EqualButton(M::OutOfPlane, 1)->isEnabled());
  QScrollBar* in = w->View(M::InPlane)->verticalScrollBar();
  ASSERT_GT(in->maximum(), 10);
  in->setValue(10);
  EXPECT_EQ(w->View(M::OutOfPlane)->verticalScrollBar()->value(), 10);
  // The coupling is tried from the second grid as well, since each must move the other.
  w->View(M::OutOfPlane)->verticalScrollBar()->setValue(3);
  EXPECT_EQ(in->value(), 3);
  // Back to the top, so that rows 2 to 4 are in view for the clicks.
  in->setValue(0);
  for (int row : {2, 3, 4}) ClickCell(w->View(M::InPlane), 2, row);
  EXPECT_TRUE(job.Buckling2D.BucklingRatioByProgram[2]);
  EXPECT_EQ(w->View(M::InPlane)->item(3, 1)->foreground().color(), QColor(192, 192, 192));
  w->OutOfPlaneBox()->click();
  EXPECT_TRUE(job.Buckling2D.BucklingOutOfPlane);
  EXPECT_TRUE(w->EqualButton(M::OutOfPlane, 2)->isEnabled());
  w->CancelButton()->click();
  Settle();
  EXPECT_FALSE(AanvullendKnikElastisch);
  EXPECT_TRUE(job == before);
}

TEST_F(CodeDataWindowTest, TimberDesignListWindow) {
  job = SteelBeams(1);
  job.DesignOption.DesignListCount = 2;
  TQV2HoutEigenschOntwerp* w = OpenTimberDesignList(job, ui, nullptr);
  Settle();
  EXPECT_EQ(w->windowTitle(), TextQ(1266));
  TypeInCell(w->View(), 1, 2, QStringLiteral("3e-5"));
  w->EqualButton(1)->click();
  // The button copies the text of the first entry as typed, without reformatting it.
  EXPECT_EQ(w->View()->item(3, 1)->text(), QStringLiteral("3e-5"));
  w->OkButton()->click();
  Settle();
  ASSERT_TRUE(QV2HoutEigenschOntwerp);
  EXPECT_EQ(ui.events.back().text, Text(1271) + "1" + Text(1273));
  w->CancelButton()->click();
  Settle();
  EXPECT_FALSE(QV2HoutEigenschOntwerp);
  // After Cancel nothing of the typed or copied values remains in the job.
  EXPECT_EQ(job.Buckling2D.DesignListTimberInertia[1], (std::vector<double>{0.0, 0.0}));
}

TEST_F(CodeDataWindowTest, BeamPropertiesWindowOpensTheWindows) {
  job = TimberBeams(2);
  OpenBeamPropertiesWindow(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
  window = beamProperties2D;
  ASSERT_TRUE(window);
  // The material-factors entry, by the applied code.
  window->Model().OpenConcreteFactors();
  Settle();
  ASSERT_TRUE(WapeningsFactorenEurocode);
  EXPECT_EQ(WapeningsFactorenEurocode->parentWidget(), window.data());
  QPointer<TWapeningsFactorenEurocode> first = WapeningsFactorenEurocode;
  // A second request while the window is open keeps the same window instead of making another.
  window->Model().OpenConcreteFactors();
  Settle();
  EXPECT_EQ(WapeningsFactorenEurocode.data(), first.data());
  EXPECT_FALSE(WapeningsFactoren);
  // The code-data button in the Eurocode 5 mode, then OK on a gap.
  window->SetPage(PageStresses);
  window->ApplyPageRules();
  window->Model().OpenCodeDataWindow();
  Settle();
  ASSERT_TRUE(Eurocode5ExtraData);
  QPointer<TEurocode5ExtraData> old = Eurocode5ExtraData;
  EXPECT_EQ(old->parentWidget(), window.data());
  // Clearing the material kinds of beam 2 creates the gap that OK must find.
  job.BeamProps.TimberMaterialKind[1] = {};
  // Answers are prepared for the questions that accepting may ask.
  ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  window->AcceptBeamProperties();
  Settle();
  // The old window must be gone and a new one in its place; the message numbers are printed if it
  // is not.
  EXPECT_FALSE(old) << testing::PrintToString(ui.TextNumbers());
  ASSERT_TRUE(Eurocode5ExtraData);
  EXPECT_TRUE(job.BeamProps.TimberMaterialKind[1][0]);  // the new window's default
  // Closing the owner closes what it owns.
  delete window.data();
  Settle();
  EXPECT_FALSE(Eurocode5ExtraData);
  EXPECT_FALSE(WapeningsFactorenEurocode);
}

TEST_F(CodeDataWindowTest, ThreeDWindowOkOnATimberGapOpensTheThreeDLayout) {
  job = TimberBeams(2);
  job.FrameMode = FrameMode3D;
  // Chains the beams: beam 1 joins nodes 1 and 2, beam 2 joins nodes 2 and 3.
  for (std::size_t i = 0; i < 2; ++i) job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
  OpenBeamPropertiesWindow3D(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
  QPointer<BeamPropertiesWindow3D> form = beamProperties3D;
  ASSERT_TRUE(form);
  // What the 3D window's OK calls on a gap of the timber check.
  ASSERT_TRUE(form->Model().Links().reopenEurocode5Window);
  form->Model().Links().reopenEurocode5Window();
  Settle();
  ASSERT_TRUE(Eurocode5ExtraData);
  EXPECT_EQ(Eurocode5ExtraData->parentWidget(), form.data());
  EXPECT_EQ(Eurocode5ExtraData->View(Eurocode5ExtraDataModel::Buckling)->columnCount(), 6);
  // isHidden tells that the box itself was hidden, whether or not its parents are on screen.
  EXPECT_TRUE(Eurocode5ExtraData->OutOfPlaneBox()->isHidden());
  // The code-data window is a child of the form, so Qt deletes it along with the form.
  delete form.data();
  Settle();
  EXPECT_FALSE(Eurocode5ExtraData);
}

}  // namespace
}  // namespace quorv::timber_concrete_windows_test
