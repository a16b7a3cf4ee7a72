#include "ui/window/about_box.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "lang/about_text.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/utf8_text.h"
#include "ui/widgets/window_style.h"
#include "ui/window/accessible_controls.h"
#include "ui/window/window_frame.h"

namespace orvalen {

AboutBox::AboutBox(QWidget& owner, WebLinkOpener& links)
    : QDialog(&owner), owner_(owner), links_(links) {
  installAccessibleControls();
  setObjectName("aboutBox");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(windowFont());
  setFixedSize(305, 337);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, skyBlue());
  setPalette(palette);

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("okButton");
  okButton_->setGeometry(216, 296, 73, 25);
  okButton_->setDefault(true);
  okButton_->setAccessibleName("OK");
  // OK leaves the main window enabled (it already is behind a modal box).
  connect(okButton_, &QPushButton::clicked, this, [this] {
    owner_.setEnabled(true);
    close();
  });

  aboutText_ = new QPlainTextEdit(this);
  aboutText_->setObjectName("aboutText");
  aboutText_->setGeometry(8, 8, 289, 257);
  aboutText_->setReadOnly(true);
  // A vertical bar only: long lines wrap at the box's width.
  aboutText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  aboutText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  aboutText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  aboutText_->setPlainText(QString::fromStdString(AboutText()));
  aboutText_->setAccessibleName("About Orvalen");
  setTabOrder(okButton_, aboutText_);

  homepageLink_ = new ClickableLabel(utf8Text(HomepageAddress), this);
  homepageLink_->setObjectName("homepageLink");
  homepageLink_->setGeometry(192, 272, 105, 13);
  QFont underlined = homepageLink_->font();
  underlined.setUnderline(true);
  homepageLink_->setFont(underlined);
  QPalette link = homepageLink_->palette();
  link.setColor(QPalette::WindowText, link.color(QPalette::Highlight));
  homepageLink_->setPalette(link);
  homepageLink_->setCursor(Qt::PointingHandCursor);
  homepageLink_->setAccessibleName(homepageLink_->text());
  homepageLink_->makeFocusable();
  connect(homepageLink_, &ClickableLabel::clicked, this, &AboutBox::openHomepage);

  logoLink_ = new ClickableLabel(this);
  logoLink_->setObjectName("logoLink");
  logoLink_->setGeometry(8, 280, 153, 49);
  logoLink_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  logoLink_->setCursor(Qt::PointingHandCursor);
  logoLink_->setAccessibleName("Tessaryn Astronomy homepage");
  logoLink_->makeFocusable();
  connect(logoLink_, &ClickableLabel::clicked, this, &AboutBox::openHomepage);

  okButton_->setFocus();
  frameWait_ = new FrameWait(*this, [this](const QMargins& frame) { placeCentred(frame); });
}

void AboutBox::execute() {
  if (!placed_) {
    placed_ = true;
    // Until the window manager has framed the box its frame is not known:
    // the box is centred by what is known, and again once the frame is.
    winId();
    placeCentred(knownFrame(*this));
    frameWait_->start();
  }
  exec();
  frameWait_->stop();
}

// Moves the box so that its outer frame, of the margins Frame around the
// client area, is centred over the main window's outer frame.
void AboutBox::placeCentred(const QMargins& frame) {
  const QPoint outer = centredOver(outerFrame(owner_), size().grownBy(frame));
  setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

void AboutBox::setLogo(const QImage& logo) { logoLink_->setPixmap(QPixmap::fromImage(logo)); }

void AboutBox::openHomepage() { links_.open(utf8Text(HomepageAddress)); }

void AboutBox::takeOwnersTitle() { setWindowTitle(owner_.windowTitle()); }

bool AboutBox::event(QEvent* event) {
  // The caption follows the main window's at every showing, also where the
  // platform delivers no activation (offscreen).
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) takeOwnersTitle();
  // The person's first click or key in the box ends the wait for its frame.
  if (frameWait_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
    frameWait_->stop();
  return QDialog::event(event);
}

}  // namespace orvalen
