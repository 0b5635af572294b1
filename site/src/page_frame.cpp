/*
 * Writes the HTML that every page shares into a caller's string. OpenPage writes the document
 * head, with the style sheet inline, and the title band, then leaves <main> open for the page's
 * own content. ClosePage closes <main> and adds the footer and scripts. The two must be called in
 * that order, around the body, on the same string. Text goes through AppendHtml, while hrefs,
 * class names, style values and scripts go in as given.
 */
#include "page_frame.h"

#include "component_pages.h"
#include "escape.h"

namespace duzadediv6::site {

namespace {

// The fixed style sheet. Elements with class desc or lead keep the text's line breaks (pre-line),
// and body.searching hides every .browse element. A hide-dep-implements, hide-dep-typed or
// hide-dep-holds class on an ancestor hides the matching dep- elements, so toggling one class
// shows or hides one kind of edge.
constexpr std::string_view kStyle = R"(:root{--ink:#1f2937;--muted:#64748b;--line:#e5e7eb;--accent:#1d4ed8;--band:#1e3a5f;--bg:#f5f7fa}
*{box-sizing:border-box}
body{margin:0;font:15px/1.55 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;color:var(--ink);background:var(--bg)}
a{color:var(--accent);text-decoration:none}
a:hover{text-decoration:underline}
.wrap{max-width:1120px;margin:0 auto;padding:0 24px}
header.band{background:var(--band);color:#fff;padding:26px 0 18px}
header.band h1{margin:0;font-size:27px;font-weight:600;letter-spacing:.2px}
header.band .lead{margin:6px 0 0;color:#cbd8ec;white-space:pre-line}
header.band nav{margin-top:14px;display:flex;flex-wrap:wrap;gap:6px 22px}
header.band nav a{color:#fff;border-bottom:1px solid rgba(255,255,255,.45)}
header.band nav a:hover{text-decoration:none;border-bottom-color:#fff}
main.wrap{padding-top:24px;padding-bottom:40px}
section{background:#fff;border:1px solid var(--line);border-radius:10px;padding:18px 24px 20px;margin:0 0 22px}
h2{font-size:19px;margin:0 0 12px}
h3{font-size:15px;margin:16px 0 6px}
.muted,.desc,.detail{color:var(--muted)}
.desc{white-space:pre-line}
code,.mono{font-family:ui-monospace,"DejaVu Sans Mono",Menlo,Consolas,monospace;font-size:14px}
.swatch{display:inline-block;width:11px;height:11px;border-radius:3px;margin-right:7px;border:1px solid}
footer{color:var(--muted);font-size:13px;text-align:center;padding:0 0 30px}
#search{width:100%;font:inherit;font-size:17px;padding:10px 14px;border:1px solid #cbd5e1;border-radius:8px;background:#fff}
#search:focus{outline:none;border-color:var(--accent);box-shadow:0 0 0 3px rgba(29,78,216,.15)}
#search-status{margin:10px 0 0}
ul.plain{list-style:none;margin:0;padding:0}
ul.plain>li{padding:5px 0;border-bottom:1px solid #f1f3f6}
ul.plain>li:last-child{border-bottom:0}
.kinds{display:grid;grid-template-columns:repeat(auto-fill,minmax(310px,1fr));gap:4px 32px}
.kinds h3 .count{color:var(--muted);font-weight:400}
.project-head{display:flex;flex-wrap:wrap;align-items:baseline;gap:4px 14px;margin-top:18px}
.project-head h3{margin:0;font-size:17px}
.letters{display:flex;flex-wrap:wrap;gap:5px;margin:0 0 6px}
.letters a{min-width:30px;text-align:center;padding:1px 7px;border:1px solid var(--line);border-radius:6px;background:#f8fafc}
.letters a[aria-current]{background:var(--accent);border-color:var(--accent);color:#fff}
h3.letter{font-size:18px;margin:20px 0 4px;padding-bottom:2px;border-bottom:2px solid var(--line)}
table.members{width:100%;border-collapse:collapse}
table.members td{padding:5px 10px 5px 0;border-bottom:1px solid #f1f3f6;vertical-align:top}
table.members td:nth-child(1){width:24%}
table.members td:nth-child(1)>a,.results .name{font-family:ui-monospace,"DejaVu Sans Mono",Menlo,Consolas,monospace;font-weight:600;font-size:14px;overflow-wrap:anywhere}
table.members td:nth-child(2){width:22%}
table.members td:nth-child(3){width:18%}
table.members td:nth-child(4){color:var(--muted);white-space:pre-line}
.detail{display:block;font-size:13px}
.accessors a{margin-right:8px}
.results .kind{color:#334155;margin-left:8px}
.results .where{margin-left:8px}
.results .desc{display:block}
body.searching .browse{display:none}
.graph{overflow:auto;border:1px solid var(--line);border-radius:8px;padding:10px;background:#fcfdff}
.graph svg{max-width:none;height:auto}
.graph a:hover text{text-decoration:underline}
.legend{display:flex;flex-wrap:wrap;align-items:center;gap:6px 20px;margin:0 0 10px}
.legend svg{vertical-align:middle;margin-right:6px}
.legend label{white-space:nowrap}
.notice{border-left:4px solid #f59e0b;background:#fffbeb;padding:10px 14px;border-radius:6px}
.results .note{color:var(--muted);font-size:13px;margin-left:8px}
.results .accessors a{margin-right:6px}
.hide-dep-implements .dep-implements,.hide-dep-typed .dep-typed,.hide-dep-holds .dep-holds{display:none}
table.edges{border-collapse:collapse}
table.edges td,table.edges th{text-align:left;padding:4px 18px 4px 0;border-bottom:1px solid #f1f3f6}
)";

}  // namespace

void OpenPage(std::string& out, std::u16string_view title, std::u16string_view heading,
              std::u16string_view lead, std::initializer_list<BandLink> links) {
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  // The title goes through AppendHtml, so characters such as < and & in it appear as text.
  AppendHtml(out, title);
  out += "</title>\n<style>\n";
  out += kStyle;
  // Each component kind adds a rule giving its swatches its fill and stroke, whether the swatch
  // sits inside a .kind-<id> element or carries that class itself.
  for (const auto& kind : ComponentKinds()) {
    out += ".kind-";
    out += kind.id;
    out += " .swatch,.swatch.kind-";
    out += kind.id;
    out += "{background:";
    out += kind.fill;
    out += ";border-color:";
    out += kind.stroke;
    out += "}\n";
  }
  out += "</style>\n</head>\n<body>\n<header class=\"band\"><div class=\"wrap\">\n<h1>";
  AppendHtml(out, heading);
  out += "</h1>\n";
  // An empty lead writes no paragraph at all.
  if (!lead.empty()) {
    out += "<p class=\"lead\">";
    AppendHtml(out, lead);
    out += "</p>\n";
  }
  out += "<nav>";
  // Band links have no class, so AppendLink leaves out the class attribute.
  for (const auto& link : links) AppendLink(out, link.href, link.text);
  out += "</nav>\n</div></header>\n<main class=\"wrap\">\n";
}

void AppendLink(std::string& out, std::string_view href, std::u16string_view text,
                std::string_view className) {
  out += "<a href=\"";
  // href is written unescaped: the caller must pass it escaped, or a quote in it would end the
  // attribute.
  out += href;
  out += '"';
  if (!className.empty()) {
    out += " class=\"";
    out += className;
    out += '"';
  }
  out += '>';
  AppendHtml(out, text);
  out += "</a>";
}

void ClosePage(std::string& out, std::initializer_list<std::string_view> scripts,
               std::string_view ownScript) {
  out += "</main>\n<footer>Written by duzadediv6 beside the pages of the documentation.</footer>\n";
  // Script elements come in the order given and before ownScript, so the page's own script can use
  // what they define.
  for (const auto script : scripts) {
    out += "<script src=\"";
    out += script;
    out += "\" charset=\"utf-8\"></script>\n";
  }
  // Written as is, so it must be a whole script element or empty.
  out += ownScript;
  out += "</body>\n</html>\n";
}

}  // namespace duzadediv6::site
