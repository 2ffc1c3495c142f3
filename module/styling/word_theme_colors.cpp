/*
 * Walks from the document to its theme, the colour scheme and one colour anew on each lookup, and
 * turns a null object at any step into a com::Error, so callers have one kind of failure to
 * handle.
 */
#include "module/styling/word_theme_colors.h"

#include "platform/com/error.h"

namespace vlmx {

namespace {

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  com::Dispatch child(parent.Get<com::Ptr<com::IDispatch>>(name));
  if (!child) throw com::Error(com::E_POINTER, "no theme colour object");
  return child;
}

}  // namespace

uint32_t WordThemeColors::SchemeColorRgb(int32_t schemeIndex) const {
  const com::Dispatch scheme = Child(Child(document_, u"DocumentTheme"), u"ThemeColorScheme");
  const com::Dispatch color(scheme.Call<com::Ptr<com::IDispatch>>(u"Colors", schemeIndex));
  if (!color) throw com::Error(com::E_POINTER, "no scheme colour");
  // The value is read as signed and cast, which keeps its bit pattern.
  return static_cast<uint32_t>(color.Get<int32_t>(u"RGB"));
}

}  // namespace vlmx
