#include "ui/window/language_picker.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "assets/pictures.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/window_style.h"
#include "ui/window/accessible_controls.h"

namespace orvalen {
namespace {

QLabel* heading(QWidget* parent, const QByteArray& name, const QString& text, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(16, top, width, 16);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(13);
  label->setFont(font);
  return label;
}

ClickableLabel* flagLabel(QWidget* parent, const QByteArray& name, Flag flag, int top) {
  auto* image = new ClickableLabel(parent);
  image->setObjectName(name);
  image->setGeometry(96, top, 30, 15);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setPixmap(
      QPixmap::fromImage(FlagPicture(flag, PictureScaleFor(image->devicePixelRatioF()))));
  image->setCursor(Qt::PointingHandCursor);
  return image;
}

ClickableLabel* nameLabel(QWidget* parent, const QByteArray& name, const QString& text, int top,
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

LanguagePicker::LanguagePicker(QWidget& owner) : QDialog(&owner), owner_(owner) {
  installAccessibleControls();
  setObjectName("languagePicker");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFont(windowFont());
  setFixedSize(187, 141);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);

  // Row by row from the top: heading, flag, name, and the key of the name's
  // first letter, which chooses the language too, since only OK takes the
  // focus.
  const struct {
    Language language;
    const char* key;  // object names: polishHeading, polishFlag, polishName
    QString heading;
    int headingWidth;
    Flag flag;
    QString name;
    int nameWidth;
    Qt::Key shortcut;
  } rows[] = {
      {Language::Polish, "polish", QString::fromUtf8("Język"), 41, Flag::Polish, "Polski", 28,
       Qt::Key_P},
      {Language::English, "english", "Language", 70, Flag::English, "English", 34, Qt::Key_E},
      {Language::German, "german", "Sprache", 59, Flag::German, "Deutsch", 40, Qt::Key_D},
      {Language::French, "french", "Langue", 52, Flag::French, "Francais", 40, Qt::Key_F},
  };
  int top = 8;
  for (const auto& row : rows) {
    const QByteArray key(row.key);
    heading(this, key + "Heading", row.heading, top, row.headingWidth);
    ClickableLabel* flag = flagLabel(this, key + "Flag", row.flag, top);
    ClickableLabel* name = nameLabel(this, key + "Name", row.name, top, row.nameWidth);
    const Language language = row.language;
    auto choose = [this, language] { emit languageChosen(language); };
    connect(flag, &ClickableLabel::clicked, this, choose);
    connect(name, &ClickableLabel::clicked, this, choose);
    connect(new QShortcut(row.shortcut, this), &QShortcut::activated, this, choose);
    // For screen readers both are buttons named after the language, which
    // their press action chooses.
    for (ClickableLabel* choice : {flag, name}) {
      choice->setAccessibleName(row.name);
      choice->setAccessibleRole(QAccessible::Button);
    }
    top += 24;
  }

  setAccessibleName("Language");
  setAccessibleDescription(
      "Choose the language of the main window: press a flag or a name, or the key of the "
      "name's first letter: P Polski, E English, D Deutsch, F Francais. OK closes.");

  auto* okButton = new QPushButton("OK", this);
  okButton->setObjectName("okButton");
  okButton->setGeometry(64, 104, 41, 25);
  okButton->setDefault(true);
  okButton->setAccessibleName("OK");
  connect(okButton, &QPushButton::clicked, this, &LanguagePicker::close);
}

void LanguagePicker::execute() {
  if (!placed_) {
    placed_ = true;
    place_ = centredOver(owner_.frameGeometry(), frameGeometry().size());
  }
  move(place_);
  exec();
}

}  // namespace orvalen
