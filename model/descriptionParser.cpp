#include "model/descriptionParser.h"

#include "machine/registryTypes.h"
#include "model/detachedText.h"
#include "model/hexText.h"
#include "xml/xmlNode.h"
#include "model/names.h"
#include "model/nestingLimit.h"
#include "model/randomName.h"
#include "model/repeatedTexts.h"

#include <QDomElement>

#include <algorithm>

namespace {
// Positions count modulo 32; a negative one wraps as its 32-bit pattern does.
quint32 bitMask(int position) { return quint32(1) << (quint32(position) % 32); }

// The parser reads a QDomDocument or a xmlDocument, whose nodes answer the same questions; `xmlElement`
// below is QDomElement or xmlNode.

// An attribute's value to look at once: a xmlNode's without a copy, a QDomElement's as it gives it.
QString valueToRead(const QDomElement& element, const QString& name) { return element.attribute(name); }
QStringView valueToRead(const xmlNode& element, const QString& name) { return element.attributeView(name); }

// An attribute's value that a setting keeps, in storage of its own (see detachedText): a xmlNode
// makes it from the document's text, a QDomElement's is copied out of its document.
QString valueToKeep(const QDomElement& element, const QString& name) { return detachedText(element.attribute(name)); }
QString valueToKeep(const xmlNode& element, const QString& name) { return element.attribute(name); }

// Calls `use` with the element's text as a QStringView: a xmlNode's without a copy when it lies
// in one piece, a QDomElement's as it gives it.
template <typename user>
auto withText(const QDomElement& element, user use)
{
    const QString text = element.text();
    return use(QStringView(text));
}
template <typename user>
auto withText(const xmlNode& element, user use)
{
    const QStringView piece = element.textPiece();
    if (!piece.isNull())
        return use(piece);
    const QString text = element.text();
    return use(QStringView(text));
}

// The text as a number, as QString::toInt reads it (0 when it is none).
template <typename xmlElement>
int numberInText(const xmlElement& element)
{
    return withText(element, [](QStringView text) { return text.toInt(nullptr, 10); });
}

// The same when the element has the attribute, looked up once: true then.
bool keepValueIfPresent(const QDomElement& element, const QString& name, QString& kept)
{
    if (!element.hasAttribute(name))
        return false;
    kept = valueToKeep(element, name);
    return true;
}
bool keepValueIfPresent(const xmlNode& element, const QString& name, QString& kept)
{
    const QStringView value = element.attributeView(name);
    if (value.isNull())
        return false;
    kept = value.toString();
    return true;
}

// A numbered box's tool tip: the prefix and the bit's number (0 to 31), made in one piece.
QString numberedBitName(const QString& prefix, int bit)
{
    QString name(prefix.size() + (bit >= 10 ? 2 : 1), Qt::Uninitialized);
    QChar* at = std::copy(prefix.cbegin(), prefix.cend(), name.data());
    if (bit >= 10)
        *at++ = QLatin1Char(char('0' + bit / 10));
    *at = QLatin1Char(char('0' + bit % 10));
    return name;
}

// How a walk names a child: pages by its element name (empty for comments, processing instructions
// and text); a bit field by its node name, as it has always compared it, so that a processing
// instruction counts by its target.
enum class naming { byElementName, byNodeName };

template <typename node>
QString nameOf(const node& child, naming rule)
{
    return rule == naming::byElementName ? child.toElement().tagName() : child.nodeName();
}

template <typename xmlElement>
layoutNode containerNode(layoutNode::nodeKind kind, const xmlElement& element)
{
    layoutNode node;
    node.kind = kind;
    if (kind == layoutNode::nodeKind::group)
        node.title = element.attribute(names::name);
    node.vertical = valueToRead(element, names::orientation) == names::vert;
    return node;
}

// The one walk of Group and Layout elements, for pages (leaves "Item") and for a bit field's
// element mode (leaves "BitItem"). A Layout inside a Group is left out with everything in it, and
// so is every Group or Layout nested deeper than the limit. `addLeaf` returns the leaf's index, or
// -1 when it is left out.
template <typename node, typename leafAdder>
void walkChildren(const node& element, bool insideGroup, int depth, naming rule, const QString& leafName,
                  layoutNode::nodeKind leafKind, layoutNode& parent, leafAdder& addLeaf)
{
    // Room for the children at once, as far as a group usually has them: the nodes would otherwise
    // be moved each time the array grows.
    constexpr std::size_t mostReserved = 256;
    std::size_t children = 0;
    for (auto child = element.firstChild(); !child.isNull() && children < mostReserved; child = child.nextSibling())
        ++children;
    parent.children.reserve(parent.children.size() + children);
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = nameOf(child, rule);
        if (childName == leafName) {
            const int index = addLeaf(child.toElement());
            if (index < 0)
                continue;
            layoutNode leaf;
            leaf.kind = leafKind;
            leaf.index = index;
            parent.children.push_back(std::move(leaf));
        } else if (childName == names::group) {
            if (depth + 1 > maxNestingDepth)
                continue;
            layoutNode group = containerNode(layoutNode::nodeKind::group, child.toElement());
            walkChildren(child, true, depth + 1, rule, leafName, leafKind, group, addLeaf);
            parent.children.push_back(std::move(group));
        } else if (childName == names::layout && !insideGroup) {
            if (depth + 1 > maxNestingDepth)
                continue;
            layoutNode layout = containerNode(layoutNode::nodeKind::layout, child.toElement());
            // A Layout's own children count from the Layout's depth, as its Groups and Layouts add one.
            walkChildren(child, false, depth + 1, rule, leafName, leafKind, layout, addLeaf);
            parent.children.push_back(std::move(layout));
        }
    }
}

