// Every documented member of the projects, A to Z: procedures (a property's
// Get, Let and Set together), event handlers, Declare statements, constants
// and variables, each with where its page shows it. The members refer to
// the texts of the projects' models, which must outlive them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "site/site.h"

namespace duzadediv6::site {

// One of a property's procedures: "Get", "Let" or "Set" and its anchor.
struct Accessor {
  std::u16string_view name;
  std::u16string_view anchor;
};

// The procedures a property has, in Get, Let, Set order.
struct AccessorList {
  std::array<Accessor, 3> items{};
  std::size_t count = 0;

  std::size_t size() const { return count; }
  const Accessor& operator[](std::size_t i) const { return items[i]; }
  const Accessor* begin() const { return items.data(); }
  const Accessor* end() const { return items.data() + count; }
};

struct Member {
  std::u16string_view name;
  std::u16string_view kind;  // "Sub", "Property", "Event handler", "Constant", ...
  // What more the index says of it, in two parts: "implements " and
  // "IShelfItem", "Lib " and "kernel32", "" and "As Long".
  std::u16string_view detailLead;
  std::u16string_view detailSubject;
  std::u16string_view description;  // the short description, trimmed
  std::uint32_t project = 0;        // positions in the projects and their components
  std::uint32_t component = 0;
  std::u16string_view anchor;  // of its block on the component's page; empty when it has none
  // A property's Get, Let and Set procedures, null where it has none: the
  // index holds many members, and a pointer is a sixth of an accessor.
  std::array<const model::Procedure*, 3> accessorProcedures{};

  std::u16string Detail() const { return std::u16string(detailLead) + std::u16string(detailSubject); }
  AccessorList Accessors() const;
};

// The members, ordered by name without regard to case, then by name, by
// project and by component.
std::vector<Member> MemberIndex(std::span<const SiteProject> projects);

// The letter under which the index lists a name: its first character,
// upper case where it has one that sorts with it.
std::u16string IndexLetter(std::u16string_view name);

}  // namespace duzadediv6::site
