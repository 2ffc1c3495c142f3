// Which entries of the store's dictionaries reach the file, in which order: the writer makes
// some keys itself, a null value is no entry, and keys are written sorted as qpdf's writer
// sorted them, since readers report a dictionary's entries (a structure element's attributes)
// in the order they are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// Keys that a dictionary's text leaves out because the writer writes them itself.
using KeyFilter = bool (*)(Atom key);

/// Trailer keys that the writer makes itself, and those of a cross-reference stream, which
/// holds the trailer's entries.
bool IsWriterOwnedTrailerKey(Atom key);
/// The keys of a stream's dictionary that the writer makes itself: its /Length, and for bytes
/// that the store holds unencoded, any filter that the caller named.
KeyFilter StreamKeyFilter(const ObjectStore& store, NodeId stream);

/// Which written entries a caller wants.
using EntryFilter = bool (*)(const ObjectStore& store, const DictEntry& entry);

/// The order of dictionary keys in the file: by the bytes of the name as qpdf spells it.
class KeyOrder {
 public:
  /// The entries of `dict` that are written, sorted; `skip` may be null. Only those that `wanted`
  /// accepts when it is given.
  void WrittenEntries(const ObjectStore& store, NodeId dict, KeyFilter skip, std::vector<DictEntry>& out,
                      EntryFilter wanted = nullptr);

 private:
  /// A key's sort text, and its first bytes as a number that orders as the text does, so that
  /// most comparisons need not read the text.
  struct SortKey {
    uint64_t prefix = 0;
    std::string text;
  };
  void Learn(Atom atom);
  bool Less(Atom a, Atom b) const;

  std::vector<SortKey> sortKeys_;
};

}  // namespace standins::pdflib
