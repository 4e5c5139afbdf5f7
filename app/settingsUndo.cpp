/*
 * Turns reported value changes into undo steps and tells the panel which save flag belongs to the
 * current place in the stack. recordChange hears of a change after it was made and drops it while
 * quiet or paused, gathers it while asOneStep runs, and otherwise pushes it at once. Undo and redo
 * go from the stack through valuesStep to putStates, where `quiet` keeps the restored values from
 * being recorded as new edits.
 */
#include "app/settingsUndo.h"

#include "model/valueWords.h"

#include <QAction>
#include <QMenu>
#include <QUndoCommand>
#include <QWidget>

#include <utility>

namespace {
// A step's id: consecutive edits of one spin box or line edit merge, so that typing is one step.
constexpr int typingStepId = 1;

// Holds the states before and after for the settings of one step. QUndoStack calls redo() on every
// push, hence the flag for the first call.
class valuesStep : public QUndoCommand {
public:
    valuesStep(settingsUndo& undo, const QString& text, QList<settingsUndo::settingStep> changes, bool typing)
        : owner(undo), changes(std::move(changes)), typing(typing)
    {
        setText(text);
    }

    void undo() override { owner.putStates(changes, true); }
    void redo() override
    {
        // The change was made before the step was pushed.
        if (std::exchange(firstRedo, false))
            return;
        owner.putStates(changes, false);
    }
    // QUndoStack tries to merge only steps with equal ids other than -1, so grouped steps stay
    // apart.
    int id() const override { return typing ? typingStepId : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Only typing steps get here, and those hold exactly one change, so the cast and first()
        // hold. Typing 1, 12, 120 keeps the first step's `before` and ends with 120 as `after`:
        // one undo takes back all three.
        const auto* next = static_cast<const valuesStep*>(other);
        if (next->changes.first().setting != changes.first().setting)
            return false;
        changes.first().after = next->changes.first().after;
        setText(next->text());
        return true;
    }

private:
    settingsUndo& owner;
    QList<settingsUndo::settingStep> changes;
    bool typing = false;
    bool firstRedo = true;
};

// "&Undo: ..." with the step's text, or the word alone when there is nothing to undo.
void followText(QAction* action, const QString& word, const QString& stepText)
{
    action->setText(stepText.isEmpty() ? word : word + QStringLiteral(": ") + stepText);
}
}  // namespace

settingsUndo::settingsUndo(settingValues& values, QObject* parent) : QObject(parent), values(values)
{
    connect(&values, &settingValues::valueChangedFrom, this, &settingsUndo::recordChange);
    connect(&steps, &QUndoStack::indexChanged, this, [this] {
        // The stack is clean at its start, where the flag given to restart holds; at any other
        // place there are edits, so the flag is raised.
        if (!quiet)
            emit saveFlagFollows(steps.isClean() ? flagAtStart : true);
    });
}

void settingsUndo::addActions(QMenu* menu, QWidget* window)
{
    QAction* undoAction = menu->addAction(tr("&Undo"));
    QAction* redoAction = menu->addAction(tr("&Redo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    // Adding the actions to the window as well makes their keys work there while the menu is
    // closed.
    window->addAction(undoAction);
    window->addAction(redoAction);
    connect(undoAction, &QAction::triggered, &steps, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, &steps, &QUndoStack::redo);
    connect(&steps, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    connect(&steps, &QUndoStack::undoTextChanged, undoAction,
            [undoAction](const QString& text) { followText(undoAction, tr("&Undo"), text); });
    connect(&steps, &QUndoStack::redoTextChanged, redoAction,
            [redoAction](const QString& text) { followText(redoAction, tr("&Redo"), text); });
}

void settingsUndo::asOneStep(const QString& text, const std::function<void()>& change, bool keepEmpty)
{
    grouping = true;
    group.clear();
    groupIndex.clear();
    // The edits must happen before `change` returns; later ones are recorded as steps of their
    // own.
    change();
    grouping = false;
    groupIndex.clear();
    if (!group.isEmpty() || keepEmpty)
        steps.push(new valuesStep(*this, text, std::exchange(group, {}), false));
}

void settingsUndo::restart(bool saveFlag)
{
    // clear() can move the index, and the signal would go out with the old flag; the caller
    // already knows the new one.
    quiet = true;
    steps.clear();
    quiet = false;
    flagAtStart = saveFlag;
}

void settingsUndo::putStates(const QList<settingStep>& changes, bool before)
{
    quiet = true;
    if (before) {
        // Undo goes through the changes last to first, the reverse of the order they were recorded
        // in.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            values.putState(change->setting, change->before);
    } else {
        for (const settingStep& change : changes)
            values.putState(change.setting, change.after);
    }
    // Reset before the stack reports its new index, so that the save flag still follows the undo
    // or redo.
    quiet = false;
}

void settingsUndo::pauseRecording(bool pause) { paused = pause; }

void settingsUndo::recordChange(int setting, const settingValues::settingState& before)
{
    if (quiet || paused)
        return;
    if (grouping) {
        // A setting changed twice within one step keeps its first state before and its last after.
        const auto known = groupIndex.constFind(setting);
        if (known != groupIndex.constEnd()) {
            group[*known].after = values.stateOf(setting);
            return;
        }
        // The size before the append is the index the new entry is about to get.
        groupIndex.insert(setting, group.size());
        group.append({setting, before, values.stateOf(setting)});
        return;
    }
    // Only values that are typed merge into one step; for other editors each change can be undone
    // alone.
    const editorKind kind = values.description(setting).kind;
    const bool typing = kind == editorKind::spinBox || kind == editorKind::lineEdit;
    steps.push(new valuesStep(*this, stepText(setting), {{setting, before, values.stateOf(setting)}}, typing));
}

// Called after the change, so the text names the new value; a merged step takes over the text of
// the later one.
QString settingsUndo::stepText(int setting) const
{
    const settingDescription& described = values.description(setting);
    return described.shownName() + QStringLiteral(" \u2192 ") + valueInWords(described, values.valueText(setting));
}
