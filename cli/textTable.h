#pragma once

#include <QList>
#include <QStringList>

class QTextStream;

// Writes `rows` below `header` in columns padded with spaces to the widest field of each, two
// spaces apart; tabs and line breaks inside a field are written as \t, \n and \r.
void writeTextTable(const QStringList& header, const QList<QStringList>& rows, QTextStream& out);
