// The user library, design-list selection and ratio windows offscreen: the
// default library at opening, the transfer and the design-list walk, the
// questions on closing, the drag's data, the selection's reading, ticks and
// copy, and the ratio window's scrolling, following and close.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "host/file_chooser.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "propcalc/item_list.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_ratio_window.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/user_library_window.h"

namespace quorv::section_library_windows_test {
namespace {

namespace fs = std::filesystem;

// Runs the user library, design-list selection and ratio windows as real widgets against small
// library files written to a temporary folder. Each test builds a Fixture, which points the
// settings at that folder and installs the windows' hooks; the test then opens a window, calls its
// handlers and checks widgets, grids, files and recorded message numbers. The windows reach the
// rest of the program through the process-wide SectionLibraryLinks and LibraryChanged, so tests
// replace single hooks with lambdas. The Fixture destroys leftover windows first and then restores
// the hooks and flags.
class FixedChooser : public FileChooser {
 public:
  std::optional<std::string> open, save;
  int saves = 0;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return open; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& r) override {
    ++saves;
    suffix = r.defaultSuffix;
    return save;
  }
  std::string suffix;
};

void Flush() {
  QApplication::processEvents();
  // Needed because processEvents leaves deferred deletes pending when no event loop is running;
  // without it a closed window would still exist when the test checks for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Spit(const fs::path& path, const std::string& bytes) {
  // Binary mode keeps the \r\n line ends as given. The stream is a temporary, so the file is
  // complete and closed when the statement ends.
  std::ofstream(path, std::ios::binary) << bytes;
}

struct Fixture {
  Job job;
  RecordingUserInterface ui;
  FixedChooser chooser;
  ScopedSettings keep;
  // Initialized before the constructor body installs the windows' hooks, so this holds the state
  // from before the test.
  SectionLibraryHooks savedHooks = SectionLibraryLinks();
  fs::path dir = fs::temp_directory_path() / ("quorv_library_windows_" + std::to_string(::getpid()));

  Fixture() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    AppSettings().SectionsDirectory = dir.string() + "/";
    AppSettings().SoundOnWarnings = false;
    // LibraryChanged returns a reference to a process-wide flag, one for 2D (false) and one for 3D
    // (true). A flag left set by an earlier test would bring up the save question on closing.
    LibraryChanged(false) = LibraryChanged(true) = false;
    InstallSectionLibraryWindows(job, ui, chooser);
  }
  ~Fixture() {
    // Collects guarded pointers before deleting anything. A library opened from the selection
    // window is its child, so deleting the selection destroys the library too; its entry then
    // turns null, and deleting null does nothing.
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<UserLibraryWindow*>(w) || qobject_cast<DesignListSelectionWindow*>(w) ||
          qobject_cast<TAanvullendDesignList3DForm*>(w))
        open.emplace_back(w);
    for (const QPointer<QWidget>& w : open) delete w.data();
    Flush();
    // Put back after the windows are gone, so that they live out their time with the hooks they
    // were opened with.
    SectionLibraryLinks() = savedHooks;
    LibraryChanged(false) = LibraryChanged(true) = false;
    fs::remove_all(dir);
  }
  void WriteDefault2D() {
    // In the tree file a line without indent is a category and a tabbed line is a section below
    // it: two categories holding three sections.
    Spit(dir / "Default.USection", "Steel\r\n\tBox 1\r\n\tBox 2\r\nTimber\r\n\tBeam\r\n");
    std::string data;
    // The data file has two lines for each section: its description, which matches the tree text,
    // and eight values in the order of the window's Fields 0 to 7.
    for (const char* d : {"Box 1", "Box 2", "Beam"})
      data += std::string(d) + "\r\n 7850 2.1E8 0.004 3.5E-5 2.5E-4 2.4E-4 235 -235\r\n";
    Spit(dir / "Default.DT2", data);
  }
  int IdOf(UserLibraryWindow& w, const std::string& text) {
    // Returns the first node in tree order with this text, so the texts in the test libraries have
    // to differ. An unknown text fails the test and gives 0.
    for (const LibraryNode* n : w.Library().TreeOrder())
      if (n->Text == text) return n->Id;
    ADD_FAILURE() << text;
    return 0;
  }
};

