// The main window: date and time fields, display options, zoom and rotation
// bars, the simulation controls and the scene panel. The window holds the
// session (SkySession): each control changes its part of it, and every
// redraw draws the session (SettleInstant, then DrawScene) and tells the
// windows that follow it through the session notifier.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lang/languages.h"
#include "ui/export/picture_dialogs.h"
#include "ui/widgets/session_notifier.h"
#include "ui/widgets/table_dialogs.h"
#include "ui/window/utc_clock.h"
#include "ui/window/web_links.h"
#include "view/session.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QScreen;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace orvalen {

class AboutBox;
class AnimationDialog;
class AnimationDialogs;
class ClickableLabel;
class FrameWait;
class LanguagePicker;
class PlanetTableWindow;
class SmallBodiesWindow;
class EventsWindow;
class FullScreenWindow;
enum class FullScreenCommand;
class ScenePanel;
class SpinField;

// Where the window and the windows it opens ask for a path to save to and
// tell of a failure: each the desktop's own dialogs where none is given.
struct FileDialogs {
  PictureDialogs* pictures = nullptr;      // Save picture
  TableDialogs* tables = nullptr;          // the planet table's and the events' Save
  AnimationDialogs* animations = nullptr;  // Save animation
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with every control in its start state, fills the date
  // and time fields with the present instant, sets the view to where the
  // opening animation starts, and arms the animation and the language prompt.
  // clock, links and the file dialogs must outlive the window.
  MainWindow(const UtcClock& clock, WebLinkOpener& links, const FileDialogs& files = {},
             QWidget* parent = nullptr);

  // The About box and the language picker, made after the main window (they
  // open over it); the window does not own them.
  void setDialogs(AboutBox* about, LanguagePicker* picker);

  // What the window shows: the date fields, the shown instant, the clock and
  // its step, the view, the display options, the model and the bodies.
  const SkySession& session() const { return session_; }
  // Adds the bodies of set (read from --bodies), each shown and followed.
  void addSmallBodies(const std::shared_ptr<const SmallBodySet>& set);
  // The language the window's texts are in: English until another is chosen.
  Language language() const { return language_; }

 public slots:
  // Settles the session's instant and draws its frame (SettleInstant, then
  // DrawScene): while the clock runs every redraw advances it one step.
  void redrawScene();

  // The simulation clock: Play, Stop, and one tick of the running clock.
  void startClock();
  void stopClock();
  void advanceClock();
  // Sets the date and time fields to the present instant in UTC.
  void showPresentInstant();
  // One step of the opening animation, which turns the view from edge-on to
  // the view from the north and then stops its timer.
  void turnIntroView();
  // Offers the language picker, once, a second after start.
  void promptForLanguage();

  // Shows the texts of the window in language, at once, and makes it the
  // application's language (its translation installed, so that every open
  // window retranslates itself). Changes nothing but texts.
  void applyLanguage(Language language);
  void showLanguagePicker();
  void showAboutBox();
  void openHomepage();

  // The scene panel's picture as shown at the command (ScenePanel::picture):
  // saved to a file the person chooses (asked again after a failure), or put
  // on the clipboard.
  void savePicture();
  void copyPicture();
  // Puts on the clipboard the command line that draws the view as shown
  // (viewCommandLine: the session at its shown minute, and the scale the
  // scene panel draws at).
  void copyViewCommand();
  // Opens the Save animation dialog (made on first use), its fields from the
  // shown instant and the clock's step unless it is open, or brings it to
  // the front.
  void showAnimationDialog();

  // Opens the planet table beside the window (made on first use), or brings
  // it to the front.
  void showPlanetTable();
  // Opens the events window (made on first use, its span from the shown
  // instant), or brings it to the front.
  void showEvents();
  // Stops the clock if it runs and sets the date and time fields to the
  // minute nearest julianDay (UT), which draws it.
  void showMinute(double julianDay);
  // Program > Small bodies...: the window of comets and minor planets.
  void showSmallBodies();
  SmallBodiesWindow* smallBodiesWindow();
  // Program > Full screen (F11): the scene alone on the screen the window
  // stands on most, or on screen (Program > Full screen on); Escape or F11
  // there comes back to the window as it was, its focus where it was.
  void enterFullScreen();
  void enterFullScreenOn(QScreen* screen);
  void leaveFullScreen();

  // Applies edit to the session's comets and minor planets and redraws.
  void changeSmallBodies(const std::function<void(SkySession&)>& edit);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // An element file dropped on the window is loaded as Small bodies' Load
  // does.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildDateAndTime(QWidget* client);
  void buildDisplayOptions(QWidget* client);
  void buildZoomAndRotation(QWidget* client);
  void buildSimulation(QWidget* client);
  void buildBottomLeft(QWidget* client);
  void buildMenu();
  // An entry of Centre on for body, checked where the session's centre is
  // body; an entry of the trails' body (none: every body), likewise.
  QAction* addCentreAction(const QString& name, const QByteArray& objectName, BodyId body);
  QAction* addTrailBodyAction(const QString& name, const QByteArray& objectName,
                              std::optional<BodyId> body);
  // The followed comets and minor planets in Centre on and Trails, by name,
  // after the planets; the checks as the session's centre and trail stand.
  void showFollowedInMenus();
  void buildTimers();

