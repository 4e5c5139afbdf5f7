#include "export/saveResult.h"

#include "model/descriptionData.h"

#include <QStringList>

namespace {
QString settingNames(const QList<int>& settings, const descriptionData& description)
{
    QStringList names;
    for (int setting : settings) {
        const settingDescription& described = description.settings.at(std::size_t(setting));
        names.append(described.name.isEmpty() ? described.mangledName : described.name);
    }
    return names.join(QStringLiteral(", "));
}
}  // namespace

bool saveResult::failed() const
{
    return fileOpenFailed || fileReplaceFailed || !registryNotSaved.isEmpty() || !fileNotSaved.isEmpty();
}

QString saveResult::message(const descriptionData& description) const
{
    if (!failed())
        return QString();
    if (fileOpenFailed)
        return QStringLiteral("Error: Cannot write ") + filePath + QStringLiteral("! ") +
               (fileRefusal.isEmpty() ? QString() : fileRefusal + QLatin1Char(' ')) +
               QStringLiteral("Nothing was saved.");

    QStringList lines;
    if (fileReplaceFailed)
        lines.append(QStringLiteral("Error: Cannot write ") + filePath +
                     QStringLiteral("! The file was left as it was."));
    if (!fileNotSaved.isEmpty())
        lines.append(QStringLiteral("Error: These settings cannot be stored in ") + filePath +
                     QStringLiteral(" and were not saved: ") + settingNames(fileNotSaved, description));
    if (!registryNotSaved.isEmpty())
        lines.append(QStringLiteral("Error: These settings were not saved in the registry: ") +
                     settingNames(registryNotSaved, description));
    return lines.join(QLatin1Char('\n'));
}