TEST(LibraryWindow, OpensTheDefaultLibraryOrSaysItsDataFileIsMissing) {
  Fixture f;
  f.WriteDefault2D();
  UserLibraryWindow* w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  EXPECT_EQ(QV2ProfielenDoorGebruiker.data(), w);
  EXPECT_EQ(w->windowTitle(), TextQ(2231));
  EXPECT_EQ(w->Label5->text(), QStringLiteral("Default.USection"));
  EXPECT_EQ(w->TreeView1->topLevelItemCount(), 2);
  EXPECT_EQ(w->BitBtn1->text(), TextQ(2230));
  EXPECT_TRUE(f.ui.events.empty());
  // A second press closes the first window.
  UserLibraryWindow* again = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  Flush();
  // The global pointer must still name the second window after the first has been destroyed; the
  // first one's end may not clear it.
  EXPECT_EQ(QV2ProfielenDoorGebruiker.data(), again);
  delete again;

  // The tree file stays, so this is a library whose names can be read but whose values cannot.
  fs::remove(f.dir / "Default.DT2");
  f.ui.events.clear();
  w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{2215});
  // The tree stays empty even though Default.USection still lists its sections.
  EXPECT_EQ(w->TreeView1->topLevelItemCount(), 0);
}

TEST(LibraryWindow, ClickShowsTheValuesArmsTheDragAndTransfers) {
  Fixture f;
  f.WriteDefault2D();
  std::vector<LibraryTransfer2D> received;
  bool generationOpen = true;
  // Captured by reference, so changing generationOpen later in the test changes what the window is
  // told.
  SectionLibraryLinks().generation2DOpen = [&] { return generationOpen; };
  SectionLibraryLinks().generation2D = [&](const LibraryTransfer2D& t) { received.push_back(t); };
  UserLibraryWindow* w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  // A category has no values of its own: there is nothing to drag, and the transfer button stays
  // off.
  w->SelectLibraryNode(f.IdOf(*w, "Timber"));
  EXPECT_TRUE(w->Button5->isEnabled());
  EXPECT_FALSE(w->BitBtn1->isEnabled());
  EXPECT_FALSE(w->TreeView1->dragRecord.has_value());
  w->SelectLibraryNode(f.IdOf(*w, "Box 2"));
  EXPECT_FALSE(w->Button5->isEnabled());
  EXPECT_TRUE(w->Button3->isEnabled());
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Box 2"));
  EXPECT_EQ(w->Fields[0]->text(), QStringLiteral("  7850.000"));
  EXPECT_EQ(w->Fields[2]->text(), QStringLiteral(" 4.00000E-03"));
  EXPECT_EQ(w->Fields[7]->text(), QStringLiteral("-2.35000E+02"));
  // The drag carries the section's record under our own type.
  ASSERT_TRUE(w->TreeView1->dragRecord.has_value());
  // The test takes ownership of the mime data here, as no drag is started that would take it over.
  std::unique_ptr<QMimeData> data(w->TreeView1->DragData());
  const auto record = DecodeDragRecord2D(data->data(QLatin1String(SectionDragMimeType)).toStdString());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Source, SectionDragSource::UserLibrary);
  // The third value of the data line, read back from the encoded bytes and not from the window, so
  // encoding and decoding are both covered.
  EXPECT_EQ(record->Vi, 0.004);
  EXPECT_EQ(record->MinCompression, -235.0);

  w->TransferSelected();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].description, "Box 2");
  EXPECT_EQ(received[0].area, " 4.00000E-03");
  EXPECT_EQ(received[0].under, " 2.40000E-04");
  generationOpen = false;
  w->TransferSelected();
  // The full list holds a single number, so the first transfer, with the generation window open,
  // gave no message.
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{2216});
}

