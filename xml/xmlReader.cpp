#include "xml/xmlReader.h"

#include "xml/sameBytes.h"
#include "xml/xmlCharacters.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// An entity expands to no more characters than this, the entities it refers to counted.
constexpr qsizetype entityExpansionLimit = 4096;

// What a byte is to the reader, looked up at once in the loops that go byte by byte. A byte of a
// character beyond ASCII is a name character here: the name is then decoded and checked whole.
enum byteClass : unsigned short {
    space = 1,
    nameStart = 2,
    nameCharacter = 4,
    endsText = 8,        // '<', '&', '>'
    endsValue = 16,      // '<', '&', quotes, tab and line ends
    forbidden = 32,      // a control character XML does not allow
    carriageReturn = 64,
    beyondAscii = 128,
    // Not a delimiter: an attribute name, which QDomDocument does not check further, may hold it.
    inAttributeName = 256,
    // Read as it is, one character, in a text or an attribute value: ASCII that is neither a
    // delimiter there nor a character that needs a check or a change.
    plainInText = 512,
    plainInValue = 1024,
    // Most bytes of a name.
    letterOrDigit = 2048,
};

constexpr std::array<unsigned short, 256> byteClasses = [] {
    std::array<unsigned short, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned short found = 0;
        if (c > ' ' && std::string_view("&#'\"<>[]=%/;?!^|,()+*").find(char(c)) == std::string_view::npos)
            found |= inAttributeName;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            found |= space;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80)
            found |= nameStart | nameCharacter;
        // A colon may stand in a name but, as QDomDocument reads it, not start one.
        if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':')
            found |= nameCharacter;
        if (c == '<' || c == '&' || c == '>')
            found |= endsText;
        if (c == '<' || c == '&' || c == '"' || c == '\'' || c == '\t' || c == '\n' || c == '\r')
            found |= endsValue;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            found |= forbidden;
        if (c == '\r')
            found |= carriageReturn;
        if (c >= 0x80)
            found |= beyondAscii;
        const bool printable = c >= 0x20 && c < 0x80;
        if ((printable && c != '<' && c != '&' && c != '>') || c == '\t' || c == '\n')
            found |= plainInText;
        if (printable && c != '<' && c != '&' && c != '"' && c != '\'')
            found |= plainInValue;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            found |= letterOrDigit;
        classes[std::size_t(c)] = found;
    }
    return classes;
}();

// Takes an unsigned char because a plain char may be negative for bytes from 0x80 on and would
// then index outside the table.
bool isOf(unsigned char c, byteClass wanted) { return byteClasses[c] & wanted; }

// Where the first byte from `at` on that is not plain in a text (or an attribute value) lies; the
// end when there is none. The bytes up to there are widened to characters on the way, written to
// `out` past the characters it keeps: its caller keeps them (adds to its size) when they are what it
// wants. Sixteen bytes at a time where SSE2 is at hand: a control character, a byte beyond ASCII or
// a delimiter stops that, and the byte is then looked up.
template <byteClass plain>
Q_ALWAYS_INLINE qsizetype widenPlain(QByteArrayView input, qsizetype at, decodedCharacters& out)
{
    static_assert(plain == plainInText || plain == plainInValue);
    const auto* const bytes = reinterpret_cast<const unsigned char*>(input.data());
    const qsizetype size = input.size();
    const qsizetype from = at;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i lessThan = _mm_set1_epi8('<');
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i closing = _mm_set1_epi8(plain == plainInText ? '>' : '"');
    const __m128i apostrophe = _mm_set1_epi8(plain == plainInText ? '>' : '\'');
    while (at + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        char16_t* const to = out.extend(at - from + 16) + (at - from);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(block, zero));
        // Compared as signed bytes, those beyond ASCII are below the space too.
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(block, space), _mm_cmpeq_epi8(block, lessThan)),
                         _mm_or_si128(_mm_cmpeq_epi8(block, ampersand),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, closing), _mm_cmpeq_epi8(block, apostrophe))));
        const int found = _mm_movemask_epi8(stops);
        if (found == 0) {
            at += 16;
            continue;
        }
        at += qCountTrailingZeroBits(uint(found));
        // A tab or a line feed in a text: widened as it is.
        if (!isOf(bytes[at], plain))
            return at;
        ++at;
    }
#endif
    for (; at < size && isOf(bytes[at], plain); ++at)
        out.extend(at - from + 1)[at - from] = bytes[at];
    return at;
}

#if defined(__SSE2__)
// Whether each byte of the block lies in [low, low + count): shifted so that a signed comparison tells.
Q_ALWAYS_INLINE __m128i bytesInRange(__m128i block, char low, char count)
{
    return _mm_cmplt_epi8(_mm_add_epi8(block, _mm_set1_epi8(char(0x80 - low))), _mm_set1_epi8(char(count - 0x80)));
}
#endif

// Where the first byte from `at` on that is not of the `kind` lies; the end when there is none.
// Where SSE2 is at hand, sixteen bytes at a time first: `inBlock` marks a block's bytes of the class.
template <typename blockTest>
Q_ALWAYS_INLINE qsizetype endOfRun(QByteArrayView input, qsizetype at, byteClass kind, [[maybe_unused]] blockTest inBlock)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(input.data());
    const qsizetype size = input.size();
