// Private members that nothing in their component uses.
#pragma once

#include <vector>

#include "check/check_component.h"

namespace duzadediv6::check {

// The Private procedures, variables, constants and Declare statements whose
// names occur nowhere else in the component as a word of code (outside
// comments, strings and Attribute lines). A procedure's own lines, and those
// of the other procedures of its name (a property's Get and Let), do not
// count. Handlers that the runtime calls (of controls, event sources,
// implemented interfaces, and Class_, Form_, UserControl_ ... events) are
// never reported, nor a WithEvents variable with handlers.
std::vector<Finding> UnusedPrivates(const model::Component& component,
                                    const ComponentSource& source);

}  // namespace duzadediv6::check
