/*
 * Picks the singular text for exactly 1; 0 and every other count use many.
 */
#include "cli/countedText.h"

#include <QCoreApplication>

QString countedText(qsizetype count, const char* one, const char* many)
{
    return count == 1 ? QCoreApplication::translate("drvTunerCli", one)
                      : QCoreApplication::translate("drvTunerCli", many, nullptr, int(count));
}
