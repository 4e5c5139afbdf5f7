#include "model/tab.h"

#include "model/configItem.h"

tab::tab(drvTuner* panel) : QWidget(nullptr), panel(panel) {}

tab::~tab() { qDeleteAll(pageItems); }

void tab::buildPage(const QDomNode&, const QDomNode&, const QString&) {}

void tab::restoreDefaults()
{
    for (configItem* item : pageItems)
        item->restoreDefault();
}

void tab::exportItems(QDomElement&, QString&) {}

QString& tab::sourceName() { return genName.isNull() ? pageName : genName; }
