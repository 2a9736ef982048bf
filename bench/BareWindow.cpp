// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up and click latency: an empty Qt main
// window of the game's outer size and nothing else.
//
// With --click-repaint a die-sized square in the middle changes colour on a left
// click and repaints at once, the way a die place repaints after a click: the
// least work a click can cause to reach the screen, against which the game's own
// latency is read. With --menu-bar the window gets a menu bar of three menus, so
// that it draws text as every real window does.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

class ClickRepaint : public QWidget {
  public:
    explicit ClickRepaint(QWidget* parent) : QWidget(parent) { setFixedSize(49, 49); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), dark_ ? QColor(0, 0, 128) : QColor(255, 255, 0));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        dark_ = !dark_;
        repaint();
    }

  private:
    bool dark_ = true;
};

} // namespace

int main(int argc, char* argv[]) {
    bool clickRepaint = false;
    bool menus = false;
    for (int i = 1; i < argc; ++i) {
        clickRepaint = clickRepaint || std::strcmp(argv[i], "--click-repaint") == 0;
        menus = menus || std::strcmp(argv[i], "--menu-bar") == 0;
    }

    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(698, 481);
    if (menus) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.menuBar()->addMenu(QStringLiteral("&Options"));
        window.menuBar()->addMenu(QStringLiteral("&Help"));
    }
    if (clickRepaint) {
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        // Centred in the 698 x 481 window, which has no frame without a window manager.
        (new ClickRepaint(central))->move(698 / 2 - 24, 481 / 2 - 24);
    }
    window.show();
    return QApplication::exec();
}
