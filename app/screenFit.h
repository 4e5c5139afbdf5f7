#pragma once

#include <QRect>

// The window rectangle at `x`, `y` of `width` by `height` kept within `available`: no wider or
// higher than it (at least 1 pixel), and moved inside it when it would not overlap it at all. A
// window partly beyond the edge stays where it was asked to be.
QRect keptOnScreen(int x, int y, int width, int height, const QRect& available);
