/*
 * Finds, project by project, which components depend on which. It reads the type texts and control
 * types that the model records for each component. FindDependencies builds a ProjectNames lookup
 * for one project, then AddComponent walks each component's interfaces, variables, procedure
 * parameters and results, and held controls. Each type text goes through ClassOfType and then
 * Find. A ComponentDependencies collector merges repeats of one target and kind into a single
 * Dependency with a count. MayNameClass scans a whole definition for "As" types the way
 * ClassOfType reads them, without checking the qualifier.
 */
#include "dependencies.h"

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "common/text.h"
#include "component_pages.h"
#include "escape.h"
#include "vbide/constants.h"

namespace duzadediv6::site {

namespace {

using NameMap = std::unordered_map<std::u16string_view, std::size_t, NameHash, NameEqual>;

// True only when a blank or tab follows the word, so "As CBook" matches but a name such as
// "Assets" does not; a text that is only the word gives false, because the size must exceed the
// word's.
bool StartsWithWord(std::u16string_view text, std::u16string_view word) {
  return text.size() > word.size() && common::equalsIgnoreCase(text.substr(0, word.size()), word) &&
         (text[word.size()] == u' ' || text[word.size()] == u'\t');
}

// Units from 0x80 up count as word characters, so a name with non-ASCII letters is taken whole.
bool IsWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c >= 0x80;
}

// The components of one project that its source can name as a type, and its
// user controls, by name.
struct ProjectNames {
  // The keys are case-insensitive views of the components' own name strings, so the project must
  // outlive this lookup; for a duplicate name, emplace keeps the first component.
  explicit ProjectNames(const model::Project& project) {
    for (std::size_t c = 0; c < project.components.size(); ++c) {
      const auto& component = project.components[c];
      if (IsClassLike(component.type)) classes.emplace(component.name, c);
      if (component.type == vbide::ComponentType::UserControl) controls.emplace(component.name, c);
    }
  }
  NameMap classes;
  NameMap controls;
};

// An empty name is what ClassOfType returns for a type qualified by another name, so it maps to no
// dependency.
std::optional<std::size_t> Find(const NameMap& names, std::u16string_view name) {
  if (name.empty()) return std::nullopt;
  const auto found = names.find(name);
  if (found == names.end()) return std::nullopt;
  return found->second;
}

// Collects the dependencies of one component, one per target and kind.
class ComponentDependencies {
 public:
  ComponentDependencies(std::size_t project, std::size_t component, std::vector<Dependency>& out)
      : project_(project), component_(component), out_(out) {}

  // A dependency on the component to, if any and not this one; example()
  // says where, and is asked only for the first place of each.
  template <class Example>
  void Add(std::optional<std::size_t> to, DependencyKind kind, Example example) {
    // A type that resolves to nothing, or to the component itself, is dropped.
    if (!to || *to == component_) return;
    // places_ remembers where in out_ each target and kind was first pushed; out_ is shared by all
    // components of all projects, so these positions are absolute. Example: two variables typed
    // CBook give one entry with count 2, and the first variable is its example.
    const auto [place, added] = places_.try_emplace(std::make_pair(*to, kind), out_.size());
    if (added) out_.push_back(Dependency{project_, component_, *to, kind, example(), 0});
    // This also runs for the first place, so count starts at 1.
    ++out_[place->second].count;
  }

 private:
  std::size_t project_;
  std::size_t component_;
  std::vector<Dependency>& out_;
  std::map<std::pair<std::size_t, DependencyKind>, std::size_t> places_;
};

void AddComponent(const model::Project& project, const ProjectNames& names, std::size_t p,
                  std::size_t c, std::vector<Dependency>& out) {
  const auto& component = project.components[c];
  ComponentDependencies found(p, c, out);
  // Turns a type text such as " As New CBook" into the position of a class-like component of this
  // project, or nullopt.
  const auto typed = [&](std::u16string_view type) {
    return Find(names.classes, ClassOfType(type, project.name));
  };
  for (const auto& i : component.interfaces)
    found.Add(typed(i.name), DependencyKind::kImplements, [&] { return u"Implements " + i.name; });
  for (const auto& v : component.variables)
    found.Add(typed(v.type), DependencyKind::kTypedAs, [&] { return u"variable " + v.name; });
  for (const auto& procedure : component.procedures) {
    for (const auto& parameter : procedure.parameters)
      found.Add(typed(parameter.type), DependencyKind::kTypedAs,
                [&] { return u"parameter " + parameter.name + u" of " + procedure.name; });
    found.Add(typed(procedure.returnType), DependencyKind::kTypedAs,
              [&] { return u"result of " + procedure.name; });
  }
  // Only control types qualified by this project's own name can be its user controls. In project
  // "Shelf", "Shelf.ctlStars" is looked up as "ctlStars", while "Other.Grid" or an unqualified
  // type is skipped.
  for (const auto& control : component.controls) {
    const auto dot = control.type.find(u'.');
    if (dot == std::u16string::npos ||
        !common::equalsIgnoreCase(std::u16string_view(control.type).substr(0, dot), project.name))
      continue;
    found.Add(Find(names.controls, std::u16string_view(control.type).substr(dot + 1)),
              DependencyKind::kHolds, [&] { return u"control " + control.name; });
  }
}

}  // namespace

