/*
 * Cuts a movie address at its separators first and undoes the escapes afterwards, so an escaped
 * "&" or "=" inside a value does not split it.
 */
#include "module/capture/player_movie_paths.h"

#include "module/media/query_value_escape.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kFileScheme = u"file:///";

std::u16string Unescaped(const std::u16string& value) {
  return value.empty() ? value : UnescapeQueryValueText(value);
}

}  // namespace

PlayerMoviePaths SplitPlayerMovie(std::u16string movie) {
  if (movie.find(kFileScheme) != std::u16string::npos) movie.erase(0, kFileScheme.size());
  PlayerMoviePaths paths;
  const size_t query = movie.find(u'?');
  if (query == std::u16string::npos) {
    paths.player = Unescaped(movie);
    return paths;
  }
  paths.hasQuery = true;
  paths.player = movie.substr(0, query);
  const size_t equals = movie.find(u'=');
  // The player is returned as written here, its escapes still in place.
  if (equals == std::u16string::npos) {
    paths.usable = false;
    return paths;
  }
  const std::u16string rest = movie.substr(equals + 1);
  const size_t amp = rest.find(u'&');
  // Without "&" the count is npos and the whole rest is the clip. For "p?a=x&b=y" the rest is
  // "x&b=y", giving clip "x" and skin "y".
  paths.media = rest.substr(0, amp);
  if (amp != std::u16string::npos) {
    const size_t second = rest.find(u'=');
    if (second != std::u16string::npos) paths.skin = rest.substr(second + 1);
  }
  paths.player = Unescaped(paths.player);
  paths.media = Unescaped(paths.media);
  paths.skin = Unescaped(paths.skin);
  return paths;
}

}  // namespace vlmx
