// Every documented member of the projects, A to Z: procedures (a property's
// Get, Let and Set together), event handlers, Declare statements, constants
// and variables, each with where its page shows it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "site/site.h"

namespace duzadediv6::site {

// One of a property's procedures: "Get", "Let" or "Set" and its anchor.
struct Accessor {
  std::u16string_view name;
  std::u16string anchor;
};

struct Member {
  std::u16string name;
  std::u16string kind;         // "Sub", "Property", "Event handler", "Constant", ...
  std::u16string detail;       // "implements IShelfItem", "As Long", "Lib kernel32", ...
  std::u16string description;  // the short description, trimmed
  std::size_t project = 0;     // positions in the projects and their components
  std::size_t component = 0;
  std::u16string anchor;       // of its block on the component's page; empty when it has none
  std::vector<Accessor> accessors;
};

// The members, ordered by name without regard to case, then by project and
// component.
std::vector<Member> MemberIndex(std::span<const SiteProject> projects);

// The letter under which the index lists a name: its first character,
// upper case where it has one that sorts with it.
std::u16string IndexLetter(std::u16string_view name);

}  // namespace duzadediv6::site
