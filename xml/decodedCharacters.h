#pragma once

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>

// Decoded characters, written in place one after the other: the room grows seldom, by copying what
// is kept, and is never cleared, so that the many short values and texts of a document cost no
// allocation and no call each. `size` counts the characters kept; those past it are free.
struct decodedCharacters {
    qsizetype size = 0;

    // Where `count` more characters go, after those kept; valid until the next call. Characters
    // written there stay until they are overwritten, as the room grows too.
    char16_t* extend(qsizetype count)
    {
        if (size + count > capacity)
            grow(size + count);
        return room.get() + size;
    }
    void append(char16_t c)
    {
        *extend(1) = c;
        ++size;
    }
    void append(QStringView text)
    {
        std::copy(text.utf16(), text.utf16() + text.size(), extend(text.size()));
        size += text.size();
    }
    void reserve(qsizetype count)
    {
        if (count > capacity)
            grow(count);
    }
    const char16_t* data() const { return room.get(); }
    QStringView view(qsizetype from = 0) const { return QStringView(room.get() + from, size - from); }

private:
    void grow(qsizetype needed)
    {
        const qsizetype grown = std::max(needed, 2 * capacity);
        // Not filled: only what is written is read. What was written past the characters kept is
        // copied too, as a reader writes ahead before it keeps what it wrote.
        std::unique_ptr<char16_t[]> larger(new char16_t[std::size_t(grown)]);
        if (capacity > 0)
            std::memcpy(larger.get(), room.get(), std::size_t(capacity) * sizeof(char16_t));
        room = std::move(larger);
        capacity = grown;
    }

    std::unique_ptr<char16_t[]> room;
    qsizetype capacity = 0;
};
