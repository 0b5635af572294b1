// rxCompiler: turns pattern text into a linked tree of atoms. Operands and
// operators are pushed in pattern order and reduced in four passes (postfix,
// alternation, sequence, trailing context) whenever a "/" is read, a group
// closes, or the pattern ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "atom.h"
#include "optimizer.h"
#include "regex_scanner.h"

namespace duvidiv {

class rxRef;

class rxCompiler {
 public:
  // How deep a tree may nest, counting the groups that references lead into.
  // Matching, cloning, linking and releasing a tree recurse that deep.
  static constexpr int kMaxDepth = 1000;

  rxCompiler();

  // Compiles one pattern; a compiler is used for one pattern only.
  AtomPtr Compile(std::u16string_view pattern);
  std::shared_ptr<rxRef> CompileBackReference(std::u16string_view text);

  const std::u16string& Newline() const { return newline_; }
  void Newline(std::u16string_view text) { newline_ = text; }
  void BOLmatchBeg(bool value) { bolMatchBeg_ = value; }
  void EOLmatchEnd(bool value) { eolMatchEnd_ = value; }
  // The owner's table of named patterns, or none.
  void NamedPatterns(const AtomCollection* patterns) { namedPatterns_ = patterns; }

  // Where matches of the compiled tree can start; meaningful after Compile
  // with fast paths enabled, otherwise "anywhere".
  const StartInfo& Start() const { return start_; }

 private:
  struct Record {
    std::int16_t kind = 0;
    AtomPtr atom;       // the value of every record but the brackets'
    int depth = 0;      // nesting depth of the atom's tree
  };
  using Stack = std::vector<Record>;

  void Push(std::int16_t kind, AtomPtr atom, int depth = 1);
  void Move();
  void MoveBack();
  std::size_t MainCount() const { return main_.size() - 1; }
  std::size_t HoldCount() const { return hold_.size() - 1; }
  // Depth of an atom made of these operands; refuses trees nested too deeply.
  static int DepthAbove(std::initializer_list<int> depths);

  void Complete();
  void SplitComplete();
  bool SlashInGroup() const;
  void Reduce(bool trailing, bool closing);
  void PostfixPass();
  void AlternationPass();
  void SequencePass(bool closing);
  void TrailingContextPass();

  void ReadBracketExpression();
  void ReadCountedRepetition();
  void AddNamedClass(std::u16string_view tokenText);
  void ReadQuotedText();
  void Operator(std::u16string_view value);
  std::int16_t NextToken(std::u16string& value);

  rxRegexScanner scanner_;
  std::u16string newline_ = u"\r\n";
  bool bolMatchBeg_ = true;
  bool eolMatchEnd_ = true;
  Stack main_;
  Stack hold_;
  std::u16string pending_;
  std::optional<AtomCollection> groups_;
  bool trailingContext_ = false;
  const AtomCollection* namedPatterns_ = nullptr;
  StartInfo start_;
};

}  // namespace duvidiv
