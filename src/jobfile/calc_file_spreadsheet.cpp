/*
 * Carries sheets to Calc and back through a file on disk. Opening builds an empty workbook in
 * memory and queues Publish on the event loop, so that cell and format calls made in the same
 * event still fill it. Publish writes the file and starts the office program; from then on filling
 * throws, and reads come from the saved file. book_ and published_ together hold the state: no
 * book means closed, an unpublished book is being filled, a published one is out with the user.
 * Closing resets both, so the next copy needs a new open.
 */
#include "jobfile/calc_file_spreadsheet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/regular_file.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Message numbers: each goes to Show or Ask and also to Text, which gives the wording.
constexpr int kNotAccessible = 4401;
constexpr int kSheetError = 4400;
constexpr int kNoSpreadsheet = 4407;
constexpr int kConfirmClose = 4397;

class QtOfficeProgram final : public OfficeProgram {
 public:
  std::string Find() override {
    for (const char* name : {"soffice", "libreoffice"}) {
      const QString path = QStandardPaths::findExecutable(name);
      if (!path.isEmpty()) return path.toStdString();
    }
    return {};
  }
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    // One QProcess serves every start, so a second start is turned down while the earlier process
    // runs.
    if (process_.state() != QProcess::NotRunning) return false;
    QStringList args;
    for (const std::string& a : arguments) args << Q(a);
    process_.setProgram(Q(program));
    process_.setArguments(args);
    process_.start();
    // Blocks for up to ten seconds and tells only that the process began, not that it opened the
    // file.
    return process_.waitForStarted(10000);
  }
  bool Running() override { return process_.state() != QProcess::NotRunning; }
  void Terminate() override {
    // Asked to end first and killed after three seconds; the last wait gives the killed process a
    // second to go.
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished(1000);
  }

 private:
  QProcess process_;
};

}  // namespace

std::unique_ptr<OfficeProgram> SystemOfficeProgram() {
  return std::make_unique<QtOfficeProgram>();
}

// For /c/sheet-1.fods this gives /c/.~lock.sheet-1.fods#. A relative name is taken from the
// current directory.
std::string CalcLockFileName(const std::string& fileName) {
  const QFileInfo info(Q(fileName));
  return QDir(info.absolutePath()).filePath(".~lock." + info.fileName() + "#").toStdString();
}

CalcFileSpreadsheet::CalcFileSpreadsheet(std::unique_ptr<OfficeProgram> office, std::string folder)
    : office_(std::move(office)), folder_(std::move(folder)), alive_(std::make_shared<bool>(true)) {}

// The queued Publish holds its own share of this flag, so it can still read it after the object is
// gone and then leaves the object alone.
CalcFileSpreadsheet::~CalcFileSpreadsheet() {
  *alive_ = false;
}

// ok turns false only when no office program is found. A failed write or start shows up later, in
// Publish, which reports through the ui kept here; ui therefore has to live at least until then.
void CalcFileSpreadsheet::OpenSpreadsheetSheet(const std::string& baseName, int count, bool& ok,
                                               bool perDirection, UserInterface& ui) {
  ok = true;
  ui_ = &ui;
  Settings& settings = AppSettings();
  if (settings.ExternalSpreadsheet == 0) {
    // The other spreadsheet program does not exist here: said once, then
    // Calc for the rest of the run.
    if (settings.SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, kNotAccessible, Text(kNotAccessible));
    settings.ExternalSpreadsheet = 1;
  }
  // The earlier copy goes first: this call clears book_, published_ and the file name that are set
  // anew below.
  CloseSpreadsheet(ui);
  program_ = office_->Find();
  if (program_.empty()) {
    ui.Show(MessageKind::Warning, kNoSpreadsheet, Text(kNoSpreadsheet));
    ok = false;
    return;
  }
  CalcWorkbook book;
  for (const std::string& name : WorkbookSheetNames(baseName, count, perDirection)) {
    CalcSheet sheet;
    // Saved looks the sheet up by this cleaned name, so the name written and the name searched for
    // stay the same.
    sheet.name = CalcSheetName(name);
    book.sheets.push_back(std::move(sheet));
  }
  book_ = std::move(book);
  active_ = 0;
  // The serial number keeps two names apart that are made within the same millisecond.
  static int serial = 0;
  QDir().mkpath(Q(folder_));
  fileName_ = QDir(Q(folder_))
                  .absoluteFilePath(QStringLiteral("sheet-%1-%2-%3.fods")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QDateTime::currentMSecsSinceEpoch())
                                        .arg(++serial))
                  .toStdString();
  // Every write of this copy lands in the workbook before it is published.
  if (!publishPending_ && QCoreApplication::instance() != nullptr) {
    // A second open before the timer fires uses the call already queued, which then publishes the
    // newer workbook. Without an application object nothing is queued, and Publish has to be
    // called directly.
    publishPending_ = true;
    std::shared_ptr<bool> alive = alive_;
    QTimer::singleShot(0, QCoreApplication::instance(), [this, alive] {
      if (*alive) Publish();
    });
  }
}

