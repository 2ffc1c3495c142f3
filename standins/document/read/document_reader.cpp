/*
 * Loads the main part, fills the document's shared tables, then reads notes and comments, then the
 * body, all through one ReadContext. The order matters, because some readers are handed what
 * earlier ones filled and the closing steps work on the finished body. A main part that does not
 * load ends the read with a PackageError, while an absent or external related part reaches its
 * reader as an empty node or, for notes and comments, is skipped. At the end the parsed main tree
 * is exchanged for what KeptXml releases.
 */
#include "standins/document/read/document_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "standins/document/package/part_store.h"
#include "standins/document/read/body_reader.h"
#include "standins/document/read/conversion_budget.h"
#include "standins/document/read/font_table_reader.h"
#include "standins/document/read/kept_xml.h"
#include "standins/document/read/linked_text_boxes.h"
#include "standins/document/read/notes_reader.h"
#include "standins/document/read/numbering_reader.h"
#include "standins/document/read/package_properties_reader.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/section_reader.h"
#include "standins/document/read/style_reader.h"

namespace standins::document {
namespace {

/// The root of the part that `type` relates to from `source`, or an empty node.
pugi::xml_node RelatedRoot(PartStore& parts, std::string_view source, std::string_view type) {
  // An external target is an address outside the package, so it is not looked up as a part. An
  // empty pugixml node has no children or attributes, which lets callers pass the result on
  // untested.
  const Relationship* relationship = parts.FirstOfType(source, type);
  if (!relationship || relationship->external) return {};
  pugi::xml_document* tree = parts.Xml(relationship->target);
  return tree ? tree->document_element() : pugi::xml_node();
}

std::string RelatedPart(PartStore& parts, std::string_view source, std::string_view type) {
  const Relationship* relationship = parts.FirstOfType(source, type);
  return relationship && !relationship->external ? relationship->target : std::string();
}

pugi::xml_document& MainTree(PartStore& parts) {
  const std::optional<std::string> bytes = parts.Bytes(parts.MainPart());
  // The raw bytes are weighed before they are parsed, so an oversized part never becomes a tree.
  // At 6700 bytes a paragraph and 1150 a run, 547,129 paragraphs of one run each still pass and
  // one more is refused. Missing bytes skip this step and end in the same error as a failed parse.
  if (bytes) RefuseOverBudget(*bytes);
  pugi::xml_document* tree = bytes ? parts.XmlFrom(parts.MainPart(), *bytes) : nullptr;
  if (!tree) throw PackageError("the main document part cannot be read: " + parts.LastError());
  const pugi::xml_node root = tree->document_element();
  // The name is compared with its prefix. A tree without a root element gives an empty name and is
  // refused here too.
  if (std::string_view(root.name()) != "w:document") {
    throw PackageError("the main part is not a word-processing document");
  }
  return *tree;
}

void ReadSharedParts(ReadContext& context, const std::string& main) {
  Document& document = context.document;
  PartStore& parts = context.parts;
  // The theme comes before the settings, which are handed it, and the styles come before the
  // numbering for the same reason.
  ReadTheme(RelatedRoot(parts, main, "theme"), document.GetTheme());
  ReadSettings(RelatedRoot(parts, main, "settings"), document.GetSettings(), document.GetTheme());
  ReadStyles(RelatedRoot(parts, main, "styles"), document.Styles());
  ReadFontTable(RelatedRoot(parts, main, "fonttable"), document.Fonts());
  ReadNumbering(context, RelatedPart(parts, main, "numbering"), RelatedRoot(parts, main, "numbering"),
                document.Styles(), document.Lists());
  ReadCoreProperties(RelatedRoot(parts, "", "coreproperties"), document.Core());
  ReadAppProperties(RelatedRoot(parts, "", "extendedproperties"), document.App());
  ReadCustomProperties(RelatedRoot(parts, "", "customproperties"), document.GetSettings());
}

void ReadNotesAndComments(ReadContext& context, const std::string& main) {
  // The flag tells ReadNotes footnotes (true) from endnotes (false).
  if (std::string part = RelatedPart(context.parts, main, "footnotes"); !part.empty())
    ReadNotes(context, part, true);
  if (std::string part = RelatedPart(context.parts, main, "endnotes"); !part.empty())
    ReadNotes(context, part, false);
  if (std::string part = RelatedPart(context.parts, main, "comments"); !part.empty())
    ReadComments(context, part);
}

/// A bookmark whose end never came ends with the main text.
void CloseOpenBookmarks(ReadContext& context) {
  Paragraph* last = context.document.Main().Body().LastParagraph();
  // The end item and the start share one bookmark object, and endHome must name the paragraph that
  // receives the item. This runs after the body is read, when whatever is still in the map can no
  // longer meet its end.
  for (auto& [id, bookmark] : context.openBookmarks) {
    Inline end;
    end.kind = InlineKind::BookmarkEnd;
    end.object = bookmark;
    bookmark->endHome = last;
    last->items.push_back(std::move(end));
  }
  context.openBookmarks.clear();
}

}  // namespace

void ReadDocument(Document& document, PartStore& parts) {
  const std::string main = parts.MainPart();
  pugi::xml_document& tree = MainTree(parts);
  // The context holds references to the document, the parts and this object, so they must outlive
  // each reader that uses it.
  KeptXml kept(tree);
  ReadContext context{document, parts, kept};
  const pugi::xml_node body = tree.document_element().child("w:body");
  ReadSharedParts(context, main);
  ReadNotesAndComments(context, main);
  BodyReader reader(context, main, document.Main());
  reader.ReadBlocks(body, document.Main().Body(), 0);
  reader.FinishSegment(document.Main().Body());
  // Properties directly under the body belong to the final section, so it is appended after the
  // body has been read. Without a w:sectPr the node is empty and a section is still added.
  Section& last = document.Sections().emplace_back(ReadSection(context, main, body.child("w:sectPr")));
  last.lastParagraph = nullptr;
  CloseOpenBookmarks(context);
  // Linked boxes can be joined only now, because the boxes of one chain may stand anywhere in the
  // text read so far.
  JoinLinkedTextBoxes(context);
  OrderByReferences(context);
  document.Main().StructureChanged();
  // The model holds what it needs of the main part; its full tree, the largest of the package, goes.
  parts.ReplaceXml(main, kept.Release());
}

}  // namespace standins::document
