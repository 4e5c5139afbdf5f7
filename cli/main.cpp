#include "cli/cliProgram.h"
#include "model/translations.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ with the C library's version
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {
// A command lives for one load and one save: the C library's heap keeps the large blocks it frees
// (the file's bytes, the document's records) for the next ones instead of giving each back to the
// system and having the next touched afresh, page by page. The process's end gives it all back.
void keepFreedBlocksForReuse()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
}  // namespace

int main(int argc, char** argv)
{
    keepFreedBlocksForReuse();
    QCoreApplication application(argc, argv);
    loadTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCli(QCoreApplication::arguments(), out, err, isatty(fileno(stdout)) != 0);
}
