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
  // Opens address in the default browser. A failure is silent.
  virtual void open(const QString& address) = 0;
};

// Hands the address to the desktop's default handler.
class DesktopWebLinkOpener : public WebLinkOpener {
 public:
  void open(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
};

}  // namespace orvalen
