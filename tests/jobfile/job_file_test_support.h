// Small helpers of the job-file tests: files in a temporary folder, the
// fixtures, and the 2D sections read and written through the frames.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "jobfile/job_file_frame.h"
#include "jobfile/job_sections_2d.h"
#include "model/cp1252.h"
#include "model/recording_user_interface.h"

namespace quorv::testing {

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string FixtureBytes(const std::string& name) {
  return ReadFileBytes(std::string(QUORV_TEST_DATA_DIR) + "/" + name);
}

// The entries of a folder, "." and ".." left out, hidden files included.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const QString& name :
       QDir(QString::fromStdString(folder))
           .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    names.push_back(name.toStdString());
  }
  return names;
}

// A temporary folder for the files of one test.
class TempFolder {
 public:
  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  std::string Folder() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

inline JobFileStatus Read2D(const std::string& path, Job& job, ProgramState& state,
                            UserInterface& ui) {
  return ReadJobFile(path, JobSections2D(), job, state, ui);
}

inline JobFileStatus Write2D(const std::string& path, Job& job, const ProgramState& state,
                             UserInterface& ui) {
  return WriteJobFile(path, JobSections2D(), job, state, ui);
}

// Reads file contents given as text with LF line ends (turned into CR LF).
inline JobFileStatus ReadText2D(const std::string& text, Job& job, ProgramState& state) {
  TempFolder folder;
  const std::string path = folder.Path("job.qvi");
  WriteFileBytes(path, ToCrLf(text));
  RecordingUserInterface ui;
  return Read2D(path, job, state, ui);
}

// The bytes the 2D writer gives for a job.
inline std::string Bytes2D(Job job, const ProgramState& state = {}) {
  return JobFileBytes(JobSections2D(), job, state);
}

// The lines of file bytes, without their CR LF.
inline std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace quorv::testing