  // The rotation bars where the opening animation starts, and its timer.
  void prepareIntroView();
  // The first showing: the About box's logo and the first frame.
  void firstActivation();
  void centreOnScreen(const QMargins& frame);
  // The scene panel, in the window's coordinates: what the other windows
  // open beside and never cover.
  QRect sceneArea() const;

  // Each control writes its part of the session.
  void bindControls();
  void takeDateFields();
  void takePlanetBoxes();
  // Draws the frame of the session's shown instant without settling it
  // again: the same frame after a screen change.
  void drawShownInstant();
  // Writes every translatable text in the current language.
  void retranslate();
  // The zoom bar's tooltip: its position, in the current language.
  void showZoomTip();
  std::array<SpinField*, 5> dateFields() const;
  std::array<QRadioButton*, 5> stepButtons() const;
  void setDateFields(const DateFields& date);
  // A key of the full screen, done through the controls it stands for.
  void runFullScreenCommand(FullScreenCommand command);
  // Program > Full screen on: one item a screen, with two screens or more.
  void offerScreens();
  // The screen the window stands on most (screenUnder).
  QScreen* windowScreen() const;

  const UtcClock& clock_;
  WebLinkOpener& links_;
  // The session the controls start from: the opening animation's first view
  // and the present instant are set on top of it.
  SkySession session_;
  SessionNotifier* sessionNotifier_ = nullptr;
  DesktopPictureDialogs desktopPictureDialogs_;
  FileDialogs files_;
  // Where the last picture of this session was saved; empty before the first.
  QString lastPictureFolder_;
  AboutBox* aboutBox_ = nullptr;
  LanguagePicker* languagePicker_ = nullptr;
  PlanetTableWindow* planetTable_ = nullptr;    // made on first use
  EventsWindow* events_ = nullptr;              // made on first use
  SmallBodiesWindow* smallBodies_ = nullptr;    // made on first use
  AnimationDialog* animationDialog_ = nullptr;  // made on first use
  Language language_ = Language::English;
  bool shown_ = false;
  // Centring waits for the window manager's frame.
  FrameWait* frameWait_ = nullptr;

  QLabel *dateLabel_, *timeLabel_, *utLabel_;
  SpinField *yearField_, *monthField_, *dayField_, *hourField_, *minuteField_;
  QPushButton* nowButton_;
  QGroupBox* displayGroup_;
  QCheckBox *namesBox_, *orbitsBox_, *sunDistanceBox_, *axesBox_, *dateLineBox_, *julianDayBox_;
  std::array<QCheckBox*, PlanetCount> planetBoxes_{};  // Mercury .. Pluto
  QLabel *zoomLabel_, *rotationLabel_;
  QLabel *eclipticReadout_, *xAxisReadout_, *yAxisReadout_;
  QLabel *eclipticLabel_, *xAxisLabel_, *yAxisLabel_;
  QScrollBar *zoomBar_, *eclipticBar_, *xAxisBar_, *yAxisBar_;
  QGroupBox* simulationGroup_;
  QPushButton *playButton_, *stopButton_;
  QLabel *intervalLabel_, *intervalValue_;
  QRadioButton *yearStepButton_, *monthStepButton_, *dayStepButton_, *hourStepButton_,
      *minuteStepButton_;
  ClickableLabel* logoLink_;
  QPushButton* closeButton_;
  ScenePanel* scenePanel_;
  QTimer *clockTimer_, *introTimer_, *languagePromptTimer_;
  QAction *languageAction_, *modernPositionsAction_, *exitAction_, *aboutAction_;
  QAction *savePictureAction_, *copyPictureAction_, *planetTableAction_;
  QAction* runBackwardsAction_;
  QMenu *centreMenu_, *trailsMenu_;
  QActionGroup *centres_, *trailBodies_;
  // Centre on: the Sun, Mercury .. Pluto, then the followed small bodies.
  std::vector<QAction*> centreActions_;
  std::vector<QAction*> trailLengthActions_;  // Trails: off, 50, 200, 1000 steps
  QAction* fullScreenAction_;
  QMenu* fullScreenOnMenu_;
  FullScreenWindow* fullScreen_ = nullptr;  // while the scene is full screen
  QPointer<QWidget> focusBeforeFullScreen_;
  // Trails: all bodies, Mercury .. Pluto, then the followed small bodies.
  std::vector<QAction*> trailBodyActions_;
  // The followed small bodies' entries of both menus, with their separators.
  std::vector<QAction*> followedActions_;
};

}  // namespace orvalen
