// The 3D generation window, the 3D section picker and the clicked-beam
// window on the real widgets, offscreen, beside the 3D beam-properties window.
#include "beamprops3d/ui/generation_form_3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "../../host/host_test_doubles.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "beamprops3d/ui/clicked_beam_form_3d.h"
#include "beamprops3d/ui/warping_section_window_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "host/file_chooser.h"
#include "host/input_window_context.h"
#include "jobfile/spreadsheet_link.h"
#include "model/settings_store.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/user_library_window.h"
#include "sections/ui/section_picker_3d_window.h"

namespace quorv::generation_form_3d_test {
namespace {

using input2d_test::Child;
using input2d_test::Settle;

// Builds a chain of beams in the given units. The beam at index i joins nodes i + 1 and i + 2, so
// the second beam starts as {2, 3}; the deletion test relies on these numbers.
Job Beams(int beams, TUnitSystem units = {true, 1}) {
  Job job;
  job.FrameMode = FrameMode3D;
  job.UnitSystem = units;
  job.NodeCount = beams + 1;
  job.BeamCount = beams;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (std::size_t i = 0; i < static_cast<std::size_t>(beams); ++i) {
    job.BeamNodes[i] = {static_cast<NodeNumber>(i + 1), static_cast<NodeNumber>(i + 2)};
    job.BeamProps.PropertyRows[i][Prop3EModulus] = 2.1e8;
    job.BeamProps.PropertyRows[i][Prop3ShearModulus] = 2.1e8 / 2.6;
    job.BeamProps.PropertyRows[i][Prop3Area] = 0.01;
  }
  return job;
}

// A metric table: three heading lines, then for each section a name line and a line of 14 numbers.
// The first area, 28.48 cm2, gives the mass that the picker test expects; the second section is
// there to be chosen.
const char* kTable =
    "Sections\r\nIPE_SECTION\r\nSI_system\r\n"
    "IPE 200\r\n28.48 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n"
    "HE 200 B\r\n78.08 5696 2003 59.28 569.6 200.3 0.1711 642.5 305.8 200 200 9 15 18\r\n";
// An imperial channel. Its line has two numbers more than the metric ones, 0.57 and 1.0, which the
// picker shows as Ys and Ym.
const char* kChannel =
    "Channels\r\nU_CHANNEL\r\nIMPERIAL_system\r\n"
    "C 8x11.5\r\n3.37 32.5 1.31 0.13 8.14 0.55 0 9.55 1.2 2.26 8 0.22 0.39 0.3 0.57 1.0\r\n";

// The windows of these tests share the fixture's job and the scripted ui. A test opens the
// beam-properties window first, opens the others from it or with it as owner, and reads the
// outcome from job, the grids and the recorded messages.
class GenerationForm3DTest : public input2d_test::InputWindowTest<BeamPropertiesWindow3D> {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    InstallCodeDataWindows();
    // The generation window is given the fixture's own job and ui, so they must be the same
    // objects that OpenCentral later fills and passes on.
    InstallGenerationWindow3D(job, ui);
    // Connects the generation window to the real section picker; ShowPicker in the tests below
    // goes through to the real widget.
    BeamPropsWindowHooks3D().showSectionPicker3D = [](Job& j, SectionPickerSource& s, QWidget* owner) -> QWidget* {
      return ShowSectionPicker3D(j, s, owner);
    };
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    // The mass texts below are the fixed form; the program starts in the
    // scientific one.
    AppSettings().ScientificFormat = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
    // The three windows share one settings file in the temporary directory. The paths are static,
    // so TearDown clears them again.
    BeamPropertiesGenerationWindow3D::placeFile = BeamPropertiesWindow3D::placeFile;
    ClickedBeamPropertiesWindow3D::placeFile = BeamPropertiesWindow3D::placeFile;
  }
  void TearDown() override {
    // Windows that a test left open go before the base class cleans up. For a test that closed
    // them itself the pointers are null and the deletes do nothing.
    delete clickedBeamProperties3D.data();
    delete beamPropertiesGeneration3D.data();
    InputWindowTest::TearDown();
    BeamPropertiesWindow3D::placeFile.clear();
    BeamPropertiesGenerationWindow3D::placeFile.clear();
    ClickedBeamPropertiesWindow3D::placeFile.clear();
  }
  BeamPropertiesWindow3D* OpenCentral(Job j) {
    // The job is moved into the member before the window opens, as the context holds a reference
    // to that member. Since j comes by value, a test may also pass job itself.
    job = std::move(j);
    OpenBeamPropertiesWindow3D(InputWindowContext{job, state, ui, host, link, ProgramWallMesher()});
    window = beamProperties3D;
    return window;
  }
  std::string Write(const char* name, const char* contents) {
    const std::string path = places.filePath(QString::fromLatin1(name)).toStdString();
    // Binary mode keeps the \r\n of the tables as written. The stream is a temporary, so the file
    // is flushed and closed by the end of the statement and can be read as soon as the path is
    // returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  void Grab(QWidget* w, const QString& name) {
    const char* dir = std::getenv("QUORV_GRAB_DIR");
    if (dir == nullptr) return;
    // Shown and given its events first, so that the layout is settled in the picture.
    w->show();
    QApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }
  QTemporaryDir places;
  MemorySpreadsheetLink link;
};

TEST_F(GenerationForm3DTest, TheFourButtonsOpenTheWindowAndClosingEnablesThem) {
  BeamPropertiesWindow3D* central = OpenCentral(Beams(4));
  ASSERT_TRUE(central);
  auto* material = Child(central, "BitBtn4");
  auto* shear = Child(central, "BitBtn8");
  ASSERT_TRUE(material && shear);
  EXPECT_TRUE(material->isEnabled());
  material->click();
  ASSERT_TRUE(beamPropertiesGeneration3D);
  EXPECT_EQ(beamPropertiesGeneration3D->parent(), central);
  EXPECT_FALSE(material->isEnabled());
  EXPECT_EQ(beamPropertiesGeneration3D->windowTitle(), TextQ(3181));
  // The range starts out as the whole job, here beams 1 to 4.
  EXPECT_EQ(beamPropertiesGeneration3D->Edit2->text(), QStringLiteral("1-4"));
  EXPECT_TRUE(beamPropertiesGeneration3D->Edit3->isReadOnly());
  // Another button: the open window closes, the new one comes, that button off.
  QPointer<BeamPropertiesGenerationWindow3D> first = beamPropertiesGeneration3D.data();
  shear->click();
  // Lets pending events run, deletions put off until the event loop among them, before the old
  // window is checked to be gone.
  Settle();
  EXPECT_FALSE(first);
  ASSERT_TRUE(beamPropertiesGeneration3D);
  EXPECT_TRUE(material->isEnabled());
  EXPECT_FALSE(shear->isEnabled());
  beamPropertiesGeneration3D->close();
  Settle();
  EXPECT_FALSE(beamPropertiesGeneration3D);
  EXPECT_TRUE(shear->isEnabled());
}

TEST_F(GenerationForm3DTest, GenerationThroughTheFieldsRefreshesTheCentralGrids) {
  BeamPropertiesWindow3D* central = OpenCentral(Beams(4));
  Child(central, "BitBtn4")->click();
  ASSERT_TRUE(beamPropertiesGeneration3D);
  BeamPropertiesGenerationWindow3D* w = beamPropertiesGeneration3D;
  // The data of an IPE 200 in m and kN: the area is 2.848E-3 m2, that is 28.48 cm2. The texts are
  // set by code; the density is typed afterwards to test the refresh.
  const std::pair<const char*, const char*> fields[] = {
      {"MaskEdit3", "7850"},     {"MaskEdit4", "2.1E8"},   {"MaskEdit5", "0.3"},
      {"MaskEdit10", "2.848E-3"}, {"MaskEdit9", "6.98E-8"}, {"MaskEdit8", "1.943E-5"},
      {"MaskEdit6", "1.424E-6"}, {"MaskEdit7", "90"},      {"MaskEdit19", "1.1"},
      {"MaskEdit20", "1.5"}};
  for (const auto& [name, text] : fields) {
    auto* e = Child<QLineEdit>(w, name);
    ASSERT_TRUE(e);
    e->setText(QString::fromLatin1(text));
  }
  // Typing into density refreshes the mass.
  auto* density = Child<QLineEdit>(w, "MaskEdit3");
  density->setFocus();
  // The 0 is added behind 7850 and makes 78500, so the mass becomes 78500 x 2.848E-3 = 223.568.
  input2d_test::Type(density, QStringLiteral("0"));
  EXPECT_EQ(w->Edit3->text(), QStringLiteral(" 223.568"));
  density->setText(QStringLiteral("7850"));
  w->Edit2->setText(QStringLiteral("2-3"));
  w->Edit1->setText(QStringLiteral("IPE 200"));
  // Drops earlier messages, so that the check below sees just those of the generation itself.
  ui.events.clear();
  Child(w, "BitBtn1")->click();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{1111});
  // The range 2-3 starts at beam 2, which is index 1 in the job and row 3 in the grids, after two
  // heading rows.
  EXPECT_EQ(job.BeamProps.Descriptions[1], "IPE 200");
  InputGridView* materialGrid = central->Grid(0);
  ASSERT_NE(materialGrid->item(3, 1), nullptr);
  EXPECT_EQ(materialGrid->item(3, 1)->text(), QStringLiteral("IPE 200"));
  EXPECT_EQ(central->Grid(1)->item(3, 7)->text(), QStringLiteral(" 90.000"));
  Grab(w, QStringLiteral("beamPropertiesGeneration3D_generated"));
}

