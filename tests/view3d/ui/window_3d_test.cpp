// The 3D window on the offscreen platform: what creation shows per plot
// kind, the first tab change, the kept picture and its overlays, the marks,
// the link of the rest of the program, the saved view through a job file,
// the job picture and the visible-beams window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <fstream>
#include <algorithm>
#include <memory>

#include "draw2d/recording_plot_target.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "host/view3d_link.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/view_state_3d.h"
#include "shell/ui/main_window.h"
#include "view3d/ui/visible_beams_window_3d.h"
#include "view3d/ui/window_3d.h"
#include "view3d/view_layout_3d.h"

namespace quorv::window_3d_test {
namespace {

// Records a paint and draws it on the picture too.
class TeeTarget : public RecordingPlotTarget {
 public:
  // Gives the base class the size of the picture and keeps a reference to the caller's list, to
  // which the records go later.
  TeeTarget(QImage& image, std::vector<PlotRecord>& sink)
      : RecordingPlotTarget(image.size()), sink_(sink) {}
  // The records reach the list only when the target is destroyed, at the end of a paint. Tests
  // therefore clear the list, call for a paint and read it after the call has returned.
  ~TeeTarget() override { sink_.insert(sink_.end(), records.begin(), records.end()); }

 private:
  // A reference, so the list has to outlive every target made for it. That is why tests keep it in
  // the fixture or declare it before the window.
  std::vector<PlotRecord>& sink_;
};

// Holds a small building, its own program, view and settings objects and the services that tie
// them to a window, so each test starts from a fresh state. The menu is replaced by a map of names
// and flags. Tests open a window with Open() and may leave it open, since the destructor removes
// it.
struct Window3DTest : ::testing::Test {
  // The store's path is made from the folder, so dir, storeFile and store must stay declared in
  // this order.
  Window3DTest() : storeFile(dir.filePath("settings.ini")), store(storeFile) {
    job = BuildingFrame3D(1, 1, 1);  // 8 nodes, 8 beams
    state.JobFileName = dir.filePath("Hall.q3i").toStdString();
    state.JobBaseName = dir.filePath("Hall").toStdString();
    settings = AppSettings();
    settings.SoundOnWarnings = false;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    // Stands in for the main window's menu: each change is written to a map, which the tests read
    // to see what the window switched off and on.
    services.setItemEnabled = [this](std::string_view name, bool on) {
      items[std::string(name)] = on;
    };
    services.itemEnabled = [this](std::string_view name) {
      const auto it = items.find(std::string(name));
      // An item nobody has touched yet counts as enabled.
      return it == items.end() || it->second;
    };
  }
  // Deletes a window still open while the members it points to are alive. This also frees the
  // place for the next test, as a second window is refused while one is open.
  ~Window3DTest() override {
    if (PlotGeometrie3D) delete PlotGeometrie3D.data();
  }
  // Resizes before activating, so that activation works with the final size. Null means the window
  // refused to open.
  Window3D* Open() {
    Window3D* w = OpenWindow3D(services);
    if (w != nullptr) {
      w->resize(1000, 700);
      QApplication::processEvents();
      w->FormActivate();
    }
    return w;
  }
  // Every paint from now on is recorded into `paints`.
  void Record() {
    // Makes each new screen target one that reports into paints. The tests call this before
    // Open(), so the opening paint is recorded as well and has to be cleared before counting.
    services.screenTarget = [this](QImage& image) -> std::unique_ptr<PlotTarget> {
      return std::make_unique<TeeTarget>(image, paints);
    };
  }
  // Finds the recorded lines of one pen. The pointers lead into paints and become invalid as soon
  // as that list is cleared or grows.
  std::vector<const PlotRecord*> Lines(TColour colour, int width) const {
    std::vector<const PlotRecord*> out;
    for (const PlotRecord& r : paints)
      if (r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour && r.pen.Width == width)
        out.push_back(&r);
    return out;
  }
  // isVisibleTo tells whether the part would be seen if the window itself were shown, so the
  // answer does not depend on the window being on screen.
  bool Shown(Window3D* w, const char* part) { return w->Part(part)->isVisibleTo(w); }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  QString storeFile;
  ScopedSettingsStore store;
  Job job;
  ProgramState state;
  View3DState view;
  Settings settings;
  RecordingUserInterface ui;
  Window3DServices services;
  std::map<std::string, bool> items;
  std::vector<PlotRecord> paints;
};

TEST_F(Window3DTest, OpensForA3DJobOnlyAndGivesTheMenuItemsBack) {
  // An empty job is not a 3D job, so no window may come of it.
  Job flat;
  services.job = &flat;
  EXPECT_EQ(OpenWindow3D(services), nullptr);
  services.job = &job;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(PlotGeometrie3D.data(), w);
  // Only one 3D window can exist: a second call returns null and leaves the first one as it is.
  EXPECT_EQ(OpenWindow3D(services), nullptr);
  EXPECT_TRUE(view.Window3DOpen);
  EXPECT_EQ(w->windowTitle().toStdString(), Text(3385));
  // The items that open this window are switched off while it is open, and must be on again after
  // the close at the end of the test.
  EXPECT_FALSE(items["plotGeometrie1"]);
  EXPECT_FALSE(items["ToolButton7"]);
  EXPECT_GE(w->PaintCount(), 1);
  EXPECT_TRUE(view.WindowPainted3D);
  EXPECT_EQ(w->Image().size(), w->Image1()->size());
  // Opening shows every beam when none was chosen.
  for (const TBeamPlotState3D& b : job.BeamPlotState3D) EXPECT_TRUE(b.Visible);
  // Both flags are raised by hand so that closing has something to clear; they start out false and
  // would pass the checks anyway.
  state.Display.ResultPlot3D = true;
  view.DisplacementView3D = true;
  w->CheckCrossingsAndClose();
  QApplication::processEvents();
  EXPECT_TRUE(PlotGeometrie3D.isNull());
  EXPECT_FALSE(view.Window3DOpen);
  EXPECT_FALSE(state.Display.ResultPlot3D);
  EXPECT_FALSE(view.DisplacementView3D);
  EXPECT_TRUE(items["plotGeometrie1"]);
  EXPECT_TRUE(items["ToolButton7"]);
  EXPECT_TRUE(state.PlotLayoutStored);
}

// Shrunk, the window stops at a size where its controls do not overlap: the
// buttons of the lower right corner stay below the right-hand column (the
// eye angle among it), the tool bars left of the zoom box.
TEST_F(Window3DTest, ShrunkItKeepsItsControlsApart) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Parts sit in different panels, so their corners are mapped to the window before they are
  // compared. A hidden part gives an empty rectangle, which intersects nothing and so passes.
  const auto at = [w](const char* name) {
    QWidget* p = w->Part(name);
    return p->isVisibleTo(w) ? QRect(p->mapTo(w, QPoint(0, 0)), p->size()) : QRect();
  };
  // 300 x 200 lies below what the controls need, so the window stops at its minimum size; the
  // trace below names the size it really got. The second size is a normal one.
  for (const QSize size : {QSize(300, 200), QSize(1000, 700)}) {
    w->resize(size);
    QApplication::processEvents();
    SCOPED_TRACE(std::to_string(w->width()) + "x" + std::to_string(w->height()));
    EXPECT_GE(w->width(), w->minimumWidth());
    EXPECT_GE(w->height(), w->minimumHeight());
    const QRect corner = at("Panel20");
    // An empty corner rectangle would make every comparison below pass without testing anything.
    ASSERT_FALSE(corner.isEmpty());
    for (const char* name :
         {"Bevel6", "Panel13", "RadioGroup1", "Panel2", "Panel1", "Panel7", "Panel19"})
      EXPECT_FALSE(corner.intersects(at(name))) << name;
    for (const char* bar : {"DocPanel1", "Panel3", "Panel4", "Panel8", "Panel9", "Panel10",
                            "Panel11", "Panel12", "Panel17"})
      for (const char* right : {"Panel15", "Panel6", "Label9"})
        EXPECT_FALSE(at(bar).intersects(at(right))) << bar << " / " << right;
  }
}

// Every load direction reads whole in every language (the German "all
// directions" item is the longest), and the camera picture stands clear of
// the eye-angle controls beside it.
TEST_F(Window3DTest, TheRightHandColumnReadsWholeInEveryLanguage) {
  // The beam loads are the kind that shows the group of load directions.
  state.PlotKind = PlotBeamLoads;
  for (int language : {1, 2, 3}) {
    ScopedLanguage chosen(language);
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* group = w->Part("RadioGroup1");
    ASSERT_TRUE(group->isVisibleTo(w));
    for (auto* item : group->findChildren<QRadioButton*>()) {
      SCOPED_TRACE(item->text().toStdString());
      // A radio button needs room for its round mark and the gap after it, so both are added to
      // the width of the text.
      const int indicator = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                            item->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item);
      EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()) + indicator, item->width());
      // QRect::right() is the last pixel inside the rectangle, left + width - 1, hence the
      // comparison with width - 1.
      EXPECT_LE(item->geometry().right(), group->width() - 1);
    }
    const auto at = [w](const char* name) { return QRect(w->Part(name)->mapTo(w, QPoint(0, 0)), w->Part(name)->size()); };
    for (const char* name : {"Edit10", "TrackBar12", "Label1", "Label10", "Label7"}) {
      EXPECT_FALSE(at("Label3D1").intersects(at(name))) << name;
      EXPECT_FALSE(at("Label2").intersects(at(name))) << name;
    }
    // The window has to go before the next language, because a second opening would be refused.
    delete w;
  }
}

