/*
 * Turns stored values into text by recursion that stays inside one indirect object: AppendValue
 * decides for each nested value whether it is written in full or handed to the ReferenceWriter.
 * Depth is passed down through every level, both to stop runaway nesting and to pick the scratch
 * list that a dictionary uses.
 */
#include "standins/pdflib/documents/object_serializer.h"

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/documents/pdf_syntax.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// Deeper direct nesting than this is taken for a cycle of direct objects.
constexpr int kMaxDirectDepth = 256;

}  // namespace

void ObjectSerializer::AppendEntries(std::string& out, NodeId dict, KeyFilter skip) {
  AppendEntryList(out, dict, skip, 0);
}

void ObjectSerializer::AppendValue(std::string& out, NodeId node, int depth) {
  const Kind kind = store_.KindOf(node);
  if (kind == Kind::kNull) {
    out += "null";
  } else if (kind == Kind::kStream || store_.IsIndirect(node)) {
    references_.AppendReference(out, node);
  } else {
    AppendDirect(out, node, depth);
  }
}

// Does not ask whether the node itself is indirect; otherwise AppendObject would write an object
// as a reference to itself.
void ObjectSerializer::AppendDirect(std::string& out, NodeId node, int depth) {
  // Depth 256 still passes and 257 raises, so a cycle of direct values ends in an error instead of
  // endless recursion.
  if (depth > kMaxDirectDepth) Raise(ErrorCode::kWriteFailed, "save: objects nested too deeply");
  const Node& value = store_.At(node);
  switch (value.GetKind()) {
    case Kind::kNull:
      out += "null";
      return;
    case Kind::kInteger:
      AppendInteger(out, std::get<int64_t>(value.value));
      return;
    case Kind::kReal:
      AppendReal(out, std::get<double>(value.value));
      return;
    case Kind::kBoolean:
      out += std::get<bool>(value.value) ? "true" : "false";
      return;
    case Kind::kName:
      out += NameText(std::get<NameValue>(value.value).atom);
      return;
    case Kind::kString:
      AppendString(out, std::get<StringValue>(value.value).Bytes());
      return;
    case Kind::kArray:
      AppendArray(out, node, depth);
      return;
    case Kind::kDictionary:
      AppendDictionary(out, node, depth);
      return;
    case Kind::kStream:
      references_.AppendReference(out, node);
      return;
  }
}

void ObjectSerializer::AppendArray(std::string& out, NodeId node, int depth) {
  // Items 1 and 2 give "[ 1 2 ]", and an empty array gives "[ ]".
  out += "[";
  for (NodeId item : store_.Items(node)) {
    out.push_back(' ');
    AppendValue(out, item, depth + 1);
  }
  out += " ]";
}

void ObjectSerializer::AppendDictionary(std::string& out, NodeId node, int depth) {
  out += "<<";
  AppendEntryList(out, node, nullptr, depth);
  out += " >>";
}

void ObjectSerializer::AppendEntryList(std::string& out, NodeId dict, KeyFilter skip, int depth) {
  const auto level = static_cast<size_t>(depth);
  if (level >= memo_.entriesByDepth.size()) memo_.entriesByDepth.resize(level + 1);
  // A dictionary nested in this one is written while the loop below still reads this list, so it
  // must fill a list of its own, at a greater depth.
  std::vector<DictEntry>& entries = memo_.entriesByDepth[level];
  memo_.keyOrder.WrittenEntries(store_, dict, skip, entries);
  for (const DictEntry& entry : entries) {
    out.push_back(' ');
    out += NameText(entry.key);
    out.push_back(' ');
    AppendValue(out, entry.value, depth + 1);
  }
}

// The returned reference holds only until the next call, which may resize the vector, so callers
// append the text at once. An empty slot means the name has not been escaped yet.
const std::string& ObjectSerializer::NameText(Atom atom) {
  const auto slot = static_cast<size_t>(atom);
  if (slot >= memo_.nameTexts.size()) memo_.nameTexts.resize(slot + 1);
  std::string& text = memo_.nameTexts[slot];
  if (text.empty()) AppendName(text, AtomText(atom));
  return text;
}

}  // namespace standins::pdflib
