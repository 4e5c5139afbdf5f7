#pragma once

#include "model/settingDescription.h"
#include "model/valueLayer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <limits>
#include <vector>

class pooledTexts;

// The current values of the described settings, with the rules of each editor kind written once:
// what a value text may be, how a spin box clamps, a combo box's index, how a bit field composes
// its value. Views (the editors' widgets, a console, a change list) show and change a setting
// through here and follow valueChanged.
class settingValues : public QObject {
    Q_OBJECT

public:
    // Every setting at its default; a numbered bit field's start states applied (they mark it modified).
    explicit settingValues(const std::vector<settingDescription>& settings, QObject* parent = nullptr);

    int count() const { return int(states.size()); }
    const settingDescription& description(int setting) const { return settings.at(std::size_t(setting)); }

    // The value as text: "1"/"0", the entry's index, the number, the text, "0x" and 8 hex digits.
    QString valueText(int setting) const;
    // Room for the value text of every kind but the line edit.
    using valueTextBuffer = std::array<char16_t, 12>;
    // valueText as a view, made in `buffer` for the kinds whose text is a number and looking at the
    // setting's own text for a line edit (null where valueText is null); valid while both stay as
    // they are. A save goes through every value and keeps a text only where the stored one differs.
    QStringView valueTextView(int setting, valueTextBuffer& buffer) const;
    // `shown`, the view valueTextView gave of the setting's text, kept for long, as commands and
    // saves keep thousands of them: a line edit's text shared as it is, a text made from a number
    // copied into `pool`.
    QString keptValueText(int setting, QStringView shown, pooledTexts& pool) const;
    // The number valueText shows, for every kind whose text is a number (all but the line edit): two
    // values of such a setting show the same text exactly when they have the same number. False for a
    // line edit. Lets a view compare thousands of values with earlier ones without making texts.
    bool valueNumber(int setting, qint64& number) const;
    // Every setting's valueNumber in one pass, `noNumber` for a setting without one: a view records
    // them all at loading and at each save.
    static constexpr qint64 noNumber = std::numeric_limits<qint64>::min();
    void valueNumbers(std::vector<qint64>& numbers) const;
    // The value text the setting has right after restoring its default.
    QString defaultValueText(int setting) const;
    // Whether valueText differs from defaultValueText, told without making either text where the
    // kind allows: the change view asks it for every setting a save or a load touches.
    bool differsFromDefault(int setting) const;
    // Every setting's differsFromDefault in one pass (1 where it differs): a view marks them all at loading.
    std::vector<char> settingsDifferingFromDefault() const;
    // The value text that `text` (a stored or registry text) gives the setting when loaded onto its
    // default; null when the kind's rule drops it. A registry's "16" is a bit field's "0x00000010".
    QString valueTextFor(int setting, const QString& text) const;
    // A setting of the file: loaded from a layer, changed in a view, or changed back by restoring
    // the default. A registry setting: loaded from the previous file (and not from the registry),
    // changed in a view or by restoring the default since loading. A save writes it.
    bool isModified(int setting) const { return state(setting).modified; }
    // Whether a save writes this setting (its registry value, or its element of the file). Every view
    // that tells what a save will do asks this, so that it and the save cannot disagree.
    bool isWrittenBySave(int setting) const { return isModified(setting) && !keepsUnreadRegistryValue(setting); }
    // The setting's registry value could not be read at loading, and the user has not changed the
    // setting since: a save leaves that registry value as it is.
    bool keepsUnreadRegistryValue(int setting) const
    {
        return state(setting).registryUnread && state(setting).layer != valueLayer::edited;
    }
    // Marks the setting's registry value as not read (the registry refused the load's reads).
    void setRegistryUnread(int setting);
    valueLayer layer(int setting) const { return state(setting).layer; }
    // The texts the previous configuration file and the registry held at loading; null when none.
    const QString& storedText(int setting) const { return state(setting).storedText; }
    const QString& registryText(int setting) const { return state(setting).registryText; }

    bool isChecked(int setting) const { return state(setting).checked; }
    // The combo box's entry; -1 when it has no entries.
    int index(int setting) const;
    int number(int setting) const { return state(setting).number; }
    const QString& text(int setting) const { return state(setting).text; }
    bool bitState(int setting, int bit) const { return state(setting).bitStates.at(std::size_t(bit)); }
    // The spin box's range as its widget holds it: a Min above Max leaves only Max.
    int lowestNumber(int setting) const;

    // Applies a value text by the kind's rule; false when the text is dropped (empty, not a number,
    // out of range, for a registry setting a file text no registry value holds). A text from the
    // previous file or the registry is kept as loaded either way.
    bool setValueText(int setting, const QString& text, valueLayer from);

