/*
 * Presents the session's small bodies as a table that can be filtered and sorted without touching
 * the set. rows_ holds, for each row listed, the body's place in set_; filtering picks these
 * numbers, sorting orders them, and data looks the body up through them. showSession compares the
 * session with what is held and resets the rows only for other bodies. Ticks go out through
 * change_ as edits of the session, and their effect comes back through showSession.
 */
#include "ui/bodies/small_body_list_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ephemeris/calendar.h"
#include "ui/table/planet_table_text.h"
#include "ui/widgets/utf8_text.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// The cast matters where char is signed: the byte 0xC3 would be negative there and pass for ASCII.
// Empty text counts as ASCII.
bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Folds A to Z alone, whatever the locale, and leaves other bytes as they are.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text holds part (lower case ASCII), any case.
bool holdsAscii(const std::string& text, const std::string& part) {
  // Folds the text as it goes and makes no copy, which counts when a million names are searched at
  // each key typed. part is not empty here: passes lets an empty filter through before it asks.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return asciiLower(a) == b;
         }) != text.end();
}

// A column's value of body for sorting; not a number sorts last.
double sortValue(const SmallBody& body, int column) {
  const SmallBodyOrbit& orbit = body.Orbit;
  double value = 0;
  switch (column) {
    case SmallBodyListModel::Kind:
      value = body.Kind == SmallBodyKind::Comet ? 1 : 0;
      break;
    // Both columns sort by the epoch, so their order does not depend on the instant shown and
    // needs no new sort as the clock runs.
    case SmallBodyListModel::Epoch:
    case SmallBodyListModel::Age:
      value = orbit.EpochJulianDay;
      break;
    case SmallBodyListModel::Distance:
      // For an ellipse the semi-major axis, q / (1 - e): q 2 and e 0.2 give 2.5. From e = 1 on the
      // division would fail or turn negative, so q itself stands in.
      value = orbit.Eccentricity < 1 ? orbit.PerihelionDistance / (1 - orbit.Eccentricity)
                                     : orbit.PerihelionDistance;
      break;
    case SmallBodyListModel::Eccentricity:
      value = orbit.Eccentricity;
      break;
    case SmallBodyListModel::Inclination:
      value = orbit.Inclination;
      break;
    case SmallBodyListModel::Magnitude:
      value = body.AbsoluteMagnitude;
      break;
    default:
      break;
  }
  // A NaN compares false with everything, which breaks the strict order std::sort relies on;
  // infinity has a place in it.
  return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

}  // namespace

SmallBodyListModel::SmallBodyListModel(
    std::function<void(const std::function<void(SkySession&)>&)> change, QObject* parent)
    : QAbstractTableModel(parent), change_(std::move(change)) {}

