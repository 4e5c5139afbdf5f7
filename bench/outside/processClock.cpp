/*
 * Starts a program through the launcher and gathers what it did. The launcher writes its figures
 * to one temporary file while the program's output and errors go to two others, and the parent
 * reads all three after the child has ended. The strings for the child are converted before the
 * fork.
 */
#include "processClock.h"

#include <QTemporaryFile>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {
// The child writes through a duplicate of this descriptor and so moves the shared offset; without
// the seek the read would start at the end.
QByteArray contentOf(QTemporaryFile& file)
{
    file.seek(0);
    return file.readAll();
}
}  // namespace

processResult runTimed(const processRun& run, const QString& timer)
{
    processResult result;
    // Standard output and error go to files, so that a large output never blocks the program on a pipe.
    QTemporaryFile output, errors, figures;
    if (run.command.isEmpty() || !output.open() || !errors.open() || !figures.open())
        return result;
    // Owns the bytes that the argument pointers refer to, so it must stay unchanged until the
    // exec.
    std::vector<QByteArray> words{timer.toLocal8Bit(), figures.fileName().toLocal8Bit()};
    for (const QString& word : run.command)
        words.push_back(word.toLocal8Bit());
    std::vector<char*> arguments;
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<QByteArray> settings;
    for (const QString& setting : run.environment)
        settings.push_back(setting.toLocal8Bit());
    const QByteArray folder = run.folder.toLocal8Bit();

    const pid_t child = fork();
    if (child == 0) {
        dup2(output.handle(), STDOUT_FILENO);
        dup2(errors.handle(), STDERR_FILENO);
        // putenv keeps the pointer instead of copying, so the strings have to live until the exec.
        for (QByteArray& setting : settings)
            putenv(setting.data());
        if (!folder.isEmpty() && chdir(folder.constData()) != 0)
            _exit(126);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    if (child < 0)
        return result;
    int status = 0;
    waitpid(child, &status, 0);
    // value() yields an empty array for an absent field, so missing figures become 0 and the run
    // does not count as done.
    const QList<QByteArray> measured = contentOf(figures).trimmed().split(' ');
    result.seconds = measured.value(0).toDouble();
    result.peakBytes = measured.value(1).toLongLong();
    result.cpuSeconds = measured.value(2).toDouble();
    result.done = WIFEXITED(status) && WEXITSTATUS(status) == run.doneStatus && result.seconds > 0;
    result.output = contentOf(output);
    result.errors = contentOf(errors);
    return result;
}
