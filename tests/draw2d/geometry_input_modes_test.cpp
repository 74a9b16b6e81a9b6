// The on/off table of the geometry window's input modes.
#include "draw2d/geometry_input_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorv::geometry_input_modes_test {
namespace {

// Looks for the effect anywhere in the list, so order and repeats don't matter and an empty list
// gives false. Where a test needs the exact list, it compares the whole vector instead.
bool Has(const std::vector<ModeEffect>& effects, ModeEffect e) {
  return std::find(effects.begin(), effects.end(), e) != effects.end();
}

// A static 2D job with shear walls, outside generation mode.
struct ModesFixture : ::testing::Test {
  // Builds a new context on each call, so a test can change its copy, as GenerationMode does with
  // PortalGenerator, without touching another. Fields not set here keep the defaults of
  // ModeContext.
  ModeContext Context() const {
    ModeContext c;
    c.ShearWalls = true;
    return c;
  }
  // Passed to each GeometryInputModes, which writes back to this same variable: GenerationMode
  // sees it go false and true again after clicks. It therefore has to outlive the object under
  // test. GoogleTest builds a new fixture for each test, so it starts true every time.
  bool latticeOn = true;
};

TEST_F(ModesFixture, StartState) {
  GeometryInputModes m(Context(), latticeOn);
  // The caption at the start is 2090, while leaving a mode later sets 2158. The two idle states
  // can thus be told apart by caption, although their controls match.
  EXPECT_EQ(m.CaptionText, 2090);
  EXPECT_FALSE(m.AnyInputMode());
  for (const char* hidden :
       {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21", "DocPanel2",
        "DocPanel3", "Panel3", "Image3", "Inlezen2Dportaal1", "Bewaren2Dportaal1"})
    EXPECT_FALSE(m.Control(hidden).Visible) << hidden;
  for (const char* disabled : {"SpeedButton2", "UITzoemen1", "SpeedButton6", "Rasterinstellingen1",
                               "Sluiteninvoeropleggingen1", "UndoButton", "RedoButton"})
    EXPECT_FALSE(m.Control(disabled).Enabled) << disabled;
  EXPECT_TRUE(m.Control("SpeedButton22").Visible);
  EXPECT_TRUE(m.Control("Panel2").Visible);

  // Differs from the fixture's context in two ways: ShearWalls keeps its default and
  // StaticCalculation is off. Each of the two input modes checked below must lose both its button
  // and its menu item, or one way into it would stay open.
  ModeContext plain;
  plain.StaticCalculation = false;
  GeometryInputModes noWalls(plain, latticeOn);
  for (const char* hidden : {"SpeedButton22", "Grafischeinvoeromtrekschijfelementen1",
                             "SpeedButton14", "Scharnierendestaafaansluitingen1"})
    EXPECT_FALSE(noWalls.Control(hidden).Visible) << hidden;

  ModeContext viewOnly;
  viewOnly.ViewOnly = true;
  GeometryInputModes view(viewOnly, latticeOn);
  for (const char* hidden : {"SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton9",
                             "SpeedButton14", "Grafischeinvoerknopen1"})
    EXPECT_FALSE(view.Control(hidden).Visible) << hidden;

  // Exactly one of the two generator flags is set in each pass: true gives PortalGenerator and
  // caption 2139, false gives PlaneTool and caption 2140. The hidden controls must be the same for
  // both.
  for (bool portal : {true, false}) {
    ModeContext threeD;
    threeD.Is2DJob = false;
    threeD.PortalGenerator = portal;
    threeD.PlaneTool = !portal;
    GeometryInputModes m3(threeD, latticeOn);
    EXPECT_EQ(m3.CaptionText, portal ? 2139 : 2140);
    EXPECT_FALSE(m3.Control("SpeedButton7").Visible);
    EXPECT_FALSE(m3.Control("SpeedButton14").Visible);
    EXPECT_FALSE(m3.Control("Panel2").Visible);
  }
}

// Each mode switched on shows its own states and, switched off again,
// leaves every control as it was at the start.
TEST_F(ModesFixture, EveryModeOnAndOff) {
  // One row of the on/off table. The numbers and lists describe the state while the mode is on;
  // the state after leaving is the same for each row and is checked in the loop. An empty list
  // means that nothing is checked for that group.
  struct Case {
    const char* button;
    const char* menuItem;
    int caption, hint, label3;
    std::vector<const char*> enabled, disabled, shown, hidden;
  };
  // Rows are filled by position, so caption, hint and label3 must stay in that order. In the
  // SpeedButton14 row the caption 2090 equals the one at the start, so there the hint 2167 is what
  // shows that the texts changed.
  const std::vector<Case> cases = {
      {"SpeedButton8",
       "Grafischeinvoerknopen1",
       2159,
       2157,
       4355,
       {"SpeedButton6", "Rasterinstellingen1"},
       {"SpeedButton9", "SpeedButton7", "SpeedButton14", "SpeedButton22", "Grafischeinvoerstaven1"},
       {"Panel3", "Image3"},
       {"Image2"}},
      {"SpeedButton9",
       "Grafischeinvoerstaven1",
       2161,
       2160,
       4354,
       {"SpeedButton6", "Rasterinstellingen1"},
       {"SpeedButton8", "SpeedButton7", "SpeedButton14", "SpeedButton22", "Grafischeinvoerknopen1"},
       {"Panel3", "Image3"},
       {}},
      {"SpeedButton7",
       "Opleggingen1",
       2163,
       0,
       4083,
       {"SpeedButton6", "Rasterinstellingen1"},
       {"SpeedButton8", "SpeedButton9", "SpeedButton14", "SpeedButton22"},
       {"DocPanel2", "Panel3"},
       {"Panel2"}},
      {"SpeedButton14",
       "Scharnierendestaafaansluitingen1",
       2090,
       2167,
       4083,
       {"SpeedButton6"},
       {"SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton22"},
       {"Panel3"},
       {"Panel2"}},
      {"SpeedButton22",
       "Grafischeinvoeromtrekschijfelementen1",
       2172,
       0,
       4083,
       {"SpeedButton6"},
       {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14"},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GeometryInputModes m(Context(), latticeOn);
    // Taken before the first click and held by value, because the clicks below change the controls
    // and the comparison at the end needs the old states.
    const auto start = m.Controls();
    m.ClickButton(c.button);
    EXPECT_TRUE(m.Down(c.button));
    EXPECT_TRUE(m.Control(c.menuItem).Checked);
    EXPECT_EQ(m.CaptionText, c.caption);
    EXPECT_EQ(m.ImageHintText, c.hint);
    EXPECT_EQ(m.Label3Text, c.label3);
    for (const char* n : c.enabled) EXPECT_TRUE(m.Control(n).Enabled) << n;
    for (const char* n : c.disabled) EXPECT_FALSE(m.Control(n).Enabled) << n;
    for (const char* n : c.shown) EXPECT_TRUE(m.Control(n).Visible) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(m.Control(n).Visible) << n;
    // A second click on the same button switches the mode off; there is no separate call for
    // leaving.
    m.ClickButton(c.button);
    EXPECT_FALSE(m.AnyInputMode());
    EXPECT_EQ(m.CaptionText, 2158);
    EXPECT_EQ(m.ImageHintText, 0);
    EXPECT_EQ(m.Label3Text, 4083);
    // Compares every control the object had at the start, not just those named in the row, so a
    // mode that forgets to restore an unlisted control fails here too. The caption is left out of
    // this comparison because it goes from 2090 to 2158.
    for (const auto& [name, state] : start) {
      const ControlState& now = m.Control(name);
      EXPECT_TRUE(now.Enabled == state.Enabled && now.Visible == state.Visible &&
                  now.Checked == state.Checked)
          << name;
    }
  }
}

TEST_F(ModesFixture, EffectsOfNodeAndBeamInput) {
  GeometryInputModes m(Context(), latticeOn);
  m.ClickButton("SpeedButton8");
  EXPECT_TRUE(Has(m.Effects, ModeEffect::NodeClickAtPointer));
  EXPECT_TRUE(Has(m.Effects, ModeEffect::Repaint));
  m.ClickButton("SpeedButton8");
  // Empties the list so that the checks below see what entering beam input adds, not what is left
  // from node input.
  m.Effects.clear();
  m.ClickButton("SpeedButton9");
  EXPECT_TRUE(Has(m.Effects, ModeEffect::OpenBeamSnapDialog));
  EXPECT_TRUE(Has(m.Effects, ModeEffect::SmoothLinesOff));
  // Needed for the negative check below: the SmoothLinesOff recorded on entering must be gone
  // before the click that leaves, or it could be mistaken for a new one.
  m.Effects.clear();
  m.ClickButton("SpeedButton9");
  EXPECT_TRUE(Has(m.Effects, ModeEffect::CloseBeamSnapDialog));
  EXPECT_FALSE(Has(m.Effects, ModeEffect::SmoothLinesOff)) << "leaving beam input keeps the choice";
  m.ClickButton("SpeedButton14");
  EXPECT_EQ(m.ImageCursor, 107);
  EXPECT_EQ(m.ModeCursor(), 107);
}

TEST_F(ModesFixture, TapeMeasureReleasesTheModeAndHidesThePanel) {
  GeometryInputModes m(Context(), latticeOn);
  m.ClickButton("SpeedButton7");
  m.ClickButton("SpeedButton25");
  EXPECT_FALSE(m.Down("SpeedButton7"));
  // Support input had already hidden Panel2, so it must stay hidden when the tape measure takes
  // over. It comes back when the tape measure is released, since by then no mode is left to hide
  // it.
  EXPECT_FALSE(m.Control("Panel2").Visible);
  EXPECT_FALSE(m.SnapWarningEnabled);
  EXPECT_EQ(m.ModeCursor(), 109);
  m.ClickButton("SpeedButton25");
  EXPECT_TRUE(m.Control("Panel2").Visible);
  EXPECT_TRUE(m.SnapWarningEnabled);
  EXPECT_EQ(m.ImageCursor, 0);
  // Switching a mode on releases the tape measure.
  m.ClickButton("SpeedButton25");
  m.ClickButton("SpeedButton8");
  EXPECT_FALSE(m.Down("SpeedButton25"));
}

// The tape measure releases a mode without its handler, so the buttons that
// mode disabled stay disabled; the released button stays enabled and leads
// back: switched on and off again it restores every button.
TEST_F(ModesFixture, AModeReleasedByTheTapeMeasureCanBeLeft) {
  for (const char* mode :
       {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14", "SpeedButton22"}) {
    SCOPED_TRACE(mode);
    GeometryInputModes m(Context(), latticeOn);
    m.ClickButton(mode);
    m.ClickButton("SpeedButton25");
    // Stops the test if the mode is still on, because the clicks that follow would then toggle it
    // the wrong way round: the first would leave the mode and the second would enter it.
    ASSERT_FALSE(m.AnyInputMode());
    EXPECT_TRUE(m.Control(mode).Enabled);
    m.ClickButton("SpeedButton25");
    // The first click enters the mode again and the second leaves it through its own handler,
    // which is the step that enables the other buttons.
    m.ClickButton(mode);
    m.ClickButton(mode);
    for (const char* b :
         {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14", "SpeedButton22"})
      EXPECT_TRUE(m.Control(b).Enabled) << b;
    EXPECT_FALSE(m.AnyInputMode());
    EXPECT_EQ(m.CaptionText, 2158);
  }
}

// The tick of an input item in the window's menu is the window's mode, and
// the item is offered exactly when its button is, whatever road led there
// (buttons, menu items, the tape measure, the support kinds); one click on
// an offered item then enters its mode.
TEST_F(ModesFixture, TheMenuTicksAreTheModeAndOneClickEntersIt) {
  // One click on the way to the state under test: name is a menu item when menu is true, otherwise
  // a button.
  struct Step {
    bool menu;
    const char* name;
  };
  // After the steps, enter is clicked once and button must then be down. The steps must therefore
  // end with no mode on and with the enter item enabled.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* enter;  // the menu item then clicked once
    const char* button;
  };
  // Rows whose last step is the tape measure enter the same mode again, because the items of the
  // other modes stay disabled after such a release. Rows that leave by the menu can go on to a
  // different mode, for example from supports to hinges.
  const Case cases[] = {
      {"node input by button, tape measure",
       {{false, "SpeedButton8"}, {false, "SpeedButton25"}},
       "Grafischeinvoerknopen1",
       "SpeedButton8"},
      {"node input by menu, tape measure",
       {{true, "Grafischeinvoerknopen1"}, {false, "SpeedButton25"}},
       "Grafischeinvoerknopen1",
       "SpeedButton8"},
      {"beam input by button, tape measure",
       {{false, "SpeedButton9"}, {false, "SpeedButton25"}},
       "Grafischeinvoerstaven1",
       "SpeedButton9"},
      {"supports by button, another kind, left by menu",
       {{false, "SpeedButton7"}, {false, "SpeedButton12"}, {true, "Opleggingen1"}},
       "Scharnierendestaafaansluitingen1",
       "SpeedButton14"},
      {"a support kind by menu, closed by menu",
       {{true, "Scharnierendeoplegging1"}, {true, "Sluiteninvoeropleggingen1"}},
       "Grafischeinvoeromtrekschijfelementen1",
       "SpeedButton22"},
      {"hinges by button, left by menu",
       {{false, "SpeedButton14"}, {true, "Scharnierendestaafaansluitingen1"}},
       "Opleggingen1",
       "SpeedButton7"},
      {"walls by menu, tape measure twice",
       {{true, "Grafischeinvoeromtrekschijfelementen1"},
        {false, "SpeedButton25"},
        {false, "SpeedButton25"}},
       "Grafischeinvoeromtrekschijfelementen1",
       "SpeedButton22"},
  };
  const std::pair<const char*, const char*> items[] = {
      {"Grafischeinvoerknopen1", "SpeedButton8"},
      {"Grafischeinvoerstaven1", "SpeedButton9"},
      {"Opleggingen1", "SpeedButton7"},
      {"Scharnierendestaafaansluitingen1", "SpeedButton14"},
      {"Grafischeinvoeromtrekschijfelementen1", "SpeedButton22"}};
  // Checks that the menu and the buttons agree, whatever the state is. It compares one side with
  // the other instead of with fixed values, so it can run after every step of every row.
  const auto mirrored = [&](const GeometryInputModes& m) {
    for (const auto& [menu, button] : items) {
      EXPECT_EQ(m.Control(menu).Checked, m.Down(button)) << menu;
      EXPECT_EQ(m.Control(menu).Enabled, m.Control(button).Enabled) << menu;
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"Vasteopleggingen1", "SpeedButton10"},
        {"Scharnierendeoplegging1", "SpeedButton11"},
        {"RolopleggingXrichting1", "SpeedButton12"},
        {"RolopleggingYrichting1", "SpeedButton13"},
        {"Rolopleggingonderhoek1", "SpeedButton15"}};
    for (const auto& [kind, button] : kinds) {
      EXPECT_EQ(m.Control(kind).Enabled, m.Control("SpeedButton7").Enabled) << kind;
      // A kind is ticked only while support input itself is on. In the row that clicks
      // SpeedButton7 and then SpeedButton12, RolopleggingXrichting1 is ticked; once Opleggingen1
      // is clicked SpeedButton7 is up, so no kind may be ticked, whichever kind button is down.
      EXPECT_EQ(m.Control(kind).Checked, m.Down("SpeedButton7") && m.Down(button)) << kind;
    }
    EXPECT_EQ(m.Control("Rasterinstellingen1").Enabled, m.Control("SpeedButton6").Enabled);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeometryInputModes m(Context(), latticeOn);
    // Run before the first step as well, so a mismatch already present at the start isn't blamed
    // on a click.
    mirrored(m);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.name);
      if (step.menu)
        m.ClickMenu(step.name);
      else
        m.ClickButton(step.name);
      mirrored(m);
    }
    ASSERT_TRUE(m.Control(c.enter).Enabled);
    m.ClickMenu(c.enter);
    EXPECT_TRUE(m.Down(c.button));
    EXPECT_TRUE(m.Control(c.enter).Checked);
    mirrored(m);
    // The same item, now ticked, leaves the mode again, and the menu and buttons must still agree
    // afterwards.
    m.ClickMenu(c.enter);
    EXPECT_FALSE(m.AnyInputMode());
    mirrored(m);
  }
}

TEST_F(ModesFixture, SupportKindsFromTheMenuAndTheButtons) {
  GeometryInputModes m(Context(), latticeOn);
  // One click on a kind item does two things from the idle state: it enters support input and
  // selects that kind, so both SpeedButton7 and SpeedButton13 go down.
  m.ClickMenu("RolopleggingYrichting1");
  EXPECT_TRUE(m.Down("SpeedButton7"));
  EXPECT_TRUE(m.Down("SpeedButton13"));
  EXPECT_FALSE(m.Down("SpeedButton10"));
  EXPECT_TRUE(m.Control("RolopleggingYrichting1").Checked);
  EXPECT_TRUE(m.Control("Sluiteninvoeropleggingen1").Enabled);
  EXPECT_TRUE(m.Control("DocPanel2").Visible);
  EXPECT_EQ(m.CaptionText, 2166);
  EXPECT_EQ(m.ModeCursor(), 105);

  // Changing the kind keeps support input on. The caption moves from 2166 to 2168 and the tick
  // moves with it, since just one kind is selected at a time.
  m.ClickButton("SpeedButton15");
  EXPECT_EQ(m.CaptionText, 2168);
  EXPECT_TRUE(m.Control("Rolopleggingonderhoek1").Checked);
  EXPECT_FALSE(m.Control("RolopleggingYrichting1").Checked);
  EXPECT_FALSE(m.Down("SpeedButton13"));
  // A kind button stays down when clicked again.
  m.ClickButton("SpeedButton15");
  EXPECT_TRUE(m.Down("SpeedButton15"));

  // Unlike the kind button, the item of the ticked kind works as a switch: clicking it leaves
  // support input altogether, with its tool bar and closing item.
  m.ClickMenu("Rolopleggingonderhoek1");
  EXPECT_FALSE(m.Down("SpeedButton7"));
  EXPECT_FALSE(m.Control("DocPanel2").Visible);
  EXPECT_FALSE(m.Control("Sluiteninvoeropleggingen1").Enabled);
  EXPECT_FALSE(m.Control("Rasterinstellingen1").Enabled);

  // Enters support input again so that the closing item can be tested as a second way out; it must
  // clear the tick and disable itself.
  m.ClickMenu("Vasteopleggingen1");
  ASSERT_TRUE(m.Down("SpeedButton7"));
  m.ClickMenu("Sluiteninvoeropleggingen1");
  EXPECT_FALSE(m.Down("SpeedButton7"));
  EXPECT_FALSE(m.Control("Vasteopleggingen1").Checked);
  EXPECT_FALSE(m.Control("Sluiteninvoeropleggingen1").Enabled);
  EXPECT_EQ(m.CaptionText, 2158);
}

TEST_F(ModesFixture, MenuItemsMirrorTheirButtons) {
  GeometryInputModes m(Context(), latticeOn);
  m.ClickMenu("Grafischeinvoerknopen1");
  EXPECT_TRUE(m.Down("SpeedButton8"));
  EXPECT_TRUE(m.Control("Grafischeinvoerknopen1").Checked);
  // While node input is on, the items of the other modes are disabled, so a mode has to be left
  // before another can be entered from the menu.
  EXPECT_FALSE(m.Control("Grafischeinvoerstaven1").Enabled);
  EXPECT_FALSE(m.Control("Opleggingen1").Enabled);
  EXPECT_TRUE(m.Control("Rasterinstellingen1").Enabled);
  EXPECT_EQ(m.CaptionText, 2159);
  m.ClickMenu("Grafischeinvoerknopen1");
  EXPECT_FALSE(m.Down("SpeedButton8"));
  EXPECT_TRUE(m.Control("Opleggingen1").Enabled);
  EXPECT_FALSE(m.Control("Rasterinstellingen1").Enabled);
  // The wall item is enabled only while supports are unticked.
  m.ClickMenu("Opleggingen1");
  EXPECT_TRUE(m.Down("SpeedButton7"));
  EXPECT_FALSE(m.Control("Grafischeinvoeromtrekschijfelementen1").Enabled);
  m.ClickMenu("Opleggingen1");
  EXPECT_TRUE(m.Control("Grafischeinvoeromtrekschijfelementen1").Enabled);
}

TEST_F(ModesFixture, LatticeButtonOpensTheLatticeOrTheSnapDialog) {
  struct Case {
    const char* mode;
    ModeEffect dialog;
  };
  for (const Case& c : {Case{"SpeedButton8", ModeEffect::OpenLatticeDialog},
                        Case{"SpeedButton9", ModeEffect::OpenSnapDialog},
                        Case{"SpeedButton7", ModeEffect::OpenSnapDialog},
                        Case{"SpeedButton14", ModeEffect::OpenSnapDialog},
                        Case{"SpeedButton22", ModeEffect::OpenSnapDialog}}) {
    GeometryInputModes m(Context(), latticeOn);
    m.ClickButton(c.mode);
    // Drops the effects of entering the mode, because the comparison below demands a list holding
    // the one dialog and nothing else.
    m.Effects.clear();
    m.ClickMenu("Rasterinstellingen1");
    // Node input leads to the lattice dialog and the other four modes to the snap dialog.
    // Comparing the whole vector also catches a second dialog opened by the same click.
    EXPECT_EQ(m.Effects, std::vector<ModeEffect>{c.dialog}) << c.mode;
  }
  GeometryInputModes m(Context(), latticeOn);
  m.ClickButton("SpeedButton24");
  EXPECT_EQ(m.MarkMode, 1);
  // The button and this menu item work on the same MarkMode: it is 1 after the button and 2 after
  // the item.
  m.ClickMenu("Markerenknopen1");
  EXPECT_EQ(m.MarkMode, 2);
  EXPECT_EQ(m.Effects.back(), ModeEffect::OpenMarkDialog);
}

TEST_F(ModesFixture, GenerationMode) {
  ModeContext c = Context();
  c.PortalGenerator = true;
  GeometryInputModes m(c, latticeOn);
  for (const char* shown : {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
    EXPECT_TRUE(m.Control(shown).Visible) << shown;
  // In generation mode the object starts with node input already on, without a click. The empty
  // effect list below shows that this start asks nothing of the window, such as a repaint.
  EXPECT_TRUE(m.Down("SpeedButton8"));
  EXPECT_TRUE(m.Control("SpeedButton6").Enabled);
  EXPECT_TRUE(m.Control("SpeedButton18").Enabled);
  EXPECT_TRUE(m.Effects.empty());

  // 3D supports: their tool bar, the fixed kind, no lattice.
  m.ClickButton("SpeedButton21");
  EXPECT_FALSE(m.Down("SpeedButton8"));
  EXPECT_TRUE(m.Control("DocPanel3").Visible);
  EXPECT_TRUE(m.Down("SpeedButton19"));
  // The change is read from the fixture's own variable, so this also checks that the object writes
  // the lattice switch back to its caller.
  EXPECT_FALSE(latticeOn);
  EXPECT_EQ(m.CaptionText, 2171);
  // Node input first ends the 3D supports.
  m.ClickButton("SpeedButton8");
  EXPECT_TRUE(latticeOn);
  EXPECT_FALSE(m.Control("DocPanel3").Visible);
  EXPECT_FALSE(m.Down("SpeedButton19"));
  EXPECT_EQ(m.CaptionText, 2159);

  // Clicked while node input is still on, so this also covers a direct change to SpeedButton18.
  // Its mode turns the lattice off, and the second click must turn it on again.
  m.ClickButton("SpeedButton18");
  EXPECT_EQ(m.CaptionText, 2170);
  EXPECT_FALSE(latticeOn);
  EXPECT_FALSE(m.Control("Panel2").Visible);
  m.ClickButton("SpeedButton18");
  EXPECT_TRUE(latticeOn);
  EXPECT_EQ(m.CaptionText, 2158);

  // PlaneTool without PortalGenerator: SpeedButton18, enabled for the portal generator above, must
  // be disabled here.
  ModeContext plane = Context();
  plane.PlaneTool = true;
  GeometryInputModes p(plane, latticeOn);
  EXPECT_FALSE(p.Control("SpeedButton18").Enabled);
}

}  // namespace
}  // namespace quorv::geometry_input_modes_test
