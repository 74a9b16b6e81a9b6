/*
 * Drives two window models, the extra section data for Eurocode 3 and the list of out-of-plane
 * inertias, without a real window. The tests build a Job, hand it to a model together with a
 * recording user interface, let FormCreate load the grids, act on cells and buttons, and then
 * accept or cancel. They check the three places where an action can show: the job, the grid texts
 * and the recorded messages. Grid calls take the column first, and rows 0 and 1 are headers. Beam
 * arrays such as the type flags count from 0, so index i is row i + 2, while design list arrays
 * leave element 0 unused, so entry k is row k + 1.
 */
#include "design/ec3_extra_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/ec3_axis_properties.h"
#include "design/out_of_plane_list.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"

namespace quorv::ec3_extra_data_test {
namespace {

Job Beams(int count, bool is3D = false) {
  Job job;
  if (is3D) job.FrameMode = FrameMode3D;
  // The counts come before the three length calls, which receive nothing but the job and so have
  // to find them there.
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  job.BucklingCheckEC3 = true;
  const auto n = static_cast<std::size_t>(count);
  // One element per beam, counted from 0. A ratio of 1.0 survives the load unchanged, whereas a
  // ratio of 0 would be replaced by 0.5.
  job.Buckling2D.BucklingRatioIn.assign(n, 1.0);
  job.Buckling2D.BucklingRatioOut.assign(n, 1.0);
  job.Buckling2D.BucklingRatioByProgram.assign(n, false);
  return job;
}

// Beams of I or H section IPE 200 with valid data.
Job IBeams(int count, bool is3D = false) {
  Job job = Beams(count, is3D);
  TStEig& p = job.BeamProps;
  p.EC3DataValid = true;
  auto& t = p.EC3SectionTypeFlags;
  auto& d = p.EC3SectionDimensions;
  for (int b = 0; b < count; ++b) {
    const auto i = static_cast<std::size_t>(b);
    t.IOrH[i] = true;
    d.IWidth[i] = 100, d.IHeight[i] = 200, d.IWebThickness[i] = 5.6, d.IFlangeThickness[i] = 8.5,
    d.IRootRadius[i] = 12;
    if (!is3D) p.EC3StrongAxisFlags.IOrH[i] = true;
  }
  return job;
}

// Finds a text number anywhere among the recorded ones, so a test that uses it does not depend on
// the order or number of messages.
bool Has(const RecordingUserInterface& ui, int textNo) {
  const auto n = ui.TextNumbers();
  return std::find(n.begin(), n.end(), textNo) != n.end();
}

TEST(Eurocode3ExtraData, LoadTable) {
  {  // No beams: header rows only; OK checks the partial factors.
    Job job = Beams(0);
    job.BeamProps.EC3DataValid = true;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    EXPECT_EQ(m.Grid(GridType).RowCount(), 2);
    // With no beams there is no section to report, so the refusal below can only come from this
    // factor.
    m.SetGamma(0, "-1");
    EXPECT_FALSE(m.AcceptEurocode3Data());
    EXPECT_TRUE(Has(ui, 3787));
  }
  {  // Ratio 0 shown and stored 0.5; factor 0 its default; method 0 is Annex B.
    Job job = IBeams(2);
    // Index 1 is beam 2, shown in row 3 of the grid.
    job.Buckling2D.BucklingRatioIn[1] = 0.0;
    job.BeamProps.GammaM2 = 0.0;
    job.BeamProps.GammaM1 = -1.0;
    job.Buckling2D.InteractionFactorMethod = 0;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    // The load writes its replacement into the job as well as the grid, before OK is pressed.
    EXPECT_EQ(job.Buckling2D.BucklingRatioIn[1], 0.5);
    EXPECT_EQ(m.Grid(GridBuckling).Cell(1, 3), "0.5000");
    EXPECT_EQ(m.Controls().gammas[2], "1.250");
    // Only a factor of exactly 0 counts as unset and gets the default. A negative one is shown as
    // it is, so that OK can refuse it.
    EXPECT_EQ(m.Controls().gammas[1], "-1.000");
    EXPECT_EQ(m.Controls().interaction, 2);
    EXPECT_EQ(job.Buckling2D.InteractionFactorMethod, 2);
    EXPECT_EQ(m.Controls().page, GridIOrH);
    EXPECT_FALSE(m.AcceptEurocode3Data());  // the negative factor stays and fails
    EXPECT_TRUE(Has(ui, 3788) || Has(ui, 3787) || Has(ui, 3789));
    EXPECT_EQ(job.BeamProps.GammaM1, -1.0);
  }
  {  // Circular with I or H loads circular only; no type loads rectangular; tapered grey n.a.
    Job job = IBeams(3);
    auto& t = job.BeamProps.EC3SectionTypeFlags;
    t.CircularHollow[0] = true;
    t.IOrH[1] = false;
    // Prismatic counts from 1, unlike the type flags: Prismatic[3] belongs to IOrH[2] and to grid
    // row 4.
    job.BeamProps.Prismatic[3] = false;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    EXPECT_TRUE(t.CircularHollow[0]);
    EXPECT_FALSE(t.IOrH[0]);
    EXPECT_TRUE(t.RectangularSolid[1]);
    EXPECT_TRUE(t.RectangularSolid[2]);
    EXPECT_FALSE(t.IOrH[2]);
    EXPECT_TRUE(m.Greyed(GridRectSolid, 1, 4));
    EXPECT_EQ(m.Grid(GridRectSolid).Cell(1, 4), Text(863));
    EXPECT_TRUE(m.Greyed(GridIOrH, 1, 2));
    EXPECT_FALSE(m.Greyed(GridCircular, 1, 2));
    EXPECT_FALSE(m.CanSelect(GridIOrH, 1, 2));
    EXPECT_TRUE(m.CanSelect(GridCircular, 1, 2));
    EXPECT_EQ(m.Controls().page, GridCircular);
    EXPECT_FALSE(Has(ui, 3748));
  }
  {  // Data not valid: 3748 after the load and empty dimension cells.
    Job job = IBeams(1);
    job.BeamProps.EC3DataValid = false;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    EXPECT_TRUE(Has(ui, 3748));
    // The job still holds a height of 200 here, but dimensions not marked valid are left blank.
    // The type tick below is shown all the same.
    EXPECT_EQ(m.Grid(GridIOrH).Cell(1, 2), "");
    EXPECT_TRUE(m.Ticked(GridType, 2, 2));
  }
}

TEST(Eurocode3ExtraData, TorsionalBoxAndOutOfPlaneByLanguageAndMode) {
  {
    ScopedLanguage english(2);
    Job job = IBeams(1);
    job.BeamProps.TorsionalBucklingIncluded = false;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    EXPECT_FALSE(m.Controls().torsionalBoxVisible);
    // Where the box is hidden the user cannot set the option, so the load itself turns it on, even
    // though the job came in with false.
    EXPECT_TRUE(job.BeamProps.TorsionalBucklingIncluded);
    EXPECT_TRUE(m.AcceptEurocode3Data());
    EXPECT_TRUE(job.BeamProps.TorsionalBucklingIncluded);
    EXPECT_TRUE(job.BeamProps.EC3DataValid);
  }
  {
    ScopedLanguage dutch(1);
    Job job = IBeams(1);
    job.BeamProps.TorsionalBucklingIncluded = true;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    // Here the box is visible, so the user's choice counts and OK stores the cleared value.
    EXPECT_TRUE(m.Controls().torsionalBoxVisible);
    m.SetTorsionalBox(false);
    EXPECT_TRUE(m.AcceptEurocode3Data());
    EXPECT_FALSE(job.BeamProps.TorsionalBucklingIncluded);
  }
  {  // 3D: OK clears out-of-plane buckling; "Ys" and "Ym" in U columns 6 and 7.
    Job job = IBeams(1, true);
    job.Buckling2D.BucklingOutOfPlane = true;
    auto& d = job.BeamProps.EC3SectionDimensions;
    d.CentreOfGravity[0] = 21.5, d.ShearCentre[0] = 42.0;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    // Column 0 holds the labels, 1 to 5 the dimensions and 6 and 7 the two centres, which makes 8.
    // In a plane frame column 6 is the strong axis instead.
    EXPECT_EQ(m.Grid(GridU).ColCount(), 8);
    EXPECT_EQ(m.Grid(GridU).Cell(6, 2), "21.500");
    EXPECT_EQ(m.Grid(GridIOrH).ColCount(), 6);
    EXPECT_TRUE(m.AcceptEurocode3Data());
    EXPECT_FALSE(job.Buckling2D.BucklingOutOfPlane);
  }
}

TEST(Eurocode3ExtraData, OkStoresAndChecksCancelRestores) {
  {  // A width of 0 is reported and the window stays open; typed values stored.
    Job job = IBeams(2);
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    // Column 1 is the width and row 3 is beam 2; the next line sets the height of beam 1.
    m.Grid(GridIOrH).SetCell(1, 3, "0");
    m.Grid(GridIOrH).SetCell(2, 2, "220");
    EXPECT_FALSE(m.AcceptEurocode3Data());
    ASSERT_FALSE(ui.events.empty());
    EXPECT_NE(ui.events[0].text.find("For beam no. 2 the width of the I or H section"), std::string::npos);
    // OK stores the grids even when a check fails, so 220 is in the job although the window stays
    // open. The valid flag is cleared so that the job does not pass for checked.
    EXPECT_EQ(job.BeamProps.EC3SectionDimensions.IHeight[0], 220.0);
    EXPECT_FALSE(job.BeamProps.EC3DataValid);
    EXPECT_GE(ui.beeps, 1);
  }
  {  // The type clicked off: OK stores a rectangular solid.
    Job job = IBeams(1);
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    m.TypeGridClick(2, 2);
    EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.IOrH[0]);
    EXPECT_FALSE(job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
    m.Grid(GridRectSolid).SetCell(1, 2, "100");
    m.Grid(GridRectSolid).SetCell(2, 2, "200");
    EXPECT_TRUE(m.AcceptEurocode3Data());
    EXPECT_TRUE(job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0]);
    EXPECT_EQ(job.BeamProps.EC3SectionDimensions.RectWidth[0], 100.0);
  }
  {  // Cancel after types, strong axes, options: the job as at opening.
    Job job = IBeams(2);
    // Starting from method 1 makes the later choice of 2 a real change that Cancel has to take
    // back.
    job.Buckling2D.InteractionFactorMethod = 1;
    const Job before = job;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, false);
    m.FormCreate();
    m.TypeGridClick(5, 2);
    // Column 2 of the buckling grid switches the by-program flag, here for beam 2.
    m.CellPress(GridBuckling, 2, 3);
    m.SetOutOfPlane(false);
    m.SetInteraction(2);
    m.TypeCopy(5);
    m.Grid(GridBuckling).SetCell(1, 2, "0.7");
    m.Undo(GridBuckling);
    m.CancelChanges();
    EXPECT_TRUE(job == before);
  }
  {  // Design list: I or H widths back; the C-shaped texts.
    Job job = Beams(0);
    TOntwerpOptie& o = job.DesignOption;
    o.DesignListCount = 2;
    TDesignListEC3Data& d = o.DesignListEC3Data;
    // Three elements serve two entries, because element 0 is not used.
    for (auto* v : {&d.RectangularSolid, &d.IOrH, &d.RectangularHollow, &d.CircularHollow, &d.UShape,
                    &d.StrongRectangularHollow, &d.StrongIOrH, &d.StrongRectangularSolid, &d.StrongUShape})
      v->assign(3, false);
    for (auto* v : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius,
                    &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth,
                    &d.RectHeight, &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.CHSThickness})
      v->assign(3, 10.0);
    d.UShape[1] = d.IOrH[2] = true;
    d.U2[1] = 0.0;
    const Job before = job;
    RecordingUserInterface ui;
    Eurocode3ExtraDataModel m(job, ui, true);
    m.FormCreate();
    EXPECT_EQ(m.Grid(GridType).Cell(0, 0), Text(1267));
    EXPECT_EQ(m.Controls().page, GridU);
    m.TypeGridClick(1, 3);
    EXPECT_FALSE(m.AcceptEurocode3Data());
    // A C-shaped text of the design list for the channel without height.
    EXPECT_TRUE(Has(ui, 3808) || Has(ui, 3809) || Has(ui, 3810) || Has(ui, 3811));
    m.Grid(GridIOrH).SetCell(1, 3, "55");
    m.CancelChanges();
    // Cancel comes after a refused OK and must also undo what that OK may have stored. Only the
    // design options are compared.
    EXPECT_TRUE(job.DesignOption == before.DesignOption);
  }
}

