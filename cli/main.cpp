/*
 * Sets up the Qt application and the translations, then hands runCli the arguments, both output
 * streams and whether standard output is a terminal.
 */
#include "cli/cliProgram.h"
#include "model/translations.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    loadTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(QCoreApplication::arguments(), out, err, isatty(fileno(stdout)) != 0);
}
