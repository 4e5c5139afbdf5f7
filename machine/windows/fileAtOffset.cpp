#include "machine/fileAtOffset.h"

// The framework opens files here through the system's own handles, which it does not hand out: the
// caller reads the file through QFile.
bool readFileAt(const QFile&, qint64, char*, qint64) { return false; }
