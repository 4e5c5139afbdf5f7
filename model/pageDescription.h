#pragma once

#include "model/layoutNode.h"

#include <QList>
#include <QString>

// One Tab element: its title, its name in generated source, its arrangement, and its settings in
// document order, depth first.
struct pageDescription {
    QString name;     // "Name"; null when absent
    QString genName;  // "GenName"; null when absent
    layoutNode layout;
    QList<int> settings;  // indexes into the description's settings

    const QString& sourceName() const { return genName.isNull() ? name : genName; }
};
