#include "pages/tab.h"

#include "editors/itemType.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A column for "Vert", a row for every other value and when the attribute is absent.
QBoxLayout* orientedLayout(bool vertical)
{
    if (vertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

void collectSettings(const layoutNode& node, QList<int>& settings)
{
    for (const layoutNode& child : node.children) {
        if (child.kind == layoutNode::nodeKind::setting || child.kind == layoutNode::nodeKind::bit)
            settings.append(child.index);
        else
            collectSettings(child, settings);
    }
}
}  // namespace

tab::tab(saveFlagHolder* panel) : QWidget(nullptr), panel(panel) {}

tab::~tab() { qDeleteAll(pageItems); }

void tab::takePage(settingsCore& core, int page)
{
    takenCore = &core;
    takenPage = page;
    takeNames(core.description().pages.at(std::size_t(page)));
}

void tab::buildWidgets()
{
    if (!built && takenCore)
        build(*takenCore, takenCore->description().pages.at(std::size_t(takenPage)));
}

void tab::takeNames(const pageDescription& page)
{
    pageName = page.name;
    genName = page.genName;
}

void tab::build(settingsCore& core, const pageDescription& page)
{
    built = true;
    auto* pageLayout = new QVBoxLayout;
    addChildren(page.layout, pageLayout, core.values());
    // The content stays at the top; the free space collects below it.
    pageLayout->addStretch(0);
    // The page grows when a widget does (a label turned bold when its setting is marked), so that
    // nothing is cut at its edge; the scroll area follows its size.
    pageLayout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(pageLayout);
    connect(&core.values(), &settingValues::valueChanged, this, &tab::showValue);
}

void tab::addChildren(const layoutNode& node, QBoxLayout* layout, settingValues& values)
{
    for (const layoutNode& child : node.children) {
        switch (child.kind) {
        case layoutNode::nodeKind::setting:
        case layoutNode::nodeKind::bit:
            addItem(child.index, layout, values);
            break;
        case layoutNode::nodeKind::group: {
            auto* groupBox = new QGroupBox(child.title);
            layout->addWidget(groupBox);
            QList<int> inside;
            collectSettings(child, inside);
            groupBoxes.append({groupBox, inside});
            QBoxLayout* inner = orientedLayout(child.vertical);
            addChildren(child, inner, values);
            groupBox->setLayout(inner);
            break;
        }
        case layoutNode::nodeKind::layout: {
            QBoxLayout* inner = orientedLayout(child.vertical);
            layout->addLayout(inner);
            addChildren(child, inner, values);
            break;
        }
        }
    }
}

void tab::addItem(int setting, QBoxLayout* layout, settingValues& values)
{
    auto* placed = new configItem(values, setting, panel);
    pageItems.append(placed);
    itemsBySetting.insert(setting, placed);

    if (placed->itemKind() == configItem::bitsKind) {
        layout->addWidget(placed->groupBox());
    } else if (placed->hasLabel()) {
        // Label, 20 pixels, then the control at the left of the remaining space.
        auto* row = new QHBoxLayout;
        // The label names its control for screen readers; an ampersand in the name stays one.
        auto* label = new QLabel(QString(placed->displayName()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        label->setBuddy(placed->widget());
        labelsBySetting.insert(setting, label);
        row->addWidget(label);
        row->insertSpacing(1, 20);
        row->addWidget(placed->widget(), 10, Qt::AlignLeft);
        layout->addLayout(row);
    } else {
        layout->addWidget(placed->widget());
    }
}

void tab::showValue(int setting)
{
    if (configItem* item = itemsBySetting.value(setting))
        item->editorOf()->showValue();
}

void tab::restoreDefaults()
{
    for (configItem* item : pageItems)
        item->restoreDefault();
}

const QString& tab::sourceName() const { return genName.isNull() ? pageName : genName; }
