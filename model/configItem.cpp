#include "model/configItem.h"

#include "editors/itemType.h"

configItem::configItem(const QDomNode&, const QDomNode&, const QString&, drvTuner* panel) : panel(panel) {}

configItem::~configItem() = default;

void configItem::restoreDefault() { editor->restoreDefault(); }
