#include "ui/window/screen_choice.h"

#include <cstdint>
#include <limits>

namespace orvalen {

int screenUnder(const std::vector<QRect>& screens, const QRect& window) {
  int best = -1;
  int64_t bestArea = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const QRect overlap = screens[i].intersected(window);
    const int64_t area = overlap.isEmpty() ? 0 : int64_t{overlap.width()} * overlap.height();
    if (area > bestArea) {
      bestArea = area;
      best = static_cast<int>(i);
    }
  }
  if (best >= 0) return best;
  // Off every screen: the nearest centre.
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  const QPoint centre = window.center();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const QPoint d = screens[i].center() - centre;
    const int64_t distance = int64_t{d.x()} * d.x() + int64_t{d.y()} * d.y();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

QStringList screenChoiceTexts(const std::vector<QString>& names, const std::vector<QRect>& screens,
                              int windowScreen) {
  QStringList texts;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    QString text = QStringLiteral("Screen %1").arg(i + 1);
    if (i < names.size() && !names[i].isEmpty()) text += QStringLiteral(": ") + names[i];
    text += QStringLiteral(", %1 \u00d7 %2").arg(screens[i].width()).arg(screens[i].height());
    if (static_cast<int>(i) == windowScreen) text += QStringLiteral(", this window's");
    texts.append(text);
  }
  return texts;
}

}  // namespace orvalen