template <typename xmlElement>
void readIntAttribute(const xmlElement& element, const QString& name, int& target)
{
    if (!element.hasAttribute(name))
        return;
    bool ok = false;
    const int number = valueToRead(element, name).toInt(&ok, 10);
    if (ok)
        target = number;
}

template <typename xmlElement>
panelPreferences parsePreferences(const xmlElement& root)
{
    panelPreferences preferences;
    const auto element = root.firstChildElement(names::preferences);
    if (element.isNull())
        return preferences;
    readIntAttribute(element, names::width, preferences.width);
    readIntAttribute(element, names::height, preferences.height);
    readIntAttribute(element, names::x, preferences.x);
    readIntAttribute(element, names::y, preferences.y);
    const auto sysPathElement = element.firstChildElement(names::sysPath);
    if (!sysPathElement.isNull())
        preferences.sysPath = sysPathElement.text();
    return preferences;
}

template <typename xmlElement>
void readNames(const xmlElement& item, settingDescription& setting)
{
    setting.name = valueToKeep(item, names::name);
    keepValueIfPresent(item, names::genName, setting.genName);
    if (!keepValueIfPresent(item, names::mangledName, setting.mangledName))
        setting.mangledName = randomName(10);
    setting.mangledName.remove(QLatin1Char(' '));
    setting.registryKey = valueToKeep(item, names::registryKey);
    setting.registryType = valueToRead(item, names::registryType) == QLatin1String("REG_BINARY") ? int(platform::regBinary) : int(platform::regDword);
}

template <typename xmlElement>
void readToolTipAndEnabled(const xmlElement& item, settingDescription& setting)
{
    QString text;
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    for (auto child = itemTypeElement.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == names::toolTip) {
            text = child.toElement().text();
            break;
        }
    }
    setting.toolTip = text.isNull() ? setting.mangledName : text;
    setting.enabled = valueToRead(item, names::enabled) != QLatin1String("N");
}

template <typename xmlElement>
void readCheckBox(const xmlElement& itemTypeElement, settingDescription& setting)
{
    const auto valueElement = itemTypeElement.firstChildElement(names::value);
    // Only the presence of the marker counts; without it the box starts unchecked whatever the text.
    setting.defaultState = valueElement.hasAttribute(names::defaultMarker) && numberInText(valueElement) != 0;
}

template <typename xmlElement>
void readComboBox(const xmlElement& itemTypeElement, settingDescription& setting, repeatedTexts& repeated)
{
    for (auto entry = itemTypeElement.firstChildElement(names::value); !entry.isNull();
         entry = entry.nextSiblingElement(names::value)) {
        // The last marked entry is the default.
        if (entry.hasAttribute(names::defaultMarker))
            setting.defaultIndex = int(setting.choices.size());
        setting.choices.append(withText(entry, [&repeated](QStringView text) { return repeated.shared(text); }));
    }
}

