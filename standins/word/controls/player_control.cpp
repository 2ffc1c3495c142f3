/*
 * Holds the player's properties as a name-to-text bag, which is also the form in which they are
 * persisted. Setters end in Set, which stores the value and writes the whole bag through the site.
 * Setting the poster path also stores the picture's bytes as hex. On construction those bytes are
 * written to a temporary file if the path no longer leads to a file.
 */
#include "standins/word/controls/player_control.h"

#include <cstdio>
#include <memory>

#include "platform/win/files.h"
#include "platform/win/temp_folder.h"
#include "standins/word/core/errors.h"

namespace standins::word {

namespace p = controls::player;

namespace {

/// The persisted bytes of the poster picture.
constexpr char16_t kPosterBytes[] = u"BaseData";
constexpr std::u16string_view kPosterPrefix = u"Pgl";
/// Pictures larger than this are not kept with the control.
constexpr size_t kLargestPoster = size_t{64} << 20;

std::optional<std::string> ReadFile(const std::u16string& path) {
  // The deleter closes the file on every return path and is not run for a null handle.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
    bytes.append(buffer, read);
    // Checked after each block, so an oversized file is given up at most one buffer past the limit
    // instead of being read to its end. A file of exactly the limit is accepted.
    if (bytes.size() > kLargestPoster) return std::nullopt;
  }
  return bytes;
}

/// A file of the control's own in the temporary folder with the bytes; empty when none was made.
std::u16string WriteTemporaryFile(const std::string& bytes) {
  std::u16string path;
  if (win::GetTempFileNameW(win::GetTempPathW(), kPosterPrefix, 0, &path) == 0) return {};
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"wb"), &std::fclose);
  // A short write counts as failure, so that a truncated picture is not taken for the poster.
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
  return path;
}

}  // namespace

PlayerControl::PlayerControl(ControlSite site, ControlProperties properties)
    : site_(std::move(site)), properties_(std::move(properties)) {
  // Must follow the member initialisers, since it reads and may change the bag they fill.
  RestorePoster();
}

const com::MemberTable& PlayerControl::Members() {
  using M = com::Member<PlayerControl>;
  static const com::MemberTable table(
      u"TremoluxGlint",
      {M::Get(p::GlintVersion, &PlayerControl::GlintVersion),
       M::Property(p::Base, &PlayerControl::Base, &PlayerControl::SetBase),
       M::Get(p::Movie, &PlayerControl::Movie), M::Method(p::LoadMovie, &PlayerControl::LoadMovie),
       M::Property(p::BackgroundColor, &PlayerControl::BackgroundColor, &PlayerControl::SetBackgroundColor)});
  return table;
}

void PlayerControl::SetBase(std::u16string path) {
  // An unreadable file is treated like an empty path: the path is still stored, but without a
  // picture.
  const std::optional<std::string> picture = path.empty() ? std::nullopt : ReadFile(path);
  if (picture) {
    properties_.values[kPosterBytes] = HexOfBytes(*picture);
  } else {
    // Bytes of an earlier poster must not stay behind under the new path, or a later restore would
    // show the wrong picture.
    properties_.values.erase(kPosterBytes);
  }
  // Comes after the bytes are settled because Set persists the bag; path and picture thus reach
  // the part in one write.
  Set(p::Base, std::move(path));
}

// Only the session's own copy changes: the persisted path stays the one the control was given.
void PlayerControl::RestorePoster() {
  const std::u16string base = Value(p::Base);
  const auto bytes = properties_.values.find(kPosterBytes);
  // A file that exists at the path wins over the stored bytes, even if its content has changed
  // since.
  if (base.empty() || bytes == properties_.values.end() || win::PathFileExistsW(base)) return;
  const std::optional<std::string> picture = BytesOfHex(bytes->second);
  if (!picture) return;
  // The value goes straight into the bag and not through Set, so creating a control does not by
  // itself rewrite the part or mark the document changed.
  if (std::u16string copy = WriteTemporaryFile(*picture); !copy.empty())
    properties_.values[std::u16string(p::Base)] = copy;
}

// Only layer 0 exists: the player shows one movie.
void PlayerControl::LoadMovie(int32_t layer, std::u16string url) {
  if (layer != 0) Fail(com::E_INVALIDARG, "the player has only layer 0");
  Set(p::Movie, std::move(url));
}

int32_t PlayerControl::BackgroundColor() {
  // The colour is kept as decimal text: "16711680" reads back as 0xFF0000. Characters other than
  // digits are skipped, and a missing value gives 0.
  const std::u16string text = Value(p::BackgroundColor);
  int32_t color = 0;
  for (const char16_t c : text)
    if (c >= u'0' && c <= u'9') color = color * 10 + (c - u'0');
  return color;
}

void PlayerControl::SetBackgroundColor(int32_t color) {
  // The upper bound, 16777215, is included.
  if (color < 0 || color > 0xFFFFFF) Fail(com::E_INVALIDARG, "a colour is 0xRRGGBB");
  const std::string digits = std::to_string(color);
  Set(p::BackgroundColor, std::u16string(digits.begin(), digits.end()));
}

// A property that was never set and one set to empty text look the same to callers.
std::u16string PlayerControl::Value(std::u16string_view name) const {
  const auto found = properties_.values.find(std::u16string(name));
  return found == properties_.values.end() ? std::u16string() : found->second;
}

void PlayerControl::Set(std::u16string_view name, std::u16string value) {
  properties_.values[std::u16string(name)] = std::move(value);
  site_.Persist(properties_);
}

}  // namespace standins::word
