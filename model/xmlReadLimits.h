#pragma once

#include <QtGlobal>

class QByteArray;

// Bounds on what is handed to Qt's XML readers. QXmlStreamReader (and QDomDocument on top of it)
// compares each attribute of a tag with every other one, and QDomDocument builds and frees its tree
// by recursion: a file past these bounds would take minutes or the stack. No description,
// configuration file or profile comes near them; the fast reader of plain files needs neither.
constexpr int maxAttributesPerTag = 1000;
constexpr int maxDomDepth = 256;

// The line of the first tag of `bytes` with more than maxAttributesPerTag attributes, counted
// byte by byte without parsing; 0 when there is none. A declaration counts every `=` it holds,
// since the entities it declares can hold tags of their own.
qint64 lineWithTooManyAttributes(const QByteArray& bytes);

// The line of the first element of `bytes` nested deeper than maxDomDepth, or 0 when there is none
// before the end or the first damage. Read with QXmlStreamReader: for a file with no tag past
// maxAttributesPerTag.
qint64 lineNestedTooDeepForDom(const QByteArray& bytes);