#if defined(__SSE2__)
    while (at + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const int others = _mm_movemask_epi8(inBlock(block)) ^ 0xFFFF;
        if (others != 0)
            return at + qCountTrailingZeroBits(uint(others));
        at += 16;
    }
#endif
    while (at < size && isOf(bytes[at], kind))
        ++at;
    return at;
}

// Where the first byte from `at` on that is no ASCII letter, digit or '_' lies; the end when there
// is none.
Q_ALWAYS_INLINE qsizetype endOfLettersAndDigits(QByteArrayView input, qsizetype at)
{
    return endOfRun(input, at, letterOrDigit, [](auto block) {
#if defined(__SSE2__)
        const __m128i letters = bytesInRange(_mm_or_si128(block, _mm_set1_epi8(0x20)), 'a', 26);
        return _mm_or_si128(_mm_or_si128(letters, bytesInRange(block, '0', 10)), _mm_cmpeq_epi8(block, _mm_set1_epi8('_')));
#else
        return block;
#endif
    });
}

// Where the first byte from `at` on that is no white space lies (indentation, mostly); the end when
// there is none.
Q_ALWAYS_INLINE qsizetype endOfSpace(QByteArrayView input, qsizetype at)
{
    return endOfRun(input, at, space, [](auto block) {
#if defined(__SSE2__)
        const auto is = [block](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
        return _mm_or_si128(_mm_or_si128(is(' '), is('\n')), _mm_or_si128(is('\t'), is('\r')));
#else
        return block;
#endif
    });
}

// Where a name of ASCII letters, digits and '_' that starts at `at` ends, when a byte that no name
// (as `within` tells) holds ends it, or the end of the input; -1 when the name is not of that kind.
// Most names are: read without a look at colons or characters beyond ASCII.
Q_ALWAYS_INLINE qsizetype endOfPlainName(QByteArrayView input, qsizetype at, byteClass within)
{
    constexpr unsigned short letterOrUnderscore = nameStart | letterOrDigit;
    if (at >= input.size() || (byteClasses[static_cast<unsigned char>(input[at])] & letterOrUnderscore) != letterOrUnderscore)
        return -1;
    const qsizetype end = endOfLettersAndDigits(input, at + 1);
    return end >= input.size() || !isOf(static_cast<unsigned char>(input[end]), within) ? end : -1;
}

// Bytes that cannot start an attribute name, though they may stand in one.
bool startsNoAttributeName(unsigned char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; }

// Whether the tags in an entity's text close every element they start and no other, checked before
// the text is read: an entity that does not is a fault before any of its nodes is reported.
bool balancedMarkup(QByteArrayView text)
{
    // Counts elements open at this point. "<b>x</b>" goes 1, 0 and passes; "</b><b>" falls to -1
    // and is refused at once, although its tags would add up to 0. Names are not compared here;
    // readEndTag does that when the text is read.
    int depth = 0;
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at + 1)) {
        const QByteArrayView rest = text.sliced(at);
        // Moves the search past a section whose '<' characters are not tags. When the section is
        // not closed, `at` goes to the last byte, so the loop ends and the fault is left to the
        // method that reads the section.
        const auto skipPast = [&](QByteArrayView closing) {
            const qsizetype end = text.indexOf(closing, at);
            at = end < 0 ? text.size() - 1 : end;
        };
        if (rest.startsWith("<!--"))
            skipPast("-->");
        else if (rest.startsWith("<![CDATA["))
            skipPast("]]>");
        else if (rest.startsWith("<?"))
            skipPast("?>");
        else if (rest.startsWith("</"))
            --depth;
        else {
            // "<br/>" leaves the depth as it was, for the byte before its '>' is '/'. A tag
            // without any '>' counts as opened, which makes the result false.
            const qsizetype end = text.indexOf('>', at);
            if (end < 0 || text[end - 1] != '/')
                ++depth;
        }
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// A name whose bytes go beyond ASCII, checked character by character.
bool isNameBeyondAscii(QByteArrayView name)
{
    // Goes by whole code points, since a character beyond U+FFFF is two units in a QString and
    // neither unit could be judged alone.
    const QList<uint> characters = QString::fromUtf8(name).toUcs4();
    if (characters.isEmpty() || !isXmlNameStartCharacter(characters.front()))
        return false;
    return std::all_of(characters.begin(), characters.end(), [](uint c) { return isXmlNameCharacter(c); });
}

QString quotedName(QByteArrayView name) { return QLatin1Char('\'') + QString::fromUtf8(name) + QLatin1Char('\''); }
}  // namespace

// Keeps a view of `text`, and the names on `openNames` are views too, so the caller's bytes must
// stay in place and unchanged until this returns. The text must already be known to be UTF-8:
// appendDecoded relies on it. The && chain stops at the first stage that fails, and the fault it
// recorded is what is returned.
xmlFault xmlReader::read(QByteArrayView text)
{
    input = text;
    at = 0;
    if (readDeclaration() && readMisc(true)) {
        if (at >= input.size())
            fail(QStringLiteral("The document has no root element."));
        else if (readElements() && readMisc(false) && at < input.size())
            fail(QStringLiteral("Extra content after the root element."));
    }
    return fault;
}

