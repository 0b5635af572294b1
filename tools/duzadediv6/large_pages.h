// Large memory pages for a documentation run.
//
// A run allocates most of its memory once and touches all of it, and the
// first touch of each 4 KB page costs the kernel a fault and a page to clear:
// on a virtual machine a third of a large run's time. The C library's
// allocator can ask for transparent huge pages instead, but reads that choice
// (GLIBC_TUNABLES) only as the program starts. So the command starts itself
// again, once, with the choice added, before it does any work.
//
// Left alone: a system whose transparent huge pages are off, a user who set
// the tunable either way, a run under a preloaded library (valgrind, another
// allocator) and a sanitized build, whose allocator is its own.
#pragma once

namespace duzadediv6 {

// Starts the program again with the C library's allocator on huge pages, or
// returns when that is not to be done or cannot be done. In the program
// started again it returns at once, having put GLIBC_TUNABLES back as it
// was, so that the programs the run starts (dot) see the user's environment.
void RestartWithLargePages(char** argv);

}  // namespace duzadediv6
