// The program's entry point: the application object and the event loop.

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VORTELIN");
    return 0;
}