TEST_F(GenerationForm3DTest, StandardSectionsThroughThePicker) {
  // One metric and one imperial pass. They differ in the table, in the shape of the section and in
  // the units of the texts expected back.
  for (const TUnitSystem units : {TUnitSystem{true, 4}, TUnitSystem{false, 2}}) {
    BeamPropertiesWindow3D* central = OpenCentral(Beams(3, units));
    Child(central, "BitBtn5")->click();
    ASSERT_TRUE(beamPropertiesGeneration3D);
    BeamPropertiesGenerationWindow3D* w = beamPropertiesGeneration3D;
    const bool metric = units.ISO_units;
    // The table is loaded through the model, so no file dialog is needed; ShowPicker then has
    // sections to show.
    ASSERT_TRUE(w->Model().LoadSectionTable(Write(metric ? "IPE.Section" : "C.Section", metric ? kTable : kChannel)));
    ui.events.clear();
    w->ShowPicker();
    TQV2_3DInlezenProfielen* picker = QV2_3DInlezenProfielen;
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->parent(), w);
    EXPECT_EQ(picker->windowTitle(), TextQ(2236));
    EXPECT_EQ(picker->Label6->text(), TextQ(3211));
    EXPECT_EQ(picker->Label3->text(), metric ? QStringLiteral("IPE.Section") : QStringLiteral("C.Section"));
    EXPECT_FALSE(picker->Label2->text().isEmpty());
    if (metric) {
      EXPECT_EQ(picker->Edit3->text(), QStringLiteral("  22.357"));  // 28.48 cm2 x 7850
      // An I-section has no Ys, so its label is hidden; the channel of the other pass fills this
      // label and the next.
      EXPECT_TRUE(picker->DimensionLabels[5]->isHidden());
      // Moves on to the second section, so that HE 200 B in the generation window proves that the
      // choice was carried over and not the first entry.
      picker->ComboBox1->setCurrentIndex(1);
    } else {
      // Shown with one decimal: 0.57 from the table reads 0.6.
      EXPECT_EQ(picker->DimensionLabels[5]->text(), QStringLiteral("Ys =    0.6 [inch]"));
      EXPECT_EQ(picker->DimensionLabels[6]->text(), QStringLiteral("Ym =    1.0 [inch]"));
    }
    Grab(picker, metric ? QStringLiteral("picker3d_nmm") : QStringLiteral("picker3d_lbft"));
    Child(picker, "BitBtn1")->click();
    Settle();
    EXPECT_FALSE(QV2_3DInlezenProfielen);
    EXPECT_EQ(Child<QLineEdit>(w, "MaskEdit3")->text(), metric ? QStringLiteral("7800") : QStringLiteral("0.2818"));
    EXPECT_EQ(Child<QLineEdit>(w, "MaskEdit4")->text(), metric ? QStringLiteral("2.1E5") : QStringLiteral("4.30128E9"));
    EXPECT_EQ(w->Edit1->text(), metric ? QStringLiteral("HE 200 B") : QStringLiteral("C 8x11.5"));
    // isVisibleTo asks whether the box would show if the window did, so the answer holds even
    // while the window itself is not on the screen.
    EXPECT_EQ(w->ComboBox1->isVisibleTo(w), metric);
    Grab(w, metric ? QStringLiteral("beamPropertiesGeneration3D_nmm")
                   : QStringLiteral("beamPropertiesGeneration3D_lbft"));
    w->Edit2->setText(QStringLiteral("1"));
    Child(w, "BitBtn1")->click();
    EXPECT_EQ(job.BeamProps.EC3SectionTypeFlags.IOrH.at(0), metric);
    EXPECT_EQ(job.BeamProps.EC3SectionTypeFlags.UShape.at(0), !metric);
    // Both windows go before the next pass, in which OpenCentral puts another job into the member
    // they refer to.
    delete beamPropertiesGeneration3D.data();
    delete window.data();
    Settle();
  }
}

