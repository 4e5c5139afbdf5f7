#include "machine/heapPages.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

// After the program's first call, what the heap hands out, in small blocks or large, lies nearly all
// in memory advised for transparent huge pages ("hg" among a mapping's flags in /proc/self/smaps).
// Only the heap's first, partly used 2 MiB are in small pages. Where the program's data is limited,
// the heap stays as the C library makes it, since its untouched room would count against the limit.
class tst_heapPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void limitedDataKeepsTheHeap();
    void blocksLieInAdvisedMemory_data();
    void blocksLieInAdvisedMemory();
};

namespace {
struct mapping {
    unsigned long long start = 0;
    unsigned long long end = 0;
    bool advised = false;
};

std::vector<mapping> mappings()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    std::vector<mapping> found;
    // A file of /proc tells no size: it is read whole, not line by line up to its end.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && line.indexOf(':') > space) {  // a mapping's first line
            bool startRead = false, endRead = false;
            mapping next{line.left(dash).toULongLong(&startRead, 16),
                         line.mid(dash + 1, space - dash - 1).toULongLong(&endRead, 16)};
            if (startRead && endRead)
                found.push_back(next);
        } else if (!found.empty() && line.startsWith("VmFlags:")) {
            found.back().advised = line.mid(8).simplified().split(' ').contains("hg");
        }
    }
    return found;
}

// How many of the bytes from `start` to `end` lie in advised mappings.
unsigned long long advisedBytes(const std::vector<mapping>& found, unsigned long long start, unsigned long long end)
{
    unsigned long long advised = 0;
    for (const mapping& each : found) {
        if (each.advised && each.start < end && start < each.end)
            advised += std::min(end, each.end) - std::max(start, each.start);
    }
    return advised;
}

// Takes 48 MiB in blocks of `size`, touched; the share of their bytes in advised memory, or -1 when
// a block could not be had.
double advisedShareOfBlocks(int size)
{
    const std::size_t total = std::size_t(48) << 20;
    std::vector<char*> blocks;
    bool taken = true;
    for (std::size_t sum = 0; taken && sum < total; sum += std::size_t(size)) {
        blocks.push_back(static_cast<char*>(std::malloc(std::size_t(size))));
        taken = blocks.back() != nullptr;
        if (taken)
            std::memset(blocks.back(), 1, std::size_t(size));
    }
    const std::vector<mapping> found = mappings();
    unsigned long long advised = 0;
    for (char* block : blocks) {
        const auto start = reinterpret_cast<unsigned long long>(block);
        if (block)
            advised += advisedBytes(found, start, start + unsigned(size));
        std::free(block);
    }
    return taken ? double(advised) / double(blocks.size() * std::size_t(size)) : -1;
}
}  // namespace

void tst_heapPages::initTestCase()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly) || mode.readAll().contains("[never]"))
        QSKIP("this system has no transparent huge pages");
}

void tst_heapPages::limitedDataKeepsTheHeap()
{
    // The blocks of the next test are taken after the call, as the programs take theirs.
    const auto callAfter = qScopeGuard([] { useLargeHeapPages(); });
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
        const bool limited = setrlimit(RLIMIT_DATA, &limit) == 0;
        useLargeHeapPages();
        _exit(limited && advisedShareOfBlocks(8192) == 0 ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void tst_heapPages::blocksLieInAdvisedMemory_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("settings' records") << 400;
    QTest::addRow("blocks of pooled texts") << 8192;
    QTest::addRow("blocks above the C library's usual limit for the heap") << (1 << 20);
    QTest::addRow("a description's tree") << (24 << 20);
}

void tst_heapPages::blocksLieInAdvisedMemory()
{
    QFETCH(int, size);
    const double share = advisedShareOfBlocks(size);
    QVERIFY2(share > 0.9, qPrintable(QStringLiteral("%1 % in advised memory").arg(share * 100, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(tst_heapPages)
#include "tst_heapPages.moc"
