#include "model/settingValues.h"

#include "model/sameText.h"

#include "machine/registry.h"
#include "model/backedVector.h"
#include "model/decimalText.h"
#include "model/hexText.h"
#include "xml/pooledTexts.h"

#include <QMetaMethod>

#include <algorithm>
#include <limits>

namespace {
// The longest text a line edit holds; a longer one is cut when it is shown.
constexpr qsizetype lineEditMaxLength = 32767;

// "0x" and 8 lowercase hex digits, written in place: a formatting argument costs many times more.
QStringView hexText(quint32 number, settingValues::valueTextBuffer& buffer)
{
    writeHexText(number, buffer.data());
    return QStringView(buffer.data(), hexTextLength);
}

// A number in decimal, with "-" before a negative one, as QString::number writes it.
QStringView decimalText(int number, settingValues::valueTextBuffer& buffer)
{
    // Digits are written from the end of the buffer backwards, so the view starts somewhere inside
    // it. The longest result, "-2147483648", takes 11 characters.
    std::size_t first = buffer.size();
    // Negating as unsigned also works for the lowest int, whose magnitude 2147483648 does not fit
    // an int.
    quint32 magnitude = number < 0 ? 0u - quint32(number) : quint32(number);
    // The body runs once even for zero, which gives "0" rather than an empty text.
    do {
        buffer[--first] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        buffer[--first] = u'-';
    return QStringView(buffer.data() + first, qsizetype(buffer.size() - first));
}

// A decimal number written plainly: an optional "-", then digits without a leading zero (or a
// lone zero), ten at most. Every text the registry gives is one. Such a text reads as that number
// also with base 0, where a leading zero would mean octal, so a bit field converts only the others.
bool plainDecimal(QStringView text, qint64& number)
{
    qsizetype at = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    const qsizetype digits = text.size() - at;
    if (digits < 1 || digits > 10 || (text[at] == u'0' && digits > 1))
        return false;
    qint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
    }
    number = text[0] == u'-' ? -magnitude : magnitude;
    return true;
}

// Positions count modulo 32; a negative one wraps as its 32-bit pattern does.
quint32 bitMask(int position) { return quint32(1) << (quint32(position) % 32); }
}  // namespace

settingValues::settingValues(const std::vector<settingDescription>& settings, QObject* parent)
    : QObject(parent), settings(settings), states(backedVector<valueState>(settings.size()))
{
    for (int setting = 0; setting < count(); ++setting)
        setInitialState(setting, states[std::size_t(setting)]);
}

void settingValues::setInitialState(int setting, valueState& value) const
{
    const settingDescription& described = description(setting);
    value.checked = described.defaultState;
    value.index = described.defaultIndex;
    const int lowest = std::min(described.minimum, described.maximum);
    value.number = std::clamp(described.defaultNumber, lowest, std::max(described.maximum, lowest));
    value.text = described.defaultText;
    // Only a bit field has boxes: every other setting's stay none, and are not assigned again.
    if (!described.bitItems.empty() || !value.bitStates.empty())
        value.bitStates.assign(described.bitItems.size(), described.defaultState);
    value.modified = false;
    value.layer = valueLayer::described;
    for (const auto& [box, checked] : described.startStates)
        applyBitTo(value, box, checked);
}

int settingValues::index(int setting) const
{
    // Without choices nothing can be selected, so the answer is -1 whatever index the state holds;
    // numberOf follows the same rule.
    return description(setting).choices.isEmpty() ? -1 : state(setting).index;
}

int settingValues::lowestNumber(int setting) const
{
    const settingDescription& described = description(setting);
    return std::min(described.minimum, described.maximum);
}

QString settingValues::valueText(int setting) const { return valueTextOf(setting, state(setting)); }

QString settingValues::valueTextOf(int setting, const valueState& value) const
{
    // A line edit's text is passed on as it is kept, the others are made from their number.
    if (description(setting).kind == editorKind::lineEdit)
        return value.text;
    valueTextBuffer buffer;
    return valueTextViewOf(setting, value, buffer).toString();
}

