// The About box: the About text in four languages, the maker's logo and a
// link to the maker's homepage.
#pragma once

#include <QDialog>
#include <QImage>

#include "ui/window/web_links.h"

class QPlainTextEdit;
class QPushButton;

namespace orvalen {

class ClickableLabel;
class FrameWait;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // owner is the main window; links must outlive the box.
  AboutBox(QWidget& owner, WebLinkOpener& links);

  // Shows the box modally: its outer frame centred over the main window's
  // the first time (again once the window manager has framed it), at its
  // last place afterwards.
  void execute();

  // Gives the box its copy of the logo, drawn opaque at its own size.
  void setLogo(const QImage& logo);

 public slots:
  void openHomepage();

 protected:
  bool event(QEvent* event) override;

 private:
  // The caption follows the main window's.
  void takeOwnersTitle();
  void placeCentred(const QMargins& frame);

  QWidget& owner_;
  WebLinkOpener& links_;
  bool placed_ = false;
  FrameWait* frameWait_ = nullptr;  // waits for the window manager's frame

  QPlainTextEdit* aboutText_;
  ClickableLabel* homepageLink_;
  ClickableLabel* logoLink_;
  QPushButton* okButton_;
};

}  // namespace orvalen
