/*
 * Pairs one setting with the editor widget made for its kind. The constructor picks the editor
 * once, and nearly everything else is passed on to it, so the item keeps no copy of the value.
 */
#include "pages/configItem.h"

#include "editors/bits.h"
#include "editors/checkBoxItem.h"
#include "editors/comboBoxItem.h"
#include "editors/lineEditItem.h"
#include "editors/spinBoxItem.h"
#include "model/settingValues.h"

namespace {
// The editor of the setting's kind. Loading leaves out every Item of unknown type, so each setting
// has one of the five kinds.
std::unique_ptr<itemType> editorOfKind(editorKind kind, settingValues& values, int setting, saveFlagHolder* panel)
{
    switch (kind) {
    case editorKind::checkBox:
        return std::make_unique<checkBoxItem>(values, setting, panel);
    case editorKind::comboBox:
        return std::make_unique<comboBoxItem>(values, setting, panel);
    case editorKind::lineEdit:
        return std::make_unique<lineEditItem>(values, setting, panel);
    case editorKind::spinBox:
        return std::make_unique<spinBoxItem>(values, setting, panel);
    case editorKind::bits:
        return std::make_unique<bits>(values, setting, panel);
    case editorKind::unknown:
        // The accessors below use the editor without a null check, so no item may be made for a
        // setting of this kind.
        break;
    }
    return nullptr;
}
}  // namespace

configItem::configItem(settingValues& values, int setting, saveFlagHolder* panel)
    : kind(int(values.description(setting).kind)), settingIndex(setting),
      editor(editorOfKind(values.description(setting).kind, values, setting, panel))
{
}

// Defined here because the header only declares itemType, and the unique_ptr needs the full type
// to delete it.
configItem::~configItem() = default;

// These are the numeric values of editorKind, so reordering that enum changes which settings get a
// label.
bool configItem::hasLabel() const { return kind == 1 || kind == 2 || kind == 3; }

QWidget* configItem::widget() const { return editor->widget(); }

// The cast holds because editorOfKind makes a bits editor for exactly this kind; for the other
// kinds the result is null.
QGroupBox* configItem::groupBox() const
{
    return kind == bitsKind ? static_cast<bits*>(editor.get())->groupBox() : nullptr;
}

const QString& configItem::displayName() const { return editor->displayName(); }

void configItem::restoreDefault() { editor->restoreDefault(); }

bool configItem::isModified() const { return editor->isModified(); }

bool configItem::hasRegistryValue() const { return !editor->description().registryKey.isEmpty(); }

const QString& configItem::mangledName() const { return editor->mangledName(); }

QString configItem::valueText() const { return editor->valueText(); }

const QString& configItem::sourceName() const { return editor->sourceName(); }

QString configItem::typeName() const { return editor->typeName(); }
