// A number box with up and down arrows for whole numbers, like a classic
// desktop spin edit. Unlike QSpinBox it reads a typed number as typed, even
// outside its bounds, and it can be left unbounded.
#pragma once

#include <QAbstractSpinBox>

namespace orvalen {

// Holds a whole number as text.
//
// - Value() parses the text: a whole number (optional sign, ASCII digits,
//   within 32-bit signed range) reads as typed, also outside the bounds;
//   any other text (empty, a lone sign, "1,5", too many digits) reads as
//   MinValue.
// - When MinValue != MaxValue, values set by SetValue or produced by the
//   arrows are clamped into the bounds, and when the focus moves on to
//   another control a typed number outside them is replaced by the nearer
//   bound. A menu or a dialog opening, or the window losing activation, is
//   not moving on: the typed number stays until the person leaves the field. When they are equal
//   (0 and 0, say) nothing is ever clamped. Bounds given in reverse order act
//   as if swapped.
// - The arrows, the Up and Down keys and the mouse wheel step by 1, Page Up
//   and Page Down by 10, always from Value(). The wheel steps only a field
//   that already has the keyboard focus; over any other it does nothing, so
//   that scrolling across the window changes no value.
// - Besides the editing keys and shortcuts, only the digits, "+", "-" and the
//   locale's decimal separator can be typed; any other character, Enter
//   included, is refused with a beep and Refused(). A pasted or dropped text
//   is taken whole or not at all: one with any other character is refused
//   (the paste shortcut beeps as well).
// - MaxLength limits the text that the user types or pastes (0: no limit);
//   what would go beyond it is dropped without a beep. SetValue always shows
//   the whole number.
// - Changed() is emitted whenever Value() changes, whatever the cause, and
//   only then: setting the value already shown emits nothing, and typing
//   "05" after "0" emits once.
class SpinField : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
  Q_PROPERTY(int Value READ Value WRITE SetValue NOTIFY Changed USER true)
  // The names assistive technology reads a spin box's value and range by;
  // an unbounded field reports the whole range of int.
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY Changed)
  Q_PROPERTY(int minimum READ AccessibleMinimum)
  Q_PROPERTY(int maximum READ AccessibleMaximum)

 public:
  explicit SpinField(QWidget* Parent = nullptr);

  int MinValue() const { return MinValue_; }
  int MaxValue() const { return MaxValue_; }
  int MaxLength() const { return MaxLength_; }
  // The range a value can take: the bounds, or all of int when unbounded.
  int AccessibleMinimum() const;
  int AccessibleMaximum() const;
  // Changing a bound clamps nothing that is shown; an unparsable text then
  // reads as the new MinValue.
  void SetMinValue(int Value);
  void SetMaxValue(int Value);
  void SetMaxLength(int Length);  // 0 or less: no limit

  int Value() const;
  // Shows Value clamped into the bounds (unless unbounded).
  void SetValue(int Value);

  void stepBy(int Steps) override;
  QValidator::State validate(QString& Input, int& Pos) const override;
  QSize sizeHint() const override;

 signals:
  void Changed(int Value);
  // A key or a paste was refused (the field has just beeped).
  void Refused();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;

 private:
  bool Bounded() const { return MinValue_ != MaxValue_; }
  int Clamped(long long Value) const;
  bool IsTypable(QChar Char) const;
  bool Fits(const QString& Inserted) const;
  void Refuse();
  void NoteTextChange();

  int MinValue_ = 0;
  int MaxValue_ = 0;
  int MaxLength_ = 0;
  int ShownValue_ = 0;  // Value() as last reported by Changed()
};

}  // namespace orvalen
