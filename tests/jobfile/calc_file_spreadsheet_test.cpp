// The spreadsheet link by file exchange: the workbook written for the office
// program, the process started and ended, the lock file read as "open", and
// the sheet read back from what the user saved (or refused when it is not a
// sheet of ours to read).
#include "jobfile/calc_file_spreadsheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <signal.h>
#include <unistd.h>

#include "grids/grid_spreadsheet.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::calc_file_spreadsheet_test {
namespace {

struct FakeOffice : OfficeProgram {
  std::string path = "/opt/office/soffice";
  bool startWorks = true;
  bool running = false;
  int terminated = 0;
  std::vector<std::vector<std::string>> starts;
  std::string Find() override { return path; }
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    std::vector<std::string> call{program};
    call.insert(call.end(), arguments.begin(), arguments.end());
    starts.push_back(call);
    running = startWorks;
    return startWorks;
  }
  bool Running() override { return running; }
  void Terminate() override {
    ++terminated;
    running = false;
  }
};

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

class CalcLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = AppSettings();
    AppSettings().ExternalSpreadsheet = 1;
    auto office = std::make_unique<FakeOffice>();
    office_ = office.get();
    link = std::make_unique<CalcFileSpreadsheet>(std::move(office), dir_.path().toStdString());
  }
  void TearDown() override { AppSettings() = saved_; }

  // A grid of three nodes copied as the coordinate window copies it.
  SheetLayout Layout() const {
    SheetLayout layout;
    layout.title = "Coordinates";
    layout.headers = {"Node", "X", "Y"};
    layout.rows = {{1, {0.0, 0.0}}, {2, {0.0, 4.5}}, {3, {6.0, 1e-5}}};
    return layout;
  }
  void Lock() { WriteAll(CalcLockFileName(link->FileName()), "user"); }

  QTemporaryDir dir_;
  Settings saved_;
  FakeOffice* office_ = nullptr;
  std::unique_ptr<CalcFileSpreadsheet> link;
  RecordingUserInterface ui;
};

TEST(CalcWorkbook, SheetNames) {
  const std::string base = "Load no. ";
  EXPECT_EQ(WorkbookSheetNames(base, 3, false),
            (std::vector<std::string>{"Load no.  1", "Load no.  2", "Load no.  3"}));
  EXPECT_EQ(WorkbookSheetNames(base, 1, false), std::vector<std::string>{base});
  const std::vector<std::string> perDirection = WorkbookSheetNames(base, 2, true);
  ASSERT_EQ(perDirection.size(), 6u);
  EXPECT_EQ(perDirection[0], Text(370) + "; Load no.  1");
  EXPECT_EQ(perDirection[2], Text(372) + "; Load no.  1");
  EXPECT_EQ(perDirection[3], Text(370) + "; Load no.  2");
  EXPECT_EQ(CalcSheetName("a[1]*?:/\\b"), "a_1______b");
}

