// The temporary files of pages being written, kept where a signal handler can
// reach them: a run that is interrupted removes them before it ends, so that
// the output folder holds only whole pages.
#pragma once

namespace duzadediv6 {

// Removes the temporary file of every page still being written. Safe to call
// from a signal handler: it takes no lock, allocates nothing and calls only
// unlink.
void RemoveUnfinishedPages() noexcept;

}  // namespace duzadediv6
