#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class QBoxLayout;
class QGroupBox;
class QLabel;
class configItem;
class saveFlagHolder;
class settingValues;
class settingsCore;
struct layoutNode;
struct pageDescription;

// One page of the panel: the groups, rows and settings of one Tab element, shown by their editors.
class tab : public QWidget {
    Q_OBJECT

public:
    explicit tab(saveFlagHolder* panel);
    ~tab() override;

    // Takes the page `page` of the loaded settings, named as described, without building its
    // widgets yet: buildWidgets does that, and the editors then follow the values.
    void takePage(settingsCore& core, int page);
    void buildWidgets();
    bool isBuilt() const { return built; }
    void restoreDefaults();

    const QString& name() const { return pageName; }
    const QString& sourceName() const;
    const QList<configItem*>& items() const { return pageItems; }
    // The item of `setting` on this page; null when the page does not show it (or is not built).
    configItem* itemOf(int setting) const { return itemsBySetting.value(setting); }
    // The label in front of the setting's control; null for check boxes and bit fields.
    QLabel* labelOf(int setting) const { return labelsBySetting.value(setting); }
    // Every group box of the page with the settings inside it, nested ones included.
    const QList<std::pair<QGroupBox*, QList<int>>>& groups() const { return groupBoxes; }

private:
    void build(settingsCore& core, const pageDescription& page);
    void takeNames(const pageDescription& page);
    void addChildren(const layoutNode& node, QBoxLayout* layout, settingValues& values);
    void addItem(int setting, QBoxLayout* layout, settingValues& values);
    // Brings the editor of `setting` to its value, when the setting is on this page.
    void showValue(int setting);

    // The loaded settings and the page of them that takePage gave, until the widgets are built.
    settingsCore* takenCore = nullptr;
    int takenPage = -1;
    bool built = false;
    QString pageName;
    QString genName;
    QList<configItem*> pageItems;
    QHash<int, configItem*> itemsBySetting;
    QHash<int, QLabel*> labelsBySetting;
    QList<std::pair<QGroupBox*, QList<int>>> groupBoxes;
    saveFlagHolder* panel = nullptr;
};
