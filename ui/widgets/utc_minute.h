// The date fields of a moment of the system clock, to the minute.
#pragma once

#include <QDateTime>

#include "view/session.h"

namespace orvalen {

// The calendar minute of moment in UTC (seconds dropped, not rounded), as
// the Now button and the command line's default date take it.
inline DateFields dateFieldsOf(const QDateTime& moment) {
  const QDateTime utc = moment.toUTC();
  return {utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(),
          utc.time().minute()};
}

}  // namespace orvalen
