#include "ui/events/events_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "assets/pictures.h"
#include "ephemeris/small_body_events.h"
#include "ui/events/event_list_model.h"
#include "ui/events/event_list_text.h"
#include "ui/widgets/instant_field.h"
#include "ui/widgets/planet_keys.h"
#include "ui/widgets/table_copy_and_save.h"
#include "ui/widgets/translations.h"
#include "ui/widgets/window_style.h"

namespace orvalen {
namespace {

// "closestApproachBox" of "closest-approach".
QString kindObjectName(EventKind kind) {
  const QStringList words = QString::fromLatin1(EventKindWord(kind)).split(QLatin1Char('-'));
  QString name = words.front();
  for (qsizetype i = 1; i < words.size(); ++i)
    name += words[i].left(1).toUpper() + words[i].mid(1);
  return name + QStringLiteral("Box");
}

}  // namespace

EventsWindow::EventsWindow(QWidget* parent, double julianDay, PositionModel positions)
    : QWidget(parent, Qt::Window), positions_(positions) {
  setObjectName("eventsWindow");
  setWindowIcon(ProgramIcon());
  setFont(windowFont());
  qRegisterMetaType<std::vector<SkyEvent>>();
  qRegisterMetaType<PositionModel>();

  fromLabel_ = new QLabel(this);
  toLabel_ = new QLabel(this);
  fromDateField_ = new InstantField(this, "fromDateField");
  toDateField_ = new InstantField(this, "toDateField");
  fromDateField_->setJulianDay(julianDay);
  toDateField_->setDateTime(
      std::min(fromDateField_->dateTime().addYears(1), InstantField::LastInstant));
  fromLabel_->setBuddy(fromDateField_);
  toLabel_->setBuddy(toDateField_);

  planetsLabel_ = new QLabel(this);
  kindsLabel_ = new QLabel(this);
  auto* planets = new QGridLayout;
  for (int planet = 0; planet < PlanetCount; ++planet) {
    auto* box = new QCheckBox(this);
    box->setObjectName(planetObjectName(planet, "EventsBox"));
    box->setChecked(true);
    planets->addWidget(box, planet / 5, planet % 5);
    planetBoxes_[static_cast<std::size_t>(planet)] = box;
  }
  auto* kinds = new QGridLayout;
  for (int kind = 0; kind < EventKindCount; ++kind) {
    auto* box = new QCheckBox(this);
    box->setObjectName(kindObjectName(static_cast<EventKind>(kind)));
    box->setChecked(true);
    kinds->addWidget(box, kind / 3, kind % 3);
    kindBoxes_[static_cast<std::size_t>(kind)] = box;
  }

  searchButton_ = new QPushButton(this);
  searchButton_->setObjectName("searchButton");
  cancelButton_ = new QPushButton(this);
  cancelButton_->setObjectName("cancelButton");
  cancelButton_->setEnabled(false);
  searchProgress_ = new QProgressBar(this);
  searchProgress_->setObjectName("searchProgress");
  searchProgress_->setRange(0, 100);
  searchProgress_->setValue(0);
  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName("statusLabel");
  statusLabel_->setWordWrap(true);  // a refusal is told whole

  model_ = new EventListModel(this);
  eventTable_ = new QTableView(this);
  eventTable_->setObjectName("eventTable");
  eventTable_->setModel(model_);
  eventTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  eventTable_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  eventTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  eventTable_->setWordWrap(false);
  eventTable_->verticalHeader()->hide();
  eventTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  eventTable_->horizontalHeader()->setStretchLastSection(true);
  tableCopyAndSave_ = new TableCopyAndSave(this, eventTable_);

  showButton_ = new QPushButton(this);
  showButton_->setObjectName("showButton");
  saveButton_ = new QPushButton(this);
  saveButton_->setObjectName("saveButton");

  auto* span = new QHBoxLayout;
  span->addWidget(fromLabel_);
  span->addWidget(fromDateField_);
  span->addSpacing(12);
  span->addWidget(toLabel_);
  span->addWidget(toDateField_);
  span->addStretch();
  auto* search = new QHBoxLayout;
  search->addWidget(searchButton_);
  search->addWidget(cancelButton_);
  search->addWidget(searchProgress_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(statusLabel_, 1);
  buttons->addWidget(showButton_);
  buttons->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(span);
  layout->addWidget(planetsLabel_);
  layout->addLayout(planets);
  layout->addWidget(kindsLabel_);
  layout->addLayout(kinds);
  layout->addLayout(search);
  layout->addWidget(eventTable_, 1);
  layout->addLayout(buttons);

  connect(searchButton_, &QPushButton::clicked, this, &EventsWindow::startSearch);
  connect(cancelButton_, &QPushButton::clicked, this, &EventsWindow::cancelSearch);
  connect(showButton_, &QPushButton::clicked, this, &EventsWindow::showCurrentEvent);
  connect(saveButton_, &QPushButton::clicked, this, &EventsWindow::saveList);
  // A double-click, or Enter on a row, does what Show does.
  connect(eventTable_, &QTableView::activated, this, [this](const QModelIndex& index) {
    if (index.isValid())
      emit showRequested(model_->events()[static_cast<std::size_t>(index.row())].JulianDayUT);
  });
  // The searching thread's reports, delivered in the window's thread.
  connect(this, &EventsWindow::searchProgressed, this, &EventsWindow::takeProgress,
          Qt::QueuedConnection);
  connect(this, &EventsWindow::searchFinished, this, &EventsWindow::takeEvents,
          Qt::QueuedConnection);

  retranslate();
}

QSize EventsWindow::sizeHint() const {
  // The list as wide as its columns' longest texts, and tall enough for a
  // dozen events.
  constexpr int ShownRows = 12;
  const QFontMetrics metrics = eventTable_->fontMetrics();
  const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, eventTable_) + 8;
  const auto widest = [&metrics](const QStringList& texts) {
    int width = 0;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
    return width;
  };
  QStringList planets, kinds;
  for (int planet = 0; planet < PlanetCount; ++planet) planets << planetName(planet);
  for (int kind = 0; kind < EventKindCount; ++kind)
    kinds << EventListModel::kindName(static_cast<EventKind>(kind));
  int listWidth = eventTable_->frameWidth() * 2;
  const QString samples[EventListModel::ColumnCount] = {
      QStringLiteral("2000-12-31 23:59"),
      {},
      {},
      EventListModel::tr("%1 from the Earth").arg(QStringLiteral("36.6412416 AU"))};
  for (int column = 0; column < EventListModel::ColumnCount; ++column) {
    const int values = column == EventListModel::PlanetColumn  ? widest(planets)
                       : column == EventListModel::EventColumn ? widest(kinds)
                                                               : widest({samples[column]});
    listWidth +=
        std::max(values + padding, eventTable_->horizontalHeader()->sectionSizeHint(column));
  }
  const int listHeight = eventTable_->horizontalHeader()->sizeHint().height() +
                         eventTable_->verticalHeader()->defaultSectionSize() * ShownRows +
                         eventTable_->frameWidth() * 2;
  const QSize laidOut = QWidget::sizeHint();
  const QMargins margins = layout()->contentsMargins();
  return {std::max(laidOut.width(), listWidth + margins.left() + margins.right()),
          laidOut.height() - eventTable_->sizeHint().height() + listHeight};
}

EventsWindow::~EventsWindow() {
  stopThread();
  for (QThread* thread : findChildren<QThread*>()) thread->wait();
}

void EventsWindow::setLanguage(Language language) {
  model_->setDecimalPoint(decimalPointOf(language));
  retranslate();
}

void EventsWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void EventsWindow::retranslate() {
  setWindowTitle(tr("Events"));
  fromLabel_->setText(tr("From:"));
  toLabel_->setText(tr("To:"));
  planetsLabel_->setText(tr("Planets:"));
  kindsLabel_->setText(tr("Events:"));
  for (int planet = 0; planet < PlanetCount; ++planet)
    planetBoxes_[static_cast<std::size_t>(planet)]->setText(planetName(planet));
  for (int kind = 0; kind < EventKindCount; ++kind)
    kindBoxes_[static_cast<std::size_t>(kind)]->setText(
        EventListModel::kindName(static_cast<EventKind>(kind)));
  searchButton_->setText(tr("Search"));
  cancelButton_->setText(tr("Cancel"));
  showButton_->setText(tr("Show"));
  saveButton_->setText(tr("Save…"));
  eventTable_->setAccessibleName(tr("The events found"));
  searchProgress_->setAccessibleName(tr("Searching"));
  model_->retranslate();
  writeStatus();
}

void EventsWindow::writeStatus() {
  const bool modern = (searching_ ? positions_ == PositionModel::Modern
                                  : model_->positions() == PositionModel::Modern);
  const QString positions = modern ? tr("modern positions") : tr("fixed 1997 orbits");
  if (refusal_ == Refusal::FromUnreadable || refusal_ == Refusal::ToUnreadable) {
    const bool from = refusal_ == Refusal::FromUnreadable;
    statusLabel_->setText(tr("Not searched: %1 %2")
                              .arg(from ? fromLabel_->text() : toLabel_->text(),
                                   (from ? fromDateField_ : toDateField_)->problem()));
  } else if (refusal_ == Refusal::EmptySpan) {
    statusLabel_->setText(tr("Not searched: the span is empty, From is after To"));
  } else if (searching_)
    statusLabel_->setText(tr("Searching (%1)…").arg(positions));
  else if (cancelled_)
    statusLabel_->setText(tr("Search cancelled"));
  else if (searchId_ > 0)
    statusLabel_->setText(tr("%n events, %1", nullptr, model_->rowCount()).arg(positions));
  else
    statusLabel_->setText(positions_ == PositionModel::Modern ? tr("With the modern positions")
                                                             : tr("With the fixed 1997 orbits"));
}

void EventsWindow::setSearching(bool searching) {
  searching_ = searching;
  cancelButton_->setEnabled(searching);
  searchProgress_->setValue(0);
  writeStatus();
}

void EventsWindow::stopThread() {
  if (stop_) stop_->store(true);
  stop_.reset();
}

void EventsWindow::startSearch() {
  stopThread();
  refusal_ = !fromDateField_->readable()                               ? Refusal::FromUnreadable
             : !toDateField_->readable()                               ? Refusal::ToUnreadable
             : fromDateField_->julianDay() > toDateField_->julianDay() ? Refusal::EmptySpan
                                                                       : Refusal::None;
  if (refusal_ != Refusal::None) {
    searching_ = false;
    cancelled_ = false;
    model_->setEvents({}, positions_);
    setSearching(false);
    return;
  }
  EventSearch search;
  search.FromJulianDayUT = fromDateField_->julianDay();
  search.ToJulianDayUT = toDateField_->julianDay();
  search.Model = positions_;
  for (int planet = 0; planet < PlanetCount; ++planet)
    if (planetBoxes_[static_cast<std::size_t>(planet)]->isChecked())
      search.Bodies.push_back(PlanetBody(planet));
  // The comets and minor planets the scene follows, after the planets.
  for (const BodyId& body : followedSmallBodies_) search.Bodies.push_back(body);
  for (int kind = 0; kind < EventKindCount; ++kind)
    search.Kinds[static_cast<std::size_t>(kind)] =
        kindBoxes_[static_cast<std::size_t>(kind)]->isChecked();
  searchedBodies_ = smallBodies_;
  const std::shared_ptr<const SmallBodySet> smallBodies = smallBodies_;

  const int id = ++searchId_;
  auto stop = std::make_shared<std::atomic<bool>>(false);
  stop_ = stop;
  cancelled_ = false;
  model_->setEvents({}, search.Model);
  setSearching(true);
  // The thread reads only its copies, and reports through queued signals.
  QThread* thread = QThread::create([this, search, id, stop, smallBodies] {
    int reported = -1;
    const std::span<const SmallBody> bodies =
        smallBodies ? std::span<const SmallBody>(smallBodies->Bodies) : std::span<const SmallBody>();
    EventList list = FindBodyEvents(search, bodies, [&](double done) {
      if (stop->load()) return false;
      const int percent = static_cast<int>(done * 100);
      if (percent != reported) {
        reported = percent;
        emit searchProgressed(id, percent);
      }
      return true;
    });
    if (list.Outcome == SearchOutcome::Complete && !stop->load())
      emit searchFinished(id, list.Events, search.Model);
  });
  thread->setParent(this);
  thread_ = thread;
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start(QThread::LowPriority);
}

void EventsWindow::cancelSearch() {
  if (!searching_) return;
  stopThread();
  cancelled_ = true;
  setSearching(false);
}

void EventsWindow::takeProgress(int id, int percent) {
  if (id == searchId_ && searching_) searchProgress_->setValue(percent);
}

void EventsWindow::takeEvents(int id, const std::vector<SkyEvent>& events, PositionModel model) {
  if (id != searchId_ || !searching_) return;
  stop_.reset();
  model_->setEvents(events, model, BodyNames(searchedBodies_));
  setSearching(false);
  searchProgress_->setValue(100);
  writeStatus();
}

void EventsWindow::followScene(const SkySession& session) {
  smallBodies_ = session.SmallBodies;
  followedSmallBodies_.clear();
  for (const BodyId& body : session.Bodies)
    if (body.Kind == BodyKind::SmallBody) followedSmallBodies_.push_back(body);
  if (session.Positions == positions_) return;
  positions_ = session.Positions;
  if (searching_ || searchId_ > 0) {
    startSearch();
  } else {
    writeStatus();
  }
}

void EventsWindow::showCurrentEvent() {
  const QModelIndex current = eventTable_->currentIndex();
  if (!current.isValid()) return;
  emit showRequested(model_->events()[static_cast<std::size_t>(current.row())].JulianDayUT);
}

void EventsWindow::copyRows() { tableCopyAndSave_->copyRows(); }

void EventsWindow::saveList() {
  const QString name = QStringLiteral("orvalen-events-%1-%2.csv")
                           .arg(fromDateField_->dateTime().toString(QStringLiteral("yyyyMMdd")),
                                toDateField_->dateTime().toString(QStringLiteral("yyyyMMdd")));
  tableCopyAndSave_->saveCsv(*tableDialogs_,
                             eventListCsv(model_->events(), model_->positions(), model_->names()),
                             name, tr("Save events"), tr("The list was not saved: %1: %2"));
}

}  // namespace orvalen