TEST(LibraryWindow, TypedValuesKeepTheirNumberCharacters) {
  Fixture f;
  f.WriteDefault2D();
  UserLibraryWindow* w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  const int id = f.IdOf(*w, "Box 1");
  w->SelectLibraryNode(id);
  w->Fields[2]->setText(QStringLiteral("1a2"));
  // setText does not emit textEdited, so the handler is called by hand with the same text. It
  // drops the letter, and "1a2" becomes "12".
  w->FieldEdited(2, QStringLiteral("1a2"));
  EXPECT_EQ(w->Fields[2]->text(), QStringLiteral("12"));
  // Slots run one ahead of Fields: field 2 is stored in slot 3.
  EXPECT_EQ(w->Library().Find(id)->Record.Slots[3], 12.0);
  EXPECT_TRUE(LibraryChanged(false));
}

TEST(LibraryWindow, ClosingAsksAboutChangesOnEveryPathAndWarnsAboutEurocode3) {
  Fixture f;
  f.WriteDefault2D();
  DesignListSelectionWindow* selection = OpenSelectionWindow(false, f.job, f.ui, f.chooser, nullptr);
  selection->OpenUserLibrary();
  UserLibraryWindow* w = QV2ProfielenDoorGebruiker.data();
  ASSERT_NE(w, nullptr);
  // Opened from the selection window, the library becomes its child and its button carries text
  // 2232, where a library opened on its own shows 2230.
  EXPECT_EQ(w->parentWidget(), selection);
  EXPECT_EQ(w->BitBtn1->text(), TextQ(2232));
  // Replaces the name prompt, which would otherwise wait for a user.
  w->askText = [](int, int) { return std::string("New one"); };
  w->AddCategory();
  EXPECT_TRUE(LibraryChanged(false));
  f.chooser.save = (f.dir / "Saved.USection").string();
  f.ui.events.clear();
  w->close();
  Flush();
  // Just the save question: the Eurocode 3 warning does not appear here, because the job's checks
  // have not been switched off yet.
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{2205});
  EXPECT_EQ(f.chooser.saves, 1);
  EXPECT_EQ(f.chooser.suffix, "USection");
  // Saving writes the pair of files. The chosen name ends in .USection, and the values go beside
  // it under the same name with .DT2.
  EXPECT_TRUE(fs::exists(f.dir / "Saved.DT2"));
  EXPECT_FALSE(LibraryChanged(false));

  // Unchanged: nothing; both checks off: 4131.
  f.job.ElasticStressCheck = false;
  f.job.TimberCheckEC5 = false;
  w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  f.ui.events.clear();
  w->close();
  Flush();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{4131});
  // Still 1 from the first close, so an unchanged library does not bring up the save dialog.
  EXPECT_EQ(f.chooser.saves, 1);
}

TEST(LibraryWindow, SaveAsksBeforeItReplacesAnExistingLibrary) {
  Fixture f;
  f.WriteDefault2D();
  UserLibraryWindow* w = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
  const fs::path target = f.dir / "Other.USection";
  Spit(target, "keep me");
  f.chooser.save = target.string();
  f.ui.events.clear();
  f.ui.answers = {Answer::No};
  w->SaveLibraryFile();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{276});
  std::ifstream kept(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  // Refusing must stop both files of the pair, not just the one that already exists.
  EXPECT_FALSE(fs::exists(f.dir / "Other.DT2"));

  f.ui.answers = {Answer::Yes};
  w->SaveLibraryFile();
  EXPECT_TRUE(fs::exists(f.dir / "Other.DT2"));
  EXPECT_GT(fs::file_size(target), 7u);
}

