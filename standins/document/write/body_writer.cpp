/*
 * Writes the document model back as WordprocessingML by walking blocks, paragraphs and inline
 * items and appending elements to a pugixml tree. WriteBlocks is the recursive centre: tables
 * reach it again through their cells, controls through their content and shapes through their text
 * boxes. Properties and items that the model keeps as raw XML are copied from their source nodes,
 * while text, marks and table grids are generated from the model. WriteItems turns the flat item
 * list of a paragraph into nested elements with a stack of parents. The source nodes must stay
 * alive while the writer runs.
 */
#include "standins/document/write/body_writer.h"

#include <string>
#include <vector>

#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/package/xml_part.h"
#include "standins/document/write/properties_writer.h"

namespace standins::document {
namespace {

std::string Utf8(const std::u16string& text) { return win::Utf16ToUtf8(text); }

// Gives a handle to the source node, not a copy, so callers use append_copy and leave the source
// where it is.
pugi::xml_node Raw(const RawXml& raw) { return pugi::xml_node(raw.Node()); }

/// The paragraph's w14:paraId as read, or none when the file gave none or an empty one.
pugi::xml_attribute ReadParaId(const Paragraph& paragraph) {
  // pugixml returns an empty string as the value of a missing attribute, so one test covers both
  // the missing and the empty case.
  const pugi::xml_attribute paraId = Raw(paragraph.element).attribute("w14:paraId");
  return *paraId.value() != '\0' ? paraId : pugi::xml_attribute();
}

void SetId(pugi::xml_node element, int32_t id) {
  element.append_attribute("w:id").set_value(std::to_string(id).c_str());
}

/// The run-level element a special character is written as, or null for ordinary text.
const char* ElementOfCharacter(char16_t c, const char** breakType) {
  *breakType = nullptr;
  // A "w:br" without a type is a line break, so only page and column breaks set `breakType`.
  switch (c) {
    case u'\t':
      return "w:tab";
    case kLineBreakChar:
      return "w:br";
    case kPageBreakChar:
      *breakType = "page";
      return "w:br";
    case kColumnBreakChar:
      *breakType = "column";
      return "w:br";
    case kNonBreakingHyphenChar:
      return "w:noBreakHyphen";
    case kSoftHyphenChar:
      return "w:softHyphen";
    default:
      return nullptr;
  }
}

void AppendTextElement(pugi::xml_node run, const std::u16string& text, bool fieldCode) {
  if (text.empty()) return;
  pugi::xml_node t = run.append_child(fieldCode ? "w:instrText" : "w:t");
  // Without this, leading and trailing spaces of the text could be dropped by whoever reads the
  // XML.
  t.append_attribute("xml:space").set_value("preserve");
  t.text().set(Utf8(text).c_str());
}

bool IsRunLevel(const Inline& item) {
  switch (item.kind) {
    case InlineKind::BookmarkStart:
    case InlineKind::BookmarkEnd:
    case InlineKind::CommentStart:
    case InlineKind::CommentEnd:
    case InlineKind::ControlStart:
    case InlineKind::ControlEnd:
      return false;
    case InlineKind::Atom:
      // An atom belongs inside a run only if its source node sat in one. Others, and atoms without
      // a source, go through WriteMark as siblings of the runs.
      return item.raw && std::string_view(Raw(item.raw).parent().name()) == "w:r";
    default:
      return true;
  }
}

// Collects the field's code from the item after `begin` up to this field's next mark, whether
// separator or end. Marks of other fields do not stop it, so code text nested in between is
// included.
std::u16string CodeBetween(const Paragraph& paragraph, size_t begin, const Field& field) {
  std::u16string code;
  for (size_t i = begin + 1; i < paragraph.items.size(); ++i) {
    const Inline& item = paragraph.items[i];
    if (item.object == &field) break;
    if (item.fieldCode) code += item.text;
  }
  return code;
}

void PutAlternativeText(pugi::xml_node copy, const Shape& shape) {
  const std::string text = Utf8(shape.alternativeText);
  // Drawings carry the text in "descr" of the first "wp:docPr" found at any depth. An existing
  // attribute is reused so that it does not appear twice.
  if (pugi::xml_node docPr =
          copy.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "wp:docPr"; })) {
    (docPr.attribute("descr") ? docPr.attribute("descr") : docPr.append_attribute("descr"))
        .set_value(text.c_str());
    return;
  }
  // Without a "wp:docPr" the shape is taken as VML, and the text goes to "alt" of the first "v:"
  // child. A "v:shapetype" is passed over because it is a template and not the shape itself.
  for (pugi::xml_node child : copy.children()) {
    if (std::string_view(child.name()).substr(0, 2) != "v:" ||
        std::string_view(child.name()) == "v:shapetype")
      continue;
    (child.attribute("alt") ? child.attribute("alt") : child.append_attribute("alt")).set_value(text.c_str());
    return;
  }
}

}  // namespace

