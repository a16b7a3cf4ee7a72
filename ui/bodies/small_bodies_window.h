// The small bodies window (Program > Small bodies...): loads comets and
// minor planets from the Minor Planet Center's element files, from pasted
// lines or from the bundled set, lists them, and chooses which are shown in
// the scene and which are followed. Non-modal, in the window's language.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "ephemeris/element_file.h"
#include "lang/languages.h"
#include "view/session.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace orvalen {

class SmallBodyListModel;

// Where the bundled set is: installed beside the program's data, or in the
// source tree for a program run from its build folder. Empty when neither
// holds it.
QString bundledBodiesFile();

class SmallBodiesWindow : public QWidget {
  Q_OBJECT

 public:
  // Follow all follows at most this many bodies at once: each followed body
  // has its name and trace in the scene, a row in the planet table and a
  // place in the events search.
  static constexpr int FollowAllLimit = 1000;
  // Asks for a file to load, or an empty name when the person cancels.
  using FileChooser = std::function<QString(QWidget* parent)>;
  // change applies an edit to the main window's session and redraws it.
  SmallBodiesWindow(QWidget* parent,
                    std::function<void(const std::function<void(SkySession&)>&)> change);
  ~SmallBodiesWindow() override;

  // Room for the list's columns and a dozen rows.
  QSize sizeHint() const override { return {820, 520}; }

  // Follows the session the main window shows.
  void showSession(const SkySession& session);
  void setLanguage(Language language);
  // Replaces the file dialog of Load... (for tests).
  void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  // Reads path on a worker thread, with progress and Cancel, and loads what
  // it could read; the report tells of the lines it could not. A file of at
  // most FollowedOnLoadLimit bodies is followed whole, a larger one shown.
  void loadFile(const QString& path);
  // Loads the element lines of text (pasted from a web page).
  void loadText(const QString& text);
  // Whether a reading is under way.
  bool loading() const { return loading_; }

 signals:
  // A reading ended (read whole, with faults, or cancelled) and its bodies,
  // if any, are in the session.
  void loadFinished();

 private:
  void retranslate();
  void chooseAndLoad();
  void pasteElements();
  void loadBundledSet();
  void cancelLoading();
  // Starts reading on a worker thread: read() returns the contents.
  void startReading(const QString& source, const QString& shownName,
                    std::function<ElementFileBodies(const ElementFileProgress&)> read);
  void finishReading(int id, const QString& source, const QString& shownName,
                     const std::shared_ptr<ElementFileBodies>& contents);
  void setLoading(bool loading);
  // The rows the filter shows, as rows of the set.
  std::vector<std::size_t> filteredRows() const;
  std::vector<std::size_t> selectedRows() const;
  void changeFiltered(bool follow, bool on);
  void removeSelected();
  void applyFilter();
  // Follow all where the filter lists at most FollowAllLimit bodies.
  void enableFollowAll();
  // Shows or hides group's points in the scene (the legend's check).
  void showGroup(DynamicalGroup group, bool shown);
  // The legend's checks as session has them, and its counts for its set.
  void showGroups(const SkySession& session);
  // The count labels' accessible names: each group's name and count, in the
  // window's language.
  void nameGroupCounts();

  std::function<void(const std::function<void(SkySession&)>&)> change_;
  FileChooser chooseFile_;
  SmallBodyListModel* model_ = nullptr;
  QTableView* list_ = nullptr;
  QLineEdit* nameFilter_ = nullptr;
  QComboBox* kindFilter_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* pasteButton_ = nullptr;
  QPushButton* bundledButton_ = nullptr;
  QPushButton* showAllButton_ = nullptr;
  QPushButton* hideAllButton_ = nullptr;
  QPushButton* followAllButton_ = nullptr;
  QPushButton* followNoneButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* bundledNote_ = nullptr;
  QLabel* reportLabel_ = nullptr;
  QPlainTextEdit* faultList_ = nullptr;
  QLabel* nameFilterLabel_ = nullptr;
  QLabel* kindFilterLabel_ = nullptr;
  // The legend of the groups, a filter of the scene's points: a check with
  // the group's colour and name, and the count of the bodies loaded.
  QGroupBox* legend_ = nullptr;
  std::array<QCheckBox*, DynamicalGroupCount> groupChecks_{};
  std::array<QLabel*, DynamicalGroupCount> groupCounts_{};
  std::array<std::size_t, DynamicalGroupCount> groupSizes_{};
  SharedList<SmallBody> countedBodies_;  // what groupSizes_ counts (a set's bodies, shared)

  bool loading_ = false;
  int readingId_ = 0;
  std::shared_ptr<std::atomic<bool>> stop_;
  Language language_ = Language::English;
};

}  // namespace orvalen
