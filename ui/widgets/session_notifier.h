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

  // The session of the last frame shown; the default session before the
  // first.
  const SkySession& session() const { return session_; }

  // Keeps session as the one shown and tells the followers.
  void showFrame(const SkySession& session) {
    session_ = session;
    emit frameShown(session_);
  }

 signals:
  // A frame of session was drawn (its shown instant, model and bodies).
  void frameShown(const orvalen::SkySession& session);

 private:
  SkySession session_;
};

}  // namespace orvalen
