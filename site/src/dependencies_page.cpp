/*
 * Builds the HTML of the dependencies page from the dependency list, the Graphviz graph and its
 * rendering result. DependenciesPage opens the page frame and writes the graph section: the kind
 * legend, the arrow legend, then the inline SVG or a notice. It then writes the dependency table
 * and the list of components left out of a large graph, and closes the page. Whether the graph was
 * drawn decides both whether the arrow legend gets filter boxes and whether the script that
 * enables them is written. The legend samples copy the colours and arrowheads that EdgeStyle gives
 * each kind in the graph.
 */
#include "dependencies_page.h"

#include "escape.h"
#include "page_frame.h"
#include "start_page.h"

namespace duzadediv6::site {

namespace {

// The arrows of the graph as the legend shows them: a short line drawn like
// the arrow, and what it means.
struct EdgeLegend {
  DependencyKind kind;
  std::string_view sample;
  std::u16string_view meaning;
};

// Each sample repeats the colour, dash and arrowhead that EdgeStyle uses for the same kind: green
// dashed with a hollow arrow, grey solid with a filled arrow, pink with a hollow diamond. Changing
// one side without the other makes the legend disagree with the graph.
constexpr EdgeLegend kEdges[] = {
    {DependencyKind::kImplements,
     R"(<svg width="38" height="12" aria-hidden="true"><line x1="1" y1="6" x2="28" y2="6" )"
     R"(stroke="#16a34a" stroke-width="1.4" stroke-dasharray="4 3"/><path d="M28,2 L36,6 L28,10 z" )"
     R"(fill="#fff" stroke="#16a34a"/></svg>)",
     u"a class implements the interface of another"},
    {DependencyKind::kTypedAs,
     R"(<svg width="38" height="12" aria-hidden="true"><line x1="1" y1="6" x2="28" y2="6" )"
     R"(stroke="#475569" stroke-width="1.4"/><path d="M28,2 L36,6 L28,10 z" fill="#475569"/></svg>)",
     u"a variable, parameter or function result is typed as another\u2019s class"},
    {DependencyKind::kHolds,
     R"(<svg width="38" height="12" aria-hidden="true"><line x1="1" y1="6" x2="24" y2="6" )"
     R"(stroke="#db2777" stroke-width="1.6"/><path d="M24,6 L30,2 L36,6 L30,10 z" fill="#fff" )"
     R"(stroke="#db2777"/></svg>)",
     u"a form, document or control holds a user control of the project"},
};

// Hides the edges of a kind of dependency whose box is cleared.
constexpr std::string_view kFilterScript = R"js(<script>
(function () {
  var graph = document.getElementById("graph");
  var boxes = document.querySelectorAll(".filters input");
  for (var i = 0; i < boxes.length; i++) {
    boxes[i].disabled = false;
    boxes[i].addEventListener("change", function (event) {
      graph.classList.toggle("hide-" + event.target.value, !event.target.checked);
    });
  }
})();
</script>
)js";

// Each swatch carries the class kind-<id>, which AppendNode also gives the graph's nodes, so one
// style can colour both; the order is that of ComponentKinds().
void AppendKindLegend(std::string& out) {
  out += "<div class=\"legend\">";
  for (const auto& kind : ComponentKinds()) {
    out += "<span><span class=\"swatch kind-" + std::string(kind.id) + "\"></span>";
    AppendHtml(out, kind.heading);
    out += "</span>";
  }
  out += "</div>\n";
}

// The arrows and what they mean; with a graph to filter, each with a box
// that shows or hides its arrows.
void AppendArrowLegend(std::string& out, bool filter) {
  out += "<div class=\"legend filters\">";
  for (const auto& edge : kEdges) {
    out += "<label>";
    // The boxes are written disabled and only kFilterScript enables them, so without the script
    // they cannot be changed. The value is the edge class, e.g. "dep-typed", which the script
    // turns into the class "hide-dep-typed" on the graph element.
    if (filter) out += "<input type=\"checkbox\" value=\"" + EdgeClass(edge.kind) + "\" checked disabled> ";
    out += edge.sample;
    out += "<strong>";
    AppendHtml(out, DependencyVerb(edge.kind));
    out += "</strong>: ";
    AppendHtml(out, edge.meaning);
    out += "</label>";
  }
  out += "</div>\n";
}

// The checks run from the emptiest case up: no node, then no dot program, then a failed run. Each
// of these writes its own notice in place of the graph and returns.
void AppendGraph(std::string& out, const DependencyGraph& graph, const Rendering& rendering) {
  if (graph.nodes == 0) {
    out += "<p class=\"muted\">There is no component to draw.</p>\n";
    return;
  }
  if (rendering.missing) {
    out += "<div class=\"notice\"><p>The graph is drawn by Graphviz, whose program <code>dot</code> "
           "was not found on the PATH. Install it (on Debian and Ubuntu: <code>sudo apt-get install "
           "graphviz</code>) and run duzadediv6 again.</p></div>\n";
    return;
  }
  if (!rendering.svg) {
    out += "<div class=\"notice\"><p>Graphviz could not draw the graph: ";
    AppendHtml(out, rendering.problem);
    out += "</p></div>\n";
    return;
  }
  // Only a large graph leaves components out. With 200 components of which 120 take part, this
  // reads "Of the 200 components, the graph shows the 120 …", and AppendLeftOut lists the other
  // 80.
  if (graph.large)
    out += "<p class=\"muted\">Of the " + std::to_string(graph.components) + " components, the graph " +
           "shows the " + std::to_string(graph.nodes) +
           " that depend on another or that another depends on; the others are listed below.</p>\n";
  // The SVG element itself, without the XML declaration and document type
  // that only a file of its own needs.
  const auto& svg = *rendering.svg;
  const auto start = svg.find("<svg");
  out += "<div class=\"graph\" id=\"graph\">\n";
  // If no "<svg" tag is found, the whole output is kept.
  out.append(svg, start == std::string::npos ? 0 : start);
  // Inlining the SVG lets its nodes link to the component pages; the link below points at
  // kGraphFile.
  out += "</div>\n<p><a href=\"" + Href(kGraphFile) + "\">The graph as an SVG file</a></p>\n";
}

void AppendDependencyTable(std::string& out, std::span<const SiteProject> projects,
                           const PageLinks& links, std::span<const Dependency> dependencies) {
  out += "<section>\n<h2>Dependencies <span class=\"muted\">" + std::to_string(dependencies.size()) +
         "</span></h2>\n";
  // An empty list still gets its heading, showing the count 0.
  if (dependencies.empty()) {
    out += "<p class=\"muted\">No component depends on another.</p>\n</section>\n";
    return;
  }
  out += "<table class=\"edges\">\n<tr><th>Component</th><th></th><th>on</th><th>where</th></tr>\n";
  for (const auto& d : dependencies) {
    const auto& components = projects[d.project].model.components;
    out += "<tr><td>";
    AppendLink(out, links.Page(d.project, d.from), components[d.from].name);
    out += "</td><td>";
    AppendHtml(out, DependencyVerb(d.kind));
    out += "</td><td>";
    AppendLink(out, links.Page(d.project, d.to), components[d.to].name);
    out += "</td><td class=\"muted\">";
    AppendHtml(out, d.example);
    // count includes the shown example, so a count of 3 reads "variable mShelf and 2 more".
    if (d.count > 1) out += " and " + std::to_string(d.count - 1) + " more";
    out += "</td></tr>\n";
  }
  out += "</table>\n</section>\n";
}

void AppendLeftOut(std::string& out, std::span<const SiteProject> projects, const PageLinks& links,
                   const DependencyGraph& graph) {
  // leftOut is filled only for a large graph, so otherwise this section is omitted.
  if (graph.leftOut.empty()) return;
  out += "<section>\n<h2>Components without dependencies <span class=\"muted\">" +
         std::to_string(graph.leftOut.size()) + "</span></h2>\n<p>";
  bool first = true;
  for (const auto& [p, c] : graph.leftOut) {
    if (!first) out += ", ";
    first = false;
    AppendLink(out, links.Page(p, c), projects[p].model.components[c].name);
  }
  out += "</p>\n</section>\n";
}

}  // namespace

std::string DependenciesPage(std::u16string_view title, std::span<const SiteProject> projects,
                             const PageLinks& links, std::span<const Dependency> dependencies,
                             const DependencyGraph& graph, const Rendering& rendering) {
  std::string out;
  OpenPage(out, std::u16string(title) + u" – dependencies", title,
           u"How the components depend on each other", {{u"Start page", Href(kStartPage)}});
  // A rendering with no nodes leaves no graph to filter, so both the boxes and the script depend
  // on this one condition.
  const bool drawn = rendering.svg && graph.nodes > 0;
  out += "<section>\n<h2>Dependency graph</h2>\n";
  AppendKindLegend(out);
  AppendArrowLegend(out, drawn);
  out += "<p class=\"muted\">An arrow leads from a component to the one it depends on; each "
         "component links to its page.</p>\n";
  AppendGraph(out, graph, rendering);
  out += "</section>\n";
  AppendDependencyTable(out, projects, links, dependencies);
  AppendLeftOut(out, projects, links, graph);
  // The script goes after the graph and the boxes, because it looks them up once, by id and by
  // selector, when it runs.
  ClosePage(out, {}, drawn ? kFilterScript : std::string_view());
  return out;
}

}  // namespace duzadediv6::site
