// The 2D and the 3D generation windows of beam properties do the same
// things in the same way where their jobs do not differ: a range typed and
// filtered, a value typed and filtered, one set of values generated onto the
// beams of the range (into the job and the central window's grid), the
// refusals of a bad value or range that write nothing, a section taken from
// a table with its steel-grade lists, and closing. One table of cases runs
// through both windows as a user drives them; a small adapter per window
// carries what the two kinds of job make different (the fields' names, the
// job's columns, the buttons that open the window).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../../beamprops2d/beam_props_test_support.h"
#include "../beam_props_3d_test_support.h"
#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops2d/ui/beam_props_links_2d.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops2d/ui/generation_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "beamprops3d/ui/generation_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_context.h"
#include "jobfile/spreadsheet_link.h"
#include "model/help_service.h"
#include "propcalc/calculator_links.h"
#include "propcalc/item_list.h"
#include "sections/polygon_section_links.h"
#include "sections/section_library_links.h"
#include "sections/ui/section_picker_3d_window.h"
#include "sections/ui/section_picker_window.h"

namespace quorv::generation_twins_test {
namespace {

namespace user = user_input;
using input2d_test::Settle;

// What a case names, whichever window it runs in.
enum class Field { Density, EModulus, Tension, Compression };

// ---- The 2D window -----------------------------------------------------------------------

struct Twin2D {
  static constexpr const char* kName = "Window2D";
  using Central = BeamPropertiesWindow2D;
  using Window = BeamPropertiesGenerationWindow2D;
  static QPointer<BeamPropertiesWindow2D>& CurrentCentral() { return beamProperties2D; }
  static QPointer<BeamPropertiesGenerationWindow2D>& Current() {
    return beamPropertiesGeneration2D;
  }
  static void OpenCentral(const InputWindowContext& c) { OpenBeamPropertiesWindow(c); }
  static void InstallPicker() { BeamPropsWindowHooks2D().showSectionPicker = ShowSectionPicker; }
  static void ClearPicker() { BeamPropsWindowHooks2D().showSectionPicker = {}; }
  // The central window's button that opens the generation window.
  static QPushButton* OpenButton(BeamPropertiesWindow2D* c) { return c->GenerationButton(); }
  static Job Beams(int n) { return SteelBeams(n); }
  static QLineEdit* Edit(BeamPropertiesGenerationWindow2D* w, Field f) {
    switch (f) {
      case Field::Density: return w->MaskEdits[0];
      case Field::EModulus: return w->MaskEdits[1];
      case Field::Tension: return w->MaskEdits[6];
      case Field::Compression: return w->MaskEdits[7];
    }
    return nullptr;
  }
  // The window opens with beam 1's values, which pass every check.
  static std::vector<std::pair<QLineEdit*, QString>> ValidFields(
      BeamPropertiesGenerationWindow2D*) {
    return {};
  }
  static double Density(const Job& j, int b) { return Row(j, b)[PropDensity]; }
  static double Tension(const Job& j, int b) { return Row(j, b)[PropMaxTension]; }
  static std::string DensityCell(BeamPropertiesWindow2D* c, int b) {
    return c->Model().General().Cell(2, b + 1);
  }
  static QWidget* Picker() { return sectionPicker.data(); }
  static constexpr double kSteelDensity = 7850.0;
  static constexpr HelpTopic kHelp = HelpTopic::SectionGeneration;
  // A section of the calculator, as its copy to this window hands it.
  static void TakeCalculatorItem(BeamPropertiesGenerationWindow2D* w,
                                 const std::string& description) {
    GenerationItem2D item;
    item.description = description;
    item.density = "7700";
    item.eModulus = "2.1E8";
    item.area = "5.38E-3";
    item.inertia = "8.36E-5";
    w->TakeCalculatorItem(item);
  }
  static QPushButton* PickerOk() { return sectionPicker ? sectionPicker->BitBtn1 : nullptr; }

