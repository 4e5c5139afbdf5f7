#pragma once

#include <QObject>

class drvTuner;
class viewState;

// Choosing another adapter in the device combo box reads the registry-stored settings anew from that
// adapter. When they hold changes not yet saved, the user first decides: save them to the adapter
// they were made for, discard them, or stay on the current adapter (the user dialog's three-way
// question).
class adapterSwitch : public QObject {
    Q_OBJECT

public:
    adapterSwitch(drvTuner& panel, viewState& view);

private:
    void adapterChosen(int index);
    bool hasUnsavedRegistryChanges() const;
    void selectQuietly(int index);

    drvTuner& panel;
    viewState& view;
    int loadedIndex = 0;
};