TEST(LibraryWindow, MakeUpDesignListFillsTheOpenSelection) {
  Fixture f;
  f.WriteDefault2D();
  DesignListSelectionWindow* selection = OpenSelectionWindow(false, f.job, f.ui, f.chooser, nullptr);
  selection->OpenUserLibrary();
  UserLibraryWindow* w = QV2ProfielenDoorGebruiker.data();
  w->SelectLibraryNode(f.IdOf(*w, "Steel"));
  EXPECT_TRUE(w->BitBtn1->isEnabled());
  w->TransferSelected();
  const InputGrid& g = selection->Model().Grid();
  // Two heading rows and three sections. Although Steel, with two sections, is selected, Beam from
  // Timber is listed as well, so the transfer goes through the whole tree. Box 1, Box 2 and Beam
  // land in rows 2, 3 and 4.
  ASSERT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.Cell(0, 2), "    1");
  EXPECT_EQ(g.Cell(1, 4), "Beam");
  EXPECT_EQ(g.Cell(2, 3), " 4.00000E-03");
  EXPECT_EQ(g.Cell(6, 3), " 1.000");
  EXPECT_TRUE(selection->Model().Ticked(2) && selection->Model().Ticked(4));
  EXPECT_TRUE(selection->BitBtn1->isEnabled());
  EXPECT_TRUE(selection->All->isEnabled());
  // The walk moves the library's selection along and leaves it on the last section, not on the
  // category that was selected before.
  EXPECT_EQ(w->Library().SelectedId(), f.IdOf(*w, "Beam"));
}

TEST(SelectionWindow, ReadsATableTicksAndCopies) {
  Fixture f;
  f.job.BeamCount = 2;
  InputGrid list(13, 3, 1, 2);
  int afterCopies = 0;
  // Stands in for the open 3D beam properties window: the copy writes into this grid and then
  // reports through afterCopy.
  SectionLibraryLinks().beamProps3D.grid = [&] { return &list; };
  SectionLibraryLinks().beamProps3D.afterCopy = [&] { ++afterCopies; };
  DesignListSelectionWindow* w = OpenSelectionWindow(true, f.job, f.ui, f.chooser, nullptr);
  EXPECT_EQ(QV2_3DInlezenOntwerp.data(), w);
  EXPECT_EQ(w->windowTitle(), TextQ(3011));
  EXPECT_FALSE(w->BitBtn1->isEnabled());
  EXPECT_EQ(w->Edit1->text(), QStringLiteral("1"));
  // An empty result is what the chooser gives when the dialog is cancelled.
  f.chooser.open.reset();
  w->LoadStandardSections();  // cancelled: nothing read, and in 3D the copy stays off
  EXPECT_FALSE(w->BitBtn1->isEnabled());
  f.chooser.open = std::string(QUORV_RESOURCES_DIR) + "/sections/IPE.Section";
  w->LoadStandardSections();
  EXPECT_TRUE(w->BitBtn1->isEnabled());
  EXPECT_TRUE(w->All->isEnabled());
  const int sections = w->Model().SectionCount();
  // Rows 2, 3 and 4 are used below, so the file must supply at least that many sections.
  ASSERT_GT(sections, 3);
  // A press on the tick column below the first row toggles it.
  w->Model().TickColumnPressed(14, 3);
  // Sections start in row 2. Row 3 was switched off by the press and this clears row 5 onwards,
  // leaving rows 2 and 4 ticked: IPE 80 and IPE 120.
  for (int r = 5; r < sections + 2; ++r) w->Model().SetTicked(r, false);
  w->Edit1->setText(QStringLiteral("1"));
  w->CopyToDesignList();
  // The unticked section between them leaves no gap: the two names take positions 1 and 2.
  EXPECT_EQ(f.job.DesignOption.DesignListCount, 2);
  EXPECT_EQ(f.job.DesignOption.DesignListNames[1], "IPE 80");
  EXPECT_EQ(f.job.DesignOption.DesignListNames[2], "IPE 120");
  EXPECT_EQ(list.Cell(1, 3), "IPE 120");
  // Called once for the whole copy, not for each section.
  EXPECT_EQ(afterCopies, 1);
  EXPECT_EQ(f.ui.TextNumbers().back(), 3024);
  w->AllClick();
  // Row 3 was switched off by the press above, so a tick here shows that AllClick set it again.
  EXPECT_TRUE(w->Model().Ticked(3));
}

