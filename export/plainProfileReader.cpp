#include "export/plainProfileReader.h"

#include "export/profileNames.h"
#include "model/xmlReadLimits.h"
#include "xml/pooledTexts.h"
#include "xml/xmlDocument.h"
#include "xml/xmlEncoding.h"
#include "xml/xmlNode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

#include <array>
#include <cstring>

namespace {
// A byte of a tag outside its values that QXmlStreamReader, reading namespaces, takes as the
// project's reader does: the ASCII letters, digits, '.', '-' and '_' of plain names, white space,
// and the '/' of an empty-element tag. Not ':', which names a namespace.
constexpr std::array<bool, 256> plainTagBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0; c < 256; ++c)
        plain[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                                c == '-' || c == '_' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/';
    return plain;
}();

// Looked up in a table: every byte of every tag outside its values is asked about.
bool isPlainTagByte(char c) { return plainTagBytes[static_cast<unsigned char>(c)]; }

// Goes through the bytes of the file from tag to tag.
class tagCursor {
public:
    tagCursor(QByteArrayView bytes, qsizetype start) : bytes(bytes), at(start) {}

    // Moves to the next '<'; false when there is none.
    bool toNextTag()
    {
        const void* found = std::memchr(bytes.data() + at, '<', std::size_t(bytes.size() - at));
        at = found ? static_cast<const char*>(found) - bytes.data() : bytes.size();
        return found != nullptr;
    }
    bool atText(QByteArrayView text) const { return bytes.sliced(at).startsWith(text); }
    // The bytes from here up to `closing`; empty when it does not come.
    QByteArrayView upTo(QByteArrayView closing) const
    {
        const qsizetype end = bytes.indexOf(closing, at);
        return end < 0 ? QByteArrayView() : bytes.sliced(at, end - at);
    }
    // Moves past `closing`; false when it does not come.
    bool skipPast(QByteArrayView closing)
    {
        const qsizetype end = bytes.indexOf(closing, at);
        at = end < 0 ? at : end + closing.size();
        return end >= 0;
    }
    // Reads the tag at '<' up to its '>': true for a plain empty-element tag (`<Name .../>`) of at
    // most maxAttributesPerTag attributes with plain names (isPlainTagByte), none declaring a
    // namespace; `emptyElement` false for a start tag that is plain otherwise.
    bool readPlainTag(bool& emptyElement)
    {
        const char* const data = bytes.data();
        const qsizetype size = bytes.size();
        int equalSigns = 0;
        for (qsizetype i = at + 1; i < size; ++i) {
            const char c = data[i];
            if (isPlainTagByte(c)) {
                if (c == 'x' && bytes.sliced(i).startsWith("xmlns"))
                    return false;
            } else if (c == '"' || c == '\'') {
                // A value leapt over: the names around it are what is checked.
                const void* close = std::memchr(data + i + 1, c, std::size_t(size - i - 1));
                if (!close)
                    return false;
                i = static_cast<const char*>(close) - data;
            } else if (c == '=') {
                if (++equalSigns > maxAttributesPerTag)
                    return false;
            } else if (c == '>') {
                emptyElement = data[i - 1] == '/';
                at = i + 1;
                return true;
            } else {
                return false;
            }
        }
        return false;
    }
    // What follows the tags read: whether it holds no processing instruction and no comment that
    // opens with "<!-->" or "<!--->", which the count of attributes before QXmlStreamReader takes
    // as closed there.
    bool restIsPlain() const
    {
        return bytes.indexOf("<?", at) < 0 && bytes.indexOf("<!-->", at) < 0 && bytes.indexOf("<!--->", at) < 0;
    }
    // Where the cursor is in the file.
    qsizetype offset() const { return at; }

private:
    QByteArrayView bytes;
    qsizetype at = 0;
};

// Whether the XML declaration names no encoding or UTF-8, spelled as QXmlStreamReader takes it.
bool namesUtf8OrNone(QByteArrayView declaration)
{
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0)
        return true;
    QByteArrayView rest = declaration.sliced(name + 8).trimmed();
    if (!rest.startsWith('='))
        return false;
    rest = rest.sliced(1).trimmed();
    if (rest.size() < 7 || (rest[0] != '"' && rest[0] != '\'') || rest[6] != rest[0])
        return false;
    return rest.sliced(1, 5).compare("UTF-8", Qt::CaseInsensitive) == 0;
}

