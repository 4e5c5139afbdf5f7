#pragma once

#include <QHash>
#include <QString>

#include <vector>

class xmlDocument;

// The child elements of the previous configuration file's "Private" element in document order, by
// name and text, with the first of each name as firstChildElement finds it, so that each setting
// finds its element without walking all of them. Which of them a setting took is kept here, not
// in the document.
class storedElementIndex {
public:
    // No elements: no file, or one without "Private".
    storedElementIndex() = default;
    // The elements of `configFile`'s "Private" (of what came before the fault, when the file is not well-formed).
    explicit storedElementIndex(const xmlDocument& configFile);

    int count() const { return int(elements.size()); }
    const QString& name(int element) const { return elements[std::size_t(element)].name; }
    const QString& text(int element) const { return elements[std::size_t(element)].text; }
    // The first element of that name; -1 when there is none.
    int first(const QString& name) const { return firstByName.value(name, 0) - 1; }
    // The first element of the same name as `element` (itself when it is the first).
    int firstOfName(int element) const { return elements[std::size_t(element)].firstOfName; }

    // A setting took the element's text.
    bool isConsumed(int element) const { return elements[std::size_t(element)].consumed; }
    void markConsumed(int element) { elements[std::size_t(element)].consumed = true; }

private:
    struct storedElement {
        QString name;
        QString text;
        int firstOfName;
        bool consumed = false;
    };

    std::vector<storedElement> elements;
    // By name, the first element of that name plus one.
    QHash<QString, int> firstByName;
};
