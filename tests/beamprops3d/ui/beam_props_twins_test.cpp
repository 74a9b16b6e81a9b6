// The 2D and the 3D beam-properties windows do the same things in the same
// way where their jobs do not differ: a page switch, a row dragged onto
// another beam, a library section dropped on a beam, undo and redo by the
// keys, the design list's count box, spin and all/none button, and OK
// stopped by a gap in the code data. One
// table of cases runs through both windows as a user drives them; a small
// adapter per window carries what the two kinds of job make different (the
// page numbers, the job fields, the names of a few controls), so that the
// expected outcome of a case is one and the same for both.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../../beamprops2d/beam_props_test_support.h"
#include "../beam_props_3d_test_support.h"
#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/euler_buckling_window_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "design/ui/timber_buckling_windows.h"
#include "dynamics/wall_mesher.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "host/input_window_context.h"
#include "jobfile/spreadsheet_link.h"
#include "propcalc/item_list.h"
#include "sections/section_drag_record.h"

namespace quorv::beam_props_twins_test {
namespace {

namespace user = user_input;
using input2d_test::Click;
using input2d_test::Settle;

// What a case names, whichever window it runs in.
enum class Page { First, Stresses, DesignList, Shear };

// ---- The 2D window -----------------------------------------------------------------------

struct Twin2D {
  using Window = BeamPropertiesWindow2D;
  static QPointer<BeamPropertiesWindow2D>& Current() { return beamProperties2D; }
  static void Open(const InputWindowContext& c) { OpenBeamPropertiesWindow(c); }
  // Beams that pass every check of OK; stresses not calculated.
  static Job Beams(int n) { return SteelBeams(n); }
  static void SetStresses(Job& job, bool on) { job.StressCalculation = on; }
  static void SetEigenfrequencies(Job& job) { job.StaticCalculation = false; }
  static double& Density(Job& job, int b) { return Props(job, b)[PropDensity]; }
  static double& EModulus(Job& job, int b) { return Props(job, b)[PropEModulus]; }
  static double& ShearFactor(Job& job, int b) { return Props(job, b)[PropShearFactor]; }
  static void GiveDesignList(Job& job, int count) {
    job.DesignOption.DesignListProps2D.resize(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) job.DesignOption.DesignListProps2D[static_cast<std::size_t>(k)].Area = 1e-3 * k;
  }
  static int PageIndex(Page p) {
    switch (p) {
      case Page::First: return PageGeneral;
      case Page::Stresses: return PageStresses;
      case Page::DesignList: return PageDesignList;
      case Page::Shear: return PageShear;
    }
    return PageGeneral;
  }
  // An eigenfrequency job keeps its sections on the first page.
  static constexpr int kEigenPage = PageGeneral;
  static constexpr int kEigenRefusal = 4823;
  static InputGridView* GridOf(BeamPropertiesWindow2D* w, Page p) { return w->Grid(PageIndex(p)); }
  static QLineEdit* CountBox(BeamPropertiesWindow2D* w) { return w->DesignCountBox(); }
  static constexpr const char* kSpinUp = "SpinButton1Up";
  static constexpr int kMarkColumn = 7;  // the design list's active marks
  static constexpr const char* kSpinDown = "SpinButton1Down";
  // The row dragged from the number cell of `from` onto the number cell of
  // `to`: the grid's own drag and drop.
  static void DropRow(BeamPropertiesWindow2D* w, int to) { w->Grid(PageGeneral)->DropAt(to); }
  static bool DragArmed(BeamPropertiesWindow2D* w) { return w->Model().DragArmed(PageGeneral); }
  static QWidget* EulerWindow() { return AanvullendKnikElastisch.data(); }
  // A section of the user library as its drag carries it.
  static void PutSection(QMimeData& data, const std::string& name, double density, double e) {
    SectionDragRecord2D r;
    r.Description = name;
    r.Density = density;
    r.EModulus = e;
    r.Vi = r.Vj = 7.81e-3;
    r.Source = SectionDragSource::UserLibrary;
    data.setData(QLatin1String(SectionDragMimeType), QByteArray::fromStdString(EncodeDragRecord2D(r)));
  }