// Clearing the flag first lets the next open queue a new call. There is nothing to do when the
// workbook was closed in the meantime or already published by a direct call.
void CalcFileSpreadsheet::Publish() {
  publishPending_ = false;
  if (!book_ || published_) return;
  book_->active = active_;
  // Kept so that Saved can tell an untouched file from one saved in Calc.
  writtenBytes_ = WriteFods(*book_);
  std::string reason;
  const bool written = ReplaceFile(fileName_, writtenBytes_, reason);
  published_ = written;
  // A failed write skips the start; both failures end in the same message and a closed link.
  started_ = written && office_->Start(program_, {"--calc", "--nologo", "--norestore", fileName_});
  if (!started_) {
    if (ui_ != nullptr) {
      ui_->Show(MessageKind::Error, kNotAccessible, Text(kNotAccessible));
      CloseSpreadsheet(*ui_);
    }
  }
}

void CalcFileSpreadsheet::CloseSpreadsheet(UserInterface& ui) {
  // Only a process this link started, and only while it still runs: the
  // start script may have handed the file to an office program already
  // running, which is not ours to end.
  if (started_ && office_->Running()) office_->Terminate();
  started_ = false;
  bool failed = false;
  // A file with a lock file beside it is left in place; RemoveLeftFiles can take it once the lock
  // is gone.
  if (!fileName_.empty() && QFileInfo::exists(Q(fileName_)) &&
      !QFileInfo::exists(Q(CalcLockFileName(fileName_))))
    failed = !QFile::remove(Q(fileName_));
  // The link counts as closed even when the file could not be removed; the message follows after
  // the state is cleared.
  book_.reset();
  saved_.reset();
  published_ = false;
  active_ = 0;
  fileName_.clear();
  writtenBytes_.clear();
  if (failed) ui.Show(MessageKind::Error, kSheetError, Text(kSheetError));
}

// A closed link answers true without a question. This only asks; closing is left to the caller.
bool CalcFileSpreadsheet::ConfirmCloseSpreadsheet(UserInterface& ui) {
  if (!IsSpreadsheetOpen()) return true;
  return ui.Ask(MessageKind::Warning, kConfirmClose, Text(kConfirmClose), Buttons::YesNo) ==
         Answer::Yes;
}

bool CalcFileSpreadsheet::IsSpreadsheetOpen() {
  if (!book_) return false;
  if (!published_) return true;  // being filled
  return QFileInfo::exists(Q(CalcLockFileName(fileName_)));
}

// Sheets count from 1 here and from 0 in active_; a number outside the workbook changes nothing.
// The parsed sheet is dropped because it belongs to the sheet selected before.
void CalcFileSpreadsheet::SelectWorksheet(int sheet) {
  if (!book_ || sheet < 1 || sheet > static_cast<int>(book_->sheets.size())) return;
  active_ = sheet - 1;
  saved_.reset();
}

CalcSheet& CalcFileSpreadsheet::Filling() {
  if (!book_) throw SpreadsheetError{"no workbook"};
  // The file is out of our hands once published; the callers open a new
  // workbook for every copy.
  if (published_) throw SpreadsheetError{"workbook already published"};
  return book_->sheets[static_cast<std::size_t>(active_)];
}

// The file is parsed once and the result serves all further reads until LastFilledRow,
// SelectWorksheet or closing drops it.
const FodsSheet& CalcFileSpreadsheet::Saved() {
  if (saved_) return *saved_;
  if (!book_) throw SpreadsheetError{"no workbook"};
  const RegularFileRead file =
      ReadRegularFile(fileName_, static_cast<std::uint64_t>(CalcMaxFileBytes));
  if (file.outcome == RegularFileRead::Outcome::TooLarge) throw SpreadsheetError{"file too large"};
  if (!file.ok()) throw SpreadsheetError{"cannot read the sheet"};
  const std::string_view view(file.bytes);
  // Bytes equal to those Publish wrote mean that no save has changed the file, so there is nothing
  // of the user's to paste.
  if (view == writtenBytes_) {
    if (ui_ != nullptr) ui_->Show(MessageKind::Warning, TextSheetNotSaved, Text(TextSheetNotSaved));
    throw SpreadsheetError{"sheet not saved", true};
  }
  saved_ = ReadFodsSheet(view, book_->sheets[static_cast<std::size_t>(active_)].name);
  return *saved_;
}

