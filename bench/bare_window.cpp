// The floor for start-up and memory: a bare Qt Widgets window of the main
// window's size that quits after its first paint. With the argument "text"
// it also shows one line of text, so that the cost of loading the fonts,
// which any window with text pays, can be told apart.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setFixedSize(763, 525);
  if (argc >= 2 && std::strcmp(argv[1], "text") == 0) {
    auto* label = new QLabel("Orvalen", &window);
    label->move(8, 8);
  }
  window.show();
  return app.exec();
}