// Works out what differs from the last call: the followed bodies, the day, the set or its bodies.
// Then it does the least that shows it: nothing, a refresh of the cells, or a full reset.
void SmallBodyListModel::showSession(const SkySession& session) {
  const std::size_t count = session.SmallBodies ? session.SmallBodies->Bodies.size() : 0;
  // The followed ones by index, compared before a flag is made for every
  // body (a million of them for the whole catalogue, at every clock step).
  std::vector<std::size_t> followedIndices;
  // An index outside the set is passed over, since the flags below are written by index without
  // another check.
  for (const BodyId& id : session.Bodies)
    if (id.Kind == BodyKind::SmallBody && id.Index >= 0 &&
        static_cast<std::size_t>(id.Index) < count)
      followedIndices.push_back(static_cast<std::size_t>(id.Index));
  // Sorted and without repeats, so that the comparison sees which bodies are followed and not the
  // order: {7, 3} and {3, 7} are the same.
  std::sort(followedIndices.begin(), followedIndices.end());
  followedIndices.erase(std::unique(followedIndices.begin(), followedIndices.end()),
                        followedIndices.end());
  const bool sameSet = session.SmallBodies == set_;
  const bool sameFollowed = sameSet && followedIndices == followedIndices_;
  // The day counts because the Age column and its mark of stale elements depend on it.
  const bool sameDay = session.Shown.JulianDay == julianDay_;
  if (sameFollowed && sameDay) return;
  julianDay_ = session.Shown.JulianDay;
  if (!sameFollowed) {
    // One flag for each body of the new set, in place before the rows are reset: data reads
    // followed_ by the body's place.
    std::vector<bool> followed(count, false);
    for (const std::size_t i : followedIndices) followed[i] = true;
    followed_ = std::move(followed);
    followedIndices_ = std::move(followedIndices);
  }
  // A set of the same bodies (only the marks changed) keeps the rows, and
  // with them the view's selection, current row and scrolling: the list
  // filters and sorts by the bodies alone.
  const bool sameBodies = !sameSet && set_ && session.SmallBodies &&
                          set_->Bodies.SharesItemsWith(session.SmallBodies->Bodies);
  // The set is still replaced, because the Shown ticks are read from it.
  if (sameBodies) set_ = session.SmallBodies;
  // The set and the rows change together between the two reset calls, so the view never reads rows
  // of one set against the bodies of another.
  if (!sameSet && !sameBodies) {
    beginResetModel();
    set_ = session.SmallBodies;
    listAll();
    endResetModel();
    return;
  }
  // The rows stand and just their contents may differ. An empty list has no corner cells to name,
  // hence the test.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// Needs a set and an index inside it. The kind is tested first because it costs least; -1 lets
// both kinds through.
bool SmallBodyListModel::passes(std::size_t index) const {
  const SmallBody& body = set_->Bodies[index];
  if (kindFilter_ >= 0 && (body.Kind == SmallBodyKind::Comet ? 1 : 0) != kindFilter_) return false;
  if (nameFilter_.isEmpty()) return true;
  // The quick way, open when filter and name are both ASCII. Other names are turned into a QString
  // and compared by Unicode's case rules.
  if (asciiOnly_ && isAscii(body.Name)) return holdsAscii(body.Name, asciiFilter_);
  return utf8Text(body.Name).contains(nameFilter_, Qt::CaseInsensitive);
}

// Builds the rows anew from the whole set and then sorts them if a column asks for it. Callers
// wrap it in a model reset. Without a set the list is empty.
void SmallBodyListModel::listAll() {
  rows_.clear();
  if (!set_) return;
  const std::size_t size = set_->Bodies.size();
  // With no filter each body is listed, so the numbers are filled in without testing any.
  if (nameFilter_.isEmpty() && kindFilter_ < 0) {
    rows_.resize(size);
    for (std::size_t i = 0; i < size; ++i) rows_[i] = static_cast<std::uint32_t>(i);
  } else {
    for (std::size_t i = 0; i < size; ++i)
      if (passes(i)) rows_.push_back(static_cast<std::uint32_t>(i));
  }
  if (sortColumn_ >= Name && sortColumn_ <= Magnitude) sortRows();  // else in the order loaded
}

// Reorders rows_ in place, and neither adds nor drops a body; sort relies on that to carry the
// view's indexes over.
void SmallBodyListModel::sortRows() {
  const bool byValue = sortColumn_ >= Kind && sortColumn_ <= Magnitude;
  // For no column, or one without an order of its own, the rows go by their numbers, which is the
  // order loaded.
  if (sortColumn_ != Name && !byValue) {
    std::sort(rows_.begin(), rows_.end());
    return;
  }
  const bool descending = sortOrder_ == Qt::DescendingOrder;
  if (sortColumn_ == Name) {
    // By the names' first eight bytes, read as one number, and by the whole
    // names where those are the same.
    const SmallBody* const bodies = set_->Bodies.data();
    // The first byte lands highest, so comparing the numbers compares the names byte by byte: "Ab"
    // gives 0x4162000000000000. Shorter names are filled up with zeros and come before longer ones
    // that begin alike.
    const auto prefix = [](const std::string& name) {
      std::uint64_t key = 0;
      for (std::size_t b = 0; b < 8; ++b)
        key = key << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
      return key;
    };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r)
      keyed[r] = {prefix(bodies[rows_[r]].Name), rows_[r]};
    // Equal names go by their place in the set in both directions, because std::sort does not keep
    // the order of equals by itself.
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return descending ? b.first < a.first : a.first < b.first;
      const int order = bodies[a.second].Name.View().compare(bodies[b.second].Name.View());
      if (order != 0) return descending ? order > 0 : order < 0;
      return a.second < b.second;
    });
    for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = keyed[r].second;
    return;
  }
  // The values apart from the bodies, so that the sort reads them in a row.
  std::vector<std::pair<double, std::uint32_t>> keyed(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r)
    keyed[r] = {sortValue(set_->Bodies[rows_[r]], sortColumn_), rows_[r]};
  // Equal values, unknown ones among them, stay in the order loaded, ascending or descending.
  std::sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    if (a.first != b.first) return descending ? b.first < a.first : a.first < b.first;
    return a.second < b.second;
  });
  for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = keyed[r].second;
}

