#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class bits;

// One check box of a bit field: the bit it stands for and the state it shows.
class bitsItem : public QObject {
    Q_OBJECT

public:
    // `index` is the box's place among its field's boxes; `state` the state it shows first.
    bitsItem(int position, const QString& toolTip, const QString& label, bits* owner, int index, bool state);

    QCheckBox* checkBox() const { return box; }
    int position() const { return bitPosition; }
    bool currentState() const { return state; }
    // Sets the state and the box; a box that really changes reports to the owner.
    void applyState(bool newState);

public slots:
    void setState(int newState);

private:
    QCheckBox* box = nullptr;
    int bitPosition = 0;
    bool state = false;
    bits* owner = nullptr;
    int index = 0;
};
