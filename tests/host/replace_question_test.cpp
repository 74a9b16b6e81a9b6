// Every save of a side file asks before it replaces an existing file, with
// the same question Save As asks, and No leaves the file as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "host/file_chooser.h"
#include "jobfile/spectrum_parameters_file.h"
#include "loadcases/load_case_template.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "propcalc/item_list.h"
#include "sections/design_list_file.h"

namespace quorv::replace_question_test {
namespace {

// Gives the same fixed path for open and save and never a cancel, whatever the request holds.
// Saves that pick their file through a chooser can so be driven with the path the loop has built.
class FixedChooser : public FileChooser {
 public:
  explicit FixedChooser(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return path_; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return path_; }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One way of saving. `chosen` and `file` differ where the save puts its own extension in place of
// the given one: set.txt becomes set.TemPlateQv, while list.DesignList stays as it is.
struct Road {
  const char* name;
  const char* chosen;  // the name the dialog gives
  const char* file;    // the name the save writes
  // True means the file was written, false that the save did not go ahead. The lambdas below hold
  // the job by reference, so the table must not outlive it.
  std::function<bool(const std::string& chosen, UserInterface& ui)> save;
};

TEST(ReplaceQuestion, EverySideFileSaveAsksBeforeReplacingAndNoKeepsTheFile) {
  const ScopedSettings settings;
  // The question is compared word for word with English text below, so the language is pinned
  // here.
  const ScopedLanguage language(2);  // English
  AppSettings().SoundOnWarnings = false;
  Job job;
  const Road roads[] = {
      {"load-case template", "set.txt", "set.TemPlateQv",
       [&](const std::string& c, UserInterface& ui) {
         return SaveLoadCaseTemplate(job, ui, c, nullptr);
       }},
      {"spectrum parameters", "spectrum.txt", "spectrum.SpectrumQv",
       [&](const std::string& c, UserInterface& ui) {
         return SaveSpectrumParameters(c, job.Earthquake, ui);
       }},
      {"2D design list", "list.DesignList", "list.DesignList",
       [&](const std::string& c, UserInterface& ui) {
         FixedChooser chooser(c);
         return SaveDesignListCommand(chooser, job, ui, "/");
       }},
      {"3D design list", "list3.DesignList3D", "list3.DesignList3D",
       [&](const std::string& c, UserInterface& ui) { return SaveDesignList3DFile(c, job, ui); }},
      {"section calculator item list", "items.PropCalc2D", "items.PropCalc2D",
       [&](const std::string& c, UserInterface& ui) {
         FixedChooser chooser(c);
         std::string folder = "/";
         return SaveItemList(ItemList(false), "Frame", chooser, folder, false, ui);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // A new directory for each road, deleted at the end of its pass, so the first save cannot meet
    // a file left by an earlier one.
    const QTemporaryDir dir;
    const std::string chosen = dir.filePath(road.chosen).toStdString();
    const std::string file = dir.filePath(road.file).toStdString();

    // A new name: written without a question.
    RecordingUserInterface first;
    ASSERT_TRUE(road.save(chosen, first));
    EXPECT_TRUE(first.events.empty());
    // Kept as the reference for the Yes step, which requires that saving the same job again gives
    // the same bytes.
    const std::string written = ReadAll(file);
    ASSERT_FALSE(written.empty());

    // An existing file and No: the question names the file, and the file
    // stays as it was.
    std::ofstream(file, std::ios::binary) << "keep me";
    RecordingUserInterface no;
    no.answers = {Answer::No};
    EXPECT_FALSE(road.save(chosen, no));
    ASSERT_FALSE(no.events.empty());
    const auto& ask = no.events.front();
    EXPECT_EQ(ask.type, RecordingUserInterface::Event::Type::Ask);
    EXPECT_EQ(ask.textNo, TextFileExists1);
    // The path is the one that gets written, not the one chosen: for set.txt the question names
    // set.TemPlateQv, so the extension must be settled before the question is put.
    EXPECT_EQ(ask.text, "The file " + file + " already exist. Should it be written over ?");
    EXPECT_EQ(ask.buttons, Buttons::YesNo);
    EXPECT_EQ(ReadAll(file), "keep me");

    // Yes replaces it.
    RecordingUserInterface yes;
    yes.answers = {Answer::Yes};
    EXPECT_TRUE(road.save(chosen, yes));
    // Exactly one text is allowed here, whereas after No just the first event is examined.
    EXPECT_EQ(yes.TextNumbers(), std::vector<int>{TextFileExists1});
    EXPECT_EQ(ReadAll(file), written);
  }
}

}  // namespace
}  // namespace quorv::replace_question_test