TEST_F(Window3DTest, CreationShowsThePanelsAndTabsOfThePlotKind) {
  // Two base cases and three modes give the kinds different numbers of tabs, so a tab row filled
  // from the wrong count shows up. Without combinations, the radio button for them must be off.
  job.BaseCaseCount = 2;
  job.CombinationCount = 0;
  state.EigenModeCount3D = 3;
  // One row for each plot kind: whether it shows results, the parts that must and must not be
  // visible, the number of tabs with the text of the first, and the caption of the button.
  struct Case {
    int kind;
    bool results;
    std::vector<const char*> shown, hidden;
    int tabs;
    const char* firstTab;
    const char* ok;
  };
  // The geometry has no tabs, the load and force kinds have one for each of the two base cases,
  // and kind 7 has one for each of the three modes. The button reads OK for the input kinds and
  // Close for the results.
  const Case cases[] = {
      {0, false, {"Panel3", "Panel5", "Panel7"}, {"TabSet1", "RadioGroup1", "Panel1", "Panel2"}, 0, "", "&OK"},
      {1, false, {"RadioGroup1", "TabSet1", "Panel2", "ComboBox3"}, {"Panel3", "Panel5", "Panel7"}, 2, "Load no. 1", "&OK"},
      {2, false, {"TabSet1", "Panel2"}, {"RadioGroup1", "Panel5"}, 2, "Load no. 1", "&OK"},
      {3, true, {"TabSet1", "Panel2"}, {"Panel3", "Panel5", "Panel14"}, 2, "Load no. 1", "&Close"},
      {6, true, {"Panel1", "TabSet1"}, {"Panel3", "Panel5"}, 2, "Load no. 1", "&Close"},
      {7, false, {"TabSet1"}, {"Panel2", "Panel3"}, 3, "Mode nr. 1", "&Close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    state.PlotKind = c.kind;
    state.Display.ResultPlot3D = c.results;
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    for (const char* p : c.shown) EXPECT_TRUE(Shown(w, p)) << p;
    for (const char* p : c.hidden) EXPECT_FALSE(Shown(w, p)) << p;
    EXPECT_EQ(w->TabSet1()->count(), c.tabs);
    if (c.tabs > 0) {
      EXPECT_EQ(w->TabSet1()->tabText(0).toStdString(), c.firstTab);
    }
    // The combo box offers the same choices as the tabs, so their counts must agree for every
    // kind, including none for the geometry.
    EXPECT_EQ(w->ComboBox3()->count(), c.tabs);
    EXPECT_EQ(static_cast<QToolButton*>(w->Part("BitBtn1"))->text().toStdString(), c.ok);
    EXPECT_FALSE(static_cast<QRadioButton*>(w->Part("RadioButton2"))->isEnabled());
    delete w;
  }
}

TEST_F(Window3DTest, UnitLabelsAndTheMarkCombos) {
  // Each pair sets a unit system and the unit expected behind the label; with {true, 2}, for
  // example, the label ends in "[mm]:".
  const std::pair<TUnitSystem, const char*> units[] = {
      {{true, 1}, "[m]"}, {{true, 2}, "[mm]"}, {{false, 1}, "[in]"}, {{false, 2}, "[ft]"}, {{false, 3}, "[yd]"}};
  for (const auto& [u, label] : units) {
    job.UnitSystem = u;
    Window3D* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(static_cast<QLabel*>(w->Part("Label4"))->text().toStdString(),
              Text(3387) + " " + label + ":");
    delete w;
  }
  // A job of one node and no beam: the combo for marking beams has nothing to offer and is off,
  // while the one for nodes stays on.
  FrameBuilder3D f;
  f.Node(0, 0, 0);
  job = f.Build();
  Window3D* w = Open();
  EXPECT_FALSE(w->Part("ComboBox1")->isEnabled());
  EXPECT_FALSE(w->Part("Label11")->isEnabled());
  EXPECT_TRUE(w->Part("ComboBox2")->isEnabled());
  // The node number is padded on the left to three characters.
  EXPECT_EQ(static_cast<QComboBox*>(w->Part("ComboBox2"))->itemText(0).toStdString(), "  1");
}

TEST_F(Window3DTest, TheFirstTabChangeArmsAndTheUsersFirstClickShowsTheCase) {
  job.BaseCaseCount = 3;
  state.PlotKind = PlotNodalLoads;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Counted after opening, so that the tab change can be held to exactly one paint: none would
  // leave the old case on screen, two would mean needless work.
  const int painted = w->PaintCount();
  w->TabSet1()->setCurrentIndex(2);  // as a click does
  EXPECT_EQ(w->PaintCount(), painted + 1);
  // Both values count from zero, so the third tab is index 2 in the job as well as in the view
  // state.
  EXPECT_EQ(job.LoadCaseIndex, 2);
  EXPECT_EQ(view.ShownCase3D, 2);
}

TEST_F(Window3DTest, ThePaintKeepsItsPictureAndOverlaysLeaveIt) {
  state.PlotKind = PlotGeometry;
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  const QSize size = w->Image().size();
  // The font grows with the picture: a picture of 700 x 500 gives 1200 / 300 = 4, plus 5 is size
  // 9. Halves are rounded to the even number.
  EXPECT_EQ(w->Canvas().PlotFontSize,
            static_cast<int>(RoundHalfEven((size.width() + size.height()) / 300.0)) + 5);
  // QImage shares its pixels until one side is changed, so this copy keeps the picture as it is
  // now even if the window draws into its own later.
  const QImage kept = w->Image();
  const int painted = w->PaintCount();
  w->SetOverlay([](QPainter& p) { p.fillRect(10, 10, 50, 50, Qt::red); });
  QImage shown(w->Image1()->size(), QImage::Format_ARGB32);
  // Rendering the widget gives the picture with its overlay on top, whereas Image() returns the
  // kept picture alone. The pixel at 20, 20 lies inside the red square.
  w->Image1()->render(&shown);
  EXPECT_EQ(shown.pixel(20, 20), qRgb(255, 0, 0));
  w->ClearOverlay();
  w->Image1()->render(&shown);
  EXPECT_NE(shown.pixel(20, 20), qRgb(255, 0, 0));
  // Neither setting nor clearing an overlay may cause a paint, and the kept picture must come out
  // the same pixel for pixel.
  EXPECT_EQ(w->PaintCount(), painted);
  EXPECT_TRUE(w->Image() == kept);
  // Nothing is painted while the generation tools work.
  view.GeometryPaintSuspended = true;
  // With the suspend flag set, a direct call must return without painting, so the count stays as
  // it was.
  w->FormPaint();
  EXPECT_EQ(w->PaintCount(), painted);
}

TEST_F(Window3DTest, MarksLastOnePaint) {
  Record();
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  paints.clear();
  // The mark is the one red line of width 3, drawn in the same paint as the rest; the plain paint
  // after it must not draw it again.
  w->RepaintMarkBeam3D(1);
  EXPECT_EQ(Lines(ColourRed, 3).size(), 1u);
  paints.clear();
  w->FormPaint();
  EXPECT_TRUE(Lines(ColourRed, 3).empty());

  // Collects the solid red rectangles, the form in which a marked node is drawn.
  const auto squares = [this] {
    std::vector<const PlotRecord*> out;
    for (const PlotRecord& r : paints)
      if (r.kind == PlotRecord::Kind::Rectangle && r.brush.Style == BrushSolid &&
          r.brush.Colour == ColourRed)
        out.push_back(&r);
    return out;
  };
  paints.clear();
  w->RepaintMarkNode3D(7);
  const auto s = squares();
  ASSERT_EQ(s.size(), 1u);
  const TScreenPoints3D& at = state.Plot3D.ScreenPoints3D;
  // The square reaches 4 pixels to each side of the node's screen point: a node at 200, 150 gives
  // 196, 146 to 204, 154. The screen points are indexed by node number, so node 7 is entry 7.
  EXPECT_EQ(s[0]->p1, QPoint(at.X[7] - 4, at.Y[7] - 4));
  EXPECT_EQ(s[0]->p2, QPoint(at.X[7] + 4, at.Y[7] + 4));
  // Node numbers run from 1 to NodeCount. The numbers just outside, here 0 and 9, must still paint
  // but mark nothing.
  for (int node : {0, job.NodeCount + 1}) {
    paints.clear();
    w->RepaintMarkNode3D(node);
    EXPECT_TRUE(squares().empty()) << node;
  }
}

TEST_F(Window3DTest, TheLinkRescalesKeepsTheCentreAndDoesNothingWithoutAWindow) {
  // No window: every call passes by.
  View3DLink& none = View3D();
  // With no window open the link has nothing to pass the calls to, so callers elsewhere need not
  // ask first.
  none.Repaint();
  none.RepaintMarkNode(1);
  none.Rescale();
  EXPECT_FALSE(none.IsOpen());

  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  TData3Dplot& p = state.Plot3D;
  // This first rescale gives the reference view that the second one has to reproduce.
  w->Rescale();
  const auto defaultView = p.ViewPoint3D;
  const auto defaultEye = p.EyePoint3D;
  p.Zoom3D = 2.0;
  p.PanX3D = 0.3;
  // The flags mark the view as fixed by the user. Rescaling must override them, or the eye point
  // 1, 2, 3 set next would stay.
  p.UserViewFixed.fill(true);
  p.EyePoint3D = {1, 2, 3};
  w->Rescale();
  EXPECT_EQ(p.Zoom3D, 1.0);
  EXPECT_EQ(p.PanX3D, 0.0);
  // At zoom 1 the picture fits its box, so the scroll bars are switched off too.
  EXPECT_EQ(w->ScrollBox1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(p.ViewPoint3D, defaultView);
  EXPECT_EQ(p.EyePoint3D, defaultEye);
  EXPECT_TRUE(static_cast<QLabel*>(w->Part("Label9"))->text().isEmpty());
  EXPECT_FALSE(w->Part("SpeedButton9")->isEnabled());

  // A node moved elsewhere: the next pass keeps the centre, the one after recomputes it.
  job.NodeCoords[0][0] -= 30.0;
  view.KeepViewCentre3D = true;
  // The flag holds for one paint only: this paint keeps the old centre and clears the flag, so the
  // next one computes a new centre from the moved node.
  w->FormPaint();
  EXPECT_EQ(p.ViewPoint3D, defaultView);
  EXPECT_FALSE(view.KeepViewCentre3D);
  w->FormPaint();
  EXPECT_NE(p.ViewPoint3D, defaultView);

  w->SetNewNodeCaption(Text(3150) + std::to_string(job.NodeCount + 1));
  EXPECT_EQ(static_cast<QToolButton*>(w->Part("Button1"))->text().toStdString(),
            "New node: " + std::to_string(job.NodeCount + 1));
}

TEST_F(Window3DTest, TheSavedViewComesBackThroughTheJobFile) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Eleven entries, so that the boxes can be indexed by their own numbers 1 to 10; entry 0 stays
  // empty.
  std::array<std::string, 11> texts;
  for (int n = 1; n <= 10; ++n) texts[static_cast<std::size_t>(n)] = w->EditText(n);
  // The points are copied, to be compared later with those that the reopened window computes in
  // another state object.
  const TScreenPoints3D points = state.Plot3D.ScreenPoints3D;
  // Closing is what stores the view in the job. Without it the file written next would hold no
  // layout.
  w->close();
  QApplication::processEvents();
  ASSERT_TRUE(state.PlotLayoutStored);
  const std::string path = dir.filePath("Hall.q3i").toStdString();
  ASSERT_TRUE(WriteJob3D(path, job, state, ui).done());

  Job back;
  ProgramState backState;
  ASSERT_TRUE(ReadJob3D(path, back, backState, ui).status.done());
  ASSERT_TRUE(backState.Display.PlotLayoutRead);
  // The second window works on the job and state that were read back, so what it shows can only
  // have come through the file.
  services.job = &back;
  services.state = &backState;
  Window3D* again = Open();
  ASSERT_NE(again, nullptr);
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(again->EditText(n), texts[static_cast<std::size_t>(n)]) << n;
  // The boxes hold three decimals, which may move a node by a pixel.
  for (int node = 1; node <= job.NodeCount; ++node) {
    const auto n = static_cast<std::size_t>(node);
    // One pixel of difference is allowed because the points are computed from the rounded numbers
    // in the boxes.
    EXPECT_NEAR(backState.Plot3D.ScreenPoints3D.X[n], points.X[n], 1) << node;
    EXPECT_NEAR(backState.Plot3D.ScreenPoints3D.Y[n], points.Y[n], 1) << node;
  }
}

TEST_F(Window3DTest, AZeroRotationVectorAndAnAbsurdLayout) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  // Boxes 7 to 9 hold the rotation vector, and a vector of three zeros has no direction.
  for (int n = 7; n <= 9; ++n) w->SetEditText(n, "0");
  SaveView3D(job, state, *w, {QSize(0, 0), QSize(600, 400)});
  // The job keeps the zeros as entered, while the last box is changed to 0.001 so that the vector
  // in the window has a direction again.
  EXPECT_EQ(job.PlotLayout3D.RotationVector, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(w->EditText(9), "0.001");
  delete w;

  job.PlotLayout3D.Zoom = -3.0;
  job.PlotLayout3D.PictureWidth = 1'000'000'000;
  job.PlotLayout3D.PictureHeight = 800;
  job.PlotLayout3D.EyePoint = {std::nan(""), 1, 1};
  state.PlotLayoutStored = true;
  // Both flags are needed for the test to mean something: they tell the window that a layout was
  // stored and read, so it takes up the absurd values instead of its own.
  state.Display.PlotLayoutRead = true;
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(state.Plot3D.Zoom3D, 1.0);
  EXPECT_LE(w->Image().width(), 16384);
  EXPECT_TRUE(std::isfinite(state.Plot3D.EyePoint3D[0]));
  const TPlotLayout3D checked = CheckedPlotLayout3D(job.PlotLayout3D);
  // A width of 1,000,000,000 is cut to the largest side of 16384, and a zoom of -3 becomes 1.
  EXPECT_EQ(checked.PictureWidth, 16384);
  EXPECT_EQ(checked.Zoom, 1.0);
  // One component that is not a number makes the whole eye point fall back to zeros, although the
  // other two were usable.
  EXPECT_EQ(checked.EyePoint, (std::array<double, 3>{0, 0, 0}));
  TPlotLayout3D huge;
  // Each side of 16000 is within the limit for one side, but together they make 256,000,000
  // pixels. The limit on the area has to shrink them to 24,000,000 or less.
  huge.PictureWidth = huge.PictureHeight = 16000;
  const TPlotLayout3D c2 = CheckedPlotLayout3D(huge);
  EXPECT_LE(static_cast<long long>(c2.PictureWidth) * c2.PictureHeight, 24'000'000LL);
}

TEST_F(Window3DTest, TheJobPictureLeavesTheOpenWindowAlone) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  state.Plot3D.Zoom3D = 1.0;
  w->SetEditText(1, "  12.000");
  // A full copy of the plot data, because writing the picture computes a view of its own and must
  // put the window's values back afterwards.
  const TData3Dplot before = state.Plot3D;
  const std::string path = dir.filePath("Hall3.svg").toStdString();
  ASSERT_TRUE(WriteJobPicture3D(job, state, path, JobPictureSize, &view));
  EXPECT_TRUE(state.Plot3D == before);
  EXPECT_EQ(w->EditText(1), "  12.000");
  QSvgRenderer svg(QString::fromStdString(path));
  EXPECT_TRUE(svg.isValid());
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray first = file.readAll();
  file.close();
  EXPECT_FALSE(first.contains("'n'"));
  EXPECT_FALSE(first.contains(">(1)<"));
  // Writing the same job a second time must give the same bytes, so the picture depends neither on
  // the window nor on what the first run left behind.
  ASSERT_TRUE(WriteJobPicture3D(job, state, path, JobPictureSize, &view));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), first);
  file.close();
  // Closing afterwards still keeps the window's view.
  state.Display.SavePictureMode = true;
  // The close must store the view even with the picture flag set. Box 1 held "  12.000", which
  // comes back as a view point of 12.0 with the blanks ignored.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(job.PlotLayout3D.ViewPoint[0], 12.0);

  // A folder that cannot be written (one that is not there: the tests may run as root).
  const std::string gone = dir.filePath("gone/Hall3.svg").toStdString();
  // A failed write is reported as false and must leave no file behind.
  EXPECT_FALSE(WriteJobPicture3D(job, state, gone));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(gone)));
}

