#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// While it lives, answers every modal message box the code under test opens, recording its text.
class modalCloser : public QObject {
    Q_OBJECT

public:
    modalCloser();
    const QStringList& texts() const { return shownTexts; }

private:
    void closeActiveBox();

    QTimer timer;
    QStringList shownTexts;
};
