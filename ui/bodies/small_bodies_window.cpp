/*
 * Reads comet and minor planet elements into the main window's session and lets a person choose
 * which bodies are shown, followed or removed. The window owns no session: its edits go out
 * through change_, and showSession brings the outcome back to the list and the legend. Reading
 * runs on a worker thread that posts its progress and contents to the application's thread.
 * startReading numbers the readings, and finishReading drops contents whose number is no longer
 * readingId_. stop_ is the flag by which the window tells the worker to end. The controls' wording
 * is left to retranslate, which runs when construction ends and again for each language.
 */
#include "ui/bodies/small_bodies_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/bodies/small_body_list_model.h"
#include "ui/widgets/group_names.h"
#include "ui/widgets/translations.h"
#include "ui/widgets/utf8_text.h"
#include "view/small_bodies.h"
#include "view/small_body_set.h"

#ifndef ORVALEN_BUNDLED_BODIES_SOURCE
#error "ORVALEN_BUNDLED_BODIES_SOURCE must name the bundled set in the source tree"
#endif

namespace orvalen {
namespace {

// How many unreadable lines the report lists.
constexpr int ReportedFaults = 5;

}  // namespace

// Looked up afresh at each call, so the answer follows files that come or go while the program
// runs. The installed copy wins where both exist.
QString bundledBodiesFile() {
  const QString installed = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../share/orvalen/bundled-bodies.dat"));
  // cleanPath folds the ".." away: a program in /opt/x/bin gets
  // /opt/x/share/orvalen/bundled-bodies.dat.
  if (QFileInfo::exists(installed)) return QDir::cleanPath(installed);
  const QString source = QStringLiteral(ORVALEN_BUNDLED_BODIES_SOURCE);
  return QFileInfo::exists(source) ? source : QString();
}

// Makes the widgets, lays them out, connects them and words them last: retranslate reaches into
// the list, the model and the legend's arrays, so all of these must exist by then.
SmallBodiesWindow::SmallBodiesWindow(
    QWidget* parent, std::function<void(const std::function<void(SkySession&)>&)> change)
    : QWidget(parent, Qt::Window), change_(std::move(change)) {
  setObjectName("smallBodiesWindow");
  // The default chooser; setFileChooser puts another in its place. getOpenFileName returns an
  // empty name on Cancel, which chooseAndLoad takes as nothing to do.
  chooseFile_ = [this](QWidget* owner) {
    return QFileDialog::getOpenFileName(
        owner, tr("Load comets and minor planets"), QString(),
        tr("Minor Planet Center elements (*.dat *.DAT *.txt *.gz);;All files (*)"));
  };

  loadButton_ = new QPushButton(this);
  loadButton_->setObjectName("loadButton");
  pasteButton_ = new QPushButton(this);
  pasteButton_->setObjectName("pasteButton");
  bundledButton_ = new QPushButton(this);
  bundledButton_->setObjectName("bundledButton");
  bundledNote_ = new QLabel(this);
  bundledNote_->setObjectName("bundledNote");
  bundledNote_->setWordWrap(true);

  nameFilterLabel_ = new QLabel(this);
  nameFilter_ = new QLineEdit(this);
  nameFilter_->setObjectName("nameFilter");
  nameFilter_->setClearButtonEnabled(true);
  nameFilterLabel_->setBuddy(nameFilter_);
  kindFilterLabel_ = new QLabel(this);
  kindFilter_ = new QComboBox(this);
  kindFilter_->setObjectName("kindFilter");
  // Three blank items for retranslate to word by position. Their order is a rule: applyFilter
  // passes the index less one, so 0 gives -1 (any kind), 1 gives 0 (minor planets) and 2 gives 1
  // (comets).
  kindFilter_->addItems({QString(), QString(), QString()});
  kindFilterLabel_->setBuddy(kindFilter_);

  // The model gets a copy of the member change_. The parameter change was moved from in the
  // initializer list and can no longer be used.
  model_ = new SmallBodyListModel(change_, this);
  list_ = new QTableView(this);
  list_->setObjectName("smallBodyList");
  list_->setModel(model_);
  // Turning sorting on makes the view sort at once by the header's current section, so the model
  // must be set before and the column cleared after.
  list_->setSortingEnabled(true);
  list_->sortByColumn(-1, Qt::AscendingOrder);  // in the order loaded until a heading is clicked
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(false);

  showAllButton_ = new QPushButton(this);
  showAllButton_->setObjectName("showAllButton");
  hideAllButton_ = new QPushButton(this);
  hideAllButton_->setObjectName("hideAllButton");
  followAllButton_ = new QPushButton(this);
  followAllButton_->setObjectName("followAllButton");
  followNoneButton_ = new QPushButton(this);
  followNoneButton_->setObjectName("followNoneButton");
  removeButton_ = new QPushButton(this);
  removeButton_->setObjectName("removeButton");

  progress_ = new QProgressBar(this);
  progress_->setObjectName("loadProgress");
  progress_->setRange(0, 100);
  progress_->hide();
  cancelButton_ = new QPushButton(this);
  cancelButton_->setObjectName("cancelButton");
  cancelButton_->hide();
  reportLabel_ = new QLabel(this);
  reportLabel_->setObjectName("loadReport");
  reportLabel_->setWordWrap(true);
  faultList_ = new QPlainTextEdit(this);
  faultList_->setObjectName("faultList");
  faultList_->setReadOnly(true);
  // Room for the faults listed and one line more, with 8 pixels to spare: at a line spacing of 16
  // that is 16 * 6 + 8 = 104 pixels.
  faultList_->setMaximumHeight(faultList_->fontMetrics().lineSpacing() * (ReportedFaults + 1) + 8);
  faultList_->hide();

  legend_ = new QGroupBox(this);
  legend_->setObjectName("groupLegend");
  auto* legend = new QGridLayout(legend_);
  // The group's enum value, not its place in GroupTexts, is the index into the palette and the
  // member arrays and the row in the grid, so showGroups can walk the arrays by number and meet
  // the right widgets.
  for (const GroupText& group : GroupTexts) {
    const auto g = static_cast<std::size_t>(group.group);
    auto* check = new QCheckBox(legend_);
    check->setObjectName(QLatin1String(group.objectName));
    // Ticked means drawn. This holds until the first showSession sets the checks from the session.
    check->setChecked(true);
    QPixmap swatch(12, 12);
    const Rgb colour = GroupPalette[g];
    swatch.fill(QColor(colour.Red, colour.Green, colour.Blue));
    check->setIcon(QIcon(swatch));
    auto* count = new QLabel(QStringLiteral("0"), legend_);
    count->setObjectName(QLatin1String(group.objectName) + QStringLiteral("Count"));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legend->addWidget(check, static_cast<int>(g), 0);
    legend->addWidget(count, static_cast<int>(g), 1);
    groupChecks_[g] = check;
    groupCounts_[g] = count;
    // clicked, not toggled: showGroups calls setChecked to follow the session, and toggled would
    // send that back as a new edit. clicked comes from the person alone.
    connect(check, &QCheckBox::clicked, this,
            [this, kind = group.group](bool on) { showGroup(kind, on); });
  }
  // The empty row below the last group takes the spare height, which keeps the checks together at
  // the top.
  legend->setRowStretch(static_cast<int>(DynamicalGroupCount), 1);

  auto* sources = new QHBoxLayout;
  sources->addWidget(loadButton_);
  sources->addWidget(pasteButton_);
  sources->addWidget(bundledButton_);
  sources->addStretch();
  // Remove acts on the rows selected, not on what the filter lists: with the
  // buttons that load, which leaves the row below narrow enough for the
  // window to stand beside the scene on a screen of 1024 pixels in every
  // language.
  sources->addWidget(removeButton_);
  // Tab as the rows stand: Remove after the top row's buttons.
  setTabOrder(bundledButton_, removeButton_);
  auto* filters = new QHBoxLayout;
  filters->addWidget(nameFilterLabel_);
  filters->addWidget(nameFilter_, 1);
  filters->addWidget(kindFilterLabel_);
  filters->addWidget(kindFilter_);
  auto* choices = new QHBoxLayout;
  for (QPushButton* b : {showAllButton_, hideAllButton_, followAllButton_, followNoneButton_})
    choices->addWidget(b);
  choices->addStretch();
  auto* loading = new QHBoxLayout;
  loading->addWidget(progress_, 1);
  loading->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sources);
  layout->addWidget(bundledNote_);
  layout->addLayout(filters);
  auto* listAndLegend = new QHBoxLayout;
  // The stretch of 1 gives the list the width that is left over; the legend keeps what it needs.
  listAndLegend->addWidget(list_, 1);
  listAndLegend->addWidget(legend_);
  layout->addLayout(listAndLegend, 1);
  layout->addLayout(choices);
  layout->addLayout(loading);
  layout->addWidget(reportLabel_);
  layout->addWidget(faultList_);