// Takes a part of a name, in any case, and a kind: -1 for any, 0 for minor planets, 1 for comets.
// The same filter again leaves the view undisturbed.
void SmallBodyListModel::setFilter(const QString& name, int kind) {
  const QString folded = name.toCaseFolded();
  if (folded == nameFilter_ && kind == kindFilter_) return;
  // A filter that lets through only what the last one did: among the rows
  // listed, which keep their order.
  const bool narrower =
      (kind == kindFilter_ || kindFilter_ < 0) && folded.contains(nameFilter_);
  nameFilter_ = folded;
  kindFilter_ = kind;
  // Both forms of the filter must be ready before the rows are tested, since passes chooses
  // between them name by name.
  const QByteArray bytes = name.toUtf8();
  asciiOnly_ = isAscii(bytes.toStdString());
  asciiFilter_.clear();
  if (asciiOnly_)
    for (const char c : bytes) asciiFilter_.push_back(asciiLower(c));
  beginResetModel();
  // erase_if keeps the order of what remains, so this way needs no new sort.
  if (narrower && set_)
    std::erase_if(rows_, [this](std::uint32_t i) { return !passes(i); });
  else
    listAll();
  endResetModel();
}

// Announced as a change of layout, not a reset, so the selection and the current row stay with
// their bodies.
void SmallBodyListModel::sort(int column, Qt::SortOrder order) {
  if (column == sortColumn_ && order == sortOrder_) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The view's lasting indexes are noted as bodies before the sort, because their row numbers mean
  // nothing after it.
  const QModelIndexList before = persistentIndexList();
  std::vector<std::uint32_t> bodies;
  bodies.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex& index : before) bodies.push_back(rows_[static_cast<std::size_t>(index.row())]);
  sortColumn_ = column;
  sortOrder_ = order;
  // Without a set the column and order are still kept, and listAll uses them when bodies arrive.
  if (set_) sortRows();
  if (!before.isEmpty()) {
    // The reverse of rows_: if the rows are {5, 2}, then rowOf[5] is 0 and rowOf[2] is 1. Bodies
    // not listed keep -1, but no index held before can point at one, as sorting keeps the same
    // bodies.
    std::vector<int> rowOf(set_ ? set_->Bodies.size() : 0, -1);
    for (std::size_t r = 0; r < rows_.size(); ++r) rowOf[rows_[r]] = static_cast<int>(r);
    QModelIndexList after;
    for (qsizetype k = 0; k < before.size(); ++k)
      after << index(rowOf[bodies[static_cast<std::size_t>(k)]], before[k].column());
    changePersistentIndexList(before, after);
  }
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SmallBodyListModel::setDecimalPoint(QChar decimalPoint) {
  decimalPoint_ = decimalPoint;
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// The cells are announced as well as the headings, since some hold words, such as the kind and the
// years.
void SmallBodyListModel::retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// A valid parent has no children, as a flat table requires of a Qt model.
int SmallBodyListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !set_ ? 0 : static_cast<int>(rows_.size());
}

int SmallBodyListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

// An unknown or infinite value shows as an empty cell instead of "nan" or "inf".
QString SmallBodyListModel::number(double value, int decimals) const {
  return std::isfinite(value) ? fixedText(value, decimals, decimalPoint_) : QString();
}

