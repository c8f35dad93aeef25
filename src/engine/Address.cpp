#include "engine/Address.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsSubDelim(unsigned char c) { return std::string_view("!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos; }
bool IsHex(unsigned char c) { return std::isxdigit(c) != 0; }

// Every byte one an address may hold, every % the start of an escape;
// `extra` names the delimiters allowed besides the unreserved and sub-delimiters.
bool AllAddressCharacters(std::string_view text, std::string_view extra) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return false;
    if (c == '%') {
      if (i + 2 >= text.size()) return false;
      if (!IsHex(static_cast<unsigned char>(text[i + 1])) || !IsHex(static_cast<unsigned char>(text[i + 2]))) return false;
      i += 2;
      continue;
    }
    if (!IsUnreserved(c) && !IsSubDelim(c) && extra.find(static_cast<char>(c)) == std::string_view::npos) return false;
  }
  return true;
}

bool IsHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    // An IP literal: hex digits, colons and dots inside the brackets (a
    // future-format literal "v..." also passes on these characters).
    if (host.size() < 3 || host.back() != ']') return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    return std::all_of(inside.begin(), inside.end(), [](unsigned char c) {
      return IsUnreserved(c) || IsSubDelim(c) || c == ':';
    });
  }
  return AllAddressCharacters(host, "");
}

}  // namespace

bool IsStrictHttpsAddress(std::string_view address) {
  if (!StartsWithNoCase(address, "https://")) return false;
  const std::string_view rest = address.substr(8);
  const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  const std::string_view tail = rest.substr(authorityEnd);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    if (!AllAddressCharacters(authority.substr(0, at), ":")) return false;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') return false;
    if (!after.empty()) port = after.substr(1);
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!IsHost(host)) return false;
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
  // Path and query, then at most one fragment.
  const std::size_t hash = std::min(tail.find('#'), tail.size());
  return AllAddressCharacters(tail.substr(0, hash), ":@/?") &&
         (hash == tail.size() || AllAddressCharacters(tail.substr(hash + 1), ":@/?"));
}

bool IsOpenableAddress(std::string_view address) {
  if (IsStrictHttpsAddress(address)) return true;
  if (!StartsWithNoCase(address, "mailto:")) return false;
  const std::string_view rest = address.substr(7);
  return !rest.empty() && rest.front() != '?' && AllAddressCharacters(rest, ":@/?");
}

}  // namespace engine
