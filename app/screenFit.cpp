#include "app/screenFit.h"

#include <QtGlobal>

namespace {
// The start of a span of `length` at `start` along an axis whose visible part is `first` to
// `first + visible`; 64-bit so that ends near the integer limits cannot overflow.
qint64 keptStart(qint64 start, qint64 length, qint64 first, qint64 visible)
{
    const bool overlaps = start < first + visible && start + length > first;
    return overlaps ? start : qBound(first, start, first + visible - length);
}

// As keptStart, and with the far end moved inside too.
qint64 wholeStart(qint64 start, qint64 length, qint64 first, qint64 visible)
{
    return keptStart(qMin(start, first + visible - length), length, first, visible);
}
}  // namespace

QRect keptOnScreen(int x, int y, int width, int height, const QRect& available)
{
    const int keptWidth = qBound(1, width, qMax(1, available.width()));
    const int keptHeight = qBound(1, height, qMax(1, available.height()));
    const auto keptX = static_cast<int>(keptStart(x, keptWidth, available.x(), available.width()));
    const auto keptY = static_cast<int>(keptStart(y, keptHeight, available.y(), available.height()));
    return QRect(keptX, keptY, keptWidth, keptHeight);
}

QRect wholeOnScreen(const QRect& window, const QMargins& frame, const QRect& available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width = qBound(1, window.width(), qMax(1, available.width() - frameWidth));
    const int height = qBound(1, window.height(), qMax(1, available.height() - frameHeight));
    const qint64 left = wholeStart(qint64(window.x()) - frame.left(), width + frameWidth, available.x(), available.width());
    const qint64 top = wholeStart(qint64(window.y()) - frame.top(), height + frameHeight, available.y(), available.height());
    return QRect(int(left + frame.left()), int(top + frame.top()), width, height);
}
