#include "member_index.h"

#include <algorithm>
#include <optional>
#include <utility>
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

// The order of names given one after the other in names, each from its
// start to the next: without regard to case, then as written, and names
// alike in the order given. Each distinct name is sorted once, by keys
// that lie side by side, so that sorting mostly compares numbers (the first
// eight characters of the folded name); the names then fall into place by
// a counting sort, which keeps names alike in order.
std::vector<std::uint32_t> OrderByName(std::u16string_view names, std::span<const std::size_t> starts) {
  const auto count = static_cast<std::uint32_t>(starts.size() - 1);
  const auto name = [&](std::uint32_t i) {
    return names.substr(starts[i], starts[i + 1] - starts[i]);
  };
  std::unordered_map<std::u16string_view, std::uint32_t> distinct;
  distinct.reserve(count);
  std::vector<std::uint32_t> idOf(count);
  std::vector<std::uint32_t> firstOf;  // a name of each distinct one
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto [place, added] =
        distinct.try_emplace(name(i), static_cast<std::uint32_t>(firstOf.size()));
    if (added) firstOf.push_back(i);
    idOf[i] = place->second;
  }

  std::u16string folded;
  std::vector<std::size_t> foldedStarts{0};
  for (const auto i : firstOf) {
    for (const auto c : name(i)) folded += common::foldCase(c);
    foldedStarts.push_back(folded.size());
  }
  const auto foldedName = [&](std::uint32_t d) {
    return std::u16string_view(folded).substr(foldedStarts[d],
                                              foldedStarts[d + 1] - foldedStarts[d]);
  };
  struct Key {
    std::uint64_t head[2];
    std::uint32_t id;
  };
  std::vector<Key> keys;
  keys.reserve(firstOf.size());
  for (std::uint32_t d = 0; d < firstOf.size(); ++d) {
    Key key{{0, 0}, d};
    const auto head = foldedName(d);
    for (std::size_t c = 0; c < 8 && c < head.size(); ++c)
      key.head[c / 4] |= std::uint64_t{head[c]} << (16 * (3 - c % 4));
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    if (const auto c = foldedName(a.id).compare(foldedName(b.id)); c != 0) return c < 0;
    return name(firstOf[a.id]) < name(firstOf[b.id]);
  });

  // Where the names of each distinct one begin in the order.
  std::vector<std::uint32_t> rankOf(firstOf.size());
  for (std::uint32_t r = 0; r < keys.size(); ++r) rankOf[keys[r].id] = r;
  std::vector<std::uint32_t> next(firstOf.size() + 1, 0);
  for (const auto id : idOf) ++next[rankOf[id] + 1];
  for (std::size_t r = 1; r < next.size(); ++r) next[r] += next[r - 1];
  std::vector<std::uint32_t> order(count);
  for (std::uint32_t i = 0; i < count; ++i) order[next[rankOf[idOf[i]]]++] = i;
  return order;
}

// Puts at each place the member that from names for it, along the cycles of
// the permutation, without a second list of members.
void Permute(std::vector<Member>& members, std::vector<std::uint32_t> from) {
  for (std::uint32_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    const Member first = members[start];
    auto place = start;
    while (from[place] != start) {
      members[place] = members[from[place]];
      place = std::exchange(from[place], place);
    }
    members[place] = first;
    from[place] = place;
  }
}

class IndexBuilder {
 public:
  explicit IndexBuilder(std::size_t room) {
    members_.reserve(room);
    starts_.reserve(room + 1);
    starts_.push_back(0);
  }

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
    Permute(members_, OrderByName(written_, starts_));
    return std::move(members_);
  }

 private:
  void Push(std::u16string_view name, std::u16string_view kind, std::u16string_view detailLead,
            std::u16string_view detailSubject, std::u16string_view description,
            std::u16string_view anchor) {
    members_.push_back(Member{name, kind, detailLead, detailSubject, Trimmed(description), project_,
                              component_, anchor});
    written_ += name;
    starts_.push_back(written_.size());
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
      auto key = common::foldCase(p.name);
      key.append(1, u'\0').append(p.category).append(1, u'\0').append(p.owner);
      const auto [place, added] = byName.try_emplace(std::move(key), properties.size());
      if (added) {
        properties.push_back(Property{members_.size()});
        Push(p.name, u"Property", DetailLeadOf(p), p.owner, {}, {});
      }
      auto& slot = properties[place->second].accessors[*accessor];
      if (!slot) slot = &p;
    }
    for (const auto& property : properties) {
      auto& member = members_[property.member];
      member.accessorProcedures = property.accessors;
      for (const auto* p : property.accessors)
        if (p && member.description.empty()) member.description = Trimmed(p->doc.descShort);
      member.anchor = member.Accessors()[0].anchor;
    }
  }

  std::vector<Member> members_;
  // The members' names one after the other, and where each begins; members
  // are added project by project and component by component.
  std::u16string written_;
  std::vector<std::size_t> starts_;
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

AccessorList Member::Accessors() const {
  AccessorList list;
  for (std::size_t i = 0; i < kAccessors.size(); ++i)
    if (const auto* p = accessorProcedures[i])
      list.items[list.count++] = Accessor{kAccessors[i].second, p->anchor};
  return list;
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
