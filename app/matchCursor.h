#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class drvTuner;
class QWidget;
class viewState;

// Enter in the search line: goes to the next setting that passes the filter, page after page and
// round again, scrolls it into view and marks it until the next one or a new filter.
class matchCursor : public QObject {
    Q_OBJECT

public:
    matchCursor(drvTuner& panel, viewState& view);

    void showNext();
    // Starts again from the first page; the mark goes.
    void reset();
    // The setting shown last; -1 before Enter or after reset.
    int currentSetting() const;

signals:
    // `position` counts the shown match among all matches, from 1.
    void matchShown(int position);

private:
    void mark(QWidget* widget);
    int matchPosition(int orderIndex) const;

    drvTuner& panel;
    viewState& view;
    // Every setting in page order, and the page of each.
    std::vector<int> order;
    std::vector<int> pageOfOrder;
    int position = -1;
    QPointer<QWidget> marked;
};
