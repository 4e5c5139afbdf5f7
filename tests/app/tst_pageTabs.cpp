/*
 * Shows real tab widgets, sends them keys, clicks, wheel turns and accessibility requests, and
 * checks where the tabs lie and which page is current afterwards. Tests with a _data function take
 * their cases from its table and build new widgets for each row, so no state passes from one row
 * to the next. Geometry is read only once the window is exposed or active, because the layout and
 * the scroll buttons are settled by then. The helpers below turn bar geometry into values that
 * tests can compare, and a plain QTabWidget serves as the reference for tab and page positions.
 */
#include "pages/pageTabBar.h"
#include "pages/pageTabWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Whether the bar shows its scroll buttons.
bool scrollButtonsShown(const pageTabBar& bar)
{
    // isVisible() is true only when the button and all its parents are shown, so this answers
    // false for any bar whose window has not been shown yet.
    const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QToolButton* button) { return button->isVisible(); });
}

// The part of the bar the tabs are seen in: left of the scroll buttons when they show.
int tabAreaRight(const pageTabBar& bar)
{
    // Starting from the full width makes the whole bar count when no button shows. With buttons at
    // x 560 and 580 in a bar 600 wide the result is 560, the first column the tabs may not use, so
    // callers compare with "less than". It holds for left to right only; rightToLeft() works out
    // its own limit.
    int right = bar.width();
    for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
        if (button->isVisible())
            right = std::min(right, button->x());
    }
    return right;
}

// Where each tab lies in its tab widget, from the first tab on.
template <typename tabWidget>
QList<QRect> tabPlaces(const tabWidget& tabs)
{
    // tabRect() is relative to the bar, so the bar's own position is added. Without it, two
    // widgets that place their bars differently could seem to agree. The function is a template so
    // that it takes both pageTabWidget and QTabWidget.
    QList<QRect> places;
    for (int index = 0; index < tabs.count(); ++index)
        places.append(tabs.tabBar()->tabRect(index).translated(tabs.tabBar()->pos()));
    return places;
}

} // namespace

// QtTest runs the private slots in the order declared here, and calls a slot ending in _data first
// to fill the table for the test it is named after.
class tst_pageTabs : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void input_data();
    void input();
    void manyTabs();
    void matchesQtTabBar_data();
    void matchesQtTabBar();
    void rightToLeft_data();
    void rightToLeft();
    void accessibleTabs();
};

void tst_pageTabs::layout_data()
{
    // "whole" states whether each tab must be wider than its title's text, "arrows" whether the
    // scroll buttons must show.
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<Qt::TextElideMode>("elide");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("arrows");

    QTest::addRow("one tab, title whole") << 1 << Qt::ElideRight << true << false;
    QTest::addRow("three tabs, titles whole") << 3 << Qt::ElideRight << true << false;
    // This row and the next have the same titles and the same 600 pixels and differ only in the
    // elide mode: here the tabs shrink until all of them fit, there they keep their width and have
    // to scroll.
    QTest::addRow("eight tabs in a narrow pane, titles shortened") << 8 << Qt::ElideRight << false << false;
    QTest::addRow("eight tabs not elided, scroll buttons") << 8 << Qt::ElideNone << true << true;
    // Shrinking alone cannot fit these: 600 pixels over a hundred tabs would leave 6 for each. So
    // the titles are shortened and the bar scrolls as well.
    QTest::addRow("a hundred tabs, scroll buttons") << 100 << Qt::ElideRight << false << true;
}

