/*
 * End-to-end tests of BuildSite over small projects built in code: escaping of hostile text in
 * each output file, link targets, the graph page when drawing fails or succeeds, the trimming of a
 * large graph, and a group of projects. RecordingRenderer stands in for the renderer: it keeps the
 * DOT text it receives and returns a canned Rendering, so no outside program runs. FileNamed finds
 * an output file by name and returns null when none was written.
 */
#include "site/site.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "dependency_graph.h"
#include "site_models.h"

namespace duzadediv6::site {
namespace {

using namespace test;
using namespace vbide::ComponentType;

constexpr std::u16string_view kHostile = u"</script><script>alert(\"x\")</script> 'q' <b>bold</b>\nnext";

std::vector<SiteProject> HostileProject() {
  auto module = Component(u"modEvil", StdModule, std::u16string(kHostile));
  module.procedures = {Procedure(u"Run", u"sub", std::u16string(kHostile))};
  auto thing = Component(u"CThing", ClassModule);
  // CThing's variable of its own type adds nothing, while CUser's mThing gives the CUser→CThing
  // row that the graph page test looks for.
  thing.variables = {model::Variable{u"mEvil", u" As CThing", u"Private", false, 1}};
  auto user = Component(u"CUser", ClassModule, u"Uses a \"thing\" & more");
  user.variables = {model::Variable{u"mThing", u" As CThing", u"Private", false, 1}};
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Evil", {module, thing, user}));
  projects.front().model.description = std::u16string(kHostile);
  return projects;
}

const SiteFile* FileNamed(const Site& site, std::u16string_view name) {
  for (const auto& file : site.files)
    if (file.name == name) return &file;
  return nullptr;
}

Rendering Drawn(std::string svg) {
  Rendering rendering;
  rendering.svg = std::move(svg);
  return rendering;
}

struct RecordingRenderer {
  // The renderer holds a pointer so that its const call can still record the DOT text. BuildSite
  // may call it on another thread, but it waits for the drawing before it returns, so reading dot
  // afterwards sees the result.
  std::string* dot;
  Rendering answer;
  Rendering operator()(std::string_view graph) const {
    *dot = graph;
    return answer;
  }
};

TEST(Site, HostileTextIsEscapedForEachPlaceItGoes) {
  std::string dot;
  const auto site = BuildSite(u"Evil", HostileProject(),
                              RecordingRenderer{&dot, Drawn("<?xml?>\n<svg></svg>\n")});
  for (const auto* name : {u"index.htm", u"dependencies.htm"}) {
    const auto* page = FileNamed(site, name);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->bytes.find("<script><"), std::string::npos);
    EXPECT_EQ(page->bytes.find("alert(\""), std::string::npos);
    EXPECT_EQ(page->bytes.find("<b>"), std::string::npos);
  }
  const auto& start = FileNamed(site, u"index.htm")->bytes;
  EXPECT_NE(start.find("&lt;/script&gt;&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &#39;q&#39; "
                       "&lt;b&gt;bold&lt;/b&gt;\nnext"),
            std::string::npos);
  // Only the two script elements that load the search.
  std::size_t scripts = 0;
  // The escaped copy reads "&lt;script", so only the two real script elements, for index-data.js
  // and search.js, are counted.
  for (auto at = start.find("<script"); at != std::string::npos; at = start.find("<script", at + 1))
    ++scripts;
  EXPECT_EQ(scripts, 2u);

  const auto& data = FileNamed(site, u"index-data.js")->bytes;
  EXPECT_EQ(data.find_first_of("<>&"), std::string::npos);
  EXPECT_NE(data.find("\\u003c/script\\u003e\\u003cscript\\u003ealert(\\\"x\\\")"), std::string::npos);
  EXPECT_NE(data.find("\\nnext"), std::string::npos);

