#pragma once

// True when the process runs with the rights of the local administrators.
bool isAdministrator();
