#pragma once

#include <QString>

// A copy of `text` in storage of its own, allocated now. A setting keeps its names this way so that
// they lie next to its record rather than inside the description's document: the save and the
// source generator read them once per setting, and the document's strings are spread far apart.
inline QString detachedText(const QString& text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}
