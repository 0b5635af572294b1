#include "site/site.h"

#include <future>

#include "common/charset.h"
#include "common/run_aside.h"
#include "common/text.h"
#include "component_pages.h"
#include "dependencies.h"
#include "dependencies_page.h"
#include "member_index.h"
#include "model/build_model.h"
#include "search_files.h"
#include "start_page.h"
#include "vbide/collection.h"
#include "vbide/component.h"

namespace duzadediv6::site {

model::Project SiteModel(const vbide::VBProject& project,
                         std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                         unsigned threads) {
  // Names of a double-byte code page are compared once decoded, so there
  // every definition and control is read.
  const bool all = common::activeCharset().isDoubleByte();
  NameSet classes;
  for (const auto& component : *project.VBComponents())
    if (IsClassLike(component->Type())) classes.insert(component->Name());
  const auto projectName = project.Name();
  model::Outline outline{
      [&](std::u16string_view definition) { return all || MayNameClass(definition, classes); },
      // Only a control of the project's own can make a dependency.
      [&](std::u16string_view type) {
        const auto dot = type.find(u'.');
        return all || (dot != std::u16string_view::npos &&
                       common::equalsIgnoreCase(type.substr(0, dot), projectName));
      }};
  return model::BuildProjectOutline(project, breakdowns, developer, outline, threads);
}

Site BuildSite(std::u16string_view title, std::span<const SiteProject> projects,
               const GraphRenderer& render) {
  const PageLinks links(projects);
  const auto dependencies = FindDependencies(projects);
  const auto graph = MakeDependencyGraph(projects, links, dependencies);

  // Drawing the graph takes another program a while; the member index and
  // the pages that do not show the graph are made meanwhile, or before it
  // when no thread can be had.
  std::future<Rendering> drawing;
  if (graph.nodes > 0) drawing = common::RunAside([&] { return render(graph.dot); });
  const auto members = MemberIndex(projects);
  Site site;
  site.files.push_back({std::u16string(kStartPage), StartPage(title, projects, links, members.size())});
  site.files.push_back({std::u16string(kIndexData), IndexData(projects, links, members)});
  site.files.push_back({std::u16string(kSearchScript), std::string(SearchScript())});
  if (drawing.valid()) site.graph = drawing.get();
  site.files.push_back({std::u16string(kGraphPage),
                        DependenciesPage(title, projects, links, dependencies, graph, site.graph)});
  if (site.graph.svg) {
    site.files.push_back({std::u16string(kGraphFile), std::move(*site.graph.svg)});
    site.graph.svg.reset();
  }
  return site;
}

}  // namespace duzadediv6::site
