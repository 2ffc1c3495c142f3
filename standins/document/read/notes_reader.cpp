/*
 * Reads notes and comments into stories of their own, one segment for each, and enters the objects
 * in the context's maps under their ids. The segments first stand in the order of the part and are
 * sorted later by the references in the main text. OrderByReferences walks the finished body, so
 * it must run after the body is read.
 */
#include "standins/document/read/notes_reader.h"

#include <map>
#include <string_view>

#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/package/part_store.h"
#include "standins/document/read/body_reader.h"
#include "standins/document/read/kept_xml.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

/// Separator notes draw the line above the notes; they are not notes of the text.
bool IsSeparator(const pugi::xml_node& note) {
  // A note without w:type is an ordinary one, as is one marked "normal".
  const std::string_view type = Attr(note, "w:type");
  return !type.empty() && type != "normal";
}

// Ranks each segment by the note or comment that owns it. An owner missing from the map gets the
// rank order.size(), one past the last, so notes that nothing refers to go behind the others.
void OrderStory(Story* story, const std::map<const void*, size_t>& order) {
  if (!story) return;
  const auto rank = [&](const BlockContainer& segment) {
    const auto found = order.find(segment.Owning());
    return found == order.end() ? order.size() : found->second;
  };
  story->SortSegments([&](const BlockContainer& a, const BlockContainer& b) { return rank(a) < rank(b); });
}

}  // namespace

void ReadNotes(ReadContext& context, const std::string& partName, bool footnotes) {
  pugi::xml_document* tree = context.parts.Xml(partName);
  if (!tree) return;
  Story& story = context.document.EnsureStory(footnotes ? StoryKind::Footnotes : StoryKind::Endnotes);
  auto& byId = footnotes ? context.footnotes : context.endnotes;
  for (const pugi::xml_node& element :
       tree->document_element().children(footnotes ? "w:footnote" : "w:endnote")) {
    const auto id = xml::Int32(Attr(element, "w:id"));
    // A later note with an id already taken is skipped before anything is created, so no segment
    // is left without its map entry.
    if (IsSeparator(element) || !id || byId.count(*id)) continue;
    Note& note = context.document.NewNote();
    note.kind = footnotes ? NoteKind::Footnote : NoteKind::Endnote;
    note.id = *id;
    BlockContainer& segment = story.AddSegment(ContainerOwner::Note, &note);
    note.content = &segment;
    BodyReader reader(context, partName, story);
    reader.ReadBlocks(element, segment, 0);
    reader.FinishSegment(segment);
    byId[*id] = &note;
  }
}

void ReadComments(ReadContext& context, const std::string& partName) {
  pugi::xml_document* tree = context.parts.Xml(partName);
  if (!tree) return;
  Story& story = context.document.EnsureStory(StoryKind::Comments);
  for (const pugi::xml_node& element : tree->document_element().children("w:comment")) {
    const auto id = xml::Int32(Attr(element, "w:id"));
    if (!id || context.comments.count(*id)) continue;
    Comment& comment = context.document.NewComment();
    comment.id = *id;
    comment.author = xml::Text(element, "w:author");
    comment.initials = xml::Text(element, "w:initials");
    comment.date = xml::Text(element, "w:date");
    // The handle goes through context.kept, which either copies the whole element or points into
    // the tree that stays.
    comment.source = context.kept.Whole(element);
    BlockContainer& segment = story.AddSegment(ContainerOwner::Comment, &comment);
    comment.content = &segment;
    BodyReader reader(context, partName, story);
    reader.ReadBlocks(element, segment, 0);
    reader.FinishSegment(segment);
    context.comments[*id] = &comment;
  }
}

void OrderByReferences(ReadContext& context) {
  std::map<const void*, size_t> order;
  ForEachParagraph(context.document.Main().Body(), [&](Paragraph& paragraph) {
    for (const Inline& item : paragraph.items) {
      if (item.object &&
          (item.kind == InlineKind::NoteReference || item.kind == InlineKind::CommentReference)) {
        // emplace leaves an existing entry alone, so the first reference decides: A, B, A gives A
        // rank 0 and B rank 1. Notes and comments share one count, as only the order within a
        // story matters.
        order.emplace(item.object, order.size());
      }
    }
  });
  OrderStory(context.document.Footnotes(), order);
  OrderStory(context.document.Endnotes(), order);
  OrderStory(context.document.Comments(), order);
}

}  // namespace standins::document
