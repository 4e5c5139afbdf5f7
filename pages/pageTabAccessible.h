#pragma once

#include <QAccessibleWidget>
#include <QHash>

class pageTabBar;

// What a screen reader sees of the pages' tab bar: a page tab list whose children are the tabs,
// each named by its whole title, then the two scroll buttons. A tab's interface is made the first
// time it is asked for, so a bar of many pages costs nothing until a reader walks it.
class pageTabListAccessible : public QAccessibleWidget {
public:
    explicit pageTabListAccessible(pageTabBar* bar);
    ~pageTabListAccessible() override;

    // Makes Qt's accessibility ask this class for every pageTabBar; safe to call more than once.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;

private:
    pageTabBar* bar() const;

    mutable QHash<int, QAccessible::Id> tabInterfaces;
};
