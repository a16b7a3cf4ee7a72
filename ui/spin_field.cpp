#include "ui/spin_field.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <optional>

namespace orvalen {

namespace {

// An optional sign and one or more ASCII digits, within the range of int.
std::optional<int> ParseWholeNumber(QStringView Text) {
  qsizetype i = 0;
  bool Negative = false;
  if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) Negative = Text[i++] == u'-';
  if (i == Text.size()) return std::nullopt;
  long long Magnitude = 0;
  for (; i < Text.size(); ++i) {
    const char16_t c = Text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    Magnitude = Magnitude * 10 + (c - u'0');
    if (Magnitude > 1LL + INT_MAX) return std::nullopt;
  }
  const long long Number = Negative ? -Magnitude : Magnitude;
  if (Number > INT_MAX) return std::nullopt;
  return static_cast<int>(Number);
}

}  // namespace

SpinField::SpinField(QWidget* Parent) : QAbstractSpinBox(Parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // Tab and click take the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinField::NoteTextChange);
}

void SpinField::SetMinValue(int Value) {
  MinValue_ = Value;
  NoteTextChange();
}

void SpinField::SetMaxValue(int Value) {
  MaxValue_ = Value;
  NoteTextChange();
}

void SpinField::SetMaxLength(int Length) { MaxLength_ = std::max(Length, 0); }

int SpinField::AccessibleMinimum() const {
  return Bounded() ? std::min(MinValue_, MaxValue_) : INT_MIN;
}

int SpinField::AccessibleMaximum() const {
  return Bounded() ? std::max(MinValue_, MaxValue_) : INT_MAX;
}

int SpinField::Value() const { return ParseWholeNumber(text()).value_or(MinValue_); }

void SpinField::SetValue(int Value) {
  const QString Text = QString::number(Clamped(Value));
  if (lineEdit()->text() != Text) lineEdit()->setText(Text);
}

int SpinField::Clamped(long long Value) const {
  if (Bounded())
    Value = std::clamp<long long>(Value, std::min(MinValue_, MaxValue_),
                                  std::max(MinValue_, MaxValue_));
  return static_cast<int>(std::clamp<long long>(Value, INT_MIN, INT_MAX));
}

void SpinField::stepBy(int Steps) {
  SetValue(Clamped(static_cast<long long>(Value()) + Steps));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

bool SpinField::IsTypable(QChar Char) const {
  return (Char >= u'0' && Char <= u'9') || Char == u'+' || Char == u'-' ||
         locale().decimalPoint().contains(Char);
}

// Guards every change of the text by the user (typing, paste, drop, input
// methods); the program's own texts do not pass through here.
QValidator::State SpinField::validate(QString& Input, int& /*Pos*/) const {
  if (MaxLength_ > 0 && Input.size() > MaxLength_) return QValidator::Invalid;
  for (const QChar Char : Input)
    if (!IsTypable(Char)) return QValidator::Invalid;
  return QValidator::Acceptable;
}

// The editor's own limit (the validator) stops applying once the program
// has shown a longer number, so typed and pasted text is measured here too.
bool SpinField::Fits(const QString& Inserted) const {
  if (MaxLength_ == 0 || Inserted.isEmpty() || !Inserted.front().isPrint()) return true;
  const qsizetype Kept = text().size() - lineEdit()->selectedText().size();
  return Kept + Inserted.size() <= MaxLength_;
}

void SpinField::keyPressEvent(QKeyEvent* Event) {
  const int Key = Event->key();
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    Refuse();
    Event->accept();
    return;
  }
  if (Event->matches(QKeySequence::Paste)) {
    const QString Pasted = QApplication::clipboard()->text();
    if (!std::all_of(Pasted.begin(), Pasted.end(), [this](QChar c) { return IsTypable(c); })) {
      Refuse();
      Event->accept();
      return;
    }
    if (!Fits(Pasted)) {
      Event->accept();
      return;
    }
  } else if (!Event->matches(QKeySequence::Copy) && !Event->matches(QKeySequence::Cut) &&
             !Event->matches(QKeySequence::SelectAll) && !Event->matches(QKeySequence::Undo) &&
             !Event->matches(QKeySequence::Redo)) {
    // Printable characters must be typable; control characters (backspace,
    // shortcuts) go on to the editor.
    for (const QChar Char : Event->text()) {
      if (Char.isPrint() && !IsTypable(Char)) {
        Refuse();
        Event->accept();
        return;
      }
    }
    if (!Fits(Event->text())) {
      Event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(Event);
}

void SpinField::focusOutEvent(QFocusEvent* Event) {
  // Only the focus moving to another control of the window leaves the field.
  const Qt::FocusReason Reason = Event->reason();
  const bool Leaving = Reason != Qt::PopupFocusReason && Reason != Qt::ActiveWindowFocusReason &&
                       Reason != Qt::MenuBarFocusReason;
  if (Leaving && Bounded()) {
    if (const auto Typed = ParseWholeNumber(text()); Typed && Clamped(*Typed) != *Typed)
      SetValue(*Typed);
  }
  QAbstractSpinBox::focusOutEvent(Event);
}

void SpinField::wheelEvent(QWheelEvent* Event) {
  if (!hasFocus()) {
    Event->ignore();
    return;
  }
  QAbstractSpinBox::wheelEvent(Event);
}

QSize SpinField::sizeHint() const {
  ensurePolished();
  const QFontMetrics Metrics(fontMetrics());
  int Width = Metrics.horizontalAdvance(QStringLiteral("0000"));
  if (MaxLength_ > 0) {
    Width = Metrics.horizontalAdvance(QString(MaxLength_, u'0'));
  } else if (Bounded()) {
    Width = std::max({Width, Metrics.horizontalAdvance(QString::number(MinValue_)),
                      Metrics.horizontalAdvance(QString::number(MaxValue_))});
  }
  Width += 2;  // the cursor
  QStyleOptionSpinBox Option;
  initStyleOption(&Option);
  const QSize Content(Width, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &Option, Content, this);
}

void SpinField::Refuse() {
  QApplication::beep();
  emit Refused();
}

void SpinField::NoteTextChange() {
  const int Now = Value();
  if (Now == ShownValue_) return;
  ShownValue_ = Now;
  emit Changed(Now);
}

}  // namespace orvalen