// Returns false so that a caller can write `return fail(...)`. A later call would overwrite the
// fault, so a method that gets false has to return without reading on.
bool xmlReader::fail(const QString& message)
{
    fault = {documentOffset(), message};
    return false;
}

// Moves the cursor first because `fail` takes the offset from it. Inside an entity's text
// `position` makes no difference to the offset: documentOffset gives the place of the outermost
// reference there.
bool xmlReader::failAt(qsizetype position, const QString& message)
{
    at = position;
    return fail(message);
}

bool xmlReader::readDeclaration()
{
    // The declaration may be left out, which is no fault. The white space after "<?xml" is
    // required so that a target such as "xml-stylesheet" is left to readMisc as a processing
    // instruction.
    if (!atText("<?xml") || at + 5 >= input.size() || !isOf(byteAt(at + 5), space))
        return true;
    at += 5;
    // Reads white space, a name, '=' and a quoted value. On false the cursor may stand anywhere
    // within these, so a caller for whom the part is optional has to put it back.
    const auto pseudoAttribute = [this](QByteArrayView name, QByteArrayView& value) {
        if (!skipSpace() || !atText(name))
            return false;
        at += name.size();
        skipSpace();
        if (!atText("="))
            return false;
        ++at;
        skipSpace();
        return readQuoted(value);
    };
    QByteArrayView value;
    if (!pseudoAttribute("version", value))
        return fail(QStringLiteral("The XML declaration has no version."));
    if (value != "1.0")
        return fail(QStringLiteral("Unsupported XML version."));
    // Going back also gives back the white space, which the attempt at "standalone" needs in front
    // of it. The encoding's value is read past and not used, as the bytes are taken as UTF-8
    // whatever it says.
    const qsizetype beforeEncoding = at;
    if (!pseudoAttribute("encoding", value))
        at = beforeEncoding;
    const qsizetype beforeStandalone = at;
    if (!pseudoAttribute("standalone", value))
        at = beforeStandalone;
    else if (value != "yes" && value != "no")
        return fail(QStringLiteral("Standalone accepts only yes or no."));
    skipSpace();
    if (!atText("?>"))
        return fail(QStringLiteral("The XML declaration is not closed."));
    at += 2;
    return true;
}

// Before the root it returns true with the cursor on the '<' of the root's start tag, or at the
// end of the input, which `read` then reports as a missing root. After the root the end of the
// input is the one way to succeed.
bool xmlReader::readMisc(bool beforeRoot)
{
    // Allows one document type at most: a second "<!DOCTYPE" matches no branch below and ends in
    // the fault for content before the root.
    bool typeRead = false;
    for (;;) {
        skipSpace();
        if (at >= input.size())
            return true;
        if (atText("<!--")) {
            if (!readComment())
                return false;
        } else if (atText("<?")) {
            if (!readProcessingInstruction())
                return false;
        } else if (beforeRoot && !typeRead && atText("<!DOCTYPE")) {
            if (!readDocumentType())
                return false;
            typeRead = true;
        } else if (beforeRoot && input[at] == '<' && !atText("<!")) {
            return true;
        } else {
            return fail(beforeRoot ? QStringLiteral("Content before the root element.")
                                   : QStringLiteral("Extra content after the root element."));
        }
    }
}

bool xmlReader::readElements()
{
    if (!readStartTag())
        return false;
    while (!openNames.empty()) {
        if (at >= input.size()) {
            if (enclosing.empty())
                return fail(QStringLiteral("The document ends inside an element."));
            if (openNames.size() != enclosing.back().openElements)
                return fail(QStringLiteral("An entity ends inside an element it started."));
            leaveEntity();
            continue;
        }
        if (input[at] != '<') {
            // Mostly a text is the indentation between elements, which is no node.
            if (pendingOffset < 0 && byteAt(at) <= ' ') {
                const qsizetype end = endOfSpace(input, at);
                if (end < input.size() && input[end] == '<') {
                    at = end;
                    continue;
                }
            }
            if (!readText())
                return false;
            continue;
        }
        flushText();
        // The byte after '<' tells the markup apart; most often it starts a name.
        const char next = at + 1 < input.size() ? input[at + 1] : '\0';
        bool read = false;
        if (next == '/')
            read = readEndTag();
        else if (next == '?')
            read = readProcessingInstruction();
        else if (next != '!')
            read = readStartTag();
        else if (atText("<!--"))
            read = readComment();
        else if (atText("<![CDATA["))
            read = readCdata();
        else
            read = fail(QStringLiteral("A declaration inside an element."));
        if (!read)
            return false;
    }
    return true;
}