    // Changes made in a view: each marks the setting modified.
    void setChecked(int setting, bool checked);
    void setIndex(int setting, int index);
    void setNumber(int setting, int number);
    void setText(int setting, const QString& text);
    void setBitState(int setting, int bit, bool checked);

    // Puts the default back; the setting stays modified exactly when its value changed. True then.
    bool restoreDefault(int setting);
    // The same for several settings, in order; true when any changed.
    bool restoreDefaults(const QList<int>& settingList);

    // Puts back what loading makes of the kept texts: the default, then the previous file's text,
    // then the registry's; modified and layer as loading leaves them. True when the value changed.
    bool restoreLoaded(int setting);
    // The texts stored now (null: none) and where the value now comes from: after a save, or with
    // the registry text forgotten before another adapter's value is read.
    void setStoredTexts(int setting, const QString& fileText, const QString& registryValueText, valueLayer from);

signals:
    // The setting's value, modified flag, layer or stored texts changed.
    void valueChanged(int setting);

private:
    // One per setting: the flags are put together, so that no word of it is padding.
    struct valueState {
        QString text;
        QString storedText;
        QString registryText;
        std::vector<char> bitStates;  // one box a byte: true or false
        int index = 0;
        int number = 0;
        valueLayer layer = valueLayer::described;
        bool checked = false;
        bool modified = false;
        bool registryUnread = false;
    };

    const valueState& state(int setting) const { return states.at(std::size_t(setting)); }
    // The setting as it stands before any layer: its default with a numbered bit field's start states.
    void setInitialState(int setting, valueState& value) const;
    // Sets one box of a bit field; a box that changes marks the setting modified. True when it changed.
    static bool applyBitTo(valueState& value, int bit, bool checked);
    QString valueTextOf(int setting, const valueState& value) const;
    QStringView valueTextViewOf(int setting, const valueState& value, valueTextBuffer& buffer) const;
    // The number `value` shows (a bit field's boxes' bits added up); false for a line edit.
    static inline bool numberOf(const settingDescription& described, const valueState& value, qint64& number);
    // The number `value` shows once restoreState puts its default back; false for a line edit.
    static inline bool defaultNumberOf(const settingDescription& described, const valueState& value, qint64& number);
    // Whether `value` shows another text than restoreState would leave it with.
    static inline bool differs(const settingDescription& described, const valueState& value);
    // A line edit's text once restoreState puts its default back.
    QString defaultTextOf(int setting, const valueState& value) const;
    // Puts `value` back to the setting's default; true when that changed it.
    bool restoreState(int setting, valueState& value) const;
    bool applyTextTo(int setting, valueState& value, const QString& text) const;
    // One layer's step, as loading takes it: keeps a stored or registry text as loaded, applies it
    // by the kind's rule, and sets the layer and modified flag when it is taken. True then.
    bool applyLayerTo(int setting, valueState& value, const QString& text, valueLayer from) const;
    // What loading makes of the stored and registry texts kept from it (null: none), put into `value`.
    void applyLoadedTo(int setting, valueState& value, const QString& storedText, const QString& registryText) const;
    // Emits valueChanged when the setting differs from `before`.
    void reportIfChanged(int setting, const valueState& before);
    // Whether anyone follows the changes: valueChanged or valueChangedFrom is connected.
    bool changesFollowed() const;
    // Notes that a signal was connected: until then no change is followed.
    void connectNotify(const QMetaMethod& signal) override;
    std::atomic<bool> connectedOnce{false};
    // Runs `change` on the setting's state and reports what changed; the state before is copied
    // for that only when someone follows the changes (a command's session has no one).
    template <typename changer>
    void changeState(int setting, changer change);

    const std::vector<settingDescription>& settings;
    std::vector<valueState> states;

public:
    // One setting's whole state (value, modified flag, layer, stored texts): what an undo step puts back.
    using settingState = valueState;
    const settingState& stateOf(int setting) const { return state(setting); }
    // Puts a state taken by stateOf back; reports the change as any other.
    void putState(int setting, const settingState& saved);
    // The state loading starts from: the default with a numbered bit field's start states, no stored texts.
    settingState initialState(int setting) const;
    // The value text restoreLoaded would give the setting, without changing it.
    QString loadedValueText(int setting) const;

signals:
    // Follows valueChanged for a change of the value or its flags (not a save's new stored texts),
    // with the state the setting had before it.
    void valueChangedFrom(int setting, const settingValues::settingState& before);
};
