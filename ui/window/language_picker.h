// The language picker: four rows of heading, flag and underlined name. A
// flag or a name chooses its language at once; OK closes.
#pragma once

#include <QDialog>

#include "lang/languages.h"

class QLabel;
class QPushButton;

namespace orvalen {

class ClickableLabel;

class LanguagePicker : public QDialog {
  Q_OBJECT

 public:
  // Owner is the main window, over which the picker is centred.
  explicit LanguagePicker(QWidget& owner);

  // Shows the picker modally: centred over the main window the first time,
  // at that same place every later time.
  void execute();

 signals:
  // A flag, a name or the key of the name's first letter chose Lang.
  void languageChosen(Language lang);

 private:
  QWidget& owner_;
  bool placed_ = false;
  QPoint place_;
};

}  // namespace orvalen
