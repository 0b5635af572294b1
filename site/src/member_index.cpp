#include "member_index.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>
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

std::u16string_view KindOfProcedure(const model::Procedure& p) {
  if (p.category == u"eventSource" || p.category == u"control") return u"Event handler";
  return p.kind == u"sub" ? u"Sub" : u"Function";
}

std::u16string_view DetailLeadOf(const model::Procedure& p) {
  if (p.category == u"interface") return u"implements ";
  if (p.category == u"eventSource") return u"events of ";
  if (p.category == u"control") return u"events of control ";
  return {};
}

class IndexBuilder {
 public:
  explicit IndexBuilder(std::size_t room) { members_.reserve(room); }

  void Add(const model::Component& component, std::size_t project, std::size_t position) {
    project_ = static_cast<std::uint32_t>(project);
    component_ = static_cast<std::uint32_t>(position);
    AddProcedures(component.procedures);
    for (const auto& d : component.declares)
      Push(d.name, d.kind == u"sub" ? u"Declare Sub" : u"Declare Function",
           d.library.empty() ? u"" : u"Lib ", d.library, d.doc.descShort, {});
    for (const auto& c : component.constants) Push(c.name, u"Constant", u"= ", Trimmed(c.value), {}, {});
    for (const auto& v : component.variables)
      Push(v.name, u"Variable", v.withEvents ? u"WithEvents " : u"", Trimmed(v.type), {}, {});
  }

  std::vector<Member> Sorted() && {
    // Names repeat (Form_Load, Class_Initialize, ...): each distinct name is
    // ranked once, then the members sort by rank, project and component.
    std::unordered_map<std::u16string_view, std::uint32_t> distinct;
    std::vector<std::uint32_t> nameOf(members_.size());
    std::vector<std::u16string_view> names;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      const auto [place, added] =
          distinct.try_emplace(members_[i].name, static_cast<std::uint32_t>(names.size()));
      if (added) names.push_back(members_[i].name);
      nameOf[i] = place->second;
    }
    std::vector<std::u16string> folded;
    folded.reserve(names.size());
    for (const auto name : names) folded.push_back(common::foldCase(name));
    std::vector<std::uint32_t> byName(names.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(), [&](std::uint32_t a, std::uint32_t b) {
      if (const auto c = folded[a].compare(folded[b]); c != 0) return c < 0;
      return names[a] < names[b];
    });
    std::vector<std::uint32_t> rank(names.size());
    for (std::uint32_t r = 0; r < byName.size(); ++r) rank[byName[r]] = r;

    // The keys side by side, so that sorting reads no member.
    struct Key {
      std::uint32_t rank, project, component, member;
      bool operator<(const Key& other) const {
        return std::tie(rank, project, component, member) <
               std::tie(other.rank, other.project, other.component, other.member);
      }
    };
    std::vector<Key> keys;
    keys.reserve(members_.size());
    for (std::uint32_t i = 0; i < members_.size(); ++i)
      keys.push_back(Key{rank[nameOf[i]], members_[i].project, members_[i].component, i});
    std::sort(keys.begin(), keys.end());
    std::vector<Member> sorted;
    sorted.reserve(members_.size());
    for (const auto& key : keys) sorted.push_back(members_[key.member]);
    return sorted;
  }

 private:
  void Push(std::u16string_view name, std::u16string_view kind, std::u16string_view detailLead,
               std::u16string_view detailSubject, std::u16string_view description,
               std::u16string_view anchor) {
    members_.push_back(Member{name, kind, detailLead, detailSubject, Trimmed(description),
                                        project_, component_, anchor});
  }

  // A property's Get, Let and Set become one member, whose link leads to
  // the first of them and whose description is the first one given.
  void AddProcedures(const std::vector<model::Procedure>& procedures) {
    struct Property {
      std::size_t member;
      std::array<const model::Procedure*, kAccessors.size()> accessors{};
    };
    std::vector<Property> properties;
    std::unordered_map<std::u16string, std::size_t> byName;  // folded name and owner
    for (const auto& p : procedures) {
      const auto accessor = AccessorOf(p.kind);
      if (!accessor) {
        Push(p.name, KindOfProcedure(p), DetailLeadOf(p), p.owner, p.doc.descShort, p.anchor);
        continue;
      }
      const auto [place, added] = byName.try_emplace(
          common::foldCase(p.name) + u'\0' + p.category + u'\0' + p.owner, properties.size());
      if (added) {
        properties.push_back(Property{members_.size()});
        Push(p.name, u"Property", DetailLeadOf(p), p.owner, {}, {});
      }
      auto& slot = properties[place->second].accessors[*accessor];
      if (!slot) slot = &p;
    }
    for (const auto& property : properties) {
      auto& member = members_[property.member];
      for (std::size_t i = 0; i < kAccessors.size(); ++i) {
        const auto* p = property.accessors[i];
        if (!p) continue;
        member.accessors[member.accessorCount++] = Accessor{kAccessors[i].second, p->anchor};
        if (member.description.empty()) member.description = Trimmed(p->doc.descShort);
      }
      member.anchor = member.accessors.front().anchor;
    }
  }

  std::vector<Member> members_;
  std::uint32_t project_ = 0;
  std::uint32_t component_ = 0;
};

}  // namespace

std::vector<Member> MemberIndex(std::span<const SiteProject> projects) {
  std::size_t count = 0;
  for (const auto& project : projects)
    for (const auto& c : project.model.components)
      count += c.procedures.size() + c.declares.size() + c.constants.size() + c.variables.size();
  IndexBuilder builder(count);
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
  const bool latin =
      (folded >= u'a' && folded <= u'z') || (folded >= 0xE0 && folded <= 0xFE && folded != 0xF7);
  return std::u16string(1, latin ? static_cast<char16_t>(folded - 32) : folded);
}

}  // namespace duzadediv6::site
