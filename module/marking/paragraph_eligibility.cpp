/*
 * Decides whether the paragraph at the Selection may take a mark, by looking for its style name in
 * a string gathered from the headers and footers of its section. CanMarkParagraph reads the style
 * and asks CollectSectionFieldTargets for that string; the first request for a section walks its
 * fields through ScanSection and ScanStoryFields, and later ones reuse the text stored in the
 * context. The heading prefix is kept there too, so neither notices later changes to the document.
 * A scan moves Word's view, which ViewStateKeeper then restores.
 */
#include "module/marking/paragraph_eligibility.h"

#include <cwctype>

#include "module/capture/xref_field_parser.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "platform/com/dispatch_client.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Word's built-in style id of Heading n is -(n + 1).
constexpr int32_t kBuiltInHeading1 = -2;
/// The style-options method that tells whether the add-in flags a style for bookmarks.
constexpr com::DISPID kStyleFlagMethod = 7;
// Lower case with its trailing space, because it is compared with a lowered and trimmed field
// code.
constexpr std::u16string_view kStyleRefPrefix = u"styleref ";

char16_t Lower(char16_t c) { return static_cast<char16_t>(std::towlower(static_cast<wint_t>(c))); }

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

// Asks for the style by number, so it works whatever language Word names its styles in. A missing
// document or style throws E_POINTER.
std::u16string LocalNameOfBuiltIn(const DocPrepContext& context, int32_t id) {
  if (!context.document) throw com::Error(com::E_POINTER, "no Word document");
  const word::Styles styles = word::Document(context.document).Styles();
  const com::Dispatch style(styles.Get<com::Ptr<com::IDispatch>>(u"Item", id));
  if (!style) throw com::Error(com::E_POINTER, "no built-in style");
  return style.Get<std::u16string>(u"NameLocal");
}

/// The local name of the heading style that a numbered STYLEREF code ("STYLEREF 2") names.
std::u16string StyleRefHeadingName(const DocPrepContext& context, std::u16string_view code) {
  std::u16string text;
  for (char16_t c : code) text.push_back(Lower(c));
  const size_t first = text.find_first_not_of(u" \t\r\n\v\f");
  if (first == std::u16string::npos) return {};
  text = text.substr(first, text.find_last_not_of(u" \t\r\n\v\f") - first + 1);
  if (text.rfind(kStyleRefPrefix, 0) != 0 || text.size() <= kStyleRefPrefix.size()) return {};
  // Only this one character counts: "styleref 2 \n" gives 2, while a quoted style name begins with
  // a quotation mark and yields an empty result.
  const char16_t digit = text[kStyleRefPrefix.size()];
  if (digit < u'1' || digit > u'9') return {};
  // For "STYLEREF 2" the digit's distance from '1' is 1, so the id is -2 - 1 = -3, Heading 2.
  return LocalNameOfBuiltIn(context, kBuiltInHeading1 - (digit - u'1'));
}

bool IsReferenceField(word::WdFieldType type) {
  return type == word::WdFieldType::Ref || type == word::WdFieldType::StyleRef;
}

/// The codes and target styles of one header or footer's fields, last field first.
void ScanStoryFields(const DocPrepContext& context, const word::Range& story, std::u16string& codes,
                     std::u16string& styles) {
  const word::Document document(context.document);
  for (int32_t k = story.Fields().Count(); k >= 1; --k) {
    const word::Field field = story.Fields().Item(k);
    const word::WdFieldType type = field.Type();
    if (IsReferenceField(type)) {
      const std::u16string code = field.Code().Text();
      AddTargetPiece(codes, code);
      AddTargetPiece(codes, StyleRefHeadingName(context, code));
    }
    bool isTocHyperlink = false;
    const std::u16string target = ParseXRefField(document, field, &isTocHyperlink);
    word::Range reached;
    // The target is reached by bookmark name when the parser found one, otherwise by a plain GoTo
    // for REF and STYLEREF. For other fields `reached` stays empty and no style is added.
    if (!target.empty())
      reached = field.Result().GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, target);
    else if (IsReferenceField(type))
      reached = word::Range(field.Result().Call<com::Ptr<com::IDispatch>>(u"GoTo"));
    if (reached && reached.StyleValue().Type() == com::VT_DISPATCH)
      AddTargetPiece(styles, StyleNameOf(reached.StyleValue()));
  }
}

