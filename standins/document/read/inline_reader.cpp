// The inline half of BodyReader: runs, fields, hyperlinks, notes, marks and objects.
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"
#include "standins/document/read/alternate_content.h"
#include "standins/document/read/body_reader.h"
#include "standins/document/read/drawing_reader.h"
#include "standins/document/read/math_text.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;
using Properties = std::shared_ptr<const CharacterProperties>;

// Four times the limit that ReadTextBox applies to the same depth counter, so inline wrappers may
// nest further than text boxes may open.
constexpr int32_t kInlineNesting = 4 * limits::kBlockNesting;
constexpr char16_t kSeparatorChar = 0x03;
constexpr char16_t kContinuationSeparatorChar = 0x04;

// Wrappers whose children are read as if they stood in the parent itself. The wrapper leaves no
// item behind, so inserted and moved-in text becomes ordinary text of the paragraph.
bool IsTransparentInline(std::string_view name) {
  return name == "w:ins" || name == "w:moveTo" || name == "w:smartTag" || name == "w:customXml" ||
         name == "w:dir" || name == "w:bdo";
}

// Elements that leave nothing in the paragraph, so deleted and moved-away text is absent from it.
// A name in neither this list nor a branch of ReadInline becomes an atom instead, which keeps its
// XML.
bool IsDroppedInline(std::string_view name) {
  return name == "w:del" || name == "w:moveFrom" || name == "w:pPr" || name == "w:proofErr" ||
         name == "w:permStart" || name == "w:permEnd" || name == "w:moveFromRangeStart" ||
         name == "w:moveFromRangeEnd" || name == "w:moveToRangeStart" || name == "w:moveToRangeEnd" ||
         name == "w:customXmlInsRangeStart" || name == "w:customXmlInsRangeEnd" || name == "w:smartTagPr" ||
         name == "w:customXmlPr";
}

/// The characters that run elements stand for; 0 for elements that are not characters.
char16_t CharacterOf(const pugi::xml_node& child) {
  const std::string_view name = child.name();
  if (name == "w:tab") return u'\t';
  if (name == "w:cr") return kLineBreakChar;
  if (name == "w:noBreakHyphen") return kNonBreakingHyphenChar;
  if (name == "w:softHyphen") return kSoftHyphenChar;
  if (name == "w:br") {
    const std::string_view type = Attr(child, "w:type");
    if (type == "page") return kPageBreakChar;
    if (type == "column") return kColumnBreakChar;
    return kLineBreakChar;
  }
  return 0;
}

// Reads w:char as hexadecimal: "F0B7" becomes the single unit 0xF0B7. A missing or unreadable
// value parses as 0 and gives empty text, as does a value above 0xFFFF, which would not fit one
// char16_t.
std::u16string SymbolText(const pugi::xml_node& sym) {
  const unsigned long value = std::strtoul(std::string(Attr(sym, "w:char")).c_str(), nullptr, 16);
  return value > 0 && value < 0x10000 ? std::u16string(1, static_cast<char16_t>(value)) : std::u16string();
}

// Joins the w:t text of the direct w:r children only; tabs, breaks and runs inside other wrappers
// add nothing.
std::u16string RunsText(const pugi::xml_node& parent) {
  std::u16string text;
  for (const pugi::xml_node& r : parent.children("w:r")) {
    for (const pugi::xml_node& t : r.children("w:t")) text += xml::Utf16(t.text().get());
  }
  return text;
}

/// The alignment code of a ruby in Word's EQ field (\* jcN).
int32_t RubyAlignmentCode(std::string_view align) {
  if (align == "distributeLetter") return 1;
  if (align == "distributeSpace") return 2;
  if (align == "left") return 3;
  if (align == "right") return 4;
  if (align == "rightVertical") return 5;
  return 0;
}

std::u16string Number(int32_t value) { return xml::Utf16(std::to_string(value)); }

