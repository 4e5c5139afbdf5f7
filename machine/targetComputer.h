#pragma once

// The computer whose registry and files the panel works on. Null means the local computer;
// otherwise the name given on the command line, without leading backslashes. Set once at start.
const char* remoteComputerName();
void setRemoteComputerName(const char* name);
