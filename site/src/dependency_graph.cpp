/*
 * Writes the dependency graph as Graphviz dot text and counts what it contains.
 * MakeDependencyGraph first marks which components take part in a dependency and decides whether
 * the graph is large. It then writes the nodes cluster by cluster and all edges after them. Node
 * names from NodeId tie the edges to their nodes and form the SVG ids. The kind-<id> and dep-*
 * classes it sets are the ones the dependencies page uses for its swatches and its filter.
 */
#include "dependency_graph.h"

#include "common/text.h"
#include "escape.h"

namespace duzadediv6::site {

namespace {

// target="_top" on nodes and edges makes their links open in the whole window when the SVG is
// shown inline.
constexpr std::string_view kGraphHead =
    "digraph dependencies {\n"
    "graph [rankdir=LR, bgcolor=\"transparent\", fontname=\"DejaVu Sans\", fontsize=12, "
    "nodesep=0.22, ranksep=0.8, pad=0.2];\n"
    "node [fontname=\"DejaVu Sans\", fontsize=11, style=\"filled\", penwidth=1.2, height=0.36, "
    "margin=\"0.14,0.05\", target=\"_top\"];\n"
    "edge [fontname=\"DejaVu Sans\", fontsize=9, color=\"#475569\", arrowsize=0.7, target=\"_top\"];\n";

// Positions rather than names make the id, so project 0, component 3 is "p0c3" whatever its name
// holds.
std::string NodeId(std::size_t project, std::size_t component) {
  return "p" + std::to_string(project) + "c" + std::to_string(component);
}

std::string_view EdgeStyle(DependencyKind kind) {
  switch (kind) {
    case DependencyKind::kImplements: return "style=dashed, arrowhead=onormal, color=\"#16a34a\"";
    case DependencyKind::kTypedAs: return "arrowhead=normal";
    case DependencyKind::kHolds: return "arrowhead=odiamond, color=\"#db2777\", penwidth=1.4";
  }
  return {};
}

void AppendNode(std::string& out, const model::Component& component, const ComponentKind& kind,
                std::size_t p, std::size_t c, const PageLinks& links) {
  out += NodeId(p, c) + " [label=";
  AppendDotString(out, component.name);
  out += ", id=\"component-" + NodeId(p, c) + "\", class=\"kind-" + std::string(kind.id) +
         "\", shape=" + std::string(kind.shape) + ", fillcolor=\"" + std::string(kind.fill) +
         "\", color=\"" + std::string(kind.stroke) + "\", URL=\"" + links.Page(p, c) + "\", tooltip=";
  // For example "Module modMain: Startup code"; the description is added only when it is not blank
  // after trimming.
  auto tooltip = std::u16string(kind.singular) + u" " + component.name;
  if (const auto description = Trimmed(component.header.descShort); !description.empty())
    tooltip.append(u": ").append(description);
  AppendDotString(out, tooltip);
  out += "];\n";
}

}  // namespace

std::string EdgeClass(DependencyKind kind) {
  switch (kind) {
    case DependencyKind::kImplements: return "dep-implements";
    case DependencyKind::kTypedAs: return "dep-typed";
    case DependencyKind::kHolds: return "dep-holds";
  }
  return {};
}

DependencyGraph MakeDependencyGraph(std::span<const SiteProject> projects, const PageLinks& links,
                                    std::span<const Dependency> dependencies) {
  DependencyGraph graph;
  std::vector<std::vector<bool>> linked(projects.size());
  for (std::size_t p = 0; p < projects.size(); ++p) {
    linked[p].resize(projects[p].model.components.size());
    for (const auto& component : projects[p].model.components)
      if (KindOf(component.type)) ++graph.components;
  }
  // Both ends of each dependency count as linked.
  for (const auto& d : dependencies) linked[d.project][d.from] = linked[d.project][d.to] = true;
  // For example, 151 paged components make the graph large, while 150 do not.
  graph.large = graph.components > kLargeGraph;

  auto& out = graph.dot;
  out += kGraphHead;
  const auto kinds = ComponentKinds();
  for (std::size_t p = 0; p < projects.size(); ++p) {
    const auto& project = projects[p].model;
    // The project cluster is written only for more than one project; a single project gets no
    // outer box.
    if (projects.size() > 1) {
      out += "subgraph cluster_" + std::to_string(p) + " {\nlabel=";
      AppendDotString(out, project.name);
      out += "; style=\"rounded\"; color=\"#94a3b8\"; fontsize=14;\n";
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      // Nodes of one kind are gathered first, so a kind with no drawn node gets no empty cluster.
      std::string nodes;
      for (std::size_t c = 0; c < project.components.size(); ++c) {
        const auto& component = project.components[c];
        // A nullopt kind never equals k, so components that get no page are skipped.
        if (KindOf(component.type) != k) continue;
        if (graph.large && !linked[p][c]) {
          // leftOut therefore runs by project, then by kind, then by position.
          graph.leftOut.emplace_back(p, c);
          continue;
        }
        AppendNode(nodes, component, kinds[k], p, c, links);
        ++graph.nodes;
      }
      if (nodes.empty()) continue;
      out += "subgraph cluster_" + std::to_string(p) + "_" + std::to_string(k) + " {\nlabel=";
      AppendDotString(out, kinds[k].heading);
      out += "; style=\"rounded,filled\"; fillcolor=\"#f8fafc\"; color=\"#cbd5e1\"; "
             "fontcolor=\"#334155\";\n" +
             nodes + "}\n";
    }
    if (projects.size() > 1) out += "}\n";
  }
  // Edges follow all clusters. Each tooltip reads, for example, "frmMain uses CBook (variable
  // mShelf and 2 more)".
  for (const auto& d : dependencies) {
    const auto& components = projects[d.project].model.components;
    out += NodeId(d.project, d.from) + " -> " + NodeId(d.project, d.to) + " [class=\"" +
           EdgeClass(d.kind) + "\", " + std::string(EdgeStyle(d.kind)) + ", tooltip=";
    AppendDotString(out, components[d.from].name + u" " + std::u16string(DependencyVerb(d.kind)) +
                             u" " + components[d.to].name + u" (" + d.example +
                             (d.count > 1 ? u" and " + common::toText(d.count - 1) + u" more)" : u")"));
    out += "];\n";
  }
  out += "}\n";
  return graph;
}

}  // namespace duzadediv6::site
