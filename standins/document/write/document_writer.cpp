/*
 * Builds the bytes of a saved package from the model and the parts it was read from. Each part
 * writer here starts a new tree with the root of the source part, fills it through the shared
 * BodyWriter or with copies of source nodes, and stores the serialized text in a map keyed by
 * lower-cased part name. A writer with nothing to do leaves no entry, and Package then takes that
 * part's bytes from the store. Package must run last, once the map and the list of new names are
 * complete.
 */
#include "standins/document/write/document_writer.h"

#include <algorithm>
#include <map>
#include <string_view>

#include <pugixml.hpp>

#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/package/part_store.h"
#include "standins/document/package/xml_part.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/document/write/body_writer.h"
#include "standins/document/write/package_additions_writer.h"
#include "standins/document/write/properties_writer.h"

namespace standins::document {
namespace {

/// Parts made anew, by lower-cased part name.
using MadeParts = std::map<std::string, std::string>;

/// A new tree whose root has the name and attributes (namespace declarations) of `original`.
pugi::xml_node StartLike(pugi::xml_document& tree, const pugi::xml_node& original) {
  pugi::xml_node declaration = tree.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  declaration.append_attribute("standalone").set_value("yes");
  // The returned root is a handle into tree, so tree must outlive all writing done through it.
  return AppendShallowCopy(tree, original);
}

void WriteMainPart(Document& document, BodyWriter& writer, MadeParts& made) {
  PartStore& parts = document.Parts();
  const pugi::xml_node original = parts.Xml(parts.MainPart())->document_element();
  pugi::xml_document tree;
  pugi::xml_node root = StartLike(tree, original);
  // Children other than w:body are copied where they stand, so the order under the root stays as
  // it was read.
  for (const pugi::xml_node& child : original.children()) {
    if (std::string_view(child.name()) != "w:body") {
      root.append_copy(child);
      continue;
    }
    pugi::xml_node body = root.append_child("w:body");
    writer.WriteBlocks(document.Main().Body(), body);
    // A last section without a closing paragraph keeps its properties directly in the body, and
    // the schema wants them after all blocks, hence the append at the end. With section A ending
    // at a paragraph and B having none, only B's source is copied here.
    const Section* last = document.Sections().empty() ? nullptr : &document.Sections().back();
    if (last && !last->lastParagraph && last->source) body.append_copy(pugi::xml_node(last->source.Node()));
  }
  made[LowerAscii(parts.MainPart())] = SerializedXmlPart(tree);
}

void WriteHeaderFooter(Document& document, BodyWriter& writer, Story& story, MadeParts& made) {
  pugi::xml_document* source = document.Parts().Xml(story.partName);
  // With no tree to take the root from, no entry is made and the part keeps its stored bytes.
  if (!source) return;
  pugi::xml_document tree;
  writer.WriteBlocks(story.Body(), StartLike(tree, source->document_element()));
  made[LowerAscii(story.partName)] = SerializedXmlPart(tree);
}

/// The notes or comments part, found through the main part's relationship.
std::string RelatedPart(PartStore& parts, std::string_view type) {
  // A missing or external relationship gives an empty name, which callers take to mean that there
  // is no part to write.
  const Relationship* relationship = parts.FirstOfType(parts.MainPart(), type);
  return relationship && !relationship->external ? relationship->target : std::string();
}

// Special notes are copied from the source first, then the ordinary ones are written from the
// story's segments, so a note without a segment is gone from the result. If the source holds two
// separators and notes 1 and 2, and the story has a segment only for 2, the new part holds both
// separators and note 2.
void WriteNotes(Document& document, BodyWriter& writer, Story* story, std::string_view type,
                const char* element, MadeParts& made) {
  const std::string partName = RelatedPart(document.Parts(), type);
  pugi::xml_document* source = partName.empty() ? nullptr : document.Parts().Xml(partName);
  if (!story || !source) return;
  pugi::xml_document tree;
  pugi::xml_node root = StartLike(tree, source->document_element());
  for (const pugi::xml_node& note : source->document_element().children(element)) {
    const std::string_view noteType = note.attribute("w:type").value();
    if (!noteType.empty() && noteType != "normal") root.append_copy(note);  // separators stay as they were
  }
  for (const auto& segment : story->Segments()) {
    // The cast is unchecked, so each segment of this story must be owned by a Note.
    const auto* note = static_cast<const Note*>(segment->Owning());
    pugi::xml_node written = root.append_child(element);
    written.append_attribute("w:id").set_value(note->id);
    writer.WriteBlocks(*segment, written);
  }
  made[LowerAscii(partName)] = SerializedXmlPart(tree);
}

void WriteComments(Document& document, BodyWriter& writer, MadeParts& made) {
  const std::string partName = RelatedPart(document.Parts(), "comments");
  pugi::xml_document* source = partName.empty() ? nullptr : document.Parts().Xml(partName);
  if (!document.Comments() || !source) return;
  pugi::xml_document tree;
  pugi::xml_node root = StartLike(tree, source->document_element());
  for (const auto& segment : document.Comments()->Segments()) {
    const auto* comment = static_cast<const Comment*>(segment->Owning());
    // The shallow copy brings over the attributes of the comment's source element; its blocks come
    // from the model instead of the source.
    writer.WriteBlocks(*segment, AppendShallowCopy(root, pugi::xml_node(comment->source.Node())));
  }
  made[LowerAscii(partName)] = SerializedXmlPart(tree);
}

const char* StyleTypeName(StyleType type) {
  switch (type) {
    case StyleType::Character:
      return "character";
    case StyleType::Table:
      return "table";
    case StyleType::Numbering:
      return "numbering";
    default:
      return "paragraph";
  }
}

/// Adds the built-in styles the model made on demand to the styles part.
void WriteStyles(Document& document, MadeParts& made) {
  const auto& styles = document.Styles().All();
  // When no style was made on demand, the part is left as read instead of being serialized again.
  if (std::none_of(styles.begin(), styles.end(), [](const auto& style) { return style->synthetic; })) return;
  const std::string partName = RelatedPart(document.Parts(), "styles");
  pugi::xml_document* source = partName.empty() ? nullptr : document.Parts().Xml(partName);
  if (!source) return;
  pugi::xml_document tree;
  pugi::xml_node root = StartLike(tree, source->document_element());
  for (const pugi::xml_node& child : source->document_element().children()) root.append_copy(child);
  for (const auto& style : styles) {
    if (!style->synthetic) continue;
    pugi::xml_node element = root.append_child("w:style");
    element.append_attribute("w:type").set_value(StyleTypeName(style->type));
    element.append_attribute("w:styleId").set_value(win::Utf16ToUtf8(style->id).c_str());
    // The schema wants the name first, then basedOn, paragraph properties and run properties. The
    // empty braces below stand for no section properties.
    element.append_child("w:name").append_attribute("w:val").set_value(win::Utf16ToUtf8(style->name).c_str());
    if (!style->basedOnId.empty()) {
      element.append_child("w:basedOn")
          .append_attribute("w:val")
          .set_value(win::Utf16ToUtf8(style->basedOnId).c_str());
    }
    WriteParagraphProperties(element, style->paragraph, {});
    WriteCharacterProperties(element, style->character);
  }
  made[LowerAscii(partName)] = SerializedXmlPart(tree);
}

// Keeps the store's part order and puts new parts at the end. Lookups use the lower-cased name but
// the entry keeps its own spelling: Word/Styles.xml is found under word/styles.xml and added with
// its capitals.
std::string Package(Document& document, const MadeParts& made, const std::vector<std::string>& newNames) {
  PartStore& parts = document.Parts();
  ZipWriter zip;
  for (const std::string& name : parts.PartNames()) {
    if (const auto found = made.find(LowerAscii(name)); found != made.end()) {
      zip.Add(name, found->second);
    } else if (std::optional<std::string> bytes = parts.Bytes(name)) {
      zip.Add(name, std::move(*bytes));
    }
  }
  // Each new name needs an entry in made, because at throws std::out_of_range for a missing key.
  for (const std::string& name : newNames) zip.Add(name, made.at(LowerAscii(name)));
  return zip.Finish();
}

}  // namespace

std::string WriteDocument(Document& document) {
  BodyWriter writer(document);
  MadeParts made;
  WriteMainPart(document, writer, made);
  for (const auto& story : document.HeadersFooters()) WriteHeaderFooter(document, writer, *story, made);
  WriteNotes(document, writer, document.Footnotes(), "footnotes", "w:footnote", made);
  WriteNotes(document, writer, document.Endnotes(), "endnotes", "w:endnote", made);
  WriteComments(document, writer, made);
  WriteStyles(document, made);
  std::vector<std::string> newNames;
  // Runs after the other writers, so the bytes of an added part replace an entry already made
  // under the same name.
  WritePackageAdditions(document, made, newNames);
  return Package(document, made, newNames);
}

}  // namespace standins::document
