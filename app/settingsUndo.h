#pragma once

#include "model/settingValues.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class QAction;
class QMenu;

// Undo and redo over the core's values: every change of a value is a step, whoever made it (an
// editor, restoring defaults, a revert in Pending Changes, a restore from the history), and undoing
// puts the settings' whole states back, so that a page not built yet undoes too.
class settingsUndo : public QObject {
    Q_OBJECT

public:
    struct settingStep {
        int setting = 0;
        settingValues::settingState before;
        settingValues::settingState after;
    };

    explicit settingsUndo(settingValues& values, QObject* parent = nullptr);

    QUndoStack& stack() { return steps; }
    // Adds Undo and Redo, named after what they undo, with their keys, to `menu`; `window` takes the keys.
    void addActions(QMenu* menu, QWidget* window);
    // Runs `change` as one step named `text`; a step without a changed setting is kept only when `keepEmpty`.
    void asOneStep(const QString& text, const std::function<void()>& change, bool keepEmpty = false);
    // Starts a new stack after a save or once the values were read anew; `saveFlag` is the panel's flag now.
    void restart(bool saveFlag);
    // While paused, changes are not steps: values read anew are no edit.
    void pauseRecording(bool pause);
    // Puts the states of `changes` back, `before` or `after`, without recording it.
    void putStates(const QList<settingStep>& changes, bool before);

signals:
    // Undo or redo moved: the save flag the panel shows now (the one it had at the start of the
    // stack when back there, raised otherwise).
    void saveFlagFollows(bool saveFlag);

private:
    void recordChange(int setting, const settingValues::settingState& before);
    QString stepText(int setting) const;

    settingValues& values;
    QUndoStack steps;
    bool flagAtStart = false;
    bool quiet = false;           // putting states back or restarting: nothing is recorded or followed
    bool paused = false;
    bool grouping = false;
    QList<settingStep> group;
    QHash<int, qsizetype> groupIndex;  // where each setting of `group` stands in it
};
