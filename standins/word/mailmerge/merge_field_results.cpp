#include "standins/word/mailmerge/merge_field_results.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/text.h"

namespace standins::word {
namespace {

/// What filling one paragraph found.
struct ParagraphFill {
  bool merged = false;    ///< At least one merge field was filled.
  bool anyValue = false;  ///< One of them had a value.
};

/// A complex field opened in a paragraph and not closed yet.
struct OpenField {
  pugi::xml_node begin;
  std::u16string code;
  bool separated = false;
};

std::u16string TextOf(const char* utf8) { return win::Utf8ToUtf16(utf8); }

bool IsRun(pugi::xml_node node) { return std::strcmp(node.name(), "w:r") == 0; }

/// A run in `properties` (copied when present) that says `value`, placed before `at`.
void InsertValueRun(pugi::xml_node parent, pugi::xml_node at, pugi::xml_node properties,
                    const std::u16string& value) {
  pugi::xml_node run = parent.insert_child_before("w:r", at);
  if (properties) run.append_copy(properties);
  pugi::xml_node text = run.append_child("w:t");
  text.append_attribute("xml:space") = "preserve";
  text.text().set(win::Utf16ToUtf8(value).c_str());
}

void Record(ParagraphFill& fill, const std::u16string& value) {
  fill.merged = true;
  if (!value.empty()) fill.anyValue = true;
}

void FillSimpleFields(pugi::xml_node paragraph, const MergeRecord& record, ParagraphFill& fill) {
  std::vector<pugi::xml_node> simple;
  for (pugi::xml_node node : paragraph.children("w:fldSimple")) simple.push_back(node);
  for (pugi::xml_node field : simple) {
    const std::u16string name = MergeFieldName(TextOf(field.attribute("w:instr").value()));
    if (name.empty()) continue;
    const std::u16string value = record.ValueOf(name);
    const pugi::xml_node firstRun = field.child("w:r");
    InsertValueRun(paragraph, field, firstRun.child("w:rPr"), value);
    paragraph.remove_child(field);
    Record(fill, value);
  }
}

/// Replaces the runs from `begin` to `end` (siblings, both included) by the value's run.
void ReplaceComplexField(pugi::xml_node begin, pugi::xml_node end, const std::u16string& value) {
  pugi::xml_node parent = begin.parent();
  InsertValueRun(parent, begin, begin.child("w:rPr"), value);
  for (pugi::xml_node node = begin; node;) {
    const pugi::xml_node next = node.next_sibling();
    const bool last = node == end;
    parent.remove_child(node);
    if (last) break;
    node = next;
  }
}

void CloseField(std::vector<OpenField>& open, pugi::xml_node end, const MergeRecord& record,
                ParagraphFill& fill) {
  const OpenField field = open.back();
  open.pop_back();
  // A merge field nested in another field is left to that field's result.
  if (!open.empty()) return;
  const std::u16string name = MergeFieldName(field.code);
  if (name.empty()) return;
  const std::u16string value = record.ValueOf(name);
  ReplaceComplexField(field.begin, end, value);
  Record(fill, value);
}

/// Gives each item of a run (a field mark, code or text) a run of its own with the same
/// properties, so that a field's runs can be replaced as whole siblings.
void SplitRunsIntoItems(pugi::xml_node paragraph) {
  std::vector<pugi::xml_node> runs;
  for (pugi::xml_node run : paragraph.children("w:r")) runs.push_back(run);
  for (pugi::xml_node run : runs) {
    const pugi::xml_node properties = run.child("w:rPr");
    std::vector<pugi::xml_node> items;
    for (pugi::xml_node item : run.children())
      if (item != properties) items.push_back(item);
    if (items.size() < 2) continue;
    for (pugi::xml_node item : items) {
      pugi::xml_node single = paragraph.insert_child_before("w:r", run);
      if (properties) single.append_copy(properties);
      single.append_copy(item);
    }
    paragraph.remove_child(run);
  }
}

void FillComplexFields(pugi::xml_node paragraph, const MergeRecord& record, ParagraphFill& fill) {
  SplitRunsIntoItems(paragraph);
  std::vector<OpenField> open;
  for (pugi::xml_node node = paragraph.first_child(); node;) {
    const pugi::xml_node next = node.next_sibling();
    if (IsRun(node)) {
      const pugi::xml_node mark = node.child("w:fldChar");
      const std::string type = mark ? mark.attribute("w:fldCharType").value() : "";
      if (type == "begin") open.push_back({node, u"", false});
      if (type == "separate" && !open.empty()) open.back().separated = true;
      if (type == "end" && !open.empty()) CloseField(open, node, record, fill);
      const pugi::xml_node code = node.child("w:instrText");
      if (code && !open.empty() && !open.back().separated) open.back().code += TextOf(code.text().get());
    }
    node = next;
  }
}

/// Whether a paragraph shows anything besides its mark: text, a break, a tab, a drawing.
bool ShowsAnything(pugi::xml_node paragraph) {
  static constexpr const char* kVisible[] = {"w:t",    "w:br",     "w:tab", "w:drawing",
                                             "w:pict", "w:object", "w:sym"};
  for (const char* name : kVisible) {
    for (pugi::xpath_node found : paragraph.select_nodes((std::string(".//") + name).c_str())) {
      if (std::strcmp(name, "w:t") != 0 || *found.node().text().get() != '\0') return true;
    }
  }
  return paragraph.child("w:pPr").child("w:sectPr");
}

/// Whether the paragraph may go: a table cell keeps its last paragraph.
bool MayRemove(pugi::xml_node paragraph) {
  const pugi::xml_node parent = paragraph.parent();
  if (std::strcmp(parent.name(), "w:tc") != 0) return true;
  int paragraphs = 0;
  for (pugi::xml_node sibling : parent.children("w:p")) (void)sibling, ++paragraphs;
  return paragraphs > 1;
}

void FillParagraph(pugi::xml_node paragraph, const MergeRecord& record, bool suppressBlankLines) {
  ParagraphFill fill;
  FillSimpleFields(paragraph, record, fill);
  FillComplexFields(paragraph, record, fill);
  if (suppressBlankLines && fill.merged && !fill.anyValue && !ShowsAnything(paragraph) &&
      MayRemove(paragraph))
    paragraph.parent().remove_child(paragraph);
}

}  // namespace

void FillMergeFields(pugi::xml_node block, const MergeRecord& record, bool suppressBlankLines) {
  std::vector<pugi::xml_node> paragraphs;
  if (std::strcmp(block.name(), "w:p") == 0) paragraphs.push_back(block);
  for (pugi::xpath_node found : block.select_nodes(".//w:p")) paragraphs.push_back(found.node());
  for (pugi::xml_node paragraph : paragraphs) FillParagraph(paragraph, record, suppressBlankLines);
}

}  // namespace standins::word
