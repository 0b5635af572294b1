// A project's JSON document written as it is made, a component at a time,
// for projects too large to hold their whole model and text at once.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "source/qm_break_down.h"
#include "vbide/project.h"

namespace duzadediv6::model {

// Receives a document's bytes a piece at a time, in order.
using DocumentSink = std::function<void(std::string_view bytes)>;

// Writes the project's document to sink: the same bytes as
// ProjectJson(BuildProjectModel(project, breakdowns, developer)). Each
// component's model and text are made on one of threads threads (the
// calling thread among them; sink is called on it), a few components ahead
// of the one being written, and dropped once written. The bytes are the same
// for any number of threads. An error reaches the caller as from
// BuildProjectModel, the first in project order, after the bytes before it
// were written.
void WriteProjectJson(const vbide::VBProject& project,
                      std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                      unsigned threads, const DocumentSink& sink);

}  // namespace duzadediv6::model
