/*
 * Takes a description through loading to built widgets, so that tests can reach items and editors
 * by index. load stores the text in the fixture, loads the core from it and fills a tab from page
 * 0. The accessors dereference what load leaves behind, so it must have run before they are
 * called.
 */
#include "builtPage.h"

#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QFile>
#include <QGroupBox>

void saveFlagFake::setSaveFlag(bool val)
{
    // The dialog only ever raises the flag on an editor's call.
    if (val)
        flag = true;
}

builtPage::builtPage() = default;

builtPage::builtPage(const QString& description) { load(description); }

builtPage::~builtPage() = default;

void builtPage::load(const QString& description)
{
    machine.putDescription(description.toUtf8());
    // The old tab goes first, while the core it was filled from still exists.
    shown.reset();
    loaded = machine.load();
    shown = std::make_unique<tab>(&flag);
    shown->takePage(*loaded, 0);
    shown->buildWidgets();
}

configItem& builtPage::item(int index) const { return *shown->items().at(index); }

itemType& builtPage::editor(int index) const { return *item(index).editorOf(); }

QWidget* builtPage::view(int index) const
{
    QWidget* control = item(index).widget();
    return control ? control : item(index).groupBox();
}

QString onePage(const QString& content)
{
    return QStringLiteral("<Description><Tab Name=\"Page\">") + content + QStringLiteral("</Tab></Description>");
}

QString testDataText(const QString& fileName)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fileName));
    return QString::fromUtf8(file.readAll());
}