TEST(Eurocode3ExtraData, EqualButtonsAndUndo) {
  Job job = IBeams(3);
  job.BeamProps.EC3SectionTypeFlags.IOrH[0] = false;
  job.BeamProps.EC3SectionTypeFlags.UShape[0] = true;
  RecordingUserInterface ui;
  Eurocode3ExtraDataModel m(job, ui, false);
  m.FormCreate();
  // The first entry is not I or H: the type leaves every entry.
  m.TypeCopy(2);
  const auto& t = job.BeamProps.EC3SectionTypeFlags;
  EXPECT_FALSE(t.IOrH[1] || t.IOrH[2]);
  EXPECT_TRUE(m.Greyed(GridIOrH, 1, 3));

  // Undo right after opening does nothing.
  InputGrid& u = m.Grid(GridU);
  m.Undo(GridU);
  // With nothing recorded, the undo must leave the stored value alone.
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.U1[0], 0.0);
  // An edit, its undo, a new edit: redo does nothing.
  m.EditorOpened(GridU, 1, 2);  // "0.000": a filled cell records on selection
  u.SetCell(1, 2, "80");
  m.TextEdited(GridU, 1, 2, "80");
  m.Undo(GridU);
  // The undo writes the number back through its own formatting, so the restored text has a leading
  // blank that the loaded "0.000" did not have.
  EXPECT_EQ(u.Cell(1, 2), " 0.000");
  m.Redo(GridU);
  EXPECT_EQ(u.Cell(1, 2), "80");
  // Redo stores into the job too, not just into the grid.
  EXPECT_EQ(job.BeamProps.EC3SectionDimensions.U1[0], 80.0);
  m.Undo(GridU);
  // Selecting another filled cell records a new state, and that discards the step that could have
  // been redone. The first cell therefore stays at zero.
  m.EditorOpened(GridU, 2, 2);
  m.Redo(GridU);
  EXPECT_EQ(u.Cell(1, 2), " 0.000");
  // The text copy skips no row of a dimension grid; with one entry nothing changes.
  u.SetCell(2, 2, "150");
  m.TextCopy(GridU, 2);
  // Row 4 is beam 3, which is not a channel, yet it receives the 150 as well.
  EXPECT_EQ(u.Cell(2, 4), "150");
}

