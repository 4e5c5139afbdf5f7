#include "export/recordedSave.h"

#include "export/configWriter.h"
#include "export/historyStore.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/registryValueReader.h"
#include "model/settingsCore.h"
#include "model/targetContext.h"

#include <QCoreApplication>
#include <QSysInfo>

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

// What the save is about to write where it differs from what stands in the registry and the file now;
// `settings` gets each change's setting, in the same order.
QList<historyChange> changesToWrite(const settingsCore& core, const targetContext& context, std::vector<int>& settings)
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

    QList<historyChange> changes;
    changes.reserve(qsizetype(candidates.size()));
    settings.reserve(candidates.size());
    std::size_t request = 0;
    for (int setting : candidates) {
        const settingDescription& described = values.description(setting);
        const bool inRegistry = !described.registryKey.isEmpty();
        historyChange change;
        change.mangledName = described.mangledName;
        change.name = described.shownName();
        change.inRegistry = inRegistry;
        change.newValueText = values.valueText(setting);
        if (inRegistry) {
            const QString& readText = readTexts[request++];
            change.place = described.registryKey;
            change.registryType = described.registryType;
            change.oldStored = registryStored(described.registryType, readText);
            change.newStored = registryStoredAsWritten(described.registryType, change.newValueText);
            if (change.oldStored == change.newStored && !change.oldStored.isNull())
                continue;
            change.oldValueText = storedValueText(values, setting, readText);
        } else {
            change.place = described.mangledName;
            change.oldStored = values.storedText(setting);
            change.oldValueText = values.loadedValueText(setting);
            change.newStored = change.newValueText;
        }
        changes.append(std::move(change));
        settings.push_back(setting);
    }
    return changes;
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
    historyEntry entry;
    std::vector<int> settings;
    entry.changes = changesToWrite(core, context, settings);
    recordedSave saved;
    saved.result = writeConfiguration(core, context);

    // The changes the save did not write are taken out where they stand: one list of them is made.
    qsizetype kept = 0;
    for (qsizetype at = 0; at < entry.changes.size(); ++at) {
        if (!wasWritten(saved.result, settings[std::size_t(at)], entry.changes.at(at).inRegistry))
            continue;
        if (kept != at)
            entry.changes[kept] = std::move(entry.changes[at]);
        ++kept;
    }
    entry.changes.resize(kept);
    if (entry.changes.isEmpty())
        return saved;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = program;
    entry.user = userName();
    entry.computer = computerName(context);
    entry.adapter = context.adapterKey;
    entry.target = context.configFileName() == openGLESFiles().configFileName ? QStringLiteral("OpenGL ES")
                                                                             : QStringLiteral("OpenGL");
    addHistoryEntry(context, historyFolder(core, context), entry, saved.historyProblem);
    return saved;
}
