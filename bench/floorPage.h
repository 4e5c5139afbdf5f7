#pragma once

#include <QString>

#include <vector>

// What the floor keeps of one page for the generated source: its name and each setting's type and name.
struct floorItem {
    QString typeName;
    QString sourceName;
};

struct floorPage {
    QString sourceName;
    std::vector<floorItem> items;
};
