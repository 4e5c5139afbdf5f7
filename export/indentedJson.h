#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <string>
#include <string_view>

// JSON text as QJsonDocument::toJson(QJsonDocument::Indented) writes it, four spaces a level, for a
// large document made once: the caller gives an object's members in key order, as QJsonObject keeps them.
class indentedJson {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Room for about this many bytes, so that a large document is not copied as it grows.
    void reserve(std::size_t bytes)
    {
        if (out.size() < bytes)
            out.resize(bytes);
    }
    // The next member of the open object, up to its value.
    void key(std::string_view name);
    // The next value of the open array.
    void arrayItem();
    void string(QStringView text);
    // A text, or null for a null text.
    void textOrNull(const QString& text);
    void number(int value);
    // The document, ended by a line break.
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
        if (used + count > out.size())
            out.resize(std::max(2 * out.size(), used + count));
        char* const at = out.data() + used;
        used += count;
        return at;
    }
    void put(char c) { *grow(1) = c; }
    void put(std::string_view text) { std::copy(text.begin(), text.end(), grow(text.size())); }

    std::string out;  // the text written is its first `used` bytes
    std::size_t used = 0;
    int depth = 0;
    bool firstMember = true;
};
