#pragma once

// Where a node or a fault lies: line and column, both from 1; the column counts UTF-16 characters.
struct xmlPosition {
    int line = 0;
    int column = 0;
};
