#include "scanner.h"

#include "compiler.h"
#include "duvidiv/duvidiv.h"
#include "wrappers.h"

namespace duvidiv {

void Scanner::AddPattern(std::u16string_view pattern, std::int16_t id,
                         std::optional<std::u16string_view> stateName) {
  rxCompiler compiler;
  compiler.Newline(newline_);
  compiler.BOLmatchBeg(bolMatchesBeg_);
  compiler.EOLmatchEnd(eolMatchesEnd_);
  AtomPtr root = compiler.Compile(pattern);
  root->ID(id);
  // Classes, alternations, context and anchors report other identifiers than
  // their own; the wrapper makes every rule report the identifier it was given.
  auto rule = std::make_shared<rxCall>();
  rule->Add(std::move(root));
  rule->ID(id);
  base_.GetState(stateName.value_or(u"default"))->Add(std::move(rule));
}

void Scanner::Newline(std::u16string_view newline) {
  const bool valid = newline == u"\r" || newline == u"\n" || newline == u"\r\n";
  newline_ = valid ? newline : u"\r\n";
}

std::shared_ptr<rxScanner> NewScanner() { return std::make_shared<Scanner>(); }

}  // namespace duvidiv
