// The e-mail that carries a share's link: the classic mail client through the add-in, or the web
// mail's compose page with a "mailto:" address.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/strings.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The compose page of the web mail; the encoded "mailto:" address is appended to it.
extern const std::string g_sWebMailComposeLink;

/// What one share e-mail is made of.
class ShareMailComposer {
 public:
  /// `link` is not owned and must outlive the composition.
  ShareMailComposer(com::Ptr<com::IDispatch> addinWord, com::Ptr<addin::IAddinStrings> strings, int32_t owner,
                    com::Bstr fileName, com::Bstr pdfPath, const char16_t* link);

  const com::Ptr<com::IDispatch>& AddinWord() const { return addinWord_; }
  int32_t Owner() const { return owner_; }
  const com::Bstr& FileName() const { return fileName_; }
  const com::Bstr& PdfPath() const { return pdfPath_; }
  std::u16string_view Link() const { return link_ != nullptr ? link_ : u""; }
  /// The add-in text with that id; throws com::Error without a string provider.
  std::u16string Text(addin::strings::StringId id) const;

 private:
  com::Bstr fileName_;
  com::Bstr pdfPath_;
  const char16_t* link_;
  com::Ptr<addin::IAddinStrings> strings_;
  int32_t owner_;
  com::Ptr<com::IDispatch> addinWord_;
};

/// Opens the e-mail; `mailVariant` (the bridge's answer) chooses the closing text. Throws
/// com::Error when the add-in fails.
void ComposeShareMail(const ShareMailComposer& composer, bool mailVariant);

/// The web-mail link of a subject and a body: decoded once, its "mailtouri" value is a "mailto:"
/// address whose subject and body decode to exactly these texts.
std::string BuildWebMailLink(std::u16string_view subject, std::u16string_view body);

/// `text` with every "%s" replaced, literally, by `value`.
std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view value);

}  // namespace vlmx
