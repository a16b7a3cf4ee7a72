// Asking where to save the scene's picture and telling of a failure: the
// desktop's dialogs, behind an interface so that tests answer them instead.
#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace orvalen {

class PictureDialogs {
 public:
  virtual ~PictureDialogs() = default;
  // The path chosen for the picture, offered suggestedPath (folder and name);
  // empty when the person cancels.
  virtual QString askSavePath(QWidget* parent, const QString& suggestedPath) = 0;
  // Tells that the picture was not saved, and why.
  virtual void showFailure(QWidget* parent, const QString& message) = 0;
};

// The desktop's file dialog and a warning box, in the application's language.
class DesktopPictureDialogs : public PictureDialogs {
 public:
  QString askSavePath(QWidget* parent, const QString& suggestedPath) override {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("orvalen::PictureDialogs", "Save picture"),
        suggestedPath,
        QCoreApplication::translate("orvalen::PictureDialogs",
                                    "PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)"));
  }
  void showFailure(QWidget* parent, const QString& message) override {
    QMessageBox::warning(
        parent, QCoreApplication::translate("orvalen::PictureDialogs", "Save picture"), message);
  }
};

}  // namespace orvalen