template <typename xmlElement>
void readSpinBox(const xmlElement& itemTypeElement, settingDescription& setting, QStringList& messages)
{
    if (itemTypeElement.hasAttribute(names::min))
        setting.minimum = valueToRead(itemTypeElement, names::min).toInt(nullptr, 10);
    else
        messages.append(QStringLiteral("Missing Min value for SpinBox"));
    if (itemTypeElement.hasAttribute(names::max)) {
        setting.maximum = valueToRead(itemTypeElement, names::max).toInt(nullptr, 10);
    } else {
        messages.append(QStringLiteral("Missing Max value for SpinBox"));
        setting.maximum = setting.minimum;
    }
    const auto valueElement = itemTypeElement.firstChildElement(names::value);
    setting.defaultNumber = valueElement.hasAttribute(names::defaultMarker) ? numberInText(valueElement) : setting.minimum;
}

template <typename xmlElement>
void readLineEdit(const xmlElement& itemTypeElement, settingDescription& setting)
{
    if (itemTypeElement.hasAttribute(names::format)) {
        // The two usual formats share one text each.
        const auto format = valueToRead(itemTypeElement, names::format);
        setting.format = format == names::intFormat   ? names::intFormat
                         : format == names::strFormat ? names::strFormat
                                                      : valueToKeep(itemTypeElement, names::format);
    }
    // Max counts only together with Min.
    if (setting.format == names::intFormat && itemTypeElement.hasAttribute(names::min)) {
        setting.hasValidatorBottom = true;
        setting.validatorBottom = valueToRead(itemTypeElement, names::min).toInt(nullptr, 10);
        if (itemTypeElement.hasAttribute(names::max)) {
            setting.hasValidatorTop = true;
            setting.validatorTop = valueToRead(itemTypeElement, names::max).toInt(nullptr, 10);
        }
    }
    setting.defaultText = itemTypeElement.firstChildElement(names::value).text();
}

template <typename xmlElement>
void readNumberedBits(const xmlElement& item, const xmlElement& itemTypeElement, settingDescription& setting,
                      repeatedTexts& repeated)
{
    const int bitCount = std::clamp(valueToRead(itemTypeElement, names::number).toInt(nullptr, 10), 0, 32);
    const QString prefix = itemTypeElement.attribute(names::prefix);
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        setting.bitItems.push_back({bit, QString(), repeated.shared(numberedBitName(prefix, bit)), true});
        layoutNode leaf;
        leaf.kind = layoutNode::nodeKind::bit;
        leaf.index = int(setting.bitItems.size()) - 1;
        setting.bitLayout.children.push_back(std::move(leaf));
    }
    // Start states: Position counts the boxes from the left, so 0 is the highest bit. They are read
    // from the Item's first child node, which is the ItemType element when it is written first.
    for (auto node = item.firstChild().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const auto bitElement = node.toElement();
        if (node.nodeName() != names::bitItem || !bitElement.hasAttribute(names::position))
            continue;
        const int box = valueToRead(bitElement, names::position).toInt(nullptr, 10);
        const auto valueElement = bitElement.firstChildElement(names::value);
        if (box >= 0 && box < bitCount && !valueElement.isNull())
            setting.startStates.emplace_back(box, numberInText(valueElement) != 0);
    }
}

template <typename xmlElement>
void readBits(const xmlElement& item, const xmlElement& itemTypeElement, settingDescription& setting,
              repeatedTexts& repeated)
{
    setting.defaultState = valueToRead(itemTypeElement, names::defaultMarker).toInt(nullptr, 10) != 0;
    setting.bitLayout.kind = layoutNode::nodeKind::layout;
    if (itemTypeElement.hasAttribute(names::number)) {
        setting.numbered = true;
        readNumberedBits(item, itemTypeElement, setting, repeated);
        return;
    }
    auto addBit = [&setting](const xmlElement& element) {
        const int position = valueToRead(element, names::position).toInt(nullptr, 10);
        setting.bitItems.push_back({position, element.attribute(names::name),
                                    setting.name + QLatin1Char(' ') + hexText(bitMask(position)),
                                    valueToRead(element, names::enabled) != QLatin1String("N")});
        return int(setting.bitItems.size()) - 1;
    };
    walkChildren(itemTypeElement, false, 0, naming::byNodeName, names::bitItem, layoutNode::nodeKind::bit, setting.bitLayout, addBit);
}

