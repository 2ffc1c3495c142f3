/*
 * Selects the dictionary entries to write and sorts them by the bytes of their escaped keys.
 * WrittenEntries drops null values and filtered keys, learns a sort key for each entry it keeps
 * and then sorts. The sort keys stay in the KeyOrder, indexed by atom, so later dictionaries reuse
 * them.
 */
#include "standins/pdflib/documents/written_entries.h"

#include <algorithm>
#include <string_view>

#include "standins/pdflib/documents/qpdf_scalars.h"

namespace standins::pdflib {
namespace {

inline constinit NamedAtom kLengthKey{"Length"};
inline constinit NamedAtom kFilterKey{"Filter"};
inline constinit NamedAtom kDecodeParmsKey{"DecodeParms"};

bool IsLengthKey(Atom key) { return key == kLengthKey; }

/// The first eight bytes of `text`, the first one highest and missing ones zero: two texts whose
/// numbers differ order as their numbers do; equal numbers leave the order to the texts.
uint64_t OrderedPrefix(std::string_view text) {
  uint64_t prefix = 0;
  for (size_t index = 0; index < sizeof prefix; ++index) {
    // Unsigned, as std::string compares its characters. "/W" gives 0x2F57000000000000, which is
    // below the 0x2F57580000000000 of "/WX".
    const auto byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0u;
    prefix = (prefix << 8) | byte;
  }
  return prefix;
}

bool IsFilterOrLengthKey(Atom key) {
  return key == kLengthKey || key == kFilterKey || key == kDecodeParmsKey;
}

}  // namespace

// Beside the classic trailer's keys these include a cross-reference stream's own, such as W and
// Index, since that stream's dictionary doubles as the trailer.
bool IsWriterOwnedTrailerKey(Atom key) {
  static const Atom owned[] = {AtomOf("Size"),   AtomOf("Prev"),        AtomOf("XRefStm"), AtomOf("Encrypt"),
                               AtomOf("ID"),     AtomOf("Type"),        AtomOf("W"),       AtomOf("Index"),
                               AtomOf("Filter"), AtomOf("DecodeParms"), AtomOf("Length")};
  return std::find(std::begin(owned), std::end(owned), key) != std::end(owned);
}

KeyFilter StreamKeyFilter(const ObjectStore& store, NodeId stream) {
  const Node& node = store.At(stream);
  const auto& value = std::get<std::unique_ptr<StreamValue>>(node.value);
  // Unencoded bytes must not keep a Filter or DecodeParms entry, which would describe an encoding
  // they lack.
  return value->encoded ? IsLengthKey : IsFilterOrLengthKey;
}

void KeyOrder::Learn(Atom atom) {
  const auto slot = static_cast<size_t>(atom);
  // An empty text marks a slot not yet learned; a learned one holds at least the slash.
  if (slot < sortKeys_.size() && !sortKeys_[slot].text.empty()) return;
  if (slot >= sortKeys_.size()) sortKeys_.resize(slot + 1);
  SortKey& key = sortKeys_[slot];
  key.text = QpdfName(AtomText(atom));
  key.prefix = OrderedPrefix(key.text);
}

// Both atoms must have been learned, as the slots are read without a bounds check.
bool KeyOrder::Less(Atom a, Atom b) const {
  const SortKey& first = sortKeys_[static_cast<size_t>(a)];
  const SortKey& second = sortKeys_[static_cast<size_t>(b)];
  // The integer comparison settles most pairs that differ early; "/StructParent" and
  // "/StructParents" share their first eight bytes and go on to the texts.
  if (first.prefix != second.prefix) return first.prefix < second.prefix;
  return first.text < second.text;
}

void KeyOrder::WrittenEntries(const ObjectStore& store, NodeId dict, KeyFilter skip,
                              std::vector<DictEntry>& out, EntryFilter wanted) {
  out.clear();
  for (const DictEntry& entry : store.Entries(dict)) {
    if (store.KindOf(entry.value) == Kind::kNull) continue;
    if (skip != nullptr && skip(entry.key)) continue;
    if (wanted != nullptr && !wanted(store, entry)) continue;
    Learn(entry.key);
    out.push_back(entry);
  }
  std::sort(out.begin(), out.end(),
            [this](const DictEntry& a, const DictEntry& b) { return Less(a.key, b.key); });
}

}  // namespace standins::pdflib
