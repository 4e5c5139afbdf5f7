/*
 * Turns a description into a header and source pair by opening both files, adding each page to the
 * writer and writing both out at the end.
 */
#include "codegen/sourceGenerator.h"

#include "codegen/sourceWriter.h"
#include "model/descriptionData.h"
#include "model/targetContext.h"

#include <QDir>

bool generateSourceFiles(const descriptionData& description, const targetContext& context)
{
    const QString folder = QStringLiteral("KelpSrc");
    // mkdir also returns false when the folder exists, so its result decides nothing; a folder
    // that could not be made shows when the files are opened.
    QDir().mkdir(folder);
    const QString baseName = folder + QLatin1Char('/') + context.sourceBaseName();
    sourceWriter writer(baseName + QStringLiteral(".h"), baseName + QStringLiteral(".cpp"));
    if (!writer.beginHeader() || !writer.beginSource())
        return false;
    for (const pageDescription& page : description.pages)
        writer.addTab(page, description);
    // Both files are written even when the first fails, as far as they can be.
    const bool headerWritten = writer.finishHeader();
    const bool sourceWritten = writer.finishSource();
    return headerWritten && sourceWritten;
}
