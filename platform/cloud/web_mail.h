// The web mail's compose page, which takes a "mailto:" address in its query value "mailtouri".
#pragma once

namespace cloud {

/// The page's address. The host is a setting of this installation; ".invalid" never resolves, so
/// the page opens only where a handler for it is installed.
inline constexpr char kWebMailComposePage[] = "https://mail.vellumix.invalid/mail/deeplink/compose";

}  // namespace cloud
