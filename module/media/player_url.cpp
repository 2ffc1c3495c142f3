#include "module/media/player_url.h"

#include "module/media/query_value_escape.h"

namespace vlmx {

std::u16string BuildPlayerUrlFor(std::u16string_view movie) {
  return std::u16string(kFileUrlPrefix) + EscapeQueryValueText(movie);
}

std::u16string BuildPlayerUrlFor(std::u16string_view player, std::u16string_view clip,
                                 std::u16string_view skin) {
  return std::u16string(kFileUrlPrefix) + EscapeQueryValueText(player) + u"?source=" +
         EscapeQueryValueText(clip) + u"&skin=" + EscapeQueryValueText(skin);
}

}  // namespace vlmx