TEST_F(Window3DTest, VisibleBeamsWindow) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->OpenVisibleBeams();
  // A QPointer turns null when the window is deleted, which is how the test tells a closed window
  // from one that stayed open.
  QPointer<VisibleBeamsWindow3D> v = w->SelectieStaven3D;
  ASSERT_FALSE(v.isNull());
  EXPECT_EQ(v->windowTitle().toStdString(), Text(3571));
  // The eight beams, all visible, are written as one range.
  EXPECT_EQ(v->Edit1()->text().toStdString(), "1-8");
  // Beam 9 does not exist: the answer is refused with a message, nothing is applied, and the
  // window stays open with the text so that it can be corrected.
  v->Edit1()->setText("9");
  EXPECT_FALSE(v->OkClick());
  QApplication::processEvents();
  ASSERT_FALSE(v.isNull());
  EXPECT_EQ(v->Edit1()->text().toStdString(), "9");
  EXPECT_EQ(ui.events.back().textNo, 1124);
  const int painted = w->PaintCount();
  // A list of single numbers and ranges: beams 2, 5 and 6. The flags count from zero, so beam 2 is
  // entry 1 and the hidden beam 1 is entry 0.
  v->Edit1()->setText("2,5-6");
  EXPECT_TRUE(v->OkClick());
  QApplication::processEvents();
  EXPECT_TRUE(v.isNull());
  // Accepting the choice repaints the 3D window once, not once for each beam.
  EXPECT_EQ(w->PaintCount(), painted + 1);
  EXPECT_EQ(view.VisibleBeamsText, "2,5-6");
  EXPECT_TRUE(job.BeamPlotState3D[1].Visible);
  EXPECT_FALSE(job.BeamPlotState3D[0].Visible);
  // Closing the 3D window takes the open satellite with it.
  w->OpenVisibleBeams();
  v = w->SelectieStaven3D;
  // The kept text is offered again as it was typed, not built anew from the flags.
  EXPECT_EQ(v->Edit1()->text().toStdString(), "2,5-6");
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(v.isNull());
}

}  // namespace
}  // namespace quorv::window_3d_test

