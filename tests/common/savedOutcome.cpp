/*
 * Edits the settings of a whole panel and judges a save afterwards. A modified setting without a
 * registry value has to appear in the saved file as name=text, or have its display name in one of
 * the messages.
 */
#include "savedOutcome.h"

#include "everyPage.h"
#include "saveFixture.h"

#include "app/drvTuner.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QCheckBox>
#include <QGroupBox>

void editEverySetting(drvTuner& panel)
{
    buildEveryPage(panel);
    for (tab* page : panel.pages())
        for (configItem* item : page->items()) {
            // A bit field without boxes has nothing to change.
            if (item->groupBox() && !item->groupBox()->findChild<QCheckBox*>())
                continue;
            editSetting(*item);
        }
}

QStringList silentlyLost(drvTuner& panel, const QByteArray& savedFile, const QStringList& messages)
{
    // For a file that is not well-formed this holds only the marker entry, so modified settings
    // that no message names are reported as lost.
    const QStringList stored = storedElements(savedFile);
    const QString allMessages = messages.join(QLatin1Char('\n'));
    QStringList lost;
    for (tab* page : panel.pages())
        for (configItem* item : page->items()) {
            if (!item->isModified() || item->hasRegistryValue())
                continue;
            // Has the form storedElements uses, so a setting stored under the right name with an
            // outdated text does not match.
            const QString entry = item->mangledName() + QLatin1Char('=') + item->valueText();
            if (!stored.contains(entry) && !allMessages.contains(item->displayName()))
                lost.append(entry);
        }
    return lost;
}
