// The add-in's settings object (IAddinSettings): its settings and methods by dispatch id.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The settings object; every member is reached through IDispatch by dispatch id.
class IAddinSettings : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{29405574-43FB-11D2-9758-0060979C3633}");

 protected:
  ~IAddinSettings() = default;
};

namespace settings {

inline constexpr Setting<bool> AskFileName{0x04};
inline constexpr Setting<bool> ShareFlow{0x05};
inline constexpr Setting<bool> OpenAfterConversion{0x07};
inline constexpr Setting<bool> Comments{0x09};
inline constexpr Setting<bool> Setting0x0b{0x0b};
inline constexpr Setting<bool> DocumentProperties{0x0c};
inline constexpr Setting<bool> BookmarkOptionA{0x0d};
/// View of link destinations: 1 Fit, 2 FitH, 3 FitV, 4 FitB, other XYZ.
inline constexpr Setting<int32_t> LinkView{0x0e};
inline constexpr Setting<bool> BookmarkOptionB{0x0f};
inline constexpr Setting<bool> BookmarkOptionC{0x10};
inline constexpr Setting<bool> FootnoteLinks{0x11};
/// The text handed to the printer object's check.
inline constexpr Setting<std::u16string> PrinterCheckText{0x12};
inline constexpr Setting<int32_t> LinkBorderWidth{0x16};
inline constexpr Setting<int32_t> LinkBorderStyle{0x17};
inline constexpr Setting<int32_t> LinkHighlight{0x18};
inline constexpr Setting<int32_t> LinkColor{0x19};
inline constexpr Setting<bool> Security0x1c{0x1c};
inline constexpr Setting<bool> Security0x1d{0x1d};
inline constexpr Setting<bool> Security0x1e{0x1e};
inline constexpr Setting<bool> Security0x1f{0x1f};
inline constexpr Setting<bool> Security0x20{0x20};
inline constexpr Setting<bool> Security0x21{0x21};
inline constexpr Setting<bool> Security0x22{0x22};
inline constexpr Setting<bool> Security0x23{0x23};
/// Key length of the encryption: 5 (40-bit) or 16 (128-bit).
inline constexpr Setting<int32_t> Security0x24{0x24};
inline constexpr Setting<bool> OpenPasswordOn{0x25};
inline constexpr Setting<bool> PermissionsPasswordOn{0x26};
inline constexpr Setting<std::u16string> OpenPassword{0x27};
inline constexpr Setting<std::u16string> PermissionsPassword{0x28};
inline constexpr Setting<bool> Tagging{0x29};
/// Bookmarks from headings and styles.
inline constexpr Setting<bool> Bookmarks{0x2a};
inline constexpr Setting<bool> Setting0x2b{0x2b};
inline constexpr Setting<bool> AutoSave{0x2c};
inline constexpr Setting<bool> SaveLinearized{0x2d};
inline constexpr Setting<std::u16string> OutputPath{0x2e};
inline constexpr Setting<bool> AttachSource{0x2f};
inline constexpr Setting<std::u16string> PrinterName{0x32};
inline constexpr Setting<std::u16string> PrinterPort{0x33};
inline constexpr Setting<int32_t> SaveMode{0x3a};
inline constexpr Setting<bool> Security0x3b{0x3b};
/// PDF compatibility level; 7 is the newest.
inline constexpr Setting<int32_t> Compatibility{0x3c};
inline constexpr Setting<bool> Setting0x49{0x49};
inline constexpr Setting<bool> DialogRecord{0x4d};
inline constexpr Setting<bool> Silent{0x4e};
inline constexpr Setting<bool> ProgressFlag{0x4f};
inline constexpr Setting<int32_t> Setting0x54{0x54};
/// Detailed tagging, used when no dynamic view is made.
inline constexpr Setting<bool> DetailedTagging{0x56};
/// Conformance: 1-6 the PDF/A levels 1a, 1b, 2a, 2b, 3a, 3b; 7 and 8 PDF/X; 0 none.
inline constexpr Setting<int32_t> Conformance{0x6c};
/// Conversion road: non-zero is the engine road, 0 the PDF printer.
inline constexpr Setting<int32_t> EngineRoute{0x7c};
/// Marking mode: 2 through Word's Selection, 1 and 3 a page range.
inline constexpr Setting<int32_t> MarkingMode{0x80};
inline constexpr Setting<bool> Setting0x8d{0x8d};
inline constexpr Setting<bool> Setting0x8e{0x8e};
inline constexpr Setting<bool> UsageEvents{0x87};
/// Whether the add-in's bookmark style list already holds the document's styles; while it does
/// not, the engine route's marking lists them first.
inline constexpr Setting<bool> StyleListCurrent{0x89};
/// The dynamic (reflowable) view of the PDF.
inline constexpr Setting<bool> DynamicPdf{0x8f};
inline constexpr Setting<bool> PdfUA{0x91};

/// Method: the style-options object (VT_DISPATCH).
inline constexpr Method StyleOptions{0x5a};
/// Method: the comment-options object (VT_DISPATCH).
inline constexpr Method CommentOptions{0x5b};
/// Property with one VT_I4 index: the bookmark option of that index (0 headings, 1 styles,
/// 3 Word bookmarks).
inline constexpr Method IndexedBookmarkOption{0x5e};
/// Method: which message follows a failed printer check (1 selects text 3240).
inline constexpr Method PrinterCheckMessage{0x5f};
/// Method: the media support of the add-in (VT_I4; 2 is rich media).
inline constexpr Method MediaSupport{0x62};
/// Method: writes the page range into a VARIANT passed by reference.
inline constexpr Method GetPageRange{0x64};
/// Method: stores the page range passed by reference.
inline constexpr Method SetPageRange{99};
/// Method: the caller's options are all copied.
inline constexpr Method OptionsCopied{109};
/// Method: the caller did not ask for the conformance level it carries; drop it.
inline constexpr Method DropConformance{118};
/// Method with one BSTR argument: the path of the job-options file.
inline constexpr Method JobOptionsPath{0x7a};
/// Method: fills the transparency-flattening record passed by reference.
inline constexpr Method FlattenSettings{139};

}  // namespace settings
}  // namespace addin
