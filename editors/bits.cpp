#include "editors/bits.h"

#include "editors/bitsItem.h"
#include "model/names.h"
#include "model/nestingLimit.h"

#include <QCheckBox>
#include <QDomElement>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Positions count modulo 32; a negative one wraps as its 32-bit pattern does.
quint32 bitMask(int position) { return quint32(1) << (quint32(position) % 32); }

QString hexText(quint32 number) { return QStringLiteral("0x%1").arg(number, 8, 16, QLatin1Char('0')); }

QBoxLayout* orientedLayout(const QDomElement& element)
{
    if (element.attribute(names::orientation) == names::vert)
        return new QVBoxLayout;
    return new QHBoxLayout;
}
}  // namespace

bits::bits(const QDomNode& item, drvTuner* panel) : itemType(item, panel)
{
    frame = new QGroupBox(name);
    auto* topLayout = new QHBoxLayout(frame);
    const QDomElement itemTypeElement = item.firstChildElement(names::itemType);
    defaultState = itemTypeElement.attribute(names::defaultMarker).toInt(nullptr, 10) != 0;
    if (itemTypeElement.hasAttribute(names::number))
        addNumberedBits(item, itemTypeElement, topLayout);
    else
        addChildren(itemTypeElement, topLayout, 0);
    updateValue();
}

bits::~bits() = default;

void bits::addNumberedBits(const QDomNode& item, const QDomElement& itemTypeElement, QBoxLayout* layout)
{
    const int bitCount = std::clamp(itemTypeElement.attribute(names::number).toInt(nullptr, 10), 0, 32);
    const QString prefix = itemTypeElement.attribute(names::prefix);
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        bitItems.push_back(
            std::make_unique<bitsItem>(bit, defaultState, prefix + QString::number(bit), QString(), this));
        layout->addWidget(bitItems.back()->checkBox(), 0);
    }

    // Start states: Position counts the boxes from the left, so 0 is the highest bit.
    for (QDomNode node = item.firstChild().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement bitElement = node.toElement();
        if (node.nodeName() != names::bitItem || !bitElement.hasAttribute(names::position))
            continue;
        const int box = bitElement.attribute(names::position).toInt(nullptr, 10);
        const QDomElement valueElement = bitElement.firstChildElement(names::value);
        if (box >= 0 && box < bitCount && !valueElement.isNull())
            bitItems.at(box)->applyState(valueElement.text().toInt(nullptr, 10) != 0);
    }
}

void bits::addChildren(const QDomElement& element, QBoxLayout* layout, int depth)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == names::bitItem)
            addBit(node.toElement(), layout);
        else if (node.nodeName() == names::group)
            addGroup(node.toElement(), layout, depth + 1);
        else if (node.nodeName() == names::layout)
            addLayout(node.toElement(), layout, depth + 1);
    }
}

void bits::addBit(const QDomElement& element, QBoxLayout* layout)
{
    const int position = element.attribute(names::position).toInt(nullptr, 10);
    const QString toolTip = name + QLatin1Char(' ') + hexText(bitMask(position));
    auto entry = std::make_unique<bitsItem>(position, defaultState, toolTip, element.attribute(names::name), this);
    layout->addWidget(entry->checkBox(), 0);
    if (element.attribute(names::enabled) == QLatin1String("N"))
        entry->checkBox()->setEnabled(false);
    bitItems.push_back(std::move(entry));
}

void bits::addGroup(const QDomElement& element, QBoxLayout* layout, int depth)
{
    if (depth > maxNestingDepth)
        return;
    auto* box = new QGroupBox(element.attribute(names::name));
    layout->addWidget(box, 0);
    QBoxLayout* inner = orientedLayout(element);
    box->setLayout(inner);
    // A Layout inside a Group is left out together with everything in it.
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == names::bitItem)
            addBit(node.toElement(), inner);
        else if (node.nodeName() == names::group)
            addGroup(node.toElement(), inner, depth + 1);
    }
}

void bits::addLayout(const QDomElement& element, QBoxLayout* layout, int depth)
{
    if (depth > maxNestingDepth)
        return;
    QBoxLayout* nested = orientedLayout(element);
    layout->addLayout(nested, 0);
    addChildren(element, nested, depth);
}

void bits::updateValue()
{
    // Boxes that share a position add up and carry into the next bit.
    value = 0;
    for (const auto& entry : bitItems)
        value += entry->currentState() ? bitMask(entry->position()) : 0;
}

void bits::bitChanged()
{
    reportChange();
    updateValue();
}

QString bits::valueText() { return hexText(value); }

void bits::setValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    quint32 number = text.toUInt(&ok, 0);
    if (!ok) {
        // The registry hands back a value with bit 31 set as a negative decimal text.
        const int signedNumber = text.toInt(&ok, 0);
        if (!ok)
            return;
        number = quint32(signedNumber);
    }
    // Only the first box of each position takes the bit; boxes that change mark the editor.
    for (int bit = 0; bit < 32; ++bit) {
        const auto entry = std::find_if(bitItems.begin(), bitItems.end(),
                                        [bit](const auto& candidate) { return candidate->position() == bit; });
        if (entry != bitItems.end())
            (*entry)->applyState(((number >> bit) & 1u) != 0);
    }
    updateValue();
}

void bits::restoreDefault()
{
    modified = false;
    for (const auto& entry : bitItems)
        entry->restoreDefault();
    updateValue();
}