bool xmlReader::readStartTag()
{
    const qsizetype tagOffset = documentOffset();
    ++at;
    // Mostly the element is named as the one that followed the last of the name before did.
    int predicted = lastElement >= 0 && std::size_t(lastElement) < successors.size() ? successors[std::size_t(lastElement)] : -1;
    QByteArrayView name;
    if (predicted >= 0) {
        const std::string_view known = nameTable.bytes(predicted);
        const qsizetype end = at + qsizetype(known.size());
        if (end < input.size() && !isOf(byteAt(end), nameCharacter) && sameBytes(input.data() + at, known.data(), known.size())) {
            name = input.sliced(at, end - at);
            at = end;
        } else {
            predicted = -1;
        }
    }
    if (predicted < 0) {
        name = readName();
        if (name.isEmpty())
            return fail(QStringLiteral("An element without a valid name."));
    }
    const auto elementName = std::size_t(predicted >= 0 ? predicted : nameTable.add(name));
    if (lastElement >= 0) {
        if (std::size_t(lastElement) >= successors.size())
            successors.resize(std::size_t(lastElement) + 1, -1);
        successors[std::size_t(lastElement)] = int(elementName);
    }
    lastElement = int(elementName);
    // None yet for a name whose tags had no attributes.
    static const std::vector<int> noShape;
    const std::vector<int>& shape = elementName < shapes.size() ? shapes[elementName] : noShape;
    const int* const shapeNames = shape.data();
    const std::size_t shapeSize = shape.size();
    attributes.clear();
    names.clear();
    // While the attributes are those of the shape, in its order, they are known to differ.
    bool inShape = true;
    const auto leaveShape = [&] {
        if (!inShape)
            return;
        inShape = false;
        for (const xmlBuilder::attribute& known : attributes)
            names.addNew(known.name);
    };
    bool isEmpty = false;
    for (;;) {
        // Mostly an attribute is one space, a plain name, '=' and a quoted value of ASCII that needs
        // no decoding: read at once, as the steps below would read it.
        if (at < input.size() && input[at] == ' ') {
            const qsizetype nameStart = at + 1;
            // Mostly the name is the one that stood here in the last tag of the element's name.
            int nameIndex = -1;
            qsizetype nameEnd = -1;
            const std::size_t count = attributes.size();
            if (inShape && count < shapeSize) {
                const std::string_view known = nameTable.bytes(shapeNames[count]);
                const qsizetype knownEnd = nameStart + qsizetype(known.size());
                if (knownEnd < input.size() && input[knownEnd] == '=' &&
                    sameBytes(input.data() + nameStart, known.data(), known.size())) {
                    nameIndex = shapeNames[count];
                    nameEnd = knownEnd;
                }
            }
            if (nameIndex < 0)
                nameEnd = endOfPlainName(input, nameStart, inAttributeName);
            if (nameEnd >= 0 && nameEnd + 1 < input.size() && input[nameEnd] == '=' &&
                (input[nameEnd + 1] == '"' || input[nameEnd + 1] == '\'')) {
                const qsizetype valueEnd = widenPlain<plainInValue>(input, nameEnd + 2, store);
                if (valueEnd < input.size() && input[valueEnd] == input[nameEnd + 1]) {
                    if (nameIndex < 0) {
                        const QByteArrayView attributeName = input.sliced(nameStart, nameEnd - nameStart);
                        nameIndex = nameTable.add(attributeName);
                        leaveShape();
                        if (!names.addNew(nameIndex))
                            return failAt(nameStart, QStringLiteral("Attribute %1 redefined.").arg(quotedName(attributeName)));
                    }
                    attributes.push_back({nameIndex, {store.size, valueEnd - nameEnd - 2}});
                    store.size += valueEnd - nameEnd - 2;
                    at = valueEnd + 1;
                    continue;
                }
            }
        }
        const bool spaced = skipSpace();
        if (at >= input.size())
            return fail(QStringLiteral("The document ends inside a tag."));
        if (input[at] == '>') {
            ++at;
            break;
        }
        if (input[at] == '/' && at + 1 < input.size() && input[at + 1] == '>') {
            at += 2;
            isEmpty = true;
            break;
        }
        const qsizetype nameStart = at;
        const QByteArrayView attributeName = readName(nameRule::attribute);
        if (!spaced || attributeName.isEmpty())
            return fail(QStringLiteral("Expected an attribute name."));
        skipSpace();
        if (at >= input.size() || input[at] != '=')
            return fail(QStringLiteral("Expected '=' after the attribute name."));
        ++at;
        skipSpace();
        const qsizetype start = store.size;
        if (!readAttributeValue(store))
            return false;
        const int nameIndex = nameTable.add(attributeName);
        leaveShape();
        if (!names.addNew(nameIndex))
            return failAt(nameStart, QStringLiteral("Attribute %1 redefined.").arg(quotedName(attributeName)));
        attributes.push_back({nameIndex, {start, store.size - start}});
    }
    // The attributes written are the shape the next tag of the name is first compared with.
    if (!inShape || attributes.size() != shapeSize) {
        if (elementName >= shapes.size())
            shapes.resize(elementName + 1);
        std::vector<int>& kept = shapes[elementName];
        kept.clear();
        for (const xmlBuilder::attribute& written : attributes)
            kept.push_back(written.name);
    }
    if (!attributeDefaults.isEmpty()) {
        leaveShape();
        const auto defaults = attributeDefaults.constFind(name.toByteArray());
        if (defaults != attributeDefaults.cend()) {
            for (const attributeDefault& given : *defaults) {
                const int nameIndex = nameTable.add(given.name);
                if (names.addNew(nameIndex)) {
                    attributes.push_back({nameIndex, {store.size, given.value.size()}});
                    store.append(given.value);
                }
            }
        }
    }
    builder.startElement(int(elementName), tagOffset, attributes.data(), attributes.size());
    if (isEmpty)
        builder.endElement();
    else
        openNames.push_back(name);
    return true;
}

