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
/// Property (style name BSTR) -> VT_I4: the outline level of that style's bookmarks.
inline constexpr Property<int32_t> StyleLevel{6};
/// Method (style name BSTR) -> VT_BOOL: the style is flagged as a heading style.
inline constexpr Method StyleFlag{7};
/// Method: the list is complete.
inline constexpr Method ListComplete{8};
/// Method -> BSTR: the next name of the bookmark style list; empty once it is exhausted, after
/// which the next call starts again from the first.
inline constexpr Method NextStyle{9};

}  // namespace style_options

namespace comment_options {

/// Method: one comment's text (BSTR).
inline constexpr Method AddComment{1};
/// Method: starts a new list.
inline constexpr Method NewList{2};
/// Property (author BSTR) -> VT_BOOL: that author's comments become annotations.
inline constexpr Property<bool> AuthorConverted{3};
/// Property (author BSTR) -> VT_I4: the colour index (0 black to 7 white) of their annotations.
inline constexpr Property<int32_t> AuthorColor{4};
/// Property (author BSTR) -> VT_BOOL: their annotations' pop-ups start open.
inline constexpr Property<bool> AuthorOpen{5};

}  // namespace comment_options
}  // namespace addin
