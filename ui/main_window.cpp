#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>

#include "assets/pictures.h"
#include "ephemeris/calendar.h"
#include "lang/about_text.h"
#include "ui/about_box.h"
#include "ui/arrow_key_scroll_bar.h"
#include "ui/language_picker.h"
#include "ui/utf8_text.h"
#include "ui/window_style.h"

namespace orvalen {
namespace {

constexpr int kClientWidth = 763;
constexpr int kClientHeight = 525;

// Gives a control its name and its place and size in its parent.
template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
  return Place(new QLabel(text, parent), name, left, top, width, height);
}

void MakeBold(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
}

void SetColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

const QColor kDarkGrey(56, 56, 56);

SpinField* MakeSpinField(QWidget* parent, const char* name, int left, int top, int width,
                         int min, int max, int maxLength, int value) {
  auto* field = Place(new SpinField(parent), name, left, top, width, 22);
  field->SetMinValue(min);
  field->SetMaxValue(max);
  field->SetMaxLength(maxLength);
  field->SetValue(value);
  return field;
}

QScrollBar* MakeScrollBar(QWidget* parent, const char* name, int left, int top, int width,
                          int min, int max, int position) {
  auto* bar = Place(new ArrowKeyScrollBar(Qt::Horizontal, parent), name, left, top, width, 13);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position);
  // Reached with Tab and moved with the arrow keys; a click does not take
  // the focus from a field being typed in.
  bar->setFocusPolicy(Qt::TabFocus);
  return bar;
}

// The text of one language row's control, whatever kind of control it is,
// which is also its name for screen readers.
void SetControlText(QWidget* control, const QString& text) {
  control->setAccessibleName(text);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  }
}

}  // namespace

TForm1::TForm1(const UtcClock& Clock, WebLinkOpener& Links, QWidget* parent)
    : QMainWindow(parent), clock_(Clock), links_(Links) {
  setObjectName("Form1");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Text(DesignCaption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, SkyBlue());
  client->setPalette(palette);
  setCentralWidget(client);

  BuildDateAndTime(client);
  BuildDisplayOptions(client);
  BuildZoomAndRotation(client);
  BuildSimulation(client);
  BuildBottomLeft(client);
  Panel1 = Place(new ScenePanel(client), "Panel1", 245, 8, 510, 510);
  connect(Panel1->Label19, &ClickableLabel::clicked, this, &TForm1::Button1Click);
  BuildLanguageButtons(client);
  BuildMenu();
  BuildTimers();

  // The declared texts are the Polish ones.
  ApplyLanguage(DesignLanguage);
  setWindowTitle(Text(DesignCaption));

  // Every field, bar and display option redraws the scene.
  for (SpinField* field : DateFields()) connect(field, &SpinField::Changed, this, &TForm1::RedrawScene);
  for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4})
    connect(bar, &QScrollBar::valueChanged, this, &TForm1::RedrawScene);
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox15})
    connect(box, &QCheckBox::clicked, this, &TForm1::RedrawScene);
  for (QCheckBox* box : PlanetCheckBoxes)
    connect(box, &QCheckBox::clicked, this, &TForm1::RedrawScene);

  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  FormCreate();
}

void TForm1::SetDialogs(TForm2* About, TForm3* Picker) {
  form2_ = About;
  form3_ = Picker;
}

