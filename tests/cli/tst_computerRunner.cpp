/*
 * Tests reading a list of computer names, running work on them with a bounded number of workers,
 * and wording the results. The tests of the runner hand runOnComputers a small lambda in place of
 * real work, then check the returned list, the optional report callback or the text made from the
 * results. Workers call the lambda at the same time, so a count they share is guarded by a mutex
 * or is atomic.
 */
#include "cli/computerList.h"
#include "cli/computerRunner.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

class tst_computerRunner : public QObject {
    Q_OBJECT

private slots:
    void listFileSkipsCommentsBlanksAndRepeats();
    void runsAtMostTheBoundAtOnce();
    void reportsInInputOrderWhateverFinishesFirst();
    void failingComputersDoNotStopTheOthers();
    void emptyListAndZeroWorkers();
};

void tst_computerRunner::listFileSkipsCommentsBlanksAndRepeats()
{
    // Covers both line endings, blanks around a name, both comment marks and a last line without a
    // newline. LAB-01 repeats lab-01 in another case, so it is dropped and the first spelling
    // stays.
    const QByteArray list("# lab machines\r\nlab-01\r\n\r\n  lab-02  \n; retired: lab-03\nLAB-01\nlab-04");
    QCOMPARE(readComputerList(list), (QStringList{"lab-01", "lab-02", "lab-04"}));
    QCOMPARE(readComputerList("\n# nothing\n"), QStringList());
}

void tst_computerRunner::runsAtMostTheBoundAtOnce()
{
    // The first three computers wait until all three run together, so the bound is reached for sure.
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
    int mostAtOnce = 0;
    const auto work = [&](const QString& computer) {
        std::unique_lock<std::mutex> guard(lock);
        ++running;
        mostAtOnce = std::max(mostAtOnce, running);
        changed.notify_all();
        // Waiting releases the mutex, which lets the next worker in to count itself. Once three
        // have met the condition stays true, so later computers pass straight through. With fewer
        // than three workers the wait times out and the comparison below fails.
        changed.wait_for(guard, std::chrono::seconds(10), [&] { return mostAtOnce >= 3; });
        --running;
        return computerResult{computer, true, QStringLiteral("written")};
    };
    const QStringList computers{"a", "b", "c", "d", "e", "f", "g", "h"};
    const QList<computerResult> results = runOnComputers(computers, 3, work);
    QCOMPARE(mostAtOnce, 3);
    QCOMPARE(results.size(), computers.size());
}

void tst_computerRunner::reportsInInputOrderWhateverFinishesFirst()
{
    const auto work = [](const QString& computer) {
        // The first computer is the slowest.
        std::this_thread::sleep_for(std::chrono::milliseconds(computer == QLatin1String("slow") ? 200 : 1));
        return computerResult{computer, true, computer + QStringLiteral(" done")};
    };
    QStringList reported;
    // Four workers take the four computers, so b, c and d can finish while "slow" still sleeps,
    // yet it must be reported first.
    const QList<computerResult> results = runOnComputers(
        {"slow", "b", "c", "d"}, 4, work, [&](const computerResult& result) { reported.append(result.computer); });
    QCOMPARE(reported, (QStringList{"slow", "b", "c", "d"}));
    QCOMPARE(results.at(0).message, QStringLiteral("slow done"));
}

void tst_computerRunner::failingComputersDoNotStopTheOthers()
{
    std::atomic<int> calls{0};
    const auto work = [&](const QString& computer) -> computerResult {
        ++calls;
        // The name is left empty here, but the line expected below starts with "unreachable", so
        // the runner has to fill it in from its input.
        if (computer == QLatin1String("unreachable"))
            return {QString(), false, QStringLiteral("cannot reach the computer")};
        // The exception must become a failed result, its text placed after "internal error: ".
        if (computer == QLatin1String("throws"))
            throw std::runtime_error("store damaged");
        return {computer, true, QStringLiteral("3 settings written")};
    };
    const QList<computerResult> results = runOnComputers({"one", "unreachable", "throws", "two"}, 2, work);
    QCOMPARE(calls.load(), 4);
    QStringList lines;
    for (const computerResult& result : results)
        lines.append(resultLine(result));
    QCOMPARE(lines, (QStringList{"one: done: 3 settings written", "unreachable: failed: cannot reach the computer",
                                 "throws: failed: internal error: store damaged", "two: done: 3 settings written"}));
    QCOMPARE(resultSummary(results), QStringLiteral("4 computers: 2 done, 2 failed"));
}

void tst_computerRunner::emptyListAndZeroWorkers()
{
    const auto work = [](const QString& computer) { return computerResult{computer, true, QString()}; };
    QVERIFY(runOnComputers({}, 4, work).isEmpty());
    // A bound of 0 must still run the one computer.
    QCOMPARE(runOnComputers({"only"}, 0, work).size(), 1);
    QCOMPARE(resultSummary({}), QStringLiteral("0 computers: 0 done, 0 failed"));
    QCOMPARE(resultSummary({{"A", true, ""}}), QStringLiteral("1 computer: 1 done, 0 failed"));
}

QTEST_GUILESS_MAIN(tst_computerRunner)
#include "tst_computerRunner.moc"
