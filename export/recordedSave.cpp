#include "export/recordedSave.h"

#include "export/configWriter.h"
#include "export/historyStore.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/registryValueReader.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"
#include "xml/pooledTexts.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {
// A 4-byte registry value as the history keeps it: its bytes in hex, lowest first, as they stand
// in the registry.
QString storedBytes(quint32 number)
{
    // Written digit by digit: four QString::arg calls per value were a tenth of a large save.
    static constexpr char16_t digits[] = u"0123456789abcdef";
    QString bytes(11, Qt::Uninitialized);
    QChar* const at = bytes.data();
    for (int byteIndex = 0; byteIndex < 4; ++byteIndex) {
        const quint32 byte = (number >> (8 * byteIndex)) & 0xffu;
        at[3 * byteIndex] = QChar(digits[byte >> 4]);
        at[3 * byteIndex + 1] = QChar(digits[byte & 0xfu]);
        if (byteIndex < 3)
            at[3 * byteIndex + 2] = QLatin1Char(' ');
    }
    return bytes;
}

// A registry value as the history keeps it: a text value as it is, a 4-byte one as storedBytes.
// Null when there is none.
QString registryStored(int valueType, const QString& readText)
{
    if (readText.isNull() || valueType == textValueType)
        return readText;
    return storedBytes(quint32(readText.toInt()));
}

// The history's text of what a save writes for `valueText`.
QString registryStoredAsWritten(int valueType, const QString& valueText)
{
    std::string written;
    if (valueType == textValueType || !registryTextAsRead(valueType, valueText, written))
        return valueText;
    // registryTextAsRead gives the value as a signed 32-bit decimal, always one that parses.
    qint32 number = 0;
    std::from_chars(written.data(), written.data() + written.size(), number);
    return storedBytes(quint32(number));
}

// The value the setting had as loaded or last saved; a registry value read just now counts first.
QString storedValueText(const settingValues& values, int setting, const QString& registryText)
{
    const QString taken = registryText.isNull() ? QString() : values.valueTextFor(setting, registryText);
    return taken.isNull() ? values.loadedValueText(setting) : taken;
}

// What the history keeps of a change the save is about to make, taken before the save replaces it;
// the rest of the change comes from the description and the values as the entry is written, so that
// a large save keeps no more than this of each.
struct keptChange {
    int setting = 0;
    QString oldStored;     // null: none stood there
    QString oldValueText;
    QString newStored;     // a registry value's bytes as the save writes them; null for a file element
    QString newValueText;  // a registry value's text, that newStored is made of; null for a file element
};

// What the save is about to write where it differs from what stands in the registry and the file now.
std::vector<keptChange> changesToWrite(const settingsCore& core, const targetContext& context, pooledTexts& pool)
{
    const settingValues& values = core.values();
    // The settings a save may change, in order; the registry values among them read all at once
    // afterwards, as loading reads them.
    std::vector<int> candidates;
    std::vector<registryValueRequest> requests;
    const std::vector<std::string>& registryNames = core.registryValueNames();
    settingValues::valueTextBuffer buffer;
    for (int setting : core.allSettings()) {
        if (!values.isWrittenBySave(setting))
            continue;
        const settingDescription& described = values.description(setting);
        if (!described.registryKey.isEmpty()) {
            requests.push_back({&registryNames[std::size_t(setting)], described.registryType});
        } else {
            // A save rewrites every file setting it holds; most stay as stored and are told apart
            // without making a text.
            const QString& storedText = values.storedText(setting);
            if (!storedText.isNull() && values.valueTextView(setting, buffer) == storedText)
                continue;
        }
        candidates.push_back(setting);
    }
    // Null where no value stands.
    std::vector<QString> readTexts(requests.size());
    if (!requests.empty()) {
        // One connection and the adapter's values read once for every value compared.
        const auto registryReads = platform::beginRegistryReads(context.machine);
        registryReader(context.machine).readEach(context.adapterKey, requests, [&readTexts](std::size_t request, std::string& seen) {
            readTexts[request] = QString::fromLatin1(seen.data(), qsizetype(seen.size()));
        });
    }

    std::vector<keptChange> changes;
    changes.reserve(candidates.size());
    std::size_t request = 0;
    for (int setting : candidates) {
        const settingDescription& described = values.description(setting);
        if (described.registryKey.isEmpty()) {
            changes.push_back({setting, values.storedText(setting), values.loadedValueText(setting), QString(), QString()});
            continue;
        }
        const QString& readText = readTexts[request++];
        QString oldStored = registryStored(described.registryType, readText);
        QString newValueText = values.keptValueText(setting, values.valueTextView(setting, buffer), pool);
        QString newStored = registryStoredAsWritten(described.registryType, newValueText);
        if (oldStored == newStored && !oldStored.isNull())
            continue;
        changes.push_back({setting, std::move(oldStored), storedValueText(values, setting, readText), std::move(newStored),
                           std::move(newValueText)});
    }
    return changes;
}

