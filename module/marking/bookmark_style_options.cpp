/*
 * Forwards three bookmark style queries to the add-in's style-options object, late bound through
 * IDispatch. Each call wraps the object from the context's settings anew, and COM failures reach
 * the caller as exceptions.
 */
#include "module/marking/bookmark_style_options.h"

#include "platform/addin/style_options.h"
#include "platform/com/dispatch_client.h"

namespace vlmx::marking {

namespace {

namespace so = addin::style_options;

// Throws E_POINTER when the settings carry no object, so callers need no null check.
com::Dispatch StyleOptions(const CConversionContext& context) {
  if (!context.settings.styleOptions) throw com::Error(com::E_POINTER, "no style-options object");
  return com::Dispatch(com::Ptr<com::IDispatch>(context.settings.styleOptions.Get()));
}

}  // namespace

std::u16string NextBookmarkStyle(const CConversionContext& context) {
  const com::Variant name = StyleOptions(context).Call<com::Variant>(so::NextStyle.id);
  // A result that is not a string, such as an empty variant, ends the list.
  return name.Type() == com::VT_BSTR ? com::FromVariant<std::u16string>(name) : std::u16string();
}

bool BookmarkStyleFlag(const CConversionContext& context, const std::u16string& name) {
  return StyleOptions(context).Call<bool>(so::StyleFlag.id, com::Bstr(name));
}

int32_t BookmarkStyleLevel(const CConversionContext& context, const std::u16string& name) {
  return StyleOptions(context).Get<int32_t>(so::StyleLevel.id, com::Bstr(name));
}

}  // namespace vlmx::marking
