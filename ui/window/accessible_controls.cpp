#include "ui/window/accessible_controls.h"

#include <QAccessibleWidget>

#include "ui/scene/planet_icon.h"
#include "ui/widgets/arrow_key_scroll_bar.h"
#include "ui/widgets/clickable_label.h"

namespace orvalen {
namespace {

// A link or button made of a label: its text or accessible name, and a press
// action that clicks it.
class AccessibleClickableLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(ClickableLabel* label)
      : QAccessibleWidget(label, label->accessibleRole()) {}

  QAccessible::Role role() const override { return label()->accessibleRole(); }

  QString text(QAccessible::Text t) const override {
    QString shown = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && shown.isEmpty()) shown = label()->text();
    return shown;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (label()->isEnabled()) emit label()->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

// A scroll bar whose value is told as its readout shows it.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleScrollBar(ArrowKeyScrollBar* bar)
      : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(bar()->readoutValue());
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return bar()->readoutValue(); }
  void setCurrentValue(const QVariant& value) override {
    bar()->setValue(value.toInt() - bar()->readoutOffset());
  }
  QVariant maximumValue() const override { return bar()->maximum() + bar()->readoutOffset(); }
  QVariant minimumValue() const override { return bar()->minimum() + bar()->readoutOffset(); }
  QVariant minimumStepSize() const override { return bar()->singleStep(); }

 private:
  ArrowKeyScrollBar* bar() const { return static_cast<ArrowKeyScrollBar*>(widget()); }
};

// A planet's picture in the scene, named after the planet and described as
// its tooltip tells it; one that lies outside the scene's surface is not
// showing.
class AccessiblePlanetIcon : public QAccessibleWidget {
 public:
  explicit AccessiblePlanetIcon(PlanetIcon* icon) : QAccessibleWidget(icon, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      const QString description = static_cast<PlanetIcon*>(widget())->description();
      if (!description.isEmpty()) return description;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!static_cast<PlanetIcon*>(widget())->onSurface()) s.offscreen = true;
    return s;
  }
};

QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("orvalen::ClickableLabel"))
    return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
  if (className == QLatin1String("orvalen::ArrowKeyScrollBar"))
    return new AccessibleScrollBar(static_cast<ArrowKeyScrollBar*>(object));
  if (className == QLatin1String("orvalen::PlanetIcon"))
    return new AccessiblePlanetIcon(static_cast<PlanetIcon*>(object));
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  static const bool Installed = [] {
    QAccessible::installFactory(makeAccessible);
    return true;
  }();
  (void)Installed;
}

}  // namespace orvalen
