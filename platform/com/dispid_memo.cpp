#include "platform/com/dispid_memo.h"

namespace com::client {

DispIdMemo& DispIdMemo::OfThisThread() {
  thread_local DispIdMemo memo;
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
