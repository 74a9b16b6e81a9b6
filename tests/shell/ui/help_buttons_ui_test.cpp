// The Help button of every input and load window, of their generators and of
// the 2D geometry window, opened from the main window on a job read from file
// as a user opens them: it is enabled, a click asks for the window's own
// topic, and that topic has a page of its own in Dutch and in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/ui/geometry_window_2d.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/nonlinear_settings_window.h"
#include "input2d/ui/spring_nodes_window.h"
#include "input2d/ui/status_and_header_windows.h"
#include "input2d/ui/support_windows_2d.h"
#include "input2d/ui/tyings_window.h"
#include "input3d/ui/input_windows_3d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads2d/ui/load_windows_2d.h"
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "loads3d/ui/nodal_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "main_window_fixture.h"
#include "model/help_service.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "view3d/click_input_3d.h"
#include "view3d/ui/load_dialogs_3d.h"
#include "view3d/ui/window_3d.h"

namespace quorv::shell_test::help_buttons_ui_test {
namespace {

// Opens windows on an example job, presses their Help buttons and compares the topics a recording
// handler receives with the expected ones. Control runs from StartOn, which installs the windows
// and reads the job, through Window for a menu item or Satellite for a window opened by another's
// button, to ExpectHelp, which does the checks. The handler appends to `shown`, and ExpectHelp
// empties it before its click. Windows are looked up by object name, so CloseAll between groups
// keeps a lookup from finding an earlier window.
void Settle() {
  // Deleting or handling one thing may post the next, so three rounds are run. processEvents alone
  // does not reliably carry out deferred deletes, which is why they are sent by type.
  for (int k = 0; k < 3; ++k) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A resource that cannot be opened gives a null string. That is not reported here but fails the
// heading check in ExpectHelp.
QString Page(HelpTopic topic, int languageNo) {
  QFile file(QString::fromStdString(HelpPageResource(topic, languageNo)));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The open window of that object name, or null.
QWidget* OpenWindow(const char* name) {
  // The first pass takes only a window that is not hidden, so a hidden one of the same name is not
  // preferred to it.
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String(name) && !w->testAttribute(Qt::WA_WState_Hidden) &&
        !w->isHidden())
      return w;
  // With no such match a hidden widget of that name is returned, so a non-null result does not
  // prove that the window is visible.
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String(name)) return w;
  return nullptr;
}

// The button of `window` itself (not of a window it owns) with text `textNo`.
QAbstractButton* ButtonOf(QWidget* window, int textNo) {
  const QString text = TextQ(textNo);
  // findChildren also descends into dialogs parented to this window; their buttons have another
  // window() and are skipped. The comparison uses window->window() because a widget inside an MDI
  // frame has the main window as its window(), not itself.
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->text() == text && b->window() == window->window()) return b;
  return nullptr;
}

class HelpButtonsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The lambda captures this fixture, so it may not stay set after the test. What SetHelpHandler
    // returns is kept in before_ and set again by TearDown.
    before_ = SetHelpHandler([this](HelpTopic t) { shown.push_back(t); });
  }
  void TearDown() override {
    // The windows go first, while the recording handler and the job, state and ui they were
    // installed with still exist.
    CloseAll();
    SetHelpHandler(before_);
    MainWindowFixture::TearDown();
  }

  // The windows of the program round the main window, and the job `example`
  // read through the menu.
  MainWindow& StartOn(const char* example) {
    MainWindow& w = Start();
    // InstallInputWindows2D runs first, since its result is an argument of the geometry window's
    // install.
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallWindow3D(w, job, state, ui);
    InstallSupportWindows2D(w, job, state, ui);
    InstallTyingsWindow(w, job, state, ui);
    InstallSpringWindows2D(w, job, state, ui);
    InstallStatusAndHeaderWindows(w, job, state, ui);
    InstallNonLinearSettingsWindows(w, job, state, ui);
    InstallInputWindows3D(w, job, state, ui);
    InstallConnectionWindows3D(w, job, state, ui);
    InstallLoadCaseWindows(w, job, state, ui);
    InstallLoadWindows2D(w, job, state, ui);
    InstallLoadWindows3D(w, job, state, ui);
    InstallNodalLoadWindow3D(w, job, state, ui);
    InstallPointLoadWindow3D(w, job, state, ui);
    // Both settings get a fixed value, so the tests do not depend on what they held before.
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    QFile in(QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/") +
                             QString::fromUtf8(example)));
    // EXPECT and not ASSERT, because a fatal assertion returns void and does not compile in a
    // function that returns a reference.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << example;
    // The example's bytes go through WriteText, and the menu reads what that returns instead of
    // the file in the examples folder.
    ReadThroughMenu(WriteText(example, in.readAll()));
    return w;
  }

  // May be called before there is a main window and more than once: TearDown calls it again after
  // a test's own last call.
  void CloseAll() {
    if (!window) return;
    // Deleting one window may take the windows it owns with it.
    std::vector<QPointer<QMdiSubWindow>> frames;
    // The frames are copied into guarded pointers before the first delete. One that dies along
    // with its owner turns null, and deleting null does nothing.
    for (QMdiSubWindow* frame : window->findChild<QMdiArea*>()->subWindowList()) frames.emplace_back(frame);
    for (const QPointer<QMdiSubWindow>& frame : frames) delete frame.data();
    // Carries out deletions still posted, so that OpenWindow does not find the old widgets by
    // name.
    Settle();
  }

  // `window`'s Help is enabled and asks for `topic`, whose page is its own.
  void ExpectHelp(QWidget* w, HelpTopic topic, const char* what) {
    SCOPED_TRACE(what);
    // A failure here leaves only ExpectHelp. Window and Satellite go on and return their pointer,
    // which may be null.
    ASSERT_NE(w, nullptr);
    QAbstractButton* help = ButtonOf(w, 363);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    // Emptied right before the click, so that the comparison with a list of one topic also fails
    // when the click asks twice or asks for a second topic.
    shown.clear();
    help->click();
    EXPECT_EQ(shown, std::vector<HelpTopic>{topic});
    // Sharing the page of Contents is not enough: help would open, but not on a page of the
    // window's own.
    EXPECT_NE(HelpPageOf(topic), HelpPageOf(HelpTopic::Contents));
    for (int languageNo : {1, 2}) {
      const QString page = Page(topic, languageNo);
      EXPECT_TRUE(page.contains(QStringLiteral("<h2>"))) << languageNo;
      EXPECT_FALSE(page.contains(QStringLiteral("<h2></h2>"))) << languageNo;
    }
    // German shows the English page.
    EXPECT_EQ(Page(topic, 3), Page(topic, 2));
    // Two pages that could not be read would pass as equal in the comparison of German with
    // English; here equal pages fail.
    EXPECT_NE(Page(topic, 1), Page(topic, 2));
  }

  // Opens the window of menu item `item` and checks its Help.
  QWidget* Window(const char* item, const char* name, HelpTopic topic) {
    // Settle stands between the command and the lookup, so that work the command has posted is
    // done before the window is searched for.
    Trigger(item);
    Settle();
    QWidget* w = OpenWindow(name);
    ExpectHelp(w, topic, name);
    return w;
  }

  // Presses `owner`'s button of text `textNo` (0: its OK) and checks the
  // Help of the window `name` it opens.
  QWidget* Satellite(QWidget* owner, int textNo, const char* name, HelpTopic topic) {
    // A null owner means that an earlier opening has already failed, so this step is skipped
    // without a second failure.
    if (owner == nullptr) return nullptr;
    // OK is found by its object name and the other buttons by their caption through ButtonOf.
    QAbstractButton* open = textNo != 0 ? ButtonOf(owner, textNo)
                                        : owner->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    EXPECT_NE(open, nullptr) << name;
    if (open == nullptr) return nullptr;
    // The click has to return with the new window still open. A window that ran its own event loop
    // would hold the test here.
    open->click();
    Settle();
    QWidget* w = OpenWindow(name);
    ExpectHelp(w, topic, name);
    return w;
  }

  std::vector<HelpTopic> shown;

 private:
  HelpHandler before_;
};

