#include "ui/about_box.h"

#include <QEvent>

#include "lang/about_text.h"
#include "ui/main_window.h"
#include "ui/utf8_text.h"
#include "ui/window_style.h"

namespace orvalen {

TForm2::TForm2(TForm1& Owner, WebLinkOpener& Links)
    : QDialog(&Owner), owner_(Owner), links_(Links) {
  setObjectName("Form2");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  setFixedSize(305, 337);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, SkyBlue());
  setPalette(palette);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(216, 296, 73, 25);
  Button1->setDefault(true);
  Button1->setAccessibleName("OK");
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(8, 8, 289, 257);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(QString::fromStdString(AboutText()));
  Memo1->setAccessibleName("About Orvalen");
  setTabOrder(Button1, Memo1);

  Label1 = new ClickableLabel(Text(HomepageAddress), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(192, 272, 105, 13);
  QFont underlined = Label1->font();
  underlined.setUnderline(true);
  Label1->setFont(underlined);
  QPalette link = Label1->palette();
  link.setColor(QPalette::WindowText, link.color(QPalette::Highlight));
  Label1->setPalette(link);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setAccessibleName(Label1->text());
  connect(Label1, &ClickableLabel::clicked, this, &TForm2::Label1Click);

  Image1 = new ClickableLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(8, 280, 153, 49);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setAccessibleName("Tessaryn Astronomy homepage");
  connect(Image1, &ClickableLabel::clicked, this, &TForm2::Image1Click);

  Button1->setFocus();
}

void TForm2::Execute() {
  if (!placed_) {
    placed_ = true;
    move(CentredOver(owner_.frameGeometry(), frameGeometry().size()));
  }
  exec();
}

void TForm2::SetLogo(const QImage& Logo) { Image1->setPixmap(QPixmap::fromImage(Logo)); }

void TForm2::Button1Click() {
  owner_.setEnabled(true);
  close();
}

void TForm2::Label1Click() { links_.Open(Text(HomepageAddress)); }

void TForm2::Image1Click() { links_.Open(Text(HomepageAddress)); }

void TForm2::FormActivate() { setWindowTitle(owner_.windowTitle()); }

bool TForm2::event(QEvent* event) {
  // The caption follows the main window's at every showing, also where the
  // platform delivers no activation (offscreen).
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) FormActivate();
  return QDialog::event(event);
}

}  // namespace orvalen
