/*
 * Resolves a name from the command line to a setting's index, or explains why it could not. The
 * search runs from strict to loose: an exact match, then equality without regard to case, and only
 * when both fail a search for names that contain the text or are spelled nearly like it. That last
 * step never picks a setting; it only adds suggestions to the error. The small comparison helpers
 * are passed to one shared test, so the second and third steps look at the same names.
 */
#include "cli/settingLookup.h"

#include "cli/nearestNames.h"
#include "cli/settingReport.h"
#include "model/descriptionData.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr int shownCandidates = 10;

QString candidateText(const settingDescription& described)
{
    QString text = QStringLiteral("  ") + described.mangledName + QStringLiteral(" (") + displayName(described);
    if (!described.registryKey.isEmpty())
        text += QCoreApplication::translate("drvTunerCli", ", registry %1").arg(described.registryKey);
    return text + QLatin1Char(')');
}

QString candidateList(const descriptionData& description, const QList<int>& settings)
{
    QStringList lines;
    // mid stops at the end of a shorter list. Of 13 settings, 10 are listed and the line below
    // says that 3 more exist.
    for (int setting : settings.mid(0, shownCandidates))
        lines.append(candidateText(description.settings[std::size_t(setting)]));
    if (settings.size() > shownCandidates)
        lines.append(QCoreApplication::translate("drvTunerCli", "  ... and %n more", nullptr,
                                                 int(settings.size() - shownCandidates)));
    return lines.join(QLatin1Char('\n'));
}

// An empty registry key is skipped, as it would otherwise equal an empty name.
bool namedBy(const settingDescription& described, const QString& name, Qt::CaseSensitivity sensitivity,
             bool (*compare)(const QString&, const QString&, Qt::CaseSensitivity))
{
    return compare(described.mangledName, name, sensitivity) ||
           (!described.registryKey.isEmpty() && compare(described.registryKey, name, sensitivity)) ||
           compare(displayName(described), name, sensitivity);
}

bool equalTo(const QString& text, const QString& name, Qt::CaseSensitivity sensitivity)
{
    return text.compare(name, sensitivity) == 0;
}

bool containing(const QString& text, const QString& name, Qt::CaseSensitivity sensitivity)
{
    return text.contains(name, sensitivity);
}
// " Did you mean NAME?" for the settings whose MangledName, else RegistryKey, else display name is
// nearest to a mistyped name; empty when none is near.
QString nearestSetting(const descriptionData& description, const QString& name)
{
    QStringList mangledNames;
    QStringList registryKeys;
    QStringList displayNames;
    for (const settingDescription& described : description.settings) {
        mangledNames.append(described.mangledName);
        registryKeys.append(described.registryKey);
        displayNames.append(displayName(described));
    }
    // The first kind of name with a near match ends the search, so a closer display name is not
    // weighed against a mangled name.
    for (const QStringList* names : {&mangledNames, &registryKeys, &displayNames}) {
        const QStringList nearest = nearestNames(name, *names);
        if (!nearest.isEmpty())
            return didYouMean(nearest);
    }
    return QString();
}
}  // namespace

settingMatch findSetting(const descriptionData& description, const QString& name)
{
    const int count = int(description.settings.size());
    // Goes first so that an exact name cannot be ambiguous: "Abc" finds its setting even when
    // another one is called "abc".
    for (int setting = 0; setting < count; ++setting)
        if (description.settings[std::size_t(setting)].mangledName == name)
            return {setting, QString()};

    QList<int> fitting;
    // A setting is added once even if several of its names fit, so one whose mangled name and
    // display name are equal does not compete with itself.
    for (int setting = 0; setting < count; ++setting)
        if (namedBy(description.settings[std::size_t(setting)], name, Qt::CaseInsensitive, equalTo))
            fitting.append(setting);
    if (fitting.size() == 1)
        return {fitting.first(), QString()};
    if (!fitting.isEmpty())
        return {-1, QCoreApplication::translate("drvTunerCli", "The name \"%1\" is ambiguous; it fits:").arg(name) +
                        QLatin1Char('\n') + candidateList(description, fitting)};

    QList<int> similar;
    for (int setting = 0; setting < count; ++setting)
        if (namedBy(description.settings[std::size_t(setting)], name, Qt::CaseInsensitive, containing))
            similar.append(setting);
    // The nearest names and the containing names are looked up independently, so the message may
    // hold both, one, or neither.
    QString error =
        QCoreApplication::translate("drvTunerCli", "No setting is named \"%1\".").arg(name) + nearestSetting(description, name);
    if (!similar.isEmpty())
        error += QLatin1Char(' ') + QCoreApplication::translate("drvTunerCli", "Settings with similar names:") +
                 QLatin1Char('\n') + candidateList(description, similar);
    return {-1, error};
}
