// The per-user store of the program's settings: an INI file read and written
// through QSettings. Every setting of the program lives under the group
// MainSettingsKey, one subgroup per setting, the key being the value's name;
// other parts of the program keep groups of their own beside it (print
// margins, the rights test, the screen size, the recent-file lists).
//
// The store opens the file afresh for every access, so a value is on disk as
// soon as its write returns and a second store on the same file sees it.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorv {

// The one spelling of the group of the program's own settings.
inline constexpr std::string_view MainSettingsKey = "QUORV2.Instel";

// The program's own settings file in the user's configuration folder.
QString DefaultSettingsFilePath();

class SettingsStore {
 public:
  explicit SettingsStore(QString filePath = DefaultSettingsFilePath());

  const QString& FilePath() const { return path_; }

  // False when the start-up rights test could not write the store; the
  // setting readers and writers then do nothing. The generic access below does
  // not look at it: the rights test itself and the recent-file lists must
  // reach the store regardless, and other callers check the flag themselves.
  bool RegistryUsable = true;

  // False when the file is there but does not parse as a whole (line ends
  // lost, a line too long, a value whose quote is not closed): a write would
  // keep only what parsed, and what the library made of the rest.
  bool Parses() const;

  // Groups are '/'-separated paths ("RichPrint.Settings/Marges"). A group
  // exists when it holds a key at any depth.
  bool GroupExists(std::string_view group) const;
  bool Contains(std::string_view group, std::string_view key) const;

  // A key that is absent, or whose text does not convert to the type, gives
  // nullopt. Booleans accept true/false in any case and 1/0; numbers use '.'
  // whatever the locale. Of a damaged file only the lines that parse count; a
  // file that cannot be read at all reads as empty.
  std::optional<bool> ReadBool(std::string_view group, std::string_view key) const;
  std::optional<std::int32_t> ReadInt(std::string_view group, std::string_view key) const;
  std::optional<double> ReadDouble(std::string_view group, std::string_view key) const;
  std::optional<std::string> ReadString(std::string_view group, std::string_view key) const;

  // Each write goes to disk at once; false when the file could not be written.
  bool WriteBool(std::string_view group, std::string_view key, bool value);
  bool WriteInt(std::string_view group, std::string_view key, std::int32_t value);
  bool WriteDouble(std::string_view group, std::string_view key, double value);
  bool WriteString(std::string_view group, std::string_view key, std::string_view value);
  // Removes the group with everything below it.
  bool RemoveGroup(std::string_view group);

 private:
  // The stored value as QSettings gives it (invalid when absent).
  QVariant Value(std::string_view group, std::string_view key) const;

  QString path_;
};

// The store the program uses, on DefaultSettingsFilePath() unless a
// ScopedSettingsStore is alive.
SettingsStore& AppSettingsStore();

// Makes AppSettingsStore() a store on `filePath` for the life of the object,
// so that tests never touch the user's own settings.
class ScopedSettingsStore {
 public:
  explicit ScopedSettingsStore(const QString& filePath);
  ~ScopedSettingsStore();
  ScopedSettingsStore(const ScopedSettingsStore&) = delete;
  ScopedSettingsStore& operator=(const ScopedSettingsStore&) = delete;

  SettingsStore& Store() { return store_; }

 private:
  SettingsStore store_;
  SettingsStore* previous_;
};

}  // namespace quorv
