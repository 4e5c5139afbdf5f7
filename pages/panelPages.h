#pragma once

#include <QList>
#include <QObject>

class pageTabWidget;
class saveFlagHolder;
class settingsCore;
class tab;

// The pages of the panel in its tab widget. Every described page has its tab, titled, from the
// start; its widgets are built the first time it is shown (by mouse, keyboard or a call that
// makes it current), or when buildPage asks for them.
class panelPages : public QObject {
    Q_OBJECT

public:
    // One tab per page of `core` in `tabWidget`, none of them built yet.
    panelPages(settingsCore& core, pageTabWidget* tabWidget, saveFlagHolder* panel);
    ~panelPages() override;

    // Every page, built or not, in tab order.
    const QList<tab*>& pages() const { return tabs; }
    // Builds the widgets of page `index` unless they are built already.
    void buildPage(int index);

signals:
    // The widgets of page `index` have just been built.
    void pageBuilt(int index);

private:
    pageTabWidget* tabWidget = nullptr;
    QList<tab*> tabs;
};