QStringView settingValues::valueTextView(int setting, valueTextBuffer& buffer) const
{
    return valueTextViewOf(setting, state(setting), buffer);
}

QStringView settingValues::valueTextViewOf(int setting, const valueState& value, valueTextBuffer& buffer) const
{
    const editorKind kind = description(setting).kind;
    if (kind == editorKind::lineEdit)
        return value.text;
    qint64 number = 0;
    if (!numberOf(description(setting), value, number))
        return QStringView();
    return kind == editorKind::bits ? hexText(quint32(number), buffer) : decimalText(int(number), buffer);
}

QString settingValues::keptValueText(int setting, QStringView shown, pooledTexts& pool) const
{
    return description(setting).kind == editorKind::lineEdit ? state(setting).text : pool.kept(shown);
}

bool settingValues::valueNumber(int setting, qint64& number) const
{
    return numberOf(description(setting), state(setting), number);
}

void settingValues::valueNumbers(std::vector<qint64>& numbers) const
{
    numbers.resize(states.size());
    for (std::size_t setting = 0; setting < states.size(); ++setting) {
        if (!numberOf(settings[setting], states[setting], numbers[setting]))
            numbers[setting] = noNumber;
    }
}

inline bool settingValues::numberOf(const settingDescription& described, const valueState& value, qint64& number)
{
    switch (described.kind) {
    case editorKind::checkBox:
        number = value.checked ? 1 : 0;
        return true;
    case editorKind::comboBox:
        number = described.choices.isEmpty() ? -1 : value.index;
        return true;
    case editorKind::spinBox:
        number = value.number;
        return true;
    case editorKind::bits: {
        // Boxes that share a position add up and carry into the next bit.
        quint32 composed = 0;
        const auto& bitItems = described.bitItems;
        for (std::size_t i = 0; i < bitItems.size(); ++i)
            composed += value.bitStates[i] ? bitMask(bitItems[i].position) : 0;
        number = composed;
        return true;
    }
    case editorKind::lineEdit:
    case editorKind::unknown:
        break;
    }
    return false;
}

// Shows what a text would become if it were loaded onto a fresh state: for a spin box that allows
// 7, "007" comes back as "7". A refused text gives a null string, which cannot be mistaken for an
// accepted one because empty texts are refused.
QString settingValues::valueTextFor(int setting, const QString& text) const
{
    valueState loaded;
    setInitialState(setting, loaded);
    return applyTextTo(setting, loaded, text) ? valueTextOf(setting, loaded) : QString();
}

QString settingValues::defaultValueText(int setting) const
{
    const valueState& value = state(setting);
    if (description(setting).kind == editorKind::lineEdit)
        return defaultTextOf(setting, value);
    qint64 number = 0;
    if (!defaultNumberOf(description(setting), value, number))
        return QString();
    valueTextBuffer buffer;
    return (description(setting).kind == editorKind::bits ? hexText(quint32(number), buffer)
                                                          : decimalText(int(number), buffer))
        .toString();
}

bool settingValues::differsFromDefault(int setting) const { return differs(description(setting), state(setting)); }

std::vector<char> settingValues::settingsDifferingFromDefault() const
{
    std::vector<char> differing(states.size());
    for (std::size_t setting = 0; setting < states.size(); ++setting)
        differing[setting] = char(differs(settings[setting], states[setting]));
    return differing;
}

inline bool settingValues::differs(const settingDescription& described, const valueState& value)
{
    if (described.kind == editorKind::lineEdit)
        return value.text != described.defaultText && value.text != described.defaultText.left(lineEditMaxLength);
    // Two values of a kind shown as a number show the same text exactly when their numbers agree.
    qint64 number = 0;
    qint64 defaultNumber = 0;
    return numberOf(described, value, number) && defaultNumberOf(described, value, defaultNumber)
           && number != defaultNumber;
}

