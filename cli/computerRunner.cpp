/*
 * Runs one job per computer on a small pool of threads and hands the results back in input order.
 * Workers claim indexes from a shared counter and put each result in its own slot, both under one
 * mutex, while the calling thread waits for the slots in turn, reports them and finally joins the
 * workers.
 */
#include "cli/computerRunner.h"

#include "cli/countedText.h"

#include <QCoreApplication>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {
computerResult guardedRun(const QString& computer, const std::function<computerResult(const QString&)>& work)
{
    // An exception that left a thread's function would end the whole program, so it becomes a
    // failed result here.
    try {
        computerResult result = work(computer);
        result.computer = computer;
        return result;
    } catch (const std::exception& failure) {
        return {computer, false,
                QCoreApplication::translate("drvTunerCli", "internal error: %1").arg(QString::fromLocal8Bit(failure.what()))};
    } catch (...) {
        return {computer, false, QCoreApplication::translate("drvTunerCli", "internal error")};
    }
}
}  // namespace

QList<computerResult> runOnComputers(const QStringList& computers, int maxWorkers,
                                     const std::function<computerResult(const QString& computer)>& work,
                                     const std::function<void(const computerResult&)>& report)
{
    const auto count = static_cast<std::size_t>(computers.size());
    // A slot without a value marks a computer that is not finished.
    std::vector<std::optional<computerResult>> results(count);
    std::mutex lock;
    std::condition_variable finished;
    std::size_t nextToStart = 0;

    auto worker = [&] {
        for (;;) {
            std::size_t index = 0;
            {
                // The lock covers only the claim; held during the work, it would make the
                // computers run one after another.
                const std::lock_guard<std::mutex> guard(lock);
                if (nextToStart == count)
                    return;
                index = nextToStart++;
            }
            computerResult result = guardedRun(computers.at(static_cast<qsizetype>(index)), work);
            {
                const std::lock_guard<std::mutex> guard(lock);
                results[index] = std::move(result);
            }
            finished.notify_all();
        }
    };

    // Three computers with a limit of 8 get three threads, a limit of 0 still gets one, and an
    // empty list gets none.
    const std::size_t workerCount = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(1, maxWorkers)));
    std::vector<std::thread> workers;
    workers.reserve(workerCount);
    for (std::size_t started = 0; started < workerCount; ++started)
        workers.emplace_back(worker);

    // Report in input order while the workers go on.
    QList<computerResult> ordered;
    for (std::size_t index = 0; index < count; ++index) {
        std::unique_lock<std::mutex> guard(lock);
        // The condition is tested before sleeping, so a result stored earlier is not missed.
        finished.wait(guard, [&] { return results[index].has_value(); });
        ordered.append(*results[index]);
        // Released first, so that slow output does not hold up the workers.
        guard.unlock();
        if (report)
            report(ordered.back());
    }
    // The workers use this function's locals by reference and must end before it returns.
    for (std::thread& thread : workers)
        thread.join();
    return ordered;
}

QString resultLine(const computerResult& result)
{
    // Both texts go in with one arg call, so a "%2" inside a computer's name is not replaced.
    return (result.ok ? QCoreApplication::translate("drvTunerCli", "%1: done: %2")
                      : QCoreApplication::translate("drvTunerCli", "%1: failed: %2"))
        .arg(result.computer, result.message);
}

QString resultSummary(const QList<computerResult>& results, const char* wording)
{
    const auto done = std::count_if(results.begin(), results.end(), [](const computerResult& r) { return r.ok; });
    return QCoreApplication::translate("drvTunerCli", wording)
        .arg(countedText(results.size(), QT_TRANSLATE_NOOP("drvTunerCli", "1 computer"),
                         QT_TRANSLATE_N_NOOP("drvTunerCli", "%n computers")))
        .arg(done)
        .arg(results.size() - done);
}
