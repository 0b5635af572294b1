#include "member_index.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "common/text.h"
#include "component_pages.h"
#include "escape.h"

namespace duzadediv6::site {

namespace {

constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 3> kAccessors{{
    {u"propertyGet", u"Get"}, {u"propertyLet", u"Let"}, {u"propertySet", u"Set"}}};

// The position in kAccessors of a property procedure's kind.
std::optional<std::size_t> AccessorOf(std::u16string_view kind) {
  for (std::size_t i = 0; i < kAccessors.size(); ++i)
    if (kind == kAccessors[i].first) return i;
  return std::nullopt;
}

std::u16string KindOfProcedure(const model::Procedure& p) {
  if (p.category == u"eventSource" || p.category == u"control") return u"Event handler";
  return p.kind == u"sub" ? u"Sub" : u"Function";
}

std::u16string DetailOfProcedure(const model::Procedure& p) {
  if (p.category == u"interface") return u"implements " + p.owner;
  if (p.category == u"eventSource") return u"events of " + p.owner;
  if (p.category == u"control") return u"events of control " + p.owner;
  return {};
}

class IndexBuilder {
 public:
  void Add(const model::Component& component, std::size_t project, std::size_t position) {
    project_ = project;
    component_ = position;
    AddProcedures(component.procedures);
    for (const auto& d : component.declares)
      Push(d.name, d.kind == u"sub" ? u"Declare Sub" : u"Declare Function",
           d.library.empty() ? std::u16string() : u"Lib " + d.library, d.doc.descShort, {});
    for (const auto& c : component.constants)
      Push(c.name, u"Constant", u"= " + std::u16string(Trimmed(c.value)), {}, {});
    for (const auto& v : component.variables)
      Push(v.name, u"Variable",
           (v.withEvents ? u"WithEvents " : u"") + std::u16string(Trimmed(v.type)), {}, {});
  }

  std::vector<Member> Sorted() && {
    std::vector<std::u16string> keys;
    keys.reserve(members_.size());
    for (const auto& m : members_) keys.push_back(common::foldCase(m.name));
    std::vector<std::size_t> order(members_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const auto& x = members_[a];
      const auto& y = members_[b];
      if (keys[a] != keys[b]) return keys[a] < keys[b];
      if (x.name != y.name) return x.name < y.name;
      if (x.project != y.project) return x.project < y.project;
      return x.component < y.component;
    });
    std::vector<Member> sorted;
    sorted.reserve(members_.size());
    for (const auto i : order) sorted.push_back(std::move(members_[i]));
    return sorted;
  }

 private:
  void Push(std::u16string name, std::u16string kind, std::u16string detail,
               std::u16string_view description, std::u16string anchor) {
    members_.push_back(Member{std::move(name), std::move(kind), std::move(detail),
                                        std::u16string(Trimmed(description)), project_, component_,
                                        std::move(anchor), {}});
  }

  // A property's Get, Let and Set become one member, whose link leads to
  // the first of them and whose description is the first one given.
  void AddProcedures(const std::vector<model::Procedure>& procedures) {
    struct Property {
      std::size_t member;
      std::array<const model::Procedure*, kAccessors.size()> accessors{};
    };
    std::vector<Property> properties;
    std::unordered_map<std::u16string, std::size_t> byName;  // folded name and detail
    for (const auto& p : procedures) {
      const auto accessor = AccessorOf(p.kind);
      if (!accessor) {
        Push(p.name, KindOfProcedure(p), DetailOfProcedure(p), p.doc.descShort, p.anchor);
        continue;
      }
      auto detail = DetailOfProcedure(p);
      const auto [place, added] =
          byName.try_emplace(common::foldCase(p.name) + u'\0' + detail, properties.size());
      if (added) {
        properties.push_back(Property{members_.size()});
        Push(p.name, u"Property", std::move(detail), {}, {});
      }
      auto& slot = properties[place->second].accessors[*accessor];
      if (!slot) slot = &p;
    }
    for (const auto& property : properties) {
      auto& member = members_[property.member];
      for (std::size_t i = 0; i < kAccessors.size(); ++i) {
        const auto* p = property.accessors[i];
        if (!p) continue;
        member.accessors.push_back(Accessor{kAccessors[i].second, p->anchor});
        if (member.description.empty()) member.description = Trimmed(p->doc.descShort);
      }
      member.anchor = member.accessors.front().anchor;
    }
  }

  std::vector<Member> members_;
  std::size_t project_ = 0;
  std::size_t component_ = 0;
};

}  // namespace

std::vector<Member> MemberIndex(std::span<const SiteProject> projects) {
  IndexBuilder builder;
  for (std::size_t p = 0; p < projects.size(); ++p) {
    const auto& components = projects[p].model.components;
    for (std::size_t c = 0; c < components.size(); ++c)
      if (KindOf(components[c].type)) builder.Add(components[c], p, c);
  }
  return std::move(builder).Sorted();
}

std::u16string IndexLetter(std::u16string_view name) {
  if (name.empty()) return {};
  const char16_t first = name.front();
  if (first >= 0xD800 && first <= 0xDBFF && name.size() > 1) return std::u16string(name.substr(0, 2));
  // Upper case where foldCase knows both cases, so that the names a letter
  // groups are those that sort together.
  const char16_t folded = common::foldCase(first);
  const bool latin = (folded >= u'a' && folded <= u'z') || (folded >= 0xE0 && folded <= 0xFE && folded != 0xF7);
  return std::u16string(1, latin ? static_cast<char16_t>(folded - 32) : folded);
}

}  // namespace duzadediv6::site
