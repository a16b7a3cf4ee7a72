// A field of an instant to the minute in UT, "yyyy-MM-dd HH:mm", within the
// span the windows reach: 1900-01-01 00:00 .. 2300-12-31 23:59 UT. The
// events window's span and the animation dialog's start and end.
#pragma once

#include <QDateTime>
#include <QDateTimeEdit>

namespace orvalen {

class InstantField : public QDateTimeEdit {
  Q_OBJECT

 public:
  // The bounds of every instant field.
  static const QDateTime FirstInstant;
  static const QDateTime LastInstant;

  // A field named name (its objectName), owned by parent, showing
  // FirstInstant.
  InstantField(QWidget* parent, const char* name);

  // The instant shown, as a Julian day (UT).
  double julianDay() const;
  // Shows the minute nearest julianDay (UT), or the nearer bound beyond them;
  // a day that names no date the field can show (NaN, infinite, or too far
  // for any calendar) shows FirstInstant.
  void setJulianDay(double julianDay);

  // The Julian day (UT) of an instant to the minute.
  static double julianDayOf(const QDateTime& instant);
};

}  // namespace orvalen