/// The view and selection that a header scan moves, put back when it ends normally.
class ViewStateKeeper {
 public:
  explicit ViewStateKeeper(const word::Document& document)
      : window_(document.ActiveWindow()),
        seekView_(window_.View().SeekView()),
        selection_(window_.Selection()),
        start_(selection_.Start()),
        end_(selection_.End()),
        range_(selection_.Range()) {}
  void Moved(word::WdSeekView view) {
    window_.View().SetSeekView(view);
    moved_ = true;
  }
  void PutBack() const {
    // A request answered from the stored strings moved nothing, so the user's selection is left
    // untouched.
    if (!moved_) return;
    window_.View().SetSeekView(seekView_);
    // Start and End are offsets within one story, so the saved range is selected first to return
    // to the right story before they are set.
    range_.Select();
    selection_.SetStart(start_);
    selection_.SetEnd(end_);
  }

 private:
  // Members are initialised in this order, and the later ones read window_ and selection_, so
  // those two must stay ahead of their users.
  word::Window window_;
  word::WdSeekView seekView_;
  word::Selection selection_;
  int32_t start_;
  int32_t end_;
  word::Range range_;
  bool moved_ = false;
};

void ScanSection(DocPrepContext& context, int32_t sectionIndex, ViewStateKeeper& view) {
  // The context's vectors count sections from 0, Word's collection from 1.
  const word::Section section = word::Document(context.document).Sections().Item(sectionIndex + 1);
  std::u16string codes;
  std::u16string styles;
  for (const bool headers : {true, false}) {
    const word::HeadersFooters stories = headers ? section.Headers() : section.Footers();
    for (int32_t j = 1; j <= stories.Count(); ++j) {
      // Each header or footer is guarded by itself: a COM failure costs only the rest of that
      // story, and the pieces gathered before it stay.
      Swallow(ErrorKinds::Com, "CollectSectionFieldTargets", [&] {
        const word::HeaderFooter story = stories.Item(static_cast<word::WdHeaderFooterIndex>(j));
        if (!story.Exists()) return;
        ScanStoryFields(context, story.Range(), codes, styles);
        // Word numbers the header views 1 to 3 and the footer views 4 to 6 in the order of the
        // story index, so the first-page footer, index 2, is view 5.
        view.Moved(static_cast<word::WdSeekView>(headers ? j : j + 3));
      });
    }
  }
  // Stored even when nothing was found: an entry that holds a value, though an empty one, counts
  // as scanned and is not walked again.
  context.sectionFieldTargets[sectionIndex] = codes;
  context.sectionTargetStyles[sectionIndex] = styles;
}

bool StyleFlaggedByAddin(const std::u16string& name) {
  const CConversionContext& request = marking::Request();
  if (!request.settings.styleOptions) throw com::Error(com::E_POINTER, "no style options");
  const com::Dispatch options(com::Ptr<com::IDispatch>(request.settings.styleOptions.Get()));
  return options.Call<bool>(kStyleFlagMethod, com::Bstr(name));
}

}  // namespace

std::u16string StyleNameOf(const com::Variant& value) {
  if (value.Type() == com::VT_BSTR) return com::FromVariant<std::u16string>(value);
  if (value.Type() != com::VT_DISPATCH) return {};
  const com::Dispatch style(com::FromVariant<com::Ptr<com::IDispatch>>(value));
  return style ? style.Get<std::u16string>(u"NameLocal") : std::u16string();
}

