#pragma once

#include <QObject>
#include <QString>

#include <functional>

class drvTuner;
class viewState;

// Choosing another adapter in the device combo box reads the registry-stored settings anew from that
// adapter. When they hold changes not yet saved, the user first decides: save them to the adapter
// they were made for, discard them, or stay on the current adapter.
class adapterSwitch : public QObject {
    Q_OBJECT

public:
    enum class answer { save, discard, stay };
    // Asks the question with `text`; the program shows a message box, a test answers itself.
    using question = std::function<answer(const QString& text)>;

    adapterSwitch(drvTuner& panel, viewState& view);

    // Installs `ask` and returns the one it replaces.
    static question setQuestion(question ask);

private:
    void adapterChosen(int index);
    bool hasUnsavedRegistryChanges() const;
    void selectQuietly(int index);

    drvTuner& panel;
    viewState& view;
    int loadedIndex = 0;
};
