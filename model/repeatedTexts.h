#pragma once

#include <QString>

#include <array>

// Texts that many settings of a description repeat, such as a combo box's entries ("Off", "On") or
// a numbered box's tool tip ("bit 3"), kept once: a text equal to one seen shortly before is given
// that one's storage, so that a large description holds a handful of such strings instead of one
// per setting.
class repeatedTexts {
public:
    // `text`, or an equal text seen before (null only for a null one).
    QString shared(const QString& text);

private:
    // Recently seen texts by a hash of their length and some of their characters.
    std::array<QString, 128> recent;
};