// Indexes section properties by the address of the paragraph that ends the section, so that
// WriteParagraph can look them up. The keys are borrowed pointers: replacing paragraphs between
// construction and writing would lose the match.
BodyWriter::BodyWriter(Document& document) : document_(document) {
  for (const Section& section : document.Sections()) {
    if (section.lastParagraph && section.source)
      sectionProperties_[section.lastParagraph] = Raw(section.source);
  }
}

void BodyWriter::WriteBlocks(const BlockContainer& container, pugi::xml_node parent) {
  for (const Block& block : container.blocks) {
    if (const auto* paragraph = std::get_if<std::unique_ptr<Paragraph>>(&block)) {
      WriteParagraph(**paragraph, parent);
    } else if (const auto* table = std::get_if<std::unique_ptr<Table>>(&block)) {
      WriteTable(**table, parent);
    } else if (const auto* control = std::get_if<BlockControl>(&block)) {
      pugi::xml_node sdt = parent.append_child("w:sdt");
      if (control->control->properties) sdt.append_copy(Raw(control->control->properties));
      WriteBlocks(*control->content, sdt.append_child("w:sdtContent"));
    } else if (const auto* raw = std::get_if<RawBlock>(&block)) {
      // Blocks that the model does not break down are copied whole.
      parent.append_copy(Raw(raw->raw));
    }
  }
}

void BodyWriter::WriteParagraph(const Paragraph& paragraph, pugi::xml_node parent) {
  pugi::xml_node p = parent.append_child("w:p");
  if (const pugi::xml_attribute paraId = ReadParaId(paragraph)) p.append_copy(paraId);
  const auto section = sectionProperties_.find(&paragraph);
  // An empty node is passed for a paragraph that ends no section.
  WriteParagraphProperties(p, paragraph.properties,
                           section == sectionProperties_.end() ? pugi::xml_node() : section->second);
  WriteItems(paragraph, p);
}

void BodyWriter::WriteTable(const Table& table, pugi::xml_node parent) {
  pugi::xml_node tbl = parent.append_child("w:tbl");
  if (table.properties.source) {
    tbl.append_copy(Raw(table.properties.source));
  } else {
    // The properties element is written even when the model has no source for it, so "w:tblPr"
    // always precedes the grid.
    tbl.append_child("w:tblPr");
  }
  // The grid comes from the model's widths and not from a source node, so changed column widths
  // reach the file.
  pugi::xml_node grid = tbl.append_child("w:tblGrid");
  for (int32_t width : table.gridTwips)
    grid.append_child("w:gridCol").append_attribute("w:w").set_value(width);
  pugi::xml_node_struct* wrapper = nullptr;
  pugi::xml_node into = tbl;
  for (const auto& row : table.rows) {
    // Neighbouring rows with the same wrapper node share one "w:sdt". Rows wrapped A, A, none, A
    // give one control with two rows, a bare row and a second control. Rows before any wrapper go
    // straight into the table.
    if (row->wrapper.Node() != wrapper) {
      wrapper = row->wrapper.Node();
      into = tbl;
      if (wrapper) {
        pugi::xml_node sdt = tbl.append_child("w:sdt");
        sdt.append_copy(pugi::xml_node(wrapper));
        into = sdt.append_child("w:sdtContent");
      }
    }
    WriteRow(*row, into);
  }
}

void BodyWriter::WriteRow(const Row& row, pugi::xml_node parent) {
  pugi::xml_node tr = parent.append_child("w:tr");
  // The schema wants the table exceptions before the row properties.
  if (row.exceptions) tr.append_copy(Raw(row.exceptions));
  if (row.properties.source) tr.append_copy(Raw(row.properties.source));
  pugi::xml_node_struct* wrapper = nullptr;
  pugi::xml_node into = tr;
  for (const auto& cell : row.cells) {
    // Groups cells under a shared control in the same way as WriteTable groups rows.
    if (cell->wrapper.Node() != wrapper) {
      wrapper = cell->wrapper.Node();
      into = tr;
      if (wrapper) {
        pugi::xml_node sdt = tr.append_child("w:sdt");
        sdt.append_copy(pugi::xml_node(wrapper));
        into = sdt.append_child("w:sdtContent");
      }
    }
    pugi::xml_node tc = into.append_child("w:tc");
    if (cell->properties.source) tc.append_copy(Raw(cell->properties.source));
    // A cell holds blocks like the body does, so nested tables come back through WriteBlocks.
    WriteBlocks(cell->content, tc);
  }
}