inline bool settingValues::defaultNumberOf(const settingDescription& described, const valueState& value, qint64& number)
{
    // Each case follows restoreState: the number it would leave `value` with.
    switch (described.kind) {
    case editorKind::checkBox:
        number = described.defaultState ? 1 : 0;
        return true;
    case editorKind::comboBox:
        number = described.choices.isEmpty() ? -1 : described.defaultIndex;
        return true;
    case editorKind::spinBox: {
        const int lowest = std::min(described.minimum, described.maximum);
        number = value.number == described.defaultNumber
                     ? described.defaultNumber
                     : std::clamp(described.defaultNumber, lowest, std::max(described.maximum, lowest));
        return true;
    }
    case editorKind::bits: {
        quint32 composed = 0;
        if (described.defaultState) {
            for (const bitDescription& bit : described.bitItems)
                composed += bitMask(bit.position);
        }
        number = composed;
        return true;
    }
    case editorKind::lineEdit:
    case editorKind::unknown:
        break;
    }
    return false;
}

QString settingValues::defaultTextOf(int setting, const valueState& value) const
{
    // As restoreState leaves it: a text that already is the default stays as it is.
    const QString& defaultText = description(setting).defaultText;
    return value.text != defaultText ? defaultText.left(lineEditMaxLength) : value.text;
}

void settingValues::connectNotify(const QMetaMethod&) { connectedOnce.store(true, std::memory_order_relaxed); }

bool settingValues::changesFollowed() const
{
    // Asked for every change: told at once while nothing was ever connected (a command's session).
    if (!connectedOnce.load(std::memory_order_relaxed))
        return false;
    static const QMetaMethod changed = QMetaMethod::fromSignal(&settingValues::valueChanged);
    static const QMetaMethod changedFrom = QMetaMethod::fromSignal(&settingValues::valueChangedFrom);
    return isSignalConnected(changed) || isSignalConnected(changedFrom);
}

template <typename changer>
void settingValues::changeState(int setting, changer change)
{
    valueState& value = states.at(std::size_t(setting));
    if (!changesFollowed()) {
        change(value);
        return;
    }
    const valueState before = value;
    change(value);
    reportIfChanged(setting, before);
}

bool settingValues::setValueText(int setting, const QString& text, valueLayer from)
{
    bool accepted = false;
    changeState(setting, [&](valueState& value) { accepted = applyLayerTo(setting, value, text, from); });
    return accepted;
}

bool settingValues::applyLayerTo(int setting, valueState& value, const QString& text, valueLayer from) const
{
    // The text is remembered before it is checked, so even a refused one is kept and tried again
    // by applyLoadedTo.
    if (from == valueLayer::previousFile)
        value.storedText = text;
    else if (from == valueLayer::registry)
        value.registryText = text;
    const bool inRegistry = !description(setting).registryKey.isEmpty();
    // A registry value holds a 32-bit number: a file text that is none cannot move there.
    if (inRegistry && from == valueLayer::previousFile && !isRegistryNumber(text))
        return false;
    // A refused text leaves value and layer as the earlier layers made them.
    const bool accepted = applyTextTo(setting, value, text);
    if (accepted) {
        value.layer = from;
        // A registry value read at loading is what the computer holds, and writing it back would
        // change its type or size. A value from the file stays modified, so that the next save
        // moves it into the registry: that save leaves the setting's element out of the file.
        if (inRegistry && from == valueLayer::registry)
            value.modified = false;
    }
    return accepted;
}