template <typename xmlElement>
editorKind kindOf(const xmlElement& item, QString* typeText)
{
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    const auto type = valueToRead(itemTypeElement, names::type);
    const QStringView text = itemTypeElement.isNull() ? QStringView(names::error) : QStringView(type).trimmed();
    if (typeText)
        *typeText = text.toString();
    if (text == names::checkBox || text == names::bitItem)
        return editorKind::checkBox;
    if (text == names::comboBox)
        return editorKind::comboBox;
    if (text == names::lineEdit)
        return editorKind::lineEdit;
    if (text == names::spinBox)
        return editorKind::spinBox;
    if (text == names::bits)
        return editorKind::bits;
    return editorKind::unknown;
}

template <typename xmlElement>
settingDescription settingOf(const xmlElement& item, editorKind kind, QStringList& messages, repeatedTexts& repeated)
{
    settingDescription setting;
    setting.kind = kind;
    readNames(item, setting);
    const auto itemTypeElement = item.firstChildElement(names::itemType);
    switch (kind) {
    case editorKind::checkBox:
        readCheckBox(itemTypeElement, setting);
        break;
    case editorKind::comboBox:
        readComboBox(itemTypeElement, setting, repeated);
        break;
    case editorKind::lineEdit:
        readLineEdit(itemTypeElement, setting);
        break;
    case editorKind::spinBox:
        readSpinBox(itemTypeElement, setting, messages);
        break;
    case editorKind::bits:
        readBits(item, itemTypeElement, setting, repeated);
        break;
    case editorKind::unknown:
        break;
    }
    readToolTipAndEnabled(item, setting);
    return setting;
}

class pageParser {
public:
    pageParser(descriptionData& data, repeatedTexts& repeated) : data(data), repeated(repeated) {}

    // The setting's index, or -1 for an Item of unknown type, which is reported and left out.
    template <typename xmlElement>
    int operator()(const xmlElement& item)
    {
        const editorKind kind = kindOf(item, nullptr);
        if (kind == editorKind::unknown) {
            QString typeText;
            kindOf(item, &typeText);
            data.messages.append(QStringLiteral("Unknown type ") + typeText + QStringLiteral(" in ") +
                                 valueToKeep(item, names::name));
            return -1;
        }
        data.settings.push_back(settingOf(item, kind, data.messages, repeated));
        const int index = int(data.settings.size()) - 1;
        data.pages.back().settings.append(index);
        return index;
    }

private:
    descriptionData& data;
    repeatedTexts& repeated;
};

template <typename xmlElement>
void pageOf(const xmlElement& tabElement, descriptionData& data, repeatedTexts& repeated)
{
    pageDescription page;
    page.name = tabElement.attribute(names::name);
    keepValueIfPresent(tabElement, names::genName, page.genName);
    page.layout.kind = layoutNode::nodeKind::layout;
    page.layout.vertical = true;
    data.pages.push_back(std::move(page));
    pageParser addItem(data, repeated);
    layoutNode layout = std::move(data.pages.back().layout);
    walkChildren(tabElement, false, 0, naming::byElementName, names::item, layoutNode::nodeKind::setting, layout,
                 addItem);
    data.pages.back().layout = std::move(layout);
}

// The Items a page's walk may reach below `element`: at least as many as it keeps.
template <typename node>
std::size_t itemsWithin(const node& element, int depth)
{
    std::size_t items = 0;
    for (auto child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = nameOf(child, naming::byElementName);
        if (childName == names::item)
            ++items;
        else if ((childName == names::group || childName == names::layout) && depth + 1 <= maxNestingDepth)
            items += itemsWithin(child, depth + 1);
    }
    return items;
}

template <typename xmlElement>
descriptionData descriptionOf(const xmlElement& root)
{
    descriptionData data;
    data.preferences = parsePreferences(root);
    // Room for every page and setting at once: a large description's arrays would otherwise be
    // copied as they grow, each copy into fresh pages of memory.
    std::size_t pages = 0;
    std::size_t items = 0;
    for (auto node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (nameOf(node, naming::byElementName) == names::tab) {
            ++pages;
            items += itemsWithin(node, 0);
        }
    }
    data.pages.reserve(pages);
    data.settings.reserve(items);
    repeatedTexts repeated;
    for (auto node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (nameOf(node, naming::byElementName) == names::tab)
            pageOf(node.toElement(), data, repeated);
    }
    return data;
}
}  // namespace

descriptionData parseDescription(const QDomElement& root) { return descriptionOf(root); }

descriptionData parseDescription(const xmlNode& root) { return descriptionOf(root); }
