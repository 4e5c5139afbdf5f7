#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <string_view>

// JSON text as QJsonDocument::toJson(QJsonDocument::Indented) writes it, four spaces a level, for a
// large document made once: the caller gives an object's members in key order, as QJsonObject keeps them.
class indentedJson {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Room for about this many bytes, so that a large document is not copied as it grows. The room
    // is left unwritten: memory of it that the text does not reach is never touched.
    void reserve(std::size_t bytes)
    {
        if (std::size_t(out.size()) < bytes)
            resizeRoom(bytes);
    }
    // The next member of the open object, up to its value.
    void key(std::string_view name);
    // The next value of the open array.
    void arrayItem();
    void string(QStringView text);
    // A text, or null for a null text.
    void textOrNull(const QString& text);
    void number(int value);
    // The document, ended by a line break: the bytes written, without a copy.
    QByteArray finished();

private:
    void opened();
    void closed(char bracket);
    void member();
    void escape(char16_t c);
    void hexEscape(char16_t c);
    void appendUtf8(char32_t c);
    // Room for `count` more bytes at the end, to be written through the pointer returned.
    char* grow(std::size_t count)
    {
        if (used + count > std::size_t(out.size()))
            resizeRoom(std::max(2 * std::size_t(out.size()), used + count));
        char* const at = room + used;
        used += count;
        return at;
    }
    void put(char c) { *grow(1) = c; }
    void put(std::string_view text) { std::copy(text.begin(), text.end(), grow(text.size())); }
    void resizeRoom(std::size_t bytes)
    {
        out.resize(qsizetype(bytes));  // new bytes stay as they are: no fill
        room = out.data();
    }

    QByteArray out;  // the text written is its first `used` bytes
    char* room = nullptr;  // out's bytes, kept so that a write does not ask whether out is shared
    std::size_t used = 0;
    int depth = 0;
    bool firstMember = true;
};
