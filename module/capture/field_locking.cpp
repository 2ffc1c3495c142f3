/*
 * Locks fields story by story, the main text first and then each further story type with the chain
 * of stories behind it. All of them go through LockNonHyperlinkFields, which guards each field
 * separately, so one refused field does not end the walk.
 */
#include "module/capture/field_locking.h"

#include "module/include/errors/swallow.h"
#include "module/include/present_story.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/fields.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

using word::WdStoryType;

/// The stories after the main text whose fields are locked, in this order.
constexpr WdStoryType kFurtherStories[] = {WdStoryType::TextFrame, WdStoryType::Footnotes,
                                           WdStoryType::Endnotes};

// StoryRanges yields just the first story of a type; further ones, such as those of unlinked text
// boxes, are reached through NextStoryRange until it returns null.
void LockStoryChain(word::Range story) {
  for (; story; story = story.NextStoryRange()) LockNonHyperlinkFields(story.Fields());
}

}  // namespace

void LockNonHyperlinkFields(const word::Fields& fields) {
  const int32_t count = fields.Count();
  word::Field field;
  for (int32_t i = 1; i <= count; ++i) {
    Swallow(ErrorKinds::Com, "LockNonHyperlinkFields", [&] {
      // Next() continues from the field reached last, so `field` has to outlive the guarded step.
      field = i == 1 ? fields.Item(1) : field.Next();
      if (field.Type() != word::WdFieldType::Hyperlink) field.SetLocked(true);
    });
  }
}

void LockDocumentFields(const word::Document& document) {
  if (!document) throw com::Error(com::E_POINTER, "LockDocumentFields: no document");
  LockNonHyperlinkFields(document.Fields());
  for (const WdStoryType type : kFurtherStories) {
    const std::optional<word::Range> story = PresentStory(document.StoryRanges(), type, "AcquireFieldsInfo");
    if (story) LockStoryChain(*story);
  }
}

}  // namespace vlmx
