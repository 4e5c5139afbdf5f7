/*
 * Builds one setting from its description element and passes later calls on to the editor it owns.
 * Construction reads the names and registry binding, picks the editor by type text, then lays the
 * stored value and the registry value over the editor's own start value. An unknown type leaves
 * the item without an editor; some accessors then fall back to the item's name or to null, while
 * others require an editor.
 */
#include "model/configItem.h"

#include "app/messageBox.h"
#include "editors/bits.h"
#include "editors/checkBoxItem.h"
#include "editors/comboBoxItem.h"
#include "editors/lineEditItem.h"
#include "editors/spinBoxItem.h"
#include "machine/registry.h"
#include "model/detachedText.h"
#include "model/names.h"
#include "model/storedElementIndex.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
// Windows registry type codes of the two value types a description may name.
constexpr int regDword = 4;
constexpr int regBinary = 3;

// Any text other than REG_BINARY, a missing attribute included, counts as a DWORD.
int registryTypeOf(const QDomElement& item)
{
    return item.attribute(names::registryType) == QLatin1String("REG_BINARY") ? regBinary : regDword;
}

QString typeTextOf(const QDomElement& item)
{
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    if (itemTypeElement.isNull())
        return names::error;
    return itemTypeElement.attribute(names::type).trimmed();
}
}  // namespace

// Builds an index for this one item; it is used only during construction and not kept, so a
// temporary is enough.
configItem::configItem(const QDomNode& item, const QDomNode& configPrivate, const QString& adapterKey,
                       drvTuner* panel)
    : configItem(item, storedElementIndex(configPrivate), adapterKey, panel)
{
}

configItem::configItem(const QDomNode& item, const storedElementIndex& stored, const QString& adapterKey,
                       drvTuner* panel)
    : panel(panel)
{
    QDomElement element = item.toElement();
    name = detachedText(element.attributeNode(names::name).value());
    registryKey = detachedText(element.attributeNode(names::registryKey).value());
    registryType = registryTypeOf(element);

    const QString typeText = typeTextOf(element);
    createEditor(item, typeText);
    if (!editor) {
        showMessage(QStringLiteral("Unknown type ") + typeText + QStringLiteral(" in ") + name);
        return;
    }
    // The order sets the precedence, since the later text replaces the earlier: with 2 in the file
    // and 3 in the registry the editor ends at 3, and at 2 when the registry read fails.
    applyStoredValue(stored);
    applyRegistryValue(adapterKey);
}

// Defined here, where itemType is complete; the header only declares it, and the unique_ptr needs
// the full type to delete the editor.
configItem::~configItem() = default;

// Sets `kind` and `editor` together, so that the kind tells which class the editor has; hasLabel
// and groupBox rely on this.
void configItem::createEditor(const QDomNode& item, const QString& typeText)
{
    if (typeText == names::checkBox || typeText == names::bitItem) {
        kind = 0;
        editor = std::make_unique<checkBoxItem>(item, panel);
    } else if (typeText == names::comboBox) {
        kind = 1;
        editor = std::make_unique<comboBoxItem>(item, panel);
    } else if (typeText == names::lineEdit) {
        kind = 2;
        editor = std::make_unique<lineEditItem>(item, panel);
    } else if (typeText == names::spinBox) {
        kind = 3;
        editor = std::make_unique<spinBoxItem>(item, panel);
    } else if (typeText == names::bits) {
        kind = bitsKind;
        editor = std::make_unique<bits>(item, panel);
    } else {
        kind = unknownKind;
    }
}

void configItem::applyStoredValue(const storedElementIndex& stored)
{
    const QString& elementName = editor->mangledName();
    // An empty name would match the first element of any name.
    if (elementName.isEmpty())
        return;
    // A QDomElement is a handle to a shared node, so the mark set below lands in the caller's
    // document.
    QDomElement element = stored.first(elementName);
    if (element.isNull())
        return;
    editor->setValueText(element.text());
    // Consumed even when the editor rejects the text, so the writer does not carry it over.
    element.setAttribute(names::processed, QStringLiteral("1"));
}

void configItem::applyRegistryValue(const QString& adapterKey)
{
    if (registryKey.isEmpty())
        return;
    QString text;
    // A failed read leaves the value the editor already has.
    if (registryRead(adapterKey, registryKey, registryType, &text))
        editor->setValueText(text);
}

bool configItem::hasLabel() const { return kind == 1 || kind == 2 || kind == 3; }

QWidget* configItem::widget() const { return editor ? editor->widget() : nullptr; }

QGroupBox* configItem::groupBox() const
{
    // The cast holds because createEditor sets bitsKind only together with a `bits` editor.
    return kind == bitsKind ? static_cast<bits*>(editor.get())->groupBox() : nullptr;
}

// The reference lets a caller change the text in place; without an editor it refers to the item's
// own `name`, as in mangledName and sourceName.
QString& configItem::displayName() { return editor ? editor->displayName() : name; }

// Needs an editor, as do isModified, writeRegistry and typeName; an item of unknownKind has none.
void configItem::restoreDefault() { editor->restoreDefault(); }

bool configItem::isModified() const { return editor->isModified(); }

bool configItem::writeRegistry(const QString& adapterKey)
{
    // Writes whether or not the value was modified and without testing for an empty registry key;
    // hasRegistryValue and isModified let the caller decide first.
    return registryWrite(adapterKey, registryKey, registryType, editor->valueText());
}

QString& configItem::mangledName() { return editor ? editor->mangledName() : name; }

QString configItem::valueText() const { return editor ? editor->valueText() : QString(); }

void configItem::appendValueText(QDomNode element) const
{
    // An unmodified setting adds no text node. Although `element` is passed by value, it refers to
    // the caller's node, so the text appears in that document.
    if (editor && editor->isModified())
        element.appendChild(element.ownerDocument().createTextNode(editor->valueText()));
}

QString& configItem::sourceName() { return editor ? editor->sourceName() : name; }

QString configItem::typeName() const { return editor->typeName(); }