 private:
  static PropertyRow& Props(Job& job, int b) { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }
};

// ---- The 3D window -----------------------------------------------------------------------

struct Twin3D {
  using Window = BeamPropertiesWindow3D;
  static QPointer<BeamPropertiesWindow3D>& Current() { return beamProperties3D; }
  static void Open(const InputWindowContext& c) { OpenBeamPropertiesWindow3D(c); }
  // Beams that pass every check of OK; stresses not calculated.
  static Job Beams(int n) { return SteelBeams3D(n); }
  static void SetStresses(Job& job, bool on) { job.StressCalculation3D = on; }
  static void SetEigenfrequencies(Job& job) { job.StaticCalculation3D = false; }
  static double& Density(Job& job, int b) { return Props(job, b)[Prop3Density]; }
  static double& EModulus(Job& job, int b) { return Props(job, b)[Prop3EModulus]; }
  static double& ShearFactor(Job& job, int b) { return Props(job, b)[Prop3ShearFactorY]; }
  static void GiveDesignList(Job& job, int count) {
    job.DesignOption.DesignListProps3D.resize(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) job.DesignOption.DesignListProps3D[static_cast<std::size_t>(k)].Area = 1e-3 * k;
  }
  static int PageIndex(Page p) {
    switch (p) {
      case Page::First: return Page3Material;
      case Page::Stresses: return Page3Stresses1;
      case Page::DesignList: return Page3DesignList;
      case Page::Shear: return Page3Shear;
    }
    return Page3Material;
  }
  static constexpr int kEigenPage = Page3Geometry;
  static constexpr int kEigenRefusal = 4822;
  static InputGridView* GridOf(BeamPropertiesWindow3D* w, Page p) {
    switch (p) {
      case Page::First: return w->Grid(Grid3Material);
      case Page::Stresses: return w->Grid(Grid3Moduli);
      case Page::DesignList: return w->Grid(Grid3DesignList);
      case Page::Shear: return w->Grid(Grid3Shear);
    }
    return nullptr;
  }
  static QLineEdit* CountBox(BeamPropertiesWindow3D* w) {
    return w->findChild<QLineEdit*>("MaskEdit1");
  }
  static constexpr const char* kSpinUp = "SpinUp";
  static constexpr int kMarkColumn = 12;
  static constexpr const char* kSpinDown = "SpinDown";
  // The grid's own drop, as its drop event hands it to the window.
  static void DropRow(BeamPropertiesWindow3D* w, int to) {
    auto* view = static_cast<RowDragGridView3D*>(w->Grid(Grid3Material));
    if (view->acceptsDrop && view->acceptsDrop(0, to, true) && view->drop) view->drop(0, to, true);
  }
  static bool DragArmed(BeamPropertiesWindow3D* w) { return w->Model().DragArmed(Grid3Material); }
  static QWidget* EulerWindow() { return QV2KnikAanvullendElastisch3D.data(); }
  static void PutSection(QMimeData& data, const std::string& name, double density, double e) {
    SectionDragBuffer3D r;
    r.Description = name;
    r.Density = density;
    r.EModulus = e;
    r.Poisson = 0.3;
    r.Area = 7.81e-3;
    data.setData(QLatin1String(SectionDragMimeType3D), QByteArray::fromStdString(EncodeDragBuffer3D(r)));
  }

 private:
  static PropertyRow& Props(Job& job, int b) { return job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)]; }
};

// ---- The fixture -------------------------------------------------------------------------