TEST(Eurocode3ExtraData, UndoInThreeDKeepsCentresAndRecordsOneBucklingColumn) {
  Job job = IBeams(2, true);
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.CentreOfGravity[0] = 5.0;
  RecordingUserInterface ui;
  Eurocode3ExtraDataModel m(job, ui, false);
  m.FormCreate();
  m.Grid(GridU).SetCell(6, 2, "99");
  m.Grid(GridU).SetCell(1, 3, "7");
  // Opening the editor records the grid as it stands, with both typed values in it.
  m.EditorOpened(GridU, 1, 2);
  m.Undo(GridU);
  // Undo passes the grid on to the job, so the 7 arrives without OK. The 99 typed in column 6 does
  // not: the centres are left out of this storing.
  EXPECT_EQ(d.U1[1], 7.0);
  EXPECT_EQ(d.CentreOfGravity[0], 5.0);
  m.EditorOpened(GridBuckling, 2, 2);
  // Column 2 holds the by-program switch, not a typed ratio, so opening it leaves no undo step;
  // column 1 does.
  EXPECT_FALSE(m.History(GridBuckling).CanUndo());
  m.EditorOpened(GridBuckling, 1, 2);
  EXPECT_TRUE(m.History(GridBuckling).CanUndo());
}

TEST(Eurocode3ExtraData, BucklingDragAndByProgram) {
  Job job = IBeams(3);
  // Index 2 is beam 3, so its in-plane ratio in row 4 is grey and closed to typing.
  job.Buckling2D.BucklingRatioByProgram[2] = true;
  job.Buckling2D.BucklingRatioOut[0] = 0.8;
  RecordingUserInterface ui;
  Eurocode3ExtraDataModel m(job, ui, false);
  m.FormCreate();
  EXPECT_TRUE(m.Greyed(GridBuckling, 1, 4));
  EXPECT_FALSE(m.CanSelect(GridBuckling, 1, 4));
  m.Grid(GridBuckling).SetCell(1, 2, "0.7");
  m.ArmBuckling(2);
  EXPECT_TRUE(m.DropBuckling(4));  // a by-program row still takes column 1
  // The drag copies the row of beam 1 onto that of beam 3 and rewrites the number with four
  // decimals: "0.7" becomes "0.7000". The out-of-plane ratio 0.8 goes along in column 3.
  EXPECT_EQ(m.Grid(GridBuckling).Cell(1, 4), "0.7000");
  EXPECT_EQ(m.Grid(GridBuckling).Cell(3, 4), "0.8000");
  EXPECT_EQ(job.Buckling2D.BucklingRatioIn[2], 1.0);  // grid only
  m.CellPress(GridBuckling, 2, 4);
  // The switch reaches the job at once, unlike the dragged ratios, which stay in the grid.
  EXPECT_FALSE(job.Buckling2D.BucklingRatioByProgram[2]);
  m.SetOutOfPlane(false);
  // Without out-of-plane buckling the whole column is closed, header row included.
  EXPECT_TRUE(m.Greyed(GridBuckling, 3, 0));
  EXPECT_FALSE(job.Buckling2D.BucklingOutOfPlane);
}