// Text number of the caption on the buttons that open a generator; Satellite hands it to ButtonOf.
constexpr int Generation = 429;

// Each group opens a window, then what hangs off it, and only then calls CloseAll, because
// Satellite needs its owner alive.
TEST_F(HelpButtonsTest, The2DInputWindowsAndTheirGeneratorsOpenTheirOwnPages) {
  StartOn("portal-frame.qvi");
  // A stock of Yes for questions the windows may ask on the way; how many are used is not checked.
  ui.answers.assign(40, Answer::Yes);

  QWidget* nodes = Window("Coordinaten", "nodeCoordinates2D", HelpTopic::NodeCoordinates2D);
  QWidget* choice =
      Satellite(nodes, Generation, "nodeGenerationChoice", HelpTopic::NodeGeneration2D);
  Satellite(choice, 0, "nodeStepGeneration2D",
            HelpTopic::NodeGeneration2D);  // OK with the step scheme
  // The choice window must outlive its first OK, as it is used again here with the other radio
  // button. The null test keeps a failed opening from crashing the test.
  if (choice) choice->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
  Satellite(choice, 0, "nodeArcGeneration", HelpTopic::NodeGeneration2D);  // OK with the circle
  CloseAll();

  QWidget* beams = Window("Liggingstaven", "beamPositionsWindow", HelpTopic::BeamPositions2D);
  Satellite(beams, Generation, "beamGeneration", HelpTopic::BeamGeneration);
  Satellite(beams, 4485, "StaafDelen", HelpTopic::BeamSubdivision);
  CloseAll();

  Window("Geconcentreerdemassas1", "concentratedMasses2D", HelpTopic::ConcentratedMasses2D);
  CloseAll();
  Window("Gekoppeldeknopen1", "tyingsWindow", HelpTopic::Tyings);
  CloseAll();
  QWidget* foundations =
      Window("Verendondersteundestaven1", "foundationBeams2D", HelpTopic::FoundationBeams2D);
  Satellite(foundations, Generation, "foundationBeamGeneration2D",
            HelpTopic::FoundationGeneration2D);
  CloseAll();
  QWidget* springs = Window("Verendondersteundeknopen1", "springNodes2D", HelpTopic::SpringNodes2D);
  Satellite(springs, Generation, "springNodeGeneration2D", HelpTopic::SpringNodeGeneration2D);
  CloseAll();
  Window("Opgelegdeverplaatsingen1", "supports2D", HelpTopic::Supports2D);
  CloseAll();
  QWidget* connections =
      Window("Aardstaafaansluitingen1", "beamConnections2D", HelpTopic::Connections2D);
  Satellite(connections, Generation, "beamConnectionGeneration2D",
            HelpTopic::ConnectionGeneration2D);
  CloseAll();
  QWidget* offsets =
      Window("Excentrischeaansluitingen1", "eccentricities2D", HelpTopic::Eccentricities2D);
  Satellite(offsets, Generation, "eccentricityGeneration2D", HelpTopic::EccentricityGeneration2D);
  CloseAll();
  Window("TekstBovenUitvoer", "textAboveOutput", HelpTopic::TextAboveOutput);
  CloseAll();
  Window("plotGeometrie1", "geometry2D", HelpTopic::GeometryWindow2D);
  CloseAll();

  // This window is opened by its registered name and not by a menu item, so Window does not fit
  // and ExpectHelp is called directly.
  ASSERT_TRUE(window->OpenWindow("nonLinearSettings"));
  Settle();
  QWidget* nonLinear = OpenWindow("nonLinearSettings");
  ExpectHelp(nonLinear, HelpTopic::NonLinearSettings, "nonLinearSettings");
  Satellite(nonLinear, Generation, "deviationGeneration", HelpTopic::DeviationGeneration);
}

