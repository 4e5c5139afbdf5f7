#pragma once

#include <QString>

#include <vector>

// One node of the arrangement of a page or of a bit field's check boxes: a setting (or one bit),
// or a titled Group, or a frameless Layout holding further nodes in document order.
struct layoutNode {
    enum class nodeKind { setting, bit, group, layout };

    nodeKind kind = nodeKind::layout;
    QString title;          // a group's "Name"; empty when absent
    bool vertical = false;  // "Orientation" is exactly "Vert"
    int index = -1;         // the setting's index in the description, or the bit's in its field
    std::vector<layoutNode> children;
};
