#pragma once

#include <QtGlobal>

// The process's peak resident set (VmHWM) in bytes; 0 when the kernel does not report it.
qint64 peakResidentBytes();
