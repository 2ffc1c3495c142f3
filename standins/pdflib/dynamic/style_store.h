// The dynamic-view styles of a document: a store of CSS-like properties per element, written at
// the finish as one attribute object per element with the owner "CSS-3.00", equal styles shared.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standins/pdflib/dynamic/flat_map.h"
#include "standins/pdflib/dynamic/style_value.h"
#include "standins/pdflib/dynamic/text_pool.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// The owner of the attribute objects that hold dynamic-view styles.
inline constexpr const char* kStyleOwner = "CSS-3.00";

/// One style: its properties and the answers it gives to queries. A style has a few of each.
struct Style {
  FlatMap<Atom, StyleValue> properties;
  FlatMap<int32_t, TextId> queries;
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
  /// Sets a property of a style; raises kBadArgument for an unknown style, as all calls here do
  /// that take a style's number.
  void SetProperty(uint32_t style, Atom property, StyleValue value);
  /// A property of a style, or null when it is not set.
  const StyleValue* Property(uint32_t style, Atom property) const;
  /// Sets the answer to a query code; the code of the text decoration is the style's
  /// "text-decoration" as well, so that it reaches the file with the other properties.
  void SetQueryText(uint32_t style, int32_t code, std::string_view text);
  /// The answer to a query code, or null when none was set; it stays valid while the style does.
  const char* QueryText(uint32_t style, int32_t code) const;
  /// The number of a text for a property value.
  TextId Intern(std::string_view text) { return texts_.Intern(text); }
  const std::string& Text(TextId text) const { return texts_.Text(text); }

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
  Style& At(uint32_t style);
  const Style& At(uint32_t style) const;
  std::string StyleKey(const Document& document, const Style& style) const;
  NodeId ValueNode(Document& document, const StyleValue& value) const;
  void ReleaseStyles();

  /// The styles after the released ones: style n is styles_[n - 1 - released_].
  std::deque<Style> styles_;
  uint32_t released_ = 0;
  TextPool texts_;
  std::map<NodeId, uint32_t> attached_;
  std::map<std::pair<NodeId, Atom>, int32_t> flags_;
  std::map<NodeId, NoteReference> notes_;
  std::map<NodeId, NoteReference> noteTexts_;
};

}  // namespace standins::pdflib