TEST(SelectionWindow, PropertyCalculatorOutsideTheSiSystemWarns) {
  Fixture f;
  f.job.UnitSystem = {false, 1};
  DesignListSelectionWindow* w = OpenSelectionWindow(false, f.job, f.ui, f.chooser, nullptr);
  w->OpenSectionCalculator();
  EXPECT_EQ(f.ui.TextNumbers(), std::vector<int>{1120});
}

TEST(RatioWindow, FollowsScrollsWithTheListGridAndStoresOnClose) {
  Fixture f;
  f.job.DesignOption.DesignListCount = 40;
  // Entries are used from index 1, so 40 sections need 41 elements.
  f.job.DesignOption.DesignListProps3D.assign(41, TDesignListProps3D{});
  QWidget frame;
  frame.setGeometry(200, 400, 600, 300);
  frame.show();
  // The list has frame as parent and both live on the stack, so frame must be declared first. The
  // list is then destroyed first and leaves its parent; in the other order frame would delete an
  // object that is not on the heap. Its 42 rows are 40 sections and two heading rows.
  QTableWidget list(42, 3, &frame);
  list.setGeometry(0, 0, 300, 200);
  DesignListRatios3D* linked = nullptr;
  SectionLibraryLinks().beamProps3DFrame = [&] { return &frame; };
  SectionLibraryLinks().beamProps3DDesignGrid = [&] { return &list; };
  // Records the pointer the ratio window registers on opening, so the test can see it being
  // withdrawn on closing.
  SectionLibraryLinks().setBeamProps3DRatios = [&](DesignListRatios3D* r) { linked = r; };
  OpenRatioWindow(f.job);
  TAanvullendDesignList3DForm* w = AanvullendDesignList3DForm.data();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(linked, w);
  EXPECT_EQ(w->windowTitle(), TextQ(351));
  EXPECT_EQ(w->RowCount(), 42);
  EXPECT_EQ(w->Model().Grid().Cell(1, 2), " 1.000");  // 0 raised
  EXPECT_EQ(w->UndoButton1->toolTip(), QStringLiteral("Undo (ctrl-Z)"));
  // Directly above the frame, left aligned; it follows a move.
  EXPECT_EQ(w->frameGeometry().bottom() + 1, frame.frameGeometry().top());
  frame.move(260, 500);
  QApplication::processEvents();
  EXPECT_EQ(w->frameGeometry().left(), frame.frameGeometry().left());
  EXPECT_EQ(w->frameGeometry().bottom() + 1, frame.frameGeometry().top());
  // Either grid's scrolling moves the other.
  w->resize(320, 150);
  QApplication::processEvents();
  // The ratio window may have a shorter scroll range than the list, so the expected position is 5
  // or its maximum, whichever is smaller.
  list.verticalScrollBar()->setValue(5);
  EXPECT_EQ(w->StringGrid1->verticalScrollBar()->value(),
            std::min(5, w->StringGrid1->verticalScrollBar()->maximum()));
  w->StringGrid1->verticalScrollBar()->setValue(3);
  EXPECT_EQ(list.verticalScrollBar()->value(), 3);

  // Row 3 is the second section after two heading rows, so the edit goes to entry 2 of the
  // properties.
  w->Model().Grid().EditorOpened(1, 3);
  w->Model().Grid().EditorTextEdited(1, 3, "0.8");
  EXPECT_EQ(f.job.DesignOption.DesignListProps3D[2].WpWeY, 0.8);
  CloseRatioWindow();
  Flush();
  EXPECT_TRUE(AanvullendDesignList3DForm.isNull());
  EXPECT_EQ(linked, nullptr);
  // Typing stored 0.8 at once; closing raises a ratio below 1 to 1.0, just as the 0 was shown as
  // 1.000 on opening.
  EXPECT_EQ(f.job.DesignOption.DesignListProps3D[2].WpWeY, 1.0);
}

