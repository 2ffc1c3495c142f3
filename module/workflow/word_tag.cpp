#include "module/workflow/word_tag.h"

#include "platform/com/dispatch_client.h"

namespace vlmx {

std::u16string WordTag(const com::Ptr<com::IDispatch>& wordApp) {
  return u"w" + com::Dispatch(wordApp).Get<std::u16string>(u"Version");
}

}  // namespace vlmx
