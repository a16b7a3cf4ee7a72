// Tells the windows that follow the main window's session what it shows:
// the planet table, the events window and the dialogs connect to it instead
// of to the main window.
#pragma once

#include <QObject>

#include "view/session.h"

namespace orvalen {

class SessionNotifier : public QObject {
  Q_OBJECT

 public:
  explicit SessionNotifier(QObject* parent = nullptr) : QObject(parent) {}

  // Tells the followers that a frame of session was drawn.
  void showFrame(const SkySession& session) { emit frameShown(session); }

 signals:
  // A frame of session was drawn (its shown instant, model and bodies).
  void frameShown(const orvalen::SkySession& session);
};

}  // namespace orvalen