bool settingValues::applyTextTo(int setting, valueState& value, const QString& text) const
{
    if (text.isEmpty())
        return false;
    const settingDescription& described = description(setting);
    bool ok = false;
    switch (described.kind) {
    case editorKind::checkBox: {
        const int number = decimalNumber(text, &ok);
        if (!ok || (number != 0 && number != 1))
            return false;
        value.checked = number == 1;
        value.modified = true;
        return true;
    }
    case editorKind::comboBox: {
        const int chosen = decimalNumber(text, &ok);
        if (!ok || chosen < 0 || chosen >= described.choices.size())
            return false;
        value.index = chosen;
        value.modified = true;
        return true;
    }
    case editorKind::spinBox: {
        const int number = decimalNumber(text, &ok);
        if (!ok || number < described.minimum || number > described.maximum)
            return false;
        value.number = number;
        value.modified = true;
        return true;
    }
    case editorKind::lineEdit:
        value.text = text.left(lineEditMaxLength);
        value.modified = true;
        return true;
    case editorKind::bits: {
        quint32 number = 0;
        qint64 plain = 0;
        if (plainDecimal(text, plain)) {
            // What the unsigned conversion takes, or else the signed one below.
            if (plain < std::numeric_limits<int>::min() || plain > std::numeric_limits<quint32>::max())
                return false;
            number = quint32(plain);
        } else {
            number = text.toUInt(&ok, 0);
            if (!ok) {
                // The registry hands back a value with bit 31 set as a negative decimal text.
                const int signedNumber = text.toInt(&ok, 0);
                if (!ok)
                    return false;
                number = quint32(signedNumber);
            }
        }
        // Only the first box of each position from 0 to 31 takes the bit; boxes that change mark the setting.
        const auto& bitItems = described.bitItems;
        quint32 taken = 0;
        for (std::size_t box = 0; box < bitItems.size(); ++box) {
            const int position = bitItems[box].position;
            if (position < 0 || position > 31 || (taken & (quint32(1) << position)) != 0)
                continue;
            taken |= quint32(1) << position;
            applyBitTo(value, int(box), ((number >> position) & 1u) != 0);
        }
        return true;
    }
    case editorKind::unknown:
        break;
    }
    return false;
}

// Returns whether the box changed and marks the state only then. An index without a box throws
// from at().
bool settingValues::applyBitTo(valueState& value, int bit, bool checked)
{
    if (value.bitStates.at(std::size_t(bit)) == checked)
        return false;
    value.bitStates[std::size_t(bit)] = checked;
    value.modified = true;
    return true;
}

void settingValues::setChecked(int setting, bool checked)
{
    changeState(setting, [&](valueState& value) {
        value.checked = checked;
        value.modified = true;
        value.layer = valueLayer::edited;
    });
}

void settingValues::setIndex(int setting, int index)
{
    changeState(setting, [&](valueState& value) {
        value.index = index;
        value.modified = true;
        value.layer = valueLayer::edited;
    });
}

void settingValues::setNumber(int setting, int number)
{
    changeState(setting, [&](valueState& value) {
        value.number = number;
        value.modified = true;
        value.layer = valueLayer::edited;
    });
}

void settingValues::setText(int setting, const QString& text)
{
    changeState(setting, [&](valueState& value) {
        value.text = text;
        value.modified = true;
        value.layer = valueLayer::edited;
    });
}

void settingValues::setBitState(int setting, int bit, bool checked)
{
    changeState(setting, [&](valueState& value) {
        value.bitStates.at(std::size_t(bit)) = checked;
        value.modified = true;
        value.layer = valueLayer::edited;
    });
}

// No signal goes out, as reportIfChanged does not compare this flag.
void settingValues::setRegistryUnread(int setting) { states[std::size_t(setting)].registryUnread = true; }

bool settingValues::restoreDefault(int setting)
{
    bool changed = false;
    changeState(setting, [&](valueState& value) {
        changed = restoreState(setting, value);
        // A default the user puts back is theirs to save, read or not.
        if (changed)
            value.registryUnread = false;
    });
    return changed;
}

// Puts the default into `value` and returns whether that changed it. The layer becomes described
// either way, and a value already at its default loses its modified mark.
bool settingValues::restoreState(int setting, valueState& value) const
{
    const settingDescription& described = description(setting);
    value.modified = false;
    value.layer = valueLayer::described;
    bool changed = false;
    switch (described.kind) {
    case editorKind::checkBox:
        changed = value.checked != described.defaultState;
        value.checked = described.defaultState;
        break;
    case editorKind::comboBox:
        changed = value.index != described.defaultIndex;
        value.index = described.defaultIndex;
        break;
    case editorKind::spinBox:
        // The widget clamps the default into its range; only a value that then differs changes.
        if (value.number != described.defaultNumber) {
            const int clamped = std::clamp(described.defaultNumber, lowestNumber(setting), std::max(described.maximum, lowestNumber(setting)));
            changed = clamped != value.number;
            value.number = clamped;
        }
        break;
    case editorKind::lineEdit:
        if (value.text != described.defaultText) {
            changed = true;
            value.text = described.defaultText.left(lineEditMaxLength);
        }
        break;
    case editorKind::bits:
        for (std::size_t bit = 0; bit < value.bitStates.size(); ++bit)
            changed = applyBitTo(value, int(bit), described.defaultState) || changed;
        break;
    case editorKind::unknown:
        break;
    }
    // Set last, because applyBitTo may have set the flag on the way: a restored default counts as
    // modified only if it replaced something.
    value.modified = changed;
    return changed;
}

