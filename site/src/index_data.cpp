/*
 * Writes index-data.js as one JavaScript statement: a component list, then the letter headings,
 * then each member with its component's position and links, in the order the members are given.
 */
#include <vector>

#include "escape.h"
#include "search_files.h"

namespace duzadediv6::site {

std::string IndexData(std::span<const SiteProject> projects, const PageLinks& links,
                      std::span<const Member> members) {
  std::string out =
      "// The members of the start page's index, for search.js.\n"
      "var duzadediv6Index = {\"components\": [";
  out.reserve(4096 + members.size() * 120);
  // Members name a component by project and by position within it; first turns that into one
  // position in "components": with projects of 3 and 2 components, first is {0, 3} and project 1's
  // component 1 is 4.
  std::vector<std::size_t> first;  // position in "components" of each project's first component
  std::size_t position = 0;
  for (std::size_t p = 0; p < projects.size(); ++p) {
    first.push_back(position);
    const auto& components = projects[p].model.components;
    for (std::size_t c = 0; c < components.size(); ++c, ++position) {
      out += position ? ",\n[" : "\n[";
      AppendJsonString(out, components[c].name);
      out += ",\"" + links.Page(p, c) + "\",";
      AppendJsonString(out, projects[p].model.name);
      out += ']';
    }
  }
  out += "],\n\"letters\": [";
  std::u16string letter;
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Names that begin with the same unit, not half of a pair, share the letter.
    const auto& name = members[i].name;
    // A member whose first unit matches the one before cannot begin a new letter, so IndexLetter
    // is skipped for it.
    if (i > 0 && !name.empty() && (name.front() < 0xD800 || name.front() > 0xDBFF) &&
        !members[i - 1].name.empty() && members[i - 1].name.front() == name.front())
      continue;
    auto next = IndexLetter(name);
    // Different first units can still give one letter, as a and A do, so only a change of letter
    // adds an entry; the first member always adds one.
    if (i > 0 && next == letter) continue;
    letter = std::move(next);
    out += i ? ",[" : "[";
    AppendJsonString(out, letter);
    out += ',' + std::to_string(i) + ']';
  }
  out += "],\n\"members\": [";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    out += i ? ",\n[" : "\n[";
    AppendJsonString(out, m.name);
    out += ',';
    AppendJsonString(out, m.kind);
    out += ',';
    AppendJsonString(out, m.detailLead, m.detailSubject);
    out += ',';
    AppendJsonString(out, m.description);
    out += ',';
    out += std::to_string(first[m.project] + m.component);
    out += ",\"";
    // Links are percent-encoded: nothing in them needs escaping.
    links.Append(out, m.project, m.component, m.anchor);
    out += "\",[";
    const auto accessors = m.Accessors();
    for (const auto& accessor : accessors) {
      // The first accessor is found by its address, so that it opens without a comma.
      out += &accessor == accessors.begin() ? "[" : ",[";
      AppendJsonString(out, accessor.name);
      out += ",\"";
      links.Append(out, m.project, m.component, accessor.anchor);
      out += "\"]";
    }
    out += "]]";
  }
  out += "]};\n";
  return out;
}

}  // namespace duzadediv6::site
