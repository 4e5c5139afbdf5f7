#pragma once

#include "floorPage.h"

#include <QDialog>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

class QBoxLayout;
class QDomElement;
class QScrollArea;
class QTabWidget;
struct benchPaths;

// The least a window showing the same settings must do, with nothing but Qt and SQLite: parse the
// description and the previous configuration file with QDomDocument, read the adapter's registry
// values in one query, and build the same widgets, layouts, scroll areas and tabs as the panel.
class floorPanel : public QDialog {
public:
    // With `everyPage` false only the first page is built; every other tab holds an empty widget,
    // the least a window that builds a page when it is shown must have.
    floorPanel(const benchPaths& paths, const QString& adapterKey, bool everyPage = true);

    const std::vector<floorPage>& pages() const { return pageList; }
    // The previous file's elements that no setting took, by name and text, in file order.
    const QList<QPair<QString, QString>>& carriedOver() const { return unconsumed; }
    int settingCount() const { return settings; }
    QTabWidget* pageWidget() const { return tabWidget; }
    // Builds page `index`, left empty by a first-page floor, and makes it current: what a window
    // that builds a page when it is first shown must do at least.
    void showPage(int index);

private:
    // The widgets of one page in their scroll area; `page` takes the names of its settings.
    QScrollArea* pageArea(const QDomElement& tab, floorPage& page);
    void readConfigFile();
    void readRegistry(const QString& registryFile, const QString& adapterKey);
    void addChildren(const QDomElement& parent, QBoxLayout* layout, floorPage& page);
    void addGroup(const QDomElement& group, QBoxLayout* layout, floorPage& page);
    void addItem(const QDomElement& item, QBoxLayout* layout, floorPage& page);
    // The stored value of a setting: its registry value, else its element of the previous file; null when neither.
    QString storedValue(const QDomElement& item);
    void markEdited() { edited = true; }

    // Kept while the window lives, as the panel keeps its documents.
    QDomDocument description;
    QDomDocument config;
    QTabWidget* tabWidget = nullptr;
    std::vector<floorPage> pageList;
    QList<QPair<QString, QString>> previousElements;
    QHash<QString, int> firstElementByName;
    std::vector<bool> consumed;
    QList<QPair<QString, QString>> unconsumed;
    QHash<QString, qint32> registryValues;
    QString deviceText;
    int settings = 0;
    bool edited = false;
};