// The beam-properties window as the strong-axis change sees it.
struct Pages : PropertyPages {
  // Starts on a page other than those the change visits, so a test can tell whether it was brought
  // back.
  int page = 4;
  std::vector<int> refreshed;
  int designListRebuilds = 0;
  int Page() const override { return page; }
  void SetPage(int p) override { page = p; }
  // Noting the page at each call lets a test check both which pages were refreshed and in what
  // order.
  void ApplyPageRules() override { refreshed.push_back(page); }
  void RefreshDesignListGrid() override { ++designListRebuilds; }
};

TEST(Eurocode3ExtraData, StrongAxisChange) {
  Job job = IBeams(1);
  job.UnitSystem.UnitNo = 2;  // kN and mm
  job.BeamProps.EC3SectionTypeFlags.IOrH[0] = false;
  job.BeamProps.EC3SectionTypeFlags.RectangularSolid[0] = true;
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.RectWidth[0] = 100, d.RectHeight[0] = 200;
  RecordingUserInterface ui;
  Pages pages;
  Eurocode3ExtraDataModel m(job, ui, false);
  m.propertyPages = [&]() -> PropertyPages* { return &pages; };
  m.FormCreate();
  // Taken after the load, so that changes made by FormCreate do not count as effects of the key
  // press.
  const Job before = job;
  ui.answers = {Answer::No};
  m.CellPress(GridRectSolid, 3, 2);
  EXPECT_TRUE(job == before);
  // Another type's grid does nothing, not even the question.
  const std::size_t asked = ui.events.size();
  m.CellPress(GridIOrH, 6, 2);
  EXPECT_EQ(ui.events.size(), asked);

  ui.answers = {Answer::Yes};
  m.CellPress(GridRectSolid, 3, 2);
  EXPECT_TRUE(job.BeamProps.EC3StrongAxisFlags.RectangularSolid[0]);
  const PropertyRow& row = job.BeamProps.PropertyRows[0];
  // Width 100 and height 200 in mm give an area of 20000. The inertia 100 * 200^3 / 12 and modulus
  // 100 * 200^2 / 6 use the height as depth, as bending about the strong axis requires.
  EXPECT_DOUBLE_EQ(row[PropVi], 20000.0);
  EXPECT_NEAR(row[PropVj], 100.0 * 200 * 200 * 200 / 12, 1e-6);
  EXPECT_NEAR(row[PropModulusAbove], 100.0 * 200 * 200 / 6, 1e-6);
  // Plastic over elastic modulus of a rectangle: (b h^2 / 4) / (b h^2 / 6) = 1.5, whatever its
  // size.
  EXPECT_EQ(row[PropWpWe], 1.5);
  EXPECT_EQ(job.BeamProps.Descriptions[0], "Rect.(100.0*200.0)");
  EXPECT_EQ(pages.page, 4);
  // The change goes through pages 0 and 1 to refresh them and then returns to page 4, where the
  // user was.
  EXPECT_EQ(pages.refreshed, (std::vector<int>{0, 1, 4}));

  // Zero width: refused with its own text, nothing changes.
  m.Grid(GridRectSolid).SetCell(1, 2, "0");
  const Job turned = job;
  ui.answers = {Answer::Yes};
  m.CellPress(GridRectSolid, 3, 2);
  EXPECT_TRUE(Has(ui, 9500));
  EXPECT_TRUE(job == turned);

  // Cancel gives back the flag and the properties the change wrote, and
  // keeps what the open beam-properties window wrote to the same row since.
  job.BeamProps.PropertyRows[0][PropEModulus] = 123.0;
  job.BeamProps.PropertyRows[0][PropDensity] = 7.85;
  m.CancelChanges();
  // Cancel may not simply put back the whole row, since that would lose the two values written
  // after the change. The expected job is the old one plus exactly those two.
  Job expected = before;
  expected.BeamProps.PropertyRows[0][PropEModulus] = 123.0;
  expected.BeamProps.PropertyRows[0][PropDensity] = 7.85;
  EXPECT_TRUE(job == expected);
}

