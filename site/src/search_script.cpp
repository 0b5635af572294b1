/*
 * Holds the browser script that is written out as search.js, and hands it out through SearchScript
 * as a view of one constant raw string. When the page loads, the script reads the member,
 * component and letter tables that index-data.js sets on the window. It draws the A–Z index into
 * the start page and enables the search box, which the page writes disabled so that it stays inert
 * without scripts. Typing runs a case-insensitive substring search over names and short
 * descriptions. Names that start with the text rank first, so for "book" the name BookList comes
 * before CBook, and at most 200 hits are listed. Page text is always set through textContent or
 * text nodes, never as markup.
 */
#include "search_files.h"

namespace duzadediv6::site {

namespace {

// The script expects each member as [name, kind, detail, description, component index, href,
// [[accessor, href]…]], each component as [name, href, label], and each letter as [letter, index
// of its first member]. With letters [["A",0],["C",4]] and 10 members, A's table holds members 0–3
// and C's holds 4–9. Above 3000 members only one letter is drawn: "#letter-2" shows C, "#letter-0"
// clamps to the first letter and "#letter-99" to the last. The raw string ends at the first )js"
// sequence, so the script must not contain it.
constexpr std::string_view kScript = R"js(// Draws the index A to Z of index-data.js on the start page, and searches
// it as one types into the search box: a member matches when its name or
// its short description holds the typed text, whatever the case. Names that
// begin with it come first. Everything shown is set as text, never as markup.
(function () {
  "use strict";
  var data = window.duzadediv6Index;
  var box = document.getElementById("search");
  var status = document.getElementById("search-status");
  var results = document.getElementById("search-results");
  if (!box || !status || !results) return;
  if (!data) {
    status.textContent = "The index data (index-data.js) could not be loaded.";
    return;
  }
  var shown = 200;         // search results shown at most
  var wholeIndex = 3000;   // members up to which the index is drawn whole
  var members = data.members;
  var components = data.components;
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

  // The links to a property's Get, Let and Set.
  function accessors(member, className) {
    var span = element("span", className);
    for (var a = 0; a < member[6].length; a++) span.appendChild(link(member[6][a][1], member[6][a][0]));
    return span;
  }

  function where(member) {
    var component = components[member[4]];
    return link(component[1], (group ? component[2] + " \u203a " : "") + component[0]);
  }

  function row(member) {
    var tr = document.createElement("tr");
    tr.insertCell().appendChild(link(member[5], member[0]));
    var kind = tr.insertCell();
    kind.appendChild(document.createTextNode(member[1]));
    if (member[6].length) kind.appendChild(accessors(member, "detail accessors"));
    if (member[2]) kind.appendChild(element("span", "detail", member[2]));
    tr.insertCell().appendChild(where(member));
    tr.insertCell().textContent = member[3];
    return tr;
  }

  // One letter's part of the index: its heading and its table.
  function letterPart(l) {
    var part = document.createDocumentFragment();
    var heading = element("h3", "letter", data.letters[l][0]);
    heading.id = "letter-" + (l + 1);
    part.appendChild(heading);
    var table = element("table", "members");
    var body = table.createTBody();
    var end = l + 1 < data.letters.length ? data.letters[l + 1][1] : members.length;
    for (var i = data.letters[l][1]; i < end; i++) body.appendChild(row(members[i]));
    part.appendChild(table);
    return part;
  }

  // A large index shows one letter at a time, the one its link names, so
  // that the page stays quick to open.
  function drawIndex() {
    var letters = document.getElementById("letters");
    var index = document.getElementById("index");
    if (!letters || !index) return;
    var links = [];
    for (var l = 0; l < data.letters.length; l++) {
      links.push(letters.appendChild(link("#letter-" + (l + 1), data.letters[l][0])));
    }
    if (members.length <= wholeIndex) {
      for (var w = 0; w < data.letters.length; w++) index.appendChild(letterPart(w));
      return;
    }
    var note = element("p", "muted", "The index lists " + members.length +
        " members, a letter at a time: choose one above, or search.");
    function show(scroll) {
      var chosen = /^#letter-(\d+)$/.exec(window.location.hash);
      var l = chosen ? Math.max(0, Math.min(Number(chosen[1]), data.letters.length) - 1) : 0;
      index.textContent = "";
      index.appendChild(note);
      index.appendChild(letterPart(l));
      for (var k = 0; k < links.length; k++) {
        if (k === l) links[k].setAttribute("aria-current", "true");
        else links[k].removeAttribute("aria-current");
      }
      if (scroll && chosen) document.getElementById("letter-" + (l + 1)).scrollIntoView();
    }
    window.addEventListener("hashchange", function () { show(true); });
    show(true);
  }

  function item(member) {
    var li = element("li");
    li.appendChild(link(member[5], member[0], "name"));
    li.appendChild(element("span", "kind", member[1]));
    if (member[6].length) li.appendChild(accessors(member, "note accessors"));
    if (member[2]) li.appendChild(element("span", "note", member[2]));
    var place = element("span", "where", "in ");
    place.appendChild(where(member));
    li.appendChild(place);
    if (member[3]) li.appendChild(element("span", "desc", member[3]));
    return li;
  }

  var names = new Array(members.length);
  var descriptions = new Array(members.length);
  for (var i = 0; i < members.length; i++) {
    names[i] = members[i][0].toLowerCase();
    descriptions[i] = members[i][3].toLowerCase();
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

  drawIndex();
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

// The view stays valid for the whole run because kScript refers to a string literal with static
// storage. BuildSite copies it into the search.js file.
std::string_view SearchScript() { return kScript; }

}  // namespace duzadediv6::site
