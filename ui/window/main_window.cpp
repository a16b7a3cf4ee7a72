#include "ui/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "assets/pictures.h"
#include "ephemeris/calendar.h"
#include "lang/about_text.h"
#include "lang/build_settings.h"
#include "lang/languages.h"
#include "ui/bodies/small_bodies_window.h"
#include "ui/cli/view_command.h"
#include "ui/events/events_window.h"
#include "ui/export/animation_dialog.h"
#include "ui/export/scene_picture.h"
#include "ui/scene/scene_panel.h"
#include "ui/table/planet_table_window.h"
#include "ui/widgets/arrow_key_scroll_bar.h"
#include "ui/widgets/body_names.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/minute_text.h"
#include "ui/widgets/planet_keys.h"
#include "ui/widgets/spin_field.h"
#include "ui/widgets/translations.h"
#include "ui/widgets/utf8_text.h"
#include "ui/widgets/window_style.h"
#include "ui/window/about_box.h"
#include "ui/window/accessible_controls.h"
#include "ui/window/full_screen_window.h"
#include "ui/window/language_picker.h"
#include "ui/window/screen_choice.h"
#include "ui/window/window_frame.h"
#include "view/scene.h"

namespace orvalen {
namespace {

constexpr int ClientWidth = 763;
constexpr int ClientHeight = 525;

// Gives a control its name and its place and size in its parent.
template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
  return place(new QLabel(text, parent), name, left, top, width, height);
}

void makeBold(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
}

void setColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

const QColor DarkGrey(56, 56, 56);

// The Y-axis bar runs 90..270; its readout, and the session's Y angle, are
// its position less 90.
constexpr int YBarOffset = 90;

// Degrees an arrow key turns the view in full screen.
constexpr int FullScreenTurn = 5;

SpinField* makeSpinField(QWidget* parent, const char* name, int left, int top, int width, int min,
                         int max, int maxLength, int value) {
  auto* field = place(new SpinField(parent), name, left, top, width, 22);
  field->setMinValue(min);
  field->setMaxValue(max);
  field->setMaxLength(maxLength);
  field->setValue(value);
  return field;
}

QScrollBar* makeScrollBar(QWidget* parent, const char* name, int left, int top, int width, int min,
                          int max, int position) {
  auto* bar = place(new ArrowKeyScrollBar(Qt::Horizontal, parent), name, left, top, width, 13);
  bar->setRange(min, max);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position);
  // Reached with Tab and moved with the arrow keys; a click does not take
  // the focus from a field being typed in.
  bar->setFocusPolicy(Qt::TabFocus);
  return bar;
}

// A control's text, which is also its name for screen readers.
template <typename Control>
void setText(Control* control, const QString& text) {
  control->setAccessibleName(text);
  if constexpr (std::is_base_of_v<QGroupBox, Control>) {
    control->setTitle(text);
  } else {
    control->setText(text);
  }
}

}  // namespace

MainWindow::MainWindow(const UtcClock& clock, WebLinkOpener& links, const FileDialogs& files,
                       QWidget* parent)
    : QMainWindow(parent), clock_(clock), links_(links), files_(files) {
  if (!files_.pictures) files_.pictures = &desktopPictureDialogs_;
  // Made in here, once every member is set: a child's arrival is an event
  // of the window's.
  sessionNotifier_ = new SessionNotifier(this);
  installAccessibleControls();
  setObjectName("mainWindow");
  setAcceptDrops(true);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(ProgramIcon());
  setFont(windowFont());

  auto* client = new QWidget(this);
  client->setObjectName("clientArea");
  client->setFixedSize(ClientWidth, ClientHeight);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, skyBlue());
  client->setPalette(palette);
  setCentralWidget(client);

  buildDateAndTime(client);
  buildDisplayOptions(client);
  buildZoomAndRotation(client);
  buildSimulation(client);
  buildBottomLeft(client);
  scenePanel_ = place(new ScenePanel(client), "scenePanel", 245, 8, 510, 510);
  connect(scenePanel_->julianDayLine(), &ClickableLabel::clicked, this, &MainWindow::close);
  // A move to a screen of another resolution draws the same instant again.
  connect(scenePanel_, &ScenePanel::surfaceReset, this, &MainWindow::drawShownInstant);
  buildMenu();
  buildTimers();
  frameWait_ = new FrameWait(*this, [this](const QMargins& frame) { centreOnScreen(frame); });

  // Every start is in English.
  applyLanguage(Language::English);

  bindControls();

  setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
  prepareIntroView();
  languagePromptTimer_->start();
}

void MainWindow::setDialogs(AboutBox* about, LanguagePicker* picker) {
  aboutBox_ = about;
  languagePicker_ = picker;
  if (languagePicker_)
    connect(languagePicker_, &LanguagePicker::languageChosen, this, &MainWindow::applyLanguage);
}

void MainWindow::buildDateAndTime(QWidget* client) {
  const DateFields& date = session_.Date;
  dateLabel_ = makeLabel(client, "dateLabel", "", 8, 26, 41, 13);
  yearField_ = makeSpinField(client, "yearField", 50, 18, 49, 1900, 2300, 4, date.Year);
  monthField_ = makeSpinField(client, "monthField", 98, 18, 39, 0, 0, 0, date.Month);
  dayField_ = makeSpinField(client, "dayField", 138, 18, 39, 0, 0, 0, date.Day);
  timeLabel_ = makeLabel(client, "timeLabel", "", 8, 50, 41, 13);
  hourField_ = makeSpinField(client, "hourField", 50, 42, 41, 0, 23, 2, date.Hour);
  minuteField_ = makeSpinField(client, "minuteField", 90, 42, 41, 0, 59, 2, date.Minute);
  utLabel_ = makeLabel(client, "utLabel", "UT", 146, 50, 15, 13);
  setColor(utLabel_, DarkGrey);
  nowButton_ = place(new QPushButton(client), "nowButton", 184, 18, 52, 47);
  connect(nowButton_, &QPushButton::clicked, this, &MainWindow::showPresentInstant);
}

