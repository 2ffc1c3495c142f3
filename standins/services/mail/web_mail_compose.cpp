#include "standins/services/mail/web_mail_compose.h"

#include "platform/win/text.h"

namespace standins::services {

namespace {

constexpr std::string_view kMailtoUriKey = "mailtouri=";
constexpr std::string_view kMailto = "mailto:";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of `key` in a query ("a=1&b=2"), undecoded.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view key) {
  for (size_t at = 0; at <= query.size();) {
    const size_t end = std::min(query.find('&', at), query.size());
    const std::string_view pair = query.substr(at, end - at);
    if (pair.substr(0, key.size()) == key) return pair.substr(key.size());
    at = end + 1;
  }
  return std::nullopt;
}

void AddRecipients(MailMessage& message, std::string_view list) {
  for (size_t at = 0; at < list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    if (end > at) message.to.push_back(PercentDecode(list.substr(at, end - at)));
    at = end + 1;
  }
}

}  // namespace

std::string PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<MailMessage> ParseComposeLink(std::string_view link) {
  const size_t query = link.find('?');
  if (query == std::string_view::npos) return std::nullopt;
  const std::optional<std::string_view> value = QueryValue(link.substr(query + 1), kMailtoUriKey);
  if (!value) return std::nullopt;
  const std::string mailto = PercentDecode(*value);
  if (mailto.substr(0, kMailto.size()) != kMailto) return std::nullopt;
  const std::string_view rest = std::string_view(mailto).substr(kMailto.size());
  const size_t fields = rest.find('?');
  MailMessage message;
  AddRecipients(message, rest.substr(0, fields));
  if (fields == std::string_view::npos) return message;
  const std::string_view fieldQuery = rest.substr(fields + 1);
  if (const auto subject = QueryValue(fieldQuery, "subject="))
    message.subject = win::Utf8ToUtf16(PercentDecode(*subject));
  if (const auto body = QueryValue(fieldQuery, "body="))
    message.body = win::Utf8ToUtf16(PercentDecode(*body));
  return message;
}

}  // namespace standins::services
