#include "standins/pdflib/objects/atoms.h"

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

}  // namespace

Atom AtomOf(std::string_view text) {
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  if (auto found = table.byText.find(text); found != table.byText.end()) return found->second;
  table.texts.emplace_back(text);
  const Atom atom = static_cast<Atom>(table.texts.size());
  table.byText.emplace(table.texts.back(), atom);
  return atom;
}

Atom FindAtom(std::string_view text) {
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  auto found = table.byText.find(text);
  return found == table.byText.end() ? 0 : found->second;
}

const std::string& AtomText(Atom atom) {
  AtomTable& table = Table();
  std::lock_guard guard(table.lock);
  if (atom <= 0 || static_cast<size_t>(atom) > table.texts.size()) Raise(ErrorCode::kBadArgument, "AtomText");
  return table.texts[static_cast<size_t>(atom) - 1];
}

}  // namespace standins::pdflib
