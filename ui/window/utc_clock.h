// Where the program reads the present instant from.
#pragma once

#include <QDateTime>

namespace orvalen {

// The system clock in Universal Time, behind an interface so that tests can
// set the time.
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  // The current date and time, in UTC.
  virtual QDateTime nowUtc() const = 0;
};

// The real clock of the operating system.
class SystemUtcClock : public UtcClock {
 public:
  QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

}  // namespace orvalen