std::u16string RubyCode(const pugi::xml_node& ruby) {
  const pugi::xml_node pr = ruby.child("w:rubyPr");
  const int32_t size = xml::ValInt(pr.child("w:hps")).value_or(10);
  const int32_t raise = xml::ValInt(pr.child("w:hpsRaise")).value_or(size);
  // Only the first run of the ruby text decides the font, with the East Asian name preferred over
  // the ASCII one; when both are absent the font switch is left out of the code.
  const pugi::xml_node fonts = ruby.child("w:rt").child("w:r").child("w:rPr").child("w:rFonts");
  std::u16string font = xml::Text(fonts, "w:eastAsia");
  if (font.empty()) font = xml::Text(fonts, "w:ascii");
  std::u16string code = u" EQ \\* jc" + Number(RubyAlignmentCode(Attr(pr.child("w:rubyAlign"), "w:val")));
  if (!font.empty()) code += u" \\* \"" + font + u"\"";
  code += u" \\* hps" + Number(size) + u" \\o\\ad(\\s\\up " + Number(raise / 2) + u"(" +
          RunsText(ruby.child("w:rt")) + u")," + RunsText(ruby.child("w:rubyBase")) + u") ";
  return code;
}

}  // namespace

// Adds an item to the paragraph, or extends the last one when both are text with the same
// properties object and the same code flag. The properties are compared by pointer: "a", a tab and
// "b" from one run become the single item "a\tb", while two runs that each have their own w:rPr
// stay apart even if they are formatted alike.
void BodyReader::Append(Paragraph& paragraph, Inline item) {
  if (item.kind == InlineKind::Text && !paragraph.items.empty()) {
    Inline& last = paragraph.items.back();
    if (last.kind == InlineKind::Text && last.properties == item.properties &&
        last.fieldCode == item.fieldCode) {
      last.text += item.text;
      return;
    }
  }
  // Objects learn their item kind and paragraph here, so an item that carries an object has to go
  // through Append and not straight into the list.
  if (item.object) item.object->Rehome(item.kind, &paragraph);
  paragraph.items.push_back(std::move(item));
}

// Empty text adds no item, so an empty w:t or an empty field code leaves no trace in the list.
void BodyReader::AppendText(Paragraph& paragraph, std::u16string text, const Properties& properties,
                            bool fieldCode) {
  if (text.empty()) return;
  Inline item;
  item.text = std::move(text);
  item.properties = properties;
  item.fieldCode = fieldCode;
  Append(paragraph, std::move(item));
}

// Adds an element the model does not take apart as one item: `text` is what it reads as, possibly
// nothing, and `raw` is its kept XML. Atoms are never merged, since Append joins text items only.
void BodyReader::AppendAtom(Paragraph& paragraph, const pugi::xml_node& raw, std::u16string text,
                            const Properties& properties) {
  Inline item;
  item.kind = InlineKind::Atom;
  item.text = std::move(text);
  // Saving asks whether an atom sits in a run.
  item.raw = context_.kept.WholeInParent(raw);
  item.properties = properties;
  Append(paragraph, std::move(item));
}

// Reads the element children in order and skips other nodes. Past the nesting limit nothing more
// is appended, which bounds the recursion through ReadInline. An empty `parent`, such as a missing
// w:sdtContent, has no children and adds nothing.
void BodyReader::ReadInlines(const pugi::xml_node& parent, Paragraph& paragraph, int32_t depth) {
  if (depth > kInlineNesting) return;
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) ReadInline(node, paragraph, depth);
  }
}

void BodyReader::ReadInline(const pugi::xml_node& node, Paragraph& paragraph, int32_t depth) {
  const std::string_view name = node.name();
  // Counted before the dispatch, because the branches below unwrap or drop elements such as w:ins
  // and w:del without recording them.
  CountTrackedChange(name);
  if (name == "w:r") {
    ReadRun(node, paragraph, depth);
  } else if (name == "w:hyperlink") {
    ReadHyperlink(node, paragraph, depth);
  } else if (name == "w:fldSimple") {
    ReadSimpleField(node, paragraph, depth);
  } else if (name == "w:sdt") {
    ReadInlineControl(node, paragraph, depth);
  } else if (IsTransparentInline(name)) {
    ReadInlines(node, paragraph, depth + 1);
  } else if (name == "mc:AlternateContent") {
    ReadInlines(ChosenBranch(node), paragraph, depth + 1);
  } else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd" || name == "w:commentRangeStart" ||
             name == "w:commentRangeEnd") {
    ReadMark(node, paragraph);
  } else if (name == "m:oMath" || name == "m:oMathPara") {
    AppendAtom(paragraph, node, LinearMathText(node), plain_);
  } else if (!IsDroppedInline(name)) {
    // An element with no branch of its own still gets an atom with empty text, so its XML stays at
    // its place in the paragraph.
    AppendAtom(paragraph, node, {}, plain_);
  }
}

