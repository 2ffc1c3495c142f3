#include "module/tagging/rework/style_type_name.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/standard_types.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// PDF/A-1 limits names to 127 bytes; the module keeps style types to 91 in the levels whose
/// validators check it (1, 3 and 5: the "A" conformance of PDF/A-1, -2 and -3).
constexpr size_t kArchivalNameLimit = 91;

bool CutsLongNames(int32_t conformance) { return conformance == 1 || conformance == 3 || conformance == 5; }

bool IsPdfA(int32_t conformance) { return conformance >= 1 && conformance <= 6; }

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool KeepsItsType(pdf::Atom type) {
  return type == GetLBodyAtom() || type == GetLAtom() || type == GetTableAtom();
}

int32_t Conformance() {
  return g_pConversionContext != nullptr ? g_pConversionContext->settings.conformance : 0;
}

/// Maps the new type to the role of the old one when the role map has no entry for it.
void MapToFormerRole(const TaggingContext& context, pdf::Atom newType, pdf::Atom formerType) {
  if (IsNullObject(context.m_roleMap)) return;
  const pdf::Atom formerRole = CallHost(pdf::StructRead::RoleMapLookup, context.m_roleMap, formerType);
  if (CallHost(pdf::StructRead::RoleMapLookup, context.m_roleMap, newType) != pdf::kInvalidAtom) return;
  const pdf::Atom role = formerRole != pdf::kInvalidAtom ? formerRole : formerType;
  if (role == newType) return;
  CallHost(pdf::StructWrite::MapRole, context.m_roleMap, newType, role);
}

}  // namespace

std::string StyleTypeName(std::u16string_view styleName, size_t limit) {
  std::string name = WideToUtf8(std::u16string(styleName).c_str());
  if (limit == 0 || name.size() <= limit) return name;
  size_t end = limit;
  while (end > 0 && IsUtf8Continuation(name[end])) --end;
  name.resize(end);
  return name;
}

void TypeElementByStyle(TaggingContext& context, pdf::Element element, std::u16string_view styleName) {
  const pdf::Atom formerType = TypeOf(element);
  if (KeepsItsType(formerType)) return;
  const int32_t conformance = Conformance();
  const std::string name = StyleTypeName(styleName, CutsLongNames(conformance) ? kArchivalNameLimit : 0);
  // A style named like a standard type ("Caption", "Note") would need that type remapped.
  if (name.empty() || IsStandardStructureType(name)) return;
  const pdf::Atom newType = MakeAtom(name.c_str());
  if (newType == formerType) return;
  MapToFormerRole(context, newType, formerType);
  CallHost(pdf::StructWrite::SetType, element, newType);
  if (IsPdfA(conformance)) WriteStructElemTypeKey(element, context.m_pdfObjDocument);
}

}  // namespace vlmx
