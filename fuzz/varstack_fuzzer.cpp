// Runs a sequence of variable-stack operations taken from the input: scopes,
// values, read-only marks, aliases, traces whose handlers read, write and
// change values, and clearing. Errors are fine; crashes, hangs and leaks are
// not. At the end every trace is ended and every scope cleared, so anything
// still allocated is a leak.
#include <memory>
#include <vector>

#include "common/error.h"
#include "fuzz_input.h"
#include "zavedurud/zavedurud.h"

namespace {

// The names come in pairs that differ only in case, so that operations meet the same letter both
// ways.
const char16_t* const kNames[] = {u"a", u"B", u"c", u"A", u"b", u"d"};

// One byte chooses the kind of value: a small integer, a text of up to three x characters, a
// Boolean, a variable found on the stack, or Missing; a search that fails gives an empty Variant.
common::Variant ValueFrom(fuzz::Input& input, const std::shared_ptr<zavedurud::VarStack>& stack) {
  switch (input.Byte() % 5) {
    case 0: return common::Variant(static_cast<std::int32_t>(input.Byte()));
    case 1: return common::Variant(std::u16string(input.Byte() % 4, u'x'));
    case 2: return common::Variant(input.Byte() % 2 == 0);
    case 3: {
      std::shared_ptr<zavedurud::Variable> var;
      if (stack->Search(kNames[input.Byte() % 6], var)) return common::Variant(var);
      return {};
    }
    default: return common::Variant(common::Missing{});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  auto stack = zavedurud::NewVarStack();
  std::vector<std::shared_ptr<zavedurud::VarTrace>> traces;
  // At most 200 steps, and the loop stops early once the input is used up.
  for (int step = 0; step < 200 && !input.empty(); ++step) {
    // Each step reads its name byte before its operation byte.
    const auto name = kNames[input.Byte() % 6];
    try {
      switch (input.Byte() % 12) {
        case 0: stack->Push(); break;
        case 1: stack->Pop(); break;
        case 2: stack->Value(name, ValueFrom(input, stack)); break;
        case 3: stack->Value(name); break;
        case 4: stack->LocalValue(name, ValueFrom(input, stack)); break;
        case 5: stack->SetValue(name, ValueFrom(input, stack), input.Byte() % 2 == 0); break;
        case 6: stack->AliasValue(name, kNames[input.Byte() % 6], input.Byte() % 3 == 0,
                                  input.Byte() % 2 == 0); break;
        case 7: {
          common::Variant value;
          stack->GetValue(name, value, input.Byte() % 2 == 0);
          break;
        }
        case 8: {
          // Levels 0 to 2 are chosen; when SetTrace returns no trace, the step does nothing.
          auto trace = stack->Peek(static_cast<std::int32_t>(input.Byte() % 3))->SetTrace(name);
          if (!trace) break;
          const std::uint8_t mode = input.Byte();
          // Weak, so the handler that the trace keeps does not own the stack that holds the trace.
          std::weak_ptr<zavedurud::VarStack> weakStack = stack;
          trace->Advise(zavedurud::VarTraceCallbacks{
              .read = [mode](common::Variant& value) { if (mode & 1) value = std::int32_t{7}; },
              .write = [mode, weakStack](common::Variant&, common::Variant& now) {
                // Mode bit 1 makes a read return 7, bit 2 replaces the written value with text,
                // and bit 4 reads "a" again from inside a write.
                if (mode & 2) now = std::u16string(u"changed");
                if (auto s = weakStack.lock(); s && (mode & 4)) s->Value(u"a");
              },
              .destroy = [](common::Variant&) {}});
          traces.push_back(trace);
          break;
        }
        case 9:
          // This may pick a trace that was already quit, since the vector keeps every trace.
          if (!traces.empty()) traces[input.Byte() % traces.size()]->Quit();
          break;
        case 10: stack->Peek(static_cast<std::int32_t>(input.Byte() % 3))->Clear(); break;
        default: {
          std::shared_ptr<zavedurud::Variable> var;
          if (stack->Search(name, var)) var->ReadOnly(input.Byte() % 2 == 0);
          break;
        }
      }
    } catch (const common::AutomationError&) {
    }
  }
  // Every trace quits before any scope is cleared.
  for (auto& trace : traces) trace->Quit();
  while (stack->Count() > 1) stack->Pop()->Clear();
  // The bottom scope is never popped, so it is cleared in place.
  stack->Peek(static_cast<std::int32_t>(0))->Clear();
  return 0;
}
