#pragma once

#include <QLineEdit>

// The search line: Escape clears it while it holds text, and only then reaches the window (which
// it closes, as Escape does everywhere in the panel). Its clear button, shown while it holds text,
// is set up when it first takes the focus or a drag enters it, before it can take any text:
// finding the button's icon in the icon theme costs more than the rest of the window's making.
class searchField : public QLineEdit {
    Q_OBJECT

public:
    explicit searchField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
};
