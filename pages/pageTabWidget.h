#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QStyleOptionTabWidgetFrame;
class pageTabBar;

// The pages' tab widget: a pageTabBar above a framed pane that shows the current tab's widget,
// drawn and laid out with the current style as Qt's tab widget is. Adding a tab costs the same
// whatever the number of tabs before it.
class pageTabWidget : public QWidget {
    Q_OBJECT

public:
    explicit pageTabWidget(QWidget* parent = nullptr);

    // Appends a tab showing `page`, which the tab widget takes, and returns its index.
    int addTab(QWidget* page, const QString& text);
    // Appends a tab whose widget the page maker makes the first time it is needed: when the tab
    // is shown or widget() asks for it. Many pages then cost only the widgets of those seen.
    int addTab(const QString& text);
    void setPageMaker(std::function<QWidget*(int index)> maker) { pageMaker = std::move(maker); }
    int count() const { return int(pageWidgets.size()); }
    int currentIndex() const;
    QWidget* widget(int index) const;
    QWidget* currentWidget() const { return widget(currentIndex()); }
    int indexOf(const QWidget* page) const;

    QString tabText(int index) const;
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon& icon);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString& tip);
    // See pageTabBar::setTabToolTipSource.
    void setTabToolTipSource(std::function<QString(int index)> source);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    pageTabBar* tabBar() const { return bar; }

    QSize sizeHint() const override;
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initStyleOption(QStyleOptionTabWidgetFrame* option) const;
    // The tab widget's size around pages of size `pages` below tabs of size `tabs`, as the style frames them.
    QSize framedSize(const QSize& pages, const QSize& tabs) const;
    // Places the bar and the current page, and notes where the frame goes.
    void placeChildren();
    void showPage(int index);
    void adopt(QWidget* page);
    // The enabled tab `offset` steps from the current one, going round the ends.
    int enabledAround(int offset) const;

    pageTabBar* bar = nullptr;
    // A tab's widget; null until the page maker makes it.
    mutable QList<QWidget*> pageWidgets;
    std::function<QWidget*(int index)> pageMaker;
    QWidget* shownPage = nullptr;
    QRect panelRect;
};
