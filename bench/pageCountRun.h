#pragma once

// Loads a description of `pageCount` pages of one setting each, `runs` times after a warm-up, and
// prints the median load time as "pages ours SECONDS"; false, with the reason on stderr, when the
// files cannot be written, the panel shows another page count, builds more than the first page,
// or shows a message.
bool measurePageCount(int pageCount, int runs);
