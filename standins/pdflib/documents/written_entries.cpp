#include "standins/pdflib/documents/written_entries.h"

#include <algorithm>

#include "standins/pdflib/documents/qpdf_scalars.h"

namespace standins::pdflib {
namespace {

inline constinit NamedAtom kLengthKey{"Length"};
inline constinit NamedAtom kFilterKey{"Filter"};
inline constinit NamedAtom kDecodeParmsKey{"DecodeParms"};

bool IsLengthKey(Atom key) { return key == kLengthKey; }

bool IsFilterOrLengthKey(Atom key) {
  return key == kLengthKey || key == kFilterKey || key == kDecodeParmsKey;
}

}  // namespace

bool IsWriterOwnedTrailerKey(Atom key) {
  static const Atom owned[] = {AtomOf("Size"),   AtomOf("Prev"),        AtomOf("XRefStm"), AtomOf("Encrypt"),
                               AtomOf("ID"),     AtomOf("Type"),        AtomOf("W"),       AtomOf("Index"),
                               AtomOf("Filter"), AtomOf("DecodeParms"), AtomOf("Length")};
  return std::find(std::begin(owned), std::end(owned), key) != std::end(owned);
}

KeyFilter StreamKeyFilter(const ObjectStore& store, NodeId stream) {
  const Node& node = store.At(stream);
  const auto& value = std::get<std::unique_ptr<StreamValue>>(node.value);
  return value->encoded ? IsLengthKey : IsFilterOrLengthKey;
}

const std::string& KeyOrder::SortKey(Atom atom) {
  const auto slot = static_cast<size_t>(atom);
  if (slot >= sortKeys_.size()) sortKeys_.resize(slot + 1);
  std::string& key = sortKeys_[slot];
  if (key.empty()) key = QpdfName(AtomText(atom));
  return key;
}

void KeyOrder::WrittenEntries(const ObjectStore& store, NodeId dict, KeyFilter skip,
                              std::vector<DictEntry>& out) {
  out.clear();
  for (const DictEntry& entry : store.Entries(dict)) {
    if (store.KindOf(entry.value) == Kind::kNull) continue;
    if (skip != nullptr && skip(entry.key)) continue;
    SortKey(entry.key);
    out.push_back(entry);
  }
  std::sort(out.begin(), out.end(),
            [this](const DictEntry& a, const DictEntry& b) { return sortKeys_[a.key] < sortKeys_[b.key]; });
}

}  // namespace standins::pdflib
