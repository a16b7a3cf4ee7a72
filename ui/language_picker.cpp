#include "ui/language_picker.h"

#include <QShortcut>

#include "assets/pictures.h"
#include "ui/main_window.h"
#include "ui/window_style.h"

namespace orvalen {
namespace {

QLabel* Heading(QWidget* parent, const char* name, const QString& text, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(16, top, width, 16);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(13);
  label->setFont(font);
  return label;
}

ClickableLabel* FlagLabel(QWidget* parent, const char* name, Flag flag, int top) {
  auto* image = new ClickableLabel(parent);
  image->setObjectName(name);
  image->setGeometry(96, top, 30, 15);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setPixmap(
      QPixmap::fromImage(FlagPicture(flag, PictureScaleFor(image->devicePixelRatioF()))));
  image->setCursor(Qt::PointingHandCursor);
  return image;
}

ClickableLabel* NameLabel(QWidget* parent, const char* name, const QString& text, int top,
                          int width) {
  auto* label = new ClickableLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(136, top, width, 13);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  label->setCursor(Qt::PointingHandCursor);
  label->adjustSize();  // fonts wider than the designed one must not cut the name
  return label;
}

}  // namespace

TForm3::TForm3(TForm1& Owner) : QDialog(&Owner), owner_(Owner) {
  setObjectName("Form3");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFont(WindowFont());
  setFixedSize(187, 141);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);

  Label4 = Heading(this, "Label4", QString::fromUtf8("Język"), 8, 41);
  Image2 = FlagLabel(this, "Image2", Flag::Polish, 8);
  Label2 = NameLabel(this, "Label2", "Polski", 8, 28);
  Label3 = Heading(this, "Label3", "Language", 32, 70);
  Image1 = FlagLabel(this, "Image1", Flag::English, 32);
  Label1 = NameLabel(this, "Label1", "English", 32, 34);
  Label8 = Heading(this, "Label8", "Sprache", 56, 59);
  Image3 = FlagLabel(this, "Image3", Flag::German, 56);
  Label5 = NameLabel(this, "Label5", "Deutsch", 56, 40);
  Label7 = Heading(this, "Label7", "Langue", 80, 52);
  Image4 = FlagLabel(this, "Image4", Flag::French, 80);
  Label6 = NameLabel(this, "Label6", "Francais", 80, 40);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(64, 104, 41, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

  // A flag or a name clicks the main window's hidden button of its language;
  // so does the key of the name's first letter, since only OK takes the
  // focus. A flag carries its language's name for screen readers.
  const struct {
    ClickableLabel* flag;
    ClickableLabel* name;
    QPushButton* button;
    Qt::Key key;
  } rows[] = {{Image2, Label2, Owner.Button6, Qt::Key_P},
              {Image1, Label1, Owner.Button5, Qt::Key_E},
              {Image3, Label5, Owner.Button7, Qt::Key_D},
              {Image4, Label6, Owner.Button8, Qt::Key_F}};
  for (const auto& row : rows) {
    QPushButton* button = row.button;
    connect(row.flag, &ClickableLabel::clicked, button, &QPushButton::click);
    connect(row.name, &ClickableLabel::clicked, button, &QPushButton::click);
    connect(new QShortcut(row.key, this), &QShortcut::activated, button, &QPushButton::click);
    row.flag->setAccessibleName(row.name->text());
    row.name->setAccessibleName(row.name->text());
  }
  Button1->setAccessibleName("OK");
}

void TForm3::Execute() {
  if (!placed_) {
    placed_ = true;
    place_ = CentredOver(owner_.frameGeometry(), frameGeometry().size());
  }
  move(place_);
  exec();
}

void TForm3::Button1Click() { close(); }

}  // namespace orvalen