 private:
  static const PropertyRow& Row(const Job& j, int b) {
    return j.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
  }
};

// ---- The 3D window -----------------------------------------------------------------------

struct Twin3D {
  static constexpr const char* kName = "Window3D";
  using Central = BeamPropertiesWindow3D;
  using Window = BeamPropertiesGenerationWindow3D;
  static QPointer<BeamPropertiesWindow3D>& CurrentCentral() { return beamProperties3D; }
  static QPointer<BeamPropertiesGenerationWindow3D>& Current() {
    return beamPropertiesGeneration3D;
  }
  static void OpenCentral(const InputWindowContext& c) { OpenBeamPropertiesWindow3D(c); }
  static void InstallPicker() {
    BeamPropsWindowHooks3D().showSectionPicker3D = [](Job& j, SectionPickerSource& s,
                                                      QWidget* owner) -> QWidget* {
      return ShowSectionPicker3D(j, s, owner);
    };
  }
  static void ClearPicker() { BeamPropsWindowHooks3D().showSectionPicker3D = {}; }
  static QPushButton* OpenButton(BeamPropertiesWindow3D* c) {
    return c->findChild<QPushButton*>("BitBtn4");
  }
  static Job Beams(int n) { return SteelBeams3D(n); }
  static QLineEdit* Edit(BeamPropertiesGenerationWindow3D* w, Field f) {
    switch (f) {
      case Field::Density: return w->MaskEdits[Gen3Density];
      case Field::EModulus: return w->MaskEdits[Gen3EModulus];
      case Field::Tension: return w->MaskEdits[Gen3Tension];
      case Field::Compression: return w->MaskEdits[Gen3Compression];
    }
    return nullptr;
  }
  // The window opens with empty fields: the user types a whole section.
  static std::vector<std::pair<QLineEdit*, QString>> ValidFields(
      BeamPropertiesGenerationWindow3D* w) {
    const auto e = [w](int f) { return w->MaskEdits[static_cast<std::size_t>(f)]; };
    return {{e(Gen3Density), "7850"}, {e(Gen3EModulus), "2.1E8"}, {e(Gen3Poisson), "0.3"},
            {e(Gen3Area), "5.38E-3"}, {e(Gen3Ixx), "2E-7"},       {e(Gen3Iyy), "8.36E-5"},
            {e(Gen3Izz), "6.04E-6"}};
  }
  static double Density(const Job& j, int b) { return Row(j, b)[Prop3Density]; }
  static double Tension(const Job& j, int b) {
    return j.BeamProps.StressLimits3D[static_cast<std::size_t>(b - 1)].MaxTension;
  }
  static std::string DensityCell(BeamPropertiesWindow3D* c, int b) {
    return c->Model().Material().Cell(2, b + 1);
  }
  static QWidget* Picker() { return QV2_3DInlezenProfielen.data(); }
  static constexpr double kSteelDensity = 7800.0;
  static constexpr HelpTopic kHelp = HelpTopic::BeamProperties3D;
  static void TakeCalculatorItem(BeamPropertiesGenerationWindow3D* w,
                                 const std::string& description) {
    GenerationItem3D item;
    item.description = description;
    item.density = "7700";
    item.eModulus = "2.1E8";
    item.poisson = "0.3";
    item.area = "5.38E-3";
    item.torsion = "2E-7";
    item.inertiaY = "8.36E-5";
    item.inertiaZ = "6.04E-6";
    w->TakeCalculatorItem(item);
  }
  static QPushButton* PickerOk() {
    return QV2_3DInlezenProfielen ? QV2_3DInlezenProfielen->BitBtn1 : nullptr;
  }

