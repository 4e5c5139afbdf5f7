#include "machine/targetComputer.h"

namespace {
const char* remoteComputerNameValue = nullptr;
}  // namespace

const char* remoteComputerName() { return remoteComputerNameValue; }

void setRemoteComputerName(const char* name) { remoteComputerNameValue = name; }
