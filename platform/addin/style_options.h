// The add-in's lists of styles and comments, filled by the module on request.
#pragma once

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The styles the user may turn into bookmarks.
class IAddinStyleOptions : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{7C437D02-56B6-11D2-9758-0060979C3633}");

 protected:
  ~IAddinStyleOptions() = default;
};

/// The comments of the document, and how they become annotations.
class IAddinCommentOptions : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{7C437D05-56B6-11D2-9758-0060979C3633}");

 protected:
  ~IAddinCommentOptions() = default;
};

namespace style_options {

/// Method: starts a new list.
inline constexpr Method NewList{1};
/// Method: one style, (local name BSTR, heading VT_BOOL, level VT_I4).
inline constexpr Method AddStyle{2};
/// Method: the list is complete.
inline constexpr Method ListComplete{8};

}  // namespace style_options

namespace comment_options {

/// Method: one comment's text (BSTR).
inline constexpr Method AddComment{1};
/// Method: starts a new list.
inline constexpr Method NewList{2};

}  // namespace comment_options
}  // namespace addin