 private:
  static const PropertyRow& Row(const Job& j, int b) {
    return j.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
  }
};

// ---- The fixture -------------------------------------------------------------------------

const char* kTable =
    "Sections\r\nIPE_SECTION\r\nSI_system\r\n"
    "IPE 200\r\n28.48 1943 142.4 6.98 194.3 28.47 0.01299 220.6 44.61 100 200 5.6 8.5 12\r\n";

template <class Twin>
class GenerationTwins : public input2d_test::InputWindowTest<typename Twin::Central> {
 protected:
  using Base = input2d_test::InputWindowTest<typename Twin::Central>;
  using W = typename Twin::Window;
  void SetUp() override {
    Base::SetUp();
    InstallCodeDataWindows();
    Twin::InstallPicker();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
    BeamPropertiesGenerationWindow3D::placeFile = BeamPropertiesWindow3D::placeFile;
  }
  void TearDown() override {
    delete Twin::Current().data();
    Base::TearDown();
    Twin::ClearPicker();
    BeamPropertiesWindow3D::placeFile.clear();
    BeamPropertiesGenerationWindow3D::placeFile.clear();
  }
  // The central window on four beams, then its generation button, as the
  // user opens them.
  W* Open() {
    this->job = Twin::Beams(4);
    Twin::OpenCentral(InputWindowContext{this->job, this->state, this->ui, this->host, link, ProgramWallMesher()});
    this->window = Twin::CurrentCentral();
    if (!this->window) return nullptr;
    QPushButton* button = Twin::OpenButton(this->window.data());
    if (button == nullptr) return nullptr;
    user::ClickAt(button, button->rect().center());
    Settle();
    return Twin::Current().data();
  }
  // Clicks into the box, deletes what it shows and types `text` key by key.
  static void TypeInto(QLineEdit* e, const QString& text) {
    user::Activate(e);
    user::ClickAt(e, e->rect().center());
    user::Key(e, Qt::Key_A, "a", Qt::ControlModifier);
    user::Key(e, Qt::Key_Backspace);
    user::Type(e, text);
  }
  void Generate(W* w) {
    this->ui.events.clear();
    QPushButton* b = w->Buttons[0];
    user::Activate(b);
    user::ClickAt(b, b->rect().center());
    Settle();
  }
  std::string Write(const char* name, const char* contents) {
    const std::string path = places.filePath(QString::fromLatin1(name)).toStdString();
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  MemorySpreadsheetLink link;
  QTemporaryDir places;
};

// The cases are named after the window they ran through.
struct WindowNames {
  template <class T>
  static std::string GetName(int) {
    return T::kName;
  }
};
using GenerationWindows = ::testing::Types<Twin2D, Twin3D>;
TYPED_TEST_SUITE(GenerationTwins, GenerationWindows, WindowNames);

// ---- A range and a value typed, generated onto the beams ---------------------------------

// The range typed (its box keeps digits, commas and minus signs) and a
// density typed (its box keeps the characters of a number): Generation
// writes the density into the beams of the range, in the job and in the
// central grid, says so, and leaves every other beam as it was. A value or
// range refused says why and writes nothing.
TYPED_TEST(GenerationTwins, ARangeAndAValueTypedAreGeneratedOntoTheBeamsOrRefused) {
  using Twin = TypeParam;
  const struct Case {
    const char* what;
    QString range, shownRange;
    Field field;
    QString value, shownValue;
    std::vector<int> beams;     // the beams that take the value
    std::vector<int> messages;  // what Generation says
  } cases[] = {
      {"a range of two", "2-3", "2-3", Field::Density, "7700", "7700", {2, 3}, {1111}},
      {"a list, letters dropped", "1,x4", "1,4", Field::Density, "7,7a00", "7700", {1, 4}, {1111}},
      {"a range that runs down", "4-3", "4-3", Field::Density, "7700", "7700", {3, 4}, {1111}},
      {"an empty range", "", "", Field::Density, "7700", "7700", {}, {1111}},
      {"a negative density", "1-4", "1-4", Field::Density, "-5", "-5", {}, {1103}},
      {"no E-modulus", "1-4", "1-4", Field::EModulus, "0", "0", {}, {929}},
      {"a negative tension", "1-4", "1-4", Field::Tension, "-10", "-10", {}, {1108}},
      {"a positive compression", "1-4", "1-4", Field::Compression, "10", "10", {}, {1109}},
      {"a beam below one", "0-2", "0-2", Field::Density, "7700", "7700", {}, {1123}},
      {"a beam beyond the last", "3-9", "3-9", Field::Density, "7700", "7700", {}, {1124}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = this->Open();
    ASSERT_NE(w, nullptr);
    for (const auto& [edit, text] : Twin::ValidFields(w)) this->TypeInto(edit, text);
    // The density of the beams not generated stays 7850; a case that types
    // another field generates a density of 7700 with it.
    if (c.field != Field::Density) this->TypeInto(Twin::Edit(w, Field::Density), "7700");
    QLineEdit* field = Twin::Edit(w, c.field);
    this->TypeInto(field, c.value);
    EXPECT_EQ(field->text(), c.shownValue);
    this->TypeInto(w->Edit2, c.range);
    EXPECT_EQ(w->Edit2->text(), c.shownRange);
    this->Generate(w);
    EXPECT_EQ(this->ui.TextNumbers(), c.messages);
    for (int b = 1; b <= 4; ++b) {
      SCOPED_TRACE(b);
      const bool took = std::find(c.beams.begin(), c.beams.end(), b) != c.beams.end();
      EXPECT_EQ(Twin::Density(this->job, b), took ? 7700.0 : 7850.0);
      EXPECT_EQ(std::stod(Twin::DensityCell(this->window.data(), b)), took ? 7700.0 : 7850.0);
    }
    // The window stays open with its fields for the next range.
    ASSERT_TRUE(Twin::Current());
    EXPECT_EQ(field->text(), c.shownValue);
    delete this->window.data();
    Settle();
    EXPECT_FALSE(Twin::Current());  // it goes with its owner
  }
}

// ---- A section from a table, its steel grades ----------------------------------------------

// A table read and a section taken in the picker: the steel-grade lists
// appear beside the stress fields (metric jobs), a grade chosen goes into
// the tension field, and Generation gives the beams that stress and the
// section's Eurocode 3 kind.
TYPED_TEST(GenerationTwins, ASectionTakenOffersTheSteelGradesAndGivesItsEurocode3Kind) {
  using Twin = TypeParam;
  auto* w = this->Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->ComboBox1->isVisibleTo(w));
  // The file dialog is no part of the test: the table is read as its answer.
  ASSERT_TRUE(w->Model().LoadSectionTable(this->Write("IPE.Section", kTable)));
  w->ShowPicker();
  ASSERT_NE(Twin::Picker(), nullptr);
  QPushButton* ok = Twin::PickerOk();
  user::ClickAt(ok, ok->rect().center());
  Settle();
  EXPECT_EQ(Twin::Picker(), nullptr);
  EXPECT_EQ(w->Edit1->text(), QStringLiteral("IPE 200"));
  ASSERT_TRUE(w->ComboBox1->isVisibleTo(w));
  ASSERT_TRUE(w->ComboBox2->isVisibleTo(w));
  const int grade = w->ComboBox1->findText(QStringLiteral("355"));
  ASSERT_GT(grade, 0);
  w->ComboBox1->setCurrentIndex(grade);
  emit w->ComboBox1->activated(grade);
  EXPECT_EQ(Twin::Edit(w, Field::Tension)->text(), QStringLiteral("355"));
  this->TypeInto(w->Edit2, "2");
  this->Generate(w);
  EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{1111});
  EXPECT_EQ(Twin::Tension(this->job, 2), 355.0);
  EXPECT_EQ(Twin::Tension(this->job, 1), 235.0);
  EXPECT_TRUE(this->job.BeamProps.EC3SectionTypeFlags.IOrH.at(1));
  EXPECT_EQ(this->job.BeamProps.EC3SectionDimensions.IHeight.at(1), 200.0);
  EXPECT_EQ(this->job.BeamProps.Descriptions[1], "IPE 200");
}

// After a section taken from a table, another source of values (the user
// library, the section calculator, the polygon section calculator) ends the
// standard-section mode: the steel-grade lists go, and Generation gives the
// beams no Eurocode 3 data of the section the fields no longer hold.
TYPED_TEST(GenerationTwins, AnotherSourceAfterATableSectionEndsItsEurocode3Data) {
  using Twin = TypeParam;
  const CalculatorHooks calculator = PropertyCalculatorHooks();
  const PolygonCalculatorHooks polygon = PolygonSectionCalculatorHooks();
  const SectionLibraryHooks library = SectionLibraryLinks();
  PropertyCalculatorHooks().open = [](QWidget*) {};
  PolygonSectionCalculatorHooks().open = [](QWidget*) {};
  SectionLibraryLinks().openLibrary = [](bool, QWidget*) {};
  const struct Case {
    const char* what;
    std::size_t button;  // BitBtn5 .. BitBtn7
  } cases[] = {{"the user library", 4}, {"the section calculator", 5}, {"the polygon calculator", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = this->Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Model().LoadSectionTable(this->Write("IPE.Section", kTable)));
    w->ShowPicker();
    ASSERT_NE(Twin::PickerOk(), nullptr);
    user::ClickAt(Twin::PickerOk(), Twin::PickerOk()->rect().center());
    Settle();
    ASSERT_TRUE(w->ComboBox1->isVisibleTo(w));
    QPushButton* source = w->Buttons[c.button];
    user::ClickAt(source, source->rect().center());
    Settle();
    EXPECT_FALSE(w->ComboBox1->isVisibleTo(w));
    this->TypeInto(w->Edit2, "2");
    this->Generate(w);
    EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{1111});
    EXPECT_EQ(Twin::Density(this->job, 2), Twin::kSteelDensity);  // the picker's values
    const std::vector<bool>& iOrH = this->job.BeamProps.EC3SectionTypeFlags.IOrH;
    EXPECT_FALSE(iOrH.size() > 1 && iOrH[1]);
    delete this->window.data();
    Settle();
  }
  PropertyCalculatorHooks() = calculator;
  PolygonSectionCalculatorHooks() = polygon;
  SectionLibraryLinks() = library;
}

// ---- Keys, help and the window in front --------------------------------------------------

// Enter in a value field, in the range or in the description presses
// Generation, its default button.
TYPED_TEST(GenerationTwins, EnterInABoxPressesGeneration) {
  using Twin = TypeParam;
  const struct Case {
    const char* what;
    bool range;
  } cases[] = {{"the density field", false}, {"the range", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = this->Open();
    ASSERT_NE(w, nullptr);
    for (const auto& [edit, text] : Twin::ValidFields(w)) this->TypeInto(edit, text);
    this->TypeInto(Twin::Edit(w, Field::Density), "7700");
    this->TypeInto(w->Edit2, "3");
    this->ui.events.clear();
    QLineEdit* box = c.range ? w->Edit2 : Twin::Edit(w, Field::Density);
    user::ClickAt(box, box->rect().center());
    user::Return(box);
    Settle();
    EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{1111});
    EXPECT_EQ(Twin::Density(this->job, 3), 7700.0);
    EXPECT_EQ(Twin::Density(this->job, 2), 7850.0);
    delete this->window.data();
    Settle();
  }
}

// The Help button opens the window's help page.
TYPED_TEST(GenerationTwins, TheHelpButtonOpensTheWindowsHelpPage) {
  using Twin = TypeParam;
  std::vector<HelpTopic> shown;
  const HelpHandler before = SetHelpHandler([&shown](HelpTopic t) { shown.push_back(t); });
  auto* w = this->Open();
  ASSERT_NE(w, nullptr);
  QPushButton* help = w->Buttons[2];
  user::ClickAt(help, help->rect().center());
  SetHelpHandler(before);
  EXPECT_EQ(shown, std::vector<HelpTopic>{Twin::kHelp});
}

// The message of Generation belongs to the main window, which comes to the
// front when it closes: the generation window, which stays open for the
// next range, comes back in front.
TYPED_TEST(GenerationTwins, AfterGenerationTheWindowIsInFrontAgain) {
  using Twin = TypeParam;
  auto* w = this->Open();
  ASSERT_NE(w, nullptr);
  for (const auto& [edit, text] : Twin::ValidFields(w)) this->TypeInto(edit, text);
  user::Activate(this->window.data());  // as the closed message leaves it
  ASSERT_NE(QApplication::activeWindow(), w);
  QPushButton* b = w->Buttons[0];
  user::ClickAt(b, b->rect().center());
  Settle();
  EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{1111});
  EXPECT_EQ(QApplication::activeWindow(), w);
}

