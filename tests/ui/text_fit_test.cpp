// Every caption shows whole at its control's fixed size, in every language:
// the text, in the control's own font, against the room the style leaves it.
#include <QStyle>
#include <QStyleOption>

#include "lang/about_text.h"
#include "tests/lang/expected_about_text.h"
#include "tests/ui/window_fixture.h"

namespace orvalen {
namespace {

// The room a control's style leaves for its caption, and the width the
// caption takes in the control's font. A check box or radio button gives its
// text what its indicator and the spacing after it leave; a push button what
// its frame leaves; a group box its width less where the style puts the
// title; a label its contents.
struct Fit {
  QString text;
  int need = 0;
  int room = 0;
};

Fit measure(const QWidget& control) {
  const QStyle& style = *control.style();
  const QFontMetrics metrics = control.fontMetrics();
  Fit fit;
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = fit.text = button->text();
    const QStyle::SubElement contents =
        qobject_cast<const QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
        : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_PushButtonContents;
    fit.room = style.subElementRect(contents, &option, button).width();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = fit.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    fit.room = group->width() - title.left();
  } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    fit.text = label->text();
    fit.room = label->contentsRect().width();
  }
  fit.need = metrics.horizontalAdvance(fit.text);
  return fit;
}

enum class Owner { Window, About, Picker };

// Every control with a caption, translated or not.
const struct {
  Owner in;
  const char* control;
} Captioned[] = {
    {Owner::Window, "dateLabel"},       {Owner::Window, "timeLabel"},
    {Owner::Window, "utLabel"},         {Owner::Window, "nowButton"},
    {Owner::Window, "displayGroup"},    {Owner::Window, "namesBox"},
    {Owner::Window, "orbitsBox"},       {Owner::Window, "sunDistanceBox"},
    {Owner::Window, "axesBox"},         {Owner::Window, "dateLineBox"},
    {Owner::Window, "julianDayBox"},    {Owner::Window, "mercuryBox"},
    {Owner::Window, "venusBox"},        {Owner::Window, "earthBox"},
    {Owner::Window, "marsBox"},         {Owner::Window, "jupiterBox"},
    {Owner::Window, "saturnBox"},       {Owner::Window, "uranusBox"},
    {Owner::Window, "neptuneBox"},      {Owner::Window, "plutoBox"},
    {Owner::Window, "zoomLabel"},       {Owner::Window, "rotationLabel"},
    {Owner::Window, "eclipticReadout"}, {Owner::Window, "xAxisReadout"},
    {Owner::Window, "yAxisReadout"},    {Owner::Window, "eclipticLabel"},
    {Owner::Window, "xAxisLabel"},      {Owner::Window, "yAxisLabel"},
    {Owner::Window, "simulationGroup"}, {Owner::Window, "playButton"},
    {Owner::Window, "stopButton"},      {Owner::Window, "intervalLabel"},
    {Owner::Window, "intervalValue"},   {Owner::Window, "yearStepButton"},
    {Owner::Window, "monthStepButton"}, {Owner::Window, "dayStepButton"},
    {Owner::Window, "hourStepButton"},  {Owner::Window, "minuteStepButton"},
    {Owner::Window, "closeButton"},     {Owner::About, "okButton"},
    {Owner::About, "homepageLink"},     {Owner::Picker, "okButton"},
    {Owner::Picker, "polishHeading"},   {Owner::Picker, "englishHeading"},
    {Owner::Picker, "germanHeading"},   {Owner::Picker, "frenchHeading"},
};

TEST_F(MainWindowTest, EveryCaptionShowsWholeInEveryLanguage) {
  // The readouts at their widest: three digits.
  find<QScrollBar>("eclipticBar")->setValue(360);
  find<QScrollBar>("xAxisBar")->setValue(180);
  find<QScrollBar>("yAxisBar")->setValue(270);
  for (Language language :
       {Language::English, Language::Polish, Language::German, Language::French}) {
    chooseLanguage(language);
    for (const auto& c : Captioned) {
      const QObject* root = c.in == Owner::About    ? static_cast<QObject*>(about_)
                            : c.in == Owner::Picker ? static_cast<QObject*>(picker_)
                                                    : nullptr;
      const Fit fit = measure(*find(c.control, root));
      EXPECT_FALSE(fit.text.isEmpty()) << c.control;
      EXPECT_LE(fit.need, fit.room)
          << LanguageCode(language) << " " << c.control << " \"" << fit.text.toStdString() << "\"";
    }
  }
}

// Long lines wrap at the box's width: with the box's own font and with a wide
// sans-serif that a desktop lacking it may put in its place.
TEST_F(MainWindowTest, AboutTextWrapsAtTheBoxWidthWithoutAHorizontalBar) {
  auto* text = find<QPlainTextEdit>("aboutText", about_);
  QFont wide("DejaVu Sans");
  wide.setPixelSize(11);
  for (const QFont& font : {text->font(), wide}) {
    text->setFont(font);
    about_->show();
    QApplication::processEvents();
    EXPECT_EQ(text->toPlainText(),
              QString::fromStdString(test::ExpectedAboutText(HomepageAddress)));
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible()) << font.family().toStdString();
    // Nothing lies beyond the right edge.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << font.family().toStdString();
    about_->hide();
  }
}

}  // namespace
}  // namespace orvalen
