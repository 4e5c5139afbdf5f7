/*
 * Passes each text to the one installed handler, or prints it with qWarning() when none is set.
 */
#include "model/messageSink.h"

#include <QDebug>
#include <QString>

namespace {
messageHandler& currentHandler()
{
    // Built on first use, so static initialisation order cannot matter.
    static messageHandler handler;
    return handler;
}
}  // namespace

void showMessage(const QString& text)
{
    if (currentHandler())
        currentHandler()(text);
    else
        qWarning().noquote() << text;
}

messageHandler setMessageHandler(messageHandler handler)
{
    messageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

bool hasMessageHandler() { return bool(currentHandler()); }