TEST(Eurocode3ExtraData, StrongAxisChangeOfDesignListEntryInAFootJob) {
  Job job = Beams(0);
  job.UnitSystem.ISO_units = false;
  job.UnitSystem.UnitNo = 2;  // lb and ft
  job.BeamProps.EC3DataValid = true;
  TOntwerpOptie& o = job.DesignOption;
  o.DesignListCount = 1;
  o.DesignListEC3Data.UShape = {false, true};
  o.DesignListEC3Data.U1 = {0, 4};
  o.DesignListEC3Data.U2 = {0, 8};
  o.DesignListEC3Data.U3 = {0, 0.4};
  o.DesignListEC3Data.U4 = {0, 0.4};
  o.DesignListEC3Data.U5 = {0, 0};
  o.DesignListProps2D.resize(2);
  // A marker value: the change writes area, inertia and modulus of this entry but must leave the
  // out-of-plane inertia alone.
  o.DesignListProps2D[1].InertiaOutOfPlane = 3.0;
  RecordingUserInterface ui;
  Pages pages;
  Eurocode3ExtraDataModel m(job, ui, true);
  m.propertyPages = [&]() -> PropertyPages* { return &pages; };
  m.FormCreate();
  ui.answers = {Answer::Yes};
  m.CellPress(GridU, 6, 2);  // strong axis was clear: now set
  TAxisProperties a;
  // The expected values come from the same section function, so this test checks the conversion
  // and the storing, not the section formulas.
  ASSERT_TRUE(AxisProperties(AxisSectionKind::UShape, {4, 8, 0.4, 0.4, 0}, true, true, a));
  const TDesignListProps2D& e = o.DesignListProps2D[1];
  // The section is given in inches and the job works in feet, so area is divided by 12^2 = 144,
  // inertia by 12^4 = 20736 and modulus by 12^3 = 1728.
  EXPECT_DOUBLE_EQ(e.Area, a.Area / 144);
  EXPECT_DOUBLE_EQ(e.Inertia, a.Inertia / 20736);
  EXPECT_DOUBLE_EQ(e.ModulusAbove, a.ModulusAbove / 1728);
  EXPECT_EQ(e.InertiaOutOfPlane, 3.0);
  // For a design list entry the window is left on page 2, not on the page it started from.
  EXPECT_EQ(pages.page, 2);
  EXPECT_EQ(pages.designListRebuilds, 1);
  EXPECT_TRUE(Has(ui, 3813));
}

