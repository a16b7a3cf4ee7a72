// Asking where to save the planet table and telling of a failure: the
// desktop's dialogs, behind an interface so that tests answer them instead.
#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace orvalen {

class TableDialogs {
 public:
  virtual ~TableDialogs() = default;
  // The path chosen for the table's CSV file, offered suggestedPath (folder
  // and name); empty when the person cancels.
  virtual QString askSavePath(QWidget* parent, const QString& suggestedPath) = 0;
  // Tells that the table was not saved, and why.
  virtual void showFailure(QWidget* parent, const QString& message) = 0;
};

// The desktop's file dialog and a warning box, in the application's language.
class DesktopTableDialogs : public TableDialogs {
 public:
  QString askSavePath(QWidget* parent, const QString& suggestedPath) override {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("orvalen::TableDialogs", "Save table"),
        suggestedPath,
        QCoreApplication::translate("orvalen::TableDialogs", "CSV file (*.csv)"));
  }
  void showFailure(QWidget* parent, const QString& message) override {
    QMessageBox::warning(parent, QCoreApplication::translate("orvalen::TableDialogs", "Save table"),
                         message);
  }
};

}  // namespace orvalen
