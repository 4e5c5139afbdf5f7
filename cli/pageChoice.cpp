/*
 * Appends the settings of the pages whose name matches, ignoring letter case and mnemonic marks,
 * or of every page for an empty name. Settings already in the list stay, and an unknown name lists
 * the pages on `err`.
 */
#include "cli/pageChoice.h"

#include "model/descriptionData.h"

#include <QCoreApplication>
#include <QTextStream>

bool settingsOfPage(const descriptionData& description, const QString& page, QList<int>& settings, QTextStream& err)
{
    bool named = page.isEmpty();
    for (const pageDescription& described : description.pages) {
        if (page.isEmpty() || withoutMnemonic(described.name).compare(page, Qt::CaseInsensitive) == 0) {
            named = true;
            settings += described.settings;
        }
    }
    if (named)
        return true;
    err << QCoreApplication::translate("drvTunerCli", "No page is named \"%1\". Pages:").arg(page) << '\n';
    for (const pageDescription& described : description.pages)
        err << "  " << withoutMnemonic(described.name) << '\n';
    return false;
}
