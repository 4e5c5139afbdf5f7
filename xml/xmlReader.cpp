/*
 * Walks UTF-8 XML once with a cursor, `at`, over the current `input`, and hands elements,
 * attributes, texts, comments and processing instructions to the builder as it meets them. `read`
 * runs the stages in order: the XML declaration, what precedes the root, the root and its content,
 * what follows it. A document type before the root fills the entity and default tables that later
 * stages look up. Open elements are kept on the stack `openNames` instead of by recursion. A
 * reference to a declared entity swaps `input` and `at` for the entity's text and stacks the old
 * ones in `enclosing`, so the same methods read both. A fault is recorded through `fail`, whose
 * false is passed up until reading ends.
 */
#include "xml/xmlReader.h"

#include "xml/xmlCharacters.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// An entity expands to no more characters than this, the entities it refers to counted.
constexpr qsizetype entityExpansionLimit = 4096;

// What a byte is to the reader, looked up at once in the loops that go byte by byte. A byte of a
// character beyond ASCII is a name character here: the name is then decoded and checked whole.
enum byteClass : unsigned short {
    // The values are single bits, so one byte can have several: a carriage return is space,
    // endsValue and carriageReturn, 1 + 16 + 64 = 81. The last flag, 256, no longer fits in eight
    // bits, hence unsigned short as the underlying type.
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
};

// Worked out at compile time, one entry for each byte value. A loop can then test a byte with one
// lookup, and can OR the entries of a whole run together to learn what the run holds.
constexpr std::array<unsigned short, 256> byteClasses = [] {
    std::array<unsigned short, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned short found = 0;
        // The listed characters, together with white space and control characters, end an
        // attribute name. Bytes from 0x80 on pass, so a name beyond ASCII stays in one piece.
        if (c > ' ' && std::string_view("&#'\"<>[]=%/;?!^|,()+*").find(char(c)) == std::string_view::npos)
            found |= inAttributeName;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            found |= space;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80)
            found |= nameStart | nameCharacter;
        // A colon may stand in a name but, as QDomDocument reads it, not start one.
        if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':')
            found |= nameCharacter;
        // A plain '>' ends a run of text too, because readText must look at the two bytes before
        // it to find a forbidden ']]>'.
        if (c == '<' || c == '&' || c == '>')
            found |= endsText;
        // '>' is absent here since it may stand in an attribute value as it is. Tabs and line ends
        // are included because readAttributeValue turns them into spaces.
        if (c == '<' || c == '&' || c == '"' || c == '\'' || c == '\t' || c == '\n' || c == '\r')
            found |= endsValue;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            found |= forbidden;
        if (c == '\r')
            found |= carriageReturn;
        if (c >= 0x80)
            found |= beyondAscii;
        classes[std::size_t(c)] = found;
    }
    return classes;
}();

// Takes an unsigned char because a plain char may be negative for bytes from 0x80 on and would
// then index outside the table.
bool isOf(unsigned char c, byteClass wanted) { return byteClasses[c] & wanted; }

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