TEST(OutOfPlaneList, OkStopsAtTheFirstValueNotAboveZero) {
  Job job = Beams(0);
  job.DesignOption.DesignListCount = 4;
  job.DesignOption.DesignListProps2D.resize(5);
  // A value above zero, so that an entry left alone can be told from one overwritten with the
  // typed 0.
  job.DesignOption.DesignListProps2D[2].InertiaOutOfPlane = 7e-5;
  RecordingUserInterface ui;
  OutOfPlaneListModel m(job, ui);
  m.FormCreate();
  EXPECT_EQ(m.Grid().Cell(1, 1), "  [m4]");
  EXPECT_EQ(m.Grid().Cell(0, 2), "   1");
  m.Grid().SetCell(1, 2, "2.0E-5");
  m.Grid().SetCell(1, 3, "0");
  m.Grid().SetCell(1, 4, "3.0E-5");
  EXPECT_FALSE(m.AcceptOutOfPlaneInertias());
  const auto& list = job.DesignOption.DesignListProps2D;
  // Entries are stored one by one until the check fails. Entry 1 is kept, entry 2 fails and keeps
  // 7e-5, and entry 3 is never reached, although its typed 3.0E-5 is valid.
  EXPECT_EQ(list[1].InertiaOutOfPlane, 2.0e-5);
  EXPECT_EQ(list[2].InertiaOutOfPlane, 7e-5);
  EXPECT_EQ(list[3].InertiaOutOfPlane, 0.0);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events.back().text, "For list number 2 the moment of inertia is smaller are equal to zero");
  // A drag of entry 1 onto entry 4 changes only the grid.
  m.Arm(2);
  EXPECT_TRUE(m.Drop(5));
  EXPECT_EQ(m.Grid().Cell(1, 5), " 2.00000E-05");
  EXPECT_EQ(list[4].InertiaOutOfPlane, 0.0);

  Job empty = Beams(0);
  OutOfPlaneListModel none(empty, ui);
  none.FormCreate();
  EXPECT_EQ(none.Grid().RowCount(), 2);
  // An empty list has nothing to refuse, so OK succeeds with only the two header rows.
  EXPECT_TRUE(none.AcceptOutOfPlaneInertias());
}

TEST(OutOfPlaneList, UnitRows) {
  EXPECT_EQ(InertiaUnitText(true, 1), "  [m4]");
  EXPECT_EQ(InertiaUnitText(true, 2), "  [mm4]");
  EXPECT_EQ(InertiaUnitText(true, 3), "  [m4]");
  EXPECT_EQ(InertiaUnitText(true, 4), "  [mm4]");
  const char* imperial[] = {"  [in4]", "  [ft4]", "  [yd4]", "  [in4]", "  [ft4]", "  [yd4]"};
  // Units run in a cycle of three, inch, foot, yard. Unit 5, for example, reads index 4 and gives
  // ft4.
  for (int u = 1; u <= 6; ++u) EXPECT_EQ(InertiaUnitText(false, u), imperial[u - 1]);
}

}  // namespace
}  // namespace quorv::ec3_extra_data_test