// Decides whether the field can be written as the single element it was read from. That needs a
// source, an origin other than Complex, and an end mark in this same paragraph with a separator
// before it. A field that fails is written as separate field characters.
bool BodyWriter::KeepsOriginalForm(const Field& field, const Paragraph& paragraph, size_t begin) const {
  if (field.origin == FieldOrigin::Complex || !field.source) return false;
  // A ruby field needs no separator, so it starts out as having one.
  bool separated = field.origin == FieldOrigin::Ruby;
  for (size_t i = begin + 1; i < paragraph.items.size(); ++i) {
    const Inline& item = paragraph.items[i];
    if (item.object != &field) continue;
    if (item.kind == InlineKind::FieldSeparate) separated = true;
    if (item.kind == InlineKind::FieldEnd) {
      // The ruby source is copied whole with its old text inside, so it may be reused only while
      // the code is still the one that was read. Other fields have their result written afresh.
      return separated &&
             (field.origin != FieldOrigin::Ruby || CodeBetween(paragraph, begin, field) == field.codeAsRead);
    }
  }
  return false;
}

void BodyWriter::WriteItems(const Paragraph& paragraph, pugi::xml_node p) {
  // The last entry is where new content goes. Kept fields and content controls push onto this
  // stack, and the paragraph itself stays at the bottom.
  std::vector<pugi::xml_node> parents{p};
  std::vector<const Field*> kept;  // fields written in their original form, innermost last
  // An empty handle means that the next run-level item must open a new "w:r". It is cleared
  // wherever something is written outside the current run, or later text would land in front of
  // that element.
  pugi::xml_node run;
  const CharacterProperties* runProperties = nullptr;
  bool skippingCode = false;
  for (size_t i = 0; i < paragraph.items.size(); ++i) {
    const Inline& item = paragraph.items[i];
    const auto* field = item.kind == InlineKind::FieldBegin || item.kind == InlineKind::FieldSeparate ||
                                item.kind == InlineKind::FieldEnd
                            ? static_cast<const Field*>(item.object)
                            : nullptr;
    // Tested before the general field handling, because at its begin mark the field is not yet on
    // `kept`.
    if (item.kind == InlineKind::FieldBegin && KeepsOriginalForm(*field, paragraph, i)) {
      run = {};
      if (field->origin == FieldOrigin::Ruby) {
        pugi::xml_node rubyRun = parents.back().append_child("w:r");
        if (item.properties) WriteCharacterProperties(rubyRun, *item.properties);
        // The copy already holds the field's content, so the loop below passes over the items up
        // to the field's end mark.
        rubyRun.append_copy(Raw(field->source));
        while (i + 1 < paragraph.items.size() && paragraph.items[i + 1].object != field) ++i;
        ++i;  // the end mark
        continue;
      }
      parents.push_back(AppendShallowCopy(parents.back(), Raw(field->source)));
      kept.push_back(field);
      // Items of the field's code are dropped from here until its separator clears the flag; what
      // follows is written inside the copied element.
      skippingCode = true;
      continue;
    }
    // Only the innermost kept field can match here. Its marks produce no output, since the copied
    // element stands for them.
    if (field && !kept.empty() && kept.back() == field) {
      run = {};
      if (item.kind == InlineKind::FieldSeparate) skippingCode = false;
      if (item.kind == InlineKind::FieldEnd) {
        parents.pop_back();
        kept.pop_back();
      }
      continue;
    }
    // Has to come after the test for the kept field's own marks, or the separator that ends the
    // skipping would be skipped as well.
    if (skippingCode) continue;
    if (!IsRunLevel(item)) {
      run = {};
      WriteMark(item, parents, kept.size());
      continue;
    }
    // Properties are compared by address, not by value. Neighbouring items that share one object
    // go into one run; equal but distinct objects give two runs.
    if (!run || item.properties.get() != runProperties) {
      run = parents.back().append_child("w:r");
      runProperties = item.properties.get();
      if (runProperties) WriteCharacterProperties(run, *runProperties);
    }
    WriteRunItem(item, run);
  }
}