  connect(loadButton_, &QPushButton::clicked, this, &SmallBodiesWindow::chooseAndLoad);
  connect(pasteButton_, &QPushButton::clicked, this, &SmallBodiesWindow::pasteElements);
  connect(bundledButton_, &QPushButton::clicked, this, &SmallBodiesWindow::loadBundledSet);
  connect(cancelButton_, &QPushButton::clicked, this, &SmallBodiesWindow::cancelLoading);
  // Both filters lead to the same slot, which reads the two widgets itself and ignores the
  // signals' arguments. They are connected after the kinds were added, so filling the box does not
  // set off a filtering.
  connect(nameFilter_, &QLineEdit::textChanged, this, &SmallBodiesWindow::applyFilter);
  connect(kindFilter_, &QComboBox::currentIndexChanged, this, &SmallBodiesWindow::applyFilter);
  // The first argument picks the mark, false for shown and true for followed; the second is the
  // state it gets.
  connect(showAllButton_, &QPushButton::clicked, this, [this] { changeFiltered(false, true); });
  connect(hideAllButton_, &QPushButton::clicked, this, [this] { changeFiltered(false, false); });
  connect(followAllButton_, &QPushButton::clicked, this, [this] { changeFiltered(true, true); });
  connect(followNoneButton_, &QPushButton::clicked, this, [this] { changeFiltered(true, false); });
  connect(removeButton_, &QPushButton::clicked, this, &SmallBodiesWindow::removeSelected);

