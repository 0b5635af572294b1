#include "search_files.h"

namespace duzadediv6::site {

namespace {

constexpr std::string_view kScript = R"js(// Searches the members of index-data.js as one types into the start page's
// search box: a member matches when its name or its short description holds
// the typed text, whatever the case. Names that begin with it come first.
// Everything shown is set as text, never as markup.
(function () {
  "use strict";
  var data = window.duzadediv6Index;
  var box = document.getElementById("search");
  var status = document.getElementById("search-status");
  var results = document.getElementById("search-results");
  if (!box || !status || !results) return;
  if (!data) {
    status.textContent = "The index data (index-data.js) could not be loaded; " +
        "the index below lists every member.";
    return;
  }
  var shown = 200;
  var members = data.members;
  var components = data.components;
  var names = new Array(members.length);
  var descriptions = new Array(members.length);
  for (var i = 0; i < members.length; i++) {
    names[i] = members[i][0].toLowerCase();
    descriptions[i] = members[i][3].toLowerCase();
  }
  var group = false;
  for (var c = 1; c < components.length; c++) {
    if (components[c][2] !== components[0][2]) group = true;
  }

  function element(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text) e.textContent = text;
    return e;
  }

  function link(href, text, className) {
    var a = element("a", className, text);
    a.setAttribute("href", href);
    return a;
  }

  function item(member) {
    var li = element("li");
    li.appendChild(link(member[5], member[0], "name"));
    li.appendChild(element("span", "kind", member[1]));
    var accessors = member[6];
    if (accessors.length) {
      var span = element("span", "note accessors");
      for (var a = 0; a < accessors.length; a++) span.appendChild(link(accessors[a][1], accessors[a][0]));
      li.appendChild(span);
    }
    if (member[2]) li.appendChild(element("span", "note", member[2]));
    var component = components[member[4]];
    var where = element("span", "where", "in ");
    where.appendChild(link(component[1], (group ? component[2] + " \u203a " : "") + component[0]));
    li.appendChild(where);
    if (member[3]) li.appendChild(element("span", "desc", member[3]));
    return li;
  }

  function search() {
    var typed = box.value.trim();
    var query = typed.toLowerCase();
    results.textContent = "";
    document.body.classList.toggle("searching", query !== "");
    if (!query) {
      status.textContent = "";
      return;
    }
    var first = [], then = [];
    for (var i = 0; i < members.length; i++) {
      var at = names[i].indexOf(query);
      if (at === 0) first.push(i);
      else if (at > 0 || descriptions[i].indexOf(query) >= 0) then.push(i);
    }
    var found = first.concat(then);
    if (found.length === 0) status.textContent = "No member matches \u201c" + typed + "\u201d.";
    else status.textContent = (found.length === 1 ? "1 member matches." : found.length + " members match.") +
        (found.length > shown ? " The first " + shown + " are shown." : "");
    var list = document.createDocumentFragment();
    for (var k = 0; k < found.length && k < shown; k++) list.appendChild(item(members[found[k]]));
    results.appendChild(list);
  }

  box.disabled = false;
  status.textContent = "";
  box.addEventListener("input", search);
  box.addEventListener("keydown", function (event) {
    if (event.key === "Enter") {
      var first = results.querySelector("a");
      if (first) window.location.href = first.href;
    } else if (event.key === "Escape") {
      box.value = "";
      search();
    }
  });
  document.addEventListener("keydown", function (event) {
    if (event.key === "/" && document.activeElement !== box) {
      event.preventDefault();
      box.focus();
    }
  });
  if (box.value) search();
})();
)js";

}  // namespace

std::string_view SearchScript() { return kScript; }

}  // namespace duzadediv6::site
