// Every reader of a file the user names, given a folder, a device that never
// ends or a pipe nobody writes: each returns at once with a message and
// reads nothing (no uncaught stream error, no read that blocks or never ends).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/file_chooser.h"
#include "job_file_test_support.h"
#include "jobfile/dxf_import.h"
#include "jobfile/job_file_3d.h"
#include "jobfile/load_system_file.h"
#include "jobfile/portal_file.h"
#include "loadcases/load_case_services.h"
#include "model/recording_user_interface.h"
#include "propcalc/item_list.h"
#include "sections/design_list_file.h"
#include "sections/polygon_section_file.h"
#include "sections/section_table.h"
#include "sections/user_section_library.h"

namespace quorv::wrong_kind_of_file_test {
namespace {

using testing::TempFolder;

// Answers an open dialog with a path set beforehand, so a reader that asks the user for its file
// can run in the same table as those that take a path. A save request gets an empty optional, as
// no file chosen.
class FixedChooser : public FileChooser {
 public:
  explicit FixedChooser(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return path_; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return {}; }

 private:
  std::string path_;
};

// A reader under test: true when it read something, with its messages in `ui`.
using Reader = std::function<bool(const std::string& path, RecordingUserInterface& ui)>;

struct ReaderCase {
  // Goes into the file names as well as the trace, so it must be unique: several readers share the
  // extension .txt and all of them work in one folder.
  const char* name;
  const char* extension;  // the readers that look at it get a name of their kind
  Reader read;
};

// Each entry wraps one reader in the common signature and reduces its own kind of result (a
// status, an optional or a bool) to one bool. The jobs, stores and lists are made inside the
// lambdas, so nothing carries over from one path to the next.
std::vector<ReaderCase> Readers() {
  return {
      {"2D job", ".qvi",
       [](const std::string& path, RecordingUserInterface& ui) {
         Job job;
         ProgramState state;
         return testing::Read2D(path, job, state, ui).done();
       }},
      {"3D job", ".q3i",
       [](const std::string& path, RecordingUserInterface& ui) {
         Job job;
         ProgramState state;
         return ReadJob3D(path, job, state, ui).status.done();
       }},
      {"portal", ".qp3",
       [](const std::string& path, RecordingUserInterface& ui) {
         Job job;
         JobDisplayState display;
         PortalCoupling coupling;
         return ReadPortalFile(path, job, display, coupling, ui).status.done();
       }},
      {"DXF drawing", ".dxf",
       [](const std::string& path, RecordingUserInterface& ui) {
         return ReadDxfDrawing(path, ui).has_value();
       }},
      {"polygon section", ".prf",
       [](const std::string& path, RecordingUserInterface& ui) {
         PolygonSectionStore store;
         return ReadSectionFile(path, store, ui);
       }},
      {"section table", ".txt",
       [](const std::string& path, RecordingUserInterface& ui) {
         return ReadSectionTable(path, TUnitSystem{}, ui).has_value();
       }},
      {"library tree", ".USECTION",
       [](const std::string& path, RecordingUserInterface& ui) {
         UserSectionLibrary library(false, ui);
         return library.Open(path, false);
       }},
      {"2D design list", ".DesignList",
       [](const std::string& path, RecordingUserInterface& ui) {
         Job job;
         return LoadDesignListFile(path, job, ui);
       }},
      {"3D design list", ".DesignList3D",
       [](const std::string& path, RecordingUserInterface& ui) {
         Job job;
         return LoadDesignList3DFile(path, job, ui);
       }},
      {"calculator item list", ".PropCalc2D",
       [](const std::string& path, RecordingUserInterface& ui) {
         ItemList list(false);
         std::string name, folder;
         // LoadItemList takes a chooser instead of a path; the fixed one hands it the path under
         // test.
         FixedChooser chooser(path);
         return LoadItemList(list, name, chooser, folder, ui);
       }},
      {"load case file", ".txt",
       [](const std::string& path, RecordingUserInterface& ui) {
         std::string bytes;
         return ReadCheckedFile(path, ui, bytes);
       }},
      {"load system", ".txt",
       [](const std::string& path, RecordingUserInterface& ui) {
         std::int32_t count = 0;
         std::vector<std::array<double, 3>> loads;
         std::string error;
         const bool read = ReadLoadSystemFile(path, count, loads, error);
         // This reader reports through a string and has no user interface, so the wrapper shows
         // the error itself. Without this the check for at least one message would fail for a
         // correct refusal.
         if (!read) ui.Show(MessageKind::Error, 0, error);
         return read;
       }},
  };
}

// Runs each of the twelve readers on four paths, 48 reads in all. A reader that blocks or reads on
// without end shows up as a hanging test, not as a failed expectation, so the trace path is of no
// help then.
TEST(WrongKindOfFileTest, EveryReaderRefusesFoldersDevicesAndPipes) {
  TempFolder folder;
  for (const ReaderCase& reader : Readers()) {
    // Each kind under a name of the reader's own kind.
    const std::string base = folder.Path(std::string(reader.name) + " ");
    const std::string dir = base + "folder" + reader.extension;
    const std::string device = base + "zero" + reader.extension;
    const std::string pipe = base + "pipe" + reader.extension;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
    // The link gives the endless device an acceptable extension, so a reader that checks
    // extensions cannot refuse it on the name alone.
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    // Opening a pipe for reading normally waits until some process opens it for writing. No one
    // does so here, so a reader has to find out what the path is before a plain open.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The bare device comes last, as a path without the reader's extension.
    for (const std::string& path : {dir, device, pipe, std::string("/dev/zero")}) {
      SCOPED_TRACE(std::string(reader.name) + ": " + path);
      RecordingUserInterface ui;
      EXPECT_FALSE(reader.read(path, ui));
      // A silent refusal is not enough: the user must be told something.
      EXPECT_FALSE(ui.events.empty());
    }
  }
}

// A library is two files: a sound tree whose data file is of the wrong kind.
TEST(WrongKindOfFileTest, LibraryDataFileOfTheWrongKind) {
  TempFolder folder;
  // Writes a small valid tree, one group with one indented section, and returns its path. With the
  // tree in order, the refusal has to come from the data file.
  const auto tree = [&](const std::string& name) {
    const std::string path = folder.Path(name + ".USECTION");
    testing::WriteFileBytes(path, "Steel\r\n\tIPE 100\r\n");
    return path;
  };
  const std::string dir = tree("folder");
  // The data file is looked for beside the tree under the same base name with the extension DT2,
  // so each wrong kind is created under that name.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.Path("folder.DT2"))));
  const std::string device = tree("zero");
  ASSERT_EQ(::symlink("/dev/zero", folder.Path("zero.DT2").c_str()), 0);
  const std::string pipe = tree("pipe");
  ASSERT_EQ(::mkfifo(folder.Path("pipe.DT2").c_str(), 0600), 0);
  for (const std::string& path : {dir, device, pipe}) {
    SCOPED_TRACE(path);
    RecordingUserInterface ui;
    // A new library for each path keeps the result of one failed open out of the next.
    UserSectionLibrary library(false, ui);
    EXPECT_FALSE(library.Open(path, false));
    EXPECT_FALSE(ui.events.empty());
  }
}

}  // namespace
}  // namespace quorv::wrong_kind_of_file_test
