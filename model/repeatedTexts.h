#pragma once

#include <QString>
#include <QStringView>

#include <array>

// Texts that many settings of a description repeat, such as a combo box's entries ("Off", "On") or
// a numbered box's tool tip ("bit 3"), kept once: a text equal to one seen shortly before is given
// that one's storage, so that a large description holds a handful of such strings instead of one
// per setting.
class repeatedTexts {
public:
    // An equal text seen before, else a copy of `text`, kept from now on.
    QString shared(QStringView text);
    // An equal text seen before, else `text` itself, kept from now on.
    QString shared(const QString& text);

private:
    // The place of a text like `text` among the recent ones.
    QString& slotFor(QStringView text);

    // Recently seen texts by a hash of their length and some of their characters.
    std::array<QString, 128> recent;
};
