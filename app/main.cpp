#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The framework takes its own options out of argc and argv; the panel sees the rest.
    QApplication application(argc, argv);
    return runPanel(argc, argv);
}