namespace quorv::window_3d_test {
namespace {

// A frame of two storeys: 12 nodes, 20 beams, one eccentric beam, one node
// of no beam, one hidden beam, masses (an eigenfrequency job) and an XY
// lattice plane at the first floor.
Job TwoStoreys() {
  FrameBuilder3D f;
  // Each level adds four corners, so the nodes of level z are 4z + 1 to 4z + 4 and a node is found
  // by adding 4 for each storey.
  for (int z = 0; z <= 2; ++z)
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{6.0, 0.0}, std::pair{6.0, 4.0}, std::pair{0.0, 4.0}})
      f.Node(x, y, 3.5 * z);
  // Beams 1 to 8 are the columns, from each corner to the one above it.
  for (int z = 0; z < 2; ++z)
    for (int k = 1; k <= 4; ++k) f.Beam(4 * z + k, 4 * z + k + 4);
  // Beams 9 to 16 are the rings of the two upper levels. The remainder closes each ring: for k = 4
  // the beam on level 1 runs from node 8 back to node 5.
  for (int z = 1; z <= 2; ++z)
    for (int k = 1; k <= 4; ++k) f.Beam(4 * z + k, 4 * z + (k % 4) + 1);
  // Beams 17 to 20 are the diagonals, two on each level; the first of them becomes the eccentric
  // beam.
  f.Beam(5, 7);
  f.Beam(9, 11);
  f.Beam(6, 8);
  f.Beam(10, 12);
  f.Eccentric(17, {0.3, 0, 0, 0, 0, 0});
  f.Node(3.0, 2.0, 9.0);  // on no beam
  Job job = f.Build();
  job.StaticCalculation3D = false;
  job.MassesPresent = true;
  job.NodeMasses.assign(static_cast<std::size_t>(job.NodeCount), {0, 0, 0, 0});
  // Entries 4 to 11 are nodes 5 to 12, the corners of the upper levels: eight masses. The base
  // nodes and the loose node 13 have none.
  for (int n = 4; n < 12; ++n) job.NodeMasses[static_cast<std::size_t>(n)][0] = 10.0;
  job.EccentricConnections3D = true;
  job.BeamPlotState3D.assign(static_cast<std::size_t>(job.BeamCount), {true, 0});
  // Entry 19 is beam 20, the last diagonal. Hiding it leaves 19 beams to be drawn.
  job.BeamPlotState3D[19].Visible = false;
  return job;
}

