// Finds the installed face for a requested family and style, and a face for each character the
// requested one lacks.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standins/fontconfig/fontconfig_user.h"
#include "standins/layout/fonts/face_cache.h"
#include "standins/layout/fonts/font_face.h"
#include "standins/layout/fonts/font_request.h"

struct _FcConfig;
struct _FcFontSet;

namespace standins::layout {

/// A face chosen for a request, with the style the face itself lacks.
struct ResolvedFace {
  FaceRef face;
  bool syntheticBold = false;    ///< Bold was asked for and the face is regular.
  bool syntheticItalic = false;  ///< Italic was asked for and the face is upright.

  bool operator==(const ResolvedFace& other) const { return face == other.face; }
};

/// A family the document asks for that is drawn with other installed ones, which are not its
/// metric-compatible stand-in.
struct FontSubstitution {
  std::u16string requested;
  std::vector<std::string> drawnBy;  ///< the families whose faces drew its text, in order of use
};

/// Font resolution through fontconfig, with caches; safe to share between threads.
class FontResolver {
 public:
  FontResolver();
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  /// The resolver that every layout of this process shares.
  static FontResolver& Shared();

  /// The best installed face for `request`; null only when no font is installed at all. The
  /// answer is kept for the resolver's life, so callers hold it by reference: copies of its
  /// shared face, made per character on every shaping thread, all count the same few faces.
  const ResolvedFace& Primary(const FontRequest& request);
  /// The face that draws `codepoint` for `request`: the primary face when it covers it, else the
  /// nearest installed face that does, else the primary face (which then shows its missing glyph).
  /// Kept for the resolver's life, as `Primary`'s.
  const ResolvedFace& ForCharacter(const FontRequest& request, char32_t codepoint);
  /// Every requested family that this resolver matched with a face of another family, so far,
  /// with the families that drew its text; metric-compatible stand-ins are not counted.
  std::vector<FontSubstitution> Substitutions();
  /// Notes which face drew text asked for in which family (one pair per piece of text).
  void NoteDrawn(const std::vector<std::pair<FontRequest, FaceRef>>& drawn);

 private:
  struct Candidates;
  using CharacterKey = std::pair<FontRequest, char32_t>;
  struct CharacterKeyHash {
    std::size_t operator()(const CharacterKey& key) const noexcept {
      return FontRequestHash{}(key.first) ^ (static_cast<std::size_t>(key.second) * 0x9E3779B97F4A7C15ull);
    }
  };

  /// A substituted family: the face that stands in for it, and the families that drew its text.
  struct Substitution {
    std::string primary;
    std::vector<std::string> drawnBy;
  };

  static bool IsRequestedFamily(const FontRequest& request, const std::string& family);
  ResolvedFace MatchLocked(const FontRequest& request);
  const ResolvedFace& PrimaryLocked(const FontRequest& request);
  Candidates& CandidatesLocked(const FontRequest& request);
  ResolvedFace FallbackLocked(const FontRequest& request, char32_t codepoint);

  std::mutex mutex_;
  fontconfig::FontconfigUser fontconfig_;  ///< outlives config_, whose caches fontconfig frees
  _FcConfig* config_;
  FaceCache faces_;
  std::unordered_map<FontRequest, ResolvedFace, FontRequestHash> primaries_;
  std::unordered_map<FontRequest, std::unique_ptr<Candidates>, FontRequestHash> candidates_;
  std::unordered_map<CharacterKey, ResolvedFace, CharacterKeyHash> fallbacks_;
  std::map<std::u16string, Substitution> substitutions_;
  std::unordered_map<const FontFace*, std::string> familyOf_;  ///< faces_ keeps each face alive
};

}  // namespace standins::layout
