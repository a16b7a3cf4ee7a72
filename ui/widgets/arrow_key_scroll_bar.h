// A scroll bar whose Left and Right keys move the thumb the way they point,
// and which knows the value its readout shows.
#pragma once

#include <QKeyEvent>
#include <QScrollBar>

namespace orvalen {

// QScrollBar inverts its controls so that the mouse wheel scrolls a view the
// usual way, and that turns its Left and Right keys round on a horizontal
// bar. Here Left takes one step down and Right one step up (mirrored right
// to left); every other key and the wheel act as in QScrollBar.
class ArrowKeyScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  using QScrollBar::QScrollBar;

  // The readout beside the bar shows value() + readoutOffset(); screen
  // readers are told that value.
  int readoutOffset() const { return readoutOffset_; }
  void setReadoutOffset(int offset) { readoutOffset_ = offset; }
  int readoutValue() const { return value() + readoutOffset_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (orientation() == Qt::Horizontal && (key == Qt::Key_Left || key == Qt::Key_Right)) {
      const bool up = (key == Qt::Key_Right) != isRightToLeft();
      triggerAction(up ? SliderSingleStepAdd : SliderSingleStepSub);
      event->accept();
      return;
    }
    QScrollBar::keyPressEvent(event);
  }

 private:
  int readoutOffset_ = 0;
};

}  // namespace orvalen