TEST(Window3DLook, OwnTwoStoreyFrame) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  ScopedLanguage lang(2);
  Job job = TwoStoreys();
  // The counts checked further down depend on this numbering, so a change in the frame stops the
  // test here.
  ASSERT_EQ(job.NodeCount, 13);
  ASSERT_EQ(job.BeamCount, 20);
  ProgramState state;
  state.JobFileName = "/tmp/TwoStoreys.q3i";
  state.Plot3D.LatticePlaneActive = true;
  state.Plot3D.LatticePlaneKind = LatticePlaneXY;
  // 3.5 is the height of the first floor, so the grid lies in the plane of the beams there.
  state.Plot3D.LatticePlaneCoord = 3.5;
  state.Plot3D.PlaneXMin = 0, state.Plot3D.PlaneXMax = 6, state.Plot3D.PlaneXStep = 1;
  state.Plot3D.PlaneYMin = 0, state.Plot3D.PlaneYMax = 4, state.Plot3D.PlaneYStep = 1;
  View3DState view;
  RecordingUserInterface ui;
  Settings settings = AppSettings();
  Window3DServices services;
  services.job = &job;
  services.state = &state;
  services.ui = &ui;
  services.settings = &settings;
  services.view = &view;
  std::vector<PlotRecord> paints;
  services.screenTarget = [&paints](QImage& image) -> std::unique_ptr<PlotTarget> {
    return std::make_unique<TeeTarget>(image, paints);
  };
  Window3D* w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  w->resize(1280, 1000);
  QApplication::processEvents();
  w->FormActivate();
  QApplication::processEvents();
  const auto count = [&paints](TColour colour, int width) {
    return std::count_if(paints.begin(), paints.end(), [&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Line && r.pen.Colour == colour && r.pen.Width == width;
    });
  };
  paints.clear();
  w->FormPaint();
  // A cube has 12 edges, so eight masses give 96 lines.
  EXPECT_EQ(count(ColourMaroon, 1), 8 * 12);         // eight mass cubes
  // Steps of 1 from 0 to 6 give 7 grid lines and from 0 to 4 give 5, both ends included.
  EXPECT_EQ(count(ColourSilver, 1), 7 + 5);          // the lattice grid
  EXPECT_EQ(count(ColourBlue, 2), 19);               // the drawn beams
  EXPECT_EQ(count(ColourGreen, 3), 1);               // the eccentric link
  delete w;
  if (dump.isEmpty()) return;
  // The picture for the eye is made by a second window without the recording target, so it is
  // painted in the window's usual way.
  services.screenTarget = nullptr;
  w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  w->resize(1280, 1000);
  QApplication::processEvents();
  w->FormActivate();
  QApplication::processEvents();
  w->grab().save(dump + "/window3d_own_frame.png");
  delete w;
}

