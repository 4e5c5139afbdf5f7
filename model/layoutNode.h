#pragma once

#include <QString>

#include <vector>

// One node of the arrangement of a page or of a bit field's check boxes: a setting (or one bit),
// or a titled Group, or a frameless Layout holding further nodes in document order.
struct layoutNode {
    enum class nodeKind : unsigned char { setting, bit, group, layout };

    // The texts first and the small fields together: a page holds one node per setting.
    QString title;  // a group's "Name"; empty when absent
    std::vector<layoutNode> children;
    int index = -1;  // the setting's index in the description, or the bit's in its field
    nodeKind kind = nodeKind::layout;
    bool vertical = false;  // "Orientation" is exactly "Vert"
};
