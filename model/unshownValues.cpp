#include "model/unshownValues.h"

#include "model/settingsCore.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// A combo box shows its entry's text; every other kind its value text.
QString shownValue(const settingValues& values, int setting)
{
    const QStringList& choices = values.description(setting).choices;
    const int index = values.index(setting);
    if (values.description(setting).kind == editorKind::comboBox && index >= 0 && index < choices.size())
        return choices.at(index);
    return values.valueText(setting);
}
}  // namespace

QString unshownValuesMessage(const settingsCore& core)
{
    QStringList lines;
    for (const auto& [setting, text] : core.unshownStoredTexts()) {
        // An empty element stores nothing worth naming; it is kept all the same.
        if (text.isEmpty())
            continue;
        lines.append(QCoreApplication::translate("unshownValues", "%1: stored \"%2\", shown %3")
                         .arg(core.description().settings.at(std::size_t(setting)).shownName(), text,
                              shownValue(core.values(), setting)));
    }
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("unshownValues", "These settings hold stored values the panel cannot show. Each "
                                                        "stored value is kept as it is until you set that setting:\n") +
           lines.join(QLatin1Char('\n'));
}
