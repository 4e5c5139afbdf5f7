/*
 * Opens a header and a source file in the folder "KelpSrc" of the current folder, adds each page
 * of `tabs` to the writer and then finishes both files.
 */
#include "app/drvTuner.h"

#include "app/targetFiles.h"
#include "codegen/sourceWriter.h"

#include <QDir>

bool drvTuner::createSourceFiles()
{
    const QString folder = QStringLiteral("KelpSrc");
    QDir().mkdir(folder);
    const QString baseName = folder + QLatin1Char('/') + sourceBaseName();
    sourceWriter writer(baseName + QStringLiteral(".h"), baseName + QStringLiteral(".cpp"));
    if (!writer.beginHeader() || !writer.beginSource())
        return false;
    for (tab* page : tabs)
        writer.addTab(*page);
    writer.finishHeader();
    writer.finishSource();
    return true;
}