// Moves past what comes before the root element to its tag: the XML declaration and comments (not
// one that opens with "<!-->" or "<!--->", see restIsPlain).
bool toRootTag(tagCursor& cursor)
{
    bool first = true;
    while (cursor.toNextTag()) {
        if (first && (cursor.atText("<?xml ") || cursor.atText("<?xml\t") || cursor.atText("<?xml\r") ||
                      cursor.atText("<?xml\n"))) {
            if (!namesUtf8OrNone(cursor.upTo("?>")) || !cursor.skipPast("?>"))
                return false;
        } else if (cursor.atText("<!--")) {
            if (cursor.atText("<!-->") || cursor.atText("<!--->") || !cursor.skipPast("<!--") || !cursor.skipPast("-->"))
                return false;
        } else {
            return !cursor.atText("<?") && !cursor.atText("<!");
        }
        first = false;
    }
    return false;
}
}  // namespace

std::optional<profile> readPlainProfile(const QByteArray& text)
{
    // The tags are found in the bytes themselves: only for a file read as it is.
    const xmlText read = utf8TextOf(text);
    if (!read.error.isEmpty() || read.bytes.constData() != text.constData())
        return std::nullopt;
    xmlDocument document;
    if (!document.read(text))
        return std::nullopt;
    const xmlNode root = document.documentElement();
    if (root.tagName() != profileNames::root || root.attributeView(profileNames::version) != QString::number(profile::version))
        return std::nullopt;
    const QStringView target = root.attributeView(profileNames::target);
    if (target != profileNames::openGL && target != profileNames::openGLES)
        return std::nullopt;

    tagCursor cursor(text, read.start);
    bool emptyRoot = false;
    if (!toRootTag(cursor) || !cursor.readPlainTag(emptyRoot))
        return std::nullopt;
    profile content;
    content.oesTarget = target == profileNames::openGLES;
    // The entries' list and their names' set made once at their size: grown as read, their old
    // blocks would be touched too.
    qsizetype elements = 0;
    for (xmlNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        elements += node.toElement().isNull() ? 0 : 1;
    content.entries.reserve(elements);
    QSet<QStringView> names;
    names.reserve(elements);
    // The entries' texts copied into a few shared blocks rather than an allocation each.
    pooledTexts pool;
    // The names looked up once: each entry's attributes are then told by their index, in one pass.
    const xmlDocument::nameKey settingKey = document.keyOf(profileNames::setting);
    const xmlDocument::nameKey mangledNameKey = document.keyOf(profileNames::mangledName);
    const xmlDocument::nameKey nameKey = document.keyOf(profileNames::name);
    const xmlDocument::nameKey valueKey = document.keyOf(profileNames::value);
    const xmlDocument::nameKey labelKey = document.keyOf(profileNames::label);
    for (xmlNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.toElement().isNull()) {
            // Text between the entries is passed over; a comment, CDATA section or instruction is not plain.
            if (node.nodeName() != QLatin1String("#text"))
                return std::nullopt;
            continue;
        }
        // Texts hold no '<', so the next tag is this element's.
        bool emptyElement = false;
        if (!node.isElement(settingKey) || !cursor.toNextTag() || cursor.atText("</") ||
            !cursor.readPlainTag(emptyElement) || !emptyElement)
            return std::nullopt;
        // An attribute the element does not have stays a null view.
        QStringView mangledName, name, value, label;
        node.forEachAttribute([&](xmlDocument::nameKey key, QStringView text) {
            if (key == mangledNameKey)
                mangledName = text;
            else if (key == nameKey)
                name = text;
            else if (key == valueKey)
                value = text;
            else if (key == labelKey)
                label = text;
        });
        const qsizetype known = names.size();
        if (mangledName.isEmpty() || value.isNull() || (names.insert(mangledName), names.size() == known))
            return std::nullopt;
        content.entries.append({pool.kept(mangledName), pool.kept(name), pool.kept(value),
                                document.lineOf(cursor.offset()), pool.kept(label)});
    }
    if (!cursor.restIsPlain())
        return std::nullopt;
    return content;
}
