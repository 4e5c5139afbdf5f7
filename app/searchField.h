#pragma once

#include <QLineEdit>

// The search line: Escape clears it while it holds text, and only then reaches the window (which
// it closes, as Escape does everywhere in the panel).
class searchField : public QLineEdit {
    Q_OBJECT

public:
    explicit searchField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
