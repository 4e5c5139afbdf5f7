#pragma once

#include "app/messageBox.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// While it lives, the panel's message boxes are the user dialog, as the program sets them at start,
// and every modal message box the code under test opens is answered, its text recorded. The
// dialog before is put back after.
class modalCloser : public QObject {
    Q_OBJECT

public:
    modalCloser();
    ~modalCloser() override;
    const QStringList& texts() const { return shownTexts; }

private:
    void closeActiveBox();

    QTimer timer;
    QStringList shownTexts;
    messageBoxDialog boxes;
    userDialog* previous;
};
