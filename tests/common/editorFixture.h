#pragma once

#include <QDomElement>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class drvTuner;

// The Item element written in `xml`, or in the named file of the test data folder.
QDomElement itemElement(const QString& xml);
QDomElement itemFromFile(const QString& fileName);

// A panel started in an empty program folder: no description, no pages, the save flag clear.
class emptyPanel {
public:
    emptyPanel();
    ~emptyPanel();
    drvTuner* get() const { return dialog.get(); }

private:
    QTemporaryDir storeRoot;
    QTemporaryDir programFolder;
    std::unique_ptr<drvTuner> dialog;
};
