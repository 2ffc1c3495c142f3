/*
 * Defines the Find and Replacement members that hand out other wrapper types, here where those
 * types are complete, and the Execute overload that passes its arguments by position.
 */
#include "platform/word/find.h"

#include "platform/word/all.h"

namespace word {

word::Font Replacement::Font() const { return Get<word::Font>(u"Font"); }
word::Font Find::Font() const { return Get<word::Font>(u"Font"); }
word::ParagraphFormat Find::ParagraphFormat() const { return Get<word::ParagraphFormat>(u"ParagraphFormat"); }
word::Replacement Find::Replacement() const { return Get<word::Replacement>(u"Replacement"); }
// The two kOmitted hold places five and six, for which FindArguments has no field; without them
// `forward` would land in the fifth place.
bool Find::Execute(const FindArguments& arguments) const {
  // Execute's positions: FindText, MatchCase, MatchWholeWord, MatchWildcards, MatchSoundsLike,
  // MatchAllWordForms, Forward, Wrap, Format, ReplaceWith, Replace.
  return Call<bool>(u"Execute", arguments.findText, arguments.matchCase, arguments.matchWholeWord,
                    arguments.matchWildcards, com::kOmitted, com::kOmitted, arguments.forward, arguments.wrap,
                    arguments.format, arguments.replaceWith, arguments.replace);
}

}  // namespace word
