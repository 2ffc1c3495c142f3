#include "standins/addin/option_lists.h"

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
                       });
  return table;
}

void StyleOptions::NewList() {
  styles.clear();
  complete = false;
}

void StyleOptions::AddStyle(std::u16string name, bool heading, int32_t level) {
  styles.push_back(StyleEntry{std::move(name), heading, level});
}

const com::MemberTable& CommentOptions::Members() {
  using M = com::Member<CommentOptions>;
  static const com::MemberTable table(
      u"CommentOptions", {
                             M::Method(u"AddComment", co::AddComment.id, &CommentOptions::AddComment),
                             M::Method(u"NewList", co::NewList.id, &CommentOptions::NewList),
                         });
  return table;
}

}  // namespace standins::addin
