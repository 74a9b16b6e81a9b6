/*
 * Copies the locale's long format without its unquoted t letters, leaves quoted text in place, and
 * trims the space a dropped zone leaves behind.
 */
#include "shell/ui/clock_text.h"

namespace quorv {

QString ClockText(const QLocale& locale, const QTime& time) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString withoutZone;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('t')) continue;
    withoutZone += c;
  }
  return locale.toString(time, withoutZone.simplified());
}

}  // namespace quorv
