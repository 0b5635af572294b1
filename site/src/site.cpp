#include "site/site.h"

#include "component_pages.h"
#include "dependencies_page.h"
#include "member_index.h"
#include "search_files.h"
#include "start_page.h"

namespace duzadediv6::site {

Site BuildSite(std::u16string_view title, std::span<const SiteProject> projects,
               const GraphRenderer& render) {
  const PageLinks links(projects);
  const auto members = MemberIndex(projects);
  const auto dependencies = FindDependencies(projects);
  const auto graph = MakeDependencyGraph(projects, links, dependencies);

  Site site;
  site.files.push_back({std::u16string(kStartPage), StartPage(title, projects, links, members.size())});
  site.files.push_back({std::u16string(kIndexData), IndexData(projects, links, members)});
  site.files.push_back({std::u16string(kSearchScript), std::string(SearchScript())});
  if (graph.nodes > 0) site.graph = render(graph.dot);
  site.files.push_back({std::u16string(kGraphPage),
                        DependenciesPage(title, projects, links, dependencies, graph, site.graph)});
  if (site.graph.svg) {
    site.files.push_back({std::u16string(kGraphFile), std::move(*site.graph.svg)});
    site.graph.svg.reset();
  }
  return site;
}

}  // namespace duzadediv6::site