void TForm1::BuildDateAndTime(QWidget* client) {
  Label9 = MakeLabel(client, "Label9", "", 8, 26, 41, 13);
  SpinEdit1 = MakeSpinField(client, "SpinEdit1", 50, 18, 49, 1900, 2300, 4, 2011);
  SpinEdit2 = MakeSpinField(client, "SpinEdit2", 98, 18, 39, 0, 0, 0, 11);
  SpinEdit3 = MakeSpinField(client, "SpinEdit3", 138, 18, 39, 0, 0, 0, 17);
  Label23 = MakeLabel(client, "Label23", "", 8, 50, 41, 13);
  SpinEdit4 = MakeSpinField(client, "SpinEdit4", 50, 42, 41, 0, 23, 2, 0);
  SpinEdit5 = MakeSpinField(client, "SpinEdit5", 90, 42, 41, 0, 59, 2, 0);
  Label24 = MakeLabel(client, "Label24", "UT", 146, 50, 15, 13);
  SetColor(Label24, kDarkGrey);
  Button4 = Place(new QPushButton(client), "Button4", 184, 18, 52, 47);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::BuildDisplayOptions(QWidget* client) {
  GroupBox3 = Place(new QGroupBox(client), "GroupBox3", 8, 80, 228, 169);
  auto box = [this](const char* name, int left, int top, int width) {
    auto* check = Place(new QCheckBox(GroupBox3), name, left, top, width, 17);
    check->setChecked(true);
    return check;
  };
  CheckBox1 = box("CheckBox1", 8, 16, 153);
  CheckBox2 = box("CheckBox2", 8, 32, 153);
  CheckBox3 = box("CheckBox3", 8, 48, 153);
  CheckBox3->setChecked(false);
  CheckBox5 = box("CheckBox5", 8, 64, 153);
  CheckBox5->setChecked(false);
  CheckBox4 = box("CheckBox4", 8, 128, 145);
  CheckBox15 = box("CheckBox15", 8, 144, 145);
  for (int i = 0; i < PlanetCount; ++i) {
    const QByteArray name = "CheckBox" + QByteArray::number(6 + i);
    PlanetCheckBoxes[i] = box(name.constData(), 163, 16 + 16 * i, 60);
  }
}

void TForm1::BuildZoomAndRotation(QWidget* client) {
  Label20 = MakeLabel(client, "Label20", "Zoom:", 8, 264, 36, 13);
  MakeBold(Label20);
  ScrollBar1 = MakeScrollBar(client, "ScrollBar1", 48, 264, 185, 1, 150, 4);
  ScrollBar1->setAccessibleName("Zoom");
  Label1 = MakeLabel(client, "Label1", "", 8, 293, 97, 13);
  MakeBold(Label1);
  Label16 = MakeLabel(client, "Label16", "180", 168, 293, 24, 13);
  Label15 = MakeLabel(client, "Label15", "180", 192, 293, 24, 13);
  Label17 = MakeLabel(client, "Label17", "180", 216, 293, 24, 13);
  for (QLabel* readout : {Label16, Label15, Label17}) SetColor(readout, kDarkGrey);
  Label2 = MakeLabel(client, "Label2", "", 8, 312, 68, 13);
  ScrollBar2 = MakeScrollBar(client, "ScrollBar2", 80, 312, 153, 0, 360, 0);
  Label3 = MakeLabel(client, "Label3", "", 8, 328, 65, 13);
  ScrollBar3 = MakeScrollBar(client, "ScrollBar3", 80, 328, 153, 0, 180, 90);
  Label4 = MakeLabel(client, "Label4", "", 8, 344, 65, 13);
  ScrollBar4 = MakeScrollBar(client, "ScrollBar4", 80, 344, 153, 90, 270, 180);
}

void TForm1::BuildSimulation(QWidget* client) {
  GroupBox1 = Place(new QGroupBox(client), "GroupBox1", 8, 376, 225, 73);
  Button2 = Place(new QPushButton("Play", GroupBox1), "Button2", 8, 16, 33, 17);
  Button3 = Place(new QPushButton("Stop", GroupBox1), "Button3", 48, 16, 33, 17);
  Button3->setEnabled(false);
  Button2->setAccessibleName("Play");
  Button3->setAccessibleName("Stop");
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  Label21 = MakeLabel(GroupBox1, "Label21", "", 11, 36, 78, 13);
  Label22 = MakeLabel(GroupBox1, "Label22", "0.1 sec", 11, 52, 78, 13);
  MakeBold(Label21);
  MakeBold(Label22);
  RadioButton1 = Place(new QRadioButton(GroupBox1), "RadioButton1", 96, 16, 65, 17);
  RadioButton2 = Place(new QRadioButton(GroupBox1), "RadioButton2", 96, 32, 65, 17);
  RadioButton3 = Place(new QRadioButton(GroupBox1), "RadioButton3", 96, 48, 65, 17);
  RadioButton4 = Place(new QRadioButton(GroupBox1), "RadioButton4", 160, 16, 57, 17);
  RadioButton5 = Place(new QRadioButton(GroupBox1), "RadioButton5", 160, 32, 57, 17);
  RadioButton3->setChecked(true);
  // Tab stops at the selected step; the arrow keys move within the group.
  for (QRadioButton* other : {RadioButton1, RadioButton2, RadioButton4, RadioButton5})
    other->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::BuildBottomLeft(QWidget* client) {
  Image4 = Place(new ClickableLabel(client), "Image4", 8, 464, 153, 57);
  Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image4->setPixmap(
      QPixmap::fromImage(WithTransparentColor(LogoPicture(PictureScaleFor(devicePixelRatioF())))));
  Image4->setCursor(Qt::PointingHandCursor);
  Image4->setAccessibleName("Tessaryn Astronomy homepage");
  connect(Image4, &ClickableLabel::clicked, this, &TForm1::Image4Click);
  Button1 = Place(new QPushButton(client), "Button1", 168, 456, 65, 65);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::BuildLanguageButtons(QWidget* client) {
  auto button = [client](const char* name, const char* caption, int left) {
    auto* b = Place(new QPushButton(caption, client), name, left, 72, 25, 25);
    b->hide();
    return b;
  };
  Button5 = button("Button5", "eng", 120);
  Button6 = button("Button6", "pl", 144);
  Button7 = button("Button7", "ger", 168);
  Button8 = button("Button8", "fra", 192);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QMenu* program = bar->addMenu("Program");
  program->setObjectName("Program1");
  Language1 = program->addAction("Language");
  Language1->setObjectName("Language1");
  Z1 = program->addAction("Exit");
  Z1->setObjectName("Z1");
  Info1 = bar->addAction("About");
  Info1->setObjectName("Info1");
  connect(Language1, &QAction::triggered, this, &TForm1::Language1Click);
  connect(Z1, &QAction::triggered, this, &TForm1::Button1Click);
  connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::BuildTimers() {
  auto timer = [this](const char* name, int interval) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
  };
  Timer1 = timer("Timer1", 100);
  Timer2 = timer("Timer2", 100);
  Timer3 = timer("Timer3", 1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

std::array<SpinField*, 5> TForm1::DateFields() const {
  return {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5};
}

SceneControls TForm1::ReadControls() const {
  SceneControls c;
  c.Names = CheckBox1->isChecked();
  c.Orbits = CheckBox2->isChecked();
  c.SunDistance = CheckBox3->isChecked();
  c.CoordinateSystem = CheckBox5->isChecked();
  c.DateLine = CheckBox4->isChecked();
  c.JulianDayLine = CheckBox15->isChecked();
  for (int i = 0; i < PlanetCount; ++i) c.Planets[i] = PlanetCheckBoxes[i]->isChecked();
  c.ZoomPosition = ScrollBar1->value();
  c.EclipticBar = ScrollBar2->value();
  c.XBar = ScrollBar3->value();
  c.YBar = ScrollBar4->value();
  c.Year = SpinEdit1->Value();
  c.Month = SpinEdit2->Value();
  c.Day = SpinEdit3->Value();
  c.Hour = SpinEdit4->Value();
  c.Minute = SpinEdit5->Value();
  c.Step = RadioButton1->isChecked()   ? SimulationStep::Year
           : RadioButton2->isChecked() ? SimulationStep::Month
           : RadioButton4->isChecked() ? SimulationStep::Hour
           : RadioButton5->isChecked() ? SimulationStep::Minute
                                       : SimulationStep::Day;
  return c;
}

void TForm1::RedrawScene() {
  // Until the window is first shown nobody sees the surface, and showing it
  // redraws it (FormActivate): the redraws made while the window is built
  // settle the instant, the texts and the placements, and leave the line
  // work and the pixels to that one.
  SceneControls controls = ReadControls();
  NullCanvas unseen;
  Canvas* canvas = &Panel1->Canvas();
  if (!shown_) {
    canvas = &unseen;
    controls.Orbits = controls.SunDistance = controls.CoordinateSystem = false;
  }
  const SceneFrame frame =
      DrawScene(*canvas, controls, SimulationRunning, CurrentJulianDay, Panel1->Cache());
  Label16->setText(QString::fromStdString(frame.EclipticReadout));
  Label15->setText(QString::fromStdString(frame.XReadout));
  Label17->setText(QString::fromStdString(frame.YReadout));
  Panel1->ApplyFrame(frame);
}

// Sets the five date and time fields in order; each field whose value
// changes redraws the scene.
void TForm1::SetDateFields(int Year, int Month, int Day, int Hour, int Minute) {
  SpinEdit1->SetValue(Year);
  SpinEdit2->SetValue(Month);
  SpinEdit3->SetValue(Day);
  SpinEdit4->SetValue(Hour);
  SpinEdit5->SetValue(Minute);
}

void TForm1::Button1Click() { close(); }

void TForm1::Button2Click() {
  Button2->setEnabled(false);
  Button3->setEnabled(true);
  for (SpinField* field : DateFields()) field->setEnabled(false);
  SimulationRunning = true;
  CurrentJulianDay = DateToJulianDay(
      SpinEdit1->Value(), static_cast<uint16_t>(SpinEdit2->Value()),
      static_cast<uint16_t>(SpinEdit3->Value()), static_cast<uint16_t>(SpinEdit4->Value()),
      static_cast<uint16_t>(SpinEdit5->Value()), 0, 0);
  Timer1->start();
}

void TForm1::Button3Click() {
  Button2->setEnabled(true);
  Button3->setEnabled(false);
  SimulationRunning = false;
  Timer1->stop();
  const TCalendarTime t = JulianDayToDate(CurrentJulianDay);
  for (SpinField* field : DateFields()) field->setEnabled(true);
  SetDateFields(t.Year, t.Month, t.Day, t.Hour, t.Minute);
  RedrawScene();
}

void TForm1::Button4Click() {
  const QDateTime now = clock_.NowUtc().toUTC();
  const QDate date = now.date();
  const QTime time = now.time();
  SetDateFields(date.year(), date.month(), date.day(), time.hour(), time.minute());
}

void TForm1::Button5Click() { ApplyLanguage(Language::English); }
void TForm1::Button6Click() { ApplyLanguage(Language::Polish); }
void TForm1::Button7Click() { ApplyLanguage(Language::German); }
void TForm1::Button8Click() { ApplyLanguage(Language::French); }

void TForm1::ApplyLanguage(Language Lang) {
  for (std::size_t row = 0; row < LanguageTable.size(); ++row) {
    const LanguageRow& r = LanguageTable[row];
    if (row == TitleRow) {
      setWindowTitle(Text(r.Text(Lang)) + Text(VersionSuffix));
    } else if (auto* control = findChild<QWidget*>(Text(r.Control))) {
      SetControlText(control, Text(r.Text(Lang)));
    }
  }
  for (int i = 0; i < PlanetCount; ++i) {
    Panel1->PlanetLabels[i]->setText(PlanetCheckBoxes[i]->text());
    Panel1->PlanetLabels[i]->adjustSize();
  }
  // Controls without a caption take their name from the caption that says
  // what they hold: the fields from the step of the same unit, the rotation
  // bars from the labels beside them.
  const std::array<QRadioButton*, 5> units{RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                           RadioButton5};
  const std::array<SpinField*, 5> fields = DateFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setAccessibleName(units[i]->text());
  ScrollBar2->setAccessibleName(Label2->text());
  ScrollBar3->setAccessibleName(Label3->text());
  ScrollBar4->setAccessibleName(Label4->text());
}

void TForm1::Image4Click() { links_.Open(Text(HomepageAddress)); }

void TForm1::Language1Click() {
  if (form3_) form3_->Execute();
}

void TForm1::Info1Click() {
  if (form2_) form2_->Execute();
}

void TForm1::Timer1Timer() {
  Label21->setHidden(!Label21->isHidden());
  RedrawScene();
  const TCalendarTime t = JulianDayToDate(CurrentJulianDay);
  Panel1->SetDateLine(QString::fromStdString(DateText(t.Year, t.Month, t.Day, t.Hour, t.Minute)));
}

void TForm1::Timer2Timer() {
  ScrollBar2->setValue(ScrollBar2->value() - 10);
  ScrollBar3->setValue(ScrollBar3->value() + 5);
  ScrollBar4->setValue(ScrollBar4->value() + 5);
  RedrawScene();
  if (ScrollBar3->value() >= 90) Timer2->stop();
}

void TForm1::Timer3Timer() {
  Timer3->stop();
  if (form3_) form3_->Execute();
}

void TForm1::FormCreate() {
  PrepareStartView();
  Timer3->start();
}

void TForm1::PrepareStartView() {
  Button4Click();
  ScrollBar2->setValue(180);
  ScrollBar3->setValue(0);
  ScrollBar4->setValue(90);
  Timer2->start();
}

void TForm1::FormActivate() {
  if (form2_) form2_->SetLogo(LogoPicture(PictureScaleFor(devicePixelRatioF())));
  Button5->click();
  SimulationRunning = false;
  RedrawScene();
}

// The window's first showing is its first activation: it runs FormActivate
// once, also where the platform reports no activation (no window manager,
// offscreen). Later activations, after a dialog closes, run nothing.
void TForm1::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    if (const QScreen* s = screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(s->availableGeometry().center());
      move(frame.topLeft());
    }
    FormActivate();
  }
  QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Leaving the program in any language but Polish shows the maker's other
  // programs.
  if (Label9->text() != Text(LanguageTable[DateLabelRow].Text(Language::Polish)))
    links_.Open(Text(ProgramListAddress));
  QMainWindow::closeEvent(event);
}

}  // namespace orvalen
