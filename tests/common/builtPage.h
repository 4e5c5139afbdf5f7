#pragma once

#include "common/loadSaveFixture.h"
#include "editors/itemType.h"
#include "editors/saveFlagHolder.h"
#include "pages/tab.h"

#include <QString>

#include <memory>

class QWidget;
class configItem;
class settingsCore;

// What an editor reports its changes to, in place of the dialog: the flag of unsaved changes.
class saveFlagFake : public saveFlagHolder {
public:
    void setSaveFlag(bool val) override;
    bool raised() const { return flag; }

private:
    bool flag = false;
};

// A description loaded as the panel loads it and its first page built as the panel builds a page
// first shown, the editors reporting to a save-flag fake. Put the previous configuration file and
// registry values in place through `machine` before load.
class builtPage {
public:
    builtPage();
    // Loads `description` at once.
    explicit builtPage(const QString& description);
    ~builtPage();
    builtPage(const builtPage&) = delete;
    builtPage& operator=(const builtPage&) = delete;

    void load(const QString& description);

    settingsCore& core() const { return *loaded; }
    tab& page() const { return *shown; }
    // The item and editor of the page's `index`th setting, in page order.
    configItem& item(int index = 0) const;
    itemType& editor(int index = 0) const;
    // The same as the editor class the page chose; the test stops when it chose another.
    template <class editorClass>
    editorClass& editorAs(int index = 0) const
    {
        auto* chosen = qobject_cast<editorClass*>(&editor(index));
        if (!chosen)
            qFatal("builtPage: setting %d has an editor of another class", index);
        return *chosen;
    }
    // The editor's control, or a bit field's group box.
    QWidget* view(int index = 0) const;

    loadSaveFixture machine;
    saveFlagFake flag;

private:
    std::unique_ptr<settingsCore> loaded;
    std::unique_ptr<tab> shown;
};

// A description of one page, "Page", holding `content` (Item, Group and Layout elements).
QString onePage(const QString& content);
// The text of a file of tests/data.
QString testDataText(const QString& fileName);