void MainWindow::buildDisplayOptions(QWidget* client) {
  displayGroup_ = place(new QGroupBox(client), "displayGroup", 8, 80, 228, 169);
  auto box = [this](const char* name, int left, int top, int width, bool checked) {
    auto* check = place(new QCheckBox(displayGroup_), name, left, top, width, 17);
    check->setChecked(checked);
    return check;
  };
  const DisplayOptions& display = session_.Display;
  namesBox_ = box("namesBox", 8, 16, 153, display.Names);
  orbitsBox_ = box("orbitsBox", 8, 32, 153, display.Orbits);
  sunDistanceBox_ = box("sunDistanceBox", 8, 48, 153, display.SunDistance);
  axesBox_ = box("axesBox", 8, 64, 153, display.CoordinateSystem);
  dateLineBox_ = box("dateLineBox", 8, 128, 145, display.DateLine);
  julianDayBox_ = box("julianDayBox", 8, 144, 145, display.JulianDayLine);
  for (int i = 0; i < PlanetCount; ++i) {
    planetBoxes_[i] = box(planetObjectName(i, "Box").constData(), 163, 16 + 16 * i, 60,
                          Holds(session_.Bodies, PlanetBody(i)));
  }
}

void MainWindow::buildZoomAndRotation(QWidget* client) {
  zoomLabel_ = makeLabel(client, "zoomLabel", "Zoom:", 8, 264, 36, 13);
  makeBold(zoomLabel_);
  const ViewAngles& view = session_.View;
  zoomBar_ = makeScrollBar(client, "zoomBar", 48, 264, 185, 1, 150, view.Zoom);
  zoomBar_->setAccessibleName("Zoom");
  connect(zoomBar_, &QScrollBar::valueChanged, this, &MainWindow::showZoomTip);
  rotationLabel_ = makeLabel(client, "rotationLabel", "", 8, 293, 97, 13);
  makeBold(rotationLabel_);
  eclipticReadout_ = makeLabel(client, "eclipticReadout", "180", 168, 293, 24, 13);
  xAxisReadout_ = makeLabel(client, "xAxisReadout", "180", 192, 293, 24, 13);
  yAxisReadout_ = makeLabel(client, "yAxisReadout", "180", 216, 293, 24, 13);
  for (QLabel* readout : {eclipticReadout_, xAxisReadout_, yAxisReadout_})
    setColor(readout, DarkGrey);
  eclipticLabel_ = makeLabel(client, "eclipticLabel", "", 8, 312, 68, 13);
  eclipticBar_ = makeScrollBar(client, "eclipticBar", 80, 312, 153, 0, 360, view.Ecliptic);
  xAxisLabel_ = makeLabel(client, "xAxisLabel", "", 8, 328, 65, 13);
  xAxisBar_ = makeScrollBar(client, "xAxisBar", 80, 328, 153, 0, 180, view.X);
  yAxisLabel_ = makeLabel(client, "yAxisLabel", "", 8, 344, 65, 13);
  yAxisBar_ = makeScrollBar(client, "yAxisBar", 80, 344, 153, YBarOffset, 180 + YBarOffset,
                            view.Y + YBarOffset);
  static_cast<ArrowKeyScrollBar*>(yAxisBar_)->setReadoutOffset(-YBarOffset);
}

void MainWindow::buildSimulation(QWidget* client) {
  simulationGroup_ = place(new QGroupBox(client), "simulationGroup", 8, 376, 225, 73);
  playButton_ = place(new QPushButton("Play", simulationGroup_), "playButton", 8, 16, 33, 17);
  stopButton_ = place(new QPushButton("Stop", simulationGroup_), "stopButton", 48, 16, 33, 17);
  stopButton_->setEnabled(false);
  playButton_->setAccessibleName("Play");
  stopButton_->setAccessibleName("Stop");
  connect(playButton_, &QPushButton::clicked, this, &MainWindow::startClock);
  connect(stopButton_, &QPushButton::clicked, this, &MainWindow::stopClock);
  intervalLabel_ = makeLabel(simulationGroup_, "intervalLabel", "", 11, 36, 78, 13);
  intervalValue_ = makeLabel(simulationGroup_, "intervalValue", "0.1 sec", 11, 52, 78, 13);
  makeBold(intervalLabel_);
  makeBold(intervalValue_);
  yearStepButton_ = place(new QRadioButton(simulationGroup_), "yearStepButton", 96, 16, 65, 17);
  monthStepButton_ = place(new QRadioButton(simulationGroup_), "monthStepButton", 96, 32, 65, 17);
  dayStepButton_ = place(new QRadioButton(simulationGroup_), "dayStepButton", 96, 48, 65, 17);
  hourStepButton_ = place(new QRadioButton(simulationGroup_), "hourStepButton", 160, 16, 57, 17);
  minuteStepButton_ =
      place(new QRadioButton(simulationGroup_), "minuteStepButton", 160, 32, 57, 17);
  stepButtons()[static_cast<std::size_t>(session_.Step)]->setChecked(true);
  // Tab stops at the selected step; the arrow keys move within the group.
  for (QRadioButton* other :
       {yearStepButton_, monthStepButton_, hourStepButton_, minuteStepButton_})
    other->setFocusPolicy(Qt::ClickFocus);
}

