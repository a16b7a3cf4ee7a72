// The main window: its controls, their declared settings and their wiring.
#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>

#include "ephemeris/calendar.h"
#include "lang/about_text.h"
#include "ui/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

TEST_F(MainWindowTest, ClientAreaIsFixedAndSkyBlue) {
  QWidget* client = Form1->centralWidget();
  EXPECT_EQ(client->size(), QSize(763, 525));
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(166, 202, 240));
  EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
  EXPECT_TRUE(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  const struct {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"SpinEdit1", {50, 18, 49, 22}},   {"SpinEdit2", {98, 18, 39, 22}},
      {"SpinEdit3", {138, 18, 39, 22}},  {"SpinEdit4", {50, 42, 41, 22}},
      {"SpinEdit5", {90, 42, 41, 22}},   {"Button4", {184, 18, 52, 47}},
      {"GroupBox3", {8, 80, 228, 169}},  {"CheckBox14", {163, 144, 60, 17}},
      {"ScrollBar1", {48, 264, 185, 13}}, {"ScrollBar4", {80, 344, 153, 13}},
      {"GroupBox1", {8, 376, 225, 73}},  {"RadioButton5", {160, 32, 57, 17}},
      {"Image4", {8, 464, 153, 57}},     {"Button1", {168, 456, 65, 65}},
      {"Panel1", {245, 8, 510, 510}},    {"Image12", {5, 5, 500, 500}},
  };
  for (const auto& c : controls) {
    auto* widget = Form1->findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
  }
}

TEST_F(MainWindowTest, DeclaredBoundsAndStartState) {
  const struct {
    SpinField* field;
    int min, max, length;
  } fields[] = {{Form1->SpinEdit1, 1900, 2300, 4},
                {Form1->SpinEdit2, 0, 0, 0},
                {Form1->SpinEdit3, 0, 0, 0},
                {Form1->SpinEdit4, 0, 23, 2},
                {Form1->SpinEdit5, 0, 59, 2}};
  for (const auto& f : fields) {
    EXPECT_EQ(f.field->MinValue(), f.min) << f.field->objectName().toStdString();
    EXPECT_EQ(f.field->MaxValue(), f.max) << f.field->objectName().toStdString();
    EXPECT_EQ(f.field->MaxLength(), f.length) << f.field->objectName().toStdString();
  }
  EXPECT_EQ(Form1->ScrollBar1->value(), 4);
  EXPECT_EQ(Form1->ScrollBar2->maximum(), 360);
  EXPECT_EQ(Form1->ScrollBar4->minimum(), 90);
  EXPECT_EQ(Form1->ScrollBar4->pageStep(), 10);
  EXPECT_TRUE(Form1->Button2->isEnabled());
  EXPECT_FALSE(Form1->Button3->isEnabled());
  EXPECT_TRUE(Form1->RadioButton3->isChecked());
  EXPECT_FALSE(Form1->CheckBox3->isChecked());
  EXPECT_FALSE(Form1->CheckBox5->isChecked());
  for (QCheckBox* box : Form1->PlanetCheckBoxes) EXPECT_TRUE(box->isChecked());
  for (QPushButton* hidden : {Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8})
    EXPECT_TRUE(hidden->isHidden());
  EXPECT_FALSE(Form1->Timer1->isActive());
}

TEST_F(MainWindowTest, MenuHasProgramWithLanguageAndExitThenAbout) {
  const QList<QAction*> top = Form1->menuBar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "Program");
  ASSERT_NE(top[0]->menu(), nullptr);
  const QList<QAction*> items = top[0]->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Language");
  EXPECT_EQ(items[1]->text(), "Exit");
  EXPECT_EQ(top[1]->text(), "About");
}

// While the clock runs every redraw adds one step, so the Julian day counts
// the redraws a control causes.
TEST_F(MainWindowTest, EveryBarAndOptionRedrawsAndRadioButtonsDoNot) {
  Form1->Button2->click();
  const double start = Form1->CurrentJulianDay;
  int redraws = 0;
  for (QScrollBar* bar : {Form1->ScrollBar1, Form1->ScrollBar2, Form1->ScrollBar3,
                          Form1->ScrollBar4}) {
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Form1->CurrentJulianDay - start, ++redraws) << bar->objectName().toStdString();
  }
  QList<QCheckBox*> boxes = {Form1->CheckBox1, Form1->CheckBox2, Form1->CheckBox3,
                             Form1->CheckBox4, Form1->CheckBox5, Form1->CheckBox15};
  for (QCheckBox* box : Form1->PlanetCheckBoxes) boxes.append(box);
  for (QCheckBox* box : boxes) {
    box->click();
    EXPECT_EQ(Form1->CurrentJulianDay - start, ++redraws) << box->objectName().toStdString();
  }
  Form1->RadioButton1->click();
  ASSERT_TRUE(Form1->RadioButton1->isChecked());
  EXPECT_EQ(Form1->CurrentJulianDay - start, redraws);
}