void CalcFileSpreadsheet::SetCellValue(int row, int col, const SpreadsheetValue& value) {
  CalcSheet& sheet = Filling();
  if (row < 1 || col < 1) throw SpreadsheetError{"no cell"};
  // Cells past the sheet's limits are dropped silently, while a row or column below 1 is an error.
  if (row > CalcMaxRow || col > CalcMaxColumn) return;
  // An empty value removes the entry, so the last key in the map stays the last filled row.
  if (std::holds_alternative<std::monostate>(value))
    sheet.cells.erase({row, col});
  else
    sheet.cells[{row, col}] = value;
}

SpreadsheetValue CalcFileSpreadsheet::GetCellValue(int row, int col) {
  if (book_ && !published_) {
    const CalcSheet& sheet = book_->sheets[static_cast<std::size_t>(active_)];
    const auto it = sheet.cells.find({row, col});
    return it == sheet.cells.end() ? SpreadsheetValue{} : it->second;
  }
  return Saved().Cell(row, col);
}

// With values down to row 12 and an offset of 3 the result is 9; an empty sheet gives -3, so
// callers must expect results below zero.
int CalcFileSpreadsheet::LastFilledRow(const std::string& cell, int offset) {
  CellOf(cell);  // a name that is no cell is refused
  if (book_ && !published_) {
    const CalcSheet& sheet = book_->sheets[static_cast<std::size_t>(active_)];
    return (sheet.cells.empty() ? 0 : sheet.cells.rbegin()->first.first) - offset;
  }
  // A paste starts here: the file as saved now, read whole.
  saved_.reset();
  return Saved().LastUsedRow() - offset;
}

void CalcFileSpreadsheet::SetRangeNumberFormat(const std::string& first, const std::string& last,
                                               const std::string& format) {
  Filling().numberFormats.emplace_back(RangeOf(first, last), format);
}

void CalcFileSpreadsheet::FreezePanesAtCell(const std::string& cell) {
  // "A5" freezes the four rows above it, "A1" none; the column plays no part.
  Filling().frozenRows = std::min(CellOf(cell).first, CalcMaxRow) - 1;
}

void CalcFileSpreadsheet::SetRangeColor(const std::string& first, const std::string& last,
                                        SpreadsheetColor color) {
  Filling().colors.emplace_back(RangeOf(first, last), color);
}

// Any call protects the sheet, even one that unlocks: cells outside all ranges stay locked by the
// default in CellStyle, and the unlocked ranges are the ones left open to typing.
void CalcFileSpreadsheet::SetRangeLocked(const std::string& first, const std::string& last,
                                         bool locked) {
  CalcSheet& sheet = Filling();
  sheet.locked.emplace_back(RangeOf(first, last), locked);
  sheet.isProtected = true;
}

void CalcFileSpreadsheet::SetColumnWidth(const std::string& first, const std::string& last,
                                         double width) {
  CalcSheet& sheet = Filling();
  const CellRange range = RangeOf(first, last);
  // A width of 10 is stored as 20 mm; columns past the limit are left out.
  for (int c = range.firstCol; c <= std::min(range.lastCol, CalcMaxColumn); ++c)
    sheet.columnWidthsMm[c] = width * 2.0;
}

void CalcFileSpreadsheet::SetRangeFontSize(const std::string& first, const std::string& last,
                                           double size) {
  Filling().fontSizes.emplace_back(RangeOf(first, last), size);
}

std::string CalcFileSpreadsheet::GetSheetName() {
  return book_ ? book_->sheets[static_cast<std::size_t>(active_)].name : std::string();
}

void CalcFileSpreadsheet::RemoveLeftFiles() {
  const QDir dir(Q(folder_));
  for (const QFileInfo& info : dir.entryInfoList({"*.fods"}, QDir::Files)) {
    // The open link's own file may not have its lock file yet, so it is passed over by name.
    if (info.absoluteFilePath().toStdString() == fileName_) continue;
    if (!QFileInfo::exists(Q(CalcLockFileName(info.absoluteFilePath().toStdString()))))
      QFile::remove(info.absoluteFilePath());
  }
}

}  // namespace quorv
