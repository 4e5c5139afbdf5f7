/*
 * Classifies code points by XML's ranges and checks whole names. The name characters include the
 * name-start set, so a range added there widens both. isXmlElementName settles ASCII names in
 * place and decodes to code points only on meeting a non-ASCII unit.
 */
#include "xml/xmlCharacters.h"

#include <QList>

#include <initializer_list>
#include <utility>

namespace {
bool inRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    for (const auto& [low, high] : ranges) {
        if (c >= low && c <= high)
            return true;
    }
    return false;
}
}  // namespace

bool isXmlNameStartCharacter(char32_t c)
{
    return c == U'_' || c == U':' ||
           inRanges(c, {{U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x2FF}, {0x370, 0x37D},
                        {0x37F, 0x1FFF}, {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xD7FF},
                        {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}});
}

bool isXmlNameCharacter(char32_t c)
{
    return isXmlNameStartCharacter(c) || c == U'-' || c == U'.' || c == 0xB7 ||
           inRanges(c, {{U'0', U'9'}, {0x300, 0x36F}, {0x203F, 0x2040}});
}

bool isXmlElementName(const QString& name)
{
    // Mostly ASCII letters, digits and "_-.": told without a copy of the name.
    for (qsizetype index = 0; index < name.size(); ++index) {
        const char16_t c = name[index].unicode();
        // One unit may be half of a surrogate pair, so the whole name is judged again by code
        // points.
        if (c >= 0x80)
            break;
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool nameOnly = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
        // A colon is neither, so "a:b" fails; "-a" fails at index 0, while "a-" passes.
        if (!letter && !(nameOnly && index > 0))
            return false;
        if (index + 1 == name.size())
            return true;
    }
    const QList<uint> codePoints = name.toUcs4();
    // An empty name, for which the loop never ran, is refused before front() is called.
    if (codePoints.isEmpty() || codePoints.front() == U':' || !isXmlNameStartCharacter(codePoints.front()))
        return false;
    for (uint c : codePoints) {
        if (c == U':' || !isXmlNameCharacter(c))
            return false;
    }
    return true;
}

bool isXmlCharacter(char32_t c)
{
    // Leaves out surrogates, 0xFFFE, 0xFFFF and the controls below 0x20 except tab, LF and CR.
    return c == 0x9 || c == 0xA || c == 0xD || inRanges(c, {{0x20, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}});
}