// Strips an optional leading "As", then "New", and cuts the name at the first blank, tab,
// parenthesis, asterisk, equals sign, quote or comma. For example, " As New CBook(3)" gives
// "CBook". A qualifier equal to projectName is dropped, and any other qualifier empties the
// result.
std::u16string_view ClassOfType(std::u16string_view type, std::u16string_view projectName) {
  auto rest = Trimmed(type);
  if (StartsWithWord(rest, u"As")) rest = Trimmed(rest.substr(2));
  if (StartsWithWord(rest, u"New")) rest = Trimmed(rest.substr(3));
  const auto end = rest.find_first_of(u" \t(*=',");
  auto name = rest.substr(0, end);
  if (const auto dot = name.find(u'.'); dot != std::u16string_view::npos) {
    if (!common::equalsIgnoreCase(name.substr(0, dot), projectName)) return {};
    name = name.substr(dot + 1);
  }
  return name;
}

bool IsClassLike(std::int32_t type) {
  using namespace vbide::ComponentType;
  return type == ClassModule || type == VBForm || type == VBMDIForm || type == MSForm ||
         type == UserControl || type == DocObject || type == PropPage;
}

// Unlike ClassOfType, this does not compare the part before a dot with the project name, so
// "Other.CBook" counts as CBook; it can be true where no dependency is later found.
bool MayNameClass(std::u16string_view definition, const NameSet& classes) {
  // Takes the word that begins at at, or none.
  const auto word = [&](std::size_t& at) {
    const auto start = at;
    while (at < definition.size() && IsWordChar(definition[at])) ++at;
    return definition.substr(start, at - start);
  };
  const auto skipBlanks = [&](std::size_t& at) {
    while (at < definition.size() && (definition[at] == u' ' || definition[at] == u'\t')) ++at;
  };
  // Every word "As", found by its letters rather than word by word.
  for (std::size_t at = 0; at + 1 < definition.size(); ++at) {
    // OR-ing with 0x20 folds ASCII upper case to lower, so "As", "AS" and "as" all match. The
    // neighbour checks keep the letters inside words such as "Class" or "Ask" from counting.
    if ((definition[at] | 0x20) != u'a' || (definition[at + 1] | 0x20) != u's' ||
        (at > 0 && IsWordChar(definition[at - 1])) ||
        (at + 2 < definition.size() && IsWordChar(definition[at + 2])))
      continue;
    // The type that follows as ClassOfType reads it, with any qualifier
    // taken for the project's name.
    auto next = at + 2;
    skipBlanks(next);
    auto type = word(next);
    if (common::equalsIgnoreCase(type, u"New")) {
      skipBlanks(next);
      type = word(next);
    }
    // Only the word right after the dot is taken, with no blanks skipped around the dot.
    if (next < definition.size() && definition[next] == u'.') type = word(++next);
    if (classes.contains(type)) return true;
  }
  return false;
}

std::u16string_view DependencyVerb(DependencyKind kind) {
  switch (kind) {
    case DependencyKind::kImplements: return u"implements";
    case DependencyKind::kTypedAs: return u"uses";
    case DependencyKind::kHolds: return u"holds";
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

// Components whose type gets no page add no dependencies of their own. The result runs project by
// project and component by component. Within a component the order is interfaces, then variables,
// then each procedure's parameters and result, then controls.
std::vector<Dependency> FindDependencies(std::span<const SiteProject> projects) {
  std::vector<Dependency> dependencies;
  for (std::size_t p = 0; p < projects.size(); ++p) {
    const auto& project = projects[p].model;
    const ProjectNames names(project);
    for (std::size_t c = 0; c < project.components.size(); ++c)
      if (KindOf(project.components[c].type)) AddComponent(project, names, p, c, dependencies);
  }
  return dependencies;
}

}  // namespace duzadediv6::site