TEST_F(CalcLinkTest, GridCopyIsWrittenStartedAndPastedBack) {
  ASSERT_TRUE(CopyGridToSpreadsheet(*link, ui, Layout()));
  EXPECT_TRUE(link->IsSpreadsheetOpen()) << "being filled";
  link->Publish();
  ASSERT_EQ(office_->starts.size(), 1u);
  const std::string file = link->FileName();
  EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).isAbsolute());
  EXPECT_EQ(office_->starts[0], (std::vector<std::string>{"/opt/office/soffice", "--calc",
                                                          "--nologo", "--norestore", file}));
  // Published, but Calc has not opened it yet: no lock file, not open.
  EXPECT_FALSE(link->IsSpreadsheetOpen());
  EXPECT_THROW(link->SetCellValue(1, 1, 1.0), SpreadsheetError);

  const std::string written = ReadAll(file);
  const FodsSheet sheet = ReadFodsSheet(written, "Coordinates");
  EXPECT_EQ(sheet.Cell(1, 2), SpreadsheetValue(std::string("X")));
  EXPECT_EQ(sheet.Cell(3, 1), SpreadsheetValue(2.0));
  EXPECT_EQ(sheet.Cell(3, 3), SpreadsheetValue(4.5));
  EXPECT_EQ(sheet.Cell(4, 3), SpreadsheetValue(1e-5));
  EXPECT_EQ(sheet.LastUsedRow(), 4);
  for (const char* part :
       {"table:protected=\"true\"", "VerticalSplitPosition\" config:type=\"int\">1<",
        "number:decimal-places=\"3\"", "style:cell-protect=\"none\"",
        "style:column-width=\"24mm\"", "fo:background-color=\"#"})
    EXPECT_NE(written.find(part), std::string::npos) << part;

  // Open in Calc, not saved: the own text, and the grid is not changed.
  Lock();
  EXPECT_TRUE(link->IsSpreadsheetOpen());
  bool applied = false;
  auto apply = [&applied](const std::vector<std::vector<double>>&) { applied = true; };
  EXPECT_EQ(PasteGridFromSpreadsheet(*link, ui, 2, 1, 100, apply), PasteOutcome::Failed);
  EXPECT_FALSE(applied);
  EXPECT_EQ(ui.TextNumbers().front(), TextSheetNotSaved);

  // Saved with a changed value: read back whole.
  std::string edited = written;
  const std::string from = "office:value=\"4.5\"";
  ASSERT_NE(edited.find(from), std::string::npos);
  edited.replace(edited.find(from), from.size(), "office:value=\"7.25\"");
  WriteAll(file, edited);
  std::vector<std::vector<double>> rows;
  EXPECT_EQ(PasteGridFromSpreadsheet(*link, ui, 2, 1, 100,
                                     [&rows](const auto& r) { rows = r; }),
            PasteOutcome::Pasted);
  EXPECT_EQ(rows, (std::vector<std::vector<double>>{{0, 0}, {0, 7.25}, {6, 1e-5}}));

  // The user's document stays while Calc holds it; the process we started goes.
  RecordingUserInterface declines;  // answers No
  EXPECT_FALSE(link->ConfirmCloseSpreadsheet(declines));
  link->CloseSpreadsheet(ui);
  EXPECT_EQ(office_->terminated, 1);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST_F(CalcLinkTest, ConfirmAndCloseLeaveForeignProcessesAlone) {
  bool ok = false;
  link->OpenSpreadsheetSheet("Sheet", 1, ok, false, ui);
  link->Publish();
  const std::string file = link->FileName();
  Lock();
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(link->ConfirmCloseSpreadsheet(ui));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4397});
  // The start script handed the file to an office program already running.
  office_->running = false;
  link->CloseSpreadsheet(ui);
  EXPECT_EQ(office_->terminated, 0);
  EXPECT_FALSE(link->IsSpreadsheetOpen());

  // Without a lock file the file goes with the link.
  link->OpenSpreadsheetSheet("Sheet", 1, ok, false, ui);
  link->Publish();
  const std::string second = link->FileName();
  link->CloseSpreadsheet(ui);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(second)));
  EXPECT_EQ(office_->terminated, 1);

  // What an earlier run left: removed unless Calc still holds it.
  WriteAll(dir_.filePath("old.fods").toStdString(), "x");
  link->RemoveLeftFiles();
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("old.fods")));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST_F(CalcLinkTest, BackEndChoiceAndFailures) {
  bool ok = true;
  office_->path.clear();
  link->OpenSpreadsheetSheet("Sheet", 1, ok, false, ui);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4407});

  // The other spreadsheet program chosen: 4401 once, then Calc for the run.
  office_->path = "/usr/bin/soffice";
  AppSettings().ExternalSpreadsheet = 0;
  AppSettings().SoundOnWarnings = true;
  ui.events.clear();
  link->OpenSpreadsheetSheet("Sheet", 1, ok, false, ui);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4401});
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(AppSettings().ExternalSpreadsheet, 1);

  // A start that fails: 4401 and the link closed.
  office_->startWorks = false;
  ui.events.clear();
  link->Publish();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4401});
  EXPECT_EQ(link->FileName(), "");
  EXPECT_FALSE(link->IsSpreadsheetOpen());
}