// With QUORV_GRAB_DIR set, the windows are saved as pictures in English,
// Dutch and German, each as it opens, shrunk as far as it goes and
// maximized, to be looked at; the last picture is the whole screen with the
// ratio window above its frame.
TEST(LibraryLook, PicturesForTheEye) {
  const QByteArray dir = qgetenv("QUORV_GRAB_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  const auto save = [&](QWidget* w, const QString& name) {
    // Handling layout and paint events can post further events, so several rounds are run before
    // the picture is taken.
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
  };
  // As opened, shrunk to its least size and maximized.
  const auto sizes = [&](QWidget* w, const QString& name) {
    save(w, name + QStringLiteral("_normal.png"));
    const QSize normal = w->size();
    // Qt limits the size to the window's minimum, so asking for 1 x 1 gives the smallest size it
    // allows.
    w->resize(1, 1);
    save(w, name + QStringLiteral("_small.png"));
    // As large as the screen allows (a desktop without a window manager
    // does not maximize).
    w->setGeometry(w->screen()->availableGeometry());
    save(w, name + QStringLiteral("_max.png"));
    w->resize(normal);
  };
  for (int language : {2, 1, 3}) {
    // Scoped to one round, so the windows built below it all use this language.
    ScopedLanguage keepLanguage(language);
    const QString tag = language == 1 ? QStringLiteral("nl") : language == 3 ? QStringLiteral("de") : QStringLiteral("en");
    Fixture f;
    f.WriteDefault2D();
    Spit(f.dir / "Default.USection3D", "Columns\r\n\tHEB 200\r\n");
    Spit(f.dir / "Default.DT3",
         "HEB 200\r\n 7850 2.1E8 0.3 0.00781 5.96E-7 5.7E-5 2.0E-5 0 1.2 1.2 5.7E-4 5.7E-4 2.0E-4 2.0E-4\r\n");
    UserLibraryWindow* two = OpenUserLibraryWindow(false, f.job, f.ui, f.chooser, nullptr);
    two->SelectLibraryNode(f.IdOf(*two, "Box 1"));
    sizes(two, QStringLiteral("library_2d_%1").arg(tag));
    UserLibraryWindow* three = OpenUserLibraryWindow(true, f.job, f.ui, f.chooser, nullptr);
    three->SelectLibraryNode(f.IdOf(*three, "HEB 200"));
    sizes(three, QStringLiteral("library_3d_%1").arg(tag));
    f.chooser.open = std::string(QUORV_RESOURCES_DIR) + "/sections/IPE.Section";
    for (bool is3D : {false, true}) {
      DesignListSelectionWindow* s = OpenSelectionWindow(is3D, f.job, f.ui, f.chooser, nullptr);
      s->LoadStandardSections();
      s->Model().SetTicked(3, false);
      // The tick was changed in the model directly, so the view has to be told to repaint before
      // the picture is taken.
      s->Grid->viewport()->update();
      sizes(s, QStringLiteral("selection_%1_%2").arg(is3D ? "3d" : "2d", tag));
      s->close();
    }
    f.job.DesignOption.DesignListCount = 6;
    f.job.DesignOption.DesignListProps3D.assign(7, TDesignListProps3D{});
    f.job.DesignOption.DesignListProps3D[2].WpWeY = 1.135;
    QWidget frame;
    frame.setWindowTitle(QStringLiteral("beamProperties3D"));
    frame.setGeometry(300, 420, 700, 360);
    // Six sections and two heading rows.
    QTableWidget list(8, 13, &frame);
    list.setGeometry(10, 10, 680, 340);
    frame.show();
    SectionLibraryLinks().beamProps3DFrame = [&] { return &frame; };
    SectionLibraryLinks().beamProps3DDesignGrid = [&] { return &list; };
    OpenRatioWindow(f.job);
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    save(AanvullendDesignList3DForm.data(), QStringLiteral("ratio_%1.png").arg(tag));
    // Window 0 stands for the whole screen, so the picture shows how the ratio window sits above
    // its frame.
    QApplication::primaryScreen()->grabWindow(0).save(
        QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("ratio_screen_%1.png").arg(tag)));
    // Closed while frame and list still exist, because the hooks above refer to these locals of
    // the loop body.
    CloseRatioWindow();
  }
}

}  // namespace
}  // namespace quorv::section_library_windows_test
