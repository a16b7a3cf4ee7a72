// The main window: date and time fields, display options, zoom and rotation
// bars, the simulation controls and the scene panel. The window wires its
// controls to the scene redraw and the simulation clock; the drawing itself
// is DrawScene's.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "lang/languages.h"
#include "ui/clickable_label.h"
#include "ui/scene_panel.h"
#include "ui/spin_field.h"
#include "ui/utc_clock.h"
#include "ui/web_links.h"
#include "view/scene.h"

class QAction;

namespace orvalen {

class TForm2;
class TForm3;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with its declared settings, then runs FormCreate.
  // Clock and Links must outlive the window.
  TForm1(const UtcClock& Clock, WebLinkOpener& Links, QWidget* parent = nullptr);

  // The dialogs, made after the main window; the window does not own them.
  void SetDialogs(TForm2* About, TForm3* Picker);

  // Draws the scene for the controls as they stand (see DrawScene).
  void RedrawScene();

  // The shown instant as a Julian day, and whether the clock runs.
  double CurrentJulianDay = 0;
  bool SimulationRunning = false;

  // Handlers that do more than redraw, named after their control and event.
  void Button1Click();  // Close, and the Julian-day line
  void Button2Click();  // Play
  void Button3Click();  // Stop
  void Button4Click();  // Now
  void Button5Click();  // English
  void Button6Click();  // Polish
  void Button7Click();  // German
  void Button8Click();  // French
  void Image4Click();   // the logo: the maker's homepage
  void Language1Click();
  void Info1Click();
  void Timer1Timer();  // simulation tick
  void Timer2Timer();  // intro animation
  void Timer3Timer();  // language prompt
  void FormCreate();
  void FormActivate();
  void PrepareStartView();

  // Applies one interface language to the window's texts.
  void ApplyLanguage(Language Lang);

  // Controls, by their names.
  QLabel *Label9, *Label23, *Label24;
  SpinField *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5;
  QPushButton* Button4;
  QGroupBox* GroupBox3;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox15;
  std::array<QCheckBox*, PlanetCount> PlanetCheckBoxes{};  // CheckBox6 .. CheckBox14
  QLabel *Label20, *Label1, *Label2, *Label3, *Label4, *Label15, *Label16, *Label17;
  QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3, *ScrollBar4;
  QGroupBox* GroupBox1;
  QPushButton *Button2, *Button3;
  QLabel *Label21, *Label22;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
  ClickableLabel* Image4;
  QPushButton* Button1;
  ScenePanel* Panel1;
  QPushButton *Button5, *Button6, *Button7, *Button8;
  QTimer *Timer1, *Timer2, *Timer3;
  QAction *Language1, *Z1, *Info1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildDateAndTime(QWidget* client);
  void BuildDisplayOptions(QWidget* client);
  void BuildZoomAndRotation(QWidget* client);
  void BuildSimulation(QWidget* client);
  void BuildBottomLeft(QWidget* client);
  void BuildLanguageButtons(QWidget* client);
  void BuildMenu();
  void BuildTimers();

  SceneControls ReadControls() const;
  std::array<SpinField*, 5> DateFields() const;
  void SetDateFields(int Year, int Month, int Day, int Hour, int Minute);

  const UtcClock& clock_;
  WebLinkOpener& links_;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  bool shown_ = false;
};

}  // namespace orvalen