TEST_F(CalcLinkTest, SavedFilesThatAreNoSheetOfOursGive4400) {
  bool ok = false;
  link->OpenSpreadsheetSheet("Sheet", 1, ok, false, ui);
  link->SetCellValue(1, 1, 1.0);
  link->Publish();
  Lock();
  const std::string good = ReadAll(link->FileName());
  const std::string cases[] = {
      std::string("PK\x03\x04", 4) + "zipped",
      good.substr(0, good.size() / 2),
      [&good] {
        std::string other = good;
        other.replace(other.find("table:name=\"Sheet\""), 18, "table:name=\"Other\"");
        return other;
      }(),
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>",
  };
  for (const std::string& bytes : cases) {
    WriteAll(link->FileName(), bytes);
    ui.events.clear();
    std::vector<std::vector<double>> rows;
    EXPECT_FALSE(PasteListSheet(*link, ui, 1, rows)) << bytes.substr(0, 20);
    EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
  }
  // Larger than 64 MB.
  {
    std::ofstream big(link->FileName(), std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, ' ');
    for (int k = 0; k < 65; ++k) big << block;
  }
  std::vector<std::vector<double>> rows;
  ui.events.clear();
  EXPECT_FALSE(PasteListSheet(*link, ui, 1, rows));
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4400});
}

// A sheet in the form Calc saves: styles, indented cells, an empty run of
// 1,048,000 rows and cells repeated a thousand times.
TEST(CalcWorkbook, ReaderAppliesRepeatsWithoutExpanding) {
  const std::string fods = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3">
 <office:automatic-styles/>
 <office:body><office:spreadsheet>
  <table:table table:name="Other"><table:table-row><table:table-cell office:value-type="float" office:value="99"><text:p>99</text:p></table:table-cell></table:table-row></table:table>
  <table:table table:name="Sheet">
   <table:table-column table:number-columns-repeated="1024"/>
   <table:table-row><table:table-cell office:value-type="float" office:value="12"><text:p>12</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="1.5"><text:p>1,5</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="1E-05"><text:p>1E-05</text:p></table:table-cell><table:table-cell office:value-type="string">
     <text:p>abc</text:p>
    </table:table-cell><table:table-cell table:formula="of:=[.A1]*2" office:value-type="float" office:value="24"><text:p>24</text:p></table:table-cell><table:table-cell/><table:table-cell office:value-type="float" office:value="1e400"><text:p>inf</text:p></table:table-cell></table:table-row>
   <table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="1000" office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell><table:table-cell table:number-columns-repeated="1000"/></table:table-row>
   <table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
   <table:table-row><table:table-cell office:value-type="float" office:value="5"><text:p>5</text:p></table:table-cell></table:table-row>
  </table:table>
 </office:spreadsheet></office:body></office:document>)";
  const FodsSheet sheet = ReadFodsSheet(fods, "Sheet");
  EXPECT_EQ(sheet.Cell(1, 1), SpreadsheetValue(12.0));
  EXPECT_EQ(sheet.Cell(1, 2), SpreadsheetValue(1.5));
  EXPECT_EQ(sheet.Cell(1, 3), SpreadsheetValue(1e-5));
  EXPECT_EQ(sheet.Cell(1, 4), SpreadsheetValue(std::string("abc")));
  EXPECT_EQ(sheet.Cell(1, 5), SpreadsheetValue(std::string("=[.A1]*2")));
  EXPECT_EQ(sheet.Cell(1, 6), SpreadsheetValue());
  EXPECT_EQ(sheet.Cell(1, 7), SpreadsheetValue(std::string("inf")));
  EXPECT_EQ(sheet.Cell(3, 1000), SpreadsheetValue(3.0));
  EXPECT_EQ(sheet.Cell(3, 1001), SpreadsheetValue());
  // The row after the long empty run lies beyond row 65535: not read.
  EXPECT_EQ(sheet.LastUsedRow(), 3);
  EXPECT_EQ(sheet.Cell(1048004, 1), SpreadsheetValue());
}

// Runs of blanks are short elements: twenty thousand runs of a thousand in a
// file of 0.4 MB would be twenty million characters in one cell.
TEST(CalcWorkbook, ReaderBoundsRunsOfBlanksByTheFileSize) {
  std::string runs;
  for (int k = 0; k < 20000; ++k) runs += R"(<text:s text:c="1000"/>)";
  const std::string fods = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3">
 <office:body><office:spreadsheet><table:table table:name="S"><table:table-row>
 <table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b)" +
                           runs + R"(</text:p></table:table-cell>
 </table:table-row></table:table></office:spreadsheet></office:body></office:document>)";
  const SpreadsheetValue cell = ReadFodsSheet(fods, "S").Cell(1, 1);
  ASSERT_TRUE(std::holds_alternative<std::string>(cell));
  const std::string& text = std::get<std::string>(cell);
  EXPECT_EQ(text.substr(0, 4), "a  b");
  EXPECT_LE(static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')), fods.size());
}