// The beam load windows are first all opened and only then checked, so each Help button has to ask
// for its own topic while the other kinds are open too.
TEST_F(HelpButtonsTest, The2DLoadWindowsAndTheirGeneratorsOpenTheirOwnPages) {
  StartOn("portal-frame.qvi");
  ui.answers.assign(40, Answer::Yes);

  Window("Basisbelastinggevallen1", "baseLoadCases", HelpTopic::BaseLoadCases);
  CloseAll();
  Window("BelastingCombinaties1", "QVSBelastingCombinaties", HelpTopic::LoadCombinations);
  CloseAll();
  QWidget* nodal = Window("Knoopbelastingen1", "nodalLoads2D", HelpTopic::NodalLoads2D);
  Satellite(nodal, Generation, "nodalLoadGeneration2D", HelpTopic::NodalLoadGeneration2D);
  CloseAll();

  struct Kind {
    const char* window;
    HelpTopic topic;
    const char* generator;  // null: none
    // Read only when generator is not null; the entry without a generator just fills the place.
    HelpTopic generatorTopic;
  };
  // The order does not matter, as the windows are looked up by object name after all of them have
  // been opened.
  const std::vector<Kind> kinds{
      {"distributedLoads2D", HelpTopic::DistributedLoads2D, "distributedLoadGeneration2D",
       HelpTopic::DistributedLoadGeneration2D},
      {"blockLoads2D", HelpTopic::BlockLoads, "blockLoadGeneration2D",
       HelpTopic::BlockLoadGeneration},
      {"triangularLoads2D", HelpTopic::TriangularLoads, "triangularLoadGeneration2D",
       HelpTopic::TriangularLoadGeneration},
      {"pointLoads2D", HelpTopic::PointLoads, "pointLoadGeneration2D",
       HelpTopic::PointLoadGeneration},
      {"momentLoads2D", HelpTopic::MomentLoads, "momentLoadGeneration2D",
       HelpTopic::MomentLoadGeneration},
      {"temperatureLoads2D", HelpTopic::TemperatureLoads2D, "temperatureLoadGeneration2D",
       HelpTopic::TemperatureLoadGeneration2D},
      {"arbitraryLoads2D", HelpTopic::ArbitraryLoads2D, nullptr, HelpTopic::Contents},
  };
  QWidget* chooser = Window("Staafbelastingen1", "beamLoadChooser2D", HelpTopic::BeamLoadChooser2D);
  ASSERT_NE(chooser, nullptr);
  // One chooser serves all seven rounds, so it must stay open after its Open button has been
  // pressed.
  for (int k = 1; k <= 7; ++k) {
    auto* kind = chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(k));
    ASSERT_NE(kind, nullptr) << k;
    kind->setChecked(true);
    ButtonOf(chooser, 2573)->click();  // Open
    Settle();
  }
  for (const Kind& kind : kinds) {
    QWidget* w = OpenWindow(kind.window);
    ExpectHelp(w, kind.topic, kind.window);
    if (kind.generator != nullptr) Satellite(w, Generation, kind.generator, kind.generatorTopic);
  }
}