void tst_pageTabs::layout()
{
    QFETCH(int, tabCount);
    QFETCH(Qt::TextElideMode, elide);
    QFETCH(bool, whole);
    QFETCH(bool, arrows);
    pageTabWidget tabs;
    tabs.setElideMode(elide);
    for (int index = 0; index < tabCount; ++index)
        tabs.addTab(new QWidget, QStringLiteral("Page of settings %1").arg(index));
    tabs.resize(600, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    const pageTabBar& bar = *tabs.tabBar();
    QCOMPARE(scrollButtonsShown(bar), arrows);
    // The first tab added is still the current one, so the bar has not scrolled and its tabs start
    // at 0.
    QCOMPARE(bar.tabRect(0).left(), 0);
    for (int index = 0; index < tabCount; ++index) {
        const QRect place = bar.tabRect(index);
        // Comparing with "whole" tests both ways: where it is false, every single tab must be no
        // wider than its text, so the shortening has to be shared by all of them.
        QCOMPARE(place.width() > bar.fontMetrics().horizontalAdvance(bar.tabText(index)), whole);
        // Once the bar scrolls, later tabs lie beyond its edge, so only a bar without buttons must
        // hold them all.
        if (!arrows)
            QVERIFY(bar.rect().contains(place));
        // QRect::right() is left + width - 1, hence the + 1: a tab at 0 that is 75 wide has
        // right() 74, and its neighbour must start at 75. This rules out both gaps and overlaps.
        if (index > 0)
            QCOMPARE(place.left(), bar.tabRect(index - 1).right() + 1);
        // This also runs for tabs scrolled out of view, so tabAt() has to answer for points
        // outside the visible bar too.
        QCOMPARE(bar.tabAt(place.center()), index);
    }

    // Selecting the last tab must scroll it wholly into view. Its rectangle is fetched after the
    // selection because scrolling shifts what tabRect() returns.
    tabs.setCurrentIndex(tabCount - 1);
    const QRect last = bar.tabRect(tabCount - 1);
    QVERIFY(last.left() >= 0);
    QVERIFY(last.right() < tabAreaRight(bar));
    QVERIFY(tabs.widget(tabCount - 1)->isVisible());
    // With a single tab the first page is also the last one and rightly visible, hence the
    // exception.
    QVERIFY(!tabs.widget(0)->isVisible() || tabCount == 1);
}

void tst_pageTabs::input_data()
{
    // "action" is a small vocabulary that input() decodes, and "expected" is the current index
    // afterwards. Where "expected" equals "start", the action must change nothing.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    const QStringList plain{"Alpha", "Beta", "Gamma"};
    const QStringList marked{"&Alpha", "&Beta", "&Gamma"};
    QTest::addRow("click an enabled tab") << plain << QList<int>{} << 0 << "click 2" << 2;
    QTest::addRow("click a disabled tab") << plain << QList<int>{1} << 0 << "click 1" << 0;
    QTest::addRow("Right over a disabled tab") << plain << QList<int>{1} << 0 << "Right" << 2;
    // The arrow keys stop at the ends, unlike Ctrl+Tab and Ctrl+PageUp in the rows below, which
    // wrap round.
    QTest::addRow("Right at the last tab") << plain << QList<int>{} << 2 << "Right" << 2;
    QTest::addRow("Left over a disabled tab") << plain << QList<int>{1} << 2 << "Left" << 0;
    QTest::addRow("End to the last enabled tab") << plain << QList<int>{2} << 0 << "End" << 1;
    QTest::addRow("Home to the first enabled tab") << plain << QList<int>{0} << 2 << "Home" << 1;
    QTest::addRow("Ctrl+Tab wraps") << plain << QList<int>{} << 2 << "Ctrl+Tab" << 0;
    // From 2 the step wraps to 0, which is disabled, and so goes on to 1.
    QTest::addRow("Ctrl+Tab wraps over a disabled tab") << plain << QList<int>{0} << 2 << "Ctrl+Tab" << 1;
    QTest::addRow("Ctrl+Shift+Tab wraps") << plain << QList<int>{} << 0 << "Ctrl+Shift+Tab" << 2;
    QTest::addRow("Ctrl+PageDown") << plain << QList<int>{} << 0 << "Ctrl+PageDown" << 1;
    QTest::addRow("Ctrl+PageUp wraps") << plain << QList<int>{} << 0 << "Ctrl+PageUp" << 2;
    QTest::addRow("wheel down") << plain << QList<int>{} << 0 << "wheel" << 1;
    QTest::addRow("mnemonic") << marked << QList<int>{} << 0 << "Alt+G" << 2;
    QTest::addRow("mnemonic of a disabled tab") << marked << QList<int>{2} << 0 << "Alt+G" << 0;
    // Tabs 0 and 2 are both free here, and the one after the disabled tab is preferred.
    QTest::addRow("disabling the current tab picks the next") << plain << QList<int>{} << 1 << "disable" << 2;
    // No tab follows 2, so the search turns back, passes the disabled tab 1 and ends at 0.
    QTest::addRow("disabling the last tab picks the one before") << plain << QList<int>{1} << 2 << "disable" << 0;
}

void tst_pageTabs::input()
{
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, disabled);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expected);
    pageTabWidget tabs;
    for (const QString& title : titles)
        tabs.addTab(new QWidget, title);
    // The start tab is selected before others are disabled, so disabling them never hits the
    // current tab and cannot move the selection. The comparison before the action confirms this.
    tabs.setCurrentIndex(start);
    for (int index : disabled)
        tabs.setTabEnabled(index, false);
    tabs.resize(500, 300);
    tabs.show();
    tabs.activateWindow();
    // Exposure is not enough here: Qt matches shortcuts only within the active window.
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    QCOMPARE(tabs.currentIndex(), start);

    // Plain keys, clicks and the wheel go to the bar, while the Ctrl and Alt combinations go to
    // the tab widget, which must react without the bar being the receiver. Shift+Tab reaches Qt
    // programs as Key_Backtab, so that is the key sent for Ctrl+Shift+Tab.
    pageTabBar* bar = tabs.tabBar();
    // The prefix is six characters long, so mid(6) of "click 2" leaves "2", the tab to hit at its
    // centre.
    if (action.startsWith(QLatin1String("click ")))
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(action.mid(6).toInt()).center());
    else if (action == QLatin1String("Right"))
        QTest::keyClick(bar, Qt::Key_Right);
    else if (action == QLatin1String("Left"))
        QTest::keyClick(bar, Qt::Key_Left);
    else if (action == QLatin1String("Home"))
        QTest::keyClick(bar, Qt::Key_Home);
    else if (action == QLatin1String("End"))
        QTest::keyClick(bar, Qt::Key_End);
    else if (action == QLatin1String("Ctrl+Tab"))
        QTest::keyClick(&tabs, Qt::Key_Tab, Qt::ControlModifier);
    else if (action == QLatin1String("Ctrl+Shift+Tab"))
        QTest::keyClick(&tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else if (action == QLatin1String("Ctrl+PageDown"))
        QTest::keyClick(&tabs, Qt::Key_PageDown, Qt::ControlModifier);
    else if (action == QLatin1String("Ctrl+PageUp"))
        QTest::keyClick(&tabs, Qt::Key_PageUp, Qt::ControlModifier);
    else if (action == QLatin1String("Alt+G"))
        QTest::keyClick(&tabs, Qt::Key_G, Qt::AltModifier);
    else if (action == QLatin1String("disable"))
        tabs.setTabEnabled(start, false);
    else if (action == QLatin1String("wheel")) {
        const QPoint at = bar->tabRect(start).center();
        // A negative vertical delta means turning the wheel towards the user; this is one full
        // step of it.
        const QPoint down(0, -QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), down, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // sendEvent() returns after the bar has handled the event, so the checks below need no
        // waiting.
        QApplication::sendEvent(bar, &wheel);
    }

    QCOMPARE(tabs.currentIndex(), expected);
    QCOMPARE(bar->currentIndex(), expected);
    QCOMPARE(tabs.currentWidget(), tabs.widget(expected));
    QVERIFY(tabs.currentWidget()->isVisible());
}

