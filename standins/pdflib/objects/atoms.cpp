#include "standins/pdflib/objects/atoms.h"

#include <array>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// The table lives in a function static that is never destroyed, so atoms outlive any unload.
struct AtomTable {
  std::mutex lock;
  std::deque<std::string> texts;  // atom n is texts[n - 1]; a deque keeps the views valid
  std::unordered_map<std::string_view, Atom> byText;
};

AtomTable& Table() {
  static auto* table = new AtomTable;
  return *table;
}

/// One recent lookup of this thread: where the text lay, and the atom with its own text.
struct RecentAtom {
  const char* data = nullptr;
  size_t size = 0;
  const std::string* text = nullptr;
  Atom atom = 0;
};

/// Most lookups name a key with a literal, which keeps its place, so the last lookups of each
/// thread are kept by the address of their text: a hit costs neither the table's lock nor a
/// hash of the text. A hit is checked against the atom's own text, so a buffer reused for
/// another text never gets the old atom.
constexpr size_t kRecentAtoms = 256;
thread_local std::array<RecentAtom, kRecentAtoms> recentAtoms;

RecentAtom& RecentSlot(const char* data) {
  const auto address = reinterpret_cast<uintptr_t>(data);
  return recentAtoms[(address ^ (address >> 9)) % kRecentAtoms];
}

bool Holds(const RecentAtom& recent, std::string_view text) {
  return recent.text != nullptr && recent.data == text.data() && recent.size == text.size() &&
         std::memcmp(recent.text->data(), text.data(), text.size()) == 0;
}

/// One recent text lookup of this thread; an atom's text never changes, so it can be kept.
struct RecentText {
  Atom atom = 0;
  const std::string* text = nullptr;
};
thread_local std::array<RecentText, kRecentAtoms> recentTexts;

/// The atom of a text and the table's copy of the text, made on first use.
RecentAtom LookUp(std::string_view text) {
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  if (auto found = table.byText.find(text); found != table.byText.end())
    return {text.data(), text.size(), &table.texts[static_cast<size_t>(found->second) - 1], found->second};
  table.texts.emplace_back(text);
  const Atom atom = static_cast<Atom>(table.texts.size());
  table.byText.emplace(table.texts.back(), atom);
  return {text.data(), text.size(), &table.texts.back(), atom};
}

}  // namespace

Atom AtomOf(std::string_view text) {
  RecentAtom& recent = RecentSlot(text.data());
  if (!Holds(recent, text)) recent = LookUp(text);
  return recent.atom;
}

Atom FindAtom(std::string_view text) {
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  auto found = table.byText.find(text);
  return found == table.byText.end() ? 0 : found->second;
}

const std::string& AtomText(Atom atom) {
  RecentText& recent = recentTexts[static_cast<uint32_t>(atom) % kRecentAtoms];
  if (recent.text != nullptr && recent.atom == atom) return *recent.text;
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  if (atom <= 0 || static_cast<size_t>(atom) > table.texts.size()) Raise(ErrorCode::kBadArgument, "AtomText");
  recent = {atom, &table.texts[static_cast<size_t>(atom) - 1]};
  return *recent.text;
}

Atom NamedAtom::LookUp() const {
  const Atom atom = AtomOf(text_);
  atom_.store(atom, std::memory_order_relaxed);
  return atom;
}

}  // namespace standins::pdflib