TEST_F(GenerationForm3DTest, TheEurocode3WindowOpensTheGenerationWindowWithItsImport) {
  job = Beams(3);
  job.StressCalculation3D = true;
  BeamPropertiesWindow3D* central = OpenCentral(job);
  TEurocode3ExtraData* ec3 = OpenEurocode3ExtraData(job, ui, false, central);
  ASSERT_TRUE(ec3);
  EXPECT_TRUE(ec3->StandardSectionsButton()->isEnabled());
  // Cleared after the Eurocode 3 window has opened, so that the true value expected below must
  // come from the click on its button.
  job.BeamProps.EC3DataValid = false;
  // The import's dialog is cancelled at once offscreen: a chooser is no
  // part of this test, so the opener is called with the window's owner.
  BeamPropsWindowHooks3D().openStandardSections = [this](QWidget* opener) {
    OpenGenerationWindow3D(job, ui, opener, false);
  };
  ec3->StandardSectionsButton()->click();
  ASSERT_TRUE(beamPropertiesGeneration3D);
  // The opener handed to the hook is the Eurocode 3 window and not the beam-properties window, so
  // the generation window becomes its child and is deleted along with it at the end.
  EXPECT_EQ(beamPropertiesGeneration3D->parent(), ec3);
  EXPECT_TRUE(job.BeamProps.EC3DataValid);
  delete ec3;
}