void tst_pageTabs::manyTabs()
{
    // The count makes repeated work costly: if each addTab() walked all earlier tabs, filling the
    // widget would take about 200 million steps.
    const int tabCount = 20000;
    pageTabWidget tabs;
    // The spy must exist before the first addTab(), which emits the one change expected while
    // filling.
    QSignalSpy changes(&tabs, &pageTabWidget::currentChanged);
    QList<QWidget*> pages;
    for (int index = 0; index < tabCount; ++index) {
        pages.append(new QWidget);
        QCOMPARE(tabs.addTab(pages.last(), QStringLiteral("Page %1").arg(index)), index);
    }
    QCOMPARE(tabs.count(), tabCount);
    // Only the first tab becomes current by being added; the other 19999 must not emit anything.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 0);
    for (int index : {0, 1, tabCount / 2, tabCount - 1}) {
        QCOMPARE(tabs.tabText(index), QStringLiteral("Page %1").arg(index));
        QCOMPARE(tabs.widget(index), pages.at(index));
        QCOMPARE(tabs.indexOf(pages.at(index)), index);
    }

    tabs.resize(600, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QVERIFY(scrollButtonsShown(*tabs.tabBar()));
    tabs.setCurrentIndex(tabCount - 1);
    // A jump across the whole bar is one change, whatever scrolling it causes.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toInt(), tabCount - 1);
    const QRect last = tabs.tabBar()->tabRect(tabCount - 1);
    QVERIFY(last.left() >= 0 && last.right() < tabAreaRight(*tabs.tabBar()));
}

void tst_pageTabs::matchesQtTabBar_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("current");

    const QStringList sample{"Texture Filtering", "Anti-Aliasing", "Shader Cache", "Debug"};
    // A single & marks a mnemonic and && stands for one visible ampersand, so these widths match
    // only if the bar measures titles as Qt does, not by their raw characters.
    const QStringList mixed{"A", "Page with a long name", "&Mnemonic", "Icons && more"};
    QTest::addRow("left to right") << sample << Qt::LeftToRight << 0;
    QTest::addRow("right to left") << sample << Qt::RightToLeft << 0;
    QTest::addRow("right to left, a middle tab current") << sample << Qt::RightToLeft << 2;
    QTest::addRow("short, long and marked titles") << mixed << Qt::LeftToRight << 1;
    QTest::addRow("short, long and marked titles, right to left") << mixed << Qt::RightToLeft << 3;
}

