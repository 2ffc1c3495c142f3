#include "standins/layout/fonts/font_resolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/win/text.h"
#include "standins/layout/fonts/font_aliases.h"

namespace standins::layout {

// The installed faces in fontconfig's order of preference for one request.
struct FontResolver::Candidates {
  FcFontSet* sorted = nullptr;
  ~Candidates() {
    if (sorted != nullptr) FcFontSetDestroy(sorted);
  }
};

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

PatternPtr PatternFor(FcConfig* config, const FontRequest& request) {
  PatternPtr pattern(FcPatternCreate());
  const std::string family = win::Utf16ToUtf8(MetricCompatibleFamily(request.family));
  if (!family.empty())
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::string FamilyOf(FcPattern* pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

bool SameFamily(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

}  // namespace

FontResolver::FontResolver() : config_(FcInitLoadConfigAndFonts()) {}

FontResolver::~FontResolver() {
  candidates_.clear();
  if (config_ != nullptr) FcConfigDestroy(config_);
}

FontResolver& FontResolver::Shared() {
  static FontResolver resolver;
  return resolver;
}

ResolvedFace FontResolver::Primary(const FontRequest& request) {
  std::lock_guard lock(mutex_);
  return PrimaryLocked(request);
}

ResolvedFace FontResolver::ForCharacter(const FontRequest& request, char32_t codepoint) {
  std::lock_guard lock(mutex_);
  ResolvedFace primary = PrimaryLocked(request);
  if (primary.face == nullptr || primary.face->HasGlyph(codepoint)) return primary;
  const CharacterKey key{request, codepoint};
  auto found = fallbacks_.find(key);
  if (found != fallbacks_.end()) return found->second;
  ResolvedFace fallback = FallbackLocked(request, codepoint);
  if (fallback.face == nullptr) fallback = primary;
  fallbacks_.emplace(key, fallback);
  return fallback;
}

std::vector<FontSubstitution> FontResolver::Substitutions() {
  std::lock_guard lock(mutex_);
  std::vector<FontSubstitution> all;
  for (const auto& [requested, used] : substitutions_) all.push_back({requested, used});
  return all;
}

ResolvedFace FontResolver::PrimaryLocked(const FontRequest& request) {
  auto found = primaries_.find(request);
  if (found != primaries_.end()) return found->second;
  ResolvedFace resolved = MatchLocked(request);
  primaries_.emplace(request, resolved);
  return resolved;
}

ResolvedFace FontResolver::MatchLocked(const FontRequest& request) {
  if (config_ == nullptr) return {};
  PatternPtr pattern = PatternFor(config_, request);
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config_, pattern.get(), &result));
  if (match == nullptr) return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  const std::string family = FamilyOf(match.get());
  // A metric-compatible face stands in on purpose and lays the text out the same way.
  if (!request.family.empty() && !SameFamily(win::Utf16ToUtf8(request.family), family) &&
      !SameFamily(win::Utf16ToUtf8(MetricCompatibleFamily(request.family)), family))
    substitutions_.emplace(request.family, family);
  ResolvedFace resolved;
  resolved.face = faces_.Get(reinterpret_cast<const char*>(file), IntegerOf(match.get(), FC_INDEX, 0));
  resolved.syntheticBold =
      request.bold && IntegerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
  resolved.syntheticItalic =
      request.italic && IntegerOf(match.get(), FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
  return resolved;
}

FontResolver::Candidates& FontResolver::CandidatesLocked(const FontRequest& request) {
  auto found = candidates_.find(request);
  if (found != candidates_.end()) return *found->second;
  auto candidates = std::make_unique<Candidates>();
  if (config_ != nullptr) {
    PatternPtr pattern = PatternFor(config_, request);
    FcResult result = FcResultNoMatch;
    candidates->sorted = FcFontSort(config_, pattern.get(), FcTrue, nullptr, &result);
  }
  return *candidates_.emplace(request, std::move(candidates)).first->second;
}

ResolvedFace FontResolver::FallbackLocked(const FontRequest& request, char32_t codepoint) {
  const Candidates& candidates = CandidatesLocked(request);
  if (candidates.sorted == nullptr) return {};
  for (int i = 0; i < candidates.sorted->nfont; ++i) {
    FcPattern* font = candidates.sorted->fonts[i];
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
    if (!FcCharSetHasChar(charset, codepoint)) continue;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FaceRef face = faces_.Get(reinterpret_cast<const char*>(file), IntegerOf(font, FC_INDEX, 0));
    if (face == nullptr || !face->HasGlyph(codepoint)) continue;
    ResolvedFace resolved;
    resolved.face = std::move(face);
    resolved.syntheticBold =
        request.bold && IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    resolved.syntheticItalic = request.italic && IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    return resolved;
  }
  return {};
}

}  // namespace standins::layout
