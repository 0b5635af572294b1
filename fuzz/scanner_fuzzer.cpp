// Builds a token scanner from the input's rules and states and reads tokens,
// pushing and popping states as the input says. Errors are fine; crashes,
// hangs and leaks are not.
#include "common/error.h"
#include "duvidiv/duvidiv.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  auto scanner = duvidiv::NewScanner();
  static const char16_t* kStates[] = {u"default", u"one", u"two", u"none"};
  try {
    scanner->AddState(u"one", 1);
    scanner->AddState(u"two", 2);
  } catch (const common::AutomationError&) {
  }
  const int rules = input.Byte() % 8;
  for (int i = 0; i < rules; ++i) {
    const std::int16_t id = static_cast<std::int16_t>(input.Byte() % 5);
    const auto state = kStates[input.Byte() % 4];
    const auto pattern = input.Text(0, 40);
    try {
      scanner->AddPattern(pattern, id, state);
    } catch (const common::AutomationError&) {
    }
  }
  scanner->ScanInput(input.Rest(200));
  std::int16_t type = 0;
  std::u16string value;
  // A token consumes at least one character, so 400 reads end any input here.
  for (int i = 0; i < 400; ++i) {
    try {
      if (!scanner->GetToken(type, value)) break;
      switch (type % 4) {
        case 1: scanner->PushState(kStates[value.size() % 4]); break;
        case 2: scanner->PopState(); break;
        case 3: scanner->UnGetToken(value.substr(0, value.size() / 2)); break;
        default: break;
      }
    } catch (const common::AutomationError&) {
    }
  }
  return 0;
}
