#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

// Figures of whole processes, per row (what was measured, on which input) and side ("ours",
// "limit", "eager floor", "first-page floor"); each figure is the median of the samples added.
class outsideTable {
public:
    struct figure {
        double seconds = 0;
        double cpuSeconds = 0;
        double peakBytes = 0;
    };

    void add(const QString& what, const QString& input, const QString& side, const figure& sample);
    std::optional<figure> median(const QString& what, const QString& input, const QString& side) const;
    // The markdown table: ours, the limit and their ratios, then the floors where measured.
    void print() const;

private:
    using rowKey = QPair<QString, QString>;
    struct samples {
        QList<double> seconds;
        QList<double> cpuSeconds;
        QList<double> peaks;
    };
    QList<rowKey> order;
    QMap<rowKey, QMap<QString, samples>> rows;
};

// The row of the panel's time to its first paint.
inline const QString panelRow = QStringLiteral("panel to first paint");

// "1.23 s", "45.6 ms"; "12.3 MB".
QString timeText(double seconds);
QString memoryText(double bytes);
