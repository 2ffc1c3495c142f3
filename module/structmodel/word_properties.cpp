/*
 * Reads a Word document's built-in properties and name through late-bound calls, fetching the
 * property collection anew for each item.
 */
#include "module/structmodel/word_properties.h"

#include "module/include/errors/swallow.h"
#include "module/workflow/file_paths.h"

namespace vlmx {

PropertyItem BuiltInProperty(const com::Dispatch& document, int32_t number) {
  const com::Dispatch properties(document.Get<com::Ptr<com::IDispatch>>(u"BuiltInDocumentProperties"));
  return PropertyItem{com::Dispatch(properties.Get<com::Ptr<com::IDispatch>>(u"Item", number))};
}

std::optional<std::u16string> BuiltInPropertyText(const com::Dispatch& document, int32_t number) {
  std::optional<std::u16string> text;
  Swallow(ErrorKinds::Com, "BuiltInPropertyText", [&] {
    const com::Variant value = BuiltInProperty(document, number).Value();
    // A value of another type, such as a number, leaves the result without a value, as a COM error
    // does; an empty text is still returned as text.
    if (value.Type() == com::VT_BSTR) text = com::FromVariant<std::u16string>(value);
  });
  return text;
}

std::u16string DocumentNameWithoutExtension(const com::Dispatch& document) {
  return RemoveExtension(document.Get<std::u16string>(u"Name"));
}

}  // namespace vlmx
