#include "standins/addin/option_lists.h"

#include <algorithm>

#include "platform/com/member_binding.h"

namespace standins::addin {

namespace so = ::addin::style_options;
namespace co = ::addin::comment_options;

const com::MemberTable& StyleOptions::Members() {
  using M = com::Member<StyleOptions>;
  static const com::MemberTable table(
      u"StyleOptions", {
                           M::Method(u"NewList", so::NewList.id, &StyleOptions::NewList),
                           M::Method(u"AddStyle", so::AddStyle.id, &StyleOptions::AddStyle),
                           M::Method(u"ListComplete", so::ListComplete.id, &StyleOptions::ListComplete),
                           M::Get(u"StyleLevel", so::StyleLevel.id, &StyleOptions::StyleLevel),
                           M::Method(u"StyleFlag", so::StyleFlag.id, &StyleOptions::StyleFlag),
                           M::Method(u"NextStyle", so::NextStyle.id, &StyleOptions::NextStyle),
                       });
  return table;
}

void StyleOptions::NewList() {
  styles.clear();
  complete = false;
}

namespace {

constexpr int32_t kHeadingLevels = 9;

std::vector<StyleEntry> BuiltInHeadings() {
  std::vector<StyleEntry> headings;
  for (int32_t level = 1; level <= kHeadingLevels; ++level)
    headings.push_back(
        StyleEntry{u"Heading " + std::u16string(1, static_cast<char16_t>(u'0' + level)), true, level});
  return headings;
}

}  // namespace

StyleOptions::StyleOptions() : bookmarkStyles(BuiltInHeadings()) {}

const StyleEntry* StyleOptions::Find(const std::u16string& name) const {
  for (const StyleEntry& entry : bookmarkStyles)
    if (entry.name == name) return &entry;
  return nullptr;
}

int32_t StyleOptions::StyleLevel(const std::u16string& name) const {
  const StyleEntry* entry = Find(name);
  return entry ? entry->level : 0;
}

bool StyleOptions::StyleFlag(const std::u16string& name) const {
  const StyleEntry* entry = Find(name);
  return entry && entry->heading;
}

std::u16string StyleOptions::NextStyle() {
  if (next_ >= bookmarkStyles.size()) {
    next_ = 0;
    return std::u16string();
  }
  return bookmarkStyles[next_++].name;
}

void StyleOptions::ListComplete() {
  complete = true;
  for (const StyleEntry& listed : styles) {
    if (!listed.heading) continue;
    auto known = std::find_if(bookmarkStyles.begin(), bookmarkStyles.end(),
                              [&](const StyleEntry& entry) { return entry.name == listed.name; });
    if (known == bookmarkStyles.end()) {
      bookmarkStyles.push_back(listed);
    } else {
      known->level = listed.level;
    }
  }
}

void StyleOptions::AddStyle(std::u16string name, bool heading, int32_t level) {
  styles.push_back(StyleEntry{std::move(name), heading, level});
}

const com::MemberTable& CommentOptions::Members() {
  using M = com::Member<CommentOptions>;
  static const com::MemberTable table(
      u"CommentOptions",
      {
          M::Method(u"AddComment", co::AddComment.id, &CommentOptions::AddComment),
          M::Method(u"NewList", co::NewList.id, &CommentOptions::NewList),
          M::Get(u"AuthorConverted", co::AuthorConverted.id, &CommentOptions::AuthorConverted),
          M::Get(u"AuthorColor", co::AuthorColor.id, &CommentOptions::AuthorColor),
          M::Get(u"AuthorOpen", co::AuthorOpen.id, &CommentOptions::AuthorOpen),
      });
  return table;
}

}  // namespace standins::addin
