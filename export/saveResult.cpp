#include "export/saveResult.h"

#include "model/descriptionData.h"

#include <QStringList>

namespace {
QString settingNames(const QList<int>& settings, const descriptionData& description)
{
    QStringList names;
    for (int setting : settings) {
        names.append(description.settings.at(std::size_t(setting)).shownName());
    }
    return names.join(QStringLiteral(", "));
}
}  // namespace

bool saveResult::failed() const
{
    return !registryRefused.isEmpty() || fileOpenFailed || fileReplaceFailed || !registryNotSaved.isEmpty() || !fileNotSaved.isEmpty() ||
           !fileKeptPrevious.isEmpty();
}

QString saveResult::message(const descriptionData& description) const
{
    if (!failed())
        return QString();
    if (!registryRefused.isEmpty())
        return QStringLiteral("Error: A registry value holds a 32-bit number, and these settings kept in the registry "
                              "hold none: ") +
               settingNames(registryRefused, description) + QStringLiteral(". Nothing was saved.");
    if (fileOpenFailed)
        return QStringLiteral("Error: Cannot write ") + filePath + QStringLiteral("! ") +
               (fileRefusal.isEmpty() ? QString() : fileRefusal + QLatin1Char(' ')) +
               QStringLiteral("Nothing was saved.");

    QStringList lines;
    if (fileReplaceFailed)
        lines.append(QStringLiteral("Error: Cannot write ") + filePath +
                     (fileExisted ? QStringLiteral("! The file was left as it was.")
                                  : QStringLiteral("! The file was not created.")));
    if (!fileNotSaved.isEmpty())
        lines.append(QStringLiteral("Error: These settings cannot be stored in ") + filePath +
                     QStringLiteral(" and were not saved: ") + settingNames(fileNotSaved, description));
    if (!fileKeptPrevious.isEmpty())
        lines.append(QStringLiteral("Error: These settings cannot be stored in ") + filePath +
                     QStringLiteral(" and were not saved; the file keeps their previous values as they were: ") +
                     settingNames(fileKeptPrevious, description));
    if (!registryNotSaved.isEmpty())
        lines.append(QStringLiteral("Error: These settings were not saved in the registry: ") +
                     settingNames(registryNotSaved, description));
    return lines.join(QLatin1Char('\n'));
}
