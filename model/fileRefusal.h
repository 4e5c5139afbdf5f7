#pragma once

#include "machine/fileAccess.h"

#include <QString>

// The sentence that tells the user why a file was refused; empty when it was not.
QString refusalReason(fileAccess access);
