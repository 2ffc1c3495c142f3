// The encodings that keep an e-mail's texts inside their header or part: base64, RFC 2047 words
// and RFC 2231 parameters. None of them can put a line break into a header.
#pragma once

#include <string>
#include <string_view>

namespace standins::services {

/// Base64 of `bytes` in lines of 76 characters, each ended by CR LF.
std::string Base64Lines(std::string_view bytes);

/// A header text: as it stands when it is printable ASCII, else RFC 2047 "B" words of UTF-8.
std::string EncodeHeaderText(std::string_view utf8);

/// A parameter value in RFC 2231 form: "UTF-8''" and the percent-encoded bytes.
std::string EncodeParameterValue(std::string_view utf8);

/// Whether `address` is one plain addr-spec ("local@domain") with nothing that could end the
/// header or begin another.
bool IsPlainAddress(std::string_view address);

}  // namespace standins::services