// The job decides what a menu item opens: Coordinaten gives nodeCoordinates3D on this space frame
// and nodeCoordinates2D on the portal frame.
TEST_F(HelpButtonsTest, The3DInputAndLoadWindowsAndTheirGeneratorsOpenTheirOwnPages) {
  StartOn("space-frame.q3i");
  // Stops at once on a job that was not read as 3D, since the windows expected below belong to a
  // 3D job.
  ASSERT_TRUE(job.Is3D());
  ui.answers.assign(40, Answer::Yes);

  QWidget* nodes = Window("Coordinaten", "nodeCoordinates3D", HelpTopic::NodeCoordinates3D);
  Satellite(nodes, Generation, "nodeStepGeneration3D", HelpTopic::NodeGeneration3D);
  CloseAll();
  // The beam window has the same object name in 2D and 3D, so only the topic tells the two apart.
  Window("Liggingstaven", "beamPositionsWindow", HelpTopic::BeamPositions3D);
  CloseAll();
  Window("Opgelegdeverplaatsingen1", "supports3D", HelpTopic::Supports3D);
  CloseAll();
  QWidget* hinges = Window("Aardstaafaansluitingen1", "hingeCodes3D", HelpTopic::HingeCodes3D);
  Satellite(hinges, Generation, "hingeCodeGeneration3D", HelpTopic::HingeCodeGeneration3D);
  CloseAll();
  QWidget* eccentric = Window("Excentrischeaansluitingen1", "QV2_3D_Exct", HelpTopic::Eccentricities3D);
  Satellite(eccentric, Generation, "QV2_3Dgexct", HelpTopic::EccentricityGeneration3D);
  CloseAll();
  QWidget* springs = Window("Verendondersteundeknopen1", "springNodes3D", HelpTopic::SpringNodes3D);
  Satellite(springs, Generation, "springNodeGeneration3D", HelpTopic::SpringNodeGeneration3D);
  CloseAll();
  QWidget* foundations =
      Window("Verendondersteundestaven1", "foundationBeams3D", HelpTopic::FoundationBeams3D);
  Satellite(foundations, Generation, "foundationBeamGeneration3D",
            HelpTopic::FoundationGeneration3D);
  CloseAll();
  Window("Geconcentreerdemassas1", "concentratedMasses3D", HelpTopic::ConcentratedMasses3D);
  CloseAll();
  QWidget* nodal = Window("Knoopbelastingen1", "nodalLoadInput3D", HelpTopic::NodalLoadInput3D);
  Satellite(nodal, Generation, "nodalLoadGeneration3D", HelpTopic::NodalLoadGeneration3D);
  CloseAll();

  struct Kind {
    // Goes into RadioButton%1, so it must match the number in the chooser's own object names.
    int radio;
    const char* window;
    HelpTopic topic;
    const char* generator;
    HelpTopic generatorTopic;
  };
  const std::vector<Kind> kinds{
      {1, "distributedLoadInput3D", HelpTopic::DistributedLoads3D, "distributedLoadGeneration3D",
       HelpTopic::DistributedLoadGeneration3D},
      {2, "Qv2_3DTempBel", HelpTopic::TemperatureLoads3D, "Qv2_3DGenTempBelast",
       HelpTopic::TemperatureLoadGeneration3D},
      {3, "DrieDPuntLastInvoer", HelpTopic::PointLoads3D, "Qv2_3DPuntlastGeneratie",
       HelpTopic::PointLoadGeneration3D},
  };
  // Unlike in the 2D test the chooser is opened anew for each kind, because the CloseAll that ends
  // a round takes it away too.
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.window);
    QWidget* chooser = Window("Staafbelastingen1", "QV2_3D_Keuzestaafbel", HelpTopic::BeamLoadChooser3D);
    ASSERT_NE(chooser, nullptr);
    chooser->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(kind.radio))->setChecked(true);
    ButtonOf(chooser, 2573)->click();  // Open
    Settle();
    QWidget* w = OpenWindow(kind.window);
    ExpectHelp(w, kind.topic, kind.window);
    Satellite(w, Generation, kind.generator, kind.generatorTopic);
    CloseAll();
  }
}

