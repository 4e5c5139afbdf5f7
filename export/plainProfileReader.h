#pragma once

#include "export/profile.h"

#include <optional>

class QByteArray;

// A profile in the plain form that this program writes, read with the project's own XML reader:
// UTF-8, no document type, namespaces or processing instructions, every Setting an empty-element
// tag, and nothing refused. Anything else gives nothing, and readProfile reads it with
// QXmlStreamReader, which words each refusal. The entries are what that reader gives, lines too.
std::optional<profile> readPlainProfile(const QByteArray& text);
