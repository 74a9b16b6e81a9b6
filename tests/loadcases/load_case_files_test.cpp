// The template file of the load cases: its bytes against files written by
// hand, reading back, refusals of bad files with the job left as it was, and
// a template read with both load-case windows open.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "../shell/shell_test_support.h"
#include "loadcases/base_cases_window_model.h"
#include "loadcases/combinations_window_model.h"
#include "loadcases/load_case_services.h"
#include "loadcases/load_case_template.h"
#include "model/job.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/text_file.h"

namespace quorv::load_case_files_test {
namespace {

using shell_test::FakeShellWindow;

// A file that cannot be read marks the test as failed but does not stop it; the caller goes on
// with the bytes returned.
std::string Slurp(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) ADD_FAILURE() << "cannot read " << path;
  return bytes;
}

// Binary mode keeps the line ends as given. The temporary stream closes at the end of the
// statement, so the file is complete when this returns.
void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct Files : ::testing::Test {
  ScopedLanguage english{2};
  ScopedSettings settings;
  RecordingUserInterface ui;
  FakeShellWindow items;
  LoadWizards wizards;
  QTemporaryDir dir;
  std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
};

// Three base cases; combination 1 of cases 2 and 1 (entered in that order)
// and the earthquake case 4, combination 2 "Wind" of cases 3 and 2.
Job TemplateJob() {
  Job job;
  job.BaseCaseCount = 3;
  // Must follow the counts, which give the lengths. The lists of texts have an unused entry 0, so
  // case 1 is at index 1.
  SetCaseArrayLengths(job);
  job.BaseCaseTexts = {"", "Dead", "Live ", "Wind"};
  job.Earthquake.SwitchedOn = true;
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  // The blanks around "Wind" are there to be trimmed on writing, unlike the trailing blank of the
  // base case "Live ", which is kept.
  job.CombinationTexts = {"", "ULS", " Wind "};
  // Case 4 is the earthquake case, the number after the three base cases. The order 2, 1 checks
  // that writing goes by case number and not by order of entry.
  SetCombination(job, 1, {2, 1, 4}, {1.5, 1.35, 1.0});
  SetCombination(job, 2, {3, 2}, {1.5, 1.35});
  return job;
}

const char* const TemplateGolden =
    "Template load combinations\r\n"
    "Number of BASE load cases\r\n"
    "3\r\n"
    "Descriptions of BASE load cases\r\n"
    "Dead\r\n"
    "Live \r\n"
    "Wind\r\n"
    "Number of load COMBINATIONS\r\n"
    "2\r\n"
    "Description  |  Active  Multiplication factor | --> repeat Number of BASE loadcases\r\n"
    "ULS,Active, 1.35000000000000E+0000,Active, 1.50000000000000E+0000,Not Active,1.000, \r\n"
    "Wind,Not Active, 1.35000000000000E+0000,Active, 1.50000000000000E+0000,Active,1.000, \r\n";

TEST_F(Files, TemplateIsWrittenByteForByteAndReadBack) {
  Job job = TemplateJob();
  ASSERT_TRUE(SaveLoadCaseTemplate(job, ui, Path("set.txt"), nullptr));
  // The extension is replaced, so nothing may appear under the name as given.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("set.txt"))));
  EXPECT_EQ(Slurp(Path("set.TemPlateQv")), TemplateGolden);

  Job other;
  // More cases than the file has, so the read must shrink the job's arrays and not just fill them.
  other.BaseCaseCount = 5;
  other.EnteredBaseCaseCount = 5;
  SetCaseArrayLengths(other);
  ASSERT_TRUE(LoadLoadCaseTemplate(other, ui, Path("set.TemPlateQv"), nullptr, nullptr));
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(other.BaseCaseCount, 3);
  EXPECT_EQ(other.EnteredBaseCaseCount, 3);
  // Three cases plus the unused entry 0.
  EXPECT_EQ(other.DistributedLoadCounts.size(), 4u);
  EXPECT_EQ(other.BaseCaseTexts, (std::vector<std::string>{"", "Dead", "Live ", "Wind"}));
  ASSERT_EQ(other.CombinationCount, 2);
  EXPECT_EQ(other.CombinationTexts[2], "Wind");
  // Index 1 is combination 2 here, while its text above is at index 2: the texts count from 1, the
  // sizes, cases and factors from 0.
  EXPECT_EQ(other.CombinationSizes[1], 2);
  EXPECT_EQ(other.CombinationCases[1], (std::vector<std::uint16_t>{2, 3}));
  EXPECT_EQ(other.CombinationFactors[1], (std::vector<double>{1.35, 1.5}));
  // The earthquake case has no column: it leaves the combination.
  EXPECT_EQ(other.CombinationCases[0], (std::vector<std::uint16_t>{1, 2}));
  EXPECT_EQ(other.CombinationFactors[0], (std::vector<double>{1.35, 1.5}));
}

TEST_F(Files, TemplateLinesOfSpecialCombinations) {
  Job job;
  job.BaseCaseCount = 3;
  job.CombinationCount = 2;
  SetCombinationArrayLengths(job);
  SetCombination(job, 1, {1, 2, 3}, {1.2, 1.5, 0.9});
  SetCombination(job, 2, {2}, {0.0});
  job.CombinationTexts = {"", "All", ""};
  EXPECT_EQ(TemplateCombinationLine(job, 1),
            "All,Active, 1.20000000000000E+0000,Active, 1.50000000000000E+0000,Active, "
            "9.00000000000000E-0001, ");
  // An empty description is one blank; a factor of exactly 0 is written 1.000.
  EXPECT_EQ(TemplateCombinationLine(job, 2), " ,Not Active,1.000,Active,1.000,Not Active,1.000, ");
  // The same two combinations are written to memory and parsed again, without a file on disk.
  OutputTextFile file;
  file.CreateInMemory();
  WriteLoadCaseTemplate(file, job);
  LoadCaseTemplate read;
  int line = 0;
  std::string expected;
  ASSERT_TRUE(ParseLoadCaseTemplate(file.MemoryBytes(), read, line, expected));
  // Two values do not survive the round trip unchanged: the empty description comes back as one
  // blank, and the factor 0 of combination 2 comes back as 1.0.
  EXPECT_EQ(read.CombinationTexts[2], " ");
  EXPECT_EQ(read.CombinationFactors[0], (std::vector<double>{1.2, 1.5, 0.9}));
  EXPECT_EQ(read.CombinationFactors[1], (std::vector<double>{1.0}));
}

TEST_F(Files, TemplateWithoutBaseCasesGivesOneCase) {
  Job job = TemplateJob();
  // With a count of 0 the combination heading follows the descriptions heading directly. The last
  // line is a description with no pairs, and the line ends are bare line feeds.
  const std::string bytes =
      "Template load combinations\nNumber of BASE load cases\n0\nDescriptions\n"
      "Number of load COMBINATIONS\n1\nheading\nNothing, \n";
  Spit(Path("zero.TemplateQv"), bytes);
  ASSERT_TRUE(LoadLoadCaseTemplate(job, ui, Path("zero.TemplateQv"), nullptr, nullptr));
  // A job must have at least one base case, so the 0 in the file becomes 1.
  EXPECT_EQ(job.BaseCaseCount, 1);
  EXPECT_EQ(job.CombinationCount, 1);
  // Reading accepts a combination without cases, although saving one is refused.
  EXPECT_EQ(job.CombinationSizes[0], 0);
}

TEST_F(Files, EmptyCombinationIsRefusedBeforeAnyFileExists) {
  Job job = TemplateJob();
  // The earthquake case has no column in the file, so this combination would be written without a
  // single active case and counts as empty.
  SetCombination(job, 1, {4}, {1.0});  // only the earthquake case
  EXPECT_FALSE(SaveLoadCaseTemplate(job, ui, Path("set.TemplateQv"), nullptr));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text,
            "For load COMBINATION no.    1 no BASE loads are checked; an empty COMBINATION is not "
            "allowed");
  // The name checked is the one the save would have used, with the replaced extension.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("set.TemPlateQv"))));
}

