#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <memory>
#include <string_view>

class QIODevice;

// JSON text as QJsonDocument::toJson(QJsonDocument::Indented) writes it, four spaces a level, for a
// large document made once: the caller gives an object's members in key order, as QJsonObject keeps them.
// The text goes to the device in pieces as it is made, so that a large document is never held whole.
class indentedJson {
public:
    explicit indentedJson(QIODevice& device) : device(device), room(new char[pieceSize]), roomSize(pieceSize) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The next member of the open object, up to its value.
    void key(std::string_view name);
    // The next value of the open array.
    void arrayItem();
    void string(QStringView text);
    // A text, or null for a null text.
    void textOrNull(const QString& text);
    void number(int value);
    // Ends the document with a line break and writes what is left of it; false when the device
    // refused a write.
    bool finished();

private:
    static constexpr std::size_t pieceSize = 64 * 1024;

    void opened();
    void closed(char bracket);
    void member();
    // The rest of a text from `from` on, the first character there escaped or beyond ASCII; then its quote.
    void escapedRest(const char16_t* chars, qsizetype size, qsizetype from);
    void escape(char16_t c);
    void hexEscape(char16_t c);
    void appendUtf8(char32_t c);
    // Room for `count` more bytes at the end, to be written through the pointer returned.
    char* grow(std::size_t count)
    {
        if (used + count > roomSize)
            makeRoom(count);
        char* const at = room.get() + used;
        used += count;
        return at;
    }
    // Writes out the bytes held, and makes the room larger for a piece of text larger than it.
    void makeRoom(std::size_t count);
    void put(char c) { *grow(1) = c; }
    void put(std::string_view text) { std::copy(text.begin(), text.end(), grow(text.size())); }

    QIODevice& device;
    std::unique_ptr<char[]> room;  // left unfilled: only what is written is touched
    std::size_t roomSize = 0;
    std::size_t used = 0;  // the bytes of room not yet written out
    bool writeRefused = false;
    int depth = 0;
    bool firstMember = true;
};