template <class Twin>
class BeamPropsTwins : public input2d_test::InputWindowTest<typename Twin::Window> {
 protected:
  using Base = input2d_test::InputWindowTest<typename Twin::Window>;
  void SetUp() override {
    Base::SetUp();
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = false;
    AppSettings().SoundOnWarnings = false;
    BeamPropertiesWindow3D::placeFile = places.filePath(QStringLiteral("SettingsQuorvel.ini"));
  }
  void TearDown() override {
    Base::TearDown();
    BeamPropertiesWindow3D::placeFile.clear();
  }
  // Beams 1..n with a description, density and E-modulus of their own.
  Job Beams(int n) {
    Job j = Twin::Beams(n);
    for (int b = 1; b <= n; ++b) {
      j.BeamProps.Descriptions[static_cast<std::size_t>(b - 1)] = "Beam " + std::to_string(b);
      Twin::Density(j, b) = 7000.0 + 100.0 * b;
      Twin::EModulus(j, b) = 2.0e8 + 1.0e6 * b;
    }
    return j;
  }
  // Opens the window on `j` through its menu command, as the user does.
  void Open(Job j) {
    this->job = std::move(j);
    this->ui.events.clear();
    Twin::Open(InputWindowContext{this->job, this->state, this->ui, this->host, link, ProgramWallMesher()});
    this->window = Twin::Current();
    ASSERT_TRUE(this->window);
    user::Activate(this->window);
  }
  void Close() {
    delete this->window.data();
    Settle();
  }
  using W = typename Twin::Window;
  W* Win() { return this->window.data(); }
  // A click on the tab of `p`.
  void ClickTab(Page p) {
    QTabBar* tabs = Win()->Notebook()->tabBar();
    user::ClickAt(tabs, tabs->tabRect(Twin::PageIndex(p)).center());
    Settle();
  }
  int ShownPage() { return Win()->Notebook()->currentIndex(); }
  // Clicks the cell, types `text` over what it shows and ends with Return.
  void TypeIntoCell(Page p, int col, int row, const QString& text) {
    InputGridView* view = Twin::GridOf(Win(), p);
    user::ClickCell(view, col, row);
    user::Type(view, text);
    user::Return(view);
  }
  double CellNumber(Page p, int col, int row) {
    return std::stod(Twin::GridOf(Win(), p)->Grid().Cell(col, row));
  }
  MemorySpreadsheetLink link;
  QTemporaryDir places;
};

using Twins = ::testing::Types<Twin2D, Twin3D>;
class TwinNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, Twin2D> ? "Window2D" : "Window3D";
  }
};
TYPED_TEST_SUITE(BeamPropsTwins, Twins, TwinNames);

// ---- A page switch -----------------------------------------------------------------------

// A tab click shows the page clicked, or, where the job refuses it, says so
// and shows the page the job allows; a value typed on the page that was left
// is in the job and still shown when the user comes back.
TYPED_TEST(BeamPropsTwins, APageSwitchShowsThePageTheJobAllowsAndKeepsWhatWasTyped) {
  using Twin = TypeParam;
  const struct Case {
    const char* what;
    bool eigenfrequencies;
    Page target;
    bool refused;
  } cases[] = {
      {"stresses of a static job", false, Page::Stresses, false},
      {"design list of a static job", false, Page::DesignList, false},
      {"shear of a static job", false, Page::Shear, false},
      {"stresses of an eigenfrequency job", true, Page::Stresses, true},
      {"design list of an eigenfrequency job", true, Page::DesignList, true},
      {"shear of an eigenfrequency job", true, Page::Shear, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job j = this->Beams(3);
    if (c.eigenfrequencies) Twin::SetEigenfrequencies(j);
    this->Open(std::move(j));
    this->TypeIntoCell(Page::First, 2, 3, "7650");
    this->ui.events.clear();
    this->ClickTab(c.target);
    EXPECT_EQ(this->ShownPage(), c.refused ? Twin::kEigenPage : Twin::PageIndex(c.target));
    EXPECT_EQ(this->ui.TextNumbers(), c.refused ? std::vector<int>{Twin::kEigenRefusal} : std::vector<int>{});
    EXPECT_EQ(Twin::Density(this->job, 2), 7650.0);
    this->ClickTab(Page::First);
    EXPECT_EQ(this->ShownPage(), Twin::PageIndex(Page::First));
    EXPECT_EQ(this->CellNumber(Page::First, 2, 3), 7650.0);
    EXPECT_EQ(Twin::Density(this->job, 2), 7650.0);
    this->Close();
  }
}

// ---- A row dragged onto another beam -----------------------------------------------------

// A press on a beam's number cell arms its row; dropped on another beam's
// number cell, that beam takes the description and the values, and the
// other beams keep theirs. A drop on the headings or on the row itself
// changes nothing.
TYPED_TEST(BeamPropsTwins, ARowDroppedOnAnotherBeamGivesItTheSectionOfTheRowPressed) {
  using Twin = TypeParam;
  const struct Case {
    int from, onRow;
    int changedBeam;  // 0: none
  } cases[] = {{1, 4, 3}, {3, 2, 1}, {2, 3, 2}, {2, 1, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "beam " << c.from << " onto row " << c.onRow);
    this->Open(this->Beams(3));
    InputGridView* view = Twin::GridOf(this->Win(), Page::First);
    user::ClickCell(view, 0, c.from + 1);
    ASSERT_TRUE(Twin::DragArmed(this->Win()));
    Twin::DropRow(this->Win(), c.onRow);
    Settle();
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE(b);
      const int like = b == c.changedBeam ? c.from : b;
      EXPECT_EQ(this->job.BeamProps.Descriptions[static_cast<std::size_t>(b - 1)], "Beam " + std::to_string(like));
      EXPECT_EQ(Twin::Density(this->job, b), 7000.0 + 100.0 * like);
      EXPECT_EQ(Twin::EModulus(this->job, b), 2.0e8 + 1.0e6 * like);
      EXPECT_EQ(view->Grid().Cell(1, b + 1), "Beam " + std::to_string(like));
      EXPECT_EQ(this->CellNumber(Page::First, 2, b + 1), 7000.0 + 100.0 * like);
    }
    this->Close();
  }
}

