#include <vector>

#include "escape.h"
#include "search_files.h"

namespace duzadediv6::site {

namespace {

void AppendJsonText(std::string& out, std::string_view ascii) {
  out += '"';
  out += ascii;  // links are percent-encoded: nothing in them needs escaping
  out += '"';
}

}  // namespace

std::string IndexData(std::span<const SiteProject> projects, const PageLinks& links,
                      std::span<const Member> members) {
  std::string out =
      "// The members of the start page's index, for search.js.\n"
      "var duzadediv6Index = {\"components\": [";
  std::vector<std::size_t> first;  // position in "components" of each project's first component
  std::size_t position = 0;
  for (std::size_t p = 0; p < projects.size(); ++p) {
    first.push_back(position);
    const auto& components = projects[p].model.components;
    for (std::size_t c = 0; c < components.size(); ++c, ++position) {
      out += position ? ",\n[" : "\n[";
      AppendJsonString(out, components[c].name);
      out += ',';
      AppendJsonText(out, links.Page(p, c));
      out += ',';
      AppendJsonString(out, projects[p].model.name);
      out += ']';
    }
  }
  out += "],\n\"members\": [";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    out += i ? ",\n[" : "\n[";
    for (const auto* text : {&m.name, &m.kind, &m.detail, &m.description}) {
      AppendJsonString(out, *text);
      out += ',';
    }
    out += std::to_string(first[m.project] + m.component);
    out += ',';
    AppendJsonText(out, links.Anchor(m.project, m.component, m.anchor));
    out += ",[";
    for (std::size_t a = 0; a < m.accessors.size(); ++a) {
      out += a ? ",[" : "[";
      AppendJsonString(out, m.accessors[a].name);
      out += ',';
      AppendJsonText(out, links.Anchor(m.project, m.component, m.accessors[a].anchor));
      out += ']';
    }
    out += "]]";
  }
  out += "]};\n";
  return out;
}

}  // namespace duzadediv6::site
