#pragma once

#include "export/registryFileEntry.h"

#include <QList>
#include <QStringList>

// What a .reg file holds: the keys it names (also those without values) and its values, in file order.
struct registryFileContent {
    QStringList keys;  // relative to HKEY_LOCAL_MACHINE; each once, spelled as first named
    QList<registryFileEntry> values;
};

// The content of a .reg file, or the first reason it was refused and the line it stands on.
struct registryFileReadResult {
    registryFileContent content;
    int errorLine = 0;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads a .reg file as regedit writes it or as people edit it: "Windows Registry Editor Version
// 5.00" or "REGEDIT4"; UTF-16 with a byte order mark, or UTF-8, or 8-bit ANSI; CRLF or LF; comment
// lines; hex data continued over lines with a trailing backslash. Only keys of HKEY_LOCAL_MACHINE
// (or HKLM) are taken; deletions and anything that is not a key, value or comment are refused, and
// so are UTF-16 that is cut inside a character or holds half a surrogate pair, text after a UTF-8
// byte order mark that is not UTF-8, and key paths holding a control character.
registryFileReadResult readRegistryFile(const QByteArray& bytes);