// A section dragged out of the user library onto the first grid: dropped on
// a beam's number cell, that beam takes its description and values and the
// others keep theirs; the headings and the value cells refuse it.
TYPED_TEST(BeamPropsTwins, ALibrarySectionDroppedOnABeamsNumberCellGivesThatBeamTheSection) {
  using Twin = TypeParam;
  const struct Case {
    int col, row;
    int changedBeam;  // 0: refused
  } cases[] = {{0, 3, 2}, {0, 4, 3}, {0, 1, 0}, {2, 3, 0}, {1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
    this->Open(this->Beams(3));
    InputGridView* view = Twin::GridOf(this->Win(), Page::First);
    QMimeData section;
    Twin::PutSection(section, "HEB 200", 7850.0, 2.1e8);
    view->scrollTo(view->model()->index(c.row, c.col));
    const QPoint at = view->visualRect(view->model()->index(c.row, c.col)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &section, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &section, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &section, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    Settle();
    EXPECT_EQ(move.isAccepted() && drop.isAccepted(), c.changedBeam != 0);
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE(b);
      const bool took = b == c.changedBeam;
      const std::string name = took ? "HEB 200" : "Beam " + std::to_string(b);
      EXPECT_EQ(this->job.BeamProps.Descriptions[static_cast<std::size_t>(b - 1)], name);
      EXPECT_EQ(view->Grid().Cell(1, b + 1), name);
      EXPECT_EQ(Twin::Density(this->job, b), took ? 7850.0 : 7000.0 + 100.0 * b);
      EXPECT_EQ(Twin::EModulus(this->job, b), took ? 2.1e8 : 2.0e8 + 1.0e6 * b);
      EXPECT_EQ(this->CellNumber(Page::First, 2, b + 1), took ? 7850.0 : 7000.0 + 100.0 * b);
    }
    this->Close();
  }
}

// ---- Undo and redo by the keys -----------------------------------------------------------

// Values typed into beams 1, 2 and 3 in turn (densities on the first page,
// shape factors on the shear page), then Ctrl+Z and Ctrl+Y released: each
// step undoes or redoes one typed cell, newest first, in the grid and in the
// job alike; past the oldest edit, or with nothing undone, a key changes
// nothing. Ctrl+Z with the cell editor still open is not among the cases:
// the 2D window undoes the cell being typed, the 3D window does nothing.
TYPED_TEST(BeamPropsTwins, CtrlZAndCtrlYUndoAndRedoTheTypedCellsInTheGridAndTheJob) {
  using Twin = TypeParam;
  const struct Case {
    Page page;
    const char* keys;
    double value[3];
  } cases[] = {
      {Page::First, "", {7710, 7720, 7730}},       {Page::First, "Z", {7710, 7720, 7300}},
      {Page::First, "ZZ", {7710, 7200, 7300}},     {Page::First, "ZZZ", {7100, 7200, 7300}},
      {Page::First, "ZZZZ", {7100, 7200, 7300}},   {Page::First, "ZY", {7710, 7720, 7730}},
      {Page::First, "ZZY", {7710, 7720, 7300}},    {Page::First, "ZZZYYYY", {7710, 7720, 7730}},
      {Page::First, "Y", {7710, 7720, 7730}},      {Page::Shear, "Z", {1.31, 1.32, 1.2}},
      {Page::Shear, "ZZZ", {1.2, 1.2, 1.2}},       {Page::Shear, "ZZZY", {1.31, 1.2, 1.2}},
  };
  for (const Case& c : cases) {
    const bool shear = c.page == Page::Shear;
    SCOPED_TRACE(testing::Message() << (shear ? "shear page " : "first page ")
                                    << (*c.keys != '\0' ? c.keys : "no key"));
    this->Open(this->Beams(3));
    if (shear) this->ClickTab(Page::Shear);
    const int col = shear ? 1 : 2;  // the shape factor, the density
    for (int b = 1; b <= 3; ++b)
      this->TypeIntoCell(c.page, col, b + 1, shear ? QString::number(1.3 + 0.01 * b) : QString::number(7700 + 10 * b));
    InputGridView* view = Twin::GridOf(this->Win(), c.page);
    for (const char* k = c.keys; *k != '\0'; ++k)
      user::Key(view, *k == 'Z' ? Qt::Key_Z : Qt::Key_Y, QString(QChar(*k - 'A' + 1)), Qt::ControlModifier);
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE(b);
      EXPECT_DOUBLE_EQ(this->CellNumber(c.page, col, b + 1), c.value[b - 1]);
      EXPECT_DOUBLE_EQ(shear ? Twin::ShearFactor(this->job, b) : Twin::Density(this->job, b), c.value[b - 1]);
    }
    this->Close();
  }
}

