// The loaded comets and minor planets as rows of a table: who each is, its
// elements and their age, and whether it is shown and followed. A view of
// the session's set; a tick in Shown or Followed asks for the session to be
// changed, and the model follows the session as the window shows it.
// It filters and sorts its rows itself, straight from the set's bodies: a
// catalogue of a million and more is filtered in tens of milliseconds, a
// letter typed after the others only among the rows listed.
#pragma once

#include <QAbstractTableModel>
#include <QChar>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "view/session.h"

namespace orvalen {

class SmallBodyListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Name, Kind, Epoch, Age, Distance, Eccentricity, Inclination, Magnitude, Shown,
                Followed, ColumnCount };
  // The body's kind, 0 a minor planet, 1 a comet.
  static constexpr int KindRole = Qt::UserRole;

  // change applies an edit to the session (and redraws); the model hears of
  // the result through showSession.
  explicit SmallBodyListModel(std::function<void(const std::function<void(SkySession&)>&)> change,
                              QObject* parent = nullptr);

  // Lists session's set, with its shown and followed marks, the ages taken
  // at the shown instant. The rows are reset only when the set changes.
  void showSession(const SkySession& session);
  // Lists the bodies whose designation and name hold name (any case; all
  // for an empty one) and of kind (-1 any, 0 minor planets, 1 comets), in
  // the order of the sorted column.
  void setFilter(const QString& name, int kind);
  // The set's index of each body listed, in the rows' order.
  const std::vector<std::uint32_t>& listedBodies() const { return rows_; }
  // The set's index of the body of row.
  std::size_t bodyOf(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The decimal separator of the numbers shown.
  void setDecimalPoint(QChar decimalPoint);
  void retranslate();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // By column's values (Shown and Followed by the order loaded), bodies of
  // equal values in the order loaded; a column of -1: the order loaded.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  QString number(double value, int decimals) const;
  // Whether body index of the set passes the filter.
  bool passes(std::size_t index) const;
  // The rows anew: every body of the set that passes, sorted.
  void listAll();
  // Sorts rows_ by the sorted column.
  void sortRows();

  std::function<void(const std::function<void(SkySession&)>&)> change_;
  std::shared_ptr<const SmallBodySet> set_;
  std::vector<bool> followed_;
  std::vector<std::size_t> followedIndices_;  // the same, by index, sorted
  std::vector<std::uint32_t> rows_;  // the set's index of each row
  QString nameFilter_;               // case folded
  std::string asciiFilter_;          // the same, lower case, when it is ASCII
  bool asciiOnly_ = true;
  int kindFilter_ = -1;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  double julianDay_ = 0;
  QChar decimalPoint_ = QLatin1Char('.');
};

}  // namespace orvalen
