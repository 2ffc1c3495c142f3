#include "platform/win/registry/key.h"

#include <algorithm>

#include "platform/win/case.h"

namespace win::registry {

Key::Key(std::u16string name, Key* parent, bool isVolatile)
    : name_(std::move(name)), parent_(parent), volatile_(isVolatile) {}

std::shared_ptr<Key> Key::Subkey(std::u16string_view name) const {
  auto found = subkeys_.find(FoldCase(name));
  return found == subkeys_.end() ? nullptr : found->second;
}

std::shared_ptr<Key> Key::AddSubkey(std::u16string_view name, bool isVolatile, bool& created) {
  auto& slot = subkeys_[FoldCase(name)];
  created = slot == nullptr;
  if (created) slot = std::make_shared<Key>(std::u16string(name), this, volatile_ || isVolatile);
  return slot;
}

void Key::RemoveSubkey(std::u16string_view name) {
  auto found = subkeys_.find(FoldCase(name));
  if (found == subkeys_.end()) return;
  found->second->MarkDeleted();
  subkeys_.erase(found);
}

void Key::MarkDeleted() {
  deleted_ = true;
  parent_ = nullptr;
  for (auto& [folded, child] : subkeys_) child->MarkDeleted();
}

const Value* Key::FindValue(std::u16string_view name) const {
  const std::u16string folded = FoldCase(name);
  auto found = std::find_if(values_.begin(), values_.end(),
                            [&](const Value& value) { return FoldCase(value.name) == folded; });
  return found == values_.end() ? nullptr : &*found;
}

bool Key::SetValue(std::u16string_view name, ValueData data) {
  if (auto* existing = const_cast<Value*>(FindValue(name))) {
    if (existing->data == data) return false;
    existing->data = std::move(data);
    return true;
  }
  values_.push_back(Value{std::u16string(name), std::move(data)});
  return true;
}

bool Key::RemoveValue(std::u16string_view name) {
  const std::u16string folded = FoldCase(name);
  auto found = std::find_if(values_.begin(), values_.end(),
                            [&](const Value& value) { return FoldCase(value.name) == folded; });
  if (found == values_.end()) return false;
  values_.erase(found);
  return true;
}

std::u16string Key::Path() const {
  if (parent_ == nullptr) return {};
  std::u16string above = parent_->Path();
  return above.empty() ? name_ : above + u'\\' + name_;
}

bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>& parts) {
  parts.clear();
  if (path.ends_with(u'\\')) path.remove_suffix(1);
  if (path.empty()) return true;
  size_t start = 0;
  for (size_t at = 0; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != u'\\') continue;
    if (at == start) return false;
    parts.push_back(path.substr(start, at - start));
    start = at + 1;
  }
  return true;
}

}  // namespace win::registry