// ---- The design list: count box, spin, all/none ------------------------------------------

// A list of three entries; the count typed into its box and left, the spin
// arrows, the all/none button: the job's count, the grid's rows and the box
// agree afterwards, and below two the list keeps two.
TYPED_TEST(BeamPropsTwins, TheDesignListCountBoxAndSpinGiveTheCountInJobGridAndBox) {
  using Twin = TypeParam;
  // Return in the box is not among the steps: the 2D window takes the count
  // on Return, the 3D window only when the box loses the focus.
  enum Step { TypeAndLeave, SpinUp, SpinDown };
  const struct Case {
    const char* what;
    std::vector<Step> steps;
    QString typed;
    int count;
  } cases[] = {
      {"typed and left", {TypeAndLeave}, "5", 5},
      {"typed below two", {TypeAndLeave}, "1", 2},
      {"spin up", {SpinUp}, "", 4},
      {"spin down", {SpinDown}, "", 2},
      {"spin down at two", {SpinDown, SpinDown}, "", 2},
      {"typed, left, spun up", {TypeAndLeave, SpinUp}, "6", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job j = this->Beams(3);
    j.DesignOption.DesignListCount = 3;
    j.DesignOption.DesignListNames = {"", "IPE 200", "IPE 220", "IPE 240"};
    j.DesignOption.DesignListActive = {false, true, true, true};
    Twin::GiveDesignList(j, 3);
    this->Open(std::move(j));
    this->ClickTab(Page::DesignList);
    ASSERT_EQ(this->ShownPage(), Twin::PageIndex(Page::DesignList));
    QLineEdit* box = Twin::CountBox(this->Win());
    ASSERT_NE(box, nullptr);
    InputGridView* view = Twin::GridOf(this->Win(), Page::DesignList);
    for (Step s : c.steps) {
      if (s == TypeAndLeave) {
        user::ClickAt(box, box->rect().center());
        user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);
        user::Type(box, c.typed);
        user::ClickCell(view, 1, 2);  // the user goes on in the list
      } else {
        auto* arrow = this->Win()->template findChild<QPushButton*>(s == SpinUp ? Twin::kSpinUp : Twin::kSpinDown);
        ASSERT_NE(arrow, nullptr);
        user::ClickAt(arrow, arrow->rect().center());
      }
      Settle();
    }
    EXPECT_EQ(this->job.DesignOption.DesignListCount, c.count);
    EXPECT_EQ(view->Grid().RowCount(), c.count + 2);
    EXPECT_EQ(box->text().trimmed().toInt(), c.count);
    // The entries that were there keep their names.
    EXPECT_EQ(this->job.DesignOption.DesignListNames[1], "IPE 200");
    EXPECT_EQ(view->Grid().Cell(1, 3), "IPE 220");
    this->Close();
  }
}

