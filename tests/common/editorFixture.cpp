/*
 * Supplies Item elements parsed from text or a fixture file, and a panel that runs on temporary
 * folders.
 */
#include "editorFixture.h"

#include "app/drvTuner.h"
#include "app/processValues.h"
#include "common/modalCloser.h"
#include "common/xmlFixture.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>

QDomElement itemElement(const QString& xml) { return parsedElement(xml); }

QDomElement itemFromFile(const QString& fileName)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fileName));
    return itemElement(QString::fromUtf8(file.readAll()));
}

emptyPanel::emptyPanel()
{
    // Set before the drvTuner is constructed, so that its start already finds the temporary
    // folders.
    qputenv("DRVTUNER_ROOT", storeRoot.path().toLocal8Bit());
    static char program[] = "drvTuner";
    char* argv[] = {program};
    setCommandArguments(1, argv);
    setApplicationDirectory(programFolder.path() + QLatin1Char('/'));
    const modalCloser closer;
    dialog = std::make_unique<drvTuner>();
}

// Defined here because unique_ptr needs the complete drvTuner to delete it.
emptyPanel::~emptyPanel() = default;
