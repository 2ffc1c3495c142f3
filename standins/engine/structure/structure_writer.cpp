/*
 * Builds the structure tree through the engine's function tables. The constructor makes the root
 * and the section under it, callers then ask for elements, attach them and add attributes, and
 * Finish closes the tree with the role map and the mark information. Public methods that write
 * return early when tagging is off, so callers can use the writer without testing for it.
 */
#include "standins/engine/structure/structure_writer.h"

#include <string>
#include <utility>

#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/text.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/structure/dynamic_view.h"
#include "standins/engine/structure/structure_types.h"
#include "standins/engine/structure/text_language.h"

namespace standins::engine {
namespace {

/// The last argument of the creation-time CreateElement.
constexpr int32_t kCreationTimeMode = 1;

}  // namespace

// The objects and the view are kept by reference and must outlive the writer.
StructureWriter::StructureWriter(const PdfObjects& objects, bool tagging, const DynamicView& view,
                                 std::optional<std::string> language)
    : objects_(objects), tagging_(tagging), view_(view), language_(std::move(language)) {
  if (!tagging_) return;
  Tables().Call(pdf::StructWrite::CreateRoot, objects_.GetDocument(), &root_);
  sect_ = NewElement(types::kSect);
  Tables().Call(pdf::StructWrite::InsertKid, root_, sect_, pdf::kInsertLast);
}

pdf::Element StructureWriter::NewElement(const char* type) const {
  pdf::Element element;
  if (!tagging_) return element;
  // The two routes make elements through different tables; the type atom is the same in both.
  if (view_.Active()) {
    Tables().Call(pdf::FTDocCreationPrivate::CreateElement, objects_.GetDocument(), &element,
                  Tables().Atom(type), kCreationTimeMode);
  } else {
    Tables().Call(pdf::StructWrite::CreateElement, objects_.GetDocument(), &element, Tables().Atom(type), 0);
  }
  // Done here so that no caller can make a note element without its ID.
  IdentifyNote(element, type);
  return element;
}

void StructureWriter::IdentifyNote(pdf::Element element, std::string_view type) const {
  if (type != types::kFootnote && type != types::kEndnote) return;
  // The counter rises before use, so the first note gets "note-1". Footnotes and endnotes share
  // it, which keeps a footnote and an endnote from getting the same ID.
  objects_.Put(element, "ID", objects_.Bytes("note-" + std::to_string(++notesIdentified_)));
}

void StructureWriter::SetAlternateText(pdf::Element element, const std::u16string& text) const {
  if (!tagging_ || text.empty()) return;
  const std::string bytes = PdfTextBytes(text);
  Tables().Call(pdf::StructWrite::SetAltText, element, bytes.data(), static_cast<int32_t>(bytes.size()));
}

void StructureWriter::AddClass(pdf::Element element, const std::string& className) const {
  if (!tagging_) return;
  Tables().Call(pdf::StructWrite::AddClass, element, Tables().Atom(className.c_str()));
}

void StructureWriter::MarkLanguage(pdf::Element element, const std::optional<std::string>& language) const {
  if (!tagging_ || !language || language->empty()) return;
  // Skips only a language known to be the document's. When the document names none, any language
  // given here is written.
  if (language_ && SameLanguage(*language, *language_)) return;
  SetLanguage(element, *language);
}

void StructureWriter::SetLanguage(pdf::Element element, const std::string& language) const {
  if (!tagging_ || language.empty()) return;
  objects_.Put(element, "Lang", objects_.Text(win::Utf8ToUtf16(language)));
}

void StructureWriter::SetCellAttributes(pdf::Element cell, int32_t columnSpan, int32_t rowSpan,
                                        const char* scope) const {
  // A plain 1 by 1 cell without a scope gets no attribute object at all.
  if (!tagging_ || (columnSpan <= 1 && rowSpan <= 1 && scope == nullptr)) return;
  pdf::Object attributes;
  Tables().Call(pdf::StructWrite::CreateAttributeObject, objects_.GetDocument(), Tables().Atom(types::kTable),
                true, &attributes);
  // A span of 1 is the default in PDF, so a cell 3 columns wide and 1 row high gets ColSpan alone.
  if (columnSpan > 1) objects_.Put(attributes, "ColSpan", objects_.Integer(columnSpan));
  if (rowSpan > 1) objects_.Put(attributes, "RowSpan", objects_.Integer(rowSpan));
  if (scope != nullptr) objects_.Put(attributes, "Scope", objects_.Name(scope));
  Tables().Call(pdf::StructWrite::AddAttributeObject, cell, attributes);
}

void StructureWriter::Finish() const {
  if (!tagging_) return;
  WriteRoleMap();
  WriteMarkInfo();
}

void StructureWriter::WriteRoleMap() const {
  const pdf::Object roles = Tables().Call(pdf::StructWrite::CreateRoleMap, root_);
  const auto map = [&](std::string_view type, std::string_view role) {
    // Atom takes a C string and a string_view promises no terminating zero, hence the copies,
    // which live until the call returns.
    Tables().Call(pdf::StructWrite::MapRole, roles, Tables().Atom(std::string(type).c_str()),
                  Tables().Atom(std::string(role).c_str()));
  };
  for (const auto& [type, role] : kRoleMap) map(type, role);
  // On the plain route these two names may be paragraph styles with roles of their own, so they
  // stay unmapped there.
  if (view_.Active())
    for (const auto& [type, role] : kDynamicViewRoleMap) map(type, role);
  map(kDeepestHeadingRole.first, kDeepestHeadingRole.second);
}

// Sets /Marked in the catalog, by which a PDF declares itself tagged.
void StructureWriter::WriteMarkInfo() const {
  const pdf::Object catalog = Tables().Call(pdf::PdfObj::Catalog, objects_.Layer());
  const pdf::Object markInfo = objects_.Dictionary();
  objects_.Put(markInfo, "Marked", objects_.Boolean(true));
  objects_.Put(catalog, "MarkInfo", markInfo);
}

}  // namespace standins::engine
