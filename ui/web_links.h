// Opening web pages in the user's browser: the program's only outward action.
#pragma once

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace orvalen {

// Asks the desktop to open web addresses; tests substitute a recording one so
// that no browser is ever started.
class WebLinkOpener {
 public:
  virtual ~WebLinkOpener() = default;
  // Opens Address in the default browser. A failure is silent.
  virtual void Open(const QString& Address) = 0;
};

// Hands the address to the desktop's default handler.
class DesktopWebLinkOpener : public WebLinkOpener {
 public:
  void Open(const QString& Address) override { QDesktopServices::openUrl(QUrl(Address)); }
};

}  // namespace orvalen
