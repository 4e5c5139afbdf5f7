// Reads a fuzzed previous configuration file under the shipped description and saves it again.
#include "fuzzCheck.h"
#include "fuzzCore.h"

#include "export/configWriter.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>

#include <cstdint>

namespace {
fuzzCore* environment = nullptr;
QSet<QString> settingNames;

QDomElement privateOf(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(QStringLiteral("Private"));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static fuzzCore core(argc, *argv);
    environment = &core;
    core.putDescription(readFile(QStringLiteral(SAMPLES_DIR "/glDescription.xml")));
    const std::unique_ptr<settingsCore> started = core.load();
    for (const settingDescription& setting : started->description().settings)
        settingNames.insert(setting.mangledName);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray previous(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    environment->putConfigFile(previous);
    const std::unique_ptr<settingsCore> core = environment->load();
    const fileStatus status = writeConfiguration(*core, environment->context()).status;
    fuzzCheck(status == fileOk, "the save succeeds");

    QDomDocument saved;
    fuzzCheck(saved.setContent(readFile(environment->configPath())), "the saved file is well-formed");
    fuzzCheck(saved.documentElement().tagName() == QStringLiteral("OpenGL") && !privateOf(saved).isNull(),
              "the saved file has OpenGL and Private");

    // A previous file not read whole, or not read at all (past the bounds of Qt's readers), is kept as a copy.
    const QString copyPath = environment->configPath() + QStringLiteral(".bak");
    const bool keptAsCopy = QFile::exists(copyPath);
    if (keptAsCopy)
        fuzzCheck(readFile(copyPath) == previous, "a previous file kept as a copy is kept unchanged");
    // Past this point the previous file is compared element by element, which needs it read whole:
    // QDom keeps what it read before an error, and that part is not what the copy promises.
    QDomDocument previousDoc;
    if (!previousDoc.setContent(previous)) {
        fuzzCheck(keptAsCopy, "a previous file that cannot be read whole is kept as a copy");
        return 0;
    }
    if (keptAsCopy)
        return 0;
    QSet<QString> savedNames;
    for (QDomElement e = privateOf(saved).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        savedNames.insert(e.tagName());
    for (QDomElement e = privateOf(previousDoc).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!settingNames.contains(e.tagName()))
            fuzzCheck(savedNames.contains(e.tagName()), "an element no setting reads is carried over");
    return 0;
}
