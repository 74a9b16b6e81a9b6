// The text of the clock at the right of the tool bar.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace quorv {

// `time` in the locale's long time format without its time zone: the
// zone name adds nothing on a desktop clock, but a 12-hour locale's AM/PM
// must stay.
QString ClockText(const QLocale& locale, const QTime& time);

}  // namespace quorv
