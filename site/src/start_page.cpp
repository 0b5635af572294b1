/*
 * Writes the start page as one UTF-8 HTML string: a search form, the components of each project
 * grouped by kind, and an empty frame for the member index. The form and the frame only carry the
 * element ids that search.js looks up (search, search-status, search-results, letters, index). The
 * script fills them in once ClosePage has added the two script references after the sections.
 * Model text written here, such as names and descriptions, goes through AppendHtml or AppendLink,
 * so it appears as escaped text rather than markup.
 */
#include "start_page.h"

#include <vector>

#include "common/text.h"
#include "component_pages.h"
#include "escape.h"
#include "page_frame.h"
#include "publish/page_name.h"

namespace duzadediv6::site {

namespace {

// Page names and script file names are UTF-16 in the model, but the page is built as UTF-8 bytes.
std::string Utf8(std::u16string_view text) { return common::toUtf8(text); }

void AppendSearch(std::string& out) {
  // The ids must match the script. If search, search-status or search-results is missing,
  // search.js returns at once and the box stays disabled.
  out += "<section class=\"search\">\n<h2><label for=\"search\">Find a member</label></h2>\n"
         "<input id=\"search\" type=\"search\" placeholder=\"Name or description\" "
         "autocomplete=\"off\" spellcheck=\"false\" disabled>\n"
         "<p id=\"search-status\" class=\"muted\" aria-live=\"polite\"></p>\n"
         "<ul id=\"search-results\" class=\"plain results\"></ul>\n</section>\n";
}

// The components of one project, by kind in the project page's order.
void AppendComponents(std::string& out, const model::Project& project, std::size_t p,
                      const PageLinks& links) {
  // Each component is put under the kind KindOf gives for its type. A component with no kind
  // appears in no list.
  const auto kinds = ComponentKinds();
  // Indices go in ascending order, so components keep their project order within each kind.
  std::vector<std::vector<std::size_t>> byKind(kinds.size());
  for (std::size_t c = 0; c < project.components.size(); ++c)
    if (const auto kind = KindOf(project.components[c].type)) byKind[*kind].push_back(c);
  // Records whether any kind had a component. When none did, the kinds div is still written, but
  // empty, and a note follows it.
  bool any = false;
  out += "<div class=\"kinds\">\n";
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (byKind[k].empty()) continue;
    any = true;
    out += "<div class=\"kind-" + std::string(kinds[k].id) + "\">\n<h3><span class=\"swatch\"></span>";
    AppendHtml(out, kinds[k].heading);
    out += " <span class=\"count\">" + std::to_string(byKind[k].size()) + "</span></h3>\n";
    out += "<ul class=\"plain\">\n";
    for (const auto c : byKind[k]) {
      const auto& component = project.components[c];
      out += "<li>";
      // The link target is looked up by project position p and component position c, the same pair
      // that PageLinks was built from.
      AppendLink(out, links.Page(p, c), component.name, "mono");
      // A description that is blank once trimmed gets no desc div at all.
      if (const auto description = Trimmed(component.header.descShort); !description.empty()) {
        out += "<div class=\"desc\">";
        AppendHtml(out, description);
        out += "</div>";
      }
      out += "</li>\n";
    }
    out += "</ul>\n</div>\n";
  }
  out += "</div>\n";
  if (!any) out += "<p class=\"muted\">No component of this project was documented.</p>\n";
}

void AppendComponentSection(std::string& out, std::span<const SiteProject> projects,
                            const PageLinks& links) {
  out += "<section id=\"components\" class=\"browse\">\n<h2>Components</h2>\n";
  for (std::size_t p = 0; p < projects.size(); ++p) {
    const auto& project = projects[p];
    // Project headings appear only for a group. A single project's description goes into the page
    // head as the lead instead.
    if (projects.size() > 1) {
      out += "<div class=\"project-head\"><h3>";
      AppendHtml(out, project.model.name);
      out += "</h3>";
      // An empty href means no project page was written, so the heading has no link.
      if (const auto href = ProjectPageHref(project); !href.empty())
        AppendLink(out, href, u"Project page");
      if (const auto description = Trimmed(project.model.description); !description.empty()) {
        out += "<span class=\"desc\">";
        AppendHtml(out, description);
        out += "</span>";
      }
      out += "</div>\n";
    }
    AppendComponents(out, project.model, p, links);
  }
  out += "</section>\n";
}

// The index itself is drawn by search.js from index-data.js, which holds
// every member once for the index and the search alike.
void AppendIndexSection(std::string& out, std::size_t members) {
  out += "<section id=\"members\" class=\"browse\">\n<h2>Index A–Z <span class=\"muted\">" +
         std::to_string(members) + "</span></h2>\n";
  // With no members, neither the letters nav nor the index div is written. drawIndex in search.js
  // then finds no "letters" element and returns, while the search still runs over an empty list.
  if (members == 0) {
    out += "<p class=\"muted\">No member was documented.</p>\n</section>\n";
    return;
  }
  out += "<nav class=\"letters\" id=\"letters\"></nav>\n<div id=\"index\"></div>\n"
         "<noscript><p class=\"muted\">The index and the search are drawn by a script, and "
         "scripts are switched off; the components above lead to every member.</p></noscript>\n"
         "</section>\n";
}

}  // namespace

std::string ProjectPageHref(const SiteProject& project) {
  // For a project named Proj this gives the link Proj_prj_doc.htm, as the site tests expect. It
  // gives the empty string when projectPage is false.
  return project.projectPage ? Href(PageFileName(project.model.name, u"prj")) : std::string();
}

std::string StartPage(std::u16string_view title, std::span<const SiteProject> projects,
                      const PageLinks& links, std::size_t memberCount) {
  std::string out;
  const bool single = projects.size() == 1;
  // The lead text and the project link are used only for a single project. In a group, each
  // project's link sits in its own heading in the components section.
  const auto lead = single ? Trimmed(projects.front().model.description) : std::u16string_view();
  const auto projectHref = single ? ProjectPageHref(projects.front()) : std::string();
  const auto graph = Href(kGraphPage);
  // The navigation leaves out the Project page entry when no such page exists, rather than linking
  // to a missing file.
  if (projectHref.empty())
    OpenPage(out, std::u16string(title) + u" – documentation", title, lead,
             {{u"Components", "#components"}, {u"Index A–Z", "#members"}, {u"Dependencies", graph}});
  else
    OpenPage(out, std::u16string(title) + u" – documentation", title, lead,
             {{u"Project page", projectHref}, {u"Components", "#components"},
              {u"Index A–Z", "#members"}, {u"Dependencies", graph}});
  AppendSearch(out);
  AppendComponentSection(out, projects, links);
  AppendIndexSection(out, memberCount);
  // index-data.js is listed before search.js because the script reads window.duzadediv6Index as
  // soon as it runs.
  ClosePage(out, {Utf8(kIndexData), Utf8(kSearchScript)});
  return out;
}

}  // namespace duzadediv6::site
