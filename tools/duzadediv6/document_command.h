// Documents a project, or every project of a group, into an output folder.
#pragma once

#include "document_options.h"

namespace duzadediv6::cli {

// Runs the command; returns the exit status.
int RunDocumentCommand(const DocumentOptions& options);

}  // namespace duzadediv6::cli