// The properties are read once and shared by all children of the run, which is what lets Append
// join their text. Runs without w:rPr share `plain_`, so neighbouring ones join too.
void BodyReader::ReadRun(const pugi::xml_node& r, Paragraph& paragraph, int32_t depth) {
  Properties properties = plain_;
  if (const pugi::xml_node rPr = r.child("w:rPr")) {
    properties = std::make_shared<const CharacterProperties>(ReadCharacterProperties(rPr, context_.kept));
  }
  for (pugi::xml_node child = r.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) ReadRunChild(child, paragraph, properties, depth);
  }
}

void BodyReader::ReadRunChild(const pugi::xml_node& child, Paragraph& paragraph, const Properties& properties,
                              int32_t depth) {
  const std::string_view name = child.name();
  if (name == "w:t") {
    AppendText(paragraph, xml::Utf16(child.text().get()), properties, false);
  } else if (name == "w:instrText") {
    // Instruction text differs from shown text only by this flag, which also stops Append from
    // joining a field's code to the text around it.
    AppendText(paragraph, xml::Utf16(child.text().get()), properties, true);
  } else if (const char16_t character = CharacterOf(child)) {
    AppendText(paragraph, std::u16string(1, character), properties, false);
  } else if (name == "w:fldChar") {
    ReadFieldChar(child, paragraph, properties);
  } else if (name == "w:footnoteReference" || name == "w:endnoteReference") {
    ReadNoteReference(child, paragraph, properties);
  } else if (name == "w:footnoteRef" || name == "w:endnoteRef") {
    Inline mark;
    mark.kind = InlineKind::NoteMark;
    mark.properties = properties;
    mark.raw = context_.kept.Whole(child);
    Append(paragraph, std::move(mark));
  } else if (name == "w:commentReference") {
    const auto comment = context_.comments.find(xml::Int32(Attr(child, "w:id")).value_or(-1));
    Inline reference;
    reference.kind = InlineKind::CommentReference;
    reference.properties = properties;
    // A reference to an unknown comment is still added, with a null object, so its XML is kept;
    // ReadMark drops range marks of unknown comments instead. A missing id is looked up as -1.
    reference.object = comment == context_.comments.end() ? nullptr : comment->second;
    reference.raw = context_.kept.Whole(child);
    Append(paragraph, std::move(reference));
  } else if (name == "w:drawing" || name == "w:pict" || name == "w:object") {
    ReadDrawing(child, paragraph, properties, depth);
  } else if (name == "w:ruby") {
    ReadRuby(child, paragraph, properties);
  } else if (name == "w:sym") {
    AppendAtom(paragraph, child, SymbolText(child), properties);
  } else if (name == "w:ptab") {
    AppendAtom(paragraph, child, u"\t", properties);
  } else if (name == "w:separator") {
    AppendAtom(paragraph, child, std::u16string(1, kSeparatorChar), properties);
  } else if (name == "w:continuationSeparator") {
    AppendAtom(paragraph, child, std::u16string(1, kContinuationSeparatorChar), properties);
  } else if (name == "mc:AlternateContent") {
    // The chosen branch is read as if it stood in the run, with the run's properties. The depth
    // keeps counting because a drawing in the branch may hold a text box, where it is checked.
    for (const pugi::xml_node& inner : ChosenBranch(child).children()) {
      if (inner.type() == pugi::node_element) ReadRunChild(inner, paragraph, properties, depth + 1);
    }
  } else if (name != "w:rPr" && name != "w:lastRenderedPageBreak" && name != "w:delText" &&
             name != "w:delInstrText") {
    // The names excluded above leave no item: w:rPr was already read by ReadRun, and deleted text
    // is not part of the paragraph.
    AppendAtom(paragraph, child, {}, properties);
  }
}