TEST_F(MainWindowTest, EveryDateFieldRedrawsTheScene) {
  const struct {
    SpinField* field;
    int value;
    double julianDay;
  } cases[] = {
      {Form1->SpinEdit1, 2012, DateToJulianDay(2012, 11, 17, 0, 0, 0, 0)},
      {Form1->SpinEdit2, 13, DateToJulianDay(2012, 13, 17, 0, 0, 0, 0)},
      {Form1->SpinEdit3, 40, DateToJulianDay(2012, 13, 40, 0, 0, 0, 0)},
      {Form1->SpinEdit4, 23, DateToJulianDay(2012, 13, 40, 23, 0, 0, 0)},
      {Form1->SpinEdit5, 59, DateToJulianDay(2012, 13, 40, 23, 59, 0, 0)},
  };
  for (const auto& c : cases) {
    c.field->SetValue(c.value);
    EXPECT_EQ(Form1->CurrentJulianDay, c.julianDay) << c.field->objectName().toStdString();
  }
  EXPECT_EQ(DateLine(), "2012.13.40  23:59  UT");
}

TEST_F(MainWindowTest, TypedYearIsDrawnAsTypedUntilTheFocusLeaves) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1.get()));
  Form1->SpinEdit1->setFocus();
  QTest::keyClick(Form1->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Form1->SpinEdit1, "2999");
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(2999, 11, 17, 0, 0, 0, 0));
  EXPECT_EQ(DateLine(), "2999.11.17  00:00  UT");
  Form1->SpinEdit2->setFocus();
  EXPECT_EQ(Form1->SpinEdit1->text(), "2300");
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(2300, 11, 17, 0, 0, 0, 0));
}

TEST_F(MainWindowTest, EmptiedFieldsReadAsTheirMinimum) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1.get()));
  for (SpinField* field : {Form1->SpinEdit1, Form1->SpinEdit3}) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
  }
  EXPECT_EQ(DateLine(), "1900.11.00  00:00  UT");
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(1900, 11, 0, 0, 0, 0, 0));
}

TEST_F(MainWindowTest, HourUpArrowAtTheBoundDoesNotRedraw) {
  Form1->SpinEdit4->SetValue(23);
  Form1->Button2->click();  // count redraws by the running clock
  const double before = Form1->CurrentJulianDay;
  Form1->SpinEdit4->stepBy(1);
  EXPECT_EQ(Form1->SpinEdit4->Value(), 23);
  EXPECT_EQ(Form1->CurrentJulianDay, before);
}

TEST_F(MainWindowTest, SceneShowsTheStartUpViewAfterTheIntro) {
  StartUpView();
  EXPECT_EQ(Form1->Label16->text(), "0");
  EXPECT_EQ(Form1->Label15->text(), "90");
  EXPECT_EQ(Form1->Label17->text(), "90");
  EXPECT_EQ(JulianDayLine(), "JD 2455882.50000");
  EXPECT_EQ(DateLine(), "2011.11.17  00:00  UT");
  const QLabel* dateLine = Form1->Panel1->Label18;
  EXPECT_EQ(dateLine->x() + dateLine->width(), 503);
  for (int i = 0; i < PlanetCount; ++i) {
    EXPECT_FALSE(Form1->Panel1->PlanetIcons[i]->isHidden()) << i;
    EXPECT_EQ(Form1->Panel1->PlanetLabels[i]->text(), Form1->PlanetCheckBoxes[i]->text()) << i;
  }
}

// Stacking from the bottom: surface, inner planets' names, icons, outer
// planets' names, date line, Julian-day line.
TEST_F(MainWindowTest, SceneChildrenStackInOrder) {
  QStringList order;
  for (QObject* child : Form1->Panel1->children())
    if (child->isWidgetType()) order << child->objectName();
  EXPECT_EQ(order, (QStringList{"Image12", "Label5", "Label6", "Label7", "Label8", "Image8",
                                "Image7", "Image5", "Image3", "Image2", "Image6", "Image10",
                                "Image9", "Image11", "Label10", "Label11", "Label12", "Label13",
                                "Label14", "Label18", "Label19"}));
}

TEST_F(MainWindowTest, EveryWayOfClosingClosesAndOpensTheProgramList) {
  const std::function<void(TForm1&)> ways[] = {
      [](TForm1& f) { f.Button1->click(); },
      [](TForm1& f) { QTest::mouseClick(f.Panel1->Label19, Qt::LeftButton); },
      [](TForm1& f) { f.Z1->trigger(); },
      [](TForm1& f) { f.close(); },
  };
  for (const auto& close : ways) {
    Form1->show();
    Links.Opened.clear();
    close(*Form1);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Links.Opened, QStringList{Text(ProgramListAddress)});
  }
}

TEST_F(MainWindowTest, ClosingInPolishOpensNothing) {
  Form1->Button6->click();
  Form1->close();
  EXPECT_TRUE(Links.Opened.isEmpty());
}

TEST_F(MainWindowTest, LogoOpensTheHomepage) {
  QTest::mouseClick(Form1->Image4, Qt::LeftButton);
  EXPECT_EQ(Links.Opened, QStringList{Text(HomepageAddress)});
}

}  // namespace
}  // namespace orvalen
