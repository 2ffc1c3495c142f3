// The dynamic-view styles of a document: a store of CSS-like properties per element, written at
// the finish as one attribute object per element with the owner "CSS-3.00", equal styles shared.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// The owner of the attribute objects that hold dynamic-view styles.
inline constexpr const char* kStyleOwner = "CSS-3.00";

/// One property value: a PDF object, a text, or a length in a unit.
struct StyleValue {
  enum class Kind { kObject, kText, kLength } kind = Kind::kText;
  NodeId object = kNullNode;
  std::string text;
  double number = 0;
  int32_t unit = 0;
};

/// One style: its properties and the answers it gives to queries.
struct Style {
  std::map<Atom, StyleValue> properties;
  std::map<int32_t, std::string> queries;

  /// Sets the answer to a query code; the code of the text decoration is the style's
  /// "text-decoration" as well, so that it reaches the file with the other properties.
  void SetQueryText(int32_t code, std::string text);
};

/// What a note reference leads to: the note's number and kind (1 footnote, 2 endnote).
struct NoteReference {
  int32_t number = 0;
  int32_t kind = 0;
  bool operator==(const NoteReference&) const = default;
};

/// The styles of one document.
class StyleStore {
 public:
  /// The store of a document, made on first use.
  static StyleStore& Of(const Document& document);

  /// A new empty style; returns its number (from 1).
  uint32_t NewStyle();
  uint32_t CopyStyle(uint32_t style);
  /// A style; raises kBadArgument for an unknown number.
  Style& At(uint32_t style);
  void Attach(NodeId element, uint32_t style);
  /// The style of an element, if one is attached.
  std::optional<uint32_t> StyleOf(NodeId element) const;
  void Drop(NodeId element);
  /// Records a flag of an element for the dynamic view (e.g. "Rasterize").
  void SetFlag(NodeId element, Atom flag, int32_t value) { flags_[{element, flag}] = value; }
  /// Records a note reference: a "Link" element that leads to note `number` of a kind; a later
  /// registration of the element replaces the earlier one.
  void RegisterNoteReference(NodeId element, NoteReference reference) { notes_[element] = reference; }
  /// The note references registered so far, by element.
  const std::map<NodeId, NoteReference>& NoteReferences() const { return notes_; }
  /// Records the element that holds the text of note `number` of a kind; a later registration of
  /// the element replaces the earlier one.
  void RegisterNoteText(NodeId element, NoteReference note) { noteTexts_[element] = note; }
  /// The note texts registered so far, by element.
  const std::map<NodeId, NoteReference>& NoteTexts() const { return noteTexts_; }
  /// The flags recorded so far (e.g. "Rasterize"), by element and flag.
  const std::map<std::pair<NodeId, Atom>, int32_t>& Flags() const { return flags_; }

  /// Writes every attached style as the element's "CSS-3.00" attribute object, one object per
  /// distinct style, then lets the styles go: the file holds them from here on. A style made
  /// before the finish is unknown after it; the flags and note registrations stay.
  void Finish(Document& document);

 private:
  void ReleaseStyles();

  std::map<uint32_t, Style> styles_;
  uint32_t last_ = 0;
  std::map<NodeId, uint32_t> attached_;
  std::map<std::pair<NodeId, Atom>, int32_t> flags_;
  std::map<NodeId, NoteReference> notes_;
  std::map<NodeId, NoteReference> noteTexts_;
};

}  // namespace standins::pdflib
