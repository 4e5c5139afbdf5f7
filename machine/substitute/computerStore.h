#pragma once

#include <memory>

class storeDatabase;

// The registry.db of `computer` (the local computer when null), opened on first use and kept for
// the life of the process; opened anew when the file was replaced. Null when unreachable.
std::shared_ptr<storeDatabase> computerStore(const char* computer);
