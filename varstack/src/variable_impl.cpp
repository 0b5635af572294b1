#include "variable_impl.h"

#include <exception>
#include <limits>
#include <vector>

#include "arguments.h"
#include "common/error.h"
#include "common/text.h"
#include "var_trace_impl.h"
#include "zavedurud/errors.h"

namespace zavedurud {

namespace {
constexpr std::u16string_view kSource = u"Variable";

// Clears the busy flag however the raising of events ends.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};
}  // namespace

VariableImpl::VariableImpl(std::u16string name) : name_(std::move(name)) {}

VariableImpl::~VariableImpl() = default;

template <class Fire>
void VariableImpl::raise(const Fire& fire) {
  if (busy_ || !traces_ || traces_->empty()) return;
  // Handlers may end traces, add traces or drop the last outside reference to
  // this variable: work on a copy of the list and keep the variable alive.
  const auto self = shared_from_this();
  std::vector<std::shared_ptr<VarTraceImpl>> traces;
  traces.reserve(static_cast<std::size_t>(traces_->count()));
  for (const auto& trace : *traces_) traces.push_back(trace);

  const common::Variant before = stored_;
  {
    const BusyScope busy(busy_);
    for (const auto& trace : traces)
      if (trace->isAttachedTo(this)) fire(*trace);
  }
  // Handlers may assign the stored value directly; a value that would make the
  // variable refer to itself is refused here as it is on every other path.
  if (wouldReferToItself(stored_)) stored_ = before;
}

bool VariableImpl::wouldReferToItself(const common::Variant& value) const {
  auto next = value.objectAs<Variable>();
  while (next) {
    if (next.get() == this) return true;
    const auto inner = std::dynamic_pointer_cast<VariableImpl>(next);
    if (!inner) return false;
    next = inner->stored_.objectAs<Variable>();
  }
  return false;
}

// Follows the alias chain iteratively, so long chains cannot exhaust the stack.
void VariableImpl::GetValue(common::Variant& data) {
  auto current = shared_from_this();
  for (;;) {
    current->raise([&](VarTraceImpl& trace) { trace.fireRead(current->stored_); });
    const auto target = current->stored_.objectAs<Variable>();
    if (!target) {
      data = current->stored_;
      return;
    }
    auto next = std::dynamic_pointer_cast<VariableImpl>(target);
    if (!next) {
      target->GetValue(data);
      return;
    }
    current = std::move(next);
  }
}

VariableImpl::WriteOutcome VariableImpl::write(common::Variant& data) {
  try {
    auto current = shared_from_this();
    for (;;) {
      if (current->readOnly_) return WriteOutcome::ReadOnly;
      current->raise([&](VarTraceImpl& trace) { trace.fireWrite(current->stored_, data); });
      const auto target = current->stored_.objectAs<Variable>();
      if (!target) break;
      auto next = std::dynamic_pointer_cast<VariableImpl>(target);
      if (!next) return target->SetValue(data) ? WriteOutcome::Written : WriteOutcome::Failed;
      current = std::move(next);
    }
    if (current->wouldReferToItself(data)) return WriteOutcome::SelfReference;
    current->stored_ = data;
    return WriteOutcome::Written;
  } catch (const std::exception&) {
    return WriteOutcome::Failed;
  }
}

bool VariableImpl::SetValue(common::Variant& data) { return write(data) == WriteOutcome::Written; }

void VariableImpl::assign(const common::Variant& value) {
  common::Variant data = value;
  const auto outcome = write(data);
  if (outcome == WriteOutcome::Written) return;
  if (outcome == WriteOutcome::SelfReference)
    common::raise(kErrRefused, kSource, name_ + u" cannot refer to itself");
  common::raise(kErrRefused, kSource, name_ + u" is ReadOnly");
}

void VariableImpl::Value(const common::Variant& value) { assign(value); }

void VariableImpl::PutRefValue(const common::Variant& value) { assign(value); }

common::Variant VariableImpl::Value() {
  common::Variant value;
  GetValue(value);
  return value;
}

std::shared_ptr<VarTraceImpl> VariableImpl::addTrace() {
  if (traceCounter_ == std::numeric_limits<std::int32_t>::max())
    common::raiseVb(common::vb::kOverflow, kRuntimeSource);
  if (!traces_)
    traces_ = std::make_unique<common::KeyedCollection<std::shared_ptr<VarTraceImpl>>>(
        std::u16string(kRuntimeSource));
  auto key = u"T" + common::toText(traceCounter_ + 1);
  auto trace = std::make_shared<VarTraceImpl>(shared_from_this(), key);
  traces_->add(trace, key);
  ++traceCounter_;
  return trace;
}

void VariableImpl::removeTrace(const std::u16string& key) noexcept {
  try {
    if (traces_ && traces_->contains(key)) traces_->remove(key);
  } catch (const std::exception&) {
    // Ending a trace never fails; a trace that cannot be found is gone already.
  }
}

void VariableImpl::destroy() {
  const auto self = shared_from_this();
  raise([this](VarTraceImpl& trace) { trace.fireDestroy(stored_); });
  if (!traces_) return;
  const auto traces = std::move(traces_);
  for (const auto& trace : *traces) trace->detach();
}

}  // namespace zavedurud
