// Reads a fuzzed previous configuration file under the shipped description and saves it again.
#include "fuzzCheck.h"
#include "fuzzPanel.h"

#include "app/drvTuner.h"
#include "model/configItem.h"
#include "model/tab.h"

#include <QDomDocument>
#include <QSet>

#include <cstdint>

namespace {
fuzzPanel* environment = nullptr;
QSet<QString> settingNames;

QDomElement privateOf(const QDomDocument& document)
{
    return document.documentElement().firstChildElement(QStringLiteral("Private"));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static fuzzPanel panel(argc, *argv);
    environment = &panel;
    panel.putDescription(readFile(QStringLiteral(SAMPLES_DIR "/glDescription.xml")));
    std::unique_ptr<drvTuner> started = panel.start();
    for (tab* page : started->pages())
        for (configItem* item : page->items())
            settingNames.insert(item->mangledName());
    fuzzPanel::finish(std::move(started));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray previous(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    environment->putConfigFile(previous);
    std::unique_ptr<drvTuner> panel = environment->start();
    const fileStatus status = panel->writeConfigFile();
    fuzzPanel::finish(std::move(panel));
    fuzzCheck(status == fileOk, "the save succeeds");

    QDomDocument saved;
    fuzzCheck(saved.setContent(readFile(environment->configPath())), "the saved file is well-formed");
    fuzzCheck(saved.documentElement().tagName() == QStringLiteral("OpenGL") && !privateOf(saved).isNull(),
              "the saved file has OpenGL and Private");

    QDomDocument previousDoc;
    if (!previousDoc.setContent(previous))
        fuzzCheck(readFile(environment->configPath() + QStringLiteral(".bak")) == previous,
                  "a previous file that cannot be read whole is kept as a copy");
    QSet<QString> savedNames;
    for (QDomElement e = privateOf(saved).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        savedNames.insert(e.tagName());
    for (QDomElement e = privateOf(previousDoc).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!settingNames.contains(e.tagName()))
            fuzzCheck(savedNames.contains(e.tagName()), "an element no setting reads is carried over");
    return 0;
}