void MainWindow::buildBottomLeft(QWidget* client) {
  logoLink_ = place(new ClickableLabel(client), "logoLink", 8, 464, 153, 57);
  logoLink_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  logoLink_->setPixmap(
      QPixmap::fromImage(WithTransparentColor(LogoPicture(PictureScaleFor(devicePixelRatioF())))));
  logoLink_->setCursor(Qt::PointingHandCursor);
  logoLink_->setAccessibleName("Tessaryn Astronomy homepage");
  logoLink_->makeFocusable();
  connect(logoLink_, &ClickableLabel::clicked, this, &MainWindow::openHomepage);
  closeButton_ = place(new QPushButton(client), "closeButton", 168, 456, 65, 65);
  connect(closeButton_, &QPushButton::clicked, this, &MainWindow::close);
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("mainMenu");
  QMenu* program = bar->addMenu("Program");
  program->setObjectName("programMenu");
  languageAction_ = program->addAction("Language");
  languageAction_->setObjectName("languageAction");
  // The menus read the same in every language. Modern positions is off at
  // every start: the fixed 1997 elements, as the program has always drawn;
  // on, the planetary theory of today (see ModernPlanetPosition).
  modernPositionsAction_ = program->addAction("Modern positions");
  modernPositionsAction_->setObjectName("modernPositionsAction");
  modernPositionsAction_->setCheckable(true);
  // The planets seen from the Earth, in a window of their own.
  planetTableAction_ = program->addAction("Planet table");
  planetTableAction_->setObjectName("planetTableAction");
  planetTableAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  // The body at the scene's centre: the Sun, as always, a planet, or a
  // followed comet or minor planet (added by showFollowedInMenus).
  centreMenu_ = program->addMenu("Centre on");
  centreMenu_->setObjectName("centreMenu");
  centres_ = new QActionGroup(this);
  addCentreAction("Sun", "centreOnSunAction", SunBody());
  for (int i = 0; i < PlanetCount; ++i) {
    QByteArray key = PlanetKeys[static_cast<std::size_t>(i)];
    key[0] = static_cast<char>(std::toupper(key[0]));
    addCentreAction(englishPlanetName(i), "centreOn" + key + "Action", PlanetBody(i));
  }
  // The trails: off at start; 50, 200 or 1000 steps; every body or one.
  trailsMenu_ = program->addMenu("Trails");
  trailsMenu_->setObjectName("trailsMenu");
  auto* lengths = new QActionGroup(this);
  for (const int steps : {0, 50, 200, 1000}) {
    QAction* action = trailsMenu_->addAction(steps == 0 ? QStringLiteral("Off")
                                                        : QStringLiteral("%1 steps").arg(steps));
    action->setObjectName(steps == 0 ? QByteArray("trailsOffAction")
                                     : "trails" + QByteArray::number(steps) + "Action");
    action->setCheckable(true);
    action->setChecked(steps == session_.Trails.Steps);
    action->setData(steps);
    lengths->addAction(action);
    connect(action, &QAction::triggered, this, [this, steps] {
      session_.Trails.Steps = steps;
      redrawScene();
    });
    trailLengthActions_.push_back(action);
  }
  trailsMenu_->addSeparator();
  trailBodies_ = new QActionGroup(this);
  addTrailBodyAction("All bodies", "trailsAllBodiesAction", std::nullopt);
  for (int i = 0; i < PlanetCount; ++i) {
    QByteArray key = PlanetKeys[static_cast<std::size_t>(i)];
    key[0] = static_cast<char>(std::toupper(key[0]));
    addTrailBodyAction(englishPlanetName(i), "trails" + key + "Action", PlanetBody(i));
  }
  // The clock's direction: back in time while checked.
  runBackwardsAction_ = program->addAction("Run backwards");
  runBackwardsAction_->setObjectName("runBackwardsAction");
  runBackwardsAction_->setCheckable(true);
  runBackwardsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  // The scene alone on a whole screen, for a projector; with several
  // screens, the screen chosen too.
  fullScreenAction_ = program->addAction("Full screen");
  fullScreenAction_->setObjectName("fullScreenAction");
  fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
  connect(fullScreenAction_, &QAction::triggered, this, &MainWindow::enterFullScreen);
  fullScreenOnMenu_ = program->addMenu("Full screen on");
  fullScreenOnMenu_->setObjectName("fullScreenOnMenu");
  connect(program, &QMenu::aboutToShow, this, &MainWindow::offerScreens);
  offerScreens();
  QAction* eventsAction = program->addAction(QString::fromUtf8("Events\u2026"));
  eventsAction->setObjectName("eventsAction");
  eventsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(eventsAction, &QAction::triggered, this, &MainWindow::showEvents);
  // Comets and minor planets from element files, in a window of their own.
  QAction* smallBodiesAction = program->addAction(QString::fromUtf8("Small bodies\u2026"));
  smallBodiesAction->setObjectName("smallBodiesAction");
  connect(smallBodiesAction, &QAction::triggered, this, &MainWindow::showSmallBodies);
  program->addSeparator();
  // The picture of the scene, above Exit.
  savePictureAction_ = program->addAction(QString::fromUtf8("Save picture\u2026"));
  savePictureAction_->setObjectName("savePictureAction");
  savePictureAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* saveAnimationAction = program->addAction(QString::fromUtf8("Save animation\u2026"));
  saveAnimationAction->setObjectName("saveAnimationAction");
  saveAnimationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveAnimationAction, &QAction::triggered, this, &MainWindow::showAnimationDialog);
  copyPictureAction_ = program->addAction("Copy picture");
  copyPictureAction_->setObjectName("copyPictureAction");
  copyPictureAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* copyViewAction = program->addAction("Copy view as command");
  copyViewAction->setObjectName("copyViewAction");
  connect(copyViewAction, &QAction::triggered, this, &MainWindow::copyViewCommand);
  program->addSeparator();
  exitAction_ = program->addAction("Exit");
  exitAction_->setObjectName("exitAction");
  aboutAction_ = bar->addAction("About");
  aboutAction_->setObjectName("aboutAction");
  connect(languageAction_, &QAction::triggered, this, &MainWindow::showLanguagePicker);
  connect(exitAction_, &QAction::triggered, this, &MainWindow::close);
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAboutBox);
  connect(savePictureAction_, &QAction::triggered, this, &MainWindow::savePicture);
  connect(copyPictureAction_, &QAction::triggered, this, &MainWindow::copyPicture);
  connect(planetTableAction_, &QAction::triggered, this, &MainWindow::showPlanetTable);
}

