#pragma once

#include <QList>

class QByteArray;
struct registryFileEntry;

// The text of a .reg file, "Windows Registry Editor Version 5.00", that reg.exe and regedit import
// as it is: UTF-16LE with a byte order mark and CRLF line ends, as regedit writes it. Values are
// grouped under their key (keys in order of first appearance, matched without regard to case),
// REG_DWORD as dword:, REG_BINARY as hex:, REG_SZ as a quoted string, other types as hex(n):.
QByteArray registryFileText(const QList<registryFileEntry>& entries);
