// How the components of a project depend on each other, as its source
// states it: a class implements another's interface, a variable, parameter
// or function result is typed as another component's class, a designer
// holds one of the project's user controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/text.h"
#include "site/site.h"

namespace duzadediv6::site {

// Names looked up without regard to case, also by views.
struct NameHash : common::CaseInsensitiveHash {
  using is_transparent = void;
};
struct NameEqual : common::CaseInsensitiveEqual {
  using is_transparent = void;
};
using NameSet = std::unordered_set<std::u16string, NameHash, NameEqual>;

enum class DependencyKind { kImplements, kTypedAs, kHolds };

struct Dependency {
  std::size_t project = 0;  // positions in the projects and their components
  std::size_t from = 0;
  std::size_t to = 0;
  DependencyKind kind = DependencyKind::kImplements;
  std::u16string example;  // where the source states it: "variable mShelf", "control ctlStars1"
  std::size_t count = 0;   // how many places state it
};

// The dependencies between the components of each project, one per pair and
// kind, in the order of the components that depend.
std::vector<Dependency> FindDependencies(std::span<const SiteProject> projects);

// The class that a type names: "CBook" of "CBook", " As CBook",
// " As New CBook", "Shelf.CBook" when projectName is "Shelf", "CBook()";
// empty when the type is qualified by another name.
std::u16string_view ClassOfType(std::u16string_view type, std::u16string_view projectName);

// Whether the source can name a component of the type as a type.
bool IsClassLike(std::int32_t componentType);

// Whether a definition may type a parameter or its result as one of the
// classes (names compared without regard to case): a name after "As" (and
// "New"), or its part after a dot, is one of them. True for every
// definition whose parameters or result ClassOfType finds in classes.
bool MayNameClass(std::u16string_view definition, const NameSet& classes);

// "implements", "uses", "holds".
std::u16string_view DependencyVerb(DependencyKind kind);

}  // namespace duzadediv6::site