// The window on an example job in the three languages, at 1280 x 1024 and
// at a smaller size; written as pictures to QUORV_PLOT_DUMP_DIR when it is set.
TEST(Window3DLook, ExampleJobInEveryLanguage) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  const std::string example =
      QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/space-frame.q3i"))
          .toStdString();
  // The example lies outside the test data, so a tree without it skips this test instead of
  // failing.
  if (!QFile::exists(QString::fromStdString(example))) GTEST_SKIP() << "no example job";
  // Job, state and view are made anew for each language, so texts or layout from one round cannot
  // reach the next.
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    Job job;
    ProgramState state;
    View3DState view;
    RecordingUserInterface ui;
    ASSERT_TRUE(ReadJob3D(example, job, state, ui).status.done());
    state.JobFileName = example;
    Settings settings = AppSettings();
    Window3DServices services;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    Window3D* w = OpenWindow3D(services);
    ASSERT_NE(w, nullptr);
    // The same window takes both sizes, so the second round also tests shrinking a window that has
    // already been laid out.
    for (const QSize size : {QSize(1280, 1000), QSize(900, 640)}) {
      w->resize(size);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
      EXPECT_EQ(w->windowTitle().toStdString(), Text(3385));
      // Every label of the right-hand column fits its text.
      for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label16", "Label11", "Label15", "Label17"}) {
        auto* l = qobject_cast<QLabel*>(w->Part(name));
        // A part that is no label or is hidden for this job is passed over, since its width means
        // nothing.
        if (l == nullptr || !l->isVisibleTo(w)) continue;
        // Two pixels of excess are accepted before a text counts as cut off.
        EXPECT_LE(l->sizeHint().width(), l->width() + 2) << name << " " << language;
      }
      if (!dump.isEmpty())
        w->grab().save(QStringLiteral("%1/window3d_%2_%3.png").arg(dump).arg(language).arg(size.width()));
    }
    delete w;
  }
}

