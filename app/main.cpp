#include "app/descriptionReadAhead.h"
#include "app/fontsAhead.h"
#include "app/startup.h"
#include "model/descriptionAhead.h"
#include "model/randomName.h"
#include "model/translations.h"

#include <QApplication>

#include <ctime>

int main(int argc, char** argv)
{
    // Generated setting names must differ from one start to the next; reading the description draws them.
    seedRandomNames(static_cast<unsigned>(std::time(nullptr)));
    // Read and parsed while the framework starts; outlives the panel, which takes it when loading.
    const std::unique_ptr<descriptionAhead> ahead = readDescriptionAhead(argc, argv);
    fontsAhead fonts;
    // The framework takes its own options out of argc and argv; the panel sees the rest.
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(DRVTUNER_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("drvTuner"));
    loadTranslations();
    return runPanel(argc, argv, ahead.get(), &fonts);
}
