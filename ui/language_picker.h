// The language picker: four rows of heading, flag and underlined name. A
// flag or a name applies its language to the main window at once, by
// clicking the main window's hidden button of that language; OK closes.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/clickable_label.h"

namespace orvalen {

class TForm1;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(TForm1& Owner);

  // Shows the picker modally: centred over the main window the first time,
  // at that same place every later time.
  void Execute();

  void Button1Click();

  QLabel *Label4, *Label3, *Label8, *Label7;          // headings
  ClickableLabel *Image2, *Image1, *Image3, *Image4;  // flags: pl, en, de, fr
  ClickableLabel *Label2, *Label1, *Label5, *Label6;  // names: pl, en, de, fr
  QPushButton* Button1;

 private:
  TForm1& owner_;
  bool placed_ = false;
  QPoint place_;
};

}  // namespace orvalen