// The change as the history keeps it, of a setting the save wrote.
historyChange changeOf(const settingValues& values, const keptChange& kept, pooledTexts& pool)
{
    const settingDescription& described = values.description(kept.setting);
    historyChange change;
    change.mangledName = described.mangledName;
    change.name = described.shownName();
    change.inRegistry = !described.registryKey.isEmpty();
    change.oldStored = kept.oldStored;
    change.oldValueText = kept.oldValueText;
    if (change.inRegistry) {
        change.place = described.registryKey;
        change.registryType = described.registryType;
        change.newValueText = kept.newValueText;
        change.newStored = kept.newStored;
    } else {
        settingValues::valueTextBuffer buffer;
        change.newValueText = values.keptValueText(kept.setting, values.valueTextView(kept.setting, buffer), pool);
        change.place = described.mangledName;
        change.newStored = change.newValueText;
    }
    return change;
}

bool wasWritten(const saveResult& result, int setting, bool inRegistry)
{
    if (result.fileOpenFailed || !result.registryRefused.isEmpty())
        return false;
    if (inRegistry)
        return !result.registryNotSaved.contains(setting);
    return !result.fileReplaceFailed && !result.fileNotSaved.contains(setting) && !result.fileKeptPrevious.contains(setting);
}

QString userName()
{
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString user = qEnvironmentVariable(variable);
        if (!user.isEmpty())
            return user;
    }
    return QStringLiteral("(unknown)");
}

QString computerName(const targetContext& context)
{
    return context.machine.computer.empty() ? QSysInfo::machineHostName()
                                            : QString::fromLocal8Bit(context.machine.computer.c_str());
}
}  // namespace

QString recordedSave::historyMessage() const
{
    if (historyProblem.isEmpty())
        return QString();
    return QCoreApplication::translate("recordedSave", "The save was made, but the history of saves could not keep it: %1.")
        .arg(historyProblem);
}

recordedSave saveWithHistory(settingsCore& core, const targetContext& context, const QString& program)
{
    // The new value texts, made once each, in shared blocks.
    pooledTexts pool;
    std::vector<keptChange> changes = changesToWrite(core, context, pool);
    recordedSave saved;
    saved.result = writeConfiguration(core, context);

    // The changes the save did not write are taken out where they stand.
    const settingValues& values = core.values();
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const keptChange& kept) {
                                     return !wasWritten(saved.result, kept.setting,
                                                        !values.description(kept.setting).registryKey.isEmpty());
                                 }),
                  changes.end());
    if (changes.empty())
        return saved;
    historyHeader header;
    header.time = QDateTime::currentDateTimeUtc();
    header.program = program;
    header.user = userName();
    header.computer = computerName(context);
    header.adapter = context.adapterKey;
    header.target = context.configFileName() == openGLESFiles().configFileName ? QStringLiteral("OpenGL ES")
                                                                              : QStringLiteral("OpenGL");
    // Each change is made as it is written.
    addHistoryEntry(context, historyFolder(core, context), header, qsizetype(changes.size()),
                    [&](qsizetype index) { return changeOf(values, changes[std::size_t(index)], pool); },
                    saved.historyProblem);
    return saved;
}