TEST_F(GenerationForm3DTest, ClickedBeamWindowStoresDeletesAndFollowsThePages) {
  BeamPropertiesWindow3D* central = OpenCentral(Beams(5));
  ClickedBeamLinks3D links;
  int repaints = 0;
  links.repaint3D = [&repaints] { ++repaints; };
  links.window3DOpen = [] { return true; };
  // Beams are passed by index from 0. With five beams the last is 4, so 5 is refused with a null
  // pointer and no window.
  EXPECT_EQ(OpenClickedBeamWindow3D(job, state, ui, links, 5, central), nullptr);
  ClickedBeamPropertiesWindow3D* w = OpenClickedBeamWindow3D(job, state, ui, links, 1, central);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), TextQ(2061));
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // Index 1 is shown to the user as beam 2.
  EXPECT_EQ(w->Label6->text(), QStringLiteral("  2"));
  EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("1-5"));
  Grab(w, QStringLiteral("clickedBeamProperties3D"));
  // The pages follow each other.
  w->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(central->Notebook()->currentIndex(), 1);
  central->Notebook()->setCurrentIndex(0);
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);

  // Column 1, row 2 of the material grid holds the E modulus. It is changed in the model, and the
  // button then stores it in the job at index 1, closes the window and asks for one repaint.
  w->Model().Material().SetCell(1, 2, "3.0E8");
  Child(w, "BitBtn1")->click();
  Settle();
  EXPECT_FALSE(clickedBeamProperties3D);
  EXPECT_EQ(job.BeamProps.PropertyRows[1][Prop3EModulus], 3e8);
  EXPECT_EQ(repaints, 1);

  // Storing closed the window, so it is opened anew for the same beam to test the deletion.
  w = OpenClickedBeamWindow3D(job, state, ui, links, 1, central);
  ASSERT_TRUE(w);
  // With the box checked, Return deletes the beam instead of storing its data.
  w->CheckBox1->setChecked(true);
  input2d_test::Press(w, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(clickedBeamProperties3D);
  EXPECT_EQ(job.BeamCount, 4);
  // Beam 2 with nodes {2, 3} is gone and beam 3 with {3, 4} has moved to index 1. The node numbers
  // themselves stay as they were.
  EXPECT_EQ(job.BeamNodes[1][0], 3);
}


