// Uses the installed Zavedurud: a stack of scopes with an alias and a trace.
#include <cstdio>

#include "common/text.h"
#include "zavedurud/zavedurud.h"

// Sets the global "count", traces writes to it in the bottom scope, then pushes a scope, aliases
// "n" to "count", writes "n" and a local "count", and pops. The trace prints old and new values.
// Reading the undefined "nothing" raises AutomationError.
int main() {
  auto stack = zavedurud::CreateObject<zavedurud::VarStack>(zavedurud::CLSID_VarStack);
  stack->Value(u"count", 1);
  auto trace = stack->Peek(0)->SetTrace(u"count");
  trace->Advise({.write = [](common::Variant& old, common::Variant& now) {
    std::printf("count: %d -> %d\n", old.toLong(u"app"), now.toLong(u"app"));
  }});
  stack->Push();
  stack->AliasValue(u"n", u"count");
  stack->Value(u"n", 2);
  stack->LocalValue(u"count", 10);
  stack->Pop();
  trace->Quit();
  std::printf("global count %d\n", stack->Peek(0)->Value(u"count").toLong(u"app"));
  try {
    stack->Value(u"nothing");
  } catch (const common::AutomationError& e) {
    std::printf("error 0x%08X %s\n", static_cast<unsigned>(e.number()),
                common::toUtf8(e.source()).c_str());
  }
  return 0;
}
