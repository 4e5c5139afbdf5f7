#pragma once

#include <QMargins>
#include <QRect>

// The window rectangle at `x`, `y` of `width` by `height` kept within `available`: no wider or
// higher than it (at least 1 pixel), and moved inside it when it would not overlap it at all. A
// window partly beyond the edge stays where it was asked to be.
QRect keptOnScreen(int x, int y, int width, int height, const QRect& available);

// Where a shown window goes so that it stands whole on `available` with its window manager's
// `frame`: no larger than the area less the frame, its right and bottom edges moved inside, and
// moved in whole when it would not overlap the area. Standing out only beyond the left or top edge
// (as a description may place it) is left as it is.
QRect wholeOnScreen(const QRect& window, const QMargins& frame, const QRect& available);
