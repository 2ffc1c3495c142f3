#include "platform/win/atoms.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/win/case.h"
#include "platform/win/error_codes.h"

namespace win {

namespace {

struct AtomEntry {
  std::u16string name;
  int32_t references = 0;
};

struct AtomTable {
  std::mutex lock;
  std::map<ATOM, AtomEntry> entries;
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

/// The number of an integer atom name "#n" (decimal, 1 to 0xBFFF).
std::optional<ATOM> IntegerAtom(std::u16string_view name) {
  if (name.size() < 2 || name[0] != u'#') return std::nullopt;
  uint32_t value = 0;
  for (char16_t c : name.substr(1)) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    if (value >= kFirstStringAtom) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<ATOM>(value);
}

ATOM FindLocked(const AtomTable& table, std::u16string_view name) {
  const std::u16string folded = FoldCase(name);
  for (const auto& [atom, entry] : table.entries) {
    if (FoldCase(entry.name) == folded) return atom;
  }
  return 0;
}

ATOM FreeNumber(const AtomTable& table) {
  ATOM candidate = kFirstStringAtom;
  for (const auto& [atom, entry] : table.entries) {
    if (atom != candidate) break;
    ++candidate;
  }
  return candidate == 0 ? 0 : candidate;
}

bool IsValidName(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxAtomName) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return false;
  }
  return true;
}

}  // namespace

ATOM AddAtomW(std::u16string_view name) {
  if (auto integer = IntegerAtom(name)) return *integer;
  if (!IsValidName(name)) return 0;
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  ATOM atom = FindLocked(table, name);
  if (atom == 0) atom = FreeNumber(table);
  if (atom == 0) {
    SetLastError(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    return 0;
  }
  AtomEntry& entry = table.entries[atom];
  if (entry.references++ == 0) entry.name = std::u16string(name);
  return atom;
}

ATOM FindAtomW(std::u16string_view name) {
  if (auto integer = IntegerAtom(name)) return *integer;
  if (!IsValidName(name)) return 0;
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  const ATOM atom = FindLocked(table, name);
  if (atom == 0) SetLastError(static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  return atom;
}

ATOM DeleteAtom(ATOM atom) {
  if (atom != 0 && atom < kFirstStringAtom) return 0;
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  auto found = table.entries.find(atom);
  if (found == table.entries.end()) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return atom;
  }
  if (--found->second.references == 0) table.entries.erase(found);
  return 0;
}

std::u16string GetAtomNameW(ATOM atom) {
  if (atom != 0 && atom < kFirstStringAtom) {
    std::u16string name = u"#";
    for (char c : std::to_string(atom)) name += static_cast<char16_t>(c);
    return name;
  }
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  auto found = table.entries.find(atom);
  if (found == table.entries.end()) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return {};
  }
  return found->second.name;
}

}  // namespace win
