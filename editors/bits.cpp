/*
 * Shows a bit field as a group box of check boxes and keeps boxes and setting in step. The boxes
 * are made first, in index order, and then placed by walking the layout tree, whose nodes name
 * them by index. A click passes from bitsItem to bitChanged and on to the values, while showValue
 * goes the other way. The signal it causes ends in bitChanged, which finds the setting equal
 * already.
 */
#include "editors/bits.h"

#include "editors/bitsItem.h"
#include "model/settingValues.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QBoxLayout* orientedLayout(bool vertical)
{
    if (vertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}
}  // namespace

bits::bits(settingValues& values, int setting, saveFlagHolder* panel) : itemType(values, setting, panel)
{
    createWidgets();
}

bits::~bits() = default;

void bits::createWidgets()
{
    const settingDescription& described = description();
    frame = new QGroupBox(described.name);
    auto* topLayout = new QHBoxLayout(frame);
    for (std::size_t bit = 0; bit < described.bitItems.size(); ++bit) {
        const bitDescription& item = described.bitItems[bit];
        // Two numbers are at work: `bit` is the index the values calls take, item.position the
        // number shown to the user. They need not be equal.
        bitItems.push_back(std::make_unique<bitsItem>(item.position, item.toolTip, item.label, this, int(bit),
                                                      values.bitState(settingIndex, int(bit))));
        if (!item.enabled)
            bitItems.back()->checkBox()->setEnabled(false);
        // A screen reader names the box by its field and bit; a numbered field's boxes have no label.
        const QString bitName = tr("%1 bit %2").arg(described.name).arg(item.position);
        // For field "Mode", position 3 and label "Fast" this gives "Fast (Mode bit 3)"; without a
        // label, "Mode bit 3".
        bitItems.back()->checkBox()->setAccessibleName(item.label.isEmpty() ? bitName
                                                                            : item.label + QStringLiteral(" (") + bitName + QLatin1Char(')'));
    }
    // Runs after the loop because the nodes look up finished boxes. A bit that no node names has a
    // box that is never placed.
    addChildren(described.bitLayout, topLayout);
}

void bits::addChildren(const layoutNode& node, QBoxLayout* layout)
{
    for (const layoutNode& child : node.children) {
        switch (child.kind) {
        case layoutNode::nodeKind::bit:
        case layoutNode::nodeKind::setting:
            // Both kinds carry an index into `bitItems`; at() throws when it is out of range.
            layout->addWidget(bitItems.at(std::size_t(child.index))->checkBox(), 0);
            break;
        case layoutNode::nodeKind::group: {
            auto* box = new QGroupBox(child.title);
            layout->addWidget(box, 0);
            QBoxLayout* inner = orientedLayout(child.vertical);
            // The layout is set on its box before it is filled, so the widgets added below become
            // children of that box.
            box->setLayout(inner);
            addChildren(child, inner);
            break;
        }
        case layoutNode::nodeKind::layout: {
            QBoxLayout* nested = orientedLayout(child.vertical);
            layout->addLayout(nested, 0);
            addChildren(child, nested);
            break;
        }
        }
    }
}

void bits::bitChanged(int bit, bool state)
{
    // The box showing the setting's own value is no change.
    if (values.bitState(settingIndex, bit) == state)
        return;
    // Reported while the setting still holds the old bit; the new state is written next.
    reportChange();
    values.setBitState(settingIndex, bit, state);
}

void bits::showValue()
{
    for (std::size_t bit = 0; bit < bitItems.size(); ++bit) {
        const bool state = values.bitState(settingIndex, int(bit));
        if (bitItems[bit]->currentState() != state)
            bitItems[bit]->applyState(state);
    }
}
