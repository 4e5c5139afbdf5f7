/*
 * Reads computer names from text and drops repeats in a second pass.
 */
#include "cli/computerList.h"

#include <QByteArray>
#include <QSet>

QStringList readComputerList(const QByteArray& text)
{
    QStringList names;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends.
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')) && !name.startsWith(QLatin1Char(';')))
            names.append(name);
    }
    return withoutRepeats(names);
}

QStringList withoutRepeats(const QStringList& names)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& name : names) {
        // The folded name is only the key: "PC1", "pc1", "PC2" gives "PC1", "PC2".
        const QString folded = name.toLower();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            kept.append(name);
        }
    }
    return kept;
}
