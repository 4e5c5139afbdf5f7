/*
 * Asks the installed handler and returns its answer; with no handler the question is only logged
 * and counts as answered true.
 */
#include "model/questionSink.h"

#include <QDebug>
#include <QString>

namespace {
questionHandler& currentHandler()
{
    static questionHandler handler;
    return handler;
}
}  // namespace

bool askQuestion(const QString& text)
{
    if (currentHandler())
        return currentHandler()(text);
    qWarning().noquote() << text;
    return true;
}

questionHandler setQuestionHandler(questionHandler handler)
{
    // Moved out before the new one overwrites it.
    questionHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

bool hasQuestionHandler() { return bool(currentHandler()); }
