#include "shell/recent_files.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>

#include "host/shell_window.h"
#include "model/settings_store.h"

namespace quorv {

namespace {

const std::string EmptyEntry;

// Where one list lives in the store.
struct ListPlace {
  const char* file;     // the INI file, or the first level of the store's group
  const char* section;  // the section of the INI file, or the second level
};

constexpr ListPlace EditorPlace{"TEXTEDIT.INI", "MRU"};
constexpr ListPlace JobPlace{"GEGEVENS.INI", "MRUG"};

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IniFilePath(const RecentFileStore& where, const ListPlace& place) {
  QString folder = ToQString(where.configFolder);
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder + QLatin1String(place.file);
}

std::string StoreGroup(const ListPlace& place) {
  return std::string(place.file) + "/" + place.section;
}

// An entry as QSettings gives it back. A hand-edited file may hold a name
// with commas without quotes, which QSettings reads as a list.
std::string EntryText(const QVariant& value) {
  if (!value.isValid()) return {};
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(QLatin1Char(',')).toStdString();
  return value.toString().toStdString();
}

void LoadList(RecentFileList& list, const RecentFileStore& where, const ListPlace& place) {
  std::vector<std::string> entries(static_cast<std::size_t>(list.Max()) + 1);
  if (where.useIniFiles) {
    QSettings file(IniFilePath(where, place), QSettings::IniFormat);
    file.beginGroup(QLatin1String(place.section));
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = EntryText(file.value(QString::number(i)));
  } else if (where.store != nullptr) {
    const std::string group = StoreGroup(place);
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = where.store->ReadString(group, std::to_string(i)).value_or(std::string());
  }
  list.SetEntries(std::move(entries));
}

bool WriteList(const RecentFileList& list, const RecentFileStore& where, const ListPlace& place) {
  if (where.useIniFiles) {
    // QSettings writes the whole file at the sync, through a temporary file
    // that replaces the old one: a file that cannot be written keeps what it
    // held.
    QSettings file(IniFilePath(where, place), QSettings::IniFormat);
    file.beginGroup(QLatin1String(place.section));
    for (std::size_t i = 0; i < list.Entries().size(); ++i)
      file.setValue(QString::number(i), ToQString(list.Entries()[i]));
    file.endGroup();
    file.sync();
    // A damaged file reports FormatError yet is written; only AccessError
    // means the entries are lost.
    return file.status() != QSettings::AccessError;
  }
  if (where.store == nullptr) return false;
  const std::string group = StoreGroup(place);
  for (std::size_t i = 0; i < list.Entries().size(); ++i)
    if (!where.store->WriteString(group, std::to_string(i), list.Entries()[i])) return false;
  return true;
}

// A '&' of a file name is shown as itself, not as the mnemonic of the item.
std::string MenuText(std::string_view prefix, const std::string& entry) {
  std::string text(prefix);
  for (char c : entry) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

void Display(const RecentFileList& list, ShellWindow& window, std::string_view itemPrefix,
             char firstLabel, std::string_view clearItem) {
  window.SetItemVisible(clearItem, list.AnySet());
  for (int i = 0; i <= list.Max(); ++i) {
    const std::string item = std::string(itemPrefix) + std::to_string(i + 1);
    const std::string& entry = list.Entry(i);
    const std::string prefix = {'&', static_cast<char>(firstLabel + i), ' '};
    window.SetItemText(item, MenuText(prefix, entry));
    window.SetItemVisible(item, !entry.empty());
  }
}

}  // namespace

RecentFileList::RecentFileList(int max) : max_(max), entries_(static_cast<std::size_t>(max) + 1) {}

const std::string& RecentFileList::Entry(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return EmptyEntry;
  return entries_[static_cast<std::size_t>(index)];
}

void RecentFileList::SetEntries(std::vector<std::string> entries) {
  entries.resize(static_cast<std::size_t>(max_) + 1);
  entries_ = std::move(entries);
}

void RecentFileList::Update(const std::string& name) {
  // An empty name would put an empty entry on top of the set ones.
  if (name.empty()) return;
  // Every earlier occurrence goes, also a second one that a hand-edited
  // store may hold.
  std::erase(entries_, name);
  entries_.resize(static_cast<std::size_t>(max_));
  entries_.insert(entries_.begin(), name);
}

bool RecentFileList::Remove(const std::string& name) {
  if (std::erase(entries_, name) == 0) return false;
  entries_.resize(static_cast<std::size_t>(max_) + 1);
  return true;
}

void RecentFileList::Clear() {
  for (std::string& entry : entries_) entry.clear();
}

bool RecentFileList::AnySet() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const std::string& entry) { return !entry.empty(); });
}

void LoadRecentFiles(RecentFileLists& lists, const RecentFileStore& where) {
  LoadList(lists.Editor, where, EditorPlace);
  LoadList(lists.Jobs, where, JobPlace);
}

bool WriteRecentFiles(const RecentFileLists& lists, const RecentFileStore& where) {
  return WriteList(lists.Editor, where, EditorPlace) && WriteList(lists.Jobs, where, JobPlace);
}

void MRUDisplay(const RecentFileList& editor, ShellWindow& window) {
  Display(editor, window, "MRU", '1', "Wissenlijst2");
}

void MRUGDisplay(const RecentFileList& jobs, ShellWindow& window) {
  Display(jobs, window, "MRUG", 'a', "Wissenlijst1");
}

}  // namespace quorv
