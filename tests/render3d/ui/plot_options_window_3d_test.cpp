// The 3D plot-options window on the offscreen platform: what Apply, Close,
// the font button and the boxes that write at once store, read back from a
// second store on the same file, and what reaches the 3D window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <map>

#include "draw2d/plot_canvas.h"
#include "grids/ui/input_window.h"
#include "host/view3d_link.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/ui/plot_options_window_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv::plot_options_window_3d_test {
namespace {

// The 3D window as the options window sees it.
class Link3D : public View3DLink {
 public:
  // Tests set open directly to play a shown or a closed 3D window.
  bool IsOpen() const override { return open; }
  void Repaint() override { ++repaints; }
  void SetPanelVisible(std::string_view name, bool visible) override { panels[std::string(name)] = visible; }
  PlotCanvas* Canvas() override { return open ? &canvas : nullptr; }
  // Edit 9 is the one edit that is modelled: other numbers read as empty, and text written to them
  // is dropped.
  std::string ViewEditText(int n) const override { return n == 9 ? zBox : std::string(); }
  void SetViewEditText(int n, const std::string& text) override {
    if (n == 9) zBox = text;
  }
  bool open = true;
  int repaints = 0;
  // Last visibility asked for under each panel name; a later call for the same name overwrites the
  // earlier one.
  std::map<std::string, bool> panels;
  PlotCanvas canvas;
  std::string zBox = "1.000";
};

// Owns every object the services point at, so a test can change a member and see what the window
// does with it. The store works on a file in a temporary directory, so nothing is left behind
// between tests.
struct OptionsWindow3D : ::testing::Test {
  // The initializers rely on the declaration order dir, file, scoped: the path needs the
  // directory, and the store needs the path.
  OptionsWindow3D() : file(dir.filePath("settings.ini")), scoped(file) {
    // A copy, so what a test changes in settings stays in the fixture.
    settings = AppSettings();
    services.job = &job;
    services.state = &state;
    services.settings = &settings;
    services.store = &scoped.Store();
    services.view = &view;
    services.link = &link;
  }
  ~OptionsWindow3D() override {
    // Runs before the members are destroyed, because a window still open holds pointers to them.
    // The pointer is null when the test or the window itself has already deleted it.
    if (plotOptions3D) delete plotOptions3D.data();
  }
  // The plot kind is set before the window is built, and FormActivate is called by hand instead of
  // waiting for an activation event. Whatever else the window reads on opening must be set before
  // this call.
  PlotOptionsWindow3D* Open(int kind = PlotGeometry) {
    state.PlotKind = kind;
    PlotOptionsWindow3D* w = OpenPlotOptionsWindow3D(services, nullptr);
    w->FormActivate();
    return w;
  }
  // The settings as a new session reads them.
  Settings Stored() {
    // Reads into fresh objects through a second store, so a value that only reached the fixture's
    // settings does not pass as stored.
    SettingsStore again(file);
    Settings s;
    JobDisplayState d;
    ReadPlot3DSettings(again, d, s);
    ReadHatchingSetting(again, s);
    ReadRainbowColoursSetting(again, s);
    ReadLoadScale3DSetting(again, s);
    ReadLoadValues3DSetting(again, s);
    ReadFontSettings(again, s);
    ReadGraphicsDirectionSetting(again, s);
    ReadScientificSetting(again, s);
    ReadClipboardFormatSetting(again, s);
    // The display half of the result is left here, so call Stored() before looking at
    // storedDisplay.
    storedDisplay = d;
    return s;
  }

