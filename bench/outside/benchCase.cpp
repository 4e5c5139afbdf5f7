/*
 * Prepares one benchmark input: the generated workload is written twice, below "ours" and "lean",
 * and a profile lists each setting with its edited value.
 */
#include "benchCase.h"

#include <QFile>
#include <QXmlStreamWriter>

#include <cstdio>

benchCase::benchCase(const caseShape& shape)
    : caseFacts(shape), generated(shape.settings, shape.settingsPerPage, shape.kind)
{
    // Returning here leaves both path objects null, so ours() and lean() may be called only once
    // isReady() is true.
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return;
    }
    oursPaths = std::make_unique<benchPaths>(folder.path() + QStringLiteral("/ours"));
    leanPaths = std::make_unique<benchPaths>(folder.path() + QStringLiteral("/lean"));
    // Stops at the first failure, so ready means that both sets of files and the profile were
    // written.
    ready = generated.writeFiles(*oursPaths) && generated.writeFiles(*leanPaths) && writeEditedProfile();
}

bool benchCase::writeEditedProfile() const
{
    QFile file(editedProfile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(editedProfile()));
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("drvTunerProfile"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("target"), QStringLiteral("OpenGL"));
    for (const benchSetting& setting : generated.settings()) {
        xml.writeEmptyElement(QStringLiteral("Setting"));
        xml.writeAttribute(QStringLiteral("MangledName"), setting.mangledName);
        xml.writeAttribute(QStringLiteral("Value"), setting.editedText);
    }
    xml.writeEndDocument();
    return !xml.hasError();
}
