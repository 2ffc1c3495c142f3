/*
 * Matches font requests to installed faces through fontconfig and remembers the answers. The
 * public lookups take the mutex and call the Locked methods, which expect it to be held and must
 * not take it again, as it is not recursive. MatchLocked picks the primary face and records a
 * substitution when the family is a foreign one; FallbackLocked walks a sorted candidate list for
 * a character the primary face lacks. NoteDrawn later adds to those records the families that drew
 * the text, and Substitutions reports them.
 */
#include "standins/layout/fonts/font_resolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/win/text.h"
#include "standins/layout/fonts/font_aliases.h"
#include "standins/layout/fonts/font_kind.h"

namespace standins::layout {

// The installed faces in fontconfig's order of preference for one request.
struct FontResolver::Candidates {
  // Owned by this struct; it stays null without a configuration or when the sort yields nothing,
  // which FallbackLocked treats as no candidates.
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

/// A pattern for `family` (any family when empty) in the request's weight and slant, whose
/// faces cover `language` when one is given, with fontconfig's substitutions made.
PatternPtr StyledPattern(FcConfig* config, const std::string& family, const FontRequest& request,
                         const char* language) {
  PatternPtr pattern(FcPatternCreate());
  if (!family.empty())
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (*language != '\0') {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    // The pattern has stored its own copy of the set, so this one is released here.
    FcLangSetDestroy(languages);
  }
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions must run before the pattern is matched or sorted: the first applies the
  // configuration's rules, the second fills in what is still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

PatternPtr PatternFor(FcConfig* config, const FontRequest& request) {
  // Asks for the metric-compatible family at once: a request for "Calibri" searches for "Carlito".
  return StyledPattern(config, win::Utf16ToUtf8(MetricCompatibleFamily(request.family)), request, "");
}

/// What stands in for a family that is not installed: the nearest face of the family's kind.
PatternPtr KindPatternFor(FcConfig* config, const FontRequest& request) {
  // For "SimSun", for example, this searches "sans-serif" with the language "zh-cn".
  const FontKind kind = KindOfFamily(request.family, request.declaredKind);
  return StyledPattern(config, GenericFamily(kind), request, LanguageOf(kind));
}

// Takes the first family name listed and copies it, since the string belongs to the pattern and
// dies with it.
std::string FamilyOf(FcPattern* pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(family);
}

bool SameFamily(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts keep bytes above 127 from reaching tolower as negative values, which would
           // be undefined.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// `value` keeps the fallback when the pattern has no such integer.
int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

}  // namespace

FontResolver::FontResolver() : config_(FcInitLoadConfigAndFonts()) {}

FontResolver::~FontResolver() {
  // The font sets go before the configuration they came from; as a member, the map would otherwise
  // be destroyed only after this body had run.
  candidates_.clear();
  if (config_ != nullptr) FcConfigDestroy(config_);
}

FontResolver& FontResolver::Shared() {
  static FontResolver resolver;
  return resolver;
}

const ResolvedFace& FontResolver::Primary(const FontRequest& request) {
  std::lock_guard lock(mutex_);
  return PrimaryLocked(request);
}

// Nothing is ever taken out of the maps, and their nodes stay put as they grow, so a reference
// into them outlives the lock.
const ResolvedFace& FontResolver::ForCharacter(const FontRequest& request, char32_t codepoint) {
  std::lock_guard lock(mutex_);
  const ResolvedFace& primary = PrimaryLocked(request);
  // Returns before touching the fallback cache, so characters that the primary face covers take no
  // entry there.
  if (primary.face == nullptr || primary.face->HasGlyph(codepoint)) return primary;
  const CharacterKey key{request, codepoint};
  auto found = fallbacks_.find(key);
  if (found != fallbacks_.end()) return found->second;
  ResolvedFace fallback = FallbackLocked(request, codepoint);
  // A search without result is stored as the primary face, so the candidates are not walked again
  // for the same character.
  if (fallback.face == nullptr) fallback = primary;
  return fallbacks_.emplace(key, std::move(fallback)).first->second;
}

std::vector<FontSubstitution> FontResolver::Substitutions() {
  std::lock_guard lock(mutex_);
  std::vector<FontSubstitution> all;
  for (const auto& [requested, substitution] : substitutions_) {
    // A family laid out but never drawn is named with the face that would have drawn it.
    all.push_back({requested, substitution.drawnBy.empty() ? std::vector<std::string>{substitution.primary}
                                                           : substitution.drawnBy});
  }
  return all;
}

void FontResolver::NoteDrawn(const std::vector<std::pair<FontRequest, FaceRef>>& drawn) {
  std::lock_guard lock(mutex_);
  for (const auto& [request, face] : drawn) {
    const auto substitution = substitutions_.find(request.family);
    const auto family = familyOf_.find(face.get());
    // Skips families that were not substituted and faces that this resolver did not hand out; a
    // null face is not in familyOf_ either.
    if (substitution == substitutions_.end() || family == familyOf_.end()) continue;
    std::vector<std::string>& drawnBy = substitution->second.drawnBy;
    // Adds each family once, which keeps the list in order of first use.
    if (std::find(drawnBy.begin(), drawnBy.end(), family->second) == drawnBy.end())
      drawnBy.push_back(family->second);
  }
}

// Either name will do: for "Arial", both "Arial" itself and "Liberation Sans" count as the
// requested family.
bool FontResolver::IsRequestedFamily(const FontRequest& request, const std::string& family) {
  return SameFamily(win::Utf16ToUtf8(request.family), family) ||
         SameFamily(win::Utf16ToUtf8(MetricCompatibleFamily(request.family)), family);
}

const ResolvedFace& FontResolver::PrimaryLocked(const FontRequest& request) {
  auto found = primaries_.find(request);
  if (found != primaries_.end()) return found->second;
  // An empty result is kept too, so a request that failed is not matched again.
  return primaries_.emplace(request, MatchLocked(request)).first->second;
}

ResolvedFace FontResolver::MatchLocked(const FontRequest& request) {
  if (config_ == nullptr) return {};
  FcResult result = FcResultNoMatch;
  // fontconfig answers with its closest font even when the family is quite different, so success
  // alone does not show that the family is installed.
  PatternPtr match(FcFontMatch(config_, PatternFor(config_, request).get(), &result));
  if (match == nullptr) return {};
  // A metric-compatible face stands in on purpose and lays the text out the same way; any other
  // family is replaced by one of the requested family's kind, not by what fontconfig's aliases
  // make of the name (a calligraphic italic for an informal sans, a Latin face for a CJK one).
  const bool substituted = !request.family.empty() && !IsRequestedFamily(request, FamilyOf(match.get()));
  if (substituted) {
    PatternPtr kindMatch(FcFontMatch(config_, KindPatternFor(config_, request).get(), &result));
    // Without a match by kind, the first match stays in use.
    if (kindMatch != nullptr) match = std::move(kindMatch);
  }
  // `file` will point into `match`, which must therefore live until the face is loaded.
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  ResolvedFace resolved;
  resolved.face = faces_.Get(reinterpret_cast<const char*>(file), IntegerOf(match.get(), FC_INDEX, 0));
  if (resolved.face == nullptr) return {};
  familyOf_.emplace(resolved.face.get(), FamilyOf(match.get()));
  // Keyed by family alone, and emplace leaves an existing entry as it is: if the regular style
  // came first, a later bold request changes neither its primary family nor its drawnBy list.
  if (substituted) substitutions_.emplace(request.family, Substitution{FamilyOf(match.get()), {}});
  // A demi-bold face counts as bold enough, while a medium one is thickened; a face without a
  // stated weight is taken as regular.
  resolved.syntheticBold =
      request.bold && IntegerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
  // An oblique face passes for italic; only an upright one is slanted.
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
    // FcTrue trims the list, dropping fonts that add no characters to those before them. Sorting
    // covers the installed fonts, so it is done once per request and not per character.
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
    // The listed character set is checked first, so that files which cannot help are not loaded.
    if (!FcCharSetHasChar(charset, codepoint)) continue;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FaceRef face = faces_.Get(reinterpret_cast<const char*>(file), IntegerOf(font, FC_INDEX, 0));
    // The loaded face has the last word, by the same test that ForCharacter puts to the primary
    // face.
    if (face == nullptr || !face->HasGlyph(codepoint)) continue;
    familyOf_.emplace(face.get(), FamilyOf(font));
    ResolvedFace resolved;
    resolved.face = std::move(face);
    resolved.syntheticBold =
        request.bold && IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    resolved.syntheticItalic = request.italic && IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    return resolved;
  }
  // The null face tells ForCharacter to fall back on the primary one.
  return {};
}

}  // namespace standins::layout