QAction* MainWindow::addCentreAction(const QString& name, const QByteArray& objectName,
                                     BodyId body) {
  QAction* action = centreMenu_->addAction(name);
  action->setObjectName(objectName);
  action->setCheckable(true);
  action->setChecked(body == session_.Centre);
  centres_->addAction(action);
  connect(action, &QAction::triggered, this, [this, body] {
    session_.Centre = body;
    redrawScene();
  });
  centreActions_.push_back(action);
  return action;
}

QAction* MainWindow::addTrailBodyAction(const QString& name, const QByteArray& objectName,
                                        std::optional<BodyId> body) {
  QAction* action = trailsMenu_->addAction(name);
  action->setObjectName(objectName);
  action->setCheckable(true);
  action->setChecked(body == session_.Trails.Body);
  trailBodies_->addAction(action);
  connect(action, &QAction::triggered, this, [this, body] {
    session_.Trails.Body = body;
    redrawScene();
  });
  trailBodyActions_.push_back(action);
  return action;
}

void MainWindow::showFollowedInMenus() {
  // The followed small bodies' entries made afresh: their ids are their
  // places in the set, which a removal changes.
  for (QAction* action : followedActions_) {
    std::erase(centreActions_, action);
    std::erase(trailBodyActions_, action);
    delete action;
  }
  followedActions_.clear();
  const BodyNames names(session_.SmallBodies);
  bool first = true;
  for (const BodyId& body : session_.Bodies) {
    if (!names.smallBody(body)) continue;
    if (first) {
      followedActions_.push_back(centreMenu_->addSeparator());
      followedActions_.push_back(trailsMenu_->addSeparator());
      first = false;
    }
    followedActions_.push_back(
        addCentreAction(names.english(body), "centreOnSmallBodyAction", body));
    followedActions_.push_back(
        addTrailBodyAction(names.english(body), "trailsSmallBodyAction", body));
  }
  // Where the session's centre or trail went back to the Sun or to every
  // body, the menus say so.
  for (QAction* action : centreActions_)
    if (action->objectName() == QLatin1String("centreOnSunAction") &&
        session_.Centre == SunBody())
      action->setChecked(true);
  if (!session_.Trails.Body)
    for (QAction* action : trailBodyActions_)
      if (action->objectName() == QLatin1String("trailsAllBodiesAction")) action->setChecked(true);
}

void MainWindow::buildTimers() {
  auto timer = [this](const char* name, int interval) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
  };
  clockTimer_ = timer("clockTimer", 100);
  introTimer_ = timer("introTimer", 100);
  languagePromptTimer_ = timer("languagePromptTimer", 1000);
  connect(clockTimer_, &QTimer::timeout, this, &MainWindow::advanceClock);
  connect(introTimer_, &QTimer::timeout, this, &MainWindow::turnIntroView);
  connect(languagePromptTimer_, &QTimer::timeout, this, &MainWindow::promptForLanguage);
}

std::array<SpinField*, 5> MainWindow::dateFields() const {
  return {yearField_, monthField_, dayField_, hourField_, minuteField_};
}

std::array<QRadioButton*, 5> MainWindow::stepButtons() const {
  // In the order of SimulationStep.
  return {yearStepButton_, monthStepButton_, dayStepButton_, hourStepButton_, minuteStepButton_};
}

void MainWindow::bindControls() {
  // Every field, bar, display option and planet, and the model, redraws the
  // scene; the step is read at the next tick.
  for (SpinField* field : dateFields()) {
    connect(field, &SpinField::changed, this, [this] {
      takeDateFields();
      redrawScene();
    });
  }
  const struct {
    QScrollBar* bar;
    int32_t ViewAngles::*angle;
    int offset;
  } bars[] = {{zoomBar_, &ViewAngles::Zoom, 0},
              {eclipticBar_, &ViewAngles::Ecliptic, 0},
              {xAxisBar_, &ViewAngles::X, 0},
              {yAxisBar_, &ViewAngles::Y, YBarOffset}};
  for (const auto& b : bars) {
    connect(b.bar, &QScrollBar::valueChanged, this, [this, b](int position) {
      session_.View.*b.angle = position - b.offset;
      redrawScene();
    });
  }
  const std::pair<QCheckBox*, bool DisplayOptions::*> boxes[] = {
      {namesBox_, &DisplayOptions::Names},
      {orbitsBox_, &DisplayOptions::Orbits},
      {sunDistanceBox_, &DisplayOptions::SunDistance},
      {axesBox_, &DisplayOptions::CoordinateSystem},
      {dateLineBox_, &DisplayOptions::DateLine},
      {julianDayBox_, &DisplayOptions::JulianDayLine}};
  for (const auto& [box, option] : boxes) {
    connect(box, &QCheckBox::clicked, this, [this, option = option](bool checked) {
      session_.Display.*option = checked;
      redrawScene();
    });
  }
  for (QCheckBox* box : planetBoxes_) {
    connect(box, &QCheckBox::clicked, this, [this] {
      takePlanetBoxes();
      redrawScene();
    });
  }
  connect(modernPositionsAction_, &QAction::toggled, this, [this](bool modern) {
    session_.Positions = modern ? PositionModel::Modern : PositionModel::FixedOrbits;
    redrawScene();
  });
  // Like the step, the direction is read at the next tick; the mark beside
  // the date line shows at once, on the frame shown.
  connect(runBackwardsAction_, &QAction::toggled, this, [this](bool backwards) {
    session_.Backwards = backwards;
    drawShownInstant();
  });
  const std::array<QRadioButton*, 5> steps = stepButtons();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    connect(steps[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) session_.Step = static_cast<SimulationStep>(i);
    });
  }
}

