#include "app/startup.h"
#include "model/translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The framework takes its own options out of argc and argv; the panel sees the rest.
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(DRVTUNER_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("drvTuner"));
    loadTranslations();
    return runPanel(argc, argv);
}