  EXPECT_NE(dot.find("label=\"modEvil\""), std::string::npos);
  // In DOT the text keeps its < and >, escapes its quotes with backslashes and turns the newline
  // into a space, while & becomes &amp;.
  EXPECT_NE(dot.find("tooltip=\"Module modEvil: </script><script>alert(\\\"x\\\")</script> 'q' "
                     "<b>bold</b> next\""),
            std::string::npos);
  EXPECT_NE(dot.find("tooltip=\"Class CUser: Uses a \\\"thing\\\" &amp; more\""), std::string::npos);
}

TEST(Site, LinksLeadToThePagesTheRunWrote) {
  // The space and the & give the percent-encoded href frm%20A%26B_frm_doc.htm, while the link text
  // is written as frm A&amp;B.
  auto form = Component(u"frm A&B", VBForm);
  form.procedures = {Procedure(u"Caption", u"propertyGet"), Procedure(u"Caption", u"propertyLet")};
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Proj", {form}));
  std::string dot;
  const auto site = BuildSite(u"Proj", projects, RecordingRenderer{&dot, Rendering{}});
  const auto& start = FileNamed(site, u"index.htm")->bytes;
  EXPECT_NE(start.find("href=\"Proj_prj_doc.htm\""), std::string::npos);
  EXPECT_NE(start.find("<a href=\"frm%20A%26B_frm_doc.htm\" class=\"mono\">frm A&amp;B</a>"),
            std::string::npos);
  const auto& data = FileNamed(site, u"index-data.js")->bytes;
  // Each member entry reads name, kind, detail, description, component index, href with anchor,
  // then the list of accessor name and href pairs.
  EXPECT_NE(data.find("[\"Caption\",\"Property\",\"\",\"\",0,\"frm%20A%26B_frm_doc.htm#Caption_get\","
                      "[[\"Get\",\"frm%20A%26B_frm_doc.htm#Caption_get\"],"
                      "[\"Let\",\"frm%20A%26B_frm_doc.htm#Caption_let\"]]]"),
            std::string::npos)
      << data;
  EXPECT_NE(dot.find("URL=\"frm%20A%26B_frm_doc.htm\""), std::string::npos);

  projects.front().projectPage = false;
  const auto without = BuildSite(u"Proj", projects, RecordingRenderer{&dot, Rendering{}});
  EXPECT_EQ(FileNamed(without, u"index.htm")->bytes.find("Proj_prj_doc.htm"), std::string::npos);
}

TEST(Site, TheGraphPageSaysWhyThereIsNoGraph) {
  std::string dot;
  const std::pair<Rendering, std::string> cases[] = {
      {Rendering{std::nullopt, true, {}}, "apt-get install graphviz"},
      {Rendering{std::nullopt, false, u"dot failed: <oops>"}, "could not draw the graph: dot failed: &lt;oops&gt;"},
  };
  for (const auto& [rendering, said] : cases) {
    const auto site = BuildSite(u"Evil", HostileProject(), RecordingRenderer{&dot, rendering});
    // No svg file is written when nothing was drawn.
    EXPECT_EQ(FileNamed(site, u"dependencies.svg"), nullptr);
    const auto& page = FileNamed(site, u"dependencies.htm")->bytes;
    EXPECT_NE(page.find(said), std::string::npos) << said;
    // The dependencies are listed all the same.
    EXPECT_NE(page.find(">CUser</a></td><td>uses</td><td><a href=\"CThing_cls_doc.htm\">CThing</a>"),
              std::string::npos);
  }
  const auto drawn = BuildSite(u"Evil", HostileProject(),
                               RecordingRenderer{&dot, Drawn("<?xml version=\"1.0\"?>\n<svg id=\"g\"></svg>\n")});
  ASSERT_NE(FileNamed(drawn, u"dependencies.svg"), nullptr);
  const auto& page = FileNamed(drawn, u"dependencies.htm")->bytes;
  // The drawing is embedded inline in the page, without its XML declaration.
  EXPECT_NE(page.find("<div class=\"graph\" id=\"graph\">\n<svg id=\"g\"></svg>"), std::string::npos);
  EXPECT_EQ(page.find("<?xml"), std::string::npos);
}

TEST(Site, ALargeProjectsGraphShowsOnlyTheComponentsThatTakePartInADependency) {
  std::vector<model::Component> components;
  // The loop makes kLargeGraph + 1 components, which the page expects to report as 151.
  for (std::size_t i = 0; i <= kLargeGraph; ++i)
    components.push_back(Component(u"C" + common::toText(static_cast<std::int64_t>(i)), ClassModule));
  // C7→C9 is the only dependency, so the graph holds just those two components. The other 149 are
  // still listed on the page, C8 among them.
  components[7].variables = {model::Variable{u"m", u" As C9", u"Private", false, 1}};
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Big", components));
  std::string dot;
  const auto site = BuildSite(u"Big", projects, RecordingRenderer{&dot, Drawn("<svg/>")});
  EXPECT_NE(dot.find("label=\"C7\""), std::string::npos);
  EXPECT_NE(dot.find("label=\"C9\""), std::string::npos);
  EXPECT_EQ(dot.find("label=\"C8\""), std::string::npos);
  const auto& page = FileNamed(site, u"dependencies.htm")->bytes;
  EXPECT_NE(page.find("Of the 151 components, the graph shows the 2 "), std::string::npos);
  EXPECT_NE(page.find("Components without dependencies <span class=\"muted\">149</span>"),
            std::string::npos);
  EXPECT_NE(page.find(">C8</a>"), std::string::npos);
}

TEST(Site, AGroupHasOneStartPageOverItsProjects) {
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Library", {Component(u"modCommon", StdModule)}));
  projects.push_back(Project(u"Viewer", {Component(u"modViewer", StdModule)}));
  projects.back().model.components.front().procedures = {Procedure(u"Show", u"sub")};
  std::string dot;
  const auto site = BuildSite(u"Shelves", projects, RecordingRenderer{&dot, Rendering{}});
  const auto& start = FileNamed(site, u"index.htm")->bytes;
  EXPECT_NE(start.find("<title>Shelves – documentation</title>"), std::string::npos);
  EXPECT_NE(start.find("href=\"Library_prj_doc.htm\""), std::string::npos);
  EXPECT_NE(start.find("href=\"Viewer_prj_doc.htm\""), std::string::npos);
  const auto& data = FileNamed(site, u"index-data.js")->bytes;
  // modViewer is at position 1 because components are numbered across the whole group, and Show
  // starts the single letter S at member 0.
  EXPECT_NE(data.find("[\"Show\",\"Sub\",\"\",\"\",1,\"modViewer_mod_doc.htm#Show\",[]]"), std::string::npos)
      << data;
  EXPECT_NE(data.find("\"letters\": [[\"S\",0]]"), std::string::npos) << data;
  // The second project of the group becomes cluster_1 in the DOT text, labelled with its name.
  EXPECT_NE(dot.find("subgraph cluster_1 {\nlabel=\"Viewer\""), std::string::npos);
}

}  // namespace
}  // namespace duzadediv6::site