void MainWindow::takeDateFields() {
  session_.Date = {yearField_->value(), monthField_->value(), dayField_->value(),
                   hourField_->value(), minuteField_->value()};
}

void MainWindow::takePlanetBoxes() {
  // The planets ticked, Mercury..Pluto, then the comets and minor planets
  // followed, as they were.
  BodyList bodies;
  for (int i = 0; i < PlanetCount; ++i)
    if (planetBoxes_[static_cast<std::size_t>(i)]->isChecked()) bodies.push_back(PlanetBody(i));
  for (const BodyId& body : session_.Bodies)
    if (!IsPlanet(body)) bodies.push_back(body);
  session_.Bodies = std::move(bodies);
}

void MainWindow::redrawScene() {
  session_.Shown = SettleInstant(session_);
  drawShownInstant();
  // While the clock runs, the worker threads work out the next step's small
  // bodies while this frame shows; the next frame takes them if nothing else
  // changed in between.
  if (session_.ClockRunning && session_.SmallBodies) {
    SkySession next = session_;
    next.Shown = SettleInstant(session_);
    PrepareScene(next, scenePanel_->cache());
  }
}

void MainWindow::drawShownInstant() {
  const SceneFrame frame = DrawScene(scenePanel_->canvas(), session_, scenePanel_->cache());
  eclipticReadout_->setText(QString::fromStdString(frame.EclipticReadout));
  xAxisReadout_->setText(QString::fromStdString(frame.XReadout));
  yAxisReadout_->setText(QString::fromStdString(frame.YReadout));
  scenePanel_->setShownSky(session_.Shown.JulianDay, session_.Positions, session_.SmallBodies);
  // The scene's description names the centre where it is not the Sun.
  const bool sunCentre = std::none_of(frame.Bodies.begin(), frame.Bodies.end(),
                                      [](const BodyPlacement& p) { return p.Body == SunBody(); });
  scenePanel_->setCentreName(
      sunCentre ? QString() : BodyNames(session_.SmallBodies).translated(session_.Centre));
  scenePanel_->applyFrame(frame);
  if (fullScreen_) fullScreen_->drawSession(session_);
  sessionNotifier_->showFrame(session_);
}

// Sets the five date and time fields in order; each field whose value
// changes redraws the scene.
void MainWindow::setDateFields(const DateFields& date) {
  yearField_->setValue(date.Year);
  monthField_->setValue(date.Month);
  dayField_->setValue(date.Day);
  hourField_->setValue(date.Hour);
  minuteField_->setValue(date.Minute);
}

// Play and Stop disable themselves; the keyboard focus moves to the other,
// so that the key that started the clock can stop it.
void MainWindow::startClock() {
  stopButton_->setEnabled(true);
  if (playButton_->hasFocus()) stopButton_->setFocus(Qt::OtherFocusReason);
  playButton_->setEnabled(false);
  for (SpinField* field : dateFields()) field->setEnabled(false);
  session_.ClockRunning = true;
  // The fields' instant, not yet drawn: the first tick shows it one step on,
  // and every later one the steps counted from it.
  const SceneInstant start = InstantOfFields(session_.Date);
  session_.Shown.JulianDay = start.JulianDay;
  session_.Shown.Clock = start.Clock;
  clockTimer_->start();
}

void MainWindow::stopClock() {
  playButton_->setEnabled(true);
  if (stopButton_->hasFocus()) playButton_->setFocus(Qt::OtherFocusReason);
  stopButton_->setEnabled(false);
  session_.ClockRunning = false;
  clockTimer_->stop();
  for (SpinField* field : dateFields()) field->setEnabled(true);
  setDateFields(ClockMinute(session_.Shown.JulianDay));
  redrawScene();
}

void MainWindow::showPresentInstant() { setDateFields(dateFieldsOf(clock_.nowUtc())); }