Q_ALWAYS_INLINE bool xmlReader::readEndTag()
{
    const qsizetype start = at;
    at += 2;
    if (!enclosing.empty() && openNames.size() <= enclosing.back().openElements)
        return fail(QStringLiteral("An entity ends an element it did not start."));
    // Mostly the name is the open element's, the byte after it none of a name: no need to read it.
    const QByteArrayView open = openNames.back();
    const qsizetype after = at + open.size();
    if (after < input.size() && !isOf(byteAt(after), nameCharacter) && sameBytes(input.data() + at, open.data(), std::size_t(open.size())))
        at = after;
    else if (readName() != open)
        return failAt(start, QStringLiteral("Opening and ending tag mismatch."));
    skipSpace();
    if (at >= input.size() || input[at] != '>')
        return fail(QStringLiteral("Expected '>' to end the tag."));
    ++at;
    openNames.pop_back();
    builder.endElement();
    return true;
}

Q_ALWAYS_INLINE bool xmlReader::readText()
{
    if (pendingOffset < 0) {
        pendingOffset = documentOffset();
        pendingStart = store.size;
    }
    while (at < input.size()) {
        if (!appendRun(store, true)) {
            flushText();
            return false;
        }
        if (at >= input.size() || input[at] == '<')
            return true;
        if (input[at] == '&') {
            const std::size_t entityDepth = enclosing.size();
            if (!readReference(store, false))
                return false;
            // An entity's text is read on by readElements, which also reads its markup.
            if (enclosing.size() != entityDepth)
                return true;
            continue;
        }
        // '>'
        if (at >= 2 && input[at - 1] == ']' && input[at - 2] == ']')
            return fail(QStringLiteral("Sequence ']]>' not allowed in content."));
        store.append(u'>');
        ++at;
    }
    return true;
}

Q_ALWAYS_INLINE void xmlReader::flushText()
{
    if (pendingOffset < 0)
        return;
    // Text that is only white space is no node, as in QDomDocument. Mostly it starts with a
    // character that is none.
    const QStringView text = store.view(pendingStart);
    const char16_t first = text.isEmpty() ? u' ' : text.front().unicode();
    if ((first > u' ' && first < 0x80) || !text.trimmed().isEmpty())
        builder.text(xmlBuilder::textKind::text, {pendingStart, text.size()}, pendingOffset);
    else
        store.size = pendingStart;
    pendingOffset = -1;
}

bool xmlReader::readComment()
{
    const qsizetype offset = documentOffset();
    at += 4;
    const qsizetype end = input.indexOf("--", at);
    if (end < 0)
        return fail(QStringLiteral("The document ends inside a comment."));
    if (end + 2 >= input.size() || input[end + 2] != '>')
        return fail(QStringLiteral("'--' inside a comment."));
    const qsizetype start = store.size;
    if (!appendDecoded(store, at, end))
        return false;
    at = end + 3;
    if (!openNames.empty())
        builder.text(xmlBuilder::textKind::comment, {start, store.size - start}, offset);
    else
        store.size = start;
    return true;
}

bool xmlReader::readCdata()
{
    const qsizetype offset = documentOffset();
    at += 9;
    const qsizetype end = input.indexOf("]]>", at);
    if (end < 0)
        return fail(QStringLiteral("The document ends inside a CDATA section."));
    const qsizetype start = store.size;
    if (!appendDecoded(store, at, end))
        return false;
    at = end + 3;
    builder.text(xmlBuilder::textKind::cdata, {start, store.size - start}, offset);
    return true;
}

bool xmlReader::readProcessingInstruction()
{
    const qsizetype offset = documentOffset();
    at += 2;
    const QByteArrayView target = readName();
    if (target.isEmpty())
        return fail(QStringLiteral("A processing instruction without a target."));
    if (target.compare("xml", Qt::CaseInsensitive) == 0)
        return fail(QStringLiteral("XML declaration not at start of document."));
    const qsizetype start = store.size;
    if (!atText("?>")) {
        if (!skipSpace())
            return fail(QStringLiteral("Expected white space after the target."));
        const qsizetype end = input.indexOf("?>", at);
        if (end < 0)
            return fail(QStringLiteral("The document ends inside a processing instruction."));
        if (!appendDecoded(store, at, end))
            return false;
        at = end;
    }
    at += 2;
    if (!openNames.empty())
        builder.processingInstruction(nameTable.add(target), {start, store.size - start}, offset);
    else
        store.size = start;
    return true;
}

