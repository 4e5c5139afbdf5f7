/*
 * Presents the tab bar to assistive tools as a list of tabs followed by its scroll buttons. A
 * factory, installed once, makes the list interface for a bar; the list then makes an interface
 * for each tab on demand and keeps its id until the list is destroyed. Tab interfaces hold no
 * state of their own but read the bar at each call, so they follow changes to titles, scrolling
 * and the current tab.
 */
#include "pages/pageTabAccessible.h"

#include "pages/pageTabBar.h"

#include <QPointer>
#include <QToolButton>

namespace {

// A title as read aloud: mnemonic markers dropped, a doubled one kept as the character.
QString withoutMnemonics(const QString& title)
{
    QString plain;
    plain.reserve(title.size());
    for (qsizetype at = 0; at < title.size(); ++at) {
        // Steps over the marker and copies what follows: "Save &As" gives "Save As" and "A && B"
        // gives "A & B". A single marker at the very end has nothing to skip to and is kept.
        if (title.at(at) == QLatin1Char('&') && at + 1 < title.size())
            ++at;
        plain.append(title.at(at));
    }
    return plain;
}

// One tab of the bar: its name, tool tip, place and state, and the press that makes it current.
class pageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    pageTabAccessible(pageTabBar* bar, int index) : bar(bar), index(index) {}

    int tabIndex() const { return index; }

    // The QPointer turns null when the bar is destroyed, so an interface still held by a reader
    // reports itself invalid instead of reaching a dead widget.
    bool isValid() const override { return bar && index < bar->count(); }
    QObject* object() const override { return nullptr; }
    // Qt caches one interface per object, so this returns the same list that made the tab;
    // indexOfChild compares against it.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name:
            return withoutMnemonics(bar->tabText(index));
        case QAccessible::Description:
            return bar->tabToolTip(index);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // tabRect already takes scrolling and layout direction into account, so only the corner
        // has to be moved to screen coordinates.
        const QRect place = bar->tabRect(index);
        return QRect(bar->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State tabState;
        if (!isValid()) {
            tabState.invalid = true;
            return tabState;
        }
        tabState.selectable = true;
        tabState.focusable = true;
        tabState.selected = index == bar->currentIndex();
        // The keyboard focus belongs to the bar as a whole, so it is credited to the current tab.
        tabState.focused = tabState.selected && bar->hasFocus();
        tabState.disabled = !bar->isTabEnabled(index);
        tabState.invisible = !bar->isVisible();
        // Tabs scrolled out of the bar still exist as children; this tells a reader that they are
        // not in view.
        tabState.offscreen = !bar->rect().intersects(bar->tabRect(index));
        return tabState;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the action interface lies at another address
        // than the object itself.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        // setCurrentIndex accepts disabled tabs, so the enabled state has to be checked before
        // calling it.
        if (isValid() && action == pressAction() && bar->isTabEnabled(index))
            bar->setCurrentIndex(index);
    }

private:
    QPointer<pageTabBar> bar;
    int index;
};

QAccessibleInterface* tabBarInterface(const QString& className, QObject* object)
{
    // Qt also asks with the names of base classes and for other objects; a null answer lets it go
    // on to the next factory.
    if (className == QLatin1String("pageTabBar") && object && object->isWidgetType())
        return new pageTabListAccessible(static_cast<pageTabBar*>(object));
    return nullptr;
}

} // namespace

pageTabListAccessible::pageTabListAccessible(pageTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

pageTabListAccessible::~pageTabListAccessible()
{
    // Tab interfaces belong to no QObject, so Qt does not delete them along with the bar.
    for (QAccessible::Id id : std::as_const(tabInterfaces))
        QAccessible::deleteAccessibleInterface(id);
}

void pageTabListAccessible::install()
{
    // Every bar's constructor calls this; the static initialiser runs once, so the factory is not
    // installed again.
    static const bool installed = [] {
        QAccessible::installFactory(tabBarInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

pageTabBar* pageTabListAccessible::bar() const { return static_cast<pageTabBar*>(widget()); }

int pageTabListAccessible::childCount() const { return bar()->count() + int(bar()->scrollButtons().size()); }

QAccessibleInterface* pageTabListAccessible::child(int index) const
{
    const int tabs = bar()->count();
    // Children are numbered tabs first: with 5 tabs, child 5 is the first scroll button. The
    // buttons are widgets with interfaces of their own.
    if (index >= tabs) {
        const QList<QToolButton*> buttons = bar()->scrollButtons();
        return index - tabs < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(index - tabs)) : nullptr;
    }
    if (index < 0)
        return nullptr;
    // Id 0 is never given out, so a missing entry and "not made yet" are the same test. Ids are
    // stored by tab index, which stays valid because addTab appends.
    if (const QAccessible::Id id = tabInterfaces.value(index))
        return QAccessible::accessibleInterface(id);
    auto* tab = new pageTabAccessible(bar(), index);
    tabInterfaces.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int pageTabListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // Role and parent together prove that this list made the interface, which the static_cast
    // relies on.
    if (child->role() == QAccessible::PageTab && child->parent() == this)
        return static_cast<const pageTabAccessible*>(child)->tabIndex();
    const int button = int(bar()->scrollButtons().indexOf(qobject_cast<QToolButton*>(child->object())));
    return button < 0 ? -1 : bar()->count() + button;
}

QAccessibleInterface* pageTabListAccessible::focusChild() const
{
    return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
}

QString pageTabListAccessible::text(QAccessible::Text kind) const
{
    // The list reads as its current page, as Qt's tab bar does.
    if (kind == QAccessible::Name && bar()->currentIndex() >= 0)
        return withoutMnemonics(bar()->tabText(bar()->currentIndex()));
    return QAccessibleWidget::text(kind);
}
