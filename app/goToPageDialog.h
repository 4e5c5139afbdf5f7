#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;

// Asks for a page by name: typing completes from the page names (any part, any case); Enter goes
// to the page named so, or else to the first page whose name holds the text.
class goToPageDialog : public QDialog {
    Q_OBJECT

public:
    explicit goToPageDialog(const QStringList& pageNames, QWidget* parent = nullptr);

    QLineEdit* nameLine() const { return line; }
    // The page `text` names: the one named exactly so (any case), else the first whose name holds
    // it; -1 when none does.
    static int pageMatching(const QStringList& pageNames, const QString& text);

    void accept() override;

signals:
    void pageChosen(int page);

private:
    QStringList names;
    QLineEdit* line = nullptr;
    QLabel* notFound = nullptr;
};
