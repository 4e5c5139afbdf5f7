#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

#include <vector>

class QStyleOptionTab;
class QToolButton;

// The pages' tab bar, drawn with the current style as Qt's tab bar draws its tabs. Adding a tab
// only appends it: titles are measured and tabs placed once, when the bar is next painted,
// resized or asked where its tabs are, and painting draws only the tabs in view, so a bar of
// many pages costs linear time. Titles that fit are shown whole; when they do not, the tabs
// shrink toward a short title and then scroll with two arrow buttons at the bar's end.
class pageTabBar : public QWidget {
    Q_OBJECT

public:
    explicit pageTabBar(QWidget* parent = nullptr);

    // Appends a tab and returns its index; the first tab becomes the current one.
    int addTab(const QString& text);
    int count() const { return int(tabs.size()); }
    int currentIndex() const { return current; }

    QString tabText(int index) const;
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon& icon);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString& tip);
    // Every tab's tool tip asked of `source` when it is wanted, rather than kept: for tips that
    // follow the tab's state and are seldom read. The tips set are not used while there is one.
    void setTabToolTipSource(std::function<QString(int index)> source) { toolTipSource = std::move(source); }
    bool isTabEnabled(int index) const;
    // A disabled tab is greyed and cannot be chosen; disabling the current tab makes the next
    // enabled one current (or the one before it).
    void setTabEnabled(int index, bool enabled);
    Qt::TextElideMode elideMode() const { return elide; }
    void setElideMode(Qt::TextElideMode mode);

    // Where tab `index` is drawn, in the bar's coordinates (scrolled); empty for no such tab.
    QRect tabRect(int index) const;
    // The tab at `position`, enabled or not; -1 for none.
    int tabAt(const QPoint& position) const;

    // The two scroll buttons, back toward the first tab then on toward the last.
    QList<QToolButton*> scrollButtons() const { return {backButton, onButton}; }

    QSize sizeHint() const override;
    // The size hint, no wider than `width`: titles are measured only as far as that reaches.
    QSize sizeHintWithin(int width) const;
    QSize minimumSizeHint() const override;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct pageTab {
        QString text;
        QIcon icon;
        QString toolTip;
        bool enabled = true;
        int shortcutId = 0;
        // Measured: the width the whole title takes (-1 until needed), and the least one, with a
        // shortened title.
        int hintWidth = -1;
        int minimumWidth = 0;
        // Placed, before scrolling.
        int left = 0;
        int width = 0;
    };

    bool validIndex(int index) const { return index >= 0 && index < count(); }
    // A rectangle between the bar as drawn and its tabs laid out from the left, either way.
    QRect mirrored(const QRect& rectangle) const;
    // Tells a screen reader which tab is current now.
    void announceCurrent();
    // Tab `index` as the style draws it, its title elided to the room it has.
    void initStyleOption(QStyleOptionTab* option, int index) const;
    QSize measuredSize(int index, const QString& text) const;
    // Drops the measured sizes: a title, an icon, the font or the style changed.
    void remeasure();
    void ensureLayout() const;
    void measure();
    // The sum of the whole titles' widths, measured in order until it passes `limit`.
    int hintWidthsUpTo(int limit);
    void place();
    // The part of the bar tab `index` is seen in when scrolled into view, from its left edge to
    // its right one, in bar coordinates.
    int scrollAreaLeft(int index) const;
    int scrollAreaRight() const;
    void makeVisible(int index);
    void scrollBack();
    void scrollOn();
    // The first enabled tab from `index` on by steps of `offset`; -1 for none.
    int enabledFrom(int index, int offset) const;
    void setHovered(int index);

    std::vector<pageTab> tabs;
    std::function<QString(int index)> toolTipSource;
    int current = -1;
    int hovered = -1;
    int scrollOffset = 0;
    int tabHeight = 0;
    int minimumWidthSum = 0;
    // The first hintsMeasured tabs' whole widths add up to hintWidthSum.
    int hintsMeasured = 0;
    int hintWidthSum = 0;
    int wheelDelta = 0;
    Qt::TextElideMode elide = Qt::ElideRight;
    bool measured = true;
    bool placed = true;
    bool scrolling = false;
    QToolButton* backButton = nullptr;
    QToolButton* onButton = nullptr;
};