// Reads the name, an optional external identifier and an optional internal subset. External
// subsets are not fetched; `declarationsUnread` records that declarations may exist which are not
// known here, and readReference then accepts an undeclared name.
bool xmlReader::readDocumentType()
{
    at += 9;
    if (!skipSpace() || readName().isEmpty())
        return fail(QStringLiteral("The document type has no name."));
    skipSpace();
    bool external = false;
    if (!readExternalId(external))
        return false;
    declarationsUnread = external;
    skipSpace();
    // One declaration is read per turn, until ']' ends the subset. The order matters: an attribute
    // default may refer to an entity only if that was declared earlier.
    if (atText("[")) {
        ++at;
        for (;;) {
            skipSpace();
            if (at >= input.size())
                return fail(QStringLiteral("The document ends inside the document type."));
            bool read = true;
            if (input[at] == ']') {
                ++at;
                break;
            }
            if (atText("<!ENTITY"))
                read = readEntityDeclaration();
            else if (atText("<!ATTLIST"))
                read = readAttributeListDeclaration();
            else if (atText("<!ELEMENT") || atText("<!NOTATION"))
                read = skipDeclaration();
            else if (atText("<!--"))
                read = readComment();
            else if (atText("<?"))
                read = readProcessingInstruction();
            else if (input[at] == '%') {
                // A parameter entity's declarations are not read here.
                ++at;
                declarationsUnread = true;
                read = !readName().isEmpty() && atText(";");
                ++at;
                if (!read)
                    return fail(QStringLiteral("A malformed parameter entity reference."));
            } else {
                read = fail(QStringLiteral("Unexpected content in the document type."));
            }
            if (!read)
                return false;
        }
        skipSpace();
    }
    if (!atText(">"))
        return fail(QStringLiteral("Expected '>' to end the document type."));
    ++at;
    return true;
}

// Finding neither keyword is a success with `found` left as it was, so the caller has to look at
// `found` where an identifier is required. The literals are checked for their quotes and then
// dropped.
bool xmlReader::readExternalId(bool& found)
{
    QByteArrayView literal;
    if (atText("SYSTEM")) {
        at += 6;
        found = true;
        return (skipSpace() && readQuoted(literal)) || fail(QStringLiteral("Expected a system literal."));
    }
    if (atText("PUBLIC")) {
        at += 6;
        found = true;
        return (skipSpace() && readQuoted(literal) && skipSpace() && readQuoted(literal)) ||
               fail(QStringLiteral("Expected a public and a system literal."));
    }
    return true;
}

bool xmlReader::readEntityDeclaration()
{
    at += 8;
    if (!skipSpace())
        return fail(QStringLiteral("Expected white space in the entity declaration."));
    // Parameter entities are parsed like general ones, which checks their form, but they are not
    // stored.
    const bool parameter = atText("%");
    if (parameter) {
        ++at;
        skipSpace();
    }
    const QByteArrayView name = readName();
    if (name.isEmpty() || !skipSpace())
        return fail(QStringLiteral("The entity declaration has no name."));
    entity declared;
    QByteArrayView value;
    if (at < input.size() && (input[at] == '"' || input[at] == '\'')) {
        if (!readQuoted(value))
            return fail(QStringLiteral("The entity's value is not closed."));
        // Copies the value unexpanded: references inside it stay as written and are resolved when
        // the entity is used.
        declared.text = value.toByteArray();
    } else {
        if (!readExternalId(declared.external) || !declared.external)
            return fail(QStringLiteral("Expected the entity's value or external identifier."));
        skipSpace();
        if (atText("NDATA")) {
            at += 5;
            if (!skipSpace() || readName().isEmpty())
                return fail(QStringLiteral("Expected a notation name."));
        }
    }
    skipSpace();
    if (!atText(">"))
        return fail(QStringLiteral("Expected '>' to end the entity declaration."));
    ++at;
    // The first declaration of a name binds.
    if (parameter)
        declarationsUnread = true;
    else if (!entities.contains(name.toByteArray()))
        entities.insert(name.toByteArray(), declared);
    return true;
}

bool xmlReader::readAttributeListDeclaration()
{
    at += 9;
    if (!skipSpace())
        return fail(QStringLiteral("Expected white space in the attribute list declaration."));
    const QByteArray element = readName().toByteArray();
    if (element.isEmpty())
        return fail(QStringLiteral("The attribute list declaration has no element name."));
    for (;;) {
        skipSpace();
        if (atText(">")) {
            ++at;
            return true;
        }
        const QByteArrayView name = readName();
        if (name.isEmpty() || !skipSpace())
            return fail(QStringLiteral("Expected an attribute definition."));
        // The type: a name, NOTATION with its list, or a list of names.
        if (atText("NOTATION")) {
            at += 8;
            skipSpace();
        }
        if (atText("(")) {
            const qsizetype close = input.indexOf(')', at);
            if (close < 0)
                return fail(QStringLiteral("An enumeration is not closed."));
            at = close + 1;
        } else if (readName().isEmpty()) {
            return fail(QStringLiteral("Expected an attribute type."));
        }
        if (!skipSpace())
            return fail(QStringLiteral("Expected white space before the attribute's default."));
        if (atText("#REQUIRED") || atText("#IMPLIED")) {
            at += atText("#REQUIRED") ? 9 : 8;
            continue;
        }
        if (atText("#FIXED")) {
            at += 6;
            if (!skipSpace())
                return fail(QStringLiteral("Expected white space after #FIXED."));
        }
        // Read into the store's free room, which the next value or text takes again.
        const qsizetype start = store.size;
        if (!readAttributeValue(store))
            return false;
        const QString value = store.view(start).toString();
        store.size = start;
        std::vector<attributeDefault>& defaults = attributeDefaults[element];
        const bool known = std::any_of(defaults.begin(), defaults.end(),
                                       [&name](const attributeDefault& given) { return given.name == name; });
        if (!known)
            defaults.push_back({name.toByteArray(), value});
    }
}

