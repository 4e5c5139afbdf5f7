#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <tuple>

// The figures of every size, read from the lines the size runs print (one run per size and round),
// and the table made of them, each figure the median over the rounds:
// per kind of work and size the panel's figure, the floor's, their ratio, the cost per setting and
// the growth from a tenth of the size, with the goals checked at the largest size.
class resultTable {
public:
    resultTable(int runs, int rounds) : runs(runs), rounds(rounds) {}

    // Takes the "what who value" lines of a run of `settings` settings.
    void add(int settings, const QByteArray& lines);
    // Takes the line of a run of `pages` pages of one setting each.
    void addPages(int pages, const QByteArray& lines);
    // Prints the Markdown table and the goals; false when a goal is missed.
    bool print() const;

private:
    // The median over the rounds; 0 when never measured.
    double figure(const QString& what, const QString& who, int settings) const;
    // Memory above what an empty window of the same process costs, which does not grow with the settings.
    double grown(const QString& what, const QString& who, int settings) const;
    QString row(const QString& what, int settings, QStringList& missed) const;
    // The panel against the floor that builds the first page only; `goalRatio` 0: no goal.
    QString firstPageRow(const QString& what, int settings, double goalRatio, QStringList& missed) const;
    // A page of 100 settings not built yet, shown, against bare Qt building and showing it.
    QString showRow(int settings, QStringList& missed) const;
    // A figure of ours without a floor, its growth from a tenth of `size` when that was measured too
    // ("-" otherwise) and, when `checked`, the growth goal's verdict, named in `missed` if missed.
    struct ownGrowth {
        double ours = 0;
        QString growthText = QStringLiteral("-");
        QString goalText;
    };
    ownGrowth growthFromTenth(const QString& what, int size, const QList<int>& measured, bool checked,
                              const QString& goalName, QStringList& missed) const;
    // Set Default All, which has no floor: its cost per setting and growth.
    QString defaultAllRow(int settings, QStringList& missed) const;
    // The load of `pages` pages of one setting each and its growth from a tenth of the pages.
    QString pagesRow(int pages, QStringList& missed) const;

    int runs;
    int rounds;
    QList<int> sizes;
    QList<int> pageCounts;
    QMap<std::tuple<QString, QString, int>, QList<double>> figures;
};
