/*
 * Sorts components into the six kinds the site shows and builds links to their pages. Each kind
 * has two labels, a key, two colors and a graph node shape, and KindOf maps a component type to
 * its position in that table. PageLinks builds every page href for every project once, so Append
 * only adds an escaped anchor.
 */
#include "component_pages.h"

#include <array>

#include "escape.h"
#include "publish/page_name.h"
#include "vbide/constants.h"

namespace duzadediv6::site {

namespace {

// KindOf returns positions in this array, so reordering it changes which kind every component type
// gets.
constexpr std::array<ComponentKind, 6> kKinds{{
    {u"Forms", u"Form", "form", "#dbeafe", "#3b82f6", "box"},
    {u"Code Modules", u"Module", "module", "#fef3c7", "#d97706", "note"},
    {u"Classes", u"Class", "class", "#dcfce7", "#16a34a", "ellipse"},
    {u"Controls", u"User control", "control", "#fce7f3", "#db2777", "component"},
    {u"Property Pages", u"Property page", "page", "#ede9fe", "#7c3aed", "tab"},
    {u"Documents", u"User document", "document", "#cffafe", "#0891b2", "folder"},
}};

}  // namespace

std::span<const ComponentKind> ComponentKinds() { return kKinds; }

std::optional<std::size_t> KindOf(std::int32_t componentType) {
  using namespace vbide::ComponentType;
  switch (componentType) {
    // All three form types share kind 0; any type not listed here has no kind.
    case VBForm: case VBMDIForm: case MSForm: return 0;
    case StdModule: return 1;
    case ClassModule: return 2;
    case UserControl: return 3;
    case PropPage: return 4;
    case DocObject: return 5;
    default: return std::nullopt;
  }
}

// The page name comes from the component's name and its type's prefix.
std::u16string PageOf(const model::Component& component) {
  return PageFileName(component.name, PagePrefix(component.type));
}

// The file name and the anchor are each escaped, and '#' is added only when an anchor is given.
std::string Href(std::u16string_view fileName, std::u16string_view anchor) {
  std::string href;
  AppendUrlPart(href, fileName);
  if (!anchor.empty()) {
    href += '#';
    AppendUrlPart(href, anchor);
  }
  return href;
}

// pages_ is indexed by project and then by component, in the model's order.
PageLinks::PageLinks(std::span<const SiteProject> projects) {
  for (const auto& project : projects) {
    auto& pages = pages_.emplace_back();
    for (const auto& component : project.model.components) pages.push_back(Href(PageOf(component)));
  }
}

void PageLinks::Append(std::string& out, std::size_t project, std::size_t component,
                       std::u16string_view anchor) const {
  out += Page(project, component);
  if (!anchor.empty()) {
    out += '#';
    AppendUrlPart(out, anchor);
  }
}

}  // namespace duzadediv6::site