// Pairs the marks of a field through the stack `openFields_`. For begin A, begin B, end, end, the
// first end closes B and the second closes A. The stack belongs to the reader and not to the
// paragraph, so a field may begin in one paragraph and end in a later one.
void BodyReader::ReadFieldChar(const pugi::xml_node& fldChar, Paragraph& paragraph,
                               const Properties& properties) {
  const std::string_view type = Attr(fldChar, "w:fldCharType");
  Inline item;
  item.properties = properties;
  item.raw = context_.kept.Whole(fldChar);
  if (type == "begin") {
    Field& field = context_.document.NewField();
    field.locked =
        xml::Int32(Attr(fldChar, "w:fldLock")).value_or(0) != 0 || Attr(fldChar, "w:fldLock") == "true";
    field.dirty = xml::Int32(Attr(fldChar, "w:dirty")).value_or(0) != 0 || Attr(fldChar, "w:dirty") == "true";
    openFields_.push_back(&field);
    item.kind = InlineKind::FieldBegin;
  } else if (openFields_.empty()) {
    return;  // a separator or end without a begin pairs with nothing
  } else if (type == "separate") {
    item.kind = InlineKind::FieldSeparate;
  } else if (type == "end") {
    item.kind = InlineKind::FieldEnd;
  } else {
    return;
  }
  // The end mark needs its field too, so the field is taken from the stack before the pop below.
  item.object = openFields_.back();
  if (item.kind == InlineKind::FieldEnd) openFields_.pop_back();
  Append(paragraph, std::move(item));
}

// Turns an element that stands for a field into the items of one: begin, code and, except for a
// ruby, separator. The caller appends the result and then calls CloseMadeField. The field is not
// put on `openFields_`, so a w:fldChar inside the element pairs with other w:fldChar marks and
// never with this field.
Field& BodyReader::OpenMadeField(Paragraph& paragraph, std::u16string code, const pugi::xml_node& source,
                                 int32_t origin) {
  Field& field = context_.document.NewField();
  field.origin = static_cast<FieldOrigin>(origin);
  // Only a ruby is written back whole; a hyperlink or simple field keeps its element's attributes.
  field.source =
      field.origin == FieldOrigin::Ruby ? context_.kept.Whole(source) : context_.kept.Outline(source);
  // Copied now, because `code` is moved into the paragraph a few steps further on.
  field.codeAsRead = code;
  Inline begin;
  begin.kind = InlineKind::FieldBegin;
  begin.object = &field;
  begin.properties = plain_;
  Append(paragraph, std::move(begin));
  AppendText(paragraph, std::move(code), plain_, true);
  if (field.origin != FieldOrigin::Ruby) {
    Inline separate;
    separate.kind = InlineKind::FieldSeparate;
    separate.object = &field;
    separate.properties = plain_;
    Append(paragraph, std::move(separate));
  }
  return field;
}

// Must follow OpenMadeField with the same field, after the content is read. The object passed in
// ties the end to its begin, so made fields can nest without a stack.
void BodyReader::CloseMadeField(Field& field, Paragraph& paragraph) {
  Inline end;
  end.kind = InlineKind::FieldEnd;
  end.object = &field;
  end.properties = plain_;
  Append(paragraph, std::move(end));
}

// Reads a hyperlink as a HYPERLINK field whose result is the element's content. Each part of the
// code appears only when it is set: anchor "intro" and tooltip "Go" without an address give `
// HYPERLINK \l "intro" \o "Go" `. The relationship id is resolved against `part_`, as such ids
// hold within one part only.
void BodyReader::ReadHyperlink(const pugi::xml_node& hyperlink, Paragraph& paragraph, int32_t depth) {
  const std::u16string address = context_.document.ExternalTarget(part_, Attr(hyperlink, "r:id"));
  const std::u16string anchor = xml::Text(hyperlink, "w:anchor");
  const std::u16string tip = xml::Text(hyperlink, "w:tooltip");
  std::u16string code = u" HYPERLINK";
  if (!address.empty()) code += u" \"" + address + u"\"";
  if (!anchor.empty()) code += u" \\l \"" + anchor + u"\"";
  if (!tip.empty()) code += u" \\o \"" + tip + u"\"";
  code += u" ";
  Field& field = OpenMadeField(paragraph, code, hyperlink, static_cast<int32_t>(FieldOrigin::Hyperlink));
  field.address = address;
  field.subAddress = anchor;
  field.screenTip = tip;
  field.targetFrame = xml::Text(hyperlink, "w:tgtFrame");
  ReadInlines(hyperlink, paragraph, depth + 1);
  CloseMadeField(field, paragraph);
}

