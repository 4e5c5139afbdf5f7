#pragma once

#include "editors/itemType.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class QBoxLayout;
class QDomElement;
class QGroupBox;
class bitsItem;

// An unsigned 32-bit setting shown as one check box per bit inside a titled group box; its value
// text is "0x" and 8 lower-case hexadecimal digits.
class bits : public itemType {
    Q_OBJECT

public:
    bits(const QDomNode& item, drvTuner* panel);
    ~bits() override;

    QString valueText() override;
    void setValueText(const QString& text) override;
    void restoreDefault() override;

    // The editor's visible widget; `widget()` stays null for a bit field.
    QGroupBox* groupBox() const { return frame; }
    // Recomputes the value from the states of the check boxes.
    void updateValue();
    // A check box changed: the editor is modified and the value follows the boxes.
    void bitChanged();

private:
    void addNumberedBits(const QDomNode& item, const QDomElement& itemTypeElement, QBoxLayout* layout);
    // Group and Layout levels beyond the nesting limit are left out with everything in them.
    void addChildren(const QDomElement& element, QBoxLayout* layout, int depth);
    void addBit(const QDomElement& element, QBoxLayout* layout);
    void addGroup(const QDomElement& element, QBoxLayout* layout, int depth);
    void addLayout(const QDomElement& element, QBoxLayout* layout, int depth);

    QGroupBox* frame = nullptr;
    bool defaultState = false;
    std::vector<std::unique_ptr<bitsItem>> bitItems;
    quint32 value = 0;
};
