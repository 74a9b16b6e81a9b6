// Helpers shared by the input-echo tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimeZone>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/settings.h"
#include "runcontrol/input_echo_2d.h"

namespace quorv {

// The lines of a file's bytes, split at CR LF; a last line without its line
// end is kept as it stands.
inline std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

namespace echo_test {

// n blanks.
inline std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Lines with CR LF ends, as the file holds them.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// The output settings and the language a test chooses, put back afterwards.
class OutputStyle {
 public:
  explicit OutputStyle(bool rtf, bool scientific = false) {
    AppSettings().RtfOutput = rtf;
    AppSettings().ScientificFormat = scientific;
    AppSettings().ExternalTextProcessor = 0;
    AppSettings().SoundOnWarnings = false;
    CurrentLanguage().LanguageResOffset = EnglishResOffset;
  }

 private:
  ScopedSettings settings_;
  ScopedLanguage language_;
};

// A clock fixed at 4 March 2026, 09:05:07 UTC, read in the Dutch locale
// ("dd-MM-yyyy", "HH:mm:ss t"), and a probe that says no file is held
// unless asked.
inline InputEchoEnvironment FixedEnvironment(bool held = false) {
  InputEchoEnvironment env;
  env.FileHeldByOtherProgram = [held](const std::string&) { return held; };
  env.Now = [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7), QTimeZone::utc()); };
  env.Locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
  return env;
}

// A test with a folder of its own for the output files, removed afterwards.
class EchoFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("quorv_echo_file_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
};

}  // namespace echo_test
}  // namespace quorv