// Where its titles fit, the bar puts every tab where Qt's tab bar puts it, in either direction,
// and the pane shows the page where Qt's tab widget does.
void tst_pageTabs::matchesQtTabBar()
{
    QFETCH(QStringList, titles);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, current);
    pageTabWidget ours;
    QTabWidget qts;
    for (const QString& title : titles) {
        ours.addTab(new QWidget, title);
        qts.addTab(new QWidget, title);
    }
    // The casts give the list one element type, so both widgets go through exactly the same steps.
    for (QWidget* tabs : {static_cast<QWidget*>(&ours), static_cast<QWidget*>(&qts)}) {
        tabs->setLayoutDirection(direction);
        tabs->resize(640, 300);
        tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabs));
    }
    ours.setCurrentIndex(current);
    qts.setCurrentIndex(current);
    QCOMPARE(tabPlaces(ours), tabPlaces(qts));
    // The pages may sit at different depths below their tab widgets, so mapTo() brings both
    // corners into the tab widget's own coordinates before comparing.
    QCOMPARE(QRect(ours.currentWidget()->mapTo(&ours, QPoint()), ours.currentWidget()->size()),
             QRect(qts.currentWidget()->mapTo(&qts, QPoint()), qts.currentWidget()->size()));
}

void tst_pageTabs::rightToLeft_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<bool>("arrows");

    QTest::addRow("three tabs") << 3 << false;
    QTest::addRow("eight tabs, titles shortened") << 8 << false;
    QTest::addRow("a hundred tabs, scroll buttons") << 100 << true;
}

// Right to left, the first tab is at the right end and the others follow leftward; the scroll
// buttons sit at the left end, and the keys, clicks and scrolling follow the tabs.
void tst_pageTabs::rightToLeft()
{
    QFETCH(int, tabCount);
    QFETCH(bool, arrows);
    pageTabWidget tabs;
    tabs.setElideMode(Qt::ElideRight);
    tabs.setLayoutDirection(Qt::RightToLeft);
    for (int index = 0; index < tabCount; ++index)
        tabs.addTab(new QWidget, QStringLiteral("Page of settings %1").arg(index));
    tabs.resize(600, 300);
    tabs.show();
    tabs.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));

    pageTabBar* bar = tabs.tabBar();
    QCOMPARE(scrollButtonsShown(*bar), arrows);
    // right() is inclusive, so the outermost column of a widget 600 wide is 599.
    QCOMPARE(bar->mapTo(&tabs, bar->tabRect(0).topRight()).x(), tabs.width() - 1);
    for (int index = 1; index < tabCount; ++index) {
        // The neighbour check of layout() mirrored: each tab must end exactly one pixel before its
        // predecessor begins.
        QCOMPARE(bar->tabRect(index).right() + 1, bar->tabRect(index - 1).left());
        QCOMPARE(bar->tabAt(bar->tabRect(index).center()), index);
    }
    // Only visible buttons are checked, as a hidden one need not have been given a place.
    for (const QToolButton* button : bar->scrollButtons()) {
        if (button->isVisible())
            QVERIFY(button->geometry().right() < bar->width() / 2);
    }

    // The keys follow the screen, not the index: Left goes on from tab 0 to 1, and Right comes
    // back.
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(tabs.currentIndex(), 1);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(tabs.currentIndex(), 0);
    tabs.setCurrentIndex(tabCount - 1);
    const QRect last = bar->tabRect(tabCount - 1);
    // Without buttons the limit is -1, so that a tab starting at column 0 still passes the strict
    // comparison.
    const int areaLeft = arrows ? bar->scrollButtons().first()->geometry().right() : -1;
    QVERIFY(last.left() > areaLeft && last.right() < bar->width());
    // The last tab's neighbour must be in reach of the mouse too once the bar has scrolled to its
    // end: with a hundred tabs that is tab 98.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabCount - 2).center());
    QCOMPARE(tabs.currentIndex(), tabCount - 2);
    QVERIFY(tabs.currentWidget()->isVisible());
}