// Answers for the session last shown. The first test also covers a missing set, because rowCount
// is 0 then and the set is not touched.
QVariant SmallBodyListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const std::size_t row = bodyOf(index.row());
  const SmallBody& body = set_->Bodies[row];
  const SmallBodyOrbit& orbit = body.Orbit;
  const bool comet = body.Kind == SmallBodyKind::Comet;
  // In Julian years: an epoch of 2459000.5 seen from day 2460461.5 is 1461 / 365.25 = 4 years old.
  // It is negative when the instant shown lies before the epoch.
  const double years = (julianDay_ - orbit.EpochJulianDay) / 365.25;
  const auto column = static_cast<Column>(index.column());
  if (role == KindRole) return comet ? 1 : 0;
  if (role == Qt::CheckStateRole) {
    // A followed body is ticked as shown even where its own flag is off.
    if (column == Shown) return set_->Shown[row] || followed_[row] ? Qt::Checked : Qt::Unchecked;
    if (column == Followed) return followed_[row] ? Qt::Checked : Qt::Unchecked;
    // No value, as against Unchecked, keeps the view from drawing a box in the other columns.
    return {};
  }
  if (role == Qt::ToolTipRole && column == Age && ElementsAreStale(orbit, julianDay_))
    return tr("More than a year from the shown instant: the places are a rough guide");
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignVCenter |
                               (column == Name || column == Kind ? Qt::AlignLeft : Qt::AlignRight));
  if (role != Qt::DisplayRole) return {};
  switch (column) {
    case Name:
      return utf8Text(body.Name);
    case Kind:
      return comet ? tr("comet") : tr("minor planet");
    case Epoch: {
      // Month and day are padded to two digits, so the ninth of January ends in 01-09.
      const TCalendarTime t = JulianDayToDate(orbit.EpochJulianDay);
      return QStringLiteral("%1-%2-%3")
          .arg(t.Year)
          .arg(t.Month, 2, 10, QLatin1Char('0'))
          .arg(t.Day, 2, 10, QLatin1Char('0'));
    }
    case Age:
      // The star follows the same test as the tooltip above, so the mark and its explanation
      // appear together.
      return tr("%1 years").arg(number(years, 1)) +
             (ElementsAreStale(orbit, julianDay_) ? QStringLiteral(" *") : QString());
    case Distance:
      // Comets by their perihelion distance, minor planets by their
      // semi-major axis, as the element files give them.
      return comet || orbit.Eccentricity >= 1
                 ? tr("q %1").arg(number(orbit.PerihelionDistance, 4))
                 : tr("a %1").arg(number(orbit.PerihelionDistance / (1 - orbit.Eccentricity), 4));
    case Eccentricity:
      return number(orbit.Eccentricity, 5);
    case Inclination:
      return number(orbit.Inclination, 3);
    case Magnitude:
      return number(body.AbsoluteMagnitude, 2);
    default:
      return {};
  }
}

// Takes ticks in the two mark columns and refuses everything else. It changes nothing in the
// model: the edit goes to the session, and showSession announces the new cells once that session
// is shown.
bool SmallBodyListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole) return false;
  const bool on = value.toInt() == Qt::Checked;
  // The body's place is looked up before the edit, which may lead to new rows; the row number
  // could then mean another body.
  const std::vector<std::size_t> rows{bodyOf(index.row())};
  if (index.column() == Shown) {
    change_([&](SkySession& s) { ShowSmallBodies(s, rows, on); });
    return true;
  }
  if (index.column() == Followed) {
    change_([&](SkySession& s) { FollowSmallBodies(s, rows, on); });
    return true;
  }
  return false;
}

// Without this flag the view draws the box but does not let it be clicked.
Qt::ItemFlags SmallBodyListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == Shown || index.column() == Followed) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

// Words are looked up at each call, so retranslate has only to announce the headings as changed
// for a new language to show.
QVariant SmallBodyListModel::headerData(int section, Qt::Orientation orientation,
                                        int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Name:
      return tr("Designation and name");
    case Kind:
      return tr("Kind");
    case Epoch:
      return tr("Epoch");
    case Age:
      return tr("Age");
    case Distance:
      return tr("q or a (AU)");
    case Eccentricity:
      return tr("e");
    case Inclination:
      return tr("i (°)");
    case Magnitude:
      return tr("H");
    case Shown:
      return tr("Shown");
    case Followed:
      return tr("Followed");
    default:
      return {};
  }
}

}  // namespace orvalen
