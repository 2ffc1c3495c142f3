// The text of the objects of a file being written, made once per object straight from the
// store: direct values in full, indirect ones as references, which a ReferenceWriter numbers.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "standins/pdflib/documents/reference_writer.h"
#include "standins/pdflib/documents/written_entries.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// What a serializer learns as it goes and reuses from object to object; one serves every
/// serializer of one thread in turn.
struct SerializerMemo {
  KeyOrder keyOrder;
  /// Each name as written, escapes included, by atom: a tagged document repeats few names many
  /// times.
  std::vector<std::string> nameTexts;
  /// One list of sorted entries per depth of nesting, reused from dictionary to dictionary; a
  /// deque, so that a deeper level never moves the lists of the levels being written.
  std::deque<std::vector<DictEntry>> entriesByDepth;
};

/// Writes values as PDF syntax. A destroyed indirect object reads as null, and a dictionary
/// leaves out every key whose value is null, as the file format reads them anyway; keys are
/// written in KeyOrder.
class ObjectSerializer {
 public:
  /// Only reads the store, so that several serializers may write the text of different
  /// objects at once while nothing changes the store.
  ObjectSerializer(const ObjectStore& store, ReferenceWriter& references, SerializerMemo& memo)
      : store_(store), references_(references), memo_(memo) {}

  /// Appends the value of an indirect object that is not a stream.
  void AppendObject(std::string& out, NodeId node) { AppendDirect(out, node, 0); }
  /// Appends the entries of a dictionary (or a stream's dictionary) after "<<", leaving out the
  /// keys that `skip` names; the caller adds its own entries and the closing ">>".
  void AppendEntries(std::string& out, NodeId dict, KeyFilter skip);

 private:
  void AppendValue(std::string& out, NodeId node, int depth);
  void AppendDirect(std::string& out, NodeId node, int depth);
  void AppendArray(std::string& out, NodeId node, int depth);
  void AppendDictionary(std::string& out, NodeId node, int depth);
  void AppendEntryList(std::string& out, NodeId dict, KeyFilter skip, int depth);
  const std::string& NameText(Atom atom);

  const ObjectStore& store_;
  ReferenceWriter& references_;
  SerializerMemo& memo_;
};

}  // namespace standins::pdflib
