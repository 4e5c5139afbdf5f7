#include "app/messageBox.h"

#include <QMessageBox>

void showMessage(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}
