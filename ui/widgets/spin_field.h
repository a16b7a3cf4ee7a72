// A number box with up and down arrows for whole numbers, like a classic
// desktop spin edit. Unlike QSpinBox it reads a typed number as typed, even
// outside its bounds, and it can be left unbounded.
#pragma once

#include <QAbstractSpinBox>

namespace orvalen {

// Holds a whole number as text.
//
// - value() parses the text: a whole number (optional sign, ASCII digits,
//   within 32-bit signed range) reads as typed, also outside the bounds;
//   any other text (empty, a lone sign, "1,5", too many digits) reads as
//   minValue.
// - When minValue != maxValue, values set by setValue or produced by the
//   arrows are clamped into the bounds, and when the focus moves on to
//   another control a typed number outside them is replaced by the nearer
//   bound. A menu or a dialog opening, or the window losing activation, is
//   not moving on: the typed number stays until the person leaves the field. When they are equal
//   (0 and 0, say) nothing is ever clamped. Bounds given in reverse order act
//   as if swapped.
// - The arrows, the Up and Down keys and the mouse wheel step by 1, Page Up
//   and Page Down by 10, always from value(). The wheel steps only a field
//   that already has the keyboard focus; over any other it does nothing, so
//   that scrolling across the window changes no value.
// - Besides the editing keys and shortcuts, only the digits, "+", "-" and the
//   locale's decimal separator can be typed; any other character, Enter
//   included, is refused with a beep and refused(). A pasted or dropped text
//   is taken whole or not at all: one with any other character is refused
//   (the paste shortcut beeps as well).
// - maxLength limits the text that the user types or pastes (0: no limit);
//   what would go beyond it is dropped without a beep. setValue always shows
//   the whole number.
// - changed() is emitted whenever value() changes, whatever the cause, and
//   only then: setting the value already shown emits nothing, and typing
//   "05" after "0" emits once.
class SpinField : public QAbstractSpinBox {
  Q_OBJECT
  // The property names are strings of the meta-object, kept as first
  // published.
  Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
  Q_PROPERTY(int Value READ value WRITE setValue NOTIFY changed USER true)
  // The names assistive technology reads a spin box's value and range by;
  // an unbounded field reports the whole range of int.
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
  Q_PROPERTY(int minimum READ accessibleMinimum)
  Q_PROPERTY(int maximum READ accessibleMaximum)

 public:
  explicit SpinField(QWidget* parent = nullptr);

  int minValue() const { return minValue_; }
  int maxValue() const { return maxValue_; }
  int maxLength() const { return maxLength_; }
  // The range a value can take: the bounds, or all of int when unbounded.
  int accessibleMinimum() const;
  int accessibleMaximum() const;
  // Changing a bound clamps nothing that is shown; an unparsable text then
  // reads as the new minValue.
  void setMinValue(int value);
  void setMaxValue(int value);
  void setMaxLength(int length);  // 0 or less: no limit

  int value() const;
  // Shows value clamped into the bounds (unless unbounded).
  void setValue(int value);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  QSize sizeHint() const override;

 signals:
  void changed(int value);
  // A key or a paste was refused (the field has just beeped).
  void refused();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool bounded() const { return minValue_ != maxValue_; }
  int clamped(long long value) const;
  bool isTypable(QChar character) const;
  bool fits(const QString& inserted) const;
  void refuse();
  void noteTextChange();

  int minValue_ = 0;
  int maxValue_ = 0;
  int maxLength_ = 0;
  int shownValue_ = 0;  // value() as last reported by changed()
};

}  // namespace orvalen
