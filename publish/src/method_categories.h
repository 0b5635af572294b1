// The categories and groups of procedures that the method summary and the
// method details share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "publish/method_sections.h"
#include "vbide/property.h"

namespace duzadediv6 {

struct MethodCategories {
  MethodList general;
  MethodList implemented;  // BaseType "impl"
  MethodList events;       // BaseType "with"
  MethodList controls;     // BaseType "ctrl"
};

// Properties, then functions, then subroutines, each filed by its BaseType.
MethodCategories SortMethods(const QmBreakDown& breakdown);

// The methods of a category whose BaseName is exactly name, in category order.
MethodList GroupOf(const MethodList& category, std::u16string_view name);

// A control's name: its "Name" property's value as text, or "@@@@@" (which
// names no procedure) when the value cannot be read.
std::u16string ControlName(const std::shared_ptr<vbide::Property>& nameProperty);

}  // namespace duzadediv6
