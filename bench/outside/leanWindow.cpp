// The least a Qt program does to show a window: an empty QWidget, shown and painted. The
// benchmark times it from outside as it times the panel.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}