// A frame with supports of every class, a spring node, hinges, an
// eccentric beam and a foundation beam, with nodal loads in two cases.
Job SymbolFrame() {
  constexpr double Free = 1.1e28;
  FrameBuilder3D f(2);
  f.Node(0, 0, 0);
  f.Node(6, 0, 0);
  f.Node(6, 4, 0);
  f.Node(0, 4, 0);
  f.Node(0, 0, 3);
  f.Node(6, 0, 3);
  f.Node(6, 4, 3);
  f.Node(0, 4, 3);
  // Beams 1 to 4 are the columns, 5 to 8 the ring at the top, and 9 joins the base nodes 1 and 2;
  // the settings below refer to these numbers.
  for (int n = 1; n <= 4; ++n) f.Beam(n, n + 4);
  f.Beam(5, 6);
  f.Beam(6, 7);
  f.Beam(7, 8);
  f.Beam(8, 5);
  f.Beam(1, 2);
  f.Support(1, {0, 0, 0, Free, Free, Free});
  f.Fix(2);
  f.Support(3, {0, 0, 0, Free, 0, Free});
  f.Spring(4, {1e4, 1e4, 1e4, 1e3, 1e3, 1e3});
  f.Hinges(5, '3', 'V');
  f.Hinges(8, 'V', '7');
  f.Eccentric(6, {0, 0, 0.3, 0, 0, 0.3});
  // Beam 9 is the one between two base nodes, the place where a foundation beam belongs.
  f.Foundation(9, 1e4, 1e4);
  f.NodalLoad(1, 5, {10, 0, -20, 0, 0, 0});
  f.NodalLoad(1, 7, {0, 0, -20, 0, 5, 0});
  f.NodalLoad(2, 6, {0, 8, 0, 0, 0, 0});
  Job job = f.Build();
  job.EccentricConnections3D = true;
  // Without self weight the nodal loads are the only load in the diagrams and reactions.
  job.SelfWeight = false;
  return job;
}

