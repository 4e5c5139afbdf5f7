/*
 * Compares what a save would write with what the registry or the file is known to hold, and lists
 * the differences. Whether a setting has a registry key decides which stored text counts and how
 * it is compared: registry values as 32-bit numbers, file values as exact text. Reverting follows
 * the same split before it restores the loaded state.
 */
#include "export/pendingChanges.h"

#include "model/settingPlace.h"
#include "model/settingsCore.h"
#include "model/valueWords.h"

#include <QCoreApplication>

#include <optional>

namespace {
// A text as the registry takes it: a signed or unsigned 32-bit number with automatic base.
std::optional<quint32> registryNumber(const QString& text)
{
    bool ok = false;
    const quint32 number = text.toUInt(&ok, 0);
    if (ok)
        return number;
    // Negative texts fail as unsigned and are taken here: "-1" becomes 4294967295, the same number
    // as "0xffffffff".
    const int signedNumber = text.toInt(&ok, 0);
    if (ok)
        return quint32(signedNumber);
    return std::nullopt;
}

bool differsFromStore(const settingDescription& described, const QString& stored, const QString& written)
{
    // Nothing stored differs from any value, even from an empty text, which the plain comparison
    // below would take as equal to null.
    if (stored.isNull())
        return true;
    if (described.registryKey.isEmpty())
        return stored != written;
    // Compared as numbers, "0x10" and "16" are the same value. A stored text that is no number
    // counts as different, so the setting is listed.
    const std::optional<quint32> storedNumber = registryNumber(stored);
    return !storedNumber || storedNumber != registryNumber(written);
}

QString storedWordsOf(const settingValues& values, int setting, const QString& stored)
{
    if (stored.isNull())
        return QCoreApplication::translate("pendingChanges", "not stored");
    // The stored text first has to become a value text of this setting; a null result means it
    // does not fit the setting, and the words say so instead of showing a value.
    const QString loaded = values.valueTextFor(setting, stored);
    return loaded.isNull() ? QCoreApplication::translate("pendingChanges", "not a valid value") : valueInWords(values.description(setting), loaded);
}
}  // namespace

QList<pendingChange> pendingChanges(const settingsCore& core, const QString& adapter, const QString& configFileName)
{
    const settingValues& values = core.values();
    QList<pendingChange> changes;
    const auto& pages = core.description().pages;
    for (int page = 0; page < int(pages.size()); ++page) {
        for (int setting : pages[std::size_t(page)].settings) {
            // Settings a save leaves alone are passed over even if their value differs from the
            // stored one.
            if (!values.isWrittenBySave(setting))
                continue;
            const settingDescription& described = values.description(setting);
            const bool inRegistry = !described.registryKey.isEmpty();
            const QString& stored = inRegistry ? values.registryText(setting) : values.storedText(setting);
            const QString written = values.valueText(setting);
            if (!differsFromStore(described, stored, written))
                continue;
            pendingChange change;
            change.page = page;
            change.setting = setting;
            change.where = settingPlaceText(described, adapter, configFileName);
            change.storedText = stored;
            change.storedWords = storedWordsOf(values, setting, stored);
            change.newText = written;
            change.newWords = valueInWords(described, written);
            changes.append(change);
        }
    }
    return changes;
}

void revertPendingChange(settingsCore& core, int setting)
{
    settingValues& values = core.values();
    // A registry-stored setting's element of the previous file is dropped by every save: only the
    // registry value counts.
    if (!values.description(setting).registryKey.isEmpty())
        values.setStoredTexts(setting, QString(), values.registryText(setting), values.layer(setting));
    // Comes last, so that it works from the stored texts as just set above, with the file text
    // cleared and the registry text kept.
    values.restoreLoaded(setting);
}
