#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>

class QDomNode;

// The child elements of the previous configuration file's "Private" element by name, the first of
// each name as firstChildElement finds it, so that each setting finds its element without walking
// all of them.
class storedElementIndex {
public:
    explicit storedElementIndex(const QDomNode& configPrivate);

    // Null when no child element has that name.
    QDomElement first(const QString& name) const { return firstByName.value(name); }

private:
    QHash<QString, QDomElement> firstByName;
};
