#include "platform/com/dispid_memo.h"

namespace com::client {

DispIdMemo& DispIdMemo::OfThisThread() {
  // Asked on every call by name. This library is loaded with the program, never opened later, so
  // the memo may sit in the static thread-local block, reached without a call.
  [[gnu::tls_model("initial-exec")]] thread_local DispIdMemo memo;
  return memo;
}

void DispIdMemo::Store(const std::type_info& type, std::u16string_view name, DISPID id) {
  Entry& entry = entries_[IndexOf(type, name)];
  entry.type = &type;
  entry.text = name.data();
  entry.name.assign(name);
  entry.id = id;
}

}  // namespace com::client
