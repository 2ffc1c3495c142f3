/*
 * Looks up a story inside a swallow guard, so the result stays empty when Item throws a COM error,
 * reported or not.
 */
#include "module/include/present_story.h"

#include "module/include/errors/swallow.h"
#include "platform/word/errors.h"

namespace vlmx {

std::optional<word::Range> PresentStory(const word::StoryRanges& stories, word::WdStoryType type,
                                        std::string_view where) {
  std::optional<word::Range> story;
  SwallowExpecting(word::errors::NoSuchMember, ErrorKinds::Com, where, [&] { story = stories.Item(type); });
  return story;
}

}  // namespace vlmx
