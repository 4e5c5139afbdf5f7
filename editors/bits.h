#pragma once

#include "editors/itemType.h"

#include <memory>
#include <vector>

class QBoxLayout;
class QGroupBox;
class bitsItem;
struct layoutNode;

// An unsigned 32-bit setting shown as one check box per bit inside a titled group box; its value
// text is "0x" and 8 lower-case hexadecimal digits.
class bits : public itemType {
    Q_OBJECT

public:
    bits(settingValues& values, int setting, saveFlagHolder* panel);
    ~bits() override;

    void showValue() override;

    // The editor's visible widget; `widget()` stays null for a bit field.
    QGroupBox* groupBox() const { return frame; }
    // A check box changed: the setting takes the box's state and the panel is told.
    void bitChanged(int bit, bool state);

private:
    void createWidgets();
    // Places the boxes and nested group boxes and rows of `node` into `layout`.
    void addChildren(const layoutNode& node, QBoxLayout* layout);

    QGroupBox* frame = nullptr;
    std::vector<std::unique_ptr<bitsItem>> bitItems;
};