void MainWindow::applyLanguage(Language language) {
  language_ = language;
  installTranslation(language);
  scenePanel_->setDecimalPoint(decimalPointOf(language));
  if (planetTable_) planetTable_->setLanguage(language);
  if (smallBodies_) smallBodies_->setLanguage(language);
  if (events_) events_->setLanguage(language);
  if (animationDialog_) animationDialog_->setLanguage(language);
  // The translation's LanguageChange event comes later, through the event
  // loop; the window shows the language at once.
  retranslate();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

void MainWindow::retranslate() {
  setWindowTitle("Orvalen" + utf8Text(VersionSuffix));
  setText(dateLabel_, tr("Date:"));
  setText(timeLabel_, tr("Time:"));
  setText(nowButton_, tr("Now"));
  setText(displayGroup_, tr("Display"));
  setText(namesBox_, tr("Names"));
  setText(orbitsBox_, tr("Orbits"));
  setText(sunDistanceBox_, tr("Distance from the Sun"));
  setText(axesBox_, tr("The coordinate system"));
  setText(dateLineBox_, tr("Date and time UT"));
  setText(julianDayBox_, tr("Julian day"));
  for (int i = 0; i < PlanetCount; ++i) {
    setText(planetBoxes_[i], planetName(i));
    scenePanel_->setPlanetName(i, planetName(i));
  }
  scenePanel_->setSunName(sunName());
  if (!scenePanel_->centreName().isEmpty())
    scenePanel_->setCentreName(BodyNames(session_.SmallBodies).translated(session_.Centre));
  setText(rotationLabel_, tr("Rotation:"));
  setText(eclipticLabel_, tr("Ecliptic axis"));
  setText(xAxisLabel_, tr("X axis"));
  setText(yAxisLabel_, tr("Y axis"));
  setText(simulationGroup_, tr("Simulation"));
  setText(yearStepButton_, tr("Year"));
  setText(monthStepButton_, tr("Month"));
  setText(dayStepButton_, tr("Day"));
  setText(hourStepButton_, tr("Hour"));
  setText(minuteStepButton_, tr("Minute"));
  setText(intervalLabel_, tr("Interval"));
  setText(closeButton_, tr("Close"));
  showZoomTip();

  // Controls without a caption take their name from the caption that says
  // what they hold: the fields from the step of the same unit, the rotation
  // bars from the labels beside them.
  const std::array<QRadioButton*, 5> units = stepButtons();
  const std::array<SpinField*, 5> fields = dateFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setAccessibleName(units[i]->text());
  const struct {
    QLabel* caption;
    QScrollBar* bar;
    QLabel* readout;
  } axes[] = {{eclipticLabel_, eclipticBar_, eclipticReadout_},
              {xAxisLabel_, xAxisBar_, xAxisReadout_},
              {yAxisLabel_, yAxisBar_, yAxisReadout_}};
  for (const auto& axis : axes) {
    axis.bar->setAccessibleName(axis.caption->text());
    axis.readout->setAccessibleName(axis.caption->text());
  }
}

void MainWindow::showZoomTip() { zoomBar_->setToolTip(tr("Zoom %1").arg(zoomBar_->value())); }

void MainWindow::openHomepage() { links_.open(utf8Text(HomepageAddress)); }

// The dialog opens in the folder of the last picture saved in this session,
// else in the desktop's pictures folder where it exists, else in the home
// folder. After a failure it opens again with the same name, in the folder
// chosen where that exists, until the picture is saved or the person cancels.
void MainWindow::savePicture() {
  // Taken before the dialog: while it is open the clock keeps ticking.
  const QImage picture = scenePanel_->picture();
  QString folder = lastPictureFolder_;
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  }
  QString offered = QDir(folder).filePath(suggestedPictureName(session_.Shown.JulianDay));
  for (;;) {
    QString path = files_.pictures->askSavePath(this, offered);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    const QString error = writePicture(picture, path);
    const QFileInfo written(path);
    if (error.isEmpty()) {
      lastPictureFolder_ = written.absolutePath();
      return;
    }
    files_.pictures->showFailure(
        this, tr("The picture was not saved as %1: %2").arg(QDir::toNativeSeparators(path), error));
    offered = QDir(QFileInfo(written.absolutePath()).isDir() ? written.absolutePath() : folder)
                  .filePath(written.fileName());
  }
}

void MainWindow::showAnimationDialog() {
  if (!animationDialog_) {
    animationDialog_ = new AnimationDialog(this, [this] { return session_; });
    if (files_.animations) animationDialog_->setFileDialogs(files_.animations);
    animationDialog_->setLanguage(language_);
  }
  if (!animationDialog_->isVisible())
    animationDialog_->setDefaults(session_.Shown.JulianDay, session_.Step, session_.Backwards,
                                  std::min(ImageCanvas::RatioFor(devicePixelRatioF()), 2));
  openBeside(*animationDialog_, *this, sceneArea(), animationDialog_->sizeHint());
  animationDialog_->raise();
  animationDialog_->activateWindow();
}

void MainWindow::copyPicture() { QGuiApplication::clipboard()->setImage(scenePanel_->picture()); }

void MainWindow::copyViewCommand() {
  // The scale the scene panel draws at: 2 on a screen scaled to 200 % (and on
  // the fractional ones its surface is drawn for), else 1.
  const int scale = std::min(ImageCanvas::RatioFor(scenePanel_->devicePixelRatioF()), 2);
  QGuiApplication::clipboard()->setText(viewCommandLine(session_, scale, language_));
  // Lines pasted in have no file for the command to read: said, not left out
  // silently. A notice that waits for no answer, one at a time.
  delete findChild<QMessageBox*>(QStringLiteral("copyViewNotice"), Qt::FindDirectChildrenOnly);
  if (const int left = pastedBodiesLeftOut(session_); left > 0) {
    auto* notice = new QMessageBox(
        QMessageBox::Information, tr("The view's command"),
        tr("The command leaves out the %n bodies pasted in: pasted lines have no file for "
           "--bodies to read. Save them in a file and load it to have them in the command.",
           nullptr, left),
        QMessageBox::Ok, this);
    notice->setObjectName(QStringLiteral("copyViewNotice"));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setModal(false);
    notice->show();
  }
}

void MainWindow::showEvents() {
  if (!events_) {
    events_ = new EventsWindow(this, session_.Shown.JulianDay, session_.Positions);
    if (files_.tables) events_->setTableDialogs(files_.tables);
    events_->setLanguage(language_);
    connect(sessionNotifier_, &SessionNotifier::frameShown, events_, &EventsWindow::followScene);
    connect(events_, &EventsWindow::showRequested, this, &MainWindow::showMinute);
    // The bodies followed before it opened, without waiting for a frame.
    events_->followScene(session_);
  }
  openBeside(*events_, *this, sceneArea(), events_->sizeHint());
  events_->raise();
  events_->activateWindow();
}

