// Loads a fuzzed description into the settings' values, then restores every default; checks it as
// `drvTunerCli check` does.
#include "fuzzCheck.h"
#include "fuzzCore.h"

#include "xmlTreeComparison.h"
#include "model/descriptionLint.h"
#include "model/settingsCore.h"
#include "xml/xmlDocument.h"
#include "xml/xmlNode.h"

#include <QDomDocument>

#include <algorithm>
#include <cstdint>

namespace {
fuzzCore* environment = nullptr;

// A spin box's value lies in the range its widget holds.
void checkSpinBoxes(const settingsCore& core)
{
    const settingValues& values = core.values();
    for (int setting = 0; setting < values.count(); ++setting) {
        const settingDescription& described = values.description(setting);
        if (described.kind == editorKind::spinBox)
            fuzzCheck(values.number(setting) >= values.lowestNumber(setting)
                          && values.number(setting) <= std::max(described.maximum, values.lowestNumber(setting)),
                      "a spin box's value lies in its widget's range");
    }
}

// Bytes of plain ASCII text: tabs, line breaks and printable characters.
bool isPlainText(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0x20 && byte < 0x7f) || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

// The reader judges and keeps what QDomDocument does. Held to plain text: QDom takes some
// characters inside names that XML forbids (control characters, a byte order mark), and keeps part
// of a tag cut by a bad byte, where the reader refuses; the other encodings and forms are the
// differential test's rows (tst_xmlDocument).
void checkReader(const QByteArray& bytes)
{
    if (!isPlainText(bytes))
        return;
    QDomDocument dom;
    const bool wellFormed = readAsCompared(dom, bytes);
    xmlDocument document;
    // Where both take the file they keep the same tree. QDom also takes some names that XML
    // forbids (an attribute name starting with "^", say), which the reader refuses.
    if (document.read(bytes) && wellFormed)
        fuzzCheck(xmlTreeDifference(dom.documentElement(), document.documentElement()).isEmpty(),
                  "the reader keeps the tree QDomDocument keeps");
}

// The description's check answers every input with findings that each name a line and a fault.
void checkLint(const QByteArray& bytes)
{
    for (const lintFinding& finding : lintDescription(bytes))
        fuzzCheck(finding.line >= 0 && !finding.message.isEmpty() && !finding.code.isEmpty(),
                  "a finding names its line and what it is");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static fuzzCore core(argc, *argv);
    environment = &core;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReader(bytes);
    checkLint(bytes);
    environment->putDescription(bytes);
    const std::unique_ptr<settingsCore> core = environment->load();
    checkSpinBoxes(*core);
    core->values().restoreDefaults(core->allSettings());
    checkSpinBoxes(*core);
    return 0;
}
