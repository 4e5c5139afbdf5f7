#pragma once

#include <QDomNode>
#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QDomElement;
class configItem;
class drvTuner;
class storedElementIndex;

// One page of the panel: the groups, rows and settings of one Tab element.
class tab : public QWidget {
    Q_OBJECT

public:
    explicit tab(drvTuner* panel);
    ~tab() override;

    void buildPage(const QDomNode& tabElement, const QDomNode& configPrivate, const QString& adapterKey);
    // The same, with the stored elements already indexed once for every page of the description.
    void buildPage(const QDomNode& tabElement, const storedElementIndex& stored, const QString& adapterKey);
    void restoreDefaults();
    // Writes the page's modified settings: registry ones under `adapterKey`, the others as
    // children of `privateOut`.
    QList<configItem*> exportItems(QDomElement& privateOut, QString& adapterKey);  // the ones not saved

    QString& name() { return pageName; }
    QString& sourceName();
    const QList<configItem*>& items() const { return pageItems; }

private:
    // `depth` counts the Group and Layout elements around `element`; deeper ones are left out.
    void addChildren(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                     const QString& adapterKey, int depth);
    void addGroup(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                  const QString& adapterKey, int depth);
    void addLayout(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                   const QString& adapterKey, int depth);
    configItem* addItem(const QDomNode& element, QBoxLayout* layout, const storedElementIndex& stored,
                        const QString& adapterKey);

    QString pageName;
    QString genName;
    QList<configItem*> pageItems;
    drvTuner* panel = nullptr;
};
