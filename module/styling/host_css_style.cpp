/*
 * Writes text and length properties to a style through the host. Both setters hand their call to
 * one helper, which runs it in a HostFrame of its own and turns a HostError into a StyleHostError,
 * so callers handle one error type.
 */
#include "module/styling/host_css_style.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/ft_doc_creation_private.h"

namespace vlmx {

namespace {

template <typename Write>
void WriteOrThrowStyleError(Write&& write) {
  try {
    HostFrame frame;
    write();
  } catch (const HostError&) {
    throw StyleHostError("the host refused a style property");
  }
}

}  // namespace

void HostCssStyle::SetTextProperty(std::string_view property, std::string_view text) {
  // A string_view need not end in a null character, so owned copies supply c_str().
  const std::string name(property);
  const std::string value(text);
  WriteOrThrowStyleError([&] {
    CallHost(pdf::FTDocCreationPrivate::SetStyleText, style_, MakeAtom(name.c_str()), value.c_str());
  });
}

void HostCssStyle::SetLengthProperty(std::string_view property, CssLength length) {
  const std::string name(property);
  WriteOrThrowStyleError([&] {
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style_, MakeAtom(name.c_str()), length.number,
             static_cast<int32_t>(length.unit));
  });
}

}  // namespace vlmx