  // Language 2 is held for the whole test, as the captions are compared with English text.
  ScopedLanguage english{2};
  QTemporaryDir dir;
  QString file;
  ScopedSettingsStore scoped;
  Job job;
  ProgramState state;
  Settings settings;
  View3DState view;
  Link3D link;
  PlotOptionsServices3D services;
  JobDisplayState storedDisplay;
};

TEST_F(OptionsWindow3D, CaptionsSizeAndTheBoxesOfTheGeometryPlot) {
  PlotOptionsWindow3D* w = Open();
  EXPECT_EQ(w->windowTitle().toStdString(), "Options for plotting the GEOMETRY ");
  EXPECT_EQ(w->toolTip(), w->windowTitle());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_GE(w->width(), 381);
  EXPECT_GE(w->height(), 620);
  EXPECT_EQ(w->Box(LoadValuesBox)->text().toStdString(), "Plotting of values");
  // The flag follows the window's life: set once it is open, cleared by its deletion below.
  EXPECT_TRUE(view.PlotOptionsWindowOpen3D);
  // isVisibleTo asks whether the box is hidden within the window, whether or not the window itself
  // is on screen.
  EXPECT_FALSE(w->Box(SameScaleBox)->isVisibleTo(w));
  delete w;
  EXPECT_FALSE(view.PlotOptionsWindowOpen3D);
  w = Open(PlotNodalLoads);
  EXPECT_TRUE(w->Box(SameScaleBox)->isVisibleTo(w));
  EXPECT_TRUE(w->Box(LoadValuesBox)->isEnabled());
  EXPECT_FALSE(w->Box(LocalDirectionBox)->isEnabled());
}

TEST_F(OptionsWindow3D, ApplyStoresEveryOptionAndRepaintsTheOpenWindow) {
  PlotOptionsWindow3D* w = Open(PlotNodalLoads);
  // Cleared first, so that the true found after Apply can only come from the steps in between.
  state.SectionWarningPending = false;
  for (auto k : {NodeNumbersBox, BeamNumbersBox, HingesBox, SupportsBox})
    static_cast<QAbstractButton*>(w->Box(k))->setChecked(false);
  w->Box(LocalAxesBox)->setChecked(true);
  w->Box(WholeScreenBox)->setChecked(false);
  w->Box(SameScaleBox)->setChecked(true);
  w->Box(ReversedZBox)->setChecked(true);
  w->Landscape()->setChecked(true);
  w->ApplyButton()->click();
  EXPECT_TRUE(state.SectionWarningPending);
  EXPECT_EQ(link.repaints, 1);
  // The reversed z box turns the sign of the edit's text: "1.000" becomes "-1.000". The stored z
  // direction below turns false while x stays true.
  EXPECT_EQ(link.zBox, "-1.000");
  EXPECT_TRUE(state.Display.ViewDirectionChanged);
  EXPECT_EQ(link.panels["Panel15"], false);
  EXPECT_TRUE(w->isVisible());
  const Settings s = Stored();
  EXPECT_FALSE(storedDisplay.ShowNodeNumbers);
  EXPECT_FALSE(storedDisplay.ShowBeamNumbers);
  EXPECT_FALSE(storedDisplay.AxisNormalDirection[2]);
  EXPECT_TRUE(storedDisplay.AxisNormalDirection[0]);
  EXPECT_TRUE(s.PlotLocalAxes);
  EXPECT_FALSE(s.ShowHinges3D);
  EXPECT_FALSE(s.ShowSupports3D);
  EXPECT_FALSE(s.FullScreen3D);
  EXPECT_TRUE(s.ScaleLoadsOverCases3D);
  EXPECT_TRUE(s.PlotPrinterLandscape);
  // Back: the box gets |value| again.
  w->Box(ReversedZBox)->setChecked(false);
  // The window stayed open after the first Apply, so the same one is used again and "-1.000" goes
  // back to "1.000".
  w->ApplyButton()->click();
  EXPECT_EQ(link.zBox, "1.000");
  EXPECT_FALSE(state.Display.ViewDirectionChanged);
}

TEST_F(OptionsWindow3D, CloseKeepsWhatWasNotAppliedAndApplyWithoutTheWindowCloses) {
  settings.FullScreen3D = true;
  // Full screen is stored as true first, so the unapplied click on its box would show as false if
  // Close wrote it.
  WritePlot3DSettings(scoped.Store(), state.Display, settings);
  PlotOptionsWindow3D* w = Open();
  w->Box(WholeScreenBox)->click();
  w->CloseButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(settings.FullScreen3D);
  EXPECT_TRUE(Stored().FullScreen3D);
  EXPECT_TRUE(plotOptions3D.isNull());

  // With no 3D window to repaint, Apply stores the options and then closes the options window,
  // leaving the repaint count at 0.
  link.open = false;
  w = Open();
  w->Box(HatchingBox)->setChecked(false);
  w->Box(LatticeBox)->setChecked(true);
  w->LatticeCount(0)->Edit()->setText("1");
  w->LatticeCount(1)->Edit()->setText("0");
  w->LatticeCount(2)->Edit()->setText("6");
  w->ApplyButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(plotOptions3D.isNull());
  // Counts below 2 are raised to 2, so 1 and 0 both become 2, while 6 is kept.
  EXPECT_EQ(job.GraphicalLattice, (std::array<std::int32_t, 3>{2, 2, 6}));
  EXPECT_FALSE(Stored().HatchingOn);
  EXPECT_EQ(link.repaints, 0);
}

TEST_F(OptionsWindow3D, BoxesThatWriteAtOnce) {
  PlotOptionsWindow3D* w = Open(PlotBeamLoads);
  // "Plotting of values" is stored at once and frees the scientific box.
  ASSERT_FALSE(settings.ShowLoadValues3D);
  EXPECT_FALSE(w->Box(ScientificBox)->isEnabled());
  // A click toggles, so the box must start unchecked for this one to switch the values on.
  w->Box(LoadValuesBox)->click();
  EXPECT_TRUE(settings.ShowLoadValues3D);
  EXPECT_TRUE(Stored().ShowLoadValues3D);
  EXPECT_TRUE(w->Box(ScientificBox)->isEnabled());
  w->Box(ScientificBox)->click();
  EXPECT_EQ(Stored().ScientificFormat, settings.ScientificFormat);
  w->Box(SmoothLinesBox)->click();
  EXPECT_EQ(link.canvas.SmoothLines, w->Box(SmoothLinesBox)->isChecked());
  // The lattice count arrows.
  job.GraphicalLattice = {10, 10, 10};
  // The arrow handler is called directly and changes the job without Apply: 10 becomes 9, in the
  // job and in the edit.
  w->LatticeCount(1)->onDown();
  EXPECT_EQ(job.GraphicalLattice[1], 9);
  EXPECT_EQ(w->LatticeCount(1)->Edit()->text(), "9");
  // The clipboard format with the colour choice.
  delete w;
  // The colour group needs this choice and the vector format switched off, so it is hidden at
  // first and appears after the click. Both values are set before the window is opened again.
  state.PlotColourChoice = true;
  settings.VectorFormatToClipboard = true;
  WriteClipboardFormatSetting(scoped.Store(), settings);
  w = Open();
  EXPECT_FALSE(w->ColourGroup()->isVisibleTo(w));
  w->Box(VectorClipboardBox)->click();
  EXPECT_FALSE(Stored().VectorFormatToClipboard);
  EXPECT_TRUE(w->ColourGroup()->isVisibleTo(w));
}

TEST_F(OptionsWindow3D, TheFontButtonFixesOrFreesThePlotFont) {
  state.OptionsFrom3DWindow = true;
  QFont chosen("DejaVu Sans", 14);
  bool answer = true;
  // Stands in for the font dialog. It receives the current plot font and overwrites it whatever it
  // answers, so the second round shows that a false answer frees the font but keeps size 14.
  services.chooseFont = [&](QFont& font) {
    EXPECT_EQ(font.pointSize(), settings.PlotFontSize);
    font = chosen;
    return answer;
  };
  PlotOptionsWindow3D* w = Open();
  EXPECT_TRUE(w->FontButton()->isVisibleTo(w));
  w->FontButton()->click();
  EXPECT_EQ(settings.PlotFontName, "DejaVu Sans");
  EXPECT_EQ(settings.PlotFontSize, 14);
  EXPECT_TRUE(settings.PlotFontFixed);
  EXPECT_TRUE(w->Box(FixedFontBox)->isChecked());
  EXPECT_TRUE(Stored().PlotFontFixed);
  answer = false;
  w->FontButton()->click();
  EXPECT_FALSE(settings.PlotFontFixed);
  EXPECT_FALSE(w->Box(FixedFontBox)->isChecked());
  EXPECT_EQ(settings.PlotFontSize, 14);
  EXPECT_FALSE(Stored().PlotFontFixed);
}

TEST_F(OptionsWindow3D, HelpAndF1ShowTheirTopic) {
  std::vector<HelpTopic> asked;
  // The handler captures asked by reference, so the previous one has to be put back before the
  // test returns.
  const HelpHandler previous = SetHelpHandler([&](HelpTopic t) { asked.push_back(t); });
  PlotOptionsWindow3D* w = Open();
  w->HelpButton()->click();
  EXPECT_EQ(asked, std::vector<HelpTopic>{HelpTopic::PlotOptions3D});
  // Pins the topic's number too, so renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(HelpTopic::PlotOptions3D), 1342);
  SetHelpHandler(previous);
}

}  // namespace
}  // namespace quorv::plot_options_window_3d_test
