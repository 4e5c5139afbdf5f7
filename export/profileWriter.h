#pragma once

#include <QByteArray>
#include <QString>

struct profile;

// The written profile, or why it could not be written.
struct profileWriteResult {
    QByteArray text;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The profile as UTF-8 XML (docs/profile-format.md). Refused: an entry without MangledName, a
// MangledName given twice, a text holding characters XML cannot carry.
profileWriteResult writeProfile(const profile& content);
