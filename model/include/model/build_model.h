// Fills the model of a project from a documentation run: the project as the
// object model gives it and the breakdowns the engine made of its components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "model/project_model.h"
#include "source/qm_break_down.h"
#include "vbide/component.h"
#include "vbide/project.h"

namespace duzadediv6::model {

// The components are those of breakdowns, in project order; the pages of the
// same run show exactly these. Developer documentation keeps every member the
// breakdowns hold. User documentation keeps what user pages show: public
// procedures (the breakdowns hold no others) and public variables, the event
// sources that a public variable or a listed handler shows, and no controls,
// constants, Declare statements or references. Errors of the object model
// reach the caller, except while the controls are walked, where a control
// that cannot be read is left out, as the breakdown leaves it out.
Project BuildProjectModel(const vbide::VBProject& project,
                          std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer);

// The model of each component that BuildProjectModel holds, made one at a
// time so that a large project's model is never whole in memory, on threads
// threads (the calling thread among them; 0 counts as 1). take gets each
// with its position in project order and the component it describes, on any
// of the threads, at most one call per thread at a time. The first error in
// project order reaches the caller once every thread stopped.
using ComponentModelTaker = std::function<void(std::size_t position, Component model,
                                               const vbide::VBComponent& component)>;
void ForEachComponentModel(const vbide::VBProject& project,
                           std::span<const std::shared_ptr<QmBreakDown>> breakdowns,
                           bool developer, unsigned threads, const ComponentModelTaker& take);

// What an outline of the model leaves out of what is costly to read.
struct Outline {
  // Whether the parameters and the result type of a definition are wanted.
  std::function<bool(std::u16string_view definition)> takeApart;
  // Whether a control of the type ("VB.CommandButton") is wanted.
  std::function<bool(std::u16string_view type)> keepControl;
};

// The part of the model that an overview of the project reads, much cheaper
// to make: the project's name, description and type, no references; each
// component as in the whole model but for its header, of which only the
// short description, and its controls, of which only those that keepControl
// wants (each with a parent where its container is among them); Declare
// statements without definitions, parameters, result type or
// documentation other than the short description; procedures without
// definitions, lines or documentation other than the short description,
// with parameters and a result type only where takeApart accepts their
// definition. The components are outlined on threads threads (the calling
// thread among them), so outline's functions may be called on any of them
// at once.
Project BuildProjectOutline(const vbide::VBProject& project,
                            std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                            const Outline& outline, unsigned threads = 1);

}  // namespace duzadediv6::model
