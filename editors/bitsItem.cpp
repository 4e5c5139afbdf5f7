#include "editors/bitsItem.h"

#include "editors/bits.h"

#include <QCheckBox>

bitsItem::bitsItem(int position, bool defaultState, const QString& toolTip, const QString& label, bits* owner)
    : QObject(nullptr), bitPosition(position), defaultState(defaultState), state(defaultState), owner(owner)
{
    box = new QCheckBox(label);
    box->setChecked(defaultState);
    box->setToolTip(toolTip);
    connect(box, &QCheckBox::stateChanged, this, &bitsItem::setState);
}

void bitsItem::applyState(bool newState)
{
    state = newState;
    box->setChecked(newState);
}

void bitsItem::restoreDefault() { applyState(defaultState); }

void bitsItem::setState(int newState)
{
    state = newState != 0;
    owner->bitChanged();
}