// What the load dialogs reach of a 3D window: nothing but the job.
class QuietDialogHost : public LoadDialogHost3D {
 public:
  QuietDialogHost(Job& job, ProgramState& state, UserInterface& ui) : job_(job), state_(state), ui_(ui) {}
  LoadDialogContext3D Context() override { return {job_, state_, ui_, history_, false}; }
  // Fixed answers and empty notifications are enough here: the test presses Help and enters no
  // load.
  int CaseIndex() const override { return 0; }
  int Direction() const override { return 2; }
  int Component() const override { return 2; }
  void Paint() override {}
  void LoadWindowChanged(BeamLoadDialogKind3D) override {}
  void NodalWindowChanged() override {}
  void BounceCaseTab() override {}
  void BeamDialogClosed(BeamLoadDialogKind3D) override {}
  void NodalDialogClosed() override {}

 private:
  // References to the fixture's objects, so a host may not outlive the fixture.
  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  EditHistory3D history_;
};

TEST_F(HelpButtonsTest, TheGraphicalLoadDialogsOf3DWindowOpenTheirFamilysPages) {
  StartOn("space-frame.q3i");
  // Declared before the dialogs that are built on it, so it is destroyed after them.
  QuietDialogHost host(job, state, ui);
  // The dialogs get no parent widget that would delete them, so the list owns them.
  std::vector<std::unique_ptr<QWidget>> dialogs;
  dialogs.emplace_back(new TGrafischeInvoer3DVerdeeldeStaafbelasting(nullptr, host, 0));
  dialogs.emplace_back(new TGrafischeInvoer3DPuntlastStaafbelasting(nullptr, host, 0));
  dialogs.emplace_back(new TGrafischeInvoer3DTempStaafbelasting(nullptr, host, 0));
  dialogs.emplace_back(new TQv2_3DGrafischeInvoerWillekurigeStaafBelasting(nullptr, host, 0));
  // The four beam load dialogs share one topic, unlike the input windows, which have one for each
  // kind.
  for (const auto& d : dialogs) ExpectHelp(d.get(), HelpTopic::GraphicalBeamLoads3D, "beam load");
  TQv2_3DGRafischPuntlasten nodal(nullptr, host, 1, "F Z", 0.0);
  ExpectHelp(&nodal, HelpTopic::GraphicalNodalForce3D, "nodal force");
}

}  // namespace
}  // namespace quorv::shell_test::help_buttons_ui_test
