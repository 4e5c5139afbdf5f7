#include "app/pageTabBar.h"

pageTabBar::pageTabBar(QWidget* parent) : QTabBar(parent) {}

QSize pageTabBar::sizeHint() const
{
    QSize size = QTabBar::sizeHint();
    // The tabs are laid out one pixel wider than the bar's own hint along the bar.
    if (count() > 0) {
        if (shape() == RoundedNorth || shape() == RoundedSouth || shape() == TriangularNorth || shape() == TriangularSouth)
            size.rwidth() += 1;
        else
            size.rheight() += 1;
    }
    return size;
}
