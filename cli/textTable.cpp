/*
 * Lays out a table in two passes: the cells are escaped and measured first, then header and rows
 * are written, padded to the widths found. Measuring has to follow escaping, because a tab grows
 * from one character to two.
 */
#include "cli/textTable.h"

#include <QTextStream>

#include <algorithm>

namespace {
QString oneLine(QString field)
{
    field.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    field.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    field.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return field;
}

void writeRow(const QStringList& fields, const QList<qsizetype>& widths, QTextStream& out)
{
    QString line;
    for (qsizetype column = 0; column < fields.size(); ++column) {
        const bool last = column + 1 == fields.size();
        // The last field gets no padding. With a width of 5, "abc" is filled to 7 characters,
        // which leaves two spaces after the widest field. A row may have at most one field more
        // than there are widths, as at() needs a valid index.
        line += last ? fields.at(column) : fields.at(column).leftJustified(widths.at(column) + 2);
    }
    out << line << '\n';
}
}  // namespace

void writeTextTable(const QStringList& header, const QList<QStringList>& rows, QTextStream& out)
{
    QList<QStringList> lines;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row)
            fields.append(oneLine(field));
        lines.append(fields);
    }
    QList<qsizetype> widths;
    for (const QString& title : header)
        widths.append(title.size());
    // Short rows count only for the columns they have.
    for (const QStringList& fields : lines)
        for (qsizetype column = 0; column < fields.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths.at(column), fields.at(column).size());
    writeRow(header, widths, out);
    for (const QStringList& fields : lines)
        writeRow(fields, widths, out);
}
