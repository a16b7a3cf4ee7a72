// The About box: the About text in four languages, the maker's logo and a
// link to the maker's homepage.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/clickable_label.h"
#include "ui/web_links.h"

namespace orvalen {

class TForm1;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Links must outlive the box.
  TForm2(TForm1& Owner, WebLinkOpener& Links);

  // Shows the box modally: centred over the main window the first time, at
  // its last place afterwards.
  void Execute();

  // Gives the box its copy of the logo, drawn opaque at its own size.
  void SetLogo(const QImage& Logo);

  void Button1Click();
  void Label1Click();
  void Image1Click();
  void FormActivate();

  QPlainTextEdit* Memo1;
  ClickableLabel* Label1;
  ClickableLabel* Image1;
  QPushButton* Button1;

 protected:
  bool event(QEvent* event) override;

 private:
  TForm1& owner_;
  WebLinkOpener& links_;
  bool placed_ = false;
};

}  // namespace orvalen