// Presence is a substring test, so "Heading 1" is not added when "Heading 10" is held.
// CanMarkParagraph searches the same way and still finds the shorter name.
void AddTargetPiece(std::u16string& targets, std::u16string_view piece) {
  if (piece.empty()) return;
  if (targets.empty()) {
    targets = piece;
  } else if (targets.find(piece) == std::u16string::npos) {
    targets += u';';
    targets += piece;
  }
}

bool IsHeadingStyleName(DocPrepContext& context, std::u16string_view name) {
  if (context.headingPrefix.empty()) {
    const std::u16string heading1 = LocalNameOfBuiltIn(context, kBuiltInHeading1);
    // "Heading 1" gives "Heading " with its space, so "heading 3" matches and a style called just
    // "Heading" does not.
    const size_t one = heading1.find(u'1');
    context.headingPrefix = one == std::u16string::npos ? std::u16string() : heading1.substr(0, one);
  }
  return StartsWithIgnoringCase(name, context.headingPrefix);
}

std::u16string CollectSectionFieldTargets(DocPrepContext& context, int32_t sectionIndex,
                                          bool withTargetStyles) {
  const word::Document document(context.document);
  const int32_t sections = document.Sections().Count();
  // Both vectors take their size together at the first call, and the range test below goes by that
  // size.
  if (context.sectionFieldTargets.empty()) {
    context.sectionFieldTargets.resize(sections);
    context.sectionTargetStyles.resize(sections);
  }
  if (sectionIndex < 0 || sectionIndex >= static_cast<int32_t>(context.sectionFieldTargets.size())) return {};
  // Must be built before the scan, since its constructor records the view and selection to return
  // to.
  ViewStateKeeper view(document);
  if (!context.sectionFieldTargets[sectionIndex]) ScanSection(context, sectionIndex, view);
  std::u16string result = *context.sectionFieldTargets[sectionIndex];
  const std::u16string& styles = *context.sectionTargetStyles[sectionIndex];
  // An empty styles string is found in any string, so it appends nothing. With no codes and the
  // style "Title" the result is ";Title", which still serves a substring search.
  if (withTargetStyles && result.find(styles) == std::u16string::npos) result += u";" + styles;
  view.PutBack();
  return result;
}

bool CanMarkParagraph(DocPrepContext& context, const word::Selection& selection, bool skipHeadings,
                      bool textMarkerPass, bool* isTocStyle) {
  // A failed read gives 0, which is not the Arabic id, so the paragraph goes on to the other
  // tests.
  const int32_t language =
      SwallowOr(ErrorKinds::Com, "CanMarkParagraph", 0, [&] { return selection.LanguageID(); });
  if (textMarkerPass && language == kLanguageArabic) return false;
  // Each refusal below returns at once, so when an error arrives no test has refused yet and the
  // answer is true.
  return SwallowOr(ErrorKinds::Any, "CanMarkParagraph", true, [&] {
    const word::Range range = selection.Range();
    const com::Variant style = range.Paragraphs().Item(1).StyleValue();
    const std::u16string name = StyleNameOf(style);
    if (skipHeadings && IsHeadingStyleName(context, name)) return false;
    // A nameless style must leave here: searching for an empty name succeeds in any string and
    // would refuse the paragraph.
    if (name.empty()) return true;
    // Not written when a heading was refused or the name was empty, so the caller must initialise
    // it.
    if (isTocStyle != nullptr) *isTocStyle = StartsWithIgnoringCase(name, u"TOC");
    const int32_t section = range.Sections().Item(1).Index();
    // Passes that type text also compare with the styles of the field targets; others see only
    // codes and heading names. A code such as "STYLEREF Title" is enough to refuse the style
    // "Title".
    if (CollectSectionFieldTargets(context, section - 1, textMarkerPass).find(name) != std::u16string::npos)
      return false;
    if (marking::Request().settings.bookmarkPlacement == marking::kBookmarkModePageOrder)
      return !StyleFlaggedByAddin(name);
    return true;
  });
}

}  // namespace vlmx