// Goes to the '>' that ends the declaration. `quote` holds the quote character a literal began
// with, or 0 outside one, so the '>' in "a>b" and the other kind of quote within a literal are
// passed over.
bool xmlReader::skipDeclaration()
{
    char quote = 0;
    for (; at < input.size(); ++at) {
        const char c = input[at];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            break;
    }
    if (at >= input.size())
        return fail(QStringLiteral("The document ends inside a declaration."));
    ++at;
    return true;
}

// Gives a view of the bytes between the quotes, without decoding. On false the cursor has not
// moved and no fault is recorded: the caller chooses the message or treats the part as absent.
bool xmlReader::readQuoted(QByteArrayView& value)
{
    if (at >= input.size() || (input[at] != '"' && input[at] != '\''))
        return false;
    const qsizetype close = input.indexOf(input[at], at + 1);
    if (close < 0)
        return false;
    value = input.sliced(at + 1, close - at - 1);
    at = close + 1;
    return true;
}

bool xmlReader::readAttributeValue(decodedCharacters& out)
{
    if (at >= input.size() || (input[at] != '"' && input[at] != '\''))
        return fail(QStringLiteral("Expected a quoted attribute value."));
    const char quote = input[at];
    ++at;
    const std::size_t outside = enclosing.size();
    for (;;) {
        if (!appendRun(out, false))
            return false;
        if (at >= input.size()) {
            if (enclosing.size() == outside)
                return fail(QStringLiteral("The document ends inside an attribute value."));
            leaveEntity();
            continue;
        }
        const char c = input[at];
        if (c == quote && enclosing.size() == outside) {
            ++at;
            return true;
        }
        if (c == '&') {
            if (!readReference(out, true))
                return false;
            continue;
        }
        // An entity's text may hold '<' in a value: QDomDocument keeps it.
        if (c == '<' && enclosing.size() == outside)
            return fail(QStringLiteral("'<' in an attribute value."));
        // Tabs and line breaks read as one space each; CR LF is one line break.
        const bool lineBreak = c == '\t' || c == '\n' || c == '\r';
        out.append(lineBreak ? u' ' : char16_t(static_cast<unsigned char>(c)));
        ++at;
        if (c == '\r' && at < input.size() && input[at] == '\n')
            ++at;
    }
}