// A screen reader finds the bar as a page tab list and each tab by its whole title, however
// shortened it is drawn, with its tool tip, place and state, and can press a tab to show it.
void tst_pageTabs::accessibleTabs()
{
    const QStringList titles{"&Texture Filtering", "Anti-Aliasing && Multisampling", "Shader Cache Settings of the Driver"};
    pageTabWidget tabs;
    tabs.setElideMode(Qt::ElideRight);
    // addTab() returns the new index, which setTabToolTip() needs. The tip holds the title with
    // its & marks, and the description below is expected to keep them.
    for (const QString& title : titles)
        tabs.setTabToolTip(tabs.addTab(new QWidget, title), QStringLiteral("tip ") + title);
    tabs.setTabEnabled(1, false);
    tabs.resize(260, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    pageTabBar* bar = tabs.tabBar();
    // This guards the test itself: if the third title fitted, the name check below would not show
    // that shortened tabs still report their whole title.
    QVERIFY(bar->tabRect(2).width() < bar->fontMetrics().horizontalAdvance(titles.at(2)));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(&tabs);
    // Going from the widget to the bar and back by index must end at the same interface object.
    QCOMPARE(widget->child(widget->indexOfChild(list)), list);
    // The two scroll buttons count as children after the tabs: with three titles, 0 to 2 are tabs,
    // 3 and 4 are buttons, and 5 is out of range and must give null.
    QCOMPARE(list->childCount(), titles.size() + 2);
    const QStringList names{"Texture Filtering", "Anti-Aliasing & Multisampling", "Shader Cache Settings of the Driver"};
    for (int index = 0; index < titles.size(); ++index) {
        QAccessibleInterface* tab = list->child(index);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), names.at(index));
        QCOMPARE(tab->text(QAccessible::Description), QStringLiteral("tip ") + titles.at(index));
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), index);
        // Asking again must return the same object, since an assistive program may hold on to the
        // first one.
        QCOMPARE(list->child(index), tab);
        // Accessible rectangles are in screen coordinates, so the bar's own are mapped before
        // comparing.
        QCOMPARE(tab->rect(), QRect(bar->mapToGlobal(bar->tabRect(index).topLeft()), bar->tabRect(index).size()));
        QCOMPARE(tab->state().selected, index == 0);
        QCOMPARE(tab->state().disabled, index == 1);
    }
    for (int button = 0; button < 2; ++button) {
        QAccessibleInterface* scroll = list->child(titles.size() + button);
        QCOMPARE(scroll->role(), QAccessible::Button);
        QCOMPARE(list->indexOfChild(scroll), titles.size() + button);
    }
    QCOMPARE(list->child(titles.size() + 2), nullptr);
    // The list itself takes the name of the current tab, here still the first.
    QCOMPARE(list->text(QAccessible::Name), names.at(0));

    // Pressing a tab shows its page; a disabled tab stays unpressed.
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs.currentIndex(), 0);
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs.currentIndex(), 2);
    QVERIFY(tabs.currentWidget()->isVisible());
    QVERIFY(list->child(2)->state().selected);

    // The mouse resting on a shortened tab shows its tool tip.
    const QPoint at = bar->tabRect(2).center();
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &help);
    // The tip may appear some time after the event, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("tip ") + titles.at(2));
}

// Supplies a main() with a QApplication, which widgets need. The .moc file is included because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_pageTabs)
#include "tst_pageTabs.moc"
