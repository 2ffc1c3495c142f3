#include "module/workflow/configure_server.h"

#include <string>

#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/style_options.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

namespace so = addin::style_options;
namespace co = addin::comment_options;

constexpr int32_t kParagraphStyle = 1;
constexpr int32_t kLowestOutlineLevel = 1;
constexpr int32_t kHighestOutlineLevel = 9;
constexpr int32_t kBodyTextLevel = 1;

com::IDispatch* Required(com::IDispatch* object) {
  if (object == nullptr) throw com::Error(com::E_POINTER, "add-in list missing");
  return object;
}

void ListComments(const com::Dispatch& document) {
  com::IDispatch* list = Required(g_spAddinCommentOptions.Get());
  CallMethod(list, co::NewList);
  const com::Dispatch comments(document.Get<com::Ptr<com::IDispatch>>(u"Comments"));
  const int32_t count = comments.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch comment(comments.Call<com::Ptr<com::IDispatch>>(u"Item", i));
    const com::Dispatch range(comment.Get<com::Ptr<com::IDispatch>>(u"Range"));
    CallMethod(list, co::AddComment, com::Bstr(range.Get<std::u16string>(u"Text")));
  }
}

// A heading style is listed with its outline level; body text only when the document uses it.
void ListStyle(com::IDispatch* list, const com::Dispatch& style) {
  if (style.Get<int32_t>(u"Type") != kParagraphStyle) return;
  const com::Dispatch format(style.Get<com::Ptr<com::IDispatch>>(u"ParagraphFormat"));
  const int32_t level = format.Get<int32_t>(u"OutlineLevel");
  const com::Bstr name(style.Get<std::u16string>(u"NameLocal"));
  if (level >= kLowestOutlineLevel && level <= kHighestOutlineLevel) {
    CallMethod(list, so::AddStyle, name, true, level);
  } else if (style.Get<bool>(u"InUse")) {
    CallMethod(list, so::AddStyle, name, false, kBodyTextLevel);
  }
}

void ListStyles(const com::Dispatch& document) {
  com::IDispatch* list = Required(g_spAddinStyleOptions.Get());
  CallMethod(list, so::NewList);
  const com::Dispatch styles(document.Get<com::Ptr<com::IDispatch>>(u"Styles"));
  const int32_t count = styles.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i)
    ListStyle(list, com::Dispatch(styles.Call<com::Ptr<com::IDispatch>>(u"Item", i)));
  CallMethod(list, so::ListComplete);
}

bool HasOpenDocument() {
  const com::Dispatch documents(com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"Documents"));
  return documents.Get<int32_t>(u"Count") > 0;
}

}  // namespace

void ConfigureServerEx(int32_t mode) {
  if (!HasOpenDocument()) return;
  const com::Dispatch document(g_spActiveDocument);
  const bool savedBefore = document.Get<bool>(u"Saved");
  if (mode == configure_mode::Comments) ListComments(document);
  if (mode == configure_mode::Styles) ListStyles(document);
  if (savedBefore && !document.Get<bool>(u"Saved")) document.Put(u"Saved", true);
}

}  // namespace vlmx
