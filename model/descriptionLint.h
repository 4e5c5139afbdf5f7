#pragma once

#include "model/lintFinding.h"

#include <QList>

class QByteArray;

// Checks a description for what the panel would load wrongly or silently drop, in document order,
// on the data the panel parses and the notes the parser takes. Errors: malformed XML (with its line
// and column), unknown editor kinds, duplicate MangledNames or RegistryKeys, MangledNames that
// cannot be element names, defaults outside their range or choices, Number above 32, bit positions
// out of range or repeated, a Layout inside a Group, nesting past the limit. Warnings: a setting
// without MangledName, Depend elements, and smaller slips the panel tolerates.
QList<lintFinding> lintDescription(const QByteArray& description);

// The number of findings of `level` in `findings`.
int countFindings(const QList<lintFinding>& findings, lintFinding::severity level);
