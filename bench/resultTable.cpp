/*
 * Collects the lines that the measuring processes print, keyed by what, who and size, and turns
 * them into a markdown table with a verdict on the goals. All the add calls come before print,
 * which takes medians over the collected values. The row builders return one line of text and
 * append failed goals to a shared list, so the summary and the return value are right only after
 * the last row. Settings and page counts have separate size lists but share one store of figures.
 */
#include "resultTable.h"

#include "sizeRun.h"
#include "workload.h"

#include <QLocale>

#include <algorithm>
#include <cstdio>

namespace {
// The highest ours / floor allowed for one figure, checked at goalSize only. The order of the
// array below is also the order of the table's first rows.
struct goal {
    const char* what;
    double floorRatio;  // 0: no goal against the floor
};
// The floor builds every page; the panel builds the shown one only. The command line's floors:
// `list` against the panel's eager floor (every widget built), `set` against parsing the
// description plus the save.
const goal goals[] = {{"load", 0.25}, {"save", 1.5}, {"generate", 0}, {"peak", 0.5}, {"cli-list", 0.1}, {"cli-set", 1.5}};
// Ten times the settings may cost at most eleven times as much; growth in exact proportion would
// be 10.
constexpr double growthGoal = 11;
constexpr int goalSize = 10000;
constexpr double showGoal = 1.25;

// The C locale keeps the decimal point whatever the user's language.
QString number(double value, int decimals) { return QLocale::c().toString(value, 'f', decimals); }

// Keeps about three digits for short times: 0.0123 gives "12.3 ms" and 0.00456 gives "4.56 ms".
QString timeText(double seconds)
{
    if (seconds >= 1)
        return number(seconds, 2) + QStringLiteral(" s");
    return number(seconds * 1e3, seconds >= 0.01 ? 1 : 2) + QStringLiteral(" ms");
}

// A megabyte is 1048576 bytes here.
QString megabytes(double bytes) { return number(bytes / (1 << 20), 1) + QStringLiteral(" MB"); }

// Groups the digits, so 10000 reads "10,000".
QString settingsText(int settings)
{
    QLocale english(QLocale::English);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(settings);
}
}  // namespace

// Takes one process's output, with lines of the form "what who value". Calling it again for the
// same size, as for another round, adds samples to those already held. Lines without exactly three
// fields are skipped, among them the empty piece after the last line break.
void resultTable::add(int settings, const QByteArray& lines)
{
    if (!sizes.contains(settings))
        sizes.append(settings);
    for (const QByteArray& line : lines.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            figures[{QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]), settings}].append(fields[2].toDouble());
    }
}

// As add(), but the third part of the key is a page count, and only lines named "pages" are taken.
// The counts stay out of sizes, which would otherwise gain rows for them.
void resultTable::addPages(int pages, const QByteArray& lines)
{
    if (!pageCounts.contains(pages))
        pageCounts.append(pages);
    for (const QByteArray& line : lines.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[0] == "pages")
            figures[{QStringLiteral("pages"), QString::fromLatin1(fields[1]), pages}].append(fields[2].toDouble());
    }
}

