#include "model/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorv {

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyPath(std::string_view group, std::string_view key) {
  return ToQString(group) + QLatin1Char('/') + ToQString(key);
}

// Values come back typed when this process wrote them (the file cache of
// QSettings keeps the variant) and as text when they were read from disk, so
// every conversion takes both forms.

std::optional<std::int64_t> WholeNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return value.toLongLong();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      bool ok = false;
      const std::int64_t number = value.toString().trimmed().toLongLong(&ok, 10);
      if (ok) return number;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> ToBool(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  }
  const std::optional<std::int64_t> number = WholeNumber(value);
  if (number && (*number == 0 || *number == 1)) return *number == 1;
  return std::nullopt;
}

std::optional<std::int32_t> ToInt(const QVariant& value) {
  const std::optional<std::int64_t> number = WholeNumber(value);
  if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
      *number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*number);
}

std::optional<double> ToDouble(const QVariant& value) {
  double number = 0.0;
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      number = value.toDouble();
      break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      // from_chars reads '.' whatever the locale.
      std::string text = value.toString().trimmed().toStdString();
      std::string_view digits = text;
      if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
      break;
    }
    default:
      return std::nullopt;
  }
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::string> ToString(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
      return value.toString().toStdString();
    case QMetaType::QStringList:
      // An unquoted text with commas, as a hand-edited file may hold it.
      return value.toStringList().join(QLatin1Char(',')).toStdString();
    default:
      return std::nullopt;
  }
}

// Whether a value as the file holds it ends on its own line: QSettings
// reads on, over the line ends, after a quote that is not closed or a
// backslash at the end, and so takes every key that follows for part of the
// value. It never writes either.
bool ValueEndsOnItsLine(const QByteArray& value) {
  bool quoted = false;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == '\\') {
      if (++i == value.size()) return false;
    } else if (value[i] == '"') {
      quoted = !quoted;
    }
  }
  return !quoted;
}

}  // namespace

QString DefaultSettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quorv/quorv.ini");
}

SettingsStore::SettingsStore(QString filePath) : path_(std::move(filePath)) {}

bool SettingsStore::Parses() const {
  {
    QSettings file(path_, QSettings::IniFormat);
    if (file.status() == QSettings::FormatError) return false;
  }
  // QSettings takes a file whose line ends were lost for a group of a long
  // name: every line must be a group line, a key line, a comment or blank.
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return true;  // nothing there to lose
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') ? !line.endsWith(']') : !line.contains('=')) return false;
    if (!line.startsWith('[') && !ValueEndsOnItsLine(line.mid(line.indexOf('=') + 1)))
      return false;
  }
  return true;
}

bool SettingsStore::GroupExists(std::string_view group) const {
  QSettings file(path_, QSettings::IniFormat);
  file.beginGroup(ToQString(group));
  return !file.allKeys().isEmpty();
}

bool SettingsStore::Contains(std::string_view group, std::string_view key) const {
  QSettings file(path_, QSettings::IniFormat);
  return file.contains(KeyPath(group, key));
}

QVariant SettingsStore::Value(std::string_view group, std::string_view key) const {
  QSettings file(path_, QSettings::IniFormat);
  return file.value(KeyPath(group, key));
}

std::optional<bool> SettingsStore::ReadBool(std::string_view group, std::string_view key) const {
  return ToBool(Value(group, key));
}

std::optional<std::int32_t> SettingsStore::ReadInt(std::string_view group,
                                                   std::string_view key) const {
  return ToInt(Value(group, key));
}

std::optional<double> SettingsStore::ReadDouble(std::string_view group,
                                                std::string_view key) const {
  return ToDouble(Value(group, key));
}

std::optional<std::string> SettingsStore::ReadString(std::string_view group,
                                                     std::string_view key) const {
  return ToString(Value(group, key));
}

namespace {

// A damaged file reports FormatError, yet QSettings still writes what it
// parsed together with the new value; only AccessError means the value is lost.
bool WriteValue(const QString& path, const QString& key, const QVariant& value) {
  QSettings file(path, QSettings::IniFormat);
  file.setValue(key, value);
  file.sync();
  return file.status() != QSettings::AccessError;
}

}  // namespace

bool SettingsStore::WriteBool(std::string_view group, std::string_view key, bool value) {
  return WriteValue(path_, KeyPath(group, key), value);
}

bool SettingsStore::WriteInt(std::string_view group, std::string_view key, std::int32_t value) {
  return WriteValue(path_, KeyPath(group, key), value);
}

bool SettingsStore::WriteDouble(std::string_view group, std::string_view key, double value) {
  // Written as text of our own: the shortest form that reads back exactly,
  // with '.', and never QSettings' binary variant form.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return WriteValue(path_, KeyPath(group, key), QString::fromLatin1(buffer, end - buffer));
}

bool SettingsStore::WriteString(std::string_view group, std::string_view key,
                                std::string_view value) {
  return WriteValue(path_, KeyPath(group, key), ToQString(value));
}

bool SettingsStore::RemoveGroup(std::string_view group) {
  QSettings file(path_, QSettings::IniFormat);
  file.remove(ToQString(group));
  file.sync();
  return file.status() != QSettings::AccessError;
}

namespace {

SettingsStore*& ReplacedStore() {
  static SettingsStore* store = nullptr;
  return store;
}

}  // namespace

SettingsStore& AppSettingsStore() {
  if (SettingsStore* replaced = ReplacedStore()) return *replaced;
  static SettingsStore store;
  return store;
}

ScopedSettingsStore::ScopedSettingsStore(const QString& filePath)
    : store_(filePath), previous_(ReplacedStore()) {
  ReplacedStore() = &store_;
}

ScopedSettingsStore::~ScopedSettingsStore() {
  ReplacedStore() = previous_;
}

}  // namespace quorv
