// A tokenizer driven by a stack of named states. A state is an rxOrFirst whose
// alternatives are token rules; rules reporting identifier 0 are separators.
#pragma once

#include <string>
#include <vector>

#include "alternation.h"
#include "common/keyed_collection.h"
#include "subject_key.h"

namespace duvidiv {

using StatePtr = std::shared_ptr<rxOrFirst>;

class rxScannerBase {
 public:
  rxScannerBase();

  // Adds an empty state; the state stack does not change.
  StatePtr AddState(std::u16string_view name, std::int16_t number);
  // Raises the collection's invalid-argument error for an unknown name.
  const StatePtr& GetState(std::u16string_view name) const { return items_.item(name); }
  void PushState(std::u16string_view name);
  void PopState();
  const StatePtr& CurrentState() const { return stack_.back(); }
  const std::u16string& CurrentStateName() const { return names_.back(); }
  const common::KeyedCollection<StatePtr>& Items() const { return items_; }

  // Reads the next token from the front of the input: false (type 0, empty
  // value) when no rule of the current state matches there.
  bool GetToken(std::int16_t& type, std::u16string& value);
  // Puts text back in front of the remaining input.
  void UnGetToken(std::u16string_view token);

  std::u16string ScanInput() const { return input_.substr(pos_); }
  void ScanInput(std::u16string_view text);

 private:
  common::KeyedCollection<StatePtr> items_;
  std::vector<StatePtr> stack_;
  std::vector<std::u16string> names_;
  // The remaining input is input_ from pos_ on: tokens are cut by moving pos_.
  std::u16string input_;
  std::size_t pos_ = 0;
  std::uint64_t version_ = NewSubjectVersion();  // of the input; see subject_key.h
  FramePtr frame_;
};

}  // namespace duvidiv
