/*
 * Runs a whole panel on a seeded store and changes its settings through their widgets. start()
 * puts a description in place and constructs the panel; findSetting then has the pages built and
 * looks a setting up, and editSetting chooses the widget action by the item's kind. The current
 * folder of the process is an empty one until the fixture ends.
 */
#include "saveFixture.h"

#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "editors/itemType.h"
#include "pages/configItem.h"
#include "pages/tab.h"
#include "everyPage.h"
#include "modalCloser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

saveFixture::saveFixture() : startFolder(QDir::currentPath())
{
    windowsFolder = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    adapterKey = store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true);
    QDir::setCurrent(workFolder.path());
}

saveFixture::~saveFixture() { QDir::setCurrent(startFolder); }

void saveFixture::usePreviousConfig(const QString& fixture)
{
    QFile::remove(configPath());
    if (!QFile::copy(QStringLiteral(TEST_DATA_DIR "/") + fixture, configPath()))
        qFatal("saveFixture: cannot place %s", qPrintable(fixture));
}

std::unique_ptr<drvTuner> saveFixture::start(const QString& fixture)
{
    const QString description = programFolder.filePath(QStringLiteral("glDescription.xml"));
    // QFile::copy does not overwrite, so this removal is what lets a test call start() again with
    // another description.
    QFile::remove(description);
    if (!QFile::copy(QStringLiteral(TEST_DATA_DIR "/") + fixture, description))
        qFatal("saveFixture: cannot place %s", qPrintable(fixture));
    // Lives until the panel is constructed, so messages shown during the start are answered. By
    // the time the caller holds the panel, the user dialog from before is back.
    modalCloser closer;
    return std::make_unique<drvTuner>(testPanelStart(programFolder.path()));
}

QByteArray saveFixture::configBytes() const
{
    QFile file(configPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

configItem* findSetting(drvTuner& panel, const QString& mangledName)
{
    // The setting is changed through its widget, wherever its page is.
    buildEveryPage(panel);
    for (tab* page : panel.pages())
        for (configItem* item : page->items())
            if (item->mangledName() == mangledName)
                return item;
    // A miss ends the program here, so callers can use the returned pointer without a null check.
    qFatal("findSetting: no setting %s", qPrintable(mangledName));
}

void editSetting(configItem& item)
{
    // The static casts rely on the kind matching the widget's class: a wrong pairing would not be
    // noticed at the cast.
    switch (item.itemKind()) {
    case 0:
        static_cast<QCheckBox*>(item.widget())->click();
        break;
    case 1: {
        auto* combo = static_cast<QComboBox*>(item.widget());
        // With three entries this selects index 2. If the last entry is current already, nothing
        // changes and no change signal is sent.
        combo->setCurrentIndex(combo->count() - 1);
        break;
    }
    case 2: {
        auto* lineEdit = static_cast<QLineEdit*>(item.widget());
        lineEdit->setText(QStringLiteral("edited <text>"));
        // setText() alone does not finish the edit; the Return key makes the line edit send
        // returnPressed and editingFinished.
        QTest::keyClick(lineEdit, Qt::Key_Return);
        break;
    }
    case 3: {
        auto* spin = static_cast<QSpinBox*>(item.widget());
        spin->setValue(spin->maximum());
        break;
    }
    default:
        // Needs at least one check box in the group; editEverySetting skips groups without one
        // before it calls this.
        item.groupBox()->findChild<QCheckBox*>()->click();
        break;
    }
}

void editSettings(drvTuner& panel, const QStringList& mangledNames)
{
    // A name listed twice is edited twice, which sets a check box back to its first state.
    for (const QString& name : mangledNames)
        editSetting(*findSetting(panel, name));
}
