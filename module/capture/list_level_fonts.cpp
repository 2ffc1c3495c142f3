/*
 * Visits each level of each list template in the document and, where the level's font reports a
 * colour, resets the font and writes its name back.
 */
#include "module/capture/list_level_fonts.h"

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

void ResetLevelFont(const word::ListLevel& level) {
  const word::Font font = level.Font();
  const int32_t colour =
      SwallowOr(ErrorKinds::Com, "ResetListLevelFonts", word::kUndefined, [&] { return font.Color(); });
  // A failed colour read also yields kUndefined, so such a level is left as it is.
  if (colour == word::kUndefined) return;
  // The copy is taken before Reset, which would lose the level's own font name along with the
  // colour.
  const word::Font kept = font.Duplicate();
  font.Reset();
  Swallow(ErrorKinds::Com, "ResetListLevelFonts", [&] { font.SetName(kept.Name()); });
}

}  // namespace

void ResetListLevelFonts(DocPrepContext& context) {
  const word::Document document(context.document);
  document.Paragraphs().Item(1).Range().Characters().Item(1).Select();
  const word::ListTemplates templates = document.ListTemplates();
  for (int32_t t = 1, n = templates.Count(); t <= n; ++t) {
    const word::ListLevels levels = templates.Item(t).ListLevels();
    for (int32_t l = 1, m = levels.Count(); l <= m; ++l) ResetLevelFont(levels.Item(l));
  }
}

}  // namespace vlmx
