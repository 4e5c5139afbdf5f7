#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string>

// JSON text as QJsonDocument::toJson(QJsonDocument::Indented) writes it, four spaces a level, for a
// large document made once: the caller gives an object's members in key order, as QJsonObject keeps them.
class indentedJson {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The next member of the open object, up to its value.
    void key(const char* name);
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

    std::string out;
    int depth = 0;
    bool firstMember = true;
};
