/*
 * Base of the setting editors: it keeps no value of its own but passes each call to the shared
 * `values` with `settingIndex`. Accepted changes raise the panel's save flag. A derived class that
 * has an `editorWidget` sets it before calling applyToolTip and applyEnabled, which do nothing
 * while it is null.
 */
#include "editors/itemType.h"

#include "editors/saveFlagHolder.h"
#include "model/settingValues.h"

#include <QWidget>

itemType::itemType(settingValues& values, int setting, saveFlagHolder* panel)
    : QObject(nullptr), values(values), settingIndex(setting), panel(panel)
{
}

itemType::~itemType() = default;

const settingDescription& itemType::description() const { return values.description(settingIndex); }

QString itemType::valueText() { return values.valueText(settingIndex); }

void itemType::setValueText(const QString& text)
{
    // A bit field reports when a box changes; the others report every accepted text.
    const QString before = values.valueText(settingIndex);
    // A refused text reports nothing. Setting a bit field to the value it already has is not
    // reported, while a check box given its own "1" again is. The widget is not updated here;
    // showValue does that.
    if (values.setValueText(settingIndex, text, valueLayer::edited)
        && (description().kind != editorKind::bits || values.valueText(settingIndex) != before))
        reportChange();
}

void itemType::restoreDefault()
{
    if (values.restoreDefault(settingIndex))
        reportChange();
}

QString itemType::typeName() { return description().typeName(); }

const QString& itemType::displayName() { return description().name; }

const QString& itemType::mangledName() const { return description().mangledName; }

bool itemType::isModified() const { return values.isModified(settingIndex); }

const QString& itemType::sourceName() const { return description().sourceName(); }

void itemType::applyToolTip()
{
    if (editorWidget)
        editorWidget->setToolTip(description().toolTip);
}

void itemType::applyEnabled()
{
    if (!editorWidget)
        return;
    enabled = description().enabled;
    editorWidget->setEnabled(enabled);
}

// Only raises the flag, never clears it, and needs a panel that is not null.
void itemType::reportChange() { panel->setSaveFlag(true); }
