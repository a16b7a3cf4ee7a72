// The language picker, the About box and the start-up sequence.
#include <QTimer>

#include "assets/pictures.h"
#include "lang/about_text.h"
#include "ui/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Runs Steps inside the modal loop of the next dialog shown, which Steps
// must close.
void WhileModal(std::function<void()> Steps) { QTimer::singleShot(0, std::move(Steps)); }

TEST_F(MainWindowTest, PickerAppliesALanguageByFlagOrNameAndStaysOpen) {
  const struct {
    ClickableLabel* TForm3::*target;
    const char* dateLabel;
  } clicks[] = {
      {&TForm3::Image2, "Data:"},  {&TForm3::Label2, "Data:"},  {&TForm3::Image3, "Datum:"},
      {&TForm3::Label5, "Datum:"}, {&TForm3::Image4, "Date:"},  {&TForm3::Label1, "Date:"},
  };
  QStringList seen;
  bool stayedOpen = true;
  WhileModal([&] {
    for (const auto& c : clicks) {
      QTest::mouseClick(Form3->*c.target, Qt::LeftButton);
      seen << Form1->Label9->text();
      stayedOpen = stayedOpen && Form3->isVisible();
    }
    QTest::mouseClick(Form3->Label4, Qt::LeftButton);  // a heading does nothing
    seen << Form1->Label9->text();
    Form3->Button1->click();
  });
  Form1->Language1->trigger();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(seen, (QStringList{"Data:", "Data:", "Datum:", "Datum:", "Date:", "Date:", "Date:"}));
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(Links.Opened.isEmpty());
}

TEST_F(MainWindowTest, PickerIsBorderlessOnTopAndKeepsItsFirstPlace) {
  EXPECT_TRUE(Form3->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(Form3->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Form3->size(), QSize(187, 141));
  QPoint first, second;
  WhileModal([&] {
    first = Form3->pos();
    Form3->Button1->click();
  });
  Form3->Execute();
  const QRect main = Form1->frameGeometry();
  EXPECT_EQ(first, QPoint(std::max(0, main.left() + (main.width() - 187) / 2),
                          std::max(0, main.top() + (main.height() - 141) / 2)));
  Form1->move(Form1->pos() + QPoint(40, 30));
  WhileModal([&] {
    second = Form3->pos();
    Form3->Button1->click();
  });
  Form3->Execute();
  EXPECT_EQ(second, first);
}

TEST_F(MainWindowTest, AboutBoxShowsTheTextTheCaptionAndTheLinks) {
  Form1->Button7->click();
  QString caption, text;
  bool stayedOpen = false;
  WhileModal([&] {
    caption = Form2->windowTitle();
    text = Form2->Memo1->toPlainText();
    QTest::mouseClick(Form2->Label1, Qt::LeftButton);
    QTest::mouseClick(Form2->Image1, Qt::LeftButton);
    stayedOpen = Form2->isVisible();
    Form2->Button1->click();
  });
  Form1->Info1->trigger();
  EXPECT_EQ(caption, Form1->windowTitle());
  EXPECT_EQ(text, QString::fromStdString(AboutText()));
  EXPECT_TRUE(Form2->Memo1->isReadOnly());
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Links.Opened, (QStringList{Text(HomepageAddress), Text(HomepageAddress)}));
  EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(MainWindowTest, AboutLogoIsTheMainLogoCopiedAtActivation) {
  const QPixmap logo = Form2->Image1->pixmap();
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(logo.size(), QSize(152, 50));
  EXPECT_EQ(Form2->Image1->size(), QSize(153, 49));  // the bottom row is cut off
  EXPECT_FALSE(logo.hasAlphaChannel());                // drawn opaque
}

// The intro turns the view from edge-on to the view from the north pole in
// 18 ticks of four redraws each.
TEST_F(MainWindowTest, IntroTurnsTheViewIn18Ticks) {
  Form1->PrepareStartView();
  EXPECT_EQ(Form1->Label16->text(), "180");
  EXPECT_EQ(Form1->Label15->text(), "0");
  EXPECT_EQ(Form1->Label17->text(), "0");
  ASSERT_TRUE(Form1->Timer2->isActive());
  int ticks = 0;
  while (Form1->Timer2->isActive() && ticks < 100) {
    Form1->Timer2Timer();
    ++ticks;
  }
  EXPECT_EQ(ticks, 18);
  EXPECT_EQ(Form1->ScrollBar2->value(), 0);
  EXPECT_EQ(Form1->ScrollBar3->value(), 90);
  EXPECT_EQ(Form1->ScrollBar4->value(), 180);
  EXPECT_EQ(Form1->Label16->text(), "0");
  EXPECT_EQ(Form1->Label17->text(), "90");
}

TEST_F(MainWindowTest, IntroTickAdvancesARunningClockFourSteps) {
  Form1->PrepareStartView();
  Form1->Button2->click();
  const double start = Form1->CurrentJulianDay;
  Form1->Timer2Timer();
  EXPECT_EQ(Form1->CurrentJulianDay, start + 4);
}

TEST_F(MainWindowTest, IntroEndsAtOnceWhenTheXBarIsDraggedPast90) {
  Form1->PrepareStartView();
  Form1->ScrollBar3->setValue(120);
  Form1->Timer2Timer();
  EXPECT_FALSE(Form1->Timer2->isActive());
}

TEST_F(MainWindowTest, StartUpShowsThePresentInEnglishAndPromptsOnce) {
  Clock.Now = QDateTime(QDate(2026, 12, 15), QTime(22, 57, 41), Qt::UTC);
  TForm1 form(Clock, Links);
  TForm2 about(form, Links);
  TForm3 picker(form);
  form.SetDialogs(&about, &picker);
  EXPECT_TRUE(form.Timer2->isActive());
  EXPECT_TRUE(form.Timer3->isActive());
  EXPECT_EQ(form.Timer3->interval(), 1000);
  EXPECT_EQ(form.SpinEdit1->Value(), 2026);
  EXPECT_EQ(form.SpinEdit5->Value(), 57);
  EXPECT_EQ(form.Panel1->Label18->text(), "2026.12.15  22:57  UT");  // drawn before shown

  form.show();
  // The surface is complete at the first showing: the frame of the fields'
  // instant at the intro's first angles.
  SceneControls shown;
  shown.Year = 2026, shown.Month = 12, shown.Day = 15, shown.Hour = 22, shown.Minute = 57;
  shown.EclipticBar = 180, shown.XBar = 0, shown.YBar = 90;
  ImageCanvas expected(BackgroundPicture());
  double julianDay = 0;
  DrawScene(expected, shown, false, julianDay);
  EXPECT_EQ(form.Panel1->Canvas().Image(), expected.Image());
  EXPECT_EQ(form.Label9->text(), "Date:");
  EXPECT_EQ(form.windowTitle(), "Orvalen v1.2");
  EXPECT_FALSE(about.Image1->pixmap().isNull());

  bool prompted = false;
  WhileModal([&] {
    prompted = picker.isVisible();
    picker.Image2->clicked();  // Polish
    picker.Button1->click();
  });
  form.Timer3Timer();
  EXPECT_TRUE(prompted);
  EXPECT_FALSE(form.Timer3->isActive());
  // Closing the picker activates the main window again; Polish stays.
  form.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(form.Label9->text(), "Data:");
  form.Timer2->stop();
  form.hide();
}

}  // namespace
}  // namespace orvalen
