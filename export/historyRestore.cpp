/*
 * Works out the values settings had before a chosen save, from a list with the newest save first
 * and numbered from 1. Entries are appended to `values` along the way, so after a false result it
 * may hold part of them.
 */
#include "export/historyRestore.h"

#include <QCoreApplication>
#include <QSet>

bool valuesBeforeSave(const QList<historyItem>& items, int number, profile& values, QString& problem)
{
    if (number < 1 || number > items.size()) {
        problem = items.isEmpty() ? QCoreApplication::translate("historyRestore", "The history holds no save.")
                                  : QCoreApplication::translate("historyRestore", "The history holds saves 1 to %1; there is no save %2.")
                                        .arg(items.size())
                                        .arg(number);
        return false;
    }
    QSet<QString> taken;
    // From save `number` on to the newest: the first save to change a setting holds its value before.
    for (int index = number - 1; index >= 0; --index) {
        const historyItem& item = items.at(index);
        // Only the chosen save and newer ones are read, so a damaged older save does not matter.
        if (item.damaged) {
            problem = QCoreApplication::translate("historyRestore", "Save %1 (%2) is damaged, so the values before save %3 are not known: %4.")
                          .arg(index + 1)
                          .arg(item.fileName)
                          .arg(number)
                          .arg(item.problem);
            return false;
        }
        for (const historyChange& change : item.entry.changes) {
            // For number 3 the indexes run 2, 1, 0. If save 3 changed a setting from 1 to 2 and
            // save 1 from 2 to 5, the entry keeps 1.
            if (taken.contains(change.mangledName))
                continue;
            taken.insert(change.mangledName);
            values.entries.append({change.mangledName, change.name, change.oldValueText, 0});
        }
    }
    values.oesTarget = items.at(number - 1).entry.target == QLatin1String("OpenGL ES");
    return true;
}
