#include "module/structmodel/char_style_span.h"

#include "module/structmodel/element_context.h"
#include "module/structmodel/standard_types.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/style_type_names.h"

namespace vlmx {

CCharStyle::CCharStyle(std::u16string_view styleName) {
  const std::string typeName = EncodeStyleTypeName(styleName);
  // A style named like a standard type is a plain span: the role map may not remap that type.
  CreateOwnElement(IsStandardStructureType(typeName) ? GetSpanAtom() : MakeAtom(typeName.c_str()));
}

}  // namespace vlmx