// The median over the rounds: 1.0 and 1.4 give 1.2. Without samples it returns 0, which the
// callers take as not measured when they would divide by it.
double resultTable::figure(const QString& what, const QString& who, int settings) const
{
    QList<double> values = figures.value({what, who, settings});
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// For memory, the part above an empty window: a peak of 180 MB with 60 MB for the empty one gives
// 120 MB. Otherwise the window's fixed cost would hide how the memory grows with the settings.
// Times are passed through unchanged.
double resultTable::grown(const QString& what, const QString& who, int settings) const
{
    const double value = figure(what, who, settings);
    return what == QLatin1String("peak") ? value - figure(what, QStringLiteral("empty"), settings) : value;
}

QString resultTable::row(const QString& what, int settings, QStringList& missed) const
{
    const bool memory = what == QLatin1String("peak");
    const double ours = figure(what, QStringLiteral("ours"), settings);
    const double floor = figure(what, QStringLiteral("floor"), settings);
    // Compares the whole figures, including the empty window's share of a peak; only the cost per
    // setting and the growth leave that share out.
    const double ratio = floor > 0 ? ours / floor : 0;
    const double perSetting = grown(what, QStringLiteral("ours"), settings) / settings;
    // Growth needs a second size measured: a row of 10000 settings looks for one of 1000 and shows
    // "-" without it.
    const bool hasTenth = sizes.contains(settings / 10);
    // How much more the figure is than at a tenth of the settings; the floor's shows what the
    // machine's caches make of the same work.
    const auto growthOf = [&](const QString& who) {
        const double tenth = hasTenth ? grown(what, who, settings / 10) : 0;
        // A tenth of zero or less, which the subtraction for the peak can produce, gives 0 instead
        // of a meaningless ratio.
        return tenth > 0 ? grown(what, who, settings) / tenth : 0;
    };
    const double growth = growthOf(QStringLiteral("ours"));

    QStringList goalTexts;
    // Other sizes show their figures without being judged.
    if (settings == goalSize) {
        for (const goal& g : goals) {
            if (what != QLatin1String(g.what) || g.floorRatio == 0)
                continue;
            const bool met = ratio <= g.floorRatio;
            goalTexts.append(QStringLiteral("ours / floor ≤ %1: %2").arg(number(g.floorRatio, 2), met ? "met" : "missed"));
            if (!met)
                missed.append(what + QStringLiteral(" against the floor"));
        }
        if (hasTenth) {
            const bool met = growth <= growthGoal;
            goalTexts.append(QStringLiteral("growth ≤ %1: %2").arg(number(growthGoal, 0), met ? "met" : "missed"));
            if (!met)
                missed.append(what + QStringLiteral(" growth"));
        }
    }
    // Bytes become kB and seconds become µs: 0.5 s over 10000 settings is 50.0 µs.
    const QString perText = memory ? number(perSetting / 1024, 1) + QStringLiteral(" kB")
                                   : number(perSetting * 1e6, 1) + QStringLiteral(" µs");
    // One arg() call fills all the places at once, so a percent sign inside a cell's text is not
    // taken for another place.
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
        .arg(what, settingsText(settings), memory ? megabytes(ours) : timeText(ours),
             memory ? megabytes(floor) : timeText(floor), number(ratio, 2), perText,
             hasTenth ? number(growth, 1) : QStringLiteral("-"),
             hasTenth ? number(growthOf(QStringLiteral("floor")), 1) : QStringLiteral("-"),
             goalTexts.join(QStringLiteral("; ")));
}

// Compares with the floor that builds only the first page. A goalRatio of 0 prints the row without
// a goal, and the dashes fill the columns it has no figures for.
QString resultTable::firstPageRow(const QString& what, int settings, double goalRatio, QStringList& missed) const
{
    const bool memory = what == QLatin1String("peak");
    const double ours = figure(what, QStringLiteral("ours"), settings);
    const double floor = figure(what, QStringLiteral("firstPage"), settings);
    const double ratio = floor > 0 ? ours / floor : 0;
    QString goalText;
    if (settings == goalSize && goalRatio > 0) {
        const bool met = ratio <= goalRatio;
        goalText = QStringLiteral("ours / first-page floor ≤ %1: %2").arg(number(goalRatio, 2), met ? "met" : "missed");
        if (!met)
            missed.append(what + QStringLiteral(" against the first-page floor"));
    }
    return QStringLiteral("| %1 (first-page floor) | %2 | %3 | %4 | %5 | - | - | - | %6 |")
        .arg(what, settingsText(settings), memory ? megabytes(ours) : timeText(ours),
             memory ? megabytes(floor) : timeText(floor), number(ratio, 2), goalText);
}

// Divides the time by the settings on one page, not by the row's total, since a single page is
// what gets shown.
QString resultTable::showRow(int settings, QStringList& missed) const
{
    const double ours = figure(QStringLiteral("show"), QStringLiteral("ours"), settings);
    const double floor = figure(QStringLiteral("show"), QStringLiteral("floor"), settings);
    const double ratio = floor > 0 ? ours / floor : 0;
    QString goalText;
    if (settings == goalSize) {
        const bool met = ratio <= showGoal;
        goalText = QStringLiteral("ours / floor ≤ %1: %2").arg(number(showGoal, 2), met ? "met" : "missed");
        if (!met)
            missed.append(QStringLiteral("showing a page against the floor"));
    }
    return QStringLiteral("| show a page not built yet | %1 | %2 | %3 | %4 | %5 | - | - | %6 |")
        .arg(settingsText(settings), timeText(ours), timeText(floor), number(ratio, 2),
             number(ours / workload::defaultSettingsPerPage * 1e6, 1) + QStringLiteral(" µs"), goalText);
}

// Shared by the rows that have no floor and are judged by growth alone. `measured` is the list in
// which a tenth of `size` must appear; if it does not, only `ours` is filled in and no goal is
// checked. For example, 0.022 s after 0.002 s is a growth of 11.0, just within the goal.
resultTable::ownGrowth resultTable::growthFromTenth(const QString& what, int size, const QList<int>& measured,
                                                    bool checked, const QString& goalName, QStringList& missed) const
{
    ownGrowth result;
    result.ours = figure(what, QStringLiteral("ours"), size);
    const double tenth = measured.contains(size / 10) ? figure(what, QStringLiteral("ours"), size / 10) : 0;
    if (tenth <= 0)
        return result;
    const double growth = result.ours / tenth;
    result.growthText = number(growth, 1);
    if (checked) {
        const bool met = growth <= growthGoal;
        result.goalText = QStringLiteral("growth ≤ %1: %2").arg(number(growthGoal, 0), met ? "met" : "missed");
        if (!met)
            missed.append(goalName);
    }
    return result;
}

QString resultTable::defaultAllRow(int settings, QStringList& missed) const
{
    // Judged at goalSize only, while the row is printed for every size.
    const ownGrowth row = growthFromTenth(QStringLiteral("defaultAll"), settings, sizes, settings == goalSize,
                                          QStringLiteral("Set Default All growth"), missed);
    return QStringLiteral("| Set Default All | %1 | %2 | - | - | %3 | %4 | - | %5 |")
        .arg(settingsText(settings), timeText(row.ours), number(row.ours / settings * 1e6, 2) + QStringLiteral(" µs"),
             row.growthText, row.goalText);
}

QString resultTable::pagesRow(int pages, QStringList& missed) const
{
    // Passes true, so each page count that has a tenth measured is judged, not just one size.
    const ownGrowth row =
        growthFromTenth(QStringLiteral("pages"), pages, pageCounts, true, QStringLiteral("many pages growth"), missed);
    return QStringLiteral("| load, pages of one setting | %1 pages | %2 | - | - | %3 | %4 | - | %5 |")
        .arg(settingsText(pages), timeText(row.ours), number(row.ours / pages * 1e6, 1) + QStringLiteral(" µs"),
             row.growthText, row.goalText);
}

bool resultTable::print() const
{
    // Filled by the row builders below as they run.
    QStringList missed;
    std::printf("| what | settings | ours | floor | ours / floor | ours per setting | ours, growth from a tenth "
                "| floor, growth from a tenth | goals |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---|\n");
    for (const goal& g : goals) {
        for (int settings : sizes)
            std::printf("%s\n", qPrintable(row(QString::fromLatin1(g.what), settings, missed)));
    }
    // Load has to stay within 1.5 times the first-page floor; the peak's 0 below means that it is
    // shown without a goal.
    for (int settings : sizes)
        std::printf("%s\n", qPrintable(firstPageRow(QStringLiteral("load"), settings, 1.5, missed)));
    for (int settings : sizes)
        std::printf("%s\n", qPrintable(firstPageRow(QStringLiteral("peak"), settings, 0, missed)));
    for (int settings : sizes) {
        // Sizes without a measured page show get no row here.
        if (figure(QStringLiteral("show"), QStringLiteral("ours"), settings) > 0)
            std::printf("%s\n", qPrintable(showRow(settings, missed)));
    }
    for (int settings : sizes)
        std::printf("%s\n", qPrintable(defaultAllRow(settings, missed)));
    for (int pages : pageCounts)
        std::printf("%s\n", qPrintable(pagesRow(pages, missed)));
    std::printf("\nTimes: median of %d runs (%d for save and generate) after a warm-up, %s build; each figure the "
                "median over %d rounds, every size measured once per round in a process of its own. Peak: VmHWM "
                "after load; its cost per setting and growth count what it holds above an empty window (",
                runs, sizeRun::shortRuns(runs), BENCH_BUILD_TYPE[0] ? BENCH_BUILD_TYPE : "unoptimised", rounds);
    // Completes the parenthesis opened above with the empty window's peak for each size, in the
    // order of the rows.
    for (int i = 0; i < sizes.size(); ++i)
        std::printf("%s%s", i ? ", " : "", qPrintable(megabytes(figure(QStringLiteral("peak"), QStringLiteral("empty"), sizes[i]))));
    std::printf(").\n");
    if (missed.isEmpty())
        std::printf("Every goal is met.\n");
    else
        std::printf("Goals missed: %s.\n", qPrintable(missed.join(QStringLiteral(", "))));
    return missed.isEmpty();
}
