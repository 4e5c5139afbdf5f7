/*
 * Decides whether a save fell short and words the notice for it. `message` asks `failed` first, so
 * the two must test the same conditions: one added only to `message` would not be shown on its
 * own. The two failures that stopped the whole save return their own text; the rest are gathered,
 * one line each, and can appear together.
 */
#include "export/saveResult.h"

#include "model/descriptionData.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString settingNames(const QList<int>& settings, const descriptionData& description)
{
    QStringList names;
    // Each number must be a valid index into the same description the save used.
    for (int setting : settings) {
        names.append(description.settings.at(std::size_t(setting)).shownName());
    }
    return names.join(QStringLiteral(", "));
}
}  // namespace

bool saveResult::failed() const
{
    // `status`, `fileRefusal` and `nowStored` are not looked at: on their own they do not make a
    // save a failure.
    return !registryRefused.isEmpty() || fileOpenFailed || fileReplaceFailed || !registryNotSaved.isEmpty() || !fileNotSaved.isEmpty() ||
           !fileKeptPrevious.isEmpty();
}

QString saveResult::message(const descriptionData& description) const
{
    if (!failed())
        return QString();
    // Tested before the file, so if both are set only the registry settings are named.
    if (!registryRefused.isEmpty())
        return QCoreApplication::translate("saveResult", "Error: A registry value holds a 32-bit number, and these settings kept "
                                                       "in the registry hold none: %1. Nothing was saved.")
            .arg(settingNames(registryRefused, description));
    if (fileOpenFailed)
        return fileRefusal.isEmpty()
                   ? QCoreApplication::translate("saveResult", "Error: Cannot write %1! Nothing was saved.").arg(filePath)
                   : QCoreApplication::translate("saveResult", "Error: Cannot write %1! %2 Nothing was saved.").arg(filePath, fileRefusal);

    QStringList lines;
    if (fileReplaceFailed)
        lines.append((fileExisted ? QCoreApplication::translate("saveResult", "Error: Cannot write %1! The file was left as it was.")
                                  : QCoreApplication::translate("saveResult", "Error: Cannot write %1! The file was not created."))
                         .arg(filePath));
    // Both texts go into one `arg` call, so a `%2` in the path is not taken for the place of the
    // names.
    if (!fileNotSaved.isEmpty())
        lines.append(QCoreApplication::translate("saveResult", "Error: These settings cannot be stored in %1 and were not saved: %2")
                         .arg(filePath, settingNames(fileNotSaved, description)));
    if (!fileKeptPrevious.isEmpty())
        lines.append(QCoreApplication::translate("saveResult", "Error: These settings cannot be stored in %1 and were not saved; the file "
                                                     "keeps their previous values as they were: %2")
                         .arg(filePath, settingNames(fileKeptPrevious, description)));
    if (!registryNotSaved.isEmpty())
        lines.append(QCoreApplication::translate("saveResult", "Error: These settings were not saved in the registry: %1")
                         .arg(settingNames(registryNotSaved, description)));
    return lines.join(QLatin1Char('\n'));
}
