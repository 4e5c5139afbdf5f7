#include "pages/configItem.h"

#include "editors/bits.h"
#include "editors/checkBoxItem.h"
#include "editors/comboBoxItem.h"
#include "editors/lineEditItem.h"
#include "editors/spinBoxItem.h"
#include "machine/registry.h"
#include "machine/targetComputer.h"
#include "model/descriptionParser.h"
#include "model/detachedText.h"
#include "model/messageSink.h"
#include "model/names.h"
#include "model/settingsCore.h"

#include <QDomDocument>
#include <QDomElement>

configItem::configItem(settingValues& values, int setting, saveFlagHolder* panel)
    : name(values.description(setting).name), kind(int(values.description(setting).kind)), settingIndex(setting),
      panel(panel)
{
    createEditor(values);
}

configItem::configItem(const QDomNode& item, const QDomNode& configPrivate, const QString& adapterKey,
                       saveFlagHolder* panel)
    : panel(panel)
{
    const QDomElement element = item.toElement();
    name = detachedText(element.attribute(names::name));
    QString typeText;
    const editorKind itemKind = kindOfItem(element, &typeText);
    kind = int(itemKind);
    if (itemKind == editorKind::unknown) {
        showMessage(QStringLiteral("Unknown type ") + typeText + QStringLiteral(" in ") + name);
        return;
    }
    descriptionData data;
    data.settings.push_back(parseSetting(element, itemKind, data.messages));
    for (const QString& message : data.messages)
        showMessage(message);
    ownCore = std::make_unique<settingsCore>(std::move(data));
    settingIndex = 0;
    ownCore->applyPreviousFile(configPrivate);
    ownCore->applyRegistry(processMachineTarget(), adapterKey);
    createEditor(ownCore->values());
    QObject::connect(&ownCore->values(), &settingValues::valueChanged, editor.get(), &itemType::showValue);
}

configItem::~configItem() = default;

void configItem::createEditor(settingValues& values)
{
    switch (editorKind(kind)) {
    case editorKind::checkBox:
        editor = std::make_unique<checkBoxItem>(values, settingIndex, panel);
        break;
    case editorKind::comboBox:
        editor = std::make_unique<comboBoxItem>(values, settingIndex, panel);
        break;
    case editorKind::lineEdit:
        editor = std::make_unique<lineEditItem>(values, settingIndex, panel);
        break;
    case editorKind::spinBox:
        editor = std::make_unique<spinBoxItem>(values, settingIndex, panel);
        break;
    case editorKind::bits:
        editor = std::make_unique<bits>(values, settingIndex, panel);
        break;
    case editorKind::unknown:
        break;
    }
}

bool configItem::hasLabel() const { return kind == 1 || kind == 2 || kind == 3; }

QWidget* configItem::widget() const { return editor ? editor->widget() : nullptr; }

QGroupBox* configItem::groupBox() const
{
    return kind == bitsKind ? static_cast<bits*>(editor.get())->groupBox() : nullptr;
}

const QString& configItem::displayName() const { return editor ? editor->displayName() : name; }

void configItem::restoreDefault() { editor->restoreDefault(); }

bool configItem::isModified() const { return editor->isModified(); }

bool configItem::hasRegistryValue() const { return editor && !editor->description().registryKey.isEmpty(); }

bool configItem::writeRegistry(const QString& adapterKey)
{
    const settingDescription& described = editor->description();
    return registryWrite(processMachineTarget(), adapterKey, described.registryKey, described.registryType, editor->valueText());
}

const QString& configItem::mangledName() const { return editor ? editor->mangledName() : name; }

QString configItem::valueText() const { return editor ? editor->valueText() : QString(); }

void configItem::appendValueText(QDomNode element) const
{
    if (editor && editor->isModified())
        element.appendChild(element.ownerDocument().createTextNode(editor->valueText()));
}

const QString& configItem::sourceName() const { return editor ? editor->sourceName() : name; }

QString configItem::typeName() const { return editor->typeName(); }
