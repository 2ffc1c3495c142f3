// The bookmark style check: whether any style of the user's registry list of bookmark styles
// is used in the document.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

class CConversionContext;

/// The user's bookmark styles: one REG_SZ value per style, its data "first|second|third|".
inline constexpr std::u16string_view kBookmarkStylesKey =
    u"Software\\Orvel\\Pendrix\\Vellumix\\QX\\BookmarkOptions\\Styles";

/// The three numbers of a bookmark style's data, read as "%ld|%ld|%ld|"; missing ones are 0.
struct BookmarkStyleData {
  int32_t first = 0;
  int32_t second = 0;
  int32_t third = 0;
};
BookmarkStyleData ParseBookmarkStyleData(std::u16string_view data);

/// True when a style of the registry list occurs in the document (a failed search counts as
/// found): a style the add-in flags needs the first number 0; one it does not flag must also be
/// a custom style with the second number from 1 to 9. False without the key or a listed style in
/// use. A failure of the add-in's style-options object throws com::Error.
bool ReadBookmarkStyles(CConversionContext& context);

}  // namespace vlmx
