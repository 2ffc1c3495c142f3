/*
 * Fills the role map of the tagged document, so that a reader that does not know the module's
 * types can treat them as standard ones. The root and the map are fetched or made first, then
 * entries are added from the fixed table, for the ruby types where the compatibility setting calls
 * for it, and from the style names collected in the context.
 */
#include "module/tagging/print/role_map.h"

#include <utility>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/standard_types.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/style_type_names.h"
#include "platform/com/error.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The types the module makes, with the standard types they stand for.
constexpr std::pair<const char*, const char*> kModuleRoles[] = {
    {"TextBox", "Div"},    {"Frame", "Div"},          {"Footnote", "Note"},    {"Endnote", "Note"},
    {"Shape", "Figure"},   {"InlineShape", "Figure"}, {"TOA", "TOC"},          {"TOAI", "TOCI"},
    {"TOF", "TOC"},        {"TOFI", "TOCI"},          {"Superscript", "Span"}, {"Subscript", "Span"},
    {"Strikeout", "Span"}, {"Underline", "Span"},     {"Outline", "Span"},     {"DropCap", "Figure"},
};
/// Ruby types are standard from this compatibility value on.
constexpr int32_t kCompatibilityWithRuby = 6;
constexpr const char* kRubyTypes[] = {"Ruby", "RT", "RB"};

pdf::Element RootOf(pdf::Document document) {
  pdf::Element root;
  // A false result means the tree has no root yet; an existing root is reused with whatever it
  // already holds.
  if (!CallHost(pdf::StructRead::Root, document, &root))
    CallHost(pdf::StructWrite::CreateRoot, document, &root);
  return root;
}

pdf::Object RoleMapOf(pdf::Element root) {
  pdf::Object roleMap;
  // An existing map is kept, so its earlier entries remain beside those added here.
  if (!CallHost(pdf::StructRead::RoleMap, root, &roleMap))
    roleMap = CallHost(pdf::StructWrite::CreateRoleMap, root);
  return roleMap;
}

void MapType(pdf::Object roleMap, const char* type, const char* target) {
  CallHost(pdf::StructWrite::MapRole, roleMap, MakeAtom(type), MakeAtom(target));
}

}  // namespace

void BuildRoleMap(const DocPrepContext& context) {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  const pdf::Object roleMap = RoleMapOf(RootOf(g_pConversionContext->pdfDocument));
  for (const auto& [type, target] : kModuleRoles) MapType(roleMap, type, target);
  // At a compatibility of 5 the three ruby types fall back to Span; at 6 they are left unmapped
  // and stand for themselves.
  if (g_pConversionContext->settings.compatibility < kCompatibilityWithRuby)
    for (const char* type : kRubyTypes) MapType(roleMap, type, "Span");
  for (const std::u16string& name : context.styleNames) {
    const std::string type = EncodeStyleTypeName(name);
    // Names with an empty encoding give no type to map. A style whose encoded name is itself a
    // standard type is left out, because an entry for it would turn that standard type into a
    // span.
    if (!type.empty() && !IsStandardStructureType(type)) MapType(roleMap, type.c_str(), "Span");
  }
}

}  // namespace vlmx
