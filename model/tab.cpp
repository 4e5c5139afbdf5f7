/*
 * Turns a page's element tree into nested Qt layouts and fills them with the editors of its Items.
 * buildPage starts the walk, addChildren sends each child to addItem, addGroup or addLayout, and
 * the last two recurse with a depth that bounds the nesting. Every item placed, however deep, also
 * lands in the flat pageItems, which restoring defaults and destruction go through.
 */
#include "model/tab.h"

#include "model/configItem.h"
#include "model/names.h"
#include "model/nestingLimit.h"
#include "model/storedElementIndex.h"

#include <QDomElement>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {
// A column for "Vert", a row for every other value and when the attribute is absent.
QBoxLayout* orientedLayout(const QDomElement& element)
{
    if (element.attribute(names::orientation) == names::vert)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

// The element name of `node`; empty for comments, processing instructions and text.
QString elementName(const QDomNode& node) { return node.toElement().tagName(); }
}  // namespace

tab::tab(drvTuner* panel) : QWidget(nullptr), panel(panel) {}

// Runs before QWidget's destructor deletes the child widgets, so the items go while the page's
// widgets still exist.
tab::~tab() { qDeleteAll(pageItems); }

void tab::buildPage(const QDomNode& tabElement, const QDomNode& configPrivate, const QString& adapterKey)
{
    buildPage(tabElement, storedElementIndex(configPrivate), adapterKey);
}

void tab::buildPage(const QDomNode& tabElement, const storedElementIndex& stored, const QString& adapterKey)
{
    auto* pageLayout = new QVBoxLayout;
    QDomElement element = tabElement.toElement();
    pageName = element.attributeNode(names::name).value();
    // genName stays null without the attribute, which is what sourceName tests.
    if (element.hasAttribute(names::genName))
        genName = element.attribute(names::genName);
    addChildren(tabElement, pageLayout, stored, adapterKey, 0);
    // The content stays at the top; the free space collects below it.
    pageLayout->addStretch(0);
    // The widgets added so far get this page as their parent only here, when the finished layout
    // is installed.
    setLayout(pageLayout);
}

void tab::addChildren(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                      const QString& adapterKey, int depth)
{
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = elementName(child);
        if (childName == names::item)
            addItem(child, layout, stored, adapterKey);
        else if (childName == names::group)
            addGroup(child, layout, stored, adapterKey, depth + 1);
        else if (childName == names::layout)
            addLayout(child, layout, stored, adapterKey, depth + 1);
    }
}

void tab::addGroup(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                   const QString& adapterKey, int depth)
{
    // A group at the limit is still built; one deeper is dropped with everything in it, which
    // keeps the recursion bounded.
    if (depth > maxNestingDepth)
        return;
    const QDomElement groupElement = element.toElement();
    auto* groupBox = new QGroupBox(groupElement.attribute(names::name));
    layout->addWidget(groupBox);
    QBoxLayout* inner = orientedLayout(groupElement);
    // Only Items and Groups: a Layout inside a Group is left out with everything in it.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString childName = elementName(child);
        if (childName == names::item)
            addItem(child, inner, stored, adapterKey);
        else if (childName == names::group)
            addGroup(child, inner, stored, adapterKey, depth + 1);
    }
    groupBox->setLayout(inner);
}

void tab::addLayout(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                    const QString& adapterKey, int depth)
{
    if (depth > maxNestingDepth)
        return;
    QBoxLayout* inner = orientedLayout(element.toElement());
    layout->addLayout(inner);
    // The depth goes on unchanged because addChildren adds the one: a Layout at depth 1 gives a
    // Layout inside it depth 2.
    addChildren(element, inner, stored, adapterKey, depth);
}

configItem* tab::addItem(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                         const QString& adapterKey)
{
    // Held by unique_ptr so that an item of unknown kind is deleted on the early return, before
    // anything of it enters the layout or pageItems.
    auto item = std::make_unique<configItem>(element, stored, adapterKey, panel);
    if (item->itemKind() == configItem::unknownKind)
        return nullptr;
    configItem* placed = item.release();
    pageItems.append(placed);

    if (placed->itemKind() == configItem::bitsKind) {
        layout->addWidget(placed->groupBox());
    } else if (placed->hasLabel()) {
        // Label, 20 pixels, then the control at the left of the remaining space.
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(placed->displayName()));
        // Index 1 puts the gap after the label at 0; the control added next follows it.
        row->insertSpacing(1, 20);
        // Stretch 10 against the label's 0 gives the control's cell the spare width, and AlignLeft
        // keeps the control from being widened to fill it.
        row->addWidget(placed->widget(), 10, Qt::AlignLeft);
        layout->addLayout(row);
    } else {
        layout->addWidget(placed->widget());
    }
    return placed;
}

void tab::restoreDefaults()
{
    for (configItem* item : pageItems)
        item->restoreDefault();
}

// Returns a reference to the member itself, so a caller that assigns to it changes the page's own
// name.
QString& tab::sourceName() { return genName.isNull() ? pageName : genName; }
