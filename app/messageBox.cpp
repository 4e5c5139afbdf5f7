#include "app/messageBox.h"

#include <QMessageBox>

void showMessageBox(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}