TEST(CalcWorkbook, NonFiniteNumbersAreWrittenAsText) {
  CalcWorkbook book;
  book.sheets.push_back({});
  book.sheets[0].name = "S";
  book.sheets[0].cells[{1, 1}] = std::numeric_limits<double>::infinity();
  book.sheets[0].cells[{1, 2}] = -2.5;
  const FodsSheet back = ReadFodsSheet(WriteFods(book), "S");
  EXPECT_EQ(back.Cell(1, 1), SpreadsheetValue(std::string("inf")));
  EXPECT_EQ(back.Cell(1, 2), SpreadsheetValue(-2.5));
}

// Our file through the real office program, where it is installed: converted
// by Calc itself, it reads back with the same sheet names and values.
// Starts the real office program, which takes most of a minute on a fresh
// profile: it runs only under `ctest -L office` (which sets QUORV_OFFICE_TEST),
// not in the default run.
TEST(CalcWorkbook, RealOfficeProgramReadsOurFile) {
  if (qEnvironmentVariableIsEmpty("QUORV_OFFICE_TEST"))
    GTEST_SKIP() << "starts LibreOffice: run with ctest -L office";
  const std::string office = SystemOfficeProgram()->Find();
  if (office.empty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  CalcWorkbook book;
  for (const char* name : {"X-direction; Load no.  1", "Y-direction; Load no.  1"}) {
    CalcSheet sheet;
    sheet.name = name;
    sheet.cells[{1, 1}] = std::string("Node");
    sheet.cells[{2, 1}] = 1.0;
    sheet.cells[{2, 2}] = 2.5e-3;
    sheet.numberFormats.emplace_back(RangeOf("B2", "B65535"), "###0.000");
    sheet.colors.emplace_back(RangeOf("A1", "B1"), SpreadsheetColor{210, 255, 210});
    sheet.locked.emplace_back(RangeOf("B2", "B65535"), false);
    sheet.isProtected = true;
    sheet.frozenRows = 1;
    book.sheets.push_back(sheet);
  }
  const QString in = dir.filePath("in.fods");
  WriteAll(in.toStdString(), WriteFods(book));
  QDir().mkpath(dir.filePath("out"));
  QDir().mkpath(dir.filePath("home"));
  // A fresh machine: no display, no user profile of its own. The office
  // program gets a home and a profile in the temporary folder, and its own
  // process group, so that a conversion that hangs is ended whole (the start
  // script leaves the real program as a child of its own).
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir.filePath("home"));
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.insert("SAL_USE_VCLPLUGIN", "svp");
  QProcess convert;
  convert.setProcessEnvironment(env);
  convert.setChildProcessModifier([] { ::setsid(); });
  convert.start(QString::fromStdString(office),
                {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                 "--headless", "--norestore", "--convert-to", "fods", "--outdir",
                 dir.filePath("out"), in});
  ASSERT_TRUE(convert.waitForStarted(10000)) << "the office program does not start";
  if (!convert.waitForFinished(150000)) {
    ::kill(-static_cast<pid_t>(convert.processId()), SIGKILL);
    convert.waitForFinished(5000);
    FAIL() << "no answer within two and a half minutes";
  }
  const std::string back = ReadAll(dir.filePath("out/in.fods").toStdString());
  ASSERT_FALSE(back.empty()) << convert.readAllStandardError().toStdString();
  for (const CalcSheet& sheet : book.sheets) {
    const FodsSheet read = ReadFodsSheet(back, sheet.name);
    EXPECT_EQ(read.Cell(1, 1), SpreadsheetValue(std::string("Node")));
    EXPECT_EQ(read.Cell(2, 1), SpreadsheetValue(1.0));
    EXPECT_EQ(read.Cell(2, 2), SpreadsheetValue(2.5e-3));
    EXPECT_EQ(read.LastUsedRow(), 2);
  }
}

}  // namespace
}  // namespace quorv::calc_file_spreadsheet_test