// The instruction is used as it stands, and the children become the result between separator and
// end. With an empty w:instr the separator directly follows the begin.
void BodyReader::ReadSimpleField(const pugi::xml_node& fldSimple, Paragraph& paragraph, int32_t depth) {
  Field& field = OpenMadeField(paragraph, xml::Text(fldSimple, "w:instr"), fldSimple,
                               static_cast<int32_t>(FieldOrigin::Simple));
  field.locked = xml::Int32(Attr(fldSimple, "w:fldLock")).value_or(0) != 0;
  ReadInlines(fldSimple, paragraph, depth + 1);
  CloseMadeField(field, paragraph);
}

// Both texts of the ruby go into the field code, so the base text gets no item of its own. The
// format comes from the first run of the base, or from the surrounding run when that has no w:rPr.
void BodyReader::ReadRuby(const pugi::xml_node& ruby, Paragraph& paragraph, const Properties& properties) {
  Properties base = properties;
  if (const pugi::xml_node rPr = ruby.child("w:rubyBase").child("w:r").child("w:rPr")) {
    base = std::make_shared<const CharacterProperties>(ReadCharacterProperties(rPr, context_.kept));
  }
  Field& field = OpenMadeField(paragraph, RubyCode(ruby), ruby, static_cast<int32_t>(FieldOrigin::Ruby));
  // The code is the last item here, since a ruby gets no separator and RubyCode never returns
  // empty text. The begin mark before it kept Append from joining it to earlier text, so the new
  // properties reach the code alone.
  if (!paragraph.items.empty() && paragraph.items.back().fieldCode) {
    paragraph.items.back().properties = base;  // the code draws the ruby, in the base text's format
  }
  CloseMadeField(field, paragraph);
}

// Brackets the content between a start and an end item that share one control object; the content
// is read into the same paragraph, so controls can nest.
void BodyReader::ReadInlineControl(const pugi::xml_node& sdt, Paragraph& paragraph, int32_t depth) {
  const pugi::xml_node sdtPr = sdt.child("w:sdtPr");
  ContentControl& control = context_.document.NewContentControl();
  control.properties = context_.kept.Whole(sdtPr);
  control.tag = xml::Text(sdtPr.child("w:tag"), "w:val");
  control.alias = xml::Text(sdtPr.child("w:alias"), "w:val");
  if (sdtPr.child("w14:checkbox")) {
    control.type = "checkBox";
    control.checked =
        xml::Int32(Attr(sdtPr.child("w14:checkbox").child("w14:checked"), "w14:val")).value_or(0) != 0;
  }
  // The type is the element name without its "w:" prefix, so w:date gives "date". If several are
  // present the last in this list wins, also over the checkbox type set above.
  for (const char* type : {"w:text", "w:dropDownList", "w:comboBox", "w:date", "w:picture", "w:citation"}) {
    if (sdtPr.child(type)) control.type = std::string(type + 2);
  }
  Inline start;
  start.kind = InlineKind::ControlStart;
  start.object = &control;
  Append(paragraph, std::move(start));
  ReadInlines(sdt.child("w:sdtContent"), paragraph, depth + 1);
  Inline end;
  end.kind = InlineKind::ControlEnd;
  end.object = &control;
  Append(paragraph, std::move(end));
}