// Reads the root's start tag and then goes on until `openNames` is empty, that is, until the
// root's end tag. For an empty root such as "<a/>" nothing is pushed and the loop does not run.
bool xmlReader::readElements()
{
    if (!readStartTag())
        return false;
    while (!openNames.empty()) {
        // Running out of input means the end of the document or the end of an entity's text. In an
        // entity, as many elements must be open as when it was entered; then reading goes on after
        // the reference.
        if (at >= input.size()) {
            if (enclosing.empty())
                return fail(QStringLiteral("The document ends inside an element."));
            if (openNames.size() != enclosing.back().openElements)
                return fail(QStringLiteral("An entity ends inside an element it started."));
            leaveEntity();
            continue;
        }
        if (input[at] != '<') {
            if (!readText())
                return false;
            continue;
        }
        // Reports the collected text before the markup that follows it, so the builder gets the
        // nodes in document order. Leaving an entity does not flush: with e declared as "x",
        // "a&e;b" becomes the single text "axb".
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

// Collects the whole tag before telling the builder about it, so a fault anywhere in the tag
// leaves no half-reported element. Attributes written in the tag come first, then the defaults
// from the document type.
bool xmlReader::readStartTag()
{
    const qsizetype tagOffset = documentOffset();
    ++at;
    const QByteArrayView name = readName();
    if (name.isEmpty())
        return fail(QStringLiteral("An element without a valid name."));
    // `values`, `attributes` and `names` are members so that their memory can serve the next tag
    // as well; they must be emptied here or the last tag's attributes would come back.
    values.truncate(0);
    attributes.clear();
    names.clear();
    bool isEmpty = false;
    for (;;) {
        // White space must precede an attribute but is optional before '>' and '/>', so its
        // presence is noted here and judged once an attribute name is expected. `a="1"b="2"` fails
        // at b.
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
        // The values share one string and are kept as offsets, as a view would dangle when the
        // string grows. For a="xy" b="z", `values` is "xyz" with (0, 2) for a and (2, 1) for b.
        const qsizetype start = values.size();
        if (!readAttributeValue(values))
            return false;
        if (!names.addNew(attributeName))
            return failAt(nameStart, QStringLiteral("Attribute %1 redefined.").arg(quotedName(attributeName)));
        attributes.push_back({attributeName, start, values.size() - start});
    }
    builder.startElement(name, tagOffset);
    for (const tagAttribute& attribute : attributes)
        builder.attribute(attribute.name, QStringView(values).sliced(attribute.start, attribute.length));
    if (!attributeDefaults.isEmpty()) {
        const auto defaults = attributeDefaults.constFind(name.toByteArray());
        if (defaults != attributeDefaults.cend()) {
            for (const attributeDefault& given : *defaults) {
                // `names` already holds the attributes written in the tag, so a default is added
                // just where the tag does not give that attribute itself.
                if (names.addNew(given.name))
                    builder.attribute(given.name, given.value);
            }
        }
    }
    // An empty element is ended here and not pushed, as no end tag will come to pop it.
    if (isEmpty)
        builder.endElement();
    else
        openNames.push_back(name);
    return true;
}

bool xmlReader::readEndTag()
{
    const qsizetype start = at;
    at += 2;
    // Keeps an entity's text from closing an element opened outside it. If two elements were open
    // on entering, an end tag met while still two are open would close one of those.
    if (!enclosing.empty() && openNames.size() <= enclosing.back().openElements)
        return fail(QStringLiteral("An entity ends an element it did not start."));
    // Compares the names byte for byte, prefix included. An unreadable name comes back empty and
    // so counts as a mismatch. `openNames` cannot be empty here, since readElements calls this
    // while an element is open.
    if (readName() != openNames.back())
        return failAt(start, QStringLiteral("Opening and ending tag mismatch."));
    skipSpace();
    if (at >= input.size() || input[at] != '>')
        return fail(QStringLiteral("Expected '>' to end the tag."));
    ++at;
    openNames.pop_back();
    builder.endElement();
    return true;
}

// Adds to `pendingText` until markup, the end of the input or an entity's text is reached, and
// leaves the reporting to flushText. A `pendingOffset` of -1 means no text is pending; otherwise
// it is where the text began, which may be several calls ago.
bool xmlReader::readText()
{
    if (pendingOffset < 0) {
        // Mostly a text is the indentation between elements, which is no node.
        const qsizetype start = at;
        // Looks ahead over white space and drops it if markup follows. If something else follows,
        // the cursor goes back, because the white space is then part of the text.
        skipSpace();
        if (at < input.size() && input[at] == '<')
            return true;
        at = start;
        pendingOffset = documentOffset();
    }
    while (at < input.size()) {
        qsizetype end = at;
        while (end < input.size() && !isOf(byteAt(end), endsText))
            ++end;
        // appendDecoded leaves what precedes the bad character in `pendingText`; it is flushed
        // here because no later markup will do so once the reading has ended.
        if (!appendDecoded(pendingText, at, end)) {
            flushText();
            return false;
        }
        at = end;
        if (at >= input.size() || input[at] == '<')
            return true;
        if (input[at] == '&') {
            const std::size_t entityDepth = enclosing.size();
            if (!readReference(pendingText, false))
                return false;
            // An entity's text is read on by readElements, which also reads its markup.
            if (enclosing.size() != entityDepth)
                return true;
            continue;
        }
        // '>'
        if (at >= 2 && input[at - 1] == ']' && input[at - 2] == ']')
            return fail(QStringLiteral("Sequence ']]>' not allowed in content."));
        pendingText.append(u'>');
        ++at;
    }
    return true;
}

void xmlReader::flushText()
{
    if (pendingOffset < 0)
        return;
    // Text that is only white space is no node, as in QDomDocument.
    if (!QStringView(pendingText).trimmed().isEmpty())
        builder.text(xmlBuilder::textKind::text, pendingText, pendingOffset);
    // Emptying the text and setting the offset to -1 belong together: readText begins a new text
    // on the strength of the offset alone.
    pendingText.truncate(0);
    pendingOffset = -1;
}

// Used in content, around the root and inside a document type. The search stays in the current
// input, so a comment begun in an entity's text must end there.
bool xmlReader::readComment()
{
    const qsizetype offset = documentOffset();
    at += 4;
    const qsizetype end = input.indexOf("--", at);
    // The first "--" has to be the start of "-->", since XML allows no double hyphen within a
    // comment.
    if (end < 0)
        return fail(QStringLiteral("The document ends inside a comment."));
    if (end + 2 >= input.size() || input[end + 2] != '>')
        return fail(QStringLiteral("'--' inside a comment."));
    scratch.truncate(0);
    if (!appendDecoded(scratch, at, end))
        return false;
    at = end + 3;
    // Outside the root the comment is still decoded, so that a forbidden character in it is found,
    // but it is not reported.
    if (!openNames.empty())
        builder.text(xmlBuilder::textKind::comment, scratch, offset);
    return true;
}

bool xmlReader::readCdata()
{
    const qsizetype offset = documentOffset();
    at += 9;
    // Everything up to the first "]]>" is text: '<' and '&' have no meaning here. The section is
    // reported apart from the text around it, which readElements has flushed before.
    const qsizetype end = input.indexOf("]]>", at);
    if (end < 0)
        return fail(QStringLiteral("The document ends inside a CDATA section."));
    scratch.truncate(0);
    if (!appendDecoded(scratch, at, end))
        return false;
    at = end + 3;
    builder.text(xmlBuilder::textKind::cdata, scratch, offset);
    return true;
}

bool xmlReader::readProcessingInstruction()
{
    const qsizetype offset = documentOffset();
    at += 2;
    const QByteArrayView target = readName();
    if (target.isEmpty())
        return fail(QStringLiteral("A processing instruction without a target."));
    // This target is reserved for the declaration in any mix of cases. A proper declaration was
    // consumed by readDeclaration before this method could see it.
    if (target.compare("xml", Qt::CaseInsensitive) == 0)
        return fail(QStringLiteral("XML declaration not at start of document."));
    scratch.truncate(0);
    // With "?>" right after the target the data stays empty. Otherwise white space must part the
    // two; it is skipped and does not belong to the data. Both ways meet at the closing "?>",
    // which is stepped over below.
    if (!atText("?>")) {
        if (!skipSpace())
            return fail(QStringLiteral("Expected white space after the target."));
        const qsizetype end = input.indexOf("?>", at);
        if (end < 0)
            return fail(QStringLiteral("The document ends inside a processing instruction."));
        if (!appendDecoded(scratch, at, end))
            return false;
        at = end;
    }
    at += 2;
    if (!openNames.empty())
        builder.processingInstruction(target, scratch, offset);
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

// Keeps the default values, by element name, for readStartTag. The types are read past and have no
// effect on the value; several lists for one element add to the same entry.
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
        // These two give no default value, so there is nothing to store and the next definition
        // follows at once. "#REQUIRED" is 9 characters long, "#IMPLIED" 8.
        if (atText("#REQUIRED") || atText("#IMPLIED")) {
            at += atText("#REQUIRED") ? 9 : 8;
            continue;
        }
        if (atText("#FIXED")) {
            at += 6;
            if (!skipSpace())
                return fail(QStringLiteral("Expected white space after #FIXED."));
        }
        QString value;
        if (!readAttributeValue(value))
            return false;
        std::vector<attributeDefault>& defaults = attributeDefaults[element];
        // As with entities, the first definition of an attribute binds. This is checked after the
        // value is read, so a fault in a repeated definition is still reported.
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

bool xmlReader::readAttributeValue(QString& out)
{
    if (at >= input.size() || (input[at] != '"' && input[at] != '\''))
        return fail(QStringLiteral("Expected a quoted attribute value."));
    const char quote = input[at];
    ++at;
    // The tag itself may stand in an entity's text, so the depth on entry counts and not whether
    // `enclosing` is empty. At a greater depth a quote is plain data and cannot close the value.
    const std::size_t outside = enclosing.size();
    for (;;) {
        qsizetype end = at;
        while (end < input.size() && !isOf(byteAt(end), endsValue))
            ++end;
        if (!appendDecoded(out, at, end))
            return false;
        at = end;
        if (at >= input.size()) {
            // Running out at the starting depth means the closing quote is missing. Any deeper, it
            // is the end of an entity used in the value, and reading goes on behind its reference.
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
        out.append(lineBreak ? u' ' : QChar(QLatin1Char(c)));
        ++at;
        // The carriage return has already given the space, so the line feed after it is passed
        // over: "a", CR, LF, "b" reads as "a b" with one space.
        if (c == '\r' && at < input.size() && input[at] == '\n')
            ++at;
    }
}

// On success without entering an entity the cursor stands behind the ';'. A character given by
// number or by a predefined name goes straight to `out` and is not looked at again, so "&#60;"
// cannot start a tag.
bool xmlReader::readReference(QString& out, bool inAttribute)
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
            // Setting bit 0x20 turns 'A' to 'F' into lower case, so both cases of a hexadecimal
            // digit are covered by one test. The decimal digits are tested on the unchanged byte.
            const char c = char(input[at] | 0x20);
            const int digit = input[at] >= '0' && input[at] <= '9' ? input[at] - '0'
                              : hex && c >= 'a' && c <= 'f'        ? c - 'a' + 10
                                                                   : -1;
            // The limit is checked before the next digit is added, so the number cannot overflow:
            // at most 0x10FFFF * 16 + 15 = 0x10FFFFFF fits in 32 bits. "&#x41;" gives 4, then 4 *
            // 16 + 1 = 65, an 'A'.
            if (digit < 0 || character > 0x10FFFF)
                return failAt(start, QStringLiteral("Invalid character reference."));
            character = character * (hex ? 16 : 10) + char32_t(digit);
        }
        if (at >= input.size() || at == digitsFrom || !isXmlCharacter(character))
            return failAt(start, QStringLiteral("Invalid character reference."));
        ++at;
        const char32_t characters[] = {character};
        out.append(QString::fromUcs4(characters, 1));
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
    // These come before the table of declared entities, so a declaration of "lt" or "amp" in the
    // document type does not change what they stand for.
    for (const auto& known : predefined) {
        if (name == known.name) {
            out.append(known.character);
            return true;
        }
    }
    const auto found = entities.constFind(name.toByteArray());
    // If some declarations were not read, the entity may be declared there: the reference then
    // adds nothing and reading goes on. An external entity in content is passed over in the same
    // way.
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

bool xmlReader::appendDecoded(QString& out, qsizetype from, qsizetype to)
{
    const qsizetype count = to - from;
    if (count == 0)
        return true;
    const qsizetype start = out.size();
    // UTF-8 never makes more UTF-16 characters than it has bytes.
    out.resize(start + count);
    QChar* const first = out.data() + start;
    // Mostly the bytes are ASCII, each its character: widened in place, without the decoder.
    unsigned short classes = 0;
    // Gathers the classes of the whole run while widening it. The slower steps below are then
    // taken just for runs that hold such a byte.
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char c = byteAt(from + i);
        classes |= byteClasses[c];
        first[i] = QChar(char16_t(c));
    }
    // At this point there is one QChar for each byte, so an index into the widened run is also an
    // offset into the input. The second call decodes the part before the bad byte, which holds no
    // forbidden one.
    if (classes & forbidden) {
        // What comes before the character is kept, as QDomDocument keeps a text up to it.
        const qsizetype bad = std::find_if(first, first + count, [](QChar c) { return isOf(uchar(c.unicode()), forbidden); }) - first;
        out.truncate(start);
        appendDecoded(out, from, from + bad);
        return failAt(from + bad, QStringLiteral("A character XML does not allow."));
    }
    qsizetype written = count;
    // Decodes from the input again, over the widened bytes. The result may be shorter than
    // `count`: the two bytes of 'é' become one character.
    if (classes & beyondAscii) {
        // The text was checked to be UTF-8 before reading; U+FFFE and U+FFFF may hide beyond ASCII.
        written = decoder.appendToBuffer(first, input.sliced(from, count)) - first;
        const QChar* const bad = std::find_if(first, first + written, [](QChar c) { return c.unicode() >= 0xFFFE; });
        if (bad != first + written) {
            out.resize(bad - out.constData());
            return fail(QStringLiteral("A character XML does not allow."));
        }
    }
    if (classes & carriageReturn) {
        // A line break written as CR LF or CR alone reads as LF.
        qsizetype kept = 0;
        // Moves the characters down within the same buffer; `kept` does not overtake `i`, so
        // nothing is overwritten unread. "a", CR, LF, "b" goes from 4 characters to 3.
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
    // Cuts off the places reserved for bytes that gave no character of their own. Without this the
    // string would end in leftovers.
    out.resize(start + written);
    return true;
}

// Returns a view into the current input and moves the cursor behind the name. An empty result
// means there is no valid name, and the cursor has not moved.
QByteArrayView xmlReader::readName(nameRule rule)
{
    const qsizetype start = at;
    if (at >= input.size())
        return {};
    const unsigned char first = byteAt(at);
    const bool attribute = rule == nameRule::attribute;
    if (attribute ? !isOf(first, inAttributeName) || startsNoAttributeName(first) : !isOf(first, nameStart))
        return {};
    const byteClass within = attribute ? inAttributeName : nameCharacter;
    qsizetype end = start + 1;
    unsigned short classes = byteClasses[first];
    int colons = 0;
    while (end < input.size() && isOf(byteAt(end), within)) {
        // A name holds one colon at most, and not at its end: a second or last one ends it before.
        if (input[end] == ':' && (++colons > 1 || end + 1 >= input.size() || !isOf(byteAt(end + 1), within)))
            break;
        classes |= byteClasses[byteAt(end)];
        ++end;
    }
    const QByteArrayView name = input.sliced(start, end - start);
    if (!attribute && (classes & beyondAscii) && !isNameBeyondAscii(name))
        return {};
    at = end;
    return name;
}

// Returns whether there was any white space, which callers use where XML requires it; others
// ignore the result and just move on.
bool xmlReader::skipSpace()
{
    const qsizetype start = at;
    while (at < input.size() && isOf(byteAt(at), space))
        ++at;
    return at > start;
}
