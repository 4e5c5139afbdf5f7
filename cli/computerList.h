#pragma once

#include <QStringList>

class QByteArray;

// The computer names of a list file: one a line, surrounding white space dropped; blank lines and
// lines starting with # or ; skipped; a name given again (without regard to case, as Windows names
// computers) is taken once, at its first place.
QStringList readComputerList(const QByteArray& text);

// `names` without later repeats, compared without regard to case.
QStringList withoutRepeats(const QStringList& names);
