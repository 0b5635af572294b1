// The last match request an atom answered, and its answer. Asked the same
// again (same subject, same frame) the atom answers without matching: a
// search tries many start positions, and the parts after a run of characters
// are asked about the same place from each of them.
#pragma once

#include <string_view>

#include "frame.h"
#include "subject_key.h"

namespace duvidiv {

class MatchMemo {
 public:
  // Writes the remembered answer into f when the request is the same.
  bool Recall(rxFrame& f, std::u16string_view S, bool& matched) const {
    if (!valid_ || !Same(f, in_) || !(key_ == KeyOf(S))) return false;
    f = out_;
    matched = matched_;
    return true;
  }
  void Remember(const rxFrame& in, const rxFrame& out, std::u16string_view S, bool matched) {
    key_ = KeyOf(S);
    in_ = in;
    out_ = out;
    matched_ = matched;
    valid_ = true;
  }

 private:
  static bool Same(const rxFrame& a, const rxFrame& b) {
    return a.RxOffset == b.RxOffset && a.RxMaxLen == b.RxMaxLen && a.RxTotal == b.RxTotal &&
           a.RxLength == b.RxLength && a.RxCount == b.RxCount && a.RxID == b.RxID;
  }

  SubjectKey key_;
  rxFrame in_;
  rxFrame out_;
  bool matched_ = false;
  bool valid_ = false;
};

// Runs match through the memo when one is in use.
template <class F>
bool Memoized(MatchMemo* memo, rxFrame& f, std::u16string_view S, F&& match) {
  if (!memo) return match();
  bool matched = false;
  if (memo->Recall(f, S, matched)) return matched;
  const rxFrame in = f;
  matched = match();
  memo->Remember(in, f, S, matched);
  return matched;
}

}  // namespace duvidiv
