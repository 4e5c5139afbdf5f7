/*
 * Turns what a save could not do into text for the user. `any` tells whether there is something to
 * report and `message` words it; a failure to open the file ends the message at once, while the
 * others are gathered, one line each.
 */
#include "export/saveFailure.h"

#include "model/configItem.h"

#include <QString>
#include <QStringList>

namespace {
QString settingNames(const QList<configItem*>& items)
{
    QStringList names;
    // The lists must hold no null pointers; the items are used as they are.
    for (configItem* item : items)
        names.append(item->displayName().isEmpty() ? item->mangledName() : item->displayName());
    return names.join(QStringLiteral(", "));
}
}  // namespace

bool saveFailure::any() const
{
    // `fileRefusal` does not count: it only adds the reason to `fileOpenFailed`.
    return fileOpenFailed || fileReplaceFailed || !registryItems.isEmpty() || !fileItems.isEmpty();
}

QString saveFailure::message(const QString& filePath) const
{
    if (fileOpenFailed)
        return QStringLiteral("Error: Cannot write ") + filePath + QStringLiteral("! ") +
               (fileRefusal.isEmpty() ? QString() : fileRefusal + QLatin1Char(' ')) +
               QStringLiteral("Nothing was saved.");

    QStringList lines;
    if (fileReplaceFailed)
        lines.append(QStringLiteral("Error: Cannot write ") + filePath +
                     QStringLiteral("! The file was left as it was."));
    if (!fileItems.isEmpty())
        lines.append(QStringLiteral("Error: These settings cannot be stored in ") + filePath +
                     QStringLiteral(" and were not saved: ") + settingNames(fileItems));
    if (!registryItems.isEmpty())
        lines.append(QStringLiteral("Error: These settings were not saved in the registry: ") +
                     settingNames(registryItems));
    return lines.join(QLatin1Char('\n'));
}
