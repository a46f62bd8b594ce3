// The least a Qt Widgets program does before its main window shows: the start-up of the
// program is measured against this one.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    return QApplication::exec();
}
