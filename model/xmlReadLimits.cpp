/*
 * Walks the bytes once, stepping over comments, CDATA sections and processing instructions and
 * counting the equal signs of other markup, with `at` and `line` moving together so that the line
 * number fits the position.
 */
#include "model/xmlReadLimits.h"

#include <QByteArray>
#include <QByteArrayView>

namespace {
// Reads `bytes` from `at` to the end of `closing`, counting the lines passed; false at the end of the bytes.
bool skipPast(QByteArrayView bytes, qsizetype& at, QByteArrayView closing, qint64& line)
{
    const qsizetype end = bytes.indexOf(closing, at);
    // Without a closing mark the rest of the bytes is taken, which ends the caller's loop.
    const qsizetype stop = end < 0 ? bytes.size() : end + closing.size();
    line += bytes.sliced(at, stop - at).count('\n');
    at = stop;
    return end >= 0;
}
}  // namespace

qint64 lineWithTooManyAttributes(const QByteArray& file)
{
    const QByteArrayView bytes(file);
    qint64 line = 1;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const char c = bytes.at(at);
        if (c != '<') {
            line += c == '\n';
            ++at;
            continue;
        }
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.startsWith("<!--")) {
            skipPast(bytes, at, "-->", line);
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            skipPast(bytes, at, "]]>", line);
            continue;
        }
        if (rest.startsWith("<?")) {
            skipPast(bytes, at, "?>", line);
            continue;
        }
        // Tested after comments and CDATA sections, which begin with `<!` too.
        const bool declaration = rest.startsWith("<!");
        int equalSigns = 0;
        char quote = 0;
        for (++at; at < bytes.size(); ++at) {
            const char inside = bytes.at(at);
            line += inside == '\n';
            // An equal sign inside quotes belongs to a value and counts in declarations only. The
            // 1000th sign still passes; the 1001st returns the line it stands on.
            if (inside == '=' && (quote == 0 || declaration) && ++equalSigns > maxAttributesPerTag)
                return line;
            if (quote != 0) {
                quote = inside == quote ? 0 : quote;
            } else if (inside == '"' || inside == '\'') {
                quote = inside;
            } else if (inside == '>') {
                ++at;
                break;
            }
        }
    }
    return 0;
}
