#include "scanner_base.h"

#include "common/error.h"
#include "subject_key.h"

namespace duvidiv {

namespace {
constexpr std::u16string_view kSource = u"rxScanner";
}

rxScannerBase::rxScannerBase() : items_(std::u16string(kLibrarySource)) {
  stack_.push_back(AddState(u"default", 0));
  names_.emplace_back(u"default");
}

StatePtr rxScannerBase::AddState(std::u16string_view name, std::int16_t number) {
  auto state = std::make_shared<rxOrFirst>();
  state->ID(number);
  items_.add(state, name);
  return state;
}

void rxScannerBase::PushState(std::u16string_view name) {
  const StatePtr* state = items_.find(name);
  if (!state)
    common::raise(common::kErrScanner, kSource,
                  u"invalid scanner state: " + std::u16string(name));
  stack_.push_back(*state);
  names_.emplace_back(name);
}

void rxScannerBase::PopState() {
  if (stack_.size() <= 1)
    common::raise(common::kErrScanner, kSource, u"cannot pop the initial scanner state");
  stack_.pop_back();
  names_.pop_back();
}

bool rxScannerBase::GetToken(std::int16_t& type, std::u16string& value) {
  const SubjectVersionScope scope(version_);
  type = 0;
  value.clear();
  for (;;) {
    const std::u16string_view rest = std::u16string_view(input_).substr(pos_);
    // The end of the input is the end: a rule that matches the empty text
    // must not turn it into an error or into an endless empty token.
    if (rest.empty()) return false;
    if (!CurrentState()->MatchDirect(frame_, rest)) return false;
    const auto length = static_cast<std::size_t>(std::max(frame_->RxLength, 0));
    if (frame_->RxID != 0) {
      // A token that consumes nothing would be read again forever.
      if (length == 0)
        common::raise(common::kErrScanner, kSource,
                      u"token definition resulted in zero length match: " + CurrentStateName());
      type = frame_->RxID;
      value.assign(rest.substr(0, length));
      pos_ += length;
      return true;
    }
    if (length == 0)
      common::raise(common::kErrScanner, kSource,
                    u"whitespace definition resulted in zero length match: " + CurrentStateName());
    pos_ += length;
  }
}

void rxScannerBase::UnGetToken(std::u16string_view token) {
  // Usually the token is the text just read: stepping back avoids a copy.
  if (token.size() <= pos_ &&
      std::u16string_view(input_).substr(pos_ - token.size(), token.size()) == token) {
    pos_ -= token.size();
    return;
  }
  input_ = std::u16string(token) + input_.substr(pos_);
  pos_ = 0;
  version_ = NewSubjectVersion();
}

void rxScannerBase::ScanInput(std::u16string_view text) {
  input_.assign(text);
  pos_ = 0;
  version_ = NewSubjectVersion();
}

}  // namespace duvidiv
