#pragma once

#include <QtGlobal>

class QByteArray;

// A bound on what is handed to QXmlStreamReader, which compares each attribute of a tag with every
// other one: a file past it would take minutes. No description, configuration file or profile comes
// near it; the project's own reader does not need it.
constexpr int maxAttributesPerTag = 1000;

// The line of the first tag of `bytes` with more than maxAttributesPerTag attributes, counted
// byte by byte without parsing; 0 when there is none. A declaration counts every `=` it holds,
// since the entities it declares can hold tags of their own.
qint64 lineWithTooManyAttributes(const QByteArray& bytes);