bool settingValues::restoreDefaults(const QList<int>& settingList)
{
    bool changed = false;
    for (int setting : settingList)
        changed = restoreDefault(setting) || changed;
    return changed;
}

void settingValues::applyLoadedTo(int setting, valueState& value, const QString& storedText, const QString& registryText) const
{
    setInitialState(setting, value);
    // The same layer steps as loading, on the texts kept from it.
    if (!storedText.isNull())
        applyLayerTo(setting, value, storedText, valueLayer::previousFile);
    if (!registryText.isNull())
        applyLayerTo(setting, value, registryText, valueLayer::registry);
}

QString settingValues::loadedValueText(int setting) const
{
    // Built up from the default rather than copied from the value: only the kept texts count.
    const valueState& current = state(setting);
    valueState loaded;
    applyLoadedTo(setting, loaded, current.storedText, current.registryText);
    return valueTextOf(setting, loaded);
}

bool settingValues::restoreLoaded(int setting)
{
    const valueState before = state(setting);
    valueState& value = states[std::size_t(setting)];
    applyLoadedTo(setting, value, before.storedText, before.registryText);
    const bool changed = valueTextOf(setting, before) != valueTextOf(setting, value);
    reportIfChanged(setting, before);
    return changed;
}

// Records what file and registry now hold and which layer the value counts as from; the value
// itself and its modified mark stay.
void settingValues::setStoredTexts(int setting, const QString& fileText, const QString& registryValueText, valueLayer from)
{
    // Only these three change: a save calls this for every setting, so the rest is not copied to
    // compare, and a text that stays is not assigned again (the caller may pass the setting's own).
    valueState& value = states[std::size_t(setting)];
    const bool fileChanged = !sameText(value.storedText, fileText);
    const bool registryChanged = !sameText(value.registryText, registryValueText);
    if (!fileChanged && !registryChanged && value.layer == from)
        return;
    if (fileChanged)
        value.storedText = fileText;
    if (registryChanged)
        value.registryText = registryValueText;
    value.layer = from;
    // Only this signal is sent, because no copy of the former state was made for valueChangedFrom.
    emit valueChanged(setting);
}

// Expects the state as copied before the change. The texts are compared with sameText because a
// null one means an absent layer, so going from null to empty is a change too.
void settingValues::reportIfChanged(int setting, const valueState& before)
{
    const valueState& after = state(setting);
    if (before.checked != after.checked || before.index != after.index || before.number != after.number
        || !sameText(before.text, after.text) || before.bitStates != after.bitStates || before.modified != after.modified
        || before.layer != after.layer || !sameText(before.storedText, after.storedText)
        || !sameText(before.registryText, after.registryText)) {
        emit valueChanged(setting);
        emit valueChangedFrom(setting, before);
    }
}

// The state returned carries no file or registry text, so handing it to putState also forgets
// those the setting had.
settingValues::settingState settingValues::initialState(int setting) const
{
    valueState value;
    setInitialState(setting, value);
    return value;
}

// Replaces the whole state, layer and kept texts included. `saved` must come from the same
// setting: numberOf reads one bit state per box without checking the count.
void settingValues::putState(int setting, const settingState& saved)
{
    const valueState before = state(setting);
    states[std::size_t(setting)] = saved;
    reportIfChanged(setting, before);
}
