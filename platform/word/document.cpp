/*
 * Reaches a document's parts, stories and properties by member name and returns each as a typed
 * wrapper, and prints the document. Plain parts are read with Get, while members that take
 * arguments go through Call. The names are strings, so the compiler cannot catch a misspelt one;
 * it shows only when the member is used. Return types are written with word:: because methods such
 * as Sections hide the class of the same name inside Document.
 */
#include "platform/word/document.h"

#include "platform/word/all.h"

namespace word {

word::Range Document::Range(std::optional<int32_t> start, std::optional<int32_t> end) const {
  // Both bounds are passed on even when unset, keeping start first and end second. The end is
  // exclusive: Range(5, 9) spans positions 5 to 8.
  return Call<word::Range>(u"Range", start, end);
}
word::Range Document::Content() const { return Get<word::Range>(u"Content"); }
word::Paragraphs Document::Paragraphs() const { return Get<word::Paragraphs>(u"Paragraphs"); }
word::Sections Document::Sections() const { return Get<word::Sections>(u"Sections"); }
word::Tables Document::Tables() const { return Get<word::Tables>(u"Tables"); }
word::Shapes Document::Shapes() const { return Get<word::Shapes>(u"Shapes"); }
word::InlineShapes Document::InlineShapes() const { return Get<word::InlineShapes>(u"InlineShapes"); }
word::Fields Document::Fields() const { return Get<word::Fields>(u"Fields"); }
word::Hyperlinks Document::Hyperlinks() const { return Get<word::Hyperlinks>(u"Hyperlinks"); }
word::Bookmarks Document::Bookmarks() const { return Get<word::Bookmarks>(u"Bookmarks"); }
word::Footnotes Document::Footnotes() const { return Get<word::Footnotes>(u"Footnotes"); }
word::Endnotes Document::Endnotes() const { return Get<word::Endnotes>(u"Endnotes"); }
word::Comments Document::Comments() const { return Get<word::Comments>(u"Comments"); }
word::StoryRanges Document::StoryRanges() const { return Get<word::StoryRanges>(u"StoryRanges"); }
word::Styles Document::Styles() const { return Get<word::Styles>(u"Styles"); }
word::Lists Document::Lists() const { return Get<word::Lists>(u"Lists"); }
word::ListTemplates Document::ListTemplates() const { return Get<word::ListTemplates>(u"ListTemplates"); }
word::Frames Document::Frames() const { return Get<word::Frames>(u"Frames"); }
word::Shape Document::Background() const { return Get<word::Shape>(u"Background"); }
word::TablesOfContents Document::TablesOfContents() const {
  return Get<word::TablesOfContents>(u"TablesOfContents");
}
word::PageSetup Document::PageSetup() const { return Get<word::PageSetup>(u"PageSetup"); }
word::Window Document::ActiveWindow() const { return Get<word::Window>(u"ActiveWindow"); }
word::Application Document::Application() const { return Get<word::Application>(u"Application"); }
word::DocumentProperties Document::BuiltInDocumentProperties() const {
  return Get<word::DocumentProperties>(u"BuiltInDocumentProperties");
}
word::Range StoryRanges::Item(WdStoryType type) const { return Call<word::Range>(u"Item", type); }
word::DocumentProperty DocumentProperties::Item(WdBuiltInProperty index) const {
  return Call<word::DocumentProperty>(u"Item", index);
}
word::DocumentProperty DocumentProperties::Item(std::u16string_view name) const {
  return Call<word::DocumentProperty>(u"Item", name);
}

void Document::PrintOut() const {
  const com::Variant o = com::Variant::Omitted();
  const int32_t background = 0, printToFile = 0;
  // The arguments are matched by position, so the omitted ones must stay as placeholders:
  // background is the 1st, nine omitted follow, printToFile is the 11th, and seven more make 18.
  // Dropping one would shift printToFile onto a different parameter. Background 0 is what makes
  // the call wait until the job has been handed over.
  Call(u"PrintOut", background, o, o, o, o, o, o, o, o, o, printToFile, o, o, o, o, o, o, o);
}

}  // namespace word