// Adds bookmark and comment range marks. Open bookmarks are held in the context, not in this
// reader, so a bookmark can start in one paragraph and end in another, even one read by a
// different BodyReader.
void BodyReader::ReadMark(const pugi::xml_node& node, Paragraph& paragraph) {
  const std::string_view name = node.name();
  const int32_t id = xml::Int32(Attr(node, "w:id")).value_or(-1);
  Inline mark;
  if (name == "w:bookmarkStart") {
    if (context_.openBookmarks.count(id)) return;  // a repeated id: the first one holds
    Bookmark& bookmark = context_.document.NewBookmark();
    bookmark.id = id;
    bookmark.name = xml::Text(node, "w:name");
    bookmark.firstColumn = xml::Int32(Attr(node, "w:colFirst"));
    bookmark.lastColumn = xml::Int32(Attr(node, "w:colLast"));
    context_.openBookmarks[id] = &bookmark;
    mark.kind = InlineKind::BookmarkStart;
    mark.object = &bookmark;
  } else if (name == "w:bookmarkEnd") {
    // Ends are matched by id, and the entry is erased below. A second end with that id therefore
    // finds nothing and is dropped, while a later start with it opens a new bookmark.
    const auto open = context_.openBookmarks.find(id);
    if (open == context_.openBookmarks.end()) return;
    mark.kind = InlineKind::BookmarkEnd;
    mark.object = open->second;
    context_.openBookmarks.erase(open);
  } else {
    const auto comment = context_.comments.find(id);
    if (comment == context_.comments.end()) return;
    mark.kind = name == "w:commentRangeStart" ? InlineKind::CommentStart : InlineKind::CommentEnd;
    mark.object = comment->second;
  }
  Append(paragraph, std::move(mark));
}

// Links the reference to its note, which must be in the context's map already. Footnotes and
// endnotes have separate maps, so the same id may occur in both.
void BodyReader::ReadNoteReference(const pugi::xml_node& reference, Paragraph& paragraph,
                                   const Properties& properties) {
  const bool footnote = std::string_view(reference.name()) == "w:footnoteReference";
  const auto& notes = footnote ? context_.footnotes : context_.endnotes;
  const auto note = notes.find(xml::Int32(Attr(reference, "w:id")).value_or(-1));
  if (note == notes.end() || note->second->referenceHome) {
    // A reference to no note (or a second one to the same note) keeps its mark but opens nothing.
    AppendAtom(paragraph, reference, std::u16string(1, kNoteChar), properties);
    return;
  }
  const std::string_view custom = Attr(reference, "w:customMarkFollows");
  note->second->customMark = custom == "1" || custom == "true" || custom == "on";
  Inline item;
  item.kind = InlineKind::NoteReference;
  item.object = note->second;
  item.properties = properties;
  item.raw = context_.kept.Whole(reference);
  Append(paragraph, std::move(item));
}

void BodyReader::ReadDrawing(const pugi::xml_node& node, Paragraph& paragraph, const Properties& properties,
                             int32_t depth) {
  // Lets ReadDrawnObject hand text-box content back to this reader. The lambda refers to this
  // call's `depth`, so it must not be used after the call returns.
  const TextBoxReader readTextBox = [&](const pugi::xml_node& content, Shape& shape) {
    ReadTextBox(content, shape, depth);
  };
  Shape* shape = ReadDrawnObject(context_, part_, node, readTextBox);
  if (!shape) {
    // With no shape to show for it, the element stays as an atom without text, which keeps its
    // XML.
    AppendAtom(paragraph, node, {}, properties);
    return;
  }
  Inline item;
  item.kind = InlineKind::Shape;
  item.object = shape;
  item.properties = properties;
  Append(paragraph, std::move(item));
}

// Reads the content into a new segment of the text-box story and ties it to the shape. Past the
// block limit it returns early, before any segment is made, and leaves the shape's `textBox`
// untouched.
void BodyReader::ReadTextBox(const pugi::xml_node& content, Shape& shape, int32_t depth) {
  if (depth + 1 > limits::kBlockNesting) return;
  Story& boxes = context_.document.EnsureStory(StoryKind::TextBoxes);
  BlockContainer& segment = boxes.AddSegment(ContainerOwner::TextBox, &shape);
  // A separate reader has its own stack of open fields, so a field mark in the box cannot close a
  // field that is open around the shape. The context is shared, so bookmarks, comments and notes
  // are looked up in the same maps.
  BodyReader inner(context_, part_, boxes);
  inner.ReadBlocks(content, segment, depth + 1);
  inner.FinishSegment(segment);
  shape.textBox = &segment;
}

}  // namespace standins::document