// Not a check: with QUORV_GRAB_DIR set, the generation window after an
// import, the picker, the clicked-beam window, the warping window and the
// design-list page of the beam-properties window are grabbed in Dutch,
// English and German, each as opened, made small and maximized, for a look.
TEST_F(GenerationForm3DTest, GrabbedInEachLanguage) {
  if (std::getenv("QUORV_GRAB_DIR") == nullptr) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  // Saves three pictures of a window: at its preferred size, made small and maximized. It returns
  // to the normal state afterwards, so that later grabs of the same window do not start maximized.
  const auto grabSizes = [this](QWidget* w, const QString& name) {
    w->resize(w->sizeHint());
    Grab(w, name);
    w->resize(420, 260);
    Grab(w, name + QStringLiteral("_small"));
    w->showMaximized();
    Grab(w, name + QStringLiteral("_max"));
    w->showNormal();
  };
  for (const auto& [languageNo, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    ScopedLanguage language(languageNo);
    const QString t = QString::fromLatin1(tag);
    Job j = Beams(6, TUnitSystem{true, 4});
    j.StressCalculation3D = true;
    j.ElasticStressCheck = true;
    j.SectionCode3D.assign(6, 'F');
    // Beam 1 differs from the others in section code and has a warping value, so that the warping
    // window opened below has something to show.
    j.SectionCode3D[0] = 'B';
    j.BeamProps.PropertyRows[0][Prop3Warping] = 1e-9;
    j.DesignOption.DesignListCount = 3;
    j.BeamProps.StressLimits3D.assign(6, TStressLimits3D{235, -235});
    BeamPropertiesWindow3D* central = OpenCentral(std::move(j));
    ASSERT_TRUE(central);
    central->show();
    Child(central, "BitBtn4")->click();
    ASSERT_TRUE(beamPropertiesGeneration3D);
    ASSERT_TRUE(beamPropertiesGeneration3D->Model().LoadSectionTable(Write("IPE.Section", kTable)));
    beamPropertiesGeneration3D->ShowPicker();
    ASSERT_TRUE(QV2_3DInlezenProfielen);
    grabSizes(QV2_3DInlezenProfielen, QStringLiteral("picker3d_") + t);
    Child(QV2_3DInlezenProfielen, "BitBtn1")->click();
    Settle();
    grabSizes(beamPropertiesGeneration3D, QStringLiteral("beamPropertiesGeneration3D_") + t);
    // The generation window is removed before the clicked-beam window is opened on the same owner.
    delete beamPropertiesGeneration3D.data();

    ClickedBeamLinks3D links;
    links.window3DOpen = [] { return true; };
    ClickedBeamPropertiesWindow3D* clicked =
        OpenClickedBeamWindow3D(job, state, ui, links, 0, central);
    ASSERT_TRUE(clicked);
    grabSizes(clicked, QStringLiteral("clickedBeamProperties3D_") + t);
    delete clicked;

    central->Notebook()->setCurrentIndex(Page3Stresses1);
    Settle();
    Child(central, "BitBtn13")->click();
    ASSERT_TRUE(ProfielTypenElastisch3D);
    grabSizes(ProfielTypenElastisch3D, QStringLiteral("warping3d_") + t);
    delete ProfielTypenElastisch3D.data();

    central->Notebook()->setCurrentIndex(Page3DesignList);
    Settle();
    grabSizes(central, QStringLiteral("designlist3d_") + t);
    // The stress choice box over the first data row of the steel check.
    central->Model().SetMode(Mode3Steel);
    // The mode was changed on the model, so Sync has to bring the pages in line before the stress
    // page is chosen.
    central->Sync();
    central->Notebook()->setCurrentIndex(Page3Stresses2);
    Settle();
    central->Grid(4)->SetCurrentCell(1, 2);
    Settle();
    Grab(central, QStringLiteral("stresses3d_") + t);
    // Deleted so that the next pass builds a new window with the texts of its own language.
    delete window.data();
    Settle();
  }
}


// The 3D generation window takes its library window along only after the
// library asked about its changes; so does the beam-properties window with
// the libraries of the generation and selection windows it owns. A library
// that stays open keeps the generation window open.
TEST_F(GenerationForm3DTest, AChangedLibraryAsksBeforeItsOwnerTakesItAlong) {
  // The hooks are global and one of them is replaced below; the copy is put back at the end.
  const SectionLibraryHooks savedHooks = SectionLibraryLinks();
  host_test::FakeFileChooser chooser;
  // A name of its own for every save: a save over an earlier one asks first.
  for (int k = 1; k <= 4; ++k) {
    const QString name = QStringLiteral("Saved%1.USection3D").arg(k);
    chooser.saveAnswers.push_back(places.filePath(name).toStdString());
  }
  AppSettings().SectionsDirectory = places.path().toStdString() + "/";
  InstallSectionLibraryWindows(job, ui, chooser);
  // The order counts: the value of the enum is also the number of passes before this one, which
  // the check on the save requests uses.
  enum Way { GenerationCloses, CentralClosesWithGeneration, CentralClosesWithSelection };
  for (Way way : {GenerationCloses, CentralClosesWithGeneration, CentralClosesWithSelection}) {
    BeamPropertiesWindow3D* central =
        beamProperties3D ? beamProperties3D.data() : OpenCentral(Beams(4));
    ASSERT_TRUE(central);
    job.ElasticStressCheck = true;
    if (way == CentralClosesWithSelection) {
      OpenDesignListSelection(true, central, ui);  // BitBtn21's command
      ASSERT_TRUE(QV2_3DInlezenOntwerp);
      QV2_3DInlezenOntwerp->OpenUserLibrary();
    } else {
      Child(central, "BitBtn4")->click();
      ASSERT_TRUE(beamPropertiesGeneration3D);
      beamPropertiesGeneration3D->Buttons[4]->click();  // BitBtn5: the user library
    }
    QPointer<TDrieD_Gebruikersprofielen> library = DrieD_Gebruikersprofielen;
    ASSERT_TRUE(library);
    // Sets the mark by hand, as if the user had edited the library, so that closing has something
    // to ask about. The true stands for the 3D library.
    LibraryChanged(true) = true;
    ui.events.clear();
    if (way == GenerationCloses) {
      EXPECT_EQ(library->parentWidget(), beamPropertiesGeneration3D.data());
      const auto real = SectionLibraryLinks().closeLibrariesOf;
      // For a moment the hook answers that a library stays open. close() must then return false
      // and leave the generation window in place, without a message, as the real hook that asks is
      // not called.
      SectionLibraryLinks().closeLibrariesOf = [](QWidget*) { return false; };
      EXPECT_FALSE(beamPropertiesGeneration3D->close());
      SectionLibraryLinks().closeLibrariesOf = real;
      ASSERT_TRUE(beamPropertiesGeneration3D);
      EXPECT_TRUE(ui.events.empty());
      // Now with the real hook: the library asks, is saved and goes along with its owner.
      beamPropertiesGeneration3D->close();
    } else {
      ui.answers = {Answer::Yes};  // its own question about closing
      central->CloseForReplacement();
    }
    Settle();
    EXPECT_FALSE(library) << way;
    // The numbers are compared in order. The central window first asks its own question, 4430, and
    // after the yes the library asks 2205; the generation window has no question of its own.
    const std::vector<int> asked =
        way == GenerationCloses ? std::vector<int>{2205} : std::vector<int>{4430, 2205};
    EXPECT_EQ(ui.TextNumbers(), asked) << way;
    // The chooser keeps its requests over the passes, and each pass saves once: 1, 2 and then 3.
    EXPECT_EQ(chooser.saveRequests.size(), static_cast<std::size_t>(way) + 1);
    // The save must also have cleared the mark, or the next owner to close would ask again.
    EXPECT_FALSE(LibraryChanged(true));
  }
  LibraryChanged(true) = false;
  SectionLibraryLinks() = savedHooks;
}

}  // namespace
}  // namespace quorv::generation_form_3d_test
