// The Files menu's DXF import: what it asks, and that a refused file leaves
// the job, its kind and the earlier-import mark as they were.
#include "shell/dxf_import_command.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "jobfile/dxf_import.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell_test_support.h"

namespace quorv::dxf_import_command_test {
namespace {

using shell_test::ShellFixture;

std::string Fixture(const std::string& name) {
  return std::string(QUORV_TEST_DATA_DIR) + "/../../jobfile/data/" + name;
}

class DxfImportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_unique<ScopedSettingsStore>(dir_.filePath("settings.ini"));
    AppSettings() = Settings();
    f = std::make_unique<ShellFixture>();
    f->state.StartFolder = dir_.path().toStdString();
  }
  // Runs the command on `file`; true when the factor window was asked for.
  bool Import(const std::string& file) {
    f->chooser.openAnswers.push_back(file);
    bool factor = false;
    ImportDxfFile(f->shell, [&factor] { factor = true; });
    return factor;
  }
  QTemporaryDir dir_;
  std::unique_ptr<ScopedSettingsStore> store_;
  std::unique_ptr<ShellFixture> f;
};

TEST_F(DxfImportCommandTest, ImportsIntoANewJob) {
  f->job.UnitSystem = {true, 1};
  EXPECT_FALSE(Import(Fixture("triangle.dxf")));
  EXPECT_EQ(f->chooser.openRequests[0].filter, Text(TextDxfFilter) + " {*.dxf}|*.dxf");
  EXPECT_EQ(f->chooser.openRequests[0].title, Text(TextDxfOpenTitle));
  EXPECT_EQ(f->job.NodeCount, 3);
  EXPECT_TRUE(f->state.Display.DxfImported);
  EXPECT_TRUE(f->state.Display.CoordinatesEntered);
  EXPECT_FALSE(f->state.JobSaved);
  EXPECT_TRUE(f->window.ItemChecked("Coordinaten"));
  EXPECT_TRUE(f->window.ItemEnabled("BerekeningStarten"));
  EXPECT_EQ(QDir(QString::fromStdString(AppSettings().DefaultDirectory)).canonicalPath(),
            QDir(QString::fromStdString(Fixture(""))).canonicalPath());

  // A drawing without units asks for the factor window.
  f->state.Display.DxfImported = false;
  EXPECT_TRUE(Import(Fixture("square_lwpolyline.dxf")));
  EXPECT_EQ(f->job.BeamCount, 4);
}

TEST_F(DxfImportCommandTest, RefusalsChangeNothing) {
  f->job.UnitSystem = {true, 1};
  Import(Fixture("triangle.dxf"));
  f->job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  const Job before = f->job;
  f->ui.events.clear();

  // Not answered Yes to 4596, and each file refused in its own way.
  struct Case {
    std::string file;
    std::vector<int> texts;
  };
  const Case cases[] = {
      {Fixture("missing.dxf"), {TextDxfImportAgain, TextDxfCannotOpen}},
      {Fixture("single_vertex.dxf"), {TextDxfImportAgain, TextDxfNoSegments}},
      {std::string(QUORV_TEST_DATA_DIR) + "/frame.txt", {TextDxfWrongExtension}},
  };
  for (const Case& c : cases) {
    f->ui.events.clear();
    if (c.texts.size() > 1) f->ui.answers.push_back(Answer::Yes);
    Import(c.file);
    EXPECT_EQ(f->ui.TextNumbers(), c.texts) << c.file;
    EXPECT_EQ(f->job, before) << c.file;
    EXPECT_TRUE(f->state.Display.DxfImported);
  }
  // Cancel in the dialog: nothing at all.
  f->ui.events.clear();
  f->chooser.openAnswers.push_back(std::nullopt);
  ImportDxfFile(f->shell, {});
  EXPECT_TRUE(f->ui.events.empty());
  EXPECT_EQ(f->job, before);
}

TEST_F(DxfImportCommandTest, ReimportAnsweredNoKeepsTheJobsData) {
  f->job.UnitSystem = {true, 1};
  Import(Fixture("triangle.dxf"));
  f->job.NodeSupports[1] = {0, 0, 0, 0, 0, 0};
  f->job.BeamProps.Descriptions[0] = "kept";
  f->ui.answers.push_back(Answer::No);
  Import(Fixture("square_lwpolyline.dxf"));
  EXPECT_EQ(f->ui.TextNumbers().front(), TextDxfImportAgain);
  EXPECT_EQ(f->job.NodeCount, 4);
  EXPECT_EQ(f->job.NodeSupports[1][0], 0.0);
  EXPECT_EQ(f->job.NodeSupports[4][0], FreeMarker);
  EXPECT_EQ(f->job.BeamProps.Descriptions[0], "kept");

  // Yes: a new job, the supports gone.
  f->ui.answers.push_back(Answer::Yes);
  Import(Fixture("triangle.dxf"));
  EXPECT_EQ(f->job.NodeSupports[1][0], FreeMarker);
  EXPECT_EQ(f->job.BeamProps.Descriptions[0], "");
}

}  // namespace
}  // namespace quorv::dxf_import_command_test