bool xmlReader::readReference(decodedCharacters& out, bool inAttribute)
{
    // A fault is reported where the reference starts.
    const qsizetype start = at;
    ++at;
    if (atText("#")) {
        ++at;
        const bool hex = atText("x");
        at += hex ? 1 : 0;
        char32_t character = 0;
        const qsizetype digitsFrom = at;
        for (; at < input.size() && input[at] != ';'; ++at) {
            const char c = char(input[at] | 0x20);
            const int digit = input[at] >= '0' && input[at] <= '9' ? input[at] - '0'
                              : hex && c >= 'a' && c <= 'f'        ? c - 'a' + 10
                                                                   : -1;
            if (digit < 0 || character > 0x10FFFF)
                return failAt(start, QStringLiteral("Invalid character reference."));
            character = character * (hex ? 16 : 10) + char32_t(digit);
        }
        if (at >= input.size() || at == digitsFrom || !isXmlCharacter(character))
            return failAt(start, QStringLiteral("Invalid character reference."));
        ++at;
        if (QChar::requiresSurrogates(character)) {
            out.append(QChar::highSurrogate(character));
            out.append(QChar::lowSurrogate(character));
        } else {
            out.append(char16_t(character));
        }
        return true;
    }
    const QByteArrayView name = readName();
    if (name.isEmpty() || !atText(";"))
        return failAt(start, QStringLiteral("A malformed entity reference."));
    ++at;
    static const struct {
        QByteArrayView name;
        char16_t character;
    } predefined[] = {{"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}};
    for (const auto& known : predefined) {
        if (name == known.name) {
            out.append(known.character);
            return true;
        }
    }
    const auto found = entities.constFind(name.toByteArray());
    if (found == entities.cend())
        return declarationsUnread || failAt(start, QStringLiteral("Entity %1 not declared.").arg(quotedName(name)));
    if (found->external)
        return !inAttribute || failAt(start, QStringLiteral("An external entity in an attribute value."));
    return enterEntity(found.key(), *found);
}

bool xmlReader::enterEntity(const QByteArray& name, const entity& found)
{
    // Faults in an entity's text are reported where the outermost reference stands.
    if (enclosing.empty()) {
        // The cursor is already behind the ';', so the name, the '&' and the ';' are taken off
        // again: for "&abc;" at offset 10 it stands at 15, and 15 - 3 - 2 = 10.
        referenceOffset = at - name.size() - 2;
        expanded = 0;
    }
    const auto failAtReference = [this](const QString& message) {
        return enclosing.empty() ? failAt(referenceOffset, message) : fail(message);
    };
    // Looks through the entities being read now, so a cycle over several of them is found as well:
    // a refers to b, b to a, and the second a is already on the stack.
    const bool named = std::any_of(enclosing.begin(), enclosing.end(),
                                   [&name](const enclosingInput& outer) { return outer.entityName == name; });
    if (named)
        return failAtReference(QStringLiteral("Self-referencing entity detected."));
    if (!balancedMarkup(found.text))
        return failAtReference(QStringLiteral("Invalid entity value."));
    // The sum runs over the outermost reference and those nested in it, and starts anew at the
    // next outermost one. An entity that refers nine times to one of 500 bytes fails, as 9 * 500 =
    // 4500 is above 4096.
    expanded += found.text.size();
    if (expanded > entityExpansionLimit)
        return failAtReference(QStringLiteral("An entity expands to more than %1 characters.").arg(entityExpansionLimit));
    // Saves the position behind the reference, where reading resumes, and the count of open
    // elements, which readElements and readEndTag compare against. This must come before `input`
    // and `at` are replaced.
    enclosing.push_back({input, at, openNames.size(), name});
    input = found.text;
    at = 0;
    return true;
}

// Puts back what enterEntity saved; `enclosing` must not be empty. Both fields are copied before
// pop_back destroys the entry.
void xmlReader::leaveEntity()
{
    input = enclosing.back().input;
    at = enclosing.back().at;
    enclosing.pop_back();
}

Q_ALWAYS_INLINE bool xmlReader::appendRun(decodedCharacters& out, bool inText)
{
    const byteClass ends = inText ? endsText : endsValue;
    qsizetype end = inText ? widenPlain<plainInText>(input, at, out) : widenPlain<plainInValue>(input, at, out);
    if (end < input.size() && !isOf(byteAt(end), ends)) {
        // Beyond ASCII, a line end or a character to check: the bytes up to the delimiter are decoded.
        while (end < input.size() && !isOf(byteAt(end), ends))
            ++end;
        if (!appendDecoded(out, at, end))
            return false;
    } else {
        out.size += end - at;
    }
    at = end;
    return true;
}

bool xmlReader::appendDecoded(decodedCharacters& out, qsizetype from, qsizetype to)
{
    const qsizetype count = to - from;
    if (count == 0)
        return true;
    const qsizetype start = out.size;
    // UTF-8 never makes more UTF-16 characters than it has bytes.
    char16_t* const first = out.extend(count);
    // Mostly the bytes are ASCII, each its character: widened in place, without the decoder.
    unsigned short classes = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char c = byteAt(from + i);
        classes |= byteClasses[c];
        first[i] = c;
    }
    if (classes & forbidden) {
        // What comes before the character is kept, as QDomDocument keeps a text up to it.
        const qsizetype bad = std::find_if(first, first + count, [](char16_t c) { return isOf(uchar(c), forbidden); }) - first;
        appendDecoded(out, from, from + bad);
        return failAt(from + bad, QStringLiteral("A character XML does not allow."));
    }
    qsizetype written = count;
    if (classes & beyondAscii) {
        // The text was checked to be UTF-8 before reading; U+FFFE and U+FFFF may hide beyond ASCII.
        QChar* const wide = reinterpret_cast<QChar*>(first);
        written = decoder.appendToBuffer(wide, input.sliced(from, count)) - wide;
        const char16_t* const bad = std::find_if(first, first + written, [](char16_t c) { return c >= 0xFFFE; });
        if (bad != first + written) {
            out.size = start + (bad - first);
            return fail(QStringLiteral("A character XML does not allow."));
        }
    }
    if (classes & carriageReturn) {
        // A line break written as CR LF or CR alone reads as LF.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < written; ++i) {
            if (first[i] == u'\r') {
                first[kept++] = u'\n';
                if (i + 1 < written && first[i + 1] == u'\n')
                    ++i;
            } else {
                first[kept++] = first[i];
            }
        }
        written = kept;
    }
    out.size = start + written;
    return true;
}

QByteArrayView xmlReader::readName(nameRule rule)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(input.data());
    const qsizetype size = input.size();
    const qsizetype start = at;
    if (start >= size)
        return {};
    const unsigned char first = bytes[start];
    const bool attribute = rule == nameRule::attribute;
    if (attribute ? !isOf(first, inAttributeName) || startsNoAttributeName(first) : !isOf(first, nameStart))
        return {};
    const byteClass within = attribute ? inAttributeName : nameCharacter;
    const qsizetype plainEnd = endOfPlainName(input, start, within);
    if (plainEnd >= 0) {
        at = plainEnd;
        return input.sliced(start, plainEnd - start);
    }
    qsizetype end = start + 1;
    unsigned short classes = byteClasses[first];
    int colons = 0;
    for (;;) {
        end = endOfLettersAndDigits(input, end);
        if (end >= size)
            break;
        const unsigned char c = bytes[end];
        const unsigned short found = byteClasses[c];
        if (!(found & within))
            break;
        // A name holds one colon at most, and not at its end: a second or last one ends it before.
        if (c == ':' && (++colons > 1 || end + 1 >= size || !isOf(bytes[end + 1], within)))
            break;
        classes |= found;
        ++end;
    }
    const QByteArrayView name = input.sliced(start, end - start);
    if (!attribute && (classes & beyondAscii) && !isNameBeyondAscii(name))
        return {};
    at = end;
    return name;
}

bool xmlReader::skipSpaceFrom()
{
    const qsizetype start = at;
    at = endOfSpace(input, at);
    return at > start;
}
