#pragma once

#include "model/settingDescription.h"

#include <QCoreApplication>
#include <QString>

// The words a view gives a value where it has no label: a check box's two states, a combo box
// without an entry, a bit field without a set bit; and whether a line edit's text is quoted.
// The panel's words, in the user's language, by default.
struct valueWording {
    QString checked = QCoreApplication::translate("valueWording", "checked");
    QString notChecked = QCoreApplication::translate("valueWording", "not checked");
    QString noEntry = QCoreApplication::translate("valueWording", "no entry");
    QString noBitSet = QCoreApplication::translate("valueWording", "no bit set");
    bool quotesText = true;
};

// A value text of the setting in words: the check box's state, the combo box entry's label, the
// number, the text, or the names of a bit field's set bits (the first box of each position; an
// unnamed one as "bit N").
QString valueInWords(const settingDescription& described, const QString& valueText, const valueWording& wording = valueWording());

// The words the command line's `list` gives a value: "on"/"off", a text unquoted, "none" for a bit
// field without a set bit.
QString valueInListWords(const settingDescription& described, const QString& valueText);
// Those words with the value text in brackets when they differ from it: "8x (4)".
QString valueShownAsListed(const settingDescription& described, const QString& valueText);

// Goes through the set boxes of a bit field whose value is `number` as its words name them: the
// first box of each position, `named(label)` for a box with a label, `unnamed(position)` for one
// without. False when no bit is set.
template <typename namedUser, typename unnamedUser>
bool forEachSetBit(const settingDescription& described, quint32 number, namedUser named, unnamedUser unnamed)
{
    bool any = false;
    quint32 served = 0;  // the positions named already, one bit each
    for (const bitDescription& box : described.bitItems) {
        if (box.position < 0 || box.position > 31 || (served >> box.position) & 1u)
            continue;
        served |= 1u << box.position;
        if (!((number >> box.position) & 1u))
            continue;
        any = true;
        if (box.label.isEmpty())
            unnamed(box.position);
        else
            named(box.label);
    }
    return any;
}