// A calculator's section with a description longer than 50 characters: the
// window and the generated beams keep its first 50 characters, a letter of
// two bytes whole.
TYPED_TEST(GenerationTwins, ACalculatorDescriptionIsCutToFiftyCharactersNotBytes) {
  using Twin = TypeParam;
  auto* w = this->Open();
  ASSERT_NE(w, nullptr);
  const std::string kept = std::string(49, 'x') + "\xc3\xa4";  // 49 letters and an "ä"
  Twin::TakeCalculatorItem(w, kept + "b");
  EXPECT_EQ(w->Edit1->text(), QString::fromStdString(kept));
  this->Generate(w);  // every beam, the range as the window opened
  EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{1111});
  EXPECT_EQ(this->job.BeamProps.Descriptions[1], kept);
  EXPECT_EQ(Twin::Density(this->job, 2), 7700.0);
}

// ---- Closing ------------------------------------------------------------------------------

// The Close button closes the generation window and nothing else; the
// central window's button opens a new one.
TYPED_TEST(GenerationTwins, CloseEndsTheWindowAndTheCentralButtonOpensANewOne) {
  using Twin = TypeParam;
  auto* w = this->Open();
  ASSERT_NE(w, nullptr);
  QPushButton* close = w->Buttons[1];
  user::ClickAt(close, close->rect().center());
  Settle();
  EXPECT_FALSE(Twin::Current());
  ASSERT_TRUE(this->window);
  QPushButton* button = Twin::OpenButton(this->window.data());
  ASSERT_TRUE(button->isEnabled());
  user::ClickAt(button, button->rect().center());
  Settle();
  ASSERT_TRUE(Twin::Current());
  EXPECT_EQ(Twin::Current()->parentWidget(), this->window.data());
  EXPECT_EQ(Twin::Current()->Edit2->text(), QStringLiteral("1-4"));
}

}  // namespace
}  // namespace quorv::generation_twins_test
