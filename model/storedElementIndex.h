#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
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
    int first(QStringView name) const;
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
        uint32_t nameHash;
        bool consumed = false;
    };

    // The slot of the first element named `name` (of hash `hash`), or the empty slot where it goes.
    std::size_t slotOf(QStringView name, uint32_t hash) const;

    std::vector<storedElement> elements;
    // The first element of each name by a hash of the name, open addressing, a power of two long
    // and at most half full: 0 marks an empty slot, otherwise the element's number plus one. Settings
    // look up thousands of names, and a table of its own takes less than QHash's general one.
    std::vector<int> firstSlots;
};