TEST_F(Files, BadTemplateLinesAreRefusedWithTheJobUnchanged) {
  const std::string head =
      "Template load combinations\r\nNumber of BASE load cases\r\n2\r\nDescriptions\r\nA\r\nB\r\n"
      "Number of load COMBINATIONS\r\n1\r\nheading\r\n";
  struct Row {
    const char* name;
    std::string bytes;
    int line;
  };
  const std::vector<Row> rows = {
      {"2n fields", head + "C,Active, 1.0,Active,\r\n", 10},
      {"a factor that is no number", head + "C,Active,x,Active,1.000, \r\n", 10},
      {"a comma in the description", head + "C, D,Active,1.000,Active,1.000, \r\n", 10},
      {"a missing line", head, 10},
      {"a count that is no number", "Template\r\nNumber\r\ntwo\r\n", 3},
      {"a negative count", "Template\r\nNumber\r\n-1\r\n", 3},
      {"a count above 65535", "Template\r\nNumber\r\n65536\r\n", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Job job = TemplateJob();
    const Job before = job;
    RecordingUserInterface rui;
    Spit(Path("bad.TemplateQv"), row.bytes);
    EXPECT_FALSE(LoadLoadCaseTemplate(job, rui, Path("bad.TemplateQv"), nullptr, nullptr));
    ASSERT_EQ(rui.events.size(), 1u);
    EXPECT_EQ(rui.events[0].textNo, BadTemplateFileText);
    EXPECT_NE(rui.events[0].text.find(Path("bad.TemplateQv")), std::string::npos);
    EXPECT_NE(rui.events[0].text.find("Line " + std::to_string(row.line) + ":"), std::string::npos)
        << rui.events[0].text;
    // The job is filled with other data beforehand, so a count or text taken over before the error
    // was found would show here.
    EXPECT_TRUE(job == before);
  }
}

TEST_F(Files, TemplateReadRefreshesBothOpenWindowsAndCancelKeepsIt) {
  Job job;
  job.BaseCaseCount = 4;
  SetCaseArrayLengths(job);
  // Six entries: the unused entry 0, four base cases and the earthquake case.
  job.BaseCaseTexts.assign(6, "old");
  job.Earthquake.SwitchedOn = true;
  job.CombinationCount = 3;
  SetCombinationArrayLengths(job);
  // Cases 3 and 5 are gone after the read of a two-case file, so nothing of these combinations may
  // linger in the windows.
  for (int i = 1; i <= 3; ++i) SetCombination(job, i, {1, 3, 5}, {1.0, 1.0, 1.0});
  Spit(Path("two.TemplateQv"),
       "Template load combinations\r\nNumber of BASE load cases\r\n2\r\nDescriptions\r\nG\r\nQ\r\n"
       "Number of load COMBINATIONS\r\n1\r\nheading\r\n"
       "ULS,Active, 1.35000000000000E+0000,Active, 1.50000000000000E+0000, \r\n");
  CombinationsWindowModel combinations(job, ui, items, wizards);
  // The base-case window asks for the combination window through this function each time it needs
  // it, so it must refer to a window that is still alive.
  BaseCasesWindowModel baseCases(job, ui, items, wizards, [&] { return &combinations; });
  ASSERT_TRUE(LoadLoadCaseTemplate(job, ui, Path("two.TemplateQv"), &baseCases, &combinations));
  // Two cases from the file plus the earthquake case, which stays switched on.
  EXPECT_EQ(baseCases.CountBoxText(), " 3");
  ASSERT_EQ(baseCases.Grid().RowCount(), 4);
  EXPECT_EQ(baseCases.Grid().Cell(1, 2), "Q");
  EXPECT_EQ(baseCases.Grid().Cell(1, 3), "Earthquake load according EN 1998-1");
  EXPECT_EQ(combinations.CountBoxText(), "1");
  // Two heading rows and one combination.
  EXPECT_EQ(combinations.Grid().RowCount(), 3);
  EXPECT_TRUE(combinations.Active(1, 1));
  EXPECT_TRUE(combinations.Active(1, 2));
  // The third pair is now the earthquake case, which the file cannot list, so it is unchecked.
  EXPECT_FALSE(combinations.Active(1, 3));
  // Cancel normally returns to the job as it was when the window opened. Reading a template has to
  // move that starting point, or these two calls would bring back four cases and three
  // combinations.
  combinations.Cancel();
  baseCases.Cancel();
  EXPECT_EQ(job.BaseCaseCount, 2);
  EXPECT_EQ(job.BaseCaseTexts[1], "G");
  EXPECT_EQ(job.CombinationCount, 1);
  EXPECT_EQ(job.CombinationCases[0], (std::vector<std::uint16_t>{1, 2}));
}

TEST_F(Files, TemplateFileInUseIsNeitherWrittenNorRead) {
  Job job = TemplateJob();
  Spit(Path("busy.TemPlateQv"), TemplateGolden);
  Spit(Path(".~lock.busy.TemPlateQv#"), "x");
  // The lock belongs to busy.TemPlateQv, so the save must replace .qvi before it checks for a
  // lock.
  EXPECT_FALSE(SaveLoadCaseTemplate(job, ui, Path("busy.qvi"), nullptr));
  EXPECT_FALSE(LoadLoadCaseTemplate(job, ui, Path("busy.TemPlateQv"), nullptr, nullptr));
  EXPECT_EQ(ui.TextNumbers(), (std::vector<int>{1444, 1444}));
  EXPECT_EQ(ui.beeps, 2);
  // A file that does not exist gets its own message, 1445, and not the one for a file in use.
  EXPECT_FALSE(LoadLoadCaseTemplate(job, ui, Path("none.TemPlateQv"), nullptr, nullptr));
  EXPECT_EQ(ui.TextNumbers().back(), 1445);
}

}  // namespace
}  // namespace quorv::load_case_files_test