// The all/none button under the list: the first press clears every entry's
// mark and the button offers "All", the second marks every entry again.
TYPED_TEST(BeamPropsTwins, TheAllNoneButtonOfTheDesignListClearsAndSetsEveryMark) {
  using Twin = TypeParam;
  Job j = this->Beams(3);
  j.DesignOption.DesignListCount = 3;
  j.DesignOption.DesignListNames = {"", "IPE 200", "IPE 220", "IPE 240"};
  j.DesignOption.DesignListActive = {false, true, false, true};
  Twin::GiveDesignList(j, 3);
  this->Open(std::move(j));
  this->ClickTab(Page::DesignList);
  // The button stands under the column of the marks: the user scrolls there.
  InputGridView* view = Twin::GridOf(this->Win(), Page::DesignList);
  view->scrollTo(view->model()->index(2, Twin::kMarkColumn));
  Settle();
  auto* button = this->Win()->template findChild<QPushButton*>("Button24");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  const struct {
    bool marked;
    int caption;
  } presses[] = {{false, 869}, {true, 4350}, {false, 869}};
  for (const auto& p : presses) {
    user::ClickAt(button, button->rect().center());
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(this->job.DesignOption.DesignListActive[k], p.marked) << k;
    EXPECT_EQ(button->text(), TextQ(p.caption));
  }
}

// ---- OK and the code data ----------------------------------------------------------------

// Stresses calculated under each way of check with a gap in that way's
// code data: OK keeps the window open and opens the way's code-data window,
// owned by this one; with the data complete OK stores and closes, unless
// the job is in imperial units, which a Eurocode refuses. (The 3D window
// also warns of the units when it is first activated and opens the units
// window on the refusal; the 2D window does neither.)
TYPED_TEST(BeamPropsTwins, OkWithAGapInTheCodeDataOfTheWayOpensItsWindowAndStaysOpen) {
  using Twin = TypeParam;
  enum Way { Eurocode3, Eurocode5, ElasticBuckling };
  const struct Case {
    const char* what;
    Way way;
    bool gap;
    bool imperial = false;
  } cases[] = {
      {"Eurocode 3 without a material factor", Eurocode3, true},
      {"Eurocode 5 without timber data", Eurocode5, true},
      {"elastic buckling without a ratio", ElasticBuckling, true},
      {"Eurocode 3, I sections whole", Eurocode3, false},
      {"Eurocode 3, I sections whole, imperial units", Eurocode3, false, true},
  };
  const auto opened = [](Way w) -> QWidget* {
    switch (w) {
      case Eurocode3: return Eurocode3ExtraData.data();
      case Eurocode5: return Eurocode5ExtraData.data();
      case ElasticBuckling: return Twin::EulerWindow();
    }
    return nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job j = this->Beams(3);
    Twin::SetStresses(j, true);
    j.ElasticStressCheck = c.way != Eurocode3;
    j.TimberCheckEC5 = c.way == Eurocode5;
    if (c.way == Eurocode3) {
      GiveISections(j);
      if (c.gap) j.BeamProps.GammaM0 = 0.0;
    }
    if (c.way == ElasticBuckling) {
      j.ElasticBucklingCheck = true;
      j.Buckling2D.BucklingRatioByProgram.assign(3, true);
      j.Buckling2D.BucklingRatioIn.assign(3, 0.0);
    }
    j.UnitSystem.ISO_units = !c.imperial;
    this->Open(std::move(j));
    this->ui.events.clear();  // what OK says
    Click(this->Win(), "BitBtn1");
    Settle();
    EXPECT_EQ(static_cast<bool>(Twin::Current()), c.gap || c.imperial);
    QWidget* codeData = opened(c.way);
    if (c.imperial) {
      EXPECT_EQ(this->ui.TextNumbers(), std::vector<int>{4153});
      EXPECT_EQ(codeData, nullptr);
      this->Close();
    } else if (c.gap) {
      ASSERT_NE(codeData, nullptr);
      EXPECT_EQ(codeData->parentWidget(), this->Win());
      EXPECT_FALSE(this->ui.TextNumbers().empty());
      this->Close();
      EXPECT_EQ(opened(c.way), nullptr);  // it goes with its owner
    } else {
      EXPECT_EQ(codeData, nullptr);
      EXPECT_EQ(this->job.BeamProps.EC3SectionDimensions.IHeight[0], 0.3);
    }
  }
}

}  // namespace
}  // namespace quorv::beam_props_twins_test
