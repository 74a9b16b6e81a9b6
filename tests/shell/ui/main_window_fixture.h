// A main window on its own temporary configuration folder, settings store,
// trash folder, file dialogs and error list, for the tests that drive the
// window through its menu.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "../shell_test_support.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/rights_test.h"
#include "shell/ui/main_window.h"

namespace quorv::shell_test {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
    // The trash and the program's own configuration files (window places)
    // go into the temporary folder too.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
      // Made beforehand: the trash is placed elsewhere when its data folder
      // is missing.
      const QString folder = dir.filePath(QString::fromUtf8(name));
      QDir().mkpath(folder);
      qputenv(name, folder.toUtf8());
    }
  }
  void TearDown() override {
    window.reset();
    for (auto v = saved_.rbegin(); v != saved_.rend(); ++v) {
      if (v->set)
        qputenv(v->name, v->value);
      else
        qunsetenv(v->name);
    }
    saved_.clear();
  }

  MainWindow& Start(std::vector<std::string> arguments = {}) {
    MainWindowOptions options;
    options.store = &storeScope.Store();
    options.arguments = std::move(arguments);
    options.isUserAdmin = [] { return false; };
    options.chooser = &chooser;
    options.errors = &errors;
    window = std::make_unique<MainWindow>(job, state, ui, std::move(options));
    return *window;
  }

  SettingsStore& Store() { return storeScope.Store(); }
  QString ConfigFolder() { return ConfigurationFolder(Store()); }
  std::string File(const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
  // The small 2D job (3 nodes, 2 beams, 1 load case) under `name`.
  std::string CopyJob(const char* name) {
    const std::string target = File(name);
    const QString source = QDir::cleanPath(
        QStringLiteral(QUORV_TEST_DATA_DIR "/../../engine2d/data/fixed_fixed_beam.qvi"));
    EXPECT_TRUE(QFile::copy(source, QString::fromStdString(target)));
    QFile::setPermissions(QString::fromStdString(target), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadUser | QFile::WriteUser);
    return target;
  }
  std::string WriteText(const char* name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(File(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return File(name);
  }
  // Reads `file` through "Load input" as the user would, its questions
  // answered OK, and forgets what it showed.
  void ReadThroughMenu(const std::string& file) {
    chooser.openAnswers = {file};
    ui.answers = {Answer::Ok, Answer::Ok};
    Trigger("InlezenGeg");
    for (int k = 0; k < 3; ++k) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    ui.events.clear();
    ui.answers.clear();
  }
  void Trigger(const char* item) {
    QAction* action = window->MenuAction(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }

  QTemporaryDir dir;
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  ScopedSettingsStore storeScope{dir.filePath(QStringLiteral("config/quorv.ini"))};
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  FakeFileChooser chooser;
  RecordingErrorSink errors;
  std::unique_ptr<MainWindow> window;

 private:
  struct SavedVariable {
    const char* name;
    bool set;
    QByteArray value;
  };
  std::vector<SavedVariable> saved_;
};

}  // namespace quorv::shell_test
