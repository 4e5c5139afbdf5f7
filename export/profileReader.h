#pragma once

#include "export/profile.h"

class QByteArray;

// The profile read, or the first reason it was refused and the line it stands on.
struct profileReadResult {
    profile content;
    int errorLine = 0;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads a profile (docs/profile-format.md), refusing malformed XML, a tag of more than
// maxAttributesPerTag attributes, another root element, a version other than this program's, an
// unknown target, unknown elements, entries without MangledName or Value, and a MangledName given twice.
// The plain form this program writes is read with the project's own XML reader (plainProfileReader.h);
// any other form, and every refusal, with QXmlStreamReader.
profileReadResult readProfile(const QByteArray& text);