void MainWindow::showSmallBodies() {
  SmallBodiesWindow* window = smallBodiesWindow();
  openBeside(*window, *this, sceneArea(), window->sizeHint());
  smallBodies_->raise();
  smallBodies_->activateWindow();
}

SmallBodiesWindow* MainWindow::smallBodiesWindow() {
  if (!smallBodies_) {
    smallBodies_ = new SmallBodiesWindow(
        this, [this](const std::function<void(SkySession&)>& edit) { changeSmallBodies(edit); });
    smallBodies_->setLanguage(language_);
    connect(sessionNotifier_, &SessionNotifier::frameShown, smallBodies_,
            &SmallBodiesWindow::showSession);
    smallBodies_->showSession(session_);
  }
  return smallBodies_;
}

void MainWindow::changeSmallBodies(const std::function<void(SkySession&)>& edit) {
  edit(session_);
  showFollowedInMenus();
  // The instant stays the one shown: a running clock takes its next step as
  // it would.
  if (session_.ClockRunning)
    drawShownInstant();
  else
    redrawScene();
}

void MainWindow::addSmallBodies(const std::shared_ptr<const SmallBodySet>& set) {
  if (!set) return;
  changeSmallBodies([&set](SkySession& session) {
    for (std::size_t s = 0; s < set->Sources.size(); ++s) {
      std::vector<SmallBody> bodies;
      for (std::size_t i = 0; i < set->Bodies.size(); ++i)
        if (set->SourceOf[i] == s) bodies.push_back(set->Bodies[i]);
      AddSmallBodies(session, set->Sources[s], std::move(bodies), /*follow=*/true);
    }
  });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    // One file at a time: a later one waits for the reading before it.
    SmallBodiesWindow* window = smallBodiesWindow();
    showSmallBodies();
    window->loadFile(url.toLocalFile());
    event->acceptProposedAction();
    break;
  }
}

QRect MainWindow::sceneArea() const {
  return {scenePanel_->mapTo(this, QPoint(0, 0)), scenePanel_->size()};
}

void MainWindow::showMinute(double julianDay) {
  if (session_.ClockRunning) stopClock();
  setDateFields(NearestMinute(julianDay));
  redrawScene();
}

void MainWindow::showPlanetTable() {
  if (!planetTable_) {
    planetTable_ = new PlanetTableWindow(this);
    if (files_.tables) planetTable_->setTableDialogs(files_.tables);
    planetTable_->setLanguage(language_);
    connect(sessionNotifier_, &SessionNotifier::frameShown, planetTable_,
            &PlanetTableWindow::showSky);
    planetTable_->showSky(session_);
  }
  openBeside(*planetTable_, *this, sceneArea(), planetTable_->contentSize());
  planetTable_->raise();
  planetTable_->activateWindow();
}

void MainWindow::showLanguagePicker() {
  if (languagePicker_) languagePicker_->execute();
}

void MainWindow::showAboutBox() {
  if (aboutBox_) aboutBox_->execute();
}

void MainWindow::advanceClock() {
  intervalLabel_->setHidden(!intervalLabel_->isHidden());
  redrawScene();
  const DateFields t = ClockMinute(session_.Shown.JulianDay);
  const QString dateLine =
      QString::fromStdString(DateText(t.Year, t.Month, t.Day, t.Hour, t.Minute));
  scenePanel_->setDateLine(dateLine);
  if (fullScreen_) fullScreen_->setDateLine(dateLine);
}

QScreen* MainWindow::windowScreen() const {
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::vector<QRect> geometries;
  for (const QScreen* s : screens) geometries.push_back(s->geometry());
  const int under = screenUnder(geometries, frameGeometry());
  return under >= 0 ? screens[under] : screen();
}

void MainWindow::offerScreens() {
  fullScreenOnMenu_->clear();
  const QList<QScreen*> screens = QGuiApplication::screens();
  fullScreenOnMenu_->menuAction()->setVisible(screens.size() > 1);
  if (screens.size() < 2) return;
  std::vector<QString> names;
  std::vector<QRect> geometries;
  for (const QScreen* s : screens) {
    names.push_back(s->name());
    geometries.push_back(s->geometry());
  }
  const QStringList texts =
      screenChoiceTexts(names, geometries, screenUnder(geometries, frameGeometry()));
  for (int i = 0; i < screens.size(); ++i) {
    QAction* action = fullScreenOnMenu_->addAction(texts[i]);
    action->setObjectName(QStringLiteral("fullScreenOnScreen%1Action").arg(i + 1));
    connect(action, &QAction::triggered, this,
            [this, screen = QPointer<QScreen>(screens[i])] { enterFullScreenOn(screen); });
  }
}

void MainWindow::enterFullScreen() { enterFullScreenOn(windowScreen()); }

void MainWindow::enterFullScreenOn(QScreen* screen) {
  if (fullScreen_) return;
  focusBeforeFullScreen_ = QApplication::focusWidget();
  fullScreen_ = new FullScreenWindow(this);
  ScenePanel& scene = fullScreen_->scene();
  for (int i = 0; i < PlanetCount; ++i) scene.setPlanetName(i, planetName(i));
  scene.setSunName(sunName());
  scene.setDecimalPoint(decimalPointOf(language_));
  connect(fullScreen_, &FullScreenWindow::commandGiven, this, &MainWindow::runFullScreenCommand);
  fullScreen_->drawSession(session_);
  fullScreen_->setDateLine(scenePanel_->dateLine());
  fullScreen_->showOn(screen ? screen : windowScreen());
}

