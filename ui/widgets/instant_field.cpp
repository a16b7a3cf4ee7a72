#include "ui/widgets/instant_field.h"

#include "ephemeris/calendar.h"
#include "view/session.h"

namespace orvalen {
namespace {

QDateTime utc(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The minute nearest julianDay (UT), or FirstInstant when it names no date.
QDateTime instantOf(double julianDay) {
  const DateFields t = NearestMinute(julianDay);
  const QDateTime instant = utc(t.Year, t.Month, t.Day, t.Hour, t.Minute);
  return instant.isValid() ? instant : InstantField::FirstInstant;
}

}  // namespace

const QDateTime InstantField::FirstInstant = utc(1900, 1, 1, 0, 0);
const QDateTime InstantField::LastInstant = utc(2300, 12, 31, 23, 59);

InstantField::InstantField(QWidget* parent, const char* name) : QDateTimeEdit(parent) {
  setObjectName(name);
  setTimeSpec(Qt::UTC);
  setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  setDateTimeRange(FirstInstant, LastInstant);
  setDateTime(FirstInstant);
}

double InstantField::julianDay() const { return julianDayOf(dateTime()); }

// The field's range brings an instant beyond the bounds to the nearer one.
void InstantField::setJulianDay(double julianDay) { setDateTime(instantOf(julianDay)); }

double InstantField::julianDayOf(const QDateTime& instant) {
  const QDate d = instant.date();
  const QTime t = instant.time();
  return DateToJulianDay(d.year(), static_cast<uint16_t>(d.month()), static_cast<uint16_t>(d.day()),
                         static_cast<uint16_t>(t.hour()), static_cast<uint16_t>(t.minute()), 0, 0);
}

}  // namespace orvalen
