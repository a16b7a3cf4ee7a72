#include "ui/widgets/spin_field.h"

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
std::optional<int> parseWholeNumber(QStringView text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > 1LL + INT_MAX) return std::nullopt;
  }
  const long long number = negative ? -magnitude : magnitude;
  if (number > INT_MAX) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

SpinField::SpinField(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // Tab and click take the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinField::noteTextChange);
}

void SpinField::setMinValue(int value) {
  minValue_ = value;
  noteTextChange();
}

void SpinField::setMaxValue(int value) {
  maxValue_ = value;
  noteTextChange();
}

void SpinField::setMaxLength(int length) { maxLength_ = std::max(length, 0); }

int SpinField::accessibleMinimum() const {
  return bounded() ? std::min(minValue_, maxValue_) : INT_MIN;
}

int SpinField::accessibleMaximum() const {
  return bounded() ? std::max(minValue_, maxValue_) : INT_MAX;
}

int SpinField::value() const { return parseWholeNumber(text()).value_or(minValue_); }

void SpinField::setValue(int value) {
  const QString text = QString::number(clamped(value));
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

int SpinField::clamped(long long value) const {
  if (bounded())
    value = std::clamp<long long>(value, std::min(minValue_, maxValue_),
                                  std::max(minValue_, maxValue_));
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void SpinField::stepBy(int steps) {
  setValue(clamped(static_cast<long long>(value()) + steps));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

bool SpinField::isTypable(QChar character) const {
  return (character >= u'0' && character <= u'9') || character == u'+' || character == u'-' ||
         locale().decimalPoint().contains(character);
}

// Guards every change of the text by the user (typing, paste, drop, input
// methods); the program's own texts do not pass through here.
QValidator::State SpinField::validate(QString& input, int& /*pos*/) const {
  if (maxLength_ > 0 && input.size() > maxLength_) return QValidator::Invalid;
  for (const QChar character : input)
    if (!isTypable(character)) return QValidator::Invalid;
  return QValidator::Acceptable;
}

// The editor's own limit (the validator) stops applying once the program
// has shown a longer number, so typed and pasted text is measured here too.
bool SpinField::fits(const QString& inserted) const {
  if (maxLength_ == 0 || inserted.isEmpty() || !inserted.front().isPrint()) return true;
  const qsizetype kept = text().size() - lineEdit()->selectedText().size();
  return kept + inserted.size() <= maxLength_;
}

void SpinField::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    refuse();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    const QString pasted = QApplication::clipboard()->text();
    if (!std::all_of(pasted.begin(), pasted.end(), [this](QChar c) { return isTypable(c); })) {
      refuse();
      event->accept();
      return;
    }
    if (!fits(pasted)) {
      event->accept();
      return;
    }
  } else if (!event->matches(QKeySequence::Copy) && !event->matches(QKeySequence::Cut) &&
             !event->matches(QKeySequence::SelectAll) && !event->matches(QKeySequence::Undo) &&
             !event->matches(QKeySequence::Redo)) {
    // Printable characters must be typable; control characters (backspace,
    // shortcuts) go on to the editor.
    for (const QChar character : event->text()) {
      if (character.isPrint() && !isTypable(character)) {
        refuse();
        event->accept();
        return;
      }
    }
    if (!fits(event->text())) {
      event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void SpinField::focusOutEvent(QFocusEvent* event) {
  // Only the focus moving to another control of the window leaves the field.
  const Qt::FocusReason reason = event->reason();
  const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                       reason != Qt::MenuBarFocusReason;
  if (leaving && bounded()) {
    if (const auto typed = parseWholeNumber(text()); typed && clamped(*typed) != *typed)
      setValue(*typed);
  }
  QAbstractSpinBox::focusOutEvent(event);
}

void SpinField::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QAbstractSpinBox::wheelEvent(event);
}

QSize SpinField::sizeHint() const {
  ensurePolished();
  const QFontMetrics metrics(fontMetrics());
  int width = metrics.horizontalAdvance(QStringLiteral("0000"));
  if (maxLength_ > 0) {
    width = metrics.horizontalAdvance(QString(maxLength_, u'0'));
  } else if (bounded()) {
    width = std::max({width, metrics.horizontalAdvance(QString::number(minValue_)),
                      metrics.horizontalAdvance(QString::number(maxValue_))});
  }
  width += 2;  // the cursor
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  const QSize content(width, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

void SpinField::refuse() {
  QApplication::beep();
  emit refused();
}

void SpinField::noteTextChange() {
  const int now = value();
  if (now == shownValue_) return;
  shownValue_ = now;
  emit changed(now);
}

}  // namespace orvalen
