#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct descriptionData;
struct settingDescription;
class settingValues;

// How the command line names and shows a setting.

// The setting's display name as shown: without its mnemonic "&", empty when it has no name.
QString displayName(const settingDescription& described);
// "checkbox", "combobox", "spinbox", "lineedit", "bits".
QString kindWord(const settingDescription& described);
// The value in words: "on"/"off", the choice's label, the number, the text, the named bits set.
QString valueWords(const settingValues& values, int setting);
// Words and value text together, "8x (4)", or the value text alone when they are the same.
QString valueShown(const settingValues& values, int setting);
// The same for a value text the setting had or may have.
QString textShown(const settingDescription& described, const QString& valueText);
// textShown(described, valueText) appended to `out` on one line, a backslash, tab, line break or
// other control character escaped as JSON writes it ("\\", "\t", "\n", "\u0001"), without the
// texts between.
void appendTextShown(QString& out, const settingDescription& described, QStringView valueText);
// "default", "file", "registry", "edited".
QString layerWord(const settingValues& values, int setting);

// The page name of each setting as shown: each page's name once, and each setting's page by its
// index, so that a description of many settings gets no string per setting.
class settingPageNames {
public:
    explicit settingPageNames(const descriptionData& description);
    const QString& of(int setting) const { return names.at(pages.at(std::size_t(setting))); }

private:
    QList<QString> names;  // by page, and an empty one for a setting on no page
    std::vector<int> pages;
};

// The header and the tab-separated line `list` and `get` print; the line is appended to `lines`
// with its line break, so that a long list fills one buffer instead of a string per line.
// A backslash, tab, line break or other control character in a field is escaped as in JSON.
QString settingLineHeader();
void appendSettingLine(QString& lines, const settingValues& values, int setting, const QString& page);
// The size at which lines gathered in one buffer go out to a QTextStream, the buffer's room kept
// for the next piece. The stream copies what it is given into a buffer of its own and writes that
// out once it holds more than 16 K characters: a piece larger than that is written as it comes.
constexpr qsizetype linesPiece = 16 * 1024 + 1;
// The columns of `list` and `get` as a table for people: the value marked with " *" where it differs
// from the default, and the default beside it.
QStringList settingTableHeader();
QStringList settingTableRow(const settingValues& values, int setting, const QString& page);
QJsonObject settingJson(const settingValues& values, int setting, const QString& page);