  // Without a bundled file the button stays off; setLoading repeats this test when a reading ends.
  bundledButton_->setEnabled(!bundledBodiesFile().isEmpty());
  retranslate();
}

// Asks a running worker to end but does not wait for it. The worker holds its own share of the
// flag and a QPointer that turns null with the window, so what it posts later finds no window and
// does nothing.
SmallBodiesWindow::~SmallBodiesWindow() {
  if (stop_) stop_->store(true);
}

// Can run at any time and as often as needed: it replaces words and leaves the filter, the ticks
// and the selection alone.
void SmallBodiesWindow::retranslate() {
  setWindowTitle(tr("Comets and minor planets"));
  loadButton_->setText(tr("Load…"));
  pasteButton_->setText(tr("Paste elements"));
  pasteButton_->setToolTip(
      tr("Load the element lines on the clipboard, copied from a web page of the Minor Planet "
         "Center"));
  bundledButton_->setText(tr("Bundled set"));
  bundledNote_->setText(
      tr("The bundled set (the ten largest asteroids and some well-known comets) has elements of "
         "2022: years later its places are only a rough guide. For current elements, load the "
         "Minor Planet Center's MPCORB.DAT.gz (minor planets) or CometEls.txt (comets)."));
  nameFilterLabel_->setText(tr("&Name:"));
  nameFilter_->setPlaceholderText(tr("Part of a designation or name"));
  kindFilterLabel_->setText(tr("&Kind:"));
  // Item texts are changed in place, because clearing and refilling the box would lose the kind
  // chosen and set off the filter.
  kindFilter_->setItemText(0, tr("All"));
  kindFilter_->setItemText(1, tr("Minor planets"));
  kindFilter_->setItemText(2, tr("Comets"));
  showAllButton_->setText(tr("Show all"));
  hideAllButton_->setText(tr("Hide all"));
  followAllButton_->setText(tr("Follow all"));
  followNoneButton_->setText(tr("Follow none"));
  // Follow all is left out here: its tip depends on how many bodies are listed, and
  // enableFollowAll writes it.
  for (QPushButton* b : {showAllButton_, hideAllButton_, followNoneButton_})
    b->setToolTip(tr("For every body the filter lists"));
  enableFollowAll();
  removeButton_->setText(tr("Remove"));
  removeButton_->setToolTip(tr("Remove the selected bodies"));
  cancelButton_->setText(tr("Cancel"));
  list_->setAccessibleName(tr("Loaded comets and minor planets"));
  legend_->setTitle(tr("Groups"));
  legend_->setToolTip(
      tr("The colours of the points in the scene, from the palette of Okabe and Ito, which "
         "reads for colour-blind eyes too. Untick a group to hide its points; followed bodies "
         "keep their marks."));
  // The sizes come from the last count, so a change of language needs no pass over the bodies.
  for (const GroupText& group : GroupTexts) {
    const auto g = static_cast<std::size_t>(group.group);
    const QString name = groupName(group.group);
    groupChecks_[g]->setText(name);
    groupChecks_[g]->setAccessibleName(name);
    groupChecks_[g]->setAccessibleDescription(
        tr("%n loaded; ticked, their points are drawn in the scene", nullptr,
           static_cast<int>(groupSizes_[g])));
  }
  // After the loop above, because the names are built from the texts the checks have just been
  // given.
  nameGroupCounts();
  model_->retranslate();
  // Each heading whole in the language (with room for the sort arrow),
  // measured from the heading alone, not from a million rows.
  QHeaderView* header = list_->horizontalHeader();
  for (int column = 0; column < header->count(); ++column)
    header->resizeSection(column,
                          std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
}

// The numbers' decimal point and the words change together, so no cell is left in the style of the
// language before.
void SmallBodiesWindow::setLanguage(Language language) {
  language_ = language;
  model_->setDecimalPoint(decimalPointOf(language));
  retranslate();
}

// The model goes first, since enableFollowAll asks it for the number of rows. Frequent calls are
// expected: the model and showGroups both compare with what they hold and leave out work that
// would change nothing.
void SmallBodiesWindow::showSession(const SkySession& session) {
  model_->showSession(session);
  showGroups(session);
  enableFollowAll();
}

// Must run after whatever can change the rows or the language: a new session, a new filter or new
// wording.
void SmallBodiesWindow::enableFollowAll() {
  // The limit itself is allowed: 1000 listed bodies leave the button on, 1001 turn it off. The
  // bodies counted are those the filter lists, so narrowing the filter is enough to turn it on
  // again.
  const bool few = model_->rowCount() <= FollowAllLimit;
  followAllButton_->setEnabled(few);
  followAllButton_->setToolTip(
      few ? tr("For every body the filter lists")
          : tr("For every body the filter lists, at most %1: narrow the filter to follow them")
                .arg(FollowAllLimit));
}

// The checks are set on each call, because a group can be hidden without any change to the bodies;
// the counting below is what gets skipped.
void SmallBodiesWindow::showGroups(const SkySession& session) {
  for (std::size_t g = 0; g < DynamicalGroupCount; ++g)
    groupChecks_[g]->setChecked((session.HiddenGroups & GroupBit(static_cast<DynamicalGroup>(g))) ==
                                0);
  // Counted again only for other bodies: a body shown or hidden leaves the
  // new set's bodies those of the set before.
  const SharedList<SmallBody> bodies =
      session.SmallBodies ? session.SmallBodies->Bodies : SharedList<SmallBody>{};
  if (bodies.SharesItemsWith(countedBodies_)) return;
  countedBodies_ = bodies;
  // The sizes still hold the last set's counts and the loop below adds to them, so they start
  // again from zero.
  groupSizes_.fill(0);
  for (const SmallBody& body : countedBodies_)
    ++groupSizes_[static_cast<std::size_t>(GroupOf(body))];
  for (std::size_t g = 0; g < DynamicalGroupCount; ++g) {
    groupCounts_[g]->setText(QString::number(groupSizes_[g]));
    groupChecks_[g]->setAccessibleDescription(
        tr("%n loaded; ticked, their points are drawn in the scene", nullptr,
           static_cast<int>(groupSizes_[g])));
  }
  // The names carry the counts, so new counts need new names.
  nameGroupCounts();
}

void SmallBodiesWindow::nameGroupCounts() {
  // A screen reader speaks a label's name instead of its text: the name
  // carries the count.
  for (std::size_t g = 0; g < DynamicalGroupCount; ++g)
    groupCounts_[g]->setAccessibleName(
        tr("%1: %n loaded", nullptr, static_cast<int>(groupSizes_[g]))
            .arg(groupChecks_[g]->text()));
}

// The session keeps the groups that are hidden: showing clears the group's bit, hiding sets it,
// and the other groups' bits stay as they are.
void SmallBodiesWindow::showGroup(DynamicalGroup group, bool shown) {
  change_([group, shown](SkySession& session) {
    if (shown)
      session.HiddenGroups &= ~GroupBit(group);
    else
      session.HiddenGroups |= GroupBit(group);
  });
}

// An empty path, from Cancel or from having no chooser, leaves the session and the last report
// untouched.
void SmallBodiesWindow::chooseAndLoad() {
  const QString path = chooseFile_ ? chooseFile_(this) : QString();
  if (!path.isEmpty()) loadFile(path);
}

// The clipboard is read here, on the window's thread, and the worker gets a copy of the text: Qt's
// clipboard belongs to the GUI thread.
void SmallBodiesWindow::pasteElements() { loadText(QApplication::clipboard()->text()); }

// Asks for the path again instead of keeping it, since the file can have gone after the button was
// enabled.
void SmallBodiesWindow::loadBundledSet() {
  const QString path = bundledBodiesFile();
  if (!path.isEmpty()) loadFile(path);
}

// The reader takes the name in the file system's own encoding. It is captured by value, because
// the worker runs on after this call returns; the report shows the bare file name.
void SmallBodiesWindow::loadFile(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  startReading(path, QFileInfo(path).fileName(), [name](const ElementFileProgress& progress) {
    return ReadElementFileBodies(name, progress);  // read into the list the set takes over
  });
}

// The text goes to the reader as UTF-8 bytes, with an empty source because no file stands behind
// it.
void SmallBodiesWindow::loadText(const QString& text) {
  const std::string bytes = text.toStdString();
  startReading(QString(), tr("the pasted lines"), [bytes](const ElementFileProgress& progress) {
    ElementFileContents read = ReadElementText(bytes, progress);
    // The text reader returns records that hold more than the body, while the set takes bare
    // bodies. The faults and counts go over first and the bodies are then moved out one by one.
    ElementFileBodies contents{
        {}, std::move(read.Faults), read.FaultCount, read.LineCount, read.Cancelled};
    contents.Bodies.reserve(read.Bodies.size());
    for (ElementFileBody& body : read.Bodies) contents.Bodies.push_back(std::move(body.Body));
    return contents;
  });
}

// Replaces any earlier reading, prepares the window, then hands read to a new thread. The
// arguments are copied into the thread's function, as the callers' strings are gone by the time it
// runs.
void SmallBodiesWindow::startReading(
    const QString& source, const QString& shownName,
    std::function<ElementFileBodies(const ElementFileProgress&)> read) {
  if (stop_) stop_->store(true);  // a reading under way gives way to this one
  // The number tells this reading's posts from those of an earlier worker that has not ended yet.
  const int id = ++readingId_;
  // A new flag for each reading: setting the old one back to false would let a stopped worker run
  // on.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  stop_ = stop;
  setLoading(true);
  reportLabel_->setText(tr("Reading %1…").arg(shownName));
  // The faults of the last reading go now; finishReading shows the list again if this one has
  // faults.
  faultList_->hide();
  // The worker never touches the window: it posts to the application, whose
  // thread asks whether the window is still there.
  const QPointer<SmallBodiesWindow> window(this);
  QThread* thread = QThread::create([window, read = std::move(read), stop, id, source, shownName] {
    // Starts below any real percentage, so that 0 is posted too.
    int reported = -1;
    auto contents = std::make_shared<ElementFileBodies>(read([&](double done) {
      // Returning false asks the reader to stop. A cancel therefore takes effect at the reader's
      // next progress call, not at once.
      if (stop->load()) return false;
      // Whole percents keep the posts few: 0.424 and 0.427 both give 42, and the second posts
      // nothing.
      const int percent = static_cast<int>(done * 100);
      if (percent != reported) {
        reported = percent;
        // Posted to the application, so it runs on that thread. The number is checked as well as
        // the window, or a late post from a replaced reading would move the new one's bar.
        QMetaObject::invokeMethod(qApp, [window, id, percent] {
          if (window && id == window->readingId_) window->progress_->setValue(percent);
        });
      }
      return true;
    }));
    // The contents travel by shared pointer, so passing the call between threads copies no bodies.
    QMetaObject::invokeMethod(qApp, [window, id, source, shownName, contents] {
      if (window) window->finishReading(id, source, shownName, contents);
    });
  });
  // The thread object has no parent, so it deletes itself once its function has ended.
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

// Runs on the application's thread. It settles cancellation first, then loads, reports and
// signals, in that order, so that listeners of loadFinished find the session and the report ready.
void SmallBodiesWindow::finishReading(int id, const QString& source, const QString& shownName,
                                      const std::shared_ptr<ElementFileBodies>& contents) {
  if (id != readingId_) return;  // another reading took its place
  // Cancel pressed before this end was seen: nothing of it is loaded, even
  // if the worker read the whole file meanwhile.
  const bool cancelled = contents->Cancelled || (stop_ && stop_->load());
  // After the line above, which still needs the flag. From here on Cancel has nothing to stop.
  stop_.reset();
  setLoading(false);
  if (cancelled) {
    reportLabel_->setText(tr("Reading %1 was cancelled: nothing was loaded.").arg(shownName));
    // Sent for a cancelled reading too, so that a listener is not left waiting.
    emit loadFinished();
    return;
  }
  std::vector<SmallBody> bodies = std::move(contents->Bodies);  // not copied: a million bodies
  // Taken before the bodies move into the session: the list is spent after that, and the report
  // below still needs the number.
  const std::size_t count = bodies.size();
  const bool follow = count <= FollowedOnLoadLimit;
  const std::string sourceName = QFile::encodeName(source).toStdString();
  // With no bodies there is no edit and the session stays as it was; the report still tells of 0
  // loaded.
  if (count > 0)
    change_([&](SkySession& session) {
      // The edit captures locals by reference and moves the bodies out, so change_ must run it
      // once, before it returns.
      AddSmallBodies(session, sourceName, std::move(bodies), follow);
    });
  QString report = tr("%n bodies loaded from %1", nullptr, static_cast<int>(count)).arg(shownName);
  if (count > 0)
    report += QStringLiteral("; ") +
              (follow ? tr("all are followed") : tr("shown as marks: tick Followed for names, "
                                                    "orbits and the table"));
  // The report gives the full count, the list just the first few: with 12 bad lines it says 12 and
  // shows five.
  if (contents->FaultCount > 0) {
    report += QStringLiteral("; ") + tr("%n lines could not be read", nullptr,
                                        static_cast<int>(contents->FaultCount));
    QStringList lines;
    for (const ElementFileFault& fault : contents->Faults) {
      if (lines.size() == ReportedFaults) break;
      // A fault without a line number shows its reason alone; otherwise it reads like "17:
      // reason". The reason is filled in last, so a percent sign in it is not taken for a
      // placeholder.
      lines << (fault.Line > 0 ? QStringLiteral("%1: %2").arg(fault.Line)
                                     .arg(utf8Text(fault.Reason))
                               : utf8Text(fault.Reason));
    }
    faultList_->setPlainText(lines.join(QLatin1Char('\n')));
    faultList_->show();
  }
  reportLabel_->setText(report + QLatin1Char('.'));
  emit loadFinished();
}

// Raises the flag and nothing more. The bar and the button stay until finishReading sees the end
// and puts the window back.
void SmallBodiesWindow::cancelLoading() {
  if (stop_) stop_->store(true);
}

// Each start and end sets the bar back to 0, so a new reading does not open with the last one's
// percentage.
void SmallBodiesWindow::setLoading(bool loading) {
  loading_ = loading;
  progress_->setValue(0);
  progress_->setVisible(loading);
  cancelButton_->setVisible(loading);
  for (QPushButton* b : {loadButton_, pasteButton_, bundledButton_}) b->setEnabled(!loading);
  // The loop has just enabled all three buttons; this turns the bundled one off again where its
  // file is missing.
  if (!loading) bundledButton_->setEnabled(!bundledBodiesFile().isEmpty());
}

// The box's index less one is the model's kind, with -1 for any. The number of rows may have
// changed, so Follow all is judged again.
void SmallBodiesWindow::applyFilter() {
  model_->setFilter(nameFilter_->text(), kindFilter_->currentIndex() - 1);
  enableFollowAll();
}

// A copy, because the edit made with it redraws the session and may relist the model's own rows
// while they are being used.
std::vector<std::size_t> SmallBodiesWindow::filteredRows() const {
  const std::vector<std::uint32_t>& listed = model_->listedBodies();
  return {listed.begin(), listed.end()};
}

// Turns view rows into places in the set, which differ once the list is filtered or sorted: with
// bodies 4 and 9 listed, selecting the second row gives 9.
std::vector<std::size_t> SmallBodiesWindow::selectedRows() const {
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows())
    rows.push_back(model_->bodyOf(index.row()));
  return rows;
}

// Acts on what the filter lists, whether selected or not. The rows are gathered before the edit
// begins, and an empty list makes no edit.
void SmallBodiesWindow::changeFiltered(bool follow, bool on) {
  const std::vector<std::size_t> rows = filteredRows();
  if (rows.empty()) return;
  change_([&](SkySession& session) {
    if (follow)
      FollowSmallBodies(session, rows, on);
    else
      ShowSmallBodies(session, rows, on);
  });
}

// The places are collected before the edit, because removing bodies renumbers those after them.
void SmallBodiesWindow::removeSelected() {
  const std::vector<std::size_t> rows = selectedRows();
  if (rows.empty()) return;
  change_([&](SkySession& session) { RemoveSmallBodies(session, rows); });
}

}  // namespace orvalen
