/*
 * Replays registry operations on a tree and computes the operations that lead from one tree to
 * another. Apply walks a key path from the hive's root, and creates missing keys just for the
 * kinds that need them. Difference walks both trees side by side from each root and emits
 * deletions and settings for Apply or the .reg writer. The result is meant for saving, so volatile
 * keys do not appear as keys to keep.
 */
#include "platform/win/registry/tree.h"

#include "platform/win/registry/builtins.h"

namespace win::registry {

namespace {

std::shared_ptr<Key> FindKey(const Tree& tree, Hive hive, std::u16string_view keyPath) {
  std::vector<std::u16string_view> parts;
  if (!SplitKeyPath(keyPath, parts)) return nullptr;
  std::shared_ptr<Key> key = tree.Root(hive);
  for (std::u16string_view part : parts) {
    // Stops at the first missing part, where MakeKey would add it, so deleting below a missing key
    // leaves no new keys behind.
    if (key = key->Subkey(part); key == nullptr) return nullptr;
  }
  return key;
}

void DeleteKey(const Tree& tree, Hive hive, std::u16string_view keyPath) {
  // This pointer keeps the key alive while its parent drops it. A key without a parent is left in
  // place.
  std::shared_ptr<Key> key = FindKey(tree, hive, keyPath);
  if (key != nullptr && key->Parent() != nullptr) key->Parent()->RemoveSubkey(key->Name());
}

Operation ValueOperation(Operation::Kind kind, Hive hive, const Key& key, const Value& value) {
  return Operation{kind, hive, key.Path(), value.name,
                   kind == Operation::Kind::SetValue ? value.data : ValueData{}};
}

// Emits deletions first, then new or altered values. With x=1 and y=2 in the base and x=3 and z=4
// in the changed key, the result is: delete y, set x=3, set z=4. A null base means a new key, so
// each of its values is set.
void DiffValues(const Key* base, const Key& changed, Hive hive, Operations& out) {
  if (base != nullptr) {
    for (const Value& value : base->Values()) {
      if (changed.FindValue(value.name) == nullptr)
        out.push_back(ValueOperation(Operation::Kind::DeleteValue, hive, changed, value));
    }
  }
  for (const Value& value : changed.Values()) {
    const Value* before = base == nullptr ? nullptr : base->FindValue(value.name);
    if (before == nullptr || !(before->data == value.data)) {
      out.push_back(ValueOperation(Operation::Kind::SetValue, hive, changed, value));
    }
  }
}

// Recurses over the keys of the changed tree, with a null base below keys that the base lacks. A
// new key without values adds no operation of its own.
void DiffKey(const Key* base, const Key& changed, Hive hive, Operations& out) {
  DiffValues(base, changed, hive, out);
  if (base != nullptr) {
    for (const auto& [folded, child] : base->Subkeys()) {
      std::shared_ptr<Key> kept = changed.Subkey(child->Name());
      // A key that has become volatile counts as gone, since its contents are not saved. The one
      // DeleteKey covers its whole subtree, so the base's keys below it are not visited.
      if (kept == nullptr || kept->IsVolatile()) {
        const std::u16string above = changed.Path();
        out.push_back(Operation{Operation::Kind::DeleteKey,
                                hive,
                                above.empty() ? child->Name() : above + u'\\' + child->Name(),
                                {},
                                {}});
      }
    }
  }
  for (const auto& [folded, child] : changed.Subkeys()) {
    // Skips the key with everything below it, even subkeys that are not volatile themselves.
    if (child->IsVolatile()) continue;
    std::shared_ptr<Key> before = base == nullptr ? nullptr : base->Subkey(child->Name());
    DiffKey(before.get(), *child, hive, out);
  }
}

}  // namespace

std::shared_ptr<Key> MakeKey(const Tree& tree, Hive hive, std::u16string_view keyPath) {
  std::vector<std::u16string_view> parts;
  if (!SplitKeyPath(keyPath, parts)) return nullptr;
  std::shared_ptr<Key> key = tree.Root(hive);
  for (std::u16string_view part : parts) {
    bool created = false;
    const std::u16string above = key->Path();
    // Volatility is decided by the full path below the hive, so it is rebuilt at each step: "A",
    // then "A\B".
    const std::u16string path = above.empty() ? std::u16string(part) : above + u'\\' + std::u16string(part);
    key = key->AddSubkey(part, IsVolatilePath(hive, path), created);
  }
  return key;
}

void Apply(Tree& tree, const Operation& operation) {
  switch (operation.kind) {
    case Operation::Kind::CreateKey:
      MakeKey(tree, operation.hive, operation.keyPath);
      break;
    case Operation::Kind::DeleteKey:
      DeleteKey(tree, operation.hive, operation.keyPath);
      break;
    case Operation::Kind::SetValue:
      if (auto key = MakeKey(tree, operation.hive, operation.keyPath))
        key->SetValue(operation.valueName, operation.value);
      break;
    case Operation::Kind::DeleteValue:
      if (auto key = FindKey(tree, operation.hive, operation.keyPath)) key->RemoveValue(operation.valueName);
      break;
  }
}

Operations Difference(const Tree& base, const Tree& changed) {
  Operations out;
  // The fixed hive order helps equal trees give equal text, which Store::Persist compares.
  for (Hive hive : {Hive::LocalMachine, Hive::CurrentUser})
    DiffKey(base.Root(hive).get(), *changed.Root(hive), hive, out);
  return out;
}

}  // namespace win::registry
