#pragma once

struct benchPaths;
class workload;

// The command line at one size, in the same process and folders as the panel's measurements:
// `drvTunerCli list` of every setting against the floor's eager load (every widget built), and
// `set` of one value with its save against parsing the description plus the floor's save. Prints
// "cli-list ours|floor" and "cli-set ours|floor" lines; false, with the reason on stderr, on a failure.
bool measureCommandLine(const benchPaths& paths, const workload& settings, int runs);