// The symbols, the nodal loads, a moment diagram and the reactions of the
// frame above in the three languages; pictures to QUORV_PLOT_DUMP_DIR when set.
TEST(Window3DLook, SymbolsLoadsAndDiagramsInEveryLanguage) {
  const QString dump = qEnvironmentVariable("QUORV_PLOT_DUMP_DIR");
  QTemporaryDir dir;
  for (int language : {1, 2, 3}) {
    ScopedLanguage lang(language);
    Job job = SymbolFrame();
    ProgramState state;
    state.LogToProgressWindow = false;
    state.JobFileName = dir.filePath("Symbols.q3i").toStdString();
    RecordingUserInterface ui;
    ResultStages3D stages;
    stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
    const std::string out = dir.filePath("Symbols.out").toStdString();
    std::ofstream(out, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
    bool err = false;
    // The calculation runs anew for each language because its results go into a fresh state; the
    // moments and reactions below are drawn from it.
    Calculate3D(job, state, ui, out, err, false, true, stages);
    ASSERT_FALSE(err);
    state.ResultsAvailable = true;
    Settings settings = AppSettings();
    settings.PlotLocalAxes = true;
    View3DState view;
    Window3DServices services;
    services.job = &job;
    services.state = &state;
    services.ui = &ui;
    services.settings = &settings;
    services.view = &view;
    struct Picture {
      const char* name;
      std::int32_t kind;
      std::int32_t item;
    };
    // Moments and reactions are the same plot kind and differ only in the chosen item, 5 or 6.
    for (const Picture& p : {Picture{"geometry", PlotGeometry, 0}, Picture{"nodal_loads", PlotNodalLoads, 0},
                             Picture{"moments", PlotBeamForces, 5}, Picture{"reactions", PlotBeamForces, 6}}) {
      // Kind, result flag and chosen item are set before opening, because the window sets up its
      // panels from them when it is created.
      state.PlotKind = p.kind;
      state.Display.ResultPlot3D = p.kind == PlotBeamForces;
      // Raised by hand, so the window takes the chosen item without a force chooser having been
      // opened.
      view.ForceTypeWindowOpen = p.kind == PlotBeamForces;
      view.ForceTypeItem = p.item;
      Window3D* w = OpenWindow3D(services);
      ASSERT_NE(w, nullptr);
      w->resize(1280, 1000);
      QApplication::processEvents();
      w->FormActivate();
      QApplication::processEvents();
      EXPECT_FALSE(w->Image().isNull());
      if (!dump.isEmpty())
        w->grab().save(QStringLiteral("%1/b18_%2_%3.png").arg(dump).arg(language).arg(p.name));
      delete w;
    }
    // None of the four pictures, nor the calculation, may have given a message.
    EXPECT_TRUE(ui.TextNumbers().empty()) << language;
  }
}

// ---- Nodal loads, the window's size and "plot Nodal loads" ---------------------------

TEST_F(Window3DTest, NodalLoadsInTheBandAndOnTheFrame) {
  state.PlotKind = PlotNodalLoads;
  // A case keeps six values for each node, so node 5 starts at 6 x 4 = 24: entry 24 is its force
  // along X and entry 29 its moment about Z.
  job.NodalLoads[0][6 * 4 + 0] = 10.0;  // node 5, F X
  job.NodalLoads[0][6 * 4 + 5] = -3.0;  // node 5, about Z
  Record();
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  paints.clear();
  w->FormPaint();
  const auto texts = [this](const std::string& t) {
    return std::count_if(paints.begin(), paints.end(), [&](const PlotRecord& r) {
      return r.kind == PlotRecord::Kind::Text && r.text == t;
    });
  };
  // The title and the case number each stand once in the band, and each of the two loads has its
  // own label on the frame.
  EXPECT_EQ(texts(Text(3377)), 1);
  EXPECT_EQ(texts(Text(3372) + "1"), 1);
  EXPECT_EQ(texts("Fx"), 1);
  EXPECT_EQ(texts("Mz"), 1);
  QApplication::processEvents();
  EXPECT_TRUE(ui.TextNumbers().empty());
  delete w;
}

TEST_F(Window3DTest, ThePictureFollowsTheWindowsSize) {
  Window3D* w = Open();
  ASSERT_NE(w, nullptr);
  w->resize(700, 500);  // as far as its controls let it shrink
  QApplication::processEvents();
  const QSize small = w->Image().size();
  const QSize before = w->size();
  w->resize(1260, 980);  // as maximising does
  QApplication::processEvents();
  const QSize large = w->Image().size();
  // The growth is measured from the sizes really reached, because the first resize may stop at the
  // minimum size of the window.
  const QSize grown = w->size() - before;
  EXPECT_GT(grown.height(), 200);
  // The picture must grow as much as the window does; the margin of 4 pixels allows for borders
  // and rounding.
  EXPECT_GE(large.width(), small.width() + grown.width() - 4);
  EXPECT_GE(large.height(), small.height() + grown.height() - 4);
  EXPECT_EQ(w->Image1()->size(), w->ScrollBox1()->viewport()->size());
  delete w;
}

TEST_F(Window3DTest, AMaximisedChildsPictureFillsTheDocumentArea) {
  QMdiArea area;
  area.resize(1260, 980);
  area.show();
  // Puts the window into a frame of 700 x 500 in the document area, as a main window with child
  // windows would.
  services.placeChild = [&area](QWidget* w) {
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->resize(700, 500);
    sub->show();
  };
  // Opened directly and not through Open(), which would resize the window inside its frame and
  // spoil the size set above.
  Window3D* w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  w->FormActivate();
  QApplication::processEvents();
  const QSize small = w->Image().size();
  // A widget added to the area has its frame as parent, so the frame can be reached from the
  // window.
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(w->Image1()->size(), w->ScrollBox1()->viewport()->size());
  // The area is 560 wider and 480 higher than the frame was. The limits of 400 and 300 leave room
  // for title bar and borders, yet fail if the picture stays small.
  EXPECT_GT(w->Image().width(), small.width() + 400);
  EXPECT_GT(w->Image().height(), small.height() + 300);
  sub->showNormal();
  QApplication::processEvents();
  EXPECT_LT(w->Image().width(), small.width() + 100);
  // Deleting the frame deletes the window inside it, so this happens before the area goes out of
  // scope.
  delete sub;
}

// The frame among the child windows comes back where it closed, within
// the document area; a maximised frame keeps the place it had before.
TEST_F(Window3DTest, TheFrameKeepsItsPlaceBetweenOpenings) {
  QMdiArea area;
  area.resize(1260, 980);
  area.show();
  // The place is kept in this file between openings, so the test gives it one in its own folder.
  services.placeFile = dir.filePath("SettingsQuorvel.ini");
  services.placeChild = [&area](QWidget* w) {
    QMdiSubWindow* sub = area.addSubWindow(w);
    // Closing has to delete the frame as well; otherwise an empty frame would stay behind in the
    // area.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(900, 640);
    sub->show();
  };
  const auto frameOf = [](Window3D* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
  Window3D* w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  frameOf(w)->setGeometry(150, 100, 1050, 800);
  CloseWindow3D();
  QApplication::processEvents();
  ASSERT_TRUE(PlotGeometrie3D.isNull());
  w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(frameOf(w)->geometry(), QRect(150, 100, 1050, 800));
  // Closed while maximised: the place kept must be the one from before, not the size of the whole
  // area.
  frameOf(w)->showMaximized();
  CloseWindow3D();
  QApplication::processEvents();
  // A smaller document area: the kept place is moved in to fit.
  area.resize(1150, 860);
  QApplication::processEvents();
  w = OpenWindow3D(services);
  ASSERT_NE(w, nullptr);
  const QRect room = area.viewport()->rect();
  // The size stays 1050 x 800 and only the corner moves. In an area of 1150 x 860 a frame at 150,
  // 100 would end at 1200, 900, so it is moved to 100, 60, against the right and lower edges.
  EXPECT_EQ(frameOf(w)->geometry(), QRect(room.width() - 1050, room.height() - 800, 1050, 800));
  CloseWindow3D();
  QApplication::processEvents();
}

TEST(Window3DCommands, PlotNodalLoadsOpensANewWindowOnTheBaseCasesLoads) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job = BuildingFrame3D(1, 1, 1);
  ProgramState state;
  // Starts on the combinations, so that the check below shows the command itself switching to the
  // base cases.
  state.Work.ShowBaseCases = false;
  RecordingUserInterface ui;
  MainWindowOptions options;
  options.store = &store.Store();
  options.isUserAdmin = [] { return false; };
  auto main = std::make_unique<MainWindow>(job, state, ui, std::move(options));
  InstallWindow3D(*main, job, state, ui);
  QAction* plot = main->MenuAction("plotKnoopbelastingen1");
  ASSERT_NE(plot, nullptr);
  plot->setEnabled(true);
  plot->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(PlotGeometrie3D);
  EXPECT_EQ(state.PlotKind, PlotNodalLoads);
  EXPECT_TRUE(state.Work.ShowBaseCases);
  // A QPointer, which turns null when the first window is deleted, so a new window at the same
  // address would still compare as different.
  const QPointer<Window3D> first = PlotGeometrie3D;
  // Switched on again before the second trigger, since a disabled action would ignore it.
  plot->setEnabled(true);
  plot->trigger();
  QApplication::processEvents();
  // Replacing a window takes a close and an opening, and the second pass handles events that the
  // first one posted.
  QApplication::processEvents();
  EXPECT_TRUE(PlotGeometrie3D);
  EXPECT_NE(PlotGeometrie3D.data(), first.data()) << "the open window is replaced";
  main.reset();
  QApplication::processEvents();
}

}  // namespace
}  // namespace quorv::window_3d_test