void MainWindow::leaveFullScreen() {
  if (!fullScreen_) return;
  FullScreenWindow* leaving = std::exchange(fullScreen_, nullptr);
  leaving->hide();
  leaving->deleteLater();
  // The window was never moved nor changed: it comes back to the front with
  // its focus where it was.
  raise();
  activateWindow();
  if (focusBeforeFullScreen_) focusBeforeFullScreen_->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::runFullScreenCommand(FullScreenCommand command) {
  // Each key acts through the control it stands for, as a click or a key
  // in the window would.
  const auto turn = [](QScrollBar* bar, int by, bool wraps) {
    int value = bar->value() + by;
    if (wraps) {
      const int span = bar->maximum() - bar->minimum();
      value = bar->minimum() + ((value - bar->minimum()) % span + span) % span;
    }
    bar->setValue(value);
  };
  // About a tenth of the scale a key, at least one position.
  const int zoomBy = std::max(1, (zoomBar_->value() + 5) / 10);
  switch (command) {
    case FullScreenCommand::PlayOrStop:
      (session_.ClockRunning ? stopButton_ : playButton_)->click();
      break;
    case FullScreenCommand::StepYear:
    case FullScreenCommand::StepMonth:
    case FullScreenCommand::StepDay:
    case FullScreenCommand::StepHour:
    case FullScreenCommand::StepMinute:
      stepButtons()[static_cast<std::size_t>(static_cast<int>(command) -
                                             static_cast<int>(FullScreenCommand::StepYear))]
          ->click();
      break;
    case FullScreenCommand::Backwards:
      runBackwardsAction_->toggle();
      break;
    case FullScreenCommand::TurnLeft:
      turn(eclipticBar_, -FullScreenTurn, true);
      break;
    case FullScreenCommand::TurnRight:
      turn(eclipticBar_, FullScreenTurn, true);
      break;
    case FullScreenCommand::TiltUp:
      turn(xAxisBar_, -FullScreenTurn, false);
      break;
    case FullScreenCommand::TiltDown:
      turn(xAxisBar_, FullScreenTurn, false);
      break;
    case FullScreenCommand::ZoomIn:
      zoomBar_->setValue(zoomBar_->value() - zoomBy);
      break;
    case FullScreenCommand::ZoomOut:
      zoomBar_->setValue(zoomBar_->value() + zoomBy);
      break;
    case FullScreenCommand::CycleTrails: {
      const auto checked = std::find_if(trailLengthActions_.begin(), trailLengthActions_.end(),
                                        [](const QAction* a) { return a->isChecked(); });
      const auto next = checked == trailLengthActions_.end() || checked + 1 == trailLengthActions_.end()
                            ? trailLengthActions_.begin()
                            : checked + 1;
      (*next)->trigger();
      break;
    }
    case FullScreenCommand::Leave:
      leaveFullScreen();
      break;
  }
}

void MainWindow::turnIntroView() {
  eclipticBar_->setValue(eclipticBar_->value() - 10);
  xAxisBar_->setValue(xAxisBar_->value() + 5);
  yAxisBar_->setValue(yAxisBar_->value() + 5);
  redrawScene();
  if (xAxisBar_->value() >= 90) introTimer_->stop();
}

void MainWindow::promptForLanguage() {
  languagePromptTimer_->stop();
  if (languagePicker_) languagePicker_->execute();
}

void MainWindow::prepareIntroView() {
  showPresentInstant();
  eclipticBar_->setValue(180);
  xAxisBar_->setValue(0);
  yAxisBar_->setValue(90);
  introTimer_->start();
}

void MainWindow::firstActivation() {
  if (aboutBox_) aboutBox_->setLogo(LogoPicture(PictureScaleFor(devicePixelRatioF())));
  session_.ClockRunning = false;
  redrawScene();
}

// The window's first showing is its first activation: it runs firstActivation
// once, also where the platform reports no activation (no window manager,
// offscreen). Later activations, after a dialog closes, run nothing.
void MainWindow::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    // A Wayland client cannot place its windows; the compositor does.
    if (!QGuiApplication::platformName().startsWith("wayland")) {
      centreOnScreen(knownFrame(*this));  // under a window manager, none yet
      frameWait_->start();
    }
    firstActivation();
  }
  QMainWindow::showEvent(event);
}

// Moves the window so that its outer frame, title bar included, of the
// margins Frame around the client area, is centred on the screen's available
// area.
void MainWindow::centreOnScreen(const QMargins& frame) {
  if (const QScreen* s = screen()) {
    QRect outer = geometry().marginsAdded(frame);
    outer.moveCenter(s->availableGeometry().center());
    setGeometry(outer.marginsRemoved(frame));
  }
}

// A window manager frames the window only once it is mapped, after the first
// centring, which centred the client area. When the window manager announces
// the frame, the whole window is centred again. The user's first click or
// key ends the wait, so that nothing moves the window later.
bool MainWindow::event(QEvent* event) {
  if (frameWait_ && frameWait_->waiting() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
       event->type() == QEvent::NonClientAreaMouseButtonPress))
    frameWait_->stop();
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // An animation being saved is stopped only when the person says so.
  if (animationDialog_ && !animationDialog_->mayClose()) {
    event->ignore();
    return;
  }
  // Leaving the program in any language but Polish shows the maker's other
  // programs, unless the build leaves that out.
  leaveFullScreen();
  if (OpenProgramListOnExit && language_ != Language::Polish)
    links_.open(utf8Text(ProgramListAddress));
  QMainWindow::closeEvent(event);
}

}  // namespace orvalen
