/*
 * Readies the open Word document: closes an extra pane, reads the hyperlink base into the
 * preparation context, and locks fields so that their shown results stay put. PrepassStoryRanges
 * decides once whether page-count fields need treatment, then sends the main text and the note
 * stories through LockFields, and the text frames too unless told to skip them. The text frames
 * are reached by a shape walk that resumes from a cursor.
 */
#include "module/marking/document_preparation.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/field_walk.h"
#include "module/marking/marking_settings.h"
#include "module/marking/shape_walk.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/addin/settings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Built-in document property 29: the hyperlink base.
constexpr int32_t kHyperlinkBaseProperty = 29;

word::Document DocumentOf(const CConversionContext& context) {
  if (!context.wordDocument) throw com::Error(com::E_POINTER, "no Word document");
  return word::Document(context.wordDocument);
}

/// Reads a property late-bound by name; false when Word refuses.
bool ReadByName(com::IDispatch* object, const char16_t* name, com::Variant& result, bool isMethod,
                int32_t argument = 0) {
  const com::HRESULT hr = isMethod
                              ? DispatchCallMethodByName(object, name, result.Out(), 1, com::VT_I4, argument)
                              : DispatchGetPropertyByName(object, name, result.Out(), 0);
  return com::SUCCEEDED(hr);
}

bool NumPagesFixOn(const CConversionContext& request) {
  return GetSetting(AddinSettings(), addin::settings::EngineRoute) != 0 &&
         marking::WordVersion(request) >= marking::kWord2007;
}

// Word does not update a locked field, so REF and STYLEREF fields keep the result they show now.
// Page-count fields are touched only in text frames and only with the fix on; in the other stories
// they stay unlocked.
void LockFields(const word::Range& story, bool textFrame, bool numPagesFix) {
  ForEachField(story.Fields(), [&](const word::Field& field) {
    const word::WdFieldType type = field.Type();
    if (type == word::WdFieldType::Ref || type == word::WdFieldType::StyleRef) {
      field.SetLocked(true);
    } else if (numPagesFix && textFrame && type == word::WdFieldType::NumPages) {
      // The update has to come before the lock, which would otherwise freeze an outdated page
      // count.
      field.Call<bool>(u"Update");
      field.SetLocked(true);
    }
  });
}

void LockTextFrameFields(const word::Document& document, bool numPagesFix) {
  ShapeWalkCursor cursor;
  word::Range text;
  // Only the first step of the walk is guarded: if Word fails there, no text frame is handled. An
  // index of -1 starts the walk, each returned index resumes it, and a negative one ends it.
  const bool started = Swallow(ErrorKinds::Com, "PrepassStoryRanges", [&] {
    cursor.lastIndex = WalkShapesAndCanvases(document, -1, text, cursor.canvasItem, cursor.groupItem);
  });
  while (started && cursor.lastIndex >= 0) {
    LockFields(text, true, numPagesFix);
    cursor.lastIndex =
        WalkShapesAndCanvases(document, cursor.lastIndex, text, cursor.canvasItem, cursor.groupItem);
  }
}

/// A document without notes has no note story, which Word would refuse to return.
bool LacksNoteStory(const word::Document& document, word::WdStoryType type) {
  if (type == word::WdStoryType::Footnotes) return document.Footnotes().Count() == 0;
  if (type == word::WdStoryType::Endnotes) return document.Endnotes().Count() == 0;
  return false;
}

}  // namespace

void CloseSpecialPane(CConversionContext& context) {
  const word::Window window = DocumentOf(context).ActiveWindow();
  // With a single pane there is nothing to close, so the view is left alone.
  if (window.Panes().Count() > 1) window.View().SetSplitSpecial(0);
}

// Drops one trailing separator at most: "C:\docs\" becomes "C:\docs", "a//" becomes "a/", and a
// lone "/" stays, as does an empty text.
std::u16string TrimHyperlinkBase(std::u16string base) {
  if (base.size() > 1 && (base.back() == u'\\' || base.back() == u'/')) base.pop_back();
  return base;
}

void ReadHyperlinkBase(CConversionContext& context) {
  if (!context.docPrep) throw com::Error(com::E_POINTER, "no preparation context");
  DocPrepContext& prep = *context.docPrep;
  // Cleared first, so that each early return below leaves an empty base and not that of an earlier
  // read.
  prep.hyperlinkBase.clear();
  const com::Dispatch properties(DocumentOf(context).BuiltInDocumentProperties());
  com::Variant property;
  if (!ReadByName(properties.Raw(), u"Item", property, true, kHyperlinkBaseProperty)) return;
  if (property.Type() != com::VT_DISPATCH) return;
  com::Variant value;
  const com::Dispatch item(com::FromVariant<com::Ptr<com::IDispatch>>(property));
  // A value that is not a string is treated like a missing one.
  if (!item || !ReadByName(item.Raw(), u"Value", value, false) || value.Type() != com::VT_BSTR) return;
  prep.hyperlinkBase = TrimHyperlinkBase(com::FromVariant<std::u16string>(value));
}

void PrepassStoryRanges(DocPrepContext& context, bool skipTextFrames) {
  const word::Document document(context.document);
  const bool numPagesFix = NumPagesFixOn(marking::Request());
  const word::StoryRanges stories = document.StoryRanges();
  for (const word::WdStoryType type :
       {word::WdStoryType::MainText, word::WdStoryType::Footnotes, word::WdStoryType::Endnotes}) {
    if (LacksNoteStory(document, type)) continue;
    word::Range story;
    // Only fetching the story is guarded, so a story Word refuses is passed over while an error
    // during the locking reaches the caller. With `textFrame` false, numPagesFix has no effect
    // here.
    if (Swallow(ErrorKinds::Com, "PrepassStoryRanges", [&] { story = stories.Item(type); }))
      LockFields(story, false, numPagesFix);
  }
  if (!skipTextFrames) LockTextFrameFields(document, numPagesFix);
}

}  // namespace vlmx
