#include "processClock.h"

#include <QFile>
#include <QTemporaryFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {
// Standard output and error go to files, so that a large output never blocks the program on a pipe.
QByteArray contentOf(QTemporaryFile& file)
{
    file.seek(0);
    return file.readAll();
}
}  // namespace

processResult runTimed(const processRun& run)
{
    processResult result;
    QTemporaryFile output, errors;
    if (run.command.isEmpty() || !output.open() || !errors.open())
        return result;
    std::vector<QByteArray> words;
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

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output.handle(), STDOUT_FILENO);
        dup2(errors.handle(), STDERR_FILENO);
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
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakBytes = static_cast<long long>(usage.ru_maxrss) * 1024;
    result.done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.output = contentOf(output);
    result.errors = contentOf(errors);
    return result;
}
