/*
 * Ties one check box to one bit of its owner: a change of the box updates the state kept here and
 * is passed on by index.
 */
#include "editors/bitsItem.h"

#include "editors/bits.h"

#include <QCheckBox>

bitsItem::bitsItem(int position, const QString& toolTip, const QString& label, bits* owner, int index, bool state)
    : QObject(nullptr), bitPosition(position), state(state), owner(owner), index(index)
{
    box = new QCheckBox(label);
    box->setChecked(state);
    box->setToolTip(toolTip);
    // Connected after setChecked, so the first state does not call an owner still under
    // construction.
    connect(box, &QCheckBox::stateChanged, this, &bitsItem::setState);
}

void bitsItem::applyState(bool newState)
{
    state = newState;
    box->setChecked(newState);
}

void bitsItem::setState(int newState)
{
    // Qt sends 2 for a checked box, so anything but 0 counts as on.
    state = newState != 0;
    owner->bitChanged(index, state);
}