// Takes the stack by reference because a control's start pushes its content element and its end
// pops it.
void BodyWriter::WriteMark(const Inline& item, std::vector<pugi::xml_node>& parents, size_t keptFields) {
  pugi::xml_node parent = parents.back();
  switch (item.kind) {
    case InlineKind::BookmarkStart: {
      const auto* bookmark = static_cast<const Bookmark*>(item.object);
      pugi::xml_node mark = parent.append_child("w:bookmarkStart");
      SetId(mark, bookmark->id);
      mark.append_attribute("w:name").set_value(Utf8(bookmark->name).c_str());
      // The columns are optional, and an attribute is written only for a value that is present.
      if (bookmark->firstColumn) mark.append_attribute("w:colFirst").set_value(*bookmark->firstColumn);
      if (bookmark->lastColumn) mark.append_attribute("w:colLast").set_value(*bookmark->lastColumn);
      break;
    }
    case InlineKind::BookmarkEnd:
      SetId(parent.append_child("w:bookmarkEnd"), static_cast<const Bookmark*>(item.object)->id);
      break;
    case InlineKind::CommentStart:
      SetId(parent.append_child("w:commentRangeStart"), static_cast<const Comment*>(item.object)->id);
      break;
    case InlineKind::CommentEnd:
      SetId(parent.append_child("w:commentRangeEnd"), static_cast<const Comment*>(item.object)->id);
      break;
    case InlineKind::ControlStart: {
      pugi::xml_node sdt = parent.append_child("w:sdt");
      if (const auto* control = static_cast<const ContentControl*>(item.object); control->properties) {
        sdt.append_copy(Raw(control->properties));
      }
      // Following items go into the control's content until its end mark, or until the paragraph
      // ends.
      parents.push_back(sdt.append_child("w:sdtContent"));
      break;
    }
    // The paragraph and the kept fields account for 1 + keptFields entries, and only what lies
    // above them was opened by controls. With one kept field and no open control the size is 2, so
    // nothing is popped and the field's parent stays.
    case InlineKind::ControlEnd:
      // A control opened in an earlier paragraph closes with that paragraph.
      if (parents.size() > 1 + keptFields) parents.pop_back();
      break;
    default:
      parent.append_copy(Raw(item.raw));
      break;
  }
}

void BodyWriter::WriteRunItem(const Inline& item, pugi::xml_node run) {
  switch (item.kind) {
    case InlineKind::Text:
      WriteText(item, run);
      break;
    case InlineKind::FieldBegin:
    case InlineKind::FieldSeparate:
    case InlineKind::FieldEnd: {
      // A mark read as a field character is copied, which retains its other attributes and
      // children. Marks with a different source or none get a new element with just the type.
      if (item.raw && std::string_view(Raw(item.raw).name()) == "w:fldChar") {
        run.append_copy(Raw(item.raw));
        break;
      }
      const char* type = item.kind == InlineKind::FieldBegin
                             ? "begin"
                             : (item.kind == InlineKind::FieldSeparate ? "separate" : "end");
      run.append_child("w:fldChar").append_attribute("w:fldCharType").set_value(type);
      break;
    }
    case InlineKind::Shape:
      WriteShape(*static_cast<const Shape*>(item.object), run);
      break;
    case InlineKind::NoteReference:
    case InlineKind::NoteMark:
    case InlineKind::CommentReference:
    case InlineKind::Atom:
      // Without a source node there is nothing to write, and the item is left out.
      if (item.raw) run.append_copy(Raw(item.raw));
      break;
    default:
      break;
  }
}

// Splits the text at special characters, which need elements of their own. "a", a tab and "b"
// become "w:t", "w:tab" and "w:t", all in the same run.
void BodyWriter::WriteText(const Inline& item, pugi::xml_node run) {
  std::u16string pending;
  for (char16_t c : item.text) {
    const char* breakType = nullptr;
    const char* element = ElementOfCharacter(c, &breakType);
    if (!element) {
      pending += c;
      continue;
    }
    // Text gathered so far goes out before the special element, or the order would be reversed.
    // When nothing is pending, AppendTextElement adds no element.
    AppendTextElement(run, pending, item.fieldCode);
    pending.clear();
    pugi::xml_node special = run.append_child(element);
    if (breakType) special.append_attribute("w:type").set_value(breakType);
  }
  // Writes what follows the last special character, or the whole text when it has none.
  AppendTextElement(run, pending, item.fieldCode);
}

void BodyWriter::WriteShape(const Shape& shape, pugi::xml_node run) {
  // A shape can be written only as a copy of its source; without one it leaves no output.
  if (!shape.source) return;
  pugi::xml_node copy = run.append_copy(Raw(shape.source));
  // An unchanged text leaves the copied attributes exactly as they were read.
  if (shape.alternativeTextChanged) PutAlternativeText(copy, shape);
  if (!shape.textBox) return;
  pugi::xml_node content =
      copy.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "w:txbxContent"; });
  // With a content element found, its copied children are removed first. Otherwise the text box
  // would hold the old blocks followed by those written from the model.
  if (!content) return;
  while (content.first_child()) content.remove_child(content.first_child());
  WriteBlocks(*shape.textBox, content);
}

}  // namespace standins::document
